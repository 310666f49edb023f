/*
 * Runs the two screens where a film gets its director or its screenwriter, both through one set of
 * functions steered by a constant CrewHut description. The builder draws every part once and ends
 * by showing either the list of free people or the panel of the person already hired. A click on a
 * name stores the person in g_screenState and brings up the offer; a click on the offer reads that
 * person back, asks them and, on a yes, writes the film's role. The refresh functions rewrite the
 * slots the builder drew, so the builder has to run first.
 */
#include "ui/crew_huts.h"

#include <cstdio>

#include "core/lot_records.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/hiring.h"
#include "game/tables.h"
#include "lot/lot_characters.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/confirm_dialog.h"
#include "ui/global_input.h"
#include "ui/hire_lists.h"
#include "ui/modes.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

// The last level slot is computed from GENRE_COUNT, so a new genre widens the checked range and a
// clash stops the build instead of overwriting another sprite.
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_CREW_CAPTION,
                                         SLOT_CREW_FIRST_LEVEL + GENRE_COUNT - 1));
// HandleInput hit-tests this same range, so a part that must answer the mouse needs its slot
// between these two ends.
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(SLOT_CREW_FIRST_NAME, SLOT_CREW_PREVIOUS));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_CREW_FEE_LABEL) &&
              SLOT_FREE_FOR_SCREEN(SLOT_CREW_RATING_LABEL));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_CREW_HIRED_FEE) &&
              SLOT_FREE_FOR_SCREEN(SLOT_CREW_HIRED_ICON));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_CREW_OFFER_LINE) &&
              SLOT_FREE_FOR_SCREEN(SLOT_CREW_FILM_ROW));
static_assert(SLOT_FREE_FOR_SCREEN(SLOT_CREW_HIRED_FRAME) &&
              SLOT_FREE_FOR_SCREEN(SLOT_CREW_HIRED_NAME));

constexpr int32_t kRefusalScreen =
    SCREEN_DIRECTORS_BUILDING;  // the code of the director's refusal texts
constexpr char kOfferLine[] = "for";
constexpr char kInterfaceFolder[] = "interface\\";  // the genre pictures' folder
constexpr char kNoHiredName[] = ".";
constexpr int32_t kOfferWidth = 80;
constexpr int32_t kOfferHeight = 26;
constexpr int32_t kArrowsWidth = 72;
constexpr float kCell = HIRE_ROW_HEIGHT;  // arrows, genre pictures, squares
// The next arrow's cell runs from 54 to 54 + kCell, so in a strip of kArrowsWidth 72 a cell may be
// at most 18 wide.
constexpr float kPreviousCell = 18.0f;    // the arrow strip's cells, from the left
constexpr float kNextCell = 54.0f;
constexpr size_t kTextSize = 260;
constexpr int32_t kTextNoGrade = 112;       // the builder's "no grade yet"
constexpr int32_t kTextPanelNoGrade = 442;  // the refresh's

// The screen's own state, cleared by its builder.
struct CrewHutState {
    // Used for the directors alone: Pick writes it and OfferDirector reads it after a refusal.
    int32_t pickedRow;    // the row last clicked (a refusal redraws the frames by it)
    // A slot number, not a row. 0 can stand for none because the hit test also gives 0 for nothing
    // and no name uses that slot.
    int32_t hoveredName;  // the name drawn in the hover colours, 0 none
};
// The changing state is kept out of the constant descriptions, which point to it, so that the two
// screens never share a hovered name or a picked row.
CrewHutState s_directors = {};
CrewHutState s_writers = {};

// One label: the slot it is drawn in, the id of its language text and its left-aligned position.
struct TextAt {
    int32_t slot;
    int32_t text;
    float x;
    float y;
};

struct At {
    float x;
    float y;
};

// A row: its left edge and line, its frame's width, and the centre of its
// first square.
struct RowAt {
    float x;
    float y;
    float width;
    float firstSquareX;
};

