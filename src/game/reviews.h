// Reviews and screenings: the gross prediction of a test screening, the cost
// of a film's weaknesses, the critics' six scores, the four paid fixes of the
// critics' screening and the rival companies' automatic fix, and the grade the
// script as developed so far supports.
//
// A lead or crew slot that names nobody (INDEX_NONE, or any index outside the
// people table) is absent: no bonus and no penalty. A film index outside the
// table gives a neutral result and changes nothing.
#pragma once

#include <cstdint>

#include "core/language.h"

// Kinds of APPLY_REVIEW_FIX, the critics' screening's four buttons.
constexpr int32_t REVIEW_FIX_RECUT = 28;
constexpr int32_t REVIEW_FIX_RESHOOT = 29;
constexpr int32_t REVIEW_FIX_EFFECTS = 30;
constexpr int32_t REVIEW_FIX_SOUND = 31;

// Text ids of the critics' six lines (overall first) and the text sprite slot
// of the first line; line i goes to slot CRITICS_FIRST_SLOT + i.
constexpr int32_t CRITICS_FIRST_TEXT = 650;
constexpr int32_t CRITICS_FIRST_SLOT = 1201;
constexpr int32_t CRITICS_LINE_COUNT = 6;

// Percent of the base gross lost for the genre and star fit, [band][fit 0..25].
extern const float g_grossLossPercent[5][26];

// The six lines SCORE_CRITICS last wrote with show set.
extern char g_criticsLines[CRITICS_LINE_COUNT][TEXT_RESULT_SIZE];

// The predicted US gross in $M of the film released in budget band 0..4:
// 1 .. the band's base. 1 for a band outside 0..4.
int32_t PREDICT_FILM_GROSS(int32_t film, int32_t band);

// The dollars of amount lost to the film's weaknesses: its crew, script and
// leads against the genre plan, the cast, costumes and make-up against the
// need, the film format, the six post-production parts and the four
// departments. Changes nothing but g_makeupNeed.
float COMPUTE_WEAKNESS_COST(int32_t film, float amount);

// The overall critics' score 0..100. With show set it also works out the other
// five scores and writes all six lines (each shown capped at 100).
int32_t SCORE_CRITICS(int32_t film, uint8_t show);

// One of the four paid fixes on g_currentFilm: its cost goes into the week's
// release outgoings, its effects are drawn, and the critics' lines are
// rewritten. Another kind does nothing.
void APPLY_REVIEW_FIX(int32_t kind);

// The rival companies' fix: the sure form of the recut and the effects
// overhaul together, at both costs. The critics' lines are left alone.
void APPLY_RIVAL_REVIEW_FIX(int32_t film);

// GRADE_Z..GRADE_A: the grade the script as developed so far supports; GRADE_Z
// for a film without genre levels.
int32_t SCRIPT_GRADE(int32_t film);
