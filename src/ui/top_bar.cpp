/*
 * Draws the strip along the top of the screen and turns mouse messages over it into actions.
 * DRAW_HUD builds the sprites into fixed slots; DRAW_HUD_FILM_PANEL later changes the poster,
 * title and status in place, so those slots must have been built first. HANDLE_TOP_BAR_INPUT
 * chooses a hover, left-press or right-press pass by message, and the passes compare the mouse
 * with fixed screen rectangles, not with sprites. g_lotViewActive and g_buildingMapOpen decide
 * which actions are open and how a screen is entered. A film switch sets g_currentFilm first and
 * then has the staff and the open screen redrawn.
 */
#include "ui/top_bar.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/game_app.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/money_text.h"
#include "game/release_economics.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "media/bitmap_font.h"
#include "media/sound.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/screen_refresh.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/warehouses.h"
#include "ui/widgets.h"

// The position in the list is the building number, so an entry inserted in the middle would rename
// all the buildings after it. Building 15, for example, is "Soundstage".
const char* const g_buildingNames[BUILDING_NAME_COUNT] = {
    " ",
    "Current Position Building",
    "News Stand",
    "Awards Building",
    "Finance Office",
    "Scriptwriter's Hut",
    "Director's Building",
    "In-development Office",
    "D of P's Hut",
    "Actresses Trailer",
    "Actors Trailer",
    "Rest of Cast Hut",
    "Costume Shop",
    "Pre-production Board",
    "Make-Up Shop",
    "Soundstage",
    "Editor's Hut",
    "Music Shell",
    "Sound FX Room",
    "Sound Unit",
    "CGI Unit",
    "Special FX Hut",
    "Post-production Office",
    "US Warehouse",
    "International Warehouse",
    "DVD Warehouse",
    "TV Rights Office",
    "On Release Office",
    " ", " ", " ", " ", " ", " ", " ", " ",  // 28..35
    " ", " ", " ", " ", " ", " ", " ", " ",  // 36..43
    "",                                      // 44
};

// Indexed by film setting and put into two file names by DRAW_HUD_FILM_PANEL: setting 2 gives
// psea.tga, or psea2.tga while the film is outside the selected area. The list needs an entry for
// every setting below SETTING_COUNT.
const char* const g_posterNames[5] = {"epic", "his", "sea", "mod", "space"};

// TOGGLE_LOT_MAP flips this with an exclusive or, so it must hold 0 or 1; a 2 would turn into 3
// and still count as shown. DRAW_TOP_BAR reads it, which lets the map survive a rebuild of the
// display.
uint8_t g_lotMapShown = 0;
uint8_t g_newFilmPanelOpen = 0;
uint8_t g_filmSwitchAllowed = 1;
// The eleven leading zeros place the first 999 at entry 11, where the hiring picks begin. Adding
// or removing a value before it would shift those picks.
int32_t g_screenState[SCREEN_STATE_COUNT] = {0,   0,   0,   0,   0,   0,   0,   0,   0,
                                             0,   0,   999, 999, 999, 999, 999, 999, 999};

// The sets lie back to back from SLOT_HUD_ICON_FIRST, so a size also decides where the later sets
// start. Set 2 begins at 8 + 4 + 3 = 15 and ends at 21; all seven together fill slots 8..41.
const int32_t g_hudIconSetSizes[HUD_ICON_SET_COUNT] = {4, 3, 7, 1, 7, 7, 5};
// LOAD_HUD_ICON reads this to decide whether a new icon is visible, so the set should be chosen
// before its icons are loaded. Until then set 0 counts as current.
int32_t g_hudIconSet = 0;

