/*
 * Estimates what a film will earn, turns that into the critics' scores, and sells the changes that
 * improve them. SCORE_CRITICS leads: it takes the release class from the film's releaseSpend, has
 * PREDICT_FILM_GROSS set a gross, subtracts COMPUTE_WEAKNESS_COST and measures the rest against
 * the base gross of the class. The fixes edit the film's bad publicity, post-production progress
 * and achieved genre levels, which feed the next scoring, so a fix has to be applied before the
 * film is scored again. releaseSpend must be set before scoring, since it alone picks the class.
 */
#include "game/reviews.h"

#include "core/files.h"
#include "core/random.h"
#include "core/services.h"
#include "core/text_format.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/release_tables.h"
#include "game/tables.h"

// Cheaper bands stop losing earlier: bands 0 and 1 reach zero only at fit 25, band 2 at 22, band 3
// at 20 and band 4 at 16. A fit of 10 in band 4 loses 21 percent. FitPoints supplies the column,
// so its range and the row length must change together.
const float g_grossLossPercent[5][26] = {
    {90, 90, 90, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45,
     40, 35, 30, 26, 22, 18, 14, 10, 8,  6,  4,  2,  0},
    {90, 90, 86, 81, 76, 71, 66, 61, 56, 51, 46, 41, 36,
     31, 27, 23, 19, 16, 13, 10, 7,  5,  3,  2,  1,  0},
    {90, 82, 77, 72, 67, 62, 57, 52, 47, 42, 38, 34, 30,
     26, 22, 18, 15, 12, 9,  6,  4,  2,  0,  0,  0,  0},
    {90, 80, 70, 60, 55, 50, 45, 40, 35, 31, 27, 23, 19,
     16, 13, 10, 8,  6,  4,  2,  0,  0,  0,  0,  0,  0},
    {90, 77, 67, 57, 51, 46, 41, 36, 31, 26, 21, 17, 13,
     9,  6,  3,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
};

char g_criticsLines[CRITICS_LINE_COUNT][TEXT_RESULT_SIZE];

namespace {

// The last column of g_grossLossPercent; a larger cap would read past the row.
constexpr float kFitCap = 25.0f;

constexpr int32_t kRecutCost = 100000;
constexpr int32_t kReshootCost = 2000000;
constexpr int32_t kEffectsCost = 3000000;
constexpr int32_t kSoundCost = 200000;

// The genre and star fit, kept to 0..25, as the loss table's column. The
// float is clamped before the cast: a fit outside int32 (or not a number)
// has no integer to become.
int32_t FitPoints(int32_t film) {
    const float fit = TOTAL_GENRE_LEVELS(film) + LEAD_STAR_BONUS(film);
    // Written as a negated test so that a value that is not a number also returns 0; fit <= 0.0f
    // would be false for it and let it through to the cast.
    if (!(fit > 0.0f)) {
        return 0;
    }
    // The fraction is dropped, so a fit of 17.9 reads column 17.
    return static_cast<int32_t>(fit > kFitCap ? kFitCap : fit);
}

// What the leads' star levels add to the prediction.
int32_t LeadStarPoints(const FilmRecord& f) {
    int32_t points = 0;
    if (const PersonRecord* actor = PERSON_OR_NONE(f.leadActor)) {
        // Counted in $M, like the gross it is added to. Only levels 4 and 5 pay, and the two leads
        // together add at most 25.
        points += actor->starLevel == 5 ? 20 : actor->starLevel == 4 ? 5 : 0;
    }
    if (const PersonRecord* actress = PERSON_OR_NONE(f.leadActress)) {
        points += actress->starLevel == 5 ? 5 : actress->starLevel == 4 ? 2 : 0;
    }
    return points;
}

// 2 for every genre in which the lead actor's skill + 2 falls below the film's
// level, 1 for every such genre of the lead actress.
int32_t LeadSkillPenalty(const FilmRecord& f) {
    const PersonRecord* actor = PERSON_OR_NONE(f.leadActor);
    const PersonRecord* actress = PERSON_OR_NONE(f.leadActress);
    int32_t penalty = 0;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // Being up to 2 levels short is free: for a level of 5, skill 3 passes and skill 2 is
        // penalised. The penalty is flat per genre, however wide the gap.
        if (actor != nullptr && actor->genreSkills[g] + 2 < f.genreLevels[g]) {
            penalty += 2;
        }
        if (actress != nullptr && actress->genreSkills[g] + 2 < f.genreLevels[g]) {
            penalty += 1;
        }
    }
    return penalty;
}

// A post-production part's loss weight truncated, as the critics count it.
int32_t PartWeight(const float (&weights)[SETTING_COUNT], int32_t setting) {
    // Truncating before the multiplication in PartShortfall makes a weight of 2.9 count as 2.
    return static_cast<int32_t>(LOSS_WEIGHT(weights, setting));
}

// What a part below level 5 costs a critics' line.
int32_t PartShortfall(int32_t film, int32_t part, const float (&weights)[SETTING_COUNT],
                      int32_t setting) {
    // With a weight of 3 and a part three levels short, the line loses 2 * 3 * 3 = 18 points.
    return 2 * PartWeight(weights, setting) * (POST_LEVEL_MAX - POST_PART_LEVEL(film, part));
}

bool Chance(int32_t percent) {
    return RANDOM_BELOW(100) < percent;
}

// The draw is made whether or not there is bad publicity to lower.
void LowerBadPublicity(FilmRecord& f, int32_t percent) {
    // Chance has to stay on the left of the &&: the other way round, a film at 0 would skip the
    // draw and shift every later random number.
    if (Chance(percent) && f.badPublicity > 0) {
        --f.badPublicity;
    }
}

void LowerBadPublicitySurely(FilmRecord& f) {
    if (f.badPublicity > 0) {
        --f.badPublicity;
    }
}

// The progress at which the part reaches its top level.
float TopProgress(int32_t part) {
    return static_cast<float>(g_postThresholds[part][POST_LEVEL_MAX - 1]);
}

void RaisePart(FilmRecord& f, int32_t part) {
    // Only ever raises: progress already beyond the top threshold is kept.
    if (f.postProgress[part] < TopProgress(part)) {
        f.postProgress[part] = TopProgress(part);
    }
}

void RaisePartWithChance(FilmRecord& f, int32_t part, int32_t percent) {
    if (Chance(percent)) {
        RaisePart(f, part);
    }
}

// The first genre, in genre order, whose developed level differs from the
// plan; -1 when all agree.
int32_t FirstUnmatchedGenre(const FilmRecord& f) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // An exact float comparison works here because MoveTowardPlan assigns the planned level
        // itself on its last step. Any fraction left over counts as a mismatch.
        if (f.genreAchieved[g] != static_cast<float>(f.genreLevels[g])) {
            return g;
        }
    }
    return -1;
}

