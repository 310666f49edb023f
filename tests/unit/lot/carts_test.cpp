// The lot's carts on the null device: the set-up's bodies, wheels and riders,
// the riders' draws, the wait before a trip, the loops, the incidents a click
// raises, and the parts kept on the body while it stands and drives.
#include <cmath>
#include <vector>

#include "core/random.h"
#include "game/codes.h"
#include "game/tables.h"
#include "lot_world_fixture.h"

namespace {

constexpr float kWheelOffsets[4][2] = {
    {-15.7f, -27.0f}, {-15.7f, 27.0f}, {15.7f, -27.0f}, {15.7f, 27.0f}};

// RANDOM_BELOW(5) of these script values: 0, 1, 3, 4.
constexpr int32_t kDrawsZero = 100;
constexpr int32_t kDrawsOne = 8000;
constexpr int32_t kDrawsThree = 20000;
constexpr int32_t kDrawsFour = 30000;

class Carts : public LotWorld {
protected:
    void SetUp() override {
        LotWorld::SetUp();
        SetUpLot();
    }
    static LotCharacter& Cart(int32_t cart) { return Character(LOT_SLOT_CART_1 + cart); }
    static SceneObject& Body(int32_t cart) { return ObjectOf(LOT_SLOT_CART_1 + cart); }
    static SceneObject& Rider(int32_t cart) { return Object(Cart(cart).rider); }

    // Where a part with this offset in the cart's own frame belongs on a body
    // turned by yaw: the offset turned as a row vector.
    static D3DVECTOR OnBody(const SceneObject& body, float x, float z) {
        const float c = std::cos(body.rotation.y);
        const float s = std::sin(body.rotation.y);
        return {body.position.x + x * c + z * s, 0.0f, body.position.z - x * s + z * c};
    }
    static bool SameYaw(float a, float b) {
        const float d = lot_world::Angle(a - b);
        return d < 0.001f || d > 6.2831853f - 0.001f;
    }
    // The rider on the seat behind the middle, facing as the body faces, and
    // the four wheels under the arches (in any order).
    static void ExpectPartsOnBody(int32_t cart, const std::string& when) {
        const SceneObject& body = Body(cart);
        const SceneObject& rider = Rider(cart);
        const D3DVECTOR seat = OnBody(body, 0.0f, 10.0f);
        EXPECT_NEAR(rider.position.x, seat.x, 0.01f) << cart << " " << when;
        EXPECT_NEAR(rider.position.z, seat.z, 0.01f) << cart << " " << when;
        EXPECT_EQ(rider.position.y, -7.0f);
        EXPECT_TRUE(SameYaw(rider.rotation.y, body.rotation.y))
            << cart << " " << when << ": rider " << rider.rotation.y << " body " << body.rotation.y;
        std::vector<bool> taken(4, false);
        for (int32_t w = 0; w < 4; ++w) {
            const SceneObject& wheel = Object(Cart(cart).wheels[w]);
            EXPECT_EQ(wheel.position.y, 5.0f);
            bool found = false;
            for (int32_t arch = 0; arch < 4 && !found; ++arch) {
                const D3DVECTOR at = OnBody(body, kWheelOffsets[arch][0], kWheelOffsets[arch][1]);
                if (!taken[arch] && std::fabs(wheel.position.x - at.x) < 0.01f &&
                    std::fabs(wheel.position.z - at.z) < 0.01f) {
                    taken[arch] = found = true;
                }
            }
            EXPECT_TRUE(found) << cart << " wheel " << w << " " << when;
        }
    }
};

TEST_F(Carts, SetUpBuildsBodiesWheelsAndSeatedRiders) {
    const int32_t screens[2] = {51, 52};
    const int32_t homes[2][2] = {{17, 6}, {65, 6}};
    for (int32_t cart = 0; cart < 2; ++cart) {
        const SceneObject& body = Body(cart);
        EXPECT_EQ(Cart(cart).isCart, 1);
        EXPECT_EQ(Cart(cart).node, cart * 7);
        EXPECT_EQ(body.position.x, 32.0f * static_cast<float>(homes[cart][0]));
        EXPECT_EQ(body.position.z, 32.0f * static_cast<float>(homes[cart][1]));
        EXPECT_EQ(body.kind, OBJECT_KIND_CART);
        EXPECT_EQ(GET_OBJECT_USER_VALUE(&body, USER_VALUE_BUILDING_SCREEN), screens[cart]);
        EXPECT_EQ(body.castsShadow, 1);
        EXPECT_EQ(body.scale.x, 0.83f);
        std::vector<int32_t> parts = {Cart(cart).rider};
        for (int32_t w = 0; w < 4; ++w) {
            const SceneObject& wheel = Object(Cart(cart).wheels[w]);
            EXPECT_STREQ(wheel.modelName, "xdata\\cartw.x");
            EXPECT_EQ(wheel.castsShadow, 0);
            EXPECT_EQ(wheel.rotation.y, body.rotation.y);  // the first placement's, not 5.0
            parts.push_back(Cart(cart).wheels[w]);
        }
        const SceneObject& rider = Rider(cart);
        EXPECT_STREQ(rider.modelName, "xdata\\zokman.x");
        EXPECT_EQ(rider.animSlot, 6);
        EXPECT_EQ(rider.renderType, RENDER_MORPH);
        EXPECT_EQ(rider.visible, 1);
        EXPECT_EQ(rider.enabled, 1);
        EXPECT_EQ(rider.castsShadow, 0);
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_NE(parts[i], parts[j]);
            }
        }
        ExpectPartsOnBody(cart, "at home");
    }
    // The seated animations on the male and the female staff meshes.
    const int32_t meshes[2] = {FIND_RESOURCE("xdata\\zokman.x"), FIND_RESOURCE("xdata\\zokfem.x")};
    for (int32_t k = 0; k < 2; ++k) {
        EXPECT_NE(g_anxFrames[0][6 + k], nullptr) << k;
        EXPECT_EQ(g_anxVertexCount[6 + k], GET_RESOURCE(meshes[k])->vertexCount) << k;
    }
}