// One of the two screens: what it hires and where its parts lie.
struct CrewHut {
    // Indexes g_hireLists, g_hireListScroll and g_hireListRows alike, so the three must keep the
    // same order.
    int32_t list;   // HIRE_LIST_*
    int32_t panel;  // HIRED_*
    // The film field this hut fills. RoleOf reads it and TakeOn writes it through this pointer to
    // member, which lets one function serve both jobs.
    int32_t FilmRecord::*role;
    int32_t (*isFree)(int32_t person);
    const char* background;
    // Also serves as the screen's identity: HandleInput compares it with g_messageHandler, so it
    // must be the very function that forwards to HandleInput with this hut.
    MessageHandler handler;
    CrewHutState* state;
    bool directors;  // the Director's Building's ways (below)
    int32_t captionText;
    // The builder's caption once the role is taken; ShowPanel uses the separate panelCaption pair
    // below.
    int32_t captionHiredText;
    At caption;
    TextAt labels[4];  // film, genres, fee, rating
    At filmValue;
    At genres;  // the first genre picture's top left, the others 23 apart
    RowAt filmRow;
    RowAt hiredRow;
    int32_t hiredFeeText;
    // These two give x alone; the line comes from hiredRow.y, so moving the hired row moves the
    // fee and the icon with it.
    float hiredFeeX;
    float hiredIconX;
    float arrowsX;
    float previousY;
    float nextY;
    At offer;
    At offerLine;
    // The captions ShowPanel writes over the one the builder drew, chosen by whether the role is
    // filled.
    int32_t panelCaptionHired;
    int32_t panelCaptionNone;
};

// The Director's Building's ways: everything white, names and the hired name
// shadowed, the grade as the film's value, rows made only for the listed
// directors, the arrows decided with the page, names lit only once the film
// has a screenwriter, and a refusal to answer.
const CrewHut kDirectorsBuilding = {
    .list = HIRE_LIST_DIRECTOR,
    .panel = HIRED_DIRECTOR,
    .role = &FilmRecord::director,
    .isFree = IS_DIRECTOR_FREE,
    .background = DIRECTORS_BUILDING_BACKGROUND,
    .handler = HANDLE_DIRECTORS_BUILDING_INPUT,
    .state = &s_directors,
    .directors = true,
    .captionText = 105,
    .captionHiredText = 106,
    .caption = {150.0f, 226.0f},
    .labels = {{SLOT_CREW_FILM_LABEL, 107, 90.0f, 280.0f},
               {SLOT_CREW_GENRES_LABEL, 108, 90.0f, 300.0f},
               {SLOT_CREW_FEE_LABEL, 109, 436.0f, 280.0f},
               {SLOT_CREW_RATING_LABEL, 110, 436.0f, 300.0f}},
    .filmValue = {253.0f, 280.0f},
    .genres = {271.0f, 300.0f},
    .filmRow = {90.0f, 320.0f, 440.0f, 280.0f},
    .hiredRow = {90.0f, 340.0f, 440.0f, 280.0f},
    .hiredFeeText = 111,
    .hiredFeeX = 436.0f,
    .hiredIconX = 511.0f,
    .arrowsX = 540.0f,
    .previousY = 360.0f,
    .nextY = 500.0f,
    .offer = {90.0f, 520.0f},
    .offerLine = {185.0f, 523.0f},
    .panelCaptionHired = 440,
    .panelCaptionNone = 441,
};

// The Hut's ways: red captions over black values, the setting as the film's value, every row made
// at once and then filled, names lit on any film of the player's, and no refusal message opened
// from here.
const CrewHut kScriptwritersHut = {
    .list = HIRE_LIST_SCREENWRITER,
    .panel = HIRED_SCREENWRITER,
    .role = &FilmRecord::screenwriter,
    .isFree = IS_SCREENWRITER_FREE,
    .background = SCRIPTWRITERS_HUT_BACKGROUND,
    .handler = HANDLE_SCRIPTWRITERS_HUT_INPUT,
    .state = &s_writers,
    .directors = false,
    .captionText = 113,
    .captionHiredText = 114,
    .caption = {100.0f, 200.0f},
    .labels = {{SLOT_CREW_FILM_LABEL, 115, 100.0f, 240.0f},
               {SLOT_CREW_GENRES_LABEL, 116, 100.0f, 260.0f},
               {SLOT_CREW_FEE_LABEL, 117, 429.0f, 240.0f},
               {SLOT_CREW_RATING_LABEL, 118, 429.0f, 260.0f}},
    .filmValue = {187.0f, 240.0f},
    .genres = {261.0f, 260.0f},
    .filmRow = {90.0f, 280.0f, 435.0f, 270.0f},
    .hiredRow = {100.0f, 300.0f, 425.0f, 270.0f},
    .hiredFeeText = 119,
    .hiredFeeX = 429.0f,
    .hiredIconX = 504.0f,
    .arrowsX = 530.0f,
    .previousY = 320.0f,
    .nextY = 460.0f,
    .offer = {100.0f, 490.0f},
    .offerLine = {185.0f, 493.0f},
    .panelCaptionHired = 443,
    .panelCaptionNone = 444,
};

