/*
 * Picks one piece of advice for a screen or for the lot and draws it as a small panel of sprites.
 * HINT_LINES is read from top to bottom, and the first line whose code matches and whose test
 * holds supplies the text number. SHOW_HINT drives the work: the text goes into g_messageText, is
 * wrapped into g_messageLines, and then the picture, title and lines are drawn, each step using
 * the result of the one before. g_hintShown records that the panel is up, so that a code without
 * advice or a switched-off option can clear the slots.
 */
#include "ui/hints.h"

#include <cstdio>

#include "app/game_app.h"
#include "core/language.h"
#include "core/options.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "ui/confirm_dialog.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/options_file.h"
#include "ui/screen_widgets.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

uint8_t g_hintShown = 0;

namespace {

// What a line of the advice table asks of the game's state.
enum HintTest : int32_t {
    HINT_OTHERWISE,            // always holds: the last line of every code
    // Needs a field in the table line, since the test reads it through the pointer without
    // checking for nullptr.
    HINT_NOBODY,               // the current film's field is INDEX_NONE: nobody, no level, not yet
    HINT_STAGE_IS,             // the current film's stage is value
    HINT_STAGE_IS_NOT,         // ... is not value
    HINT_PAGE_IS,              // the screen's page, kept in g_screenState at its id, is value
    HINT_TYPING,               // a text field is being edited
    HINT_NO_FILM_SLOT,         // the player owns no film slot at all
    HINT_PLAN_WITHOUT_GENRES,  // the new-film panel is up and its plan has no genre
    HINT_CREW_COMPLETE,        // IS_CREW_COMPLETE of the current film
    // This test writes as well as reads, so its place in the table matters. It stands behind the
    // HINT_STAGE_IS_NOT line of its code and is reached only when the film's stage is
    // STAGE_IN_POST_PRODUCTION.
    HINT_POST_STARTED,         // ALL_POST_PARTS_STARTED of the current film (stamps its weeks)
    HINT_POST_COMPLETE,        // POST_PRODUCTION_COMPLETE of the current film
    HINT_STEP_IS,              // the new-film panel's step is value
    // Must stand above the plain HINT_STEP_IS line for the same step. At step 2 a plan with a
    // genre gives 998 and one without falls through to 997; in the other order 998 could not be
    // reached.
    HINT_STEP_WITH_GENRES,     // ... and its plan has a genre
};

// One row of the table. For example, {SCREEN_EDITORS_HUT, HINT_NOBODY, &FilmRecord::editor, 0,
// 1021} gives text 1021 while the current film's editor is INDEX_NONE; once one is hired, the next
// row gives 1022.
struct HintLine {
    int32_t code;
    HintTest test;
    // A pointer to member, so a constant table can name a field before it is known which film will
    // be current. Rows with other tests leave it nullptr, and CurrentFilmOrBlank skips them by
    // that.
    int32_t FilmRecord::*field;  // HINT_NOBODY's field
    int32_t value;               // the stage, page or step compared
    int32_t text;                // the advice when the test holds
};

// The advice by code: the first line of the code whose test holds gives the
// text. Codes not listed have no advice.
constexpr HintLine HINT_LINES[] = {
    {SCREEN_CURRENT_POSITION_BUILDING, HINT_PAGE_IS, nullptr, 1, 980},
    {SCREEN_CURRENT_POSITION_BUILDING, HINT_PAGE_IS, nullptr, 2, 981},
    {SCREEN_CURRENT_POSITION_BUILDING, HINT_OTHERWISE, nullptr, 0, 982},
    {SCREEN_NEWS_STAND, HINT_PAGE_IS, nullptr, 1, 983},
    {SCREEN_NEWS_STAND, HINT_PAGE_IS, nullptr, 2, 984},
    {SCREEN_NEWS_STAND, HINT_PAGE_IS, nullptr, 3, 985},
    {SCREEN_NEWS_STAND, HINT_OTHERWISE, nullptr, 0, 986},
    {SCREEN_FINANCE_OFFICE, HINT_OTHERWISE, nullptr, 0, 987},
    {SCREEN_AWARDS_BUILDING, HINT_OTHERWISE, nullptr, 0, 988},
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_TYPING, nullptr, 0, 989},
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_PLAN_WITHOUT_GENRES, nullptr, 0, 990},
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_STAGE_IS_NOT, nullptr, STAGE_IN_DEVELOPMENT, 991},
    // Writer and director both hired gives 992, either missing 993.
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_NOBODY, &FilmRecord::screenwriter, 0, 993},
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_NOBODY, &FilmRecord::director, 0, 993},
    {SCREEN_IN_DEVELOPMENT_OFFICE, HINT_OTHERWISE, nullptr, 0, 992},
    {SCREEN_DIRECTORS_BUILDING, HINT_NOBODY, &FilmRecord::director, 0, 1003},
    {SCREEN_DIRECTORS_BUILDING, HINT_OTHERWISE, nullptr, 0, 1004},
    {SCREEN_SCRIPTWRITERS_HUT, HINT_NOBODY, &FilmRecord::screenwriter, 0, 1001},
    {SCREEN_SCRIPTWRITERS_HUT, HINT_OTHERWISE, nullptr, 0, 1002},
    {SCREEN_PRE_PRODUCTION_BOARD, HINT_STAGE_IS_NOT, nullptr, STAGE_IN_PRE_PRODUCTION, 1017},
    {SCREEN_PRE_PRODUCTION_BOARD, HINT_CREW_COMPLETE, nullptr, 0, 1018},
    {SCREEN_PRE_PRODUCTION_BOARD, HINT_OTHERWISE, nullptr, 0, 1019},
    {SCREEN_D_OF_PS_HUT, HINT_NOBODY, &FilmRecord::dop, 0, 1005},
    {SCREEN_D_OF_PS_HUT, HINT_OTHERWISE, nullptr, 0, 1006},
    {SCREEN_COSTUME_SHOP, HINT_NOBODY, &FilmRecord::costumeLevel, 0, 1013},
    {SCREEN_COSTUME_SHOP, HINT_OTHERWISE, nullptr, 0, 1014},
    {SCREEN_MAKE_UP_SHOP, HINT_NOBODY, &FilmRecord::makeupLevel, 0, 1015},
    {SCREEN_MAKE_UP_SHOP, HINT_OTHERWISE, nullptr, 0, 1016},
    {SCREEN_ACTORS_TRAILER, HINT_NOBODY, &FilmRecord::leadActor, 0, 1007},
    {SCREEN_ACTORS_TRAILER, HINT_OTHERWISE, nullptr, 0, 1008},
    {SCREEN_ACTRESSES_TRAILER, HINT_NOBODY, &FilmRecord::leadActress, 0, 1009},
    {SCREEN_ACTRESSES_TRAILER, HINT_OTHERWISE, nullptr, 0, 1010},
    {SCREEN_REST_OF_CAST_HUT, HINT_NOBODY, &FilmRecord::restOfCastHired, 0, 1011},
    {SCREEN_REST_OF_CAST_HUT, HINT_OTHERWISE, nullptr, 0, 1012},
    {SCREEN_SOUNDSTAGE, HINT_OTHERWISE, nullptr, 0, 1020},
    {SCREEN_POST_PRODUCTION_OFFICE, HINT_STAGE_IS_NOT, nullptr, STAGE_IN_POST_PRODUCTION, 1033},
    {SCREEN_POST_PRODUCTION_OFFICE, HINT_POST_STARTED, nullptr, 0, 1034},
    {SCREEN_POST_PRODUCTION_OFFICE, HINT_POST_COMPLETE, nullptr, 0, 1035},
    {SCREEN_POST_PRODUCTION_OFFICE, HINT_OTHERWISE, nullptr, 0, 1036},
    {SCREEN_EDITORS_HUT, HINT_NOBODY, &FilmRecord::editor, 0, 1021},
    {SCREEN_EDITORS_HUT, HINT_OTHERWISE, nullptr, 0, 1022},
    {SCREEN_MUSIC_SHELL, HINT_NOBODY, &FilmRecord::composer, 0, 1023},
    {SCREEN_MUSIC_SHELL, HINT_OTHERWISE, nullptr, 0, 1024},
    {SCREEN_SOUND_UNIT, HINT_NOBODY, &FilmRecord::soundLevel, 0, 1025},
    {SCREEN_SOUND_UNIT, HINT_OTHERWISE, nullptr, 0, 1026},
    {SCREEN_SOUND_FX_ROOM, HINT_NOBODY, &FilmRecord::soundFxLevel, 0, 1027},
    {SCREEN_SOUND_FX_ROOM, HINT_OTHERWISE, nullptr, 0, 1028},
    {SCREEN_CGI_UNIT, HINT_NOBODY, &FilmRecord::cgiLevel, 0, 1029},
    {SCREEN_CGI_UNIT, HINT_OTHERWISE, nullptr, 0, 1030},
    {SCREEN_SPECIAL_FX_HUT, HINT_NOBODY, &FilmRecord::specialFxLevel, 0, 1031},
    {SCREEN_SPECIAL_FX_HUT, HINT_OTHERWISE, nullptr, 0, 1032},
    {SCREEN_ON_RELEASE_OFFICE, HINT_OTHERWISE, nullptr, 0, 1044},
    {SCREEN_US_WAREHOUSE, HINT_NOBODY, &FilmRecord::usReleaseWeek, 0, 1037},
    {SCREEN_US_WAREHOUSE, HINT_OTHERWISE, nullptr, 0, 1038},
    {SCREEN_INTERNATIONAL_WAREHOUSE, HINT_NOBODY, &FilmRecord::intReleaseWeek, 0, 1039},
    {SCREEN_INTERNATIONAL_WAREHOUSE, HINT_OTHERWISE, nullptr, 0, 1040},
    {SCREEN_DVD_WAREHOUSE, HINT_NOBODY, &FilmRecord::videoReleaseWeek, 0, 1041},
    {SCREEN_DVD_WAREHOUSE, HINT_OTHERWISE, nullptr, 0, 1042},
    {SCREEN_TV_RIGHTS_OFFICE, HINT_OTHERWISE, nullptr, 0, 1043},
    {SCREEN_NEW_FILM, HINT_TYPING, nullptr, 0, 994},
    {SCREEN_NEW_FILM, HINT_STEP_IS, nullptr, 0, 995},
    {SCREEN_NEW_FILM, HINT_STEP_IS, nullptr, 1, 996},
    {SCREEN_NEW_FILM, HINT_STEP_WITH_GENRES, nullptr, 2, 998},
    {SCREEN_NEW_FILM, HINT_STEP_IS, nullptr, 2, 997},
    {SCREEN_NEW_FILM, HINT_STEP_IS, nullptr, 3, 999},
    {SCREEN_NEW_FILM, HINT_OTHERWISE, nullptr, 0, 1000},
    // The lot view walks through the making of a film: the first step not done.
    {MODE_LOT, HINT_NO_FILM_SLOT, nullptr, 0, 956},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::screenwriter, 0, 957},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::director, 0, 958},
    {MODE_LOT, HINT_STAGE_IS, nullptr, STAGE_IN_DEVELOPMENT, 959},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::dop, 0, 960},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::leadActor, 0, 961},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::leadActress, 0, 962},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::restOfCastHired, 0, 963},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::costumeLevel, 0, 964},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::makeupLevel, 0, 965},
    {MODE_LOT, HINT_STAGE_IS, nullptr, STAGE_IN_PRE_PRODUCTION, 966},
    {MODE_LOT, HINT_STAGE_IS, nullptr, STAGE_IN_PRODUCTION, 967},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::editor, 0, 968},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::composer, 0, 969},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::soundFxLevel, 0, 970},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::soundLevel, 0, 971},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::cgiLevel, 0, 972},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::specialFxLevel, 0, 973},
    {MODE_LOT, HINT_STAGE_IS, nullptr, STAGE_IN_POST_PRODUCTION, 974},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::usReleaseWeek, 0, 975},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::intReleaseWeek, 0, 976},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::tvSold, 0, 977},
    {MODE_LOT, HINT_NOBODY, &FilmRecord::videoReleaseWeek, 0, 978},
    {MODE_LOT, HINT_OTHERWISE, nullptr, 0, 979},
    {SCREEN_TEST_SCREENING, HINT_OTHERWISE, nullptr, 0, 1045},
    {SCREEN_CRITICS_SCREENING, HINT_OTHERWISE, nullptr, 0, 1046},
};

