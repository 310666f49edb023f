// The week clock: one game week is 600,000 ms of play measured on the tick
// count; when a week is over the clock runs the weekly turn, which moves every
// film, every rival, the box office and the calendar on in one fixed order,
// with the year end after week 51. Between turns it keeps the HUD's clock face
// and the lot map's marker up to date and changes the music now and then.
#pragma once

#include <cstdint>

#include "game/codes.h"

constexpr uint32_t WEEK_LENGTH_MS = 600000;
constexpr int32_t CLOCK_FACE_COUNT = 7;
constexpr int32_t CLOCK_FACE_SECONDS = 85;  // faces 0..5 last 85 s, face 6 the rest

// The clock runs only while set: the lot's set-up and the way back to the lot
// set it, the menus clear it.
extern uint8_t g_clockRunning;

// The tick count (GetTickCount) at which the current week began; the week's
// elapsed time is the signed difference from it plus g_weekCarryMs.
extern uint32_t g_weekStartTick;
// Milliseconds other parts add to the week's elapsed time (walking, jumps
// from the building map); 0 at each week change.
extern float g_weekCarryMs;
// Whole seconds of the week for which the clock face and the lot-map marker
// were last updated; 0 at each week change.
extern int32_t g_secondsShown;
// Seconds of frame time since the background music was last chosen.
extern float g_musicTimer;
// 1 while the weekly turn runs.
extern int32_t g_weekChanging;
// 1 when the weekly report tour is to start at the end of this clock update.
extern uint8_t g_reportPending;
// The league table's order of the eight companies; every turn resets it to
// index order.
extern int32_t g_companyOrder[COMPANY_COUNT];

// One step per frame while g_clockRunning is set: holds, music, the due test
// with its postponement, the once-a-second face and marker, the report tour.
void UPDATE_WEEK_CLOCK();

// The weekly turn, run by UPDATE_WEEK_CLOCK when the week is due.
void RUN_WEEKLY_TURN();

// The year end, run inside the turn when g_week has passed 51: the leads'
// skills drift, the year's accounts close, the calendar and the news start
// anew.
void RUN_YEAR_END();

// Shows the face for the current second of the week (plus the carry).
void SHOW_CLOCK_FACE();

// When the autosave option is on, the game is saved to SAVE_SLOT_AUTO.
void AUTOSAVE_WEEK();

// The end-week control and its keys: the week falls due at the next clock
// update. Refused (0) while a modal panel is open; 1 when done. Several in
// one frame still end a single week.
int32_t END_WEEK_EARLY();
