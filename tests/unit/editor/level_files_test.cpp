// The level editor's object and land files, the lot's strip texture list,
// and the text .x writer's output read back through the game's mesh reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "editor/editor_globals.h"
#include "editor/land_grid.h"
#include "editor/level_editor.h"
#include "editor/level_project.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "lot/strip_lists.h"
#include "lot/x_text_writer.h"
#include "media/mesh_object.h"
#include "support/mesh_slots.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// Saves, loads and damages the editor's object and land files and checks both the bytes and the
// scene that results. SetUp builds the game app and editor globals and puts five small meshes in
// the store, which is where a record's model name must be found for an object to appear. A test
// then places objects or writes a file by hand, calls the editor, and looks at g_app.sceneObjects,
// the names kept in g_levelProject, the file's bytes or the captured debug text. The last tests
// cover the strip list, strip visibility and the mesh writer with the same setup.
class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = g_options;
        g_options = OPTIONS_DEFAULTS;
        CONSTRUCT_GAME_APP();
        CONSTRUCT_EDITOR_GLOBALS();
        g_levelEditor.markerObject = SCENE_OBJECT_NONE;
        // The fourth corner is raised by 1, so the mesh has some height for the written-mesh test
        // to find again.
        const std::vector<D3DVECTOR> tile = {{0, 0, 0}, {32, 0, 0}, {32, 0, 32}, {0, 1, 32}};
        const std::vector<uint16_t> faces = {0, 1, 2, 0, 2, 3};
        PUT_MESH_IN_SLOT(0, "xdata\\z1news.x", tile, faces);
        PUT_MESH_IN_SLOT(1, "xdata\\box.x", tile, faces);
        PUT_MESH_IN_SLOT(2, "xdata\\tile.x", tile, faces);
        PUT_MESH_IN_SLOT(3, "xdata\\land\\l05_0.x", tile, faces);
        PUT_MESH_IN_SLOT(4, "xdata\\land\\l27_3.x", tile, faces);
        // Matches slots 0 to 4 filled above; a mesh added there needs this count raised with it.
        g_app.resourceCount = 5;
    }

    void TearDown() override {
        // Shadows are released through the objects themselves, so this has to come before
        // DESTROY_GAME_APP.
        for (SceneObject& object : g_app.sceneObjects) {
            RELEASE_OBJECT_SHADOW(&object);
        }
        DESTROY_EDITOR_GLOBALS();
        DESTROY_GAME_APP();
        g_options = savedOptions_;
    }

    // The kind is set after creation because CREATE_SCENE_OBJECT takes none. EXPECT_NE reports a
    // failure but lets the function go on, and an ASSERT cannot be used in a function that returns
    // a value, so the index is tested again before it is used.
    static int32_t Place(const char* model, const char* texture, float x, float z, int32_t kind) {
        const int32_t index = CREATE_SCENE_OBJECT(model, texture, x, 0.0f, z, 0.0f, 0.0f, 0.0f, 1.0f);
        EXPECT_NE(index, SCENE_OBJECT_NONE);
        if (index != SCENE_OBJECT_NONE) {
            g_app.sceneObjects[index].kind = kind;
        }
        return index;
    }

    // Indices come back in rising slot order; the tests count on this when they take placed[0] for
    // the first record of a file.
    static std::vector<int32_t> InUse(int32_t kind) {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
            if (g_app.sceneObjects[i].inUse != 0 && g_app.sceneObjects[i].kind == kind) {
                found.push_back(i);
            }
        }
        return found;
    }

    // Binary mode keeps the \r\n line ends as they are in the file. A file that cannot be opened
    // gives an empty string.
    std::string ReadBytes(const char* name) const {
        std::ifstream in(folder_.path() / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void WriteBytes(const char* name, const std::string& bytes) const {
        // Lets a name carry a folder, as level/striptex.txt does.
        std::filesystem::create_directories((folder_.path() / name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the editor opens the file.
        std::ofstream(folder_.path() / name, std::ios::binary) << bytes;
    }

    // One record of 21 fields with the given model, x and kind.
    static std::string Record(const char* model, const char* x, int kind, int shadow = 0) {
        // The fields run model, texture, position, rotation, scale, one flag, kind, shadow and
        // seven more. Position is x, 0, 5, so a loaded record has z = 5.
        return std::string(model) + ",textures\\a.tga," + x + ",0,5,0,0.5,0,2.00,1,1,1," +
               std::to_string(kind) + "," + std::to_string(shadow) + ",1,0,0,0,0,0,0\r\n";
    }

    // Relative names given to the editor, such as lot.obj, end up in this folder, which is why
    // ReadBytes finds them there.
    TempFolder folder_{"level_files"};
    DebugCapture debug_;
    OptionsBlock savedOptions_{};
};

// Fixes the number formats: positions have three decimals and are padded with zeros to six
// characters, so 0 becomes 00.000 while -12.5 becomes -12.500. Rotations have six decimals and
// scales two.
TEST_F(LevelFiles, AnObjectLineIsWrittenExactly) {
    const int32_t index = Place("xdata\\z1news.x", "textures\\a.tga", 32.0f, -12.5f, OBJECT_KIND_PLACED);
    SceneObject& object = g_app.sceneObjects[index];
    object.rotation.y = 1.5707963f;
    object.alphaBlend = 1;
    object.castsShadow = 1;
    // Changed after creation to show that the line takes its texture from the object's
    // textureName, not from the name it was created with.
    std::strcpy(object.textureName, "textures\\news.tga");
    ASSERT_TRUE(g_levelEditor.SaveObjectFile("lot.obj"));
    EXPECT_EQ(ReadBytes("lot.obj"),
              "xdata\\z1news.x,textures\\news.tga,32.000,00.000,-12.500,0.000000,1.570796,0.000000,"
              "1.00,1.00,1.00,1,11,1,0,0,0,0.000000,0.000000,0.000000,0.000000\r\n");
    // A successful save also makes the file the project's current object file.
    EXPECT_STREQ(g_levelProject.objectFile, "lot.obj");
}

TEST_F(LevelFiles, ObjectsOfOneTextureAreWrittenTogetherInFirstAppearanceOrder) {
    // Object i stands at x = i, so x tells the objects apart. Texture b appears first and collects
    // 0 and 2, then a collects 1 and 4, then c has 3.
    const char* textures[] = {"t\\b", "t\\a", "t\\b", "t\\c", "t\\a"};
    for (int i = 0; i < 5; ++i) {
        const int32_t index =
            Place("xdata\\box.x", "textures\\a.tga", static_cast<float>(i), 0.0f, OBJECT_KIND_PLACED);
        std::strcpy(g_app.sceneObjects[index].textureName, textures[i]);
    }
    Place("xdata\\tile.x", "textures\\a.tga", 99.0f, 0.0f, OBJECT_KIND_LAND);  // not an object-file line
    ASSERT_TRUE(g_levelEditor.SaveObjectFile("lot.obj"));
    const std::string text = ReadBytes("lot.obj");
    std::vector<std::string> order;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The model name and its comma take 12 characters, so the texture starts at 12. The 5
        // characters after it are the comma and the start of x, which gives t\b,00.0 for the first
        // line. This works only while every line has the box model.
        order.push_back(line.substr(12, line.find(',', 12) - 12 + 5));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"t\\b,00.0", "t\\b,02.0", "t\\a,01.0", "t\\a,04.0",
                                               "t\\c,03.0"}));
    // A second save must give the same bytes, so saving may not disturb the order it works from.
    ASSERT_TRUE(g_levelEditor.SaveObjectFile("again.obj"));
    EXPECT_EQ(ReadBytes("again.obj"), text);
}

