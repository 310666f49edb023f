// The held-key camera control: when it does nothing, what each input row
// does with a held key and with an edge flag, and the follow a key pan ends
// or keeps. Keys are held in the platform's key table; the frame factor is
// set by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/screen_state.h"
#include "lot/camera.h"
#include "lot/picking.h"
#include "platform/win/win32.h"
#include "ui/modes.h"

namespace {

// The eye stands 420 above the look-at and 420 behind it in z (320 - 420 = -100), which matches
// the tilt of 45 and the distance of 420 set below.
constexpr D3DVECTOR kEye = {608.0f, 420.0f, -100.0f};
constexpr D3DVECTOR kLookAt = {608.0f, 0.0f, 320.0f};

void PutLotView() {
    g_cameraEye = kEye;
    g_cameraLookAt = kLookAt;
    g_cameraTilt = 45.0f;
    g_cameraDistance = 420.0f;
    g_cameraHeading = CAMERA_HEADING_MINUS_Z;
    g_cameraTurnHeading = CAMERA_HEADING_MINUS_Z;
    g_lookAtMinZ = 0.0f;
}

// Holds eight floats and no padding, so two snapshots can be compared as raw bytes. The heading is
// not part of it.
struct Snapshot {
    D3DVECTOR eye;
    D3DVECTOR lookAt;
    float tilt;
    float distance;
};

Snapshot Take() {
    return {g_cameraEye, g_cameraLookAt, g_cameraTilt, g_cameraDistance};
}

// Bitwise equality with no tolerance: an expected view has to come from the same arithmetic as the
// actual one, not from a rounded constant.
bool Same(const Snapshot& a, const Snapshot& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// A negative index gives null, which must not be dereferenced. There is no upper check, so callers
// stay within 0 to 3.
uint8_t* EdgeFlag(int32_t which) {
    uint8_t* flags[] = {&g_edgeScrollLeft, &g_edgeScrollUp, &g_edgeScrollRight, &g_edgeScrollDown};
    return which >= 0 ? flags[which] : nullptr;
}

class CameraKeysTest : public ::testing::Test {
protected:
    // Sets the conditions under which the control acts: a mode is ready, no screen is open and no
    // input is left over. Zeroed characters also mean the player stands still.
    void SetUp() override {
        PutLotView();
        g_cameraPanStep = 10.0f;
        g_cameraDepthPanStep = 3.0f;
        g_cameraZoomStep = 10.0f;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_frameFactor = 1.0f;
        g_modeReady = 1;
        g_screenOpen = 0;
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        ClearInput();
    }
    void TearDown() override {
        ClearInput();
        g_modeReady = 0;
    }

    // Remembers the key so that ClearInput can release it; a key set directly through the platform
    // call would stay down for later tests.
    void Hold(int virtualKey) {
        PlatSetKeyState(virtualKey, true, false);
        held_.push_back(virtualKey);
    }
    // Releases the recorded keys and also drops the four edge flags, so a row that used either
    // kind of input leaves nothing for the next.
    void ClearInput() {
        for (int key : held_) {
            PlatSetKeyState(key, false, false);
        }
        held_.clear();
        for (int32_t k = 0; k < 4; ++k) {
            *EdgeFlag(k) = 0;
        }
    }

    std::vector<int> held_;
};

// Edge flags by index: left, up, right, down.
constexpr int32_t kNoFlag = -1;
constexpr int32_t kLeft = 0;
constexpr int32_t kUp = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kDown = 3;

TEST_F(CameraKeysTest, EachRowActsOnItsKeysAndEdgeFlag) {
    struct Case {
        int key;  // 0: only the edge flag
        int32_t flag;
        void (*action)();
    };
    // Each row pairs one input with the direct camera call it must equal. The tilt rows expect
    // half a degree from the starting 45 at a frame factor of 1, hence 45.5 and 44.5.
    const Case cases[] = {
        {VK_UP, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_UP); }},
        {0, kUp, [] { PAN_CAMERA_BY_KEY(VK_UP); }},
        {VK_NUMPAD0 + 8, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_UP); }},
        {VK_DOWN, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_DOWN); }},
        {0, kDown, [] { PAN_CAMERA_BY_KEY(VK_DOWN); }},
        {VK_NUMPAD0 + 2, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_DOWN); }},
        {VK_LEFT, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_LEFT); }},
        {0, kLeft, [] { PAN_CAMERA_BY_KEY(VK_LEFT); }},
        {VK_NUMPAD0 + 4, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_LEFT); }},
        {VK_RIGHT, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_RIGHT); }},
        {0, kRight, [] { PAN_CAMERA_BY_KEY(VK_RIGHT); }},
        {VK_NUMPAD0 + 6, kNoFlag, [] { PAN_CAMERA_BY_KEY(VK_RIGHT); }},
        {VK_ADD, kNoFlag, [] { SET_CAMERA_TILT(45.5f); }},
        {VK_SUBTRACT, kNoFlag, [] { SET_CAMERA_TILT(44.5f); }},
        {'Z', kNoFlag, [] { ZOOM_CAMERA_STEP(1); }},
        {VK_NUMPAD0, kNoFlag, [] { ZOOM_CAMERA_STEP(1); }},
        {'X', kNoFlag, [] { ZOOM_CAMERA_STEP(0); }},
        {VK_DECIMAL, kNoFlag, [] { ZOOM_CAMERA_STEP(0); }},
    };
    for (const Case& c : cases) {
        // The direct call runs first to record the expected view. The lot view is then put back so
        // that the input starts from the same place.
        PutLotView();
        c.action();
        const Snapshot expected = Take();

        PutLotView();
        const Snapshot start = Take();
        if (c.key != 0)
            Hold(c.key);
        if (c.flag != kNoFlag)
            *EdgeFlag(c.flag) = 1;
        HANDLE_CAMERA_KEYS();
        // Without this check a row whose operation was refused would pass, since both runs would
        // leave the view alone.
        EXPECT_FALSE(Same(Take(), start)) << "key " << c.key << " flag " << c.flag;
        EXPECT_TRUE(Same(Take(), expected)) << "key " << c.key << " flag " << c.flag;
        ClearInput();
    }
}

