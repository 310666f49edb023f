// The new-film panel on the null device through the screen driver, with the
// generated pictures: the plan's template, the steps and what each needs,
// the setting, genre, grade, weeks and budget controls, the sequel, the
// title field, GO (also with every film slot taken), cancel back to the lot
// or the building map, the locks while the panel is up, and the lengths of
// its texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/lot_records.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "film_plan_fixture.h"
#include "game/film_lists.h"
#include "game/news.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/development_office.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"

namespace {

// Drives the new-film panel by simulated clicks and keys, then compares three things: the plan
// record in g_filmPlan, the panel's own globals, and what the sprite slots show. The fixture fills
// the picture store first. A test then puts any film it needs in g_films, opens the panel and
// walks forward with Next, because the controls appear step by step. The title is being typed when
// the panel opens, so it must be committed before another click can act. The state is global and
// outlives a closed panel, so tests that open it again rely on opening to put the template back.
const char* const kStorePictures[] = {
    "interface\\back.tga",     "interface\\back2.tga",    "interface\\continue.tga",
    "interface\\arrows.tga",   "interface\\go.tga",       "interface\\cancel.tga",
    "interface\\numsqrsb.tga", "interface\\bar.tga",      "interface\\lrbuts.tga",
    "interface\\action.tga",   "interface\\comedy.tga",   "interface\\drama.tga",
    "interface\\romance.tga",  "interface\\suspense.tga", "interface\\horror.tga",
    "interface\\sci-fi.tga",
};

// Expected captions come from the game's text table by id, so rewording an entry there does not
// break the tests that use this.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

std::string Formatted(int32_t id, int32_t value) {
    char text[1000];
    FORMAT_TEXT(text, sizeof(text), id, value);
    return text;
}

// Adds up the FONT_F glyph widths, giving the pixel width of the text on one line; an empty string
// gives 0.
int32_t TextWidth(const std::string& text) {
    int32_t width = 0;
    for (char c : text) {
        width += GET_GLYPH_WIDTH(FONT_F, c);
    }
    return width;
}

class NewFilmPanelTest : public FilmPlanTest {
protected:
    // The base fixture must be ready before the store is filled. A fatal failure here keeps the
    // test body from running. Both panel flags are cleared so that a value of 1 seen later comes
    // from the test, and the week is restarted at the current tick.
    void SetUp() override {
        FilmPlanTest::SetUp();
        ASSERT_TRUE(FillStoreWith(kStorePictures));
        g_lotViewActive = 0;
        g_modalPanel = 0;
        g_weekStartTick = GetTickCount();
    }

    // The open flag goes up before the screen is built. A failed ASSERT in this or another helper
    // leaves only that helper, so the calling test runs on and may report further failures that
    // follow from the first.
    void OpenPanel() {
        g_newFilmPanelOpen = 1;
        OPEN_SCREEN(SCREEN_NEW_FILM);
        ASSERT_EQ(g_messageHandler, HANDLE_NEW_FILM_INPUT);
    }
    // A click where nothing is: the first one commits the title.
    void ClickNowhere() { driver.Click(700, 590); }
    // Checks only that the button could be clicked, not that the step changed: the panel may
    // refuse to go on, as it does at the genre step while no genre is chosen.
    void Next() { ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_NEXT)); }
    // From the built panel to a step, with Action at level 1 on the way.
    void GoToStep(int32_t step) {
        // Without this click the first Next would be spent on committing the title, and the panel
        // would end one step short.
        ClickNowhere();
        for (int32_t s = 1; s <= step; ++s) {
            // The third Next leaves the genre step, which needs a genre above 0. For step 3 the
            // sequence is Next, Next, Action up, Next; for steps 1 and 2 no genre is touched.
            if (s == 3) {
                ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_GENRE_UP + GENRE_ACTION));
            }
            Next();
        }
        ASSERT_EQ(g_newFilmStep, step);
    }
    // Stops at the first click that finds no target and prints the slot number.
    void Click(int32_t slot, int32_t times = 1) {
        for (int32_t i = 0; i < times; ++i) {
            ASSERT_TRUE(driver.ClickSlot(slot)) << slot;
        }
    }
    // Makes film `index` the player's (owner 0) and the current one. Setting and grade differ from
    // the template's Current Day and B, so a test can tell a copied field from an untouched one.
    // The title is copied without a length check and must fit the record's field, terminator
    // included.
    static void MakePlayerFilm(int32_t index, const char* title) {
        FilmRecord& f = g_films[index];
        f.owner = 0;
        f.stage = STAGE_IN_DEVELOPMENT;
        std::strcpy(f.title, title);
        f.setting = SETTING_EPIC;
        f.genreLevels[GENRE_ROMANCE] = 4;
        f.genreLevels[GENRE_HORROR] = 2;
        f.grade = GRADE_C;
        g_currentFilm = index;
    }
};

