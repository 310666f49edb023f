/*
 * Turns film records into the figures of a release: what exhibitors take, how many screens are
 * allowed, what rights fetch, where films chart and how many videos to reorder. Release weeks
 * become ages through WEEKS_SINCE_RELEASE, and those ages pick table rows or time bands. Rights
 * offers are built in unsigned whole dollars by small helpers and become signed only in
 * RIGHTS_OFFER. The charts depend on the shared g_filmRanking, which must be built before
 * RankMarket sorts and reads it.
 */
#include "game/release_economics.h"

#include <cstring>

#include "core/text_format.h"
#include "game/film_ranking.h"
#include "game/fit_scores.h"
#include "game/release_tables.h"
#include "game/tables.h"

const char g_monthNames[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const int32_t g_exhibitorFloor[6][5] = {
    {70, 65, 60, 55, 50}, {60, 55, 50, 45, 40}, {50, 45, 40, 35, 30},
    {40, 35, 35, 30, 30}, {35, 35, 35, 30, 30}, {35, 35, 30, 30, 30},
};

char g_likelySalesText[LIKELY_SALES_TEXT_SIZE];

namespace {

// The first week of each month after January.
const int32_t kMonthStartWeek[11] = {4, 8, 13, 17, 21, 26, 30, 34, 39, 43, 47};

// Has to match the row count of g_exhibitorFloor, since EXHIBITOR_SHARE clamps the release age to
// one less than this before indexing it.
constexpr int32_t kFloorWeekRows = 6;

bool IsReleaseClass(int32_t releaseClass) {
    return releaseClass >= 0 && releaseClass < RELEASE_CLASS_COUNT;
}

// Rises and cuts of the rights offers, in unsigned 32-bit arithmetic.
uint32_t RisePercent(uint32_t v, uint32_t percent) {
    // Multiplying before dividing truncates only once. TenThousandPerTenMillion gives at most
    // 2,140,000 for a positive amount, so even a 25 percent rise stays far below the 32-bit limit.
    return v + v * percent / 100;
}

uint32_t CutPercent(uint32_t v, uint32_t percent) {
    return v - v * percent / 100;
}

// Toys and games are only worth making for an action film.
uint32_t ApplyActionRule(uint32_t v, int32_t actionLevel) {
    // Level 4 loses a quarter, level 3 half, and below 3 the base becomes 0, which no later
    // percentage rise can bring back. Level 5 passes unchanged.
    if (actionLevel == 4) {
        return CutPercent(v, 25);
    }
    if (actionLevel == 3) {
        return CutPercent(v, 50);
    }
    return actionLevel < 3 ? 0 : v;
}

// One rise of a rights offer: the percent when the condition holds.
struct RightsRise {
    bool applies;
    uint32_t percent;
};

template <size_t N>
uint32_t ApplyRises(uint32_t v, const RightsRise (&rises)[N]) {
    // The rises compound, each working on the value left by the one before: 100,000 with 25 and
    // then 20 percent becomes 125,000 and then 150,000, not 145,000.
    for (const RightsRise& rise : rises) {
        if (rise.applies) {
            v = RisePercent(v, rise.percent);
        }
    }
    return v;
}

// 10,000 for every whole 10,000,000 of the amount.
uint32_t TenThousandPerTenMillion(int32_t dollars) {
    // The division comes first to drop the incomplete part: 19,999,999 still gives 10,000.
    return static_cast<uint32_t>(dollars) / 10000000u * 10000u;
}

uint32_t ToysOffer(const FilmRecord& f) {
    // Toys are sold before release, so the offer rests on what the film has cost; games and series
    // wait for release and rest on income.
    if (f.stage >= STAGE_ON_RELEASE) {
        return 0;
    }
    const int32_t* g = f.genreLevels;
    uint32_t v = ApplyActionRule(TenThousandPerTenMillion(f.totalOutgoings), g[GENRE_ACTION]);
    const RightsRise rises[] = {
        {f.setting == SETTING_SPACE, 25},     {f.setting == SETTING_HISTORICAL, 15},
        {g[GENRE_HORROR] == 5, 10},           {g[GENRE_SCI_FI] == 5, 20},
        {g[GENRE_HORROR] == 4, 5},            {g[GENRE_SCI_FI] == 4, 10},
        {g[GENRE_SCI_FI] == 3, 5},
    };
    v = ApplyRises(v, rises);
    // The minimum is tested after the rises, so they can rescue a small offer. With outgoings of
    // 10,000,000 and action level 4 the base is 7,500, which alone gives 0, but a space setting
    // and science fiction level 5 lift it to 11,250.
    v = v > 10000000u ? 10000000u : v;
    return v < 10000u ? 0 : v;
}

uint32_t GamesOffer(const FilmRecord& f) {
    if (f.stage < STAGE_ON_RELEASE) {
        return 0;
    }
    const int32_t* g = f.genreLevels;
    uint32_t v = ApplyActionRule(TenThousandPerTenMillion(f.totalIncome), g[GENRE_ACTION]);
    const RightsRise rises[] = {
        {f.setting == SETTING_SPACE, 25},     {f.setting == SETTING_HISTORICAL, 15},
        {g[GENRE_HORROR] == 5, 15},           {g[GENRE_SCI_FI] == 5, 25},
        {g[GENRE_HORROR] == 4, 10},           {g[GENRE_SCI_FI] == 4, 15},
        {g[GENRE_SCI_FI] == 3, 10},
    };
    v = ApplyRises(v, rises);
    v = v > 5000000u ? 5000000u : v;
    // The minimum is ten times that of toys: an income of 100,000,000 at action level 3 leaves
    // 50,000 before rises, and without any the offer is 0.
    return v < 100000u ? 0 : v;
}

uint32_t SeriesOffer(const FilmRecord& f) {
    if (f.stage < STAGE_ON_RELEASE) {
        return 0;
    }
    const int32_t* g = f.genreLevels;
    uint32_t v = TenThousandPerTenMillion(f.totalIncome);
    const RightsRise rises[] = {
        {g[GENRE_ACTION] == 5, 20}, {g[GENRE_ACTION] == 4, 10}, {g[GENRE_ACTION] == 3, 5},
        {g[GENRE_COMEDY] == 5, 25}, {g[GENRE_COMEDY] == 4, 15}, {g[GENRE_COMEDY] == 3, 5},
    };
    v = ApplyRises(v, rises);
    // The cuts sit between the two groups of rises, and each step truncates to whole dollars, so
    // moving them can change the result slightly.
    if (f.setting == SETTING_SPACE) {
        v = CutPercent(v, 15);
    }
    if (f.setting == SETTING_HISTORICAL) {
        v = CutPercent(v, 15);
    }
    const RightsRise laterRises[] = {
        {g[GENRE_HORROR] == 5, 10},
        {g[GENRE_SCI_FI] == 5, 10},
        {g[GENRE_HORROR] == 4, 5},
        {g[GENRE_SCI_FI] == 4, 5},
    };
    v = ApplyRises(v, laterRises);
    // Rounds down to whole hundreds of thousands before the cap: an income of 150,000,000 with
    // comedy level 5 gives 187,500, which becomes 100,000.
    v = v / 100000u * 100000u;
    v = v > 5000000u ? 5000000u : v;
    return v < 100000u ? 0 : v;
}

uint32_t BooksOffer(const FilmRecord& f) {
    if (f.stage >= STAGE_ON_RELEASE) {
        return 0;
    }
    // A thousand for each whole million spent, so 45,500,000 gives 45,000 and the cap is reached
    // at 100,000,000.
    uint32_t v = static_cast<uint32_t>(f.totalOutgoings) / 1000000u * 1000u;
    v = v > 100000u ? 100000u : v;
    // Reached when outgoings are below 10,000,000; grades A and B then still get a flat 5,000.
    if (v < 10000u) {
        v = f.grade == GRADE_B || f.grade == GRADE_A ? 5000u : 0u;
    }
    return v;
}

uint32_t SoundtrackOffer(int32_t film, const FilmRecord& f) {
    if (f.stage < STAGE_ON_RELEASE) {
        return 0;
    }
    const float m = CREW_GENRE_MISMATCH(film, PERSON_COMPOSER);
    // The lower the composer's mismatch, the higher the fixed offer. The bounds are exclusive, so
    // a mismatch of exactly 2 already falls to 100,000.
    if (m < 2.0f) {
        return 500000u;
    }
    if (m < 5.0f) {
        return 100000u;
    }
    return m < 10.0f ? 25000u : 0u;
}

// The chart positions of one market, walking the ranking from the top.
void RankMarket(int32_t key, int32_t count, int32_t FilmRecord::*gross,
                int32_t FilmRecord::*position) {
    SORT_FILM_RANKING(key);
    for (int32_t k = 0; k < count; ++k) {
        FilmRecord& f = g_films[g_filmRanking[k]];
        // Films without takings keep the INDEX_NONE that UPDATE_CHART_POSITIONS stored before
        // ranking. Positions count from 1.
        if (f.*gross > 0) {
            f.*position = k + 1;
        }
    }
}

// 1 when the person is skilled at least the film's level of the genre, 2 when
// the skill is above 4; 0 for nobody.
int32_t PersonGenreFit(const FilmRecord& f, int32_t person, int32_t genre) {
    if (PERSON_OR_NONE(person) == nullptr) {
        return 0;
    }
    const int32_t skill = g_people[person].genreSkills[genre];
    // This test comes first, so a skill of 5 against a higher film level still gives 0. Skill 3
    // for level 3 gives 1, and skill 5 for level 5 gives 2.
    if (skill < f.genreLevels[genre]) {
        return 0;
    }
    return skill > 4 ? 2 : 1;
}

bool IsGenre(int32_t genre) {
    return genre >= 0 && genre < GENRE_COUNT;
}

}  // namespace

const char* MONTH_NAME(int32_t week) {
    int32_t month = 0;
    // Counts the month starts already reached: week 3 is still January, week 4 is February and
    // week 12 March. The limit of 11 also stops the read at the end of kMonthStartWeek.
    while (month < 11 && week >= kMonthStartWeek[month]) {
        ++month;
    }
    return g_monthNames[month];
}

float EXHIBITOR_SHARE(int32_t film, float gross, uint8_t us) {
    if (!IS_FILM_INDEX(film) || gross < 1.0f) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    const int32_t screens = us != 0 ? f.usScreens : f.intScreens;
    const int32_t releaseWeek = us != 0 ? f.usReleaseWeek : f.intReleaseWeek;
    // WEEKS_SINCE_RELEASE would give 0 for a missing release week and so pick the first floor row;
    // the 11 sends that case to the last row instead.
    int32_t weeks = releaseWeek == INDEX_NONE ? 11 : WEEKS_SINCE_RELEASE(releaseWeek);
    weeks = weeks > kFloorWeekRows - 1 ? kFloorWeekRows - 1 : weeks;
    float share = gross * 0.1f + static_cast<float>(screens) * 3000.0f;
    // Without a release class (INDEX_NONE, or any class outside the floor
    // table) the exhibitors take half.
    if (!IsReleaseClass(f.releaseClass)) {
        return gross * 0.5f;
    }
    const float floor = static_cast<float>(g_exhibitorFloor[weeks][f.releaseClass]) * 0.01f * gross;
    // On a gross of 1,000,000 with 100 screens the share starts at 400,000. A class 0 film in week
    // 0 must keep 700,000, so the share drops to 300,000. This also stops screen costs from
    // exceeding the gross.
    if (gross - share < floor) {
        share = gross - floor;
    }
    return share;
}

int32_t MIN_BUDGET_CAP(int32_t grade) {
    switch (grade) {
    case GRADE_Z:
        return 1;
    case GRADE_C:
        return 25;
    case GRADE_B:
        return 50;
    default:
        return 100;
    }
}

int32_t BUDGET_CAP_STEP(int32_t grade) {
    switch (grade) {
    case GRADE_Z:
        return 1;
    case GRADE_C:
        return 5;
    case GRADE_B:
        return 10;
    default:
        return 25;
    }
}

int32_t SCREENS_CAP(int32_t film, uint8_t us) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    // A market without a release week counts as 0 weeks and so gets the full opening cap.
    const int32_t weeks = WEEKS_SINCE_RELEASE(us != 0 ? f.usReleaseWeek : f.intReleaseWeek);
    if (weeks <= 5) {
        return us != 0 ? 4000 : 10000;
    }
    if (weeks >= 31) {
        return 0;
    }
    // Randomising is off so that repeated calls agree. A class 0 US release in week 6 has 2,125
    // less 106, or 2,019 screens, giving a cap of 2,100; a film without a release class gets 100.
    int32_t cap = SCREENS_FOR_WEEK(film, weeks, us, 0) / 100 * 100 + 100;
    const int32_t grossThisWeek = us != 0 ? f.usGrossThisWeek : f.intGrossThisWeek;
    if (weeks > 13 && grossThisWeek < 1000) {
        cap = 0;
    }
    return cap < 50 ? 0 : cap;
}

