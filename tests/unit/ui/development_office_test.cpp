// The In-Development Office on the null device through the screen driver,
// with the generated pictures: the five actions and what they leave in the
// film and person records, the notices by reason and trait, the buttons by
// roles, the budget line, the stage line, the title field, the hand-over to
// the new-film panel, the set-up controls nothing else shows, the refresh,
// and the office without its background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "film_plan_fixture.h"
#include "game/film_lists.h"
#include "game/hiring.h"
#include "game/money_text.h"
#include "game/news.h"
#include "game/tables.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/confirm_dialog.h"
#include "ui/development_office.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/screen_refresh.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"

namespace {

// MakePerson works out the profession from the index by dividing by PEOPLE_PER_PROFESSION, so this
// index and the screenwriter's must stay in different blocks of the people table.
constexpr int32_t kDirector = 3;  // a director's index
constexpr int32_t kWriter = 55;   // a screenwriter's
// Slot 0 is left free on purpose: the roles test puts a second film of the player's there.
constexpr int32_t kFilm = 4;      // the player's film in its table slot

// The store pictures the office and the head-up display take, as generated.
const char* const kStorePictures[] = {
    "interface\\back.tga",     "interface\\back2.tga",    "interface\\fire.tga",
    "interface\\escript.tga",  "interface\\kscript.tga",  "interface\\edscript.tga",
    "interface\\continue.tga", "interface\\arrows.tga",   "interface\\go.tga",
    "interface\\cancel.tga",   "interface\\numsqrsb.tga", "interface\\progress.tga",
    "interface\\bar.tga",      "interface\\lrbuts.tga",   "interface\\action.tga",
    "interface\\comedy.tga",   "interface\\drama.tga",    "interface\\romance.tga",
    "interface\\suspense.tga", "interface\\horror.tga",   "interface\\sci-fi.tga",
};

// Expected wording is fetched by id at run time, so a test pins which text a slot shows and not
// how that text is worded.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

// The arguments go straight to the formatter, so their number and types must suit the placeholders
// in the text with this id.
template <typename... Args>
std::string Formatted(int32_t id, Args... args) {
    char text[1000];
    FORMAT_TEXT(text, sizeof(text), id, args...);
    return text;
}

std::string Money(int64_t amount) {
    char text[64];
    FORMAT_MONEY(amount, text, sizeof(text));
    return text;
}

// Loops call this again to undo a firing, which changes status and fee. The fired mark is not
// reset here. strncpy pads the name with zeros, so a shorter name fully replaces a longer one,
// while the last byte of the field is left as it was.
void MakePerson(int32_t index, const char* name, int32_t trait) {
    PersonRecord& p = g_people[index];
    p.category = index / PEOPLE_PER_PROFESSION + 1;
    std::strncpy(p.name, name, sizeof(p.name) - 1);
    p.status = STATUS_HIRED;
    p.trait = trait;
    p.fee = 400000;
}

class DevelopmentOfficeTest : public FilmPlanTest {
protected:
    // The base fixture must be set up first, and the store filled before an office opens, because
    // the office takes its pictures from there. The three flags are cleared so that a value found
    // later was set by the screen under test.
    void SetUp() override {
        FilmPlanTest::SetUp();
        ASSERT_TRUE(FillStoreWith(kStorePictures));
        g_lotViewActive = 0;
        g_modalPanel = 0;
        g_newFilmPanelOpen = 0;
        MakePerson(kDirector, "Vera Lund", 5);
        MakePerson(kWriter, "Otto Pike", 5);
        MakeFilm(kDirector, kWriter);
    }

    // The player's film in development: planned Action 3 and Drama 1.
    static FilmRecord& MakeFilm(int32_t director, int32_t writer) {
        // Just the fields below are written. Achieved progress, spending, outgoings and the other
        // genres keep what an earlier case left in the slot, so a loop that reuses the film must
        // set those itself.
        FilmRecord& f = g_films[kFilm];
        f.owner = 0;
        f.stage = STAGE_IN_DEVELOPMENT;
        std::strcpy(f.title, "Night Harbour");
        f.setting = SETTING_AT_SEA;
        f.genreLevels[GENRE_ACTION] = 3;
        f.genreLevels[GENRE_DRAMA] = 1;
        f.director = director;
        f.screenwriter = writer;
        f.grade = GRADE_B;
        f.plannedWeeks = 12;
        f.ageWeeks = 3;
        f.budgetCap = 0;
        // Index 0 is a real film slot, so "no sequel" has to be INDEX_NONE; any real index turns
        // the title label into the sequel one.
        f.sequelOf = INDEX_NONE;
        g_currentFilm = kFilm;
        return f;
    }