TEST_F(NewFilmPanelTest, ThePanelStartsFromTheTemplateWithTheTitleBeingTyped) {
    OpenPanel();
    EXPECT_EQ(g_newFilmStep, 0);
    EXPECT_EQ(g_newFilmPanelOpen, 1);
    EXPECT_EQ(g_modalPanel, 1);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_filmPlan.setting, SETTING_CURRENT_DAY);
    EXPECT_EQ(g_filmPlan.grade, GRADE_B);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 10);
    // A cap of 0 means none has been set yet. It shows as "Unlimited", just as INDEX_NONE does,
    // but the two step differently: one click up at grade B gives 10 from 0 and 50 from
    // INDEX_NONE.
    EXPECT_EQ(g_filmPlan.budgetCap, 0);
    EXPECT_EQ(g_filmPlan.director, INDEX_NONE);
    EXPECT_EQ(g_filmPlan.screenwriter, INDEX_NONE);
    EXPECT_EQ(g_filmPlan.sequelOf, INDEX_NONE);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_GRADE), "B");
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_WEEKS), Formatted(664, 10));
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_BUDGET), "Unlimited");
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_SETTING), "Current Day");
    // With no film to follow the slot holds a single space, not an empty string.
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_SEQUEL), " ") << "no film to follow";
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(666));
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION2), Text(667));
    EXPECT_EQ(g_textEntryActive, 1);
    EXPECT_EQ(std::string(g_textEntryText), Text(665));
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_NEW_FILM_NEXT));
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_NEW_FILM_NEXT).left, 50);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_GO));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_CANCEL));
    // Controls of the later steps must stay hidden while the title is being entered.
    for (int32_t slot :
         {SLOT_NEW_FILM_SETTING_LABEL, SLOT_NEW_FILM_GENRES_LABEL, SLOT_NEW_FILM_GENRE_UP,
          SLOT_NEW_FILM_GRADE_UP, SLOT_NEW_FILM_BUDGET_DOWN, SLOT_NEW_FILM_WEEKS_FRAME}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
}

TEST_F(NewFilmPanelTest, TheFirstClickOnlyCommitsTheTitle) {
    OpenPanel();
    // Cancel is clicked on purpose: if the click did more than end the typing, the panel would
    // close.
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_CANCEL));
    EXPECT_EQ(g_screenOpen, 1) << "cancel did not act";
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_EQ(std::string(g_filmPlan.title), Text(665));
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), Text(665));

    // Escape gives back the plan's title, the last committed.
    ASSERT_TRUE(driver.ClickSlot(SLOT_TEXT_FIELD));
    ASSERT_EQ(g_textEntryActive, 1);
    driver.KeyPress('X');
    driver.KeyPress(VK_ESCAPE);
    EXPECT_EQ(std::string(g_filmPlan.title), Text(665));
}

