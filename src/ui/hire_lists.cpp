/*
 * Draws the scrolling lists of free people and the panels for people already hired, both driven by
 * the two constant tables below. A fill reads the free people through the table's listFree, clamps
 * the list's entry in g_hireListScroll, rewrites up to eight rows from that position and records
 * who stands in them in g_hireListRows. The arrow functions move the scroll entry and then fill
 * again. Showing a hidden list relies on names an earlier fill wrote, so rows are created, then
 * filled, then hidden and shown. The genre progress bars share the current film lookup with the
 * panels.
 */
#include "ui/hire_lists.h"

#include <algorithm>

#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

// The square slots run down one column before the next begins, so this stride has to equal the
// number of rows: with fewer, column 1 would start on slots still used by column 0.
constexpr int32_t kSquaresPerColumn = HIRE_LIST_ROWS;
constexpr size_t kMoneySize = 64;
constexpr size_t kCaptionSize = 260;
constexpr char kEmptyName[] = " ";

// Text numbers handed to FORMAT_PLAIN_TEXT for SLOT_HIRED_CAPTION. They are not sprite slots,
// although 500 and 503 also occur as slots in the tables; a panel with caption text 0 leaves the
// caption alone.
constexpr int32_t kDirectorCaptionText = 499;
constexpr int32_t kScreenwriterCaptionText = 500;
constexpr int32_t kDopCaptionText = 503;

// The progress bars' picture: two rows of 18, the lower one for a genre
// whose planned level is reached.
constexpr int32_t kProgressCell = 18;

// The actors' and actresses' rows are placed by their screens.
constexpr HireRowLayout kLaidOutByScreen = {};

}  // namespace

int32_t g_hireListScroll[HIRE_LIST_COUNT] = {};

// Nobody in any row until a list is drawn.
int32_t g_hireListRows[HIRE_LIST_COUNT][HIRE_LIST_ROWS] = {
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
    {INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE, INDEX_NONE,
     INDEX_NONE},
};

