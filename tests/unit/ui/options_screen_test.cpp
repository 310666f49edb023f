// The options page on the null device through the screen driver: the volume
// a mouse x gives and where the thumb stands, dragging only with the left
// button held, each button flipping its own option with its caption, labels
// and keys doing nothing, and the back text writing saves\zok.opt and leading
// to the main menu, the building map or the lot. Also the older sound panel,
// drawn by a stand-in builder since nothing in the game draws it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/options.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "media/sound.h"
#include "stand_in_screens.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/options_screen.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr int32_t kBarSlot = 1321;
constexpr int32_t kThumbSlot = 1323;
constexpr int32_t kBackSlot = 1224;
constexpr int kBarY = 203;  // the middle of the bar's eight rows

// The older sound panel as an earlier builder drew it: three toggles and a
// close text, the bar and its thumb where the page has its own.
void BUILD_SOUND_PANEL() {
    SET_MESSAGE_HANDLER(HANDLE_SOUND_PANEL_INPUT);
    for (int32_t k = 0; k < 4; ++k) {
        DRAW_SPRITE_TEXT(206 + k, 100.0f, 100.0f + 30.0f * static_cast<float>(k), FONT_E, "-",
                         ALIGN_LEFT);
    }
    g_imageWidth = 256;
    g_imageHeight = 64;
    LOAD_SPRITE_IMAGE(210, 402.0f, 199.0f, 168.0f, 8.0f, "interface\\volbar.tga",
                      MAKE_SOURCE_RECT(2.0f, 2.0f, 170.0f, 10.0f), 0);
    LOAD_SPRITE_IMAGE(211, 400.0f, 190.0f, 11.0f, 26.0f, "interface\\volbar.tga",
                      MAKE_SOURCE_RECT(2.0f, 11.0f, 13.0f, 37.0f), 0);
    SHOW_SOUND_PANEL_CAPTIONS();
}

Bytes BytesOf(const OptionsBlock& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(&block);
    return Bytes(p, p + sizeof(block));
}

Bytes OptionsFileBytes() {
    std::ifstream in("saves/zok.opt", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OptionsScreenTest : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ASSERT_TRUE(
            driver.Open(PLAT_DEVICE_NULL, nullptr,
                        {"interface\\volbar.tga", "interface\\intro\\0.jpg", "wav\\ZOK04.mid"}));
        // What the head-up display of the stand-in lot takes from the store.
        WriteStandInHudPictures();
        WriteStoreList({"interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga",
                        "interface\\d1.jpg"});
        ASSERT_TRUE(driver.FillStore());
        builders.Use(UI_BUILDER_MODE, MODE_MAIN_MENU, BUILD_STAND_IN_MENU);
        builders.Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        g_options = OPTIONS_DEFAULTS;
        g_options.musicOn = 0;
        g_optionsFromGame = 0;
        g_menuEntered = 0;
        g_weekStartTick = GetTickCount();
        USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
        debug.clear();
    }
    void TearDown() override {
        STOP_MUSIC();
        builders.Restore();
        driver.Close();
        EmptyGame::TearDown();
    }

    // The page as the main menu opens it.
    void OpenFromMainMenu() {
        g_optionsFromGame = 0;
        SWITCH_MODE(MODE_OPTIONS);
        ASSERT_EQ(g_messageHandler, &HANDLE_OPTIONS_INPUT);
    }
    // The page as the game menu opens it over the lot, the clock stopped.
    void OpenOverTheLot() {
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
        g_clockRunning = 0;
        g_lotViewActive = 0;
        g_optionsFromGame = 1;
        OPEN_SCREEN(SCREEN_OPTIONS);
        ASSERT_EQ(g_messageHandler, &HANDLE_OPTIONS_INPUT);
    }
    static float ThumbX() { return ScreenDriver::Position(kThumbSlot).x; }

    TempFolder folder{"rostavell_options_screen"};
    DebugCapture debug;
    ScreenDriver driver;
    BuilderSwaps builders;
};

