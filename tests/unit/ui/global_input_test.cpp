// The global keys and the back button on the null device through the screen
// driver, over a stand-in lot mode and stand-in building screens that call
// the top bar first and the global input last, as every handler does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/global_input.h"
#include "ui/lead_negotiation.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

// One name for the generated picture, the store's list and the button that loads it; the three
// must agree for the button to be found in the store.
constexpr char kBackButtonFile[] = "interface\\back.tga";

// The lot as its builder leaves it: the lot view takes input.
void BUILD_STAND_IN_LOT() {
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
}

// A building screen with nothing but its back button.
void BUILD_STAND_IN_SCREEN() {
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    // The picture's own size, equal to the source rectangle below and to the image SetUp
    // generates.
    g_imageWidth = 80;
    g_imageHeight = 26;
    LOAD_SPRITE_IMAGE(SLOT_BACK_BUTTON, 210.0f, 565.0f, 80.0f, 26.0f, kBackButtonFile,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, 80.0f, 26.0f), IMAGE_FROM_STORE);
}

// Reads the file as raw bytes. A missing file gives an empty vector, which the callers' size
// checks then report.
std::vector<uint8_t> ReadOptionsFile() {
    std::ifstream in("saves/zok.opt", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

// Input goes through the driver to whichever handler is current, and the tests read the result
// from the game's globals. SetUp fills the store before a screen can load its button and swaps the
// builders before it enters the lot; ResetState is also called between the cases of a loop.
class GlobalInputTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The order matters: the picture must exist before it is listed, and be listed before the
        // store is filled.
        WriteScreenTga(kBackButtonFile, 80, 26, ScreenFill(80, 26, 0xFF808080u));
        WriteStoreList({kBackButtonFile});
        ASSERT_TRUE(driver.FillStore());
        Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        for (int32_t screen : {SCREEN_FINANCE_OFFICE, SCREEN_ACTORS_TRAILER,
                               SCREEN_ACTRESSES_TRAILER, SCREEN_NEW_FILM}) {
            Use(UI_BUILDER_SCREEN, screen, BUILD_STAND_IN_SCREEN);
        }
        // The option keys change this block, so each test starts from the defaults again, with the
        // tutorial switched off.
        g_options = OPTIONS_DEFAULTS;
        g_options.tutorial = 0;
        ResetState();
        SWITCH_MODE(MODE_LOT);
    }
    void TearDown() override {
        // A text field left active stops every key, so it is dropped in case a test ended before
        // doing so itself.
        DROP_TEXT_ENTRY();
        builders_.Restore();
        ResetState();
        ScreenTest::TearDown();
    }

    void Use(UiBuilderKind kind, int32_t code, UiBuilder builder) { builders_.Use(kind, code, builder); }

    // Puts back the flags that gate the keys and the traces that the keys and the back button
    // leave. Films, cash, options, an active text field and an open screen are not touched, so a
    // loop has to set or close those itself.
    static void ResetState() {
        g_modalPanel = 0;
        g_weekReportTour = 0;
        g_weekChanging = 0;
        g_selectedLotArea = 0;
        g_filmSwitchAllowed = 1;
        g_newFilmPanelOpen = 0;
        g_buildingMapOpen = 0;
        g_lot3dActive = 0;
        g_actorNegotiating = 0;
        g_actressNegotiating = 0;
        g_lotWalkers[0] = LotWalker{};
        g_lotCharacters[0] = LotCharacter{};
        g_cameraFastFollow = 0;
        // The week starts now, which gives the tests a fresh value to compare against. Code that
        // remembers the start must read it after this call.
        g_weekStartTick = GetTickCount();
        g_clockRunning = 0;
    }

    // A film of the player in a stage, with its crew slots empty.
    static void PlayerFilm(int32_t film, int32_t stage) {
        g_films[film].owner = 0;
        g_films[film].stage = stage;
    }

    void OpenScreen(int32_t screen) {
        // With a building screen open the lot view no longer takes input, which is what turns the
        // area keys off.
        g_lotViewActive = 0;
        OPEN_SCREEN(screen);
    }

    // Ending the week does not raise g_week at once; it moves the week's start back by exactly one
    // week length, and the week clock does the rest on its next run.
    static bool WeekEnded(uint32_t start) { return g_weekStartTick == start - WEEK_LENGTH_MS; }

    BuilderSwaps builders_;
};

