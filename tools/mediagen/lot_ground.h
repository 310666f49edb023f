// The default lot's ground, props, editor models and level file: what the
// ground section of the media list is made of. The ground is baked here in
// the level editor's piece format, the props stand at fixed places clear of
// the paths, and the level file is written from the building tables and the
// props, so the files and the tables cannot drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lot_kit.h"
#include "mediagen.h"

// ---- The ground (lot_ground_land.cpp) ----

constexpr int32_t LOT_STRIP_COUNT = 28;
constexpr float LOT_STRIP_WIDTH = 160.0f;
// How far the grass reaches along z, so no background shows at any zoom:
// the release area's snap view sees the ground out to z 4100.
constexpr float LOT_GROUND_NEAR_Z = -1280.0f;
constexpr float LOT_GROUND_FAR_Z = 4160.0f;
// Pavement: within this of a figure's leg, of a cart's, and the aprons
// before the doors (across x and out from the façade along z).
constexpr float LOT_PATH_HALF_WIDTH = 18.0f;
constexpr float LOT_CART_PATH_HALF_WIDTH = 20.0f;
constexpr float LOT_APRON_WIDTH = 48.0f;
constexpr float LOT_APRON_DEPTH = 24.0f;

constexpr char LOT_GRASS_TEXTURE[] = "textures\\grass.tga";
constexpr char LOT_PAVEMENT_TEXTURE[] = "textures\\pavement.tga";

// One baked piece: the ground of one texture in one strip, in world
// coordinates.
struct LotGroundPiece {
    int32_t strip;
    int32_t piece;        // 0 the grass, 1 the pavement
    std::string name;     // the game's name, xdata\land\l%02d_%d.x
    const char* texture;  // the game's name of its texture
    LotMesh mesh;
};

// The pieces in strip and piece order, baked on the first call.
const std::vector<LotGroundPiece>& LOT_GROUND_PIECES();

// Piece variant (its index in LOT_GROUND_PIECES) as its text .x file.
bool COMPOSE_GROUND_PIECE(int32_t variant, std::vector<uint8_t>* out);
// level\striptex.txt (variant 0: "piece,texture" lines) and
// level\strip_x.txt (variant 1: the piece names), CR LF.
bool COMPOSE_STRIP_LIST(int32_t variant, std::vector<uint8_t>* out);

// ---- Props and the editor's models (lot_ground_props.cpp) ----

enum LotPropModel : int32_t {
    LOT_PROP_PANEL,   // xdata\panel.x: a fence panel with its posts
    LOT_PROP_TREE,    // xdata\tree.x: a trunk under two cones
    LOT_PROP_TILE,    // xdata\tile.x: the editor's 32 x 32 land tile
    LOT_PROP_MARKER,  // xdata\marker.x: the editor's unit selection box
};

// The model variant as its text .x file.
bool COMPOSE_PROP_MESH(int32_t variant, std::vector<uint8_t>* out);

// One prop placed on the lot.
struct LotProp {
    const char* model;
    const char* texture;
    float x, z;
    float yaw;  // radians: 0, or a quarter turn for the panels along x = const
    bool castsShadow;
};

// The fence panels along the lot's edges, then the trees.
const std::vector<LotProp>& LOT_PROPS();

// ---- The props' and the ground's textures (lot_ground_textures.cpp) ----

enum LotGroundTexture : int32_t {
    LOT_TEXTURE_PANEL,     // textures\panel.jpg 128 x 64
    LOT_TEXTURE_TREE,      // textures\tree.jpg 128 x 128: needles left, bark right
    LOT_TEXTURE_GRASS,     // textures\grass.tga 128 x 128, tiling
    LOT_TEXTURE_PAVEMENT,  // textures\pavement.tga 128 x 128, tiling, slabs of 32
    LOT_TEXTURE_SHADOW,    // textures\shadow.tga 16 x 16, black at alpha 110
    LOT_TEXTURE_WHITE,     // textures\white.tga 8 x 8
};

bool DRAW_GROUND_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);

// The texture regions of tree.jpg that the tree's mesh takes.
constexpr UvRect UV_TREE_NEEDLES = {0.02f, 0.02f, 0.62f, 0.98f};
constexpr UvRect UV_TREE_BARK = {0.70f, 0.02f, 0.98f, 0.98f};
// And of panel.jpg: the boards above, the posts in the strip below.
constexpr UvRect UV_PANEL_BOARDS = {0.0f, 0.0f, 1.0f, 0.75f};
constexpr UvRect UV_PANEL_POST = {0.05f, 0.8f, 0.95f, 0.97f};

// ---- The level file (lot_ground_level.cpp) ----

// level\zok.obj: every building, switched model, fence panel and tree.
bool COMPOSE_LEVEL_FILE(int32_t variant, std::vector<uint8_t>* out);
