/*
 * Builds the building map from one constant table and turns hovers and clicks on it into
 * highlights and screen changes. The builder draws the table's rows and then overwrites the status
 * line and the headings with texts for the current film. The input handler hit-tests slots, finds
 * the row again by its slot, and opens that row's screen. Opening and closing the map itself goes
 * through a toggle that parks the screens-only option and puts it back. Jumping to a screen and
 * returning from it leave the open flag alone, so the map counts as open throughout.
 */
#include "ui/building_map.h"

#include "app/game_app.h"
#include "core/language.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/release_tables.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "ui/game_menu.h"
#include "ui/global_input.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

uint8_t g_buildingMapOpen = 0;
uint8_t g_savedScreensOnly = 0;
int32_t g_buildingMapHighlight = 0;

namespace {

// ---- Slots, in table order ----------------------------------------------------------
constexpr int32_t kHeadingFront = 202;        // front buildings
constexpr int32_t kHeadingDevelopment = 203;  // development
constexpr int32_t kHeadingPreProduction = 204;
constexpr int32_t kHeadingProduction = 205;
constexpr int32_t kHeadingPostProduction = 206;
constexpr int32_t kHeadingRelease = 207;
constexpr int32_t kFirstMapSlot = 202;
constexpr int32_t kLastMapSlot = 264;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kFirstMapSlot, kLastMapSlot));
static_assert(SLOT_MAP_STATUS >= kFirstMapSlot && SLOT_MAP_STATUS <= kLastMapSlot);
static_assert(SLOT_MAP_BACKGROUND < SLOT_SCREEN_LAYER_FIRST, "the background outlives the screens");

// The map's pictures: lot.jpg when present, else the title picture.
constexpr char kLotPicture[] = "lot.jpg";
constexpr char kTitlePicture[] = "interface\\intro\\0.jpg";

enum MapRowKind : int32_t {
    MAP_HEADING = 0,  // centred on x, not clickable
    MAP_NAME,         // left-aligned at x, opens the screen
    MAP_STATUS,       // the production status line: the Soundstage or the Pre-production Board
};

struct MapRow {
    int32_t slot;
    MapRowKind kind;
    int32_t textId;       // 0: the literal text
    const char* literal;  // used when textId is 0
    float x;
    float y;
    int32_t area;    // the lot area a click selects
    // Stays 0 for headings and for the status row, and is not read for either: the click handler
    // skips headings, and ScreenOfRow picks the status row's screen itself.
    int32_t screen;  // the screen a click opens
};

// Names sit 17 apart, starting 19 below their heading (186 to 205, 393 to 412). The longest
// columns hold seven names, so the upper block ends at 205 + 6 * 17 = 307, clear of the lower
// headings at 393.
constexpr float kRow = 17.0f;
constexpr float kTopNames = 205.0f;
constexpr float kBottomNames = 412.0f;

