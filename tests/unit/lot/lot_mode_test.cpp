// The lot mode's set-up on the null device, entered through the mode switch
// with the generated media in the test's folder: the welcome news of a new
// game's first visit, the frame factor, the messages' way through the top
// bar to the global keys, what a new build shows, the start camera, the
// animations on their meshes, the release of the lot, a second build in the
// same run, a lot missing a model and an animation, and the flat variant,
// which builds nothing in 3D and opens the building map.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game/save_game.h"
#include "lot/flat_lot.h"
#include "lot_mode_fixture.h"
#include "ui/building_map.h"

namespace {

using lot_mode::Object;
using lot_mode::ResourceName;

constexpr const char* kFigureModels[] = {"xdata\\mboss.x", "xdata\\zokman.x", "xdata\\zokfem.x"};

bool IsFigureModel(const char* model) {
    for (const char* figure : kFigureModels) {
        if (std::string(model) == figure) {
            return true;
        }
    }
    return false;
}

// The rate of an .anx file in the working folder: the float after its
// header and its frame durations.
float RateOfAnimationFile(const char* gameName) {
    std::ifstream in(ScreenGamePath(gameName), std::ios::binary);
    int32_t header[4] = {};
    in.read(reinterpret_cast<char*>(header), sizeof(header));
    in.seekg(static_cast<std::streamoff>(sizeof(header) + 4 * header[3]));
    float rate = 0.0f;
    in.read(reinterpret_cast<char*>(&rate), sizeof(rate));
    return in ? rate : -1.0f;
}

// What a scene slot holds, as far as a build decides it.
struct ObjectPrint {
    int32_t index;
    std::string model;
    std::string texture;
    int32_t kind;
    int32_t textureSlot;
    float x, y, z, yaw;
    uint8_t visible;
    uint8_t enabled;
    int32_t characterSlot;

    bool operator==(const ObjectPrint&) const = default;
};

std::vector<ObjectPrint> PrintObjects() {
    std::vector<ObjectPrint> prints;
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& o = Object(i);
        if (o.inUse == 0) {
            continue;
        }
        prints.push_back({i, o.modelName, o.textureName, o.kind, o.textureSlot, o.position.x,
                          o.position.y, o.position.z, o.rotation.y, o.visible, o.enabled,
                          o.userValues[USER_VALUE_CHARACTER_SLOT]});
    }
    return prints;
}

int32_t ObjectsInUse() {
    int32_t count = 0;
    for (const SceneObject& o : g_app.sceneObjects) {
        count += o.inUse != 0 ? 1 : 0;
    }
    return count;
}

// ---- The welcome news ----

TEST_F(LotMode, ANewGamesFirstEntryPostsTheWelcomeOnceAndASecondEntryNone) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    EXPECT_EQ(NewsOfType(NEWS_WELCOME), 1);
    EXPECT_EQ(g_newsCount, 1);
    EXPECT_EQ(g_lotVisited, 1);
    EXPECT_EQ(g_clockRunning, 1);
    ASSERT_NO_FATAL_FAILURE(ReenterLot());
    EXPECT_EQ(NewsOfType(NEWS_WELCOME), 1);
    EXPECT_EQ(g_newsCount, 1);
}

TEST_F(LotMode, AnEntryAfterALoadPostsNothingEvenFromASaveBeforeTheFirstVisit) {
    const struct {
        const char* what;
        bool visitedBeforeSaving;
        int32_t welcomes;  // as the save holds them
    } cases[] = {{"saved on the lot", true, 1}, {"saved before the first visit", false, 0}};
    ASSERT_TRUE(CopyLotFiles(0));
    int32_t slot = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UNLOAD_LOT();  // a new game from the main menu
        ClearGame();
        LOAD_TEXT_FILE("english.txt");
        ResetLot();
        if (c.visitedBeforeSaving) {
            ASSERT_NO_FATAL_FAILURE(ReenterLot());
            ASSERT_EQ(NewsOfType(NEWS_WELCOME), 1);
        }
        ASSERT_EQ(SAVE_GAME(slot), 1);
        ASSERT_EQ(LOAD_GAME(slot), 1) << debug.text();
        ASSERT_EQ(g_lotVisited, 0);
        ASSERT_EQ(g_loadedFromSave, 1);
        ASSERT_NO_FATAL_FAILURE(ReenterLot());
        EXPECT_EQ(NewsOfType(NEWS_WELCOME), c.welcomes);
        EXPECT_EQ(g_newsCount, c.welcomes);
        EXPECT_EQ(g_lotVisited, 1);
        EXPECT_EQ(g_lotMeshesLoaded, 1);
        ++slot;
    }
}

