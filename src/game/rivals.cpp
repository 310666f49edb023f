#include "game/rivals.h"

#include "core/random.h"
#include "game/calendar.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/hiring.h"
#include "game/news.h"
#include "game/prices.h"
#include "game/production_problems.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/reviews.h"
#include "game/tables.h"

const int32_t g_supportingActorFee[4] = {1000, 50000, 500000, 2000000};
const int32_t g_extraFee[4] = {100, 1000, 2500, 5000};
const int32_t g_rivalVideoOrder[5] = {5000, 2500, 1000, 500, 100};

namespace {

constexpr int32_t kGradeCount = 4;
constexpr int32_t kSkillMax = 5;
constexpr float kFitLimit = 3.0f;  // a genre term above this rules a person out

// A delayed film (its delay news posted) markets harder.
constexpr int32_t kDelayedMark = 900;
constexpr int32_t kDelayedMarketingExtra = 5000000;

// Critics' passes of the first release week: how often, and the score a
// pass must reach to need no fix, by grade Z..A.
constexpr int32_t kCriticsPasses[kGradeCount] = {0, 1, 3, 5};
constexpr int32_t kCriticsThreshold[kGradeCount] = {0, 75, 85, 85};

// Release weeks k (weeks since the box office first met the release).
constexpr int32_t kUsFirstWeek = 2;
constexpr int32_t kUsLastWeek = 32;
constexpr int32_t kUsTrimFrom = 7;
constexpr int32_t kIntFirstWeek = 4;
constexpr int32_t kIntLastWeek = 30;
constexpr int32_t kIntTrimFrom = 9;
constexpr int32_t kIntMarketingWeek = 3;
constexpr int32_t kTvWeek = 10;
constexpr int32_t kVideoWeek = 28;
constexpr int32_t kVideoReorderLast = 53;

using FreeList = int32_t (*)(int32_t*);
using AskRule = int32_t (*)(int32_t, int32_t);

FilmRecord* FilmOf(int32_t film) {
    return film >= 0 && film < FILM_COUNT ? &g_films[film] : nullptr;
}

bool IsGrade(int32_t grade) {
    return grade >= 0 && grade < kGradeCount;
}

// The free people of one profession, in person-index order.
struct Candidates {
    int32_t people[PEOPLE_PER_PROFESSION];
    int32_t count;
    explicit Candidates(FreeList list) : count(list(people)) {}
};

// One genre's term of a person's fit to a film: the excess of skill over the
// film's level, or half the shortfall.
float FitTerm(int32_t skill, int32_t level) {
    if (skill > level) {
        return static_cast<float>(skill - level);
    }
    if (skill < level) {
        return static_cast<float>(level - skill) / 2.0f;
    }
    return 0.0f;
}

// The first of the seven terms above the limit (genre order), or 0 when the
// person fits the film.
float FirstMisfit(const FilmRecord& f, const PersonRecord& p) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const float term = FitTerm(p.genreSkills[g], f.genreLevels[g]);
        if (term > kFitLimit) {
            return term;
        }
    }
    return 0.0f;
}

bool Fits(const FilmRecord& f, const PersonRecord& p) {
    return FirstMisfit(f, p) == 0.0f;
}

// The first free person of the list who fits, or INDEX_NONE.
int32_t FirstFitting(const FilmRecord& f, const Candidates& c) {
    for (int32_t i = 0; i < c.count; ++i) {
        if (Fits(f, g_people[c.people[i]])) {
            return c.people[i];
        }
    }
    return INDEX_NONE;
}

// The first who fits, else the first free person at all.
int32_t FittingOrFirst(int32_t film, FreeList list) {
    const FilmRecord* f = FilmOf(film);
    const Candidates c(list);
    if (f == nullptr || c.count == 0) {
        return INDEX_NONE;
    }
    const int32_t fitting = FirstFitting(*f, c);
    return fitting != INDEX_NONE ? fitting : c.people[0];
}

int32_t SettingSkill(const PersonRecord& p, int32_t setting) {
    return setting >= 0 && setting < SETTING_COUNT ? p.settingSkills[setting] : 0;
}

// The setting skill a director of photography must reach; drawn afresh for
// each candidate of a grade-C or grade-B film.
int32_t DopTarget(int32_t grade) {
    if (grade == GRADE_Z) {
        return 1;
    }
    if (grade == GRADE_C) {
        return 1 + RANDOM_BELOW(2);
    }
    if (grade == GRADE_B) {
        return 2 + RANDOM_BELOW(2);
    }
    return kSkillMax;
}

