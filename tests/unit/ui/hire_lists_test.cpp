// The list page of the hiring screens on the null device, over a stand-in
// screen whose builder makes the rows: the scroll clamp, the rows each
// profession writes, the pick's highlight across moves of the window, hidden
// squares, the rows past the end of a short list, the arrows, the hired
// panels and the development progress bars.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/language.h"
#include "game/film_lists.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "media/resource_store.h"
#include "support/screen_driver.h"
#include "ui/hire_lists.h"
#include "ui/modes.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

// The store pictures the rows and panels take; the first line is no frame.
const char* const kStorePictures[] = {
    "interface\\numsqrsb.tga", "interface\\bar.tga",     "interface\\barhl.tga",
    "interface\\person1.tga",  "interface\\person2.tga", "interface\\person3.tga",
    "interface\\speed1.tga",   "interface\\speed2.tga",  "interface\\speed3.tga",
    "interface\\progress.tga",
};

int32_t s_builtList = HIRE_LIST_DIRECTOR;

// A screen of one list: its eight rows made empty, as a builder makes them.
void BUILD_LIST_SCREEN() {
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    USE_BLACK_TEXT_COLOURS();
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        MAKE_HIRE_LIST_ROW(s_builtList, row, INDEX_NONE);
    }
}

constexpr int32_t kCategories[HIRE_LIST_COUNT] = {
    PERSON_DIRECTOR, PERSON_SCREENWRITER, PERSON_ACTOR,    PERSON_ACTRESS,
    PERSON_DOP,      PERSON_EDITOR,       PERSON_COMPOSER,
};

std::string Money(int64_t amount) {
    char text[64];
    FORMAT_MONEY(amount, text, sizeof(text));
    return text;
}

int32_t Square(int32_t list, int32_t column, int32_t row) {
    return g_hireLists[list].rows.firstSquare + 8 * column + row;
}

class HireListsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* picture : kStorePictures) {
            ASSERT_TRUE(CopyGameFile(picture));
        }
        WriteStoreList({kStorePictures[0], kStorePictures[1], kStorePictures[2], kStorePictures[3],
                        kStorePictures[4], kStorePictures[5], kStorePictures[6], kStorePictures[7],
                        kStorePictures[8], kStorePictures[9]});
        ASSERT_TRUE(driver.FillStore());
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        builders_.Use(UI_BUILDER_SCREEN, SCREEN_NEWS_STAND, BUILD_LIST_SCREEN);
        for (int32_t& scroll : g_hireListScroll) {
            scroll = 0;
        }
        for (int32_t entry = 11; entry <= 17; ++entry) {
            g_screenState[entry] = INDEX_NONE;
        }
    }
    void TearDown() override {
        builders_.Restore();
        ScreenTest::TearDown();
    }

    // count free people of the list's profession from person index first:
    // "P<n>", skills (n + column) % 6, fee (n + 1) x 100,000, trait n % 10.
    static void AddPeople(int32_t list, int32_t first, int32_t count) {
        for (int32_t n = 0; n < count; ++n) {
            PersonRecord& p = g_people[first + n];
            p = PersonRecord{};
            p.category = kCategories[list];
            p.status = STATUS_FREE;
            std::snprintf(p.name, sizeof(p.name), "P%d", first + n);
            for (int32_t c = 0; c < GENRE_COUNT; ++c) {
                p.genreSkills[c] = (n + c) % 6;
            }
            for (int32_t c = 0; c < SETTING_COUNT; ++c) {
                p.settingSkills[c] = (n + c + 1) % 6;
            }
            p.fee = (n + 1) * 100000;
            p.trait = n % 10;
            p.starLevel = n % 6;
        }
    }
    // The player's film 0, current, with nobody in any role.
    static void PlayerFilm() {
        g_films[0].owner = 0;
        g_films[0].stage = STAGE_IN_DEVELOPMENT;
        g_currentFilm = 0;
    }
    void OpenList(int32_t list) {
        s_builtList = list;
        OPEN_SCREEN(SCREEN_NEWS_STAND);
        ASSERT_EQ(g_screenOpen, 1);
    }
    // The names the rows show, "-" for a hidden one.
    static std::string Names(int32_t list) {
        std::string names;
        for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
            const int32_t slot = g_hireLists[list].rows.name + row;
            names += (ScreenDriver::Shown(slot) ? ScreenDriver::Text(slot) : "-") + " ";
        }
        return names;
    }
    static bool Highlighted(int32_t list, int32_t row) {
        const HireList& l = g_hireLists[list];
        const bool lit = ScreenDriver::Shown(l.rows.highlightFrame + row);
        EXPECT_NE(lit, ScreenDriver::Shown(l.rows.plainFrame + row))
            << "exactly one frame, row " << row;
        return lit;
    }

    BuilderSwaps builders_;
};

