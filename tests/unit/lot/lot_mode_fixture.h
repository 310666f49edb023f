// The lot mode entered as the game enters it, on the null device: the
// generated media the loading screen's lists name (and the figures'
// animations, which no list names) copied into the test's own working folder,
// the store filled from the lists of the variant as the loading screen's load
// pass fills it, the shipped texts read, the random generator scripted, and
// MODE_LOT switched to. Screens open through recording builders.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "editor/editor_globals.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/news.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "lot/walk_graph.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "platform/d3dx/d3dx8math.h"
#include "support/empty_game.h"
#include "support/screen_driver.h"
#include "support/test_folder.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace lot_mode {

// The loading screen's lists for the 3D lot, in its order; the flat variant
// reads the first alone.
constexpr const char* kLotLists[] = {"level\\mesh3D.txt", "level\\e_mesh.txt", "level\\e_tex.txt",
                                     "level\\strip_x.txt"};

// The eight animations, by slot, and the model whose mesh each plays on.
struct AnimationFile {
    const char* file;
    const char* model;
};
constexpr AnimationFile kAnimations[ANX_SLOT_COUNT] = {
    {"xdata\\BStand.anx", "xdata\\mboss.x"},   {"xdata\\BosWalk.anx", "xdata\\mboss.x"},
    {"xdata\\maleS.anx", "xdata\\zokman.x"},   {"xdata\\maleW.anx", "xdata\\zokman.x"},
    {"xdata\\zokfems.anx", "xdata\\zokfem.x"}, {"xdata\\zokfemw.anx", "xdata\\zokfem.x"},
    {"xdata\\cartm.anx", "xdata\\zokman.x"},   {"xdata\\cartw.anx", "xdata\\zokfem.x"},
};

// Every value the carts' rider draws and the rest of the set-up take, so a
// run never depends on the generator's seed.
constexpr int32_t kScriptLength = 64;

inline SceneObject& Object(int32_t index) {
    return g_app.sceneObjects[index];
}

// The resource name of a slot, "" for none.
inline std::string ResourceName(int32_t slot) {
    const CMeshObject* resource = GET_RESOURCE(slot);
    return resource != nullptr ? resource->name : "";
}

// The screen pixel showing the ground point, through the lot's matrices.
inline bool ScreenPointOfGround(float x, float z, int32_t* screenX, int32_t* screenY) {
    const D3DXVECTOR3 eye(g_cameraEye);
    const D3DXVECTOR3 at(g_cameraLookAt);
    const D3DXVECTOR3 up(g_cameraUp);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, g_fieldOfView, g_aspectRatio, 1.0f, 10000.0f);
    D3DXMATRIX both;
    D3DXMatrixMultiply(&both, &view, &projection);
    const D3DXVECTOR3 ground(x, 0.0f, z);
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, &ground, &both);
    *screenX = static_cast<int32_t>(std::lround((clip.x + 1.0f) * 400.0f));
    *screenY = static_cast<int32_t>(std::lround((1.0f - clip.y) * 300.0f));
    return clip.z > 0.0f && clip.z < 1.0f;
}

}  // namespace lot_mode

