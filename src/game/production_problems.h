// Production problems: while a player film is shot, each week may bring one of
// 41 kinds of problem, drawn by weights set from the film and its crew when
// shooting starts. The player answers on the Soundstage (or the third answer
// is taken at the next shooting week), and every answer has a fixed effect on
// the film, kept as data in one table of effect operations. Rival films get
// their weights set but never draw a problem.
//
// A film index outside the table does nothing; a lead, director or director
// of photography that names nobody (INDEX_NONE, or any index outside the
// people table) is absent and adds nothing to a weight.
#pragma once

#include <cstdint>

constexpr int32_t PROBLEM_KIND_COUNT = 41;    // problems 1..41 are drawn
constexpr int32_t PROBLEM_WEIGHT_SLOTS = 42;  // slot k draws problem k, slot 0 problem 1
constexpr int32_t PROBLEM_ANSWER_COUNT = 3;
constexpr int32_t PROBLEM_HISTORY_SIZE = 100;
constexpr int32_t PROBLEM_DRAW_CHANCE = 11;  // one shooting week in 11 draws a problem

// The Soundstage's sprite slots of the three answer texts
// (SLOT_PROBLEM_ANSWER_TEXT + answer) and buttons (SLOT_PROBLEM_ANSWER_BUTTON
// + answer).
constexpr int32_t SLOT_PROBLEM_ANSWER_TEXT = 1302;
constexpr int32_t SLOT_PROBLEM_ANSWER_BUTTON = 1305;

// Sets the film's 42 weights from its grade, setting, genres, format, costume,
// make-up and crew; at the first shooting week of a player film and when a
// rival film starts shooting.
void SET_PROBLEM_WEIGHTS(int32_t film);

// Turns every negative weight into 0, then the sum of the 42 weights.
int32_t PROBLEM_WEIGHT_SUM(int32_t film);

// Pushes the history one place down (the oldest entry is lost) and draws a
// new current problem by the weights (none when they are all 0), posts its
// news and, while the Soundstage was the last screen opened, shows its answers.
void RAISE_PRODUCTION_PROBLEM(int32_t film);

// Records answer 0..2 to the current problem and applies its effect; on the
// Soundstage showing the film, the two other answers are hidden. Nothing for a
// film without a current problem or an answer outside 0..2.
void ANSWER_PRODUCTION_PROBLEM(int32_t answer, int32_t film);

// A lead leaves the film: freed and marked fired, the slot emptied, the
// scenes shot so far planned again (RESHOOT_WEEKS) and ten bad-publicity
// points fewer.
void LEAD_ACTOR_WALKS_OUT(int32_t film);
void LEAD_ACTRESS_WALKS_OUT(int32_t film);

// The weeks added to the plan when a lead leaves after weeksShot weeks:
// weeksShot x 0.9 with 0.9 held in single precision and the product formed in
// double, truncated toward zero (10 weeks give 8, 7 give 6).
int32_t RESHOOT_WEEKS(float weeksShot);