    static FilmRecord& Film() { return g_films[kFilm]; }

    // A failed ASSERT returns from this helper alone and the calling test runs on, so one failure
    // here can bring further ones after it.
    void OpenOffice() {
        OPEN_SCREEN(SCREEN_IN_DEVELOPMENT_OFFICE);
        ASSERT_EQ(g_messageHandler, HANDLE_IN_DEVELOPMENT_OFFICE_INPUT);
    }

    // A click on the slot, then OK on the notice it opens.
    void ClickAndDismiss(int32_t slot) {
        // Checking that the slot is shown first makes a hidden button fail with its slot number,
        // before the click is tried.
        ASSERT_TRUE(ScreenDriver::Shown(slot)) << slot;
        ASSERT_TRUE(driver.ClickSlot(slot));
        ASSERT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT) << "the notice is up";
        // A message notice is dismissed through the "no" slot, which serves as its OK button.
        ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
        // The office must have its input handler back, or a second click in the same test would go
        // to the notice.
        ASSERT_EQ(g_messageHandler, HANDLE_IN_DEVELOPMENT_OFFICE_INPUT);
    }

    // Each character is sent as a key code, and the letter keys have the codes of the capitals.
    // Pass capitals, therefore, and expect small letters in the field, since no shift is held.
    void TypeLetters(const std::string& letters) {
        for (char c : letters) {
            driver.KeyPress(c);
        }
    }
};

TEST_F(DevelopmentOfficeTest, TheSheetShowsTheFilm) {
    Film().preReleaseSpend = 1250000;
    // Drama keeps no progress, so one sheet covers both a genre with a progress strip and a
    // planned genre without one.
    Film().genreAchieved[GENRE_ACTION] = 2.4f;
    OpenOffice();
    EXPECT_EQ(g_newFilmPanelOpen, 0);
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_BACKGROUND));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_TITLE_LABEL), Text(69));
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), "Night Harbour");
    EXPECT_EQ(g_textEntryActive, 0) << "the field stands idle";
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_TEXT_CARET));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_TITLE));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), "Vera Lund");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WRITER), "Otto Pike");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_AGE), Formatted(82, 3));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_SETTING), "At Sea");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_GRADE), "B");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WEEKS), Formatted(87, 12));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_BUDGET), Money(1250000));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_GENRE_NAMES + GENRE_DRAMA), "Drama");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_PROGRESS_LABEL), "Progress");
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_OFFICE_PROGRESS_LABEL));
    // Planned levels: a square with the number and a strip of as many cells.
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_LEVEL_SQUARES + GENRE_ACTION));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_LEVEL_SQUARES + GENRE_COMEDY));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_LEVEL_STRIPS + GENRE_ACTION));
    // A cell is 18 columns wide, so the planned level 3 cuts 3 * 18 = 54 columns from the strip
    // picture.
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_OFFICE_LEVEL_STRIPS + GENRE_ACTION).right, 54);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_LEVEL_STRIPS + GENRE_COMEDY));
    // Progress from one whole unit: two cells of the upper row for 2.4 of 3.
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_PROGRESS_STRIPS + GENRE_ACTION));
    // The fraction is dropped, not rounded into a part cell: 2.4 gives 2 whole cells, 2 * 18 = 36
    // columns.
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_OFFICE_PROGRESS_STRIPS + GENRE_ACTION).right, 36);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_PROGRESS_STRIPS + GENRE_DRAMA));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_STAGE_LINE)) << "hidden in development";
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_HELP));
    // The set-up controls must be loaded yet hidden. Checking both tells a control that is put
    // away from one whose picture failed to load.
    for (int32_t slot :
         {SLOT_OFFICE_CONTINUE, SLOT_OFFICE_GENRE_UP, SLOT_OFFICE_GENRE_DOWN + 6,
          SLOT_OFFICE_WEEKS_UP, SLOT_OFFICE_GRADE_DOWN, SLOT_OFFICE_GO, SLOT_OFFICE_CANCEL}) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_OFFICE_FINISH).right, 130) << "130 of 134 columns";
}

