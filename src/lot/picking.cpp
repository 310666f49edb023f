/*
 * Decides which parts of the lot are drawn and what lies under the mouse. The lot is cut along x
 * into strips: a camera move gives a window of strips, the land in it is shown and flagged in
 * g_stripVisible, and placed objects are then shown or hidden from those flags, so the land pass
 * has to come first. Picking marches a ray from the eye down to the ground and compares the point
 * found with the scene objects. The rest sets the edge-scroll flags, straightens ground tiles and
 * draws board texts into textures.
 */
#include "lot/picking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "game/money_text.h"
#include "lot/camera.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/d3dx/d3dx8math.h"
#include "platform/win/win32.h"
#include "ui/modes.h"
#include "ui/widgets.h"

uint8_t g_stripVisible[STRIP_COUNT] = {};
// First and last strip of each placed object, both included, indexed by its place in sceneObjects.
// They are worked out once, so objects that are replaced or moved to other strips need
// g_stripSpansReady back at 0 before the next pass.
int32_t g_stripSpans[SCENE_OBJECT_COUNT][2] = {};
uint8_t g_stripSpansReady = 0;

int32_t g_visibleStripCount = 0;
// Strips added to the low and high side of the window because the eye stands to one side of the
// look-at point; set afresh by each culling pass.
int32_t g_stripExtendStart = 0;
int32_t g_stripExtendEnd = 0;

uint8_t g_edgeScrollLeft = 0;
uint8_t g_edgeScrollUp = 0;
uint8_t g_edgeScrollRight = 0;
uint8_t g_edgeScrollDown = 0;

// Which door of a shared building model the last pick fell on: 0 to 2 for the warehouse, 0 or 1
// for the trailer. Picking another building leaves the old value, so it has meaning only together
// with the screen id just returned.
int32_t g_buildingDoor = 0;

// -1 marks a board whose texture has not been looked up yet; a slot stored here is used until the
// entry is -1 again.
int32_t g_boardTextureSlots[BOARD_TEXTURE_SLOT_COUNT] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr int32_t kLastStrip = STRIP_COUNT - 1;
// Ground search: march and back-off steps, how many of each at most, and the
// lot's bounds that end the march on the ground.
constexpr float kMarchStep = 50.0f;
// A tenth of the march step, so the last march step is undone in about ten steps at most.
constexpr float kBackStep = 5.0f;
constexpr int32_t kMarchMost = 4096;
constexpr float kGroundMostZ = 1536.0f;
constexpr float kGroundMostX = 4480.0f;
// The window of strips: eye height per strip, the tilt below which it widens
// and by how much, and the view-direction extensions.
constexpr float kEyeHeightPerStrip = 60.0f;
constexpr float kWideTilt = 45.0f;
constexpr float kTiltPerStrip = 5.0f;
constexpr float kAheadPerStrip = 50.0f;
constexpr float kBehindPerStrip = 200.0f;
constexpr int32_t kLongSpan = 4;
// The panel model at either end of the lot counts as the end strip.
constexpr const char* kPanelModel = "xdata\\panel.x";
constexpr float kPanelLowX = 10.0f;
constexpr float kPanelHighX = 4460.0f;
// The two shared building models and their door bands along x.
constexpr const char* kWarehouseModel = "xdata\\warehse.x";
constexpr const char* kTrailerModel = "xdata\\z3stars.x";
constexpr float kWarehouseDoorSpacing = 252.0f;
constexpr float kWarehouseDoorHalfWidth = 75.0f;
constexpr float kTrailerMiddle = 26.0f;
// Edge scroll: the mouse within these of a screen edge.
constexpr int32_t kEdgeLow = 9;
constexpr int32_t kEdgeRight = 790;
constexpr int32_t kEdgeBottom = 590;
// Board textures and the sprites their texts go into.
constexpr int32_t kStatusBoard = 8;
constexpr int32_t kEmptyBoard = 25;
constexpr int32_t kMoneyBoard = 32;
constexpr const char* kStatusBoardTexture = "textures\\z2status.jpg";
constexpr const char* kOtherBoardTexture = "textures\\z6indev.jpg";
constexpr int32_t kBoardWordSprite = 115;
constexpr int32_t kBoardWordSpriteLast = 118;
constexpr int32_t kMoneySprite = 120;
constexpr int32_t kMoneySpriteLast = 125;
constexpr int32_t kBoardFont = 0;
constexpr float kBoardTextX = 8.0f;
constexpr float kBoardTextY = 8.0f;
constexpr float kBoardRowHeight = 24.0f;
constexpr float kBoardAmountX = 120.0f;