int32_t StarFitsGrade(int32_t film, int32_t person) {
    const FilmRecord* f = FilmOf(film);
    const PersonRecord* p = PERSON_OR_NONE(person);
    if (f == nullptr || p == nullptr) {
        return 0;
    }
    return f->grade <= p->starLevel && p->starLevel <= f->grade + 2 ? 1 : 0;
}

// The four passes of the lead pickers; on a hit the lead's terms open at the
// asking fee, with a share for an actor and none for an actress.
int32_t PickLead(int32_t film, FreeList list, int32_t (*starFits)(int32_t, int32_t),
                 int32_t openingCut) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return INDEX_NONE;
    }
    const Candidates c(list);
    int32_t hit = INDEX_NONE;
    // The film's total genres: a candidate skilled 5 in one, then 4 or more.
    const int32_t leastSkills[2] = {kSkillMax, kSkillMax - 1};
    for (int32_t least : leastSkills) {
        for (int32_t g = 0; g < GENRE_COUNT && hit == INDEX_NONE; ++g) {
            if (f->genreLevels[g] != LEVEL_TOTAL) {
                continue;
            }
            for (int32_t i = 0; i < c.count && hit == INDEX_NONE; ++i) {
                if (g_people[c.people[i]].genreSkills[g] >= least) {
                    hit = c.people[i];
                }
            }
        }
        if (hit != INDEX_NONE) {
            break;
        }
    }
    for (int32_t i = 0; i < c.count && hit == INDEX_NONE; ++i) {
        const PersonRecord& p = g_people[c.people[i]];
        int32_t shortfall = 0;
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            if (p.genreSkills[g] < f->genreLevels[g]) {
                shortfall += f->genreLevels[g] - p.genreSkills[g];
            }
        }
        if (shortfall < 3) {
            hit = c.people[i];
        }
    }
    for (int32_t i = 0; i < c.count && hit == INDEX_NONE; ++i) {
        if (starFits(film, c.people[i]) == 1) {
            hit = c.people[i];
        }
    }
    if (hit != INDEX_NONE) {
        PersonRecord& p = g_people[hit];
        p.offerMoney[0] = p.askingFee;
        p.offerCut[0] = openingCut;
        p.fee = p.askingFee;
        p.offerRound = 0;
    }
    return hit;
}

// Hires the picked person into the crew field when the role's rule accepts
// (it books the fee).
void HireCrew(int32_t person, int32_t film, AskRule ask, int32_t& field) {
    if (PERSON_OR_NONE(person) != nullptr && ask(person, film) == 1) {
        field = person;
        g_people[person].status = STATUS_HIRED;
    }
}

// A lead is signed without asking: hired, credited with the film and paid the
// fee the picker opened.
void SignLead(FilmRecord& f, int32_t film, int32_t person, int32_t& field, int32_t& count,
              int32_t newsType) {
    if (PERSON_OR_NONE(person) == nullptr) {
        return;
    }
    PersonRecord& p = g_people[person];
    field = person;
    count += 1;
    p.status = STATUS_HIRED;
    // A person can be in at most every film slot once; a count outside the
    // list is not written through.
    if (p.filmCount >= 0 && p.filmCount < FILM_COUNT) {
        p.films[p.filmCount] = film;
        p.filmCount += 1;
    }
    p.filmsThisYear += 1;
    f.outgoingsThisWeek[COST_CAST_CREW] += p.fee;
    POST_NEWS(film, newsType);
}

// The production set-up that comes with the director of photography: format,
// costume, make-up team and the rest of the cast, drawn in this order.
void SetUpProduction(FilmRecord& f, int32_t film) {
    f.filmFormat = f.grade + RANDOM_BELOW(2);
    if (f.filmFormat > FORMAT_70MM) {
        f.filmFormat = FORMAT_70MM;
    }
    f.costumeLevel = f.grade > 1 ? 1 : f.grade;
    f.makeupLevel = f.costumeLevel;
    MAKEUP_SHORTFALL_LOSS(film, 10000000.0f);
    f.makeupArtists = g_makeupNeed - 3 + RANDOM_BELOW(7);
    if (f.makeupArtists < 2) {
        f.makeupArtists = 2;
    }
    f.extras = EXTRAS_NEEDED(f.setting, f.grade) + RANDOM_BELOW(10);
    f.supportingActors = SUPPORTING_ACTORS_NEEDED(f.setting, f.grade) + RANDOM_BELOW(3);
    if (IsGrade(f.grade)) {
        f.outgoingsThisWeek[COST_CAST_CREW] += f.supportingActors * g_supportingActorFee[f.grade];
        f.outgoingsThisWeek[COST_CAST_CREW] += f.extras * g_extraFee[f.grade];
    }
}

