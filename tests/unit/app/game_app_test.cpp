// The application object: its frame step, its routing of keys and the mouse,
// the sprite hit test, the cursor sprites, the viewport and its statistics.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app_test_support.h"
#include "core/mouse.h"
#include "core/options.h"
#include "core/services.h"
#include "core/timer.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/sprite_object.h"
#include "platform/base/win_base.h"
#include "ui/building_map.h"
#include "ui/modes.h"

namespace {

// Checks how the application object turns messages, mouse positions and elapsed time into handler
// calls, mode changes, sprite hits and drawing passes. Much of that depends on globals such as the
// mode, the debug flags and the mouse position, so a test sets them, calls one method of g_app and
// reads other globals or the record of the null device. SetUp clears the shared flags and builds
// g_app anew; TearDown takes it down again. A test that needs a device calls OpenDevice first, and
// the others run without one.
constexpr uint64_t kSecond = 1'000'000'000;

// The two recording functions are free functions with no object to write to, so what they see goes
// into globals that SetUp empties.
std::vector<float> g_frameTimes;
std::vector<int32_t> g_messages;

void RecordFrame(float frameTime) { g_frameTimes.push_back(frameTime); }
void RecordMessage(int32_t message) { g_messages.push_back(message); }

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        PlatUseManualClock(1024 * kSecond);
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_ELAPSED);
        g_fpsFrames = 0;
        g_fpsLastTime = 0.0f;
        g_frameTimes.clear();
        g_messages.clear();
        // A test starts with no handler installed; one that wants to watch frames or messages sets
        // its own.
        g_frameHandler = nullptr;
        g_messageHandler = nullptr;
        g_debugMode = 0;
        g_devMode = 0;
        g_buildingMapOpen = 0;
        g_gameVariant = 0;
        g_leftButton = 0;
        g_rightButton = 0;
        // Pairs with DESTROY_GAME_APP in TearDown and comes after the resets, so the object is
        // built with the flags above already cleared.
        CONSTRUCT_GAME_APP();
    }

    void TearDown() override {
        // PlaceClickable stores the device pointer without taking a reference. The pointers are
        // cleared before the device is torn down, so that no sprite gives back a reference it
        // never took.
        for (CSpriteObject* sprite : g_app.sprites) {
            if (sprite != nullptr) {
                sprite->device = nullptr;  // borrowed by the hit tests
            }
        }
        g_app.TearDownDirect3D();
        DESTROY_GAME_APP();
        g_frameHandler = nullptr;
        g_messageHandler = nullptr;
        PlatUseRealClock();
    }

    // The game's device on the null backend, in the window.
    void OpenDevice() {
        // The Direct3D object has to exist before the adapters are listed, and the list before a
        // device can be picked from it.
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        ASSERT_EQ(g_app.ListAdaptersAndModes(), 0);
        g_app.clientRect = {0, 0, 800, 600};
        g_app.windowRect = g_app.clientRect;
        ASSERT_EQ(g_app.OpenDevice(), 0);
        g_app.ready = 1;
    }

    // A loaded, clickable sprite with that hit rectangle.
    void PlaceClickable(int32_t slot, SpriteHitRect rect) {
        CSpriteObject* sprite = g_app.sprites[slot];
        // The hit test takes a sprite with a device as loaded, so the pointer alone stands in for
        // a real image.
        sprite->device = g_app.device;
        sprite->clickable = 1;
        sprite->hitRect = rect;
    }
};

TEST_F(GameAppTest, FrameTimeAndFrameFactorByDeviceType) {
    // The factor is the frame time measured against 0.04 s: 0.02 s gives 0.5, and the fixed 0.05 s
    // of the reference device gives 1.25.
    struct FrameCase {
        D3DDEVTYPE type;
        float elapsed;
        float frameTime;
        float factor;
    };
    const FrameCase cases[] = {
        {D3DDEVTYPE_HAL, 0.02f, 0.02f, 0.5f},
        {D3DDEVTYPE_HAL, 0.04f, 0.04f, 1.0f},
        // The reference rasterizer advances 0.05 s whatever the real time.
        {D3DDEVTYPE_REF, 0.3f, 0.05f, 1.25f},
        {D3DDEVTYPE_REF, 0.001f, 0.05f, 1.25f},
    };
    g_frameHandler = RecordFrame;
    for (const FrameCase& frame : cases) {
        g_frameTimes.clear();
        // Set by hand: AdvanceFrame needs only the device type and the elapsed time here, so no
        // device is opened.
        g_app.caps.DeviceType = frame.type;
        g_app.elapsedTime = frame.elapsed;
        EXPECT_EQ(g_app.AdvanceFrame(), 0);
        EXPECT_FLOAT_EQ(g_frameFactor, frame.factor);
        ASSERT_EQ(g_frameTimes.size(), 1u);
        EXPECT_FLOAT_EQ(g_frameTimes[0], frame.frameTime);
    }
}

