// The player's road through the program's real main loop, headless on
// virtual time, in a folder holding the runtime folder's files: the intro
// ended by a click, the main menu's new game on the 3D lot, the company name
// field ended by a click and the start, the loading screen filling the store
// from the lot's lists, the lot, the top bar's game menu and its quit
// dialog, after which everything made through the device is gone.
#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_main.h"
#include "app/framework.h"
#include "app/game_app.h"
#include "core/lot_records.h"
#include "game/tables.h"
#include "media/resource_store.h"
#include "platform/base/win_base.h"
#include "platform/win/win_internal.h"
#include "ui/confirm_dialog.h"
#include "ui/game_menu.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"
#include "ui/text_entry.h"
#include "unit/app/app_test_support.h"

namespace {

constexpr uint64_t kFrameNanoseconds = 40'000'000;  // 25 frames a second
constexpr int kFramesBeforeGivingUp = 2000;
constexpr int kFramesToSettle = 3;  // frames a step waits before its click

enum RoadStep : int32_t {
    ROAD_INTRO = 0,    // a click ends it
    ROAD_MAIN_MENU,    // the 3D lot's new game
    ROAD_NAME_FIELD,   // a click ends the name's entry
    ROAD_START,        // the start text
    ROAD_LOADING,      // nothing to do but wait
    ROAD_LOT,          // the top bar opens the game menu over the lot
    ROAD_GAME_MENU,    // its quit item
    ROAD_QUIT_DIALOG,  // the dialog's yes
    ROAD_CLOSING,
};

struct RoadRecord {
    RoadStep step = ROAD_INTRO;
    int framesInStep = 0;
    int frames = 0;
    bool gaveUp = false;
    bool loadingSeen = false;
    bool lotReached = false;
    int32_t resourcesAtLot = 0;
    uint8_t storeOnDeviceAtLot = 0;
    int32_t variantAtLot = -1;
    int32_t yearAtLot = 0;
    bool quitDialogShown = false;
    IDirect3DDevice8* heldDevice = nullptr;
};
RoadRecord g_road;

void (*g_realFinishLoading)() = nullptr;

// A move to the client point, then a press and a release there, through
// SDL's queue as the player's mouse would come.
void PushClick(int x, int y) {
    SDL_Window* window = static_cast<SDL_Window*>(PlatGetSDLWindow(g_app.window));
    const POINT at = PlatClientPointToWindow(g_app.window, x, y);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = at.x;
    event.motion.y = at.y;
    SDL_PushEvent(&event);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        event = SDL_Event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = at.x;
        event.button.y = at.y;
        SDL_PushEvent(&event);
    }
}