void CAP_PLAYER_SCREENS() {
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        FilmRecord& f = g_films[film];
        if (f.owner != 0 || f.stage <= STAGE_IN_POST_PRODUCTION) {
            continue;
        }
        // Each market is capped by its own release age, and one without a release week is left
        // alone.
        if (f.usReleaseWeek != INDEX_NONE) {
            const int32_t cap = SCREENS_CAP(film, 1);
            if (cap < f.usScreens) {
                f.usScreens = cap;
            }
        }
        if (f.intReleaseWeek != INDEX_NONE) {
            const int32_t cap = SCREENS_CAP(film, 0);
            if (cap < f.intScreens) {
                f.intScreens = cap;
            }
        }
    }
}

int32_t RIGHTS_OFFER(int32_t film, int32_t kind) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    uint32_t offer = 0;
    switch (kind) {
    case RIGHTS_BOOKS:
        offer = BooksOffer(f);
        break;
    case RIGHTS_TOYS:
        offer = ToysOffer(f);
        break;
    case RIGHTS_GAMES:
        offer = GamesOffer(f);
        break;
    case RIGHTS_SERIES:
        offer = SeriesOffer(f);
        break;
    case RIGHTS_SOUNDTRACK:
        offer = SoundtrackOffer(film, f);
        break;
    default:
        break;
    }
    // The largest possible offer, 10,000,000 for toys, fits the signed result.
    return offer < 10u ? 0 : static_cast<int32_t>(offer);
}

