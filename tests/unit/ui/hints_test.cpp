// The tutorial hints on the null device through the screen driver: the advice
// chosen by code and by the current film's state, the panel's slots, place
// and colours, its removal, and F7 switching the option and writing the
// options file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "lot/lot_mode.h"
#include "support/screen_driver.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {


// Stands in for the lot's builder under MODE_LOT. It raises only the lot-active flag and installs
// a handler that ignores messages, so a test that enters the lot needs none of its pictures.
// F7OnOutsideTheLotShowsNothing relies on this flag not being set until SWITCH_MODE runs the
// builder.
void BUILD_STAND_IN_LOT() {
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(IGNORE_MESSAGE);
}

void BUILD_STAND_IN_SCREEN() {
    SET_MESSAGE_HANDLER(IGNORE_MESSAGE);
}

// Returning a std::string makes the comparisons in the tests go by content, not by pointer.
std::string Text(int32_t id) {
    return GET_TEXT(id);
}

class HintsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The picture is written before FillStore runs, since the store list names it. A flat
        // colour is enough, because the tests check slots, rectangles and places, not pixels.
        WriteScreenTga(
            HINT_PANEL_FILE, HINT_PANEL_TEXTURE_WIDTH, HINT_PANEL_TEXTURE_HEIGHT,
            ScreenFill(HINT_PANEL_TEXTURE_WIDTH, HINT_PANEL_TEXTURE_HEIGHT, 0xFF204060u));
        // As the only entry in the list, the panel's picture gets store index 0, which
        // PanelSlotsTextsAndColours checks.
        WriteStoreList({HINT_PANEL_FILE});
        ASSERT_TRUE(driver.FillStore());
        Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        for (int32_t screen : {SCREEN_ACTORS_TRAILER, SCREEN_MAKE_UP_SHOP, SCREEN_FINANCE_OFFICE}) {
            Use(UI_BUILDER_SCREEN, screen, BUILD_STAND_IN_SCREEN);
        }
        g_options = OPTIONS_DEFAULTS;
        ResetState();
    }
    void TearDown() override {
        builders_.Restore();
        ResetState();
        ScreenTest::TearDown();
    }
    void Use(UiBuilderKind kind, int32_t code, UiBuilder builder) { builders_.Use(kind, code, builder); }
    // Clears the globals that the choice of advice reads, but not the films or g_currentFilm; the
    // table test resets those itself. Clearing g_hintShown changes the flag alone and unloads no
    // sprite slot.
    static void ResetState() {
        g_hintShown = 0;
        g_selectedLotArea = 0;
        g_newFilmPanelOpen = 0;
        g_newFilmStep = 0;
        g_textEntryActive = 0;
        // Zeroed genre levels mean that no genre is planned, which is the starting point for texts
        // 990 and 997.
        std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
        for (int32_t& state : g_screenState) {
            state = 0;
        }
    }
    BuilderSwaps builders_;
};

// Film 0 of the player, as CREATE_FILM leaves it in a stage: nobody hired,
// nothing chosen.
FilmRecord& PlayerFilm(int32_t stage) {
    // Only the owner, the stage and the current film are written. Roles and levels keep whatever
    // the record held, so nobody is hired only if the film table was reset beforehand. A second
    // call returns the same record.
    FilmRecord& film = g_films[0];
    film.owner = 0;
    film.stage = stage;
    g_currentFilm = 0;
    return film;
}

// Fills the two roles that the lot advice asks for first. The numbers need only differ from
// INDEX_NONE, as nothing here looks the people up.
void HireDevelopment(FilmRecord& f) {
    f.screenwriter = 1;
    f.director = 2;
}

// Fills everything that the stage 2 advice asks for. A costume level of 0 counts as chosen: with
// it the lot gives 966, while INDEX_NONE in the same field gives 964.
void HirePreProduction(FilmRecord& f) {
    f.dop = 3;
    f.leadActor = 4;
    f.leadActress = 5;
    f.restOfCastHired = 1;
    f.costumeLevel = 0;
    f.makeupLevel = 1;
}