class LotMode : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ASSERT_TRUE(driver.Open());
        LOAD_TEXT_FILE("english.txt");
        CONSTRUCT_EDITOR_GLOBALS();
        ResetLot();
        ScriptRandom();
        debug.clear();
    }

    void TearDown() override {
        builders.Restore();
        // A mode switch frees the objects; the lot's own release takes the rest.
        for (SceneObject& object : g_app.sceneObjects) {
            object.inUse = 0;
            RELEASE_OBJECT_SHADOW(&object);
        }
        UNLOAD_LOT();
        FREE_ANIMATIONS();
        DESTROY_EDITOR_GLOBALS();
        driver.Close();
        ResetLot();
        EmptyGame::TearDown();
    }

    // The lot's and the save's globals as at the start of a new game.
    static void ResetLot() {
        g_loadedFromSave = 0;
        g_lotVisited = 0;
        g_gameVariant = 0;
        g_lot3dActive = 1;
        g_lotMeshesLoaded = 0;
        g_lotViewActive = 0;
        g_clockRunning = 0;
        g_modalPanel = 0;
        g_weekReportTour = 0;
        g_newFilmPanelOpen = 0;
        g_filmSwitchAllowed = 1;
        g_selectedLotArea = 0;
        g_previousMode = 999;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_followLookAt = {};
        g_followEye = {};
        g_weekCarryMs = 0.0f;
        g_buildingDoor = 0;
        g_cartRiders[0] = 0;
        g_cartRiders[1] = 1;
        g_cartWaitTime[0] = g_cartWaitTime[1] = 0.0f;
        g_cartIncidentUsed[0] = g_cartIncidentUsed[1] = 0;
        g_stripSpansReady = 0;
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        std::memset(g_savedLotCharacters, 0, sizeof(g_savedLotCharacters));
        std::memset(g_lotCharacterSnapshots, 0, sizeof(g_lotCharacterSnapshots));
        std::memset(g_lotWalkers, 0, sizeof(g_lotWalkers));
        for (int32_t& face : g_clockFaceTextures) {
            face = RESOURCE_NONE;
        }
    }

    static void ScriptRandom(int32_t first = 0) {
        static int32_t values[lot_mode::kScriptLength];
        for (int32_t k = 0; k < lot_mode::kScriptLength; ++k) {
            values[k] = (first + 7919 * k) % RANDOM_VALUE_LIMIT;
        }
        SET_RANDOM_SCRIPT(values, lot_mode::kScriptLength);
    }

    // The files of the variant's lists and the eight animations, from the
    // runtime folder into the working folder, less the ones named in left
    // out; all that are missing are named.
    static ::testing::AssertionResult CopyLotFiles(int32_t variant,
                                                   const std::vector<std::string>& leftOut = {}) {
        std::vector<std::string> names;
        const size_t lists = variant == 1 ? 1 : std::size(lot_mode::kLotLists);
        for (size_t list = 0; list < lists; ++list) {
            std::ifstream in(ScreenGamePath(lot_mode::kLotLists[list]), std::ios::binary);
            if (!in) {
                return ::testing::AssertionFailure() << "no list " << lot_mode::kLotLists[list];
            }
            for (std::string line; std::getline(in, line);) {
                while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
                    line.pop_back();
                }
                if (!line.empty()) {
                    names.push_back(line);
                }
            }
        }
        for (const lot_mode::AnimationFile& animation : lot_mode::kAnimations) {
            names.push_back(animation.file);
        }
        std::string missing;
        for (const std::string& name : names) {
            bool skipped = false;
            for (const std::string& out : leftOut) {
                skipped = skipped || out == name;
            }
            if (!skipped && !CopyGameFile(name)) {
                missing += " " + name;
            }
        }
        if (!missing.empty()) {
            return ::testing::AssertionFailure() << "missing:" << missing;
        }
        return ::testing::AssertionSuccess();
    }

    // The variant's lists into the emptied store from its first slot, then
    // onto the device, as the loading screen's load pass does.
    static ::testing::AssertionResult FillLotStore(int32_t variant) {
        const int32_t lists = variant == 1 ? 1 : static_cast<int32_t>(std::size(lot_mode::kLotLists));
        g_app.FreeResources();
        g_loadListsLeft = lists;
        g_loadTotal = 0;
        g_loadCount = 0;
        g_loadFinished = 0;
        g_app.resourceCount = 0;
        for (int32_t list = 0; list < lists; ++list) {
            if (g_app.LoadResourceList(lot_mode::kLotLists[list], 0, 0) != 0) {
                return ::testing::AssertionFailure() << lot_mode::kLotLists[list] << " cannot be read";
            }
        }
        if (!g_loadFinished) {
            return ::testing::AssertionFailure() << "the store did not go on the device";
        }
        return ::testing::AssertionSuccess();
    }

    // Copies and loads the variant's media, then enters the lot mode.
    void EnterNewLot(int32_t variant = 0) {
        g_gameVariant = variant;
        ASSERT_TRUE(CopyLotFiles(variant));
        ASSERT_TRUE(FillLotStore(variant));
        debug.clear();
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
    }

    // The way back into the lot in a run: the main menu's set-up releases
    // the lot, the loading screen fills the store again and enters the mode.
    void ReenterLot() {
        UNLOAD_LOT();
        ASSERT_TRUE(FillLotStore(g_gameVariant));
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
    }

    // One lot frame of the main loop's 25 a second: whatever frame handler
    // is current runs (the idle one while a screen is open).
    static void Frame(float seconds = 0.04f) {
        ASSERT_NE(g_frameHandler, nullptr);
        g_frameHandler(seconds);
    }
    // Frames until the player stands: how many it took, limit + 1 when it
    // still walks after limit.
    static int32_t FramesUntilThePlayerStands(int32_t limit) {
        for (int32_t frame = 1; frame <= limit; ++frame) {
            g_frameHandler(0.04f);
            if (g_lotCharacters[LOT_SLOT_PLAYER].moving == 0) {
                return frame;
            }
        }
        return limit + 1;
    }
    // Frames until the camera's glide has ended.
    static void FramesUntilTheCameraRests(int32_t limit = 2000) {
        for (int32_t frame = 0; frame < limit && g_cameraFollowing != 0; ++frame) {
            g_frameHandler(0.04f);
        }
    }

    static LotCharacter& Character(int32_t slot) { return g_lotCharacters[slot]; }
    static SceneObject& ObjectOf(int32_t slot) {
        return g_app.sceneObjects[g_lotCharacters[slot].object];
    }

    // How many news entries of the type the table holds.
    static int32_t NewsOfType(int32_t type) {
        int32_t count = 0;
        for (int32_t k = 0; k < g_newsCount && k < NEWS_CAPACITY; ++k) {
            count += g_newsTypes[k] == type ? 1 : 0;
        }
        return count;
    }

    TempFolder folder{"rostavell_lot_mode"};
    DebugCapture debug;
    ScreenDriver driver;
    BuilderSwaps builders;
};