TEST_F(GlobalInputTest, KeysActOnReleaseOnly) {
    const uint32_t start = g_weekStartTick;
    // Three presses without a release stand for a key held down and repeating. The week must not
    // end until the key comes up.
    for (int repeat = 0; repeat < 3; ++repeat) {
        driver.KeyDown(VK_SPACE);
    }
    EXPECT_EQ(g_weekStartTick, start);
    driver.KeyUp(VK_SPACE);
    EXPECT_TRUE(WeekEnded(start));
}

// Every key against the four gates. The end-week keys and the film switches
// stop under a modal panel (the switches refuse themselves); the option keys
// and M do not. A text field, the tour and the week change stop every key.
TEST_F(GlobalInputTest, EveryKeyAgainstTheGates) {
    // GATE_COUNT is no gate but the end of the loop below. NONE comes first, so each key is shown
    // to work before it is shown to be stopped.
    enum Gate {
        NONE,
        MODAL,
        TYPING,
        TOUR,
        WEEK_CHANGING,
        GATE_COUNT
    };
    struct KeyCase {
        const char* name;
        int key;
        // Tells from the globals whether the key did its work. The lambdas hold references to
        // start and before, so these are declared ahead of the table and renewed in every round.
        std::function<bool()> acted;
        bool actsUnderModal;
    };
    // Films 0..4 of the player; 0 current. Area 1 holds films 0, 2 and 3.
    const int32_t stages[] = {STAGE_IN_DEVELOPMENT, STAGE_IN_PRE_PRODUCTION, STAGE_IN_DEVELOPMENT,
                              STAGE_IN_DEVELOPMENT, STAGE_IN_PRE_PRODUCTION};
    for (int32_t film = 0; film < 5; ++film) {
        PlayerFilm(film, stages[film]);
    }
    uint32_t start = 0;
    OptionsBlock before{};
    // From film 0, Page Up goes on to 1 and Page Down wraps round to 4. Home and End stay within
    // films 0, 2 and 3, so they reach 2 and 3. Key '3' selects area 2, because areas count from 0.
    const std::vector<KeyCase> cases = {
        {"Space", VK_SPACE, [&] { return WeekEnded(start); }, false},
        {"N", 'N', [&] { return WeekEnded(start); }, false},
        {"Page Up", VK_PRIOR, [] { return g_currentFilm == 1; }, false},
        {"Page Down", VK_NEXT, [] { return g_currentFilm == 4; }, false},
        {"Home", VK_HOME, [] { return g_currentFilm == 2; }, false},
        {"End", VK_END, [] { return g_currentFilm == 3; }, false},
        {"3", '3', [] { return g_selectedLotArea == 2; }, false},
        {"M", 'M', [] { return g_cameraFastFollow == 1; }, true},
        {"P", 'P', [&] { return g_options.screensOnly != before.screensOnly; }, true},
        {"S", 'S', [&] { return g_options.shadows != before.shadows; }, true},
        {"T", 'T', [&] { return g_options.tooltips != before.tooltips; }, true},
        {"W", 'W', [&] { return g_options.weeklyReport != before.weeklyReport; }, true},
    };
    // Declared outside the loops because the text entry is given this buffer to work on and must
    // not outlive it.
    char typed[32] = "";
    for (const KeyCase& keyCase : cases) {
        for (int gate = NONE; gate < GATE_COUNT; ++gate) {
            SCOPED_TRACE(std::string(keyCase.name) + ", gate " + std::to_string(gate));
            ResetState();
            // Set after ResetState, which would clear both. Area 1 is the one holding films 0, 2
            // and 3, and M needs the 3D lot.
            g_selectedLotArea = 1;
            g_lot3dActive = 1;
            g_currentFilm = 0;
            g_options = OPTIONS_DEFAULTS;
            g_options.tutorial = 0;
            // Taken after the options are back at their defaults, so that a changed option can be
            // put down to this round's key.
            before = g_options;
            start = g_weekStartTick;
            switch (gate) {
            case MODAL:
                g_modalPanel = 1;
                break;
            case TYPING:
                BEGIN_TEXT_ENTRY(100.0f, 100.0f, FONT_F, "x", 20, typed, sizeof(typed));
                ASSERT_EQ(g_textEntryActive, 1);
                break;
            case TOUR:
                g_weekReportTour = 1;
                break;
            case WEEK_CHANGING:
                g_weekChanging = 1;
                break;
            default:
                break;
            }
            driver.KeyPress(keyCase.key);
            // With no gate every key acts. Under the modal panel P still acts and Space does not;
            // under the other three gates no key does.
            const bool expected = gate == NONE || (gate == MODAL && keyCase.actsUnderModal);
            EXPECT_EQ(keyCase.acted(), expected);
            // ResetState does not end a text entry, so without this the typing gate would stop the
            // keys of the next round as well.
            DROP_TEXT_ENTRY();
        }
    }
}