// Books all the post-production parts. A sound level of 0 is a booking too, since only INDEX_NONE
// marks a part as not booked.
void BookPostProduction(FilmRecord& f) {
    f.editor = 6;
    f.composer = 7;
    f.soundLevel = 0;
    f.soundFxLevel = 1;
    f.cgiLevel = 2;
    f.specialFxLevel = 3;
}

TEST_F(HintsTest, AdviceByCodeAndFilmState) {
    // One row of the table: the name labels a failure, arrange sets up the state after a full
    // reset, and text is the id of the advice expected for code.
    struct AdviceCase {
        const char* name;
        int32_t code;
        std::function<void()> arrange;
        int32_t text;
    };
    const std::vector<AdviceCase> cases = {
        // The lot view names the first step not done.
        {"no film slot", MODE_LOT, [] { g_currentFilm = 0; }, 956},
        {"nothing hired", MODE_LOT, [] { PlayerFilm(1); }, 957},
        {"no writer beats everything", MODE_LOT,
         [] {
             // Everything except the screenwriter is filled, yet the advice is still 957, so the
             // missing writer is looked for before the later steps.
             FilmRecord& f = PlayerFilm(2);
             f.director = 2;
             HirePreProduction(f);
             BookPostProduction(f);
         },
         957},
        {"no director", MODE_LOT, [] { PlayerFilm(1).screenwriter = 1; }, 958},
        {"developing", MODE_LOT, [] { HireDevelopment(PlayerFilm(1)); }, 959},
        {"no d of p", MODE_LOT, [] { HireDevelopment(PlayerFilm(2)); }, 960},
        {"no costumes", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(2);
             HireDevelopment(f);
             HirePreProduction(f);
             f.costumeLevel = INDEX_NONE;
         },
         964},
        {"no rest of cast", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(2);
             HireDevelopment(f);
             HirePreProduction(f);
             f.restOfCastHired = INDEX_NONE;
         },
         963},
        {"crew complete", MODE_LOT,
         [] {
             // The hires are the same as in the shooting case below. Only the stage differs, and
             // it moves the advice from 966 at stage 2 to 967 at stage 3.
             FilmRecord& f = PlayerFilm(2);
             HireDevelopment(f);
             HirePreProduction(f);
         },
         966},
        {"shooting", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(3);
             HireDevelopment(f);
             HirePreProduction(f);
         },
         967},
        {"no editor", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(4);
             HireDevelopment(f);
             HirePreProduction(f);
         },
         968},
        {"sound effects before sound", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(4);
             HireDevelopment(f);
             HirePreProduction(f);
             BookPostProduction(f);
             // Two parts are missing at once, so the case fixes their order: the answer is 970,
             // the text for the sound effects.
             f.soundLevel = INDEX_NONE;
             f.soundFxLevel = INDEX_NONE;
         },
         970},
        {"post booked", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(4);
             HireDevelopment(f);
             HirePreProduction(f);
             BookPostProduction(f);
         },
         974},
        {"released nowhere", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(5);
             HireDevelopment(f);
             HirePreProduction(f);
             BookPostProduction(f);
         },
         975},
        {"tv unsold", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(5);
             HireDevelopment(f);
             HirePreProduction(f);
             BookPostProduction(f);
             // With both cinema releases set, the advice moves on from 975 to 977. It reaches 979
             // in the next case, once the TV sale and the video release are set as well.
             f.usReleaseWeek = 3;
             f.intReleaseWeek = 4;
         },
         977},
        {"out everywhere", MODE_LOT,
         [] {
             FilmRecord& f = PlayerFilm(5);
             HireDevelopment(f);
             HirePreProduction(f);
             BookPostProduction(f);
             f.usReleaseWeek = 3;
             f.intReleaseWeek = 4;
             f.tvSold = 1;
             f.videoReleaseWeek = 6;
         },
         979},
        // The In-development Office.
        {"office typing", SCREEN_IN_DEVELOPMENT_OFFICE,
         [] {
             PlayerFilm(3);
             g_newFilmPanelOpen = 1;
             // Active text entry takes precedence over the plan: the same open panel without it
             // gives 990.
             g_textEntryActive = 1;
         },
         989},
        {"office plan without genre", SCREEN_IN_DEVELOPMENT_OFFICE,
         [] {
             PlayerFilm(3);
             g_newFilmPanelOpen = 1;
         },
         990},
        {"office plan with genre", SCREEN_IN_DEVELOPMENT_OFFICE,
         [] {
             PlayerFilm(3);
             g_newFilmPanelOpen = 1;
             // One genre level above zero is enough to turn 990 into 991.
             g_filmPlan.genreLevels[4] = 2;
         },
         991},
        {"office writer and director", SCREEN_IN_DEVELOPMENT_OFFICE,
         [] { HireDevelopment(PlayerFilm(1)); }, 992},
        {"office director only", SCREEN_IN_DEVELOPMENT_OFFICE, [] { PlayerFilm(1).director = 2; },
         993},
        // The new-film panel.
        {"panel typing at step 3", SCREEN_NEW_FILM,
         [] {
             // Typing outranks the step here as well: step 3 gives 994 with text entry active and
             // 999 without it.
             g_newFilmStep = 3;
             g_textEntryActive = 1;
         },
         994},
        {"panel step 0", SCREEN_NEW_FILM, [] {}, 995},
        {"panel step 1", SCREEN_NEW_FILM, [] { g_newFilmStep = 1; }, 996},
        {"panel step 2", SCREEN_NEW_FILM, [] { g_newFilmStep = 2; }, 997},
        {"panel step 2 with genre", SCREEN_NEW_FILM,
         [] {
             g_newFilmStep = 2;
             g_filmPlan.genreLevels[0] = 1;
         },
         998},
        {"panel step 3", SCREEN_NEW_FILM, [] { g_newFilmStep = 3; }, 999},
        {"panel step 4", SCREEN_NEW_FILM, [] { g_newFilmStep = 4; }, 1000},
        // The Pre-production Board and the Post-production Office by stage.
        {"board in development", SCREEN_PRE_PRODUCTION_BOARD,
         [] {
             // The stage is decisive: all the pre-production choices are made, but a film at stage
             // 1 still gets 1017 and not the 1018 of a complete board.
             FilmRecord& f = PlayerFilm(1);
             HirePreProduction(f);
         },
         1017},
        {"board complete", SCREEN_PRE_PRODUCTION_BOARD, [] { HirePreProduction(PlayerFilm(2)); },
         1018},
        {"board missing", SCREEN_PRE_PRODUCTION_BOARD, [] { PlayerFilm(2).dop = 3; }, 1019},
        {"post in production", SCREEN_POST_PRODUCTION_OFFICE,
         [] { BookPostProduction(PlayerFilm(3)); }, 1033},
        {"post all started", SCREEN_POST_PRODUCTION_OFFICE,
         [] {
             // No part is booked in this film. The advice 1034 comes from progress alone, with
             // each of the six parts at its own first-level value.
             FilmRecord& f = PlayerFilm(4);
             const float firstLevel[6] = {5.0f, 2.0f, 8.0f, 8.0f, 6.0f, 4.0f};
             for (int part = 0; part < 6; ++part) {
                 f.postProgress[part] = firstLevel[part];
             }
         },
         1034},
        {"post booked", SCREEN_POST_PRODUCTION_OFFICE, [] { BookPostProduction(PlayerFilm(4)); },
         1035},
        {"post missing", SCREEN_POST_PRODUCTION_OFFICE, [] { PlayerFilm(4).editor = 6; }, 1036},
        // Pages and single-field screens.
        {"league page 2", SCREEN_CURRENT_POSITION_BUILDING, [] { g_screenState[8] = 2; }, 981},
        {"league page 0", SCREEN_CURRENT_POSITION_BUILDING, [] {}, 982},
        {"news page 3", SCREEN_NEWS_STAND, [] { g_screenState[9] = 3; }, 985},
        {"news page 5", SCREEN_NEWS_STAND, [] { g_screenState[9] = 5; }, 986},
        {"actor none", SCREEN_ACTORS_TRAILER, [] { PlayerFilm(2); }, 1007},
        {"actress set", SCREEN_ACTRESSES_TRAILER, [] { PlayerFilm(2).leadActress = 5; }, 1010},
        {"cast hired", SCREEN_REST_OF_CAST_HUT, [] { PlayerFilm(2).restOfCastHired = 1; }, 1012},
        {"dvd not begun", SCREEN_DVD_WAREHOUSE, [] { PlayerFilm(5); }, 1041},
        {"critics", SCREEN_CRITICS_SCREENING, [] {}, 1046},
        // A current film outside the table has nobody and nothing.
        {"film outside the table", SCREEN_ACTORS_TRAILER, [] { g_currentFilm = INDEX_NONE; }, 1007},
        {"film outside, lot", MODE_LOT,
         [] {
             // Film 0 is made the player's before the current index leaves the table. The advice
             // is then 957, as for a film with nobody hired, and not the 956 given after a plain
             // reset.
             PlayerFilm(1);
             g_currentFilm = INDEX_NONE;
         },
         957},
    };
    for (const AdviceCase& advice : cases) {
        SCOPED_TRACE(advice.name);
        // Cases write to the same film and globals, so all of them are reset before arrange runs.
        // Otherwise the hires of one case would carry over into the next.
        RESET_FILMS();
        // Many cases never set the current film, and one that ran earlier may have left it at
        // INDEX_NONE.
        g_currentFilm = 0;
        ResetState();
        advice.arrange();
        // The marker keeps a stale text from passing. Two neighbouring cases both expect 957, so
        // without it the second would succeed even if nothing were composed.
        std::strcpy(g_messageText, "before");
        ASSERT_EQ(HINT_HAS_ADVICE(advice.code), 1);
        COMPOSE_HINT_TEXT(advice.code);
        EXPECT_EQ(std::string(g_messageText), Text(advice.text));
        // If a text were missing from the language table, both sides above could be empty and
        // still match. This check rules that out.
        ASSERT_FALSE(Text(advice.text).empty());
    }
}

