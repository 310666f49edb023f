/*
 * Works out what a film earns on video in one week and takes the units sold off its stock.
 * VIDEO_SALES scales VIDEO_POTENTIAL by awareness, the weekly curve and the season, takes off
 * losses, adds awards and VIDEO_LAUNCH_BONUS, then limits the result by a weekly cap and by the
 * stock. The order matters, since each step works on the result of the one before. VIDEO_SALES
 * changes the film's stock, so call it once per film and week; the potential and the bonus assign
 * no film fields themselves.
 */
#include "game/video_sales.h"

#include "core/random.h"
#include "game/calendar.h"
#include "game/cinema_takings.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/tables.h"

namespace {

constexpr int32_t kLaunchSpend = 75000000;
constexpr int32_t kLastCarryWeek = 6;
// Compared with the week's dollars, not with a budget or a unit count.
constexpr float kSmallFilm = 100000.0f;

// The amounts a genre adds to the potential per level and fit point, in the
// order the genres are visited.
struct GenreAmount {
    int32_t genre;
    int32_t leadAbove;  // the lead fit counts above this level
    int32_t leadAmount;
    int32_t directorAmount;  // the director's fit counts above level 3
};
// Once a level passes its threshold it counts in full, not just the part above. Action at level 2
// adds nothing for the leads, while level 3 with a fit of 2 adds 3 x 4,000,000 x 2 = 24,000,000.
constexpr GenreAmount kGenreAmounts[GENRE_COUNT] = {
    {GENRE_ACTION, 2, 4000000, 1000000},   {GENRE_COMEDY, 2, 3500000, 1500000},
    {GENRE_SUSPENSE, 2, 1000000, 1000000}, {GENRE_DRAMA, 3, 1500000, 500000},
    {GENRE_ROMANCE, 3, 2000000, 500000},   {GENRE_HORROR, 0, 2500000, 750000},
    {GENRE_SCI_FI, 0, 2500000, 750000},
};
constexpr int32_t kDirectorAbove = 3;

// What the setting adds by release class 0, 1 and 2..4 (Current Day nothing).
constexpr int32_t kSettingPotential[3][SETTING_COUNT] = {
    {10000000, 5000000, 7000000, 0, 10000000},
    {5000000, 2500000, 3500000, 0, 5000000},
    {500000, 250000, 350000, 0, 500000},
};

// The most a week sells by weeks since the video release: every week up to
// last is capped at top less a draw below spread.
struct WeekCap {
    int32_t lastWeek;
    int32_t top;
    int32_t spread;
};
// Rows must stay in rising order of lastWeek because CapWeek takes the first that fits: week 3
// uses the 100,000,000 row. Weeks after 11 have no cap.
constexpr WeekCap kWeekCaps[] = {
    {2, 150000000, 5000000}, {4, 100000000, 5000000}, {7, 50000000, 3000000},
    {10, 25000000, 2000000}, {11, 10000000, 1000000},
};

int32_t ClassPotential(const FilmRecord& f) {
    // Strong horror or sci-fi lifts only classes 3 and 4, to more than class 1 gets.
    const bool dark = f.genreLevels[GENRE_HORROR] >= 3 || f.genreLevels[GENRE_SCI_FI] >= 3;
    switch (f.releaseClass) {
    case 0:
        return 50000000;
    case 1:
        return 37000000;
    case 2:
        return 25000000;
    case 3:
    case 4:
        return dark ? 41000000 : 20000000;
    default:
        return 20000000;
    }
}

int32_t SettingPotential(const FilmRecord& f) {
    // Setting and class are INDEX_NONE in a reset film, so both are checked before they index the
    // table.
    if (f.setting < 0 || f.setting >= SETTING_COUNT || f.releaseClass < 0 ||
        f.releaseClass >= RELEASE_CLASS_COUNT) {
        return 0;
    }
    const int32_t row = f.releaseClass < 2 ? f.releaseClass : 2;
    return kSettingPotential[row][f.setting];
}

int32_t CarryPercent(int32_t weeks) {
    switch (weeks) {
    case 0:
        return 35;
    case 1:
        return 20;
    case 2:
        return 15;
    case 3:
    case 4:
        return 10;
    default:
        return 5;
    }
}

// What the cinema run so far carries over into the first seven video weeks.
int64_t CinemaCarryOver(const FilmRecord& f, int32_t weeks) {
    if (weeks < 0 || weeks > kLastCarryWeek) {
        return 0;
    }
    // Summed in 64 bits, as two 32-bit totals can pass the int32 range.
    int64_t t = static_cast<int64_t>(f.usGrossTotal) + f.intGrossTotal;
    if (t >= 100000000) {
        t /= 2;
    } else if (t >= 85000000) {
        t /= 3;
    } else if (t >= 70000000) {
        t /= 4;
    } else if (t >= 50000000) {
        t /= 8;
    } else {
        t = 0;
    }
    // Here t is either 0 or at least 6,250,000 (50,000,000 / 8), so the test skips only the zero.
    // Takings of 120,000,000 give 60,000,000, of which week 0 carries 35 percent, or 21,000,000.
    if (t >= 1000000) {
        t = t * CarryPercent(weeks) / 100;
    }
    return t;
}

int32_t ActorLaunchCut(const FilmRecord& f) {
    const PersonRecord* actor = PERSON_OR_NONE(f.leadActor);
    if (actor == nullptr) {
        return 50000000;
    }
    switch (actor->starLevel) {
    case 4:
        return 2000000;
    case 3:
        return 15000000;
    case 2:
        return 30000000;
    default:
        // Levels of 1 or less cost as much as having no lead actor; a level above 4 costs nothing.
        return actor->starLevel <= 1 ? 50000000 : 0;
    }
}

int32_t ActressLaunchCut(const FilmRecord& f) {
    const PersonRecord* actress = PERSON_OR_NONE(f.leadActress);
    if (actress == nullptr) {
        // Unlike with the actor, an empty role costs more than a weak star: 25,000,000 against
        // 10,000,000.
        return 25000000;
    }
    switch (actress->starLevel) {
    case 4:
        return 1000000;
    case 3:
        return 2500000;
    case 2:
        return 5000000;
    default:
        return actress->starLevel <= 1 ? 10000000 : 0;
    }
}

// The cut for cinema takings below 25, 50, 75 and 100 million.
int32_t TakingsLaunchCut(int32_t total, const int32_t (&cuts)[4]) {
    constexpr int32_t kSteps[4] = {25000000, 50000000, 75000000, 100000000};
    for (int32_t i = 0; i < 4; ++i) {
        // The comparison is strict, so takings of exactly 25,000,000 already get the second cut.
        if (total < kSteps[i]) {
            return cuts[i];
        }
    }
    return 0;
}

// A department below its top option 3 costs the launch; one never chosen
// costs nothing, as in the weakness losses.
int64_t DepartmentLaunchCut(int32_t option, int32_t perStep) {
    if (option < 0 || option > 3) {
        return 0;
    }
    // With a step of 1,000,000, option 1 costs 2,000,000 and option 3 nothing.
    return static_cast<int64_t>(3 - option) * perStep;
}

// The weakness loss as the video week takes it: no post-production or
// department levels, the film format standing in for all five level terms,
// and the cast, costume and make-up terms only for grades B and A.
float VideoWeakness(int32_t film, float amount) {
    // Every term is taken from the same starting amount, so the losses add up rather than
    // compound. Nothing here holds the sum below the amount, and the caller must cope with a
    // negative week.
    const FilmRecord& f = g_films[film];
    const int32_t s = f.setting;
    float loss = CREW_FIT_LOSS(film, PERSON_DIRECTOR, g_lossWeightDirector, s, amount);
    // A mismatch of 5 with a weight of 20 loses 5 / 25 x 20 / 100, or 4 percent of the amount.
    loss += SCRIPT_MISMATCH(film) / 25.0f * LOSS_WEIGHT(g_lossWeightScript, s) / 100.0f * amount;
    loss += LEAD_CAST_MISMATCH(film) / 25.0f * LOSS_WEIGHT(g_lossWeightLeads, s) / 100.0f * amount;
    if (f.grade == GRADE_B || f.grade == GRADE_A) {
        loss += CAST_LOSS(f.extras, EXTRAS_NEEDED(s, f.grade), s, amount);
        loss += CAST_LOSS(f.supportingActors, SUPPORTING_ACTORS_NEEDED(s, f.grade), s, amount);
        loss += COSTUME_SHORTFALL_LOSS(film, amount);
        loss += MAKEUP_SHORTFALL_LOSS(film, amount);
    }
    loss += CREW_FIT_LOSS(film, PERSON_EDITOR, g_lossWeightEditor, s, amount);
    loss += CREW_FIT_LOSS(film, PERSON_COMPOSER, g_lossWeightComposer, s, amount);
    const float(*weights[])[SETTING_COUNT] = {&g_lossWeightFormat, &g_lossWeightSound,
                                               &g_lossWeightSoundFx, &g_lossWeightCgi,
                                               &g_lossWeightSpecialFx};
    for (const float(*w)[SETTING_COUNT] : weights) {
        loss += LEVEL_SHORTFALL_LOSS(film, f.filmFormat, LOSS_WEIGHT(*w, s), amount);
    }
    return loss;
}

float SmallFilmBoost(const FilmRecord& f, float v) {
    // Zero and negative weeks pass through, so a loss is not multiplied.
    if (v <= 0.0f || v >= kSmallFilm) {
        return v;
    }
    switch (f.grade) {
    case GRADE_Z:
        return v * 5.0f;
    case GRADE_A:
        return v * 3.0f;
    case GRADE_B:
        return v * 2.0f;
    default:
        return v;
    }
}

float BadPublicityLoss(const FilmRecord& f, float v) {
    const float points = static_cast<float>(f.badPublicity);
    switch (f.grade) {
    case GRADE_C:
        return v - v * 3.0f * points / 100.0f;
    case GRADE_B:
    case GRADE_A:
        // Each point costs 5 percent here and 3 percent for grade C. At 20 points a B or A film
        // has lost the whole week, and more points turn it negative.
        return v - v * 5.0f * points / 100.0f;
    default:
        return v;
    }
}

float CapWeek(float v, int32_t weeks) {
    for (const WeekCap& cap : kWeekCaps) {
        if (weeks <= cap.lastWeek) {
            if (v >= static_cast<float>(cap.top)) {
                // A random number is drawn only when the cap is reached. In week 0 the result then
                // lies just above 145,000,000 and up to 150,000,000.
                v = static_cast<float>(cap.top - RANDOM_BELOW(cap.spread));
            }
            return v;
        }
    }
    return v;
}

// An old video release sells on at a fraction of its computed week.
float VideoAge(const FilmRecord& f, float v) {
    // Weeks 0 to 32 after release keep the full amount, 33 to 64 half, 65 to 90 a fifth and later
    // ones a twentieth.
    const int64_t a = static_cast<int64_t>(ABSOLUTE_WEEK()) - f.videoReleaseWeek;
    if (a > 90) {
        return v * 0.05f;
    }
    if (a > 64) {
        return v * 0.2f;
    }
    return a > 32 ? v * 0.5f : v;
}

}  // namespace