namespace {

// A hot rectangle of the top bar in screen pixels, bounds inclusive.
struct HotRect {
    // The order is left, right, top, bottom, as IS_MOUSE_IN_RECT takes them: {414, 602, 37, 66}
    // spans x 414..602 and y 37..66.
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
};

constexpr HotRect kAreaIcons = {414, 602, 37, 66};
constexpr HotRect kEndWeek = {676, 794, 38, 60};
constexpr HotRect kGameMenu = {676, 794, 70, 94};
constexpr HotRect kPreviousFilm = {28, 72, 80, 100};
constexpr HotRect kNewFilm = {86, 190, 80, 100};
constexpr HotRect kNextFilm = {204, 250, 80, 100};

// The values index kCameraButtons, so both must keep the same order. CAMERA_BUTTON_COUNT doubles
// as "no button".
enum CameraButton : int32_t {
    CAMERA_ZOOM_IN = 0,
    CAMERA_ZOOM_OUT,
    CAMERA_TILT_DOWN,
    CAMERA_TILT_UP,
    CAMERA_CENTRE,
    CAMERA_LOT_MAP,
    CAMERA_BUTTON_COUNT,
};
constexpr HotRect kCameraButtons[CAMERA_BUTTON_COUNT] = {
    {421, 441, 72, 91}, {451, 471, 72, 91}, {481, 501, 72, 91},
    {511, 531, 72, 91}, {551, 571, 72, 91}, {580, 600, 72, 91},
};

constexpr int32_t kLotAreaCount = 6;
constexpr int32_t kAreaIconWidth = 32;
// One press of a tilt button changes the tilt by this much, within kTiltLimit either way of zero.
constexpr float kTiltStep = 0.5f;
constexpr float kTiltLimit = 180.0f;

// Where the lot map shows the lot: x 0..4400 and z 0..1520 of the world.
constexpr float kMapLeft = 391.0f;
// The marker's y for z 0. Larger z lies higher on the map, so PLACE_LOT_MAP_MARKER subtracts from
// this value.
constexpr float kMapBottom = 249.0f;
constexpr float kMapWidth = 400.0f;
constexpr float kMapHeight = 150.0f;
constexpr float kLotWidth = 4400.0f;
constexpr float kLotDepth = 1520.0f;

// Equals the track of setting 3 (3 + kFirstSettingTrack), so a film without a setting sounds like
// a film of kCurrentDaySetting.
constexpr int32_t kNoSettingTrack = 6;
constexpr int32_t kFirstSettingTrack = 3;
constexpr int32_t kLastSettingTrack = 7;
constexpr int32_t kCurrentDaySetting = 3;
constexpr int32_t kMostShotPercent = 99;

constexpr int32_t kTextTooltip = 400;
constexpr int32_t kTextNoMoneyTitle = 401;
constexpr int32_t kTextNoMoney = 402;
// The arguments at each use must fit the text: this one gets the stage name and a whole number,
// the next two get the stage name and a second string.
constexpr int32_t kTextShotPercent = 622;
constexpr int32_t kTextStageGrade = 623;
constexpr int32_t kTextStageMoney = 624;
constexpr int32_t kMessageWidth = 38;
// Used both for blanking g_messageLines and for wrapping into them, so it must not exceed the
// number of lines in that array.
constexpr int32_t kMessageLines = 4;

// g_year counts from 0, so year 0 is shown as 2001.
constexpr int32_t kFirstYearShown = 2001;


bool MouseIn(const HotRect& r) {
    return IS_MOUSE_IN_RECT(r.left, r.right, r.top, r.bottom);
}

// The camera button under the mouse, or CAMERA_BUTTON_COUNT.
int32_t CameraButtonUnderMouse() {
    for (int32_t b = 0; b < CAMERA_BUTTON_COUNT; ++b) {
        if (MouseIn(kCameraButtons[b])) {
            return b;
        }
    }
    // HoverPass takes this value as a miss, and PressCameraButton sends it to its default case,
    // where the click picks a building on the lot.
    return CAMERA_BUTTON_COUNT;
}

void HandCursor() {
    SHOW_HAND_CURSOR(g_handCursor);
}

// A store picture of the display: texture size, then the picture at (x, y).
void LoadStorePicture(int32_t slot, float x, float y, int32_t width, int32_t height,
                      const char* file) {
    // LOAD_SPRITE_IMAGE takes the texture size from these two globals, not from its arguments.
    // They must be set before the call, or the file would be loaded at the size of whichever
    // picture came before it.
    g_imageWidth = width;
    g_imageHeight = height;
    LOAD_SPRITE_IMAGE(slot, x, y, static_cast<float>(width), static_cast<float>(height), file,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, static_cast<float>(width),
                                       static_cast<float>(height)),
                      IMAGE_FROM_STORE);
}

// The map and its marker are only looked at: shown, they must not catch the
// clicks meant for a screen's buttons lying under them.
void ShowLotMap() {
    SHOW_SPRITE_DISABLED(SLOT_LOT_MAP);
    SHOW_SPRITE_DISABLED(SLOT_LOT_MAP_MARKER);
}

void HideLotMap() {
    HIDE_SPRITE(SLOT_LOT_MAP);
    HIDE_SPRITE(SLOT_LOT_MAP_MARKER);
}

// A loaded picture starts out shown and clickable, so a caller that wants the button hidden must
// hide it after this call.
void LoadBackButton() {
    LoadStorePicture(SLOT_BACK_BUTTON, 210.0f, 565.0f, 80, 26, BACK_BUTTON_FILE);
}

// Null for a stage outside the table, which FormatStatusLine turns into a blank line. The upper
// bound relies on STAGE_ON_RELEASE having the highest stage number.
const char* StageName(int32_t stage) {
    return (stage >= 0 && stage <= STAGE_ON_RELEASE) ? g_stageNames[stage] : nullptr;
}