// The rows' slots are plain frame, highlight frame, name, first square, star,
// fee and icon; the screen's the previous and next arrows, the offer button
// and its line; the layout row 0's y, the frames' x and width, then the x of
// name, first square (its centre), fee and icon.
constexpr HireList g_hireLists[HIRE_LIST_COUNT] = {
    {
        .screen = SCREEN_DIRECTORS_BUILDING,
        .listFree = LIST_FREE_DIRECTORS,
        .nextFree = NEXT_FREE_DIRECTOR,
        .prevFree = PREV_FREE_DIRECTOR,
        .hasRole = HAS_DIRECTOR,
        .selection = 11,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_WHITE,
        .icon = HIRE_TRAIT_ICON,
        .rows = {400, 350, 500, 1329, 0, 531, 551},
        .nameShadow = 1,
        .fillShowsRows = 1,
        .screenSlots = {510, 509, 508, 608},
        .layout = {360.0f, 90.0f, 440.0f, 90.0f, 280.0f, 438.0f, 511.0f},
    },
    {
        .screen = SCREEN_SCRIPTWRITERS_HUT,
        .listFree = LIST_FREE_SCREENWRITERS,
        .nextFree = NEXT_FREE_SCREENWRITER,
        .prevFree = PREV_FREE_SCREENWRITER,
        .hasRole = HAS_SCREENWRITER,
        .selection = 12,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_TRAIT_ICON,
        .rows = {400, 350, 500, 1329, 0, 531, 551},
        .fillSetsArrows = 1,
        .screenSlots = {510, 509, 508, 608},
        .layout = {320.0f, 90.0f, 435.0f, 90.0f, 270.0f, 429.0f, 504.0f},
    },
    {
        .screen = SCREEN_ACTORS_TRAILER,
        .listFree = LIST_FREE_ACTORS,
        .nextFree = NEXT_FREE_ACTOR,
        .prevFree = PREV_FREE_ACTOR,
        .selection = -1,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_TRAIT_ICON,
        .rows = {0, 0, 500, 1320, 1376, 1384, 1602},
        .layout = kLaidOutByScreen,
    },
    {
        .screen = SCREEN_ACTRESSES_TRAILER,
        .listFree = LIST_FREE_ACTRESSES,
        .nextFree = NEXT_FREE_ACTRESS,
        .prevFree = PREV_FREE_ACTRESS,
        .selection = -1,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_TRAIT_ICON,
        .rows = {0, 0, 500, 1320, 1376, 1384, 1602},
        .layout = kLaidOutByScreen,
    },
    {
        .screen = SCREEN_D_OF_PS_HUT,
        .listFree = LIST_FREE_DOPS,
        .nextFree = NEXT_FREE_DOP,
        .prevFree = PREV_FREE_DOP,
        .hasRole = HAS_DOP,
        .selection = 15,
        .skills = HIRE_SETTING_SKILLS,
        .columns = SETTING_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_TRAIT_ICON,
        .rows = {409, 459, 509, 1324, 0, 340, 330},
        .showRestarts = 1,
        .nextArrowLast = 41,
        .screenSlots = {506, 507, 508, 608},
        .layout = {270.0f, 80.0f, 425.0f, 80.0f, 280.0f, 397.0f, 483.0f},
    },
    {
        .screen = SCREEN_EDITORS_HUT,
        .listFree = LIST_FREE_EDITORS,
        .nextFree = NEXT_FREE_EDITOR,
        .prevFree = PREV_FREE_EDITOR,
        .hasRole = HAS_EDITOR,
        .selection = 16,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_SPEED_ICON,
        .rows = {1003, 1103, 503, 1235, 0, 531, 551},
        .screenSlots = {500, 501, 502, 602},
        .layout = {280.0f, 90.0f, 460.0f, 90.0f, 280.0f, 438.0f, 511.0f},
    },
    {
        .screen = SCREEN_MUSIC_SHELL,
        .listFree = LIST_FREE_COMPOSERS,
        .nextFree = NEXT_FREE_COMPOSER,
        .prevFree = PREV_FREE_COMPOSER,
        .hasRole = HAS_COMPOSER,
        .selection = 17,
        .skills = HIRE_GENRE_SKILLS,
        .columns = GENRE_COUNT,
        .colours = HIRE_BLACK,
        .icon = HIRE_SPEED_ICON,
        .rows = {1003, 1103, 503, 1235, 0, 531, 551},
        .screenSlots = {500, 501, 502, 602},
        .layout = {240.0f, 170.0f, 440.0f, 170.0f, 350.0f, 508.0f, 581.0f},
    },
};

// Profession, role field, caption (text, colours), colours, name, first
// square, frame, fee, icon.
constexpr HiredPanel g_hiredPanels[HIRED_PANEL_COUNT] = {
    {HIRE_LIST_DIRECTOR, &FilmRecord::director, kDirectorCaptionText, HIRE_WHITE, HIRE_WHITE, 1385,
     386, 1285, 539, 559},
    {HIRE_LIST_SCREENWRITER, &FilmRecord::screenwriter, kScreenwriterCaptionText, HIRE_RED,
     HIRE_BLACK, 1385, 1386, 1285, 539, 559},
    {HIRE_LIST_DOP, &FilmRecord::dop, kDopCaptionText, HIRE_RED, HIRE_BLACK, 1364, 1365, 1864, 323,
     325},
    {HIRE_LIST_EDITOR, &FilmRecord::editor, 0, HIRE_BLACK, HIRE_BLACK, 1219, 1220, 1719, 539, 559},
    {HIRE_LIST_COMPOSER, &FilmRecord::composer, 0, HIRE_BLACK, HIRE_BLACK, 1219, 1220, 1719, 539,
     559},
};

