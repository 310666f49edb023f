// The In-Development Office (screen 12): the player's current film as a
// development sheet (title, director, screenwriter, weeks in development,
// setting, the planned genre mix with the script's progress in each genre,
// grade, script grade, shooting weeks and the money spent against the budget
// cap) and, while the film is in development, the five actions on it: fire
// the director, fire the screenwriter, edit, scrap and finish the script.
// Finishing moves the film into pre-production. A player who owns no film at
// all gets the new-film panel in its place (g_screen stays 12).
//
// The sheet keeps no state of its own: every visit builds it from the film
// and REFRESH_OPEN_SCREEN redraws it after each week change and film switch.
// The new-film panel is laid out on the same slots and calls back into the
// office's routines when it is cancelled.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "ui/slots.h"

// ---- Slots, in the sheet's order ----------------------------------------------------
constexpr int32_t SLOT_OFFICE_TITLE_LABEL = 300;      // text 69, or "Sequel :" for a sequel
constexpr int32_t SLOT_OFFICE_DIRECTOR_LABEL = 302;   // text 70
constexpr int32_t SLOT_OFFICE_DIRECTOR = 303;         // the director's name
constexpr int32_t SLOT_OFFICE_WRITER_LABEL = 304;     // text 71
constexpr int32_t SLOT_OFFICE_WRITER = 305;           // the screenwriter's name
constexpr int32_t SLOT_OFFICE_AGE_LABEL = 306;        // text 72
constexpr int32_t SLOT_OFFICE_AGE = 307;              // weeks in development
constexpr int32_t SLOT_OFFICE_SETTING_LABEL = 308;    // text 73
constexpr int32_t SLOT_OFFICE_SETTING = 309;          // the setting's name
constexpr int32_t SLOT_OFFICE_GENRES_LABEL = 310;     // text 74, on the first genre row
constexpr int32_t SLOT_OFFICE_LEVEL_STRIPS = 325;     // + g: the planned level as squares
constexpr int32_t SLOT_OFFICE_PROGRESS_STRIPS = 332;  // + g: the script's progress over them
constexpr int32_t SLOT_OFFICE_STAGE_LINE = 341;       // the stage of a film past development
constexpr int32_t SLOT_OFFICE_WEEKS_LABEL = 342;      // text 77
constexpr int32_t SLOT_OFFICE_WEEKS = 343;            // planned shooting weeks
constexpr int32_t SLOT_OFFICE_GRADE_LABEL = 344;      // text 75
constexpr int32_t SLOT_OFFICE_GRADE = 345;            // the grade's letter
constexpr int32_t SLOT_OFFICE_SCRIPT_LABEL = 346;     // text 76
constexpr int32_t SLOT_OFFICE_SCRIPT_GRADE = 347;     // the grade the script supports
constexpr int32_t SLOT_OFFICE_BUDGET_LABEL = 350;     // text 78
constexpr int32_t SLOT_OFFICE_BUDGET = 351;           // money spent, and the cap
constexpr int32_t SLOT_OFFICE_GENRE_FRAMES = 370;     // + g: the genre row's frame
constexpr int32_t SLOT_OFFICE_GENRE_NAMES = 400;      // + g: the genre's name
constexpr int32_t SLOT_OFFICE_TITLE = 408;            // the plain title, made and hidden
// The set-up controls (made hidden; see SHOW_OFFICE_PLAN_CONTROLS).
constexpr int32_t SLOT_OFFICE_CONTINUE = 410;
constexpr int32_t SLOT_OFFICE_GENRE_UP = 411;    // + g
constexpr int32_t SLOT_OFFICE_GENRE_DOWN = 418;  // + g
constexpr int32_t SLOT_OFFICE_GO = 425;
constexpr int32_t SLOT_OFFICE_CANCEL = 426;
// The development buttons (made hidden; SHOW_DEVELOPMENT_BUTTONS shows them).
constexpr int32_t SLOT_OFFICE_FIRE_DIRECTOR = 427;
constexpr int32_t SLOT_OFFICE_FIRE_WRITER = 428;
constexpr int32_t SLOT_OFFICE_WEEKS_UP = 429;    // set-up
constexpr int32_t SLOT_OFFICE_WEEKS_DOWN = 430;  // set-up
constexpr int32_t SLOT_OFFICE_GRADE_UP = 431;    // set-up
constexpr int32_t SLOT_OFFICE_GRADE_DOWN = 432;  // set-up
constexpr int32_t SLOT_OFFICE_FINISH = 433;
constexpr int32_t SLOT_OFFICE_EDIT = 434;
constexpr int32_t SLOT_OFFICE_SCRAP = 435;
constexpr int32_t SLOT_OFFICE_HELP = 779;         // text 91 while the title is edited
constexpr int32_t SLOT_OFFICE_GENRE_ICONS = 805;  // + g
constexpr int32_t SLOT_OFFICE_WEEKS_FRAME = 843;
constexpr int32_t SLOT_OFFICE_GRADE_FRAME = 845;
constexpr int32_t SLOT_OFFICE_PROGRESS_LABEL = 910;  // "Progress"
constexpr int32_t SLOT_OFFICE_LEVEL_SQUARES = 1918;  // + g: the planned level's number
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_OFFICE_TITLE_LABEL, SLOT_OFFICE_SCRAP));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_OFFICE_HELP));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_OFFICE_GENRE_ICONS,
                                         SLOT_OFFICE_GENRE_ICONS + GENRE_COUNT - 1));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_OFFICE_WEEKS_FRAME, SLOT_OFFICE_GRADE_FRAME));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_OFFICE_PROGRESS_LABEL));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_OFFICE_LEVEL_SQUARES,
                                         SLOT_OFFICE_LEVEL_SQUARES + GENRE_COUNT - 1));