TEST(HireListClamp, AWindowAtTheEndOfAShortListShowsAFullLastPage) {
    const struct {
        int32_t scroll;
        int32_t count;
        int32_t shown;
    } cases[] = {
        {0, 0, 0},    {3, 5, 0},    {5, 8, 0},    {-4, 30, 0},  {12, 20, 12},
        {12, 19, 11}, {13, 20, 12}, {42, 50, 42}, {45, 50, 45}, {41, 49, 41},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLAMP_HIRE_LIST_SCROLL(c.scroll, c.count), c.shown)
            << c.scroll << " of " << c.count;
    }
}

// Twenty free at position 12 show 12..19; one hired elsewhere leaves
// nineteen, and the page stays full at 11..18.
TEST_F(HireListsTest, AListThatGotShorterKeepsItsLastPageFull) {
    AddPeople(HIRE_LIST_SCREENWRITER, 50, 20);
    OpenList(HIRE_LIST_SCREENWRITER);
    g_hireListScroll[HIRE_LIST_SCREENWRITER] = 12;
    FILL_SCREENWRITER_LIST();
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P62 P63 P64 P65 P66 P67 P68 P69 ");
    g_people[55].status = STATUS_HIRED;
    FILL_SCREENWRITER_LIST();
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_SCREENWRITER], 11);
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P62 P63 P64 P65 P66 P67 P68 P69 ");
    EXPECT_EQ(g_hireListRows[HIRE_LIST_SCREENWRITER][0], 62);

    // Fifty free at 42: no clamp, positions 42..49.
    AddPeople(HIRE_LIST_SCREENWRITER, 50, 50);
    g_hireListScroll[HIRE_LIST_SCREENWRITER] = 42;
    FILL_SCREENWRITER_LIST();
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_SCREENWRITER], 42);
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P92 P93 P94 P95 P96 P97 P98 P99 ");
}

// Each laid-out profession writes its own slots: name, every skill column of
// its kind, fee, the rating or speed icon, the row map, plain frames.
TEST_F(HireListsTest, EveryProfessionWritesItsRowsInItsOwnSlots) {
    const struct {
        int32_t list;
        const char* icon;  // row 1's, trait 1
    } lists[] = {
        {HIRE_LIST_DIRECTOR, "interface\\person1.tga"},
        {HIRE_LIST_SCREENWRITER, "interface\\person1.tga"},
        {HIRE_LIST_DOP, "interface\\person1.tga"},
        {HIRE_LIST_EDITOR, "interface\\speed1.tga"},
        {HIRE_LIST_COMPOSER, "interface\\speed1.tga"},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.list);
        ClearGame();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        AddPeople(c.list, 100, 3);
        g_people[102].trait = 8;
        OpenList(c.list);
        const HireList& l = g_hireLists[c.list];
        FILL_HIRE_LIST(c.list);
        EXPECT_EQ(Names(c.list), "P100 P101 P102 - - - - - ");
        for (int32_t column = 0; column < l.columns; ++column) {
            const int32_t skill =
                l.skills == HIRE_SETTING_SKILLS ? (1 + column + 1) % 6 : (1 + column) % 6;
            const int32_t slot = Square(c.list, column, 1);
            EXPECT_EQ(ScreenDriver::Shown(slot), skill > 0) << column;
            if (skill > 0) {
                EXPECT_EQ(ScreenDriver::SourceRect(slot).left, 18 * (skill - 1)) << column;
            }
        }
        EXPECT_EQ(ScreenDriver::Text(l.rows.fee + 1), Money(200000));
        EXPECT_EQ(ScreenDriver::StoreIndex(l.rows.icon + 1), FIND_RESOURCE(c.icon));
        const std::string high =
            l.icon == HIRE_SPEED_ICON ? "interface\\speed3.tga" : "interface\\person3.tga";
        EXPECT_EQ(ScreenDriver::StoreIndex(l.rows.icon + 2), FIND_RESOURCE(high.c_str()));
        EXPECT_EQ(g_hireListRows[c.list][2], 102);
        for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
            EXPECT_FALSE(Highlighted(c.list, row)) << row;
        }
        CLOSE_SCREEN();
    }
}