// ---- The frame ----

TEST_F(LotMode, FramesOfFourAndEightHundredthsGiveFrameFactorsOneAndTwo) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    // Along +x from home (node 1) to the News Stand's approach node.
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 3);
    ASSERT_EQ(Character(LOT_SLOT_PLAYER).moving, 1);
    const struct {
        float seconds;
        float factor;
    } cases[] = {{0.04f, 1.0f}, {0.08f, 2.0f}, {0.02f, 0.5f}};
    for (const auto& c : cases) {
        const float x = ObjectOf(LOT_SLOT_PLAYER).position.x;
        const float shaderTime = g_shaderTime;
        LOT_FRAME_CALLBACK(c.seconds);
        EXPECT_FLOAT_EQ(g_frameFactor, c.factor) << c.seconds;
        EXPECT_FLOAT_EQ(g_animDeltaTime, c.seconds) << c.seconds;
        EXPECT_NEAR(ObjectOf(LOT_SLOT_PLAYER).position.x - x, LOT_WALK_STEP * c.factor, 1e-3f)
            << c.seconds;
        EXPECT_GT(g_shaderTime, shaderTime) << "the animations' clock runs";
    }
}

// ---- The messages ----

TEST_F(LotMode, TheLotsMessagesReachTheTopBarAndThenTheGlobalKeys) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    ASSERT_EQ(g_messageHandler, &LOT_MESSAGE_CALLBACK);
    // The top bar's area icons: the fifth chooses the post-production area.
    driver.MoveTo(414 + 32 * 4 + 16, 50);
    driver.LeftPress();
    EXPECT_EQ(g_selectedLotArea, 4);
    EXPECT_EQ(g_cameraFollowing, 1);
    // The global keys: 3 chooses the pre-production area, S turns the shadows off.
    driver.KeyPress('3');
    EXPECT_EQ(g_selectedLotArea, 2);
    EXPECT_EQ(g_options.shadows, 1);
    driver.KeyPress('S');
    EXPECT_EQ(g_options.shadows, 0);
}

// ---- A new build ----

TEST_F(LotMode, ANewBuildShowsOnlyThePlayerTheCartsAndTheirRiders) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    EXPECT_EQ(debug.text(), "") << "every piece of the lot is there";
    EXPECT_EQ(g_lotMeshesLoaded, 1);
    EXPECT_EQ(g_lotViewActive, 1);
    for (int32_t slot = 0; slot < LOT_SLOTS_USED; ++slot) {
        SCOPED_TRACE("character " + std::to_string(slot));
        ASSERT_EQ(Character(slot).inUse, 1);
        const SceneObject& o = ObjectOf(slot);
        const bool shown = slot == LOT_SLOT_PLAYER || slot >= LOT_SLOT_CART_1;
        EXPECT_EQ(o.visible, shown ? 1 : 0);
        EXPECT_EQ(o.enabled, shown ? 1 : 0);
        EXPECT_EQ(o.userValues[USER_VALUE_CHARACTER_SLOT], slot);
        EXPECT_EQ(Character(slot).moving, 0);
        EXPECT_EQ(Character(slot).node, g_lotCharacterSlots[slot].homeNode);
    }
    // The figures that show: the player and the two riders, seated.
    std::vector<int32_t> shownFigures;
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        const SceneObject& o = Object(i);
        if (o.inUse != 0 && o.visible != 0 && IsFigureModel(o.modelName)) {
            shownFigures.push_back(i);
        }
    }
    const std::vector<int32_t> expected = {Character(LOT_SLOT_PLAYER).object,
                                           Character(LOT_SLOT_CART_1).rider,
                                           Character(LOT_SLOT_CART_2).rider};
    EXPECT_EQ(shownFigures, expected);
    for (int32_t cart = LOT_SLOT_CART_1; cart <= LOT_SLOT_CART_2; ++cart) {
        const SceneObject& rider = Object(Character(cart).rider);
        EXPECT_EQ(rider.enabled, 1);
        EXPECT_EQ(rider.animSlot, 6);
        for (int32_t wheel : Character(cart).wheels) {
            EXPECT_EQ(Object(wheel).visible, 1);
        }
    }
    // The clock faces, from the boards.
    for (int32_t face = 0; face < CLOCK_FACE_PICTURE_COUNT; ++face) {
        EXPECT_EQ(ResourceName(g_clockFaceTextures[face]),
                  "interface\\d" + std::to_string(face + 1) + ".jpg");
    }
}