void FORMAT_LIKELY_SALES(int32_t kind) {
    const bool video = kind == LIKELY_SALES_VIDEO;
    const float* season = video ? g_videoSeason : g_cinemaSeason;
    COPY_TEXT_BOUNDED(g_likelySalesText, sizeof(g_likelySalesText),
                      video ? "Likely Sales: " : "Likely Attendance: ");
    for (int32_t i = 0; i < 5; ++i) {
        // The clock keeps g_week in 0..51; the ring index stays in the table
        // whatever it holds.
        const int32_t week = ((g_week + i) % WEEKS_PER_YEAR + WEEKS_PER_YEAR) % WEEKS_PER_YEAR;
        // The bounds are strict, so a factor of 0.89 reads "Low". From week 0 the cinema table
        // gives "High, OK, High, Low, V.Low."
        const float factor = season[week];
        const char* word = "V.Low";
        if (factor > 1.29f) {
            word = "V.High";
        } else if (factor > 1.1f) {
            word = "High";
        } else if (factor > 0.89f) {
            word = "OK";
        } else if (factor > 0.7f) {
            word = "Low";
        }
        // The room left is recomputed before each append and keeps one byte for the terminator.
        std::strncat(g_likelySalesText, word,
                     sizeof(g_likelySalesText) - std::strlen(g_likelySalesText) - 1);
        std::strncat(g_likelySalesText, i < 4 ? ", " : ".",
                     sizeof(g_likelySalesText) - std::strlen(g_likelySalesText) - 1);
    }
}

