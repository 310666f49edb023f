// Modes and overlay screens on the null device: what a mode switch releases
// and runs, what opening and closing a screen saves and gives back, and codes
// that have no builder.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"
#include "ui/modes.h"

namespace {

std::vector<std::string> g_events;

void MODE_MESSAGES_A(int32_t message) { g_events.push_back("A " + std::to_string(message)); }
void MODE_FRAME_A(float) { g_events.push_back("frame A"); }
void SCREEN_MESSAGES_B(int32_t message) { g_events.push_back("B " + std::to_string(message)); }
void OTHER_MESSAGES_C(int32_t) { g_events.push_back("C"); }

// What a builder saw while it ran.
struct BuildSnapshot {
    int32_t calls = 0;
    int32_t mode = 0;
    uint8_t modeReady = 0;
    FrameHandler frameHandler = nullptr;
    MessageHandler messageHandler = nullptr;
    int32_t loadedSprites = 0;
    int32_t clickableSprites = 0;
    int32_t objectsInUse = 0;
};
BuildSnapshot g_seen;

void TAKE_SNAPSHOT() {
    ++g_seen.calls;
    g_seen.mode = g_mode;
    g_seen.modeReady = g_modeReady;
    g_seen.frameHandler = g_frameHandler;
    g_seen.messageHandler = g_messageHandler;
    g_seen.loadedSprites = 0;
    g_seen.clickableSprites = 0;
    for (CSpriteObject* sprite : g_app.sprites) {
        g_seen.loadedSprites += sprite->device != nullptr ? 1 : 0;
        g_seen.clickableSprites += sprite->clickable != 0 ? 1 : 0;
    }
    g_seen.objectsInUse = 0;
    for (const SceneObject& object : g_app.sceneObjects) {
        g_seen.objectsInUse += object.inUse != 0 ? 1 : 0;
    }
}

IDirect3DDevice8* g_testDevice = nullptr;

// A mode builder: installs its own handler and draws one clickable sprite.
void BUILD_TEST_MODE() {
    TAKE_SNAPSHOT();
    SET_MESSAGE_HANDLER(MODE_MESSAGES_A);
    SET_FRAME_HANDLER(MODE_FRAME_A);
    g_app.sprites[10]->device = g_testDevice;
    g_app.sprites[10]->clickable = 1;
}

// The flat lot's builder opens the building map itself.
void BUILD_MODE_THAT_OPENS_A_SCREEN() {
    SET_MESSAGE_HANDLER(MODE_MESSAGES_A);
    OPEN_SCREEN(SCREEN_BUILDING_MAP);
}

// A screen builder: its own handler, a background, one button, and a head-up
// display sprite of the mode layer made clickable again.
void BUILD_TEST_SCREEN() {
    TAKE_SNAPSHOT();
    SET_MESSAGE_HANDLER(SCREEN_MESSAGES_B);
    g_app.sprites[200]->device = g_testDevice;
    g_app.sprites[200]->shown = 1;
    g_app.sprites[299]->device = g_testDevice;
    g_app.sprites[299]->clickable = 1;
    g_app.sprites[6]->clickable = 1;
}

class Modes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(null_.Create(NullDeviceParams(D3DFMT_D16)));
        g_testDevice = null_.device;
        CONSTRUCT_GAME_APP();
        g_options = OPTIONS_DEFAULTS;
        g_options.tutorial = 0;
        g_events.clear();
        g_seen = BuildSnapshot{};
        g_mode = 0;
        g_previousMode = 999;
        g_modeReady = 0;
        g_screen = 0;
        g_screenOpen = 0;
        g_messageHandler = nullptr;
        g_frameHandler = nullptr;
        g_savedMessageHandler = nullptr;
        g_savedFrameHandler = nullptr;
        std::fill(std::begin(g_savedClickable), std::end(g_savedClickable), uint8_t{0});
    }
    void TearDown() override {
        // Newest first, so a code replaced twice gets its first builder back.
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) {
            SET_UI_BUILDER(it->first.first, it->first.second, it->second);
        }
        g_app.ClearSprites();
        DESTROY_GAME_APP();
        EXPECT_EQ(null_.ReleaseDevice(), 0u);
        g_testDevice = nullptr;
    }
    void UseBuilder(UiBuilderKind kind, int32_t code, UiBuilder builder) {
        const UiBuilder previous = SET_UI_BUILDER(kind, code, builder);
        replaced_.emplace_back(std::make_pair(kind, code), previous);
    }
    static void Load(int32_t slot, uint8_t clickable) {
        g_app.sprites[slot]->device = g_testDevice;
        g_app.sprites[slot]->shown = 1;
        g_app.sprites[slot]->clickable = clickable;
    }
    // The lot with a few sprites of the mode layer, as a screen finds it.
    void EnterLotWithSprites() {
        UseBuilder(UI_BUILDER_MODE, MODE_LOT, BUILD_TEST_MODE);
        SWITCH_MODE(MODE_LOT);
        Load(5, 1);
        Load(6, 0);
        Load(7, 0);
        Load(150, 1);
        Load(1999, 1);
        g_app.sprites[42]->clickable = 1;  // never loaded: treated alike
        g_seen = BuildSnapshot{};
    }
    static std::set<int32_t> ClickableSlots() {
        std::set<int32_t> slots;
        for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
            if (g_app.sprites[slot]->clickable != 0) {
                slots.insert(slot);
            }
        }
        return slots;
    }

    TempFolder folder_{"ui_test"};
    DebugCapture debug_;
    NullDeviceHolder null_;
    std::vector<std::pair<std::pair<UiBuilderKind, int32_t>, UiBuilder>> replaced_;
};