// Each picture the two screens name is shipped: a picture pair as its two
// halves, every other one as a line of the store list.
TEST(DevelopmentPictures, EveryPictureTheScreensLoadIsShipped) {
    // The list is opened in binary, so line ends arrive as they are in the file and the carriage
    // return is cut off by hand below.
    std::ifstream list(std::string(ROSTAVELL_GAME_DIR) + "/level/mesh3D.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(list, line);) {
        // On a line without a carriage return find gives npos, and substr then keeps the whole
        // line.
        lines.push_back(line.substr(0, line.find('\r')));
    }
    // With no lines read, each lookup below would fail and hide the real cause, so the test stops
    // here.
    ASSERT_FALSE(lines.empty());
    std::vector<const char*> pictures(std::begin(DEVELOPMENT_OFFICE_PICTURES),
                                      std::end(DEVELOPMENT_OFFICE_PICTURES));
    pictures.insert(pictures.end(), std::begin(NEW_FILM_PANEL_PICTURES),
                    std::end(NEW_FILM_PANEL_PICTURES));
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // The vector keeps bare pointers into these buffers and is read after the loop, so they
        // have to be static. One row for each genre stops a later name from overwriting an earlier
        // one.
        static char icons[GENRE_COUNT][64];
        GENRE_ICON_FILE(g, icons[g], sizeof(icons[g]));
        pictures.push_back(icons[g]);
    }
    for (const char* picture : pictures) {
        SCOPED_TRACE(picture);
        const std::string name = picture;
        // The length test comes first so that size() - 4 cannot wrap below zero on a short name.
        if (name.size() > 4 && name.substr(name.size() - 4) == ".jpt") {
            // The extension is cut off before the path is mapped, because one .jpt name stands for
            // two files with the same stem, a .jpg and a .tga.
            const std::string stem = ScreenGamePath(name.substr(0, name.size() - 4)).string();
            EXPECT_TRUE(
                std::filesystem::exists(std::string(ROSTAVELL_GAME_DIR) + "/" + stem + ".jpg"));
            EXPECT_TRUE(
                std::filesystem::exists(std::string(ROSTAVELL_GAME_DIR) + "/" + stem + ".tga"));
        } else {
            // This is an exact comparison: letter case and the direction of the slashes count.
            EXPECT_NE(std::find(lines.begin(), lines.end(), name), lines.end());
        }
    }
}

TEST_F(DevelopmentOfficeTest, EveryLabelStaysInsideTheField) {
    // Any real film index will do here; it switches the title label to "Sequel :", so that wording
    // is measured against the left edge too.
    Film().sequelOf = 1;
    OpenOffice();
    for (int32_t slot :
         {SLOT_OFFICE_TITLE_LABEL, SLOT_OFFICE_DIRECTOR_LABEL, SLOT_OFFICE_WRITER_LABEL,
          SLOT_OFFICE_AGE_LABEL, SLOT_OFFICE_SETTING_LABEL, SLOT_OFFICE_GENRES_LABEL,
          SLOT_OFFICE_GRADE_LABEL, SLOT_OFFICE_WEEKS_LABEL, SLOT_OFFICE_BUDGET_LABEL}) {
        EXPECT_GE(ScreenDriver::HitRect(slot).left, 60) << slot;
    }
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_TITLE_LABEL), "Sequel :");
    // The script label must end at or before the column where the grade letter starts, or the two
    // would overlap.
    EXPECT_LE(ScreenDriver::HitRect(SLOT_OFFICE_SCRIPT_LABEL).right,
              static_cast<int32_t>(ScreenDriver::Position(SLOT_OFFICE_SCRIPT_GRADE).x));
}

// Both numbers are units of progress in the Action genre, before and after one click on the
// button. With 3 planned, an edit lifts 2.0 to 2.5, brings 4.0 back to 3.0 and leaves 0.0 alone.
// From 2.0, losing the director leaves 1.5, losing the screenwriter 1.0 and scrapping nothing.
struct ProgressCase {
    const char* name;
    int32_t button;
    float achieved;
    float expected;
};

