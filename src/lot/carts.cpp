#include "lot/carts.h"

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/random.h"
#include "core/save_state.h"
#include "game/cart_incidents.h"
#include "lot/lot_characters.h"
#include "lot/scene_object.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"

int32_t g_portraitTextures[PORTRAIT_TEXTURE_COUNT] = {RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE,
                                                      RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE,
                                                      RESOURCE_NONE, RESOURCE_NONE};
float g_cartWaitTime[CART_COUNT] = {0.0f, 0.0f};

namespace {

constexpr char kCartModel[] = "xdata\\cart.x";
constexpr char kCartTexture[] = "textures\\cart.jpg";
constexpr char kWheelModel[] = "xdata\\cartw.x";
constexpr char kRiderModel[] = "xdata\\zokman.x";
constexpr char kRiderTexture[] = "textures\\mscre.jpg";
constexpr char kMaleStaffModel[] = "xdata\\zokman.x";
constexpr char kFemaleStaffModel[] = "xdata\\zokfem.x";
constexpr char kSeatedManFile[] = "xdata\\cartm.anx";
constexpr char kSeatedWomanFile[] = "xdata\\cartw.anx";
constexpr int32_t kSeatedManSlot = 6;
constexpr int32_t kSeatedWomanSlot = 7;  // loaded, though no rider is a woman

// The picking ids of the two bodies.
constexpr int32_t kCartScreens[CART_COUNT] = {CART_FIRST_ID, CART_SECOND_ID};
// Wheels are made turned; the first placement sets their yaw.
constexpr float kNewWheelYaw = 5.0f;
// The parts in the cart's own frame (x, z) and their heights.
constexpr float kWheelOffsets[CART_WHEEL_COUNT][2] = {
    {-15.7f, -27.0f}, {-15.7f, 27.0f}, {15.7f, -27.0f}, {15.7f, 27.0f}};
constexpr float kWheelHeight = 5.0f;
constexpr float kSeatOffset = 10.0f;
constexpr float kRiderHeight = -7.0f;
// Rider 0..4 to its member of staff's entry of g_portraitTextures:
// screenwriter, director of photography, make-up, director, lead actor.
constexpr int32_t kRiderPortraits[CART_RIDER_COUNT] = {0, 2, 7, 1, 4};

// Set once the set-up has made both carts' wheels: until then the parts'
// fields hold whatever an earlier lot left in them.
bool s_wheelsMade = false;
// The cart (0 or 1) whose body faces its bare heading during a placement,
// -1 when every body carries its half turn.
int32_t s_headingCart = -1;

SceneObject* ObjectAt(int32_t index) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT || g_app.sceneObjects[index].inUse == 0) {
        return nullptr;
    }
    return &g_app.sceneObjects[index];
}

LotCharacter& CartCharacter(int32_t cart) {
    return g_lotCharacters[LOT_SLOT_CART_1 + cart];
}

// One part at the body's place, moved by the offset turned with the body
// (rotation r, as a row vector) and standing at height y.
void PlacePart(int32_t index, const SceneObject& body, const D3DMATRIX& r, float offsetX,
               float offsetZ, float y, float extraYaw) {
    SceneObject* part = ObjectAt(index);
    if (part == nullptr) {
        return;
    }
    part->position.x = body.position.x + offsetX * r._11 + offsetZ * r._31;
    part->position.y = y;
    part->position.z = body.position.z + offsetX * r._13 + offsetZ * r._33;
    part->rotation.y = body.rotation.y + extraYaw;
    part->worldValid = 0;
}

}  // namespace

