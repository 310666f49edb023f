// The land grid of the level editor: the size of the grid of land tiles and
// the scene object of its first tile. The tile in row r, column c is scene
// object firstTile + r x tilesWide + c; rows run along +z, columns along +x.
#pragma once

#include <cstdint>

class CLandGrid {
public:
    CLandGrid();
    ~CLandGrid() = default;
    CLandGrid(const CLandGrid&) = delete;
    CLandGrid& operator=(const CLandGrid&) = delete;

    // Deletes every land tile in use, baked strip pieces included; the
    // fields stay as they are.
    void DeleteLand();

    int32_t tilesWide;  // tiles per row
    int32_t tilesDeep;  // rows
    int32_t tileCount;  // tilesWide x tilesDeep
    int32_t firstTile;  // scene object of row 0, column 0; SCENE_OBJECT_NONE = none yet
};

extern CLandGrid& g_landGrid;