// Each code's lines stand together and end with HINT_OTHERWISE, so every
// listed code finds a text.
constexpr bool EveryCodeEndsOtherwise() {
    constexpr size_t count = sizeof(HINT_LINES) / sizeof(HINT_LINES[0]);
    for (size_t i = 0; i < count; ++i) {
        // The test for the final row comes first, so the row after the end of the table is not
        // read.
        const bool lastOfCode = i + 1 == count || HINT_LINES[i + 1].code != HINT_LINES[i].code;
        // Comparing the two truths catches both mistakes: a code whose last row has a real test,
        // and a HINT_OTHERWISE in the middle of a code, which would hide the rows below it.
        if (lastOfCode != (HINT_LINES[i].test == HINT_OTHERWISE)) {
            return false;
        }
        // From the end of a group, looks for the same code further down, which would mean a split
        // group whose later rows are never reached. Row i + 1 is already known to differ, so the
        // search starts at i + 2.
        for (size_t j = i + 2; lastOfCode && j < count; ++j) {
            if (HINT_LINES[j].code == HINT_LINES[i].code) {
                return false;
            }
        }
    }
    return true;
}
// A table that breaks these rules stops the build, which is why COMPOSE_HINT_TEXT needs no
// fallback text.
static_assert(EveryCodeEndsOtherwise());

