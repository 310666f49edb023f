// The default lot's buildings and the models the lot switches on and off:
// where each stands, how big it is and which textures it wears. The meshes,
// their textures, the ground's door aprons and the level file are all made
// from these tables, so positions and meshes cannot drift apart.
#pragma once

#include <cstdint>

// The colour families of the lot's areas.
enum LotFamily : int32_t {
    LOT_FAMILY_FRONT,           // blue-grey
    LOT_FAMILY_DEVELOPMENT,     // warm browns and oranges
    LOT_FAMILY_PRE_PRODUCTION,  // teals and greens
    LOT_FAMILY_SOUNDSTAGE,      // grey and red
    LOT_FAMILY_POST_PRODUCTION, // violets
    LOT_FAMILY_RELEASE,         // brick and gold
};

struct LotBuilding {
    const char* model;    // the game's name, "xdata\..."
    const char* texture;  // the texture it is placed with (a state model's "not set" look)
    const char* other;    // a state model's other texture, else null
    bool otherIsLit;      // the other texture shows the building at work (else it is the dark one)
    int32_t textureWidth; // 256, or 512 for the long buildings
    float x0, x1, z0, z1; // footprint on the lot
    float height;
    const char* sign;     // painted on the front
    LotFamily family;
    // The building's centre on the lot, where its model's origin stands.
    float CentreX() const { return (x0 + x1) / 2.0f; }
    float CentreZ() const { return (z0 + z1) / 2.0f; }
    float Width() const { return x1 - x0; }
    float Depth() const { return z1 - z0; }
};

constexpr int32_t LOT_BUILDING_COUNT = 24;
extern const LotBuilding g_lotBuildings[LOT_BUILDING_COUNT];

// The building of that model name, or null.
const LotBuilding* FIND_LOT_BUILDING(const char* model);

// A model the lot switches (a door, a lit window, a sign, a digit panel):
// its texture, where its origin stands on the lot and its size (width
// along x, height, depth along z) around that origin: x centred, y from the
// origin up, z from the origin back (+z) into the building it sits on.
struct LotSwitchedModel {
    const char* model;
    const char* texture;
    float x, y, z;
    float width, height, depth;
};

constexpr int32_t LOT_SWITCHED_MODEL_COUNT = 13;
extern const LotSwitchedModel g_lotSwitchedModels[LOT_SWITCHED_MODEL_COUNT];

const LotSwitchedModel* FIND_LOT_SWITCHED_MODEL(const char* model);