// Whole weeks shot as a percentage of the planned weeks, 0..99.
int32_t ShotPercent(const FilmRecord& film) {
    // Rules out a division by zero or by a negative plan, and keeps NaN, infinite and negative
    // week counts away from the integer conversion below.
    if (film.plannedWeeks <= 0 || !std::isfinite(film.weeksShot) || film.weeksShot <= 0.0f) {
        return 0;
    }
    // Beyond the planned weeks the percentage is 99 anyway.
    const double weeks = std::trunc(static_cast<double>(film.weeksShot));
    // This early return also keeps a huge week count from reaching the conversion to int64_t.
    if (weeks >= static_cast<double>(film.plannedWeeks)) {
        return kMostShotPercent;
    }
    // With 3.7 weeks shot of 8 planned, weeks is 3 and the result 300 / 8 = 37. The multiplication
    // comes first because 3 / 8 in whole numbers would be 0.
    const int64_t percent = static_cast<int64_t>(weeks) * 100 / film.plannedWeeks;
    return percent > kMostShotPercent ? kMostShotPercent : static_cast<int32_t>(percent);
}

// Chooses the text by stage: a percentage during production, a grade before and after it, the
// profit once on release, and the bare stage name otherwise. A stage without a name gives a single
// space.
void FormatStatusLine(const FilmRecord& film, char* out, size_t outSize) {
    const char* stage = StageName(film.stage);
    if (stage == nullptr) {
        COPY_TEXT_BOUNDED(out, outSize, " ");
        return;
    }
    switch (film.stage) {
        case STAGE_IN_PRODUCTION:
            FORMAT_TEXT(out, outSize, kTextShotPercent, stage, ShotPercent(film));
            return;
        case STAGE_IN_PRE_PRODUCTION:
        case STAGE_IN_POST_PRODUCTION: {
            // Guards the index into g_gradeNames; a film whose grade lies outside Z..A shows "-"
            // instead.
            const bool graded = film.grade >= GRADE_Z && film.grade <= GRADE_A;
            FORMAT_TEXT(out, outSize, kTextStageGrade, stage,
                        graded ? static_cast<const char*>(g_gradeNames[film.grade]) : "-");
            return;
        }
        case STAGE_ON_RELEASE: {
            // Both totals are read as unsigned 32-bit amounts and widened before the subtraction,
            // so a loss comes out negative instead of wrapping. Income of 2,000,000 against
            // outgoings of 3,000,000 gives -1,000,000.
            const int64_t profit = static_cast<int64_t>(static_cast<uint32_t>(film.totalIncome)) -
                                   static_cast<int64_t>(static_cast<uint32_t>(film.totalOutgoings));
            char money[64];
            FORMAT_MONEY(profit, money, sizeof(money));
            FORMAT_TEXT(out, outSize, kTextStageMoney, stage, static_cast<const char*>(money));
            return;
        }
        default:
            COPY_TEXT_BOUNDED(out, outSize, stage);
            return;
    }
}

// The negative-cash notice of the new-film button.
void ShowNoMoneyMessage() {
    FORMAT_PLAIN_TEXT(g_messageTitle, sizeof(g_messageTitle), kTextNoMoneyTitle);
    FORMAT_PLAIN_TEXT(g_messageText, sizeof(g_messageText), kTextNoMoney);
    // Blanks the lines before wrapping, so that a line the wrapped text does not reach holds no
    // words from an earlier message.
    for (int32_t line = 0; line < kMessageLines; ++line) {
        COPY_TEXT_BOUNDED(g_messageLines[line], sizeof(g_messageLines[line]), " ");
    }
    WRAP_MESSAGE_TEXT(kMessageWidth, kMessageLines);
    SHOW_CONFIRM_DIALOG(CONFIRM_MESSAGE);
}

void OpenNewFilmPanel() {
    // Cash of exactly 0 still opens the panel; a debt shows the notice and changes no screen
    // state.
    if (g_companies[0].cash < 0) {
        ShowNoMoneyMessage();
        return;
    }
    // From the building map the screen is entered through OPEN_SCREEN_FROM_MAP, and none of the
    // lot clean-up below is done.
    if (g_buildingMapOpen) {
        g_newFilmPanelOpen = 1;
        OPEN_SCREEN_FROM_MAP(SCREEN_NEW_FILM);
        HandCursor();
        return;
    }
    // Leaving the lot: the view is marked inactive first, then the progress panel, the staff and
    // the walkers are dealt with, and the background is shown before the screen opens over it.
    g_lotViewActive = 0;
    HIDE_DEVELOPMENT_PROGRESS_PANEL();
    PLACE_2D_STAFF();
    // Starts at 1, so walker 0 keeps its movement.
    for (int32_t walker = 1; walker < LOT_WALKER_COUNT; ++walker) {
        g_lotWalkers[walker].moving = 0;
        g_lotWalkers[walker].enteringStop = 2;
    }
    SHOW_SPRITE(SLOT_BACKGROUND);
    g_newFilmPanelOpen = 1;
    OPEN_SCREEN(SCREEN_NEW_FILM);
    HandCursor();
}