TEST(OptionsVolume, TheMouseXOnTheBarGivesTheVolume) {
    const struct {
        int32_t x;
        int32_t volume;
    } cases[] = {{399, 0},  {400, 0},   {401, 0},   {402, 1}, {480, 50},
                 {559, 99}, {560, 100}, {600, 100}, {-5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(VOLUME_AT_BAR_X(c.x), c.volume) << c.x;
    }
}

TEST_F(OptionsScreenTest, TheThumbStandsAtTheStoredVolumeWithinTheBar) {
    const struct {
        int32_t volume;
        float x;
    } cases[] = {{0, 400.0f}, {50, 480.0f}, {100, 560.0f}, {150, 560.0f}, {-20, 400.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        g_options.volume = c.volume;
        OpenFromMainMenu();
        EXPECT_FLOAT_EQ(ThumbX(), c.x);
        EXPECT_EQ(ScreenDriver::Position(kThumbSlot).y, 190.0f);
        // Placing the thumb leaves the stored value alone until the bar is used.
        EXPECT_EQ(g_options.volume, c.volume);
    }
}

TEST_F(OptionsScreenTest, TheBuilderDrawsThePageWithTheCaptionsOfTheOptions) {
    g_options.soundOn = 0;
    g_options.screensOnly = 1;
    OpenFromMainMenu();
    EXPECT_EQ(g_frameHandler, &IDLE_FRAME);
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_BACKGROUND));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_BACKGROUND));

    // Each button's caption: the set text when its option is set, in yellow.
    const struct {
        int32_t slot;
        int32_t textId;
    } captions[] = {{1209, 932}, {1210, 934}, {1213, 937}, {1217, 941},
                    {1219, 939}, {1221, 943}, {1223, 945}};
    for (const auto& c : captions) {
        EXPECT_EQ(ScreenDriver::Text(c.slot), GET_TEXT(c.textId)) << c.slot;
        EXPECT_EQ(ScreenDriver::TextColour(c.slot), kYellow) << c.slot;
        EXPECT_EQ(ScreenDriver::Position(c.slot).x, 400.0f) << c.slot;
    }
    EXPECT_EQ(ScreenDriver::Text(kBackSlot), GET_TEXT(930));
    EXPECT_EQ(ScreenDriver::TextColour(kBackSlot), kYellow);
    EXPECT_EQ(ScreenDriver::Text(1205), GET_TEXT(918));
    EXPECT_EQ(ScreenDriver::Text(501), GET_TEXT(931));
    EXPECT_FALSE(ScreenDriver::Clickable(501));

    // Bar and thumb are cut from the one picture, read from its file.
    EXPECT_EQ(ScreenDriver::StoreIndex(kBarSlot), -1);
    const SpriteRect bar = ScreenDriver::SourceRect(kBarSlot);
    EXPECT_EQ(bar.left, 2);
    EXPECT_EQ(bar.top, 2);
    EXPECT_EQ(bar.right, 170);
    EXPECT_EQ(bar.bottom, 10);
    const SpriteRect thumb = ScreenDriver::SourceRect(kThumbSlot);
    EXPECT_EQ(thumb.left, 2);
    EXPECT_EQ(thumb.top, 11);
    EXPECT_EQ(thumb.right, 13);
    EXPECT_EQ(thumb.bottom, 37);
    EXPECT_EQ(ScreenDriver::Position(kBarSlot).x, 402.0f);
    EXPECT_EQ(ScreenDriver::Position(kBarSlot).y, 199.0f);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();
}

TEST_F(OptionsScreenTest, TheVolumeFollowsTheMouseOnlyWhileTheLeftButtonIsHeld) {
    g_options.volume = 50;
    OpenFromMainMenu();
    driver.MoveTo(450, kBarY);
    EXPECT_EQ(g_options.volume, 50) << "a move without the button";
    EXPECT_FLOAT_EQ(ThumbX(), 480.0f);

    driver.LeftPress();
    EXPECT_EQ(g_options.volume, 31);
    EXPECT_FLOAT_EQ(ThumbX(), 450.0f);
    driver.MoveTo(560, kBarY);
    EXPECT_EQ(g_options.volume, 100);
    EXPECT_FLOAT_EQ(ThumbX(), 560.0f);
    // The bar's right end lies past 560: the thumb stops there.
    driver.MoveTo(568, kBarY);
    EXPECT_EQ(g_options.volume, 100);
    EXPECT_FLOAT_EQ(ThumbX(), 560.0f);
    driver.MoveTo(402, kBarY);
    EXPECT_EQ(g_options.volume, 1);
    EXPECT_FLOAT_EQ(ThumbX(), 402.0f);
    // Held, but off the bar.
    driver.MoveTo(480, 300);
    EXPECT_EQ(g_options.volume, 1);

    driver.LeftRelease();
    driver.MoveTo(520, kBarY);
    EXPECT_EQ(g_options.volume, 1) << "a move after the release";
    EXPECT_FLOAT_EQ(ThumbX(), 402.0f);
    EXPECT_FALSE(std::filesystem::exists("saves/zok.opt")) << "only leaving writes the file";
}