TEST_F(HintsTest, PostProductionAdviceStampsTheStartWeeks) {
    FilmRecord& f = PlayerFilm(4);
    // The start weeks must be unset first, because the test tells a stamped part from an untouched
    // one by INDEX_NONE.
    for (int32_t& week : f.postStarted) {
        week = INDEX_NONE;  // as a new film has them
    }
    f.postProgress[0] = 5.0f;  // editing at level 1, the others not started
    g_year = 2;
    g_week = 7;
    // Called for its side effect on the film: composing this screen's advice also records when a
    // part started.
    COMPOSE_HINT_TEXT(SCREEN_POST_PRODUCTION_OFFICE);
    // Weeks are counted from the start of year 1, at 52 a year, so week 7 of year 2 is 52 + 7 =
    // 59.
    EXPECT_EQ(f.postStarted[0], 52 + 7);
    EXPECT_EQ(f.postStarted[1], INDEX_NONE);
}

TEST_F(HintsTest, CodesWithoutAdviceRemoveThePanel) {
    PlayerFilm(1);
    // Proves first that this code does show a panel, so the loop below has something to remove.
    SHOW_HINT(SCREEN_FINANCE_OFFICE);
    ASSERT_EQ(g_hintShown, 1);
    ASSERT_TRUE(ScreenDriver::Loaded(SLOT_HINT_PANEL));
    // Screens and modes go through the same code parameter, so the list mixes both kinds.
    for (int32_t code : {SCREEN_BUILDING_MAP, SCREEN_OPTIONS, SCREEN_GAME_MENU,
                         SCREEN_PEOPLE_EDITOR, 23, 24, 37, 43, 45, 48, 7, 51, MODE_MAIN_MENU}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(HINT_HAS_ADVICE(code), 0);
        // The previous pass removed the panel, so it is shown again. Without this the checks after
        // SHOW_HINT(code) would hold even if that call did nothing.
        SHOW_HINT(SCREEN_FINANCE_OFFICE);
        // Written after the finance office's advice, so the single space expected below can only
        // come from the call for the code under test.
        std::strcpy(g_messageText, "before");
        SHOW_HINT(code);
        EXPECT_EQ(g_hintShown, 0);
        for (int32_t slot = SLOT_HINT_FIRST; slot <= SLOT_HINT_LAST; ++slot) {
            ASSERT_FALSE(ScreenDriver::Loaded(slot)) << slot;
        }
        // The message lines are cleared all the same.
        EXPECT_EQ(std::string(g_messageText), " ");
    }
}