// Splits between map and lot as OpenNewFilmPanel does, but without the cash test and without
// stopping the walkers.
void OpenGameMenu() {
    if (g_buildingMapOpen) {
        OPEN_SCREEN_FROM_MAP(SCREEN_GAME_MENU);
    } else {
        g_lotViewActive = 0;
        SHOW_SPRITE(SLOT_BACKGROUND);
        OPEN_SCREEN(SCREEN_GAME_MENU);
    }
    HandCursor();
}

// The lot area under the icons, 0..5.
int32_t AreaUnderMouse() {
    // Each icon is 32 pixels wide: x 500 gives 86 / 32 = 2, and the right edge 602 gives 188 / 32
    // = 5. The limits below keep the result a valid area for an x outside the strip as well.
    const int32_t area = (g_mouseX - kAreaIcons.left) / kAreaIconWidth;
    if (area < 0) {
        return 0;
    }
    return area < kLotAreaCount ? area : kLotAreaCount - 1;
}

// The area is stored before the highlight is redrawn, because DRAW_LOT_AREA_HIGHLIGHT is not
// passed one. A left press comes with snap 0, a right press with 1.
void SelectArea(uint8_t snap) {
    const int32_t area = AreaUnderMouse();
    g_selectedLotArea = area;
    SHOW_ZONE_VIEW(area, snap);
    DRAW_LOT_AREA_HIGHLIGHT();
    HandCursor();
}

void PickAndWalk() {
    const int32_t screen = PICK_BUILDING_AT(g_mouseX, g_mouseY);
    // A result of 0 or less means no building lies under the mouse, and the click is dropped.
    if (screen > 0) {
        WALK_TO_SCREEN_BUILDING(screen);
    }
}

void PressCameraButton(int32_t button) {
    switch (button) {
        case CAMERA_ZOOM_IN:
            ZOOM_CAMERA_STEP(1);
            break;
        case CAMERA_ZOOM_OUT:
            ZOOM_CAMERA_STEP(0);
            break;
        case CAMERA_TILT_DOWN:
            // A step that would pass the limit is dropped, not shortened: from -179.5 the tilt
            // still goes to -180, but from -179.8 it stays where it is.
            if (g_cameraTilt - kTiltStep >= -kTiltLimit) {
                SET_CAMERA_TILT(g_cameraTilt - kTiltStep);
            }
            break;
        case CAMERA_TILT_UP:
            if (g_cameraTilt + kTiltStep <= kTiltLimit) {
                SET_CAMERA_TILT(g_cameraTilt + kTiltStep);
            }
            break;
        case CAMERA_CENTRE:
            FOCUS_CAMERA_ON_CHARACTER(0);
            break;
        case CAMERA_LOT_MAP:
            TOGGLE_LOT_MAP();
            break;
        default:
            // The press missed all the camera buttons, so it is meant for the lot itself.
            PickAndWalk();
            break;
    }
}

void HoverPass() {
    // The arrow is set first on each pass, and a hit below replaces it with the hand. Without this
    // the hand would stay after the mouse left a button.
    g_app.SelectCursor(CURSOR_ARROW);
    if (g_lotViewActive && CameraButtonUnderMouse() != CAMERA_BUTTON_COUNT) {
        HandCursor();
        return;
    }
    if (MouseIn(kAreaIcons)) {
        if (g_lotViewActive) {
            HandCursor();
        }
    } else if (MouseIn(kEndWeek)) {
        HandCursor();
    } else if (MouseIn(kGameMenu)) {
        if (g_lotViewActive) {
            HandCursor();
        }
    } else if (MouseIn(kPreviousFilm)) {
        // Runs the search without switching: a result equal to the current film means there is no
        // other film to go to, and the cursor stays an arrow.
        const int32_t film = g_lotViewActive ? PREV_FILM_OF(0) : PREV_FILM_IN_AREA(0);
        if (film != g_currentFilm) {
            HandCursor();
        }
    } else if (MouseIn(kNewFilm)) {
        HandCursor();
    } else if (MouseIn(kNextFilm)) {
        const int32_t film = g_lotViewActive ? NEXT_FILM_OF(0) : NEXT_FILM_IN_AREA(0);
        if (film != g_currentFilm) {
            HandCursor();
        }
    }
}

