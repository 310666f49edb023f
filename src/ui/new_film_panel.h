// The new-film panel and sequel wizard (screen 42): the steps through which
// the player plans a new film, from its title to GO. It composes the film in
// g_filmPlan over four steps (title; setting or sequel; genre mix; grade,
// shooting weeks and budget cap) on the In-Development Office's background,
// and GO puts it into development. While it is up it is modal: the top bar,
// the back button and the end-week keys do nothing and a due week waits.
//
// It opens from the top bar's new-film button and from the In-Development
// Office's builder when the player owns no film; opened from the office it
// keeps g_screen 12.
#pragma once

#include <cstdint>

#include "game/codes.h"
#include "ui/development_office.h"  // DEVELOPMENT_BACKGROUND_FILE
#include "ui/slots.h"

// ---- Slots, in the panel's order ----------------------------------------------------
constexpr int32_t SLOT_NEW_FILM_TITLE_LABEL = 300;    // text 658
constexpr int32_t SLOT_NEW_FILM_HEADING = 302;        // text 656, centred
constexpr int32_t SLOT_NEW_FILM_SUBHEADING = 303;     // text 657, centred
constexpr int32_t SLOT_NEW_FILM_SETTING_LABEL = 308;  // text 659
constexpr int32_t SLOT_NEW_FILM_SETTING = 309;        // the setting's name
constexpr int32_t SLOT_NEW_FILM_GENRES_LABEL = 310;   // text 660, on the first genre row
constexpr int32_t SLOT_NEW_FILM_LEVEL_WORDS = 332;    // + g: the level's word
constexpr int32_t SLOT_NEW_FILM_WEEKS_LABEL = 342;    // text 662
constexpr int32_t SLOT_NEW_FILM_WEEKS = 343;          // planned shooting weeks
constexpr int32_t SLOT_NEW_FILM_GRADE_LABEL = 344;    // text 661
constexpr int32_t SLOT_NEW_FILM_GRADE = 345;          // the grade's letter
constexpr int32_t SLOT_NEW_FILM_BUDGET_LABEL = 352;   // "Total Budget :"
constexpr int32_t SLOT_NEW_FILM_BUDGET = 353;         // the cap, or "Unlimited"
constexpr int32_t SLOT_NEW_FILM_GENRE_FRAMES = 370;   // + g
constexpr int32_t SLOT_NEW_FILM_GENRE_NAMES = 400;    // + g
constexpr int32_t SLOT_NEW_FILM_TITLE = 408;          // the plain title, made and hidden
constexpr int32_t SLOT_NEW_FILM_SETTING_BUTTON = 410;
constexpr int32_t SLOT_NEW_FILM_GENRE_UP = 411;    // + g
constexpr int32_t SLOT_NEW_FILM_GENRE_DOWN = 418;  // + g
constexpr int32_t SLOT_NEW_FILM_GO = 425;
constexpr int32_t SLOT_NEW_FILM_CANCEL = 426;
constexpr int32_t SLOT_NEW_FILM_NEXT = 427;  // the next-step button
constexpr int32_t SLOT_NEW_FILM_WEEKS_UP = 429;
constexpr int32_t SLOT_NEW_FILM_WEEKS_DOWN = 430;
constexpr int32_t SLOT_NEW_FILM_GRADE_UP = 431;
constexpr int32_t SLOT_NEW_FILM_GRADE_DOWN = 432;
constexpr int32_t SLOT_NEW_FILM_BUDGET_UP = 436;
constexpr int32_t SLOT_NEW_FILM_BUDGET_DOWN = 437;
constexpr int32_t SLOT_NEW_FILM_SEQUEL = 438;        // "Make a Sequel to %s": the sequel button
constexpr int32_t SLOT_NEW_FILM_INSTRUCTION = 779;   // the step's first instruction line
constexpr int32_t SLOT_NEW_FILM_INSTRUCTION2 = 780;  // and its second
constexpr int32_t SLOT_NEW_FILM_GENRE_ICONS = 805;   // + g
constexpr int32_t SLOT_NEW_FILM_WEEKS_FRAME = 843;
constexpr int32_t SLOT_NEW_FILM_LEVEL_SQUARES = 1918;  // + g
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_NEW_FILM_TITLE_LABEL, SLOT_NEW_FILM_SEQUEL));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_NEW_FILM_INSTRUCTION, SLOT_NEW_FILM_INSTRUCTION2));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_NEW_FILM_GENRE_ICONS,
                                         SLOT_NEW_FILM_GENRE_ICONS + GENRE_COUNT - 1));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_NEW_FILM_WEEKS_FRAME));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_NEW_FILM_LEVEL_SQUARES,
                                         SLOT_NEW_FILM_LEVEL_SQUARES + GENRE_COUNT - 1));

// The next-step button is the right half of this pair of page buttons
// (98 x 26, from the resource store).
inline constexpr char PAGE_BUTTONS_FILE[] = "interface\\lrbuts.tga";
// Every picture the panel loads besides the genre icons, the background
// first; the others come from the resource store.
inline constexpr const char* NEW_FILM_PANEL_PICTURES[] = {
    DEVELOPMENT_BACKGROUND_FILE, ROUND_NEXT_BUTTON_FILE, STEP_ARROWS_FILE,
    PAGE_BUTTONS_FILE,           GO_BUTTON_FILE,         CANCEL_BUTTON_FILE,
    "interface\\numsqrsb.tga",   "interface\\bar.tga",
};

// The plan's template: setting, grade and the steps' last one.
constexpr int32_t NEW_FILM_FIRST_SETTING = SETTING_CURRENT_DAY;
constexpr int32_t NEW_FILM_FIRST_GRADE = GRADE_B;
constexpr int32_t NEW_FILM_LAST_STEP = 4;
constexpr int32_t NEW_FILM_MOST_GENRE_LEVEL = LEVEL_TOTAL;

// The step shown: 0 when the panel is built, 1..4 after the next-step clicks.
extern int32_t g_newFilmStep;
// The setting chosen with the setting button (0..4), copied into the plan on
// every click.
extern int32_t g_newFilmSetting;
// The level 0..5 set for each genre with the arrows; zeroed when the panel is
// built.
extern int32_t g_newFilmGenreLevels[GENRE_COUNT];

// The plan's template: the whole plan zeroed, then the current day, grade B,
// no director, no screenwriter, no sequel (g_newFilmSetting follows).
void RESET_FILM_PLAN();
// The builder of SCREEN_NEW_FILM, and the office's hand-over with no film.
void BUILD_NEW_FILM_SCREEN();
// Its message handler: the title field, the controls of every step shown so
// far, GO and cancel.
void HANDLE_NEW_FILM_INPUT(int32_t message);
// The controls and instructions of g_newFilmStep.
void SHOW_NEW_FILM_STEP();