TEST_F(NewFilmPanelTest, TheSettingButtonGoesRoundTheFiveSettings) {
    OpenPanel();
    GoToStep(1);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_SETTING));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_SETTING_BUTTON));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_SEQUEL)) << "no film to follow";
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(681));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_INSTRUCTION2));
    // From the template's Current Day two clicks give Space and then Epic. The plan, the panel's
    // own g_newFilmSetting and the caption have to change together.
    Click(SLOT_NEW_FILM_SETTING_BUTTON);
    EXPECT_EQ(g_filmPlan.setting, SETTING_SPACE);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_SETTING), "Space");
    Click(SLOT_NEW_FILM_SETTING_BUTTON);
    EXPECT_EQ(g_filmPlan.setting, SETTING_EPIC);
    EXPECT_EQ(g_newFilmSetting, SETTING_EPIC);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_SETTING), "Epic");
}

TEST_F(NewFilmPanelTest, TheGenreStepNeedsAGenreToGoOn) {
    OpenPanel();
    GoToStep(2);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(682));
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION2), Text(683));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_GENRE_NAMES + GENRE_SCI_FI));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_NEW_FILM_GENRE_NAMES + GENRE_SCI_FI));
    // The button is there and takes the click, but the panel stays at step 2 because every level
    // is still 0.
    Next();
    EXPECT_EQ(g_newFilmStep, 2) << "no genre yet";
    Click(SLOT_NEW_FILM_GENRE_DOWN + GENRE_DRAMA);
    EXPECT_EQ(g_newFilmGenreLevels[GENRE_DRAMA], 0) << "not below 0";
    // Five clicks reach the top level and the sixth changes nothing. The three clicks down further
    // on then give 5 - 3 = 2, which shows that the extra click was not stored up.
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_DRAMA, 6);
    EXPECT_EQ(g_newFilmGenreLevels[GENRE_DRAMA], 5) << "not above 5";
    EXPECT_EQ(g_filmPlan.genreLevels[GENRE_DRAMA], 5);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_LEVEL_WORDS + GENRE_DRAMA), "Total");
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_NEW_FILM_LEVEL_SQUARES + GENRE_DRAMA).left, 72);
    Click(SLOT_NEW_FILM_GENRE_DOWN + GENRE_DRAMA, 3);
    EXPECT_EQ(g_filmPlan.genreLevels[GENRE_DRAMA], 2);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_LEVEL_WORDS + GENRE_DRAMA), "Light");
    Next();
    EXPECT_EQ(g_newFilmStep, 3);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(684));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_BUDGET_UP));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_WEEKS_FRAME));
    // This moves on from step 3 to the last step, where GO takes the place of Next.
    Next();
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(686));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_GO));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_NEXT));
}

TEST_F(NewFilmPanelTest, TheGradeSetsItsFewestWeeks) {
    OpenPanel();
    GoToStep(3);
    // Two clicks up from B end at A, whose fewest weeks are 20, so the template's 10 are raised to
    // 20.
    Click(SLOT_NEW_FILM_GRADE_UP, 2);
    EXPECT_EQ(g_filmPlan.grade, GRADE_A);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 20);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_GRADE), "A");
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_WEEKS), Formatted(671, 20));
    // Already at the grade's fewest weeks, so the click is refused; the two clicks up after it
    // count from 20 and give 22.
    Click(SLOT_NEW_FILM_WEEKS_DOWN);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 20);
    Click(SLOT_NEW_FILM_WEEKS_UP, 2);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 22);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_WEEKS), Formatted(668, 22));
    // Going down in grade drops the 22 weeks chosen by hand and takes the new grade's fewest, 1
    // for Z.
    Click(SLOT_NEW_FILM_GRADE_DOWN, 4);
    EXPECT_EQ(g_filmPlan.grade, GRADE_Z);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_GRADE), "Z");
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_WEEKS), Formatted(673, 1));
    Click(SLOT_NEW_FILM_WEEKS_UP);
    // One click up has made it 2 weeks; the first click down gives 1 and the second is held there.
    // The caption depends on how the number was reached: 1 week set by the grade uses text 673, 1
    // week set by the weeks buttons uses text 669.
    Click(SLOT_NEW_FILM_WEEKS_DOWN, 2);
    EXPECT_EQ(g_filmPlan.plannedWeeks, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_WEEKS), Formatted(669, 1));
}