// A rectangle that is hit ends the chain even when its inner condition fails. A click on the area
// icons outside the lot view therefore does nothing and never falls through to picking a building.
void LeftPressPass() {
    if (MouseIn(kAreaIcons)) {
        if (g_lotViewActive) {
            SelectArea(0);
        }
    } else if (MouseIn(kEndWeek)) {
        END_WEEK_EARLY();
        HandCursor();
    } else if (MouseIn(kGameMenu)) {
        if (g_buildingMapOpen || g_lotViewActive) {
            OpenGameMenu();
        }
    } else if (MouseIn(kPreviousFilm)) {
        SELECT_PREVIOUS_FILM(WM_LBUTTONDOWN);
        HandCursor();
    } else if (MouseIn(kNewFilm)) {
        if (g_buildingMapOpen || g_lotViewActive) {
            OpenNewFilmPanel();
        }
    } else if (MouseIn(kNextFilm)) {
        SELECT_NEXT_FILM(WM_LBUTTONDOWN);
        HandCursor();
    } else if (!g_buildingMapOpen && g_lotViewActive) {
        PressCameraButton(CameraButtonUnderMouse());
    }
}

void RightPressPass() {
    // The film buttons are tested before the lot-view check below because they also work while a
    // screen is open.
    if (MouseIn(kPreviousFilm)) {
        SELECT_PREVIOUS_FILM(WM_RBUTTONDOWN);
        HandCursor();
        return;
    }
    if (MouseIn(kNextFilm)) {
        SELECT_NEXT_FILM(WM_RBUTTONDOWN);
        HandCursor();
        return;
    }
    if (!g_lotViewActive) {
        return;
    }
    if (MouseIn(kAreaIcons)) {
        SelectArea(1);
    } else if (g_lot3dActive) {
        PickAndWalk();
    }
}

// The candidate film of a switch, by the message and the screen.
int32_t SwitchCandidate(int32_t message, bool forwards) {
    if (message == WM_RBUTTONDOWN) {
        return forwards ? NEXT_FILM_IN_AREA(0) : PREV_FILM_IN_AREA(0);
    }
    if (g_lotViewActive || g_screen == SCREEN_BUILDING_MAP) {
        return forwards ? NEXT_FILM_OF(0) : PREV_FILM_OF(0);
    }
    // The US and International Warehouses search their market with the filter set on that screen.
    // The DVD Warehouse has no filter of its own and keeps RELEASE_FILTER_ANY; any other screen
    // stays within the selected area.
    int32_t filter = RELEASE_FILTER_ANY;
    int32_t market = MARKET_NONE;
    if (g_screen == SCREEN_US_WAREHOUSE) {
        filter = g_usFilmFilter;
        market = MARKET_US;
    } else if (g_screen == SCREEN_INTERNATIONAL_WAREHOUSE) {
        filter = g_intFilmFilter;
        market = MARKET_INTERNATIONAL;
    } else if (g_screen == SCREEN_DVD_WAREHOUSE) {
        market = MARKET_VIDEO;
    } else {
        return forwards ? NEXT_FILM_IN_AREA(0) : PREV_FILM_IN_AREA(0);
    }
    return forwards ? NEXT_RELEASED_FILM(0, filter, market)
                    : PREV_RELEASED_FILM(0, filter, market);
}

void SwitchFilm(int32_t message, bool forwards) {
    if (g_modalPanel != 0 || g_filmSwitchAllowed == 0) {
        return;
    }
    const int32_t film = SwitchCandidate(message, forwards);
    // The search found no other film, so the redraw is skipped.
    if (film == g_currentFilm) {
        return;
    }
    // Must come before the two calls below: neither is passed a film, so the new one has to be in
    // place when they run.
    g_currentFilm = film;
    PLACE_2D_STAFF();
    REFRESH_OPEN_SCREEN();
    // The lot hint is for the open lot and is not raised over a screen.
    if (g_options.tutorial != 0 && g_screenOpen == 0) {
        SHOW_HINT(MODE_LOT);
    }
}

}  // namespace

// ---- Drawing -------------------------------------------------------------------------

void DRAW_HUD() {
    // Builds the strip with a blank text so that it exists: SHOW_BUILDING_TOOLTIP changes its
    // words through UPDATE_SPRITE_TEXT, which ignores a slot without a loaded text.
    DRAW_SPRITE_TEXT(SLOT_TOOLTIP, 17.0f, 575.0f, FONT_F, " ", ALIGN_CENTRE);
    DRAW_TOP_BAR();
    LoadStorePicture(SLOT_CLOCK_FACE, 607.0f, 36.0f, 64, 32, CLOCK_FACE_FILE);
    SHOW_CLOCK_FACE();
}

