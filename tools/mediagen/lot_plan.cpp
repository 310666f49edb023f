// The small map of the lot (interface\zokmap.jpg, 400 x 150 at screen (400, 102)):
// a plan of the six lot areas as coloured grounds, each building a footprint
// behind its door, and the paths between them. The screen puts the player's
// 18 x 18 marker at (391 + x / 4400 * 400, 249 - z / 1520 * 150) for the
// figure at lot position (x, z), so a lot point lies under the marker's
// centre at plan (x / 11, 156 - z * 150 / 1520); the plan is drawn to that.
#include <cmath>
#include <cstdio>

#include "drawing.h"

namespace {

constexpr double kCellUnits = 32.0;  // one walk cell in lot units

double PlanX(double cellX) {
    return cellX * kCellUnits * 400.0 / 4400.0;
}
double PlanY(double cellZ) {
    return 156.0 - cellZ * kCellUnits * 150.0 / 1520.0;
}

constexpr int32_t kAreas = 6;

// The areas' colours, in lot-area order: front buildings, development,
// pre-production, soundstage, post-production, release. None of them blue,
// so the blue marker stands out on every one, and no two alike.
constexpr uint32_t kAreaColours[kAreas] = {
    0xFFE6DCC0u, 0xFF58B04Cu, 0xFF30B8B0u, 0xFFD83C3Cu, 0xFFA868D8u, 0xFFF08C20u,
};
constexpr uint32_t kGroundTop = 0xFF27302Au;
constexpr uint32_t kGroundBottom = 0xFF1B221Eu;
constexpr uint32_t kPath = 0xFF9A9C8Eu;
constexpr uint32_t kFence = 0xFF8A9480u;
constexpr double kGroundTint = 0.28;  // how much of its colour an area's ground takes

// An area's ground, in cells (right and top exclusive).
struct AreaGround {
    double left;
    double bottom;
    double right;
    double top;
};

constexpr AreaGround kAreaGrounds[kAreas] = {
    {13.0, 5.0, 51.0, 21.0},     // front buildings
    {59.0, 5.0, 91.0, 21.0},     // development
    {91.0, 0.0, 138.0, 19.0},    // pre-production
    {118.0, 21.0, 138.0, 47.0},  // soundstage
    {59.0, 21.0, 117.0, 47.0},   // post-production
    {5.0, 29.0, 58.5, 47.0},     // release
};

// A building: its door and approach cells as the walk graph has them (the
// building stands beyond its door, away from the approach), its size in cells,
// how far its middle lies beside the door, and its area.
struct PlanBuilding {
    int32_t doorX;
    int32_t doorZ;
    int32_t approachX;
    int32_t approachZ;
    double width;
    double depth;
    double aside;
    int32_t area;
};

// Buildings 1..27 in order.
constexpr PlanBuilding kBuildings[] = {
    {19, 14, 19, 10, 5.0, 5.0, 0.0, 0},     {25, 12, 25, 10, 4.5, 4.5, 0.0, 0},
    {34, 15, 34, 10, 7.0, 5.0, 0.0, 0},     {46, 15, 46, 10, 6.0, 5.0, 0.0, 0},
    {65, 13, 65, 10, 5.0, 5.0, 0.0, 1},     {73, 14, 73, 10, 6.0, 5.0, 0.0, 1},
    {84, 15, 84, 10, 6.0, 5.0, 0.0, 1},     {108, 5, 108, 4, 5.0, 5.0, 0.0, 2},
    {123, 5, 123, 4, 5.0, 4.5, 0.0, 2},     {114, 5, 114, 4, 5.0, 4.5, 0.0, 2},
    {111, 12, 111, 4, 5.0, 4.0, 0.0, 2},    {125, 12, 125, 11, 5.0, 5.0, 0.0, 2},
    {97, 4, 98, 4, 5.0, 5.0, 1.0, 2},       {132, 5, 132, 4, 5.0, 5.0, 0.0, 2},
    {127, 33, 127, 32, 14.0, 11.0, 0.0, 3}, {113, 24, 113, 22, 5.0, 5.0, 0.0, 4},
    {99, 36, 99, 32, 5.0, 5.0, 0.0, 4},     {87, 32, 87, 32, 4.5, 4.5, 0.0, 4},
    {92, 38, 92, 32, 4.5, 5.0, 0.0, 4},     {75, 33, 75, 32, 6.0, 5.0, 0.0, 4},
    {82, 39, 82, 32, 5.0, 5.0, 0.0, 4},     {62, 35, 62, 32, 6.0, 6.0, 1.5, 4},
    {10, 33, 10, 32, 6.0, 6.0, 0.0, 5},     {17, 33, 17, 32, 6.0, 6.0, 0.0, 5},
    {24, 33, 24, 32, 6.0, 6.0, 0.0, 5},     {43, 35, 43, 32, 6.0, 5.0, 0.0, 5},
    {57, 35, 57, 32, 5.0, 5.0, -2.0, 5},
};

// Each area's name, centred on a plan point clear of its buildings.
struct PlanLabel {
    const char* text;
    double centreX;
    double centreY;
    int32_t pixels;
};

constexpr PlanLabel kLabels[kAreas] = {
    {"Front", 96.0, 133.0, 9},           {"Development", 218.0, 133.0, 9},
    {"Pre-production", 306.0, 101.0, 9}, {"Soundstage", 370.0, 58.0, 8},
    {"Post-production", 232.0, 72.0, 9}, {"Release", 88.0, 20.0, 9},
};
constexpr uint32_t kLabelInk = 0xFFFFFFFFu;
constexpr uint32_t kLabelHalo = 0xFF0C100Cu;

// The paths, as runs of cells; the approach-to-door stubs come from the
// buildings.
struct PathRun {
    double ax;
    double az;
    double bx;
    double bz;
};

constexpr PathRun kPaths[] = {
    {11, 10, 99, 10},   {99, 10, 135, 10},  {10, 32, 99, 32},   {11, 10, 11, 32},
    {53, 10, 53, 32},   {57, 10, 57, 32},   {95, 10, 95, 32},   {99, 4, 99, 32},
    {97, 4, 132, 4},    {126, 4, 126, 11},  {125, 11, 126, 11}, {99, 22, 121, 22},
    {121, 22, 121, 25}, {121, 25, 126, 25}, {126, 25, 127, 32},
};

// A building's footprint in cells: width across its door, depth away from
// the approach (upwards on the plan when the door and the approach share a cell).
AreaGround Footprint(const PlanBuilding& b) {
    int32_t dx = b.doorX - b.approachX;
    int32_t dz = b.doorZ - b.approachZ;
    if (dx == 0 && dz == 0) {
        dz = 1;
    }
    if (dx != 0) {
        const double near = b.doorX;
        const double far = dx > 0 ? near + b.depth : near - b.depth;
        const double middle = b.doorZ + b.aside;
        return {std::min(near, far), middle - b.width / 2.0, std::max(near, far),
                middle + b.width / 2.0};
    }
    const double near = b.doorZ;
    const double far = dz > 0 ? near + b.depth : near - b.depth;
    const double middle = b.doorX + b.aside;
    return {middle - b.width / 2.0, std::min(near, far), middle + b.width / 2.0,
            std::max(near, far)};
}

bool InCells(double x, double y, const AreaGround& cells, double grow) {
    return IN_RECT(x, y, PlanX(cells.left) - grow, PlanY(cells.top) - grow,
                   PlanX(cells.right) + grow, PlanY(cells.bottom) + grow);
}

}  // namespace

