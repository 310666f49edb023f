#include "game/film_progress.h"

#include <cstring>
#include <limits>

#include "core/random.h"
#include "game/calendar.h"
#include "game/codes.h"
#include "game/new_game.h"
#include "game/prices.h"
#include "game/production_problems.h"
#include "game/release_tables.h"
#include "game/tables.h"

int32_t g_problemDescVariant = 1;

const int32_t g_postThresholds[POST_PART_COUNT][6] = {
    {5, 10, 17, 30, 50, INDEX_NONE},  // editing
    {2, 4, 8, 16, 32, INDEX_NONE},    // music
    {8, 16, 24, 32, 48, INDEX_NONE},  // sound
    {8, 16, 24, 32, 48, INDEX_NONE},  // sound effects
    {6, 12, 18, 24, 30, INDEX_NONE},  // CGI
    {4, 8, 12, 16, 24, INDEX_NONE},   // special effects
};

const float POST_QUALITY_TABLE[6][6] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},     {0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f},
    {0.2f, 0.5f, 0.8f, 1.0f, 1.2f, 1.5f},     {0.2f, 0.33f, 0.5f, 0.8f, 1.0f, 1.2f},
    {0.2f, 0.25f, 0.33f, 0.5f, 0.8f, 1.2f},   {0.2f, 0.25f, 0.3f, 0.5f, 0.8f, 1.2f},
};

namespace {

constexpr int32_t kSkillMax = 5;
constexpr float kAchievedMax = 5.0f;
constexpr float kShootingWeeksLimit = 90.0f;
constexpr int32_t kSkillPointChance = 3;  // one crew member in 3 learns at a stage's end

// Fee bands in thousands of dollars by best genre skill 0..5. The skill-5 band
// continues the others' pattern above the skill-4 band.
constexpr int32_t kFeeLow[kSkillMax + 1] = {1, 10, 1000, 3000, 15000, 25000};
constexpr int32_t kFeeHigh[kSkillMax + 1] = {10, 1000, 3000, 15000, 25000, 35000};

FilmRecord* FilmOf(int32_t film) {
    return film >= 0 && film < FILM_COUNT ? &g_films[film] : nullptr;
}

PersonRecord* PersonOf(int32_t person) {
    return person >= 0 && person < PERSON_COUNT ? &g_people[person] : nullptr;
}

// The weekly gain of editing or music: each genre's level against the
// person's skill in it, plus the bonus of a steady (3..6) or a very steady (7+)
// character. A level or skill outside the table counts for nothing.
float PostGain(const FilmRecord& f, const PersonRecord& p, float steadyBonus, float bestBonus) {
    float gain = 0.0f;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = f.genreLevels[g];
        const int32_t skill = p.genreSkills[g];
        if (level >= 0 && level <= kSkillMax && skill >= 0 && skill <= kSkillMax) {
            gain += POST_QUALITY_TABLE[level][skill];
        }
    }
    if (p.trait >= 7) {
        gain += bestBonus;
    } else if (p.trait >= 3) {
        gain += steadyBonus;
    }
    return gain;
}

// The end of one person's stage: a chance of a point in the film's main genre
// for someone still hired, then free. A composer's fee follows the skill, so
// a rise is priced before the composer can be hired again.
void ReleaseCrewMember(int32_t person, int32_t film, bool priceOnRise) {
    PersonRecord* p = PersonOf(person);
    if (p == nullptr || p->status == STATUS_FREE) {
        return;
    }
    if (RANDOM_BELOW(kSkillPointChance) == 0) {
        int32_t& skill = p->genreSkills[MAIN_GENRE(film)];
        if (skill < kSkillMax) {
            skill += 1;
            if (priceOnRise) {
                PRICE_COMPOSER(person);
            }
        }
    }
    p->status = STATUS_FREE;
}

// One market's weekly release costs: new prints for screens beyond the most
// held so far, then the print cost of the screens held.
void ChargeScreens(FilmRecord& f, int32_t film, int32_t screens, int32_t& peak, bool us) {
    int32_t& cost = f.outgoingsThisWeek[COST_RELEASE];
    if (peak < screens) {
        cost += PRINT_COST * (screens - peak);
        peak = screens;
    }
    if (screens > 0) {
        cost += us ? US_PRINT_COST(film, true) : INTERNATIONAL_PRINT_COST(film, true);
    }
}

