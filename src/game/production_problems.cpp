/*
 * Draws random production problems for a film and carries out the answer chosen for each.
 * SET_PROBLEM_WEIGHTS turns the film's setting, grade, genres, leads, crew and the week into one
 * weight per problem. RAISE_PRODUCTION_PROBLEM sums those weights, draws a slot in proportion to
 * them and stores the result in problems[0], which ANSWER_PRODUCTION_PROBLEM reads to pick a cell
 * of kProblemEffects and run its steps through ApplyEffect. Answers can change the weights too, so
 * they shift later draws as well as the schedule, costs and publicity. The state lives in the film
 * and person records, so the weights must be in place before a problem is raised.
 */
#include "game/production_problems.h"

#include <limits>

#include "core/random.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/codes.h"
#include "game/fit_scores.h"
#include "game/news.h"
#include "game/tables.h"

namespace {

// One step of an answer's effect on the film.
enum ProblemEffectOp : int32_t {
    // Must stay 0: a cell with fewer than kEffectSteps steps is filled up with zeroed entries, and
    // those have to read as the end.
    EFFECT_END = 0,            // ends a cell
    EFFECT_WEEKS,              // plannedWeeks += a
    EFFECT_WEEKS_LESS,         // plannedWeeks -= a, not below 0
    EFFECT_WEEKS_RANGE,        // plannedWeeks += a + RANDOM_BELOW(b - a + 1)
    EFFECT_COST,               // production outgoings of the week += a (negative: a saving)
    EFFECT_BAD,                // badPublicity += a
    EFFECT_BAD_LESS,           // badPublicity -= a, not below 0
    EFFECT_WEIGHT_SET,         // problemWeights[a] = b
    EFFECT_WEIGHT_ADD,         // problemWeights[a] += b
    EFFECT_WEIGHT_LESS,        // problemWeights[a] -= b, not below c
    EFFECT_ACTOR_WALKS_OUT,    // LEAD_ACTOR_WALKS_OUT
    EFFECT_ACTRESS_WALKS_OUT,  // LEAD_ACTRESS_WALKS_OUT
    EFFECT_COSTUME_LOST,       // no costume team
    EFFECT_MAKEUP_LOST,        // no make-up team
    EFFECT_ACTOR_LOSES_STAR,   // the lead actor's first genre skill of 5 drops to 4
};

// The meaning of a, b and c depends on op: a is an amount, the low end of a range or a weight
// slot, b the high end or the weight amount, and c is used just as the floor of
// EFFECT_WEIGHT_LESS.
struct ProblemEffect {
    ProblemEffectOp op;
    int32_t a;
    int32_t b;
    int32_t c;
};

// Problem 30's first answer fills all four steps, so a full cell has no EFFECT_END and the loop
// over it must also stop at the array's end.
constexpr int32_t kEffectSteps = 4;  // the most steps one answer takes
using EffectCell = ProblemEffect[kEffectSteps];

constexpr ProblemEffect Weeks(int32_t n) {
    return {EFFECT_WEEKS, n, 0, 0};
}
constexpr ProblemEffect WeeksLess(int32_t n) {
    return {EFFECT_WEEKS_LESS, n, 0, 0};
}
// Both ends are inclusive: WeeksRange(3, 7) can add 3, 4, 5, 6 or 7 weeks.
constexpr ProblemEffect WeeksRange(int32_t low, int32_t high) {
    return {EFFECT_WEEKS_RANGE, low, high, 0};
}
constexpr ProblemEffect Cost(int32_t dollars) {
    return {EFFECT_COST, dollars, 0, 0};
}
constexpr ProblemEffect Bad(int32_t points) {
    return {EFFECT_BAD, points, 0, 0};
}
constexpr ProblemEffect BadLess(int32_t points) {
    return {EFFECT_BAD_LESS, points, 0, 0};
}
constexpr ProblemEffect WeightSet(int32_t slot, int32_t value) {
    return {EFFECT_WEIGHT_SET, slot, value, 0};
}
constexpr ProblemEffect WeightAdd(int32_t slot, int32_t n) {
    return {EFFECT_WEIGHT_ADD, slot, n, 0};
}
// The floor decides whether the problem can come back: a floor of 1 keeps a small chance in the
// draw, a floor of 0 can remove it.
constexpr ProblemEffect WeightLess(int32_t slot, int32_t n, int32_t floor) {
    return {EFFECT_WEIGHT_LESS, slot, n, floor};
}
// The steps from here on take no operands, as ApplyEffect finds the person or team through the
// film.
constexpr ProblemEffect kActorWalksOut = {EFFECT_ACTOR_WALKS_OUT, 0, 0, 0};
constexpr ProblemEffect kActressWalksOut = {EFFECT_ACTRESS_WALKS_OUT, 0, 0, 0};
constexpr ProblemEffect kCostumeLost = {EFFECT_COSTUME_LOST, 0, 0, 0};
constexpr ProblemEffect kMakeupLost = {EFFECT_MAKEUP_LOST, 0, 0, 0};
constexpr ProblemEffect kActorLosesStar = {EFFECT_ACTOR_LOSES_STAR, 0, 0, 0};

// [problem - 1][answer]: each answer's steps, applied left to right.
constexpr EffectCell kProblemEffects[PROBLEM_KIND_COUNT][PROBLEM_ANSWER_COUNT] = {
    /* 1 */ {{kActorWalksOut, WeightSet(1, 0), Weeks(1)},
             {Weeks(3), Cost(50000), WeightSet(1, 0)},
             {WeeksRange(1, 3)}},
    /* 2 */ {{kActressWalksOut, WeightSet(2, 0), Weeks(1)},
             {Weeks(3), Cost(50000), WeightSet(2, 0)},
             {WeeksRange(1, 3)}},
    /* 3 */ {{kActorWalksOut, Weeks(1)},
             {Weeks(3), Cost(50000), WeightSet(3, 0)},
             {WeeksRange(3, 7)}},
    /* 4 */ {{kActressWalksOut, Weeks(1)},
             {Weeks(3), Cost(50000), WeightSet(4, 0)},
             {WeeksRange(3, 7)}},
    /* 5 */ {{kActorWalksOut, Weeks(1)}, {Cost(500000)}, {WeeksRange(4, 6)}},
    /* 6 */ {{kActressWalksOut, Weeks(1)}, {Cost(500000)}, {WeeksRange(4, 6)}},
    /* 7 */ {{kActorWalksOut, Weeks(1)}, {WeightSet(7, 0), Bad(10)}, {Weeks(1), WeightAdd(7, 3)}},
    /* 8 */ {{kActressWalksOut, Weeks(1)}, {WeightSet(8, 0), Bad(7)}, {Weeks(1), WeightAdd(8, 3)}},
    /* 9 */ {{WeeksRange(0, 2)}, {Weeks(1), WeightSet(9, 0), Bad(5)}, {Weeks(1)}},
    /* 10 */ {{kActressWalksOut, Weeks(1)},
              {Cost(100000), Weeks(1), WeightLess(10, 2, 1)},
              {Bad(5)}},
    /* 11 */ {{Weeks(1)}, {Bad(5)}, {Cost(250000)}},
    /* 12 */ {{Weeks(1)}, {Bad(3)}, {Cost(150000)}},
    /* 13 */ {{Weeks(2)}, {Bad(6)}, {Cost(500000)}},
    /* 14 */ {{Cost(500000)}, {Bad(4)}, {WeeksRange(1, 3)}},
    /* 15 */ {{Weeks(3), Cost(200000), WeightLess(15, 3, 1)}, {Bad(9)}, {Bad(5), kActorLosesStar}},
    /* 16 */ {{Weeks(1), Cost(250000), WeightSet(16, 0)},
              {Bad(3), WeightAdd(16, 2)},
              {WeightLess(16, 1, 0), Weeks(1)}},
    /* 17 */ {{Weeks(1)},
              {BadLess(1), WeightAdd(17, 3)},
              {Cost(250000), Weeks(1), WeightSet(17, 0)}},
    /* 18 */ {{Weeks(5)}, {Weeks(3)}, {Weeks(1), Cost(500000)}},
    /* 19 */ {{Cost(100000), WeightAdd(19, 10)}, {WeeksRange(2, 4)}, {Cost(1000000)}},
    /* 20 */ {{Bad(5), WeightSet(20, 0)},
              {kActorWalksOut, WeightSet(20, 0)},
              {Weeks(3), WeightSet(20, 0)}},
    /* 21 */ {{Bad(4), WeightSet(21, 0)},
              {kActressWalksOut, WeightSet(21, 0)},
              {Weeks(3), WeightSet(21, 0)}},
    /* 22 */ {{kCostumeLost, Weeks(3), BadLess(1)}, {BadLess(3)}, {Weeks(3)}},
    /* 23 */ {{WeightAdd(23, 3)}, {BadLess(5)}, {WeeksLess(1)}},
    /* 24 */ {{WeightAdd(24, 2)}, {WeeksLess(1)}, {BadLess(3)}},
    /* 25 */ {{WeeksLess(1)}, {BadLess(5)}, {Cost(-25000)}},
    /* 26 */ {{BadLess(3)}, {Cost(-250000)}, {WeeksLess(1)}},
    /* 27 */ {{kActorWalksOut}, {Bad(11)}, {Cost(100000)}},
    /* 28 */ {{kActorWalksOut, Weeks(1)}, {Bad(13)}, {Cost(100000)}},
    /* 29 */ {{kActressWalksOut, Weeks(1)}, {Bad(11)}, {Cost(100000)}},
    /* 30 */ {{kMakeupLost, Weeks(5), BadLess(1), WeightSet(30, 0)}, {Bad(10)}, {Weeks(1)}},
    /* 31 */ {{kActressWalksOut, Weeks(1), WeightSet(31, 0)},
              {Weeks(1), Bad(3), Cost(100000), WeightSet(31, 0)},
              {Bad(9), Cost(50000), WeightSet(31, 0)}},
    /* 32 */ {{kActorWalksOut, Weeks(1), WeightSet(32, 0)},
              {Bad(7), WeightSet(32, 0)},
              {Weeks(4), WeightSet(32, 0)}},
    /* 33 */ {{kActressWalksOut, Weeks(1), WeightSet(33, 0)},
              {Weeks(4), WeightSet(33, 0)},
              {Cost(50000), WeightSet(33, 0)}},
    /* 34 */ {{Cost(250000), Weeks(1)}, {Cost(500000), WeightSet(34, 0)}, {Weeks(2)}},
    /* 35 */ {{Cost(300000), Weeks(1)}, {Cost(1000000), WeightSet(35, 0)}, {Weeks(3)}},
    /* 36 */ {{WeightAdd(36, 2), Weeks(1)},
              {WeightSet(36, 0), Cost(100000), Weeks(2)},
              {Cost(250000)}},
    /* 37 */ {{kMakeupLost, BadLess(1), Weeks(1)},
              {kActorWalksOut, Weeks(1), WeightSet(37, 0)},
              {Bad(2), WeightAdd(37, 1)}},
    /* 38 */ {{Bad(3)}, {Weeks(2), Cost(100000)}, {WeeksRange(1, 3)}},
    /* 39 */ {{WeeksRange(3, 5)}, {Bad(5)}, {Cost(1000000)}},
    /* 40 */ {{Weeks(10), Cost(5000000)}, {Weeks(5), Cost(2000000)}, {Bad(20)}},
    /* 41 */ {{Weeks(2), Cost(100000)}, {Weeks(4)}, {Weeks(1), Cost(50000)}},
};

// Every weight an answer changes is a slot of the film's table.
constexpr bool EffectsNameWeightSlots() {
    // Checked at compile time because ApplyEffect indexes problemWeights with a and makes no range
    // check of its own.
    for (const auto& problem : kProblemEffects) {
        for (const EffectCell& cell : problem) {
            for (const ProblemEffect& e : cell) {
                // The other operations keep weeks, dollars or points in a, so a value such as
                // 500000 is valid there and must not be tested as a slot.
                const bool weight = e.op == EFFECT_WEIGHT_SET || e.op == EFFECT_WEIGHT_ADD ||
                                    e.op == EFFECT_WEIGHT_LESS;
                if (weight && (e.a < 0 || e.a >= PROBLEM_WEIGHT_SLOTS)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(EffectsNameWeightSlots());

constexpr float kReshootShare = 0.9f;
// Taken off badPublicity when a lead walks out, not added to it.
constexpr int32_t kWalkOutPublicity = 10;
constexpr int32_t kSkillMax = 5;

// Null for an index outside the film table; the functions that take a film index from outside use
// this to turn a bad one into no action.
FilmRecord* FilmOf(int32_t film) {
    return film >= 0 && film < FILM_COUNT ? &g_films[film] : nullptr;
}

// Null also stands for an empty lead or director slot, so callers test the pointer and not the
// index.
PersonRecord* PersonOf(int32_t person) {
    return person >= 0 && person < PERSON_COUNT ? &g_people[person] : nullptr;
}

// A value that starts under the floor is lifted to it: a weight of 0 lowered by 3 with floor 1
// ends at 1, not 0.
void LowerNotBelow(int32_t& value, int32_t amount, int32_t floor) {
    value -= amount;
    if (value < floor) {
        value = floor;
    }
}

// Takes the record and its index because the walk-out functions look the film up again; f must be
// the record of film.
void ApplyEffect(const ProblemEffect& e, FilmRecord& f, int32_t film) {
    switch (e.op) {
    case EFFECT_WEEKS:
        f.plannedWeeks += e.a;
        break;
    case EFFECT_WEEKS_LESS:
        LowerNotBelow(f.plannedWeeks, e.a, 0);
        break;
    case EFFECT_WEEKS_RANGE:
        // The + 1 makes the high end reachable: for 3 and 7 the draw is among 5 values, 0 to 4,
        // added to 3.
        f.plannedWeeks += e.a + RANDOM_BELOW(e.b - e.a + 1);
        break;
    case EFFECT_COST:
        f.outgoingsThisWeek[COST_PRODUCTION] += e.a;
        break;
    case EFFECT_BAD:
        f.badPublicity += e.a;
        break;
    case EFFECT_BAD_LESS:
        LowerNotBelow(f.badPublicity, e.a, 0);
        break;
    case EFFECT_WEIGHT_SET:
        // A weight of 0 takes the problem out of the draw until something raises the slot again.
        f.problemWeights[e.a] = e.b;
        break;
    case EFFECT_WEIGHT_ADD:
        ADD_SATURATED(f.problemWeights[e.a], e.b);
        break;
    case EFFECT_WEIGHT_LESS:
        LowerNotBelow(f.problemWeights[e.a], e.b, e.c);
        break;
    case EFFECT_ACTOR_WALKS_OUT:
        LEAD_ACTOR_WALKS_OUT(film);
        break;
    case EFFECT_ACTRESS_WALKS_OUT:
        LEAD_ACTRESS_WALKS_OUT(film);
        break;
    case EFFECT_COSTUME_LOST:
        f.costumeLevel = INDEX_NONE;
        break;
    case EFFECT_MAKEUP_LOST:
        // All three fields are cleared together, so no artists or level remain for a team that is
        // gone.
        f.makeupHired = 0;
        f.makeupLevel = INDEX_NONE;
        f.makeupArtists = 0;
        break;
    case EFFECT_ACTOR_LOSES_STAR:
        // This changes the person's own record, so the lost skill point stays with the actor
        // beyond this film. Without a lead actor nothing happens.
        if (PersonRecord* actor = PersonOf(f.leadActor); actor != nullptr) {
            for (int32_t& skill : actor->genreSkills) {
                if (skill == kSkillMax) {
                    skill = kSkillMax - 1;
                    // Leaves the loop over the skills, so an actor with several skills at 5 loses
                    // a point in just the first.
                    break;
                }
            }
        }
        break;
    case EFFECT_END:
        break;
    }
}

// The two member pointers choose which lead leaves, so actor and actress share one set of rules.
void LeadWalksOut(int32_t film, int32_t FilmRecord::*lead, int32_t FilmRecord::*count) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    // The person is released before the slot is cleared below, since the slot is the sole link to
    // the record here. With an empty slot the remaining steps still run, so the film still gets
    // the reshoot weeks.
    if (PersonRecord* p = PersonOf(f->*lead); p != nullptr) {
        p->status = STATUS_FREE;
        p->fired = 1;  // refuses the player's offers from now on
    }
    f->*lead = INDEX_NONE;
    f->*count = 0;
    f->plannedWeeks += RESHOOT_WEEKS(f->weeksShot);
    LowerNotBelow(f->badPublicity, kWalkOutPublicity, 0);
}

// ---- Weights -------------------------------------------------------------------

// The crew as the weights read them: a slot naming nobody is null and adds
// nothing to any weight.
struct WeightCrew {
    // The director and director of photography are also kept as indices because BEST_SETTING_SKILL
    // takes an index, not a record.
    const PersonRecord* actor;
    const PersonRecord* actress;
    const PersonRecord* director;
    int32_t directorIndex;
    int32_t dopIndex;
};

// 10 - trait: how hard a person is to work with; nothing for nobody.
int32_t Temper(const PersonRecord* p) {
    return p != nullptr ? 10 - p->trait : 0;
}

// The grade's entry of a four-column table into slot; a grade outside Z..A
// leaves the slot as it was.
void SetByGrade(int32_t& slot, int32_t grade, const int32_t (&byGrade)[4]) {
    // The grade is used directly as the column, so GRADE_Z to GRADE_A must stay a run within 0..3,
    // and each table lists its values in that order.
    if (grade >= GRADE_Z && grade <= GRADE_A) {
        slot = byGrade[grade];
    }
}

// Shortfall (skill below level) or excess (skill above) of a lead in a genre;
// 0 for nobody.
int32_t Shortfall(const PersonRecord* p, int32_t g, int32_t level) {
    // Skill 2 against level 4 gives 2; skill 4 or more gives 0.
    return p != nullptr && p->genreSkills[g] < level ? level - p->genreSkills[g] : 0;
}
int32_t Excess(const PersonRecord* p, int32_t g, int32_t level) {
    return p != nullptr && p->genreSkills[g] > level ? p->genreSkills[g] - level : 0;
}

// Strictly below: a lead who just meets the level does not count, and neither does an empty slot.
bool Below(const PersonRecord* p, int32_t g, int32_t level) {
    return p != nullptr && p->genreSkills[g] < level;
}

// A lower trait gives a higher weight. A slot whose condition fails is not cleared and keeps its
// earlier value: with an actor of trait 3, slot 7 becomes 7 while slots 5 and 32 stay as they
// were.
void SetCastWeights(FilmRecord& f, const WeightCrew& crew) {
    int32_t* w = f.problemWeights;
    const PersonRecord* actor = crew.actor;
    const PersonRecord* actress = crew.actress;
    if (actor != nullptr && actor->trait < 3) {
        w[5] = 10 - actor->trait;
        w[32] = 10 - actor->trait;
    }
    if (actress != nullptr && actress->trait < 3) {
        // Integer division drops the half: trait 1 gives 9 / 2 = 4.
        w[6] = (10 - actress->trait) / 2;
        w[33] = 10 - actress->trait;
    }
    if (actor != nullptr && actor->trait < 7) {
        w[7] = 10 - actor->trait;
    }
    if (actress != nullptr && actress->trait < 7) {
        w[8] = 10 - actress->trait;
    }
}

void SetGradeWeights(FilmRecord& f) {
    int32_t* w = f.problemWeights;
    const int32_t grade = f.grade;
    const bool epic = f.setting == SETTING_EPIC;
    const bool historical = f.setting == SETTING_HISTORICAL;
    // Slot 39 is cleared first, so it is 0 when no case fits. Slots 36 and 40 below have no such
    // reset and keep their old value then.
    w[39] = 0;
    if (grade == GRADE_Z && (epic || historical)) {
        w[39] = 10;
    } else if (grade == GRADE_C && (epic || historical)) {
        w[39] = 5;
    }
    SetByGrade(w[9], grade, {12, 10, 7, 5});
    SetByGrade(w[34], grade, {10, 6, 2, 0});
    SetByGrade(w[35], grade, {10, 6, 2, 0});
    if (grade == GRADE_Z) {
        w[36] = 10;
    } else if (grade == GRADE_A) {
        w[36] = 3;
    }
    if (grade == GRADE_Z && epic) {
        w[40] = 5;
    } else if (grade == GRADE_Z && historical) {
        w[40] = 4;
    } else if (grade == GRADE_C && epic) {
        w[40] = 3;
    } else if (grade == GRADE_C && historical) {
        w[40] = 2;
    }
}

void SetCrewWeights(FilmRecord& f, int32_t film, const WeightCrew& crew) {
    int32_t* w = f.problemWeights;
    const PersonRecord* actor = crew.actor;
    const PersonRecord* actress = crew.actress;

    // Grows with weak leads: an actor of star level 3 adds 2 * (5 - 3) = 4, and a skill of 2 in a
    // genre of level 4 adds another 2 * 2 = 4, making 8 with no actress.
    int32_t w10 = 0;
    if (actor != nullptr) {
        w10 += 2 * (5 - actor->starLevel);
    }
    if (actress != nullptr) {
        w10 += 2 * (5 - actress->starLevel);
    }
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = f.genreLevels[g];
        w10 += 2 * Shortfall(actress, g, level) + 2 * Shortfall(actor, g, level);
    }
    w[10] = w10;

    w[12] = 3 * BEST_SETTING_SKILL(crew.dopIndex);
    // The cast cuts the fraction before the multiplication, so a mismatch of 1.9 gives 4, not 7.
    // Slot 15 is then held at 1 or more.
    const int32_t mismatch = 4 * static_cast<int32_t>(SCRIPT_MISMATCH(film));
    w[15] = mismatch > 1 ? mismatch : 1;

    const int32_t u = Temper(crew.director) + Temper(actor) + Temper(actress);
    // Rounds down to a multiple of 3, so 17 becomes 15. Slot 19 needs a sum above 20: director 8,
    // actor 7 and actress 6 give 21, so slot 16 gets 21 and slot 19 gets 13 / 2 + 1 = 7.
    w[16] = u / 3 * 3;
    w[19] = u > 20 ? (Temper(actor) + Temper(actress)) / 2 + 1 : 0;
    // The + 1 leaves a weight of 1 when the lead slot is empty, since Temper is 0 for nobody.
    w[20] = 2 * Temper(actor) + 1;
    w[21] = 2 * Temper(actress) + 1;

    // Problems 23 to 26 are lucky events, whose answers cut weeks, bad publicity or cost, or raise
    // the problem's own weight. That is why slots 23 and 24 grow with skill and star level instead
    // of shrinking.
    int32_t w23 = 1 + 2 * BEST_SETTING_SKILL(crew.directorIndex);
    if (actor != nullptr) {
        w23 += 2 * actor->starLevel;
    }
    if (actress != nullptr) {
        w23 += 2 * actress->starLevel;
    }
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = f.genreLevels[g];
        // Genres the film lacks are left out; otherwise a skill of 5 against level 0 would count
        // as an excess of 5.
        if (level >= 1) {
            w23 += Excess(actress, g, level) + Excess(actor, g, level);
        }
    }
    w[23] = w23;
    w[24] = 2 * BEST_SETTING_SKILL(crew.dopIndex) + 1 + 3 * BEST_SETTING_SKILL(crew.directorIndex) +
            1;
    if (f.filmFormat >= FORMAT_DV && f.filmFormat <= FORMAT_70MM) {
        w[26] = 2 * f.filmFormat + 1;
    }
}

void SetGenreWeights(FilmRecord& f, const WeightCrew& crew) {
    int32_t* w = f.problemWeights;
    const int32_t* level = f.genreLevels;
    const PersonRecord* actor = crew.actor;
    const PersonRecord* actress = crew.actress;

    // Slots 27, 28 and 30 are restarted here, while 29, 37 and 38 are added to what they already
    // hold, so their result depends on earlier calls. With romance level 3 and both leads below
    // it, slot 27 becomes 1 + 6 + 6 = 13.
    w[27] = 1;
    if (level[GENRE_ROMANCE] > 0) {
        if (Below(actor, GENRE_ROMANCE, level[GENRE_ROMANCE])) {
            ADD_SATURATED(w[27], 2 * level[GENRE_ROMANCE]);
        }
        if (Below(actress, GENRE_ROMANCE, level[GENRE_ROMANCE])) {
            ADD_SATURATED(w[27], 2 * level[GENRE_ROMANCE]);
        }
    }
    const int32_t comedy = level[GENRE_COMEDY];
    w[28] = 0;
    if (comedy > 0 && Below(actor, GENRE_COMEDY, comedy)) {
        w[28] = 2 * comedy;
    }
    if (comedy > 0 && Below(actress, GENRE_COMEDY, comedy)) {
        ADD_SATURATED(w[29], 2 * comedy);
    }
    if (comedy > 0) {
        ADD_SATURATED(w[38], comedy + 2);
    }

    const int32_t makeup = f.makeupLevel;
    const int32_t horror = level[GENRE_HORROR];
    const int32_t sciFi = level[GENRE_SCI_FI];
    w[30] = 0;
    // Horror and science fiction add up: with make-up level 0, horror 3 gives 6 + 6 + 5 = 17 and
    // science fiction 2 gives 2 + 6 + 2 = 10, so 27 in all. From make-up level 2 on, slot 30 stays
    // 0.
    if (horror > 0 && makeup < 2) {
        ADD_SATURATED(w[30], 2 * horror + 2 * (3 - makeup) + 5);
    }
    if (sciFi > 0 && makeup < 2) {
        ADD_SATURATED(w[30], sciFi + 2 * (3 - makeup) + 2);
    }
    if (horror > 0) {
        ADD_SATURATED(w[37], horror + 2 * (3 - makeup) + 2);
    }
    if (sciFi > 0) {
        ADD_SATURATED(w[37], sciFi + (3 - makeup) + 2);
    }
}

void SetSeasonAndDepartmentWeights(FilmRecord& f) {
    int32_t* w = f.problemWeights;
    const int32_t grade = f.grade;
    SetByGrade(w[17], grade, {15, 10, 5, 3});
    // Weeks 10 and 40 themselves belong to the middle of the year. Outside it problem 18, which
    // costs weeks, is likely and the lucky problem 25 cannot be drawn.
    if (g_week < 10 || g_week > 40) {
        w[18] = 7;
        w[25] = 0;
    } else {
        w[18] = 1;
        w[25] = 5;
    }
    // A costume level other than 0 or 1, a lost team included, leaves the smallest weight of 1.
    w[22] = f.costumeLevel == 0 ? 10 : f.costumeLevel == 1 ? 5 : 1;
    // The grade must come before the setting, because SetByGrade overwrites the slot: a grade Z
    // epic gets 10 + 10 = 20.
    SetByGrade(w[14], grade, {10, 5, 3, 1});
    if (f.setting == SETTING_EPIC) {
        ADD_SATURATED(w[14], 10);
    } else if (f.setting == SETTING_HISTORICAL) {
        ADD_SATURATED(w[14], 7);
    }
    SetByGrade(w[11], grade, {0, 5, 3, 1});
    if (f.filmFormat >= FORMAT_DV && f.filmFormat <= FORMAT_70MM) {
        // The format is the index, so the first one gets weight 0 and rules problem 13 out.
        constexpr int32_t kByFormat[4] = {0, 3, 2, 1};
        w[13] = kByFormat[f.filmFormat];
    }
}

// The Soundstage was the last screen opened (g_screen stays set after the
// screen closes).
bool IsOnSoundstage(const FilmRecord& f) {
    return g_screen == SCREEN_SOUNDSTAGE && f.owner == 0;
}

}  // namespace

int32_t RESHOOT_WEEKS(float weeksShot) {
    // Multiplied in double on purpose: 0.9f lies just under 0.9, so 10 weeks give 8.9999998 and
    // are cut to 8. In float the product would round to 9.
    const double weeks = static_cast<double>(weeksShot) * static_cast<double>(kReshootShare);
    return static_cast<int32_t>(weeks);
}

void LEAD_ACTOR_WALKS_OUT(int32_t film) {
    LeadWalksOut(film, &FilmRecord::leadActor, &FilmRecord::actorCount);
}

void LEAD_ACTRESS_WALKS_OUT(int32_t film) {
    LeadWalksOut(film, &FilmRecord::leadActress, &FilmRecord::actressCount);
}

// Writes slots 1 to 41 in place, several of them just when their condition holds, so a slot can
// keep a value from an earlier call or an answer. Slots that are assigned without a condition lose
// any change an answer made to them.
void SET_PROBLEM_WEIGHTS(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    const WeightCrew crew = {PersonOf(f->leadActor), PersonOf(f->leadActress),
                             PersonOf(f->director), f->director, f->dop};
    int32_t* w = f->problemWeights;
    const int32_t grade = f->grade;
    const int32_t* level = f->genreLevels;

    if (f->setting == SETTING_AT_SEA) {
        SetByGrade(w[1], grade, {13, 10, 7, 5});
        SetByGrade(w[2], grade, {15, 12, 9, 7});
    }
    if (level[GENRE_ACTION] > 0) {
        // Action level 4 gives 12, 16 and 8 for slots 3, 4 and 41.
        w[3] = 3 * level[GENRE_ACTION];
        w[4] = 4 * level[GENRE_ACTION];
        w[41] = 2 * level[GENRE_ACTION];
    }
    if (level[GENRE_ROMANCE] > 0) {
        w[31] = 3 * level[GENRE_ROMANCE];
    }
    SetCastWeights(*f, crew);
    SetGradeWeights(*f);
    SetCrewWeights(*f, film, crew);
    // Runs after slots 3 to 8 have been assigned, as those assignments would wipe out the extra 2.
    // A film has one setting, so an epic never takes the at-sea values, and its slots 1 and 2 gain
    // 2 on whatever they hold.
    if (f->setting == SETTING_EPIC) {
        for (int32_t slot = 1; slot <= 8; ++slot) {
            ADD_SATURATED(w[slot], 2);
        }
    }
    SetGenreWeights(*f, crew);
    SetSeasonAndDepartmentWeights(*f);
}

int32_t PROBLEM_WEIGHT_SUM(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return 0;
    }
    int64_t total = 0;
    // Taken by reference because negative weights are set to 0 in the film itself, not just left
    // out of the sum; the draw adds up the same slots again and needs them non-negative.
    for (int32_t& weight : f->problemWeights) {
        if (weight < 0) {
            weight = 0;
        }
        total += weight;
    }
    // 42 weights can overflow 32 bits only in a damaged film; the draw then
    // reaches the slots it can.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(total < kMax ? total : kMax);
}

void RAISE_PRODUCTION_PROBLEM(int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr) {
        return;
    }
    // Must come before the draw, since it also clears negative weights that would make the running
    // sum fall.
    const int32_t total = PROBLEM_WEIGHT_SUM(film);
    // Goes from the oldest entry down so that each one is copied before it is overwritten; the
    // last entry drops out and problems[0] is freed for the new one.
    for (int32_t k = PROBLEM_HISTORY_SIZE - 1; k >= 1; --k) {
        f->problems[k] = f->problems[k - 1];
    }
    f->problems[0] = INDEX_NONE;