// A current film outside the table reads as a film with nobody and nothing
// chosen, in no stage.
const FilmRecord& CurrentFilmOrBlank() {
    // Built once, on the first call, and shared afterwards.
    static const FilmRecord blank = [] {
        FilmRecord film{};
        film.owner = INDEX_NONE;
        // The fields to blank are taken from the table itself, so a new HINT_NOBODY row covers its
        // field here without further change. A field named by several rows is simply set again.
        for (const HintLine& line : HINT_LINES) {
            if (line.field != nullptr) {
                film.*line.field = INDEX_NONE;
            }
        }
        return film;
    }();
    // The index is checked before g_films is touched. The result refers to the live record, so the
    // tests see its present state.
    return IS_FILM_INDEX(g_currentFilm) ? g_films[g_currentFilm] : blank;
}

bool HintTestHolds(const HintLine& line) {
    const FilmRecord& film = CurrentFilmOrBlank();
    switch (line.test) {
    case HINT_OTHERWISE:
        return true;
    case HINT_NOBODY:
        return film.*line.field == INDEX_NONE;
    case HINT_STAGE_IS:
        return film.stage == line.value;
    case HINT_STAGE_IS_NOT:
        return film.stage != line.value;
    case HINT_PAGE_IS:
        // The code doubles as an index into g_screenState, so its range is checked first; a code
        // outside it makes the test fail.
        return line.code >= 0 && line.code < SCREEN_STATE_COUNT &&
               g_screenState[line.code] == line.value;
    case HINT_TYPING:
        return g_textEntryActive != 0;
    case HINT_NO_FILM_SLOT:
        // Company 0 is the player.
        return COUNT_FILM_SLOTS_OF(0) < 1;
    case HINT_PLAN_WITHOUT_GENRES:
        return g_newFilmPanelOpen != 0 && PLAN_HAS_GENRES() == 0;
    case HINT_CREW_COMPLETE:
        // This and the two post-production tests get the raw index, not the blank film. In the
        // table each follows a HINT_STAGE_IS_NOT row, which answers first when the stage is a
        // different one.
        return IS_CREW_COMPLETE(g_currentFilm) != 0;
    case HINT_POST_STARTED:
        return ALL_POST_PARTS_STARTED(g_currentFilm) != 0;
    case HINT_POST_COMPLETE:
        return POST_PRODUCTION_COMPLETE(g_currentFilm) != 0;
    case HINT_STEP_IS:
        return g_newFilmStep == line.value;
    case HINT_STEP_WITH_GENRES:
        return g_newFilmStep == line.value && PLAN_HAS_GENRES() != 0;
    }
    return false;
}