void CREATE_LOT_CARTS() {
    s_wheelsMade = false;
    for (int32_t cart = 0; cart < CART_COUNT; ++cart) {
        LotCharacter& c = CartCharacter(cart);
        for (int32_t& wheel : c.wheels) {
            wheel = SCENE_OBJECT_NONE;
        }
        c.rider = SCENE_OBJECT_NONE;
    }
    for (int32_t cart = 0; cart < CART_COUNT; ++cart) {
        const int32_t slot = LOT_SLOT_CART_1 + cart;
        const int32_t body =
            CREATE_SCENE_OBJECT(kCartModel, kCartTexture, 0, 0, 0, 0, 0, 0, LOT_CHARACTER_SCALE);
        PLACE_CHARACTER_AT_HOME(slot, body);
        if (g_lotCharacters[slot].inUse == 0) {
            continue;  // no body in the store: no cart
        }
        SceneObject& object = g_app.sceneObjects[body];
        object.castsShadow = 1;
        SET_OBJECT_USER_VALUE(&object, USER_VALUE_BUILDING_SCREEN, kCartScreens[cart]);
        object.kind = OBJECT_KIND_CART;
        g_app.BuildMeshBuffers(object.meshSlot, 1);
        for (int32_t& wheel : g_lotCharacters[slot].wheels) {
            wheel = CREATE_SCENE_OBJECT(kWheelModel, kCartTexture, 0, 0, 0, 0, kNewWheelYaw, 0,
                                        LOT_CHARACTER_SCALE);
        }
    }
    s_wheelsMade = true;

    LOAD_ANX(kSeatedManFile, FIND_RESOURCE(kMaleStaffModel), kSeatedManSlot);
    LOAD_ANX(kSeatedWomanFile, FIND_RESOURCE(kFemaleStaffModel), kSeatedWomanSlot);
    for (int32_t cart = 0; cart < CART_COUNT; ++cart) {
        LotCharacter& c = CartCharacter(cart);
        if (c.inUse == 0) {
            continue;
        }
        c.rider =
            CREATE_SCENE_OBJECT(kRiderModel, kRiderTexture, 0, 0, 0, 0, 0, 0, LOT_CHARACTER_SCALE);
        SceneObject* rider = ObjectAt(c.rider);
        if (rider == nullptr) {
            continue;
        }
        RESET_OBJECT_ANIMATION(c.rider);
        rider->animSlot = kSeatedManSlot;
        // Seated under the canopy, the rider's shadow is the cart's.
        rider->castsShadow = 0;
        ENABLE_SCENE_OBJECT(c.rider, 1);
    }
    PLACE_CART_PARTS();
}

void UPDATE_CARTS() {
    for (int32_t cart = 0; cart < CART_COUNT; ++cart) {
        const LotCharacter& c = CartCharacter(cart);
        if (c.inUse == 0 || c.moving == 1) {
            continue;
        }
        g_cartWaitTime[cart] += g_animDeltaTime;
        if (g_cartWaitTime[cart] > CART_WAIT_SECONDS) {
            SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1 + cart, 0);
            g_cartWaitTime[cart] = 0.0f;
            // At most one incident a trip.
            g_cartIncidentUsed[cart] = 0;
            CHOOSE_CART_RIDER(cart, 1);
        }
    }
}

void PLACE_CART_PARTS() {
    if (!s_wheelsMade) {
        return;
    }
    for (int32_t cart = 0; cart < CART_COUNT; ++cart) {
        const LotCharacter& c = CartCharacter(cart);
        const SceneObject* body = c.inUse ? ObjectAt(c.object) : nullptr;
        if (body == nullptr) {
            continue;
        }
        D3DMATRIX r;
        MAKE_ROTATION_Y(&r, body->rotation.y);
        for (int32_t wheel = 0; wheel < CART_WHEEL_COUNT; ++wheel) {
            PlacePart(c.wheels[wheel], *body, r, kWheelOffsets[wheel][0], kWheelOffsets[wheel][1],
                      kWheelHeight, 0.0f);
        }
        // While a driving body faces its bare heading (the walk adds the half
        // turn after), the seat lies at (0, -10) of that frame and the rider
        // faces half a turn from it: the same seat, facing the same way, as on
        // a body that carries its half turn.
        const bool bareHeading = cart == s_headingCart && c.moving == 1;
        PlacePart(c.rider, *body, r, 0.0f, bareHeading ? -kSeatOffset : kSeatOffset, kRiderHeight,
                  bareHeading ? LOT_HALF_TURN : 0.0f);
    }
}

void PLACE_CART_PARTS_FROM_HEADING(int32_t slot) {
    s_headingCart = slot - LOT_SLOT_CART_1;
    PLACE_CART_PARTS();
    s_headingCart = -1;
}

void CHOOSE_CART_RIDER(int32_t cart, int32_t pick) {
    if (cart < 0 || cart >= CART_COUNT) {
        return;
    }
    int32_t rider = RANDOM_BELOW(CART_RIDER_COUNT);  // drawn either way
    if (pick != 0) {
        if (rider == g_cartRiders[1 - cart]) {
            rider = (rider + 1) % CART_RIDER_COUNT;
        }
        g_cartRiders[cart] = rider;
    }
    const int32_t current = g_cartRiders[cart];
    const LotCharacter& c = CartCharacter(cart);
    SceneObject* object = c.inUse ? ObjectAt(c.rider) : nullptr;
    if (object != nullptr && current >= 0 && current < CART_RIDER_COUNT) {
        object->textureSlot = g_portraitTextures[kRiderPortraits[current]];
    }
}