// trunc(value) towards zero, saturated: a position from a level file or a
// save may be huge or not a number, and an out-of-range conversion is
// undefined. The bound lies far outside every window the strips can form.
int32_t TruncSaturated(float value) {
    constexpr float kBound = 1.0e6f;
    // Only a NaN differs from itself. It has to be caught before the clamp, which would let it
    // through to the cast.
    if (!(value == value)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(value, -kBound, kBound));
}

int32_t ClampStrip(int32_t strip) {
    return std::clamp(strip, 0, kLastStrip);
}

bool IsStrip(int32_t strip) {
    return strip >= 0 && strip <= kLastStrip;
}

// Takes the strips under position.x minus and plus the radius. An object centred at 2.5 strip
// widths with a radius of one width reaches from 1.5 to 3.5 and gets the span 1..3.
void ComputeStripSpans() {
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& object = g_app.sceneObjects[i];
        if (object.inUse == 0 || object.kind != OBJECT_KIND_PLACED) {
            continue;
        }
        int32_t first = TruncSaturated((object.position.x - object.radius) / STRIP_WIDTH);
        int32_t last = TruncSaturated((object.position.x + object.radius) / STRIP_WIDTH);
        // At the lot's ends the panel is pinned to a single strip, whatever its radius; a panel
        // between the two limits keeps the span computed above.
        if (std::strcmp(object.modelName, kPanelModel) == 0) {
            if (object.position.x < kPanelLowX) {
                first = last = 0;
            } else if (object.position.x > kPanelHighX) {
                first = last = kLastStrip;
            }
        }
        // Clamping keeps both numbers usable as indices into g_stripVisible, even for an object
        // standing off the lot.
        g_stripSpans[i][0] = ClampStrip(first);
        g_stripSpans[i][1] = ClampStrip(last);
    }
}

// Shows the land strips start..end, both included, and hides the others. It also writes the strip
// flags that CullPlaced reads.
void CullLand(int32_t start, int32_t end) {
    for (SceneObject& object : g_app.sceneObjects) {
        if (object.inUse == 0 || object.kind != OBJECT_KIND_LAND) {
            continue;
        }
        const int32_t strip = object.userValues[USER_VALUE_STRIP];
        const bool inside = strip >= start && strip <= end;
        if (inside) {
            // Land that is not enabled is not switched on here, yet its strip is still flagged
            // below, so objects standing on it can be shown.
            if (object.enabled == 1) {
                object.visible = 1;
            }
        } else {
            object.visible = 0;
        }
        // The strip number comes from the object's user values, so it is checked before it is used
        // as an index.
        if (IsStrip(strip)) {
            g_stripVisible[strip] = inside ? 1 : 0;
        }
    }
}

void CullPlaced() {
    // Exact equality is meant: the eye and the look-at point share one x, so the view runs along
    // z.
    const bool straightOn = g_cameraLookAt.x == g_cameraEye.x;
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        SceneObject& object = g_app.sceneObjects[i];
        if (object.inUse == 0 || object.kind != OBJECT_KIND_PLACED) {
            continue;
        }
        const int32_t first = ClampStrip(g_stripSpans[i][0]);
        const int32_t last = ClampStrip(g_stripSpans[i][1]);
        object.visible = 0;
        if (object.enabled == 1) {
            // Only the two end strips are tested, which misses a long object reaching past the
            // window on both sides. The second test catches it: with span 2..9 and window 4..7
            // neither end is flagged, but 9 - 2 is more than 4 and the look-at point lies between
            // the ends, so it is shown.
            const bool endSeen = g_stripVisible[first] == 1 || g_stripVisible[last] == 1;
            const bool overLookAt = last - first > kLongSpan &&
                                    static_cast<float>(first) * STRIP_WIDTH <= g_cameraLookAt.x &&
                                    g_cameraLookAt.x <= static_cast<float>(last) * STRIP_WIDTH;
            if (endSeen || overLookAt) {
                object.visible = 1;
            }
        }
        // Overrides the strip test in the straight view: an object whose whole radius lies at a
        // lower z than the eye is hidden.
        if (straightOn && object.position.z + object.radius < g_cameraEye.z) {
            object.visible = 0;
        }
    }
}


// Both ends of the band count as inside. For a warehouse at x 1000 the three bands are 673..823,
// 925..1075 and 1177..1327.
bool Within(float value, float centre) {
    return value >= centre - kWarehouseDoorHalfWidth && value <= centre + kWarehouseDoorHalfWidth;
}