TEST_F(OptionsScreenTest, EachButtonFlipsOnlyItsOwnOption) {
    struct Case {
        int32_t slot;
        int32_t captionClear;
        size_t offset;  // of the option in the block
    };
    const Case cases[] = {
        {1209, 932, offsetof(OptionsBlock, musicOn)},
        {1210, 934, offsetof(OptionsBlock, soundOn)},
        {1213, 936, offsetof(OptionsBlock, shadows)},
        {1217, 940, offsetof(OptionsBlock, tutorial)},
        {1219, 938, offsetof(OptionsBlock, weeklyReport)},
        {1221, 942, offsetof(OptionsBlock, screensOnly)},
        {1223, 944, offsetof(OptionsBlock, autosave)},
    };
    OpenFromMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        for (int round = 0; round < 2; ++round) {
            const Bytes before = BytesOf(g_options);
            ASSERT_TRUE(driver.ClickSlot(c.slot));
            Bytes after = BytesOf(g_options);
            EXPECT_EQ(after[c.offset], before[c.offset] ^ 1);
            after[c.offset] = before[c.offset];
            EXPECT_EQ(after, before) << "another option changed";
            const int32_t set = BytesOf(g_options)[c.offset];
            EXPECT_EQ(ScreenDriver::Text(c.slot), GET_TEXT(c.captionClear + set));
            EXPECT_EQ(ScreenDriver::TextColour(c.slot), kYellow);
        }
    }
    EXPECT_EQ(g_mode, MODE_OPTIONS);
    EXPECT_FALSE(std::filesystem::exists("saves/zok.opt"));
}

TEST_F(OptionsScreenTest, TheMusicButtonSwitchesTheMusicAtOnce) {
    OpenFromMainMenu();
    ASSERT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
    ASSERT_TRUE(driver.ClickSlot(1209));
    EXPECT_EQ(g_options.musicOn, 1);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
    ASSERT_TRUE(driver.ClickSlot(1209));
    EXPECT_EQ(g_options.musicOn, 0);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
}

TEST_F(OptionsScreenTest, LabelsHeadingsAndKeysDoNothing) {
    OpenFromMainMenu();
    const Bytes before = BytesOf(g_options);
    for (int32_t slot : {1201, 1202, 1203, 1205, 1206, 1208, 1216, 1218, 1220, 1222, 501}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(driver.ClickSlot(slot));
        EXPECT_EQ(BytesOf(g_options), before);
        EXPECT_EQ(g_mode, MODE_OPTIONS);
    }
    // Neither the global keys nor the lot's back key work on this page.
    for (int key : {VK_ESCAPE, VK_BACK, VK_RETURN, int{'S'}, int{'P'}, int{'W'}}) {
        driver.KeyPress(key);
    }
    EXPECT_EQ(BytesOf(g_options), before);
    EXPECT_EQ(g_mode, MODE_OPTIONS);
    EXPECT_EQ(g_messageHandler, &HANDLE_OPTIONS_INPUT);
    EXPECT_EQ(g_menuEntered, 0);
    EXPECT_FALSE(std::filesystem::exists("saves/zok.opt"));
}