namespace {

// Every slot of the lists, of their screens' arrows and offers and of the
// hired panels lies in the screen layer, clear of the shared slots.
constexpr bool ListSlotsFree(const HireList& list) {
    const HireRowSlots& rows = list.rows;
    for (int32_t base :
         {rows.plainFrame, rows.highlightFrame, rows.name, rows.star, rows.fee, rows.icon}) {
        // Base 0 means the list has no such sprite, as with the actors' frames or the directors'
        // star. Otherwise the base stands for eight consecutive slots, so the directors' name base
        // 500 covers 500 to 507.
        if (base != 0 && !SLOT_RANGE_FREE_FOR_SCREEN(base, base + HIRE_LIST_ROWS - 1)) {
            return false;
        }
    }
    // Eight squares for each column: the directors' seven columns from 1329 end at 1329 + 56 - 1 =
    // 1384, right below the 1385 their hired panel uses for the name.
    const int32_t lastSquare = rows.firstSquare + kSquaresPerColumn * list.columns - 1;
    if (!SLOT_RANGE_FREE_FOR_SCREEN(rows.firstSquare, lastSquare)) {
        return false;
    }
    const HireScreenSlots& screen = list.screenSlots;
    for (int32_t slot :
         {screen.previousArrow, screen.nextArrow, screen.offerButton, screen.offerLine}) {
        if (slot != 0 && !SLOT_FREE_FOR_SCREEN(slot)) {
            return false;
        }
    }
    return true;
}

// A hired panel is a single row, so its squares take one slot a column instead of eight: the
// director's run from 386 to 392.
constexpr bool PanelSlotsFree(const HiredPanel& panel) {
    const int32_t lastSquare = panel.firstSquare + g_hireLists[panel.list].columns - 1;
    return SLOT_FREE_FOR_SCREEN(SLOT_HIRED_CAPTION) && SLOT_FREE_FOR_SCREEN(panel.name) &&
           SLOT_RANGE_FREE_FOR_SCREEN(panel.firstSquare, lastSquare) &&
           SLOT_FREE_FOR_SCREEN(panel.frame) && SLOT_FREE_FOR_SCREEN(panel.fee) &&
           SLOT_FREE_FOR_SCREEN(panel.icon);
}

// Evaluated at compile time by the static_assert below, so a table edit that puts a slot into a
// shared range stops the build. It does not compare entries with one another, and the directors
// and screenwriters do use the same row slots.
constexpr bool EverySlotFree() {
    for (const HireList& list : g_hireLists) {
        if (!ListSlotsFree(list)) {
            return false;
        }
    }
    for (const HiredPanel& panel : g_hiredPanels) {
        if (!PanelSlotsFree(panel)) {
            return false;
        }
    }
    return true;
}
static_assert(EverySlotFree());

// Turns a list number into its table entry, null when it is out of range. The public functions
// test for null first, so a bad number does nothing, or returns 0 from the arrows.
const HireList* ListAt(int32_t list) {
    return list >= 0 && list < HIRE_LIST_COUNT ? &g_hireLists[list] : nullptr;
}

void UseColours(HireColours colours) {
    if (colours == HIRE_WHITE) {
        USE_WHITE_TEXT_COLOURS();
    } else if (colours == HIRE_RED) {
        USE_RED_TEXT_COLOURS();
    } else {
        USE_BLACK_TEXT_COLOURS();
    }
}

// For the directors, column 2 of row 3 is 1329 + 8 * 2 + 3 = 1348. Neither index is checked, and a
// row of 8 would land on row 0 of the next column.
int32_t SquareSlot(const HireList& list, int32_t column, int32_t row) {
    return list.rows.firstSquare + kSquaresPerColumn * column + row;
}

// A person's skill in one column of the list's kind.
int32_t SkillOf(HireSkills skills, const PersonRecord& person, int32_t column) {
    // The column is not checked here; callers loop up to the list's columns, which the table pairs
    // with the skill kind: SETTING_COUNT with setting skills, GENRE_COUNT with genre skills.
    return skills == HIRE_SETTING_SKILLS ? person.settingSkills[column]
                                         : person.genreSkills[column];
}

// The free list and its count, the count kept within the list's room.
int32_t FreePeople(const HireList& list, int32_t (&people)[HIRE_FREE_CAPACITY]) {
    // A negative count becomes 0, so the callers' row loops do not run, and a count above 50
    // cannot lead them past the end of the array.
    return std::clamp(list.listFree(people), 0, HIRE_FREE_CAPACITY);
}

void FormatFee(const PersonRecord* person, char (&out)[kMoneySize]) {
    FORMAT_MONEY(person != nullptr ? person->fee : 0, out, sizeof(out));
}

void SetIcon(HireIcon icon, int32_t slot, int32_t trait) {
    if (icon == HIRE_SPEED_ICON) {
        SHOW_SPEED_ICON(slot, trait);
    } else {
        SHOW_TRAIT_ICON(slot, trait);
    }
}

// Exactly one of the row's two frames, neither clickable.
void ShowFrame(const HireList& list, int32_t row, bool highlighted) {
    if (list.rows.plainFrame == 0) {
        return;
    }
    // Showing one frame has to go with hiding the other, since both are built at the same place.
    // For the directors' row 2 highlighted, slot 352 is shown and 402 hidden.
    const int32_t shown = (highlighted ? list.rows.highlightFrame : list.rows.plainFrame) + row;
    const int32_t hidden = (highlighted ? list.rows.plainFrame : list.rows.highlightFrame) + row;
    HIDE_SPRITE(hidden);
    SHOW_SPRITE_DISABLED(shown);
}

// Name, squares, star, fee and icon of one row.
void HideRowContents(const HireList& list, int32_t row) {
    // The frames are left alone, because FILL_HIRE_LIST uses this for rows past the end of a short
    // list, which keep their plain frame.
    HIDE_SPRITE(list.rows.name + row);
    for (int32_t column = 0; column < list.columns; ++column) {
        HIDE_SPRITE(SquareSlot(list, column, row));
    }
    if (list.rows.star != 0) {
        HIDE_SPRITE(list.rows.star + row);
    }
    HIDE_SPRITE(list.rows.fee + row);
    HIDE_SPRITE(list.rows.icon + row);
}

// The squares, star, fee and icon of a row from the person.
void SetRowValues(const HireList& list, int32_t row, const PersonRecord& person) {
    for (int32_t column = 0; column < list.columns; ++column) {
        SHOW_ICON_CELL(SquareSlot(list, column, row), SkillOf(list.skills, person, column));
    }
    if (list.rows.star != 0) {
        SHOW_ICON_CELL(list.rows.star + row, person.starLevel);
    }
    char fee[kMoneySize];
    FormatFee(&person, fee);
    UPDATE_SPRITE_TEXT(list.rows.fee + row, fee);
    SetIcon(list.icon, list.rows.icon + row, person.trait);
}

const FilmRecord* CurrentFilm() {
    return IS_FILM_INDEX(g_currentFilm) ? &g_films[g_currentFilm] : nullptr;
}

void DrawText(int32_t slot, float x, float y, const char* text, bool shadow) {
    if (shadow) {
        DRAW_SPRITE_TEXT(slot, x, y, FONT_F, text, ALIGN_LEFT);
    } else {
        DRAW_PLAIN_SPRITE_TEXT(slot, x, y, FONT_F, text, ALIGN_LEFT);
    }
}

}  // namespace