TEST_F(HintsTest, PanelSlotsTextsAndColours) {
    PlayerFilm(1);
    // A scheme other than the hint's own is active beforehand. The white text checked below
    // therefore shows that the panel picks its own colours, and the comparison at the end that it
    // puts the caller's scheme back.
    USE_RED_TEXT_COLOURS();
    const TextColourScheme before = g_textColours;
    SHOW_HINT(SCREEN_AWARDS_BUILDING);
    EXPECT_EQ(g_hintShown, 1);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_HINT_PANEL));
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_HINT_PANEL), 0);
    // The panel takes the top left part of its texture, whose size is given by separate constants.
    const SpriteRect source = ScreenDriver::SourceRect(SLOT_HINT_PANEL);
    EXPECT_EQ(source.left, 0);
    EXPECT_EQ(source.top, 0);
    EXPECT_EQ(source.right, HINT_PANEL_WIDTH);
    EXPECT_EQ(source.bottom, HINT_PANEL_HEIGHT);
    EXPECT_EQ(ScreenDriver::Text(SLOT_HINT_TITLE), Text(HINT_TITLE_TEXT));
    // This number lies inside the hint range but stays empty, which is why the loop over the range
    // skips it.
    EXPECT_FALSE(ScreenDriver::Loaded(1972));
    // The advice, wrapped into lines of at most 25 characters, read back in order.
    std::string joined;
    for (int32_t k = 0; k < 16; ++k) {
        const std::string line = ScreenDriver::Text(SLOT_HINT_LINE_FIRST + k);
        EXPECT_LE(line.size(), 25u) << k;
        // Unused lines hold a single space, not an empty string. Leaving them out and joining the
        // rest with one space rebuilds the advice as it was before wrapping.
        if (line != " ") {
            joined += (joined.empty() ? "" : " ") + line;
        }
    }
    EXPECT_EQ(joined, Text(988));
    for (int32_t slot = SLOT_HINT_FIRST; slot <= SLOT_HINT_LAST; ++slot) {
        if (slot == 1972) {
            continue;
        }
        EXPECT_FALSE(ScreenDriver::Clickable(slot)) << slot;
    }
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_HINT_TITLE), 0xFFFFFFFFu);
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_HINT_TITLE), 0xFF000000u);
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_HINT_LINE_FIRST), 0xFFFFFFFFu);
    EXPECT_EQ(std::memcmp(&g_textColours, &before, sizeof(before)), 0);
}