void DRAW_TOP_BAR() {
    LoadStorePicture(SLOT_HUD_FILM_FRAME, 0.0f, 0.0f, 277, 106, HUD_FILM_FRAME_FILE);
    LoadStorePicture(SLOT_HUD_BUTTONS, 411.0f, 0.0f, 389, 101, HUD_BUTTONS_FILE);
    LoadStorePicture(SLOT_LOT_MAP, 400.0f, 102.0f, 400, 150, LOT_MAP_FILE);
    LoadStorePicture(SLOT_LOT_MAP_MARKER, kMapLeft, kMapBottom, 18, 18, LOT_MAP_MARKER_FILE);
    // Loading has just made the map and its marker visible and clickable, so both are put back
    // into the state the player chose.
    if (g_lotMapShown) {
        ShowLotMap();
        PLACE_LOT_MAP_MARKER();
    } else {
        HideLotMap();
    }

    USE_WHITE_TEXT_COLOURS();
    // Without an active film or a valid current one, the poster, status and title are not built
    // here.
    if (LIST_ACTIVE_FILMS(0) > 0 && IS_FILM_INDEX(g_currentFilm)) {
        LoadStorePicture(SLOT_HUD_POSTER, 8.0f, 4.0f, 260, 71, HUD_POSTER_FILE);
        DRAW_SPRITE_TEXT(SLOT_HUD_FILM_STATUS, 8.0f, 50.0f, FONT_F, " ", ALIGN_LEFT);
        char title[sizeof(g_films[0].title)];
        COPY_TEXT_BOUNDED(title, sizeof(title), g_films[g_currentFilm].title);
        DRAW_SPRITE_TEXT(SLOT_HUD_FILM_TITLE, 100.0f, 10.0f, FONT_F, title, ALIGN_CENTRE);
        // The title's width is known once its text is built, so the x of 100 above is provisional
        // and the strip is now centred on 141.
        MOVE_SPRITE_CENTRED(SLOT_HUD_FILM_TITLE, 141.0f);
        DRAW_HUD_FILM_PANEL();
    }

    char text[96];
    FORMAT_MONEY(g_companies[0].cash, text, sizeof(text));
    DRAW_SPRITE_TEXT(SLOT_HUD_CASH, 680.0f, 10.0f, FONT_F, text, ALIGN_LEFT);
    // Both counters start at 0: g_year 0 and g_week 0 read "Year:2001 Week: 1" with the month in
    // brackets. The year is widened to long long before 2001 is added, so the sum cannot overflow
    // an int.
    std::snprintf(text, sizeof(text), "Year:%lld Week: %d(%s)",
                  static_cast<long long>(g_year) + kFirstYearShown, g_week + 1, MONTH_NAME(g_week));
    DRAW_SPRITE_TEXT(SLOT_HUD_DATE, 420.0f, 10.0f, FONT_F, text, ALIGN_LEFT);
    DRAW_LOT_AREA_HIGHLIGHT();

    // The back button is a picture and takes no colour from this. The red scheme stays in force
    // after the return and applies to later texts until another is chosen.
    USE_RED_TEXT_COLOURS();
    // In the lot view the button is not loaded unless the current screen is the building map, and
    // there it is hidden again while the map is not open.
    if (g_lotViewActive == 0 && g_weekReportTour == 0) {
        LoadBackButton();
    } else if (g_screen == SCREEN_BUILDING_MAP) {
        LoadBackButton();
        if (!g_buildingMapOpen) {
            HIDE_SPRITE(SLOT_BACK_BUTTON);
        }
    }
    if (g_hasLotPicture) {
        if (g_buildingMapOpen || g_gameVariant == 1) {
            HIDE_SPRITE(SLOT_HUD_BUTTONS);
        } else {
            SHOW_SPRITE(SLOT_HUD_BUTTONS);
        }
    }
    // Runs last and so overrides the choices above. SHOW_SPRITE does nothing for a slot that was
    // never loaded, so no check is needed here.
    if (g_gameVariant == 1) {
        if (g_screen == SCREEN_BUILDING_MAP) {
            HIDE_SPRITE(SLOT_BACK_BUTTON);
        } else {
            SHOW_SPRITE(SLOT_BACK_BUTTON);
        }
    }
}

