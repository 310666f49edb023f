// The awards: winners of the last ceremony.
#pragma once

#include <cstdint>

#include "game/codes.h"

// The winning person of each person category AWARD_BEST_DIRECTOR ..
// AWARD_BEST_EDITING (1..7) at the last ceremony; entry 0 is not used and
// INDEX_NONE means no winner yet. Not saved.
extern int32_t g_awardWinnerPeople[AWARD_BEST_PICTURE];

// The winning film of each category AWARD_BEST_DIRECTOR .. AWARD_BEST_PICTURE
// (1..8) at the last ceremony; entry 0 is not used; INDEX_NONE for a category
// without a candidate. Saved with the game.
extern int32_t g_awardWinners[AWARD_BEST_PICTURE + 1];
