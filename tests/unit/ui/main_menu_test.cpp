// The main menu and the new-game page on the null device, driven by the
// mouse and the keyboard: what building the menu resets, the bars on the
// first and on later visits, the items acting on the press, the company name
// typed into the field, and the start of a new game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "media/sound.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/main_menu.h"
#include "ui/options_screen.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/widgets.h"

namespace {

// Drives the real builders of the main menu and the new-game page through SWITCH_MODE, simulated
// input and frames, then reads the outcome back from the game's globals and the sprite slots. The
// fixture opens a null device and swaps the pages behind the menu for one small builder that
// records the mode it ran in. Because the state under test is global, SetUp returns the menu's
// first-visit flag and its bars to zero, and the tests plant odd values before a build or a start
// to see them replaced. The new-game tests go through a press on slot 102 first, so they also
// depend on the menu working.
constexpr uint32_t kWhite = 0xFF000000u | 0xFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

int32_t g_enteredMode = 0;

// The pages the menu leads to, as stand-ins that note their entry and, as
// every builder does, install a handler of their own.
void BUILD_STAND_IN_PAGE() {
    // SWITCH_MODE stores the new mode before it calls the builder, so g_mode already names the
    // page being entered.
    g_enteredMode = g_mode;
    // A null handler installs IGNORE_MESSAGE. Without this the menu's own callback would stay
    // installed after the switch and go on receiving input.
    SET_MESSAGE_HANDLER(nullptr);
}

// Fixture that joins the empty game, the null-device driver and the swapped builders. The main
// menu and new-game builders are left real, since they are what the tests examine.
class MainMenuTest : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ASSERT_TRUE(driver.Open(PLAT_DEVICE_NULL, nullptr,
                                {"interface\\intro\\black.tga", "interface\\intro\\green.tga",
                                 "studio.txt", "wav\\ZOK04.mid"}));
        // With the flag at 0 the next build counts as a first visit, with the bars closed. The
        // build sets it to 1, which would otherwise carry over into the next test of the same
        // process.
        g_mainMenuShown = 0;
        g_mainMenuBars = {};
        g_enteredMode = 0;
        for (int32_t mode : {MODE_LOADING, MODE_LOAD_GAME, MODE_OPTIONS, MODE_TEXT_PAGE}) {
            builders.Use(UI_BUILDER_MODE, mode, BUILD_STAND_IN_PAGE);
        }
        // Drops whatever the set-up itself logged, so a search of the debug text covers the test
        // body alone.
        debug.clear();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: builders, then the driver, then the empty game.
        builders.Restore();
        driver.Close();
        EmptyGame::TearDown();
    }

    // The elapsed time is set by hand, so movement depends on the number of frames and not on how
    // fast the test runs.
    void Frame(float seconds = 0.04f) {
        g_app.elapsedTime = seconds;
        g_app.AdvanceFrame();
    }
    // The press alone: the menu must not wait for the release.
    void PressOn(int32_t slot) {
        const ScreenPoint centre = ScreenDriver::Centre(slot);
        driver.MoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
        driver.LeftPress();
    }
    static float Top(int32_t slot) { return ScreenDriver::Position(slot).y; }
    static int32_t Height(int32_t slot) {
        const SpriteHitRect r = ScreenDriver::HitRect(slot);
        return r.bottom - r.top;
    }
    // The new-game page over a freshly built menu, as a click on the 3D item opens it.
    void OpenNewGamePage() {
        SWITCH_MODE(MODE_MAIN_MENU);
        PressOn(102);
        driver.LeftRelease();
        // A failed ASSERT here returns from this helper only; the calling test carries on after
        // it.
        ASSERT_EQ(g_mode, MODE_NEW_GAME);
    }

    TempFolder folder{"rostavell_main_menu"};
    DebugCapture debug;
    ScreenDriver driver;
    BuilderSwaps builders;
};

