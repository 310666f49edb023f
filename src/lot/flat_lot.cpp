/*
 * Runs the figures of the flat, two-dimensional lot: where each walker stands, which waypoint it
 * heads for and which figure cell it shows. All of it works on g_lotWalkers, where a walker's
 * waypoint table holds path points first and, LOT_PATH_POINT_COUNT entries further on, the door
 * point of each. PREPARE_FLAT_LOT has to fill the player's table before the player is placed or
 * walked. A walk call then records a path, a velocity and the moving flags, but leaves the
 * position itself alone. A second call for the waypoint already recorded turns into a walk to its
 * door. The staff follow the current film's posts, and the mouse is turned into a stop through a
 * hit map.
 */
#include "lot/flat_lot.h"

#include <cmath>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/mouse.h"
#include "core/options.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/widgets.h"

// Each area's path crosses its own picture from left to right in one row
// (the row of the front buildings). Waypoints 56..99 belong to no area: a
// lane back along the lower part of the pictures, from the release area to
// the front.
const int32_t g_lotPathPoints[LOT_PATH_POINT_COUNT][2] = {
    {158, 332}, {180, 328}, {262, 319}, {320, 315}, {370, 330},  // 0..4
    {431, 345}, {532, 367}, {610, 365}, {688, 356}, {100, 350},  // 5..9
    {189, 358}, {278, 362}, {367, 364}, {457, 364}, {546, 361},  // 10..14
    {635, 357}, {724, 352}, {96, 374},  {166, 376}, {237, 376},  // 15..19
    {307, 375}, {378, 373}, {448, 370}, {519, 366}, {589, 362},  // 20..24
    {660, 358}, {730, 355}, {120, 378}, {217, 381}, {313, 382},  // 25..29
    {410, 381}, {507, 379}, {603, 376}, {700, 371}, {84, 372},   // 30..34
    {149, 370}, {214, 366}, {280, 362}, {345, 358}, {410, 353},  // 35..39
    {475, 349}, {540, 345}, {606, 341}, {671, 339}, {736, 338},  // 40..44
    {92, 375},  {155, 377}, {218, 378}, {280, 378}, {343, 377},  // 45..49
    {406, 376}, {469, 374}, {532, 371}, {594, 368}, {657, 365},  // 50..54
    {720, 362}, {704, 444}, {621, 447}, {537, 451}, {454, 454},  // 55..59
    {370, 458}, {287, 460}, {203, 462}, {120, 462}, {704, 442},  // 60..64
    {621, 442}, {537, 443}, {454, 445}, {370, 448}, {287, 452},  // 65..69
    {203, 455}, {120, 459}, {704, 449}, {607, 446}, {509, 443},  // 70..74
    {412, 442}, {315, 443}, {217, 445}, {120, 449}, {704, 459},  // 75..79
    {607, 455}, {509, 451}, {412, 447}, {315, 444}, {217, 442},  // 80..84
    {120, 442}, {704, 462}, {607, 462}, {509, 460}, {412, 456},  // 85..89
    {315, 452}, {217, 448}, {120, 444}, {704, 456}, {607, 459},  // 90..94
    {509, 462}, {412, 462}, {315, 460}, {217, 457}, {120, 453},  // 95..99
};

// Each area's waypoints run from its entry here up to the one before the next entry, so area 2
// holds waypoints 17 to 26. The last area starts at 45 and ends at 55, where the lane back begins.
const int32_t g_areaFirstWaypoint[LOT_AREA_COUNT] = {0, 9, 17, 27, 34, 45};

// Nonzero marks a waypoint with a door to enter. The first hundred entries hold 27 such stops, the
// first of them waypoints 1, 3, 5 and 7. Entries from 100 on stand for door points, and 100 to 126
// are marked as well, so a mark alone does not prove that a waypoint has a door of its own.
const int32_t g_stopWaypoints[LOT_WALKER_WAYPOINT_COUNT] = {
    0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1,  // 0..19
    1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1,  // 20..39
    0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,  // 40..59
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 60..79
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 80..99
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 100..119
    1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 120..139
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 140..159
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 160..179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 180..199
};

