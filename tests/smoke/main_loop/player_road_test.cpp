// The player's road through the program's real main loop, headless on
// virtual time, in a folder holding the runtime folder's files: the intro
// ended by a click, the main menu's new game on the 3D lot, the company name
// field ended by a click and the start, the loading screen filling the store
// from the lot's lists, the lot run with a click on the News Stand, the
// player's walk there and its screen left by the back button, the top bar's
// game menu and its quit dialog, after which everything made through the
// device is gone.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_main.h"
#include "app/framework.h"
#include "app/game_app.h"
#include "core/lot_records.h"
#include "game/tables.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/walk_graph.h"
#include "media/resource_store.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8math.h"
#include "platform/win/win_internal.h"
#include "ui/confirm_dialog.h"
#include "ui/game_menu.h"
#include "ui/loading_screen.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "unit/app/app_test_support.h"

namespace {

constexpr uint64_t kFrameNanoseconds = 40'000'000;  // 25 frames a second
constexpr float kFrameSeconds = 0.04f;
constexpr int kFramesBeforeGivingUp = 2000;
constexpr int kFramesToSettle = 3;  // frames a step waits before its click
constexpr int kLotFrames = 300;     // the lot runs this long before the click

// The News Stand (xdata\z1news.x, x 752..912, z 396..604) has its door on
// its -z side: the click goes to the ground about 30 units inside the middle
// of that façade. Its door is node 2; the walk from the player's home (node
// 1) over node 3 is 256 units, about 150 frames at 1.7 a frame.
constexpr float kNewsStandFacadeX = 832.0f;
constexpr float kNewsStandFacadeZ = 426.0f;
constexpr int32_t kNewsStandDoorNode = 2;
constexpr int32_t kNewsStandApproachNode = 3;
constexpr int kFramesForAWalk = 400;
// Where a click lands on the lot and not on the top bar or the back button.
constexpr int32_t kViewLeft = 10;
constexpr int32_t kViewRight = 790;
constexpr int32_t kViewTop = 110;
constexpr int32_t kViewBottom = 555;

enum RoadStep : int32_t {
    ROAD_INTRO = 0,    // a click ends it
    ROAD_MAIN_MENU,    // the 3D lot's new game
    ROAD_NAME_FIELD,   // a click ends the name's entry
    ROAD_START,        // the start text
    ROAD_LOADING,      // nothing to do but wait
    ROAD_LOT_RUN,      // the lot's frames, then a click on the News Stand
    ROAD_WALK,         // the player walks there and its screen opens
    ROAD_NEWS_STAND,   // its back button
    ROAD_STEP_OUT,     // the player steps out of the building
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
    int lotFrames = 0;  // the lot's own frame handler, as often as it ran
    int lotFramesAtClick = 0;
    float lastLotFrameSeconds = 0.0f;
    D3DVECTOR playerAtClick{};
    int32_t nodeAtClick = -1;
    bool newsStandOpened = false;
    D3DVECTOR playerAtOpening{};
    int32_t nodeAtOpening = -1;
    int32_t lotViewAtOpening = -1;
    bool backButtonAtOpening = false;
    bool backToTheLot = false;
    int32_t nodeAfterSteppingOut = -1;
    bool quitDialogShown = false;
    IDirect3DDevice8* heldDevice = nullptr;
};
RoadRecord g_road;

void (*g_realFinishLoading)() = nullptr;
UiBuilder g_realEnterLot = nullptr;

// The lot's frame handler, counted.
void CountedLotFrame(float elapsedSeconds) {
    ++g_road.lotFrames;
    g_road.lastLotFrameSeconds = elapsedSeconds;
    LOT_FRAME_CALLBACK(elapsedSeconds);
}

void EnterTheCountedLot() {
    g_realEnterLot();
    if (g_frameHandler == LOT_FRAME_CALLBACK) {
        SET_FRAME_HANDLER(CountedLotFrame);
    }
}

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

bool SlotClickable(int32_t slot) {
    const CSpriteObject* sprite = g_app.sprites[slot];
    return sprite->device != nullptr && sprite->clickable != 0;
}

// The client pixel showing a ground point, through the device's matrices
// of the last frame; false behind the eye or beyond the far plane.
bool ScreenPointOfGround(float x, float z, int32_t* screenX, int32_t* screenY) {
    const D3DXMATRIX view(g_app.viewMatrix);
    const D3DXMATRIX projection(g_app.projectionMatrix);
    const D3DXMATRIX both = view * projection;
    const D3DXVECTOR3 ground(x, 0.0f, z);
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, &ground, &both);
    *screenX = static_cast<int32_t>(std::lround((clip.x + 1.0f) * 400.0f));
    *screenY = static_cast<int32_t>(std::lround((1.0f - clip.y) * 300.0f));
    return clip.z > 0.0f && clip.z < 1.0f;
}

