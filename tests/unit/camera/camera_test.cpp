// The lot camera's operations: tilt, zoom, pans, headings, the area views
// and the follow eye on a table of edge cases, the ground helpers nothing
// calls, and the screen-to-ground search on the null device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "lot/camera.h"
#include "lot/walk_graph.h"
#include "platform/win/win32.h"
#include "support/screen_driver.h"

namespace {

// A view that can be written and read back as a whole. The turn heading is left out, so rows that
// care about it return it as their result.
struct CameraState {
    D3DVECTOR eye;
    D3DVECTOR lookAt;
    float tilt;
    float distance;
    int32_t heading;
};

// The lot's view: heading 5, tilt 45, 420 from the look-at at the player's home.
constexpr CameraState kLotView = {
    {608.0f, 420.0f, -100.0f}, {608.0f, 0.0f, 320.0f}, 45.0f, 420.0f, 5};

// Sets the turn heading together with the heading. They are separate globals, and a stale turn
// heading would affect turning and the ground search.
void PutCamera(const CameraState& s) {
    g_cameraEye = s.eye;
    g_cameraLookAt = s.lookAt;
    g_cameraUp = {0.0f, 1.0f, 0.0f};
    g_cameraTilt = s.tilt;
    g_cameraDistance = s.distance;
    g_cameraHeading = s.heading;
    g_cameraTurnHeading = s.heading;
}

CameraState TakeCamera() {
    return {g_cameraEye, g_cameraLookAt, g_cameraTilt, g_cameraDistance, g_cameraHeading};
}

// Relative where the values are huge (a tilt of 90 degrees).
void ExpectNear(float actual, float expected, const char* what, const char* name) {
    // The floor of 0.002 applies up to an expected size of 20; above that the tolerance grows with
    // the value. For 420 it is 0.042, and for 3.45e10 about 3.45 million, where a fixed tolerance
    // would be finer than a float can hold.
    const float tolerance = std::max(2e-3f, std::fabs(expected) * 1e-4f);
    EXPECT_NEAR(actual, expected, tolerance) << name << ": " << what;
}

void ExpectVector(const D3DVECTOR& actual, const D3DVECTOR& expected, const char* what,
                  const char* name) {
    ExpectNear(actual.x, expected.x, what, name);
    ExpectNear(actual.y, expected.y, what, name);
    ExpectNear(actual.z, expected.z, what, name);
}

// The heading is a whole number and is compared exactly; the other fields go through the
// tolerance.
void ExpectCamera(const CameraState& actual, const CameraState& expected, const char* name) {
    ExpectVector(actual.eye, expected.eye, "eye", name);
    ExpectVector(actual.lookAt, expected.lookAt, "look-at", name);
    ExpectNear(actual.tilt, expected.tilt, "tilt", name);
    ExpectNear(actual.distance, expected.distance, "distance", name);
    EXPECT_EQ(actual.heading, expected.heading) << name;
}

// The camera's tables at their start values, the lot's view put in place.
class CameraTest : public ::testing::Test {
protected:
    // Also called by hand before each row of EdgeCases, so it has to give the same state when run
    // repeatedly on one fixture.
    void SetUp() override {
        PutCamera(kLotView);
        g_cameraTargetDistance = 420.0f;
        g_cameraZoomStep = 10.0f;
        g_cameraPanStep = 10.0f;
        g_cameraDepthPanStep = 3.0f;
        g_lookAtMinZ = 0.0f;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_followLookAt = {};
        g_followEye = {};
        g_frameFactor = 1.0f;
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        BUILD_WALK_GRAPH();
    }
};

// A zoom step is 10 along the view line. At 45 degrees that is about 7.07 in height and the same
// in horizontal distance, and the camera's distance is the horizontal part.
const float kZoomStepAt45 = 10.0f * std::sqrt(0.5f);

TEST_F(CameraTest, EdgeCases) {
    // An action returns the operation's own result where it has one. Otherwise it returns 0, or
    // the turn heading, which CameraState does not hold.
    struct Case {
        const char* name;
        CameraState start;
        int32_t (*action)();
        int32_t result;
        CameraState expected;
    };
    // The eye's height above the look-at is distance * tan(tilt). At 420 and 45 degrees that is
    // 420; at 0.1 degrees it is about 0.73, below the least height of 1, so the tilt is refused
    // and the view stays as it was.
    const Case cases[] = {
        {"tilt 45 at distance 420 puts the eye 420 above",
         {{608, 0, -100}, {608, 0, 320}, -180, 420, 5},
         [] { return SET_CAMERA_TILT(45.0f); },
         1,
         kLotView},
        {"tilt 0 is refused", kLotView, [] { return SET_CAMERA_TILT(0.0f); }, 0, kLotView},
        {"tilt 100 is refused (negative tangent)", kLotView, [] { return SET_CAMERA_TILT(100.0f); },
         0, kLotView},
        {"tilt 0.1 is refused (below 1 high)", kLotView, [] { return SET_CAMERA_TILT(0.1f); }, 0,
         kLotView},
        {"tilt 90 is accepted and then no zoom step is",
         kLotView,
         [] {
             // Packs three results into one number: 1 for the tilt, 10 for a zoom in and 100 for a
             // zoom out. An expected 1 therefore means the tilt was taken and both steps were
             // refused. The two distance zooms, one outwards and one inwards, must also return
             // although no step can bring them nearer.
             int32_t result = SET_CAMERA_TILT(90.0f);
             result += 10 * ZOOM_CAMERA_STEP(1) + 100 * ZOOM_CAMERA_STEP(0);
             g_cameraTargetDistance = 500.0f;
             ZOOM_CAMERA_TO_DISTANCE();
             g_cameraTargetDistance = 300.0f;
             ZOOM_CAMERA_TO_DISTANCE();
             return result;
         },
         1,
         {{608, 3.45169e10f, -100}, {608, 0, 320}, 90, 420, 5}},
        {"a zoom step in slides the eye along the view line",
         kLotView,
         [] { return ZOOM_CAMERA_STEP(1); },
         1,
         {{608, 420 - kZoomStepAt45, -100 + kZoomStepAt45},
          {608, 0, 320},
          45,
          420 - kZoomStepAt45,
          5}},
        {"zoom in at 140 above is refused",
         {{608, 140, 180}, {608, 0, 320}, 45, 140, 5},
         [] { return ZOOM_CAMERA_STEP(1); },
         0,
         {{608, 140, 180}, {608, 0, 320}, 45, 140, 5}},
        {"zoom out at 1995 above is refused",
         {{608, 1995, -1675}, {608, 0, 320}, 45, 1995, 5},
         [] { return ZOOM_CAMERA_STEP(0); },
         0,
         {{608, 1995, -1675}, {608, 0, 320}, 45, 1995, 5}},
        {"zoom to distance steps out past the target by less than a step",
         kLotView,
         [] {
             // Starting at 420, two steps reach about 434.1 and the third about 441.2, which is
             // the first value at or past 440, so the zoom ends after three.
             g_cameraTargetDistance = 440.0f;
             ZOOM_CAMERA_TO_DISTANCE();
             return 0;
         },
         0,
         {{608, 420 + 3 * kZoomStepAt45, -100 - 3 * kZoomStepAt45},
          {608, 0, 320},
          45,
          420 + 3 * kZoomStepAt45,
          5}},
        {"a left pan at x 5 stops at 0 and moves the eye by 5",
         {{5, 420, -100}, {5, 0, 320}, 45, 420, 5},
         [] {
             // The pan step is 10 but only 5 is left before the edge. The eye has to move by what
             // the look-at really moved; a full 10 would put it at x -5 and skew the view.
             PAN_CAMERA_BY_KEY(VK_LEFT);
             return 0;
         },
         0,
         {{0, 420, -100}, {0, 0, 320}, 45, 420, 5}},
        {"turning from heading 7 gives heading 1",
         {{188, 420, 320}, {608, 0, 320}, 45, 420, 7},
         [] {
             // Headings advance by 2, so 7 wraps to 1. The eye swings from the -x side to the +z
             // side: z becomes 320 + 420 = 740, with the look-at fixed.
             TURN_CAMERA();
             return g_cameraTurnHeading;
         },
         1,
         {{608, 420, 740}, {608, 0, 320}, 45, 420, 1}},
        {"turning from heading 5 gives heading 7",
         kLotView,
         [] {
             // One turn on from 5 puts the eye on the -x side, at 608 - 420 = 188.
             TURN_CAMERA();
             return g_cameraTurnHeading;
         },
         7,
         {{188, 420, 320}, {608, 0, 320}, 45, 420, 7}},
        {"heading 2 places the eye as heading 1 and pans nowhere forward",
         kLotView,
         [] {
             // An even heading has no pan directions of its own, so both pans leave the look-at at
             // its start, the left one as well as the forward one.
             SET_CAMERA_HEADING(2);
             PAN_CAMERA(CAMERA_PAN_FORWARD, 50.0f);
             PAN_CAMERA(CAMERA_PAN_LEFT, 50.0f);
             return 0;
         },
         0,
         {{608, 420, 740}, {608, 0, 320}, 45, 420, 2}},
        {"placing the eye for heading 3 keeps the tilt",
         {{0, 0, 0}, {608, 0, 320}, 30, 420, 3},
         [] {
             // Heading 3 stands on the +x side, at 608 + 420 = 1028. The height follows the tilt
             // of 30 already set, about 242.5, and not the usual 45.
             PLACE_EYE_FROM_LOOK_AT();
             return 0;
         },
         0,
         {{1028, 420 * std::tan(30 * CAMERA_DEGREES_TO_RADIANS), 320}, {608, 0, 320}, 30, 420, 3}},
        {"placing the eye for heading 4 keeps its x and z",
         {{7, 0, 9}, {608, 50, 320}, 45, 420, 4},
         [] {
             // With heading 4 only the height is worked out: 50 + 420 = 470. The odd 7 and 9 are
             // there to show that x and z are left alone.
             PLACE_EYE_FROM_LOOK_AT();
             return 0;
         },
         0,
         {{7, 470, 9}, {608, 50, 320}, 45, 420, 4}},
    };
    for (const Case& c : cases) {
        // Rows change globals outside CameraState, such as the target distance, so the whole start
        // state is restored before the row's own view is put in.
        SetUp();
        PutCamera(c.start);
        EXPECT_EQ(c.action(), c.result) << c.name;
        ExpectCamera(TakeCamera(), c.expected, c.name);
    }
}

TEST_F(CameraTest, PansMoveTheLookAtAsSeenFromTheHeading) {
    // Look-at moves by heading (rows 1, 3, 5, 7) and direction (up, down,
    // forward, right, back, left), a pan of 2.
    const D3DVECTOR moves[4][6] = {
        {{0, 2, 0}, {0, -2, 0}, {0, 0, -2}, {-2, 0, 0}, {0, 0, 2}, {2, 0, 0}},
        {{0, 2, 0}, {0, -2, 0}, {-2, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 0, -2}},
        {{0, 2, 0}, {0, -2, 0}, {0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}},
        {{0, 2, 0}, {0, -2, 0}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}, {0, 0, 2}},
    };
    // Far enough from the floor and the lot's edges that a pan of 2 is never clamped.
    const D3DVECTOR start = {500.0f, 50.0f, 500.0f};
    for (int32_t h = 0; h < 4; ++h) {
        for (int32_t direction = 0; direction < 6; ++direction) {
            // Maps the rows 0 to 3 to headings 1, 3, 5 and 7.
            g_cameraHeading = 1 + 2 * h;
            g_cameraLookAt = start;
            // A marker position: PAN_CAMERA moves the look-at alone, unlike PAN_CAMERA_BY_KEY,
            // which carries the eye along.
            g_cameraEye = {1.0f, 2.0f, 3.0f};
            PAN_CAMERA(direction, 2.0f);
            const D3DVECTOR& m = moves[h][direction];
            EXPECT_FLOAT_EQ(g_cameraLookAt.x, start.x + m.x) << g_cameraHeading << "/" << direction;
            EXPECT_FLOAT_EQ(g_cameraLookAt.y, start.y + m.y) << g_cameraHeading << "/" << direction;
            EXPECT_FLOAT_EQ(g_cameraLookAt.z, start.z + m.z) << g_cameraHeading << "/" << direction;
            EXPECT_EQ(g_cameraEye.x, 1.0f);
            EXPECT_EQ(g_cameraEye.z, 3.0f);
        }
    }
}