// What the board shows, drawn with the sprite layer into the current target.
void DrawBoardContent(int32_t board) {
    if (board == kEmptyBoard) {
        return;
    }
    if (board == kMoneyBoard) {
        const char* words[3] = {"Turnover:", "Cost:", "Profit:"};
        for (int32_t row = 0; row < 3; ++row) {
            char amount[64];
            FORMAT_MONEY(0, amount, sizeof(amount));
            const float y = kBoardTextY + kBoardRowHeight * static_cast<float>(row);
            // Row 0 to 2 uses sprite 120 + row for the word and 123 + row for the amount, at y 8,
            // 32 and 56. These six are the range HIDE_BOARD_TEXTURE_SPRITES clears, so another row
            // needs kMoneySpriteLast raised and the amounts' offset changed.
            DRAW_SPRITE_TEXT(kMoneySprite + row, kBoardTextX, y, kBoardFont, words[row], ALIGN_LEFT);
            DRAW_SPRITE_TEXT(kMoneySprite + 3 + row, kBoardAmountX, y, kBoardFont, amount, ALIGN_LEFT);
        }
        return;
    }
    DRAW_SPRITE_TEXT(kBoardWordSprite, kBoardTextX, kBoardTextY, kBoardFont,
                     board == kStatusBoard ? "Progress" : "Text", ALIGN_LEFT);
}

}  // namespace

// Works only in the lot mode and after a camera move; otherwise every object keeps the visibility
// of the last pass. LOAD_LOT shifts g_lastCameraEye for this reason, so that a rebuilt lot is
// culled under a camera that stands still.
void UPDATE_STRIP_VISIBILITY(uint8_t cameraMoved) {
    if (g_mode != MODE_LOT || cameraMoved == 0) {
        return;
    }
    if (g_stripSpansReady == 0) {
        ComputeStripSpans();
        g_stripSpansReady = 1;
    }
    const int32_t middle = TruncSaturated(g_cameraLookAt.x / STRIP_WIDTH);
    // A higher eye and a flatter tilt see more strips. Eye height 300 gives 5 and tilt 30 adds 3,
    // so the width is 8, then 9 with the one added below, and the window runs 4 strips to either
    // side of the middle one.
    int32_t width = TruncSaturated(g_cameraEye.y / kEyeHeightPerStrip);
    if (g_cameraTilt < kWideTilt) {
        width += TruncSaturated((kWideTilt - g_cameraTilt) / kTiltPerStrip);
    }
    // The added one makes the halving round up: widths 7 and 8 both give 4 strips a side. A width
    // of 0 leaves just the middle strip.
    if (width != 0) {
        width += 1;
    }
    const int32_t half = width / 2;
    int32_t start = middle - half;
    int32_t end = middle + half;
    g_stripExtendStart = 0;
    g_stripExtendEnd = 0;
    // The window grows mostly on the side the camera looks towards. With the eye 100 units below
    // the look-at x, the high end gains 100 / 50 = 2 strips and the low end 100 / 200 = 0. Equal x
    // values add nothing.
    if (g_cameraEye.x < g_cameraLookAt.x) {
        const float dx = g_cameraLookAt.x - g_cameraEye.x;
        g_stripExtendEnd = TruncSaturated(dx / kAheadPerStrip);
        g_stripExtendStart = TruncSaturated(dx / kBehindPerStrip);
    } else if (g_cameraEye.x > g_cameraLookAt.x) {
        const float dx = g_cameraEye.x - g_cameraLookAt.x;
        g_stripExtendStart = TruncSaturated(dx / kAheadPerStrip);
        g_stripExtendEnd = TruncSaturated(dx / kBehindPerStrip);
    }
    end += g_stripExtendEnd;
    start -= g_stripExtendStart;
    start = std::max(start, 0);
    end = std::min(end, kLastStrip);
    g_visibleStripCount = end - start;
    // A look-at point far off the lot can leave start beyond end after the limits. The land and
    // the strip flags then stay as the last pass left them, and CullPlaced works from those.
    if (start <= end) {
        CullLand(start, end);
    }
    CullPlaced();
}

