// The lot's figures on the GL device, made from the shipped meshes, skins and
// animations as the lot's set-up makes them and moved by the lot's frames:
// the player's figure in the middle of its walk (blend 0.5 between two frames
// of the walk cycle, drawn by the morph shader) and the first cart driving its
// loop, its body and four wheels through the fixed-function path and its
// rider seated through the morph shader, with their planar shadows on a plain
// ground. The picture is held against its golden. Probes that hold whatever
// the golden: seen from the side at the bench's height the rider sits on the
// bench and under the canopy; seen from the ground every wheel touches the
// ground line; and the planted foot keeps its place on the ground from one
// blend of the walk to the next while the figure walks on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/save_state.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "lot/walk_graph.h"
#include "lot_gl_fixture.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "platform/d3dx/d3dx8math.h"
#include "support/screen_driver_gl.h"
#include "ui/modes.h"

namespace {

// The lot's figures and carts and what they are drawn with, from the runtime folder.
constexpr const char* kFigureMeshes[] = {"xdata\\mboss.x", "xdata\\zokman.x", "xdata\\zokfem.x",
                                         "xdata\\cart.x", "xdata\\cartw.x"};
constexpr const char* kFigureTextures[] = {
    "textures\\mboss.jpg", "textures\\mscre.jpg", "textures\\mdire.jpg", "textures\\mdofp.jpg",
    "textures\\mcast.jpg", "textures\\macto.jpg", "textures\\mactr.jpg", "textures\\mcost.jpg",
    "textures\\mmake.jpg", "textures\\cart.jpg",  "textures\\shadow.tga"};
constexpr const char* kShaderFiles[] = {"shader\\membrane.nvv", "shader\\stand.nvv", "shader\\halo1.nvv",
                                        "shader\\morph.nvv", "shader\\fishm.nvv"};

constexpr const char* kSeatedAnimations[] = {"xdata\\cartm.anx", "xdata\\cartw.anx"};

// A lot frame of 0.05 s is half a frame of the player's walk (0.1 s), so
// every odd frame of the walk falls on blend 0.5.
constexpr float kFrameSeconds = 0.05f;
// The picture: the cart eleven frames into the second leg of its loop,
// driving towards -x, and the player nine frames into its walk, at 4.5
// frames of the cycle (frame 4 blending into 5: the near foot striking in
// front, the far one pushing off behind).
constexpr int32_t kPictureFrame = 57;
constexpr int32_t kPlayerSetsOff = 48;
constexpr int32_t kPictureWalkFrame = 4;
// Two frames later and four: the walk at 5.5 and 6.5 frames, the near foot
// flat on the ground in both.
constexpr int32_t kPlantedFrames[2] = {kPictureFrame + 2, kPictureFrame + 4};
// The walk's slot of the player's figure.
constexpr int32_t kPlayerWalkSlot = 1;
// Where the player walks: from home along +x (nodes 3, 5, 7).
constexpr int32_t kPlayerTarget = 7;

// The cart's bench in its model's space (the media's cart): the cushion's
// top and the middle of its depth; how far either side of that middle the
// rider's seat is looked at.
constexpr float kSeatTopY = 20.5f;
constexpr float kSeatMiddleZ = 12.0f;
constexpr float kSeatHalfDepth = 3.0f;

constexpr uint32_t kGroundColour = 0xFF7FA85A;
constexpr uint32_t kGroundLineColour = 0xFF6F9850;
constexpr uint32_t kLotClearColour = 0x009BC3C9;

// The ground: one quad at y 0 over the part of the lot in view, one tile of
// its texture to a cell of 32 units.
std::string GroundX() {
    const float left = 0.0f, right = 1408.0f, nearZ = 0.0f, farZ = 1408.0f;
    const float corners[4][2] = {{left, nearZ}, {left, farZ}, {right, farZ}, {right, nearZ}};
    std::string text = "xof 0302txt 0032\nMesh {\n 4;\n";
    char line[160];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(line, sizeof(line), " %f;0.0;%f;%s\n", corners[i][0], corners[i][1],
                      i < 3 ? "," : ";");
        text += line;
    }
    const std::string faces = " 2;\n 3;0,1,2;,\n 3;0,2,3;;\n";
    text += faces;
    text += " MeshMaterialList {\n  1;\n  2;\n  0,\n  0;;\n";
    text += "  Material {\n   1.0;1.0;1.0;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n  }\n }\n";
    text += " MeshNormals {\n  4;\n  0.0;1.0;0.0;,\n  0.0;1.0;0.0;,\n  0.0;1.0;0.0;,\n  0.0;1.0;0.0;;\n";
    text += faces + " }\n";
    text += " MeshTextureCoords {\n  4;\n";
    for (int i = 0; i < 4; ++i) {
        std::snprintf(line, sizeof(line), "  %f;%f;%s\n", corners[i][0] / WALK_CELL_SIZE,
                      corners[i][1] / WALK_CELL_SIZE, i < 3 ? "," : ";");
        text += line;
    }
    return text + " }\n}\n";
}

