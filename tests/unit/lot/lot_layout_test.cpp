// The default lot as generated: the doors stand before their buildings, no
// walked leg runs through a building, the buildings keep apart, the props
// stand on the grass clear of paths, buildings and doors, every building is
// picked from its door's camera at its façade and shared doors, and the
// ground covers the lot with pavement along every leg. The level, its meshes
// and the ground pieces are read from the runtime folder through the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_state.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "lot/camera.h"
#include "lot/picking.h"
#include "lot/strip_lists.h"
#include "lot/walk_graph.h"
#include "lot/walk_legs.h"
#include "lot_mode_fixture.h"
#include "media/resource_store.h"
#include "scene_fixture.h"

namespace {

// The buildings as the lot is planned: model, the screen its level line
// gives it, its footprint and the doors in front of it (shared models have
// several, from -x to +x).
struct PlannedBuilding {
    // Must equal SceneObject::modelName exactly, backslash and case included, since Find compares
    // the two with strcmp.
    const char* model;
    int32_t screen;
    // World units on the ground. The z0 edge is the façade: doors stand at or just below it in z,
    // and the pick points lie just above it.
    float x0, x1, z0, z1;
    // Bounds each walk over doors. The unused entries are zero-filled and 0 is a real door node
    // (z1prog's), so reading past this count would give a building a door it does not have.
    int32_t doorCount;
    // The order is checked as well as the set: a door's index here has to come back in
    // g_buildingDoor when a shared building is picked. For warehse, nodes 16, 18 and 20 must
    // answer 0, 1 and 2.
    int32_t doors[3];
};

// The expected side of the tests below, kept separately from the level file, so moving a building
// means changing both. A new row needs a door node no other row uses, and a footprint centred
// where the level places the object.
constexpr PlannedBuilding kBuildings[] = {
    {"xdata\\z1prog.x", SCREEN_CURRENT_POSITION_BUILDING, 480, 736, 460, 716, 1, {0}},
    {"xdata\\z1news.x", SCREEN_NEWS_STAND, 752, 912, 396, 604, 1, {2}},
    {"xdata\\z1award.x", SCREEN_AWARDS_BUILDING, 976, 1200, 492, 748, 1, {4}},
    {"xdata\\z1finan.x", SCREEN_FINANCE_OFFICE, 1344, 1600, 492, 748, 1, {6}},
    {"xdata\\z2script.x", SCREEN_SCRIPTWRITERS_HUT, 1968, 2192, 428, 684, 1, {22}},
    {"xdata\\z2direc.x", SCREEN_DIRECTORS_BUILDING, 2224, 2448, 460, 716, 1, {24}},
    {"xdata\\z2status.x", SCREEN_IN_DEVELOPMENT_OFFICE, 2624, 2960, 492, 700, 1, {26}},
    {"xdata\\z3dofp.x", SCREEN_D_OF_PS_HUT, 3376, 3536, 172, 380, 1, {48}},
    // The trailer keeps its west end clear of the rest-of-cast member's walk
    // from beside its hut to node 55, and its middle halfway between its doors.
    {"xdata\\z3stars.x", SCREEN_ACTORS_TRAILER, 3592, 3940, 172, 332, 2, {50, 52}},
    {"xdata\\z3cast.x", SCREEN_REST_OF_CAST_HUT, 3456, 3648, 396, 636, 1, {54}},
    {"xdata\\z3cost.x", SCREEN_COSTUME_SHOP, 3904, 4096, 396, 636, 1, {56}},
    {"xdata\\z3status.x", SCREEN_PRE_PRODUCTION_BOARD, 2992, 3152, 140, 268, 1, {46}},
    {"xdata\\z3makeup.x", SCREEN_MAKE_UP_SHOP, 4128, 4320, 172, 412, 1, {58}},
    {"xdata\\z3prod.x", SCREEN_SOUNDSTAGE, 3904, 4224, 1068, 1324, 1, {62}},
    {"xdata\\z5edit.x", SCREEN_EDITORS_HUT, 3504, 3728, 780, 1036, 1, {42}},
    {"xdata\\z5music.x", SCREEN_MUSIC_SHELL, 3072, 3264, 1164, 1404, 1, {40}},
    {"xdata\\z5sfx.x", SCREEN_SOUND_FX_ROOM, 2688, 2848, 1036, 1244, 1, {36}},
    {"xdata\\z5sound.x", SCREEN_SOUND_UNIT, 2864, 3024, 1228, 1436, 1, {38}},
    {"xdata\\z5cgi.x", SCREEN_CGI_UNIT, 2288, 2512, 1068, 1324, 1, {32}},
    {"xdata\\z5fx.x", SCREEN_SPECIAL_FX_HUT, 2544, 2704, 1260, 1468, 1, {34}},
    {"xdata\\z5status.x", SCREEN_POST_PRODUCTION_OFFICE, 1952, 2272, 1132, 1300, 1, {30}},
    {"xdata\\warehse.x", SCREEN_US_WAREHOUSE, 200, 888, 1068, 1292, 3, {16, 18, 20}},
    {"xdata\\z6tv.x", SCREEN_TV_RIGHTS_OFFICE, 1264, 1488, 1132, 1388, 1, {12}},
    {"xdata\\z6indev.x", SCREEN_ON_RELEASE_OFFICE, 1530, 1860, 1132, 1300, 1, {14}},
};

// How far a door may stand before the façade. For z1prog, with z0 at 460, a door's z may run from
// 440 to 460; a door behind the façade fails too.
constexpr float kDoorFrontMost = 20.0f;
constexpr float kLegClearance = 10.0f;
// Some rows sit exactly at this limit, so widening a footprint can break it at once: z1prog ends
// at x 736 and z1news begins at 752.
constexpr float kFootprintGap = 16.0f;
// Props stand wholly on the grass, this far from buildings and doors.
constexpr float kPropFootprintGap = 8.0f;
constexpr float kPropDoorGap = 40.0f;
// The half widths serve two checks that must agree: props keep at least this far from a leg's
// centre line, and the ground is sampled for pavement out to just inside it.
constexpr float kPathHalfWidth = 18.0f;
constexpr float kCartPathHalfWidth = 20.0f;
// The pick points: inside the middle of a façade, and inside a shared door.
constexpr float kFacadeInside = 30.0f;
constexpr float kSharedDoorInside = 20.0f;
// The lot camera on a door: tilt 45 and 420 back on the -z side (heading 5).
constexpr float kLotFieldOfView = 0.7853982f;
// Used both as the eye's height and as its distance back along z; the two being equal is what
// makes the tilt 45 degrees.
constexpr float kCameraDistance = 420.0f;

// A ground rectangle along the axes. The distance helpers expect x0 <= x1 and z0 <= z1.
struct Box {
    float x0, x1, z0, z1;
};

float World(int32_t cell) {
    return static_cast<float>(cell) * WALK_CELL_SIZE;
}

// On each axis at most one of the two differences is positive, so the max picks the overshoot, or
// 0 when the point is within that span. For z1prog, the point (470, 450) gives dx 10 and dz 10,
// about 14.1; a point inside gives 0.
float PointBoxDistance(float x, float z, const Box& b) {
    const float dx = std::max({b.x0 - x, 0.0f, x - b.x1});
    const float dz = std::max({b.z0 - z, 0.0f, z - b.z1});
    return std::hypot(dx, dz);
}

// Boxes that overlap or touch give 0, so comparing the gap with a positive minimum also catches
// overlap. When the boxes share a span on one axis the gap is the plain distance on the other:
// z1prog and z1news share z, leaving 752 - 736 = 16.
float BoxGap(const Box& a, const Box& b) {
    const float dx = std::max({a.x0 - b.x1, 0.0f, b.x0 - a.x1});
    const float dz = std::max({a.z0 - b.z1, 0.0f, b.z0 - a.z1});
    return std::hypot(dx, dz);
}

// Whether the leg passes through the box (its part inside by clipping).
bool LegCrossesBox(const WalkLeg& leg, const Box& b) {
    // The part of the leg still inside the box, as fractions of its length from start to end. Each
    // axis narrows it to the stretch between that axis's two box edges.
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float d[2] = {leg.toX - leg.fromX, leg.toZ - leg.fromZ};
    const float low[2] = {b.x0 - leg.fromX, b.z0 - leg.fromZ};
    const float high[2] = {b.x1 - leg.fromX, b.z1 - leg.fromZ};
    for (int axis = 0; axis < 2; ++axis) {
        // A leg with no extent on this axis cannot be divided by it. It is either within the box's
        // span for its whole length, which narrows nothing, or outside it for its whole length,
        // which settles the answer.
        if (d[axis] == 0.0f) {
            if (low[axis] > 0.0f || high[axis] < 0.0f) {
                return false;
            }
            continue;
        }
        // A leg running towards lower values meets the high edge first, so the two fractions are
        // sorted. From x 800 to 700 against z1prog's 480 to 736, the fractions are 3.2 and 0.64:
        // the leg enters at 0.64 and would leave at 3.2, beyond its end.
        const float ta = std::min(low[axis] / d[axis], high[axis] / d[axis]);
        const float tb = std::max(low[axis] / d[axis], high[axis] / d[axis]);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // Strictly greater, so a leg that merely touches an edge or a corner counts as crossing.
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// Nearest approach of a leg and a box: when they do not meet, at a corner
// of the box or an end of the leg.
float LegBoxDistance(const WalkLeg& leg, const Box& b) {
    // This has to come first: a long leg through the middle of a box can have both ends and the
    // four corners well away from it, and the minimum below would report a clearance.
    if (LegCrossesBox(leg, b)) {
        return 0.0f;
    }
    float best =
        std::min(PointBoxDistance(leg.fromX, leg.fromZ, b), PointBoxDistance(leg.toX, leg.toZ, b));
    const float corners[4][2] = {{b.x0, b.z0}, {b.x0, b.z1}, {b.x1, b.z0}, {b.x1, b.z1}};
    for (const auto& c : corners) {
        best = std::min(best, WALK_LEG_DISTANCE(leg, c[0], c[1]));
    }
    return best;
}

Box FootprintOf(const PlannedBuilding& b) {
    return {b.x0, b.x1, b.z0, b.z1};
}

// Searches just the first doorCount entries; the zero filling after them would otherwise match
// node 0.
bool IsDoorOf(const PlannedBuilding& b, int32_t node) {
    return std::find(b.doors, b.doors + b.doorCount, node) != b.doors + b.doorCount;
}

std::unique_ptr<WalkLegList> Legs() {
    auto list = std::make_unique<WalkLegList>();
    // A failure here marks the test as failed but still hands back the list, because a fatal
    // assertion cannot be used in a function that returns a value.
    EXPECT_TRUE(LIST_WALK_LEGS(list.get()));
    return list;
}

float HalfWidthOf(const WalkLeg& leg) {
    return leg.kind == WALK_LEG_CART ? kCartPathHalfWidth : kPathHalfWidth;
}

// ---- The plan alone -----------------------------------------------------------

TEST(LotLayoutPlan, EachDoorStandsJustBeforeItsBuilding) {
    int32_t doorsOf[WALK_NODE_COUNT] = {};
    for (const PlannedBuilding& b : kBuildings) {
        for (int32_t k = 0; k < b.doorCount; ++k) {
            const int32_t node = b.doors[k];
            // Fatal, because the node indexes both doorsOf and the graph layout straight after.
            ASSERT_TRUE(IS_WALK_NODE(node)) << b.model;
            ++doorsOf[node];
            const float x = World(g_walkGraphLayout[node].cellX);
            const float z = World(g_walkGraphLayout[node].cellZ);
            EXPECT_GE(b.z0 - z, 0.0f) << b.model << " door " << node;
            EXPECT_LE(b.z0 - z, kDoorFrontMost) << b.model << " door " << node;
            EXPECT_GE(x, b.x0) << b.model << " door " << node;
            EXPECT_LE(x, b.x1) << b.model << " door " << node;
        }
    }
    // Buildings are numbered from 1. The check runs from the game's table back to the plan: a door
    // node missing from kBuildings counts 0 and one listed twice counts 2, and both fail.
    for (int32_t building = 1; building <= WALK_BUILDING_COUNT; ++building) {
        EXPECT_EQ(doorsOf[g_walkBuildings[building].doorNode], 1) << "building " << building;
    }
}

TEST(LotLayoutPlan, FootprintsKeepApart) {
    for (size_t i = 0; i < std::size(kBuildings); ++i) {
        // The gap is the same both ways, so starting at i + 1 tests each pair once and keeps a
        // building from being compared with itself.
        for (size_t k = i + 1; k < std::size(kBuildings); ++k) {
            EXPECT_GE(BoxGap(FootprintOf(kBuildings[i]), FootprintOf(kBuildings[k])), kFootprintGap)
                << kBuildings[i].model << " and " << kBuildings[k].model;
        }
    }
}

TEST(LotLayoutPlan, NoWalkedLegRunsByABuilding) {
    const auto legs = Legs();
    for (int32_t i = 0; i < legs->count; ++i) {
        const WalkLeg& leg = legs->legs[i];
        for (const PlannedBuilding& b : kBuildings) {
            // The leg to a building's own door ends before its façade, possibly closer than
            // kLegClearance, so it is exempt for that building. It is still measured against the
            // others.
            if (IsDoorOf(b, leg.doorNode)) {
                continue;  // its own door's leg
            }
            EXPECT_GE(LegBoxDistance(leg, FootprintOf(b)), kLegClearance)
                << "leg (" << leg.fromX << ", " << leg.fromZ << ") - (" << leg.toX << ", "
                << leg.toZ << ") by " << b.model;
        }
    }
}

// ---- The generated lot --------------------------------------------------------

class LotLayout : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Reads fall back on the runtime folder the build generated.
        PlatSetDataFolder(ROSTAVELL_GAME_DIR);
        PlatForgetFolderCache();
        CONSTRUCT_EDITOR_GLOBALS();
        g_levelEditor.markerObject = SCENE_OBJECT_NONE;
        // Picking and projection work in pixels, so the back buffer size and the aspect ratio have
        // to describe the same screen.
        g_app.backBufferDesc.Width = 800;
        g_app.backBufferDesc.Height = 600;
        g_aspectRatio = 800.0f / 600.0f;
        // The field of view is a global that outlives the fixture; TearDown puts this value back
        // so that later tests do not inherit the lot's.
        savedFieldOfView_ = g_fieldOfView;
        g_fieldOfView = kLotFieldOfView;
        g_app.resourceCount = 0;
        // Set before each LoadResourceList call in these fixtures; LoadGround sets it again for
        // the strip meshes.
        g_loadListsLeft = 1;
        debug_.clear();  // from here on, only what loading the lot says
        // The meshes are loaded before any test loads the level. A fatal failure in SetUp makes
        // gtest skip the test body but still run TearDown.
        ASSERT_EQ(g_app.LoadResourceList("level\\e_mesh.txt", 0, 0), 0);
    }

    void TearDown() override {
        g_fieldOfView = savedFieldOfView_;
        DESTROY_EDITOR_GLOBALS();
        SceneFixture::TearDown();
    }

    // A fatal assertion in a helper leaves just the helper, so the calling test carries on after a
    // failed load. The building tests therefore check Find's result before using it.
    void LoadLevel() {
        ASSERT_TRUE(g_levelEditor.LoadObjectFile("level\\zok.obj")) << debug_.text();
    }

    // Gives the first object in use with that model, or null. The pointer refers into
    // g_app.sceneObjects and owns nothing.
    static const SceneObject* Find(const char* model) {
        for (const SceneObject& object : g_app.sceneObjects) {
            if (object.inUse != 0 && std::strcmp(object.modelName, model) == 0) {
                return &object;
            }
        }
        return nullptr;
    }

    // The object's ground box: its mesh's box turned by its yaw, where it stands.
    static Box WorldBox(const SceneObject& object) {
        // Only the yaw is applied; pitch and roll are not considered.
        const float c = std::cos(object.rotation.y);
        const float s = std::sin(object.rotation.y);
        // Starts inside out, so the first corner replaces all four limits.
        Box box = {1e9f, -1e9f, 1e9f, -1e9f};
        // Bit 0 of the corner number picks the x side and bit 1 the z side, which gives the four
        // combinations of minimum and maximum.
        for (int corner = 0; corner < 4; ++corner) {
            const float x = (corner & 1) ? object.meshBoundsMax.x : object.meshBoundsMin.x;
            const float z = (corner & 2) ? object.meshBoundsMax.z : object.meshBoundsMin.z;
            // At a yaw of a quarter turn, c is about 0 and s is 1, so local z runs along world x
            // and local x along world -z: a mesh long in x then lies along z.
            const float wx = object.position.x + x * c + z * s;
            const float wz = object.position.z - x * s + z * c;
            box = {std::min(box.x0, wx), std::max(box.x1, wx), std::min(box.z0, wz),
                   std::max(box.z1, wz)};
        }
        return box;
    }

    // The lot camera looking at the point from heading 5 at tilt 45.
    static void CameraOn(float x, float z) {
        // Works entirely through the camera globals, so it must run before ScreenPointOf and
        // PICK_BUILDING_AT, which are meant to see the same view.
        g_cameraLookAt = {x, 0.0f, z};
        g_cameraUp = {0.0f, 1.0f, 0.0f};
        g_cameraTilt = 45.0f;
        g_cameraEye = {x, kCameraDistance, z - kCameraDistance};
    }

    struct ScreenPoint {
        int32_t x, y;
    };

    // The screen pixel showing the ground point, through the lot's matrices.
    static ScreenPoint ScreenPointOf(float x, float z) {
        ScreenPoint point{};
        lot_mode::ScreenPointOfGround(x, z, &point.x, &point.y);
        return point;
    }

    float savedFieldOfView_ = 0.0f;
};

TEST_F(LotLayout, EveryBuildingStandsInItsFootprintWithItsScreen) {
    LoadLevel();
    for (const PlannedBuilding& b : kBuildings) {
        const SceneObject* object = Find(b.model);
        ASSERT_NE(object, nullptr) << b.model << " is not placed: " << debug_.text();
        EXPECT_EQ(object->kind, OBJECT_KIND_PLACED) << b.model;
        EXPECT_EQ(object->castsShadow, 1) << b.model;
        // The object stands at the centre of its footprint: z1prog at x (480 + 736) / 2 = 608 and
        // z 588.
        EXPECT_FLOAT_EQ(object->position.x, (b.x0 + b.x1) / 2.0f) << b.model;
        EXPECT_FLOAT_EQ(object->position.z, (b.z0 + b.z1) / 2.0f) << b.model;
        EXPECT_EQ(object->rotation.y, 0.0f) << b.model;
        EXPECT_EQ(object->userValues[USER_VALUE_BUILDING_SCREEN], b.screen) << b.model;
        // The mesh may be smaller than its footprint but may not stick out. This ties the planned
        // rectangles, which the other tests measure against, to the real meshes.
        const Box box = WorldBox(*object);
        constexpr float kSlack = 0.01f;
        EXPECT_GE(box.x0, b.x0 - kSlack) << b.model;
        EXPECT_LE(box.x1, b.x1 + kSlack) << b.model;
        EXPECT_GE(box.z0, b.z0 - kSlack) << b.model;
        EXPECT_LE(box.z1, b.z1 + kSlack) << b.model;
    }
}

TEST_F(LotLayout, PropsStandOnTheGrassClearOfBuildingsAndDoors) {
    LoadLevel();
    const auto legs = Legs();
    int32_t trees = 0;
    int32_t west = 0;
    int32_t east = 0;
    int32_t far = 0;
    for (const SceneObject& object : g_app.sceneObjects) {
        const bool tree = std::strcmp(object.modelName, "xdata\\tree.x") == 0;
        const bool panel = std::strcmp(object.modelName, "xdata\\panel.x") == 0;
        // Slots not in use are skipped whatever model name they hold.
        if (object.inUse == 0 || (!tree && !panel)) {
            continue;
        }
        const Box box = WorldBox(object);
        const std::string where = std::string(object.modelName) + " at " +
                                  std::to_string(object.position.x) + ", " +
                                  std::to_string(object.position.z);
        if (tree) {
            ++trees;
            EXPECT_EQ(object.castsShadow, 1) << where;
        } else {
            // The yaw is compared with a tolerance because a quarter turn has no exact float
            // value.
            const bool turned = std::fabs(object.rotation.y - 1.5707963f) < 1e-5f;
            // Counts the panels on three lines: 5 in from x 0, 5 in from x 4480, and at z 1528. A
            // panel elsewhere or turned otherwise is left out of these counts but still has to
            // pass the clearance checks.
            west += object.position.x == 5.0f && turned ? 1 : 0;
            east += object.position.x == 4475.0f && turned ? 1 : 0;
            far += object.position.z == 1528.0f && object.rotation.y == 0.0f ? 1 : 0;
            EXPECT_EQ(object.castsShadow, 0) << where;
        }
        for (int32_t i = 0; i < legs->count; ++i) {
            const WalkLeg& leg = legs->legs[i];
            // The limit depends on the leg: a prop 19 from the centre line passes beside a walking
            // leg and fails beside a cart leg.
            EXPECT_GE(LegBoxDistance(leg, box), HalfWidthOf(leg))
                << where << " on the leg (" << leg.fromX << ", " << leg.fromZ << ") - (" << leg.toX
                << ", " << leg.toZ << ")";
        }
        for (const PlannedBuilding& b : kBuildings) {
            EXPECT_GE(BoxGap(box, FootprintOf(b)), kPropFootprintGap) << where << " by " << b.model;
            for (int32_t k = 0; k < b.doorCount; ++k) {
                const WalkNode& door = g_walkGraphLayout[b.doors[k]];
                EXPECT_GE(PointBoxDistance(World(door.cellX), World(door.cellZ), box), kPropDoorGap)
                    << where << " by the door " << b.doors[k];
            }
        }
    }
    // The trees have just a lower limit, so some can be added or moved freely; the panel lines
    // must match exactly.
    EXPECT_GE(trees, 30);
    EXPECT_EQ(west, 12);
    EXPECT_EQ(east, 12);
    EXPECT_EQ(far, 35);
}

TEST_F(LotLayout, EachBuildingIsPickedFromItsDoor) {
    LoadLevel();
    for (const PlannedBuilding& b : kBuildings) {
        const SceneObject* object = Find(b.model);
        ASSERT_NE(object, nullptr) << b.model;
        for (int32_t k = 0; k < b.doorCount; ++k) {
            const WalkNode& door = g_walkGraphLayout[b.doors[k]];
            CameraOn(World(door.cellX), World(door.cellZ));
            const bool shared = b.doorCount > 1;
            // A building with one door is tried at the middle of its façade, z1prog at (608, 490).
            // A shared one is tried straight behind the door, since the x of the point has to tell
            // its doors apart; for warehse that is z 1088.
            const float x = shared ? World(door.cellX) : (b.x0 + b.x1) / 2.0f;
            const float z = b.z0 + (shared ? kSharedDoorInside : kFacadeInside);
            const ScreenPoint screen = ScreenPointOf(x, z);
            SCOPED_TRACE(std::string(b.model) + " door " + std::to_string(b.doors[k]) +
                         " at screen " + std::to_string(screen.x) + ", " +
                         std::to_string(screen.y));
            // Cleared before each pick, so that a door left from the previous pick cannot pass for
            // this one's answer.
            g_buildingDoor = -1;
            EXPECT_EQ(PICK_BUILDING_AT(screen.x, screen.y), b.screen);
            if (shared) {
                EXPECT_EQ(g_buildingDoor, k);
            }
            // The point must lie within the object's own radius around its position, measured on
            // the ground. For z1prog it is 588 - 490 = 98 from the centre, so the radius has to be
            // at least that.
            EXPECT_LE(std::hypot(x - object->position.x, z - object->position.z), object->radius);
            for (const PlannedBuilding& other : kBuildings) {
                const SceneObject* o = Find(other.model);
                if (o == nullptr || o == object) {
                    continue;
                }
                // No other building's circle may reach the point, so the pick does not depend on
                // which of two overlapping circles is tried first. Moving a building or enlarging
                // its mesh can break this for a neighbour.
                EXPECT_GT(std::hypot(x - o->position.x, z - o->position.z), o->radius)
                    << "inside the pick circle of " << other.model;
            }
        }
    }
}

// ---- The ground ------------------------------------------------------------------

class LotGround : public LotLayout {
protected:
    struct Piece {
        int32_t strip;
        bool paved;
        // Borrowed from the resource store, not owned.
        const CMeshObject* mesh;
    };

