// The scene passes on the GL device: a ground, a lit and textured box with
// its planar shadow and an alpha-blended quad in front, through the world
// pass; then the same scene through the editor's pass with the wireframe
// marker around the box. Each frame is held against its golden, and probes
// that hold whatever the golden check what the frame must show.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/screen_state.h"
#include "media/resource_store.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "lot/camera.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "media/render_states.h"
#include "platform/d3dx/d3dx8math.h"
#include "support/screen_driver_gl.h"

namespace {

// One vertex of a test mesh: position, normal and texture coordinates. MeshX writes the three
// groups to separate sections in the same order, so one index picks matching data from each.
struct Corner {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// A text .x mesh of the corners and triangles with one material.
std::string MeshX(const std::vector<Corner>& corners, const std::vector<std::array<int, 3>>& faces,
                  float red, float green, float blue) {
    // The text form of the .x format. The counts written here and below must agree with the
    // entries that follow them.
    std::string text = "xof 0302txt 0032\nMesh {\n " + std::to_string(corners.size()) + ";\n";
    char line[160];
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each vector closes with its own semicolon; then a comma separates it from the next, or a
        // second semicolon ends the whole array. Two corners therefore end in ";," and ";;".
        std::snprintf(line, sizeof(line), " %f;%f;%f;%s\n", corners[i].x, corners[i].y, corners[i].z,
                      i + 1 < corners.size() ? "," : ";");
        text += line;
    }
    // Written twice, for the positions and again for the normals. The same indices serve both
    // because each corner carries its own normal.
    auto faceList = [&faces]() {
        std::string out = " " + std::to_string(faces.size()) + ";\n";
        char f[64];
        for (size_t i = 0; i < faces.size(); ++i) {
            std::snprintf(f, sizeof(f), " 3;%d,%d,%d;%s\n", faces[i][0], faces[i][1], faces[i][2],
                          i + 1 < faces.size() ? "," : ";");
            out += f;
        }
        return out;
    };
    text += faceList();
    // One material, then one material index per face, so the second count must equal the number of
    // faces.
    std::snprintf(line, sizeof(line),
                  " MeshMaterialList {\n  1;\n  %zu;\n", faces.size());
    text += line;
    for (size_t i = 0; i < faces.size(); ++i) {
        text += i + 1 < faces.size() ? "  0,\n" : "  0;;\n";
    }
    // In the format's order: face colour with alpha, specular power, specular colour, emissive
    // colour. With the last two black, the mesh shows only ambient and diffuse light.
    std::snprintf(line, sizeof(line),
                  "  Material {\n   %f;%f;%f;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n  }\n }\n",
                  red, green, blue);
    text += line;
    text += " MeshNormals {\n  " + std::to_string(corners.size()) + ";\n";
    for (size_t i = 0; i < corners.size(); ++i) {
        std::snprintf(line, sizeof(line), "  %f;%f;%f;%s\n", corners[i].nx, corners[i].ny, corners[i].nz,
                      i + 1 < corners.size() ? "," : ";");
        text += line;
    }
    // The normals need a face list of their own, and the brace after it closes MeshNormals, not
    // the mesh.
    text += faceList() + " }\n";
    text += " MeshTextureCoords {\n  " + std::to_string(corners.size()) + ";\n";
    for (size_t i = 0; i < corners.size(); ++i) {
        std::snprintf(line, sizeof(line), "  %f;%f;%s\n", corners[i].u, corners[i].v,
                      i + 1 < corners.size() ? "," : ";");
        text += line;
    }
    // The first brace closes the texture coordinates, the second the Mesh block opened in the
    // header line.
    return text + " }\n}\n";
}

// One flat face: centre, outward normal and two half-edge vectors, as four
// corners and two triangles wound as the device's front faces.
void AddFace(std::vector<Corner>* corners, std::vector<std::array<int, 3>>* faces, D3DXVECTOR3 centre,
             D3DXVECTOR3 normal, D3DXVECTOR3 du, D3DXVECTOR3 dv) {
    // Indices count from the corners already in the list, so faces can be added to one mesh in
    // turn: a box's second face gets corners 4 to 7.
    const int first = static_cast<int>(corners->size());
    // The image's v runs downwards, so the corners on the +dv side take v 0 and the picture stands
    // upright along dv.
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const D3DXVECTOR3 at[4] = {centre - du - dv, centre - du + dv, centre + du + dv, centre + du - dv};
    for (int i = 0; i < 4; ++i) {
        // Corners are not shared between faces. A shared corner could hold just one normal, and
        // the box's edges would be lit as if rounded.
        corners->push_back({at[i].x, at[i].y, at[i].z, normal.x, normal.y, normal.z, uv[i][0], uv[i][1]});
    }
    // The cross product of two edges tells which way the order 0, 1, 2 turns. For the ground, a is
    // (0, 0, 200) and b is (240, 0, 200), giving (0, 48000, 0): along the normal, so the order
    // stays.
    D3DXVECTOR3 a = at[1] - at[0];
    D3DXVECTOR3 b = at[2] - at[0];
    D3DXVECTOR3 cross;
    D3DXVec3Cross(&cross, &a, &b);
    if (D3DXVec3Dot(&cross, &normal) > 0) {
        faces->push_back({first, first + 1, first + 2});
        faces->push_back({first, first + 2, first + 3});
    } else {
        // The other turn, with the last two corners of each triangle swapped. The box's low x face
        // comes here: its cross product points to +x and its normal to -x. Callers thus need not
        // choose du and dv by their winding.
        faces->push_back({first, first + 2, first + 1});
        faces->push_back({first, first + 3, first + 2});
    }
}

// An axis-aligned box between two opposite corners, built as six separate faces: 24 corners and 12
// triangles.
std::string BoxX(D3DXVECTOR3 low, D3DXVECTOR3 high, float red, float green, float blue) {
    std::vector<Corner> corners;
    std::vector<std::array<int, 3>> faces;
    // Centre and half size, since AddFace takes half edges. The test's box from (-10, 0, -10) to
    // (10, 20, 10) gives centre (0, 10, 0) and halves of 10.
    const D3DXVECTOR3 c = (low + high) * 0.5f;
    const D3DXVECTOR3 h = (high - low) * 0.5f;
    AddFace(&corners, &faces, {low.x, c.y, c.z}, {-1, 0, 0}, {0, 0, h.z}, {0, h.y, 0});
    AddFace(&corners, &faces, {high.x, c.y, c.z}, {1, 0, 0}, {0, 0, -h.z}, {0, h.y, 0});
    AddFace(&corners, &faces, {c.x, high.y, c.z}, {0, 1, 0}, {h.x, 0, 0}, {0, 0, h.z});
    AddFace(&corners, &faces, {c.x, low.y, c.z}, {0, -1, 0}, {h.x, 0, 0}, {0, 0, -h.z});
    AddFace(&corners, &faces, {c.x, c.y, low.z}, {0, 0, -1}, {h.x, 0, 0}, {0, h.y, 0});
    AddFace(&corners, &faces, {c.x, c.y, high.z}, {0, 0, 1}, {-h.x, 0, 0}, {0, h.y, 0});
    return MeshX(corners, faces, red, green, blue);
}

// A single one-sided rectangle. As du and dv are half edges, it measures twice their lengths; its
// white material leaves the texture's colour untinted.
std::string QuadX(D3DXVECTOR3 centre, D3DXVECTOR3 normal, D3DXVECTOR3 du, D3DXVECTOR3 dv) {
    std::vector<Corner> corners;
    std::vector<std::array<int, 3>> faces;
    AddFace(&corners, &faces, centre, normal, du, dv);
    return MeshX(corners, faces, 1.0f, 1.0f, 1.0f);
}

// Colours are written as alpha, red, green, blue from the top byte down.
constexpr uint32_t kGround = 0xFF60A060;
constexpr uint32_t kBoxColour = 0xFFE09040;
constexpr uint32_t kAlphaRed = 0x80FF0000;
// The box stands on y 0, so this is its edge and also the height of its top, which
// ShadowOfTopCorner relies on.
constexpr float kBoxSize = 20.0f;

// Signed channels, so that differences can go below zero before std::abs.
struct Rgb {
    int r, g, b;
};
// The alpha byte is dropped, so the comparisons built on this look at colour alone.
Rgb Split(uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
}
// Within 2 per channel: the compare's tolerance off CI's Mesa.
bool NearColour(uint32_t a, uint32_t b) {
    const Rgb x = Split(a);
    const Rgb y = Split(b);
    return std::abs(x.r - y.r) <= 2 && std::abs(x.g - y.g) <= 2 && std::abs(x.b - y.b) <= 2;
}
// The plain sum of the channels, 0 to 765. The ground's colour gives 96 + 160 + 96 = 352.
int Brightness(uint32_t argb) {
    const Rgb c = Split(argb);
    return c.r + c.g + c.b;
}

class ScenePassPixels : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        // These globals outlive the fixture, so they are saved before the scene changes them and
        // TearDown puts them back.
        savedEye_ = g_cameraEye;
        savedLookAt_ = g_cameraLookAt;
        savedFov_ = g_fieldOfView;
        savedClear_ = g_clearColour;
        savedLot3d_ = g_lot3dActive;

