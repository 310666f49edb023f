/*
 * Ranks the films on release for the yearly awards and, at the ceremony, picks the winners and
 * carries the results into films, people, companies and news. RUN_AWARDS drives it: RankNominees
 * scores the eligible films and fills g_awardNominees, and a plain ranking stops there. A ceremony
 * then walks the table of person categories, choosing each winner from the nominees' crews and
 * finding the film to credit. Best Picture goes to the top nominee. The later steps read the two
 * winner arrays, so these must be complete before awards are recorded, counted and announced.
 */
#include "game/awards.h"

#include "core/random.h"
#include "game/calendar.h"
#include "game/fit_scores.h"
#include "game/news.h"
#include "game/tables.h"

int32_t g_awardNominees[AWARD_NOMINEE_SLOTS] = {};
int32_t g_awardNomineeCount = 0;

int32_t g_awardWinnerPeople[AWARD_BEST_PICTURE] = {INDEX_NONE, INDEX_NONE, INDEX_NONE,
                                                   INDEX_NONE, INDEX_NONE, INDEX_NONE,
                                                   INDEX_NONE, INDEX_NONE};

int32_t g_awardWinners[AWARD_BEST_PICTURE + 1] = {};

namespace {

// Eligible films are released 1..50 weeks before the ceremony.
constexpr int32_t kEligibleWeeks = 50;
constexpr int32_t kCeremonyWeek = 13;  // the week of the year the ceremony is held
constexpr int32_t kRecentWeeks = 19;  // released within the last 18 weeks
constexpr int32_t kRecentBonus = 5;
constexpr int32_t kSkillCap = 5;

// Selects the formula in ScoreCandidate; actor and actress share Lead.
enum class CandidateScore { Director, Screenplay, Cinematography, Lead, Music, Editing };

// One row holds what sets a category apart, so the same code serves all seven.
struct PersonCategory {
    int32_t category;
    // A pointer to member: applied to a film, it reads the person in that role, such as its
    // director or editor.
    int32_t FilmRecord::*slot;
    int32_t nominees;  // how many of the first nominees put up a candidate
    CandidateScore score;
    // Added to one randomly drawn genre skill of the winner, up to kSkillCap.
    int32_t skillRaise;
    int32_t feeRaise;
};

// In the order the winners are chosen (and their skill genres drawn).
constexpr PersonCategory kPersonCategories[] = {
    {AWARD_BEST_DIRECTOR, &FilmRecord::director, 5, CandidateScore::Director, 1, 1000000},
    {AWARD_BEST_SCREENPLAY, &FilmRecord::screenwriter, 10, CandidateScore::Screenplay, 1, 500000},
    {AWARD_BEST_CINEMATOGRAPHY, &FilmRecord::dop, 5, CandidateScore::Cinematography, 1, 250000},
    {AWARD_BEST_ACTOR, &FilmRecord::leadActor, 10, CandidateScore::Lead, 2, 0},
    {AWARD_BEST_ACTRESS, &FilmRecord::leadActress, 10, CandidateScore::Lead, 2, 0},
    {AWARD_BEST_MUSIC, &FilmRecord::composer, 10, CandidateScore::Music, 1, 250000},
    {AWARD_BEST_EDITING, &FilmRecord::editor, 5, CandidateScore::Editing, 1, 250000},
};

// Best Picture is announced first and the two leads come ahead of cinematography, unlike the
// category numbers. Each category has to appear once, or its news is lost or doubled.
constexpr int32_t kNewsOrder[AWARD_BEST_PICTURE] = {
    AWARD_BEST_PICTURE, AWARD_BEST_DIRECTOR,       AWARD_BEST_SCREENPLAY, AWARD_BEST_ACTOR,
    AWARD_BEST_ACTRESS, AWARD_BEST_CINEMATOGRAPHY, AWARD_BEST_MUSIC,      AWARD_BEST_EDITING,
};

// Drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
int32_t Truncated(float value) {
    return static_cast<int32_t>(value);
}

// Higher is better, and scores are compared only within one category, so the formulas need no
// common scale. Fractions are dropped term by term before subtracting: a director with best skill
// 4 on a film with script mismatch 2.7 scores 2 * 4 - 2 = 6.
int32_t ScoreCandidate(CandidateScore kind, int32_t film, int32_t person) {
    const FilmRecord& f = g_films[film];
    switch (kind) {
    case CandidateScore::Director:
        return 2 * BEST_GENRE_SKILL(person) - Truncated(SCRIPT_MISMATCH(film));
    case CandidateScore::Screenplay:
        return Truncated(CREW_GENRE_MISMATCH(film, PERSON_SCREENWRITER)) -
               Truncated(SCRIPT_MISMATCH(film));
    case CandidateScore::Cinematography:
        return BEST_GENRE_SKILL(person);
    case CandidateScore::Lead:
        return 2 * BEST_GENRE_SKILL(person) - f.badPublicity;
    case CandidateScore::Music:
        return Truncated(CREW_GENRE_MISMATCH(film, PERSON_COMPOSER));
    case CandidateScore::Editing:
        return Truncated(CREW_GENRE_MISMATCH(film, PERSON_EDITOR));
    }
    return 0;
}

// The absolute week of the ceremony: this week when it is held, else the
// week 13 to come. Worked in 64 bits and held at the int32 range, as the
// absolute week itself is.
int32_t ReferenceWeek(bool final) {
    if (final) {
        return ABSOLUTE_WEEK();
    }
    // Up to and including week 13 the ceremony to come is this year's, afterwards next year's. In
    // year 3, week 10 gives 2 * WEEKS_PER_YEAR + 13 and week 20 gives 3 * WEEKS_PER_YEAR + 13.
    const int64_t year = g_week <= kCeremonyWeek ? static_cast<int64_t>(g_year) - 1 : g_year;
    return SATURATE_INT32(year * WEEKS_PER_YEAR + kCeremonyWeek);
}

// Genre levels count double; script mismatch and bad publicity pull the score down. Levels adding
// up to 6, a recent release, a mismatch of 3.4 and bad publicity of 2 give 12 + 5 - 3 - 2 = 12.
int32_t FilmScore(int32_t film, bool recent) {
    const FilmRecord& f = g_films[film];
    int32_t levels = 0;
    for (int32_t level : f.genreLevels) {
        levels += level;
    }
    int32_t score = 2 * levels;
    if (recent) {
        score += kRecentBonus;
    }
    return score - Truncated(SCRIPT_MISMATCH(film)) - f.badPublicity;
}

// Ranks the eligible films into the nominees; the number of eligible films.
int32_t RankNominees(bool final) {
    const int32_t reference = ReferenceWeek(final);
    int32_t scores[FILM_COUNT];
    int32_t films[FILM_COUNT];
    int32_t count = 0;
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        if (g_films[i].stage != STAGE_ON_RELEASE) {
            continue;
        }
        // A film never released in the US (999) gives a negative d and stays eligible.
        const int64_t d = static_cast<int64_t>(reference) - g_films[i].usReleaseWeek;
        // A film released in the reference week itself is left out. Of the earlier ones, 50 weeks
        // back still qualifies and 51 does not.
        if (d == 0 || d > kEligibleWeeks) {
            continue;
        }
        scores[count] = FilmScore(i, d < kRecentWeeks);
        films[count] = i;
        ++count;
    }
    // Stored before the early return, so a ranking that finds nothing still sets the count to 0.
    // The nominee array then keeps its old entries, and only the count tells that they no longer
    // apply.
    g_awardNomineeCount = count;
    if (count == 0) {
        return 0;
    }
    SORT_PAIRS_DESCENDING(scores, films, count);
    // Stops at whichever is smaller, the ranked films or the ten slots.
    for (int32_t i = 0; i < count && i < AWARD_NOMINEE_SLOTS; ++i) {
        g_awardNominees[i] = films[i];
    }
    return count;
}