// Finds where the ray through a screen point meets the plane y = 0. The result counts only when
// true is returned: on a ray that finds no ground the outputs are still written, and when the view
// matrix has no inverse they are left untouched. Either pointer may be null.
bool CLevelEditor::ScreenToGround(int32_t screenX, int32_t screenY, float* groundX, float* groundZ) {
    D3DMATRIX view;
    const D3DVECTOR v = SET_UP_SCREEN_RAY(screenX, screenY, static_cast<float>(g_app.backBufferDesc.Width),
                                          static_cast<float>(g_app.backBufferDesc.Height), &view);
    D3DXMATRIX inverse;
    const D3DXMATRIX viewMatrix(view);
    if (D3DXMatrixInverse(&inverse, nullptr, &viewMatrix) == nullptr) {
        return false;
    }
    // The inverse view matrix turns the ray from camera space into the world; its fourth row is
    // the eye's position, where the march begins.
    const D3DVECTOR d = {v.x * inverse._11 + v.y * inverse._21 + v.z * inverse._31,
                         v.x * inverse._12 + v.y * inverse._22 + v.z * inverse._32,
                         v.x * inverse._13 + v.y * inverse._23 + v.z * inverse._33};
    D3DVECTOR p = {inverse._41, inverse._42, inverse._43};
    int32_t step = 0;
    // Coarse steps go down until the point is at or below the ground, then fine steps go back up.
    // From height 100 with d.y = -0.8 the march gives 60, 20, -20, and the way back rises 4 a step
    // to 0 in five steps. The step limit ends a ray that does not come down.
    for (; p.y > 0.0f && step < kMarchMost; ++step) {
        p = {p.x + kMarchStep * d.x, p.y + kMarchStep * d.y, p.z + kMarchStep * d.z};
        // The lot's far side and ends count as ground.
        if (p.z > kGroundMostZ) {
            p.z = kGroundMostZ;
            p.y = 0.0f;
        }
        if (p.x < 0.0f) {
            p.x = 0.0f;
            p.y = 0.0f;
        }
        if (p.x > kGroundMostX) {
            p.x = kGroundMostX;
            p.y = 0.0f;
        }
    }
    // A ray that never comes down (pointing above the horizon, or from an eye
    // so high that the bounded march never reaches the floor) finds nothing,
    // though the lot's bounds may have stopped it.
    const bool cameDown = d.y < 0.0f && p.y <= 0.0f;
    for (step = 0; p.y < 0.0f && step < kMarchMost; ++step) {
        p = {p.x - kBackStep * d.x, p.y - kBackStep * d.y, p.z - kBackStep * d.z};
    }
    if (groundX != nullptr) {
        *groundX = p.x;
    }
    if (groundZ != nullptr) {
        *groundZ = p.z;
    }
    return cameDown && p.y >= 0.0f;
}

// Returns the screen id of the first building in table order whose radius, edge included, reaches
// the ground point, and 0 when there is none. Where circles overlap the earlier slot wins, not the
// nearer building.
int32_t PICK_BUILDING_AT(int32_t screenX, int32_t screenY) {
    float gx = 0.0f;
    float gz = 0.0f;
    if (!g_levelEditor.ScreenToGround(screenX, screenY, &gx, &gz)) {
        return 0;
    }
    for (const SceneObject& object : g_app.sceneObjects) {
        const int32_t screen = object.userValues[USER_VALUE_BUILDING_SCREEN];
        if (object.inUse == 0 || (object.kind != OBJECT_KIND_PLACED && object.kind != OBJECT_KIND_CART) ||
            screen == 0 || POINT_DISTANCE({gx, 0.0f, gz}, object.position) > object.radius) {
            continue;
        }
        const float x = object.position.x;
        if (std::strcmp(object.modelName, kWarehouseModel) == 0) {
            // Outside the three door bands the door stays as it was.
            if (Within(gx, x - kWarehouseDoorSpacing)) {
                g_buildingDoor = 0;
            } else if (Within(gx, x)) {
                g_buildingDoor = 1;
            } else if (Within(gx, x + kWarehouseDoorSpacing)) {
                g_buildingDoor = 2;
            }
        } else if (std::strcmp(object.modelName, kTrailerModel) == 0) {
            // The dividing line belongs to door 0: with the trailer at x 500, a point at 526 gives
            // 0 and one at 527 gives 1.
            g_buildingDoor = gx <= x + kTrailerMiddle ? 0 : 1;
        }
        return screen;
    }
    return 0;
}

// The low edges take in pixel 9, the high ones begin at 791 and 591. The flags are independent, so
// a corner sets two of them.
void UPDATE_EDGE_SCROLL() {
    g_edgeScrollLeft = g_mouseX <= kEdgeLow ? 1 : 0;
    g_edgeScrollRight = g_mouseX > kEdgeRight ? 1 : 0;
    g_edgeScrollUp = g_mouseY <= kEdgeLow ? 1 : 0;
    g_edgeScrollDown = g_mouseY > kEdgeBottom ? 1 : 0;
}