// One click on the budget or grade controls: the cap before it, the button, and the cap and
// caption expected after it. Caps are in millions, with 0 for not yet set and INDEX_NONE for
// unlimited.
struct BudgetCase {
    const char* name;
    int32_t startCap;
    int32_t button;
    int32_t cap;
    const char* text;
};

TEST_F(NewFilmPanelTest, TheBudgetCapSteps) {
    // The rows start at grade B, where the least cap is 50 and a step is 10. From unlimited both
    // buttons lead to 50, and down from 50 leads back to unlimited. A grade change replaces a cap
    // of 0 or 70 with the new grade's least, 25 one grade down and 100 one grade up, but leaves
    // unlimited as it is.
    const BudgetCase cases[] = {
        {"none up: one step", 0, SLOT_NEW_FILM_BUDGET_UP, 10, "$10M"},
        {"none down: unlimited", 0, SLOT_NEW_FILM_BUDGET_DOWN, INDEX_NONE, "Unlimited"},
        {"unlimited up: the least", INDEX_NONE, SLOT_NEW_FILM_BUDGET_UP, 50, "$50M"},
        {"unlimited down: the least", INDEX_NONE, SLOT_NEW_FILM_BUDGET_DOWN, 50, "$50M"},
        {"the least down: unlimited", 50, SLOT_NEW_FILM_BUDGET_DOWN, INDEX_NONE, "Unlimited"},
        {"a step down", 70, SLOT_NEW_FILM_BUDGET_DOWN, 60, "$60M"},
        {"a grade down: its least", 0, SLOT_NEW_FILM_GRADE_DOWN, 25, "$25M"},
        {"a grade up: its least", 70, SLOT_NEW_FILM_GRADE_UP, 100, "$100M"},
        {"a grade with no cap", INDEX_NONE, SLOT_NEW_FILM_GRADE_DOWN, INDEX_NONE, "Unlimited"},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPanel();
        GoToStep(3);
        // Written straight into the plan, and only after the panel is open, because opening it
        // sets the cap to 0. The caption is not checked until the click has redrawn it.
        g_filmPlan.budgetCap = c.startCap;
        Click(c.button);
        EXPECT_EQ(g_filmPlan.budgetCap, c.cap);
        EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_BUDGET), c.text);
        // The next case opens the panel anew and so starts from grade B again. The "a grade up"
        // row needs this: the row before it ends a grade lower, and one click up from there would
        // not reach the 100 it expects.
        CLOSE_SCREEN();
    }
}

TEST_F(NewFilmPanelTest, ASequelCopiesTheGenreMixOfTheFilmItFollows) {
    // The film has to exist before the panel opens, since the sequel caption with its title is
    // already in place at step 0.
    MakePlayerFilm(6, "First Light");
    OpenPanel();
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_SEQUEL), "Make a Sequel to First Light");
    GoToStep(1);
    ASSERT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_SEQUEL));
    Click(SLOT_NEW_FILM_SEQUEL);
    EXPECT_EQ(g_filmPlan.sequelOf, 6);
    EXPECT_EQ(g_filmPlan.genreLevels[GENRE_ROMANCE], 4);
    EXPECT_EQ(g_newFilmGenreLevels[GENRE_HORROR], 2);
    EXPECT_EQ(g_filmPlan.setting, SETTING_CURRENT_DAY) << "the setting is not copied";
    EXPECT_EQ(g_filmPlan.grade, GRADE_B) << "nor the grade";
    // The offer goes away once taken. The copied levels are in the plan at once, but their squares
    // stay hidden until the genre step.
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_SEQUEL));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_LEVEL_SQUARES + GENRE_ROMANCE));
    Next();
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_LEVEL_WORDS + GENRE_ROMANCE), "Heavy");
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_NEW_FILM_LEVEL_SQUARES + GENRE_ROMANCE));
    Click(SLOT_NEW_FILM_GENRE_DOWN + GENRE_ROMANCE);
    EXPECT_EQ(g_filmPlan.genreLevels[GENRE_ROMANCE], 3) << "editable at the genre step";
    // No genre has to be raised here: the copied levels already satisfy the genre step, so two
    // clicks lead from step 2 to the last one.
    Next();
    Next();
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION),
              "Press GO to put the sequel into development.");
}