        // The meshes and textures must be on disk, and named in the store list, before FillStore
        // runs.
        std::filesystem::create_directories("xdata");
        // Spans x -120 to 120 and z -60 to 140 at height 0, facing up.
        std::ofstream("xdata/ground.x", std::ios::binary)
            << QuadX({0, 0, 40}, {0, 1, 0}, {120, 0, 0}, {0, 0, 100});
        std::ofstream("xdata/box.x", std::ios::binary)
            << BoxX({-kBoxSize / 2, 0, -kBoxSize / 2}, {kBoxSize / 2, kBoxSize, kBoxSize / 2}, 1, 1, 1);
        // Upright in front of the box, facing the eye: x -39 to -5, y 0 to 30, at z -40.
        std::ofstream("xdata/pane.x", std::ios::binary)
            << QuadX({-22, 15, -40}, {0, 0, -1}, {17, 0, 0}, {0, 15, 0});
        // Reaches 2 units beyond the box on every side, so its edges do not coincide with the
        // box's.
        std::ofstream("xdata/marker.x", std::ios::binary) << BoxX({-12, -2, -12}, {12, 22, 12}, 1, 1, 1);
        // Each texture is one flat colour, so filtering and texture coordinates cannot shift the
        // colours the probes expect.
        WriteScreenTga("textures\\ground.tga", 4, 4, ScreenFill(4, 4, kGround));
        WriteScreenTga("textures\\box.tga", 4, 4, ScreenFill(4, 4, kBoxColour));
        WriteScreenTga("textures\\pane.tga", 4, 4, ScreenFill(4, 4, kAlphaRed));
        WriteScreenTga("textures\\white.tga", 4, 4, ScreenFill(4, 4, 0xFFFFFFFF));
        WriteScreenTga("textures\\shadow.tga", 16, 16, ScreenFill(16, 16, 0x6E000000));
        WriteStoreList({"xdata\\ground.x", "xdata\\box.x", "xdata\\pane.x", "xdata\\marker.x",
                        "textures\\ground.tga", "textures\\box.tga", "textures\\pane.tga",
                        "textures\\white.tga", "textures\\shadow.tga"});
        ASSERT_TRUE(driver.FillStore());
        CONSTRUCT_EDITOR_GLOBALS();
        g_shadowTexture = FIND_RESOURCE("textures\\shadow.tga");
        ASSERT_NE(g_shadowTexture, RESOURCE_NONE);