TEST_F(MainMenuTest, EveryBuildThrowsTheGameAwayAndStartsAFreshOne) {
    // These values differ from what a new game holds, so a field that the build skips shows up
    // below.
    g_gameVariant = 1;
    g_clockRunning = 1;
    g_reportPending = 1;
    g_shownNewsItem = 3;
    g_titleUsed[0] = 1;
    g_titleUsed[999] = 1;
    g_buildingMapOpen = 1;
    g_clearColour = 0xFF102030u;
    std::strcpy(g_companies[0].name, "Old Company");
    g_companies[0].cash = 5;
    // A fee of 0 makes the later check for a positive fee prove that the person was generated
    // again.
    g_people[0].fee = 0;

    SWITCH_MODE(MODE_MAIN_MENU);
    EXPECT_EQ(g_messageHandler, &MAIN_MENU_MESSAGE_CALLBACK);
    EXPECT_EQ(g_frameHandler, &MAIN_MENU_FRAME_CALLBACK);
    EXPECT_EQ(g_gameVariant, 0);
    EXPECT_EQ(g_clockRunning, 0);
    EXPECT_EQ(g_reportPending, 0);
    EXPECT_EQ(g_shownNewsItem, 0);
    EXPECT_EQ(g_titleUsed[0], 0);
    EXPECT_EQ(g_titleUsed[999], 0);
    EXPECT_EQ(g_buildingMapOpen, 0);
    EXPECT_EQ(g_clearColour, 0u);
    EXPECT_EQ(g_mainMenuShown, 1);
    // The companies from studio.txt, the people generated anew.
    EXPECT_STRNE(g_companies[0].name, "Old Company");
    EXPECT_STRNE(g_companies[0].name, "");
    EXPECT_EQ(g_companies[0].cash, 1000000000);
    EXPECT_GT(g_people[0].fee, 0);

    // The items and captions with their language texts; only the items answer the mouse.
    const struct {
        int32_t slot;
        // Text 11 in slot 501 belongs to the menu; the new-game page puts text 16 into the same
        // slot.
        int32_t textId;
        bool clickable;
    } texts[] = {{102, 1, true},  {107, 2, true},   {103, 3, true},  {105, 4, true},
                 {106, 5, true},  {108, 6, true},   {700, 7, false}, {701, 8, false},
                 {702, 9, false}, {703, 10, false}, {501, 11, false}};
    for (const auto& t : texts) {
        EXPECT_EQ(ScreenDriver::Text(t.slot), GET_TEXT(t.textId)) << t.slot;
        EXPECT_EQ(ScreenDriver::Clickable(t.slot), t.clickable) << t.slot;
        EXPECT_EQ(ScreenDriver::TextColour(t.slot), kWhite) << t.slot;
    }
    EXPECT_EQ(ScreenDriver::Text(SLOT_VERSION_TEXT), "Version v1.07b");
    EXPECT_EQ(ScreenDriver::Position(SLOT_VERSION_TEXT).x, 647.0f);
    for (int32_t slot : {101, 109, 110}) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_FALSE(ScreenDriver::Clickable(slot)) << slot;
    }
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();
}

TEST_F(MainMenuTest, TheCornerTextsFitBesideTheEdgeAndTheCompanyNameFitsItsField) {
    SWITCH_MODE(MODE_MAIN_MENU);
    for (int32_t slot = 700; slot <= 702; ++slot) {
        const SpriteHitRect r = ScreenDriver::HitRect(slot);
        EXPECT_LE(r.right - r.left, 120) << slot;
        EXPECT_LE(r.right, 800) << slot;
    }
    // Text 13 is the name first offered in the entry field, whose capacity is 11 characters.
    EXPECT_LE(std::strlen(GET_TEXT(13)), 11u);
}

TEST_F(MainMenuTest, TheBarsPartOnTheFirstVisitAndRestOnLaterOnes) {
    SWITCH_MODE(MODE_MAIN_MENU);
    // They meet at y 300, where the intro's closed.
    EXPECT_EQ(Top(109), 0.0f);
    // The upper bar covers y 0 to 300 and the lower one 300 to 500, so no gap shows between them.
    EXPECT_EQ(Height(109), 300);
    EXPECT_EQ(Top(110), 300.0f);
    EXPECT_EQ(Height(110), 200);
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(Top(109), 0.0f) << "the frame factors summed are not past 5";
    // The sixth frame takes the sum past 5, and both bars make their first step of one pixel.
    Frame();
    EXPECT_EQ(Top(109), -1.0f);
    EXPECT_EQ(Top(110), 301.0f);
    // One step is already done and 99 remain, so 120 frames leave some over to show that the bars
    // stop after 100 steps.
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
    }
    EXPECT_EQ(Top(109), -100.0f);
    EXPECT_EQ(Top(110), 400.0f);
    EXPECT_EQ(g_mainMenuBars.upperSteps, 100);
    EXPECT_EQ(g_mainMenuBars.lowerSteps, 100);

    // A later visit draws them at rest, and they stay there.
    SWITCH_MODE(MODE_MAIN_MENU);
    EXPECT_EQ(Top(109), 0.0f);
    // The resting upper bar is a shorter one at y 0, ending at 200. That is the edge the first
    // visit reached with 300 pixels of height at y -100.
    EXPECT_EQ(Height(109), 200);
    EXPECT_EQ(Top(110), 400.0f);
    // Twenty frames are well beyond the six that set the bars moving on the first visit.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(Top(109), 0.0f);
    EXPECT_EQ(Top(110), 400.0f);
}