TEST_F(LotMode, TheCameraStartsOnThePlayerTiltedFortyFiveDegreesFromTheMinusZSide) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    EXPECT_EQ(g_cameraLookAt.x, 608.0f);
    EXPECT_EQ(g_cameraLookAt.y, 0.0f);
    EXPECT_EQ(g_cameraLookAt.z, 320.0f);
    EXPECT_FLOAT_EQ(g_cameraTilt, 45.0f);
    EXPECT_EQ(g_cameraHeading, CAMERA_HEADING_MINUS_Z);
    EXPECT_FLOAT_EQ(g_cameraDistance, 420.0f);
    EXPECT_FLOAT_EQ(g_cameraEye.x, 608.0f);
    EXPECT_NEAR(g_cameraEye.y, 420.0f, 0.01f);
    EXPECT_FLOAT_EQ(g_cameraEye.z, 320.0f - 420.0f);
    // The player stands on the look-at, and the follow starts where the camera is.
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.x, g_cameraLookAt.x);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.z, g_cameraLookAt.z);
    EXPECT_EQ(g_followLookAt.x, g_cameraLookAt.x);
    EXPECT_EQ(g_followLookAt.z, g_cameraLookAt.z);
    EXPECT_EQ(g_followEye.y, g_cameraEye.y);
    EXPECT_EQ(g_followEye.z, g_cameraEye.z);
    EXPECT_EQ(g_clearColour, 0x009BC3C9u);
    EXPECT_FLOAT_EQ(g_fieldOfView, 0.7853982f);
    // The view on the device is the look-at view of that camera.
    const D3DXVECTOR3 eye(g_cameraEye);
    const D3DXVECTOR3 at(g_cameraLookAt);
    const D3DXVECTOR3 up(g_cameraUp);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t c = 0; c < 4; ++c) {
            EXPECT_NEAR(g_app.viewMatrix.m[r][c], view.m[r][c], 1e-4f) << r << ", " << c;
        }
    }
}

