/*
 * Holds the tables that describe how a release runs over time and the lookups that read them.
 * WEEKS_SINCE_RELEASE turns a stored absolute week into an age, which WeekColumn clamps to a
 * column for screens and decay. Awareness comes as a level, from marketing money or from release
 * age, and the percentage functions turn the level stored in the film into a figure by release
 * class. Lookups check class, setting and option before indexing and return 0 when one is out of
 * range.
 */
#include "game/release_tables.h"

#include <cstddef>

#include "core/random.h"
#include "game/calendar.h"
#include "game/tables.h"

// Rows follow the class numbers of RELEASE_CLASS, from 0 for the largest sums to 4 for the
// smallest. SCREENS_FOR_WEEK takes 5 percent off these figures before using them.
const int32_t g_usScreensByWeek[RELEASE_CLASS_COUNT][RELEASE_WEEK_COLUMNS] = {
    {3100, 3100, 3100, 3100, 2775, 2450, 2125, 1800, 1475, 1150, 825, 500},
    {2750, 2750, 2750, 2750, 2438, 2125, 1813, 1500, 1188, 875, 563, 250},
    {2000, 2000, 2000, 2000, 1763, 1525, 1288, 1050, 813, 575, 338, 100},
    {1200, 1200, 1200, 1200, 1056, 913, 769, 625, 481, 338, 194, 50},
    {400, 400, 400, 400, 289, 238, 196, 155, 114, 83, 41, 10},
};

const int32_t g_intScreensByWeek[RELEASE_CLASS_COUNT][RELEASE_WEEK_COLUMNS] = {
    {9000, 9000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 500},
    {7000, 7000, 7000, 6000, 5500, 5000, 4000, 3000, 2000, 1000, 500, 250},
    {5000, 5000, 5000, 4500, 4000, 3000, 2000, 1500, 1250, 900, 450, 100},
    {3000, 3000, 3000, 2750, 2500, 2000, 1750, 1250, 1000, 500, 250, 50},
    {400, 400, 400, 400, 350, 300, 250, 150, 100, 50, 25, 10},
};

// Despite the name, AWARENESS_LEVEL also uses these as the US marketing thresholds. They must stay
// in ascending order because it stops at the first one not reached.
const float g_rivalMarketing[5] = {100000.0f, 1000000.0f, 5000000.0f, 10000000.0f, 20000000.0f};
const float g_intAwarenessThresholds[5] = {1000000.0f, 5000000.0f, 10000000.0f, 20000000.0f,
                                           30000000.0f};

// Ages in weeks, ascending within each row. RELEASE_AGE_AWARENESS reads the first four entries and
// moves up a level once the age exceeds each.
const int32_t g_awarenessAgeWeeks[RELEASE_CLASS_COUNT][5] = {
    {1, 2, 3, 4, 5}, {1, 2, 3, 5, 7}, {1, 3, 4, 6, 8}, {2, 3, 5, 7, 9}, {2, 4, 6, 8, 12},
};

// The highest percentage comes first, so the level is subtracted from 4 to find the column.
const float g_awarenessPercent[RELEASE_CLASS_COUNT][5] = {
    {95.0f, 80.0f, 70.0f, 50.0f, 25.0f}, {90.0f, 75.0f, 60.0f, 40.0f, 20.0f},
    {85.0f, 67.0f, 50.0f, 30.0f, 15.0f}, {80.0f, 60.0f, 40.0f, 20.0f, 10.0f},
    {75.0f, 55.0f, 33.0f, 10.0f, 5.0f},
};

const float g_usWideCurve[RELEASE_WEEK_COLUMNS] = {35, 23, 14, 9, 6, 4, 3, 3, 2, 2, 1, 1};
const float g_intWideCurve[RELEASE_WEEK_COLUMNS] = {35, 25, 15, 13, 10, 7, 5, 4, 3, 2, 1, 1};
// Unlike the wide curves, which are highest in week 0, this one climbs to 21 in week 2 before it
// falls.
const float g_narrowCurve[RELEASE_WEEK_COLUMNS] = {15, 17, 21, 18, 15, 12, 11, 10, 7, 5, 3, 1};
const float g_videoCurve[RELEASE_WEEK_COLUMNS] = {20, 15, 15, 12, 10, 7, 5, 5, 4, 3, 3, 1};

