// Five years of weekly turns on a new game with no player input, headless:
// the clock is driven by the manual tick count, the user interface's services
// are absent. Every week the tables are checked; every 13 weeks the game is
// saved, loaded back and played on twice from the same point.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/options.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/awards.h"
#include "game/calendar.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/film_ranking.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/rivals.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"
#include "support/test_game_run.h"

namespace {

// The loop plays until at least this many weeks have passed. Each save adds kReplayWeeks in one
// go, so the last round can end a few weeks beyond it.
constexpr int32_t kWeeks = 5 * WEEKS_PER_YEAR;
constexpr int32_t kSaveEvery = 13;
constexpr int32_t kReplayWeeks = 3;
// Lies outside slots 0 to 9, which the numbered saves use, so saving a replay's result never
// overwrites the save about to be loaded.
constexpr int32_t kScratchSlot = 20;

// A file that can't be opened gives an empty vector, which the size checks in the test then catch.
// The stream buffer iterator keeps whitespace bytes that formatted reading would skip.
std::vector<uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string SlotFile(int32_t slot) {
    return "saves/sav" + std::to_string(slot) + ".sav";
}

// Each company's running figures just before a turn. CheckTables subtracts them from the figures
// after it, so only the movement of one week is judged.
struct Accounts {
    int64_t cash[COMPANY_COUNT];
    int64_t incomeSum[COMPANY_COUNT];
    int64_t outgoingsSum[COMPANY_COUNT];
    int64_t incomeTotal[COMPANY_COUNT];
};

Accounts TakeAccounts() {
    Accounts a = {};
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        a.cash[c] = g_companies[c].cash;
        a.incomeSum[c] = g_companies[c].incomeSum;
        a.outgoingsSum[c] = g_companies[c].outgoingsSum;
        a.incomeTotal[c] = g_companies[c].incomeTotal;
    }
    return a;
}

// Categories count from 1 and people are stored in equal blocks: category 1 owns indexes 0 to
// PEOPLE_PER_PROFESSION - 1, category 2 the next block. INDEX_NONE, an unfilled post, passes for
// any category.
bool InProfession(int32_t person, int32_t category) {
    return person == INDEX_NONE || (person >= (category - 1) * PEOPLE_PER_PROFESSION &&
                                    person < category * PEOPLE_PER_PROFESSION);
}