TEST_F(LotMode, TheEightAnimationsPlayOnTheirMeshesWithTheWalkingRates) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    for (int32_t slot = 0; slot < ANX_SLOT_COUNT; ++slot) {
        const lot_mode::AnimationFile& animation = lot_mode::kAnimations[slot];
        SCOPED_TRACE(animation.file);
        const CMeshObject* mesh = GET_RESOURCE(FIND_RESOURCE(animation.model));
        ASSERT_NE(mesh, nullptr);
        ASSERT_NE(g_anxFrames[0][slot], nullptr) << "slot " << slot << " is empty";
        EXPECT_EQ(g_anxVertexCount[slot], mesh->vertexCount);
        // Each frame takes its texture coordinates from the mesh it plays on.
        bool same = true;
        for (int32_t v = 0; v < mesh->vertexCount && same; ++v) {
            same = g_anxFrames[0][slot][v].tu == mesh->vertices[v].tu &&
                   g_anxFrames[0][slot][v].tv == mesh->vertices[v].tv;
        }
        EXPECT_TRUE(same) << "not the mesh of " << animation.model;
        const bool walking = slot == 1 || slot == 3 || slot == 5;
        const float rate = slot == 1 ? 0.02f : walking ? 0.025f
                                              : RateOfAnimationFile(animation.file) *
                                                    ANX_TIME_UNIT_SECONDS;
        EXPECT_FLOAT_EQ(g_anxFrameTime[slot], rate);
    }
    const SceneObject& player = ObjectOf(LOT_SLOT_PLAYER);
    EXPECT_EQ(player.renderType, RENDER_MORPH);
    EXPECT_EQ(player.animated, 1);
    EXPECT_EQ(player.castsShadow, 1);
    EXPECT_EQ(player.animSlot, 0);
    EXPECT_EQ(ObjectOf(LOT_SLOT_ACTRESS).animSlot, 4);
    EXPECT_EQ(ObjectOf(LOT_SLOT_DOP).animSlot, 2);
    for (int32_t k = 0; k < SCENE_ANIM_SLOT_COUNT; ++k) {
        EXPECT_EQ(player.animNextFrame[k], (k == 1 || k == 3 || k == 5) ? 1 : 0) << k;
        EXPECT_EQ(player.animBlend[k], 1.0f) << k;
    }
}

TEST_F(LotMode, UnloadingTheLotFreesTheAnimationsAndTheStoreOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    const int32_t mboss = FIND_RESOURCE("xdata\\mboss.x");
    ASSERT_NE(GET_RESOURCE(mboss)->vertices, nullptr);
    ASSERT_GT(g_app.resourceCount, 0);
    const int32_t player = Character(LOT_SLOT_PLAYER).object;
    UNLOAD_LOT();
    EXPECT_EQ(g_lotMeshesLoaded, 0);
    for (int32_t slot = 0; slot < ANX_SLOT_COUNT; ++slot) {
        EXPECT_EQ(g_anxFrames[0][slot], nullptr) << slot;
    }
    EXPECT_EQ(Object(player).renderType, RENDER_MESH);
    EXPECT_EQ(g_app.resourceCount, 0);
    EXPECT_EQ(GET_RESOURCE(mboss)->vertices, nullptr);
    // Unloaded, it releases nothing more: a store filled again stays.
    ASSERT_TRUE(FillLotStore(0));
    ASSERT_NE(GET_RESOURCE(mboss)->vertices, nullptr);
    UNLOAD_LOT();
    EXPECT_NE(GET_RESOURCE(mboss)->vertices, nullptr);
    EXPECT_GT(g_app.resourceCount, 0);
}

TEST_F(LotMode, ASecondBuildInTheSameRunPutsTheSameObjectsInTheSameSlots) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    const std::vector<ObjectPrint> first = PrintObjects();
    ASSERT_GT(first.size(), 100u);
    // The once-a-run strip spans are taken from this first build.
    g_stripSpansReady = 0;
    UPDATE_STRIP_VISIBILITY(1);
    ASSERT_EQ(g_stripSpansReady, 1);
    ScriptRandom();  // the same riders
    ASSERT_NO_FATAL_FAILURE(ReenterLot());
    const std::vector<ObjectPrint> second = PrintObjects();
    ASSERT_EQ(second.size(), first.size());
    for (size_t k = 0; k < first.size(); ++k) {
        EXPECT_TRUE(second[k] == first[k])
            << "slot " << first[k].index << " held " << first[k].model << ", now slot "
            << second[k].index << " holds " << second[k].model;
    }
    // The spans kept from the first build still fit what stands in each slot.
    UPDATE_STRIP_VISIBILITY(1);
    for (const ObjectPrint& p : second) {
        const SceneObject& o = Object(p.index);
        if (o.kind != OBJECT_KIND_PLACED) {
            continue;
        }
        const int32_t firstStrip = g_stripSpans[p.index][0];
        const int32_t lastStrip = g_stripSpans[p.index][1];
        EXPECT_LE(static_cast<float>(firstStrip) * STRIP_WIDTH, std::max(o.position.x, 0.0f))
            << p.model << " in slot " << p.index;
        EXPECT_GE(static_cast<float>(lastStrip + 1) * STRIP_WIDTH, std::min(o.position.x, 4480.0f))
            << p.model << " in slot " << p.index;
    }
}