// The winner of one person category, or INDEX_NONE when no nominee names anyone.
int32_t ChooseWinner(const PersonCategory& c, int32_t nominees) {
    int32_t scores[AWARD_NOMINEE_SLOTS];
    int32_t people[AWARD_NOMINEE_SLOTS];
    int32_t count = 0;
    // Some categories look at the first five nominees only. The nominees passed in must not exceed
    // AWARD_NOMINEE_SLOTS, the size of the arrays above; RUN_AWARDS sees to that.
    for (int32_t i = 0; i < nominees && i < c.nominees; ++i) {
        const int32_t film = g_awardNominees[i];
        const int32_t person = g_films[film].*c.slot;
        if (PERSON_OR_NONE(person) == nullptr) {
            continue;
        }
        // Scored per film, so a person working on two nominees stands twice, each time with that
        // film's score.
        scores[count] = ScoreCandidate(c.score, film, person);
        people[count] = person;
        ++count;
    }
    if (count == 0) {
        return INDEX_NONE;
    }
    // The sort keeps the order of equal scores, so a tie goes to the person whose film ranks
    // higher.
    SORT_PAIRS_DESCENDING(scores, people, count);
    return people[0];
}

void RaiseWinner(const PersonCategory& c, int32_t person) {
    PersonRecord& p = g_people[person];
    const int32_t genre = RANDOM_BELOW(GENRE_COUNT);
    p.genreSkills[genre] += c.skillRaise;
    // A skill of 4 raised by 2 ends at 5.
    if (p.genreSkills[genre] > kSkillCap) {
        p.genreSkills[genre] = kSkillCap;
    }
    p.fee += c.feeRaise;
}