// Changes the three slots in place without rebuilding the bar, which makes it cheap to call when
// the current film or its stage changes.
void DRAW_HUD_FILM_PANEL() {
    if (!IS_FILM_INDEX(g_currentFilm)) {
        return;
    }
    const FilmRecord& film = g_films[g_currentFilm];
    // Keeps the index into g_posterNames valid; an unknown setting falls back to 3, the "mod"
    // poster.
    const int32_t setting =
        (film.setting >= 0 && film.setting < SETTING_COUNT) ? film.setting : kCurrentDaySetting;
    // Selected area 0 matches every film. With any other area, a film whose stage differs from it
    // gets the poster whose name ends in 2.
    const bool inArea = film.stage == g_selectedLotArea || g_selectedLotArea == 0;
    char poster[64];
    std::snprintf(poster, sizeof(poster), inArea ? "interface\\p%s.tga" : "interface\\p%s2.tga",
                  g_posterNames[setting]);
    REPLACE_SPRITE_IMAGE(SLOT_HUD_POSTER, poster);

    USE_WHITE_TEXT_COLOURS();
    char text[sizeof(film.title)];
    COPY_TEXT_BOUNDED(text, sizeof(text), film.title);
    UPDATE_SPRITE_TEXT(SLOT_HUD_FILM_TITLE, text);
    // The new title may be wider or narrower than the old one, and a change of text keeps the old
    // left edge, so it is centred again.
    MOVE_SPRITE_CENTRED(SLOT_HUD_FILM_TITLE, 141.0f);

    char status[TEXT_RESULT_SIZE];
    FormatStatusLine(film, status, sizeof(status));
    UPDATE_SPRITE_TEXT(SLOT_HUD_FILM_STATUS, status);
}

// Changes the picture alone: the clickable flag stays as it was, so the code that handles the
// click must itself refuse to leave.
void SET_BACK_BUTTON_ENABLED(uint8_t enabled) {
    SET_SPRITE_IMAGE_BY_NAME(SLOT_BACK_BUTTON,
                             enabled ? BACK_BUTTON_FILE : BACK_BUTTON_REFUSED_FILE);
}

void SHOW_BUILDING_TOOLTIP(int32_t building) {
    // With the option off the number becomes 0, which takes the blank branch below and also wipes
    // a name still on show.
    if (g_options.tooltips == 0) {
        building = 0;
    }
    char text[TEXT_RESULT_SIZE];
    if (building > 0 && building < BUILDING_NAME_COUNT) {
        FORMAT_TEXT(text, sizeof(text), kTextTooltip, g_buildingNames[building]);
    } else {
        COPY_TEXT_BOUNDED(text, sizeof(text), " ");
    }
    // The text takes its colours from the shared scheme while it is rebuilt, so yellow is set just
    // around the update. The matching restore must follow, or later texts would turn yellow too.
    SAVE_TEXT_COLOURS_SET_YELLOW();
    UPDATE_SPRITE_TEXT(SLOT_TOOLTIP, text);
    SHOW_SPRITE_CHECKED(SLOT_TOOLTIP);
    RESTORE_TEXT_COLOURS();
}

// ---- Input ---------------------------------------------------------------------------

int32_t HANDLE_TOP_BAR_INPUT() {
    if (g_modalPanel != 0 || g_weekReportTour != 0) {
        return 0;
    }
    switch (g_inputMessage) {
        case WM_MOUSEMOVE:
        // Releasing the button is treated as a move, so the cursor is worked out again after a
        // click.
        case WM_LBUTTONUP:
            HoverPass();
            break;
        case WM_LBUTTONDOWN:
            LeftPressPass();
            break;
        case WM_RBUTTONDOWN:
            RightPressPass();
            break;
        default:
            break;
    }
    return 0;
}

void SELECT_PREVIOUS_FILM(int32_t message) {
    SwitchFilm(message, false);
}

void SELECT_NEXT_FILM(int32_t message) {
    SwitchFilm(message, true);
}

void TOGGLE_LOT_MAP() {
    g_lotMapShown ^= 1;
    if (g_lotMapShown) {
        ShowLotMap();
    } else {
        HideLotMap();
    }
    // The marker is not moved while the map is hidden, so it is brought up to date when the map
    // appears. After switching off, the call returns at once.
    PLACE_LOT_MAP_MARKER();
}

void PLACE_LOT_MAP_MARKER() {
    if (!g_lotMapShown) {
        return;
    }
    // The figure may have no scene object; the marker then stays where it was.
    const int32_t object = g_lotCharacters[0].object;
    if (object < 0 || object >= SCENE_OBJECT_COUNT) {
        return;
    }
    const D3DVECTOR& at = g_app.sceneObjects[object].position;
    // Scales the world position to the map: x 2200 and z 760, the middle of the lot, give 391 +
    // 200 = 591 and 249 - 75 = 174.
    MOVE_SPRITE(SLOT_LOT_MAP_MARKER, kMapLeft + at.x / kLotWidth * kMapWidth,
                kMapBottom - at.z / kLotDepth * kMapHeight);
}

