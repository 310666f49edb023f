// The flat 2D lot: the game variant in which the building map stands in for
// the 3D lot, and the walker records of its figures (core/lot_records.h) on
// their paths through the six 800-pixel-wide lot areas, with a stop in front
// of each of the 27 buildings and a door point above each stop. The records
// are set up on entering the lot, placed and cued when screens close or the
// film changes, hidden with their sprites and saved with the game; nothing
// moves a figure along its path or draws it with an image. Also two small
// helpers of the lot view's input.
#pragma once

#include <cstdint>

#include "core/lot_records.h"
#include "media/sprite_object.h"

// ---- Static data --------------------------------------------------------------------
constexpr int32_t LOT_AREA_COUNT = 6;
constexpr int32_t LOT_PATH_POINT_COUNT = 100;  // the path waypoints; 100..199 are their door points
constexpr int32_t LOT_STOP_COUNT = 27;         // one per building, in building order
constexpr int32_t LOT_STAFF_WALKER_COUNT = 8;  // walkers 1..8
constexpr int32_t LOT_HOME_WALKER_COUNT = 9;   // walkers 0..8 have a home waypoint
constexpr int32_t WALKER_FRAME_RECT_COUNT = 24;
constexpr int32_t LOT_HIT_MAP_WIDTH = 800;
constexpr int32_t LOT_HIT_MAP_HEIGHT = 600;

// Sprites: walker k's figure is 20 + k and its marker 40 + k; the side
// sprites; the lot map panel.
constexpr int32_t SLOT_WALKER_FIGURE_FIRST = 20;
constexpr int32_t SLOT_WALKER_MARKER_FIRST = 40;
constexpr int32_t SLOT_LOT_MAP_PANEL_FIRST = 700;
constexpr int32_t SLOT_LOT_MAP_PANEL_LAST = 704;

// The path points (x, y) in the pixels of the lot pictures: walker 0's
// waypoints 0..99, each area's points inside its own picture.
extern const int32_t g_lotPathPoints[LOT_PATH_POINT_COUNT][2];
// The first waypoint of each lot area (the last of area a is one before the
// next area's first; area 5 ends at 55).
extern const int32_t g_areaFirstWaypoint[LOT_AREA_COUNT];
// 1 at the 27 stop waypoints and at 100..126, else 0. The n-th stop belongs
// to building n.
extern const int32_t g_stopWaypoints[LOT_WALKER_WAYPOINT_COUNT];
// How far each stop's door point lies above it, in stop order (pixels).
extern const int32_t g_stopDoorRaise[LOT_STOP_COUNT];
// The waypoint each of walkers 0..8 goes home to.
extern const int32_t g_walkerHomeWaypoints[LOT_HOME_WALKER_COUNT];
// One list of points per staff walker 1..8 (entry 0 is walker 1's); only the
// first point of each is used.
struct StaffPointList {
    int32_t points[LOT_WALKER_WAYPOINT_COUNT][2];
};
extern const StaffPointList g_staffPointLists[LOT_STAFF_WALKER_COUNT];
// The 32 x 32 cells of the 256 x 96 figure sheet, eight to a row; filled on
// every entry to the lot.
extern SpriteRect g_walkerFrameRects[WALKER_FRAME_RECT_COUNT];
// The building 1..27 under each pixel of a lot picture, 800 bytes a row
// (0, or 100 and above, for none). No lot picture is shown, so it stays 0.
extern uint8_t g_lotHitMap[LOT_HIT_MAP_WIDTH * LOT_HIT_MAP_HEIGHT];
// Set while the lot map panel holds the clock; nothing else reads it.
extern int32_t g_clockHold;

// ---- Set-up on entering the lot (both variants) ----------------------------------
// Fills the figure frames, builds the door points, gives walker 0 the path
// and door points as its waypoints and places it in the selected lot area
// (as PLACE_2D_PLAYER_IN_AREA).
void PREPARE_FLAT_LOT();
// Puts the player's figure on the first waypoint of the selected lot area
// (waypoint 0 for the front buildings), unless it is entering or leaving a
// building or the lot is entered from the In-development Office, the game
// menu or the load page.
void PLACE_2D_PLAYER_IN_AREA();

// ---- Walking ------------------------------------------------------------------------
// Starts a leg towards the waypoint: a walk along the path, or, standing on
// a stop already, into its door.
void WALK_2D_TO_WAYPOINT(int32_t walker, int32_t waypoint);
// The walker's distance and its step per frame from one point to another.
void SET_2D_VELOCITY(int32_t walker, float fromX, float fromY, float toX, float toY);
// True when the walker stands exactly on the point.
bool IS_WALKER_AT(int32_t walker, float x, float y);
// The waypoint of the n-th set stop flag (from 1, over the 200 flags); the
// number of set flags when there are fewer.
int32_t FIND_NTH_STOP_WAYPOINT(int32_t n);

// ---- Staff ---------------------------------------------------------------------------
// Places the staff figures for the current film (when it changes, and from
// the In-development Office and the new-film panel).
void PLACE_2D_STAFF();
// Sends the staff figure of the screen just closed (g_screen) to its place.
void CUE_2D_STAFF_FOR_SCREEN();

// ---- Sprites -------------------------------------------------------------------------
void HIDE_2D_WALKER_FIGURES();  // 20..34
void HIDE_2D_MARKER_SPRITES();  // 40..54
// Hides the figures and their markers.
void HIDE_LOT_2D_SPRITES();
// The side sprites 60, 61, 66, 67, 68: for the lot entry and the map panel,
// and the entry the lot's frame callback uses.
void HIDE_LOT_SIDE_SPRITES();
void HIDE_LOT_SIDE_SPRITES_EACH_FRAME();
// Hides the lot map panel, lets the clock go and shows the lot's hint.
void CLOSE_LOT_MAP_PANEL();

// ---- Input helpers -------------------------------------------------------------------
// True when g_mouseX lies in left..right and g_mouseY in top..bottom, bounds
// included.
bool IS_MOUSE_IN_RECT(int32_t left, int32_t right, int32_t top, int32_t bottom);
// The player's films past stage 0.
int32_t COUNT_PLAYER_FILMS();

// ---- Kept for completeness (nothing calls them) -------------------------------------
// Steps the walker's frame by the frame factor and shows the frame's cell of
// the direction 0..7 on its figure.
void ANIMATE_2D_WALKER(int32_t walker, int32_t direction);
// The direction 0..7 from one point to another.
int32_t WALKER_DIRECTION(float fromX, float fromY, float toX, float toY);
// The stops among waypoints 0..waypoint.
int32_t COUNT_STOPS_TO_WAYPOINT(int32_t waypoint);
// Gives the walker 100 path points, door points 50 pixels above them, and
// (unless it is entering a stop) puts it on the first.
void COPY_2D_POINT_LIST(int32_t walker, const int32_t points[LOT_PATH_POINT_COUNT][2]);
// The stop waypoint of the building under the mouse in the hit map, 0 for
// none; the Soundstage only while a production problem waits, the release
// buildings only while the current film is on release.
int32_t PICK_2D_BUILDING_STOP();
// Shows the lot map panel, hides the side sprites and holds the clock.
void OPEN_LOT_MAP_PANEL();