TEST_F(LevelFiles, SavedObjectsLoadBackAndReplaceOnlyPlacedObjects) {
    const int32_t a = Place("xdata\\z1news.x", "textures\\a.tga", 10.0f, 20.0f, OBJECT_KIND_PLACED);
    g_app.sceneObjects[a].castsShadow = 1;
    g_app.sceneObjects[a].faceCamera = 1;
    g_app.sceneObjects[a].rotation.y = 0.25f;
    const int32_t b = Place("xdata\\box.x", "textures\\a.tga", -3.5f, 7.0f, OBJECT_KIND_PLACED);
    g_app.sceneObjects[b].alphaBlend = 1;
    const int32_t land = Place("xdata\\tile.x", "textures\\a.tga", 0.0f, 0.0f, OBJECT_KIND_LAND);
    const int32_t marker = Place("xdata\\box.x", "textures\\a.tga", 1.0f, 1.0f, OBJECT_KIND_PLACED);
    // The object named here is left out of the save even though its kind is placed.
    g_levelEditor.markerObject = marker;
    ASSERT_TRUE(g_levelEditor.SaveObjectFile("lot.obj"));

    // With the marker cleared, its object is an ordinary placed one. Loading must remove it, the
    // two saved objects and the extra box below, then create only the two from the file.
    g_levelEditor.markerObject = SCENE_OBJECT_NONE;
    // Switched on before loading; the news object, which casts a shadow, is then expected back
    // with shadowDirty set.
    g_levelEditor.renderShadows = 1;
    Place("xdata\\box.x", "textures\\a.tga", 50.0f, 50.0f, OBJECT_KIND_PLACED);
    // The save above already stored lot.obj, so a different name is needed to see that loading
    // stores it too.
    std::strcpy(g_levelProject.objectFile, "other");
    ASSERT_TRUE(g_levelEditor.LoadObjectFile("lot.obj"));
    EXPECT_STREQ(g_levelProject.objectFile, "lot.obj");
    EXPECT_EQ(InUse(OBJECT_KIND_LAND), std::vector<int32_t>{land});
    const std::vector<int32_t> placed = InUse(OBJECT_KIND_PLACED);
    ASSERT_EQ(placed.size(), 2u);  // the marker was never written
    const SceneObject& news = g_app.sceneObjects[placed[0]];
    EXPECT_STREQ(news.modelName, "xdata\\z1news.x");
    EXPECT_FLOAT_EQ(news.position.x, 10.0f);
    EXPECT_FLOAT_EQ(news.position.z, 20.0f);
    EXPECT_FLOAT_EQ(news.rotation.y, 0.25f);
    EXPECT_EQ(news.castsShadow, 1);
    EXPECT_EQ(news.faceCamera, 1);
    EXPECT_EQ(news.shadowDirty, 1);
    // The same number that FIND_BUILDING_MODEL_SCREEN gives for this model name; the box, which
    // has no screen, gets 0.
    EXPECT_EQ(news.userValues[USER_VALUE_BUILDING_SCREEN], 9);
    const SceneObject& box = g_app.sceneObjects[placed[1]];
    EXPECT_FLOAT_EQ(box.position.x, -3.5f);
    EXPECT_EQ(box.alphaBlend, 1);
    EXPECT_EQ(box.castsShadow, 0);
    EXPECT_EQ(box.userValues[USER_VALUE_BUILDING_SCREEN], 0);
}