// The whole layout, in slot order of the table; the builder draws it and the
// handler looks clicks up in it.
constexpr MapRow kMapRows[] = {
    {kHeadingFront, MAP_HEADING, 856, nullptr, 139.0f, 186.0f, 0, 0},
    {210, MAP_NAME, 857, nullptr, 21.0f, kTopNames + 0 * kRow, 0, SCREEN_CURRENT_POSITION_BUILDING},
    {211, MAP_NAME, 858, nullptr, 21.0f, kTopNames + 1 * kRow, 0, SCREEN_NEWS_STAND},
    {212, MAP_NAME, 859, nullptr, 21.0f, kTopNames + 2 * kRow, 0, SCREEN_AWARDS_BUILDING},
    {213, MAP_NAME, 860, nullptr, 21.0f, kTopNames + 3 * kRow, 0, SCREEN_FINANCE_OFFICE},
    {kHeadingDevelopment, MAP_HEADING, 861, nullptr, 409.0f, 186.0f, 1, 0},
    {220, MAP_NAME, 862, nullptr, 289.0f, kTopNames + 0 * kRow, 1, SCREEN_SCRIPTWRITERS_HUT},
    {221, MAP_NAME, 863, nullptr, 289.0f, kTopNames + 1 * kRow, 1, SCREEN_DIRECTORS_BUILDING},
    {223, MAP_NAME, 864, nullptr, 289.0f, kTopNames + 2 * kRow, 1, SCREEN_IN_DEVELOPMENT_OFFICE},
    {kHeadingPreProduction, MAP_HEADING, 865, nullptr, 675.0f, 186.0f, 2, 0},
    {230, MAP_NAME, 866, nullptr, 553.0f, kTopNames + 0 * kRow, 2, SCREEN_D_OF_PS_HUT},
    {233, MAP_NAME, 867, nullptr, 553.0f, kTopNames + 1 * kRow, 2, SCREEN_REST_OF_CAST_HUT},
    {232, MAP_NAME, 868, nullptr, 553.0f, kTopNames + 2 * kRow, 2, SCREEN_ACTORS_TRAILER},
    {231, MAP_NAME, 869, nullptr, 553.0f, kTopNames + 3 * kRow, 2, SCREEN_ACTRESSES_TRAILER},
    {234, MAP_NAME, 870, nullptr, 553.0f, kTopNames + 4 * kRow, 2, SCREEN_COSTUME_SHOP},
    {235, MAP_NAME, 871, nullptr, 553.0f, kTopNames + 5 * kRow, 2, SCREEN_MAKE_UP_SHOP},
    {236, MAP_NAME, 872, nullptr, 553.0f, kTopNames + 6 * kRow, 2, SCREEN_PRE_PRODUCTION_BOARD},
    {kHeadingProduction, MAP_HEADING, 873, nullptr, 139.0f, 393.0f, 3, 0},
    {SLOT_MAP_STATUS, MAP_STATUS, 874, nullptr, 21.0f, kBottomNames, 3, 0},
    {kHeadingPostProduction, MAP_HEADING, 875, nullptr, 409.0f, 393.0f, 4, 0},
    {250, MAP_NAME, 876, nullptr, 289.0f, kBottomNames + 0 * kRow, 4, SCREEN_EDITORS_HUT},
    {251, MAP_NAME, 877, nullptr, 289.0f, kBottomNames + 1 * kRow, 4, SCREEN_MUSIC_SHELL},
    {252, MAP_NAME, 878, nullptr, 289.0f, kBottomNames + 2 * kRow, 4, SCREEN_SOUND_FX_ROOM},
    {253, MAP_NAME, 879, nullptr, 289.0f, kBottomNames + 3 * kRow, 4, SCREEN_SOUND_UNIT},
    {254, MAP_NAME, 880, nullptr, 289.0f, kBottomNames + 4 * kRow, 4, SCREEN_CGI_UNIT},
    {255, MAP_NAME, 881, nullptr, 289.0f, kBottomNames + 5 * kRow, 4, SCREEN_SPECIAL_FX_HUT},
    {256, MAP_NAME, 882, nullptr, 289.0f, kBottomNames + 6 * kRow, 4,
     SCREEN_POST_PRODUCTION_OFFICE},
    {kHeadingRelease, MAP_HEADING, 883, nullptr, 675.0f, 393.0f, 5, 0},
    {260, MAP_NAME, 884, nullptr, 553.0f, kBottomNames + 0 * kRow, 5, SCREEN_US_WAREHOUSE},
    {261, MAP_NAME, 885, nullptr, 553.0f, kBottomNames + 1 * kRow, 5,
     SCREEN_INTERNATIONAL_WAREHOUSE},
    {262, MAP_NAME, 886, nullptr, 553.0f, kBottomNames + 2 * kRow, 5, SCREEN_DVD_WAREHOUSE},
    {263, MAP_NAME, 0, "Rights Office", 553.0f, kBottomNames + 3 * kRow, 5,
     SCREEN_TV_RIGHTS_OFFICE},
    {264, MAP_NAME, 888, nullptr, 553.0f, kBottomNames + 4 * kRow, 5, SCREEN_ON_RELEASE_OFFICE},
};