// The actors' rows have no frames and a star square of their own.
TEST_F(HireListsTest, TheActorsListSetsTheStarLevelSquare) {
    AddPeople(HIRE_LIST_ACTOR, 150, 5);
    OpenList(HIRE_LIST_ACTOR);
    const HireList& l = g_hireLists[HIRE_LIST_ACTOR];
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        DRAW_SPRITE_TEXT(l.rows.name + row, 90.0f, 300.0f + 20.0f * row, FONT_F, " ", ALIGN_LEFT);
        SHOW_NUMBER_SQUARE(l.rows.star + row, 0, 300.0f, 300.0f + 20.0f * row);
        DRAW_SPRITE_TEXT(l.rows.fee + row, 400.0f, 300.0f + 20.0f * row, FONT_F, " ", ALIGN_LEFT);
    }
    FILL_ACTOR_LIST();
    EXPECT_EQ(ScreenDriver::Text(l.rows.name + 4), "P154");
    EXPECT_TRUE(ScreenDriver::Shown(l.rows.star + 4));
    EXPECT_EQ(ScreenDriver::SourceRect(l.rows.star + 4).left, 18 * 3) << "star level 4";
    EXPECT_FALSE(ScreenDriver::Shown(l.rows.star + 0)) << "star level 0";
    EXPECT_EQ(ScreenDriver::Text(l.rows.fee + 4), Money(500000));
    EXPECT_FALSE(ScreenDriver::Shown(l.rows.name + 5));
}

TEST_F(HireListsTest, ASkillOfZeroHidesItsSquare) {
    AddPeople(HIRE_LIST_DIRECTOR, 0, 2);
    g_people[1].genreSkills[GENRE_HORROR] = 0;
    g_people[1].genreSkills[GENRE_ACTION] = 5;
    OpenList(HIRE_LIST_DIRECTOR);
    FILL_DIRECTOR_LIST();
    EXPECT_FALSE(ScreenDriver::Shown(Square(HIRE_LIST_DIRECTOR, GENRE_HORROR, 1)));
    EXPECT_TRUE(ScreenDriver::Shown(Square(HIRE_LIST_DIRECTOR, GENRE_ACTION, 1)));
    EXPECT_EQ(ScreenDriver::SourceRect(Square(HIRE_LIST_DIRECTOR, GENRE_ACTION, 1)).left, 72);
    // Re-showing the list sets the squares the same way.
    HIDE_DIRECTOR_LIST();
    SHOW_DIRECTOR_LIST();
    EXPECT_FALSE(ScreenDriver::Shown(Square(HIRE_LIST_DIRECTOR, GENRE_HORROR, 1)));
    EXPECT_TRUE(ScreenDriver::Shown(Square(HIRE_LIST_DIRECTOR, GENRE_ACTION, 1)));
    EXPECT_FALSE(ScreenDriver::Clickable(Square(HIRE_LIST_DIRECTOR, GENRE_ACTION, 1)));
}