// ---- Helpers ---------------------------------------------------------------------------

const FilmRecord* CurrentFilm() {
    // Null when g_currentFilm is no valid index, so callers test the pointer before they read the
    // film.
    return IS_FILM_INDEX(g_currentFilm) ? &g_films[g_currentFilm] : nullptr;
}

// False both for no film and for a rival's film, which the callers treat alike. Owner 0 is the
// player.
bool PlayerFilm() {
    const FilmRecord* film = CurrentFilm();
    return film != nullptr && film->owner == 0;
}

// Counts the player's films whichever film is current, so it can be true while PlayerFilm is false
// because a rival's film is being looked at.
bool PlayerOwnsAFilm() {
    return COUNT_FILMS_OF(0) > 0;
}

// The current film's person in the hut's role, INDEX_NONE when none.
int32_t RoleOf(const CrewHut& hut) {
    const FilmRecord* film = CurrentFilm();
    return film != nullptr ? film->*hut.role : INDEX_NONE;
}

// The list's own query answers here, with INDEX_NONE meaning that nobody holds the role yet.
bool RoleOpen(const CrewHut& hut) {
    return g_hireLists[hut.list].hasRole(g_currentFilm) == INDEX_NONE;
}

// Gives the index into g_screenState where the picked person is kept, not the person.
int32_t Selection(const CrewHut& hut) {
    return g_hireLists[hut.list].selection;
}

// Captions: white on the Director's Building, red on the Hut; values and
// rows: white there, black here.
void UseCaptionColours(const CrewHut& hut) {
    if (hut.directors) {
        USE_WHITE_TEXT_COLOURS();
    } else {
        USE_RED_TEXT_COLOURS();
    }
}

// The scheme stays current for the texts drawn afterwards, so it has to be chosen before the draw
// calls, and again after captions when values follow.
void UseValueColours(const CrewHut& hut) {
    if (hut.directors) {
        USE_WHITE_TEXT_COLOURS();
    } else {
        USE_BLACK_TEXT_COLOURS();
    }
}

// The buffer is taken as a reference to an array, so sizeof(out) is the full 260; a plain pointer
// parameter would make it the size of a pointer.
void LanguageText(int32_t id, char (&out)[kTextSize]) {
    FORMAT_PLAIN_TEXT(out, sizeof(out), id);
}

void DrawLanguageText(int32_t slot, float x, float y, int32_t id) {
    char text[kTextSize];
    LanguageText(id, text);
    DRAW_SPRITE_TEXT(slot, x, y, FONT_F, text, ALIGN_LEFT);
}

// Changes the text of a slot that is already drawn, hence no position or font here.
void UpdateLanguageText(int32_t slot, int32_t id) {
    char text[kTextSize];
    LanguageText(id, text);
    UPDATE_SPRITE_TEXT(slot, text);
}

// The film's value beside the first label: the grade letter (noneText when
// the film has no grade) or the setting name (" " when it has none).
void FilmValue(const CrewHut& hut, int32_t noneText, char (&out)[kTextSize]) {
    const FilmRecord* film = CurrentFilm();
    if (hut.directors) {
        // The range test guards the index into g_gradeNames: a grade outside GRADE_Z..GRADE_A
        // takes noneText, as does having no film.
        if (film != nullptr && film->grade >= GRADE_Z && film->grade <= GRADE_A) {
            COPY_TEXT_BOUNDED(out, sizeof(out), g_gradeNames[film->grade]);
        } else {
            LanguageText(noneText, out);
        }
        return;
    }
    // The same guard for g_settingNames. noneText plays no part on this path.
    const bool set = film != nullptr && film->setting >= 0 && film->setting < SETTING_COUNT;
    COPY_TEXT_BOUNDED(out, sizeof(out), set ? g_settingNames[film->setting] : " ");
}

// Without a film the level is 0, so the squares can still be drawn.
int32_t PlannedLevel(int32_t genre) {
    const FilmRecord* film = CurrentFilm();
    return film != nullptr ? film->genreLevels[genre] : 0;
}

// The button and its line are hidden rather than rebuilt, so Pick can show them again with a new
// name.
void HideOffer() {
    HIDE_SPRITE(SLOT_CREW_OFFER);
    HIDE_SPRITE(SLOT_CREW_OFFER_LINE);
}