void ClickSlot(int32_t slot) {
    const SpriteHitRect& r = g_app.sprites[slot]->hitRect;
    PushClick((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void NextStep(RoadStep step) {
    g_road.step = step;
    g_road.framesInStep = 0;
}

// One frame's worth of the road, taken when the loop is about to step a
// frame: the player's next action once the screen for it is up.
void WalkTheRoad() {
    ++g_road.framesInStep;
    const bool settled = g_road.framesInStep > kFramesToSettle && g_modeReady;
    switch (g_road.step) {
    case ROAD_INTRO:
        if (g_mode == MODE_INTRO && settled) {
            PushClick(400, 300);
            NextStep(ROAD_MAIN_MENU);
        }
        break;
    case ROAD_MAIN_MENU:
        if (g_mode == MODE_MAIN_MENU && settled) {
            ClickSlot(102);
            NextStep(ROAD_NAME_FIELD);
        }
        break;
    case ROAD_NAME_FIELD:
        if (g_mode == MODE_NEW_GAME && g_textEntryActive && settled) {
            PushClick(400, 500);
            NextStep(ROAD_START);
        }
        break;
    case ROAD_START:
        if (g_mode == MODE_NEW_GAME && !g_textEntryActive && settled) {
            ClickSlot(203);
            NextStep(ROAD_LOADING);
        }
        break;
    case ROAD_LOADING:
        g_road.loadingSeen = g_road.loadingSeen || g_mode == MODE_LOADING;
        if (g_mode == MODE_LOT) {
            g_road.lotReached = true;
            g_road.resourcesAtLot = g_app.resourceCount;
            g_road.storeOnDeviceAtLot = g_loadFinished;
            g_road.variantAtLot = g_gameVariant;
            g_road.yearAtLot = g_year;
            NextStep(ROAD_LOT);
        }
        break;
    case ROAD_LOT:
        // The top bar's game-menu button.
        if (settled) {
            PushClick(735, 82);
            NextStep(ROAD_GAME_MENU);
        }
        break;
    case ROAD_GAME_MENU:
        if (g_screenOpen && g_screen == SCREEN_GAME_MENU && settled) {
            ClickSlot(1209);
            NextStep(ROAD_QUIT_DIALOG);
        }
        break;
    case ROAD_QUIT_DIALOG:
        if (g_confirmKind == CONFIRM_QUIT && settled) {
            g_road.quitDialogShown = true;
            ClickSlot(SLOT_CONFIRM_YES);
            NextStep(ROAD_CLOSING);
        }
        break;
    case ROAD_CLOSING:
        break;
    }
}

// The loop's first step, on every pass: the real one, then, when no message
// is waiting (so the pass steps a frame), one frame of virtual time and the
// road's next action.
void RoadLoopStep() {
    g_realFinishLoading();
    if (g_app.device == nullptr) {
        return;  // closed: the loop is about to end
    }
    if (g_road.heldDevice == nullptr) {
        g_road.heldDevice = g_app.device;
        g_road.heldDevice->AddRef();
    }
    MSG waiting;
    if (PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
        return;
    }
    PlatAdvanceManualClock(kFrameNanoseconds);
    ++g_road.frames;
    if (g_road.frames == kFramesBeforeGivingUp) {
        // The road did not end: end the run rather than hang.
        g_road.gaveUp = true;
        PostMessage(g_app.window, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1), 0);
        return;
    }
    WalkTheRoad();
}

// The names the lot's four lists hold, each ended by a carriage return.
int32_t ListedNames() {
    int32_t names = 0;
    for (const char* list : LOADING_LISTS) {
        std::string path = list;
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        std::ifstream in(path, std::ios::binary);
        for (char c; in.get(c);) {
            names += c == '\r' ? 1 : 0;
        }
    }
    return names;
}

// Every file of the runtime folder but the program itself.
void CopyRuntimeFolder(const std::filesystem::path& to) {
    const std::filesystem::path from = ROSTAVELL_GAME_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().filename() == "rostavell") {
            continue;
        }
        const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(entry.path(), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    PlatForgetFolderCache();
}

TEST(MainLoop, TakesThePlayersRoadIntoTheLotAndQuitsFromTheGameMenu) {
    TempWorkingFolder folder;
    CopyRuntimeFolder(folder.Path());
    MessageBoxRecorder boxes;
    PlatUseManualClock(1000ull * 1'000'000'000);
    g_road = RoadRecord{};
    g_realFinishLoading = g_loopSteps.finishLoading;
    g_loopSteps.finishLoading = RoadLoopStep;

    const int result = RUN_GAME();

    g_loopSteps.finishLoading = g_realFinishLoading;
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(g_road.gaveUp) << "stopped at step " << g_road.step;
    EXPECT_TRUE(g_road.loadingSeen);
    EXPECT_TRUE(g_road.lotReached);
    EXPECT_EQ(g_road.variantAtLot, 0);
    EXPECT_EQ(g_road.yearAtLot, 1);
    // The lot's lists are in the store and on the device.
    EXPECT_GT(g_road.resourcesAtLot, 0);
    EXPECT_EQ(g_road.resourcesAtLot, ListedNames());
    EXPECT_EQ(g_road.storeOnDeviceAtLot, 1);
    EXPECT_TRUE(g_road.quitDialogShown);
    EXPECT_EQ(g_road.step, ROAD_CLOSING);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(g_app.device, nullptr);
    EXPECT_EQ(g_app.direct3d, nullptr);
    ASSERT_NE(g_road.heldDevice, nullptr);
    // Only the test's reference was left: every resource of the game is gone.
    EXPECT_EQ(g_road.heldDevice->Release(), 0u);

    PlatShutdownWindows();
    DESTROY_GAME_APP();
    PlatUseRealClock();
}

}  // namespace