// Indexed by week of the year from 0, with 1 as the neutral level; the low is 0.51 in week 37 and
// the high 1.44 in week 46.
const float g_cinemaSeason[WEEKS_PER_YEAR] = {
    1.12f, 0.98f, 1.26f, 0.79f, 0.63f, 0.68f, 0.79f, 1.20f, 0.87f, 0.80f, 0.74f, 0.89f, 0.84f,
    0.86f, 0.83f, 0.80f, 0.89f, 1.21f, 1.41f, 1.35f, 1.24f, 1.20f, 1.02f, 0.97f, 1.04f, 1.05f,
    1.05f, 1.24f, 1.32f, 1.36f, 1.31f, 1.27f, 1.06f, 0.98f, 0.89f, 1.01f, 0.58f, 0.51f, 0.59f,
    0.62f, 0.65f, 0.71f, 0.79f, 0.79f, 1.03f, 1.24f, 1.44f, 1.06f, 1.08f, 1.33f, 1.36f, 1.25f,
};

// The video year differs from the cinema one: its low is 0.48 in week 5 and its high 1.55 in week
// 47.
const float g_videoSeason[WEEKS_PER_YEAR] = {
    1.32f, 1.38f, 0.96f, 0.75f, 0.54f, 0.48f, 0.59f, 1.00f, 0.89f, 0.72f, 0.85f, 0.91f, 0.87f,
    0.96f, 0.83f, 0.80f, 0.99f, 0.84f, 0.85f, 0.88f, 0.94f, 1.40f, 1.00f, 0.95f, 1.13f, 1.03f,
    1.02f, 1.14f, 1.12f, 1.26f, 1.21f, 1.17f, 1.06f, 0.94f, 0.89f, 0.90f, 0.68f, 0.61f, 0.59f,
    0.62f, 0.85f, 0.91f, 0.99f, 1.29f, 1.34f, 1.54f, 1.40f, 1.55f, 1.38f, 1.37f, 1.25f, 1.05f,
};

const int32_t g_baseGrossByClass[RELEASE_CLASS_COUNT] = {200, 125, 80, 63, 25};

namespace {

// Weekly production costs, [setting][option].
const int32_t kFormatWeeklyCost[SETTING_COUNT][4] = {
    {10000, 500000, 3000000, 4000000}, {10000, 500000, 2000000, 2000000},
    {10000, 1000000, 5000000, 5000000}, {10000, 100000, 500000, 1000000},
    {10000, 250000, 1000000, 2000000},
};
const int32_t kCostumeWeeklyCost[SETTING_COUNT][3] = {
    {500, 7000, 20000}, {500, 5000, 15000}, {500, 5000, 15000}, {500, 2000, 5000},
    {500, 10000, 30000},
};
const int32_t kMakeupWeeklyCost[SETTING_COUNT][3] = {
    {100, 2000, 20000}, {100, 1500, 15000}, {100, 1500, 15000}, {100, 1000, 10000},
    {100, 3000, 30000},
};

// Awareness bought by marketing is raised by this much once the production
// delay news has gone out.
constexpr float kDelayAwarenessRaise = 5000000.0f;
// The news counts as posted for any delayMark from this value up.
constexpr int32_t kDelayNewsPosted = 900;

// Weeks since a release began as a column of the week tables: before the
// start reads week 0, and week 11 stands for every later week.
int32_t WeekColumn(int32_t weeks) {
    if (weeks < 0) {
        return 0;
    }
    return weeks > RELEASE_WEEK_COLUMNS - 1 ? RELEASE_WEEK_COLUMNS - 1 : weeks;
}

bool IsReleaseClass(int32_t releaseClass) {
    return releaseClass >= 0 && releaseClass < RELEASE_CLASS_COUNT;
}

template <size_t Options>
int32_t WeeklyCost(const int32_t (&table)[SETTING_COUNT][Options], int32_t setting,
                   int32_t option) {
    // Options is deduced from the table's width, so the same check serves four formats and three
    // costume or make-up levels. A negative or too large choice costs nothing.
    if (setting < 0 || setting >= SETTING_COUNT || option < 0 ||
        option >= static_cast<int32_t>(Options)) {
        return 0;
    }
    return table[setting][option];
}

int32_t AwarenessPercent(int32_t film, int32_t level) {
    // Tested before the film, so a level of 5 or more gives 100 even without a release class.
    if (level >= 5) {
        return 100;
    }
    if (!IS_FILM_INDEX(film) || !IsReleaseClass(g_films[film].releaseClass)) {
        return 0;
    }
    const float(&row)[5] = g_awarenessPercent[g_films[film].releaseClass];
    if (level >= 1) {
        // For class 2, level 4 reads 85 and level 1 reads 30.
        return static_cast<int32_t>(row[4 - level]);
    }
    // Level 0 is not zero awareness: it gives half of the lowest percentage, truncated, so class 2
    // gets 7 from 15.
    return static_cast<int32_t>(row[4] / 2.0f);
}

}  // namespace