// One shooting week; the end of shooting comes in the turn after the last
// planned week. Returns true when shooting ended.
bool StepShooting(FilmRecord& f, int32_t film) {
    if (static_cast<float>(f.plannedWeeks) <= f.weeksShot || f.weeksShot > kShootingWeeksLimit) {
        f.stage = STAGE_IN_POST_PRODUCTION;
        f.problems[0] = PROBLEM_SHOOT_DONE;
        RELEASE_SHOOT_CREW(film);
        return true;
    }
    f.weeksInProduction += 1;
    if (IS_CREW_COMPLETE(film) == 0) {
        // Blocked: the week is not shot and a waiting problem is dropped.
        f.problemAnswer = 1;
        f.problems[0] = INDEX_NONE;
        return false;
    }
    if (f.weeksShot == 0.0f) {
        SET_PROBLEM_WEIGHTS(film);
    }
    f.weeksShot += 1.0f;
    if (f.problemAnswer == 0) {
        ANSWER_PRODUCTION_PROBLEM(2, film);
    }
    if (RANDOM_BELOW(PROBLEM_DRAW_CHANCE) == 0) {
        RAISE_PRODUCTION_PROBLEM(film);
    }
    return false;
}

void StepRelease(FilmRecord& f, int32_t film) {
    ChargeScreens(f, film, f.usScreens, f.usScreensPeak, true);
    ChargeScreens(f, film, f.intScreens, f.intScreensPeak, false);
    if (f.videoOrder > 0 && f.videoOrderWeek == INDEX_NONE) {
        f.videoOrderWeek = g_week;
    }
    f.videoStock += f.videoOrder;
}

void StepFilm(int32_t film) {
    FilmRecord& f = g_films[film];
    f.ageWeeks += 1;
    if (f.stage == STAGE_IN_PRODUCTION && StepShooting(f, film)) {
        return;  // shooting ended: no post-production this week
    }
    if (f.stage == STAGE_IN_PRE_PRODUCTION) {
        f.weeksInPreProduction += 1;
    }
    if (f.stage == STAGE_ON_RELEASE) {
        StepRelease(f, film);
    }
    if (f.stage == STAGE_IN_DEVELOPMENT) {
        f.weeksInDevelopment += 1;
        if (f.screenwriter != INDEX_NONE) {
            ADVANCE_SCRIPT_DEVELOPMENT(film);
        }
    }
    if (f.stage == STAGE_IN_POST_PRODUCTION) {
        ADVANCE_POST_PRODUCTION(film);
    }
}

}  // namespace

void STEP_PLAYER_FILMS() {
    g_problemDescVariant += 1;
    if (g_problemDescVariant > 2) {
        g_problemDescVariant = 1;
    }
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        if (g_films[film].stage != STAGE_NONE && g_films[film].owner == 0) {
            StepFilm(film);
        }
    }
    for (PersonRecord& p : g_people) {
        if (p.status == STATUS_UNAVAILABLE) {
            p.status = STATUS_FREE;
        }
    }
}

void ADVANCE_SCRIPT_DEVELOPMENT(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    const PersonRecord* writer = PersonOf(f->screenwriter);
    const PersonRecord* director = PersonOf(f->director);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        float& achieved = f->genreAchieved[g];
        if (!(achieved < kAchievedMax) || f->genreLevels[g] <= 0) {
            continue;
        }
        // The writer brings a genre up to the writer's own skill in steps of a
        // fifth of it; the director adds a tenth of the director's skill.
        if (writer != nullptr) {
            const int32_t s = writer->genreSkills[g];
            if (static_cast<float>(s) > achieved) {
                achieved = static_cast<float>(achieved + s / 5.0);
            }
        }
        if (director != nullptr && achieved < kAchievedMax) {
            achieved = static_cast<float>(achieved + director->genreSkills[g] / 10.0);
        }
        if (achieved > kAchievedMax) {
            achieved = kAchievedMax;
        }
    }
}

float DEVELOPMENT_MISMATCH(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0.0f;
    }
    float mismatch = 0.0f;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const float level = static_cast<float>(f->genreLevels[g]);
        const float achieved = f->genreAchieved[g];
        if (achieved < level) {
            mismatch += level - achieved;
        } else if (achieved > level) {
            mismatch = static_cast<float>(mismatch + (achieved - level) / 2.0);
        }
    }
    return mismatch;
}

int32_t SCRIPT_DEVELOPMENT_STALLED(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0;
    }
    float kept[GENRE_COUNT];
    std::memcpy(kept, f->genreAchieved, sizeof(kept));
    const float before = DEVELOPMENT_MISMATCH(film);
    ADVANCE_SCRIPT_DEVELOPMENT(film);
    const float after = DEVELOPMENT_MISMATCH(film);
    std::memcpy(f->genreAchieved, kept, sizeof(kept));
    return after < before ? 0 : 1;
}

