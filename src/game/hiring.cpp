/*
 * Decides whether a person takes a job on a film, whether a film format suits its grade, and how a
 * lead answers a money offer. Each rule checks its indices, lets rival films through, then runs
 * its tests in a fixed order, and the first failing test supplies the refusal reason. Traits are
 * reduced to three bands, and genre skills and levels to sums, which the tests compare. Refusals
 * leave their reason and the person concerned in two shared globals, so a caller must read them
 * before asking again. Accepting crew rules add the fee to the film's outgoings, while leads are
 * only cleared to negotiate.
 */
#include "game/hiring.h"

#include <algorithm>

#include "core/files.h"
#include "game/records.h"
#include "game/reviews.h"
#include "game/tables.h"

// The reason changes only through Refuse, but most rules set g_refusalPerson before their tests,
// so an accepting call can change the person too. Read both only after a 0 result.
int32_t g_refusalReason = 0;
int32_t g_refusalPerson = 0;

// Columns run from GRADE_Z up to GRADE_A. Each step up in grade rules out one more format, until
// only the 70mm row still has a 0 in the last column.
const int32_t g_formatForbidden[4][4] = {
    {0, 1, 1, 1},  // DV
    {0, 0, 1, 1},  // 16mm
    {0, 0, 0, 1},  // 35mm
    {0, 0, 0, 0},  // 70mm
};

// The order must follow the REPLY_* codes, and the actress table below must keep the same order,
// because one code indexes either table.
const char g_actorReplies[REPLY_COUNT][100] = {
    "None",
    "Yes, I will take the part",
    "No, you are not listening",
    "No, I need lots more money",
    "No, add some for a vacation may clinch it",
    "No, bump it up for my trainer could work",
    "No, I don't think the cut is high enough",
    "No, could add some money for my Charity",
    "No, but we are not a million miles away",
    "No, add more for some fine art and we deal",
};

const char g_actressReplies[REPLY_COUNT][100] = {
    "None",
    "Yes, I will take the part",
    "No, you are not listening",
    "No, I want lots more money",
    "No, extra for a European trip may help",
    "No, more for my own hairdresser is good",
    "No, I don't think the cut is high enough",
    "No, my Charity could do with a donation",
    "No, we are not a million miles away",
    "No, I'd like more for a painting",
};