int64_t VIDEO_POTENTIAL(int32_t film, int32_t weeks) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    int64_t d = ClassPotential(f);
    d += SettingPotential(f);
    for (const GenreAmount& g : kGenreAmounts) {
        const int32_t level = f.genreLevels[g.genre];
        if (level > g.leadAbove) {
            // The cast comes first so that the whole product is worked in 64 bits.
            d += static_cast<int64_t>(level) * g.leadAmount * LEADS_GENRE_FIT(film, g.genre);
        }
    }
    for (const GenreAmount& g : kGenreAmounts) {
        const int32_t level = f.genreLevels[g.genre];
        if (level > kDirectorAbove) {
            d += static_cast<int64_t>(level) * g.directorAmount *
                 DIRECTOR_GENRE_FIT(film, g.genre);
        }
    }
    return d + CinemaCarryOver(f, weeks);
}

int32_t VIDEO_LAUNCH_BONUS(int32_t film, int32_t weeks) {
    // Only the release week can earn a bonus. A preReleaseSpend still at its reset mark also fails
    // the spending test.
    if (!IS_FILM_INDEX(film) || weeks != 0 || g_films[film].preReleaseSpend < kLaunchSpend) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    const int32_t spend = f.preReleaseSpend;
    // A spend of 160,000,000 starts at 100,000,000. Two level 4 leads take off 3,000,000, US
    // takings of 110,000,000 nothing and international takings of 80,000,000 another 1,000,000,
    // leaving 96,000,000 before the script, publicity and department cuts.
    int64_t b = spend >= 200000000   ? 125000000
                : spend >= 150000000 ? 100000000
                : spend >= 100000000 ? 75000000
                                     : 50000000;
    b -= ActorLaunchCut(f);
    b -= ActressLaunchCut(f);
    b -= TakingsLaunchCut(f.usGrossTotal, {75000000, 50000000, 20000000, 5000000});
    b -= TakingsLaunchCut(f.intGrossTotal, {25000000, 10000000, 5000000, 1000000});
    // Only whole points count: a mismatch of 3.9 costs 3,000,000.
    b -= static_cast<int64_t>(TRUNCATE_TO_INT32(SCRIPT_MISMATCH(film))) * 1000000;
    b -= static_cast<int64_t>(f.badPublicity) * 500000;
    b -= DepartmentLaunchCut(f.soundLevel, 250000);
    b -= DepartmentLaunchCut(f.soundFxLevel, 100000);
    b -= DepartmentLaunchCut(f.cgiLevel, 1000000);
    b -= DepartmentLaunchCut(f.specialFxLevel, 1000000);
    return b < 1 ? 0 : SATURATE_INT32(b);
}