TEST_F(LotMode, AMissingStaffModelAndAnimationLeaveTheLotOpenAndAreNamed) {
    g_gameVariant = 0;
    ASSERT_TRUE(CopyLotFiles(0, {"xdata\\zokfem.x", "xdata\\maleW.anx"}));
    FillLotStore(0);  // the list names a file that is not there
    debug.clear();
    SWITCH_MODE(MODE_LOT);
    EXPECT_EQ(g_lotMeshesLoaded, 1);
    EXPECT_EQ(g_messageHandler, &LOT_MESSAGE_CALLBACK);
    EXPECT_EQ(g_frameHandler, &LOT_FRAME_CALLBACK);
    EXPECT_EQ(NewsOfType(NEWS_WELCOME), 1);
    // The three women of the staff have no figure; the rest stand.
    for (int32_t slot : {LOT_SLOT_CASTING, LOT_SLOT_ACTRESS, LOT_SLOT_COSTUME}) {
        EXPECT_EQ(Character(slot).inUse, 0) << slot;
    }
    for (int32_t slot : {LOT_SLOT_PLAYER, LOT_SLOT_SCREENWRITER, LOT_SLOT_DIRECTOR, LOT_SLOT_DOP,
                         LOT_SLOT_ACTOR, LOT_SLOT_MAKEUP, LOT_SLOT_CART_1, LOT_SLOT_CART_2}) {
        EXPECT_EQ(Character(slot).inUse, 1) << slot;
    }
    for (const SceneObject& o : g_app.sceneObjects) {
        EXPECT_FALSE(o.inUse != 0 && std::string(o.modelName) == "xdata\\zokfem.x");
    }
    // The walk of the men is gone, and the women's animations with their mesh.
    for (int32_t slot : {3, 4, 5, 7}) {
        EXPECT_EQ(g_anxFrames[0][slot], nullptr) << slot;
    }
    for (int32_t slot : {0, 1, 2, 6}) {
        EXPECT_NE(g_anxFrames[0][slot], nullptr) << slot;
    }
    EXPECT_NE(debug.text().find("xdata\\zokfem.x"), std::string::npos) << debug.text();
    EXPECT_NE(debug.text().find("xdata\\maleW.anx"), std::string::npos) << debug.text();
    // The lot plays on: the player walks to the News Stand and its screen opens.
    SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, 2);
    EXPECT_LE(FramesUntilThePlayerStands(400), 400);
    EXPECT_EQ(Character(LOT_SLOT_PLAYER).node, 2);
    EXPECT_EQ(g_screen, SCREEN_NEWS_STAND);
}

// ---- The flat variant ----

TEST_F(LotMode, TheFlatVariantBuildsNoObjectFindsTheClockFacesAndOpensTheMap) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot(1));
    EXPECT_EQ(ObjectsInUse(), 0);
    EXPECT_EQ(g_lotMeshesLoaded, 0);
    for (int32_t face = 0; face < CLOCK_FACE_PICTURE_COUNT; ++face) {
        const std::string name = "interface\\d" + std::to_string(face + 1) + ".jpg";
        EXPECT_NE(g_clockFaceTextures[face], RESOURCE_NONE) << name;
        EXPECT_EQ(ResourceName(g_clockFaceTextures[face]), name);
    }
    // The clock sprite shows the face asked for.
    SHOW_LOT_CLOCK_FACE(4);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_CLOCK_FACE), g_clockFaceTextures[4]);
    EXPECT_EQ(g_buildingMapOpen, 1);
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_lotWalkers[0].waypoints[101][1], g_lotPathPoints[1][1] - 50) << "figures prepared";
    EXPECT_EQ(NewsOfType(NEWS_WELCOME), 1);
    EXPECT_EQ(g_clockRunning, 1);
}

}  // namespace