// One genre planned at level 3 and the progress each action leaves.
const ProgressCase kProgressCases[] = {
    {"edit below the plan", SLOT_OFFICE_EDIT, 2.0f, 2.5f},
    {"fire the director", SLOT_OFFICE_FIRE_DIRECTOR, 2.0f, 1.5f},
    {"fire the screenwriter", SLOT_OFFICE_FIRE_WRITER, 2.0f, 1.0f},
    {"scrap", SLOT_OFFICE_SCRAP, 2.0f, 0.0f},
    {"edit above the plan", SLOT_OFFICE_EDIT, 4.0f, 3.0f},
    {"edit at the plan", SLOT_OFFICE_EDIT, 3.0f, 3.0f},
    {"edit of nothing", SLOT_OFFICE_EDIT, 0.0f, 0.0f},
};

TEST_F(DevelopmentOfficeTest, EachActionLeavesItsShareOfTheProgress) {
    for (const ProgressCase& c : kProgressCases) {
        SCOPED_TRACE(c.name);
        // A firing in the case before frees the person and empties the role in the film, so people
        // and film are rebuilt before each opening.
        MakePerson(kDirector, "Vera Lund", 5);
        MakePerson(kWriter, "Otto Pike", 5);
        MakeFilm(kDirector, kWriter);
        Film().genreAchieved[GENRE_ACTION] = c.achieved;
        OpenOffice();
        ClickAndDismiss(c.button);
        EXPECT_FLOAT_EQ(Film().genreAchieved[GENRE_ACTION], c.expected);
        CLOSE_SCREEN();
    }
}

TEST_F(DevelopmentOfficeTest, TwoEditsInAWeekCostTwice) {
    // Starting from a sum other than zero shows that the cost is added to the week's outgoings and
    // does not replace them.
    Film().outgoingsThisWeek[COST_DEVELOPMENT] = 1000;
    OpenOffice();
    ClickAndDismiss(SLOT_OFFICE_EDIT);
    ClickAndDismiss(SLOT_OFFICE_EDIT);
    EXPECT_EQ(Film().outgoingsThisWeek[COST_DEVELOPMENT], 1000 + 2 * SCRIPT_EDIT_COST);
}

// The shown list is complete: a button of the five that is missing from it must be hidden.
struct RolesCase {
    const char* name;
    int32_t owner;
    int32_t stage;
    int32_t director;
    int32_t writer;
    std::vector<int32_t> shown;
};

TEST_F(DevelopmentOfficeTest, TheButtonsFollowTheRolesFilled) {
    // Finishing needs both roles filled, editing and scrapping need at least one, and each fire
    // button needs its own person. Outside development, or with another owner, the roles make no
    // difference and none of the five appears.
    const RolesCase cases[] = {
        {"both",
         0,
         STAGE_IN_DEVELOPMENT,
         kDirector,
         kWriter,
         {SLOT_OFFICE_FIRE_DIRECTOR, SLOT_OFFICE_FIRE_WRITER, SLOT_OFFICE_FINISH, SLOT_OFFICE_EDIT,
          SLOT_OFFICE_SCRAP}},
        {"director only",
         0,
         STAGE_IN_DEVELOPMENT,
         kDirector,
         INDEX_NONE,
         {SLOT_OFFICE_FIRE_DIRECTOR, SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP}},
        {"screenwriter only",
         0,
         STAGE_IN_DEVELOPMENT,
         INDEX_NONE,
         kWriter,
         {SLOT_OFFICE_FIRE_WRITER, SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP}},
        {"nobody", 0, STAGE_IN_DEVELOPMENT, INDEX_NONE, INDEX_NONE, {}},
        {"in pre-production", 0, STAGE_IN_PRE_PRODUCTION, kDirector, kWriter, {}},
        {"a rival's film", 3, STAGE_IN_DEVELOPMENT, kDirector, kWriter, {}},
    };
    for (const RolesCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFilm(c.director, c.writer);
        // Stage and owner are set after MakeFilm, which would otherwise put them back to the
        // player's film in development.
        Film().stage = c.stage;
        // The player keeps a film elsewhere, so the sheet is built for this one.
        g_films[0].owner = 0;
        g_films[0].stage = STAGE_IN_DEVELOPMENT;
        Film().owner = c.owner;
        OpenOffice();
        for (int32_t slot : {SLOT_OFFICE_FIRE_DIRECTOR, SLOT_OFFICE_FIRE_WRITER, SLOT_OFFICE_FINISH,
                             SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP}) {
            // Comparing with the wanted state checks both directions, so a button too many fails
            // just as a missing one does.
            const bool wanted = std::find(c.shown.begin(), c.shown.end(), slot) != c.shown.end();
            EXPECT_EQ(ScreenDriver::Shown(slot), wanted) << slot;
        }
        CLOSE_SCREEN();
    }
}