// The top-left corner of the panel: clear of what each screen shows.
void HintPanelPosition(int32_t code, float* x, float* y) {
    *x = 587.0f;
    *y = 327.0f;
    // The default corner makes the 200 x 256 panel cover x 587 to 787 and y 327 to 583. These two
    // screens keep it on the right but raise it to y 113 to 369; the trailers move it to the left
    // edge.
    if (code == SCREEN_MAKE_UP_SHOP || code == SCREEN_REST_OF_CAST_HUT) {
        *y = 113.0f;
    } else if (code == SCREEN_ACTORS_TRAILER || code == SCREEN_ACTRESSES_TRAILER) {
        *x = 3.0f;
        *y = 109.0f;
    } else if (code == MODE_LOT) {
        // Areas whose view leaves the right-hand side busy.
        const int32_t area = g_selectedLotArea;
        // Areas run from 0 to 5, so 0 and 3 keep the right-hand place. Only x changes here; y
        // stays 327.
        if (area == 1 || area == 2 || area == 4 || area == 5) {
            *x = 10.0f;
        }
    }
}

// Clears the whole slot range, the unused one included. It leaves g_hintShown alone, so the caller
// has to reset it.
void ReleaseHintPanel() {
    for (int32_t slot = SLOT_HINT_FIRST; slot <= SLOT_HINT_LAST; ++slot) {
        g_app.sprites[slot]->Clear();
    }
}