// Starting from 0 and 1: cart 0 never takes cart 1's rider (1 becomes 2);
// cart 1 moves past cart 0's (4 wraps to 0); without a pick the draw is made
// and only the rider's texture put on again.
TEST_F(Carts, RiderDrawsSkipTheOtherCartsRider) {
    const struct {
        int32_t cart;
        int32_t pick;
        int32_t otherRider;
        int32_t draw;
        int32_t rider;
        int32_t portrait;  // entry of g_portraitTextures the rider wears
    } draws[] = {
        {0, 1, 1, kDrawsOne, 2, 7},    // make-up
        {1, 1, 4, kDrawsFour, 0, 0},   // screenwriter
        {1, 1, 4, kDrawsThree, 3, 1},  // director
        {0, 1, 3, kDrawsFour, 4, 4},   // lead actor
        {0, 1, 0, kDrawsZero, 1, 2},   // director of photography
        {0, 0, 1, kDrawsFour, 1, 2},   // kept
    };
    g_cartRiders[0] = 0;
    g_cartRiders[1] = 1;
    for (const auto& d : draws) {
        g_cartRiders[1 - d.cart] = d.otherRider;
        const int32_t script[] = {d.draw, kDrawsZero};
        SET_RANDOM_SCRIPT(script, 2);
        CHOOSE_CART_RIDER(d.cart, d.pick);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1) << d.cart << " " << d.draw;
        EXPECT_EQ(g_cartRiders[d.cart], d.rider) << d.cart << " " << d.draw;
        EXPECT_EQ(g_cartRiders[1 - d.cart], d.otherRider);
        EXPECT_EQ(Rider(d.cart).textureSlot, 500 + d.portrait) << d.cart << " " << d.draw;
    }
}