TEST_F(GlobalInputTest, AreaKeysOnlyInTheLotView) {
    for (int key = '1'; key <= '6'; ++key) {
        driver.KeyPress(key);
        // Key '1' selects area 0 and key '6' area 5, which is where the loop leaves the selection.
        EXPECT_EQ(g_selectedLotArea, key - '1');
    }
    // Keypad digits are other keys.
    driver.KeyPress(VK_NUMPAD0 + 2);
    // Taken for a digit, keypad 3 would have selected area 2. The selection staying at 5 shows
    // that it was ignored.
    EXPECT_EQ(g_selectedLotArea, 5);

    OpenScreen(SCREEN_FINANCE_OFFICE);
    driver.KeyPress('2');
    EXPECT_EQ(g_selectedLotArea, 5);
}

TEST_F(GlobalInputTest, MCentresOnThePlayerOnlyOverThe3dLot) {
    g_lotCharacters[0].cellX = 10;
    g_lotCharacters[0].cellZ = 4;
    driver.KeyPress('M');
    // Over the flat lot the key does nothing, although the character already has a place to look
    // at.
    EXPECT_EQ(g_cameraFastFollow, 0);
    g_lot3dActive = 1;
    driver.KeyPress('M');
    EXPECT_EQ(g_cameraFastFollow, 1);
    // Cells are turned into world units at 32 to a cell: 10 * 32 = 320 along x and 4 * 32 = 128
    // along z.
    EXPECT_FLOAT_EQ(g_followLookAt.x, 320.0f);
    EXPECT_FLOAT_EQ(g_followLookAt.z, 128.0f);
}

TEST_F(GlobalInputTest, KAddsMoneyOnlyWithTheMarkerAndEndsTheWeekUnlessModal) {
    struct KCase {
        bool marker;
        bool modal;
        int64_t cashAfter;
        bool weekEnded;
    };
    // The two effects are independent: the marker file decides about the money and the modal panel
    // about the week. With both present, the money comes and the week goes on.
    const KCase cases[] = {
        {false, false, 0, true},
        {true, false, CHEAT_CASH, true},
        {true, true, CHEAT_CASH, false},
        {false, true, 0, false},
    };
    std::filesystem::create_directories("dat");
    for (const KCase& k : cases) {
        SCOPED_TRACE(std::string(k.marker ? "marker" : "no marker") + (k.modal ? ", modal" : ""));
        ResetState();
        // ResetState leaves the cash alone, so the money of the case before is taken away here.
        g_companies[0].cash = 0;
        if (k.marker) {
            // An empty file is enough, since its presence is what counts. The temporary stream
            // closes at the end of the statement, so the file is on disk before the key is
            // pressed.
            std::ofstream("dat/cheat.dat") << "";
        } else {
            std::filesystem::remove("dat/cheat.dat");
        }
        g_modalPanel = k.modal ? 1 : 0;
        const uint32_t start = g_weekStartTick;
        driver.KeyPress('K');
        EXPECT_EQ(g_companies[0].cash, k.cashAfter);
        EXPECT_EQ(WeekEnded(start), k.weekEnded);
    }
}

TEST_F(GlobalInputTest, SeveralEndWeekPressesBeforeTheClockRunEndOneWeek) {
    // With the autosave and the weekly report off, the change of week runs without a save or a
    // report coming into it.
    g_options.autosave = 0;
    g_options.weeklyReport = 0;
    driver.KeyPress(VK_SPACE);
    driver.KeyPress('N');
    driver.KeyPress(VK_SPACE);
    // The presses have moved the week's start back, but the week itself does not change until the
    // clock runs.
    EXPECT_EQ(g_week, 0);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 1);
    // A second run directly afterwards must not find another week to end, which it would if the
    // three presses had added up.
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 1);
}