// A tile of grass with a darker line along two of its edges: the cells.
std::vector<uint32_t> GroundTile() {
    std::vector<uint32_t> tile(32 * 32, kGroundColour);
    for (int i = 0; i < 32; ++i) {
        tile[i] = kGroundLineColour;
        tile[static_cast<size_t>(i) * 32] = kGroundLineColour;
    }
    return tile;
}

struct Rgb {
    int r, g, b;
};
Rgb Split(uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
}
int ChannelDistance(uint32_t a, uint32_t b) {
    const Rgb x = Split(a);
    const Rgb y = Split(b);
    return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

// The pixels an object covers in a frame, and the box round them.
struct Coverage {
    std::vector<uint8_t> mask;
    int count = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

struct ScreenPixel {
    int x;
    int y;
};

class LotFiguresPixels : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        savedEye_ = g_cameraEye;
        savedLookAt_ = g_cameraLookAt;
        savedFov_ = g_fieldOfView;
        savedClear_ = g_clearColour;
        savedLot3d_ = g_lot3dActive;
        savedMode_ = g_mode;
        savedFrameFactor_ = g_frameFactor;
        savedAnimDelta_ = g_animDeltaTime;

        ASSERT_TRUE(CopyFigureFiles());
        std::filesystem::create_directories("xdata");
        std::ofstream("xdata/ground.x", std::ios::binary) << GroundX();
        WriteScreenTga("textures\\ground.tga", 32, 32, GroundTile());
        WriteFigureStoreList();
        ASSERT_TRUE(driver.FillStore());
        // The device was opened before the shader files were there.
        RELEASE_VERTEX_SHADERS();
        ASSERT_EQ(LOAD_VERTEX_SHADERS(), 1);
        ASSERT_NE(g_vertexShaders[RENDER_MORPH - RENDER_FIRST_SHADED], 0u);

        g_options.shadows = 1;
        g_shadowTexture = FIND_RESOURCE("textures\\shadow.tga");
        ASSERT_NE(g_shadowTexture, RESOURCE_NONE);
        g_clearColour = kLotClearColour;
        g_fieldOfView = 0.7853982f;
        g_mode = MODE_LOT;
        g_lot3dActive = 1;
        g_inputMessage = 0;

        ASSERT_NE(CREATE_SCENE_OBJECT("xdata\\ground.x", "textures\\ground.tga", 0, 0, 0, 0, 0, 0, 1),
                  SCENE_OBJECT_NONE);
        ASSERT_NO_FATAL_FAILURE(SetUpCharactersAndCarts());
    }

    void TearDown() override {
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            DELETE_SCENE_OBJECT(index);  // the shadow buffers go with them
        }
        FREE_ANIMATIONS();
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        g_cartWaitTime[0] = g_cartWaitTime[1] = 0.0f;
        g_shadowTexture = RESOURCE_NONE;
        g_mode = savedMode_;
        g_lot3dActive = savedLot3d_;
        g_cameraEye = savedEye_;
        g_cameraLookAt = savedLookAt_;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_fieldOfView = savedFov_;
        g_clearColour = savedClear_;
        g_frameFactor = savedFrameFactor_;
        g_animDeltaTime = savedAnimDelta_;
        GlScreenTest::TearDown();
    }

    static ::testing::AssertionResult CopyFigureFiles() {
        std::vector<std::string> names(std::begin(kFigureMeshes), std::end(kFigureMeshes));
        names.insert(names.end(), std::begin(kFigureTextures), std::end(kFigureTextures));
        names.insert(names.end(), std::begin(kShaderFiles), std::end(kShaderFiles));
        names.insert(names.end(), std::begin(kSeatedAnimations), std::end(kSeatedAnimations));
        for (const LotFigureAnimations& figure : LOT_FIGURE_ANIMATIONS) {
            names.push_back(figure.standing);
            names.push_back(figure.walking);
        }
        return CopyNamedGameFiles(names);
    }

    static void WriteFigureStoreList() {
        std::filesystem::create_directories("level");
        std::ofstream out("level/mesh3D.txt", std::ios::binary);
        for (const char* name : kFigureMeshes) {
            out << name << "\r\n";
        }
        for (const char* name : kFigureTextures) {
            out << name << "\r\n";
        }
        out << "xdata\\ground.x\r\ntextures\\ground.tga\r\n";
    }

    // The lot's set-up of its figures: the nine characters at home (the staff
    // hidden), their animations, the carts with wheels and riders, and the
    // riders' first draw.
    static void SetUpCharactersAndCarts() {
        BUILD_WALK_GRAPH();
        BUILD_HEADING_TABLE();
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        g_cartRiders[0] = 0;
        g_cartRiders[1] = 1;
        g_cartWaitTime[0] = g_cartWaitTime[1] = 0.0f;
        g_cartIncidentUsed[0] = g_cartIncidentUsed[1] = 0;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        CLEAR_ANIMATION_TABLES();
        for (int32_t slot : LOT_CHARACTER_ORDER) {
            const LotCharacterSlot& s = g_lotCharacterSlots[slot];
            const int32_t object =
                CREATE_SCENE_OBJECT(s.model, s.texture, 0, 0, 0, 0, 0, 0, LOT_CHARACTER_SCALE);
            ASSERT_NE(object, SCENE_OBJECT_NONE) << s.model;
            PLACE_CHARACTER_AT_HOME(slot, object);
            g_app.BuildMeshBuffers(g_app.sceneObjects[object].meshSlot, 1);
            RESET_OBJECT_ANIMATION(object);
            for (const LotFigureAnimations& figure : LOT_FIGURE_ANIMATIONS) {
                if (figure.firstSlot != slot) {
                    continue;
                }
                const int32_t mesh = FIND_RESOURCE(s.model);
                ASSERT_EQ(LOAD_ANX(figure.standing, mesh, figure.standingSlot), 1) << figure.standing;
                ASSERT_EQ(LOAD_ANX(figure.walking, mesh, figure.walkingSlot), 1) << figure.walking;
                g_anxFrameTime[figure.walkingSlot] = figure.walkingRate;
            }
        }
        CREATE_LOT_CARTS();
        for (int32_t k = 0; k < PORTRAIT_TEXTURE_COUNT; ++k) {
            g_portraitTextures[k] = FIND_RESOURCE(LOT_PORTRAIT_TEXTURES[k]);
        }
        CHOOSE_CART_RIDER(0, 1);
        CHOOSE_CART_RIDER(1, 1);
        const LotCharacter& cart = g_lotCharacters[LOT_SLOT_CART_1];
        ASSERT_EQ(cart.inUse, 1);
        ASSERT_NE(cart.rider, SCENE_OBJECT_NONE);
        for (int32_t wheel : cart.wheels) {
            ASSERT_NE(wheel, SCENE_OBJECT_NONE);
        }
        ASSERT_EQ(g_anxFrameCount[kPlayerWalkSlot], 8) << "the player's walk cycle";
    }

    // The lot's frames up to the picture: the first cart sets off on its loop
    // in the first (it has stood its ten seconds but for that frame), and the
    // player walks off from home once the cart has turned onto the second leg.
    static void RunToPicture() {
        g_cartWaitTime[0] = CART_WAIT_SECONDS;
        LotFrames(kPlayerSetsOff);
        SEND_CHARACTER_TO_NODE(LOT_SLOT_PLAYER, kPlayerTarget);
        LotFrames(kPictureFrame - kPlayerSetsOff);
    }
    // Lot frames as the lot's frame callback runs them.
    static void LotFrames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            g_frameFactor = kFrameSeconds / 0.04f;
            g_animDeltaTime = kFrameSeconds;
            UPDATE_LOT_CHARACTERS();
            ADVANCE_SHADER_CLOCKS();
        }
    }

    static SceneObject& Object(int32_t index) { return g_app.sceneObjects[index]; }
    static SceneObject& Player() { return Object(g_lotCharacters[LOT_SLOT_PLAYER].object); }
    static SceneObject& CartBody() { return Object(g_lotCharacters[LOT_SLOT_CART_1].object); }
    static const LotCharacter& Cart() { return g_lotCharacters[LOT_SLOT_CART_1]; }

    // The picture's camera: from the -z side and above, the player and the
    // cart (whose bonnet reaches out ahead of it) both in view.
    static void PictureCamera() {
        const D3DVECTOR player = Player().position;
        const D3DVECTOR cart = CartBody().position;
        const D3DVECTOR middle = {(player.x + cart.x) * 0.5f - 12.0f, 10.0f, (player.z + cart.z) * 0.5f};
        g_cameraLookAt = middle;
        g_cameraEye = {middle.x, middle.y + 95.0f, middle.z - 160.0f};
    }
    // Looking level at the point from `distance` away along the horizontal
    // direction `away`: every point at the eye's height lies on the middle
    // of the frame (row 300 and above is below it).
    static void LevelCamera(D3DXVECTOR3 at, D3DXVECTOR3 away, float distance) {
        away.y = 0.0f;
        D3DXVec3Normalize(&away, &away);
        g_cameraLookAt = at;
        g_cameraEye = {at.x + away.x * distance, at.y, at.z + away.z * distance};
    }

    // A point of the model's space through the object's world matrix.
    static D3DXVECTOR3 ToWorld(const SceneObject& object, D3DXVECTOR3 model) {
        const D3DXMATRIX world(object.world);
        D3DXVECTOR3 out;
        D3DXVec3TransformCoord(&out, &model, &world);
        return out;
    }
    // The frame's pixel a world point lands on.
    ScreenPixel ScreenOf(D3DXVECTOR3 world) const {
        const D3DXMATRIX all = D3DXMATRIX(g_app.viewMatrix) * D3DXMATRIX(g_app.projectionMatrix);
        D3DXVECTOR3 out;
        D3DXVec3TransformCoord(&out, &world, &all);
        return {static_cast<int>(std::floor((out.x + 1) * 0.5f * static_cast<float>(frameWidth))),
                static_cast<int>(std::floor((1 - out.y) * 0.5f * static_cast<float>(frameHeight)))};
    }
    uint32_t PixelAt(ScreenPixel p) const {
        return pixels[static_cast<size_t>(p.y) * frameWidth + static_cast<size_t>(p.x)];
    }
    bool Inside(ScreenPixel p) const {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<int>(frameWidth) &&
               p.y < static_cast<int>(frameHeight);
    }

    // The pixels of the last frame that the object covers: those that change
    // when it is drawn without it (the frame itself is kept).
    ::testing::AssertionResult CoverageOf(int32_t index, Coverage* out) {
        const std::vector<uint32_t> with = pixels;
        SceneObject& object = Object(index);
        const uint8_t visible = object.visible;
        object.visible = 0;
        const ::testing::AssertionResult drawn = DrawOneFrame();
        object.visible = visible;
        const std::vector<uint32_t> without = pixels;
        pixels = with;
        if (!drawn) {
            return drawn;
        }
        *out = Coverage{};
        out->mask.assign(with.size(), 0);
        for (size_t i = 0; i < with.size(); ++i) {
            if (ChannelDistance(with[i], without[i]) > 2) {
                const int x = static_cast<int>(i % frameWidth);
                const int y = static_cast<int>(i / frameWidth);
                out->mask[i] = 1;
                ++out->count;
                out->left = std::min(out->left, x);
                out->right = std::max(out->right, x);
                out->top = std::min(out->top, y);
                out->bottom = std::max(out->bottom, y);
            }
        }
        return ::testing::AssertionSuccess();
    }
    bool Covered(const Coverage& coverage, ScreenPixel p) const {
        return Inside(p) && coverage.mask[static_cast<size_t>(p.y) * frameWidth + static_cast<size_t>(p.x)];
    }

    // A vertex of an animated figure in its model's space as the morph shader
    // blends it: the current frame and the next by the slot's weight.
    static D3DXVECTOR3 BlendedModelVertex(const SceneObject& object, int32_t vertex) {
        const int32_t s = object.animSlot;
        const D3DVERTEX& a = g_anxFrames[object.animFrame[s]][s][vertex];
        const D3DVERTEX& b = g_anxFrames[object.animNextFrame[s]][s][vertex];
        const float w = object.animBlend[s];
        return {w * a.x + (1 - w) * b.x, w * a.y + (1 - w) * b.y, w * a.z + (1 - w) * b.z};
    }

    D3DVECTOR savedEye_{};
    D3DVECTOR savedLookAt_{};
    float savedFov_ = 0.0f;
    uint32_t savedClear_ = 0;
    uint8_t savedLot3d_ = 0;
    int32_t savedMode_ = 0;
    float savedFrameFactor_ = 0.0f;
    float savedAnimDelta_ = 0.0f;
};