// A little more than ten seconds of lot frames: time under an open screen
// does not count.
TEST_F(Carts, TheFirstTripStartsAfterALittleMoreThanTenSecondsOfLotFrames) {
    int32_t due = 0;
    for (float wait = 0.0f; wait <= 10.0f; wait += 0.04f) {
        ++due;
    }
    g_cartIncidentUsed[0] = g_cartIncidentUsed[1] = 1;
    for (int32_t frame = 1; frame < due; ++frame) {
        UPDATE_LOT_CHARACTERS();
        ASSERT_EQ(Cart(0).moving, 0) << frame;
        ASSERT_EQ(Cart(1).moving, 0) << frame;
        if (frame == 100) {
            OPEN_SCREEN(SCREEN_NEWS_STAND);
            for (int32_t idle = 0; idle < 1000; ++idle) {
                g_frameHandler(0.04f);
            }
            CLOSE_SCREEN();
        }
    }
    EXPECT_GT(g_cartWaitTime[0], 9.9f);
    UPDATE_LOT_CHARACTERS();
    for (int32_t cart = 0; cart < 2; ++cart) {
        EXPECT_EQ(Cart(cart).moving, 1) << cart;
        EXPECT_EQ(g_cartWaitTime[cart], 0.0f) << cart;
        EXPECT_EQ(g_cartIncidentUsed[cart], 0) << cart;
        EXPECT_EQ(Cart(cart).routeCount, 7) << cart;
    }
}

TEST_F(Carts, EachCartDrivesItsLoopInOrderAndStandsAtHomeAgain) {
    const std::vector<int32_t> loops[2] = {{1, 2, 3, 4, 5, 6, 0}, {8, 9, 10, 11, 12, 13, 7}};
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1, 0);
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_2, 40);  // the destination is not the cart's to choose
    for (int32_t cart = 0; cart < 2; ++cart) {
        ASSERT_EQ(Cart(cart).routeCount, 7);
        EXPECT_EQ(std::vector<int32_t>(Cart(cart).route, Cart(cart).route + 7), loops[cart])
            << cart;
        EXPECT_EQ(Cart(cart).targetCellX, g_cartTrack[loops[cart][0]].cellX);
        EXPECT_EQ(Cart(cart).targetCellZ, g_cartTrack[loops[cart][0]].cellZ);
    }
    SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1, 0);  // while driving: nothing
    EXPECT_EQ(Cart(0).routeCount, 7);

    g_frameFactor = 4.0f;
    std::vector<int32_t> reached[2];
    for (int32_t frame = 0; frame < 2000 && (Cart(0).moving || Cart(1).moving); ++frame) {
        UPDATE_LOT_CHARACTERS();
        for (int32_t cart = 0; cart < 2; ++cart) {
            if (reached[cart].empty() || reached[cart].back() != Cart(cart).node) {
                if (Cart(cart).node != cart * 7 || !reached[cart].empty()) {
                    reached[cart].push_back(Cart(cart).node);
                }
            }
        }
    }
    const int32_t homes[2][2] = {{17, 6}, {65, 6}};
    for (int32_t cart = 0; cart < 2; ++cart) {
        EXPECT_EQ(reached[cart], loops[cart]) << cart;
        EXPECT_EQ(Cart(cart).moving, 0);
        EXPECT_EQ(Body(cart).position.x, 32.0f * static_cast<float>(homes[cart][0]));
        EXPECT_EQ(Body(cart).position.z, 32.0f * static_cast<float>(homes[cart][1]));
        EXPECT_EQ(Body(cart).visible, 1);  // a cart is never hidden
    }
}