float VIDEO_SALES(int32_t film, int32_t weeks, float lateDollars) {
    // Without stock the function returns before it writes any field.
    if (!IS_FILM_INDEX(film) || g_films[film].videoStock <= 0) {
        return 0.0f;
    }
    FilmRecord& f = g_films[film];
    // Keeps the index inside the columns of g_videoCurve. The potential, bonus and cap use the
    // same clamped week, so a negative week counts as the release week.
    const int32_t kV = weeks < 0 ? 0 : weeks > RELEASE_WEEK_COLUMNS - 1 ? RELEASE_WEEK_COLUMNS - 1
                                                                        : weeks;
    // Awareness and the curve are percentages, the season a plain factor: 50 percent awareness, a
    // videoBase of 1, a curve value of 80 and a season of 1.0 give 0.4.
    const float vx = static_cast<float>(AWARENESS_PERCENT_VIDEO(film)) / 100.0f *
                     (static_cast<float>(f.videoBase) * g_videoCurve[kV] / 100.0f) *
                     g_videoSeason[g_week];
    const int64_t d = VIDEO_POTENTIAL(film, kV);
    const int32_t b = VIDEO_LAUNCH_BONUS(film, kV);

    // The late dollars come off before the percentage steps, so those steps scale them too.
    float v = static_cast<float>(d) * vx - lateDollars;
    v -= VideoWeakness(film, v);
    v = v * static_cast<float>(VIDEO_WINDOW_PERCENT(film)) / 100.0f;
    v = SmallFilmBoost(f, v);
    v = BadPublicityLoss(f, v);
    // Each award adds a tenth, so three awards add 30 percent.
    v += v * static_cast<float>(f.awardCount) / 10.0f;
    // Added after the percentage steps, so they do not scale the bonus, but before the cap, which
    // still limits the total.
    if (b > 0) {
        v += static_cast<float>(b);
    }
    v = CapWeek(v, kV);

    // Negative weeks must end here, or negative units would add to the stock below.
    if (v < 1.0f) {
        v = 0.0f;
    }
    int32_t units = TRUNCATE_TO_INT32(v) / VIDEO_UNIT_PRICE;
    if (units > f.videoStock) {
        units = f.videoStock;
        // When stock runs short the dollars are worked out again from the units really sold.
        // Otherwise v keeps the part of a unit that the division dropped.
        v = static_cast<float>(units) * static_cast<float>(VIDEO_UNIT_PRICE);
    }
    // Units lie between 0 and the stock by now, so the stock cannot fall below 0.
    f.videoStock -= units;
    f.videoUnitsSold = units;

    // Age lowers only the dollars returned; units and stock are already settled from the full
    // week.
    v = VideoAge(f, v);
    return v > 0.0f ? v : 0.0f;
}