// Moves the window back so that a list ends on a full page. With 12 people and scroll 10, 10 + 8
// passes 12 and the result is 12 - 8 = 4; with 5 people, 5 - 8 = -3 is raised to 0. A list of 50
// skips the first step and just has negative positions raised.
int32_t CLAMP_HIRE_LIST_SCROLL(int32_t scroll, int32_t count) {
    // The sum is made in 64 bits, so a scroll close to the largest int32_t cannot overflow.
    if (static_cast<int64_t>(scroll) + HIRE_LIST_ROWS >= count && count < HIRE_FREE_CAPACITY) {
        scroll = count - HIRE_LIST_ROWS;
    }
    return std::max(scroll, 0);
}

// Builds the sprites that FILL_HIRE_LIST and SHOW_HIRE_LIST later rewrite, show or hide, so it has
// to run for each of the eight rows before either of them.
void MAKE_HIRE_LIST_ROW(int32_t list, int32_t row, int32_t person) {
    const HireList* l = ListAt(list);
    // A rowTop of 0 marks lists laid out by their screens, so a real layout cannot start at y 0.
    // The row is checked as well, because it is added to slot numbers and indexes g_hireListRows.
    if (l == nullptr || l->layout.rowTop == 0.0f || row < 0 || row >= HIRE_LIST_ROWS) {
        return;
    }
    const HireRowLayout& at = l->layout;
    // Row 3 of the directors lies at 360 + 20 * 3 = 420; with rows 18 high this leaves a gap of 2
    // pixels.
    const float y = at.rowTop + HIRE_ROW_STEP * static_cast<float>(row);
    const PersonRecord* who = PERSON_OR_NONE(person);
    if (l->rows.plainFrame != 0) {
        MAKE_ROW_BAR(l->rows.plainFrame + row, at.frameX, y, at.frameWidth, HIRE_ROW_HEIGHT);
        MAKE_ROW_HIGHLIGHT_BAR(l->rows.highlightFrame + row, at.frameX, y, at.frameWidth,
                               HIRE_ROW_HEIGHT);
        HIDE_SPRITE(l->rows.highlightFrame + row);
    }
    DrawText(l->rows.name + row, at.nameX, y, who != nullptr ? who->name : kEmptyName,
             l->nameShadow != 0);
    for (int32_t column = 0; column < l->columns; ++column) {
        const int32_t skill = who != nullptr ? SkillOf(l->skills, *who, column) : 0;
        SHOW_NUMBER_SQUARE(SquareSlot(*l, column, row), skill,
                           at.firstSquareX + HIRE_COLUMN_STEP * static_cast<float>(column), y);
    }
    char fee[kMoneySize];
    FormatFee(who, fee);
    // The fee is drawn the same way whatever nameShadow says; that flag affects the name alone.
    DRAW_SPRITE_TEXT(l->rows.fee + row, at.feeX, y, FONT_F, fee, ALIGN_LEFT);
    g_imageWidth = static_cast<int32_t>(HIRE_ROW_HEIGHT);
    g_imageHeight = static_cast<int32_t>(HIRE_ROW_HEIGHT);
    const char* const* icons = l->icon == HIRE_SPEED_ICON ? SPEED_ICON_FILES : TRAIT_ICON_FILES;
    // The sprite is created with the third file of the family as a starting picture; SetIcon then
    // sets the one for the person's trait, or for 0 in an empty row.
    LOAD_SPRITE_IMAGE(l->rows.icon + row, at.iconX, y, HIRE_ROW_HEIGHT, HIRE_ROW_HEIGHT, icons[2],
                      MAKE_SOURCE_RECT(0.0f, 0.0f, HIRE_ROW_HEIGHT, HIRE_ROW_HEIGHT),
                      IMAGE_FROM_STORE);
    SetIcon(l->icon, l->rows.icon + row, who != nullptr ? who->trait : 0);
    g_hireListRows[list][row] = person;
}