TEST_F(LevelFiles, RecordsRunAcrossLineBreaksAndShortLinesShiftTheRest) {
    // One record split over two lines with a run of commas, then a line one
    // field short: the next line's model completes it and the rest shifts.
    std::string first = Record("xdata\\box.x", "1", OBJECT_KIND_PLACED);
    // Breaks the record after its y and adds empty fields before z. The z of 5 checked below shows
    // that line ends and repeated commas count as a single separator.
    first.replace(first.find(",0,5,"), 5, ",0,\r\n,,5,");
    std::string shortLine = Record("xdata\\box.x", "2", OBJECT_KIND_PLACED);
    // Drops the last field, leaving 20. The file then holds 21 + 20 + 21 = 62 tokens, which makes
    // two full records and 20 left over.
    shortLine.erase(shortLine.rfind(",0"), 2);
    WriteBytes("lot.obj", first + shortLine + Record("xdata\\box.x", "3", OBJECT_KIND_PLACED));
    ASSERT_TRUE(g_levelEditor.LoadObjectFile("lot.obj"));
    const std::vector<int32_t> placed = InUse(OBJECT_KIND_PLACED);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[placed[0]].position.x, 1.0f);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[placed[0]].position.z, 5.0f);
    EXPECT_FLOAT_EQ(g_app.sceneObjects[placed[1]].position.x, 2.0f);
    // The third line's model went into the second record; its other 20
    // tokens are an incomplete record.
    EXPECT_NE(debug_.text().find("incomplete"), std::string::npos);
}

