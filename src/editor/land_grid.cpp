// The land grid and the editor's land look-ups.
#include "editor/land_grid.h"

#include "app/game_app.h"
#include "core/geometry.h"
#include "editor/level_editor.h"
#include "lot/scene_object.h"

namespace {

// Farther than any point of the lot.
constexpr float NO_TILE_DISTANCE = 10000000.0f;

}  // namespace

// The first tile starts as SCENE_OBJECT_NONE because 0 is a valid scene object index.
CLandGrid::CLandGrid() : tilesWide(0), tilesDeep(0), tileCount(0), firstTile(SCENE_OBJECT_NONE) {}

void CLandGrid::DeleteLand() {
    // Searches the whole table by kind instead of counting from firstTile, so land outside the
    // grid's index range goes too.
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse != 0 && object.kind == OBJECT_KIND_LAND) {
            DELETE_SCENE_OBJECT(index);
        }
    }
}

int32_t CLevelEditor::FindNearestLandTile(float x, float z) {
    const D3DVECTOR point = {x, 0.0f, z};
    // Serves as the starting bound: a tile at this distance or beyond is never chosen.
    float best = NO_TILE_DISTANCE;
    int32_t nearest = SCENE_OBJECT_NONE;
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse == 0 || object.visible != 1 || object.kind != OBJECT_KIND_LAND) {
            continue;
        }
        // Both heights are set to 0, so only the distance along x and z counts and a raised tile
        // is not put at a disadvantage.
        const D3DVECTOR ground = {object.position.x, 0.0f, object.position.z};
        const float distance = POINT_DISTANCE(ground, point);
        if (distance < best) {  // strictly nearer: the lower index wins a tie
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}