// The six headings by lot area, their column centres and their texts while
// the map shows the current film.
constexpr int32_t kHeadings[6] = {kHeadingFront,      kHeadingDevelopment,    kHeadingPreProduction,
                                  kHeadingProduction, kHeadingPostProduction, kHeadingRelease};
constexpr int32_t kTextFirstHeading = 891;  // 891..896
constexpr int32_t kTextRivalFilm = 897;     // the marker on the front heading
constexpr int32_t kTextFirstMarker = 898;   // 898..902 for stages 1..5
constexpr int32_t kTextNoStage = 903;

constexpr int32_t kTextShootingProblem = 890;
constexpr int32_t kTextShootingFine = 889;
constexpr char kShootingSuspended[] = "Production - Suspended";
constexpr char kOverBudget[] = "Soundstage - Budget!!";
constexpr int32_t kMostBudgetCap = 998;  // $M; 999 is no cap
constexpr uint64_t kDollarsPerMillion = 1000000;

constexpr int32_t kFirstHitSlot = 200;
constexpr int32_t kLastHitSlot = 299;

// A linear search by slot. It gives null for 0 and for hits in 200..299 that belong to no row, and
// it does find headings, so a caller handling clicks must still check the kind.
const MapRow* RowOfSlot(int32_t slot) {
    for (const MapRow& row : kMapRows) {
        if (row.slot == slot) {
            return &row;
        }
    }
    return nullptr;
}

void RowText(const MapRow& row, char* out, size_t outSize) {
    if (row.textId == 0) {
        COPY_TEXT_BOUNDED(out, outSize, row.literal);
    } else {
        FORMAT_PLAIN_TEXT(out, outSize, row.textId);
    }
}

// Creates the sprites that SHOW_BUILDING_MAP_STATUS later updates, so it has to run first. The
// status row gets its table text here, which stands only until that update.
void DrawRows() {
    for (const MapRow& row : kMapRows) {
        char text[TEXT_RESULT_SIZE];
        RowText(row, text, sizeof(text));
        if (row.kind == MAP_HEADING) {
            DRAW_SPRITE_TEXT(row.slot, row.x, row.y, FONT_F, text, ALIGN_CENTRE);
            MAKE_STATIC_LABEL(row.slot);
        } else {
            DRAW_SPRITE_TEXT(row.slot, row.x, row.y, FONT_F, text, ALIGN_LEFT);
        }
    }
}

// The screen a click on a row opens.
int32_t ScreenOfRow(const MapRow& row) {
    // The test is made at the moment of the click and does not depend on which text the status
    // line shows. A line reading "Suspended" therefore still leads to the Soundstage if a problem
    // film is found, else to the Pre-production Board.
    if (row.kind == MAP_STATUS) {
        return FIND_PROBLEM_FILM() ? SCREEN_SOUNDSTAGE : SCREEN_PRE_PRODUCTION_BOARD;
    }
    return row.screen;
}

// Keeps at most one slot highlighted: moving straight from one name to another restores the old
// one first, and slot 0, meaning nothing was hit, restores the last one and forgets it.
void HoverAt(int32_t slot) {
    if (slot != 0) {
        USE_BLUE_TEXT_COLOURS();
        if (g_buildingMapHighlight != slot && g_buildingMapHighlight != 0) {
            UNHIGHLIGHT_SPRITE(g_buildingMapHighlight);
        }
        HIGHLIGHT_SPRITE(slot);
        g_buildingMapHighlight = slot;
    } else if (g_buildingMapHighlight != 0) {
        USE_BLUE_TEXT_COLOURS();
        UNHIGHLIGHT_SPRITE(g_buildingMapHighlight);
        g_buildingMapHighlight = 0;
    }
}

