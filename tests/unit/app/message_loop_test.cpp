// The message loop of the started game on the null device and SDL's dummy
// driver: the other subsystems' steps run on every pass until the close
// handler has run, and never after it.
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app_test_support.h"
#include "core/timer.h"
#include "lot/lot_mode.h"
#include "platform/base/win_base.h"

namespace {

constexpr uint64_t kSecond = 1'000'000'000;

// Calls of each step while the window lived and after the close handler.
struct StepCount {
    int open = 0;
    int closed = 0;
    void Count() { ++(g_app.window != nullptr ? open : closed); }
};
StepCount g_finishLoading;
StepCount g_pollSound;
StepCount g_edgeScroll;
StepCount g_cameraKeys;

TEST(MessageLoop, StepsStopOnceTheWindowIsClosed) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    PlatSetDeviceBackend(PLAT_DEVICE_NULL);
    PlatUseManualClock(1024 * kSecond);
    TempWorkingFolder folder;
    folder.CopyStartMedia();
    folder.Touch("dat/window.dat");
    MessageBoxRecorder boxes;
    const MessageLoopSteps realSteps = g_loopSteps;
    g_loopSteps = {[] { g_finishLoading.Count(); },
                   [] {
                       g_pollSound.Count();
                       return false;
                   },
                   [] { g_edgeScroll.Count(); }, [] { g_cameraKeys.Count(); }};
    g_lotViewActive = 1;

    CONSTRUCT_GAME_APP();
    ASSERT_EQ(g_app.Startup(nullptr), 0);
    // Alt+X as the first thing the player does; its WM_QUIT comes a pass later.
    PostMessage(g_app.window, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1), 0);
    EXPECT_EQ(g_app.MessageLoop(), 0);

    g_loopSteps = realSteps;
    g_lotViewActive = 0;
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(g_app.window, nullptr);
    EXPECT_EQ(g_app.device, nullptr);
    for (const StepCount* step : {&g_finishLoading, &g_pollSound, &g_edgeScroll, &g_cameraKeys}) {
        EXPECT_GE(step->open, 1);
        EXPECT_EQ(step->closed, 0);
    }
    PlatShutdownWindows();
    DESTROY_GAME_APP();
    PlatUseRealClock();
}

}  // namespace