const LotCharacter& Player() {
    return g_lotCharacters[LOT_SLOT_PLAYER];
}

D3DVECTOR PlayerPosition() {
    const int32_t object = Player().object;
    if (Player().inUse == 0 || object < 0 || object >= SCENE_OBJECT_COUNT) {
        return {-1.0f, -1.0f, -1.0f};
    }
    return g_app.sceneObjects[object].position;
}

void GiveUp() {
    g_road.gaveUp = true;
    PostMessage(g_app.window, WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1), 0);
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
            NextStep(ROAD_LOT_RUN);
        }
        break;
    case ROAD_LOT_RUN:
        if (g_road.lotFrames >= kLotFrames) {
            g_road.lotFramesAtClick = g_road.lotFrames;
            g_road.playerAtClick = PlayerPosition();
            g_road.nodeAtClick = Player().node;
            int32_t x = -1;
            int32_t y = -1;
            if (!ScreenPointOfGround(kNewsStandFacadeX, kNewsStandFacadeZ, &x, &y) || x < kViewLeft ||
                x > kViewRight || y < kViewTop || y > kViewBottom) {
                GiveUp();  // the façade is not in view: no click would find it
                return;
            }
            PushClick(x, y);
            NextStep(ROAD_WALK);
        }
        break;
    case ROAD_WALK:
        if (g_screenOpen && g_screen == SCREEN_NEWS_STAND) {
            g_road.newsStandOpened = true;
            g_road.playerAtOpening = PlayerPosition();
            g_road.nodeAtOpening = Player().node;
            g_road.lotViewAtOpening = g_lotViewActive;
            g_road.backButtonAtOpening = SlotClickable(SLOT_BACK_BUTTON);
            NextStep(ROAD_NEWS_STAND);
        } else if (g_road.framesInStep > kFramesForAWalk) {
            GiveUp();
        }
        break;
    case ROAD_NEWS_STAND:
        if (settled && SlotClickable(SLOT_BACK_BUTTON)) {
            ClickSlot(SLOT_BACK_BUTTON);
            NextStep(ROAD_STEP_OUT);
        } else if (g_road.framesInStep > kFramesForAWalk) {
            GiveUp();  // no way back from the screen
        }
        break;
    case ROAD_STEP_OUT:
        if (!g_screenOpen && g_lotViewActive && Player().moving == 0) {
            g_road.backToTheLot = true;
            g_road.nodeAfterSteppingOut = Player().node;
            NextStep(ROAD_LOT);
        } else if (g_road.framesInStep > kFramesForAWalk) {
            GiveUp();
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
        GiveUp();  // the road did not end: end the run rather than hang
        return;
    }
    if (g_road.gaveUp) {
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
    g_realEnterLot = SET_UI_BUILDER(UI_BUILDER_MODE, MODE_LOT, EnterTheCountedLot);
    ASSERT_NE(g_realEnterLot, nullptr);

    const int result = RUN_GAME();

    SET_UI_BUILDER(UI_BUILDER_MODE, MODE_LOT, g_realEnterLot);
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

    // The lot ran its frames on virtual time before the click.
    EXPECT_GE(g_road.lotFramesAtClick, kLotFrames);
    EXPECT_FLOAT_EQ(g_road.lastLotFrameSeconds, kFrameSeconds);
    // The click on the News Stand's façade walked the player from home to
    // its door, and its screen opened over the lot.
    EXPECT_NE(g_road.nodeAtClick, kNewsStandDoorNode);
    EXPECT_TRUE(g_road.newsStandOpened);
    EXPECT_EQ(g_road.nodeAtOpening, kNewsStandDoorNode);
    const WalkNode& door = g_walkGraph[kNewsStandDoorNode];
    EXPECT_FLOAT_EQ(g_road.playerAtOpening.x, static_cast<float>(door.cellX) * WALK_CELL_SIZE);
    EXPECT_FLOAT_EQ(g_road.playerAtOpening.z, static_cast<float>(door.cellZ) * WALK_CELL_SIZE);
    EXPECT_GT(std::hypot(g_road.playerAtOpening.x - g_road.playerAtClick.x,
                         g_road.playerAtOpening.z - g_road.playerAtClick.z),
              0.0f);
    EXPECT_EQ(g_road.lotViewAtOpening, 0);
    EXPECT_TRUE(g_road.backButtonAtOpening);
    // Its back button led back to the lot, the player stepping out.
    EXPECT_TRUE(g_road.backToTheLot);
    EXPECT_EQ(g_road.nodeAfterSteppingOut, kNewsStandApproachNode);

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