// The whole name is compared, folder included: a change of case or one trailing space is enough to
// miss. A miss gives 0.
TEST_F(LevelFiles, BuildingScreensMatchExactNamesOnly) {
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("xdata\\z1news.x"), 9);
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("xdata\\warehse.x"), 33);
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("xdata\\z3makeup.x"), 18);
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("XDATA\\Z1NEWS.X"), 0);
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("xdata\\z1news.x "), 0);
    EXPECT_EQ(FIND_BUILDING_MODEL_SCREEN("xdata\\box.x"), 0);
}

TEST_F(LevelFiles, ALandFileLoadsBackAndRecountsTheGrid) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Tiles stand 32 apart, 4 along x and 3 along z, which is the size the grid must work
            // out again after loading.
            Place("xdata\\tile.x", "textures\\a.tga", 32.0f * column, 32.0f * row, OBJECT_KIND_LAND);
        }
    }
    g_app.sceneObjects[0].castsShadow = 1;  // a land line writes 0
    const int32_t placed = Place("xdata\\box.x", "textures\\a.tga", 5.0f, 5.0f, OBJECT_KIND_PLACED);
    ASSERT_TRUE(g_levelEditor.SaveLandFile("lot.lnd"));
    EXPECT_STREQ(g_levelProject.landFile, "lot.lnd");
    const std::string text = ReadBytes("lot.lnd");
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // Kind 10 stands between two zero flags on every line, including the tile whose
        // castsShadow was set to 1.
        EXPECT_NE(line.find(",0.000000,0.000000,0.000000,1.00,1.00,1.00,0,10,0,0,0,0,"),
                  std::string::npos)
            << line;
    }
    EXPECT_EQ(count, 12);

    // The tiles were created first and hold slots 0 to 11; the placed box came after them and must
    // survive.
    for (int32_t i = 0; i < 12; ++i) {
        DELETE_SCENE_OBJECT(i);
    }
    // Land that the file's land replaces.
    Place("xdata\\tile.x", "textures\\a.tga", 999.0f, 999.0f, OBJECT_KIND_LAND);
    ASSERT_TRUE(g_levelEditor.LoadLandFile("lot.lnd"));
    EXPECT_EQ(InUse(OBJECT_KIND_PLACED), std::vector<int32_t>{placed});
    const std::vector<int32_t> land = InUse(OBJECT_KIND_LAND);
    ASSERT_EQ(land.size(), 12u);
    EXPECT_EQ(g_app.sceneObjects[land[0]].castsShadow, 0);
    // The first tile is the lowest slot that holds land after the load, and the editor's own tile
    // counts are updated along with the grid's.
    EXPECT_EQ(g_landGrid.firstTile, land[0]);
    EXPECT_EQ(g_landGrid.tilesWide, 4);
    EXPECT_EQ(g_landGrid.tilesDeep, 3);
    EXPECT_EQ(g_landGrid.tileCount, 12);
    EXPECT_EQ(g_levelEditor.tilesWide, 4);
    EXPECT_EQ(g_levelEditor.tilesDeep, 3);
}