TEST_F(GlobalInputTest, OptionKeysWriteTheOptionsFile) {
    struct OptionCase {
        int key;
        // A pointer to member lets one loop both read the option and work out its place in the
        // file.
        uint8_t OptionsBlock::*field;
    };
    const OptionCase cases[] = {
        {'P', &OptionsBlock::screensOnly},
        {'S', &OptionsBlock::shadows},
        {'T', &OptionsBlock::tooltips},
        {'W', &OptionsBlock::weeklyReport},
    };
    for (const OptionCase& option : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(option.key)));
        const uint8_t was = g_options.*option.field;
        driver.KeyPress(option.key);
        ASSERT_EQ(g_options.*option.field, was ^ 1);
        const std::vector<uint8_t> file = ReadOptionsFile();
        // Checked with ASSERT because the file is indexed below; a missing or short file must stop
        // the test here.
        ASSERT_EQ(file.size(), OPTIONS_BLOCK_SIZE);
        // The options file is an image of the block in memory, so a field's distance from the
        // start of g_options is also its position in the file.
        const size_t offset = reinterpret_cast<const uint8_t*>(&(g_options.*option.field)) -
                              reinterpret_cast<const uint8_t*>(&g_options);
        EXPECT_EQ(file[offset], was ^ 1);
    }
}

TEST_F(GlobalInputTest, PIsRefusedWhileAScreenIsOpen) {
    OpenScreen(SCREEN_FINANCE_OFFICE);
    driver.KeyPress('P');
    EXPECT_EQ(g_options.screensOnly, 0);
    // A refused key must not write the options either, so no file exists until S is pressed below.
    EXPECT_FALSE(std::filesystem::exists("saves/zok.opt"));
    // The other option keys work on a screen too.
    driver.KeyPress('S');
    EXPECT_EQ(g_options.shadows, 0);
    EXPECT_EQ(ReadOptionsFile().size(), OPTIONS_BLOCK_SIZE);
}

TEST_F(GlobalInputTest, BackButtonReturnsToTheLotView) {
    g_currentFilm = 0;
    OpenScreen(SCREEN_FINANCE_OFFICE);
    // Cleared by hand, so that the value 1 after the click can come from nothing but the way back.
    g_filmSwitchAllowed = 0;
    ASSERT_TRUE(ScreenDriver::Loaded(SLOT_BACK_BUTTON));
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_screen, SCREEN_FINANCE_OFFICE);  // kept
    EXPECT_EQ(g_lotViewActive, 1);
    EXPECT_EQ(g_filmSwitchAllowed, 1);
    EXPECT_EQ(g_messageHandler, STAND_IN_SCREEN_INPUT);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_BACK_BUTTON));
    // The flat lot's figure walks out of the building.
    EXPECT_EQ(g_lotWalkers[0].moving, 1);
    EXPECT_EQ(g_lotWalkers[0].enteringStop, 2);
}

TEST_F(GlobalInputTest, BackButtonOfTheNewFilmPanelClearsItsFlagInstead) {
    g_newFilmPanelOpen = 1;
    OpenScreen(SCREEN_NEW_FILM);
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_newFilmPanelOpen, 0);
    EXPECT_EQ(g_screenOpen, 0);
    // Closing the panel is not leaving a building, so the figure on the lot stays where it is,
    // unlike after the finance office.
    EXPECT_EQ(g_lotWalkers[0].moving, 0);
    EXPECT_EQ(g_lotWalkers[0].enteringStop, 0);
}

TEST_F(GlobalInputTest, BackButtonWithTheMapOpenReturnsToTheMap) {
    g_buildingMapOpen = 1;
    OpenScreen(SCREEN_FINANCE_OFFICE);
    g_filmSwitchAllowed = 0;
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 1);
    // The map replaces the office without a stop at the lot, so a screen is still open after the
    // click.
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_filmSwitchAllowed, 1);
    // The lot view's own return did not run.
    EXPECT_EQ(g_lotViewActive, 0);
    // The figure is still sent out of the building, even though the map covers the lot.
    EXPECT_EQ(g_lotWalkers[0].enteringStop, 2);
}

TEST_F(GlobalInputTest, BackButtonIsRefusedUnderAModalPanelOrTheTour) {
    OpenScreen(SCREEN_FINANCE_OFFICE);
    g_modalPanel = 1;
    // ClickSlot succeeds when the click was delivered, not when it was obeyed; the refusal shows
    // in the screen staying open.
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 1);
    g_modalPanel = 0;
    g_weekReportTour = 1;
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 1);
    g_weekReportTour = 0;
    // With both gates lifted the same click closes the screen, which proves that the gates were
    // what held it.
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 0);
}