TEST_F(DevelopmentOfficeTest, FiringFreesThePersonWithAHigherFee) {
    OpenOffice();
    ClickAndDismiss(SLOT_OFFICE_FIRE_DIRECTOR);
    EXPECT_EQ(Film().director, INDEX_NONE);
    EXPECT_EQ(g_people[kDirector].status, STATUS_FREE);
    // The fee rises by a fixed sum on top of MakePerson's 400000: to 650000 for the director and,
    // further down, to 450000 for the screenwriter.
    EXPECT_EQ(g_people[kDirector].fee, 400000 + 250000);
    EXPECT_EQ(g_people[kDirector].fired, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), Text(430));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_FIRE_DIRECTOR));
    // The finish button goes with the first firing, while the other fire button stays until its
    // own person has left.
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_FINISH));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_FIRE_WRITER));

    ClickAndDismiss(SLOT_OFFICE_FIRE_WRITER);
    EXPECT_EQ(Film().screenwriter, INDEX_NONE);
    EXPECT_EQ(g_people[kWriter].status, STATUS_FREE);
    EXPECT_EQ(g_people[kWriter].fee, 400000 + 50000);
    EXPECT_EQ(g_people[kWriter].fired, 0) << "a screenwriter is not marked";
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WRITER), Text(431));
    // With both roles empty there is no one left to fire, and edit and scrap disappear as well.
    for (int32_t slot : {SLOT_OFFICE_FIRE_WRITER, SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
}

// The title is compared as the text of its id followed directly by named, which stays empty for
// the notices that name nobody.
struct NoticeCase {
    const char* name;
    int32_t button;
    int32_t trait;
    int32_t title;
    const char* named;  // appended to the title
    int32_t message;
};

TEST_F(DevelopmentOfficeTest, EachActionsNoticeByReasonAndTrait) {
    const NoticeCase cases[] = {
        {"scrapped", SLOT_OFFICE_SCRAP, 5, 827, "", 828},
        {"director, trait 1", SLOT_OFFICE_FIRE_DIRECTOR, 1, 829, "Vera Lund", 830},
        {"director, trait 4", SLOT_OFFICE_FIRE_DIRECTOR, 4, 829, "Vera Lund", 831},
        {"director, trait 9", SLOT_OFFICE_FIRE_DIRECTOR, 9, 829, "Vera Lund", 832},
        {"screenwriter, trait 2", SLOT_OFFICE_FIRE_WRITER, 2, 833, "Otto Pike", 834},
        {"screenwriter, trait 6", SLOT_OFFICE_FIRE_WRITER, 6, 833, "Otto Pike", 835},
        {"screenwriter, trait 7", SLOT_OFFICE_FIRE_WRITER, 7, 833, "Otto Pike", 836},
        {"edited", SLOT_OFFICE_EDIT, 5, 837, "", 838},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both people get the trait of the case, so the one who is fired has it whichever button
        // is clicked. The director's three traits lead to messages 830 to 832, the screenwriter's
        // to 834 to 836.
        MakePerson(kDirector, "Vera Lund", c.trait);
        MakePerson(kWriter, "Otto Pike", c.trait);
        MakeFilm(kDirector, kWriter);
        OpenOffice();
        // ClickAndDismiss would close the notice at once; here its kind, title and text have to be
        // read while it is up.
        ASSERT_TRUE(driver.ClickSlot(c.button));
        EXPECT_EQ(g_confirmKind, CONFIRM_MESSAGE);
        EXPECT_EQ(std::string(g_messageTitle), Text(c.title) + c.named);
        EXPECT_EQ(std::string(g_messageText), Text(c.message));
        ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
        CLOSE_SCREEN();
    }
}

// The cap counts in millions and the spending in single dollars, so a cap of 10 stands against
// 10000000.
struct BudgetCase {
    int32_t cap;
    int32_t spent;
    const char* suffix;
};

TEST_F(DevelopmentOfficeTest, TheBudgetLineMarksTheCap) {
    // Spending equal to the cap is not yet over it: 10000000 under a cap of 10 shows the cap,
    // 12000000 shows "(Over)". Caps of 0, 999 and 1000 add no suffix at all.
    const BudgetCase cases[] = {
        {10, 12000000, " (Over)"}, {10, 10000000, " ($10M)"}, {0, 12000000, ""},
        {999, 12000000, ""},       {1000, 12000000, ""},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.cap);
        Film().budgetCap = c.cap;
        Film().preReleaseSpend = c.spent;
        OpenOffice();
        EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_BUDGET), Money(c.spent) + c.suffix);
        // The redraw words it the same.
        Film().preReleaseSpend = c.spent - 1;
        // One dollar less keeps each case on its side of the cap: 11999999 is still over 10
        // million, and 9999999 still shows the cap. The suffix must therefore stay the same
        // through the redraw.
        SHOW_DEVELOPMENT_PANEL();
        EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_BUDGET), Money(c.spent - 1) + c.suffix);
        CLOSE_SCREEN();
    }
}

