// The held-key camera control in the started game's own message loop on the
// null device and SDL's dummy driver: a held arrow key in the platform's key
// table pans the camera on the loop's passes once the first mode is built.
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "lot/camera.h"
#include "platform/base/win_base.h"
#include "platform/win/win32.h"
#include "ui/modes.h"
#include "unit/app/app_test_support.h"

namespace {

constexpr uint64_t kSecond = 1'000'000'000;

// Passes on which the camera control moved the look-at.
int g_movingPasses = 0;

void CountingCameraKeys() {
    const float before = g_cameraLookAt.x;
    HANDLE_CAMERA_KEYS();
    if (g_cameraLookAt.x != before) {
        ++g_movingPasses;
    }
}

TEST(CameraLoop, AHeldArrowKeyPansOnTheLoopsPasses) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    PlatSetDeviceBackend(PLAT_DEVICE_NULL);
    PlatUseManualClock(1024 * kSecond);
    TempWorkingFolder folder;
    folder.CopyStartMedia();
    folder.Touch("dat/window.dat");
    MessageBoxRecorder boxes;
    const MessageLoopSteps realSteps = g_loopSteps;
    g_loopSteps.handleCameraKeys = CountingCameraKeys;
    g_cameraHeading = CAMERA_HEADING_MINUS_Z;
    g_cameraLookAt = {608.0f, 0.0f, 320.0f};

    // The intro places its own camera; the test's camera stands in the lot's.
    const UiBuilder intro = SET_UI_BUILDER(UI_BUILDER_MODE, MODE_INTRO, nullptr);
    CONSTRUCT_GAME_APP();
    ASSERT_EQ(g_app.Startup(nullptr), 0);
    PlatSetKeyState(VK_RIGHT, true, false);
    PostMessage(g_app.window, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1), 0);
    EXPECT_EQ(g_app.MessageLoop(), 0);
    PlatSetKeyState(VK_RIGHT, false, false);
    SET_UI_BUILDER(UI_BUILDER_MODE, MODE_INTRO, intro);

    g_loopSteps = realSteps;
    EXPECT_GE(g_movingPasses, 1);
    // Heading 5: right is +x.
    EXPECT_GT(g_cameraLookAt.x, 608.0f);
    EXPECT_FLOAT_EQ(g_cameraLookAt.z, 320.0f);
    PlatShutdownWindows();
    DESTROY_GAME_APP();
    PlatUseRealClock();
}

}  // namespace
