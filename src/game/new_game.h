// A new game: the people generated with random skills, fees and traits, the
// companies from studio.txt, the film table reset, the news emptied and the
// flat lot's walkers cleared; and the random draws and title picks the rules
// share.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 when line i of films.txt has been given to a rival film; saved with the game.
extern int32_t g_titleUsed[1000];

// Called by every build of the main menu; film 0 becomes current, as at
// program start.
void RESET_GAME_STATE();

// The builders, in the order RESET_GAME_STATE runs them (they share the
// random generator and the previous result of RANDOM_BELOW_NO_REPEAT).
void CREATE_COMPANIES();
void CREATE_DIRECTORS();
void CREATE_SCREENWRITERS();
void CREATE_ACTORS();
void CREATE_ACTRESSES();
void CREATE_DOPS();
void CREATE_CAST();
void CREATE_EDITORS();
void CREATE_COMPOSERS();

// A composer's fee from the genre skills and trait.
void PRICE_COMPOSER(int32_t person);

// lo + RANDOM_BELOW(hi - lo): lo..hi - 1, or lo when hi - lo is 1 or less.
int32_t RANDOM_RANGE(int32_t lo, int32_t hi);

// RANDOM_BELOW(n) drawn again while it equals this function's previous result
// (one for all callers, 0 at start), which it then records. n of 1 or less
// gives 0 without drawing.
int32_t RANDOM_BELOW_NO_REPEAT(int32_t n);

// A title from films.txt for the rival film being planned, by the setting of
// g_filmPlan (titles 0-99 Epic, 100-199 Historical ... 400-499 Space), marked
// used in g_titleUsed; copied into out (outSize bytes) cut to fit.
void PICK_FILM_TITLE(char* out, size_t outSize);