void ADVANCE_POST_PRODUCTION(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    if (const PersonRecord* editor = PersonOf(f->editor); editor != nullptr) {
        f->postProgress[POST_PART_EDITING] += PostGain(*f, *editor, 0.5f, 1.0f);
    }
    if (const PersonRecord* composer = PersonOf(f->composer); composer != nullptr) {
        f->postProgress[POST_PART_MUSIC] += PostGain(*f, *composer, 1.0f, 2.0f);
    }
    const int32_t levels[4] = {f->soundLevel, f->soundFxLevel, f->cgiLevel, f->specialFxLevel};
    for (int32_t i = 0; i < 4; ++i) {
        if (levels[i] != INDEX_NONE) {
            f->postProgress[POST_PART_SOUND + i] += static_cast<float>(levels[i] + 1);
        }
    }
}

int32_t POST_PART_LEVEL(int32_t film, int32_t part) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr || part < 0 || part >= POST_PART_COUNT) {
        return 0;
    }
    int32_t level = 0;
    while (level < POST_LEVEL_MAX &&
           static_cast<float>(g_postThresholds[part][level]) <= f->postProgress[part]) {
        ++level;
    }
    return level;
}

int32_t ALL_POST_PARTS_STARTED(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0;
    }
    int32_t started = 0;
    for (int32_t part = 0; part < POST_PART_COUNT; ++part) {
        if (POST_PART_LEVEL(film, part) >= 1) {
            ++started;
            if (f->postStarted[part] == INDEX_NONE) {
                f->postStarted[part] = ABSOLUTE_WEEK();
            }
        }
    }
    return started == POST_PART_COUNT ? 1 : 0;
}

int32_t RIVAL_POST_PRODUCTION_DONE(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr || f->owner == 0) {
        return 0;
    }
    return ALL_POST_PARTS_STARTED(film);
}

void RELEASE_SHOOT_CREW(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    if (PersonRecord* dop = PersonOf(f->dop); dop != nullptr) {
        dop->status = STATUS_FREE;
    }
    ReleaseCrewMember(f->leadActor, film, false);
    ReleaseCrewMember(f->leadActress, film, false);
}

void RELEASE_POST_CREW(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    ReleaseCrewMember(f->director, film, false);
    ReleaseCrewMember(f->editor, film, false);
    ReleaseCrewMember(f->composer, film, true);
}

void RELEASE_SCREENWRITER(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f != nullptr) {
        ReleaseCrewMember(f->screenwriter, film, false);
    }
}

int32_t MAIN_GENRE(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0;
    }
    int32_t best = 0;
    for (int32_t g = 1; g < GENRE_COUNT; ++g) {
        if (f->genreLevels[g] > f->genreLevels[best]) {
            best = g;
        }
    }
    return f->genreLevels[best] > 0 ? best : 0;
}

void REPRICE_PERSON(int32_t person) {
    PersonRecord* p = PersonOf(person);
    if (p == nullptr) {
        return;
    }
    int32_t s = BEST_GENRE_SKILL(person);
    if (s > kSkillMax) {
        s = kSkillMax;  // a skill above the scale prices as the top band
    }
    p->fee = kFeeLow[s] * 1000;
    for (int32_t& money : p->offerMoney) {
        money = p->fee;
    }
    p->starLevel = s;
    p->askingFee = RANDOM_RANGE(kFeeLow[s], kFeeHigh[s]) * 1000;
}

int32_t VIDEO_WINDOW_PERCENT(int32_t film) {
    const FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0;
    }
    if (f->grade == GRADE_Z) {
        return 100;
    }
    // 999 is the "not yet" mark, not a week to count from: the earlier of
    // the markets that have opened (the US on a tie), and a film released
    // nowhere yet counts as just released, whatever the year.
    int32_t first = f->usReleaseWeek;
    if (f->intReleaseWeek != INDEX_NONE && (first == INDEX_NONE || f->intReleaseWeek < first)) {
        first = f->intReleaseWeek;
    }
    const int32_t w = first == INDEX_NONE ? 0 : ABSOLUTE_WEEK() - first;
    if (w < 10) {
        return 70;
    }
    if (w < 15) {
        return 75;
    }
    if (w < 20) {
        return 80;
    }
    if (w < 26) {
        return 90;
    }
    return 100;
}

int32_t VIDEO_CLASS(int32_t dollars) {
    if (dollars >= 100000000) {
        return 0;
    }
    if (dollars >= 70000000) {
        return 1;
    }
    if (dollars >= 30000000) {
        return 2;
    }
    if (dollars >= 10000000) {
        return 3;
    }
    return 4;
}

int64_t ABS64(int64_t value) {
    if (value == std::numeric_limits<int64_t>::min()) {
        return std::numeric_limits<int64_t>::max();
    }
    return value < 0 ? -value : value;
}

int32_t COMPETITION_PERCENT(int32_t count) {
    constexpr int32_t kPercent[6] = {0, 2, 5, 10, 15, 20};
    if (count <= 0) {
        return 0;
    }
    return kPercent[count < 5 ? count : 5];
}