        // The marker first, as the editor's entry makes it; hidden in the world frame.
        marker_ = CREATE_SCENE_OBJECT("xdata\\marker.x", "textures\\white.tga", 0, 0, 0, 0, 0, 0, 1);
        // SCENE_OBJECT_NONE must not be used as an index, so each result is checked before its
        // entry in sceneObjects is touched.
        ASSERT_NE(marker_, SCENE_OBJECT_NONE);
        g_app.sceneObjects[marker_].isEditorMarker = 1;
        g_app.sceneObjects[marker_].visible = 0;
        g_levelEditor.markerObject = marker_;
        const int32_t ground =
            CREATE_SCENE_OBJECT("xdata\\ground.x", "textures\\ground.tga", 0, 0, 0, 0, 0, 0, 1);
        box_ = CREATE_SCENE_OBJECT("xdata\\box.x", "textures\\box.tga", 0, 0, 0, 0, 0, 0, 1);
        const int32_t pane = CREATE_SCENE_OBJECT("xdata\\pane.x", "textures\\pane.tga", 0, 0, 0, 0, 0, 0, 1);
        ASSERT_NE(ground, SCENE_OBJECT_NONE);
        ASSERT_NE(box_, SCENE_OBJECT_NONE);
        ASSERT_NE(pane, SCENE_OBJECT_NONE);
        g_app.sceneObjects[ground].kind = OBJECT_KIND_LAND;
        // The look-at's strip: a land piece of no strip is culled.
        g_app.sceneObjects[ground].userValues[USER_VALUE_STRIP] = 0;
        // Only the box casts a shadow, so the dark patch the test probes can come from nothing
        // else.
        g_app.sceneObjects[box_].castsShadow = 1;
        g_app.sceneObjects[pane].alphaBlend = 1;