void FILL_HIRE_LIST(int32_t list) {
    const HireList* l = ListAt(list);
    if (l == nullptr) {
        return;
    }
    // The rows go back to the plain frame first, since after a scroll the pick may stand in
    // another row or outside the window, and its old highlight would stay.
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        ShowFrame(*l, row, false);
    }
    int32_t people[HIRE_FREE_CAPACITY];
    const int32_t count = FreePeople(*l, people);
    int32_t& scroll = g_hireListScroll[list];
    // The free list is read anew at each fill and may have become shorter, so the clamp has to
    // come before the loop uses the position.
    scroll = CLAMP_HIRE_LIST_SCROLL(scroll, count);
    UseColours(l->colours);
    // The pick keeps its highlight only while it can still be offered.
    const bool pickOpen = l->hasRole != nullptr && l->selection >= 0 && COUNT_FILMS_OF(0) > 0 &&
                          l->hasRole(g_currentFilm) == INDEX_NONE;
    int32_t row = 0;
    // With 12 people and scroll 4 this fills rows 0 to 7 from positions 4 to 11; with 5 people it
    // fills rows 0 to 4 and leaves row at 5 for the hiding loop below.
    for (int32_t position = scroll; position < std::min(scroll + HIRE_LIST_ROWS, count);
         ++position, ++row) {
        const int32_t person = people[position];
        const PersonRecord& who = g_people[person];
        // g_screenState holds a person number and not a row, so the highlight follows the person
        // as the list scrolls.
        if (pickOpen && person == g_screenState[l->selection]) {
            ShowFrame(*l, row, true);
        }
        UPDATE_SPRITE_TEXT(l->rows.name + row, who.name);
        SetRowValues(*l, row, who);
        g_hireListRows[list][row] = person;
        if (l->fillShowsRows != 0) {
            SHOW_SPRITE(l->rows.name + row);
            SHOW_SPRITE(l->rows.fee + row);
            SHOW_SPRITE(l->rows.icon + row);
        }
    }
    // A list that got shorter would otherwise leave its last people drawn
    // twice, once in their new row and once in the old.
    for (; row < HIRE_LIST_ROWS; ++row) {
        HideRowContents(*l, row);
    }
    if (l->fillSetsArrows != 0) {
        // The arrows need an unfilled role and more than one page: 8 people give none, 9 do.
        // hasRole is called without a null test, so a list that sets fillSetsArrows must also have
        // a hasRole, as the screenwriters do.
        const bool arrows = l->hasRole(g_currentFilm) == INDEX_NONE && count > HIRE_LIST_ROWS;
        for (int32_t arrow : {l->screenSlots.previousArrow, l->screenSlots.nextArrow}) {
            if (arrows) {
                SHOW_SPRITE(arrow);
            } else {
                HIDE_SPRITE(arrow);
            }
        }
        // This runs on arrow steps too, since both arrow functions refill, so scrolling takes the
        // offer away until something outside this function shows it again.
        HIDE_SPRITE(l->screenSlots.offerButton);
        HIDE_SPRITE(l->screenSlots.offerLine);
    }
}