TEST_F(MainMenuTest, TheItemUnderTheMouseIsHighlighted) {
    SWITCH_MODE(MODE_MAIN_MENU);
    const ScreenPoint load = ScreenDriver::Centre(103);
    driver.MoveTo(static_cast<int>(load.x), static_cast<int>(load.y));
    EXPECT_EQ(g_mainMenuHighlight, 103);
    EXPECT_EQ(ScreenDriver::TextColour(103), kBlack);
    const ScreenPoint options = ScreenDriver::Centre(105);
    driver.MoveTo(static_cast<int>(options.x), static_cast<int>(options.y));
    EXPECT_EQ(g_mainMenuHighlight, 105);
    // Moving straight from one item to another must also give the former item its white back.
    EXPECT_EQ(ScreenDriver::TextColour(103), kWhite);
    EXPECT_EQ(ScreenDriver::TextColour(105), kBlack);
    driver.MoveTo(5, 590);
    EXPECT_EQ(g_mainMenuHighlight, 0);
    EXPECT_EQ(ScreenDriver::TextColour(105), kWhite);
}

TEST_F(MainMenuTest, EachItemActsOnThePress) {
    struct Case {
        int32_t item;
        int32_t mode;     // the mode entered
        int32_t variant;  // g_gameVariant afterwards
    };
    const Case cases[] = {
        {102, MODE_NEW_GAME, 0}, {107, MODE_NEW_GAME, 1},  {103, MODE_LOAD_GAME, 0},
        {105, MODE_OPTIONS, 0},  {106, MODE_TEXT_PAGE, 0},
    };
    g_options.musicOn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The load page leaves the music playing, so without this stop the options case after it
        // would find the music on.
        STOP_MUSIC();
        // Set to 1 so that the options item, which clears it, can be told from the items that
        // leave it alone.
        g_optionsFromGame = 1;
        // Building the menu again also returns g_gameVariant to 0, so the 1 set by item 107 does
        // not reach the next case.
        SWITCH_MODE(MODE_MAIN_MENU);
        PressOn(c.item);
        EXPECT_EQ(g_mode, c.mode);
        EXPECT_EQ(g_gameVariant, c.variant);
        // Only the load page starts the music; the menu itself is silent.
        EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], c.item == 103 ? 1 : 0);
        EXPECT_EQ(g_optionsFromGame, c.item == 105 ? 0 : 1);
    }

    SWITCH_MODE(MODE_MAIN_MENU);
    PressOn(108);
    // Quitting opens a confirmation over the menu: the mode stays, while the message handler
    // passes to the dialog.
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_confirmKind, CONFIRM_QUIT);
    EXPECT_EQ(g_messageHandler, &HANDLE_CONFIRM_INPUT);
}

TEST_F(MainMenuTest, ThePressOutsideTheItemsDoesNothing) {
    SWITCH_MODE(MODE_MAIN_MENU);
    driver.MoveTo(400, 120);
    driver.LeftPress();
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_messageHandler, &MAIN_MENU_MESSAGE_CALLBACK);
}

TEST_F(MainMenuTest, TheNewGamePageOpensWithTheNameBeingTyped) {
    OpenNewGamePage();
    EXPECT_EQ(g_messageHandler, &NEW_GAME_MESSAGE_CALLBACK);
    EXPECT_EQ(g_frameHandler, &IDLE_FRAME);
    EXPECT_EQ(g_loadedFromSave, 0);
    EXPECT_EQ(g_textEntryActive, 1);
    EXPECT_EQ(g_textEntryCapacity, 11);
    // This compares addresses, not text: the finished entry is written straight into the company's
    // record.
    EXPECT_EQ(g_textEntryDestination, g_companies[0].name);
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), GET_TEXT(13));
    EXPECT_EQ(ScreenDriver::Position(SLOT_TEXT_FIELD).x, 300.0f);
    EXPECT_EQ(ScreenDriver::Text(1100), GET_TEXT(12));
    EXPECT_EQ(ScreenDriver::Text(203), GET_TEXT(14));
    EXPECT_FALSE(ScreenDriver::Shown(203));
    EXPECT_EQ(ScreenDriver::Text(1101), GET_TEXT(15));
    EXPECT_TRUE(ScreenDriver::Shown(1101));
    EXPECT_EQ(ScreenDriver::Text(501), GET_TEXT(16));
    for (int32_t slot : {201, 204, 205}) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_FALSE(ScreenDriver::Clickable(slot)) << slot;
    }
    // A mouse move shows no start button while the name is typed.
    driver.MoveTo(400, 500);
    EXPECT_FALSE(ScreenDriver::Shown(203));
}