TEST_F(GlobalInputTest, HandCursorOverTheBackButtonUnlessModal) {
    g_app.windowed = 0;  // full screen: the pointing cursor sprite
    OpenScreen(SCREEN_FINANCE_OFFICE);
    const ScreenPoint centre = ScreenDriver::Centre(SLOT_BACK_BUTTON);
    // A known cursor to start from, so that the check under the modal panel shows the button
    // leaving it unchanged.
    g_app.SelectCursor(CURSOR_ARROW);
    g_modalPanel = 1;
    driver.MoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_EQ(g_app.currentCursor, CURSOR_ARROW);
    g_modalPanel = 0;
    driver.MoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_EQ(g_app.currentCursor, CURSOR_POINT);
    // A point well away from the button, which is loaded at 210, 565; leaving the button must
    // bring the arrow back.
    driver.MoveTo(20, 300);
    EXPECT_EQ(g_app.currentCursor, CURSOR_ARROW);
}

// Talks with a lead are withdrawn when the trailer is left in pre-production
// or production; in development the offer stands and the player just leaves.
TEST_F(GlobalInputTest, TalksWithdrawnOnlyInStagesTwoAndThree) {
    struct TalksCase {
        int32_t screen;
        int32_t stage;
        bool actorTalks;
        bool actressTalks;
        int32_t actorCount;
        int32_t actressCount;
        // The code of the trailer whose talks are withdrawn, or 0 when none are.
        int32_t withdrawn;
    };
    // Talks are withdrawn when four things hold together: the trailer is that of the lead in
    // question, talks are on, the film has at least one such role, and its stage is pre-production
    // or production. Most rows below break one of these and expect 0.
    const TalksCase cases[] = {
        {SCREEN_ACTORS_TRAILER, STAGE_IN_PRE_PRODUCTION, true, false, 1, 0, SCREEN_ACTORS_TRAILER},
        {SCREEN_ACTORS_TRAILER, STAGE_IN_PRODUCTION, true, false, 1, 0, SCREEN_ACTORS_TRAILER},
        {SCREEN_ACTORS_TRAILER, STAGE_IN_DEVELOPMENT, true, false, 1, 0, 0},
        {SCREEN_ACTORS_TRAILER, STAGE_IN_POST_PRODUCTION, true, false, 1, 0, 0},
        {SCREEN_ACTORS_TRAILER, STAGE_IN_PRE_PRODUCTION, false, false, 1, 0, 0},
        {SCREEN_ACTORS_TRAILER, STAGE_IN_PRE_PRODUCTION, true, false, 0, 0, 0},
        // The other trailer's talks are not this screen's.
        {SCREEN_ACTORS_TRAILER, STAGE_IN_PRE_PRODUCTION, false, true, 0, 1, 0},
        {SCREEN_ACTRESSES_TRAILER, STAGE_IN_PRODUCTION, false, true, 0, 1,
         SCREEN_ACTRESSES_TRAILER},
        {SCREEN_ACTRESSES_TRAILER, STAGE_IN_DEVELOPMENT, false, true, 0, 1, 0},
        {SCREEN_ACTRESSES_TRAILER, STAGE_IN_PRE_PRODUCTION, true, false, 1, 0, 0},
        {SCREEN_FINANCE_OFFICE, STAGE_IN_PRE_PRODUCTION, true, true, 1, 1, 0},
    };
    for (const TalksCase& t : cases) {
        SCOPED_TRACE("screen " + std::to_string(t.screen) + ", stage " + std::to_string(t.stage));
        // Comes first in the round, because it clears both negotiation flags that the case sets
        // further down.
        ResetState();
        PlayerFilm(0, t.stage);
        g_currentFilm = 0;
        g_films[0].actorCount = t.actorCount;
        g_films[0].actressCount = t.actressCount;
        g_actorNegotiating = t.actorTalks ? 1 : 0;
        g_actressNegotiating = t.actressTalks ? 1 : 0;
        OpenScreen(t.screen);
        // Asked before the click, while the trailer is still the open screen; afterwards there is
        // nothing left to leave.
        EXPECT_EQ(TALKS_WITHDRAWN_ON_LEAVING(), t.withdrawn);
        ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
        // The way out is free whether or not talks are withdrawn.
        EXPECT_EQ(g_screenOpen, 0);
    }
    // A current film outside the table has no talks to withdraw.
    g_currentFilm = INDEX_NONE;
    g_actorNegotiating = 1;
    OpenScreen(SCREEN_ACTORS_TRAILER);
    EXPECT_EQ(TALKS_WITHDRAWN_ON_LEAVING(), 0);
}

}  // namespace