namespace {

// While this marker file exists every lead agrees to talk and takes every
// offer; it is looked for on each call so it can be dropped in mid-game.
constexpr const char* YES_MARKER = "dat\\yes.dat";

// The values double as indices into ALLOWANCE in AskLead, so they must stay 0, 1 and 2.
constexpr int32_t BAND_LOW = 0;
constexpr int32_t BAND_MIDDLE = 1;
constexpr int32_t BAND_HIGH = 2;

// The screens pass whatever the player clicked: a film or person index
// outside its table names nobody, and the rule answers as for no one, reading
// and booking nothing.
bool AreIndicesValid(int32_t person, int32_t film) {
    return PERSON_OR_NONE(person) != nullptr && IS_FILM_INDEX(film);
}

bool IsRivalFilm(const FilmRecord& f) {
    return f.owner != 0;
}

// A crew field may still be INDEX_NONE when a rule reads it; such a person is
// absent and reads as trait 0, never as a table entry.
int32_t TraitOf(int32_t person) {
    const PersonRecord* p = PERSON_OR_NONE(person);
    return p != nullptr ? p->trait : 0;
}

// Traits up to 2 are low, 3 to 6 middle, and 7 and above high. An absent person has trait 0 and so
// counts as low.
int32_t BandOf(int32_t trait) {
    if (trait <= 2) {
        return BAND_LOW;
    }
    return trait <= 6 ? BAND_MIDDLE : BAND_HIGH;
}

int32_t TraitBand(int32_t person) {
    return BandOf(TraitOf(person));
}

// Each person turns down every fourth week of the year.
bool IsBusyThisWeek(int32_t person) {
    // Compares the last two bits of the index and the week: person 6 gives 2 and is busy in weeks
    // 2, 6, 10 and so on. People whose indices differ by a multiple of 4 are busy together.
    return (person & 3) == (g_week & 3);
}

// All seven genres count, not only the film's own.
bool HasScriptWorkBegun(const FilmRecord& f) {
    return std::any_of(std::begin(f.genreAchieved), std::end(f.genreAchieved),
                       [](float achieved) { return achieved >= 1.0f; });
}

bool HasMarkerFile() {
    return FILE_EXISTS(YES_MARKER) != 0;
}

// offerRound reaches 3 after the third refused offer; the offer arrays hold
// only rounds 0..2.
int32_t OfferRound(const PersonRecord& p) {
    return std::clamp(p.offerRound, 0, 2);
}

// Returns 0 so that a rule can refuse in one statement. The caller must already have set
// g_refusalPerson.
int32_t Refuse(int32_t reason) {
    g_refusalReason = reason;
    return 0;
}

// Reads the person without a check, so the index must be valid. The fee is added on each call, so
// asking again after an acceptance books it twice. The person is not entered in the film here.
int32_t Book(FilmRecord& f, int32_t category, int32_t person) {
    f.outgoingsThisWeek[category] += g_people[person].fee;
    return 1;
}

// The one rule behind ASK_ACTOR and ASK_ACTRESS; coStar is the film's lead of
// the other sex and coStarCount how many it has.
int32_t AskLead(int32_t person, int32_t film, int32_t coStar, int32_t coStarCount) {
    const FilmRecord& f = g_films[film];
    const PersonRecord& p = g_people[person];
    g_refusalPerson = f.director;
    if (IsRivalFilm(f) || HasMarkerFile()) {
        return 1;
    }
    // The grudge comes before the stage test, so a lead who was fired refuses at any stage of the
    // player's film.
    if (p.fired == 1) {
        g_refusalPerson = person;
        return Refuse(REFUSE_LEAD_GRUDGE);
    }
    // Only the first six weeks of pre-production are choosy.
    if (f.stage != STAGE_IN_PRE_PRODUCTION || f.weeksInPreProduction > 5) {
        return 1;
    }
    // The tests down to the skill check name the director set above as the person concerned; the
    // later ones name the candidate.
    const int32_t directorBand = TraitBand(f.director);
    const int32_t band = BandOf(p.trait);
    if (directorBand == BAND_LOW && band == BAND_LOW) {
        return Refuse(REFUSE_LEAD_UNKNOWN_TEAM);
    }
    const int32_t skills = SUM_SKILLS_IN_FILM_GENRES(film, person);
    const int32_t levels = SUM_FILM_GENRE_LEVELS(film);
    const int32_t star = p.starLevel;
    static constexpr int32_t ALLOWANCE[3] = {3, 7, 15};
    // A better known director lets a lead reach further. With skills 4, star level 2 and a
    // middle-band director the limit is 4 + 2 + 7 = 13, so levels of 13 pass and 14 are refused.
    if (levels > skills + star + ALLOWANCE[directorBand]) {
        return Refuse(REFUSE_LEAD_PART_TOO_BIG);
    }
    if (f.grade == GRADE_A && star < 4) {
        return Refuse(REFUSE_LEAD_NOT_STAR_FOR_A);
    }
    if (f.grade == GRADE_B && star < 3) {
        return Refuse(REFUSE_LEAD_NOT_STAR_FOR_B);
    }
    // Also refuses when the film has no genre of level 1 or more, since the skill sum is then 0.
    if (skills < 1) {
        return Refuse(REFUSE_LEAD_NO_SKILL);
    }
    g_refusalPerson = person;
    if ((f.grade == GRADE_Z && star > 3) || (f.grade == GRADE_C && star == 5)) {
        return Refuse(REFUSE_LEAD_FILM_TOO_SMALL);
    }
    // The levels needed rise with fame: 5 for star level 3, 10 for 4 and 15 for 5. Lower stars
    // have no minimum.
    if ((star == 5 && levels < 15) || (star == 4 && levels < 10) || (star == 3 && levels < 5)) {
        return Refuse(REFUSE_LEAD_SCRIPT_TOO_THIN);
    }
    const int32_t directorSkills = SUM_SKILLS_IN_FILM_GENRES(film, f.director);
    // High-band leads skip this test. With director skills of 6, a low-band lead may have up to 11
    // and a middle-band one up to 16.
    if ((band == BAND_LOW && skills > directorSkills + 5) ||
        (band == BAND_MIDDLE && skills > directorSkills + 10)) {
        return Refuse(REFUSE_LEAD_OUTCLASSES_DIRECTOR);
    }
    // The co-star must be a real person, because TraitBand reads an absent one as low band and
    // would make a star refuse over nobody.
    if (coStarCount >= 1 && PERSON_OR_NONE(coStar) != nullptr && TraitBand(coStar) == BAND_LOW &&
        star >= 4) {
        return Refuse(REFUSE_LEAD_UNKNOWN_CO_STAR);
    }
    return 1;
}

int32_t AnswerLead(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return REPLY_NONE;
    }
    if (IsRivalFilm(g_films[film]) || HasMarkerFile()) {
        return REPLY_YES;
    }
    const PersonRecord& p = g_people[person];
    const int32_t r = OfferRound(p);
    // Money is tested before the share, so an offer short on both gets the money reply. The fee
    // compared here already includes the discount for a generous share.
    if (p.offerMoney[r] < GET_ASKING_FEE(person)) {
        return REPLY_MORE_MONEY;
    }
    // Only the top two star levels insist on a share: level 5 wants the full wantedCut, level 4 at
    // least 1.
    if (p.starLevel == 5 && p.offerCut[r] < p.wantedCut) {
        return REPLY_CUT_TOO_LOW;
    }
    if (p.starLevel == 4 && p.offerCut[r] < 1) {
        return REPLY_CUT_TOO_LOW;
    }
    return REPLY_YES;
}

}  // namespace