TEST_F(DevelopmentOfficeTest, FinishingTheScriptMovesTheFilmIntoPreProduction) {
    OpenOffice();
    // The count is taken after the office opens, so the difference below belongs to the click
    // alone.
    const int32_t newsBefore = g_newsCount;
    ASSERT_TRUE(driver.ClickSlot(SLOT_OFFICE_FINISH));
    EXPECT_EQ(Film().stage, STAGE_IN_PRE_PRODUCTION);
    EXPECT_EQ(g_people[kWriter].status, STATUS_FREE) << "the screenwriter's work is done";
    EXPECT_EQ(g_people[kDirector].status, STATUS_HIRED);
    EXPECT_EQ(g_newsCount, newsBefore + 1);
    // The newest item stands at index 0, so the type is read there and not at the end of the list.
    EXPECT_EQ(g_newsTypes[0], NEWS_PRE_PRODUCTION);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_STAGE_LINE));
    // The line put up by the click uses text 98, while a sheet opened afresh in the same stage
    // uses 439, as the second half of the test shows. A change to one wording does not reach the
    // other.
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_STAGE_LINE), Formatted(98, "In Pre-production"));
    for (int32_t slot : {SLOT_OFFICE_FIRE_DIRECTOR, SLOT_OFFICE_FIRE_WRITER, SLOT_OFFICE_FINISH,
                         SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    CLOSE_SCREEN();
    OpenOffice();
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_STAGE_LINE), Formatted(439, "In Pre-production"));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_STAGE_LINE));
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_OFFICE_STAGE_LINE), 0xFFFF0000u);
}

TEST_F(DevelopmentOfficeTest, TheTitleTakesTwentyCharactersAndASecondEditStartsFromIt) {
    OpenOffice();
    ASSERT_TRUE(driver.ClickSlot(SLOT_TEXT_FIELD));
    ASSERT_EQ(g_textEntryActive, 1);
    driver.MoveTo(100, 590);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_HELP)) << "the help line while typing";
    // "Night Harbour" has 13 characters, so 13 backspaces empty the field before typing starts.
    for (int i = 0; i < 13; ++i) {
        driver.KeyPress(VK_BACK);
    }
    // These are 25 letters, A to Y. The field takes the first 20, up to T, and drops the rest.
    TypeLetters("ABCDEFGHIJKLMNOPQRSTUVWXY");
    driver.KeyPress(VK_RETURN);
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_EQ(std::string(Film().title), "abcdefghijklmnopqrst");

    // A second edit starts from the committed title; a click commits it too.
    ASSERT_TRUE(driver.ClickSlot(SLOT_TEXT_FIELD));
    EXPECT_EQ(std::string(g_textEntryText), "abcdefghijklmnopqrst");
    // Two letters go and one comes: 20 - 2 + 1 = 19 characters, with "st" replaced by "z".
    driver.KeyPress(VK_BACK);
    driver.KeyPress(VK_BACK);
    TypeLetters("Z");
    driver.Click(650, 580);
    EXPECT_EQ(g_textEntryActive, 0);
    EXPECT_EQ(std::string(Film().title), "abcdefghijklmnopqrz");
    // The commit writes the title to the plan as well as to the film record, and the two have to
    // agree.
    EXPECT_EQ(std::string(g_filmPlan.title), "abcdefghijklmnopqrz");
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_HELP));
    EXPECT_EQ(g_screenOpen, 1) << "the committing click does nothing else";
}