    const int32_t r = RANDOM_BELOW(total);
    int32_t problem = INDEX_NONE;
    int64_t sum = 0;
    for (int32_t k = 0; k < PROBLEM_WEIGHT_SLOTS; ++k) {
        sum += f->problemWeights[k];
        // The first slot whose running sum passes r wins. With 13 in slot 1 and 15 in slot 2 and
        // the rest 0, r from 0 to 12 picks problem 1 and 13 to 27 picks problem 2. A slot of
        // weight 0 does not move the sum, so it cannot win.
        if (r < sum) {
            // Slot 0 has no problem of its own, as problems count from 1; a draw that lands there
            // becomes problem 1.
            problem = k == 0 ? 1 : k;
            break;
        }
    }
    f->problems[0] = problem;
    // 0 means not answered yet; ANSWER_PRODUCTION_PROBLEM stores 1 to 3.
    f->problemAnswer = 0;
    if (problem != INDEX_NONE) {
        POST_NEWS(film, problem);
    }
    if (IsOnSoundstage(*f)) {
        // The text and button sprites of the answers sit in consecutive slots, so the answer
        // number is the offset.
        for (int32_t answer = 0; answer < PROBLEM_ANSWER_COUNT; ++answer) {
            SERVICE_SHOW_SPRITE_CHECKED(SLOT_PROBLEM_ANSWER_TEXT + answer);
            SERVICE_SHOW_SPRITE_CHECKED(SLOT_PROBLEM_ANSWER_BUTTON + answer);
        }
    }
}