// Skills in genres the film lacks are left out. With film levels 3, 0, 2 and skills 4, 5, 1 in
// those genres, the sum is 4 + 1 = 5.
int32_t SUM_SKILLS_IN_FILM_GENRES(int32_t film, int32_t person) {
    const PersonRecord* p = PERSON_OR_NONE(person);
    if (p == nullptr || !IS_FILM_INDEX(film)) {
        return 0;
    }
    int32_t sum = 0;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        if (g_films[film].genreLevels[g] >= 1) {
            sum += p->genreSkills[g];
        }
    }
    return sum;
}

int32_t SUM_FILM_GENRE_LEVELS(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    int32_t sum = 0;
    for (int32_t level : g_films[film].genreLevels) {
        if (level >= 1) {
            sum += level;
        }
    }
    return sum;
}

// Counts the genres of level 1 or more, so a film with three of them gives 15.
int32_t MAX_SKILL_SUM_FOR_FILM(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const int32_t* levels = g_films[film].genreLevels;
    return 5 * static_cast<int32_t>(std::count_if(levels, levels + GENRE_COUNT,
                                                  [](int32_t level) { return level >= 1; }));
}

int32_t ASK_SCREENWRITER(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    return Book(g_films[film], COST_DEVELOPMENT, person);
}

int32_t ASK_DIRECTOR(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    FilmRecord& f = g_films[film];
    if (IsRivalFilm(f)) {
        return Book(f, COST_DEVELOPMENT, person);
    }
    const PersonRecord& p = g_people[person];
    g_refusalPerson = person;
    if (p.fired == 1) {
        return Refuse(REFUSE_DIRECTOR_GRUDGE);
    }
    // Must come before the writer comparisons below, where an absent screenwriter would read as a
    // low-band person with no skills.
    if (f.screenwriter == INDEX_NONE) {
        return Refuse(REFUSE_DIRECTOR_NO_SCREENWRITER);
    }
    if (IsBusyThisWeek(person)) {
        return Refuse(REFUSE_DIRECTOR_BUSY_THIS_WEEK);
    }
    // The limits themselves are refused: a fee of exactly 1000000 is already too much for grade Z.
    // Grade A has no limit.
    if (f.grade == GRADE_Z && p.fee >= 1000000) {
        return Refuse(REFUSE_DIRECTOR_FEE_OVER_Z);
    }
    if (f.grade == GRADE_C && p.fee >= 2000000) {
        return Refuse(REFUSE_DIRECTOR_FEE_OVER_C);
    }
    if (f.grade == GRADE_B && p.fee >= 4000000) {
        return Refuse(REFUSE_DIRECTOR_FEE_OVER_B);
    }
    const bool scriptBegun = HasScriptWorkBegun(f);
    const int32_t band = BandOf(p.trait);
    // Once script work has begun, a low-band director wants a script of at least grade B and a
    // middle-band one at least the film's own grade. A high-band director does not look at the
    // script grade.
    if (band == BAND_LOW) {
        if (TraitBand(f.screenwriter) == BAND_LOW) {
            return Refuse(REFUSE_DIRECTOR_UNKNOWN_TEAM);
        }
        if (scriptBegun && SCRIPT_GRADE(film) < GRADE_B) {
            return Refuse(REFUSE_DIRECTOR_WEAK_SCRIPT);
        }
    } else if (band == BAND_MIDDLE) {
        if (scriptBegun && SCRIPT_GRADE(film) < f.grade) {
            return Refuse(REFUSE_DIRECTOR_WEAK_SCRIPT);
        }
    }
    const int32_t skills = SUM_SKILLS_IN_FILM_GENRES(film, person);
    const int32_t writerSkills = SUM_SKILLS_IN_FILM_GENRES(film, f.screenwriter);
    const int32_t levels = SUM_FILM_GENRE_LEVELS(film);
    // This margin is tighter than both below, so the writer margin decides only before script work
    // begins. With writer skills of 8, a director with 12 refuses once the script is begun (12 >
    // 11) but passes this comparison before that.
    if (scriptBegun && skills > writerSkills + 3) {
        return Refuse(REFUSE_DIRECTOR_WEAK_WRITER);
    }
    const int32_t writerMargin = band == BAND_HIGH ? 15 : 5;
    const int32_t filmMargin = band == BAND_HIGH ? 10 : 5;
    if (skills > writerSkills + writerMargin) {
        return Refuse(REFUSE_DIRECTOR_OUTCLASSES_WRITER);
    }
    if (skills > levels + filmMargin) {
        return Refuse(REFUSE_DIRECTOR_OUTCLASSES_FILM);
    }
    return Book(f, COST_DEVELOPMENT, person);
}