// The first matching case wins: an incomplete crew, then a problem film, then the budget, then the
// all-fine text. The film must be the record of g_currentFilm or null, because the crew check uses
// that index and not the pointer. With null, only the problem and all-fine texts remain possible.
void ShootingStatus(const FilmRecord* film, char* out, size_t outSize) {
    if (film != nullptr && film->stage == STAGE_IN_PRODUCTION && !IS_CREW_COMPLETE(g_currentFilm)) {
        COPY_TEXT_BOUNDED(out, outSize, kShootingSuspended);
    } else if (FIND_PROBLEM_FILM()) {
        // Outgoings must exceed the cap: with a cap of 20, an amount of 20,000,000 still passes
        // and 20,000,001 shows the budget warning. The amount is compared as unsigned, so one with
        // its top bit set counts as more than two billion, not as negative.
        FORMAT_PLAIN_TEXT(out, outSize, kTextShootingProblem);
    } else if (film != nullptr && film->budgetCap >= 1 && film->budgetCap <= kMostBudgetCap &&
               static_cast<uint64_t>(static_cast<uint32_t>(film->totalOutgoings)) >
                   static_cast<uint64_t>(film->budgetCap) * kDollarsPerMillion &&
               film->stage < STAGE_ON_RELEASE) {
        COPY_TEXT_BOUNDED(out, outSize, kOverBudget);
    } else {
        FORMAT_PLAIN_TEXT(out, outSize, kTextShootingFine);
    }
}

}  // namespace

void BUILD_BUILDING_MAP_SCREEN() {
    // A slot remembered from an earlier build would otherwise be unhighlighted by the first hover
    // over the new sprites.
    g_buildingMapHighlight = 0;
    LOAD_FULL_SCREEN_IMAGE(SLOT_MAP_BACKGROUND, g_hasLotPicture ? kLotPicture : kTitlePicture);
    SET_MESSAGE_HANDLER(HANDLE_BUILDING_MAP_INPUT);
    USE_BLUE_TEXT_COLOURS();
    DrawRows();
    SHOW_BUILDING_MAP_STATUS();
    DRAW_HUD();
    // Matches the handler, which lets the back button close the map in variant 0 only.
    if (g_gameVariant == 1) {
        HIDE_SPRITE(SLOT_BACK_BUTTON);
    }
}

void HANDLE_BUILDING_MAP_INPUT(int32_t message) {
    HANDLE_TOP_BAR_INPUT();
    // The top bar's game menu and new-film buttons open their screen from the
    // map: the message then belongs to that screen, not to the map's names.
    if (g_messageHandler != HANDLE_BUILDING_MAP_INPUT) {
        return;
    }
    if (message == WM_MOUSEMOVE) {
        // The range is wider than the map's own 202..264, so slots outside the table, such as the
        // back button, can take the highlight too.
        HoverAt(HIT_TEST_SLOT_RANGE(kFirstHitSlot, kLastHitSlot));
    } else if (message == WM_LBUTTONDOWN) {
        const int32_t slot = HIT_TEST_SLOT_RANGE(kFirstHitSlot, kLastHitSlot);
        if (slot == SLOT_BACK_BUTTON) {
            if (g_gameVariant == 0) {
                TOGGLE_BUILDING_MAP();
            }
            // Leaves in both variants, so a click on the back button does not reach the global
            // input.
            return;
        }
        const MapRow* row = RowOfSlot(slot);
        if (row != nullptr && row->kind != MAP_HEADING) {
            g_selectedLotArea = row->area;
            OPEN_SCREEN_FROM_MAP(ScreenOfRow(*row));
        }
    }
    // Also reached after a name has just opened its screen; only the two returns above skip it.
    HANDLE_GLOBAL_INPUT();
}