// Indexed by stop, not by waypoint: entry 0 is for the first stop, waypoint 1. A positive raise
// puts the door above the path. The -100 belongs to the 13th stop, waypoint 24, and puts its door
// below, at y 362 + 100 = 462.
const int32_t g_stopDoorRaise[LOT_STOP_COUNT] = {
    50, 15, 70, 50, 60,  80,  30, 90, 90,  90,  50, 95, -100, 70,
    70, 50, 65, 10, 120, 145, 50, 80, 100, 100, 55, 40, 35,
};

// Indexed by walker number, the player being 0. For walkers 1 to 8 these are the same waypoints
// that kStaffCues sends them to, so the two tables must change together.
const int32_t g_walkerHomeWaypoints[LOT_HOME_WALKER_COUNT] = {0, 5, 3, 8, 6, 7, 5, 3, 3};

namespace {

// A staff list is its first point repeated, since nothing reads the rest.
constexpr StaffPointList RepeatedPoint(int32_t x, int32_t y) {
    // The empty braces are needed: a constexpr function must not leave the list uninitialised
    // before the loop fills it.
    StaffPointList list{};
    for (auto& point : list.points) {
        point[0] = x;
        point[1] = y;
    }
    return list;
}

}  // namespace

// Entry k - 1 belongs to walker k, because the player has no list.
const StaffPointList g_staffPointLists[LOT_STAFF_WALKER_COUNT] = {
    RepeatedPoint(270, 345), RepeatedPoint(393, 362), RepeatedPoint(122, 372),
    RepeatedPoint(264, 355), RepeatedPoint(181, 363), RepeatedPoint(361, 378),
    RepeatedPoint(536, 398), RepeatedPoint(712, 387),
};

SpriteRect g_walkerFrameRects[WALKER_FRAME_RECT_COUNT];
// One byte per pixel, row by row: a stop's number counted from 1, or a value outside that range
// where there is nothing to pick.
uint8_t g_lotHitMap[LOT_HIT_MAP_WIDTH * LOT_HIT_MAP_HEIGHT];
// OPEN_LOT_MAP_PANEL sets this to 1 and CLOSE_LOT_MAP_PANEL puts it back to 0.
int32_t g_clockHold = 0;