int32_t ASK_ACTOR(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    return AskLead(person, film, f.leadActress, f.actressCount);
}

int32_t ASK_ACTRESS(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    return AskLead(person, film, f.leadActor, f.actorCount);
}

// An offer at or below wantedCut leaves the full fee. With askingFee 1000000, wantedCut 5 and an
// offered share of 8, the discount is 15% and 850000 is due; from 15 points above, it stays at
// 75%. The division drops fractions of the discount, so the result rounds up.
int32_t GET_ASKING_FEE(int32_t person) {
    if (PERSON_OR_NONE(person) == nullptr) {
        return 0;
    }
    const PersonRecord& p = g_people[person];
    const int64_t over = static_cast<int64_t>(p.offerCut[OfferRound(p)]) - p.wantedCut;
    if (over <= 0) {
        return p.askingFee;
    }
    // 64 bits: the top fee band times 75 does not fit in 32.
    const int64_t discount = std::min<int64_t>(5 * over, 75);
    return static_cast<int32_t>(p.askingFee - discount * p.askingFee / 100);
}

int32_t ANSWER_ACTOR_OFFER(int32_t person, int32_t film) {
    return AnswerLead(person, film);
}

int32_t ANSWER_ACTRESS_OFFER(int32_t person, int32_t film) {
    return AnswerLead(person, film);
}