// One of a row's two frames, neither clickable.
void FrameRow(const CrewHut& hut, int32_t row, bool highlighted) {
    // The two frames lie in separate runs of slots, each indexed by row: highlighting row 3 hides
    // plainFrame + 3 and shows highlightFrame + 3. Hiding one whenever the other is shown keeps a
    // single frame per row on screen.
    const HireList& list = g_hireLists[hut.list];
    HIDE_SPRITE((highlighted ? list.rows.plainFrame : list.rows.highlightFrame) + row);
    SHOW_SPRITE_DISABLED((highlighted ? list.rows.highlightFrame : list.rows.plainFrame) + row);
}

void FrameAllRows(const CrewHut& hut, bool highlighted) {
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        FrameRow(hut, row, highlighted);
    }
}

// ---- Building ---------------------------------------------------------------------------

void BeginScreen(const CrewHut& hut) {
    *hut.state = {};
    // Switching films is open until Pick brings up an offer; either answer to the offer opens it
    // again.
    g_filmSwitchAllowed = 1;
    // Drops a person picked on an earlier visit, so that the screen starts without a selection.
    g_screenState[Selection(hut)] = INDEX_NONE;
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, hut.background);
    SET_MESSAGE_HANDLER(hut.handler);
    DRAW_HUD();
}

void DrawCaptions(const CrewHut& hut) {
    UseCaptionColours(hut);
    DrawLanguageText(SLOT_CREW_CAPTION, hut.caption.x, hut.caption.y,
                     !RoleOpen(hut) ? hut.captionHiredText : hut.captionText);
    for (const TextAt& label : hut.labels) {
        DrawLanguageText(label.slot, label.x, label.y, label.text);
    }
    UseValueColours(hut);
    // The fee text and the icon are made now and hidden, because DecidePage settles only at the
    // end whether the hired state is shown.
    DrawLanguageText(SLOT_CREW_HIRED_FEE, hut.hiredFeeX, hut.hiredRow.y, hut.hiredFeeText);
    HIDE_SPRITE(SLOT_CREW_HIRED_FEE);
    g_imageWidth = static_cast<int32_t>(kCell);
    g_imageHeight = static_cast<int32_t>(kCell);
    LOAD_SPRITE_IMAGE(SLOT_CREW_HIRED_ICON, hut.hiredIconX, hut.hiredRow.y, kCell, kCell,
                      TRAIT_ICON_FILES[2], MAKE_SOURCE_RECT(0.0f, 0.0f, kCell, kCell),
                      IMAGE_FROM_STORE);
    HIDE_SPRITE(SLOT_CREW_HIRED_ICON);
}

// The genre pictures; then, once the player owns a film, the film's value,
// the film row's frame and its planned levels.
void DrawFilmPart(const CrewHut& hut) {
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        // The folder's sizeof already counts a terminator, so folder, a full name field and the
        // final zero always fit. The precision in %.*s stops reading at the field's end, even if a
        // name fills it without a terminator.
        char file[sizeof(kInterfaceFolder) + sizeof(g_genreIconFiles[0])];
        std::snprintf(file, sizeof(file), "%s%.*s", kInterfaceFolder,
                      static_cast<int>(sizeof(g_genreIconFiles[0])), g_genreIconFiles[genre]);
        g_imageWidth = static_cast<int32_t>(kCell);
        g_imageHeight = static_cast<int32_t>(kCell);
        // The step is added per genre: in the Director's Building genre 2 lies at 271 + 2 * 23 =
        // 317.
        LOAD_SPRITE_IMAGE(SLOT_CREW_FIRST_GENRE + genre,
                          hut.genres.x + HIRE_COLUMN_STEP * static_cast<float>(genre), hut.genres.y,
                          kCell, kCell, file, MAKE_SOURCE_RECT(0.0f, 0.0f, kCell, kCell),
                          IMAGE_FROM_STORE);
    }
    if (!PlayerOwnsAFilm()) {
        return;
    }
    char value[kTextSize];
    FilmValue(hut, kTextNoGrade, value);
    UseValueColours(hut);
    if (hut.directors) {
        DRAW_PLAIN_SPRITE_TEXT(SLOT_CREW_FILM_VALUE, hut.filmValue.x, hut.filmValue.y, FONT_F,
                               value, ALIGN_LEFT);
    } else {
        DRAW_SPRITE_TEXT(SLOT_CREW_FILM_VALUE, hut.filmValue.x, hut.filmValue.y, FONT_F, value,
                         ALIGN_LEFT);
    }
    MAKE_ROW_BAR(SLOT_CREW_FILM_ROW, hut.filmRow.x, hut.filmRow.y, hut.filmRow.width, kCell);
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        // Levels use the same column step as the pictures above but start from the row's own first
        // square, so each number stays in its genre's column.
        SHOW_NUMBER_SQUARE(SLOT_CREW_FIRST_LEVEL + genre, PlannedLevel(genre),
                           hut.filmRow.firstSquareX + HIRE_COLUMN_STEP * static_cast<float>(genre),
                           hut.filmRow.y);
    }
}