void PLAY_SETTING_MUSIC() {
    // With music off this returns without stopping a track that is already playing.
    if (g_options.musicOn == 0) {
        return;
    }
    const int32_t setting =
        IS_FILM_INDEX(g_currentFilm) ? g_films[g_currentFilm].setting : INDEX_NONE;
    // Settings 0..4 become tracks 3..7; setting 9 would give 12 and falls back to 6 below. The sum
    // is made in 64 bits so that no stored setting can overflow it.
    int64_t track = setting == INDEX_NONE ? kNoSettingTrack : int64_t{setting} + kFirstSettingTrack;
    if (track < kFirstSettingTrack || track > kLastSettingTrack) {
        track = kNoSettingTrack;
    }
    PLAY_MUSIC(static_cast<int>(track));
}

void EMPTY_BUILDER_HOOK() {}

// ---- Kept for completeness ----------------------------------------------------------------

namespace {

// The first slot of a set, and whether the set is one of the seven.
int32_t FirstSlotOfSet(int32_t set) {
    int32_t slot = SLOT_HUD_ICON_FIRST;
    // Adds up the sizes of the sets before this one: set 3 starts at 8 + 4 + 3 + 7 = 22. The set
    // is not checked here, so callers must make sure it is in range.
    for (int32_t s = 0; s < set; ++s) {
        slot += g_hudIconSetSizes[s];
    }
    return slot;
}

bool SlotInCurrentSet(int32_t slot) {
    // SHOW_HUD_ICON_SET stores its argument unchecked, so the number may lie outside the table; no
    // slot belongs to such a set.
    if (g_hudIconSet < 0 || g_hudIconSet >= HUD_ICON_SET_COUNT) {
        return false;
    }
    const int32_t first = FirstSlotOfSet(g_hudIconSet);
    return slot >= first && slot < first + g_hudIconSetSizes[g_hudIconSet];
}

}  // namespace

void SHOW_HUD_ICON_SET(int32_t set) {
    // Stored before the range check, so a number outside 0..6 hides all the icons and also keeps
    // icons loaded later from showing.
    g_hudIconSet = set;
    for (int32_t slot = SLOT_HUD_ICON_FIRST; slot <= SLOT_HUD_ICON_LAST; ++slot) {
        HIDE_SPRITE(slot);
    }
    if (set < 0 || set >= HUD_ICON_SET_COUNT) {
        return;
    }
    const int32_t first = FirstSlotOfSet(set);
    for (int32_t slot = first; slot < first + g_hudIconSetSizes[set]; ++slot) {
        SHOW_SPRITE(slot);
    }
}

void LOAD_HUD_ICON(int32_t slot, float x, float y, int32_t width, int32_t height, int32_t sourceX,
                   int32_t sourceY, const char* file) {
    // The texture size is not set here: g_imageWidth and g_imageHeight must already hold that of
    // the whole file, since width and height describe just the part cut out of it.
    LOAD_SPRITE_IMAGE(slot, x, y, static_cast<float>(width), static_cast<float>(height), file,
                      MAKE_SOURCE_RECT(static_cast<float>(sourceX), static_cast<float>(sourceY),
                                       static_cast<float>(sourceX + width),
                                       static_cast<float>(sourceY + height)),
                      IMAGE_FROM_STORE);
    if (!SlotInCurrentSet(slot)) {
        HIDE_SPRITE_KEEP_CLICKABLE(slot);
    }
}

int32_t HIT_TEST_HUD_ICONS() {
    const int32_t slot = g_app.HitTestSprites();
    return (slot >= 1 && slot <= SLOT_HUD_ICON_LAST) ? slot : 0;
}

void SHOW_HUD_ICON(int32_t slot) {
    SHOW_SPRITE(slot);
}

// Unlike the hiding in SHOW_HUD_ICON_SET, this leaves the slot clickable, so HIT_TEST_HUD_ICONS
// can still report it.
void HIDE_HUD_ICON(int32_t slot) {
    HIDE_SPRITE_KEEP_CLICKABLE(slot);
}

void PLACE_DEVELOPMENT_PANEL() {
    constexpr int32_t kRows = 7;
    // One screen width per area: area 1 gives a shift of 0, area 0 gives -800 and area 3 gives
    // 1600, so for areas other than 1 the columns lie off the screen.
    constexpr float kAreaShift = 800.0f;
    constexpr float kFirstRowY = 140.0f;
    constexpr float kRowStep = 20.0f;
    // On screen while the development area (1) is selected.
    const float shift = kAreaShift * static_cast<float>(g_selectedLotArea - 1);
    // The rows run from y 140 to 260. Slots 80..86 and 90..96 share the same places, beside
    // 100..106.
    for (int32_t row = 0; row < kRows; ++row) {
        const float y = kFirstRowY + kRowStep * static_cast<float>(row);
        MOVE_SPRITE(100 + row, 625.0f + shift, y);
        MOVE_SPRITE(80 + row, 645.0f + shift, y);
        MOVE_SPRITE(90 + row, 645.0f + shift, y);
    }
    REFRESH_FILM_BOARDS();
}