TEST_F(LevelFiles, ALandFileOfUnknownModelsEmptiesTheGridButKeepsItsFirstTile) {
    // A value that construction does not give, so a load that reset firstTile would show.
    g_landGrid.firstTile = 7;
    WriteBytes("lot.lnd", Record("xdata\\gone.x", "0", OBJECT_KIND_LAND));
    // The load still succeeds because a full record was read, although its model is not in the
    // store and no tile is made.
    ASSERT_TRUE(g_levelEditor.LoadLandFile("lot.lnd"));
    EXPECT_EQ(g_landGrid.tilesWide, 0);
    EXPECT_EQ(g_landGrid.tilesDeep, 0);
    EXPECT_EQ(g_landGrid.tileCount, 0);
    EXPECT_EQ(g_landGrid.firstTile, 7);
}

TEST_F(LevelFiles, BadFilesLeaveTheSceneAsItWas) {
    const std::string longName(300, 'x');
    // The result is true once the file holds at least one full record, and then the old placed
    // objects go even if no record makes a new one. That is why the unknown model leaves 0
    // objects. The long name is skipped but the record after it is used, leaving 1. The number
    // 1e40 is beyond what a float can hold (about 3.4e38), so its record is skipped and leaves 0.
    struct Case {
        const char* what;
        std::string bytes;  // "" = no file
        bool read;
        size_t placedAfter;
    } const cases[] = {
        {"missing file", "", false, 1},
        {"empty file", std::string("\0", 0), false, 1},
        {"too short for a record", "xdata\\box.x,a,1,2,3\r\n", false, 1},
        {"foreign bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, 1},
        {"model not in the store", Record("xdata\\gone.x", "1", OBJECT_KIND_PLACED), true, 0},
        {"name too long", Record(longName.c_str(), "1", OBJECT_KIND_PLACED) +
                              Record("xdata\\box.x", "2", OBJECT_KIND_PLACED), true, 1},
        {"number out of range", Record("xdata\\box.x", "1e40", OBJECT_KIND_PLACED), true, 0},
    };
    for (const Case& c : cases) {
        for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
            DELETE_SCENE_OBJECT(i);
        }
        const int32_t kept = Place("xdata\\box.x", "textures\\a.tga", 77.0f, 0.0f, OBJECT_KIND_PLACED);
        // Removes the file of the case before, so that the missing file case works wherever it
        // stands in the table.
        std::filesystem::remove(folder_.path() / "bad.obj");
        // The case's name, not its bytes, decides whether a file is written.
        if (std::strcmp(c.what, "missing file") != 0) {
            WriteBytes("bad.obj", c.bytes);
        }
        std::strcpy(g_levelProject.objectFile, "before");
        // Cleared for each case, so a message from an earlier one cannot satisfy the checks below.
        debug_.clear();
        EXPECT_EQ(g_levelEditor.LoadObjectFile("bad.obj"), c.read) << c.what;
        EXPECT_EQ(InUse(OBJECT_KIND_PLACED).size(), c.placedAfter) << c.what;
        // A refused file must leave the old object in its slot and the project's file name alone,
        // and the debug text must name the file.
        if (!c.read) {
            EXPECT_EQ(g_app.sceneObjects[kept].inUse, 1) << c.what;
            EXPECT_STREQ(g_levelProject.objectFile, "before") << c.what;
            EXPECT_NE(debug_.text().find("bad.obj"), std::string::npos) << c.what;
        }
        if (std::strcmp(c.what, "name too long") == 0 || std::strcmp(c.what, "number out of range") == 0) {
            EXPECT_NE(debug_.text().find("skipped"), std::string::npos) << c.what;
        }
    }
}

TEST_F(LevelFiles, AWriteThatCannotBeMadeChangesNothing) {
    Place("xdata\\box.x", "textures\\a.tga", 1.0f, 0.0f, OBJECT_KIND_PLACED);
    std::strcpy(g_levelProject.objectFile, "before");
    std::strcpy(g_levelProject.landFile, "before");
    // The folder does not exist and saving does not create it, so both saves fail. The project's
    // names may change only after a save that worked.
    EXPECT_FALSE(g_levelEditor.SaveObjectFile("nofolder\\lot.obj"));
    EXPECT_FALSE(g_levelEditor.SaveLandFile("nofolder\\lot.lnd"));
    EXPECT_STREQ(g_levelProject.objectFile, "before");
    EXPECT_STREQ(g_levelProject.landFile, "before");
}