TEST_F(DevelopmentOfficeTest, APlayerWithoutAFilmGetsTheNewFilmPanel) {
    // The film made in SetUp has to go first, as a player who owns one would get the sheet. The
    // panel flag is cleared again so that the 1 checked below comes from this opening.
    RESET_FILMS();
    g_currentFilm = 0;
    g_newFilmPanelOpen = 0;
    OPEN_SCREEN(SCREEN_IN_DEVELOPMENT_OFFICE);
    EXPECT_EQ(g_messageHandler, HANDLE_NEW_FILM_INPUT);
    // The new-film panel has no screen number of its own: g_screen stays on the office while the
    // input handler is the panel's.
    EXPECT_EQ(g_screen, SCREEN_IN_DEVELOPMENT_OFFICE);
    EXPECT_EQ(g_newFilmPanelOpen, 1);
    EXPECT_EQ(g_modalPanel, 1);
    EXPECT_EQ(ScreenDriver::Text(SLOT_NEW_FILM_HEADING), Text(656));
}

TEST_F(DevelopmentOfficeTest, AWeekChangeRedrawsTheSheet) {
    OpenOffice();
    // The records are changed behind the open sheet, so the new values can reach the slots only
    // through the refresh.
    Film().ageWeeks = 7;
    Film().plannedWeeks = 15;
    Film().genreLevels[GENRE_COMEDY] = 2;
    Film().genreAchieved[GENRE_COMEDY] = 2.0f;
    std::strcpy(Film().title, "Retitled");
    REFRESH_OPEN_SCREEN();
    // Redrawn age and weeks use texts 432 and 435, where a freshly opened sheet uses 82 and 87.
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_AGE), Formatted(432, 7));
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WEEKS), Formatted(435, 15));
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), "Retitled");
    EXPECT_EQ(std::string(g_filmPlan.title), "Retitled");
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_LEVEL_SQUARES + GENRE_COMEDY));
    // Reached: the lower row, two cells.
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_PROGRESS_STRIPS + GENRE_COMEDY));
    // A genre at its planned level takes its cells from the second row of the picture, which
    // starts at 18. Progress of 2.0 against a plan of 2 gives 2 * 18 = 36 columns there.
    const SpriteRect cut = ScreenDriver::SourceRect(SLOT_OFFICE_PROGRESS_STRIPS + GENRE_COMEDY);
    EXPECT_EQ(cut.right - cut.left, 36);
    EXPECT_EQ(cut.top, 18);
    EXPECT_EQ(g_textEntryActive, 0);

    // Another owner's film is left as it stands.
    Film().owner = 2;
    // With the owner changed, the age of 9 must not appear: the sheet goes on showing the 7 from
    // the refresh before.
    Film().ageWeeks = 9;
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_AGE), Formatted(432, 7));
}

// An ASSERT that fails inside steps leaves just that lambda, so check still runs afterwards.
struct SetUpCase {
    const char* name;
    std::function<void(DevelopmentOfficeTest&, ScreenDriver&)> steps;
    std::function<void()> check;
};