int32_t WEEKS_SINCE_RELEASE(int32_t releaseWeek) {
    // No release, a release this week and a future one all give 0, so a caller that must tell them
    // apart has to test for INDEX_NONE itself.
    if (releaseWeek == INDEX_NONE) {
        return 0;
    }
    // Worked in 64 bits so that no stored week can overflow the difference.
    const int64_t weeks = static_cast<int64_t>(ABSOLUTE_WEEK()) - releaseWeek;
    if (weeks <= 0) {
        return 0;
    }
    return weeks > INT32_MAX ? INT32_MAX : static_cast<int32_t>(weeks);
}

int32_t FORMAT_WEEKLY_COST(int32_t setting, int32_t filmFormat) {
    return WeeklyCost(kFormatWeeklyCost, setting, filmFormat);
}

int32_t COSTUME_WEEKLY_COST(int32_t setting, int32_t costumeLevel) {
    return WeeklyCost(kCostumeWeeklyCost, setting, costumeLevel);
}

int32_t MAKEUP_WEEKLY_COST(int32_t setting, int32_t makeupLevel) {
    return WeeklyCost(kMakeupWeeklyCost, setting, makeupLevel);
}

int32_t IS_CREW_COMPLETE(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    // Tests only that these five choices are made, not that an index names a real person. The
    // director and composer are not part of the test.
    const bool complete = f.dop != INDEX_NONE && f.costumeLevel != INDEX_NONE &&
                          f.makeupLevel != INDEX_NONE && f.leadActor != INDEX_NONE &&
                          f.leadActress != INDEX_NONE;
    return complete ? 1 : 0;
}

int32_t RELEASE_CLASS(int32_t dollars) {
    // Each lower bound is inclusive: 20,000,000 is class 1 and 19,999,999 class 2. Zero and
    // negative sums end in class 4.
    if (dollars >= 70000000) {
        return 0;
    }
    if (dollars >= 20000000) {
        return 1;
    }
    if (dollars >= 5000000) {
        return 2;
    }
    if (dollars >= 1000000) {
        return 3;
    }
    return 4;
}

int32_t SCREENS_FOR_WEEK(int32_t film, int32_t weeks, uint8_t us, uint8_t randomise) {
    if (!IS_FILM_INDEX(film) || !IsReleaseClass(g_films[film].releaseClass)) {
        return 0;
    }
    const int32_t column = WeekColumn(weeks);
    const int32_t releaseClass = g_films[film].releaseClass;
    const int32_t(&row)[RELEASE_WEEK_COLUMNS] =
        us != 0 ? g_usScreensByWeek[releaseClass] : g_intScreensByWeek[releaseClass];
    const int32_t v = row[column];
    // The cut is truncated before it is subtracted: a class 3 US release in week 5 has 913 less
    // 45, or 868. Randomising then adds a draw bounded by a tenth of the table value, 91 here.
    int32_t screens = v - v * 5 / 100;
    if (randomise != 0) {
        screens += RANDOM_BELOW(v * 10 / 100);
    }
    return screens;
}