    void LoadGround() {
        // Loads the strip meshes first, then the list that names their textures; the land objects
        // are collected from the scene after both.
        g_loadListsLeft = 1;
        ASSERT_EQ(g_app.LoadResourceList("level\\strip_x.txt", 0, 0), 0);
        ASSERT_TRUE(LOAD_STRIP_TEXTURE_LIST());
        for (const SceneObject& object : g_app.sceneObjects) {
            if (object.inUse == 0 || object.kind != OBJECT_KIND_LAND) {
                continue;
            }
            // The texture name is what tells pavement from grass. A third texture stops the load,
            // as GroundAt could not classify it.
            const bool paved = std::strcmp(object.textureName, "textures\\pavement.tga") == 0;
            ASSERT_TRUE(paved || std::strcmp(object.textureName, "textures\\grass.tga") == 0)
                << object.modelName << " " << object.textureName;
            pieces_.push_back(
                {object.userValues[USER_VALUE_STRIP], paved, GET_RESOURCE(object.meshSlot)});
        }
    }

    // The kinds of ground under the point: 1 grass, 2 pavement, 3 both, 0 none.
    int32_t GroundAt(float x, float z) const {
        int32_t found = 0;
        for (const Piece& piece : pieces_) {
            // Skips the pieces of other strips without touching their triangles. Both borders are
            // included, so a point exactly on one is looked up in the strips on either side.
            if (x < piece.strip * STRIP_WIDTH || x > (piece.strip + 1) * STRIP_WIDTH) {
                continue;
            }
            const CMeshObject& mesh = *piece.mesh;
            // The indices are read as separate triangles, three at a time.
            for (int32_t i = 0; i + 2 < mesh.indexCount; i += 3) {
                if (InTriangle(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                               mesh.vertices[mesh.indices[i + 2]], x, z)) {
                    // One hit settles this piece, but the search goes on through the others so
                    // that grass and pavement lying over each other show up as 3.
                    found |= piece.paved ? 2 : 1;
                    break;
                }
            }
        }
        return found;
    }

