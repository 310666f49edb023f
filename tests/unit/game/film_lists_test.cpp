/*
 * Tests the queries over the film and people tables: stepping to the next or previous film or free
 * person, listing and counting, looking for films with an open problem, and building and sorting
 * the film ranking. The fixture starts from an empty game in which everyone is hired, and each
 * test then adds just the films and free people it needs. The functions work on shared globals,
 * above all g_currentFilm, where the film searches start, g_problemFilm, where a found problem is
 * stored, and g_filmRanking, which BUILD_FILM_RANKING fills before SORT_FILM_RANKING reorders it
 * in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/film_lists.h"
#include "game/film_ranking.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

class FilmLists : public EmptyGame {
protected:
    // Gives each person the category of their block and marks them hired, so that the lists of
    // free people are empty until a test frees someone.
    void SetUp() override {
        EmptyGame::SetUp();
        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            g_people[p].category = p / PEOPLE_PER_PROFESSION + 1;
            g_people[p].status = STATUS_HIRED;
        }
        g_selectedLotArea = 0;
        g_problemFilm = INDEX_NONE;
        g_week = 10;
    }
    // Puts a film into a slot by setting its owner and stage, and returns the record so that a
    // test can set one more field in the same statement.
    static FilmRecord& Film(int32_t index, int32_t owner, int32_t stage) {
        g_films[index].owner = owner;
        g_films[index].stage = stage;
        return g_films[index];
    }
    // Collects the ranking up to its end mark. The bound on the index matters as well, since a
    // ranking that uses all slots has no room for the mark.
    static std::vector<int32_t> Ranking() {
        std::vector<int32_t> films;
        for (int32_t i = 0; i < FILM_COUNT && g_filmRanking[i] != FILM_LIST_END; ++i) {
            films.push_back(g_filmRanking[i]);
        }
        return films;
    }
};

TEST_F(FilmLists, FilmCyclingWrapsAndFallsBackToTheCurrentFilm) {
    Film(5, 0, STAGE_IN_DEVELOPMENT);
    g_currentFilm = 5;
    EXPECT_EQ(NEXT_FILM_OF(0), 5);  // the only film of the owner
    EXPECT_EQ(PREV_FILM_OF(0), 5);
    EXPECT_EQ(NEXT_FILM_OF(3), 5);  // the owner has none
    EXPECT_EQ(PREV_FILM_OF(3), 5);

    Film(700, 0, STAGE_IN_PRODUCTION);
    // Film 300 lies between 5 and 700 but belongs to owner 1, so the search for owner 0 has to
    // step over it.
    Film(300, 1, STAGE_IN_PRODUCTION);
    EXPECT_EQ(NEXT_FILM_OF(0), 700);
    EXPECT_EQ(PREV_FILM_OF(0), 700);  // backwards from 5 wraps past 0
    g_currentFilm = 700;
    EXPECT_EQ(NEXT_FILM_OF(0), 5);  // forwards from 700 wraps past 799
    EXPECT_EQ(g_currentFilm, 700);  // never changed by the cyclers

    // Area 0 is the front of the lot, where no film in use is.
    EXPECT_EQ(NEXT_FILM_IN_AREA(0), 700);
    EXPECT_EQ(PREV_FILM_IN_AREA(0), 700);
    // An area number is compared with the stage of the film. The current film 700 is in
    // production, so both directions leave it and find film 5.
    g_selectedLotArea = STAGE_IN_DEVELOPMENT;
    EXPECT_EQ(NEXT_FILM_IN_AREA(0), 5);
    EXPECT_EQ(PREV_FILM_IN_AREA(0), 5);
}

TEST_F(FilmLists, FilmCyclingFromOutsideTheTableScansEverySlot) {
    Film(5, 0, STAGE_IN_DEVELOPMENT);
    Film(700, 0, STAGE_IN_DEVELOPMENT);
    // With no valid starting point, forwards begins at slot 0 and finds 5, and backwards begins at
    // the last slot and finds 700. When nothing matches, the invalid number itself comes back, so
    // a caller has to check the result before using it as an index.
    for (int32_t current : {INDEX_NONE, FILM_COUNT, -1}) {
        g_currentFilm = current;
        EXPECT_EQ(NEXT_FILM_OF(0), 5) << current;
        EXPECT_EQ(PREV_FILM_OF(0), 700) << current;
        EXPECT_EQ(NEXT_FILM_OF(4), current) << current;  // none: the current film
        EXPECT_EQ(NEXT_RELEASED_FILM(0, RELEASE_FILTER_ANY, MARKET_US), current);
    }
}

TEST_F(FilmLists, ReleasedFilmCyclingAppliesTheMarketFilter) {
    Film(1, 0, STAGE_IN_POST_PRODUCTION).usScreens = 100;  // not on release
    Film(2, 0, STAGE_ON_RELEASE).usScreens = 100;
    g_films[2].usScreensPeak = 100;
    Film(3, 0, STAGE_ON_RELEASE).intScreens = 50;
    g_films[3].intScreensPeak = 50;
    Film(4, 0, STAGE_ON_RELEASE).videoStock = 10;
    Film(6, 1, STAGE_ON_RELEASE).usScreens = 100;  // a rival's
    // Film 1 is not on release, so it appears in the results below only as the fallback when no
    // film qualifies.
    g_currentFilm = 1;
    struct Case {
        int32_t filter;
        int32_t market;
        int32_t next;
        int32_t prev;
    };
    // For "never shown" in the US, film 2 drops out and 3 and 4 remain. Forwards from 1 gives 3;
    // backwards wraps past 0, skips the rival's film 6 and gives 4.
    const Case cases[] = {
        {RELEASE_FILTER_ANY, MARKET_US, 2, 4},
        {RELEASE_FILTER_SHOWING, MARKET_US, 2, 2},
        {RELEASE_FILTER_SHOWING, MARKET_INTERNATIONAL, 3, 3},
        {RELEASE_FILTER_SHOWING, MARKET_VIDEO, 4, 4},
        {RELEASE_FILTER_NEVER_SHOWN, MARKET_US, 3, 4},
        {RELEASE_FILTER_NEVER_SHOWN, MARKET_INTERNATIONAL, 2, 4},
        {RELEASE_FILTER_NEVER_SHOWN, MARKET_VIDEO, 2, 3},
        {RELEASE_FILTER_SHOWING, 5, 1, 1},  // no such market: none qualifies
        {7, MARKET_US, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEXT_RELEASED_FILM(0, c.filter, c.market), c.next)
            << c.filter << "/" << c.market;
        EXPECT_EQ(PREV_RELEASED_FILM(0, c.filter, c.market), c.prev)
            << c.filter << "/" << c.market;
    }
}

TEST_F(FilmLists, FreePersonCyclingOnAListOfFiveAndOnAnEmptyList) {
    for (int32_t p : {3, 10, 20, 30, 40}) {
        g_people[p].status = STATUS_FREE;
    }
    int32_t list[PEOPLE_PER_PROFESSION];
    ASSERT_EQ(LIST_FREE_DIRECTORS(list), 5);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[4], 40);
    struct Case {
        int32_t position;
        int32_t next;
        int32_t prev;
    };
    // These are positions in the list of free people, not person numbers. With five entries the
    // valid ones are 0 to 4, and stepping stops at either end instead of wrapping. A position past
    // the end is handled like 0, so 5 and 7 give 1 forwards and 0 backwards; -1 gives 0 forwards
    // and stays -1 backwards.
    const Case cases[] = {
        {0, 1, 0}, {2, 3, 1}, {4, 4, 3}, {7, 1, 0}, {5, 1, 0}, {-1, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEXT_FREE_DIRECTOR(c.position), c.next) << c.position;
        EXPECT_EQ(PREV_FREE_DIRECTOR(c.position), c.prev) << c.position;
    }
    // No free screenwriter: next gives 0, previous 1, and no position of
    // the empty list is read.
    for (int32_t position : {0, 1, 3}) {
        EXPECT_EQ(NEXT_FREE_SCREENWRITER(position), 0) << position;
        EXPECT_EQ(PREV_FREE_SCREENWRITER(position), 1) << position;
    }
}

TEST_F(FilmLists, PersonListsTakeTheirCategory) {
    // A step of 7 leaves free and hired people mixed within each category, so a list that ignores
    // the status differs from one that checks it.
    for (int32_t p = 0; p < PERSON_COUNT; p += 7) {
        g_people[p].status = STATUS_FREE;
    }
    struct Case {
        int32_t (*list)(int32_t*);
        int32_t (*next)(int32_t);
        int32_t category;
        bool freeOnly;
    };
    const Case cases[] = {
        {LIST_FREE_DIRECTORS, NEXT_FREE_DIRECTOR, PERSON_DIRECTOR, true},
        {LIST_FREE_SCREENWRITERS, NEXT_FREE_SCREENWRITER, PERSON_SCREENWRITER, true},
        {LIST_FREE_ACTORS, NEXT_FREE_ACTOR, PERSON_ACTOR, true},
        {LIST_FREE_ACTRESSES, NEXT_FREE_ACTRESS, PERSON_ACTRESS, true},
        {LIST_FREE_DOPS, NEXT_FREE_DOP, PERSON_DOP, true},
        {LIST_FREE_EDITORS, NEXT_FREE_EDITOR, PERSON_EDITOR, true},
        {LIST_FREE_COMPOSERS, NEXT_FREE_COMPOSER, PERSON_COMPOSER, true},
        {LIST_ALL_ACTORS, nullptr, PERSON_ACTOR, false},
        {LIST_ALL_ACTRESSES, nullptr, PERSON_ACTRESS, false},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> expected;
        for (int32_t p = 0; p < PERSON_COUNT; ++p) {
            // The expected list is worked out straight from the table, in rising person order. The
            // two LIST_ALL functions take the hired people too.
            if (g_people[p].category == c.category &&
                (!c.freeOnly || g_people[p].status == STATUS_FREE)) {
                expected.push_back(p);
            }
        }
        int32_t list[PEOPLE_PER_PROFESSION];
        const int32_t count = c.list(list);
        EXPECT_EQ(std::vector<int32_t>(list, list + count), expected) << c.category;
        if (c.next != nullptr) {
            // The last position of the list has no next one, so it is returned unchanged.
            EXPECT_EQ(c.next(count - 1), count - 1) << c.category;
        }
    }
    // A damaged table with more of one category than a list holds fills the
    // list and stops there.
    for (int32_t p = 0; p < PERSON_COUNT; ++p) {
        g_people[p].category = PERSON_ACTOR;
    }
    int32_t list[PEOPLE_PER_PROFESSION + 1];
    // One extra slot holds a marker; if the list function wrote past its limit, the -7 would be
    // overwritten.
    list[PEOPLE_PER_PROFESSION] = -7;
    EXPECT_EQ(LIST_ALL_ACTORS(list), PEOPLE_PER_PROFESSION);
    EXPECT_EQ(list[PEOPLE_PER_PROFESSION], -7);
}

TEST_F(FilmLists, FilmListsAndCounts) {
    Film(2, 0, STAGE_IN_DEVELOPMENT).usScreens = 10;
    Film(4, 0, STAGE_ON_RELEASE).intScreens = 10;
    Film(6, 0, STAGE_NONE).videoOrder = 10;
    Film(8, 3, STAGE_ON_RELEASE).usScreens = 10;
    int32_t list[FILM_COUNT];
    // The result holds the films of owner 0 although 123 is passed, so the first argument does not
    // choose the owner.
    EXPECT_EQ(LIST_PLAYER_FILMS(123, list), 3);
    EXPECT_EQ(std::vector<int32_t>(list, list + 3), (std::vector<int32_t>{2, 4, 6}));

    // The marker shows that MARKET_NONE gives a count of 0 and also leaves the caller's array
    // untouched.
    list[0] = -7;
    EXPECT_EQ(LIST_FILMS_IN_MARKET(0, MARKET_NONE, list), 0);
    EXPECT_EQ(list[0], -7);
    EXPECT_EQ(LIST_FILMS_IN_MARKET(0, MARKET_US, list), 1);
    EXPECT_EQ(list[0], 2);
    // As an owner, INDEX_NONE stands for every owner here, which adds film 8 to film 2. Film 2 is
    // still in development, so the market lists go by screens and not by stage.
    EXPECT_EQ(LIST_FILMS_IN_MARKET(INDEX_NONE, MARKET_US, list), 2);
    EXPECT_EQ(list[1], 8);
    EXPECT_EQ(LIST_FILMS_IN_MARKET(0, MARKET_INTERNATIONAL, list), 1);
    EXPECT_EQ(list[0], 4);
    // Film 6 has only a video order and no stock, and that is enough to put it in the video
    // market.
    EXPECT_EQ(LIST_FILMS_IN_MARKET(0, MARKET_VIDEO, list), 1);
    EXPECT_EQ(list[0], 6);
    EXPECT_EQ(LIST_FILMS_IN_MARKET(0, 3, list), 3);  // every film of the owner

    // Film 6 has an owner but STAGE_NONE, so it is not active. The array is optional; without it
    // only the count is returned.
    EXPECT_EQ(LIST_ACTIVE_FILMS(0), 2);
    EXPECT_EQ(LIST_ACTIVE_FILMS(0, list), 2);
    EXPECT_EQ(list[1], 4);
    // Film 4 is already on release, which leaves film 2 as the only one in progress.
    EXPECT_EQ(LIST_FILMS_IN_PROGRESS(0, list), 1);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(LIST_FILMS_IN_PROGRESS(0), 1);

    EXPECT_EQ(COUNT_FILMS_OF(0), 3);
    // The two counts differ for INDEX_NONE: this one matches the slots without an owner, while
    // COUNT_FILM_SLOTS_OF takes it as no filter and gives the whole table.
    EXPECT_EQ(COUNT_FILMS_OF(INDEX_NONE), FILM_COUNT - 4);  // the free slots
    EXPECT_EQ(COUNT_FILM_SLOTS_OF(0), 3);
    EXPECT_EQ(COUNT_FILM_SLOTS_OF(INDEX_NONE), FILM_COUNT);
    EXPECT_EQ(COUNT_FILMS_IN_STAGE(INDEX_NONE, STAGE_ON_RELEASE), 2);
    EXPECT_EQ(COUNT_FILMS_IN_STAGE(3, STAGE_ON_RELEASE), 1);
}

TEST_F(FilmLists, CrewPredicates) {
    g_films[1].director = 4;
    g_films[1].editor = 300;
    // These answer 1 or INDEX_NONE, not 1 or 0. INDEX_NONE is not zero, so a caller must compare
    // the result with 1 and not use it as a plain condition.
    EXPECT_EQ(HAS_DIRECTOR(1), 1);
    EXPECT_EQ(HAS_EDITOR(1), 1);
    EXPECT_EQ(HAS_SCREENWRITER(1), INDEX_NONE);
    EXPECT_EQ(HAS_DOP(1), INDEX_NONE);
    EXPECT_EQ(HAS_COMPOSER(1), INDEX_NONE);
    EXPECT_EQ(HAS_DIRECTOR(INDEX_NONE), INDEX_NONE);
    EXPECT_EQ(HAS_DIRECTOR(-1), INDEX_NONE);

    g_people[4].status = STATUS_FREE;
    g_people[5].status = STATUS_UNAVAILABLE;
    // Person 4 is a director, yet every one of these functions calls them free: they look at the
    // status and not at the category. Unlike the crew checks above they answer 1 or 0, and 0 for a
    // number outside the table.
    for (auto isFree : {IS_DIRECTOR_FREE, IS_SCREENWRITER_FREE, IS_ACTOR_FREE, IS_ACTRESS_FREE,
                        IS_DOP_FREE, IS_EDITOR_FREE, IS_COMPOSER_FREE}) {
        EXPECT_EQ(isFree(4), 1);
        EXPECT_EQ(isFree(5), 0);
        EXPECT_EQ(isFree(6), 0);
        EXPECT_EQ(isFree(INDEX_NONE), 0);
        EXPECT_EQ(isFree(-1), 0);
    }
}

TEST_F(FilmLists, ProblemQueries) {
    // Only films 10 and 790 have a problem that waits for the player: 20 is answered, 30 has
    // finished shooting, 40 belongs to a rival and 50 is in another stage.
    FilmRecord& waiting = Film(10, 0, STAGE_IN_PRODUCTION);
    waiting.problems[0] = 7;
    FilmRecord& answered = Film(20, 0, STAGE_IN_PRODUCTION);
    answered.problems[0] = 3;
    answered.problemAnswer = 1;
    Film(30, 0, STAGE_IN_PRODUCTION).problems[0] = PROBLEM_SHOOT_DONE;
    Film(40, 1, STAGE_IN_PRODUCTION).problems[0] = 5;  // a rival's
    Film(50, 0, STAGE_IN_POST_PRODUCTION).problems[0] = 5;
    FilmRecord& last = Film(790, 0, STAGE_IN_PRODUCTION);
    last.problems[0] = 12;

    g_currentFilm = 10;
    EXPECT_EQ(IS_PROBLEM_WAITING(), 1);
    EXPECT_EQ(g_problemFilm, 10);
    g_currentFilm = 20;
    // Film 20 has its answer, so the result is 0 and g_problemFilm keeps the film found before.
    EXPECT_EQ(IS_PROBLEM_WAITING(), 0);
    EXPECT_EQ(g_problemFilm, 10);

    EXPECT_EQ(FIND_PROBLEM_FILM(), 1);  // from 20: 30 (shooting done) is skipped
    EXPECT_EQ(g_problemFilm, 790);
    g_currentFilm = 795;
    EXPECT_EQ(FIND_PROBLEM_FILM(), 1);  // wraps past 799
    EXPECT_EQ(g_problemFilm, 10);
    g_currentFilm = INDEX_NONE;
    g_problemFilm = INDEX_NONE;
    EXPECT_EQ(IS_PROBLEM_WAITING(), 0);
    EXPECT_EQ(FIND_PROBLEM_FILM(), 1);  // from film 0
    EXPECT_EQ(g_problemFilm, 10);

    // The count includes film 30, which FIND_PROBLEM_FILM passes over, so a count above 0 does not
    // mean that a search will find something.
    EXPECT_EQ(COUNT_PROBLEM_FILMS(), 3);  // 10, 30 and 790
    waiting.problemAnswer = 2;
    last.problemAnswer = 1;
    // With 10 and 790 answered nothing is left to find, and the 77 shows that a failed search does
    // not write g_problemFilm.
    g_problemFilm = 77;
    g_currentFilm = 0;
    EXPECT_EQ(FIND_PROBLEM_FILM(), 0);
    EXPECT_EQ(g_problemFilm, 77);
}

TEST_F(FilmLists, BuildRankingListsTheStageAndEndsWith800) {
    Film(3, 0, STAGE_ON_RELEASE);
    Film(9, 2, STAGE_ON_RELEASE);
    Film(12, 0, STAGE_IN_PRODUCTION);
    // Old entries of 1 fill the table, so a slot that the build leaves unwritten fails the check
    // for the end mark below.
    std::fill(std::begin(g_filmRanking), std::end(g_filmRanking), 1);
    EXPECT_EQ(BUILD_FILM_RANKING(INDEX_NONE, STAGE_ON_RELEASE), 2);
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3, 9}));
    for (int32_t i = 2; i < FILM_COUNT; ++i) {
        ASSERT_EQ(g_filmRanking[i], FILM_LIST_END) << i;
    }
    // The second list is shorter than the first, so the entry for film 9 has to be replaced by the
    // end mark.
    EXPECT_EQ(BUILD_FILM_RANKING(0, STAGE_ON_RELEASE), 1);
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3}));
}

TEST_F(FilmLists, SortKeepsTiesAndReadsTotalsUnsigned) {
    for (int32_t i = 0; i < 5; ++i) {
        Film(i, 0, STAGE_ON_RELEASE);
    }
    g_films[0].totalIncome = 500;
    g_films[1].totalIncome = 900;
    g_films[2].totalIncome = 500;
    g_films[3].totalIncome = -1294967296;  // 3,000,000,000 as unsigned
    g_films[4].totalIncome = 900;
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_REVENUE);
    // Largest first. Films 1 and 4 tie at 900, and 0 and 2 at 500; each pair keeps the order it
    // had before the sort. Read as signed, film 3 would come last instead of first.
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3, 1, 4, 0, 2}));

    g_films[2].totalOutgoings = static_cast<int32_t>(2147483648u);
    g_films[4].totalOutgoings = 2147483647;
    // Built again because the sort keeps ties in their present order. From the revenue order 3, 1,
    // 4, 0, 2, the films without outgoings would come out as 3, 1, 0 instead of 0, 1, 3.
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_OUTGOINGS);
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{2, 4, 0, 1, 3}));

    // Profit in 64 bits: income 3,000,000,000 with no costs is the most, and
    // costs of 2,147,483,648 put film 2 last, below film 4.
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_PROFIT);
    // Films 1 and 0 make 900 and 500. Film 4 stands at 900 - 2,147,483,647 = -2,147,482,747 and
    // film 2 at 500 - 2,147,483,648 = -2,147,483,148, which is 401 lower.
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3, 1, 0, 4, 2}));
}

TEST_F(FilmLists, SortByReleaseWeekAndLastWeek) {
    g_year = 2;
    g_week = 0;  // absolute week 52; last week is week 51
    for (int32_t i = 0; i < 4; ++i) {
        Film(i, 0, STAGE_ON_RELEASE);
    }
    g_films[0].usReleaseWeek = 40;
    g_films[1].usReleaseWeek = 52;  // this week
    g_films[2].usReleaseWeek = INDEX_NONE;
    g_films[3].usReleaseWeek = 50;
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_US_RELEASE);
    // The latest release comes first: 52, then 50 and 40. Film 2 has no US release week but does
    // not go to the end; it follows the film of this week.
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{1, 2, 3, 0}));

    // Rows of weeklyIncome are weeks of the year, so in week 0 last week is row 51, at the other
    // end of the table. The 99 of film 1 in row 0 must not count.
    g_films[0].weeklyIncome[51][INCOME_INTERNATIONAL] = 10;
    g_films[3].weeklyIncome[51][INCOME_INTERNATIONAL] = 20;
    g_films[1].weeklyIncome[0][INCOME_INTERNATIONAL] = 99;  // this week's row
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_INT_LAST_WEEK);
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3, 0, 1, 2}));

    // Totals and openings count only once the market has released the film.
    g_films[2].usGrossTotal = 1000;
    g_films[3].usGrossTotal = 10;
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_US_TOTAL);
    EXPECT_EQ(Ranking(), (std::vector<int32_t>{3, 0, 1, 2}));
}

TEST_F(FilmLists, SortWithAnUnknownKeyOrABadEntryStaysInsideTheTable) {
    for (int32_t i = 0; i < 3; ++i) {
        // Awards rise with the film number, so a sort by awards would turn the order round. That
        // the order stays 0, 1, 2 shows that the keys below sort nothing.
        Film(i, 0, STAGE_ON_RELEASE).awardCount = i;
    }
    BUILD_FILM_RANKING(0, STAGE_ON_RELEASE);
    for (int32_t key : {0, 513, 518, 606, 999, -1}) {
        SORT_FILM_RANKING(key);
        EXPECT_EQ(Ranking(), (std::vector<int32_t>{0, 1, 2})) << key;
    }
    // An entry that is no film index ends the list like 800 does.
    g_filmRanking[2] = 4321;
    SORT_FILM_RANKING(RANK_BY_AWARDS);
    // Only the two entries before 4321 are sorted: film 1 with one award goes ahead of film 0 with
    // none, and the bad entry stays where it was.
    EXPECT_EQ(g_filmRanking[0], 1);
    EXPECT_EQ(g_filmRanking[1], 0);
    EXPECT_EQ(g_filmRanking[2], 4321);
}

}  // namespace