TEST_F(GameAppTest, KeyActionsByKeyAndState) {
    struct KeyCase {
        const char* what;
        UINT message;
        WPARAM key;
        uint8_t debug;
        int32_t mode;
        uint8_t mapOpen;
        int32_t variant;
        GameKeyAction action;
    };
    constexpr WPARAM E = 0x45;
    constexpr WPARAM F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77;
    const KeyCase cases[] = {
        {"E down on the main menu with debug", WM_KEYDOWN, E, 1, MODE_MAIN_MENU, 0, 0, GAME_KEY_ENTER_EDITOR},
        {"E up on the main menu with debug", WM_KEYUP, E, 1, MODE_MAIN_MENU, 0, 0, GAME_KEY_ENTER_EDITOR},
        {"E without debug", WM_KEYDOWN, E, 0, MODE_MAIN_MENU, 0, 0, GAME_KEY_NONE},
        {"E in the lot", WM_KEYDOWN, E, 1, MODE_LOT, 0, 0, GAME_KEY_NONE},
        {"F2 up with debug", WM_KEYUP, F2, 1, MODE_LOT, 0, 0, GAME_KEY_LOT_DEBUG},
        {"F3 up with debug", WM_KEYUP, F3, 1, MODE_LOT, 0, 0, GAME_KEY_LOT_DEBUG},
        {"F4 up with debug", WM_KEYUP, F4, 1, MODE_LOT, 0, 0, GAME_KEY_LOT_DEBUG},
        {"F4 down with debug", WM_KEYDOWN, F4, 1, MODE_LOT, 0, 0, GAME_KEY_NONE},
        {"F2 up without debug", WM_KEYUP, F2, 0, MODE_LOT, 0, 0, GAME_KEY_NONE},
        {"F5 up", WM_KEYUP, F5, 1, MODE_LOT, 0, 0, GAME_KEY_NONE},
        {"F6 up", WM_KEYUP, F6, 0, MODE_LOT, 0, 0, GAME_KEY_LOT_MAP},
        {"F6 down", WM_KEYDOWN, F6, 0, MODE_LOT, 0, 0, GAME_KEY_NONE},
        {"F6 up under the building map", WM_KEYUP, F6, 0, MODE_LOT, 1, 0, GAME_KEY_NONE},
        {"F7 up", WM_KEYUP, F7, 0, MODE_LOT, 0, 0, GAME_KEY_HINTS},
        {"F7 up under the building map", WM_KEYUP, F7, 0, MODE_LOT, 1, 0, GAME_KEY_NONE},
        {"F8 up in the 3D lot", WM_KEYUP, F8, 0, MODE_LOT, 0, 0, GAME_KEY_BUILDING_MAP},
        {"F8 up closes the building map", WM_KEYUP, F8, 0, MODE_LOT, 1, 0, GAME_KEY_BUILDING_MAP},
        {"F8 up in the flat lot", WM_KEYUP, F8, 0, MODE_LOT, 0, 1, GAME_KEY_NONE},
        {"F8 down", WM_KEYDOWN, F8, 0, MODE_LOT, 0, 0, GAME_KEY_NONE},
    };
    // SetUp clears the other three globals of the rows but not the mode, so the mode is saved here
    // and put back after the loop.
    const int32_t savedMode = g_mode;
    for (const KeyCase& key : cases) {
        // The tested function is given only the message and the key. The rest of a row reaches it
        // through these globals, so all four are set for each row.
        g_debugMode = key.debug;
        g_mode = key.mode;
        g_buildingMapOpen = key.mapOpen;
        g_gameVariant = key.variant;
        EXPECT_EQ(GAME_KEY_ACTION(key.message, key.key), key.action) << key.what;
    }
    g_mode = savedMode;
}