void StepPreProduction(FilmRecord& f, int32_t film) {
    const int32_t company = f.owner;
    if (f.dop == INDEX_NONE) {
        HireCrew(PICK_RIVAL_DOP(company, film), film, ASK_DOP, f.dop);
        if (f.dop != INDEX_NONE) {
            SetUpProduction(f, film);
        }
    } else if (f.leadActor == INDEX_NONE) {
        SignLead(f, film, PICK_RIVAL_LEAD_ACTOR(company, film), f.leadActor, f.actorCount,
                 NEWS_ACTOR_SIGNED);
    } else if (f.leadActress == INDEX_NONE) {
        SignLead(f, film, PICK_RIVAL_LEAD_ACTRESS(company, film), f.leadActress, f.actressCount,
                 NEWS_ACTRESS_SIGNED);
    } else {
        f.stage = STAGE_IN_PRODUCTION;
    }
}

// Shooting runs plannedWeeks from the first production week; no problem is
// ever drawn and weeksShot is not counted.
void StepProduction(FilmRecord& f, int32_t film, int32_t week) {
    if (f.shootStartWeek == INDEX_NONE) {
        f.shootStartWeek = week;
        SET_PROBLEM_WEIGHTS(film);
    }
    f.weeksInProduction += 1;
    if (week - f.shootStartWeek >= f.plannedWeeks) {
        f.stage = STAGE_IN_POST_PRODUCTION;
        RELEASE_SHOOT_CREW(film);
    }
}

// Sells the right when it is still unsold, as income of this week.
void SellRight(FilmRecord& f, int32_t film, int32_t kind) {
    int32_t& deal = f.rightsDeals[kind - RIGHTS_BOOKS];
    if (deal == INDEX_NONE) {
        deal = RIGHTS_OFFER(film, kind);
        f.incomeThisWeek[INCOME_RIGHTS] += deal;
    }
}

void StepPostProduction(FilmRecord& f, int32_t film) {
    const int32_t company = f.owner;
    if (f.editor == INDEX_NONE) {
        HireCrew(PICK_RIVAL_EDITOR(company, film), film, ASK_EDITOR, f.editor);
    } else if (f.composer == INDEX_NONE) {
        HireCrew(PICK_RIVAL_COMPOSER(company, film), film, ASK_COMPOSER, f.composer);
    } else if (f.soundLevel == INDEX_NONE) {
        // A grade outside the table (a foreign save) starts the departments
        // at the lowest grade: 999 would read as "not set" again next week.
        const int32_t base = IsGrade(f.grade) ? f.grade : GRADE_Z;
        int32_t* levels[4] = {&f.soundLevel, &f.soundFxLevel, &f.cgiLevel, &f.specialFxLevel};
        for (int32_t* level : levels) {
            *level = base;
        }
        for (int32_t* level : levels) {
            if (RANDOM_BELOW(3) == 0 && *level < DEPARTMENT_OPTION_COUNT - 1) {
                *level += 1;
            }
        }
        // Priced at the grade, whatever the levels became.
        f.outgoingsThisWeek[COST_POST_PRODUCTION] +=
            SOUND_UNIT_COST(film, f.grade) + SOUND_FX_COST(film, f.grade) +
            CGI_COST(film, f.grade) + SPECIAL_FX_COST(film, f.grade);
    } else {
        ADVANCE_POST_PRODUCTION(film);
        if (RIVAL_POST_PRODUCTION_DONE(film) == 1) {
            // Books and toys sell only before the release.
            SellRight(f, film, RIGHTS_BOOKS);
            SellRight(f, film, RIGHTS_TOYS);
            f.stage = STAGE_ON_RELEASE;
            RELEASE_POST_CREW(film);
            POST_NEWS(film, NEWS_ON_RELEASE);
        }
    }
}

