// The yearly awards: the nominees' ranking, the ceremony and its winners.
#pragma once

#include <cstdint>

#include "game/codes.h"

constexpr int32_t AWARD_NOMINEE_SLOTS = 10;
constexpr int32_t AWARD_FILM_SLOTS = 10;  // entries of FilmRecord.awardCategories

// Film indices of the best ten eligible films of the last ranking, best first.
extern int32_t g_awardNominees[AWARD_NOMINEE_SLOTS];

// Eligible films of the last ranking (may be above 10); entries of
// g_awardNominees from this count on are not nominees. Not saved.
extern int32_t g_awardNomineeCount;

// The winning person of each person category AWARD_BEST_DIRECTOR ..
// AWARD_BEST_EDITING (1..7) at the last ceremony; entry 0 is not used and
// INDEX_NONE means no winner yet. Not saved.
extern int32_t g_awardWinnerPeople[AWARD_BEST_PICTURE];

// The winning film of each category AWARD_BEST_DIRECTOR .. AWARD_BEST_PICTURE
// (1..8) at the last ceremony; entry 0 is not used; INDEX_NONE for a category
// without a candidate. Saved with the game.
extern int32_t g_awardWinners[AWARD_BEST_PICTURE + 1];

// final = 1 holds the ceremony (the weekly turn of week 13); final = 0 only
// ranks the nominees of the coming ceremony for the awards screens.
void RUN_AWARDS(uint8_t final);

// Bubble sort of two parallel arrays by score, highest first; equal scores
// keep their order.
void SORT_PAIRS_DESCENDING(int32_t* scores, int32_t* items, int32_t count);
