// Film fit scores: how far a film's script, crew and cast are from its planned
// genre mix, the star bonus of its leads, and the part of an amount of takings
// lost to a department or option below its best, to costumes below the film's
// grade and to too small a make-up team; with the per-setting tables of how
// much of a film's takings each weakness puts at stake.
//
// Pure functions over the game tables; only MAKEUP_SHORTFALL_LOSS writes
// anything (g_makeupNeed). A film, person or table index outside its table
// (INDEX_NONE among them) counts as absent and gives a neutral value.
#pragma once

#include <cstdint>

#include "game/codes.h"

// Loss weights in percent of takings, by setting.
extern const float g_lossWeightDirector[SETTING_COUNT];
extern const float g_lossWeightScript[SETTING_COUNT];
extern const float g_lossWeightLeads[SETTING_COUNT];
extern const float g_lossWeightCast[SETTING_COUNT];  // extras and supporting actors; used halved
extern const float g_lossWeightEditor[SETTING_COUNT];
extern const float g_lossWeightComposer[SETTING_COUNT];
extern const float g_lossWeightFormat[SETTING_COUNT];
extern const float g_lossWeightSound[SETTING_COUNT];
extern const float g_lossWeightSoundFx[SETTING_COUNT];
extern const float g_lossWeightCgi[SETTING_COUNT];
extern const float g_lossWeightSpecialFx[SETTING_COUNT];

// Cast a film needs, [setting][grade Z..A].
extern const int32_t g_extrasNeeded[SETTING_COUNT][4];
extern const int32_t g_supportingActorsNeeded[SETTING_COUNT][4];

// The make-up need last computed by MAKEUP_SHORTFALL_LOSS; the rival companies
// size a film's make-up team from it right after the call.
extern int32_t g_makeupNeed;

// The most a genre mismatch score reaches.
constexpr float GENRE_MISMATCH_CAP = 24.0f;

// 0..24: the developed script (genreAchieved) against the planned levels.
float SCRIPT_MISMATCH(int32_t film);

// The film's director, screenwriter, editor or composer; 0 for any other role.
int32_t FILM_CREW_MEMBER(int32_t role, int32_t film);

// 0..24: the genre skills of the film's person in that role against the
// film's genres (those of level 0 ignored); 0 with nobody in the role.
float CREW_GENRE_MISMATCH(int32_t film, int32_t role);

// The lead actor's and lead actress's genre fit, averaged over the leads.
float LEAD_CAST_MISMATCH(int32_t film);

// The seven genre levels summed.
float TOTAL_GENRE_LEVELS(int32_t film);

// Points for leads skilled 5 in the film's genres of level 4 and 5.
float LEAD_STAR_BONUS(int32_t film);

// The part of amount lost because a department or option stands at level
// below 4: (4 - level) / 4 of percent of it; nothing from level 4 on (level
// INDEX_NONE included). The film is not used.
float LEVEL_SHORTFALL_LOSS(int32_t film, int32_t level, float percent, float amount);

// The part of amount lost to costumes below the film's grade.
float COSTUME_SHORTFALL_LOSS(int32_t film, float amount);

// The part of amount lost to too small a make-up team; sets g_makeupNeed.
float MAKEUP_SHORTFALL_LOSS(int32_t film, float amount);

// The part of amount a crew member's genre misfit puts at stake.
float CREW_FIT_LOSS(int32_t film, int32_t role, const float (&weights)[SETTING_COUNT],
                    int32_t setting, float amount);

// The cast term: grows with the people hired while still below the need.
float CAST_LOSS(int32_t hired, int32_t needed, int32_t setting, float amount);

// Guarded reads of the tables above for the weakness-loss rules: 0 for a
// setting outside 0..4 or a grade outside 0..3 (nothing at stake, nobody needed).
float LOSS_WEIGHT(const float (&weights)[SETTING_COUNT], int32_t setting);
int32_t EXTRAS_NEEDED(int32_t setting, int32_t grade);
int32_t SUPPORTING_ACTORS_NEEDED(int32_t setting, int32_t grade);