int32_t AWARENESS_LEVEL(int32_t film, int32_t money, uint8_t us) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    // The raise is added to every threshold, so after the delay news the same money buys less
    // awareness: the first US level needs 5,100,000 instead of 100,000.
    const float raise = f.delayMark >= kDelayNewsPosted ? kDelayAwarenessRaise : 0.0f;
    // Widened so that adding the US share cannot overflow.
    int64_t amount = money;
    const float* thresholds = g_rivalMarketing;
    if (us == 0) {
        thresholds = g_intAwarenessThresholds;
        // A US release of 3 to 24 weeks lends abroad a quarter of its money;
        // a film not yet released in the US (week 0 here) lends nothing.
        const int32_t usWeeks = WEEKS_SINCE_RELEASE(f.usReleaseWeek);
        if (usWeeks > 2 && usWeeks < 25) {
            amount += static_cast<int64_t>(f.usMarketing * 0.25);
        }
    }
    const float value = static_cast<float>(amount);
    int32_t level = 0;
    // Counts the thresholds reached, up to 5. Abroad, 4,000,000 plus a quarter of 8,000,000 spent
    // in the US ten weeks ago makes 6,000,000, which is level 2.
    while (level < 5 && value >= thresholds[level] + raise) {
        ++level;
    }
    return level;
}

int32_t RELEASE_AGE_AWARENESS(int32_t film, int32_t releaseWeek) {
    if (releaseWeek == INDEX_NONE || !IS_FILM_INDEX(film) ||
        !IsReleaseClass(g_films[film].releaseClass)) {
        return 0;
    }
    const int32_t weeks = WEEKS_SINCE_RELEASE(releaseWeek);
    const int32_t(&row)[5] = g_awarenessAgeWeeks[g_films[film].releaseClass];
    int32_t level = 0;
    // For class 1, an age of 4 weeks exceeds 1, 2 and 3 but not 5 and gives level 3. The result
    // stops at 4, one below what marketing can reach.
    while (level < 4 && weeks > row[level]) {
        ++level;
    }
    return level;
}

int32_t AWARENESS_PERCENT_US(int32_t film) {
    // The index is checked here to avoid reading outside g_films; the 0 passed instead does not
    // matter, since AwarenessPercent then rejects the film and returns 0.
    return AwarenessPercent(film, IS_FILM_INDEX(film) ? g_films[film].usAwareness : 0);
}

int32_t AWARENESS_PERCENT_INT(int32_t film) {
    return AwarenessPercent(film, IS_FILM_INDEX(film) ? g_films[film].intAwareness : 0);
}

int32_t AWARENESS_PERCENT_VIDEO(int32_t film) {
    return AwarenessPercent(film, IS_FILM_INDEX(film) ? g_films[film].videoAwareness : 0);
}

int32_t TV_RIGHTS_VALUE(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    struct Step {
        int32_t income;
        int32_t value;
    };
    static constexpr Step kSteps[] = {
        {300000000, 30000000}, {200000000, 20000000}, {100000000, 10000000},
        {80000000, 5000000},   {50000000, 2000000},   {40000000, 1000000},
        {30000000, 500000},    {20000000, 100000},    {10000000, 50000},
    };
    const int32_t income = g_films[film].totalIncome;
    // The steps run from the highest income down and the first one reached wins, so their order
    // matters: 85,000,000 gives 5,000,000. Below 10,000,000, even with no income, the value is
    // 5,000.
    for (const Step& step : kSteps) {
        if (income >= step.income) {
            return step.value;
        }
    }
    return 5000;
}

float DECAY_PERCENT(const float (&curve)[RELEASE_WEEK_COLUMNS], int32_t weeks) {
    // From week 11 on, the last entry applies without end, so the percentage never falls to 0.
    return curve[WeekColumn(weeks)];
}

int32_t BASE_GROSS_BY_CLASS(int32_t releaseClass) {
    return IsReleaseClass(releaseClass) ? g_baseGrossByClass[releaseClass] : 0;
}