TEST_F(CameraTest, PansAreClampedToTheLot) {
    struct Case {
        D3DVECTOR start;
        int32_t direction;
        float amount;
        float minZ;
        D3DVECTOR expected;
    };
    // Each pan would overshoot its limit and must stop on it. In the last row 50 - 10 = 40 is
    // below the minimum z of 45, so 45 wins over the plain limit of 0.
    const Case cases[] = {
        {{10, 5, 10}, CAMERA_PAN_DOWN, 10, 0, {10, 0, 10}},
        {{9995, 0, 10}, CAMERA_PAN_RIGHT, 10, 0, {10000, 0, 10}},   // x stops at 10000
        {{10, 0, 9995}, CAMERA_PAN_FORWARD, 10, 0, {10, 0, 9999}},  // z one short
        {{10, 0, 5}, CAMERA_PAN_BACK, 10, 0, {10, 0, 0}},
        {{10, 0, 50}, CAMERA_PAN_BACK, 10, 45, {10, 0, 45}},
    };
    for (const Case& c : cases) {
        g_cameraHeading = CAMERA_HEADING_MINUS_Z;
        g_cameraLookAt = c.start;
        g_lookAtMinZ = c.minZ;
        PAN_CAMERA(c.direction, c.amount);
        ExpectVector(g_cameraLookAt, c.expected, "look-at", "clamp");
    }
}