TEST_F(MainMenuTest, TheNameTakesElevenCharactersAndEnterKeepsIt) {
    OpenNewGamePage();
    for (size_t i = 0; i < std::strlen(GET_TEXT(13)); ++i) {
        driver.KeyPress(VK_BACK);
    }
    EXPECT_FALSE(ScreenDriver::Shown(1101)) << "the first key hides the hint";
    // A to L are twelve keys. The field is full after "abcdefghijk", so the twelfth is dropped;
    // the letters arrive in lower case.
    for (char key = 'A'; key <= 'L'; ++key) {
        driver.KeyPress(key);
    }
    EXPECT_STREQ(g_textEntryText, "abcdefghijk");
    driver.KeyPress(VK_RETURN);
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_STREQ(g_companies[0].name, "abcdefghijk");
    // The start button comes with the next mouse move.
    EXPECT_FALSE(ScreenDriver::Shown(203));
    driver.MoveTo(10, 590);
    EXPECT_TRUE(ScreenDriver::Shown(203));
}

TEST_F(MainMenuTest, AClickWhileTypingOnlyEndsTheEntry) {
    OpenNewGamePage();
    for (size_t i = 0; i < std::strlen(GET_TEXT(13)); ++i) {
        driver.KeyPress(VK_BACK);
    }
    for (char key : {'Z', 'E', 'N'}) {
        driver.KeyPress(key);
    }
    // Even a click where the start button will be only ends the entry.
    const ScreenPoint start = ScreenDriver::Centre(203);
    driver.Click(static_cast<int>(start.x), static_cast<int>(start.y));
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_STREQ(g_companies[0].name, "zen");
    EXPECT_TRUE(ScreenDriver::Shown(203));
    EXPECT_FALSE(ScreenDriver::Shown(1101));
    EXPECT_EQ(g_mode, MODE_NEW_GAME);

    // A click on the name takes it up again, the start button gone.
    ASSERT_TRUE(driver.ClickSlot(SLOT_TEXT_FIELD));
    EXPECT_EQ(g_textEntryActive, 1);
    EXPECT_STREQ(g_textEntryText, "zen");
    EXPECT_FALSE(ScreenDriver::Shown(203));
    // The O changes the text being typed, not the record, which still holds "zen" when Escape
    // abandons the entry.
    driver.KeyPress('O');
    driver.KeyPress(VK_ESCAPE);
    EXPECT_STREQ(g_companies[0].name, "zen") << "Escape keeps the name as it was";
}

TEST_F(MainMenuTest, StartStartsTheClockAndTheRivalsAndOpensTheLoadingScreen) {
    g_options.musicOn = 1;
    OpenNewGamePage();
    // Needed before the start button can work, because a click during typing ends the entry and
    // does nothing else.
    driver.Click(400, 500);  // ends the entry
    ASSERT_EQ(g_textEntryActive, 0);
    // Leftovers of an earlier game, which the start must replace: week 7 becomes 0 and year 3
    // becomes 1.
    g_week = 7;
    g_year = 3;
    g_secondsShown = 5;
    g_weekCarryMs = 300.0f;
    g_lotVisited = 1;
    g_selectedLotArea = 4;
    // Moves the clock on, so a start tick kept from before the click would not match
    // GetTickCount() below.
    PlatAdvanceManualClock(12'000'000'000ull);

    ASSERT_TRUE(driver.ClickSlot(203));
    EXPECT_EQ(g_enteredMode, MODE_LOADING);
    EXPECT_EQ(g_weekStartTick, GetTickCount());
    EXPECT_EQ(g_week, 0);
    EXPECT_EQ(g_year, 1);
    EXPECT_EQ(g_secondsShown, 0);
    EXPECT_EQ(g_weekCarryMs, 0.0f);
    EXPECT_EQ(g_lotVisited, 0);
    EXPECT_EQ(g_selectedLotArea, 0);
    EXPECT_EQ(g_app.resourceCount, 0) << "the store is emptied for the loading screen";
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
    // Every rival has started its first film before the first week.
    for (int32_t company = 1; company < COMPANY_COUNT; ++company) {
        int32_t films = 0;
        for (const FilmRecord& film : g_films) {
            // The conditional takes in the whole && expression, so a film adds 1 when both the
            // owner and the stage fit, and 0 otherwise.
            films += film.owner == company && film.stage >= STAGE_IN_DEVELOPMENT ? 1 : 0;
        }
        EXPECT_EQ(films, 1) << "company " << company;
    }
}

TEST_F(MainMenuTest, TheUnusedSlideOfTheNewGamePageMovesItsOwnBars) {
    OpenNewGamePage();
    g_newGameBars = {};
    // The callback is called directly here, without AdvanceFrame, so the test supplies the frame
    // factor itself.
    g_frameFactor = 1.0f;
    for (int frame = 0; frame < 200; ++frame) {
        NEW_GAME_FRAME_CALLBACK(0.04f);
    }
    EXPECT_EQ(Top(204), -100.0f);
    EXPECT_EQ(Top(205), 500.0f);
}

}  // namespace