// A click on a standing cart does nothing; on a driving one it asks for the
// incident every time, and the cart brings one incident a trip.
TEST_F(Carts, ADrivingCartBringsOneIncidentATrip) {
    WALK_TO_SCREEN_BUILDING(CART_FIRST_ID);
    EXPECT_EQ(g_incidentOpen, 0);
    EXPECT_EQ(Character(0).moving, 0);

    g_currentFilm = 0;
    g_films[0].owner = 0;
    g_films[0].stage = STAGE_IN_DEVELOPMENT;  // the screenwriter's department
    g_cartWaitTime[1] = -1000.0f;             // the second cart stays at home
    int32_t& rights = g_companies[0].weeklyIncome[g_week][INCOME_RIGHTS];
    for (int32_t trip = 1; trip <= 2; ++trip) {
        g_cartIncidentUsed[0] = 1;  // the last trip's
        g_cartWaitTime[0] = 10.0f;
        const int32_t riderDraw[] = {kDrawsZero};
        SET_RANDOM_SCRIPT(riderDraw, 1);
        UPDATE_LOT_CHARACTERS();
        ASSERT_EQ(Cart(0).moving, 1) << trip;
        ASSERT_EQ(g_cartRiders[0], 0);
        EXPECT_EQ(g_cartIncidentUsed[0], 0) << trip;
        const int32_t before = rights;
        for (int32_t click = 0; click < 3; ++click) {
            const int32_t windfall[] = {0};  // the largest windfall
            SET_RANDOM_SCRIPT(windfall, 1);
            WALK_TO_SCREEN_BUILDING(CART_FIRST_ID);
            EXPECT_EQ(g_incidentOpen, 1) << trip << " " << click;
            EXPECT_EQ(g_cartIncidentUsed[0], 1);
            CLOSE_CART_INCIDENT();
        }
        EXPECT_EQ(rights, before + 5000000) << trip;
        EXPECT_EQ(Character(0).moving, 0);  // no walk for the player
        g_frameFactor = 8.0f;
        EXPECT_LE(FramesUntilStanding(LOT_SLOT_CART_1, 2000), 2000);
        EXPECT_EQ(g_cartIncidentUsed[0], 1) << trip;  // until the next trip
    }
    EXPECT_EQ(Cart(1).moving, 0);
}

TEST_F(Carts, PartsFollowTheOffsetsUnderATurnedBody) {
    for (int32_t cart = 0; cart < 2; ++cart) {
        Body(cart).rotation.y = 0.7f + cart;
        Body(cart).position.x += 13.0f;
    }
    PLACE_CART_PARTS();
    for (int32_t cart = 0; cart < 2; ++cart) {
        const SceneObject& body = Body(cart);
        for (int32_t w = 0; w < 4; ++w) {
            const SceneObject& wheel = Object(Cart(cart).wheels[w]);
            const D3DVECTOR at = OnBody(body, kWheelOffsets[w][0], kWheelOffsets[w][1]);
            EXPECT_NEAR(wheel.position.x, at.x, 0.001f) << cart << " " << w;
            EXPECT_NEAR(wheel.position.z, at.z, 0.001f) << cart << " " << w;
            EXPECT_EQ(wheel.rotation.y, body.rotation.y);
            EXPECT_EQ(wheel.worldValid, 0);
        }
        const D3DVECTOR seat = OnBody(body, 0.0f, 10.0f);
        EXPECT_NEAR(Rider(cart).position.x, seat.x, 0.001f);
        EXPECT_NEAR(Rider(cart).position.z, seat.z, 0.001f);
        EXPECT_EQ(Rider(cart).rotation.y, body.rotation.y);
    }
}

// Frame by frame, standing and driving, for either cart alone and for both:
// the rider keeps the seat and the heading of the body it rides.
TEST_F(Carts, RidersStayOnTheirSeatsWhileStandingAndDriving) {
    const struct {
        bool first;
        bool second;
    } drives[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& d : drives) {
        SetUpLot();
        g_cartWaitTime[0] = g_cartWaitTime[1] = -1000.0f;
        ExpectPartsOnBody(0, "standing");
        ExpectPartsOnBody(1, "standing");
        if (d.first) {
            SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_1, 0);
        }
        if (d.second) {
            SEND_CHARACTER_TO_NODE(LOT_SLOT_CART_2, 0);
        }
        g_frameFactor = 4.0f;
        for (int32_t frame = 1; frame <= 700; ++frame) {
            UPDATE_LOT_CHARACTERS();
            const std::string when = std::to_string(d.first) + std::to_string(d.second) +
                                     " frame " + std::to_string(frame);
            ExpectPartsOnBody(0, when);
            ExpectPartsOnBody(1, when);
            if (HasFailure()) {
                return;
            }
        }
        EXPECT_EQ(Cart(0).moving, 0);  // both loops driven (and home again)
        EXPECT_EQ(Cart(1).moving, 0);
    }
}

}  // namespace