// The rows of the level views: the eye's height lies between rows 299 and 300.
constexpr int kLevelRowAbove = 299;

TEST_F(LotFiguresPixels, TheWalkingFigureAndTheDrivingCartWithItsRider) {
    RunToPicture();

    // Mid-walk, half way between two frames of the cycle, walking along +x.
    SceneObject& player = Player();
    ASSERT_EQ(g_lotCharacters[LOT_SLOT_PLAYER].moving, 1);
    ASSERT_EQ(player.animSlot, kPlayerWalkSlot);
    EXPECT_EQ(player.animFrame[kPlayerWalkSlot], kPictureWalkFrame);
    EXPECT_EQ(player.animNextFrame[kPlayerWalkSlot], kPictureWalkFrame + 1);
    EXPECT_NEAR(player.animBlend[kPlayerWalkSlot], 0.5f, 1e-4f);
    // The cart driving the second leg of its loop, its rider aboard.
    ASSERT_EQ(Cart().moving, 1);
    EXPECT_EQ(Cart().node, 1);

    PictureCamera();
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_figures", {0, 0, 800, 600});

    // Each figure shows with pixels of its own: the walker and the rider
    // through the morph shader, the body through the fixed-function path.
    Coverage coverage;
    ASSERT_TRUE(CoverageOf(g_lotCharacters[LOT_SLOT_PLAYER].object, &coverage));
    EXPECT_GT(coverage.count, 300) << "the walking figure";
    ASSERT_TRUE(CoverageOf(Cart().rider, &coverage));
    EXPECT_GT(coverage.count, 100) << "the seated rider";
    ASSERT_TRUE(CoverageOf(Cart().object, &coverage));
    EXPECT_GT(coverage.count, 3000) << "the cart's body";

    // Mid-stride the feet stand apart along the walk: the near foot (the
    // figure's -x side) striking in front, the far one pushing off behind.
    float footZ[2] = {0.0f, 0.0f};
    int feet[2] = {0, 0};
    for (int32_t i = 0; i < g_anxVertexCount[kPlayerWalkSlot]; ++i) {
        const D3DXVECTOR3 v = BlendedModelVertex(player, i);
        if (v.y < 3.0f) {
            const int side = v.x > 0.0f ? 0 : 1;
            footZ[side] += v.z;
            ++feet[side];
        }
    }
    ASSERT_GT(feet[0], 0);
    ASSERT_GT(feet[1], 0);
    EXPECT_GT(footZ[0] / static_cast<float>(feet[0]) - footZ[1] / static_cast<float>(feet[1]), 8.0f)
        << "the near foot in front (towards the model's -z)";

    // The player's shadow lies on the ground beside the figure, darker than
    // the bare ground: where the pass lays a point inside the figure's chest.
    const D3DVERTEX chest = {0.0f, 24.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    D3DVERTEX flat;
    BUILD_SHADOW_VERTICES(player, &chest, 1, &flat);
    D3DMATRIX shadowWorld;
    SHADOW_WORLD_MATRIX(player, &shadowWorld);
    D3DXVECTOR3 onGround;
    const D3DXVECTOR3 flatAt(flat.x, flat.y, flat.z);
    D3DXVec3TransformCoord(&onGround, &flatAt, reinterpret_cast<const D3DXMATRIX*>(&shadowWorld));
    EXPECT_NEAR(onGround.y, player.shadowScale * g_shadowHeight, 1e-4f);
    const ScreenPixel shade = ScreenOf(onGround);
    ASSERT_TRUE(Inside(shade));
    const std::vector<uint32_t> picture = pixels;
    g_options.shadows = 0;
    Coverage figure;  // the figure's own pixels, without its shadow
    ASSERT_TRUE(DrawOneFrame());
    ASSERT_TRUE(CoverageOf(g_lotCharacters[LOT_SLOT_PLAYER].object, &figure));
    g_options.shadows = 1;
    pixels = picture;
    EXPECT_FALSE(Covered(figure, shade)) << "the probe lies beside the figure";
    const ScreenPixel bare = ScreenOf({player.position.x, 0.0f, player.position.z - 24.0f});
    const Rgb s = Split(PixelAt(shade));
    const Rgb g = Split(PixelAt(bare));
    EXPECT_LT(s.r + s.g + s.b, g.r + g.g + g.b - 60) << std::hex << PixelAt(shade) << " by " << PixelAt(bare);
}

TEST_F(LotFiguresPixels, SeenFromTheSideTheRiderSitsOnTheBenchUnderTheCanopy) {
    RunToPicture();
    const SceneObject& body = CartBody();
    ASSERT_EQ(Cart().moving, 1);
    ASSERT_TRUE(DrawOneFrame());  // the world matrices of this frame

    // Level with the cushion's top, from the side of the cart.
    const D3DXVECTOR3 seat = ToWorld(body, {0.0f, kSeatTopY, kSeatMiddleZ});
    const D3DXVECTOR3 origin = ToWorld(body, {0.0f, kSeatTopY, 0.0f});
    const D3DXVECTOR3 side = ToWorld(body, {1.0f, kSeatTopY, 0.0f}) - origin;
    LevelCamera(seat, side.z < 0.0f ? side : -side, 150.0f);
    ASSERT_TRUE(DrawOneFrame());
    Coverage rider;
    ASSERT_TRUE(CoverageOf(Cart().rider, &rider));
    ASSERT_GT(rider.count, 200);

    // Over the middle of the bench the rider rests on the cushion: nothing
    // of it below the cushion's top, its lowest pixels right on it.
    const ScreenPixel front = ScreenOf(ToWorld(body, {0.0f, kSeatTopY, kSeatMiddleZ - kSeatHalfDepth}));
    const ScreenPixel back = ScreenOf(ToWorld(body, {0.0f, kSeatTopY, kSeatMiddleZ + kSeatHalfDepth}));
    int lowest = -1;
    for (int x = std::min(front.x, back.x); x <= std::max(front.x, back.x); ++x) {
        for (int y = 0; y < static_cast<int>(frameHeight); ++y) {
            if (Covered(rider, {x, y})) {
                lowest = std::max(lowest, y);
            }
        }
    }
    EXPECT_EQ(lowest, kLevelRowAbove) << "the rider's seat on the cushion's top";
    // The same in the cart's own space, where the cushion hides nothing: the
    // rider's lowest point over the middle of the bench lies on its top.
    const SceneObject& seated = Object(Cart().rider);
    D3DXMATRIX toCart;
    const D3DXMATRIX bodyWorld(body.world);
    ASSERT_NE(D3DXMatrixInverse(&toCart, nullptr, &bodyWorld), nullptr);
    float seatOfTrousers = 1e9f;
    for (int32_t i = 0; i < g_anxVertexCount[seated.animSlot]; ++i) {
        const D3DXVECTOR3 world = ToWorld(seated, BlendedModelVertex(seated, i));
        D3DXVECTOR3 inCart;
        D3DXVec3TransformCoord(&inCart, &world, &toCart);
        if (std::fabs(inCart.z - kSeatMiddleZ) <= kSeatHalfDepth) {
            seatOfTrousers = std::min(seatOfTrousers, inCart.y);
        }
    }
    EXPECT_NEAR(seatOfTrousers, kSeatTopY, 0.25f);

    // The whole rider lies inside the canopy's outline: between its front
    // and back edges and below its roof (the highest part of the body).
    const CMeshObject* model = g_app.resources[body.meshSlot];
    ASSERT_GT(model->vertexCount, 0);
    float top = -1e9f;
    for (int32_t i = 0; i < model->vertexCount; ++i) {
        top = std::max(top, model->vertices[i].y);
    }
    int roofLeft = 1 << 20, roofRight = -1, roofBottom = -1;
    int roofCorners = 0;
    for (int32_t i = 0; i < model->vertexCount; ++i) {
        const D3DVERTEX& v = model->vertices[i];
        if (v.y < top - 2.0f) {
            continue;
        }
        const ScreenPixel p = ScreenOf(ToWorld(body, {v.x, v.y, v.z}));
        roofLeft = std::min(roofLeft, p.x);
        roofRight = std::max(roofRight, p.x);
        roofBottom = std::max(roofBottom, p.y);
        ++roofCorners;
    }
    ASSERT_GE(roofCorners, 8);
    EXPECT_GT(rider.left, roofLeft);
    EXPECT_LT(rider.right, roofRight);
    EXPECT_GT(rider.top, roofBottom) << "the rider's head under the roof";
}

TEST_F(LotFiguresPixels, SeenFromTheGroundEveryWheelTouchesTheGroundLine) {
    RunToPicture();
    const SceneObject& body = CartBody();
    ASSERT_EQ(Cart().moving, 1);
    ASSERT_TRUE(DrawOneFrame());

    // From low in front of the cart and to its side, so that the far wheels
    // show under the body between the near ones.
    const D3DXVECTOR3 centre = ToWorld(body, {0.0f, 0.0f, 0.0f});
    const D3DXVECTOR3 ahead = ToWorld(body, {0.0f, 0.0f, -1.0f}) - centre;
    const D3DXVECTOR3 side = ToWorld(body, {1.0f, 0.0f, 0.0f}) - centre;
    const D3DXVECTOR3 out = side.z < 0.0f ? side : -side;
    LevelCamera(centre, ahead * 0.45f + out, 170.0f);
    ASSERT_TRUE(DrawOneFrame());
    for (int32_t k = 0; k < CART_WHEEL_COUNT; ++k) {
        const SceneObject& wheel = Object(Cart().wheels[k]);
        Coverage coverage;
        ASSERT_TRUE(CoverageOf(Cart().wheels[k], &coverage));
        ASSERT_GT(coverage.count, 20) << "wheel " << k << " in view";
        EXPECT_EQ(coverage.bottom, kLevelRowAbove) << "wheel " << k << " on the ground line";
        // Its lowest pixels stand over the point where it meets the ground.
        const ScreenPixel contact = ScreenOf({wheel.position.x, 0.0f, wheel.position.z});
        bool touching = false;
        for (int dx = -2; dx <= 2; ++dx) {
            touching = touching || Covered(coverage, {contact.x + dx, kLevelRowAbove});
        }
        EXPECT_TRUE(touching) << "wheel " << k << " at column " << contact.x;
    }
}

TEST_F(LotFiguresPixels, ThePlantedFootKeepsItsPlaceWhileTheFigureWalksOn) {
    RunToPicture();
    PictureCamera();  // kept for both frames: the ground stays where it is
    g_options.shadows = 0;  // the figure's own pixels, not its shadow's
    const D3DVECTOR eye = g_cameraEye;
    const D3DVECTOR lookAt = g_cameraLookAt;
    SceneObject& player = Player();

    std::vector<int32_t> sole;
    std::vector<D3DXVECTOR3> planted[2];
    D3DVECTOR walkedFrom{};
    ScreenPixel shoe[2] = {};
    for (int k = 0; k < 2; ++k) {
        LotFrames(kPlantedFrames[k] - (k == 0 ? kPictureFrame : kPlantedFrames[0]));
        g_cameraEye = eye;
        g_cameraLookAt = lookAt;
        ASSERT_TRUE(DrawOneFrame());
        Coverage coverage;
        ASSERT_TRUE(CoverageOf(g_lotCharacters[LOT_SLOT_PLAYER].object, &coverage));
        EXPECT_NEAR(player.animBlend[kPlayerWalkSlot], 0.5f, 1e-4f);
        if (k == 0) {
            walkedFrom = player.position;
            // The foot on the ground: every vertex of the pose within 0.3 of it.
            for (int32_t i = 0; i < g_anxVertexCount[kPlayerWalkSlot]; ++i) {
                const D3DXVECTOR3 v = BlendedModelVertex(player, i);
                if (v.y < 0.3f) {
                    sole.push_back(i);
                    EXPECT_LT(v.x, 0.0f) << "vertex " << i << " of the near foot";
                }
            }
            ASSERT_FALSE(sole.empty());
        }
        D3DXVECTOR3 middle(0.0f, 0.0f, 0.0f);
        for (int32_t i : sole) {
            const D3DXVECTOR3 v = BlendedModelVertex(player, i);
            EXPECT_LT(v.y, 0.3f) << "vertex " << i << " still on the ground";
            planted[k].push_back(ToWorld(player, v));
            middle += planted[k].back();
        }
        middle /= static_cast<float>(sole.size());
        // The shoe shows over its place on the ground.
        shoe[k] = ScreenOf(middle + D3DXVECTOR3(0.0f, 0.8f, 0.0f));
        EXPECT_TRUE(Covered(coverage, shoe[k])) << "frame " << kPlantedFrames[k];
    }
    // The figure walked on a frame of the cycle (4.25 units) while the foot
    // it stands on stayed where it was.
    const D3DVECTOR walkedTo = player.position;
    EXPECT_NEAR(walkedTo.x - walkedFrom.x, 2.0f * LOT_WALK_STEP * kFrameSeconds / 0.04f, 1e-3f);
    float slid = 0.0f;
    for (size_t i = 0; i < sole.size(); ++i) {
        const D3DXVECTOR3 d = planted[1][i] - planted[0][i];
        slid = std::max(slid, D3DXVec3Length(&d));
    }
    EXPECT_LT(slid, 0.25f) << "the planted foot slid";
    EXPECT_LE(std::abs(shoe[1].x - shoe[0].x), 1);
    EXPECT_LE(std::abs(shoe[1].y - shoe[0].y), 1);
}

}  // namespace