// The marketing money of a release class (g_rivalMarketing holds it from the
// cheapest class up), more for a delayed film.
int32_t RivalMarketing(const FilmRecord& f, int32_t releaseClass) {
    if (releaseClass < 0 || releaseClass >= RELEASE_CLASS_COUNT) {
        return 0;
    }
    int32_t money = static_cast<int32_t>(g_rivalMarketing[RELEASE_CLASS_COUNT - 1 - releaseClass]);
    if (f.delayMark >= kDelayedMark) {
        money += kDelayedMarketingExtra;
    }
    return money;
}

// The first release week: budget class, US marketing and the critics' fixes.
void OpenRelease(FilmRecord& f, int32_t film) {
    f.releaseSpend = f.totalOutgoings;
    f.releaseClass = RELEASE_CLASS(f.releaseSpend);
    f.usMarketing = RivalMarketing(f, f.releaseClass);
    if (f.releaseClass == 0) {
        f.usDeal = 1;
    }
    if (!IsGrade(f.grade)) {
        return;
    }
    for (int32_t pass = 0; pass < kCriticsPasses[f.grade]; ++pass) {
        if (SCORE_CRITICS(film, 0) < kCriticsThreshold[f.grade]) {
            APPLY_RIVAL_REVIEW_FIX(film);
        }
    }
}

// The screens of one market in release week k: none before the first week,
// then the reference screens, trimmed to what the takings support from trimFrom
// on, and none after the last week.
int32_t MarketScreens(int32_t film, int32_t k, int32_t first, int32_t last, int32_t trimFrom,
                      int32_t grossThisWeek, int32_t grossPerScreen, uint8_t us) {
    if (k < first || k > last) {
        return 0;
    }
    int32_t screens = SCREENS_FOR_WEEK(film, k - first, us, 1);
    if (k >= trimFrom && grossThisWeek < screens * grossPerScreen) {
        screens = grossThisWeek > 0 ? grossThisWeek / 1000 : 0;
    }
    return screens;
}

void StepVideo(FilmRecord& f, int32_t k, int32_t week) {
    if (k == kVideoWeek) {
        const int32_t v = VIDEO_CLASS(f.totalIncome);
        int32_t extra = 0;
        if (v == 0) {
            extra = RANDOM_BELOW(100) * 10000;
        } else if (v == 1) {
            extra = RANDOM_BELOW(10) * 10000;
        } else {
            extra = RANDOM_BELOW(10) * 1000;
        }
        f.videoOrder = g_rivalVideoOrder[v] * 1000 + extra;
        f.videoOrderWeek = week;
        f.videoMarketing = RivalMarketing(f, v);
    } else if (k > kVideoWeek && k <= kVideoReorderLast) {
        f.videoOrder = f.videoStock < f.videoUnitsSold ? 2 * f.videoUnitsSold - f.videoStock : 0;
    } else {
        f.videoOrder = 0;
    }
    f.videoStock += f.videoOrder;
}

void StepRelease(FilmRecord& f, int32_t film, int32_t week) {
    const int32_t k = week - f.releaseStartWeek;
    if (k == 1) {
        OpenRelease(f, film);
    }
    f.usScreens = MarketScreens(film, k, kUsFirstWeek, kUsLastWeek, kUsTrimFrom,
                                f.usGrossThisWeek, 1000, 1);
    if (f.usScreensPeak < f.usScreens) {
        f.usScreensPeak = f.usScreens;
    }
    if (k == kIntMarketingWeek) {
        f.intMarketing = RivalMarketing(f, f.releaseClass);
    }
    f.intScreens = MarketScreens(film, k, kIntFirstWeek, kIntLastWeek, kIntTrimFrom,
                                 f.intGrossThisWeek, 750, 0);
    if (f.intScreensPeak < f.intScreens) {
        f.intScreensPeak = f.intScreens;
    }
    StepVideo(f, k, week);
    if (k == kTvWeek && f.tvSold != 1) {
        PRICE_TV_RIGHTS(film);
        f.incomeThisWeek[INCOME_RIGHTS] += f.tvPrice;
        f.tvSold = 1;
    }
    if (k == kVideoWeek) {
        SellRight(f, film, RIGHTS_GAMES);
        SellRight(f, film, RIGHTS_SERIES);
        SellRight(f, film, RIGHTS_SOUNDTRACK);
    }
}

}  // namespace

void RUN_RIVAL_COMPANIES() {
    for (int32_t company = 1; company < COMPANY_COUNT; ++company) {
        int32_t films[FILM_COUNT];
        const int32_t count = LIST_ACTIVE_FILMS(company, films);
        for (int32_t i = 0; i < count; ++i) {
            STEP_RIVAL_FILM(films[i]);
        }
        if (RIVAL_MAY_START_FILM(company, count) == 1) {
            PLAN_RIVAL_FILM(company);
        }
    }
}

