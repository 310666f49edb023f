/*
 * Scores how well a film's script, crew, leads, costumes and make-up suit its planned genres,
 * setting and grade, and turns some of these into amounts lost from a sum passed in. The mismatch
 * functions share GenreTerm, which compares a planned level with a reached level or skill;
 * CREW_FIT_LOSS then scales a crew member's mismatch by a per-setting weight. Film and person
 * records are only read. The one shared value written is g_makeupNeed, set by
 * MAKEUP_SHORTFALL_LOSS.
 */
#include "game/fit_scores.h"

#include <initializer_list>

#include "game/tables.h"

// These weights are percentages by setting. LOSS_WEIGHT reads them with a range check, and the
// division by 100 happens where a weight is applied, as in CREW_FIT_LOSS.
const float g_lossWeightDirector[SETTING_COUNT] = {20, 20, 17, 25, 15};
const float g_lossWeightScript[SETTING_COUNT] = {20, 23, 21, 25, 20};
const float g_lossWeightLeads[SETTING_COUNT] = {15, 20, 17, 25, 15};
const float g_lossWeightCast[SETTING_COUNT] = {5, 4, 1, 1, 2};
const float g_lossWeightEditor[SETTING_COUNT] = {7, 7, 10, 10, 8};
const float g_lossWeightComposer[SETTING_COUNT] = {5, 5, 5, 5, 3};
const float g_lossWeightFormat[SETTING_COUNT] = {3, 2, 1, 1, 2};
const float g_lossWeightSound[SETTING_COUNT] = {1, 1, 1, 1, 3};
const float g_lossWeightSoundFx[SETTING_COUNT] = {3, 3, 5, 1, 5};
const float g_lossWeightCgi[SETTING_COUNT] = {4, 3, 7, 1, 10};
const float g_lossWeightSpecialFx[SETTING_COUNT] = {5, 3, 10, 1, 10};

// Rows are settings and columns grades 0 to 3: setting 0 at grade 2 needs 750. EXTRAS_NEEDED
// checks both indices before reading.
const int32_t g_extrasNeeded[SETTING_COUNT][4] = {
    {10, 250, 750, 2000}, {10, 250, 500, 1000}, {10, 25, 50, 100}, {2, 4, 6, 10}, {10, 25, 35, 50},
};
const int32_t g_supportingActorsNeeded[SETTING_COUNT][4] = {
    {2, 5, 7, 10}, {1, 3, 5, 8}, {1, 2, 4, 6}, {2, 5, 7, 10}, {1, 2, 4, 6},
};

// The need found by the latest MAKEUP_SHORTFALL_LOSS call, whichever film it was for; at least 1
// once that has run.
int32_t g_makeupNeed = 0;

namespace {

// Percent of takings lost to costumes below the film's grade, by setting.
const float kCostumeLossPercent[SETTING_COUNT] = {5.0f, 2.5f, 1.0f, 0.5f, 1.0f};

// Make-up artists needed per grade step, by setting.
const int32_t kMakeupPerGrade[SETTING_COUNT] = {4, 4, 2, 1, 2};

bool IsSetting(int32_t setting) {
    return setting >= 0 && setting < SETTING_COUNT;
}

// Falling short of the planned level costs the full difference, overshooting
// it half of the difference.
float GenreTerm(float planned, float reached) {
    if (reached < planned) {
        return planned - reached;
    }
    if (reached > planned) {
        return (reached - planned) / 2.0f;
    }
    return 0.0f;
}

float Capped(float sum) {
    return sum < GENRE_MISMATCH_CAP ? sum : GENRE_MISMATCH_CAP;
}

// The terms of a person's genre skills over the film's genres of level above 0.
float SkillMismatchSum(const FilmRecord& f, int32_t person) {
    // The person index is not checked here; both callers test it with PERSON_OR_NONE first.
    float sum = 0.0f;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // Without this test, a person's skill in a genre the film does not plan would count as
        // overshoot and make a versatile person fit worse.
        if (f.genreLevels[g] != 0) {
            sum += GenreTerm(static_cast<float>(f.genreLevels[g]),
                             static_cast<float>(g_people[person].genreSkills[g]));
        }
    }
    return sum;
}

}  // namespace