// Closing works from any mode, while opening outside the lot mode returns with nothing changed.
void TOGGLE_BUILDING_MAP() {
    if (g_buildingMapOpen) {
        RETURN_TO_LOT();
        // The background lies below the screen layer and outlives the screens, so closing the map
        // has to clear it explicitly.
        g_app.sprites[SLOT_MAP_BACKGROUND]->Clear();
        g_buildingMapOpen = 0;
        // Overwrites any change made to the option while the map was open.
        g_options.screensOnly = g_savedScreensOnly;
    } else {
        if (g_mode != MODE_LOT) {
            return;
        }
        g_lotViewActive = 0;
        // Must come before the option is zeroed, or closing the map would restore 0 instead of the
        // player's setting.
        g_savedScreensOnly = g_options.screensOnly;
        g_options.screensOnly = 0;
        OPEN_SCREEN(SCREEN_BUILDING_MAP);
        g_buildingMapOpen = 1;
    }
    // Drawn once the open flag has its new value, on both paths.
    DRAW_HUD();
}

// Each call adds the cost again, so two jumps put 25,000 ms on the week. g_buildingMapOpen is left
// untouched.
void OPEN_SCREEN_FROM_MAP(int32_t screen) {
    g_weekCarryMs += MAP_JUMP_MS;
    CLOSE_SCREEN();
    g_lotViewActive = 0;
    OPEN_SCREEN(screen);
    SHOW_BUILDING_TOOLTIP(0);
}

// Does not go through TOGGLE_BUILDING_MAP, which would close the map because its flag is still 1.
// The return adds no game time.
void REOPEN_BUILDING_MAP() {
    CLOSE_SCREEN();
    g_filmSwitchAllowed = 1;
    g_clockRunning = 1;
    OPEN_SCREEN(SCREEN_BUILDING_MAP);
}

void SHOW_BUILDING_MAP_STATUS() {
    // An index that names no film becomes null, which is later marked in the same way as a film of
    // another owner.
    const FilmRecord* film = IS_FILM_INDEX(g_currentFilm) ? &g_films[g_currentFilm] : nullptr;
    STORE_TEXT_COLOURS();
    USE_BLUE_TEXT_COLOURS();

    char text[TEXT_RESULT_SIZE];
    ShootingStatus(film, text, sizeof(text));
    UPDATE_SPRITE_TEXT(SLOT_MAP_STATUS, text);

    // Rewriting all six headings removes the marker of a previously shown film before the new one
    // is set. Area 3, for example, gets text 891 + 3 = 894.
    for (int32_t area = 0; area < 6; ++area) {
        FORMAT_PLAIN_TEXT(text, sizeof(text), kTextFirstHeading + area);
        UPDATE_SPRITE_TEXT(kHeadings[area], text);
    }

    // The marker: the heading of the current film's stage.
    int32_t area = 0;
    int32_t markerText = kTextNoStage;
    // A stage from 1 to 5 is also the index of its heading: stage 3 marks the production heading
    // with text 898 + 3 - 1 = 900. Another owner's film, no film, or a stage outside that range
    // marks the front heading.
    if (film == nullptr || film->owner != 0) {
        markerText = kTextRivalFilm;
    } else if (film->stage >= STAGE_IN_DEVELOPMENT && film->stage <= STAGE_ON_RELEASE) {
        area = film->stage;
        markerText = kTextFirstMarker + film->stage - STAGE_IN_DEVELOPMENT;
    }
    FORMAT_PLAIN_TEXT(text, sizeof(text), markerText);
    UPDATE_SPRITE_TEXT(kHeadings[area], text);
    // The marker text may differ in width from the one it replaces, so the heading is centred on
    // its column again. The lookup is used without a null check, so each slot in kHeadings must
    // keep its row in kMapRows.
    MOVE_SPRITE_CENTRED(kHeadings[area], RowOfSlot(kHeadings[area])->x);

    RECALL_TEXT_COLOURS();
}
