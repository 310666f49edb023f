// Film and people lists: the screens and the weekly turn keep no lists of
// their own but ask here for the films or people that match a condition, the
// next or previous one to show, and counts. Every operation is a linear scan
// of the fixed tables in index order; a list goes into the caller's array
// (room for 800 films or 50 people) and its length is returned.
#pragma once

#include <cstdint>

// The lot area selected with the top-bar icons, the keys 1 to 6 or by the
// player's character arriving in an area (0..5); the area cycling reads it.
extern int32_t g_selectedLotArea;

// The player's film whose production problem the Soundstage shows and
// answers; INDEX_NONE at start.
extern int32_t g_problemFilm;

// Markets of the released-film cycling and LIST_FILMS_IN_MARKET.
constexpr int32_t MARKET_NONE = -1;  // LIST_FILMS_IN_MARKET lists nothing
constexpr int32_t MARKET_US = 0;
constexpr int32_t MARKET_INTERNATIONAL = 1;
constexpr int32_t MARKET_VIDEO = 2;

// Filters of the released-film cycling.
constexpr int32_t RELEASE_FILTER_ANY = 0;
constexpr int32_t RELEASE_FILTER_SHOWING = 1;     // showing in the market now
constexpr int32_t RELEASE_FILTER_NEVER_SHOWN = 2;  // never shown in the market

// Film cycling from g_currentFilm, wrapping over the 800 slots; the result is
// g_currentFilm itself when no other film qualifies. None changes
// g_currentFilm. A g_currentFilm outside the table scans every slot from 0
// (next) or 799 (previous).
int32_t NEXT_FILM_OF(int32_t owner);
int32_t PREV_FILM_OF(int32_t owner);
// Films of the owner whose stage equals g_selectedLotArea.
int32_t NEXT_FILM_IN_AREA(int32_t owner);
int32_t PREV_FILM_IN_AREA(int32_t owner);
// Films of the owner on release for which the filter holds in the market
// (a filter or market outside the codes above holds for no film).
int32_t NEXT_RELEASED_FILM(int32_t owner, int32_t filter, int32_t market);
int32_t PREV_RELEASED_FILM(int32_t owner, int32_t filter, int32_t market);

// Free people of one profession, in index order; out needs room for 50.
int32_t LIST_FREE_DIRECTORS(int32_t* out);
int32_t LIST_FREE_SCREENWRITERS(int32_t* out);
int32_t LIST_FREE_ACTORS(int32_t* out);
int32_t LIST_FREE_ACTRESSES(int32_t* out);
int32_t LIST_FREE_DOPS(int32_t* out);
int32_t LIST_FREE_EDITORS(int32_t* out);
int32_t LIST_FREE_COMPOSERS(int32_t* out);
// Every actor or actress, whatever the status.
int32_t LIST_ALL_ACTORS(int32_t* out);
int32_t LIST_ALL_ACTRESSES(int32_t* out);

// Free-person cycling by position in the profession's free list: next gives
// the next position whose person is free (a position at or past the count
// starts again from 0), previous the one before (a position at or past the
// count is taken as 1); the position unchanged when there is none.
int32_t NEXT_FREE_DIRECTOR(int32_t position);
int32_t PREV_FREE_DIRECTOR(int32_t position);
int32_t NEXT_FREE_SCREENWRITER(int32_t position);
int32_t PREV_FREE_SCREENWRITER(int32_t position);
int32_t NEXT_FREE_ACTOR(int32_t position);
int32_t PREV_FREE_ACTOR(int32_t position);
int32_t NEXT_FREE_ACTRESS(int32_t position);
int32_t PREV_FREE_ACTRESS(int32_t position);
int32_t NEXT_FREE_DOP(int32_t position);
int32_t PREV_FREE_DOP(int32_t position);
int32_t NEXT_FREE_EDITOR(int32_t position);
int32_t PREV_FREE_EDITOR(int32_t position);
int32_t NEXT_FREE_COMPOSER(int32_t position);
int32_t PREV_FREE_COMPOSER(int32_t position);

// Film lists and counts, in index order. "Owner or INDEX_NONE" arguments take
// INDEX_NONE as any owner.
// The player's films, any stage (the first argument is not used).
int32_t LIST_PLAYER_FILMS(int32_t ignored, int32_t* out);
// Films of the owner (or any) showing in the market: US or international
// screens above 0, video units ordered this week above 0; any other market
// lists every film of the owner, MARKET_NONE none.
int32_t LIST_FILMS_IN_MARKET(int32_t owner, int32_t market, int32_t* out);
// The owner's films past stage 0 / in stages 1..4; indices written when out
// is given.
int32_t LIST_ACTIVE_FILMS(int32_t owner, int32_t* out = nullptr);
int32_t LIST_FILMS_IN_PROGRESS(int32_t owner, int32_t* out = nullptr);
// Slots whose owner equals owner (INDEX_NONE: the free slots).
int32_t COUNT_FILMS_OF(int32_t owner);
// The same, but INDEX_NONE counts all 800 slots.
int32_t COUNT_FILM_SLOTS_OF(int32_t owner);
// Films of the owner (or any) in the stage.
int32_t COUNT_FILMS_IN_STAGE(int32_t owner, int32_t stage);

// Crew predicates: INDEX_NONE when the film has nobody in the post (or is not
// a film index), 1 otherwise.
int32_t HAS_DIRECTOR(int32_t film);
int32_t HAS_SCREENWRITER(int32_t film);
int32_t HAS_DOP(int32_t film);
int32_t HAS_EDITOR(int32_t film);
int32_t HAS_COMPOSER(int32_t film);
// One test under seven names: 1 when the person is free, else 0.
int32_t IS_DIRECTOR_FREE(int32_t person);
int32_t IS_SCREENWRITER_FREE(int32_t person);
int32_t IS_ACTOR_FREE(int32_t person);
int32_t IS_ACTRESS_FREE(int32_t person);
int32_t IS_DOP_FREE(int32_t person);
int32_t IS_EDITOR_FREE(int32_t person);
int32_t IS_COMPOSER_FREE(int32_t person);

// Production problems of the player's films in production.
// 1 when g_currentFilm has a current problem (problems[0] not INDEX_NONE) and
// no answer; it then becomes g_problemFilm.
int32_t IS_PROBLEM_WAITING();
// From g_currentFilm on (film 0 when it is outside the table), wrapping, the
// first film with a problem below PROBLEM_SHOOT_DONE and no answer becomes
// g_problemFilm: 1. None: 0 and g_problemFilm keeps its value.
int32_t FIND_PROBLEM_FILM();
// Films with a current problem and no answer.
int32_t COUNT_PROBLEM_FILMS();