// Unlike the skill sum, this covers unplanned genres too, so script content in a genre of level 0
// costs half its level. Planned 4 but reached 2.5 gives 1.5, planned 2 but reached 3 gives 0.5,
// together 2.0 before the cap.
float SCRIPT_MISMATCH(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    float sum = 0.0f;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        sum += GenreTerm(static_cast<float>(f.genreLevels[g]), f.genreAchieved[g]);
    }
    return Capped(sum);
}

int32_t FILM_CREW_MEMBER(int32_t role, int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return INDEX_NONE;
    }
    const FilmRecord& f = g_films[film];
    switch (role) {
    case PERSON_DIRECTOR:
        return f.director;
    case PERSON_SCREENWRITER:
        return f.screenwriter;
    case PERSON_EDITOR:
        return f.editor;
    case PERSON_COMPOSER:
        return f.composer;
    default:
        return 0;
    }
}

float CREW_GENRE_MISMATCH(int32_t film, int32_t role) {
    const int32_t person = FILM_CREW_MEMBER(role, film);
    // A film outside the table has already made the lookup above answer INDEX_NONE, so the order
    // of the two steps does no harm.
    if (!IS_FILM_INDEX(film) || PERSON_OR_NONE(person) == nullptr) {
        return 0.0f;
    }
    return Capped(SkillMismatchSum(g_films[film], person));
}

float LEAD_CAST_MISMATCH(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    float sum = 0.0f;
    int32_t leads = 0;
    for (int32_t lead : {f.leadActor, f.leadActress}) {
        if (PERSON_OR_NONE(lead) != nullptr) {
            sum += SkillMismatchSum(f, lead);
            ++leads;
        }
    }
    // This also covers a film with no leads, so the division below runs only when at least one
    // lead was summed and its divisor is at least 1.
    if (sum == 0.0f) {
        return 0.0f;
    }
    // The signing paths set the counts with the lead; should a lead be set
    // with both counts 0, the sum is averaged over the leads actually set.
    const int32_t counted = f.actorCount + f.actressCount;
    // An average, not capped as the crew figure is: sums of 4 and 2 with one actor and one actress
    // give 3.
    return sum / static_cast<float>(counted > 0 ? counted : leads);
}

float TOTAL_GENRE_LEVELS(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (int32_t level : g_films[film].genreLevels) {
        sum += static_cast<float>(level);
    }
    return sum;
}

// Only a skill of exactly 5 in a genre planned at 4 or more earns anything. The two additions
// stack: at level 5 an actor brings 5 + 2 = 7 and an actress 3 + 1 = 4, at level 4 just 2 and 1.
float LEAD_STAR_BONUS(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    const bool hasActor = PERSON_OR_NONE(f.leadActor) != nullptr;
    const bool hasActress = PERSON_OR_NONE(f.leadActress) != nullptr;
    float bonus = 0.0f;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = f.genreLevels[g];
        if (hasActor && g_people[f.leadActor].genreSkills[g] == 5) {
            bonus += level == 5 ? 5.0f : 0.0f;
            bonus += level >= 4 ? 2.0f : 0.0f;
        }
        if (hasActress && g_people[f.leadActress].genreSkills[g] == 5) {
            bonus += level == 5 ? 3.0f : 0.0f;
            bonus += level >= 4 ? 1.0f : 0.0f;
        }
    }
    return bonus;
}

// Each level below 4 costs a quarter of the given percentage: level 1 at 20 percent of 1,000 loses
// 3/4 of 200, which is 150. Level 4 already loses nothing, and the early return keeps levels above
// it from giving a negative loss.
float LEVEL_SHORTFALL_LOSS(int32_t /*film*/, int32_t level, float percent, float amount) {
    if (level >= 5) {
        return 0.0f;
    }
    return static_cast<float>(4 - level) / 4.0f * (percent / 100.0f * amount);
}