void ANSWER_PRODUCTION_PROBLEM(int32_t answer, int32_t film) {
    FilmRecord* f = FilmOf(film);
    if (f == nullptr || answer < 0 || answer >= PROBLEM_ANSWER_COUNT) {
        return;
    }
    // The newest problem is the one answered; the older entries are history.
    const int32_t problem = f->problems[0];
    if (problem == INDEX_NONE) {
        return;
    }
    // Recorded before the check for a problem without effects, so such a problem counts as
    // answered too.
    f->problemAnswer = answer + 1;
    // The rejected answers are hidden just when this film is the current one on the Soundstage, as
    // the sprites belong to the film on show.
    if (IsOnSoundstage(*f) && film == g_currentFilm) {
        for (int32_t other = 0; other < PROBLEM_ANSWER_COUNT; ++other) {
            if (other != answer) {
                SERVICE_HIDE_SPRITE_CHECKED(SLOT_PROBLEM_ANSWER_TEXT + other);
                SERVICE_HIDE_SPRITE_CHECKED(SLOT_PROBLEM_ANSWER_BUTTON + other);
            }
        }
    }
    if (problem < 1 || problem > PROBLEM_KIND_COUNT) {
        return;  // shooting finished, or a number without effects
    }
    // The steps run in the order of the table, and the loop ends at EFFECT_END or, for a full
    // cell, after the fourth step.
    for (const ProblemEffect& effect : kProblemEffects[problem - 1][answer]) {
        if (effect.op == EFFECT_END) {
            break;
        }
        ApplyEffect(effect, *f, film);
    }
}