// Room for one saved pair only: a second save before the restore would overwrite the scheme's
// colours with the hint's white and black.
SchemeColour s_hintSavedText = {};
SchemeColour s_hintSavedShadow = {};

}  // namespace

// Looks at codes only and runs no test, so asking has no side effect. As each group ends in
// HINT_OTHERWISE, a 1 here guarantees that COMPOSE_HINT_TEXT finds a text.
int32_t HINT_HAS_ADVICE(int32_t code) {
    for (const HintLine& line : HINT_LINES) {
        if (line.code == code) {
            return 1;
        }
    }
    return 0;
}

// For the lot, a film with writer and director hired but still in development fails the rows for
// 957 and 958 and stops at 959. The code is compared before the test runs, so tests of other
// codes, with their side effects, stay untouched.
void COMPOSE_HINT_TEXT(int32_t code) {
    for (const HintLine& line : HINT_LINES) {
        if (line.code == code && HintTestHolds(line)) {
            // The text goes through "%s" so that a percent sign in it is not read as a format;
            // text too long for the buffer is cut.
            std::snprintf(g_messageText, sizeof(g_messageText), "%s", GET_TEXT(line.text));
            return;
        }
    }
}

int32_t POST_PRODUCTION_COMPLETE(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    // A level counts as chosen whatever its value, 0 included, as long as it is not INDEX_NONE.
    for (int32_t post :
         {f.editor, f.composer, f.soundLevel, f.soundFxLevel, f.cgiLevel, f.specialFxLevel}) {
        if (post == INDEX_NONE) {
            return 0;
        }
    }
    return 1;
}