// A step of 1.0 toward the plan, stopping at the planned level rather than
// passing it when the gap is smaller than a step.
void MoveTowardPlan(FilmRecord& f, int32_t genre) {
    const float level = static_cast<float>(f.genreLevels[genre]);
    float& achieved = f.genreAchieved[genre];
    if (achieved < level) {
        // From 1.5 toward 4 this gives 2.5; from 3.4 it lands on 4 exactly.
        achieved = achieved + 1.0f > level ? level : achieved + 1.0f;
    } else {
        achieved = achieved - 1.0f < level ? level : achieved - 1.0f;
    }
}

void NudgeScript(FilmRecord& f) {
    // One genre moves per call, so a later genre waits until all earlier ones agree with the plan.
    const int32_t genre = FirstUnmatchedGenre(f);
    if (genre >= 0) {
        MoveTowardPlan(f, genre);
    }
}

void NudgeScriptWithChance(FilmRecord& f, int32_t percent) {
    // Draws before looking for a genre, so a script that already matches still uses up a random
    // number, unlike in NudgeScriptWithChances.
    if (Chance(percent)) {
        NudgeScript(f);
    }
}

// The move is drawn once a genre is found, with one chance for a script short
// of the plan and another for one past it.
void NudgeScriptWithChances(FilmRecord& f, int32_t belowPercent, int32_t abovePercent) {
    const int32_t genre = FirstUnmatchedGenre(f);
    if (genre < 0) {
        return;
    }
    const bool below = f.genreAchieved[genre] < static_cast<float>(f.genreLevels[genre]);
    if (Chance(below ? belowPercent : abovePercent)) {
        MoveTowardPlan(f, genre);
    }
}

int32_t NotBelowZero(int32_t score) {
    // Sets the floor only; the cap of 100 is applied when the lines are written.
    return score <= 0 ? 0 : score;
}