TEST_F(NewFilmPanelTest, GoPutsThePlannedFilmIntoDevelopment) {
    OpenPanel();
    // Eight backspaces clear the starting title. If text 665 grew longer than that, its first
    // letters would stay in front of the typed name.
    for (int i = 0; i < 8; ++i) {
        driver.KeyPress(VK_BACK);
    }
    for (char c : std::string("MOONRISE")) {
        // Letter key codes are the capital letters, and no Shift is held, so the title arrives as
        // "moonrise".
        driver.KeyPress(c);
    }
    // Return commits the title, so the Next after it acts at once and no click on an empty place
    // is needed.
    driver.KeyPress(VK_RETURN);
    Next();
    Click(SLOT_NEW_FILM_SETTING_BUTTON);
    Next();
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_SCI_FI, 3);
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_ACTION);
    Next();
    // From B down to C sets the cap from 0 to 25 and the weeks to C's fewest, 2. Two clicks up
    // then make 4 weeks and one click up makes a cap of 30, the values checked in the film below.
    Click(SLOT_NEW_FILM_GRADE_DOWN);
    Click(SLOT_NEW_FILM_WEEKS_UP, 2);
    Click(SLOT_NEW_FILM_BUDGET_UP);
    Next();
    const int32_t newsBefore = g_newsCount;
    Click(SLOT_NEW_FILM_GO);

    // Fatal on failure, because the checks that follow read the new film through g_currentFilm.
    ASSERT_EQ(COUNT_FILMS_OF(0), 1);
    const FilmRecord& f = g_films[g_currentFilm];
    EXPECT_EQ(f.owner, 0);
    EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
    EXPECT_EQ(std::string(f.title), "moonrise");
    EXPECT_EQ(f.setting, SETTING_SPACE);
    EXPECT_EQ(f.genreLevels[GENRE_SCI_FI], 3);
    EXPECT_EQ(f.genreLevels[GENRE_ACTION], 1);
    EXPECT_EQ(f.grade, GRADE_C);
    EXPECT_EQ(f.plannedWeeks, 4);
    EXPECT_EQ(f.budgetCap, 30);
    EXPECT_EQ(f.sequelOf, INDEX_NONE);
    EXPECT_EQ(f.director, INDEX_NONE);
    EXPECT_EQ(g_newsCount, newsBefore + 1);
    EXPECT_EQ(g_newsTypes[0], NEWS_NEW_FILM);

    // The panel stays, inert, with the back button as the way out.
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_modalPanel, 0);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_BACK_BUTTON));
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(674));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_INSTRUCTION2));
    for (int32_t slot : {SLOT_NEW_FILM_GENRE_UP, SLOT_NEW_FILM_GENRE_DOWN + 6,
                         SLOT_NEW_FILM_WEEKS_UP, SLOT_NEW_FILM_GRADE_DOWN, SLOT_NEW_FILM_BUDGET_UP,
                         SLOT_NEW_FILM_SETTING_BUTTON, SLOT_NEW_FILM_GO, SLOT_NEW_FILM_CANCEL}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_newFilmPanelOpen, 0);
    EXPECT_EQ(g_lotViewActive, 1);
}

