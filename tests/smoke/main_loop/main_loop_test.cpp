// The program's real path, headless on virtual time, in a folder holding the
// media it loads at start: RUN_GAME starts up, enters the first mode, runs
// frames and ends on Alt+X typed through SDL's queue, with everything
// released from the device.
#include <SDL.h>

#include <gtest/gtest.h>

#include "app/app_main.h"
#include "app/game_app.h"
#include "media/bitmap_font.h"
#include "media/vertex_shaders.h"
#include "platform/base/win_base.h"
#include "ui/modes.h"
#include "unit/app/app_test_support.h"

namespace {

constexpr uint64_t kFrameNanoseconds = 40'000'000;  // 25 frames a second
constexpr int kFramesBeforeQuit = 5;
constexpr int kFramesBeforeGivingUp = 200;

UiBuilder g_realIntro = nullptr;
FrameHandler g_introFrame = nullptr;
IDirect3DDevice8* g_heldDevice = nullptr;
int32_t g_modeEntered = 0;
int g_frames = 0;
bool g_gaveUp = false;
// What was on the device when the first mode began.
bool g_fontsLoaded = false;
bool g_cursorLoaded = false;
bool g_shadersLoaded = false;

void PushKey(HWND window, Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(PlatGetSDLWindow(window)));
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void SmokeFrame(float frameTime) {
    if (g_introFrame != nullptr) {
        g_introFrame(frameTime);
    }
    ++g_frames;
    if (g_frames == kFramesBeforeQuit) {
        PushKey(g_app.window, SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
        PushKey(g_app.window, SDL_KEYDOWN, SDL_SCANCODE_X, 'x', KMOD_LALT);
    } else if (g_frames == kFramesBeforeGivingUp) {
        // Alt+X did not arrive: end the run rather than hang.
        g_gaveUp = true;
        PostMessage(g_app.window, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1), 0);
    }
    PlatAdvanceManualClock(kFrameNanoseconds);
}

// Wraps the first mode's builder: the real one runs, then the test keeps a
// reference on the device and steps virtual time once a frame.
void SmokeIntro() {
    if (g_realIntro != nullptr) {
        g_realIntro();
    }
    g_modeEntered = g_mode;
    g_fontsLoaded = true;
    for (const CBitmapFont* font : g_app.fonts) {
        g_fontsLoaded = g_fontsLoaded && font->texture != nullptr;
    }
    const CSpriteObject* cursor = g_app.cursorSprites[CURSOR_ARROW];
    g_cursorLoaded = cursor->device != nullptr && cursor->texture != nullptr;
    g_shadersLoaded = true;
    for (int32_t type = 0; type < SHADER_FILE_COUNT; ++type) {
        g_shadersLoaded = g_shadersLoaded && g_vertexShaders[type] != 0;
    }
    g_heldDevice = g_app.device;
    if (g_heldDevice != nullptr) {
        g_heldDevice->AddRef();
    }
    g_introFrame = g_frameHandler;
    SET_FRAME_HANDLER(SmokeFrame);
    PlatAdvanceManualClock(kFrameNanoseconds);
}

TEST(MainLoop, RunsFramesAndQuitsOnAltXWithEverythingReleased) {
    TempWorkingFolder folder;
    folder.CopyStartMedia();
    MessageBoxRecorder boxes;
    PlatUseManualClock(1000ull * 1'000'000'000);
    g_realIntro = SET_UI_BUILDER(UI_BUILDER_MODE, MODE_INTRO, SmokeIntro);

    const int result = RUN_GAME();

    SET_UI_BUILDER(UI_BUILDER_MODE, MODE_INTRO, g_realIntro);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_modeEntered, MODE_INTRO);
    EXPECT_TRUE(g_fontsLoaded);
    EXPECT_TRUE(g_cursorLoaded);
    EXPECT_TRUE(g_shadersLoaded);
    EXPECT_GE(g_frames, kFramesBeforeQuit);
    EXPECT_FALSE(g_gaveUp);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(g_app.device, nullptr);
    EXPECT_EQ(g_app.direct3d, nullptr);
    ASSERT_NE(g_heldDevice, nullptr);
    // Only the test's reference was left: every resource of the game is gone.
    EXPECT_EQ(g_heldDevice->Release(), 0u);

    PlatShutdownWindows();
    DESTROY_GAME_APP();
    PlatUseRealClock();
}

}  // namespace
