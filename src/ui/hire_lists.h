// The list page of the seven hiring screens: eight rows of the free people of
// one profession (name, skill squares, fee and rating icon over a plain or a
// highlight frame), a window of eight moved one row at a time by two arrows,
// and, once somebody is hired for the current film, a panel with that person
// instead of the list. One table of the seven professions (g_hireLists) and
// one of the five hired panels (g_hiredPanels) drive every operation; the
// screens create the rows (MAKE_HIRE_LIST_ROW for the five with a fixed
// layout) and decide between the list and the panel.
//
// The In-Development Office's genre progress bars live here too.
#pragma once

#include <cstdint>

#include "game/records.h"

// ---- The seven lists, in the order of g_hireListScroll --------------------------------
constexpr int32_t HIRE_LIST_DIRECTOR = 0;
constexpr int32_t HIRE_LIST_SCREENWRITER = 1;
constexpr int32_t HIRE_LIST_ACTOR = 2;
constexpr int32_t HIRE_LIST_ACTRESS = 3;
constexpr int32_t HIRE_LIST_DOP = 4;
constexpr int32_t HIRE_LIST_EDITOR = 5;
constexpr int32_t HIRE_LIST_COMPOSER = 6;
constexpr int32_t HIRE_LIST_COUNT = 7;

constexpr int32_t HIRE_LIST_ROWS = 8;       // rows shown at a time
constexpr int32_t HIRE_FREE_CAPACITY = 50;  // room the free lists fill
constexpr float HIRE_ROW_STEP = 20.0f;      // rows are 20 pixels apart
constexpr float HIRE_ROW_HEIGHT = 18.0f;    // frames, squares and icons
constexpr float HIRE_COLUMN_STEP = 23.0f;   // skill squares, centre to centre

// The first list position each list shows in row 0; kept between visits,
// not saved.
extern int32_t g_hireListScroll[HIRE_LIST_COUNT];
// The person shown in each row of each list, as last drawn (INDEX_NONE at
// start). Rows below the end of a short list keep what they held; a pick
// checks that the person is still free before it offers anything.
extern int32_t g_hireListRows[HIRE_LIST_COUNT][HIRE_LIST_ROWS];

enum HireSkills : int32_t {
    HIRE_GENRE_SKILLS = 0,    // seven columns, GENRE_* order
    HIRE_SETTING_SKILLS = 1,  // five columns, SETTING_* order
};

enum HireIcon : int32_t {
    HIRE_TRAIT_ICON = 0,  // interface\person1..3.tga
    HIRE_SPEED_ICON = 1,  // interface\speed1..3.tga (editors and composers)
};

enum HireColours : int32_t {
    HIRE_WHITE = 0,  // USE_WHITE_TEXT_COLOURS
    HIRE_BLACK = 1,  // USE_BLACK_TEXT_COLOURS
    HIRE_RED = 2,    // USE_RED_TEXT_COLOURS (captions of the hired panels)
};

// Where a screen's builder puts the rows: row r at rowTop + 20r. A rowTop of
// 0 means the screen lays its rows out itself (the actors and actresses).
struct HireRowLayout {
    float rowTop;
    float frameX;
    float frameWidth;
    float nameX;
    float firstSquareX;  // the centre of column 0's square
    float feeX;
    float iconX;
};

// The slots of row r are these + r; the square of column c in row r is
// firstSquare + 8c + r, so one column's eight squares are consecutive.
struct HireRowSlots {
    int32_t plainFrame;  // 0: the rows have no frames
    int32_t highlightFrame;
    int32_t name;
    int32_t firstSquare;
    int32_t star;  // the star level's square; 0 none
    int32_t fee;
    int32_t icon;
};

// The screen's arrows, offer button and the offer's line ("for", then the
// picked name).
struct HireScreenSlots {
    int32_t previousArrow;
    int32_t nextArrow;
    int32_t offerButton;
    int32_t offerLine;
};

// One profession.
struct HireList {
    int32_t screen;
    int32_t (*listFree)(int32_t* out);  // out has room for HIRE_FREE_CAPACITY
    int32_t (*nextFree)(int32_t position);
    int32_t (*prevFree)(int32_t position);
    // INDEX_NONE when the film has nobody in the role; null: no pick.
    int32_t (*hasRole)(int32_t film) = nullptr;
    int32_t selection;  // the g_screenState entry of the pick; -1 none
    HireSkills skills;
    int32_t columns;
    HireColours colours;
    HireIcon icon;
    HireRowSlots rows;
    uint8_t nameShadow = 0;      // names drawn with a shadow (the Director's Building)
    uint8_t fillShowsRows = 0;   // the filler also shows name, fee and icon (directors)
    uint8_t fillSetsArrows = 0;  // the filler decides the arrows, hides the offer (writers)
    // Re-showing restarts at 0 instead of clamping (directors of photography).
    uint8_t showRestarts = 0;
    // The next arrow acts while scroll <= this; -1: while scroll < count - 8.
    int32_t nextArrowLast = -1;
    HireScreenSlots screenSlots = {};  // all 0 where the screen names them itself
    HireRowLayout layout;
};
extern const HireList g_hireLists[HIRE_LIST_COUNT];