TEST_F(DevelopmentOfficeTest, TheSetUpControlsThroughTheHandler) {
    const SetUpCase cases[] = {
        {"weeks down stops at the grade's minimum",
         [](DevelopmentOfficeTest&, ScreenDriver& d) {
             // The plan opens at 10 weeks, which is also the minimum. Three clicks up and six down
             // would end below that without the stop.
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_WEEKS_UP));
             }
             for (int i = 0; i < 6; ++i) {
                 ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_WEEKS_DOWN));
             }
         },
         [] {
             EXPECT_EQ(g_filmPlan.plannedWeeks, 10);
             EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WEEKS), Formatted(93, 10));
         }},
        {"grade up stops at A",
         [](DevelopmentOfficeTest&, ScreenDriver& d) {
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_GRADE_UP));
             }
         },
         [] {
             EXPECT_EQ(g_filmPlan.grade, GRADE_A);
             // Changing the grade resets the weeks too: 20 at grade A and 1 at grade Z.
             EXPECT_EQ(g_filmPlan.plannedWeeks, 20);
             EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_GRADE), "A");
             // At this length the weeks line is a fixed text, not the one with a number that the
             // case above expects.
             EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WEEKS), Text(95));
         }},
        {"grade down stops at Z",
         [](DevelopmentOfficeTest&, ScreenDriver& d) {
             for (int i = 0; i < 4; ++i) {
                 ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_GRADE_DOWN));
             }
         },
         [] {
             EXPECT_EQ(g_filmPlan.grade, GRADE_Z);
             EXPECT_EQ(g_filmPlan.plannedWeeks, 1);
             EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_GRADE), "Z");
         }},
        {"GO creates the film",
         [](DevelopmentOfficeTest&, ScreenDriver& d) {
             // The genre is written straight into the plan, past the genre buttons, so nothing has
             // brought up GO; the test shows the sprite itself to make it clickable.
             g_filmPlan.genreLevels[GENRE_HORROR] = 2;
             std::strcpy(g_filmPlan.title, "Cellar");
             SHOW_SPRITE(SLOT_OFFICE_GO);
             ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_GO));
         },
         [] {
             // The new film must take a slot other than the old one. The check is fatal because
             // the fields below would otherwise be read from the wrong film.
             ASSERT_NE(g_currentFilm, kFilm);
             const FilmRecord& f = g_films[g_currentFilm];
             EXPECT_EQ(f.owner, 0);
             EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
             EXPECT_EQ(std::string(f.title), "Cellar");
             EXPECT_EQ(f.genreLevels[GENRE_HORROR], 2);
             EXPECT_EQ(g_newsTypes[0], NEWS_NEW_FILM);
             EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_GO));
             EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_WEEKS_UP));
             EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), Text(428));
         }},
        {"cancel clears the plan and leaves",
         [](DevelopmentOfficeTest&, ScreenDriver& d) {
             // A filled genre gives cancel something to wipe; on an untouched plan the comparison
             // below would prove less.
             g_filmPlan.genreLevels[GENRE_HORROR] = 2;
             ASSERT_TRUE(d.ClickSlot(SLOT_OFFICE_CANCEL));
         },
         [] {
             const FilmRecord empty{};
             // The plan is compared byte by byte with a zeroed record, so one field left behind is
             // enough to fail.
             EXPECT_EQ(std::memcmp(&g_filmPlan, &empty, sizeof(empty)), 0);
             EXPECT_EQ(g_screenOpen, 0);
             EXPECT_EQ(g_lotViewActive, 1);
         }},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The GO case moves g_currentFilm to the film it creates, and MakeFilm points it back at
        // slot 4 for the next case.
        MakeFilm(kDirector, kWriter);
        // Cancel is expected to raise this flag, so it has to be down before each case.
        g_lotViewActive = 0;
        OpenOffice();
        // The office opens as the sheet of an existing film, so the set-up controls are called up
        // directly. The plan shown starts at 10 weeks and does not take over the film's 12.
        SHOW_OFFICE_PLAN_CONTROLS();
        EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), Text(422));
        EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WEEKS), Formatted(425, 10));
        EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_BUDGET), Text(427));
        EXPECT_FALSE(ScreenDriver::Shown(SLOT_OFFICE_GO)) << "no genre yet";
        EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_CANCEL));
        c.steps(*this, driver);
        c.check();
        // Cancel has already closed the screen, so closing is left to the cases that end with it
        // still open.
        if (g_screenOpen != 0) {
            CLOSE_SCREEN();
        }
    }
}

TEST_F(DevelopmentOfficeTest, WithoutItsBackgroundTheOfficeStillWorks) {
    // The files have to be gone before the office opens, since the background is loaded then.
    std::filesystem::remove("interface/indevs.jpg");
    std::filesystem::remove("interface/indevs.tga");
    // Earlier output is dropped so that the picture's name found below was logged by this opening.
    debug.clear();
    OpenOffice();
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_BACKGROUND));
    EXPECT_NE(debug.text().find("indevs"), std::string::npos) << debug.text();
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), "Vera Lund");
    EXPECT_EQ(ScreenDriver::Text(SLOT_TEXT_FIELD), "Night Harbour");
    // Firing runs through the click, the notice and the return to the office, which shows that
    // input works without the picture too.
    ClickAndDismiss(SLOT_OFFICE_FIRE_DIRECTOR);
    EXPECT_EQ(Film().director, INDEX_NONE);
}

}  // namespace