// The last nominee, over all nominees, whose slot holds the winner.
int32_t WinningFilm(const PersonCategory& c, int32_t person, int32_t nominees) {
    int32_t film = INDEX_NONE;
    // Does not stop at the first match. A director of the nominees ranked 1 and 7 is credited with
    // the seventh, even though that category draws its candidates from the first five.
    for (int32_t i = 0; i < nominees; ++i) {
        if (g_films[g_awardNominees[i]].*c.slot == person) {
            film = g_awardNominees[i];
        }
    }
    return film;
}

void RecordAward(FilmRecord& f, int32_t category) {
    // The record has ten award slots; an award past them is not recorded,
    // so the count never points past the list.
    if (f.awardCount < 0 || f.awardCount >= AWARD_FILM_SLOTS) {
        return;
    }
    f.awardCategories[f.awardCount] = category;
    f.awardCount += 1;
}

}  // namespace

// The two arrays move together, so items[i] still belongs to scores[i] afterwards. Scores 3, 7, 7
// become 7, 7, 3 in one pass, with the two sevens in their old order. A count of 0 or 1 changes
// nothing.
void SORT_PAIRS_DESCENDING(int32_t* scores, int32_t* items, int32_t count) {
    for (int32_t pass = 0; pass < count; ++pass) {
        for (int32_t j = 0; j + 1 < count; ++j) {
            if (scores[j] < scores[j + 1]) {
                const int32_t s = scores[j];
                scores[j] = scores[j + 1];
                scores[j + 1] = s;
                const int32_t item = items[j];
                items[j] = items[j + 1];
                items[j + 1] = item;
            }
        }
    }
}

void RUN_AWARDS(uint8_t final) {
    const int32_t eligible = RankNominees(final != 0);
    // With no eligible film even a ceremony ends here: the winners and all award counts stay as
    // they were and no news goes out.
    if (eligible == 0 || final == 0) {
        return;
    }
    // The eligible count may exceed the slots: 14 eligible films still make 10 nominees.
    const int32_t nominees = eligible < AWARD_NOMINEE_SLOTS ? eligible : AWARD_NOMINEE_SLOTS;

    for (const PersonCategory& c : kPersonCategories) {
        const int32_t person = ChooseWinner(c, nominees);
        g_awardWinnerPeople[c.category] = person;
        // Clears the last ceremony's film first, so a category without a candidate does not keep
        // an old winner.
        g_awardWinners[c.category] = INDEX_NONE;
        if (person == INDEX_NONE) {
            continue;
        }
        RaiseWinner(c, person);
        g_awardWinners[c.category] = WinningFilm(c, person, nominees);
    }
    // There is at least one nominee here, since the case of none returned above.
    g_awardWinners[AWARD_BEST_PICTURE] = g_awardNominees[0];

    // Goes in category order, so a film that wins several awards lists them by rising category
    // number.
    for (int32_t category = AWARD_BEST_DIRECTOR; category <= AWARD_BEST_PICTURE; ++category) {
        if (g_awardWinners[category] != INDEX_NONE) {
            RecordAward(g_films[g_awardWinners[category]], category);
        }
    }
    for (int32_t category = AWARD_BEST_DIRECTOR; category <= AWARD_BEST_PICTURE; ++category) {
        if (g_awardWinners[category] == INDEX_NONE) {
            continue;
        }
        // A film whose owner is not a company index wins its award, but no company's count goes
        // up.
        const int32_t owner = g_films[g_awardWinners[category]].owner;
        if (owner >= 0 && owner < COMPANY_COUNT) {
            g_companies[owner].awardsWon += 1;
        }
    }
    g_awardCeremonies += 1;

    for (int32_t category : kNewsOrder) {
        if (g_awardWinners[category] == INDEX_NONE) {
            continue;
        }
        // The person categories' news types follow Best Picture's in category order.
        const int32_t type = category == AWARD_BEST_PICTURE ? NEWS_AWARD_PICTURE
                                                            : NEWS_AWARD_PICTURE + category;
        POST_NEWS(g_awardWinners[category], type);
    }
    // Stops short of Best Picture, which has no winning person and no entry in
    // g_awardWinnerPeople.
    for (int32_t category = AWARD_BEST_DIRECTOR; category < AWARD_BEST_PICTURE; ++category) {
        if (g_awardWinnerPeople[category] != INDEX_NONE) {
            g_people[g_awardWinnerPeople[category]].awardsWon += 1;
        }
    }
}