void UPDATE_CHART_POSITIONS() {
    for (FilmRecord& f : g_films) {
        if (f.stage != STAGE_ON_RELEASE) {
            continue;
        }
        // Last week's positions must be saved before the reset, and the reset must precede
        // ranking. A second call in the same week would overwrite last week's positions with this
        // week's.
        f.usChartPosLast = f.usChartPos;
        f.intChartPosLast = f.intChartPos;
        f.videoChartPosLast = f.videoChartPos;
        f.usChartPos = INDEX_NONE;
        f.intChartPos = INDEX_NONE;
        f.videoChartPos = INDEX_NONE;
    }
    const int32_t count = BUILD_FILM_RANKING(INDEX_NONE, STAGE_ON_RELEASE);
    RankMarket(RANK_BY_US_WEEK, count, &FilmRecord::usGrossThisWeek, &FilmRecord::usChartPos);
    RankMarket(RANK_BY_INT_WEEK, count, &FilmRecord::intGrossThisWeek, &FilmRecord::intChartPos);
    RankMarket(RANK_BY_VIDEO_WEEK, count, &FilmRecord::videoGrossThisWeek,
               &FilmRecord::videoChartPos);
}

void PLAN_VIDEO_REORDERS() {
    for (FilmRecord& f : g_films) {
        if (f.owner != 0 || f.stage != STAGE_ON_RELEASE) {
            continue;
        }
        f.videoOrder = 0;
        if (f.videoRestock != INDEX_NONE) {
            if (f.videoStock < f.videoRestockLevel) {
                // A shortfall is raised to at least 1,000: a level of 5,000 with 4,800 in stock
                // orders 1,000, not 200.
                const int32_t order = f.videoRestockLevel - f.videoStock;
                f.videoOrder = order < 1000 ? 1000 : order;
            }
            continue;
        }
        if (f.videoAutoOrder != INDEX_NONE || f.videoReleaseWeek == INDEX_NONE) {
            continue;
        }
        const int32_t weeks = WEEKS_SINCE_RELEASE(f.videoReleaseWeek);
        if (weeks >= 82 || f.videoStock >= f.videoUnitsSold) {
            continue;
        }
        // In 64 bits: a fifth more of a large run of sales must not wrap.
        const int64_t wanted =
            weeks < 3 ? f.videoUnitsSold : static_cast<int64_t>(f.videoUnitsSold) * 120 / 100;
        // With 10,000 sold and 4,500 in stock, week 5 wants 12,000 and orders 7,000, while week 2
        // wants 10,000 and orders 5,000.
        const int64_t order = (wanted - f.videoStock) / 1000 * 1000;
        // Unlike the restock branch, a shortfall under 1,000 orders nothing here.
        f.videoOrder = order < 1000 ? 0 : static_cast<int32_t>(order);
    }
}

int32_t DIRECTOR_GENRE_FIT(int32_t film, int32_t genre) {
    if (!IS_FILM_INDEX(film) || !IsGenre(genre)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    return PersonGenreFit(f, f.director, genre);
}

int32_t LEADS_GENRE_FIT(int32_t film, int32_t genre) {
    if (!IS_FILM_INDEX(film) || !IsGenre(genre)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    return PersonGenreFit(f, f.leadActor, genre) + PersonGenreFit(f, f.leadActress, genre);
}