// A list that shrinks below a page hides the rows past its end: no name is
// shown twice, and the mouse over such a row finds nothing.
TEST_F(HireListsTest, RowsPastTheEndOfAShortListAreHiddenAndNotHit) {
    AddPeople(HIRE_LIST_SCREENWRITER, 50, 8);
    OpenList(HIRE_LIST_SCREENWRITER);
    FILL_SCREENWRITER_LIST();
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P50 P51 P52 P53 P54 P55 P56 P57 ");
    const ScreenPoint lastRow = ScreenDriver::Centre(507);
    g_people[51].status = STATUS_HIRED;
    g_people[53].status = STATUS_HIRED;
    FILL_SCREENWRITER_LIST();
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P50 P52 P54 P55 P56 P57 - - ");
    for (int32_t row = 6; row < HIRE_LIST_ROWS; ++row) {
        for (int32_t column = 0; column < GENRE_COUNT; ++column) {
            EXPECT_FALSE(ScreenDriver::Shown(Square(HIRE_LIST_SCREENWRITER, column, row)));
        }
        EXPECT_FALSE(ScreenDriver::Shown(g_hireLists[HIRE_LIST_SCREENWRITER].rows.fee + row));
        EXPECT_FALSE(ScreenDriver::Shown(g_hireLists[HIRE_LIST_SCREENWRITER].rows.icon + row));
    }
    driver.MoveTo(static_cast<int>(lastRow.x), static_cast<int>(lastRow.y));
    EXPECT_EQ(HIT_TEST_SLOT_RANGE(500, 507), 0);
    // Re-showing after the hide keeps them hidden.
    HIDE_SCREENWRITER_LIST();
    SHOW_SCREENWRITER_LIST();
    EXPECT_EQ(Names(HIRE_LIST_SCREENWRITER), "P50 P52 P54 P55 P56 P57 - - ");
}

// The picked person keeps the highlight frame in whichever row the window
// puts them, and no row has it once they are out of the window.
TEST_F(HireListsTest, TheHighlightFollowsThePickAcrossMovesOfTheWindow) {
    PlayerFilm();
    AddPeople(HIRE_LIST_DIRECTOR, 0, 12);
    OpenList(HIRE_LIST_DIRECTOR);
    g_screenState[11] = 3;
    FILL_DIRECTOR_LIST();
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        EXPECT_EQ(Highlighted(HIRE_LIST_DIRECTOR, row), row == 3) << row;
    }
    ASSERT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    ASSERT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_DIRECTOR], 2);
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        EXPECT_EQ(Highlighted(HIRE_LIST_DIRECTOR, row), row == 1) << row;
    }
    ASSERT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    ASSERT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        EXPECT_FALSE(Highlighted(HIRE_LIST_DIRECTOR, row)) << row;
    }
    ASSERT_EQ(HIRE_LIST_PREVIOUS(HIRE_LIST_DIRECTOR), 1);
    EXPECT_TRUE(Highlighted(HIRE_LIST_DIRECTOR, 0));
    // Once the film has a director the pick is no longer lit.
    g_films[0].director = 11;
    FILL_DIRECTOR_LIST();
    EXPECT_FALSE(Highlighted(HIRE_LIST_DIRECTOR, 0));
}