TEST_F(HintsTest, PanelPositionByCodeAndLotArea) {
    struct PlaceCase {
        int32_t code;
        int32_t area;
        float x;
        float y;
    };
    // The lot area matters only for MODE_LOT: area 2 moves the lot's panel to x 10, while the
    // finance office stays at 587 with the same area. In the lot, areas 1, 2, 4 and 5 use the left
    // side, and 0 and 3 the right.
    const PlaceCase cases[] = {
        {SCREEN_MAKE_UP_SHOP, 0, 587, 113},
        {SCREEN_REST_OF_CAST_HUT, 3, 587, 113},
        {SCREEN_ACTORS_TRAILER, 0, 3, 109},
        {SCREEN_ACTRESSES_TRAILER, 2, 3, 109},
        {SCREEN_FINANCE_OFFICE, 2, 587, 327},
        {SCREEN_NEW_FILM, 1, 587, 327},
        {MODE_LOT, 0, 587, 327},
        {MODE_LOT, 1, 10, 327},
        {MODE_LOT, 2, 10, 327},
        {MODE_LOT, 3, 587, 327},
        {MODE_LOT, 4, 10, 327},
        {MODE_LOT, 5, 10, 327},
    };
    PlayerFilm(2);
    for (const PlaceCase& place : cases) {
        SCOPED_TRACE("code " + std::to_string(place.code) + ", area " + std::to_string(place.area));
        g_selectedLotArea = place.area;
        // The panel from the previous row is still up, so this also checks that a shown panel
        // moves to its new place.
        SHOW_HINT(place.code);
        const ScreenPoint panel = ScreenDriver::Position(SLOT_HINT_PANEL);
        EXPECT_FLOAT_EQ(panel.x, place.x);
        EXPECT_FLOAT_EQ(panel.y, place.y);
        const ScreenPoint title = ScreenDriver::Position(SLOT_HINT_TITLE);
        EXPECT_FLOAT_EQ(title.x, place.x + 10);
        EXPECT_FLOAT_EQ(title.y, place.y + 11);
        const ScreenPoint last = ScreenDriver::Position(SLOT_HINT_LINE_FIRST + 15);
        EXPECT_FLOAT_EQ(last.x, place.x + 10);
        // Lines start 53 below the panel's top and are 11 apart. For a panel at 327 the sixteenth
        // line is at 327 + 53 + 165 = 545.
        EXPECT_FLOAT_EQ(last.y, place.y + 53 + 11 * 15);
    }
}