// Scores lines 2..6 of the critics.
void OtherCriticsScores(int32_t film, int32_t (&scores)[CRITICS_LINE_COUNT]) {
    const FilmRecord& f = g_films[film];
    const int32_t publicity = 2 * f.badPublicity;
    // Fit points run 0..25, so this line spans 0..100.
    scores[1] = 4 * FitPoints(film);
    // Each mismatch is truncated before it is weighted. Script 3.7, editor 2.5, director 1.9 and
    // bad publicity 2 give 100 - 12 - 4 - 2 - 4 = 78.
    scores[2] = 100 - 4 * TRUNCATE_TO_INT32(SCRIPT_MISMATCH(film)) -
                2 * TRUNCATE_TO_INT32(CREW_GENRE_MISMATCH(film, PERSON_EDITOR)) -
                2 * TRUNCATE_TO_INT32(CREW_GENRE_MISMATCH(film, PERSON_DIRECTOR)) - publicity;
    // Two leads at star level 5 bring this to 50 + 30 + 20 = 100 before penalties; an absent lead
    // simply adds nothing.
    int32_t acting = 50;
    if (const PersonRecord* actor = PERSON_OR_NONE(f.leadActor)) {
        acting += 6 * actor->starLevel;
    }
    if (const PersonRecord* actress = PERSON_OR_NONE(f.leadActress)) {
        acting += 4 * actress->starLevel;
    }
    scores[3] = acting - LeadSkillPenalty(f) - publicity;
    scores[4] = 40 + 10 * f.specialFxLevel + 10 * f.cgiLevel -
                PartShortfall(film, POST_PART_SPECIAL_FX, g_lossWeightSpecialFx, f.setting) -
                PartShortfall(film, POST_PART_CGI, g_lossWeightCgi, f.setting);
    scores[5] = 50 - 2 * TRUNCATE_TO_INT32(CREW_GENRE_MISMATCH(film, PERSON_COMPOSER)) +
                10 * f.soundFxLevel + 10 * f.soundLevel -
                PartShortfall(film, POST_PART_SOUND, g_lossWeightSound, f.setting) -
                PartShortfall(film, POST_PART_SOUND_FX, g_lossWeightSoundFx, f.setting);
}

void WriteCriticsLines(const int32_t (&scores)[CRITICS_LINE_COUNT]) {
    for (int32_t i = 0; i < CRITICS_LINE_COUNT; ++i) {
        // Caps a copy for display, leaving the score itself alone. The sound line can exceed 100:
        // both options at 3 give 50 + 30 + 30 = 110.
        const int32_t shown = scores[i] > 100 ? 100 : scores[i];
        FORMAT_TEXT(g_criticsLines[i], sizeof(g_criticsLines[i]), CRITICS_FIRST_TEXT + i, shown);
        SERVICE_SET_SPRITE_TEXT(CRITICS_FIRST_SLOT + i, g_criticsLines[i]);
    }
}

}  // namespace

int32_t PREDICT_FILM_GROSS(int32_t film, int32_t band) {
    if (!IS_FILM_INDEX(film) || band < 0 || band >= RELEASE_CLASS_COUNT) {
        return 1;
    }
    const FilmRecord& f = g_films[film];
    const int32_t base = g_baseGrossByClass[band];
    // Single precision throughout, as the box office has always predicted:
    // 200 x 0.9f comes out at 180 in float where a double product truncates
    // to 179.
    const float keptFactor = (100.0f - g_grossLossPercent[band][FitPoints(film)]) / 100.0f;
    const float kept = static_cast<float>(base) * keptFactor;
    int32_t gross = static_cast<int32_t>(kept);
    // Stars are added after the percentage loss, so they are not scaled down by a poor fit, though
    // the script mismatch below does reduce them.
    gross += LeadStarPoints(f);
    gross -= LeadSkillPenalty(f);
    const int32_t mismatch = TRUNCATE_TO_INT32(SCRIPT_MISMATCH(film));
    if (mismatch > 0) {
        // Integer steps, in this order: a gross of 101 with mismatch 5 loses 50 * 5 / 24 = 10. A
        // mismatch of 24 takes half the gross.
        gross -= (gross / 2) * mismatch / 24;
    }
    // The penalties can push the gross below 1 and the stars can lift it above the base, so both
    // limits come last.
    gross = gross < 1 ? 1 : gross;
    return gross > base ? base : gross;
}