TEST_F(CameraTest, ZoneViewsSetTheFollowTargets) {
    struct Case {
        int32_t zone;
        uint8_t snap;
        D3DVECTOR lookAt;
        D3DVECTOR eye;
    };
    // Node views are cell * 32 with the eye 420 up and 420 back: cell 73, 14 gives 2336 and 448,
    // and an eye z of 28. The fixed views stand 903.12 up and about 1198.5 back. Zone 1 appears
    // twice because snap chooses between the two kinds; zones 0 and 3 use their node even with
    // snap set.
    const Case cases[] = {
        // Node 62: the soundstage has no fixed view.
        {3, 1, {127 * 32.0f, 0, 33 * 32.0f}, {127 * 32.0f, 420, 33 * 32.0f - 420}},
        {1, 0, {73 * 32.0f, 0, 14 * 32.0f}, {73 * 32.0f, 420, 14 * 32.0f - 420}},  // node 24
        {1, 1, {2844.36f, 0, 1066.98f}, {2844.36f, 903.12f, -131.505f}},
        {4, 1, {2097.39f, 0, 1799.72f}, {2097.39f, 903.12f, 601.239f}},
        {5, 1, {1681.99f, 0, 1779.73f}, {1681.99f, 903.12f, 581.247f}},
        {0, 1, {34 * 32.0f, 0, 15 * 32.0f}, {34 * 32.0f, 420, 15 * 32.0f - 420}},  // node 4
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the flags checked below were set by this call and not by
        // the row before.
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        SHOW_ZONE_VIEW(c.zone, c.snap);
        ExpectVector(g_followLookAt, c.lookAt, "follow look-at", "zone");
        ExpectVector(g_followEye, c.eye, "follow eye", "zone");
        EXPECT_EQ(g_cameraFollowing, 1) << c.zone;
        EXPECT_EQ(g_cameraFastFollow, 1) << c.zone;
    }
    // Zones outside 0..5 change nothing.
    for (int32_t zone : {6, -1}) {
        // Six different values, so that a write to either target would show.
        g_followLookAt = {1, 2, 3};
        g_followEye = {4, 5, 6};
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        SHOW_ZONE_VIEW(zone, 1);
        ExpectVector(g_followLookAt, {1, 2, 3}, "follow look-at", "zone 6");
        ExpectVector(g_followEye, {4, 5, 6}, "follow eye", "zone 6");
        EXPECT_EQ(g_cameraFollowing, 0);
        EXPECT_EQ(g_cameraFastFollow, 0);
    }
    ExpectCamera(TakeCamera(), kLotView, "the camera itself does not move");
}