static_assert(SLOT_OFFICE_GENRE_NAMES + GENRE_COUNT <= SLOT_OFFICE_TITLE);

// ---- Pictures -----------------------------------------------------------------------------
// The office's background, which the new-film panel shares; read from its file.
inline constexpr char DEVELOPMENT_BACKGROUND_FILE[] = "interface\\indevs.jpt";
// The office's buttons and strips, from the resource store (texture sizes).
inline constexpr char FIRE_BUTTON_FILE[] = "interface\\fire.tga";              // 64 x 26
inline constexpr char FINISH_SCRIPT_BUTTON_FILE[] = "interface\\escript.tga";  // 134 x 26
inline constexpr char SCRAP_SCRIPT_BUTTON_FILE[] = "interface\\kscript.tga";   // 134 x 26
inline constexpr char EDIT_SCRIPT_BUTTON_FILE[] = "interface\\edscript.tga";   // 134 x 26
inline constexpr char ROUND_NEXT_BUTTON_FILE[] = "interface\\continue.tga";    // 18 x 18
inline constexpr char STEP_ARROWS_FILE[] = "interface\\arrows.tga";            // 72 x 18
inline constexpr char GO_BUTTON_FILE[] = "interface\\go.tga";                  // 64 x 26
inline constexpr char CANCEL_BUTTON_FILE[] = "interface\\cancel.tga";          // 102 x 26
inline constexpr char PROGRESS_STRIP_FILE[] = "interface\\progress.tga";       // 90 x 36
// Every picture the office loads besides the genre icons, the background
// first.
inline constexpr const char* DEVELOPMENT_OFFICE_PICTURES[] = {
    DEVELOPMENT_BACKGROUND_FILE,
    FIRE_BUTTON_FILE,
    FINISH_SCRIPT_BUTTON_FILE,
    SCRAP_SCRIPT_BUTTON_FILE,
    EDIT_SCRIPT_BUTTON_FILE,
    ROUND_NEXT_BUTTON_FILE,
    STEP_ARROWS_FILE,
    GO_BUTTON_FILE,
    CANCEL_BUTTON_FILE,
    "interface\\numsqrsb.tga",
    PROGRESS_STRIP_FILE,
    "interface\\bar.tga",
};

// The store's name of a genre's icon: "interface\" and the genre's icon file.
void GENRE_ICON_FILE(int32_t genre, char* out, size_t outSize);

// The extra cost of one edit of the script, booked as development outgoings.
constexpr int32_t SCRIPT_EDIT_COST = 150000;
// What firing adds to the fired person's fee.
constexpr int32_t FIRED_DIRECTOR_FEE_RISE = 250000;
constexpr int32_t FIRED_WRITER_FEE_RISE = 50000;
// The title field's limit on this sheet and on the new-film panel.
constexpr int32_t FILM_TITLE_CAPACITY = 20;

// ---- The screen ---------------------------------------------------------------------------
// The builder of SCREEN_IN_DEVELOPMENT_OFFICE; with no film of the player's
// in any slot it hands over to BUILD_NEW_FILM_SCREEN.
void BUILD_IN_DEVELOPMENT_OFFICE_SCREEN();
// Its message handler: the top bar first, the title field and the five
// buttons, the global keys last.
void HANDLE_IN_DEVELOPMENT_OFFICE_INPUT(int32_t message);
// The screen's line of REFRESH_OPEN_SCREEN: for the player's film, the sheet,
// the progress bars and the buttons.
void REFRESH_IN_DEVELOPMENT_OFFICE();

// Every value of the sheet from g_currentFilm; nothing while the player has
// no film past stage 0.
void SHOW_DEVELOPMENT_PANEL();
// For the player's film: the five buttons hidden, then in development the
// fire button of each role filled with the edit and scrap buttons, and the
// finish button once both roles are filled.
void SHOW_DEVELOPMENT_BUTTONS();
// The stage line: the stage of a player's film past development, else hidden.
void SHOW_STAGE_LINE();
// The set-up controls hidden, the plain title shown and hidden, and the
// director's and screenwriter's lines rewritten: the new-film panel's cancel
// and the office's own set-up cases.
void CLOSE_FILM_PLAN_CONTROLS();

// ---- Kept for completeness (nothing calls them) -----------------------------------------
// A new film set up inside the office: the plan reset, the genre, weeks and
// grade arrows shown with the cancel button, GO once the plan has a genre.
// The handler's cases for the weeks and grade arrows, GO and cancel serve it.
void SHOW_OFFICE_PLAN_CONTROLS();
// The five development buttons hidden.
void HIDE_DEVELOPMENT_BUTTONS();
// The previous slot shown when the player owns a film in a lower table slot
// than film, the next slot when in a higher one; each hidden otherwise.
void SHOW_FILM_STEP_ARROWS(int32_t film, int32_t previousSlot, int32_t nextSlot);
// The weeks in development (text 506), then the progress bars.
void SHOW_DEVELOPMENT_WEEKS();
