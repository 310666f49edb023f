// The default lot's level\zok.obj as the build generates it: the editor
// reads it and saves it back byte for byte, so an edit of the shipped lot
// starts from exactly what the game loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a file, each with its line end, so the bytes compare whole
// and a difference names its line.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return lines;
}

class ShippedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = g_options;
        g_options = OPTIONS_DEFAULTS;
        CONSTRUCT_GAME_APP();
        ASSERT_TRUE(null_.Create());
        g_app.device = null_.device;
        // Reads fall back on the runtime folder; writes stay in the test's folder.
        PlatSetDataFolder(ROSTAVELL_GAME_DIR);
        PlatForgetFolderCache();
        CONSTRUCT_EDITOR_GLOBALS();
        g_levelEditor.markerObject = SCENE_OBJECT_NONE;
        g_app.resourceCount = 0;
        g_loadListsLeft = 1;
        debug_.clear();  // from here on, only what loading the lot says
        ASSERT_EQ(g_app.LoadResourceList("level\\e_mesh.txt", 0, 0), 0);
    }

    void TearDown() override {
        for (SceneObject& object : g_app.sceneObjects) {
            RELEASE_OBJECT_SHADOW(&object);
        }
        for (CMeshObject* mesh : g_app.resources) {
            mesh->UnloadDeviceResources();
        }
        DESTROY_EDITOR_GLOBALS();
        g_app.device = nullptr;
        EXPECT_EQ(null_.ReleaseDevice(), 0u);
        DESTROY_GAME_APP();
        g_options = savedOptions_;
    }

    TempFolder folder_{"shipped_level"};
    DebugCapture debug_;
    NullDeviceHolder null_;
    OptionsBlock savedOptions_{};
};

TEST_F(ShippedLevel, TheEditorSavesTheShippedLotBackUnchanged) {
    const std::vector<std::string> shipped =
        SplitLines(ReadBytes(std::filesystem::path(ROSTAVELL_GAME_DIR) / "level" / "zok.obj"));
    ASSERT_FALSE(shipped.empty()) << "no generated level\\zok.obj";
    ASSERT_TRUE(g_levelEditor.LoadObjectFile("level\\zok.obj"));
    // Every line made an object: none was dropped for a model the list lacks.
    int32_t placed = 0;
    for (const SceneObject& object : g_app.sceneObjects) {
        placed += object.inUse != 0 && object.kind == OBJECT_KIND_PLACED ? 1 : 0;
    }
    EXPECT_EQ(static_cast<size_t>(placed), shipped.size()) << debug_.text();

    ASSERT_TRUE(g_levelEditor.SaveObjectFile("saved.obj"));
    const std::vector<std::string> saved = SplitLines(ReadBytes(folder_.path() / "saved.obj"));
    EXPECT_EQ(saved.size(), shipped.size());
    for (size_t i = 0; i < std::min(saved.size(), shipped.size()); ++i) {
        ASSERT_EQ(saved[i], shipped[i]) << "line " << i + 1;
    }
}

}  // namespace