// Brings rows back without writing the names or g_hireListRows, so FILL_HIRE_LIST has to have run
// for the same people and position. Rows past the end are not touched and stay hidden if they
// were.
void SHOW_HIRE_LIST(int32_t list) {
    const HireList* l = ListAt(list);
    if (l == nullptr) {
        return;
    }
    int32_t people[HIRE_FREE_CAPACITY];
    const int32_t count = FreePeople(*l, people);
    int32_t& scroll = g_hireListScroll[list];
    // The directors of photography go back to the top where the others go back to the last full
    // page: with scroll 5 and 12 people, 13 passes 12 and the result is 0, while the clamp would
    // give 4.
    if (l->showRestarts != 0) {
        if (scroll + HIRE_LIST_ROWS > count) {
            scroll = 0;
        }
    } else {
        scroll = CLAMP_HIRE_LIST_SCROLL(scroll, count);
    }
    scroll = std::max(scroll, 0);
    // Unlike the fill, this compares with the pick without asking whether the role is still open.
    // A list with no pick entry gets INDEX_NONE, which matches no listed person.
    const int32_t picked = l->selection >= 0 ? g_screenState[l->selection] : INDEX_NONE;
    int32_t row = 0;
    for (int32_t position = scroll; position < std::min(scroll + HIRE_LIST_ROWS, count);
         ++position, ++row) {
        const PersonRecord& who = g_people[people[position]];
        ShowFrame(*l, row, people[position] == picked);
        SHOW_SPRITE(l->rows.name + row);
        SetRowValues(*l, row, who);
        for (int32_t column = 0; column < l->columns; ++column) {
            // Disabled sprites take no clicks, as with the frames; the name is shown enabled and
            // remains the part of the row to click.
            DISABLE_SPRITE(SquareSlot(*l, column, row));
        }
        if (l->rows.star != 0) {
            DISABLE_SPRITE(l->rows.star + row);
        }
        SHOW_SPRITE_DISABLED(l->rows.fee + row);
        SHOW_SPRITE_DISABLED(l->rows.icon + row);
    }
}

void HIDE_HIRE_LIST(int32_t list) {
    const HireList* l = ListAt(list);
    if (l == nullptr) {
        return;
    }
    for (int32_t row = 0; row < HIRE_LIST_ROWS; ++row) {
        if (l->rows.plainFrame != 0) {
            HIDE_SPRITE(l->rows.plainFrame + row);
            HIDE_SPRITE(l->rows.highlightFrame + row);
        }
        HideRowContents(*l, row);
    }
}