float COSTUME_SHORTFALL_LOSS(int32_t film, float amount) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    // Costume level 2 or more meets any grade. Below that the loss is a flat percentage for the
    // setting, however large the gap to the grade.
    if (f.costumeLevel >= 2 || f.costumeLevel >= f.grade || !IsSetting(f.setting)) {
        return 0.0f;
    }
    return amount * kCostumeLossPercent[f.setting] / 100.0f;
}

// Works out the artists' workload, publishes it in g_makeupNeed, then charges a percentage if the
// crew falls short. For setting 0, grade 2, horror 3 and make-up level 0 the need is 2 * 4 + 3 * 3
// = 17; at make-up level 1 it is 8 + 6 = 14.
float MAKEUP_SHORTFALL_LOSS(int32_t film, float amount) {
    if (!IS_FILM_INDEX(film)) {
        g_makeupNeed = 1;
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    // A film without a setting starts from no need of its own rather than
    // from whatever film was sized last.
    int32_t need = IsSetting(f.setting) ? f.grade * kMakeupPerGrade[f.setting] : 0;
    for (int32_t g : {GENRE_HORROR, GENRE_SCI_FI}) {
        const int32_t level = f.genreLevels[g];
        if (level > 0) {
            need += f.makeupLevel == 0 ? 3 * level : f.makeupLevel == 1 ? 2 * level : 0;
        }
    }
    for (int32_t g : {GENRE_ACTION, GENRE_COMEDY}) {
        const int32_t level = f.genreLevels[g];
        if (level > 0) {
            need += f.makeupLevel == 0 ? level + 2 : f.makeupLevel == 1 ? level : 0;
        }
    }
    // With a need of at least 1, a film without make-up artists always falls short.
    need = need < 1 ? 1 : need;
    g_makeupNeed = need;
    // Each artist counts make-up level + 1 times, so a need of 14 at level 1 takes 7 artists. The
    // product is widened to 64 bits so that it cannot overflow.
    if ((static_cast<int64_t>(f.makeupLevel) + 1) * f.makeupArtists >= need) {
        return 0.0f;
    }
    int32_t percent = 2;
    // Horror decides the rate before science fiction is looked at: horror 3 costs 8 percent even
    // if science fiction is planned higher.
    if (f.genreLevels[GENRE_HORROR] > 0) {
        percent = f.genreLevels[GENRE_HORROR] + 5;
    } else if (f.genreLevels[GENRE_SCI_FI] > 0) {
        percent = f.genreLevels[GENRE_SCI_FI] + 3;
    }
    return amount * static_cast<float>(percent) / 100.0f;
}

float LOSS_WEIGHT(const float (&weights)[SETTING_COUNT], int32_t setting) {
    return IsSetting(setting) ? weights[setting] : 0.0f;
}

int32_t EXTRAS_NEEDED(int32_t setting, int32_t grade) {
    return IsSetting(setting) && grade >= 0 && grade < 4 ? g_extrasNeeded[setting][grade] : 0;
}

int32_t SUPPORTING_ACTORS_NEEDED(int32_t setting, int32_t grade) {
    return IsSetting(setting) && grade >= 0 && grade < 4 ? g_supportingActorsNeeded[setting][grade]
                                                         : 0;
}

float CREW_FIT_LOSS(int32_t film, int32_t role, const float (&weights)[SETTING_COUNT],
                    int32_t setting, float amount) {
    // A mismatch of 5 with weight 20 on 1,000,000 gives 5 / 25 * 20 / 100, or 4 percent: 40,000.
    // An empty post has mismatch 0 and so costs nothing here.
    return CREW_GENRE_MISMATCH(film, role) / 25.0f * LOSS_WEIGHT(weights, setting) / 100.0f *
           amount;
}

float CAST_LOSS(int32_t hired, int32_t needed, int32_t setting, float amount) {
    // When needed is 0, as for an unknown setting, any hired count from 0 up returns here before
    // the division by needed.
    if (hired >= needed) {
        return 0.0f;
    }
    return amount *
           (LOSS_WEIGHT(g_lossWeightCast, setting) / 2.0f * static_cast<float>(hired) /
            static_cast<float>(needed)) /
           100.0f;
}