void DrawArrowsAndOffer(const CrewHut& hut) {
    // These globals hold the size of the whole strip, while the source rectangle cuts one cell out
    // of it. They are set before each load, as the offer button below needs other values.
    g_imageWidth = kArrowsWidth;
    g_imageHeight = static_cast<int32_t>(kCell);
    LOAD_SPRITE_IMAGE(
        SLOT_CREW_PREVIOUS, hut.arrowsX, hut.previousY, kCell, kCell, CREW_ARROWS_FILE,
        MAKE_SOURCE_RECT(kPreviousCell, 0.0f, kPreviousCell + kCell, kCell), IMAGE_FROM_STORE);
    g_imageWidth = kArrowsWidth;
    g_imageHeight = static_cast<int32_t>(kCell);
    LOAD_SPRITE_IMAGE(SLOT_CREW_NEXT, hut.arrowsX, hut.nextY, kCell, kCell, CREW_ARROWS_FILE,
                      MAKE_SOURCE_RECT(kNextCell, 0.0f, kNextCell + kCell, kCell),
                      IMAGE_FROM_STORE);
    g_imageWidth = kOfferWidth;
    g_imageHeight = kOfferHeight;
    LOAD_SPRITE_IMAGE(SLOT_CREW_OFFER, hut.offer.x, hut.offer.y, kOfferWidth, kOfferHeight,
                      CREW_OFFER_BUTTON_FILE,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, kOfferWidth, kOfferHeight), 0);
    UseValueColours(hut);
    // The text drawn here is a placeholder: Pick replaces it with the person's name before the
    // line is shown.
    DRAW_PLAIN_SPRITE_TEXT(SLOT_CREW_OFFER_LINE, hut.offerLine.x, hut.offerLine.y, FONT_F,
                           kOfferLine, ALIGN_LEFT);
    HideOffer();
}

// The hired row: its frame, and the film's person with their skills, or a
// placeholder the page state hides.
void DrawHiredRow(const CrewHut& hut) {
    MAKE_ROW_BAR(SLOT_CREW_HIRED_FRAME, hut.hiredRow.x, hut.hiredRow.y, hut.hiredRow.width, kCell);
    const PersonRecord* hired = PERSON_OR_NONE(RoleOf(hut));
    UseValueColours(hut);
    const char* name = hired != nullptr ? hired->name : kNoHiredName;
    if (hut.directors) {
        DRAW_SPRITE_TEXT(SLOT_CREW_HIRED_NAME, hut.hiredRow.x, hut.hiredRow.y, FONT_F, name,
                         ALIGN_LEFT);
    } else {
        DRAW_PLAIN_SPRITE_TEXT(SLOT_CREW_HIRED_NAME, hut.hiredRow.x, hut.hiredRow.y, FONT_F, name,
                               ALIGN_LEFT);
    }
    // The squares go into the hired panel's own slots, starting at the one its table names, and
    // show 0 when nobody is hired.
    const int32_t firstSquare = g_hiredPanels[hut.panel].firstSquare;
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        SHOW_NUMBER_SQUARE(firstSquare + genre, hired != nullptr ? hired->genreSkills[genre] : 0,
                           hut.hiredRow.firstSquareX + HIRE_COLUMN_STEP * static_cast<float>(genre),
                           hut.hiredRow.y);
    }
}

// The list state (nobody hired, or a rival's film) or the hired state.
void DecidePage(const CrewHut& hut) {
    // A rival's film always gets the list, even when its role is filled, because the first test
    // already decides.
    if (!PlayerFilm() || RoleOpen(hut)) {
        HIDE_HIRE_LIST(hut.list);
        SHOW_HIRE_LIST(hut.list);
        HIDE_HIRED_PANEL(hut.panel);
        // The Hut's arrows were settled by FILL_HIRE_LIST during building, so only the Director's
        // Building sets them here.
        if (hut.directors) {
            SHOW_SPRITE(SLOT_CREW_NEXT);
            SHOW_SPRITE(SLOT_CREW_PREVIOUS);
        }
        return;
    }
    HIDE_HIRE_LIST(hut.list);
    SHOW_HIRED_PANEL(hut.panel);
    if (hut.directors) {
        HIDE_SPRITE(SLOT_CREW_NEXT);
        HIDE_SPRITE(SLOT_CREW_PREVIOUS);
    }
}

