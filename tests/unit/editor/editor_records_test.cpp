// The level editor's three records as the program builds them, and the land
// tile search the grounding and the shadows use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "editor/editor_globals.h"
#include "editor/land_grid.h"
#include "editor/level_editor.h"
#include "editor/level_project.h"
#include "lot/scene_object.h"

namespace {

// Checks the values that CONSTRUCT_EDITOR_GLOBALS gives the editor, land grid and project records,
// then which tile FindNearestLandTile picks for a point. AllZero looks at every byte of a block,
// so padding and the bytes behind a string's end count too. EditorRecords builds the globals
// before a test and destroys them after it, and the tests read and change those globals directly.
// NearestLandTile adds the game app, because the search works on the slots of g_app.sceneObjects.
bool AllZero(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    return std::all_of(p, p + size, [](uint8_t b) { return b == 0; });
}

class EditorRecords : public ::testing::Test {
protected:
    void SetUp() override { CONSTRUCT_EDITOR_GLOBALS(); }
    void TearDown() override { DESTROY_EDITOR_GLOBALS(); }
};

TEST_F(EditorRecords, TheEditorStartsWithItsFirstSettings) {
    const CLevelEditor& e = g_levelEditor;
    EXPECT_EQ(e.clipboardFull, 0);
    EXPECT_TRUE(AllZero(&e.clipboard, sizeof(e.clipboard)));
    EXPECT_EQ(e.yLock, 0);
    EXPECT_EQ(e.modelLock, 1);
    EXPECT_EQ(e.textureLock, 1);
    EXPECT_FLOAT_EQ(e.visionRange, 500.0f);
    EXPECT_EQ(e.lastLandSelection, 1250);
    EXPECT_EQ(e.lastObjectSelection, 1250);
    EXPECT_EQ(e.renderShadows, 0);
    EXPECT_EQ(e.ambientRed, 0);
    EXPECT_EQ(e.ambientGreen, 0);
    EXPECT_EQ(e.ambientBlue, 0);
    EXPECT_EQ(e.ambientAlpha, 0);
    EXPECT_EQ(e.autoGround, 1);
    EXPECT_EQ(e.tilesWide, 10);
    EXPECT_EQ(e.tilesDeep, 10);
    EXPECT_EQ(e.landMode, 1);
    EXPECT_FLOAT_EQ(e.rotationNudge, 0.017453292f);
    EXPECT_FLOAT_EQ(e.locationNudge, 1.0f);
    EXPECT_FLOAT_EQ(e.scaleNudge, 1.0f);
    EXPECT_EQ(e.markerObject, SCENE_OBJECT_NONE);
    EXPECT_EQ(e.controlFont, nullptr);
    EXPECT_EQ(e.editorWindow, nullptr);
    EXPECT_EQ(e.landSettingsWindow, nullptr);
    EXPECT_EQ(e.lightSettingsWindow, nullptr);
    EXPECT_EQ(e.selection, 1250);
    EXPECT_EQ(g_editorWireframe, 0);
}

TEST_F(EditorRecords, TheGridAndTheProjectStartEmpty) {
    EXPECT_EQ(g_landGrid.tilesWide, 0);
    EXPECT_EQ(g_landGrid.tilesDeep, 0);
    EXPECT_EQ(g_landGrid.tileCount, 0);
    EXPECT_EQ(g_landGrid.firstTile, 1250);

    const CLevelProject& p = g_levelProject;
    EXPECT_EQ(p.version, 1);
    // Each path is checked over all LEVEL_PROJECT_PATH_SIZE bytes, not just for an empty first
    // character, so text left behind a terminator fails too.
    for (const char* path : {p.landFile, p.objectFile, p.projectFolder, p.landFolder, p.objectFolder}) {
        EXPECT_TRUE(AllZero(path, LEVEL_PROJECT_PATH_SIZE));
    }
    EXPECT_TRUE(AllZero(p.sparePaths, sizeof(p.sparePaths)));
    EXPECT_TRUE(AllZero(&p.reserved, sizeof(p.reserved)));
}

TEST_F(EditorRecords, BuildingAgainPutsBackTheFirstValues) {
    g_levelEditor.visionRange = 80.0f;
    g_levelEditor.selection = 3;
    g_landGrid.firstTile = 0;
    std::strcpy(g_levelProject.landFile, "level\\a.lnd");
    g_levelProject.reserved.third[19995] = 9;
    // No DESTROY_EDITOR_GLOBALS comes before this second call, so construction itself has to
    // overwrite records already in use, down to a byte far inside the reserved block.
    CONSTRUCT_EDITOR_GLOBALS();
    EXPECT_FLOAT_EQ(g_levelEditor.visionRange, 500.0f);
    EXPECT_EQ(g_levelEditor.selection, 1250);
    EXPECT_EQ(g_landGrid.firstTile, 1250);
    EXPECT_EQ(g_levelProject.landFile[0], '\0');
    EXPECT_EQ(g_levelProject.reserved.third[19995], 0);
}

class NearestLandTile : public EditorRecords {
protected:
    // The editor globals come first and TearDown goes in reverse, so they outlive the game app.
    void SetUp() override {
        EditorRecords::SetUp();
        CONSTRUCT_GAME_APP();
    }
    void TearDown() override {
        DESTROY_GAME_APP();
        EditorRecords::TearDown();
    }
    // Fills the slot directly instead of going through CREATE_SCENE_OBJECT, so the test chooses
    // the index and needs no loaded model.
    static void Put(int32_t index, int32_t kind, float x, float y, float z, uint8_t visible = 1) {
        SceneObject& o = g_app.sceneObjects[index];
        o.inUse = 1;
        o.kind = kind;
        o.visible = visible;
        o.position = {x, y, z};
    }
};

TEST_F(NearestLandTile, FindsTheNearestVisibleTileByGroundDistance) {
    struct Tile {
        int32_t index;
        int32_t kind;
        float x, y, z;
        uint8_t visible;
        uint8_t inUse;
    };
    struct Case {
        const char* name;
        std::vector<Tile> tiles;
        float x, z;
        int32_t expected;
    };
    const int32_t land = OBJECT_KIND_LAND;
    // In "the nearer of two" the point x = 20 is 20 from tile 2 and 12 from tile 5, so 5 wins. In
    // the tie both are 16 away, and slot 4 wins although slot 9 is filled first. With height
    // ignored, tile 1 is about 1.4 away and tile 2 about 12.7; counting the 500 would turn that
    // round. The last slot lies about 4272 away, so the search must reach the final index and have
    // no shorter distance limit.
    const std::vector<Case> cases = {
        {"no land", {}, 0, 0, SCENE_OBJECT_NONE},
        {"only other kinds", {{0, OBJECT_KIND_PLACED, 0, 0, 0, 1, 1}, {1, OBJECT_KIND_PLAIN, 1, 0, 1, 1, 1}},
         0, 0, SCENE_OBJECT_NONE},
        {"the nearer of two", {{2, land, 0, 0, 0, 1, 1}, {5, land, 32, 0, 0, 1, 1}}, 20, 0, 5},
        {"a tie goes to the lower index", {{9, land, 32, 0, 0, 1, 1}, {4, land, 0, 0, 0, 1, 1}}, 16, 0, 4},
        {"a tile's height does not count", {{1, land, 0, 500, 0, 1, 1}, {2, land, 10, 0, 10, 1, 1}}, 1, 1, 1},
        {"a hidden tile does not count", {{1, land, 0, 0, 0, 0, 1}, {2, land, 100, 0, 0, 1, 1}}, 0, 0, 2},
        {"a free slot does not count", {{1, land, 0, 0, 0, 1, 0}, {2, land, 100, 0, 0, 1, 1}}, 0, 0, 2},
        {"the last slot", {{SCENE_OBJECT_COUNT - 1, land, 4000, 0, 1500, 1, 1}}, 0, 0,
         SCENE_OBJECT_COUNT - 1},
    };
    for (const Case& c : cases) {
        // Only inUse is cleared between cases; kind and position stay behind, which is harmless as
        // long as the search passes over free slots.
        for (SceneObject& o : g_app.sceneObjects) {
            o.inUse = 0;
        }
        for (const Tile& t : c.tiles) {
            Put(t.index, t.kind, t.x, t.y, t.z, t.visible);
            // Put always marks the slot as used, so the case's own value has to be written after
            // it.
            g_app.sceneObjects[t.index].inUse = t.inUse;
        }
        EXPECT_EQ(g_levelEditor.FindNearestLandTile(c.x, c.z), c.expected) << c.name;
    }
}

}  // namespace