namespace {

constexpr int32_t kPlayer = 0;
constexpr int32_t kFrameCell = 32;        // pixels of a figure cell
constexpr int32_t kFrameCellsPerRow = 8;  // of the figure sheet
constexpr float kWalkStep = 5.27f;        // pixels a frame at frame factor 1
// The one door point set off sideways, and by how much.
constexpr int32_t kShiftedDoorPoint = 121;
// Door point 121 belongs to waypoint 21, at (378, 373). With its raise of 50 the door comes out at
// (403, 323).
constexpr int32_t kDoorShiftX = 25;
// The point-list copy puts every door this far above its point.
constexpr int32_t kListDoorRaise = 50;
constexpr float kFrameSteps = 3.0f;  // frame-factor time a figure frame lasts
// The sheet's column of each of the four walking frames.
constexpr int32_t kFrameColumns[4] = {0, 1, 2, 1};
constexpr int32_t kSideSprites[] = {60, 61, 66, 67, 68};
// Without a film in production the walk into the door of waypoint 34 is left out.
constexpr int32_t kProductionOnlyDoor = 34;
// This and the release stops are waypoint numbers, not stop numbers: waypoint 30 is the 15th stop,
// and 46 is the 23rd.
constexpr int32_t kSoundstageStop = 30;
constexpr int32_t kReleaseStops[] = {46, 47, 49, 51, 52};
// The modes (and screens) whose return to the lot keeps the player's figure
// where it stands.
constexpr int32_t kKeepPlayerModes[] = {SCREEN_IN_DEVELOPMENT_OFFICE, SCREEN_GAME_MENU,
                                        MODE_LOAD_GAME};

// Null for a number outside the table. The public functions that take a walker number rely on this
// to do nothing, or to answer false, on a bad one.
LotWalker* WalkerAt(int32_t walker) {
    return walker >= 0 && walker < LOT_WALKER_COUNT ? &g_lotWalkers[walker] : nullptr;
}

const FilmRecord* CurrentFilm() {
    return IS_FILM_INDEX(g_currentFilm) ? &g_films[g_currentFilm] : nullptr;
}

// True for waypoints that have a door entry. It must hold before LOT_PATH_POINT_COUNT is added to
// a waypoint, or the index would run past the walker's table.
bool IsPathWaypoint(int32_t waypoint) {
    return waypoint >= 0 && waypoint < LOT_PATH_POINT_COUNT;
}

// Whole-number coordinates of this size convert to float exactly, which lets IS_WALKER_AT compare
// for equality later.
void PutAt(LotWalker& walker, const int32_t point[2]) {
    walker.position[0] = static_cast<float>(point[0]);
    walker.position[1] = static_cast<float>(point[1]);
}

// Both ends are included, so callers pass the last slot and not the count.
void HideRange(int32_t first, int32_t last) {
    for (int32_t slot = first; slot <= last; ++slot) {
        HIDE_SPRITE(slot);
    }
}

// ---- Staff ----

// Which post of the film puts a staff walker at home (INDEX_NONE: nobody).
struct StaffPost {
    int32_t walker;
    // A pointer to member, so that one loop can test a different field of the film for each
    // walker.
    int32_t FilmRecord::*post;
};
constexpr StaffPost kStaffPosts[] = {
    {1, &FilmRecord::screenwriter}, {2, &FilmRecord::director},  {3, &FilmRecord::dop},
    {5, &FilmRecord::leadActress},  {4, &FilmRecord::leadActor}, {6, &FilmRecord::restOfCastHired},
    {7, &FilmRecord::costumeLevel},
};
// Kept out of kStaffPosts because make-up is tested against 0, not against INDEX_NONE as the
// table's posts are.
constexpr int32_t kMakeUpWalker = 8;

// Off the lot on its list's first point, figure and marker hidden; or on its
// home waypoint (the screenwriter and director at its door), figure hidden.
void PlaceStaffWalker(int32_t k, bool atHome) {
    LotWalker& walker = g_lotWalkers[k];
    if (!atHome) {
        PutAt(walker, g_staffPointLists[k - 1].points[0]);
        walker.waypoint = 0;
        HIDE_SPRITE(SLOT_WALKER_FIGURE_FIRST + k);
        HIDE_SPRITE(SLOT_WALKER_MARKER_FIRST + k);
        return;
    }
    const int32_t home = g_walkerHomeWaypoints[k];
    const bool atDoor = k == 1 || k == 2;
    // For the screenwriter, walker 1 with home 5, this reads entry 105, the door of waypoint 5.
    // The walker's own table must be filled before this runs.
    PutAt(walker, walker.waypoints[atDoor ? home + LOT_PATH_POINT_COUNT : home]);
    // The path waypoint is stored even for a walker put at its door, since CueStaffWalker adds the
    // door offset to it again.
    walker.waypoint = home;
    HIDE_SPRITE(SLOT_WALKER_FIGURE_FIRST + k);
}

bool HasDirector(const FilmRecord& f) {
    return f.director != INDEX_NONE;
}
bool HasScreenwriter(const FilmRecord& f) {
    return f.screenwriter != INDEX_NONE;
}
bool HasDop(const FilmRecord& f) {
    return f.dop != INDEX_NONE;
}
bool HasCostumes(const FilmRecord& f) {
    return f.costumeLevel != INDEX_NONE;
}
bool HasMakeUp(const FilmRecord& f) {
    return f.makeupHired != 0;
}
bool HasLeadActor(const FilmRecord& f) {
    return f.leadActor != INDEX_NONE;
}
bool HasLeadActress(const FilmRecord& f) {
    return f.leadActress != INDEX_NONE;
}
bool HasSupportingActors(const FilmRecord& f) {
    return f.supportingActors > 0;
}

// The screen whose closing sends its member of staff to a waypoint, while the
// film is at most in the stage and has the post filled.
struct StaffCue {
    int32_t screen;
    // The film may be in this stage or any earlier one. The test is a plain comparison, so it
    // depends on the stage constants rising in the order of production.
    int32_t lastStage;
    bool (*filled)(const FilmRecord&);
    int32_t walker;
    int32_t waypoint;
};
constexpr StaffCue kStaffCues[] = {
    {SCREEN_DIRECTORS_BUILDING, STAGE_IN_DEVELOPMENT, HasDirector, 2, 3},
    {SCREEN_SCRIPTWRITERS_HUT, STAGE_IN_DEVELOPMENT, HasScreenwriter, 1, 5},
    {SCREEN_D_OF_PS_HUT, STAGE_IN_PRE_PRODUCTION, HasDop, 3, 8},
    {SCREEN_COSTUME_SHOP, STAGE_IN_PRE_PRODUCTION, HasCostumes, 7, 3},
    {SCREEN_MAKE_UP_SHOP, STAGE_IN_PRE_PRODUCTION, HasMakeUp, 8, 3},
    {SCREEN_ACTORS_TRAILER, STAGE_IN_PRE_PRODUCTION, HasLeadActor, 4, 6},
    {SCREEN_ACTRESSES_TRAILER, STAGE_IN_PRE_PRODUCTION, HasLeadActress, 5, 7},
    {SCREEN_REST_OF_CAST_HUT, STAGE_IN_PRE_PRODUCTION, HasSupportingActors, 6, 5},
};

// The Pre-production Board's cue once shooting starts: the cast and crew to
// the soundstage's side of the path.
struct ShootCue {
    int32_t walker;
    int32_t waypoint;
};
constexpr ShootCue kShootCues[] = {{3, 12}, {5, 11}, {4, 10}, {6, 9}, {7, 7}, {8, 7}};
constexpr int32_t kShootCueWalker = 3;  // whose first path entry tells the cue is under way
constexpr int32_t kShootCueFirstEntry = 11;
constexpr int32_t kSupportingCastWalker = 6;  // cued only with supporting actors

// The figure is shown even when the walk call changes nothing, for example when the walker already
// has that waypoint and it is no stop.
void SendAndShow(int32_t k, int32_t waypoint) {
    WALK_2D_TO_WAYPOINT(k, waypoint);
    SHOW_SPRITE(SLOT_WALKER_FIGURE_FIRST + k);
}

// A walker standing on the door point of its waypoint is inside: its figure
// goes. Otherwise, unless it is already walking, it is sent and shown.
void CueStaffWalker(int32_t k, int32_t waypoint) {
    const LotWalker& walker = g_lotWalkers[k];
    // A walker standing idle at its cue's waypoint is sent there again below, and
    // WALK_2D_TO_WAYPOINT then takes it on to the door if the waypoint is a stop. Once it stands
    // on that door, the next cue ends here and hides it.
    if (IsPathWaypoint(walker.waypoint)) {
        const int32_t* door = walker.waypoints[walker.waypoint + LOT_PATH_POINT_COUNT];
        if (IS_WALKER_AT(k, static_cast<float>(door[0]), static_cast<float>(door[1]))) {
            HIDE_SPRITE(SLOT_WALKER_FIGURE_FIRST + k);
            return;
        }
    }
    if (walker.moving == 0) {
        SendAndShow(k, waypoint);
    }
}

void CueShooting(FilmRecord& film) {
    if (film.stage != STAGE_IN_PRODUCTION || film.lotCueDone == 1 ||
        g_lotWalkers[kShootCueWalker].path[0] == kShootCueFirstEntry) {
        return;
    }
    // Set before anyone is sent, so the film's cue runs once however often the board is closed.
    film.lotCueDone = 1;
    for (const ShootCue& cue : kShootCues) {
        if (cue.walker == kSupportingCastWalker && !HasSupportingActors(film)) {
            continue;
        }
        SendAndShow(cue.walker, cue.waypoint);
    }
}

bool IsReleaseStop(int32_t stop) {
    for (int32_t s : kReleaseStops) {
        if (s == stop) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- Set-up ----------------------------------------------------------------------------

void PREPARE_FLAT_LOT() {
    for (int32_t i = 0; i < WALKER_FRAME_RECT_COUNT; ++i) {
        const int32_t left = kFrameCell * (i % kFrameCellsPerRow);
        const int32_t top = kFrameCell * (i / kFrameCellsPerRow);
        // The values go in as left, lower edge, right, upper edge. Cell 10 is column 2 of row 1
        // and gives {64, 64, 96, 32}.
        g_walkerFrameRects[i] = {left, top + kFrameCell, left + kFrameCell, top};
    }
    LotWalker& player = g_lotWalkers[kPlayer];
    // Counts the stops already passed. It goes up only after a stop's own door is worked out, so
    // waypoint 2 and the stop at 3 both take raise 15, giving door heights 304 and 300, and
    // waypoint 4 goes on to 70.
    int32_t stop = 0;
    for (int32_t i = 0; i < LOT_PATH_POINT_COUNT; ++i) {
        player.waypoints[i][0] = g_lotPathPoints[i][0];
        player.waypoints[i][1] = g_lotPathPoints[i][1];
        // Every door takes the raise of the next stop; past the last stop
        // there is none, and only the stops' doors are ever walked to.
        int32_t* door = player.waypoints[LOT_PATH_POINT_COUNT + i];
        const int32_t raise = stop < LOT_STOP_COUNT ? g_stopDoorRaise[stop] : 0;
        door[0] = g_lotPathPoints[i][0] +
                  (LOT_PATH_POINT_COUNT + i == kShiftedDoorPoint ? kDoorShiftX : 0);
        door[1] = g_lotPathPoints[i][1] - raise;
        if (g_stopWaypoints[i] != 0) {
            ++stop;
        }
    }
    // Must come after the loop, because it reads the player's position from the table just filled.
    PLACE_2D_PLAYER_IN_AREA();
}

void PLACE_2D_PLAYER_IN_AREA() {
    LotWalker& player = g_lotWalkers[kPlayer];
    // A player on the way into a door keeps its place, as a jump to the area's first waypoint
    // would break off the entry.
    if (player.enteringStop != 0) {
        return;
    }
    for (int32_t mode : kKeepPlayerModes) {
        if (g_previousMode == mode) {
            return;
        }
    }
    if (g_selectedLotArea < 0 || g_selectedLotArea >= LOT_AREA_COUNT) {
        return;
    }
    const int32_t first = g_areaFirstWaypoint[g_selectedLotArea];
    PutAt(player, player.waypoints[first]);
    player.waypoint = first;
}

// ---- Walking ---------------------------------------------------------------------------

void WALK_2D_TO_WAYPOINT(int32_t walker, int32_t waypoint) {
    LotWalker* w = WalkerAt(walker);
    if (w == nullptr) {
        return;
    }
    if (waypoint < 0 || waypoint >= LOT_WALKER_WAYPOINT_COUNT) {
        DEBUG_PRINT_LINE("A flat-lot walk to a waypoint outside the table was left out");
        return;
    }
    // From 3 to 6 the path becomes 4, 5, 6, and from 6 to 3 it becomes 5, 4, 3. For a neighbour
    // the loop adds nothing and the target is the only entry.
    if (waypoint != w->waypoint) {
        // The waypoints on the way, one by one, then the target. A walk
        // longer than the path holds keeps its target as the last entry.
        for (int32_t& entry : w->path) {
            entry = 0;
        }
        const int32_t step = waypoint > w->waypoint ? 1 : -1;
        int32_t count = 0;
        for (int32_t v = w->waypoint + step; v != waypoint && count < LOT_WALKER_PATH_CAPACITY - 1;
             v += step) {
            w->path[count++] = v;
        }
        w->path[count] = waypoint;
        // From here on this names the target, not the place where the walker stands. A new walk
        // asked for on the way therefore counts its path from the old target.
        w->waypoint = waypoint;
        // The velocity covers the first leg only, towards the first path entry and not the final
        // target.
        const int32_t* next = w->waypoints[w->path[0]];
        SET_2D_VELOCITY(walker, w->position[0], w->position[1], static_cast<float>(next[0]),
                        static_cast<float>(next[1]));
        w->moving = 1;
        w->enteringStop = 0;
        return;
    }
    // The walker already has this waypoint, so the call means going in. Where there is no door,
    // nothing happens.
    if (g_stopWaypoints[waypoint] == 0) {
        return;
    }
    const FilmRecord* film = CurrentFilm();
    const bool shooting = film != nullptr && film->stage == STAGE_IN_PRODUCTION;
    if (!shooting && waypoint == kProductionOnlyDoor) {
        return;
    }
    // Only a path waypoint has a door point.
    if (!IsPathWaypoint(waypoint)) {
        return;
    }
    const int32_t* door = w->waypoints[waypoint + LOT_PATH_POINT_COUNT];
    SET_2D_VELOCITY(walker, w->position[0], w->position[1], static_cast<float>(door[0]),
                    static_cast<float>(door[1]));
    // Marks the leg as one to a door. While it is set, the player is not moved to another area's
    // start and COPY_2D_POINT_LIST leaves the walker where it is.
    w->enteringStop = 1;
    w->moving = 1;
}

// Splits one frame's step along the leg. At frame factor 1 a leg of (30, 40) has length 50 and
// scale 0.1054, so the velocity is about (3.16, 0, 4.22). The frame factor is read at the time of
// the call and is fixed into the result.
void SET_2D_VELOCITY(int32_t walker, float fromX, float fromY, float toX, float toY) {
    LotWalker* w = WalkerAt(walker);
    if (w == nullptr) {
        return;
    }
    const float dx = toX - fromX;
    const float dy = toY - fromY;
    const float length = std::sqrt(dx * dx + dy * dy);
    w->distance = length;
    // A leg of no length has no direction: the walker stands.
    const float scale = length > 0.0f ? kWalkStep * g_frameFactor / length : 0.0f;
    w->velocity[0] = dx * scale;
    // The picture's vertical axis goes into the third component, and the middle one stays unused
    // at zero.
    w->velocity[1] = 0.0f;
    w->velocity[2] = dy * scale;
}

bool IS_WALKER_AT(int32_t walker, float x, float y) {
    const LotWalker* w = WalkerAt(walker);
    // An exact comparison: a walker even a fraction of a pixel off the point is not at it.
    return w != nullptr && w->position[0] == x && w->position[1] == y;
}

// Counts from 1: n = 1 gives waypoint 1 and n = 9 gives 19. The caller must keep n between 1 and
// the number of marked entries, as otherwise the result is that number and not a waypoint.
int32_t FIND_NTH_STOP_WAYPOINT(int32_t n) {
    int32_t found = 0;
    for (int32_t i = 0; i < LOT_WALKER_WAYPOINT_COUNT; ++i) {
        if (g_stopWaypoints[i] != 0 && ++found == n) {
            return i;
        }
    }
    return found;
}

// ---- Staff -----------------------------------------------------------------------------

void PLACE_2D_STAFF() {
    // With no current film every staff walker goes off the lot.
    const FilmRecord* film = CurrentFilm();
    for (const StaffPost& post : kStaffPosts) {
        PlaceStaffWalker(post.walker, film != nullptr && film->*post.post != INDEX_NONE);
    }
    PlaceStaffWalker(kMakeUpWalker, film != nullptr && HasMakeUp(*film));
}

void CUE_2D_STAFF_FOR_SCREEN() {
    // Only films of owner 0 cue the staff. The index is tested first, since the owner is read from
    // the film table.
    if (!IS_FILM_INDEX(g_currentFilm) || g_films[g_currentFilm].owner != 0) {
        return;
    }
    FilmRecord& film = g_films[g_currentFilm];
    // g_screen must still name the screen being closed when this is called, as it selects the cue.
    if (g_screen == SCREEN_PRE_PRODUCTION_BOARD) {
        CueShooting(film);
        return;
    }
    for (const StaffCue& cue : kStaffCues) {
        if (cue.screen == g_screen && film.stage <= cue.lastStage && cue.filled(film)) {
            CueStaffWalker(cue.walker, cue.waypoint);
        }
    }
}

// ---- Sprites ---------------------------------------------------------------------------

void HIDE_2D_WALKER_FIGURES() {
    HideRange(SLOT_WALKER_FIGURE_FIRST, SLOT_WALKER_FIGURE_FIRST + LOT_WALKER_COUNT - 1);
}

void HIDE_2D_MARKER_SPRITES() {
    HideRange(SLOT_WALKER_MARKER_FIRST, SLOT_WALKER_MARKER_FIRST + LOT_WALKER_COUNT - 1);
}

void HIDE_LOT_2D_SPRITES() {
    HIDE_2D_WALKER_FIGURES();
    HIDE_2D_MARKER_SPRITES();
}

void HIDE_LOT_SIDE_SPRITES() {
    for (int32_t slot : kSideSprites) {
        HIDE_SPRITE(slot);
    }
}

void HIDE_LOT_SIDE_SPRITES_EACH_FRAME() {
    HIDE_LOT_SIDE_SPRITES();
}

// Undoes OPEN_LOT_MAP_PANEL, except that the side sprites stay hidden. With the tutorial on, the
// lot's own hint is shown again.
void CLOSE_LOT_MAP_PANEL() {
    HideRange(SLOT_LOT_MAP_PANEL_FIRST, SLOT_LOT_MAP_PANEL_LAST);
    g_clockHold = 0;
    HIDE_LOT_SIDE_SPRITES();
    if (g_options.tutorial != 0) {
        SHOW_HINT(MODE_LOT);
    }
}

// ---- Input helpers ---------------------------------------------------------------------

bool IS_MOUSE_IN_RECT(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    // The argument order changes here: this function takes left, right, top, bottom, while
    // POINT_IN_RECT takes left, top, right, bottom.
    return POINT_IN_RECT(left, top, right, bottom) != 0;
}

int32_t COUNT_PLAYER_FILMS() {
    return LIST_ACTIVE_FILMS(0);
}

// ---- Kept for completeness -------------------------------------------------------------

void ANIMATE_2D_WALKER(int32_t walker, int32_t direction) {
    LotWalker* w = WalkerAt(walker);
    if (w == nullptr || direction < 0 || direction > 7) {
        return;
    }
    // Time adds up until it reaches kFrameSteps, so at frame factor 1 the frame changes on every
    // third call. The rest is dropped, and a call advances one frame at most.
    w->frameTime += g_frameFactor;
    if (w->frameTime >= kFrameSteps) {
        w->frameTime = 0.0f;
        w->frame = w->frame >= 0 && w->frame < 3 ? w->frame + 1 : 0;
    }
    // Four frames share three columns, the middle one being used twice per cycle. Direction 2 in
    // frame 3 takes column 1 and so rectangle 3 * 2 + 1 = 7.
    const int32_t column = kFrameColumns[w->frame >= 0 && w->frame < 4 ? w->frame : 0];
    SET_SPRITE_SOURCE_RECT_INT(SLOT_WALKER_FIGURE_FIRST + walker,
                               g_walkerFrameRects[3 * direction + column]);
}

// Directions run clockwise on the screen from 0, straight down: 2 is left, 4 is up and 6 is right.
// Only the signs of the differences count, so any slant is a diagonal: (158, 332) to (180, 328)
// goes right and up and gives 5. Two equal points give 0.
int32_t WALKER_DIRECTION(float fromX, float fromY, float toX, float toY) {
    const int32_t byX = fromX > toX ? 0 : (fromX == toX ? 1 : 2);
    if (fromY > toY) {
        return 3 + byX;  // 3, 4, 5
    }
    constexpr int32_t kLevel[3] = {2, 0, 6};
    constexpr int32_t kDown[3] = {1, 0, 7};
    return fromY == toY ? kLevel[byX] : kDown[byX];
}

// The reverse of FIND_NTH_STOP_WAYPOINT for a stop, with the waypoint itself counted: 19 gives 9.
// A negative waypoint gives 0.
int32_t COUNT_STOPS_TO_WAYPOINT(int32_t waypoint) {
    int32_t count = 0;
    for (int32_t i = 0; i <= waypoint && i < LOT_WALKER_WAYPOINT_COUNT; ++i) {
        count += g_stopWaypoints[i] != 0 ? 1 : 0;
    }
    return count;
}

void COPY_2D_POINT_LIST(int32_t walker, const int32_t points[LOT_PATH_POINT_COUNT][2]) {
    LotWalker* w = WalkerAt(walker);
    if (w == nullptr) {
        return;
    }
    for (int32_t i = 0; i < LOT_PATH_POINT_COUNT; ++i) {
        w->waypoints[i][0] = points[i][0];
        w->waypoints[i][1] = points[i][1];
        w->waypoints[LOT_PATH_POINT_COUNT + i][0] = points[i][0];
        w->waypoints[LOT_PATH_POINT_COUNT + i][1] = points[i][1] - kListDoorRaise;
    }
    // The table is replaced in either case, but a walker on its way into a door keeps its position
    // and waypoint.
    if (w->enteringStop == 0) {
        PutAt(*w, points[0]);
        w->waypoint = 0;
    }
}

// Returns the waypoint of the stop under the mouse, or 0 for none. Zero is free for this because
// waypoint 0 is not a stop.
int32_t PICK_2D_BUILDING_STOP() {
    if (g_mouseX < 0 || g_mouseX >= LOT_HIT_MAP_WIDTH || g_mouseY < 0 ||
        g_mouseY >= LOT_HIT_MAP_HEIGHT) {
        return 0;
    }
    const int32_t building = g_lotHitMap[g_mouseY * LOT_HIT_MAP_WIDTH + g_mouseX];
    // This range keeps FIND_NTH_STOP_WAYPOINT within the stops of the path, so building 15 gives
    // waypoint 30 and building 27 gives 52.
    if (building < 1 || building > LOT_STOP_COUNT) {
        return 0;
    }
    const int32_t stop = FIND_NTH_STOP_WAYPOINT(building);
    // The soundstage can be picked only while FIND_PROBLEM_FILM returns something other than 0.
    if (stop == kSoundstageStop && FIND_PROBLEM_FILM() == 0) {
        return 0;
    }
    const FilmRecord* film = CurrentFilm();
    // The release stops answer only while the current film is on release. The null test must come
    // first, because there may be no current film.
    if (IsReleaseStop(stop) && (film == nullptr || film->stage != STAGE_ON_RELEASE)) {
        return 0;
    }
    return stop;
}

void OPEN_LOT_MAP_PANEL() {
    for (int32_t slot = SLOT_LOT_MAP_PANEL_FIRST; slot <= SLOT_LOT_MAP_PANEL_LAST; ++slot) {
        SHOW_SPRITE(slot);
    }
    HIDE_LOT_SIDE_SPRITES();
    g_clockHold = 1;
}