int32_t HIRE_LIST_NEXT(int32_t list) {
    const HireList* l = ListAt(list);
    if (l == nullptr) {
        return 0;
    }
    int32_t people[HIRE_FREE_CAPACITY];
    const int32_t count = FreePeople(*l, people);
    int32_t& scroll = g_hireListScroll[list];
    // With nextArrowLast at -1 and 10 people the arrow acts at scroll 0 and 1 and stops at 2,
    // where the last page shows. The directors of photography test 41 instead, since a step from
    // there reaches 42, the last full page of 50; in a shorter list the clamp in the refill pulls
    // the window back.
    const bool allowed =
        l->nextArrowLast >= 0 ? scroll <= l->nextArrowLast : scroll < count - HIRE_LIST_ROWS;
    if (!allowed) {
        return 0;
    }
    const int32_t next = l->nextFree(scroll);
    // An unchanged position means there is nothing further on, and 0 tells the caller that the
    // rows were not redrawn.
    if (next == scroll) {
        return 0;
    }
    // Stored before the fill, which reads the position from g_hireListScroll.
    scroll = next;
    FILL_HIRE_LIST(list);
    return 1;
}

int32_t HIRE_LIST_PREVIOUS(int32_t list) {
    const HireList* l = ListAt(list);
    if (l == nullptr) {
        return 0;
    }
    int32_t& scroll = g_hireListScroll[list];
    if (scroll <= 0) {
        return 0;
    }
    const int32_t previous = l->prevFree(scroll);
    if (previous == scroll) {
        return 0;
    }
    scroll = previous;
    FILL_HIRE_LIST(list);
    return 1;
}

void SHOW_HIRED_PANEL(int32_t panel) {
    if (panel < 0 || panel >= HIRED_PANEL_COUNT) {
        return;
    }
    const HiredPanel& p = g_hiredPanels[panel];
    const FilmRecord* film = CurrentFilm();
    // The role is a pointer to a member, so one line reads whichever film field the panel's table
    // entry names. No film or an empty role ends the function before a sprite is touched.
    const PersonRecord* who = film != nullptr ? PERSON_OR_NONE(film->*p.role) : nullptr;
    if (who == nullptr) {
        return;
    }
    const HireList& list = g_hireLists[p.list];
    if (p.captionText != 0) {
        // The caption gets its own colours first, as the screenwriter's and the director of
        // photography's panels have a red caption with black values; the second UseColours
        // switches for what follows.
        UseColours(p.captionColours);
        char caption[kCaptionSize];
        FORMAT_PLAIN_TEXT(caption, sizeof(caption), p.captionText);
        UPDATE_SPRITE_TEXT(SLOT_HIRED_CAPTION, caption);
    }
    UseColours(p.colours);
    UPDATE_SPRITE_TEXT(p.name, who->name);
    SHOW_SPRITE(p.name);
    for (int32_t column = 0; column < list.columns; ++column) {
        SHOW_ICON_CELL(p.firstSquare + column, SkillOf(list.skills, *who, column));
    }
    SHOW_SPRITE_DISABLED(p.frame);
    char fee[kMoneySize];
    FormatFee(who, fee);
    UPDATE_SPRITE_TEXT(p.fee, fee);
    SHOW_SPRITE(p.fee);
    SetIcon(list.icon, p.icon, who->trait);
    SHOW_SPRITE(p.icon);
}

void HIDE_HIRED_PANEL(int32_t panel) {
    if (panel < 0 || panel >= HIRED_PANEL_COUNT) {
        return;
    }
    const HiredPanel& p = g_hiredPanels[panel];
    HIDE_SPRITE(p.name);
    // The column count comes from the same list entry as when showing, so the same squares are
    // hidden: five for the director of photography, seven for the others.
    for (int32_t column = 0; column < g_hireLists[p.list].columns; ++column) {
        HIDE_SPRITE(p.firstSquare + column);
    }
    HIDE_SPRITE(p.frame);
    HIDE_SPRITE(p.fee);
    HIDE_SPRITE(p.icon);
}

void FILL_DIRECTOR_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_DIRECTOR);
}
void FILL_SCREENWRITER_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_SCREENWRITER);
}
// The actors' table entry has no frames, no pick and no arrow flag, so this fill rewrites names,
// squares, star, fee and icon and leaves the rest to the screen.
void FILL_ACTOR_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_ACTOR);
}
void FILL_ACTRESS_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_ACTRESS);
}
void FILL_DOP_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_DOP);
}
void FILL_EDITOR_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_EDITOR);
}
void FILL_COMPOSER_LIST() {
    FILL_HIRE_LIST(HIRE_LIST_COMPOSER);
}