TEST_F(LevelFiles, TheStripListPlacesPiecesInTheStripOfTheirName) {
    // The list has not been written yet, and a missing list is reported as false.
    EXPECT_FALSE(LOAD_STRIP_TEXTURE_LIST());
    WriteBytes("level/striptex.txt",
               "xdata\\land\\l05_0.x,textures\\grass.tga\r\n"
               "xdata\\land\\l09_0.x,textures\\grass.tga\r\n"  // not in the store
               "xdata\\land\\l27_3.x,textures\\road.tga\r\n");
    ASSERT_TRUE(LOAD_STRIP_TEXTURE_LIST());
    const std::vector<int32_t> land = InUse(OBJECT_KIND_LAND);
    // Three lines give two pieces: the one whose model is not in the store is passed over without
    // failing the load.
    ASSERT_EQ(land.size(), 2u);
    EXPECT_STREQ(g_app.sceneObjects[land[0]].modelName, "xdata\\land\\l05_0.x");
    EXPECT_EQ(g_app.sceneObjects[land[0]].userValues[USER_VALUE_STRIP], 5);
    EXPECT_EQ(g_app.sceneObjects[land[1]].userValues[USER_VALUE_STRIP], 27);
    EXPECT_EQ(STRIP_OF_PIECE_NAME("xdata\\land\\l05_0.x"), 5);
    // A name without a strip number gives -1.
    EXPECT_EQ(STRIP_OF_PIECE_NAME("land.x"), -1);
}

TEST_F(LevelFiles, TheObjectStripFollowsItsX) {
    const int32_t index = Place("xdata\\box.x", "textures\\a.tga", 170.0f, 0.0f, OBJECT_KIND_PLACED);
    // All strips start hidden, so a true result can come only from the strip switched on next. An
    // object at x = 170 belongs to strip 1.
    std::fill(std::begin(g_stripVisible), std::end(g_stripVisible), 0);
    g_stripVisible[1] = 1;
    EXPECT_TRUE(g_levelEditor.IsObjectStripVisible(index));
    g_app.sceneObjects[index].position.x = 9000.0f;  // clamped to strip 27
    EXPECT_FALSE(g_levelEditor.IsObjectStripVisible(index));
    g_stripVisible[27] = 1;
    EXPECT_TRUE(g_levelEditor.IsObjectStripVisible(index));
    // No object and a slot not in use, here the one after the only object placed, both count as
    // not visible.
    EXPECT_FALSE(g_levelEditor.IsObjectStripVisible(SCENE_OBJECT_NONE));
    EXPECT_FALSE(g_levelEditor.IsObjectStripVisible(index + 1));
}

TEST_F(LevelFiles, AWrittenMeshReadsBackThroughTheGamesReader) {
    const CMeshObject& tile = *g_app.resources[2];
    ASSERT_EQ(WRITE_X_TEXT_FILE("piece.x", tile.vertexCount, tile.vertices, tile.indexCount, tile.indices),
              1);
    CMeshObject mesh("CD3DFile_Mesh");
    ASSERT_EQ(mesh.ParseXText("piece.x"), 1) << debug_.text();
    // The counts are asserted, not just expected, because the loop below reads both index arrays
    // up to tile.indexCount.
    ASSERT_EQ(mesh.vertexCount, tile.vertexCount);
    ASSERT_EQ(mesh.indexCount, tile.indexCount);
    for (int32_t i = 0; i < tile.indexCount; ++i) {
        EXPECT_EQ(mesh.indices[i], tile.indices[i]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FLOAT_EQ(mesh.boundsMin[axis], tile.boundsMin[axis]);
        EXPECT_FLOAT_EQ(mesh.boundsMax[axis], tile.boundsMax[axis]);
    }
    // Vertex 3 is the raised corner from SetUp, so its height must survive the trip through text,
    // as must the upward normal of vertex 2.
    EXPECT_FLOAT_EQ(mesh.vertices[3].y, 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].ny, 1.0f);
}

}  // namespace