// ---- The five hired panels ------------------------------------------------------------
constexpr int32_t HIRED_DIRECTOR = 0;
constexpr int32_t HIRED_SCREENWRITER = 1;
constexpr int32_t HIRED_DOP = 2;
constexpr int32_t HIRED_EDITOR = 3;
constexpr int32_t HIRED_COMPOSER = 4;
constexpr int32_t HIRED_PANEL_COUNT = 5;
constexpr int32_t SLOT_HIRED_CAPTION = 300;  // the screens' caption, rewritten by some panels

struct HiredPanel {
    int32_t list;  // the profession: skills and icon
    int32_t FilmRecord::*role;
    int32_t captionText;  // into SLOT_HIRED_CAPTION; 0 none
    HireColours captionColours;
    HireColours colours;  // everything else
    int32_t name;
    int32_t firstSquare;  // one square a column, consecutive
    int32_t frame;
    int32_t fee;
    int32_t icon;
};
extern const HiredPanel g_hiredPanels[HIRED_PANEL_COUNT];

// ---- Operations ----------------------------------------------------------------------
// The scroll position a list of count people shows from: a window reaching
// the end of a list shorter than 50 moves back to show a full last page, and
// never starts before 0 (so eight or fewer people start at 0).
int32_t CLAMP_HIRE_LIST_SCROLL(int32_t scroll, int32_t count);

// Creates row r of a list with a fixed layout for person (INDEX_NONE: an
// empty row, " " with no squares, a fee of 0 and the lowest rating): both
// frames (the highlight hidden), the name, the squares, the fee, the icon,
// and the row map entry. Lists whose screens lay out their rows are refused.
void MAKE_HIRE_LIST_ROW(int32_t list, int32_t row, int32_t person);

// Rewrites the eight rows from the scroll position (clamped first): plain
// frames, the pick's highlight while it can still be offered, name, squares,
// fee, icon and row map; rows at or past the end of a short list hide their
// name, squares, fee and icon, so no row shows a person twice.
void FILL_HIRE_LIST(int32_t list);
// Shows the rows again after HIDE_HIRE_LIST (the list state): frames by the
// pick, names with the text they last received, squares, fee and icon set
// again.
void SHOW_HIRE_LIST(int32_t list);
// Hides all eight rows: both frames, name, squares, fee and icon.
void HIDE_HIRE_LIST(int32_t list);
// The arrows: one row on or back when the list allows it, then filled again
// (whose clamp may keep the window where it was). 1 when it was filled.
int32_t HIRE_LIST_NEXT(int32_t list);
int32_t HIRE_LIST_PREVIOUS(int32_t list);

// The hired panel of g_currentFilm: the person in the panel's role field,
// which must be set (nothing happens otherwise). Hiding leaves the caption.
void SHOW_HIRED_PANEL(int32_t panel);
void HIDE_HIRED_PANEL(int32_t panel);

// The professions by name.
void FILL_DIRECTOR_LIST();
void FILL_SCREENWRITER_LIST();
void FILL_ACTOR_LIST();
void FILL_ACTRESS_LIST();
void FILL_DOP_LIST();
void FILL_EDITOR_LIST();
void FILL_COMPOSER_LIST();
void SHOW_DIRECTOR_LIST();
void SHOW_SCREENWRITER_LIST();
void SHOW_DOP_LIST();
void SHOW_EDITOR_LIST();
void SHOW_COMPOSER_LIST();
// The screenwriters' rows are the directors' slots, the composers' the
// editors': each pair hides the same sprites.
void HIDE_DIRECTOR_LIST();
void HIDE_SCREENWRITER_LIST();
void HIDE_DOP_LIST();
void HIDE_EDITOR_LIST();
void HIDE_COMPOSER_LIST();
void SHOW_HIRED_DIRECTOR();
void SHOW_HIRED_SCREENWRITER();
void SHOW_HIRED_DOP();
void SHOW_HIRED_EDITOR();
void SHOW_HIRED_COMPOSER();
void HIDE_HIRED_DIRECTOR();
void HIDE_HIRED_SCREENWRITER();
void HIDE_HIRED_DOP();
void HIDE_HIRED_EDITOR();
void HIDE_HIRED_COMPOSER();

// The In-Development Office's progress bar of each planned genre of
// g_currentFilm: slot 332 + g shows 18 pixels of the progress picture per
// whole level achieved, from its lower row once the planned level is
// reached; slots 325 + g and 332 + g are shown. Genres not planned are left.
constexpr int32_t SLOT_PROGRESS_PLANNED_FIRST = 325;
constexpr int32_t SLOT_PROGRESS_BAR_FIRST = 332;
void SHOW_GENRE_PROGRESS_BARS();