        g_options.shadows = 1;
        // The eye looks along +z and down, so +x lies to the right in the picture.
        g_cameraEye = {0.0f, 120.0f, -160.0f};
        g_cameraLookAt = {0.0f, 0.0f, 20.0f};
        g_fieldOfView = 0.7853982f;
        g_clearColour = 0xFF8098C0;
    }

    void TearDown() override {
        // The scene objects go before the editor globals, and the base class's TearDown comes
        // last, the reverse of SetUp.
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            DELETE_SCENE_OBJECT(index);  // the shadow buffers go with them
        }
        DESTROY_EDITOR_GLOBALS();
        g_shadowTexture = RESOURCE_NONE;
        g_lot3dActive = savedLot3d_;
        g_cameraEye = savedEye_;
        g_cameraLookAt = savedLookAt_;
        g_fieldOfView = savedFov_;
        g_clearColour = savedClear_;
        GlScreenTest::TearDown();
    }

    // The frame's pixel a world point lands on.
    void ScreenOf(D3DXVECTOR3 world, int* x, int* y) const {
        // These are the matrices the last frame left in g_app, so a frame must have been drawn
        // with the camera in question before a probe is placed.
        const D3DXMATRIX view(g_app.viewMatrix);
        const D3DXMATRIX projection(g_app.projectionMatrix);
        const D3DXMATRIX all = view * projection;
        D3DXVECTOR3 out;
        // The transform also divides by w, leaving -1 to 1 across the picture with y upwards. In
        // an 800 x 600 frame, (0, 0) becomes pixel (400, 300).
        D3DXVec3TransformCoord(&out, &world, &all);
        *x = static_cast<int>(std::floor((out.x + 1) * 0.5f * static_cast<float>(frameWidth)));
        *y = static_cast<int>(std::floor((1 - out.y) * 0.5f * static_cast<float>(frameHeight)));
    }
    // Reads the latest frame. The point must land inside the picture, as the index is not clamped.
    uint32_t At(D3DXVECTOR3 world) const {
        int x = 0, y = 0;
        ScreenOf(world, &x, &y);
        return pixels[static_cast<size_t>(y) * frameWidth + x];
    }
    // Where the shadow pass lays the box's top corner (x, z) on the ground.
    D3DXVECTOR3 ShadowOfTopCorner(float x, float z) const {
        // The corner goes through the shadow builder and its world matrix, so the probes follow
        // the shadow wherever those two put it and no light direction is repeated here.
        const SceneObject& box = g_app.sceneObjects[box_];
        const D3DVERTEX corner = {x, kBoxSize, z, 0, 1, 0, 0, 0};
        D3DVERTEX flat;
        BUILD_SHADOW_VERTICES(box, &corner, 1, &flat);
        D3DMATRIX world;
        SHADOW_WORLD_MATRIX(box, &world);
        D3DXVECTOR3 at(flat.x, flat.y, flat.z);
        D3DXVECTOR3 out;
        // D3DXMATRIX derives from D3DMATRIX and adds no data, so the cast reads the same sixteen
        // floats.
        D3DXVec3TransformCoord(&out, &at, reinterpret_cast<const D3DXMATRIX*>(&world));
        return out;
    }

    int32_t marker_ = SCENE_OBJECT_NONE;
    int32_t box_ = SCENE_OBJECT_NONE;
    D3DVECTOR savedEye_{};
    D3DVECTOR savedLookAt_{};
    float savedFov_ = 0.0f;
    uint32_t savedClear_ = 0;
    uint8_t savedLot3d_ = 0;
};