TEST_F(OptionsScreenTest, BackWritesTheFileAndLeadsToWhereThePageWasOpenedFrom) {
    // From the main menu: back to it.
    OpenFromMainMenu();
    ASSERT_TRUE(driver.ClickSlot(1223));  // autosave off
    ASSERT_TRUE(driver.ClickSlot(kBackSlot));
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_menuEntered, 1);
    Bytes written = OptionsFileBytes();
    EXPECT_EQ(written, BytesOf(g_options));
    ASSERT_EQ(written.size(), OPTIONS_BLOCK_SIZE);
    EXPECT_EQ(written[offsetof(OptionsBlock, autosave)], 0);
    std::filesystem::remove("saves/zok.opt");

    // From the game menu over the lot: back to the lot view, the clock running.
    OpenOverTheLot();
    ASSERT_TRUE(driver.ClickSlot(1219));  // weekly report off
    ASSERT_TRUE(driver.ClickSlot(kBackSlot));
    EXPECT_EQ(g_mode, MODE_LOT);
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_messageHandler, &STAND_IN_SCREEN_INPUT);
    EXPECT_EQ(g_clockRunning, 1);
    EXPECT_EQ(g_lotViewActive, 1);
    written = OptionsFileBytes();
    EXPECT_EQ(written, BytesOf(g_options));
    EXPECT_EQ(written[offsetof(OptionsBlock, weeklyReport)], 0);
    std::filesystem::remove("saves/zok.opt");

    // From the game menu over the building map: back to the map.
    driver.KeyPress(VK_F8);
    ASSERT_EQ(g_buildingMapOpen, 1);
    CLOSE_SCREEN();
    g_optionsFromGame = 1;
    OPEN_SCREEN(SCREEN_OPTIONS);
    ASSERT_EQ(g_messageHandler, &HANDLE_OPTIONS_INPUT);
    ASSERT_TRUE(driver.ClickSlot(kBackSlot));
    EXPECT_EQ(g_mode, MODE_LOT);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_messageHandler, &HANDLE_BUILDING_MAP_INPUT);
    EXPECT_EQ(OptionsFileBytes(), BytesOf(g_options));
    EXPECT_EQ(g_menuEntered, 1) << "the game was not thrown away";
}

TEST_F(OptionsScreenTest, TheOlderSoundPanelTogglesDragsAndClosesOnAKeyRelease) {
    builders.Use(UI_BUILDER_SCREEN, SCREEN_OPTIONS, BUILD_SOUND_PANEL);
    g_options.musicOn = 1;
    g_options.soundOn = 1;
    g_options.spareToggle8 = 1;
    SWITCH_MODE(MODE_LOT);
    OPEN_SCREEN(SCREEN_OPTIONS);
    ASSERT_EQ(g_messageHandler, &HANDLE_SOUND_PANEL_INPUT);
    EXPECT_EQ(ScreenDriver::Text(206), GET_TEXT(949));
    EXPECT_EQ(ScreenDriver::Text(207), GET_TEXT(951));
    EXPECT_EQ(ScreenDriver::Text(208), GET_TEXT(953));
    EXPECT_EQ(ScreenDriver::TextColour(208), kYellow);

    ASSERT_TRUE(driver.ClickSlot(208));
    EXPECT_EQ(g_options.spareToggle8, 0);
    EXPECT_EQ(g_options.musicOn, 1);
    EXPECT_EQ(g_options.soundOn, 1);
    EXPECT_EQ(ScreenDriver::Text(208), GET_TEXT(952));
    ASSERT_TRUE(driver.ClickSlot(207));
    EXPECT_EQ(g_options.soundOn, 0);
    EXPECT_EQ(ScreenDriver::Text(207), GET_TEXT(950));

    driver.MoveTo(480, kBarY);
    EXPECT_EQ(g_options.volume, 100);
    driver.LeftPress();
    EXPECT_EQ(g_options.volume, 50);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(211).x, 480.0f);
    driver.MoveTo(440, kBarY);
    EXPECT_EQ(g_options.volume, 25);
    driver.LeftRelease();
    EXPECT_FALSE(std::filesystem::exists("saves/zok.opt"));

    driver.KeyPress('A');
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_messageHandler, &STAND_IN_SCREEN_INPUT);
    EXPECT_EQ(OptionsFileBytes(), BytesOf(g_options));
    std::filesystem::remove("saves/zok.opt");

    // The close text does the same.
    OPEN_SCREEN(SCREEN_OPTIONS);
    ASSERT_TRUE(driver.ClickSlot(209));
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(OptionsFileBytes(), BytesOf(g_options));
}

}  // namespace