void BuildScreen(const CrewHut& hut) {
    // The order matters at both ends: BeginScreen resets the state and lays the background first,
    // and DecidePage comes last because it shows and hides what the steps between have made.
    BeginScreen(hut);
    DrawCaptions(hut);
    DrawFilmPart(hut);
    DrawArrowsAndOffer(hut);
    DrawHiredRow(hut);
    UseValueColours(hut);
    if (hut.directors) {
        // Rows only for the directors listed.
        int32_t people[HIRE_FREE_CAPACITY];
        const int32_t count = g_hireLists[hut.list].listFree(people);
        // A reference to the shared scroll position, so the clamped value is stored back and later
        // paging starts from it.
        int32_t& scroll = g_hireListScroll[hut.list];
        scroll = CLAMP_HIRE_LIST_SCROLL(scroll, count);
        // Stops at the last row or the last person, whichever comes first: with scroll 5 and 9
        // people, rows 0 to 3 are made.
        for (int32_t row = 0; row < HIRE_LIST_ROWS && scroll + row < count; ++row) {
            MAKE_HIRE_LIST_ROW(hut.list, row, people[scroll + row]);
        }
    } else {
        // Every row, empty, then filled; the filler also decides the arrows.
        for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
            MAKE_HIRE_LIST_ROW(hut.list, row, INDEX_NONE);
        }
        FILL_HIRE_LIST(hut.list);
    }
    DecidePage(hut);
    UseValueColours(hut);
}

// ---- Input -------------------------------------------------------------------------------

// Names light up only where a pick could follow: on the player's film (and,
// in the Director's Building, once the film has a screenwriter).
bool NamesLight(const CrewHut& hut) {
    // Decides the hover look and the hand cursor over names only; Pick makes its own tests when a
    // name is clicked.
    if (!PlayerFilm()) {
        return false;
    }
    return !hut.directors || HAS_SCREENWRITER(g_currentFilm) != INDEX_NONE;
}

void Hover(const CrewHut& hut, int32_t slot) {
    CrewHutState& state = *hut.state;
    UseValueColours(hut);
    const bool name = slot >= SLOT_CREW_FIRST_NAME && slot <= SLOT_CREW_LAST_NAME;
    // Off the names, the lit one goes back to normal. Any other slot hit, such as an arrow or the
    // offer, still gets the hand; 0 means that nothing was hit.
    if (!name) {
        if (state.hoveredName != 0) {
            UNHIGHLIGHT_SPRITE(state.hoveredName);
            state.hoveredName = 0;
        }
        if (slot != 0) {
            SHOW_HAND_CURSOR(g_handCursor);
        }
        return;
    }
    // Moving straight from one name to another restores the old one first. Staying on the same
    // name skips this.
    if (state.hoveredName != 0 && state.hoveredName != slot) {
        UNHIGHLIGHT_SPRITE(state.hoveredName);
        state.hoveredName = 0;
    }
    if (NamesLight(hut)) {
        HIGHLIGHT_SPRITE(slot);
        state.hoveredName = slot;
        SHOW_HAND_CURSOR(g_handCursor);
    }
}

void Pick(const CrewHut& hut, int32_t row) {
    const int32_t person = g_hireListRows[hut.list][row];
    // Stored before any test, so the selection changes even when no offer follows. The offer
    // functions take the person from here.
    g_screenState[Selection(hut)] = person;
    if (hut.directors) {
        hut.state->pickedRow = row;
    }
    const bool free = hut.isFree(person) != 0;
    // An offer needs all three: a free person, a film of the player's and an open role. A free
    // person whose role is already filled leaves the offer and the Back button as they were.
    if (free && PlayerOwnsAFilm() && RoleOpen(hut)) {
        UseValueColours(hut);
        // Names 500..506 back to normal; the last row's is not among them.
        for (int32_t slot = SLOT_CREW_FIRST_NAME; slot < SLOT_CREW_LAST_NAME; ++slot) {
            UNHIGHLIGHT_SPRITE(slot);
        }
        // Has to follow the loop, which would otherwise put the picked name back to normal. The
        // frames below go in the same order: all plain, then the picked one highlighted.
        HIGHLIGHT_SPRITE(SLOT_CREW_FIRST_NAME + row);
        SHOW_SPRITE(SLOT_CREW_OFFER);
        UPDATE_SPRITE_TEXT(SLOT_CREW_OFFER_LINE, g_people[person].name);
        SHOW_SPRITE(SLOT_CREW_OFFER_LINE);
        FrameAllRows(hut, false);
        FrameRow(hut, row, true);
        // While an offer is up, the film cannot be switched nor the screen left by Back, so the
        // answer applies to the film the person was picked for.
        g_filmSwitchAllowed = 0;
        SET_BACK_BUTTON_ENABLED(0);
    } else if (!free) {
        // Picking someone who is not free withdraws the offer of an earlier pick and gives the
        // Back button back.
        HideOffer();
        SET_BACK_BUTTON_ENABLED(1);
    }
}