TEST_F(NewFilmPanelTest, GoWithEveryFilmSlotTakenSaysNoFilmWasStarted) {
    // Another owner holds every record, so there is no free one left for GO, while the player's
    // own count stays 0.
    for (FilmRecord& f : g_films) {
        f.owner = 3;
    }
    OpenPanel();
    GoToStep(NEW_FILM_LAST_STEP);
    const int32_t current = g_currentFilm;
    const int32_t newsBefore = g_newsCount;
    Click(SLOT_NEW_FILM_GO);
    EXPECT_EQ(COUNT_FILMS_OF(0), 0);
    EXPECT_EQ(g_newsCount, newsBefore);
    EXPECT_EQ(g_currentFilm, current);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_INSTRUCTION), Text(675));
    // If the two messages read the same, the check before this could not tell a refusal from a
    // success.
    EXPECT_NE(Text(675), Text(674));
    EXPECT_EQ(g_modalPanel, 0);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_BACK_BUTTON));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_NEW_FILM_GO));
}

TEST_F(NewFilmPanelTest, CancelGoesBackToTheLotOrTheBuildingMap) {
    OpenPanel();
    GoToStep(3);
    Click(SLOT_NEW_FILM_CANCEL);
    const FilmRecord empty{};
    // Compares every byte of the record, so the plan has to be cleared as a whole. A cleared plan
    // is not the template: its director is 0, not INDEX_NONE, so the template must be filled in
    // again at the next opening.
    EXPECT_EQ(std::memcmp(&g_filmPlan, &empty, sizeof(empty)), 0) << "the plan is zeroed";
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_lotViewActive, 1);
    EXPECT_EQ(g_clockRunning, 1);
    EXPECT_EQ(g_modalPanel, 0);
    EXPECT_EQ(COUNT_FILMS_OF(0), 0);

    // Marks the building map as the place to return to, and clears the lot view flag that the
    // first cancel has set.
    g_buildingMapOpen = 1;
    g_lotViewActive = 0;
    OpenPanel();
    ClickNowhere();
    Click(SLOT_NEW_FILM_CANCEL);
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_messageHandler, HANDLE_BUILDING_MAP_INPUT);
    EXPECT_EQ(g_modalPanel, 0);
}

TEST_F(NewFilmPanelTest, WhileThePanelIsUpTheWeekAndTheBackButtonWait) {
    OpenPanel();
    // The title must be committed first, or the space would be typed into it and the check on the
    // week would prove nothing.
    ClickNowhere();
    const uint32_t start = g_weekStartTick;
    driver.KeyPress(VK_SPACE);
    EXPECT_EQ(g_weekStartTick, start);
    // Clicked by position because the slot is not shown.
    driver.Click(240, 578);  // where the back button sits, hidden
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_messageHandler, HANDLE_NEW_FILM_INPUT);
}

TEST_F(NewFilmPanelTest, EveryTextStaysInsideTheField) {
    MakePlayerFilm(6, "First Light");
    OpenPanel();
    GoToStep(3);
    for (int32_t slot :
         {SLOT_NEW_FILM_TITLE_LABEL, SLOT_NEW_FILM_SETTING_LABEL, SLOT_NEW_FILM_GENRES_LABEL,
          SLOT_NEW_FILM_GRADE_LABEL, SLOT_NEW_FILM_WEEKS_LABEL, SLOT_NEW_FILM_BUDGET_LABEL}) {
        // Labels must not begin left of x 60.
        EXPECT_GE(ScreenDriver::HitRect(slot).left, 60) << slot;
    }
    // The instructions start at x 153 and must end by x 720.
    for (int32_t id : {666, 667, 674, 675, 681, 682, 683, 684, 685, 686}) {
        EXPECT_LE(153 + TextWidth(Text(id)), 720) << id;
    }
    // A sequel shows this sentence at the last step in place of text 686, so it needs its own
    // check against the same 567 pixels.
    EXPECT_LE(153 + TextWidth("Press GO to put the sequel into development."), 720);
}

}  // namespace
