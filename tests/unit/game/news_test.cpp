/*
 * Checks how POST_NEWS turns a film index and a news type into a headline and a body at the front
 * of the news list. The News fixture loads a generated language file whose texts spell out their
 * own id and arguments, so an expected string such as "[517 Al Vance]" proves both which text was
 * chosen and what was put into it. Random choices come from a script set before the post, and the
 * values left in it show how many draws were made. The two tests without the fixture cover the
 * picture lookup and the wording in data/english.txt.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/language.h"
#include "core/random.h"
#include "core/text_format.h"
#include "game/awards.h"
#include "game/news.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// The generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounding up gives the smallest generator value that lands on value: Raw(2, 3) is 65538 / 3 =
    // 21846, and 21846 * 3 / 32768 is 2, while 21845 would give 1. The product is formed in 64
    // bits so that it cannot overflow.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

// A language file whose texts record what they were given: "[id arg arg]",
// with one conversion per letter of the id's signature.
std::string RecordingLanguage() {
    std::string file;
    // The lines carry no id of their own, so their order numbers them, and leaving one out would
    // shift the texts after it. A signature "ss" turns id 608 into "[608 %s %s]"; an id without a
    // signature becomes plain "[575]".
    for (int32_t id = 0; id < 620; ++id) {
        std::string text = "[" + std::to_string(id);
        if (const char* kinds = FIND_TEXT_SIGNATURE(id); kinds != nullptr) {
            for (const char* k = kinds; *k != '\0'; ++k) {
                text += *k == 's' ? " %s" : " %d";
            }
        }
        file += "t \"" + text + "]\"\r\n";
    }
    return file;
}

// The four people share one table, so each has an index and a name of its own; a role read from
// the wrong field then shows up as a wrong name.
constexpr int32_t kFilm = 10;
constexpr int32_t kActor = 120;
constexpr int32_t kActress = 170;
constexpr int32_t kDirector = 5;
constexpr int32_t kWriter = 60;

class News : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LOAD_LANGUAGE reads it.
        std::ofstream("english.txt", std::ios::binary) << RecordingLanguage();
        PlatSetDebugToStderr(false);
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);

        std::strcpy(g_companies[0].name, "Harbour Lights");
        std::strcpy(g_companies[2].name, "Tin Roof");
        std::strcpy(g_people[kActor].name, "Al Vance");
        std::strcpy(g_people[kActress].name, "Ida Moor");
        std::strcpy(g_people[kDirector].name, "Rob Kell");
        std::strcpy(g_people[kWriter].name, "Sue Penn");
        FilmRecord& f = g_films[kFilm];
        f.owner = 2;
        f.stage = STAGE_IN_PRODUCTION;
        std::strcpy(f.title, "Dark Tide");
        f.leadActor = kActor;
        f.leadActress = kActress;
        f.director = kDirector;
        f.screenwriter = kWriter;
        // No award has a winner until a test sets one, which is what the "[597 ]" row relies on.
        for (int32_t& winner : g_awardWinnerPeople) {
            winner = INDEX_NONE;
        }
        g_week = 10;
    }
    void TearDown() override {
        CLEAR_TEXT_TABLE();
        PlatSetDebugToStderr(true);
        EmptyGame::TearDown();
    }
    TempFolder folder_{"news"};
};

struct NewsCase {
    int32_t type;
    int32_t variants;  // the n of the one draw, 0 when the type draws nothing
    int32_t variant;
    const char* headline;
    const char* body;
};

// Where a row has three variants the ids run in pairs: type 2 starts at 522, so variant 2 gives
// headline 522 + 2 * 2 = 526 and body 527. NEWS_PRE_PRODUCTION differs: both of its variants share
// headline 602 and vary the body alone.
const NewsCase kNewsCases[] = {
    {1, 3, 0, "[516 Tin Roof]", "[517 Al Vance]"},
    {2, 3, 2, "[526 Tin Roof]", "[527 Ida Moor]"},
    {7, 3, 1, "[554 Tin Roof]", "[555 Al Vance]"},
    {8, 3, 0, "[558 Tin Roof]", "[559 Ida Moor]"},
    {9, 3, 1, "[566 Tin Roof]", "[567 Dark Tide]"},
    {11, 3, 2, "[574 Tin Roof]", "[575]"},
    {12, 3, 0, "[576 Tin Roof]", "[577]"},
    {NEWS_WELCOME, 0, 0, "[617]", "[618 Harbour Lights]"},
    {NEWS_AWARD_PICTURE, 0, 0, "[582 Tin Roof]", "[583 Dark Tide]"},
    {NEWS_AWARD_ACTOR, 0, 0, "[588 Tin Roof]", "[589 Al Vance]"},
    {NEWS_AWARD_EDITING, 0, 0, "[596 Tin Roof]", "[597 ]"},  // no winner recorded
    {NEWS_ON_RELEASE, 0, 0, "[598 Tin Roof]", "[599 Dark Tide]"},
    {NEWS_BUSY_WEEK, 0, 0, "[613]", "[614 12]"},
    {NEWS_NEW_YEAR, 0, 0, "[615]", "[616]"},
    {NEWS_NEW_FILM, 0, 0, "[600 Tin Roof]", "[601 Dark Tide]"},
    {NEWS_ACTOR_SIGNED, 2, 1, "[607 Tin Roof]", "[608 Al Vance Dark Tide]"},
    {NEWS_ACTRESS_SIGNED, 2, 0, "[609 Tin Roof]", "[610 Ida Moor Dark Tide]"},
    {NEWS_PRE_PRODUCTION, 2, 0, "[602 Tin Roof]", "[603 Rob Kell Dark Tide]"},
    {NEWS_PRE_PRODUCTION, 2, 1, "[602 Tin Roof]", "[604 Sue Penn Dark Tide]"},
    {NEWS_BIG_SMILES, 0, 0, "Big Smiles for Tin Roof", "Dark Tide reaches $100M in the US."},
    {NEWS_UNDER_PERFORMS, 0, 0, "Tin Roof Under Performs",
     "Low International turnout for Dark Tide."},
    {NEWS_BAD_PUBLICITY, 0, 0, "Bad Publicity for Tin Roof", "Production delays for Dark Tide!"},
};

TEST_F(News, EachTypeTakesItsTextsArgumentsAndVariant) {
    g_awardWinnerPeople[AWARD_BEST_ACTOR] = kActor;
    for (const NewsCase& c : kNewsCases) {
        // One spare value: a type that draws must take exactly one.
        const int32_t script[] = {c.variants > 0 ? Raw(c.variant, c.variants) : 0, 0};
        SET_RANDOM_SCRIPT(script, 2);
        const int32_t before = g_newsThisWeek;
        POST_NEWS(kFilm, c.type);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), c.variants > 0 ? 1 : 2) << c.type;
        // This has to be an assert: if nothing was posted, index 0 still holds the previous row's
        // item and the checks below would judge that one.
        ASSERT_EQ(g_newsThisWeek, before + 1) << c.type;
        EXPECT_EQ(g_newsTypes[0], c.type);
        EXPECT_STREQ(g_newsHeadlines[0], c.headline) << c.type;
        EXPECT_STREQ(g_newsBodies[0], c.body) << c.type;
    }
}

TEST_F(News, TypesWithoutTextPostNothingAndDrawNothing) {
    // One real item goes in first, so that a type without text can be seen to leave the list, the
    // weekly count and the front item untouched.
    POST_NEWS(kFilm, NEWS_NEW_FILM);
    const int32_t script[] = {100, 200};
    for (int32_t type : {10, 13, 42, 43, 70, 99, 0, -1}) {
        SET_RANDOM_SCRIPT(script, 2);
        POST_NEWS(kFilm, type);
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 2) << type;
        EXPECT_EQ(g_newsCount, 1) << type;
        EXPECT_EQ(g_newsThisWeek, 1) << type;
        EXPECT_EQ(g_newsTypes[0], NEWS_NEW_FILM) << type;
    }
}

TEST_F(News, The101stItemDropsTheOldest) {
    for (int32_t i = 0; i < 101; ++i) {
        // The week serves as a tag, since the body prints a number derived from it. The last post,
        // i = 100, wraps to week 0 and so reads 2.
        g_week = i % 50;
        POST_NEWS(kFilm, NEWS_BUSY_WEEK);
    }
    EXPECT_EQ(g_newsCount, NEWS_CAPACITY);
    // The weekly count goes on past the capacity of the list, so it cannot be used as an index
    // into it.
    EXPECT_EQ(g_newsThisWeek, 101);
    EXPECT_STREQ(g_newsBodies[0], "[614 2]");   // the last, posted in week 0
    EXPECT_STREQ(g_newsBodies[99], "[614 3]");  // the second, week 1; the first is gone
    POST_NEWS(kFilm, NEWS_NEW_YEAR);
    EXPECT_EQ(g_newsCount, NEWS_CAPACITY);
    EXPECT_EQ(g_newsThisWeek, 102);
    EXPECT_EQ(g_newsTypes[0], NEWS_NEW_YEAR);
    EXPECT_STREQ(g_newsBodies[99], "[614 4]");

    CLEAR_NEWS();
    EXPECT_EQ(g_newsCount, 0);
    EXPECT_EQ(g_newsThisWeek, 0);
    EXPECT_EQ(g_newsTypes[0], 0);
    EXPECT_STREQ(g_newsBodies[0], "");
}

TEST_F(News, BusyWeekNamesTheWeekAfterNextOnTheRing) {
    const struct {
        int32_t week;
        const char* body;
    } cases[] = {{0, "[614 2]"}, {49, "[614 51]"}, {50, "[614 52]"}, {51, "[614 1]"}};
    // The body shows g_week + 2, with 53 wrapping to 1: week 50 gives 52 and week 51 gives 1.
    for (const auto& c : cases) {
        g_week = c.week;
        POST_NEWS(0, NEWS_BUSY_WEEK);
        EXPECT_STREQ(g_newsBodies[0], c.body) << c.week;
    }
}

TEST_F(News, IndicesOutsideTheTablesLeaveTheirPartEmpty) {
    // Four draws are made: one for each of the three signing posts and one for the type 1 post.
    // The zeros select the first variant, texts 605 and 606, then 516 and 517.
    const int32_t script[] = {0, 0, 0, 0};
    SET_RANDOM_SCRIPT(script, 4);
    for (int32_t film : {INDEX_NONE, FILM_COUNT, -1}) {
        POST_NEWS(film, NEWS_ACTOR_SIGNED);
        EXPECT_STREQ(g_newsHeadlines[0], "[605 ]") << film;
        EXPECT_STREQ(g_newsBodies[0], "[606  ]") << film;
    }
    // A free slot has owner 999, a film without a lead names nobody.
    g_films[20].leadActor = INDEX_NONE;
    std::strcpy(g_films[20].title, "Open Water");
    POST_NEWS(20, 1);
    EXPECT_STREQ(g_newsHeadlines[0], "[516 ]");
    EXPECT_STREQ(g_newsBodies[0], "[517 ]");
    g_awardWinnerPeople[AWARD_BEST_DIRECTOR] = 4000;
    POST_NEWS(kFilm, NEWS_AWARD_DIRECTOR);
    EXPECT_STREQ(g_newsBodies[0], "[585 ]");
    // A name that fills its field without an end is read no further.
    std::memset(g_companies[2].name, 'N', sizeof(g_companies[2].name));
    std::memset(g_films[kFilm].title, 'T', sizeof(g_films[kFilm].title));
    POST_NEWS(kFilm, NEWS_NEW_FILM);
    EXPECT_EQ(std::string(g_newsHeadlines[0]), "[600 " + std::string(64, 'N') + "]");
    EXPECT_EQ(std::string(g_newsBodies[0]), "[601 " + std::string(128, 'T') + "]");
}

TEST_F(News, AnEmptyBodyPostsNothing) {
    // With no texts loaded, NEWS_NEW_FILM ends up with an empty body and is dropped whole.
    CLEAR_TEXT_TABLE();  // every text missing
    POST_NEWS(kFilm, NEWS_NEW_FILM);
    POST_NEWS(kFilm, NEWS_BIG_SMILES);  // worded here, so it still posts
    EXPECT_EQ(g_newsCount, 1);
    EXPECT_EQ(g_newsTypes[0], NEWS_BIG_SMILES);
    EXPECT_STREQ(g_newsHeadlines[0], "Big Smiles for Tin Roof");
}

TEST_F(News, LongTextsAreCutToTheirBuffers) {
    std::memset(g_people[kActor].name, 'A', sizeof(g_people[kActor].name));
    std::memset(g_films[kFilm].title, 'T', sizeof(g_films[kFilm].title));
    std::string file;
    for (int32_t id = 0; id < 620; ++id) {
        // The headline comes to 250 dots plus the 8 letters of "Tin Roof", 258 characters in all,
        // so NEWS_HEADLINE_SIZE must stay at or below 259 for this test to reach the cut.
        const std::string pad(id == 606 ? 300 : id == 605 ? 250 : 0, '.');
        file += "t \"" + pad + (id == 605 ? "%s" : id == 606 ? "%s %s" : "-") + "\"\r\n";
    }
    std::ofstream("english.txt", std::ios::binary) << file;
    CLEAR_TEXT_TABLE();
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    const int32_t script[] = {0};
    SET_RANDOM_SCRIPT(script, 1);
    POST_NEWS(kFilm, NEWS_ACTOR_SIGNED);
    EXPECT_EQ(std::strlen(g_newsHeadlines[0]), static_cast<size_t>(NEWS_HEADLINE_SIZE - 1));
    EXPECT_EQ(std::strlen(g_newsBodies[0]), static_cast<size_t>(NEWS_BODY_SIZE - 1));
}

// Types such as 1, 42 and 99 are their own picture number, while the listed types from 72 to 98
// map to another one, which several of them share.
TEST(NewsPicture, ByType) {
    const struct {
        int32_t type;
        int32_t picture;
    } cases[] = {
        {1, 1},   {9, 9},   {42, 42}, {71, 71}, {72, 73}, {79, 73}, {80, 72}, {81, 76},
        {82, 71}, {83, 26}, {84, 77}, {85, 78}, {86, 15}, {87, 76}, {90, 76}, {91, 40},
        {94, 40}, {95, 9},  {96, 9},  {97, 40}, {98, 13}, {99, 99}, {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NEWS_PICTURE(c.type), c.picture) << c.type;
    }
}

// The shipped wording, end to end.
TEST(NewsEnglish, ReadsAsTheGameShowsIt) {
    PlatSetDebugToStderr(false);
    CLEAR_TEXT_TABLE();
    LOAD_TEXT_FILE((std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt").c_str());
    PlatSetDebugToStderr(true);
    CLEAR_NEWS();
    g_week = 50;
    POST_NEWS(0, NEWS_BUSY_WEEK);
    EXPECT_STREQ(g_newsHeadlines[0], "Busy week for cinemas");
    EXPECT_STREQ(g_newsBodies[0], "Cinemas expect big crowds in week 52.");
    CLEAR_NEWS();
    CLEAR_TEXT_TABLE();
}

}  // namespace