// "" when the tables hold together after the turn that ended week `ended`.
std::string CheckTables(const Accounts& before, int32_t ended) {
    // Exactly one turn must have run. The last week of the year has to be followed by week 0, and
    // a turn that ran twice or not at all fails here.
    if (g_week < 0 || g_week >= WEEKS_PER_YEAR || g_week != (ended + 1) % WEEKS_PER_YEAR) {
        return "calendar at week " + std::to_string(g_week);
    }
    if (g_newsCount < 0 || g_newsCount > NEWS_CAPACITY) {
        return "news count " + std::to_string(g_newsCount);
    }
    if (!IS_FILM_INDEX(g_currentFilm) && g_currentFilm != INDEX_NONE) {
        return "current film " + std::to_string(g_currentFilm);
    }
    std::set<int32_t> named;
    // Built up per owner from the films' own rows, then compared with what was posted to the
    // companies further down.
    int64_t filmIncome[COMPANY_COUNT] = {};
    int64_t filmOutgoings[COMPANY_COUNT] = {};
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        const FilmRecord& f = g_films[i];
        const std::string film = "film " + std::to_string(i) + ": ";
        // A free slot must have no stage, and its weekly rows are left out of the sums. The skip
        // also keeps INDEX_NONE from being used as a company index.
        if (f.owner == INDEX_NONE) {
            if (f.stage != STAGE_NONE) {
                return film + "free slot with a stage";
            }
            continue;
        }
        if (f.owner < 0 || f.owner >= COMPANY_COUNT || f.stage < STAGE_IN_DEVELOPMENT ||
            f.stage > STAGE_ON_RELEASE) {
            return film + "owner " + std::to_string(f.owner) + " stage " + std::to_string(f.stage);
        }
        const struct {
            int32_t person;
            int32_t category;
        } crew[] = {{f.director, PERSON_DIRECTOR},  {f.screenwriter, PERSON_SCREENWRITER},
                    {f.dop, PERSON_DOP},            {f.leadActor, PERSON_ACTOR},
                    {f.leadActress, PERSON_ACTRESS}, {f.editor, PERSON_EDITOR},
                    {f.composer, PERSON_COMPOSER}};
        for (const auto& member : crew) {
            if (!InProfession(member.person, member.category)) {
                return film + "crew " + std::to_string(member.person) + " outside profession " +
                       std::to_string(member.category);
            }
            // Unfilled posts go in as INDEX_NONE as well; the set is only asked about people who
            // are hired.
            named.insert(member.person);
        }
        for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
            filmIncome[f.owner] += f.weeklyIncome[ended][k];
        }
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            filmOutgoings[f.owner] += f.weeklyOutgoings[ended][k];
        }
    }
    for (int32_t p = 0; p < PERSON_COUNT; ++p) {
        const int32_t status = g_people[p].status;
        if (status < STATUS_FREE || status > STATUS_UNAVAILABLE) {
            return "person " + std::to_string(p) + " status " + std::to_string(status);
        }
        // The check runs one way: a hired person must be named by some film, but a person named by
        // a film may have another status.
        if (status == STATUS_HIRED && named.count(p) == 0) {
            return "person " + std::to_string(p) + " hired by no film";
        }
    }
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        const CompanyRecord& r = g_companies[c];
        const int64_t income = r.incomeSum - before.incomeSum[c];
        const int64_t outgoings = r.outgoingsSum - before.outgoingsSum[c];
        const std::string company = "company " + std::to_string(c) + ": ";
        // If incomeSum rose by 500 and outgoingsSum by 200, cash must have risen by exactly 300.
        if (r.cash - before.cash[c] != income - outgoings) {
            return company + "cash moved by other than the posted week";
        }
        if (r.incomeTotal - before.incomeTotal[c] != income) {
            return company + "income total";
        }
        // The same movement must also be found in the films' rows for the ended week, so money
        // posted without a film behind it, or credited to the wrong owner, shows up.
        if (income != filmIncome[c] || outgoings != filmOutgoings[c]) {
            return company + "posted " + std::to_string(income) + "/" + std::to_string(outgoings) +
                   ", films' rows " + std::to_string(filmIncome[c]) + "/" + std::to_string(filmOutgoings[c]);
        }
    }
    bool seen[COMPANY_COUNT] = {};
    for (int32_t c : g_companyOrder) {
        // The range tests come first because c indexes seen. A company listed twice fails on its
        // second appearance.
        if (c < 0 || c >= COMPANY_COUNT || seen[c]) {
            return "company order";
        }
        seen[c] = true;
    }
    bool ended_list = false;
    for (int32_t entry : g_filmRanking) {
        // Once an end marker appears, only end markers may follow: 4, 9, end, end passes, while 4,
        // end, 9 fails at the 9.
        if (entry == FILM_LIST_END) {
            ended_list = true;
        } else if (ended_list || !IS_FILM_INDEX(entry) || g_films[entry].stage != STAGE_ON_RELEASE) {
            return "ranking entry " + std::to_string(entry);
        }
    }
    for (int32_t k = AWARD_BEST_DIRECTOR; k <= AWARD_BEST_PICTURE; ++k) {
        if (!IS_FILM_INDEX(g_awardWinners[k]) && g_awardWinners[k] != INDEX_NONE) {
            return "award winner " + std::to_string(g_awardWinners[k]);
        }
    }
    return "";
}

// Keeps one game running on the manual clock. The folder_ member is built before SetUp and
// destroyed after TearDown, so it outlasts both.
class FiveYears : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDebugToStderr(false);
        const std::filesystem::path data = std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "data";
        for (const char* name : {"films.txt", "actors.txt", "actress.txt", "dirs.txt", "scree.txt",
                                 "dop.txt", "editor.txt", "music.txt", "studio.txt", "inprod.txt"}) {
            // The target is a bare name, so it lands in the current directory. copy_file throws if
            // the source is missing or the target already exists.
            std::filesystem::copy_file(data / name, name);
        }
        CLEAR_TEXT_TABLE();
        LOAD_TEXT_FILE((data / "english.txt").string().c_str());
        // The tick count wraps past 2^32 ms in the third year.
        START_TEST_GAME((4294967296ull - 100000000ull) * 1000000ull, 20260101u);
    }
    void TearDown() override {
        PlatUseRealClock();
        PlatSetDebugToStderr(true);
    }

    // Two frames of a week: one halfway, one just past its end.
    void PlayWeek() {
        // Must be taken before the clock moves, since the turn changes these figures.
        const Accounts before = TakeAccounts();
        const int32_t ended = g_week;
        PlatAdvanceManualClock(300000ull * 1000000ull);
        UPDATE_WEEK_CLOCK();
        // A failed assertion leaves only this function, which is why the test wraps each call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(g_week, ended) << "a turn ran before the week was over";
        // Together the two steps make 600001 ms, so this update is the one that must run the turn.
        PlatAdvanceManualClock(300001ull * 1000000ull);
        UPDATE_WEEK_CLOCK();
        // Counts replayed weeks too, so it runs ahead of the test's own count: after the first
        // save and its replays it is 19 where played is 16.
        ++turns_;
        const std::string problem = CheckTables(before, ended);
        ASSERT_EQ(problem, "") << "after turn " << turns_ << ", year " << g_year << " week " << g_week;
    }

    // The same point for the generator and RANDOM_BELOW_NO_REPEAT in both runs.
    static void RestartDraws(uint32_t seed) {
        SEED_RANDOM(seed);
        RANDOM_BELOW_NO_REPEAT(1);  // sets its previous result back to 0
    }

    TempFolder folder_{"five_years"};
    int32_t turns_ = 0;
};