TEST_F(ScenePassPixels, TheWorldAndTheEditorPassesDrawTheScene) {
    g_mode = MODE_LOT;
    g_lot3dActive = 1;
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("scene_world", {0, 0, 800, 600});
    // A copy, because the editor's frame below overwrites pixels and is then compared with this
    // one.
    const std::vector<uint32_t> world = pixels;

    // The shadow: darker than the ground beside it, where the builder lays the
    // box's top corners (probed a little inside each corner).
    const float h = kBoxSize / 2;
    // Listed in order around the square, so entries 0 and 2, and 1 and 3, are opposite corners.
    const D3DXVECTOR3 corners[4] = {ShadowOfTopCorner(-h, -h), ShadowOfTopCorner(h, -h),
                                    ShadowOfTopCorner(h, h), ShadowOfTopCorner(-h, h)};
    const D3DXVECTOR3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // At the shadow's own depth but 60 units to the side: off the box, and inside the ground's
    // half width of 120.
    const uint32_t ground = At({60.0f, 0.0f, middle.z});
    EXPECT_TRUE(NearColour(ground, kGround)) << "the lit ground shows its texture: " << std::hex << ground;
    // The margin of 60 is over three channels, about 20 each: with the ground at 352, the shadow
    // must fall below about 292.
    EXPECT_LT(Brightness(At(middle)), Brightness(ground) - 60);
    for (const D3DXVECTOR3& corner : corners) {
        // A fifth of the way back towards the middle keeps the probe off the pixels along the
        // shadow's edge.
        const D3DXVECTOR3 inside = middle + (corner - middle) * 0.8f;
        EXPECT_LT(Brightness(At(inside)), Brightness(ground) - 60)
            << "inside the corner at " << corner.x << ", " << corner.z;
    }
    // Past the far corner the ground is bare.
    const D3DXVECTOR3 past = middle + (corners[1] - middle) * 1.4f;
    EXPECT_TRUE(NearColour(At(past), kGround)) << std::hex << At(past);

    // The alpha quad blends with the ground behind it: half its lit red, half ground.
    const uint32_t blended = At({-30.0f, 4.0f, -40.0f});
    const Rgb b = Split(blended);
    const Rgb g = Split(kGround);
    const float alpha = 128.0f / 255.0f;
    const float red = 0.7f * 255.0f;  // lit by the ambient light alone, its face away from the sun
    // Red comes to 0.502 x 178.5 + 0.498 x 96, about 137. Green and blue get nothing from the pane
    // and keep about half the ground's value, 80 and 48.
    EXPECT_NEAR(b.r, alpha * red + (1 - alpha) * g.r, 6);
    EXPECT_NEAR(b.g, (1 - alpha) * g.g, 6);
    EXPECT_NEAR(b.b, (1 - alpha) * g.b, 6);

    // The editor's pass: the same scene with the marker in wireframe.
    g_app.sceneObjects[marker_].visible = 1;
    g_mode = MODE_EDITOR;
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("scene_editor", {0, 0, 800, 600});

    // Inside the marker's outline the box shows through as before...
    int x = 0, y = 0;
    // On the box's front face, with the marker's front face between it and the eye. A filled
    // marker would change this pixel; a wireframe leaves it.
    ScreenOf({0.0f, 3.0f, -10.0f}, &x, &y);
    const size_t inside = static_cast<size_t>(y) * frameWidth + x;
    EXPECT_TRUE(NearColour(pixels[inside], world[inside])) << std::hex << pixels[inside];
    // Guards the check above: had the probe missed the box and hit ground, the two frames could
    // agree and prove nothing.
    EXPECT_FALSE(NearColour(world[inside], kGround)) << "the probe lies on the box";
    // ...and its right edge is drawn as a line.
    ScreenOf({12.0f, 10.0f, -12.0f}, &x, &y);
    int changed = 0;
    // A 3 x 3 block around the middle of the marker's front right edge allows for the line falling
    // a pixel to either side.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const size_t i = static_cast<size_t>(y + dy) * frameWidth + (x + dx);
            // Lighter or darker both count, as the wire's colour is not assumed.
            changed += std::abs(Brightness(pixels[i]) - Brightness(world[i])) > 60 ? 1 : 0;
        }
    }
    // One to eight changed pixels pass. None means no line was drawn, and all nine that a surface
    // was filled.
    EXPECT_GT(changed, 0) << "no wire near " << x << ", " << y;
    EXPECT_LT(changed, 9) << "the edge is a line, not a filled face";
}

}  // namespace
