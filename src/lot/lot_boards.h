// The lot's boards and building state models: the development, post-production
// and release boards, the soundstage's signs and shooting-week counter, the
// development area's status models, the buildings that change their look
// with the current film, and the warehouse doors and trailer windows that
// come and go. All are scene objects and world texts made once per lot
// set-up; nothing refreshes itself, the callers refresh after every change
// of the current film, every return to the lot and every week.
//
// An index of SCENE_OBJECT_NONE (a model missing from the store or the
// level) makes every change to that object a no-op; a texture missing from
// the store is RESOURCE_NONE, so the object shows none.
#pragma once

#include <cstdint>

#include "game/codes.h"  // GENRE_COUNT

constexpr int32_t BOARD_COLUMNS = 5;  // level squares per row
constexpr int32_t POST_BOARD_ROWS =
    6;  // editing, music, sound, sound effects, CGI, special effects
constexpr int32_t WAREHOUSE_DOORS = 3;  // xdata\door1.x .. door3.x
constexpr int32_t COUNTER_DIGITS = 10;  // the digit faces 0..9

// The marks' two looks: interface\red.tga (a level under way), interface\green.tga (reached).
extern int32_t g_markRedTexture;
extern int32_t g_markGreenTexture;

// Development board: a row per genre in genre order, its icon, its five
// level squares and the marks over them.
extern int32_t g_devBoardIcons[GENRE_COUNT];
extern int32_t g_devBoardSquares[GENRE_COUNT][BOARD_COLUMNS];
extern int32_t g_devBoardMarks[GENRE_COUNT][BOARD_COLUMNS];
// Post-production board: a row per department.
extern int32_t g_postBoardIcons[POST_BOARD_ROWS];
extern int32_t g_postBoardSquares[POST_BOARD_ROWS][BOARD_COLUMNS];
extern int32_t g_postBoardMarks[POST_BOARD_ROWS][BOARD_COLUMNS];

// The warehouse's three doors: a door is gone (the warehouse stands open)
// while the current film is served in that market.
extern int32_t g_warehouseDoorObjects[WAREHOUSE_DOORS];

// The release board's figures of the current film on release, also read by
// the release screens.
extern int64_t g_filmTurnover;
extern int64_t g_filmCost;
extern int64_t g_filmProfit;

// ---- The zone signs, found by model when the lot is set up ------------------------------
// The soundstage's signs: 1 the film is past shooting, 2 the stage stands
// ready, 3 a problem waits for an answer.
inline constexpr const char* LOT_STAGE_SIGN_MODELS[3] = {"xdata\\z4sign1.x", "xdata\\z4sign2.x",
                                                         "xdata\\z4sign3.x"};
extern int32_t g_stageSignObjects[3];
// The shooting-week counter: z4num1 shows the units, z4num2 the tens.
inline constexpr const char* LOT_COUNTER_MODELS[2] = {"xdata\\z4num1.x", "xdata\\z4num2.x"};
constexpr int32_t COUNTER_UNITS = 0;
constexpr int32_t COUNTER_TENS = 1;
extern int32_t g_counterObjects[2];
// Resource slots of the digit faces textures\pro0.tga .. pro9.tga.
extern int32_t g_counterDigitTextures[COUNTER_DIGITS];
// The development area's door and the screenwriter's and director's status.
inline constexpr const char* LOT_DEV_STATUS_MODELS[3] = {"xdata\\z2door.x", "xdata\\z2statusS.x",
                                                         "xdata\\z2statusD.x"};
constexpr int32_t DEV_STATUS_DOOR = 0;
constexpr int32_t DEV_STATUS_SCREENWRITER = 1;
constexpr int32_t DEV_STATUS_DIRECTOR = 2;
extern int32_t g_devStatusObjects[3];

// ---- Set-up and refresh ------------------------------------------------------------------
// Makes the three boards (their objects and world texts 171..179), finds the
// building state models, the doors and the windows in the level, and the
// marks' and clock faces' textures in the store. Once per lot set-up, after
// the level is loaded. Every file missing from the store or the level gives
// a debug line naming it.
void CREATE_LOT_BOARDS();
// Boards, building state models, doors and windows from the current film.
// Through ALL_POST_PARTS_STARTED it stamps the start week of each
// post-production part of a player film that has a level.
void REFRESH_LOT_BOARDS();
// The screens' entry: REFRESH_LOT_BOARDS.
void REFRESH_FILM_BOARDS();
// The same entry again. Kept for completeness (nothing calls it).
void REFRESH_CURRENT_FILM_BOARDS();

// The soundstage signs (by a waiting problem and the current film's stage),
// then UPDATE_ZONE2_STATUS_MODELS. REFRESH_ZONE_SIGNS is its entry.
void UPDATE_ZONE_SIGNS();
void REFRESH_ZONE_SIGNS();
// The development area's status models from the current film's screenwriter
// and director (also when either finishes a walk on the lot).
void UPDATE_ZONE2_STATUS_MODELS();
// The shooting-week counter for a player film: its whole weeks shot as tens
// and units; a rival's film leaves the counter as it is.
void SHOW_SHOOTING_WEEKS();
// The counter's two digits (tens, units), each at most 9; both 0 unless the
// current film is being shot.
void SET_LOT_COUNTER_SIGNS(int32_t first, int32_t second);

// ---- The side panels of screen sprites ---------------------------------------------------
// The development progress panel of the current film (title 72, genre icons
// 100..106, level bars 80..86, progress bars 90..96), on screen while lot
// area 1 is selected and 800 pixels further along for each other area. Kept
// for completeness (nothing calls it).
void SHOW_DEVELOPMENT_PROGRESS_PANEL();
// Hides its sprites: the top bar's new-film button.
void HIDE_DEVELOPMENT_PROGRESS_PANEL();
// The post-production progress panel (department icons 147..152, level bars
// 130..135, progress bars 140..145) on screen for lot area 4, and its hide
// routine. Kept for completeness (nothing calls them).
void SHOW_POST_PRODUCTION_PROGRESS_PANEL();
void HIDE_POST_PRODUCTION_PROGRESS_PANEL();
// Hides sprites 110..113. Kept for completeness (nothing calls it).
void HIDE_LOT_PANEL_SPRITES();
// The older opening of the new-film plan page: the seven genre choices
// cleared, the page shown, its stage line and genre strips hidden, the
// panel modal. Kept for completeness (the new-film panel opens itself).
void OPEN_FILM_PLAN_PAGE();