TEST_F(CameraTest, FollowEyeStandsAt45DegreesOnTheMinusZSide) {
    for (int32_t heading : {1, 3, 5, 7}) {
        g_cameraHeading = heading;
        // Neither the heading nor this tilt may count. A tilt of 30 would put the eye about 242.5
        // up, and headings 1, 3 and 7 would put it on another side, yet the result is 420 up at z
        // 200 - 420 = -220 each time.
        g_cameraTilt = 30.0f;
        g_followLookAt = {100.0f, 0.0f, 200.0f};
        PLACE_FOLLOW_EYE();
        ExpectVector(g_followEye, {100.0f, 420.0f, -220.0f}, "follow eye", "heading");
    }
    // Too close for a height of 1: the eye goes 100 up.
    g_cameraDistance = 0.5f;
    PLACE_FOLLOW_EYE();
    ExpectVector(g_followEye, {100.0f, 100.0f, 199.5f}, "follow eye", "close");
}

TEST_F(CameraTest, FocusOnACharacterFollowsToItsCell) {
    // Cells are 32 units wide, so cell 109, 5 is x 3488 and z 160, and the eye's z is 160 - 420 =
    // -260.
    g_lotCharacters[3].cellX = 109;
    g_lotCharacters[3].cellZ = 5;
    FOCUS_CAMERA_ON_CHARACTER(3);
    ExpectVector(g_followLookAt, {109 * 32.0f, 0, 160.0f}, "follow look-at", "focus");
    ExpectVector(g_followEye, {109 * 32.0f, 420.0f, 160.0f - 420.0f}, "follow eye", "focus");
    EXPECT_EQ(g_cameraFollowing, 1);
    EXPECT_EQ(g_cameraFastFollow, 1);

    // A slot outside the table changes nothing.
    g_cameraFollowing = 0;
    // One past the last slot and one before the first. The targets checked afterwards must still
    // be those of slot 3.
    FOCUS_CAMERA_ON_CHARACTER(LOT_CHARACTER_COUNT);
    FOCUS_CAMERA_ON_CHARACTER(-1);
    EXPECT_EQ(g_cameraFollowing, 0);
    ExpectVector(g_followLookAt, {109 * 32.0f, 0, 160.0f}, "follow look-at", "slot 20");
}

