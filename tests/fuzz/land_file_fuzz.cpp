// A land file as the editor reads it: the grid recount must stay inside the
// scene table, and placed objects are never removed.
#include <cmath>

#include "editor/editor_globals.h"
#include "editor/land_grid.h"
#include "editor/level_editor.h"
#include "fuzz_support.h"
#include "media/resource_store.h"

namespace {

constexpr char kFile[] = "level\\lot.lnd";
constexpr char kList[] = "level\\list.txt";
int32_t s_placed = SCENE_OBJECT_NONE;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("land_file");
    // One mesh is copied under two names, so the list written below can name two separate entries
    // without a second source file.
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\dummy.x");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\tile.x");
    static const char list[] = "xdata\\dummy.x\r\nxdata\\tile.x\r\n";
    // The size less one leaves the string's terminating zero out of the file.
    fuzz::WriteFile(kList, reinterpret_cast<const uint8_t*>(list), sizeof(list) - 1);
    fuzz::StartGameApp();
    g_app.LoadResourceList(kList, 0, 0);
    CONSTRUCT_EDITOR_GLOBALS();
    // This comes after the list is loaded, because the object is made from a mesh the store must
    // already hold. Its index is kept for the whole run.
    s_placed = CREATE_SCENE_OBJECT("xdata\\dummy.x", "", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    if (s_placed == SCENE_OBJECT_NONE) {
        fuzz::Fail("the store holds no mesh to place");
    }
    g_app.sceneObjects[s_placed].kind = OBJECT_KIND_PLACED;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(kFile, data, size);
    if (g_levelEditor.LoadLandFile(kFile)) {
        const CLandGrid& grid = g_landGrid;
        // Both sides are bounded before the product is taken, so the multiplication only sees
        // values from 0 to SCENE_OBJECT_COUNT. A grid 3 wide and 4 deep must report 12 tiles.
        if (grid.tilesWide < 0 || grid.tilesDeep < 0 || grid.tilesWide > SCENE_OBJECT_COUNT ||
            grid.tilesDeep > SCENE_OBJECT_COUNT || grid.tileCount != grid.tilesWide * grid.tilesDeep) {
            fuzz::Fail("a grid size outside the scene table");
        }
        // A grid of zero width has no first tile, so its index is not checked.
        if (grid.tilesWide > 0 && (grid.firstTile < 0 || grid.firstTile >= SCENE_OBJECT_COUNT)) {
            fuzz::Fail("a grid whose first tile is no scene object");
        }
        if (g_levelEditor.tilesWide != grid.tilesWide || g_levelEditor.tilesDeep != grid.tilesDeep) {
            fuzz::Fail("the editor's grid size differs from the grid's");
        }
    }
    // Checked whether or not the load succeeded, since a refused file must spare the placed object
    // too.
    const SceneObject& placed = g_app.sceneObjects[s_placed];
    if (placed.inUse != 1 || placed.kind != OBJECT_KIND_PLACED) {
        fuzz::Fail("reading a land file removed a placed object");
    }
    // Tiles left by this input would otherwise carry over into the next, which has to start with
    // the placed object alone.
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        if (i != s_placed) {
            fuzz::Keep(static_cast<size_t>(g_app.sceneObjects[i].inUse));
            DELETE_SCENE_OBJECT(i);
        }
    }
    return 0;
}