    static bool InTriangle(const D3DVERTEX& a, const D3DVERTEX& b, const D3DVERTEX& c, float x,
                           float z) {
        // The sign tells on which side of the line from p to q the point lies; 0 means on it.
        const auto side = [&](const D3DVERTEX& p, const D3DVERTEX& q) {
            return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
        };
        const float s0 = side(a, b);
        const float s1 = side(b, c);
        const float s2 = side(c, a);
        // Either winding is accepted. Zeros pass too, so a point on a shared edge belongs to both
        // triangles, and on a border between grass and pavement it reads 3.
        return (s0 >= 0.0f && s1 >= 0.0f && s2 >= 0.0f) || (s0 <= 0.0f && s1 <= 0.0f && s2 <= 0.0f);
    }

    std::vector<Piece> pieces_;
};

TEST_F(LotGround, TheGroundCoversTheLotOnceAndPavesEveryLeg) {
    LoadGround();
    // Without this, the loop below would pass with nothing to check.
    ASSERT_FALSE(pieces_.empty());
    for (const Piece& piece : pieces_) {
        ASSERT_GE(piece.strip, 0);
        ASSERT_LT(piece.strip, STRIP_COUNT);
        for (int32_t v = 0; v < piece.mesh->vertexCount; ++v) {
            const D3DVERTEX& vertex = piece.mesh->vertices[v];
            // GroundAt trusts the strip number, so a vertex outside its strip would leave ground
            // that the lookup misses.
            ASSERT_GE(vertex.x, piece.strip * STRIP_WIDTH) << piece.mesh->name;
            ASSERT_LE(vertex.x, (piece.strip + 1) * STRIP_WIDTH) << piece.mesh->name;
            ASSERT_EQ(vertex.ny, 1.0f) << piece.mesh->name;
            // Six decimals in the file.
            ASSERT_NEAR(vertex.tu, vertex.x / 128.0f, 1e-5f) << piece.mesh->name;
            ASSERT_NEAR(vertex.tv, vertex.z / 128.0f, 1e-5f) << piece.mesh->name;
        }
    }
    // Off the grid lines, so no sample sits on a shared edge: one kind of
    // ground under every point from z -1280 to 4160.
    for (float z = -1280.0f + 5.3f; z < 4160.0f; z += 23.0f) {
        for (float x = 3.7f; x < 4480.0f; x += 17.0f) {
            const int32_t ground = GroundAt(x, z);
            // 0 is a hole and 3 is grass over pavement; both fail. It is fatal because the grid
            // has tens of thousands of points and one gap would otherwise flood the output.
            ASSERT_TRUE(ground == 1 || ground == 2)
                << "ground " << ground << " at " << x << ", " << z;
        }
    }
    // Within the path's width of every leg, along and across it, and on the
    // aprons before the doors, the ground is paved.
    const auto legs = Legs();
    for (int32_t i = 0; i < legs->count; ++i) {
        const WalkLeg& leg = legs->legs[i];
        // The unit direction below needs a leg of non-zero length.
        const float length = std::hypot(leg.toX - leg.fromX, leg.toZ - leg.fromZ);
        const float ux = (leg.toX - leg.fromX) / length;
        const float uz = (leg.toZ - leg.fromZ) / length;
        // Half a unit inside the path's edge, 17.5 or 19.5 from the centre line, because a sample
        // right on the border could touch grass as well and read 3.
        const float reach = HalfWidthOf(leg) - 0.5f;
        for (float t = 0.0f; t <= length; t += 8.0f) {
            for (float across : {-reach, -reach / 2.0f, 0.0f, reach / 2.0f, reach}) {
                // The sideways direction is the leg's direction turned a quarter, (-uz, ux). For a
                // leg along +x, across moves z alone.
                const float x = leg.fromX + ux * t - uz * across;
                const float z = leg.fromZ + uz * t + ux * across;
                // Exactly 2, so pavement with grass also under the point fails.
                EXPECT_EQ(GroundAt(x, z), 2) << "leg " << i << " at " << x << ", " << z;
            }
        }
    }
    for (const PlannedBuilding& b : kBuildings) {
        for (int32_t k = 0; k < b.doorCount; ++k) {
            const WalkNode& door = g_walkGraphLayout[b.doors[k]];
            for (float dx : {-23.5f, 0.0f, 23.5f}) {
                // Measured from the façade rather than from the door, so the paving has to reach
                // the wall wherever the door stands before it. For z1prog the rows lie at z 436.5,
                // 448 and 459.5.
                for (float dz : {-23.5f, -12.0f, -0.5f}) {
                    EXPECT_EQ(GroundAt(World(door.cellX) + dx, b.z0 + dz), 2)
                        << "the apron of door " << b.doors[k];
                }
            }
        }
    }
}

}  // namespace