void SHOW_DIRECTOR_LIST() {
    SHOW_HIRE_LIST(HIRE_LIST_DIRECTOR);
}
void SHOW_SCREENWRITER_LIST() {
    SHOW_HIRE_LIST(HIRE_LIST_SCREENWRITER);
}
void SHOW_DOP_LIST() {
    SHOW_HIRE_LIST(HIRE_LIST_DOP);
}
void SHOW_EDITOR_LIST() {
    SHOW_HIRE_LIST(HIRE_LIST_EDITOR);
}
void SHOW_COMPOSER_LIST() {
    SHOW_HIRE_LIST(HIRE_LIST_COMPOSER);
}

void HIDE_DIRECTOR_LIST() {
    HIDE_HIRE_LIST(HIRE_LIST_DIRECTOR);
}
void HIDE_SCREENWRITER_LIST() {
    HIDE_HIRE_LIST(HIRE_LIST_SCREENWRITER);
}
void HIDE_DOP_LIST() {
    HIDE_HIRE_LIST(HIRE_LIST_DOP);
}
void HIDE_EDITOR_LIST() {
    HIDE_HIRE_LIST(HIRE_LIST_EDITOR);
}
void HIDE_COMPOSER_LIST() {
    HIDE_HIRE_LIST(HIRE_LIST_COMPOSER);
}

// HIRED_* numbers index g_hiredPanels, not g_hireLists: the director of photography is 2 here and
// 4 among the lists, so the two sets must not be mixed.
void SHOW_HIRED_DIRECTOR() {
    SHOW_HIRED_PANEL(HIRED_DIRECTOR);
}
void SHOW_HIRED_SCREENWRITER() {
    SHOW_HIRED_PANEL(HIRED_SCREENWRITER);
}
void SHOW_HIRED_DOP() {
    SHOW_HIRED_PANEL(HIRED_DOP);
}
void SHOW_HIRED_EDITOR() {
    SHOW_HIRED_PANEL(HIRED_EDITOR);
}
void SHOW_HIRED_COMPOSER() {
    SHOW_HIRED_PANEL(HIRED_COMPOSER);
}

void HIDE_HIRED_DIRECTOR() {
    HIDE_HIRED_PANEL(HIRED_DIRECTOR);
}
void HIDE_HIRED_SCREENWRITER() {
    HIDE_HIRED_PANEL(HIRED_SCREENWRITER);
}
void HIDE_HIRED_DOP() {
    HIDE_HIRED_PANEL(HIRED_DOP);
}
void HIDE_HIRED_EDITOR() {
    HIDE_HIRED_PANEL(HIRED_EDITOR);
}
void HIDE_HIRED_COMPOSER() {
    HIDE_HIRED_PANEL(HIRED_COMPOSER);
}

void SHOW_GENRE_PROGRESS_BARS() {
    const FilmRecord* film = CurrentFilm();
    if (film == nullptr) {
        return;
    }
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        const int32_t level = film->genreLevels[genre];
        // A level of 0 marks a genre that is not planned, and its two sprites are left as they
        // were, neither shown nor hidden.
        if (level <= 0) {
            continue;
        }
        const float achieved = film->genreAchieved[genre];
        const int32_t whole = achieved >= 1.0f ? TRUNCATE_TO_INT32(achieved) : 0;
        const int32_t width = kProgressCell * whole;
        // With a planned level of 3 and 2.7 achieved, whole is 2, the width 18 * 2 = 36 and top 0;
        // at 3.0 the width is 54 and top is 18, the lower row.
        const int32_t top = whole == level ? kProgressCell : 0;
        SET_SPRITE_SOURCE_RECT_INT(SLOT_PROGRESS_BAR_FIRST + genre,
                                   {0, top + kProgressCell, width, top});
        SHOW_SPRITE(SLOT_PROGRESS_PLANNED_FIRST + genre);
        SHOW_SPRITE(SLOT_PROGRESS_BAR_FIRST + genre);
    }
}