TEST_F(Modes, SwitchReleasesSpritesAndSceneObjectsAndRunsTheNewBuilder) {
    g_mode = MODE_MAIN_MENU;
    SET_MESSAGE_HANDLER(OTHER_MESSAGES_C);
    for (int32_t slot : {0, 150, 250, 1998, 1999}) {
        Load(slot, 1);
    }
    g_app.sceneObjects[0].inUse = 1;
    g_app.sceneObjects[SCENE_OBJECT_COUNT - 1].inUse = 1;
    g_leftButton = 1;
    g_rightButton = 1;
    g_app.SelectCursor(CURSOR_POINT);
    UseBuilder(UI_BUILDER_MODE, MODE_LOT, BUILD_TEST_MODE);

    SWITCH_MODE(MODE_LOT);

    ASSERT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.mode, MODE_LOT);
    EXPECT_EQ(g_seen.modeReady, 0);
    EXPECT_EQ(g_seen.frameHandler, &IDLE_FRAME);
    EXPECT_EQ(g_seen.messageHandler, &OTHER_MESSAGES_C);  // the builder installs the new one
    EXPECT_EQ(g_seen.loadedSprites, 0);
    EXPECT_EQ(g_seen.objectsInUse, 0);

    EXPECT_EQ(g_mode, MODE_LOT);
    EXPECT_EQ(g_previousMode, MODE_MAIN_MENU);
    EXPECT_EQ(g_modeReady, 1);
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_leftButton, 0);
    EXPECT_EQ(g_rightButton, 0);
    EXPECT_EQ(g_messageHandler, &MODE_MESSAGES_A);
    EXPECT_EQ(g_frameHandler, &MODE_FRAME_A);
    EXPECT_NE(g_app.sprites[10]->device, nullptr);  // what the builder drew stays
    EXPECT_EQ(g_app.cursorSprites[CURSOR_ARROW]->shown, 1);
    EXPECT_EQ(g_app.cursorSprites[CURSOR_POINT]->shown, 0);
}

TEST_F(Modes, AScreenTheModeBuilderOpensIsNotRecordedAsOpen) {
    UseBuilder(UI_BUILDER_MODE, MODE_LOT, BUILD_MODE_THAT_OPENS_A_SCREEN);
    SWITCH_MODE(MODE_LOT);
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_modeReady, 1);
}