int32_t CHECK_FILM_FORMAT(int32_t format, int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    g_refusalPerson = f.director;
    if (IsRivalFilm(f)) {
        return 1;
    }
    // An unchosen format or grade (INDEX_NONE) has no row in the table.
    if (format < FORMAT_DV || format > FORMAT_70MM || f.grade < GRADE_Z || f.grade > GRADE_A ||
        g_formatForbidden[format][f.grade] == 1) {
        return Refuse(REFUSE_FORMAT_GRADE);
    }
    // Passing the grade table is not enough: a low-band director of photography rules out the two
    // smallest formats. With nobody in the post the trait reads 0, which gives the same refusal.
    if (TraitBand(f.dop) == BAND_LOW && (format == FORMAT_DV || format == FORMAT_16MM)) {
        g_refusalPerson = f.dop;
        return Refuse(REFUSE_FORMAT_DOP);
    }
    return 1;
}

int32_t ASK_DOP(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    FilmRecord& f = g_films[film];
    g_refusalPerson = person;
    if (IsRivalFilm(f)) {
        return Book(f, COST_CAST_CREW, person);
    }
    const PersonRecord& p = g_people[person];
    const int32_t directorBand = TraitBand(f.director);
    const int32_t level = p.starLevel;
    if (BandOf(p.trait) == BAND_HIGH && directorBand == BAND_LOW) {
        return Refuse(REFUSE_DOP_UNKNOWN_DIRECTOR);
    }
    // Up to level 3 a candidate takes any grade from 0; level 4 needs at least grade 1 and level 5
    // at least grade 2.
    if (f.grade < level - 3) {
        return Refuse(REFUSE_DOP_FILM_TOO_SMALL);
    }
    // Applies in weeks 0 to 7 of pre-production; later, skill and setting no longer matter. These
    // refusals name the director instead of the candidate.
    if (f.weeksInPreProduction <= 7) {
        const int32_t best = BEST_GENRE_SKILL(f.director);
        // An unchosen setting (INDEX_NONE) is one the candidate has no skill in.
        const bool knowsSetting = f.setting >= 0 && f.setting < SETTING_COUNT &&
                                  p.settingSkills[f.setting] >= 1;
        if (directorBand == BAND_LOW) {
            if (!knowsSetting) {
                g_refusalPerson = f.director;
                return Refuse(REFUSE_DOP_NO_SETTING_SKILL);
            }
            // A low-band director may be only one point above the candidate, others two. With a
            // best skill of 5 and a candidate of level 3, the low-band director is refused (5 > 4)
            // and the others pass.
            if (best > level + 1) {
                g_refusalPerson = f.director;
                return Refuse(REFUSE_DOP_DIRECTOR_OUTCLASSES);
            }
        } else if (best > level + 2) {
            g_refusalPerson = f.director;
            return Refuse(REFUSE_DOP_DIRECTOR_OUTCLASSES);
        }
    }
    // Tested last here, unlike for the other crew, so a lasting objection is reported ahead of the
    // weekly one.
    if (IsBusyThisWeek(person)) {
        return Refuse(REFUSE_DOP_BUSY_THIS_WEEK);
    }
    return Book(f, COST_CAST_CREW, person);
}