TEST_F(FiveYears, PlaysSavesAndLoadsBackTheSameGame) {
    int32_t saves = 0;
    int32_t played = 0;  // weeks on the game's own timeline
    while (played < kWeeks) {
        ASSERT_NO_FATAL_FAILURE(PlayWeek());
        ++played;
        if (played % kSaveEvery != 0) {
            continue;
        }
        // Ten slots are used in rotation, so the eleventh save overwrites slot 0.
        const int32_t slot = saves % 10;
        const uint32_t seed = 7000u + static_cast<uint32_t>(played);
        ++saves;
        ASSERT_EQ(SAVE_GAME(slot), 1);
        // Kept in memory because the same slot is written again after the load.
        const std::vector<uint8_t> saved = ReadBytes(SlotFile(slot));
        ASSERT_EQ(saved.size(), SAVE_FILE_SIZE);

        RestartDraws(seed);
        for (int32_t k = 0; k < kReplayWeeks; ++k) {
            ASSERT_NO_FATAL_FAILURE(PlayWeek());
        }
        ASSERT_EQ(SAVE_GAME(kScratchSlot), 1);
        const std::vector<uint8_t> playedOn = ReadBytes(SlotFile(kScratchSlot));

        ASSERT_EQ(LOAD_GAME(slot), 1) << "save of week " << played;
        // Saving straight after loading must give the same bytes, which shows that what the file
        // holds survives the trip through the tables.
        ASSERT_EQ(SAVE_GAME(slot), 1);
        ASSERT_TRUE(ReadBytes(SlotFile(slot)) == saved) << "the load of week " << played << " differs";
        // The same seed as before the first run; with other draws the two runs could differ even
        // after a perfect load.
        RestartDraws(seed);
        for (int32_t k = 0; k < kReplayWeeks; ++k) {
            ASSERT_NO_FATAL_FAILURE(PlayWeek());
        }
        // Added once although the weeks were played twice, because the load took the game back: 13
        // becomes 16, and the next save falls at 26.
        played += kReplayWeeks;
        ASSERT_EQ(SAVE_GAME(kScratchSlot), 1);
        ASSERT_TRUE(ReadBytes(SlotFile(kScratchSlot)) == playedOn)
            << "the game loaded at week " << played - kReplayWeeks << " played on differently";
    }
    // Compared with played rather than kWeeks, because the final replay can carry the game past
    // the target.
    EXPECT_EQ(ABSOLUTE_WEEK(), played);
    EXPECT_GE(g_year, 6);
    EXPECT_GE(saves, 19);
    // The rivals have been making films all along, and the awards were held.
    EXPECT_GT(COUNT_FILMS_IN_STAGE(INDEX_NONE, STAGE_ON_RELEASE), 0);
    EXPECT_GE(g_awardCeremonies, 1);
    // The weekly autosave was written every week, at the start of a turn,
    // and loads like the others.
    EXPECT_EQ(ReadBytes(SlotFile(SAVE_SLOT_AUTO)).size(), SAVE_FILE_SIZE);
    // Comes after the other checks because it replaces the tables they read. The game goes back to
    // before its last turn, hence one week less than played.
    EXPECT_EQ(LOAD_GAME(SAVE_SLOT_AUTO), 1);
    EXPECT_EQ(ABSOLUTE_WEEK(), played - 1);
}

}  // namespace
