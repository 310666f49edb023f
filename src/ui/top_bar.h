// The head-up display over the lot and every building screen, and the lot
// view's input. It lives in the mode layer (slots below 200), so it stays on
// top of the lot and shows through the transparent top of every screen: the
// film panel at the top left (poster, title and status of the current film
// with the previous, new-film and next buttons), the money, the date, the
// clock face, the six lot-area icons, the camera buttons, the small lot map,
// the back button and the building tooltip.
//
// HANDLE_TOP_BAR_INPUT is the first call of the lot's handler, of every
// building screen's handler and of the new-film panel's; it never consumes a
// message. The same unit holds the film switching of the film panel and the
// music of the current film.
#pragma once

#include <cstdint>

// ---- Slots of the head-up display (mode layer) -------------------------------------
constexpr int32_t SLOT_HUD_FILM_FRAME = 62;  // interface\newfilm.tga, 277 x 106 at (0, 0)
constexpr int32_t SLOT_HUD_BUTTONS = 63;     // interface\endweek.tga, 389 x 101 at (411, 0)
constexpr int32_t SLOT_LOT_MAP = 64;         // interface\zokmap.jpg, 400 x 150 at (400, 102)
constexpr int32_t SLOT_LOT_MAP_MARKER = 65;  // interface\person3.tga, 18 x 18
constexpr int32_t SLOT_HUD_POSTER = 69;      // the current film's poster, 260 x 71 at (8, 4)
constexpr int32_t SLOT_HUD_FILM_TITLE = 70;  // centred on x 141
constexpr int32_t SLOT_HUD_FILM_STATUS = 71;  // at (8, 50)
// Money, date and clock face are SLOT_HUD_CASH (156), SLOT_HUD_DATE (158) and
// SLOT_CLOCK_FACE (161); the tooltip SLOT_TOOLTIP (155), the area highlight
// SLOT_LOT_AREA_HIGHLIGHT (162), the back button SLOT_BACK_BUTTON (299).

// The older head-up display's icon sets lay in these slots.
constexpr int32_t SLOT_HUD_ICON_FIRST = 8;
constexpr int32_t SLOT_HUD_ICON_LAST = 44;

// The pictures of the display, all from the resource store.
inline constexpr char HUD_FILM_FRAME_FILE[] = "interface\\newfilm.tga";
inline constexpr char HUD_BUTTONS_FILE[] = "interface\\endweek.tga";
inline constexpr char LOT_MAP_FILE[] = "interface\\zokmap.jpg";
inline constexpr char LOT_MAP_MARKER_FILE[] = "interface\\person3.tga";
inline constexpr char HUD_POSTER_FILE[] = "interface\\pEpic.tga";
inline constexpr char CLOCK_FACE_FILE[] = "interface\\d1.jpg";
inline constexpr char BACK_BUTTON_FILE[] = "interface\\back.tga";
inline constexpr char BACK_BUTTON_REFUSED_FILE[] = "interface\\back2.tga";

// The 27 lot buildings by number as the tooltip names them (the same in
// every language); 0 and 28..43 are " ", 44 is empty.
constexpr int32_t BUILDING_NAME_COUNT = 45;
extern const char* const g_buildingNames[BUILDING_NAME_COUNT];

// Poster names by film setting 0..4 ("interface\p%s.tga").
extern const char* const g_posterNames[5];

// ---- State -------------------------------------------------------------------------
extern uint8_t g_lotMapShown;       // the small lot map and its marker are shown
extern uint8_t g_newFilmPanelOpen;  // the new-film panel was opened from the top bar
// 0 while a hiring offer or negotiation for the current film is pending: the
// previous and next film buttons and keys do nothing then. 1 at start.
extern uint8_t g_filmSwitchAllowed;
// Interface state kept between visits of the overlay screens. Entries 11..17
// hold the person picked on each hiring list (director, screenwriter, actor,
// actress, director of photography, editor, composer), 999 for none.
constexpr int32_t SCREEN_STATE_COUNT = 18;
extern int32_t g_screenState[SCREEN_STATE_COUNT];

// ---- Drawing -------------------------------------------------------------------------
// Builds the whole display anew: tooltip, top bar, clock face. Every screen's
// builder calls it after its background, and so do the lot, the return to the
// lot and the building map.
void DRAW_HUD();
// The top bar: pictures, lot map, film panel, money, date, area highlight and
// back button.
void DRAW_TOP_BAR();
// Poster, title and status line of g_currentFilm.
void DRAW_HUD_FILM_PANEL();
// The back button's normal picture, or the greyed one while leaving is refused.
void SET_BACK_BUTTON_ENABLED(uint8_t enabled);
// The name of building 0..27 in the tooltip line (" " for 0, or with the
// tooltips option off; " " for a number outside 0..44).
void SHOW_BUILDING_TOOLTIP(int32_t building);

// ---- Input ---------------------------------------------------------------------------
// Reacts to g_inputMessage over the top bar; with no hit, a left click (and a
// right click over the 3D lot) picks a building and walks to it. Nothing while
// a modal panel or the weekly report tour holds input. Always 0: the caller
// goes on with its own handling of the same message.
int32_t HANDLE_TOP_BAR_INPUT();
// The previous or next film becomes current: WM_RBUTTONDOWN (right click, End,
// Home) keeps to the selected lot area; otherwise the search depends on the
// screen. Nothing while a modal panel is up or film switching is refused.
void SELECT_PREVIOUS_FILM(int32_t message);
void SELECT_NEXT_FILM(int32_t message);
// F6 and the map button: the small lot map on or off.
void TOGGLE_LOT_MAP();
// Puts the marker on the lot map where the player's figure stands.
void PLACE_LOT_MAP_MARKER();
// With music on, the track of the current film's setting (6 when it has none).
void PLAY_SETTING_MUSIC();
// Does nothing: the release screens' and the game menu's builders call it.
void EMPTY_BUILDER_HOOK();

// ---- Kept for completeness (nothing calls them) ----------------------------------------
// The older head-up display: icon sets in slots 8..44.
constexpr int32_t HUD_ICON_SET_COUNT = 7;
extern const int32_t g_hudIconSetSizes[HUD_ICON_SET_COUNT];  // 4, 3, 7, 1, 7, 7, 5
extern int32_t g_hudIconSet;  // the set last shown
// Hides slots 8..44 and shows those of one set.
void SHOW_HUD_ICON_SET(int32_t set);
// A store picture cut from (sourceX, sourceY), made an invisible hot spot
// unless it belongs to the current set.
void LOAD_HUD_ICON(int32_t slot, float x, float y, int32_t width, int32_t height, int32_t sourceX,
                   int32_t sourceY, const char* file);
// The hit slot when it lies in 1..44, else 0.
int32_t HIT_TEST_HUD_ICONS();
void SHOW_HUD_ICON(int32_t slot);
void HIDE_HUD_ICON(int32_t slot);
// Moves the development progress panel's columns by 800 pixels per lot area
// and refreshes the lot boards.
void PLACE_DEVELOPMENT_PANEL();