int32_t ASK_EDITOR(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    FilmRecord& f = g_films[film];
    if (IsRivalFilm(f)) {
        return Book(f, COST_POST_PRODUCTION, person);
    }
    const PersonRecord& p = g_people[person];
    g_refusalPerson = person;
    const bool high = BandOf(p.trait) == BAND_HIGH;
    if (IsBusyThisWeek(person)) {
        return Refuse(REFUSE_EDITOR_BUSY_THIS_WEEK);
    }
    if (TraitBand(f.director) == BAND_LOW && high) {
        return Refuse(REFUSE_EDITOR_UNKNOWN_DIRECTOR);
    }
    if (SUM_SKILLS_IN_FILM_GENRES(film, person) > SUM_FILM_GENRE_LEVELS(film) + 7) {
        return Refuse(REFUSE_EDITOR_OUTCLASSES_FILM);
    }
    int32_t unskilled = 0;
    bool missingMajorGenre = false;
    // Counts the film's genres in which the editor has no skill at all, and notes whether one of
    // them has level 2 or more. Two gaps are accepted, but a high-band editor refuses over a
    // single one of that weight.
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        if (f.genreLevels[g] >= 1 && p.genreSkills[g] == 0) {
            ++unskilled;
            missingMajorGenre = missingMajorGenre || f.genreLevels[g] >= 2;
        }
    }
    if (unskilled > 2) {
        return Refuse(REFUSE_EDITOR_NO_SKILL);
    }
    if (high && missingMajorGenre) {
        return Refuse(REFUSE_EDITOR_MISSING_GENRE);
    }
    if (high && f.badPublicity >= 4) {
        return Refuse(REFUSE_EDITOR_BAD_PUBLICITY);
    }
    // An award winner works on grade A films only.
    if (p.awardsWon > 0 && f.grade < GRADE_A) {
        return Refuse(REFUSE_EDITOR_AWARD_WINNER);
    }
    return Book(f, COST_POST_PRODUCTION, person);
}

int32_t ASK_COMPOSER(int32_t person, int32_t film) {
    if (!AreIndicesValid(person, film)) {
        return 0;
    }
    FilmRecord& f = g_films[film];
    if (IsRivalFilm(f)) {
        return Book(f, COST_POST_PRODUCTION, person);
    }
    const PersonRecord& p = g_people[person];
    g_refusalPerson = person;
    const int32_t band = BandOf(p.trait);
    if (IsBusyThisWeek(person)) {
        return Refuse(REFUSE_COMPOSER_BUSY_THIS_WEEK);
    }
    if (TraitBand(f.director) == BAND_LOW && band == BAND_LOW) {
        return Refuse(REFUSE_COMPOSER_UNKNOWN_TEAM);
    }
    const int32_t skills = SUM_SKILLS_IN_FILM_GENRES(film, person);
    const int32_t levels = SUM_FILM_GENRE_LEVELS(film);
    // Both conditions must hold: with levels of 6, skills of 14 are refused, but from levels of 7
    // on no skill sum is too high.
    if (skills > levels + 7 && levels < 7) {
        return Refuse(REFUSE_COMPOSER_OUTCLASSES_FILM);
    }
    int32_t weak = 0;
    int32_t wrong = 0;
    // Every genre is looked at here; one the film lacks has level 0.
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        // Weak counts major genres the composer barely knows, wrong counts strong skills the film
        // hardly uses. The level ranges do not overlap, so one genre never adds to both, and
        // either count refuses at 3.
        weak += f.genreLevels[g] >= 3 && p.genreSkills[g] <= 1 ? 1 : 0;
        wrong += f.genreLevels[g] <= 1 && p.genreSkills[g] >= 4 ? 1 : 0;
    }
    if (weak >= 3) {
        return Refuse(REFUSE_COMPOSER_WEAK_GENRES);
    }
    if (wrong >= 3) {
        return Refuse(REFUSE_COMPOSER_WRONG_GENRES);
    }
    // An award winner turns down grades below B, takes B only when the film's levels at least
    // match the skill sum, and has no objection to A.
    if (p.awardsWon > 0 && (f.grade < GRADE_B || (f.grade == GRADE_B && skills > levels))) {
        return Refuse(REFUSE_COMPOSER_AWARD_WINNER);
    }
    if (band == BAND_HIGH && f.badPublicity >= 6) {
        return Refuse(REFUSE_COMPOSER_BAD_PUBLICITY);
    }
    return Book(f, COST_POST_PRODUCTION, person);
}