void STEP_RIVAL_FILM(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    const int32_t company = f->owner;
    if (f->screenwriter == INDEX_NONE) {
        HireCrew(PICK_RIVAL_SCREENWRITER(company, film), film, ASK_SCREENWRITER, f->screenwriter);
        return;
    }
    if (f->director == INDEX_NONE) {
        HireCrew(PICK_RIVAL_DIRECTOR(company, film), film, ASK_DIRECTOR, f->director);
        return;
    }
    if (f->stage == STAGE_IN_DEVELOPMENT) {
        if (SCRIPT_DEVELOPMENT_STALLED(film) == 0) {
            f->weeksInDevelopment += 1;
            ADVANCE_SCRIPT_DEVELOPMENT(film);
            return;
        }
        // The script has come as far as it will: pre-production starts this
        // same week.
        f->stage = STAGE_IN_PRE_PRODUCTION;
        POST_NEWS(film, NEWS_PRE_PRODUCTION);
        RELEASE_SCREENWRITER(film);
    }
    const int32_t week = ABSOLUTE_WEEK();
    switch (f->stage) {
    case STAGE_IN_PRE_PRODUCTION:
        StepPreProduction(*f, film);
        break;
    case STAGE_IN_PRODUCTION:
        StepProduction(*f, film, week);
        break;
    case STAGE_IN_POST_PRODUCTION:
        StepPostProduction(*f, film);
        break;
    case STAGE_ON_RELEASE:
        StepRelease(*f, film, week);
        break;
    default:
        break;
    }
}

int32_t PICK_RIVAL_SCREENWRITER(int32_t /*company*/, int32_t film) {
    const FilmRecord* f = FilmOf(film);
    return f != nullptr ? FirstFitting(*f, Candidates(LIST_FREE_SCREENWRITERS)) : INDEX_NONE;
}

int32_t PICK_RIVAL_DIRECTOR(int32_t /*company*/, int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return INDEX_NONE;
    }
    const Candidates c(LIST_FREE_DIRECTORS);
    const int32_t fitting = FirstFitting(*f, c);
    if (fitting != INDEX_NONE) {
        return fitting;
    }
    // Nobody fits: the one who misses by least in the first genre he misses.
    int32_t best = INDEX_NONE;
    float bestMisfit = 0.0f;
    for (int32_t i = 0; i < c.count; ++i) {
        const float misfit = FirstMisfit(*f, g_people[c.people[i]]);
        if (best == INDEX_NONE || misfit < bestMisfit) {
            best = c.people[i];
            bestMisfit = misfit;
        }
    }
    return best;
}

int32_t PICK_RIVAL_DOP(int32_t /*company*/, int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return INDEX_NONE;
    }
    const Candidates c(LIST_FREE_DOPS);
    int32_t best = INDEX_NONE;
    int32_t bestSkill = 0;
    for (int32_t i = 0; i < c.count; ++i) {
        const int32_t skill = SettingSkill(g_people[c.people[i]], f->setting);
        if (skill >= DopTarget(f->grade)) {
            return c.people[i];
        }
        if (best == INDEX_NONE || skill > bestSkill) {
            best = c.people[i];
            bestSkill = skill;
        }
    }
    return best;
}

int32_t PICK_RIVAL_LEAD_ACTOR(int32_t /*company*/, int32_t film) {
    return PickLead(film, LIST_FREE_ACTORS, ACTOR_STAR_FITS_GRADE, 1);
}

int32_t PICK_RIVAL_LEAD_ACTRESS(int32_t /*company*/, int32_t film) {
    return PickLead(film, LIST_FREE_ACTRESSES, ACTRESS_STAR_FITS_GRADE, 0);
}

int32_t PICK_RIVAL_EDITOR(int32_t /*company*/, int32_t film) {
    return FittingOrFirst(film, LIST_FREE_EDITORS);
}

int32_t PICK_RIVAL_COMPOSER(int32_t /*company*/, int32_t film) {
    return FittingOrFirst(film, LIST_FREE_COMPOSERS);
}

int32_t ACTOR_STAR_FITS_GRADE(int32_t film, int32_t person) {
    return StarFitsGrade(film, person);
}

int32_t ACTRESS_STAR_FITS_GRADE(int32_t film, int32_t person) {
    return StarFitsGrade(film, person);
}