// The arrows move one row while the list allows it; the next arrow of the
// D of P's Hut is accepted up to 41, yet the clamp keeps the page full.
TEST_F(HireListsTest, TheArrowsMoveOneRowWithinTheList) {
    AddPeople(HIRE_LIST_DIRECTOR, 0, 10);
    OpenList(HIRE_LIST_DIRECTOR);
    EXPECT_EQ(HIRE_LIST_PREVIOUS(HIRE_LIST_DIRECTOR), 0);
    EXPECT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    EXPECT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 1);
    EXPECT_EQ(HIRE_LIST_NEXT(HIRE_LIST_DIRECTOR), 0) << "the last eight are shown";
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_DIRECTOR], 2);
    EXPECT_EQ(Names(HIRE_LIST_DIRECTOR), "P2 P3 P4 P5 P6 P7 P8 P9 ");
    EXPECT_EQ(HIRE_LIST_PREVIOUS(HIRE_LIST_DIRECTOR), 1);
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_DIRECTOR], 1);
    CLOSE_SCREEN();

    AddPeople(HIRE_LIST_DOP, 200, 20);
    OpenList(HIRE_LIST_DOP);
    g_hireListScroll[HIRE_LIST_DOP] = 12;
    FILL_DOP_LIST();
    HIRE_LIST_NEXT(HIRE_LIST_DOP);
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_DOP], 12);
    EXPECT_EQ(ScreenDriver::Text(509 + 7), "P219");

    // Eight or fewer: the window stays at 0.
    ClearGame();
    AddPeople(HIRE_LIST_DOP, 200, 8);
    FILL_DOP_LIST();
    HIRE_LIST_NEXT(HIRE_LIST_DOP);
    EXPECT_EQ(g_hireListScroll[HIRE_LIST_DOP], 0);
    EXPECT_EQ(HIRE_LIST_PREVIOUS(HIRE_LIST_DOP), 0);
    EXPECT_EQ(ScreenDriver::Text(509), "P200");
}

// Each hired panel shows the film's person in its own slots, with the
// caption where it has one; hiding leaves the caption.
TEST_F(HireListsTest, TheHiredPanelsShowTheFilmsPersonAndHideAgain) {
    const struct {
        int32_t panel;
        const char* caption;  // "" none
    } panels[] = {
        {HIRED_DIRECTOR, "Your director for this film:"},
        {HIRED_SCREENWRITER, "Your screenwriter for this film:"},
        {HIRED_DOP, "Your director of photography:"},
        {HIRED_EDITOR, ""},
        {HIRED_COMPOSER, ""},
    };
    for (const auto& c : panels) {
        SCOPED_TRACE(c.panel);
        ClearGame();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        const HiredPanel& p = g_hiredPanels[c.panel];
        const HireList& l = g_hireLists[p.list];
        AddPeople(p.list, 300, 3);
        PlayerFilm();
        OpenList(p.list);
        DRAW_SPRITE_TEXT(SLOT_HIRED_CAPTION, 100.0f, 150.0f, FONT_F, "caption", ALIGN_LEFT);
        DRAW_SPRITE_TEXT(p.name, 100.0f, 200.0f, FONT_F, ".", ALIGN_LEFT);
        for (int32_t column = 0; column < l.columns; ++column) {
            SHOW_NUMBER_SQUARE(p.firstSquare + column, 0, 280.0f + 23.0f * column, 200.0f);
        }
        MAKE_ROW_BAR(p.frame, 100.0f, 200.0f, 400.0f, 18.0f);
        DRAW_SPRITE_TEXT(p.fee, 430.0f, 200.0f, FONT_F, "Fee", ALIGN_LEFT);
        g_imageWidth = 18;
        g_imageHeight = 18;
        LOAD_SPRITE_IMAGE(p.icon, 500.0f, 200.0f, 18.0f, 18.0f, "interface\\person3.tga",
                          MAKE_SOURCE_RECT(0, 0, 18, 18), IMAGE_FROM_STORE);
        HIDE_HIRED_PANEL(c.panel);

        SHOW_HIRED_PANEL(c.panel);
        EXPECT_FALSE(ScreenDriver::Shown(p.name)) << "nobody hired: nothing shown";
        g_films[0].*p.role = 302;
        SHOW_HIRED_PANEL(c.panel);
        EXPECT_EQ(ScreenDriver::Text(p.name), "P302");
        EXPECT_EQ(ScreenDriver::Text(p.fee), Money(300000));
        EXPECT_EQ(ScreenDriver::Text(SLOT_HIRED_CAPTION), *c.caption != 0 ? c.caption : "caption");
        EXPECT_TRUE(ScreenDriver::Shown(p.frame));
        EXPECT_TRUE(ScreenDriver::Shown(p.icon));
        const int32_t firstSkill = l.skills == HIRE_SETTING_SKILLS ? 3 : 2;  // n = 2
        EXPECT_EQ(ScreenDriver::SourceRect(p.firstSquare).left, 18 * (firstSkill - 1));
        HIDE_HIRED_PANEL(c.panel);
        for (int32_t slot : {p.name, p.firstSquare, p.frame, p.fee, p.icon}) {
            EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
        }
        EXPECT_TRUE(ScreenDriver::Shown(SLOT_HIRED_CAPTION));
        CLOSE_SCREEN();
    }
}

