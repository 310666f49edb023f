// The lot's characters and carts on the null device: the application object
// opened by the screen driver in a temporary folder, the figures' and the
// carts' meshes in the store (the generated ones when the runtime folder has
// them, else small boxes made here), the walk graph and heading table built,
// and the characters and carts made as the lot's set-up makes them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/lot_records.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "game/cart_incidents.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/walk_graph.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "support/empty_game.h"
#include "support/mesh_slots.h"
#include "support/screen_driver.h"
#include "support/test_folder.h"

namespace lot_world {

struct FigureMesh {
    const char* name;
    D3DVECTOR low;  // the box made when no generated mesh is there
    D3DVECTOR high;
};
// Store slots 10..14.
constexpr int32_t kFirstMeshSlot = 10;
constexpr FigureMesh kFigureMeshes[] = {
    {"xdata\\mboss.x", {-6, 0, -4}, {6, 36, 4}},  {"xdata\\zokman.x", {-6, 0, -4}, {6, 35, 4}},
    {"xdata\\zokfem.x", {-6, 0, -4}, {6, 34, 4}}, {"xdata\\cart.x", {-22, 0, -40}, {22, 30, 40}},
    {"xdata\\cartw.x", {-2, -6, -6}, {2, 6, 6}},
};
// The seated animations the carts' set-up loads when they are there.
constexpr const char* kSeatedAnimations[] = {"xdata\\cartm.anx", "xdata\\cartw.anx"};

inline std::filesystem::path GeneratedPath(const char* gameName) {
    std::string path = std::string(ROSTAVELL_GAME_DIR) + "/" + gameName;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

inline bool GeneratedMeshesPresent() {
    for (const FigureMesh& mesh : kFigureMeshes) {
        if (!std::filesystem::exists(GeneratedPath(mesh.name))) {
            return false;
        }
    }
    return true;
}

inline float Angle(float radians) {
    const float turn = 6.2831853f;
    float a = std::fmod(radians, turn);
    return a < 0.0f ? a + turn : a;
}

}  // namespace lot_world

class LotWorld : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        ASSERT_TRUE(driver.Open());
        ASSERT_NO_FATAL_FAILURE(PutMeshes());
        BUILD_WALK_GRAPH();
        BUILD_HEADING_TABLE();
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        std::memset(g_savedLotCharacters, 0, sizeof(g_savedLotCharacters));
        std::memset(g_lotCharacterSnapshots, 0, sizeof(g_lotCharacterSnapshots));
        g_cartRiders[0] = 0;
        g_cartRiders[1] = 1;
        g_cartWaitTime[0] = g_cartWaitTime[1] = 0.0f;
        g_cartIncidentUsed[0] = g_cartIncidentUsed[1] = 0;
        g_incidentOpen = 0;
        for (int32_t k = 0; k < PORTRAIT_TEXTURE_COUNT; ++k) {
            g_portraitTextures[k] = 500 + k;
        }
        g_frameFactor = 1.0f;
        g_animDeltaTime = 0.04f;
        g_inputMessage = 0;
        g_lotViewActive = 1;
        g_lot3dActive = 1;
        g_gameVariant = 0;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_weekCarryMs = 0.0f;
        g_selectedLotArea = 0;
        g_buildingDoor = 0;
        debug.clear();
    }

    void TearDown() override {
        builders.Restore();
        FREE_ANIMATIONS();
        driver.Close();
        EmptyGame::TearDown();
    }

    // The five meshes into store slots 10..14, as the resource list puts them.
    void PutMeshes() {
        generated = lot_world::GeneratedMeshesPresent();
        RecordProperty("generated_meshes", generated ? "yes" : "no");
        int32_t slot = lot_world::kFirstMeshSlot;
        for (const lot_world::FigureMesh& mesh : lot_world::kFigureMeshes) {
            if (generated) {
                ASSERT_TRUE(CopyGameFile(mesh.name));
                ASSERT_EQ(g_app.resources[slot]->LoadMesh(g_app.device, mesh.name), 0) << mesh.name;
            } else {
                PutBox(slot, mesh.name, mesh.low, mesh.high);
            }
            ++slot;
        }
        for (int32_t k = 0; k < 2; ++k) {
            const char* animation = lot_world::kSeatedAnimations[k];
            if (generated) {
                ASSERT_TRUE(CopyGameFile(animation));
            } else {
                WriteOnePoseAnimation(animation, 8);  // on the boxes of zokman.x and zokfem.x
            }
        }
    }

    // An .anx of one pose (frame count 0) of vertexCount vertices.
    static void WriteOnePoseAnimation(const char* gameName, int32_t vertexCount) {
        std::vector<uint8_t> bytes;
        auto put = [&bytes](const void* data, size_t size) {
            const auto* b = static_cast<const uint8_t*>(data);
            bytes.insert(bytes.end(), b, b + size);
        };
        const int32_t header[4] = {ANX_VERSION, vertexCount, 0, 0};
        put(header, sizeof(header));
        const float rate = 1.0f;
        put(&rate, sizeof(rate));
        for (int32_t i = 0; i < vertexCount; ++i) {
            const float position[3] = {static_cast<float>(i), 20.0f, 0.0f};
            put(position, sizeof(position));
        }
        const std::filesystem::path path = ScreenGamePath(gameName);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static void PutBox(int32_t slot, const char* name, D3DVECTOR low, D3DVECTOR high) {
        std::vector<D3DVECTOR> corners;
        for (int i = 0; i < 8; ++i) {
            corners.push_back(
                {(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z});
        }
        const std::vector<uint16_t> indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6,
                                               0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7,
                                               0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        PUT_MESH_IN_SLOT(slot, name, corners, indices);
    }

    // Removes the model of a name from the store (the set-up then finds none).
    static void DropMesh(const char* name) {
        const int32_t slot = FIND_RESOURCE(name);
        ASSERT_NE(slot, RESOURCE_NONE) << name;
        g_app.resources[slot]->name[0] = '\0';
    }

    // Steps 8 and 9 of the lot's set-up, then the riders' first draw: every
    // scene object of an earlier set-up goes first, as a mode switch frees them.
    static void SetUpLot() {
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            if (g_app.sceneObjects[index].inUse) {
                DELETE_SCENE_OBJECT(index);
            }
        }
        for (LotCharacter& c : g_lotCharacters) {
            c.inUse = 0;
        }
        for (int32_t slot : LOT_CHARACTER_ORDER) {
            const LotCharacterSlot& s = g_lotCharacterSlots[slot];
            const int32_t object =
                CREATE_SCENE_OBJECT(s.model, s.texture, 0, 0, 0, 0, 0, 0, LOT_CHARACTER_SCALE);
            PLACE_CHARACTER_AT_HOME(slot, object);
            if (object != SCENE_OBJECT_NONE) {
                g_app.BuildMeshBuffers(g_app.sceneObjects[object].meshSlot, 1);
            }
            RESET_OBJECT_ANIMATION(object);
        }
        CREATE_LOT_CARTS();
        CHOOSE_CART_RIDER(0, 1);
        CHOOSE_CART_RIDER(1, 1);
    }

    static LotCharacter& Character(int32_t slot) { return g_lotCharacters[slot]; }
    static SceneObject& ObjectOf(int32_t slot) {
        return g_app.sceneObjects[g_lotCharacters[slot].object];
    }
    static SceneObject& Object(int32_t index) { return g_app.sceneObjects[index]; }
    static int32_t LastRouteNode(int32_t slot) {
        const LotCharacter& c = g_lotCharacters[slot];
        return c.routeCount > 0 ? c.route[c.routeCount - 1] : -1;
    }

    static void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            UPDATE_LOT_CHARACTERS();
        }
    }
    // Lot frames until the slot stands: how many it took (limit + 1 when it
    // still walks after limit).
    static int32_t FramesUntilStanding(int32_t slot, int32_t limit = 5000) {
        for (int32_t frame = 1; frame <= limit; ++frame) {
            UPDATE_LOT_CHARACTERS();
            if (g_lotCharacters[slot].moving == 0) {
                return frame;
            }
        }
        return limit + 1;
    }

    TempFolder folder{"rostavell_lot_world"};
    DebugCapture debug;
    ScreenDriver driver;
    BuilderSwaps builders;
    bool generated = false;
};