bool DRAW_LOT_PLAN(const MediaContext& context, int32_t variant, MediaImage* out) {
    if (variant != 0 || out->width != 400 || out->height != 150) {
        std::fprintf(stderr, "mediagen: the lot plan is one picture of 400 x 150\n");
        return false;
    }
    CLEAR_PICTURE(out, 0xFF000000u);
    for (int32_t y = 0; y < out->height; ++y) {
        const uint32_t ground = MIX_COLOUR(kGroundTop, kGroundBottom, y / (out->height - 1.0));
        for (int32_t x = 0; x < out->width; ++x) {
            PIXEL_AT(out, x, y) = ground;
        }
    }
    for (int32_t area = 0; area < kAreas; ++area) {
        const AreaGround& g = kAreaGrounds[area];
        const uint32_t tint = MIX_COLOUR(kGroundTop, kAreaColours[area], kGroundTint);
        FILL_SHAPE(out, 0, 0, out->width, out->height, tint, [&](double x, double y) {
            return IN_ROUNDED_RECT(x, y, PlanX(g.left), PlanY(g.top), PlanX(g.right),
                                   PlanY(g.bottom), 4.0);
        });
    }
    FILL_SHAPE(out, 0, 0, out->width, out->height, kPath, [](double x, double y) {
        for (const PathRun& run : kPaths) {
            if (IN_STROKE(x, y, PlanX(run.ax), PlanY(run.az), PlanX(run.bx), PlanY(run.bz), 1.1)) {
                return true;
            }
        }
        for (const PlanBuilding& b : kBuildings) {
            if (IN_STROKE(x, y, PlanX(b.approachX), PlanY(b.approachZ), PlanX(b.doorX),
                          PlanY(b.doorZ), 0.8)) {
                return true;
            }
        }
        return false;
    });
    // Each footprint: a dark outline, then its area's colour.
    for (const PlanBuilding& b : kBuildings) {
        const AreaGround cells = Footprint(b);
        FILL_SHAPE(out, 0, 0, out->width, out->height, 0xFF101410u,
                   [&](double x, double y) { return InCells(x, y, cells, 1.0); });
        FILL_SHAPE(out, 0, 0, out->width, out->height, kAreaColours[b.area],
                   [&](double x, double y) { return InCells(x, y, cells, 0.0); });
    }
    // The names, white in a dark halo so they read over ground and buildings alike.
    constexpr double kHalo[][2] = {{-1.0, 0.0},  {1.0, 0.0},  {0.0, -1.0}, {0.0, 1.0},
                                   {-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}};
    for (const PlanLabel& label : kLabels) {
        for (const auto& offset : kHalo) {
            if (!DRAW_LABEL(context, out, label.text, label.pixels, label.centreX + offset[0],
                            label.centreY + offset[1], kLabelHalo)) {
                return false;
            }
        }
        if (!DRAW_LABEL(context, out, label.text, label.pixels, label.centreX, label.centreY,
                        kLabelInk)) {
            return false;
        }
    }
    // The lot's fence.
    for (int32_t y = 0; y < out->height; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            if (x == 0 || y == 0 || x == out->width - 1 || y == out->height - 1) {
                PIXEL_AT(out, x, y) = kFence;
            }
        }
    }
    return true;
}
