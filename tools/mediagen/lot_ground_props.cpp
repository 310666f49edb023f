// The props of the lot (fence panels and trees, with where they stand) and
// the level editor's two models (the land tile and the selection marker).
#include <cmath>
#include <cstdio>

#include "lot_ground.h"

namespace {

constexpr float kQuarterTurn = 1.5707963f;
constexpr float kFullTurn = 6.2831853f;

// Fence panels: 128 long, their posts at the ends; 12 down each side
// (x 5 and x 4475, turned a quarter) and 35 across the far edge (z 1528).
constexpr float kPanelLength = 128.0f;
constexpr float kPanelHeight = 40.0f;
constexpr float kPostSize = 6.0f;
constexpr float kBoardLow = 6.0f;
constexpr float kBoardHigh = 37.0f;
constexpr float kBoardThickness = 2.0f;
constexpr int32_t kSidePanels = 12;
constexpr int32_t kFarPanels = 35;
constexpr float kWestFenceX = 5.0f;
constexpr float kEastFenceX = 4475.0f;
constexpr float kFarFenceZ = 1528.0f;

// Trees: a trunk under two stacked cones, about 90 high. The cones are open
// below: the camera never looks up at them.
constexpr int32_t kTrunkSides = 6;
constexpr int32_t kConeSides = 8;
constexpr float kTrunkHeight = 28.0f;
constexpr float kLowerConeBase = 22.0f;
constexpr float kLowerConeHeight = 44.0f;
constexpr float kLowerConeRadius = 26.0f;
constexpr float kUpperConeBase = 50.0f;
constexpr float kUpperConeHeight = 40.0f;
constexpr float kUpperConeRadius = 19.0f;

// Where the trees stand: on the grass, clear of every walked path, building
// and door; mostly behind and beside the buildings, so none hides a sign
// from the lot's camera, which looks from -z.
constexpr float kTreePlaces[][2] = {
    {120, 200},   {150, 700},   {110, 1150},  {180, 1420},  {420, 1420},  {700, 1400},
    {460, 820},   {800, 780},   {1120, 830},  {1420, 850},  {1000, 1160}, {1640, 870},
    {1880, 390},  {1900, 760},  {2200, 800},  {2560, 780},  {2880, 800},  {2536, 390},
    {3120, 520},  {3250, 560},  {3300, 300},  {3215, 850},  {3340, 1000}, {3800, 760},
    {3860, 950},  {4360, 560},  {4390, 900},  {4300, 1250}, {4380, 1420}, {3950, 1430},
    {3500, 1250}, {3650, 1430}, {3350, 1460}, {2450, 1440}, {2120, 1420}, {1800, 1420},
    {1480, 1460}, {1100, 1420}, {1120, 1300}, {4400, 250},
};

LotMesh PanelMesh() {
    LotMesh mesh;
    const float half = kPanelLength / 2.0f;
    const BoxUv post = BOX_UV_ALL(UV_PANEL_POST);
    ADD_BOX(&mesh, {-half, 0.0f, -kPostSize / 2.0f},
            {-half + kPostSize, kPanelHeight, kPostSize / 2.0f}, post);
    ADD_BOX(&mesh, {half - kPostSize, 0.0f, -kPostSize / 2.0f},
            {half, kPanelHeight, kPostSize / 2.0f}, post);
    // The boards between the posts, seen from both sides; their ends stand
    // inside the posts.
    BoxUv boards = BOX_UV_ALL(UV_PANEL_POST);
    boards.front = UV_PANEL_BOARDS;
    boards.back = UV_PANEL_BOARDS;
    ADD_BOX(&mesh, {-half + kPostSize, kBoardLow, -kBoardThickness / 2.0f},
            {half - kPostSize, kBoardHigh, kBoardThickness / 2.0f}, boards,
            BOX_NO_LEFT | BOX_NO_RIGHT);
    return mesh;
}

LotMesh TreeMesh() {
    LotMesh mesh;
    ADD_FRUSTUM(&mesh, {0.0f, 0.0f, 0.0f}, LOT_AXIS_Y, kTrunkHeight, 4.5f, 3.5f, kTrunkSides, 0.0f,
                kFullTurn, UV_TREE_BARK, false, UV_TREE_BARK);
    ADD_FRUSTUM(&mesh, {0.0f, kLowerConeBase, 0.0f}, LOT_AXIS_Y, kLowerConeHeight, kLowerConeRadius,
                0.0f, kConeSides, 0.0f, kFullTurn, UV_TREE_NEEDLES, false, UV_TREE_NEEDLES);
    // The upper cone turned half a facet, so the two tiers do not line up.
    const float offset = kFullTurn / (2.0f * kConeSides);
    ADD_FRUSTUM(&mesh, {0.0f, kUpperConeBase, 0.0f}, LOT_AXIS_Y, kUpperConeHeight, kUpperConeRadius,
                0.0f, kConeSides, offset, offset + kFullTurn, UV_TREE_NEEDLES, false,
                UV_TREE_NEEDLES);
    return mesh;
}

// A 32 x 32 tile on the ground, the texture once across it: its box gives
// the editor's land grid its step.
LotMesh TileMesh() {
    LotMesh mesh;
    ADD_QUAD(&mesh, {-16.0f, 0.0f, -16.0f}, {-16.0f, 0.0f, 16.0f}, {16.0f, 0.0f, 16.0f},
             {16.0f, 0.0f, -16.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    return mesh;
}

// A closed unit box standing on the ground, which the editor scales to the
// selection and draws as wire.
LotMesh MarkerMesh() {
    LotMesh mesh;
    ADD_BOX(&mesh, {-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, BOX_UV_ALL({0.0f, 0.0f, 1.0f, 1.0f}),
            BOX_WITH_BOTTOM);
    return mesh;
}

std::vector<LotProp> PlaceProps() {
    std::vector<LotProp> props;
    for (int32_t k = 0; k < kSidePanels; ++k) {
        const float z = kPanelLength / 2.0f + kPanelLength * static_cast<float>(k);
        props.push_back(
            {"xdata\\panel.x", "textures\\panel.jpg", kWestFenceX, z, kQuarterTurn, false});
    }
    for (int32_t k = 0; k < kSidePanels; ++k) {
        const float z = kPanelLength / 2.0f + kPanelLength * static_cast<float>(k);
        props.push_back(
            {"xdata\\panel.x", "textures\\panel.jpg", kEastFenceX, z, kQuarterTurn, false});
    }
    for (int32_t k = 0; k < kFarPanels; ++k) {
        const float x = kPanelLength / 2.0f + kPanelLength * static_cast<float>(k);
        props.push_back({"xdata\\panel.x", "textures\\panel.jpg", x, kFarFenceZ, 0.0f, false});
    }
    for (const auto& place : kTreePlaces) {
        props.push_back({"xdata\\tree.x", "textures\\tree.jpg", place[0], place[1], 0.0f, true});
    }
    return props;
}

}  // namespace

bool COMPOSE_PROP_MESH(int32_t variant, std::vector<uint8_t>* out) {
    switch (variant) {
    case LOT_PROP_PANEL:
        return LOT_MESH_BYTES(PanelMesh(), "xdata\\panel.x", out);
    case LOT_PROP_TREE:
        return LOT_MESH_BYTES(TreeMesh(), "xdata\\tree.x", out);
    case LOT_PROP_TILE:
        return LOT_MESH_BYTES(TileMesh(), "xdata\\tile.x", out);
    case LOT_PROP_MARKER:
        return LOT_MESH_BYTES(MarkerMesh(), "xdata\\marker.x", out);
    default:
        std::fprintf(stderr, "mediagen: no prop model %d\n", variant);
        return false;
    }
}

const std::vector<LotProp>& LOT_PROPS() {
    static const std::vector<LotProp>* s_props = new std::vector<LotProp>(PlaceProps());
    return *s_props;
}