// Must be paired with RESTORE_HINT_TEXT_COLOURS, since g_textColours is shared and would otherwise
// stay white on black for later text.
void SAVE_HINT_TEXT_COLOURS() {
    s_hintSavedText = g_textColours.text;
    s_hintSavedShadow = g_textColours.shadow;
    g_textColours.text = {255, 255, 255};
    g_textColours.shadow = {0, 0, 0};
}

void RESTORE_HINT_TEXT_COLOURS() {
    g_textColours.text = s_hintSavedText;
    g_textColours.shadow = s_hintSavedShadow;
}

void SHOW_HINT(int32_t code) {
    // Stands before the advice check, so it also runs for a code that has none.
    CLEAR_MESSAGE_LINES();
    if (HINT_HAS_ADVICE(code) == 0) {
        if (g_hintShown != 0) {
            ReleaseHintPanel();
        }
        g_hintShown = 0;
        return;
    }
    COMPOSE_HINT_TEXT(code);
    // Works on the text just composed, so it has to follow COMPOSE_HINT_TEXT and come before the
    // lines are drawn.
    WRAP_MESSAGE_TEXT(HINT_LINE_WIDTH, MESSAGE_LINE_COUNT);
    g_hintShown = 1;

    float x = 0.0f;
    float y = 0.0f;
    HintPanelPosition(code, &x, &y);
    // The full 256 x 256 size of the picture is set ahead of the load, while the source rectangle
    // passed below covers only the 200 x 256 part that is shown.
    g_imageWidth = HINT_PANEL_TEXTURE_WIDTH;
    g_imageHeight = HINT_PANEL_TEXTURE_HEIGHT;
    LOAD_SPRITE_IMAGE(SLOT_HINT_PANEL, x, y, HINT_PANEL_WIDTH, HINT_PANEL_HEIGHT, HINT_PANEL_FILE,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, HINT_PANEL_WIDTH, HINT_PANEL_HEIGHT),
                      IMAGE_FROM_STORE);
    SHOW_SPRITE_DISABLED_UNCHECKED(SLOT_HINT_PANEL);

    // The early return lies above this point, so every save here reaches its restore at the end.
    SAVE_HINT_TEXT_COLOURS();
    DRAW_SPRITE_TEXT(SLOT_HINT_TITLE, x + 10.0f, y + 11.0f, FONT_F, GET_TEXT(HINT_TITLE_TEXT),
                     ALIGN_LEFT);
    DISABLE_SPRITE(SLOT_HINT_TITLE);
    // There are slots for 16 lines. A larger MESSAGE_LINE_COUNT would draw beyond SLOT_HINT_LAST,
    // where ReleaseHintPanel does not clear.
    for (int32_t k = 0; k < MESSAGE_LINE_COUNT; ++k) {
        const int32_t slot = SLOT_HINT_LINE_FIRST + k;
        DRAW_SPRITE_TEXT(slot, x + 10.0f, y + 53.0f + 11.0f * static_cast<float>(k), FONT_G,
                         g_messageLines[k], ALIGN_LEFT);
        DISABLE_SPRITE(slot);
    }
    RESTORE_HINT_TEXT_COLOURS();
}

void TOGGLE_HINTS() {
    g_options.tutorial ^= 1;
    if (g_options.tutorial == 0) {
        if (g_hintShown != 0) {
            ReleaseHintPanel();
        }
        // A switched-off option ends with the flag at 0 whether or not there was a panel to clear.
        g_hintShown = 0;
    } else if (g_screenOpen != 0) {
        // The open screen is asked first, so its advice wins over the lot's. With no screen open
        // and a mode other than MODE_LOT, nothing is drawn, but the option is still changed and
        // saved.
        SHOW_HINT(g_screen);
    } else if (g_mode == MODE_LOT) {
        SHOW_HINT(MODE_LOT);
    }
    SAVE_OPTIONS();
}