TEST_F(CameraKeysTest, KeyPansScaleWithTheFrameFactor) {
    // Both pans happen in one call and are scaled by 2: 10 * 2 = 20 in x and 3 * 2 = 6 in z.
    g_frameFactor = 2.0f;
    Hold(VK_UP);
    Hold(VK_RIGHT);
    HANDLE_CAMERA_KEYS();
    // Heading 5: forward is +z (3 a frame unit), right is +x (10).
    EXPECT_FLOAT_EQ(g_cameraLookAt.x, kLookAt.x + 20.0f);
    EXPECT_FLOAT_EQ(g_cameraLookAt.z, kLookAt.z + 6.0f);
    // The eye gets the same shift as the look-at, so the viewing direction and height are kept.
    EXPECT_FLOAT_EQ(g_cameraEye.x, kEye.x + 20.0f);
    EXPECT_FLOAT_EQ(g_cameraEye.z, kEye.z + 6.0f);
    EXPECT_FLOAT_EQ(g_cameraEye.y, kEye.y);
}

TEST_F(CameraKeysTest, NothingWithoutAModeWithShiftOrCtrlOrUnderAScreen) {
    struct Case {
        const char* name;
        uint8_t modeReady;
        int modifier;
        uint8_t screenOpen;
    };
    // Each row breaks one condition and leaves the others met, so a pass can be put down to that
    // condition alone.
    const Case cases[] = {
        {"no mode built", 0, 0, 0},
        {"Shift held", 1, VK_SHIFT, 0},
        {"Ctrl held", 1, VK_CONTROL, 0},
        {"a screen open", 1, 0, 1},
    };
    for (const Case& c : cases) {
        PutLotView();
        const Snapshot start = Take();
        g_modeReady = c.modeReady;
        g_screenOpen = c.screenOpen;
        if (c.modifier != 0)
            Hold(c.modifier);
        // Pan, zoom and tilt keys are down together with an edge flag, so a block that covered
        // only some of them would show as a changed view.
        Hold(VK_UP);
        Hold('Z');
        Hold(VK_ADD);
        g_edgeScrollLeft = 1;
        HANDLE_CAMERA_KEYS();
        EXPECT_TRUE(Same(Take(), start)) << c.name;
        ClearInput();
    }
}

TEST_F(CameraKeysTest, AKeyPanEndsTheFollowOnlyWhileThePlayerStands) {
    // Walking: the follow stays on and its targets stay where they were.
    g_lotCharacters[0].moving = 1;
    g_cameraFollowing = 1;
    g_cameraFastFollow = 1;
    // Values unlike the camera's own, so that an unwanted copy of the camera into the targets
    // would be noticed.
    g_followLookAt = {1.0f, 2.0f, 3.0f};
    g_followEye = {4.0f, 5.0f, 6.0f};
    Hold(VK_LEFT);
    HANDLE_CAMERA_KEYS();
    EXPECT_FLOAT_EQ(g_cameraLookAt.x, kLookAt.x - 10.0f);
    EXPECT_EQ(g_cameraFollowing, 1);
    EXPECT_EQ(g_cameraFastFollow, 1);
    EXPECT_FLOAT_EQ(g_followLookAt.x, 1.0f);
    EXPECT_FLOAT_EQ(g_followEye.z, 6.0f);

    // Standing: the follow ends and both targets are the camera as it is.
    g_lotCharacters[0].moving = 0;
    // The left key is still held, so this call pans another 10: x goes from 608 to 598 in the
    // first call and to 588 here.
    HANDLE_CAMERA_KEYS();
    EXPECT_EQ(g_cameraFollowing, 0);
    EXPECT_EQ(g_cameraFastFollow, 0);
    EXPECT_TRUE(std::memcmp(&g_followLookAt, &g_cameraLookAt, sizeof(D3DVECTOR)) == 0);
    EXPECT_TRUE(std::memcmp(&g_followEye, &g_cameraEye, sizeof(D3DVECTOR)) == 0);
    // 588 is the position after the second pan, so the targets are taken once the camera has
    // moved. Copying them earlier would leave 598.
    EXPECT_FLOAT_EQ(g_followLookAt.x, kLookAt.x - 20.0f);
}

}  // namespace