// Returns the index of the visible object nearest to the cursor's ground point. There is no
// distance limit, so SCENE_OBJECT_NONE means that no ground was found or nothing is visible.
int32_t CLevelEditor::PickNearestObject() {
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    // GetCursorPos gives desktop coordinates, while the ray needs them relative to the window.
    ScreenToClient(g_app.window, &cursor);
    float gx = 0.0f;
    float gz = 0.0f;
    if (!ScreenToGround(cursor.x, cursor.y, &gx, &gz)) {
        return SCENE_OBJECT_NONE;
    }
    int32_t nearest = SCENE_OBJECT_NONE;
    float best = 0.0f;
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& object = g_app.sceneObjects[i];
        if (object.inUse == 0 || object.visible == 0) {
            continue;
        }
        // Distance is measured to a point shifted from the object's position by half of two
        // bounds: position (100, 200) in x and z with boundsMax.x 40 and boundsMin.z -60 gives
        // (120, 230).
        const D3DVECTOR q = {object.position.x + std::fabs(object.boundsMax.x) / 2.0f, 0.0f,
                             object.position.z + std::fabs(object.boundsMin.z) / 2.0f};
        const float distance = POINT_DISTANCE({gx, 0.0f, gz}, q);
        // The strict comparison leaves a tie with the lower slot.
        if (nearest == SCENE_OBJECT_NONE || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

void RESET_GROUND_TILE_YAW() {
    for (SceneObject& object : g_app.sceneObjects) {
        if (object.inUse == 0 || object.kind != OBJECT_KIND_LAND) {
            continue;
        }
        const bool ground = std::strcmp(object.textureName, "textures\\grass.tga") == 0 ||
                            std::strcmp(object.textureName, "textures\\pavement.tga") == 0;
        // A tile already at yaw 0 is skipped, so its worldValid stays as it was; a turned one has
        // the flag cleared together with the change of rotation.
        if (ground && object.rotation.y != 0.0f) {
            object.rotation.y = 0.0f;
            object.worldValid = 0;
        }
    }
}

int32_t PLACE_HILLS() {
    return 0;
}

// Draws a board's text straight into its texture by making the texture's top level the render
// target for a moment. Without a device, a texture or its surface it returns before the target is
// touched.
void RENDER_BOARD_TEXTURE(int32_t board) {
    IDirect3DDevice8* device = g_app.device;
    if (device == nullptr) {
        return;
    }
    // A board number outside the table is still drawn, but its texture is looked up on every call.
    const bool remembered = board >= 0 && board < BOARD_TEXTURE_SLOT_COUNT;
    int32_t slot = remembered ? g_boardTextureSlots[board] : -1;
    if (slot < 0) {
        slot = FIND_RESOURCE(board == kStatusBoard ? kStatusBoardTexture : kOtherBoardTexture);
        if (remembered) {
            g_boardTextureSlots[board] = slot;
        }
    }
    if (slot < 0 || slot >= RESOURCE_NONE) {
        return;
    }
    CMeshObject* resource = GET_RESOURCE(slot);
    if (resource == nullptr || resource->textures == nullptr || resource->textures[0] == nullptr) {
        return;
    }
    IDirect3DSurface8* surface = nullptr;
    if (FAILED(resource->textures[0]->GetSurfaceLevel(0, &surface))) {
        return;
    }
    // Both start as null so that the release below can tell whether a depth surface was handed
    // out.
    IDirect3DSurface8* oldTarget = nullptr;
    IDirect3DSurface8* oldDepth = nullptr;
    if (SUCCEEDED(device->GetRenderTarget(&oldTarget))) {
        device->GetDepthStencilSurface(&oldDepth);
        if (SUCCEEDED(device->SetRenderTarget(surface, oldDepth))) {
            DrawBoardContent(board);
        } else {
            DEBUG_PRINT_LINE("Board texture: the device refuses its surface as a render target");
        }
        // The old target goes back even when the new one was refused. GetRenderTarget and
        // GetDepthStencilSurface each add a reference, so both surfaces are released once they are
        // set again.
        device->SetRenderTarget(oldTarget, oldDepth);
        oldTarget->Release();
        if (oldDepth != nullptr) {
            oldDepth->Release();
        }
    }
    // Gives back the reference taken by GetSurfaceLevel, whether or not anything was drawn.
    surface->Release();
}

// Hides sprites 115..118 and 120..125; number 119 lies between the two ranges and is left alone.
void HIDE_BOARD_TEXTURE_SPRITES() {
    for (int32_t sprite = kBoardWordSprite; sprite <= kBoardWordSpriteLast; ++sprite) {
        HIDE_SPRITE(sprite);
    }
    for (int32_t sprite = kMoneySprite; sprite <= kMoneySpriteLast; ++sprite) {
        HIDE_SPRITE(sprite);
    }
}
