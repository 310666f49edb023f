// Film progress: the weekly step of the player's films (age, script
// development, pre-production weeks, shooting with its production problems and
// the end of shooting, post-production, the weekly costs of a release that do
// not depend on takings), the release of each stage's crew with its chance of
// a skill point, how far post-production has come, the year-end repricing of
// the leads, and small tables for the box office and the rival companies.
//
// A film or person index outside its table (INDEX_NONE among them) is absent:
// nothing is read or written through it, and a query answers 0.
#pragma once

#include <cstdint>

// The six parts of post-production, the rows of g_postThresholds and the
// entries of FilmRecord.postProgress and postStarted.
constexpr int32_t POST_PART_EDITING = 0;
constexpr int32_t POST_PART_MUSIC = 1;
constexpr int32_t POST_PART_SOUND = 2;
constexpr int32_t POST_PART_SOUND_FX = 3;
constexpr int32_t POST_PART_CGI = 4;
constexpr int32_t POST_PART_SPECIAL_FX = 5;
constexpr int32_t POST_PART_COUNT = 6;

// The highest level a post-production part reaches.
constexpr int32_t POST_LEVEL_MAX = 5;

// Which of a production problem's two descriptions the Soundstage shows this
// week: 1 or 2, alternating week by week (initial 1).
extern int32_t g_problemDescVariant;

// [part][level - 1]: the progress at which levels 1..5 begin; the sixth entry
// of each row is INDEX_NONE and only ends the row.
extern const int32_t g_postThresholds[POST_PART_COUNT][6];

// [a genre's planned level 0..5][the crew member's skill in it 0..5]: what one
// week of editing or music adds for that genre.
extern const float POST_QUALITY_TABLE[6][6];

// The fourth step of the weekly turn: every player film one week on, then
// every unavailable person free again.
void STEP_PLAYER_FILMS();

// One week of script development: the screenwriter, then the director, raise
// the achieved level of each planned genre, capped at 5.
void ADVANCE_SCRIPT_DEVELOPMENT(int32_t film);

// How far the developed script is from the plan: the shortfall of each genre
// plus half its excess; no cap. 0 for a film outside the table.
float DEVELOPMENT_MISMATCH(int32_t film);

// 1 when one more week of development would not lower DEVELOPMENT_MISMATCH;
// the film is left exactly as it was.
int32_t SCRIPT_DEVELOPMENT_STALLED(int32_t film);

// One week of post-production: editing and music by their people's skills and
// traits, the four departments by their chosen levels.
void ADVANCE_POST_PRODUCTION(int32_t film);

// 0..5: how many of the part's five thresholds its progress has reached; 0 for
// a film or part outside its table.
int32_t POST_PART_LEVEL(int32_t film, int32_t part);

// 1 when all six parts stand at level 1 or more. Stamps postStarted of each
// part at level 1 or more with the absolute week, once.
int32_t ALL_POST_PARTS_STARTED(int32_t film);

// 0 for a player film; for a rival film ALL_POST_PARTS_STARTED.
int32_t RIVAL_POST_PRODUCTION_DONE(int32_t film);

// The ends of the stages: each person of the stage's crew still hired gets a
// 1-in-3 chance of a point in the film's main genre and is freed. The film
// keeps naming its crew.
void RELEASE_SHOOT_CREW(int32_t film);   // director of photography (no chance), leads
void RELEASE_POST_CREW(int32_t film);    // director, editor, composer (repriced on a rise)
void RELEASE_SCREENWRITER(int32_t film);

// The genre of the highest planned level, the first of equals; 0 when all are
// 0 or the film is outside the table.
int32_t MAIN_GENRE(int32_t film);

// Year-end repricing of an actor or actress by the best genre skill: fee,
// offers and star level from the skill's band, a fresh asking fee in the band.
void REPRICE_PERSON(int32_t person);

// Percent of the video takings a film keeps by the weeks since its first
// cinema release: 70, 75, 80, 90 or 100; always 100 for grade Z.
int32_t VIDEO_WINDOW_PERCENT(int32_t film);

// 0..4 by an amount of dollars; each boundary amount belongs to the better class.
int32_t VIDEO_CLASS(int32_t dollars);

// The absolute value; the most negative value answers the largest positive one.
int64_t ABS64(int64_t value);

// Percent of takings lost to count competing films: 0, 2, 5, 10, 15, then 20.
int32_t COMPETITION_PERCENT(int32_t count);