float COMPUTE_WEAKNESS_COST(int32_t film, float amount) {
    if (!IS_FILM_INDEX(film)) {
        return 0.0f;
    }
    const FilmRecord& f = g_films[film];
    const int32_t s = f.setting;
    // Each loss is worked out from the full amount, not from what earlier losses left, and the
    // results are summed.
    float cost = CREW_FIT_LOSS(film, PERSON_DIRECTOR, g_lossWeightDirector, s, amount);
    // A mismatch of 5 with a weight of 10 costs 5 / 25 * 10 / 100, or 2 percent of the amount.
    cost += SCRIPT_MISMATCH(film) / 25.0f * LOSS_WEIGHT(g_lossWeightScript, s) / 100.0f * amount;
    cost += LEAD_CAST_MISMATCH(film) / 25.0f * LOSS_WEIGHT(g_lossWeightLeads, s) / 100.0f * amount;
    cost += CAST_LOSS(f.extras, EXTRAS_NEEDED(s, f.grade), s, amount);
    cost += CAST_LOSS(f.supportingActors, SUPPORTING_ACTORS_NEEDED(s, f.grade), s, amount);
    cost += COSTUME_SHORTFALL_LOSS(film, amount);
    cost += MAKEUP_SHORTFALL_LOSS(film, amount);
    cost += CREW_FIT_LOSS(film, PERSON_EDITOR, g_lossWeightEditor, s, amount);
    cost += CREW_FIT_LOSS(film, PERSON_COMPOSER, g_lossWeightComposer, s, amount);
    cost += LEVEL_SHORTFALL_LOSS(film, f.filmFormat, LOSS_WEIGHT(g_lossWeightFormat, s), amount);
    // Indexed by part number, so the order must follow the POST_PART constants. Editing and music
    // take half the editor's and composer's weights, which the crew losses above already use in
    // full. The other four weights are used again below for the department options.
    const float partWeights[POST_PART_COUNT] = {
        LOSS_WEIGHT(g_lossWeightEditor, s) / 2.0f, LOSS_WEIGHT(g_lossWeightComposer, s) / 2.0f,
        LOSS_WEIGHT(g_lossWeightSound, s),         LOSS_WEIGHT(g_lossWeightSoundFx, s),
        LOSS_WEIGHT(g_lossWeightCgi, s),           LOSS_WEIGHT(g_lossWeightSpecialFx, s),
    };
    for (int32_t part = 0; part < POST_PART_COUNT; ++part) {
        cost += LEVEL_SHORTFALL_LOSS(film, POST_PART_LEVEL(film, part), partWeights[part], amount);
    }
    // A department's option 0..3 stands for level 1..4; one not chosen
    // (INDEX_NONE) loses nothing.
    cost += LEVEL_SHORTFALL_LOSS(film, f.soundLevel + 1, LOSS_WEIGHT(g_lossWeightSound, s), amount);
    cost += LEVEL_SHORTFALL_LOSS(film, f.soundFxLevel + 1, LOSS_WEIGHT(g_lossWeightSoundFx, s),
                                 amount);
    cost += LEVEL_SHORTFALL_LOSS(film, f.cgiLevel + 1, LOSS_WEIGHT(g_lossWeightCgi, s), amount);
    cost += LEVEL_SHORTFALL_LOSS(film, f.specialFxLevel + 1, LOSS_WEIGHT(g_lossWeightSpecialFx, s),
                                 amount);
    return cost;
}

int32_t SCORE_CRITICS(int32_t film, uint8_t show) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    const int32_t band = RELEASE_CLASS(f.releaseSpend);
    // Held in int32 dollars, so a base above 2147 ($M) would overflow. The predicted gross cannot
    // exceed the base and fits whenever the base does.
    const int32_t base = g_baseGrossByClass[band] * 1000000;
    const int32_t gross = PREDICT_FILM_GROSS(film, band) * 1000000;
    const float weakness = COMPUTE_WEAKNESS_COST(film, static_cast<float>(gross));
    // Divides by the base rather than the prediction, so a poor prediction and the weaknesses both
    // lower the score. Base 200, gross 180 and weaknesses of 30 ($M) give 75; bad publicity of 5
    // then makes it 65.
    const float ratio = (static_cast<float>(gross) - weakness) / static_cast<float>(base);
    int32_t scores[CRITICS_LINE_COUNT] = {};
    scores[0] = NotBelowZero(TRUNCATE_TO_INT32(ratio * 100.0f) - 2 * f.badPublicity);
    // Returns before any text is written, which lets the rivals' release step score films without
    // replacing the lines on show.
    if (show == 0) {
        return scores[0];
    }
    OtherCriticsScores(film, scores);
    for (int32_t& score : scores) {
        score = NotBelowZero(score);
    }
    WriteCriticsLines(scores);
    return scores[0];
}