// The person joins the film: the field, the status, the lot's figure, and
// the page goes from the list to the hired panel.
void TakeOn(const CrewHut& hut, int32_t person, int32_t lotSlot) {
    // Indexes g_films directly, so g_currentFilm must be a valid film by the time an offer is
    // accepted.
    FilmRecord& film = g_films[g_currentFilm];
    film.*hut.role = person;
    g_people[person].status = STATUS_HIRED;
    HideOffer();
    SET_BACK_BUTTON_ENABLED(1);
    // The person's figure is sent back only while the 3D lot is active.
    if (g_lot3dActive) {
        RETURN_STAFF_TO_BUILDING(lotSlot);
    }
}

// Gives the same end state as the hired branch of DecidePage, except that the arrows are hidden
// for both huts.
void ShowHired(const CrewHut& hut) {
    HIDE_HIRE_LIST(hut.list);
    HIDE_SPRITE(SLOT_CREW_NEXT);
    HIDE_SPRITE(SLOT_CREW_PREVIOUS);
    SHOW_HIRED_PANEL(hut.panel);
}

void OfferDirector(const CrewHut& hut) {
    const int32_t person = g_screenState[Selection(hut)];
    // Any answer other than 0 is a yes.
    if (ASK_DIRECTOR(person, g_currentFilm) != 0) {
        TakeOn(hut, person, LOT_SLOT_DIRECTOR);
        // A script already in development loses a quarter of its progress
        // when its director arrives.
        for (float& achieved : g_films[g_currentFilm].genreAchieved) {
            if (achieved > 0.0f) {
                achieved -= achieved / 4.0f;
            }
        }
        ShowHired(hut);
    } else {
        HideOffer();
        SET_BACK_BUTTON_ENABLED(1);
        FrameAllRows(hut, true);
        FrameRow(hut, hut.state->pickedRow, false);
        // Comes after the buttons and frames are put right, because the dialog saves the clickable
        // flags when it opens and restores exactly those when it closes. A change made later would
        // be lost on closing.
        SHOW_REFUSAL_MESSAGE(kRefusalScreen);
    }
    // Reached after a yes and a no alike, lifting the block that Pick set.
    g_filmSwitchAllowed = 1;
}

void OfferScreenwriter(const CrewHut& hut) {
    const int32_t person = g_screenState[Selection(hut)];
    // Unlike a director, a new screenwriter costs the film none of its progress.
    if (ASK_SCREENWRITER(person, g_currentFilm) != 0) {
        TakeOn(hut, person, LOT_SLOT_SCREENWRITER);
        ShowHired(hut);
    }
    g_filmSwitchAllowed = 1;
}

void Click(const CrewHut& hut, int32_t slot) {
    if (slot >= SLOT_CREW_FIRST_NAME && slot <= SLOT_CREW_LAST_NAME) {
        // The distance from the first name slot is the row: slot 502 gives row 2.
        Pick(hut, slot - SLOT_CREW_FIRST_NAME);
    } else if (slot == SLOT_CREW_OFFER) {
        if (hut.directors) {
            OfferDirector(hut);
        } else {
            OfferScreenwriter(hut);
        }
    } else if (slot == SLOT_CREW_NEXT) {
        HIRE_LIST_NEXT(hut.list);
    } else if (slot == SLOT_CREW_PREVIOUS) {
        HIRE_LIST_PREVIOUS(hut.list);
    }
}