TEST_F(HintsTest, EnteringTheLotAndOpeningScreensShowTheirAdvice) {
    // The area is set before the lot is entered, because the panel's place is worked out when the
    // hint is shown.
    g_selectedLotArea = 2;
    SWITCH_MODE(MODE_LOT);
    ASSERT_EQ(g_hintShown, 1);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).x, 10.0f);
    // No test code calls SHOW_HINT here: opening and closing the screen must update the hint by
    // themselves. Closing brings back the lot's place, 10 by 327.
    OPEN_SCREEN(SCREEN_MAKE_UP_SHOP);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).y, 113.0f);
    CLOSE_SCREEN();
    EXPECT_EQ(g_hintShown, 1);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).x, 10.0f);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).y, 327.0f);
}

// A file that can't be opened gives an empty vector, so callers notice it through the size check.
// The path is relative to the working directory.
std::vector<uint8_t> ReadOptionsFile() {
    std::ifstream in("saves/zok.opt", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

TEST_F(HintsTest, F7SwitchesHintsOffAndOnAndWritesTheOptions) {
    SWITCH_MODE(MODE_LOT);
    ASSERT_EQ(g_hintShown, 1);
    driver.KeyPress(VK_F7);
    EXPECT_EQ(g_options.tutorial, 0);
    EXPECT_EQ(g_hintShown, 0);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_HINT_PANEL));
    std::vector<uint8_t> file = ReadOptionsFile();
    // An assertion, not an expectation, because the next line indexes into the block and must not
    // run on a short file.
    ASSERT_EQ(file.size(), OPTIONS_BLOCK_SIZE);
    EXPECT_EQ(file[offsetof(OptionsBlock, tutorial)], 0);

    driver.KeyPress(VK_F7);
    EXPECT_EQ(g_options.tutorial, 1);
    EXPECT_EQ(g_hintShown, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_HINT_LINE_FIRST).empty(), false);
    // No film was set up for the player, so the lot's advice is 956.
    EXPECT_EQ(std::string(g_messageText), Text(956));
    // The vector still holds the bytes from the first key press, so the file is read again.
    file = ReadOptionsFile();
    ASSERT_EQ(file.size(), OPTIONS_BLOCK_SIZE);
    EXPECT_EQ(file[offsetof(OptionsBlock, tutorial)], 1);
}

TEST_F(HintsTest, F7OnInsideTheActorsTrailerShowsItsAdvice) {
    // With the option off, neither entering the lot nor opening the trailer may show a panel,
    // which the assertion confirms before the key is pressed.
    g_options.tutorial = 0;
    SWITCH_MODE(MODE_LOT);
    OPEN_SCREEN(SCREEN_ACTORS_TRAILER);
    ASSERT_EQ(g_hintShown, 0);
    driver.KeyPress(VK_F7);
    EXPECT_EQ(g_hintShown, 1);
    // F7 must pick the advice and place of the open screen, not those of the lot beneath it.
    EXPECT_EQ(std::string(g_messageText), Text(1007));
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).x, 3.0f);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_HINT_PANEL).y, 109.0f);
}

// The lot is never entered, so its active flag is not raised. The key still switches the option on
// and writes the whole options block, but no panel is loaded.
TEST_F(HintsTest, F7OnOutsideTheLotShowsNothing) {
    g_options.tutorial = 0;
    driver.KeyPress(VK_F7);
    EXPECT_EQ(g_options.tutorial, 1);
    EXPECT_EQ(g_hintShown, 0);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_HINT_PANEL));
    EXPECT_EQ(ReadOptionsFile().size(), OPTIONS_BLOCK_SIZE);
}

}  // namespace