TEST_F(Modes, OpenThenCloseRestoresTheHandlersAndExactlyTheSavedClickableFlags) {
    EnterLotWithSprites();
    const std::set<int32_t> before = ClickableSlots();
    ASSERT_EQ(before, (std::set<int32_t>{5, 10, 42, 150, 1999}));
    UseBuilder(UI_BUILDER_SCREEN, SCREEN_SOUNDSTAGE, BUILD_TEST_SCREEN);

    OPEN_SCREEN(SCREEN_SOUNDSTAGE);

    ASSERT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.clickableSprites, 0);
    EXPECT_EQ(g_seen.frameHandler, &IDLE_SCREEN_FRAME);
    EXPECT_EQ(g_screen, SCREEN_SOUNDSTAGE);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_previousMode, MODE_LOT);
    EXPECT_EQ(g_messageHandler, &SCREEN_MESSAGES_B);
    EXPECT_EQ(g_frameHandler, &IDLE_SCREEN_FRAME);
    EXPECT_EQ(ClickableSlots(), (std::set<int32_t>{6, 299}));
    EXPECT_EQ(g_app.sprites[5]->shown, 1);  // the mode's sprites stay drawn
    EXPECT_EQ(g_app.sprites[1999]->shown, 1);

    // While the screen is up: one saved sprite is dropped, an unsaved one
    // gets a click and loses it again.
    g_app.sprites[7]->clickable = 1;
    g_app.sprites[7]->clickable = 0;

    CLOSE_SCREEN();

    EXPECT_EQ(g_messageHandler, &MODE_MESSAGES_A);
    EXPECT_EQ(g_frameHandler, &MODE_FRAME_A);
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_screen, SCREEN_SOUNDSTAGE);  // still names the last screen
    // The screen layer is released; outside it the saved flags come back,
    // plus the one the screen left clickable, and nothing else.
    for (int32_t slot = 200; slot <= 1998; ++slot) {
        ASSERT_EQ(g_app.sprites[slot]->device, nullptr) << slot;
    }
    std::set<int32_t> outsideScreenLayer;
    for (int32_t slot : ClickableSlots()) {
        if (slot < 200 || slot > 1998) {
            outsideScreenLayer.insert(slot);
        }
    }
    EXPECT_EQ(outsideScreenLayer, (std::set<int32_t>{5, 6, 10, 42, 150, 1999}));
    EXPECT_NE(g_app.sprites[1999]->device, nullptr);  // outside the screen layer
    EXPECT_NE(g_app.sprites[150]->device, nullptr);
}

TEST_F(Modes, CloseWithNothingOpen) {
    // Before any screen opened the saved slots are empty: the defaults go in.
    SET_MESSAGE_HANDLER(OTHER_MESSAGES_C);
    CLOSE_SCREEN();
    EXPECT_EQ(g_messageHandler, &IGNORE_MESSAGE);
    EXPECT_EQ(g_frameHandler, &IDLE_FRAME);
    EXPECT_EQ(g_screenOpen, 0);

    // After a screen came and went, a second close restores the saved pair
    // again and re-marks every slot still saved.
    EnterLotWithSprites();
    OPEN_SCREEN(SCREEN_NEWS_STAND);
    CLOSE_SCREEN();
    g_app.sprites[5]->clickable = 0;
    SET_MESSAGE_HANDLER(OTHER_MESSAGES_C);
    SET_FRAME_HANDLER(nullptr);
    CLOSE_SCREEN();
    EXPECT_EQ(g_messageHandler, &MODE_MESSAGES_A);
    EXPECT_EQ(g_frameHandler, &MODE_FRAME_A);
    EXPECT_EQ(g_app.sprites[5]->clickable, 1);
    EXPECT_EQ(g_screenOpen, 0);
}