TEST_F(CameraTest, KeepEyeAboveGroundLiftsALowCamera) {
    struct Case {
        const char* name;
        CameraState start;
        CameraState expected;
    };
    // In the first row the look-at rises with the eye, from 0 to 10, and the eye is then worked
    // out from it: 10 + 420 = 430 high and 500 - 420 = 80 in z. Starting the eye at z 100 shows
    // that it is placed anew and not just raised. The last row is as low but has a negative z, so
    // height alone does not cause the lift.
    const Case cases[] = {
        {"an eye 5 above the floor goes up by 10 and is placed again",
         {{608, 5, 100}, {608, 0, 500}, 45, 420, 5},
         {{608, 430, 80}, {608, 10, 500}, 45, 420, 5}},
        {"an eye high enough stays", kLotView, kLotView},
        {"an eye behind the ground limit stays",
         {{608, 5, -10}, {608, 0, 410}, 45, 420, 5},
         {{608, 5, -10}, {608, 0, 410}, 45, 420, 5}},
    };
    for (const Case& c : cases) {
        PutCamera(c.start);
        KEEP_EYE_ABOVE_GROUND();
        ExpectCamera(TakeCamera(), c.expected, c.name);
    }
}

// The screen-to-ground search on the null device (the ray set-up puts its
// matrices on the device).
class ScreenToGroundTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        PutCamera(kLotView);
        // Matches an 800 by 600 screen, whose centre is the 400, 300 used below. The field of view
        // is in radians.
        g_aspectRatio = 800.0f / 600.0f;
        g_fieldOfView = 0.75f;
    }
};