TEST_F(GameAppTest, KeyEOnTheMainMenuEntersTheEditor) {
    g_debugMode = 1;
    SWITCH_MODE(MODE_MAIN_MENU);
    // Goes the whole way from the message to the new mode, where the table above checks only the
    // choice of action.
    g_app.HandleMessage(nullptr, WM_KEYDOWN, 0x45, 0);
    EXPECT_EQ(g_mode, MODE_EDITOR);
}

TEST_F(GameAppTest, InputMessagesReachTheCurrentHandler) {
    // The last two members are the button states expected after the message, so a move with
    // MK_LBUTTON set has to leave the left button down.
    struct InputCase {
        UINT message;
        WPARAM wParam;
        uint8_t left;
        uint8_t right;
    };
    // 'A' is 0x41, whose lowest bit is the same as MK_LBUTTON, so the two key rows also show that
    // a key code is not read as button state.
    const InputCase cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON, 1, 0}, {WM_MOUSEMOVE, MK_LBUTTON, 1, 0},
        {WM_LBUTTONUP, 0, 0, 0},            {WM_RBUTTONDOWN, MK_RBUTTON, 0, 1},
        {WM_RBUTTONUP, 0, 0, 0},            {WM_KEYDOWN, 'A', 0, 0},
        {WM_KEYUP, 'A', 0, 0},
    };
    g_messageHandler = RecordMessage;
    for (const InputCase& input : cases) {
        g_messages.clear();
        g_app.HandleMessage(nullptr, input.message, input.wParam, 0);
        // Compares the whole list, so a handler called twice for one message fails as well.
        EXPECT_EQ(g_messages, std::vector<int32_t>{static_cast<int32_t>(input.message)});
        EXPECT_EQ(g_inputMessage, input.message);
        EXPECT_EQ(g_inputKey, input.wParam);
        EXPECT_EQ(g_leftButton, input.left);
        EXPECT_EQ(g_rightButton, input.right);
    }
    // Other messages go to the framework alone.
    g_messages.clear();
    g_app.HandleMessage(nullptr, WM_LBUTTONDBLCLK, 0, 0);
    g_app.HandleMessage(nullptr, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(GameAppTest, HitTestIncludesEveryEdge) {
    OpenDevice();
    // The rectangle reads left, top, right, bottom. Unlike a Win32 RECT, the right and bottom
    // edges belong to it: (200,150) hits and (201,125) misses.
    PlaceClickable(40, {100, 100, 200, 150});
    struct PointCase {
        int32_t x;
        int32_t y;
        int32_t slot;
    };
    // The four corners and the middle, then a point one pixel outside each side.
    const PointCase cases[] = {
        {100, 100, 40}, {200, 150, 40}, {200, 100, 40}, {100, 150, 40}, {150, 125, 40},
        {99, 125, SPRITE_NONE}, {201, 125, SPRITE_NONE}, {150, 99, SPRITE_NONE}, {150, 151, SPRITE_NONE},
    };
    for (const PointCase& point : cases) {
        g_mouseX = point.x;
        g_mouseY = point.y;
        EXPECT_EQ(g_app.HitTestSprites(), point.slot) << point.x << "," << point.y;
    }
}

TEST_F(GameAppTest, HitTestTakesTheLowestLoadedClickableSlot) {
    OpenDevice();
    // All three rectangles contain (150,150) and they are not placed in slot order, so only the
    // slot number can decide between them.
    PlaceClickable(9, {0, 0, 300, 300});
    PlaceClickable(5, {100, 100, 200, 200});
    PlaceClickable(1999, {0, 0, 800, 600});
    g_mouseX = 150;
    g_mouseY = 150;
    EXPECT_EQ(g_app.HitTestSprites(), 5);

    // The sprites are taken away in two different ways, first by the clickable flag and then by
    // the missing device, and each time the next higher slot is found.
    g_app.sprites[5]->clickable = 0;
    EXPECT_EQ(g_app.HitTestSprites(), 9);
    g_app.sprites[9]->device = nullptr;  // unloaded
    EXPECT_EQ(g_app.HitTestSprites(), 1999);
}

TEST_F(GameAppTest, SelectCursorShowsOneOfTheTwoAndIgnoresOtherIndices) {
    CSpriteObject* arrow = g_app.cursorSprites[CURSOR_ARROW];
    CSpriteObject* point = g_app.cursorSprites[CURSOR_POINT];
    // Shown by hand, so that its hiding by the first selection can be seen.
    arrow->shown = 1;
    EXPECT_EQ(g_app.SelectCursor(CURSOR_POINT), point);
    EXPECT_EQ(arrow->shown, 0);
    EXPECT_EQ(point->shown, 1);
    // One index just past the two cursors, one below 0 and one far above. The pointing cursor is
    // current, so a fallback to the arrow would be noticed.
    for (int32_t index : {2, -1, 2000}) {
        EXPECT_EQ(g_app.SelectCursor(index), point);
        EXPECT_EQ(g_app.currentCursor, CURSOR_POINT);
        EXPECT_EQ(point->shown, 1);
        EXPECT_EQ(arrow->shown, 0);
    }
    EXPECT_EQ(g_app.SelectCursor(CURSOR_ARROW), arrow);
    EXPECT_EQ(arrow->shown, 1);
    EXPECT_EQ(point->shown, 0);
}

TEST_F(GameAppTest, ViewportTakesTheBackBufferSize) {
    OpenDevice();
    // The height differs from the 600 the device was opened with, so the results can only come
    // from this description.
    g_app.backBufferDesc.Width = 800;
    g_app.backBufferDesc.Height = 480;
    g_app.SetViewport(0);
    EXPECT_EQ(g_viewport.Width, 800u);
    EXPECT_EQ(g_viewport.Height, 480u);
    EXPECT_FLOAT_EQ(g_aspectRatio, 800.0f / 480.0f);
    // Read back from the device, to show that the viewport was set there and not just in the
    // global.
    D3DVIEWPORT8 onDevice = {};
    g_app.device->GetViewport(&onDevice);
    EXPECT_EQ(onDevice.Height, 480u);
    EXPECT_EQ(onDevice.MaxZ, 1.0f);
}

TEST_F(GameAppTest, StatisticsLineIsFilledOnceASecondWithTheDevMarker) {
    OpenDevice();
    g_devMode = 1;
    g_mouseX = 12;
    g_mouseY = 34;
    // Reads the clock after the device is open, so the first frame counts just the eighth of a
    // second that follows.
    CONTROL_TIMER(TIMER_ELAPSED);
    PlatAdvanceManualClock(kSecond / 8);
    g_app.StepFrame();  // starts the count
    // Emptied after the frame that starts the count, so that any later text must come from the
    // frames below.
    g_app.frameStats[0] = '\0';
    for (int frame = 1; frame <= 8; ++frame) {
        PlatAdvanceManualClock(kSecond / 8);
        g_app.StepFrame();
    }
    // Eight eighths make exactly 1 s, and the line is filled only once more than a second has gone
    // by.
    EXPECT_STREQ(g_app.frameStats, "");
    PlatAdvanceManualClock(kSecond / 8);
    g_app.StepFrame();
    // The ninth frame closes the count: 9 frames in 1.125 s give 8.00, followed by the mouse
    // position set above. Only the start of the line is compared here.
    EXPECT_EQ(std::string(g_app.frameStats).rfind("8.00 fps 12 34 am ", 0), 0u) << g_app.frameStats;
    EXPECT_NE(std::strstr(g_app.frameStats, "Objects:0 Polys:0"), nullptr);
}

TEST_F(GameAppTest, StatisticsLineStaysEmptyWithoutTheDevMarker) {
    OpenDevice();
    // Twenty eighths make 2.5 s, enough for a frame rate to be worked out, so the line is not
    // empty merely for want of time.
    for (int frame = 0; frame < 20; ++frame) {
        PlatAdvanceManualClock(kSecond / 8);
        g_app.StepFrame();
    }
    EXPECT_GT(g_app.fps, 1.0f);
    EXPECT_STREQ(g_app.frameStats, "");
}

TEST_F(GameAppTest, TearDownLeavesNothingOnTheDevice) {
    // Lives to the end of the test, since the loads below name their files by relative paths.
    TempWorkingFolder folder;
    folder.CopyStartMedia();
    folder.WriteStoreList();
    OpenDevice();
    g_app.MakeCursorSprites();
    g_loadListsLeft = 1;
    ASSERT_EQ(g_app.LoadResourceList("store.txt", 0, 0), 0);
    // Two kinds of sprite are put on the device, a text one and one with a picture from a file, so
    // that the tear-down has to deal with both.
    CSpriteObject* text = g_app.sprites[3];
    text->AttachFont(g_app.device, &g_app.caps, g_app.fonts[FONT_F], 0, 1);
    text->BuildText(10.0f, 10.0f, 0xFFFFFFFF, "Hi");
    CSpriteObject* picture = g_app.sprites[4];
    picture->LoadImage(g_app.device, &g_app.caps, "interface\\go.tga", 1, {0, 32, 32, 0}, 32, 32, 0, 1);
    picture->PlaceAt(20.0f, 20.0f);
    // What the tear-down has to take off the device is really there.
    for (const CBitmapFont* font : g_app.fonts) {
        ASSERT_NE(font->texture, nullptr);
    }
    ASSERT_NE(g_app.cursorSprites[CURSOR_ARROW]->texture, nullptr);
    ASSERT_NE(g_app.resources[0]->clone, nullptr);
    ASSERT_NE(g_app.resources[1]->textures[0], nullptr);
    ASSERT_NE(text->vertexBuffer, nullptr);

    // Without this flag the frame would draw nothing. One frame is drawn so that whatever drawing
    // leaves bound to the device is part of the test too.
    g_modeReady = 1;
    PlatAdvanceManualClock(kSecond / 25);
    g_app.StepFrame();
    IDirect3DDevice8* device = g_app.device;
    // The test's own reference keeps the device alive past the tear-down, so that its count can
    // still be read.
    device->AddRef();
    g_app.TearDownDirect3D();
    g_modeReady = 0;
    EXPECT_EQ(g_app.device, nullptr);
    // Release returns what is left of the count. A texture, mesh or buffer that was not let go
    // would still hold the device, and the result would be above 0.
    EXPECT_EQ(device->Release(), 0u);
}

TEST_F(GameAppTest, FramePassesByModeAndLotFlags) {
    using Passes = std::vector<FramePass>;
    struct PassCase {
        const char* what;
        int32_t mode;
        uint8_t lot3d;
        uint8_t mapOpen;
        uint8_t screenOpen;
        uint8_t screensOnly;
        Passes passes;
    };
    constexpr FramePass EDITOR = FRAME_PASS_EDITOR_SCENE, SCENE = FRAME_PASS_SCENE;
    constexpr FramePass WORLD = FRAME_PASS_WORLD_TEXT, SPRITES = FRAME_PASS_SPRITES;
    // Passes are listed in drawing order: the intro and the menus put the scene after the sprites,
    // the lot puts it before them. The screensOnly option drops the scene only while a screen is
    // open, and the building map or the flat lot leaves the sprites alone.
    const PassCase cases[] = {
        {"editor", MODE_EDITOR, 1, 0, 0, 0, {EDITOR, SPRITES}},
        {"intro", MODE_INTRO, 0, 0, 0, 0, {SPRITES, SCENE}},
        {"main menu", MODE_MAIN_MENU, 0, 0, 0, 0, {SPRITES, SCENE}},
        {"new game", MODE_NEW_GAME, 0, 0, 0, 0, {SPRITES, SCENE}},
        {"loading", MODE_LOADING, 1, 0, 0, 0, {SPRITES}},
        {"options page", MODE_OPTIONS, 0, 0, 0, 0, {SPRITES}},
        {"the 3D lot", MODE_LOT, 1, 0, 0, 0, {SCENE, WORLD, SPRITES}},
        {"a screen over the lot", MODE_LOT, 1, 0, 1, 0, {SCENE, WORLD, SPRITES}},
        {"a screen, screens only", MODE_LOT, 1, 0, 1, 1, {WORLD, SPRITES}},
        {"no screen, screens only", MODE_LOT, 1, 0, 0, 1, {SCENE, WORLD, SPRITES}},
        {"the building map", MODE_LOT, 1, 1, 0, 0, {SPRITES}},
        {"the flat lot", MODE_LOT, 0, 0, 0, 0, {SPRITES}},
    };
    const int32_t savedMode = g_mode;
    for (const PassCase& pass : cases) {
        g_mode = pass.mode;
        g_lot3dActive = pass.lot3d;
        g_buildingMapOpen = pass.mapOpen;
        g_screenOpen = pass.screenOpen;
        g_options.screensOnly = pass.screensOnly;
        FramePass passes[FRAME_PASS_MOST];
        // Fills the array from the front and returns how many passes it wrote. The count is
        // checked against the array's size before that range is read.
        const int32_t count = FRAME_PASSES(passes);
        ASSERT_LE(count, FRAME_PASS_MOST) << pass.what;
        EXPECT_EQ(Passes(passes, passes + count), pass.passes) << pass.what;
    }
    g_mode = savedMode;
    // SetUp does not clear all of these, so the test puts them back itself; otherwise the last row
    // would decide what later tests draw.
    g_lot3dActive = 0;
    g_buildingMapOpen = 0;
    g_screenOpen = 0;
    g_options.screensOnly = 0;
}

TEST_F(GameAppTest, FrameDrawsItsPassesOnlyOnceTheModeIsReady) {
    OpenDevice();
    CSpriteObject* picture = g_app.sprites[10];
    picture->AttachFont(g_app.device, &g_app.caps, g_app.fonts[FONT_F], 0, 1);
    // Each character is two triangles, so "AB" gives 4 and the single "C" below gives 2. The
    // different counts tell the two passes apart in the record.
    picture->BuildText(10.0f, 10.0f, 0xFFFFFFFF, "AB");
    CSpriteObject* board = g_app.sprites[11];
    board->AttachFontWorld(g_app.device, &g_app.caps, g_app.fonts[FONT_G], 0, 0);
    board->BuildWorldText(0.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f, 1.0f, "C");
    board->worldTextOn = 1;
    g_mode = MODE_LOT;
    g_lot3dActive = 1;
    // An open screen with screensOnly leaves just the world text and the sprites, so no scene
    // draws get mixed into the record.
    g_screenOpen = 1;
    g_options.screensOnly = 1;
    struct ReadyCase {
        uint8_t modeReady;
        std::vector<UINT> drawn;  // primitive counts in drawing order
    };
    // The world text (2 triangles) under the screen's sprites (4).
    const ReadyCase cases[] = {{0, {}}, {1, {2, 4}}};
    for (const ReadyCase& ready : cases) {
        g_modeReady = ready.modeReady;
        // Empties the device's record, so that each row sees its own draws alone.
        PlatClearNullDraws(g_app.device);
        // A mode that is not ready is no error: the frame succeeds and draws nothing.
        EXPECT_EQ(g_app.DrawFrame(), 0);
        std::vector<UINT> drawn;
        for (const PlatNullDraw& draw : *PlatGetNullDraws(g_app.device)) {
            drawn.push_back(draw.primitiveCount);
        }
        EXPECT_EQ(drawn, ready.drawn) << int(ready.modeReady);
    }
    g_modeReady = 0;
    g_lot3dActive = 0;
    g_screenOpen = 0;
    g_options.screensOnly = 0;
}

// Kept at namespace scope so that the lambda below can count without capturing anything.
int g_clockSteps = 0;

TEST_F(GameAppTest, WeekClockStepsOnlyWhileTheClockRuns) {
    // The whole set of services is copied and put back at the end, since other tests share it.
    const ModelServices savedServices = g_modelServices;
    // The clock asks for the frame's seconds once per step.
    g_modelServices.frameSeconds = [] {
        ++g_clockSteps;
        return 0.0f;
    };
    g_weekStartTick = GetTickCount();
    g_frameHandler = RecordFrame;
    g_app.elapsedTime = 0.04f;
    // The second 0 shows that the clock stops again after it has run. The flag's value is also the
    // number of steps expected.
    for (uint8_t running : {0, 1, 0}) {
        g_clockSteps = 0;
        g_frameTimes.clear();
        g_clockRunning = running;
        EXPECT_EQ(g_app.AdvanceFrame(), 0);
        EXPECT_EQ(g_clockSteps, running) << int(running);
        EXPECT_EQ(g_frameTimes.size(), 1u);  // the frame handler runs either way
    }
    g_clockRunning = 0;
    g_modelServices = savedServices;
}

}  // namespace