void APPLY_REVIEW_FIX(int32_t kind) {
    // The range test relies on the four kinds being consecutive numbers. A new kind needs this
    // test widened as well as its own case.
    if (!IS_FILM_INDEX(g_currentFilm) || kind < REVIEW_FIX_RECUT || kind > REVIEW_FIX_SOUND) {
        return;
    }
    FilmRecord& f = g_films[g_currentFilm];
    int32_t& releaseCosts = f.outgoingsThisWeek[COST_RELEASE];
    switch (kind) {
    case REVIEW_FIX_RECUT:
        releaseCosts += kRecutCost;
        LowerBadPublicity(f, 10);
        // The marker is looked for on every recut, so it can be dropped in
        // while the game runs.
        if (FILE_EXISTS("dat\\nobad.dat") != 0) {
            // Comes after the draw above, so the marker does not change how many random numbers a
            // recut uses.
            f.badPublicity = 0;
        }
        RaisePartWithChance(f, POST_PART_EDITING, 50);
        NudgeScriptWithChance(f, 25);
        break;
    case REVIEW_FIX_RESHOOT:
        releaseCosts += kReshootCost;
        // Three separate draws, so a reshoot removes 0 to 3 points of bad publicity; with at least
        // 3 present, all three go in about 2.5 percent of cases.
        LowerBadPublicity(f, 70);
        LowerBadPublicity(f, 35);
        LowerBadPublicity(f, 10);
        NudgeScriptWithChances(f, 10, 20);
        break;
    case REVIEW_FIX_EFFECTS:
        releaseCosts += kEffectsCost;
        LowerBadPublicity(f, 90);
        LowerBadPublicity(f, 50);
        LowerBadPublicity(f, 30);
        RaisePartWithChance(f, POST_PART_CGI, 50);
        RaisePartWithChance(f, POST_PART_SPECIAL_FX, 50);
        NudgeScriptWithChances(f, 20, 25);
        break;
    // Only REVIEW_FIX_SOUND gets here, because the guard at the top turns other numbers away. It
    // leaves bad publicity and the script untouched.
    default:
        releaseCosts += kSoundCost;
        RaisePartWithChance(f, POST_PART_MUSIC, 50);
        RaisePartWithChance(f, POST_PART_SOUND, 50);
        RaisePartWithChance(f, POST_PART_SOUND_FX, 50);
        break;
    }
    // Runs after the switch so that the lines reflect the changed film, and also when no draw
    // succeeded.
    SCORE_CRITICS(g_currentFilm, 1);
}

void APPLY_RIVAL_REVIEW_FIX(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return;
    }
    FilmRecord& f = g_films[film];
    int32_t& releaseCosts = f.outgoingsThisWeek[COST_RELEASE];
    // Every call books both costs, 3,100,000 in all, and removes up to 4 points of bad publicity.
    // OpenRelease may call this several times in one week; it copies releaseSpend beforehand, so
    // these costs do not move the film to another class while it is being scored.
    releaseCosts += kRecutCost;
    LowerBadPublicitySurely(f);
    RaisePart(f, POST_PART_EDITING);
    NudgeScript(f);
    releaseCosts += kEffectsCost;
    LowerBadPublicitySurely(f);
    LowerBadPublicitySurely(f);
    LowerBadPublicitySurely(f);
    RaisePart(f, POST_PART_CGI);
    RaisePart(f, POST_PART_SPECIAL_FX);
    // The one part still left to chance. It searches again after the sure step above, so it may
    // move a different genre.
    NudgeScriptWithChances(f, 20, 25);
}

int32_t SCRIPT_GRADE(int32_t film) {
    const int32_t total = TRUNCATE_TO_INT32(TOTAL_GENRE_LEVELS(film));
    // Also keeps the division below from dividing by zero.
    if (total < 1) {
        return GRADE_Z;
    }
    // The mismatch is truncated first: 4.9 against a total of 20 gives 4 * 100 / 20 = 20 percent,
    // a GRADE_B.
    const int32_t percent = TRUNCATE_TO_INT32(SCRIPT_MISMATCH(film)) * 100 / total;
    // The limits are exclusive: exactly 10 percent is already GRADE_B, 25 is GRADE_C and 50 is
    // GRADE_Z.
    if (percent < 10) {
        return GRADE_A;
    }
    if (percent < 25) {
        return GRADE_B;
    }
    return percent < 50 ? GRADE_C : GRADE_Z;
}