// 2.7 of a planned 3 is two whole levels: 36 pixels of the upper row; 3.2 of
// 3 reaches the plan: 54 pixels of the lower row; unplanned genres stay.
TEST_F(HireListsTest, ProgressBarsShowWholeLevelsAndTheLowerRowOnceReached) {
    PlayerFilm();
    OpenList(HIRE_LIST_DIRECTOR);
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        g_imageWidth = 90;
        g_imageHeight = 36;
        LOAD_SPRITE_IMAGE(SLOT_PROGRESS_PLANNED_FIRST + genre, 530.0f, 310.0f + 20.0f * genre,
                          90.0f, 18.0f, "interface\\numsqrsb.tga", MAKE_SOURCE_RECT(0, 0, 18, 18),
                          IMAGE_FROM_STORE);
        LOAD_SPRITE_IMAGE(SLOT_PROGRESS_BAR_FIRST + genre, 530.0f, 310.0f + 20.0f * genre, 90.0f,
                          18.0f, "interface\\progress.tga", MAKE_SOURCE_RECT(0, 0, 5, 18),
                          IMAGE_FROM_STORE);
        HIDE_SPRITE(SLOT_PROGRESS_PLANNED_FIRST + genre);
        HIDE_SPRITE(SLOT_PROGRESS_BAR_FIRST + genre);
    }
    FilmRecord& film = g_films[0];
    film.genreLevels[GENRE_ACTION] = 3;
    film.genreAchieved[GENRE_ACTION] = 2.7f;
    film.genreLevels[GENRE_DRAMA] = 3;
    film.genreAchieved[GENRE_DRAMA] = 3.2f;
    film.genreLevels[GENRE_COMEDY] = 2;
    film.genreAchieved[GENRE_COMEDY] = 0.6f;
    film.genreAchieved[GENRE_HORROR] = 4.0f;  // not planned
    SHOW_GENRE_PROGRESS_BARS();

    const SpriteRect action = ScreenDriver::SourceRect(SLOT_PROGRESS_BAR_FIRST + GENRE_ACTION);
    EXPECT_EQ(action.right - action.left, 36);
    EXPECT_EQ(action.top, 0);
    EXPECT_EQ(action.bottom, 18);
    const SpriteRect drama = ScreenDriver::SourceRect(SLOT_PROGRESS_BAR_FIRST + GENRE_DRAMA);
    EXPECT_EQ(drama.right - drama.left, 54);
    EXPECT_EQ(drama.top, 18);
    EXPECT_EQ(drama.bottom, 36);
    const SpriteRect comedy = ScreenDriver::SourceRect(SLOT_PROGRESS_BAR_FIRST + GENRE_COMEDY);
    EXPECT_EQ(comedy.right - comedy.left, 0) << "below one whole level";
    for (int32_t genre : {GENRE_ACTION, GENRE_COMEDY, GENRE_DRAMA}) {
        EXPECT_TRUE(ScreenDriver::Shown(SLOT_PROGRESS_PLANNED_FIRST + genre)) << genre;
        EXPECT_TRUE(ScreenDriver::Shown(SLOT_PROGRESS_BAR_FIRST + genre)) << genre;
    }
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_PROGRESS_BAR_FIRST + GENRE_HORROR));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_PROGRESS_PLANNED_FIRST + GENRE_HORROR));
    const SpriteRect horror = ScreenDriver::SourceRect(SLOT_PROGRESS_BAR_FIRST + GENRE_HORROR);
    EXPECT_EQ(horror.right - horror.left, 5) << "left as it was";
}

}  // namespace