void HandleInput(const CrewHut& hut, int32_t message) {
    // Runs before anything of this screen's own, since it can replace the current handler.
    HANDLE_TOP_BAR_INPUT();
    // The top bar may have opened another screen from the building map: the
    // message then belongs to that screen.
    if (g_messageHandler != hut.handler) {
        return;
    }
    // Moves light names and the press of the left button clicks; other messages go straight on to
    // the global input.
    if (message == WM_MOUSEMOVE) {
        Hover(hut, HIT_TEST_SLOT_RANGE(SLOT_CREW_FIRST_NAME, SLOT_CREW_PREVIOUS));
    } else if (message == WM_LBUTTONDOWN) {
        Click(hut, HIT_TEST_SLOT_RANGE(SLOT_CREW_FIRST_NAME, SLOT_CREW_PREVIOUS));
    }
    HANDLE_GLOBAL_INPUT();
}

void ShowPanel(const CrewHut& hut) {
    UseCaptionColours(hut);
    UpdateLanguageText(SLOT_CREW_CAPTION,
                       RoleOpen(hut) ? hut.panelCaptionNone : hut.panelCaptionHired);
    char value[kTextSize];
    // With no film of the player's, the text for no grade is written directly, without looking at
    // the current film, which may be a rival's with a grade.
    if (hut.directors && !PlayerOwnsAFilm()) {
        LanguageText(kTextPanelNoGrade, value);
    } else {
        FilmValue(hut, kTextPanelNoGrade, value);
    }
    UPDATE_SPRITE_TEXT(SLOT_CREW_FILM_VALUE, value);
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        // Rewrites the numbers in the squares that DrawFilmPart placed, so no positions are
        // needed.
        SHOW_ICON_CELL(SLOT_CREW_FIRST_LEVEL + genre, PlannedLevel(genre));
    }
}

void Refresh(const CrewHut& hut) {
    // On a rival's film, or with none current, just the list is refilled; caption, value and
    // selection stay as they are.
    if (!PlayerFilm()) {
        FILL_HIRE_LIST(hut.list);
        return;
    }
    // Takes the selection from the film: the hired person, or INDEX_NONE while the role is open,
    // which drops an unanswered pick.
    g_screenState[Selection(hut)] = RoleOf(hut);
    ShowPanel(hut);
    if (RoleOpen(hut)) {
        HIDE_HIRE_LIST(hut.list);
        SHOW_HIRE_LIST(hut.list);
        HIDE_HIRED_PANEL(hut.panel);
        SHOW_SPRITE(SLOT_CREW_NEXT);
        SHOW_SPRITE(SLOT_CREW_PREVIOUS);
        // Must follow the two arrow lines above, because the filler decides the arrows itself and
        // showing them afterwards would undo its choice.
        FILL_HIRE_LIST(hut.list);
        // The pick that showed the offer went with the selection.
        HideOffer();
        return;
    }
    HIDE_HIRE_LIST(hut.list);
    SHOW_HIRED_PANEL(hut.panel);
    HideOffer();
    HIDE_SPRITE(SLOT_CREW_NEXT);
    HIDE_SPRITE(SLOT_CREW_PREVIOUS);
    // A pick may have disabled Back; with the role filled no offer is pending, so it is enabled
    // again.
    SET_BACK_BUTTON_ENABLED(1);
}

}  // namespace

void BUILD_DIRECTORS_BUILDING_SCREEN() {
    BuildScreen(kDirectorsBuilding);
}

void BUILD_SCRIPTWRITERS_HUT_SCREEN() {
    BuildScreen(kScriptwritersHut);
}

// BeginScreen installs this function through the hut's handler field, and HandleInput checks for
// it, so the pairing with kDirectorsBuilding must hold.
void HANDLE_DIRECTORS_BUILDING_INPUT(int32_t message) {
    HandleInput(kDirectorsBuilding, message);
}

void HANDLE_SCRIPTWRITERS_HUT_INPUT(int32_t message) {
    HandleInput(kScriptwritersHut, message);
}

// Rewrites caption, film value and levels without changing whether the list or the hired panel is
// up; the refresh below does both.
void SHOW_DIRECTORS_BUILDING_PANEL() {
    ShowPanel(kDirectorsBuilding);
}

void SHOW_SCRIPTWRITERS_HUT_PANEL() {
    ShowPanel(kScriptwritersHut);
}

// Brings the built screen in line with the current film, for instance after a switch, without
// loading the background or resetting the hover state.
void REFRESH_DIRECTORS_BUILDING() {
    Refresh(kDirectorsBuilding);
}

void REFRESH_SCRIPTWRITERS_HUT() {
    Refresh(kScriptwritersHut);
}