TEST_F(Modes, CodesWithoutABuilderShowNothingAndSaySo) {
    SET_MESSAGE_HANDLER(OTHER_MESSAGES_C);
    struct Case {
        int32_t code;
        const char* line;
    };
    // A listed mode whose builder is not written yet, and a code nobody lists.
    UseBuilder(UI_BUILDER_MODE, MODE_TEXT_PAGE, nullptr);
    for (const Case& c : {Case{MODE_TEXT_PAGE, "No builder for mode 51"},
                          Case{77, "No builder for mode 77"}}) {
        debug_.clear();
        Load(3, 1);
        SWITCH_MODE(c.code);
        EXPECT_NE(debug_.text().find(c.line), std::string::npos) << debug_.text();
        EXPECT_EQ(g_mode, c.code);
        EXPECT_EQ(g_modeReady, 1);
        EXPECT_EQ(g_app.sprites[3]->device, nullptr);
        EXPECT_EQ(g_messageHandler, &OTHER_MESSAGES_C);  // the old one stays
        EXPECT_EQ(g_frameHandler, &IDLE_FRAME);
    }

    // Screen 23 has no screen: the state changes, nothing is built.
    debug_.clear();
    Load(5, 1);
    OPEN_SCREEN(23);
    EXPECT_NE(debug_.text().find("No builder for screen 23"), std::string::npos) << debug_.text();
    EXPECT_EQ(g_screen, 23);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_app.sprites[5]->clickable, 0);
    EXPECT_EQ(g_frameHandler, &IDLE_SCREEN_FRAME);
    CLOSE_SCREEN();
    EXPECT_EQ(g_app.sprites[5]->clickable, 1);

    // Nor can it be given one.
    debug_.clear();
    EXPECT_EQ(SET_UI_BUILDER(UI_BUILDER_SCREEN, 23, BUILD_TEST_SCREEN), nullptr);
    EXPECT_EQ(FIND_UI_BUILDER(UI_BUILDER_SCREEN, 23), nullptr);
    EXPECT_FALSE(debug_.text().empty());
}

TEST_F(Modes, ModeAndScreenCodesThatCoincideHaveTheirOwnBuilders) {
    UseBuilder(UI_BUILDER_MODE, MODE_OPTIONS, BUILD_TEST_MODE);
    EXPECT_EQ(FIND_UI_BUILDER(UI_BUILDER_MODE, 60), &BUILD_TEST_MODE);
    EXPECT_NE(FIND_UI_BUILDER(UI_BUILDER_SCREEN, 60), &BUILD_TEST_MODE);
    UseBuilder(UI_BUILDER_SCREEN, SCREEN_FINANCE_OFFICE, BUILD_TEST_SCREEN);
    EXPECT_EQ(FIND_UI_BUILDER(UI_BUILDER_SCREEN, 10), &BUILD_TEST_SCREEN);
    EXPECT_NE(FIND_UI_BUILDER(UI_BUILDER_MODE, MODE_INTRO), &BUILD_TEST_SCREEN);
}

TEST_F(Modes, NullHandlersInstallTheEmptyOnes) {
    SET_MESSAGE_HANDLER(nullptr);
    SET_FRAME_HANDLER(nullptr);
    EXPECT_EQ(g_messageHandler, &IGNORE_MESSAGE);
    EXPECT_EQ(g_frameHandler, &IDLE_FRAME);
}

TEST_F(Modes, SendToMessageHandlerStoresTheParameterFirst) {
    // Nothing installed yet (the start): only the parameter is stored.
    SEND_TO_MESSAGE_HANDLER(1124, 4);
    EXPECT_EQ(g_inputKey, 4u);
    EXPECT_TRUE(g_events.empty());

    SET_MESSAGE_HANDLER(MODE_MESSAGES_A);
    SEND_TO_MESSAGE_HANDLER(1124, 2);
    EXPECT_EQ(g_inputKey, 2u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"A 1124"}));
}

TEST(BuildingScreens, EveryBuildingOpensItsOwnBuildingScreen) {
    std::set<int32_t> screens;
    for (int32_t building = 1; building <= LOT_BUILDING_COUNT; ++building) {
        const int32_t id = g_buildingScreens[building];
        EXPECT_TRUE((id >= 8 && id <= 22) || (id >= 25 && id <= 36)) << building;
        screens.insert(id);
    }
    EXPECT_EQ(screens.size(), 27u);
    EXPECT_EQ(g_buildingScreens[15], SCREEN_SOUNDSTAGE);
    EXPECT_EQ(g_buildingScreens[27], SCREEN_ON_RELEASE_OFFICE);
    EXPECT_EQ(g_buildingScreens[9], SCREEN_ACTRESSES_TRAILER);
}

}  // namespace