TEST_F(ScreenToGroundTest, TheScreenCentreFindsTheLookAt) {
    float x = -1.0f;
    float z = -1.0f;
    // The centre ray runs from the eye through the look-at, which lies on the floor here, so the
    // search should come back to that point.
    SCREEN_TO_GROUND_BY_HEADING(400, 300, &x, &z);
    // Within the back-off step of the ground.
    EXPECT_NEAR(x, 608.0f, 0.01f);
    EXPECT_NEAR(z, 320.0f, 6.0f);

    // The view and projection are the device's now.
    D3DMATRIX view;
    D3DMATRIX projection;
    // The search sets these transforms as a side effect, so they can be read back from the device
    // and checked on their own.
    ASSERT_EQ(g_app.device->GetTransform(D3DTS_VIEW, &view), 0);
    ASSERT_EQ(g_app.device->GetTransform(D3DTS_PROJECTION, &projection), 0);
    // The look-at lies straight ahead of the eye in view space.
    D3DVECTOR ahead;
    ASSERT_EQ(TRANSFORM_POINT(&ahead, &g_cameraLookAt, &view), 0);
    // The distance from eye to look-at is the diagonal of 420 up and 420 back, about 594, all of
    // it along the view's z axis.
    ExpectVector(ahead, {0.0f, 0.0f, 420.0f * std::sqrt(2.0f)}, "look-at in view space", "view");
    // The vertical scale of a perspective matrix is the cotangent of half the field of view: 0.75
    // / 2 = 0.375 gives about 2.54.
    EXPECT_NEAR(projection._22, 1.0f / std::tan(0.375f), 1e-4);

    // Screen points further up lie further on; the left edge lies at lower x.
    float upperZ = 0.0f;
    float leftX = 0.0f;
    // Either output pointer may be null when only the other coordinate is wanted.
    SCREEN_TO_GROUND_BY_HEADING(400, 100, nullptr, &upperZ);
    SCREEN_TO_GROUND_BY_HEADING(0, 300, &leftX, nullptr);
    EXPECT_GT(upperZ, z + 100.0f);
    EXPECT_LT(leftX, 608.0f - 100.0f);
}

TEST_F(ScreenToGroundTest, ARayThatNeverComesDownStops) {
    // Looking up from 100 above the floor.
    g_cameraEye = {608.0f, 100.0f, 0.0f};
    g_cameraLookAt = {608.0f, 300.0f, 320.0f};
    float x = 0.0f;
    float z = 0.0f;
    // Heading 5: the march ends at z 10000.
    SCREEN_TO_GROUND_BY_HEADING(400, 300, &x, &z);
    EXPECT_NEAR(x, 608.0f, 0.01f);
    EXPECT_FLOAT_EQ(z, 10000.0f);
    // Heading 1 has no bound on that side: the march's own bound ends it.
    g_cameraTurnHeading = CAMERA_HEADING_PLUS_Z;
    SCREEN_TO_GROUND_BY_HEADING(400, 300, &x, &z);
    // The exact end point is left open: it has to lie beyond the 10000 limit and still be a finite
    // number.
    EXPECT_GT(z, 10000.0f);
    EXPECT_TRUE(std::isfinite(z));
}

TEST_F(ScreenToGroundTest, VisibleGroundAreaReachesFromTheEyeToTheFarEdge) {
    // Filled as low x, near z, high x, far z.
    float area[4] = {};
    VISIBLE_GROUND_AREA(area);
    EXPECT_LT(area[0], 608.0f);
    EXPECT_GT(area[2], 608.0f);
    EXPECT_FLOAT_EQ(area[1], -100.0f);  // the eye's z
    EXPECT_GT(area[3], 320.0f);
    // The far edge is held to at most 2000 beyond the eye's z, so 1900 for this view.
    EXPECT_LE(area[3], -100.0f + 2000.0f);
}

}  // namespace
