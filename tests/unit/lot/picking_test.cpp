// The ground under a screen point, the building picked there, the culling by
// strips, the edge scroll, the tile straightening and the board texture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/lot_records.h"
#include "core/mouse.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "lot/camera.h"
#include "lot/picking.h"
#include "platform/d3dx/d3dx8math.h"
#include "scene_fixture.h"
#include "ui/modes.h"

namespace {

// Checks the lot's camera-dependent routines against a fixed 800 by 600 view with a field of view
// of 0.75. The tests aim the camera with LotView, fill chosen scene object slots with Put, call
// one routine and read back its result, the objects' flags or the global tables. ExpectedGround
// works out the ground point separately, as a reference for the ray. Strip flags, strip spans and
// the picked door are globals that outlive a call, so SetUp resets them before each test and some
// tests reset them again between cases.
class PickingTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        savedMode_ = g_mode;
        g_mode = MODE_LOT;
        g_app.backBufferDesc.Width = 800;
        g_app.backBufferDesc.Height = 600;
        g_aspectRatio = 800.0f / 600.0f;
        g_fieldOfView = 0.75f;
        LotView(608.0f, 320.0f, 45.0f);
        // Spans are worked out at the first culling and then kept; clearing this flag makes the
        // next culling measure the objects of the current test.
        g_stripSpansReady = 0;
        std::memset(g_stripVisible, 0, sizeof(g_stripVisible));
        std::memset(g_stripSpans, 0, sizeof(g_stripSpans));
        // A value that no expected door uses, so a pick that leaves the door alone can be told
        // from one that sets it to 0, 1 or 2.
        g_buildingDoor = 7;
    }
    void TearDown() override {
        g_mode = savedMode_;
        SceneFixture::TearDown();
    }

    // Heading 5: the eye 420 behind the look-at and tan(tilt) x 420 above it.
    static void LotView(float x, float z, float tilt) {
        g_cameraLookAt = {x, 0.0f, z};
        g_cameraUp = {0.0f, 1.0f, 0.0f};
        g_cameraTilt = tilt;
        // At 45 degrees the tangent is 1, so looking at (608, 0, 320) puts the eye at (608, 420,
        // -100).
        g_cameraEye = {x, std::tan(tilt * CAMERA_DEGREES_TO_RADIANS) * 420.0f, z - 420.0f};
    }

    // Fills just the fields set here and leaves the others as they were, so a slot used before may
    // need clearing first. The object starts hidden, which means a visible flag of 1 later was
    // written by the culling. The reference returned lets the caller add a strip number or
    // texture.
    static SceneObject& Put(int32_t slot, int32_t kind, const char* model, float x, float z, float radius,
                            int32_t screen = 0) {
        SceneObject& o = g_app.sceneObjects[slot];
        o.inUse = 1;
        o.kind = kind;
        std::strcpy(o.modelName, model);
        o.position = {x, 0.0f, z};
        o.radius = radius;
        o.enabled = 1;
        o.visible = 0;
        o.userValues[USER_VALUE_BUILDING_SCREEN] = screen;
        return o;
    }

    // The screen point (sx, sy) on the ground by the matrices themselves.
    static D3DVECTOR ExpectedGround(float sx, float sy) {
        D3DXMATRIX projection;
        D3DXMatrixPerspectiveFovLH(&projection, 0.75f, 800.0f / 600.0f, 1.0f, 10000.0f);
        const D3DXVECTOR3 eye(g_cameraEye);
        const D3DXVECTOR3 at(g_cameraLookAt);
        const D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
        D3DXMATRIX view;
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        D3DXMATRIX inverse;
        D3DXMatrixInverse(&inverse, nullptr, &view);
        const float vx = (2.0f * sx / 800.0f - 1.0f) / projection._11;
        // Negated because screen y grows downwards while view y grows upwards.
        const float vy = -(2.0f * sy / 600.0f - 1.0f) / projection._22;
        const float dx = vx * inverse._11 + vy * inverse._21 + inverse._31;
        const float dy = vx * inverse._12 + vy * inverse._22 + inverse._32;
        const float dz = vx * inverse._13 + vy * inverse._23 + inverse._33;
        // Needs a ray that is not level, since dy divides; a negative t would lie behind the eye,
        // so the helper suits points below the horizon.
        const float t = -g_cameraEye.y / dy;
        return {g_cameraEye.x + t * dx, 0.0f, g_cameraEye.z + t * dz};
    }

    int32_t savedMode_ = 0;
};

TEST_F(PickingTest, TheGroundRayReachesTheFloor) {
    struct Case {
        int32_t sx, sy;
    };
    // The centre and four points 40 pixels in from the corners, where the ray leans furthest from
    // the view axis.
    const Case cases[] = {{400, 300}, {40, 40}, {760, 40}, {40, 560}, {760, 560}};
    for (const Case& c : cases) {
        float x = 0.0f;
        float z = 0.0f;
        ASSERT_TRUE(g_levelEditor.ScreenToGround(c.sx, c.sy, &x, &z)) << c.sx << "," << c.sy;
        const D3DVECTOR expected = ExpectedGround(static_cast<float>(c.sx), static_cast<float>(c.sy));
        // Within one back-off step along the ray.
        EXPECT_NEAR(x, expected.x, 8.0f) << c.sx << "," << c.sy;
        EXPECT_NEAR(z, expected.z, 8.0f) << c.sx << "," << c.sy;
    }
    float x = 0.0f;
    float z = 0.0f;
    g_levelEditor.ScreenToGround(400, 300, &x, &z);
    // The centre ray passes through the look-at point, which lies on the ground, so the tolerance
    // can be tighter than for the other points.
    EXPECT_LE(std::hypot(x - 608.0f, z - 320.0f), 5.0f);
    D3DMATRIX view;
    ASSERT_EQ(g_app.device->GetTransform(D3DTS_VIEW, &view), D3D_OK);
    // For this camera _43 comes to about 368; an identity matrix left on the device would give 0.
    EXPECT_NE(view._43, 0.0f) << "the view transform is the device's";

    // From the eye of a 90-degree tilt, or looking above the horizon.
    LotView(608.0f, 320.0f, 90.0f);
    // The tangent of 90 degrees is not infinite in float but enormous, so the eye's height is out
    // of all proportion and the call has to report failure.
    EXPECT_FALSE(g_levelEditor.ScreenToGround(400, 300, &x, nullptr));
    g_cameraEye = {608.0f, 100.0f, 0.0f};
    g_cameraLookAt = {608.0f, 300.0f, 320.0f};
    // The eye is at height 100 and looks at height 300, so the ray climbs away from the ground.
    // This call and the one above also pass a null pointer for one of the outputs.
    EXPECT_FALSE(g_levelEditor.ScreenToGround(400, 300, nullptr, &z));
    // Nothing is picked where the ray never came down.
    Put(0, OBJECT_KIND_PLACED, "xdata\\box.x", 608.0f, 320.0f, 1.0e9f, 5);
    // The radius of 1e9 would take in any ground point near the lot, so a result of 0 must come
    // from the failed ray and not from the distance.
    EXPECT_EQ(PICK_BUILDING_AT(400, 300), 0);
}

TEST_F(PickingTest, PickingFindsTheBuildingAndItsDoor) {
    float gx = 0.0f;
    float gz = 0.0f;
    // Building positions below are offsets from this very point, so the door limits can be tested
    // to the unit without the ray's error getting in.
    ASSERT_TRUE(g_levelEditor.ScreenToGround(400, 300, &gx, &gz));
    struct Case {
        const char* name;
        int32_t kind;
        const char* model;
        float x;  // the building's x, from the point's
        int32_t screen;
        int32_t expectedScreen;
        int32_t expectedDoor;  // 7: unchanged
    };
    // What counts is the point's x minus the building's. The warehouse rows give -177, 76 and 252:
    // -177 is 75 from -252 and still door 0, while 76 meets no door. The trailer changes from door
    // 0 to door 1 between 26 and 27.
    const Case cases[] = {
        {"warehouse, door 0 at its edge", OBJECT_KIND_PLACED, "xdata\\warehse.x", gx + 252.0f - 75.0f, 9, 9, 0},
        {"warehouse between the bands", OBJECT_KIND_PLACED, "xdata\\warehse.x", gx - 76.0f, 9, 9, 7},
        {"warehouse, door 2", OBJECT_KIND_PLACED, "xdata\\warehse.x", gx - 252.0f, 9, 9, 2},
        {"trailer at its middle", OBJECT_KIND_CART, "xdata\\z3stars.x", gx - 26.0f, 4, 4, 0},
        {"trailer beyond it", OBJECT_KIND_PLACED, "xdata\\z3stars.x", gx - 27.0f, 4, 4, 1},
        {"other model", OBJECT_KIND_PLACED, "xdata\\office.x", gx, 12, 12, 7},
        {"no building screen", OBJECT_KIND_PLACED, "xdata\\office.x", gx, 0, 0, 7},
        {"a land tile", OBJECT_KIND_LAND, "xdata\\office.x", gx, 12, 0, 7},
        {"a character", OBJECT_KIND_PLAIN, "xdata\\office.x", gx, 12, 0, 7},
    };
    for (const Case& c : cases) {
        // Put leaves other fields untouched and the last pick may have changed the door, so both
        // are reset for each case.
        g_app.sceneObjects[3] = SceneObject{};
        g_buildingDoor = 7;
        // A radius of 400 holds the point even at the largest offset of 252, leaving kind, model
        // and screen to decide the result.
        Put(3, c.kind, c.model, c.x, gz, 400.0f, c.screen);
        EXPECT_EQ(PICK_BUILDING_AT(400, 300), c.expectedScreen) << c.name;
        EXPECT_EQ(g_buildingDoor, c.expectedDoor) << c.name;
    }
    // Two whose radii hold the point: the lower slot; a point on nothing: 0.
    Put(3, OBJECT_KIND_PLACED, "xdata\\office.x", gx + 30.0f, gz, 100.0f, 21);
    Put(2, OBJECT_KIND_PLACED, "xdata\\office.x", gx - 30.0f, gz, 100.0f, 22);
    // Both centres are 30 from the point, so distance cannot decide; slot 2 wins although it was
    // filled after slot 3.
    EXPECT_EQ(PICK_BUILDING_AT(400, 300), 22);
    g_app.sceneObjects[2].radius = 10.0f;
    g_app.sceneObjects[3].radius = 10.0f;
    // With radii of 10 the point, 30 away from both, is outside them.
    EXPECT_EQ(PICK_BUILDING_AT(400, 300), 0);
}

TEST_F(PickingTest, StripCullingKeepsTheWindow) {
    // Land strips 0..27 in slots 100..127.
    for (int32_t s = 0; s < STRIP_COUNT; ++s) {
        // Strips are 160 wide with the object at the middle: strip 12 covers x 1920 to 2080 and
        // holds the look-at of 2000 used below.
        SceneObject& land = Put(100 + s, OBJECT_KIND_LAND, "xdata\\land.x", s * 160.0f + 80.0f, 0.0f, 80.0f);
        land.userValues[USER_VALUE_STRIP] = s;
    }
    struct Case {
        const char* name;
        float eyeXOffset;  // eye.x - look-at.x
        int32_t first, last;
    };
    // Straight on, the window is four strips either side of strip 12. Moving the eye to one side
    // turns the view the other way: an eye to the left keeps 6 strips left and 12 right, an eye to
    // the right the reverse.
    const Case cases[] = {{"straight on", 0.0f, 8, 16}, {"eye 400 to the left", -400.0f, 6, 24},
                          {"eye 400 to the right", 400.0f, 0, 18}};
    for (const Case& c : cases) {
        // Set again for each case, because the line below shifts the eye from wherever it stands.
        LotView(2000.0f, 320.0f, 45.0f);
        g_cameraEye.x += c.eyeXOffset;
        UPDATE_STRIP_VISIBILITY(1);
        for (int32_t s = 0; s < STRIP_COUNT; ++s) {
            const uint8_t in = s >= c.first && s <= c.last ? 1 : 0;
            EXPECT_EQ(g_stripVisible[s], in) << c.name << " strip " << s;
            EXPECT_EQ(g_app.sceneObjects[100 + s].visible, in) << c.name << " strip " << s;
        }
        // The count holds last minus first, so the window 8 to 16 gives 8 although nine strips are
        // flagged.
        EXPECT_EQ(g_visibleStripCount, c.last - c.first) << c.name;
    }
    // Nothing changes unless the camera moved or in another mode.
    LotView(200.0f, 320.0f, 45.0f);
    // A look-at of 200 lies in strip 1, whose window would not reach strip 12; its flag staying 1
    // shows that no culling ran.
    UPDATE_STRIP_VISIBILITY(0);
    EXPECT_EQ(g_stripVisible[12], 1);
    g_mode = MODE_EDITOR;
    UPDATE_STRIP_VISIBILITY(1);
    EXPECT_EQ(g_stripVisible[12], 1);
    g_mode = MODE_LOT;
    // A look-at beyond the last strip leaves land and flags as they were.
    LotView(6000.0f, 320.0f, 45.0f);
    // The last strip ends at 28 x 160 = 4480, so 6000 belongs to none of them.
    UPDATE_STRIP_VISIBILITY(1);
    EXPECT_EQ(g_stripVisible[12], 1);
    EXPECT_EQ(g_app.sceneObjects[112].visible, 1);
    EXPECT_EQ(g_stripVisible[27], 0);
}

TEST_F(PickingTest, PlacedObjectsFollowTheirStrips) {
    // Spanning strips 3..10; panels at the two ends; one far away.
    Put(0, OBJECT_KIND_PLACED, "xdata\\long.x", 1120.0f, 320.0f, 600.0f);
    Put(1, OBJECT_KIND_PLACED, "xdata\\panel.x", 5.0f, 320.0f, 500.0f);
    Put(2, OBJECT_KIND_PLACED, "xdata\\panel.x", 4470.0f, 320.0f, 500.0f);
    Put(3, OBJECT_KIND_PLACED, "xdata\\far.x", 1.0e30f, 320.0f, 1.0f);
    // The eye stands at z = -100, so this object at -200 with a radius of 10 is wholly behind it.
    Put(4, OBJECT_KIND_PLACED, "xdata\\behind.x", 2000.0f, -200.0f, 10.0f);
    SceneObject& land = Put(5, OBJECT_KIND_LAND, "xdata\\land.x", 0.0f, 0.0f, 1.0f);
    land.userValues[USER_VALUE_STRIP] = 99;  // no strip: not recorded anywhere
    LotView(2000.0f, 320.0f, 45.0f);
    UPDATE_STRIP_VISIBILITY(1);
    // The object reaches from 1120 - 600 = 520 to 1720, and divided by 160 these fall in strips 3
    // and 10.
    EXPECT_EQ(g_stripSpans[0][0], 3);
    EXPECT_EQ(g_stripSpans[0][1], 10);
    EXPECT_EQ(g_stripSpans[1][0], 0);
    // The radius of 500 would reach x 505, in strip 3, yet the span stays at strip 0 alone.
    EXPECT_EQ(g_stripSpans[1][1], 0);
    EXPECT_EQ(g_stripSpans[2][0], 27);
    EXPECT_EQ(g_stripSpans[2][1], 27);
    // A position far past the lot ends up in strip 27, the last one, so the span remains a valid
    // index into the flags.
    EXPECT_EQ(g_stripSpans[3][0], 27);
    EXPECT_EQ(g_stripSpans[3][1], 27);
    EXPECT_EQ(g_app.sceneObjects[3].visible, 0);
    EXPECT_EQ(g_app.sceneObjects[4].visible, 0) << "behind the eye";

    struct Case {
        const char* name;
        int32_t strip;     // the one strip visible, -1 none
        float lookAtX;
        uint8_t visible;
    };
    // With the span 3 to 10, a flag counts at either end strip but not in between, as strip 6
    // shows. Otherwise the look-at must lie from 3 x 160 = 480 to 10 x 160 = 1600, both included;
    // 3000 is outside, which leaves the flags to decide.
    const Case cases[] = {
        {"strip 3 seen", 3, 3000.0f, 1},     {"strip 10 seen", 10, 3000.0f, 1},
        {"strip 6 only", 6, 3000.0f, 0},     {"look-at at 480", -1, 480.0f, 1},
        {"look-at at 1600", -1, 1600.0f, 1}, {"look-at at 1601", -1, 1601.0f, 0},
    };
    for (const Case& c : cases) {
        std::memset(g_stripVisible, 0, sizeof(g_stripVisible));
        if (c.strip >= 0) {
            g_stripVisible[c.strip] = 1;
        }
        // No land in the table now: the flags stay as set here.
        g_app.sceneObjects[5].inUse = 0;
        LotView(c.lookAtX, 320.0f, 45.0f);
        UPDATE_STRIP_VISIBILITY(1);
        EXPECT_EQ(g_app.sceneObjects[0].visible, c.visible) << c.name;
    }
    // Spans are kept from the first culling.
    g_app.sceneObjects[0].position.x = 4000.0f;
    // Measured anew at x 4000, the span would begin at 3400 / 160, strip 21; it still begins at 3.
    UPDATE_STRIP_VISIBILITY(1);
    EXPECT_EQ(g_stripSpans[0][0], 3);
    // Behind the eye is hidden only while looking straight on.
    std::memset(g_stripVisible, 0, sizeof(g_stripVisible));
    g_stripVisible[12] = 1;
    LotView(2000.0f, 320.0f, 45.0f);
    // One unit sideways is enough to end the straight view. The same object was hidden above, when
    // eye and look-at shared their x.
    g_cameraEye.x += 1.0f;
    g_stripSpans[4][0] = g_stripSpans[4][1] = 12;
    UPDATE_STRIP_VISIBILITY(1);
    EXPECT_EQ(g_app.sceneObjects[4].visible, 1);
}

TEST_F(PickingTest, EdgeScrollSetsTheFlagsOfItsEdges) {
    struct Case {
        int32_t x, y;
        uint8_t left, up, right, down;
    };
    // The limits are strict on both sides: 9 scrolls and 10 does not at the left and top, 791 and
    // 591 scroll while 790 and 590 do not. A corner such as (5, 595) sets two flags together.
    const Case cases[] = {{9, 300, 1, 0, 0, 0},   {5, 595, 1, 0, 0, 1}, {790, 590, 0, 0, 0, 0},
                          {791, 591, 0, 0, 1, 1}, {400, 9, 0, 1, 0, 0}, {10, 10, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        // All four start at 1, so an expected 0 shows that the routine cleared the flag and did
        // not merely leave it.
        g_edgeScrollLeft = g_edgeScrollUp = g_edgeScrollRight = g_edgeScrollDown = 1;
        g_mouseX = c.x;
        g_mouseY = c.y;
        UPDATE_EDGE_SCROLL();
        EXPECT_EQ(g_edgeScrollLeft, c.left) << c.x << "," << c.y;
        EXPECT_EQ(g_edgeScrollUp, c.up) << c.x << "," << c.y;
        EXPECT_EQ(g_edgeScrollRight, c.right) << c.x << "," << c.y;
        EXPECT_EQ(g_edgeScrollDown, c.down) << c.x << "," << c.y;
    }
}

TEST_F(PickingTest, OnlyGrassAndPavementTilesAreStraightened) {
    struct Case {
        int32_t kind;
        const char* texture;
        float expectedYaw;
    };
    const Case cases[] = {{OBJECT_KIND_LAND, "textures\\grass.tga", 0.0f},
                          {OBJECT_KIND_LAND, "textures\\pavement.tga", 0.0f},
                          {OBJECT_KIND_LAND, "textures\\road.tga", 1.5f},
                          {OBJECT_KIND_PLACED, "textures\\grass.tga", 1.5f}};
    for (int32_t i = 0; i < 4; ++i) {
        SceneObject& o = Put(i, cases[i].kind, "xdata\\land.x", 0.0f, 0.0f, 1.0f);
        std::strcpy(o.textureName, cases[i].texture);
        o.rotation = {0.25f, 1.5f, 0.5f};
        // Marked valid so the check below can see it drop to 0 on the tiles whose yaw was changed
        // and stay 1 on the others.
        o.worldValid = 1;
    }
    RESET_GROUND_TILE_YAW();
    for (int32_t i = 0; i < 4; ++i) {
        const SceneObject& o = g_app.sceneObjects[i];
        EXPECT_EQ(o.rotation.y, cases[i].expectedYaw) << cases[i].texture;
        EXPECT_EQ(o.rotation.x, 0.25f);
        EXPECT_EQ(o.worldValid, cases[i].expectedYaw == 0.0f ? 0 : 1) << cases[i].texture;
    }
    EXPECT_EQ(PLACE_HILLS(), 0);
}

TEST_F(PickingTest, TheBoardTextureIsRefusedAndNothingChanges) {
    CMeshObject* store = g_app.resources[40];
    // The routine finds its texture by this name; the slot number 40 is what it must record for
    // board 3.
    std::strcpy(store->name, "textures\\z6indev.jpg");
    store->textures = new IDirect3DTexture8*[1]();
    // Created with usage 0, not as a render target, which is why the device refuses it in
    // SetRenderTarget.
    ASSERT_EQ(g_app.device->CreateTexture(256, 256, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED,
                                          &store->textures[0]),
              D3D_OK);
    IDirect3DSurface8* before = nullptr;
    ASSERT_EQ(g_app.device->GetRenderTarget(&before), D3D_OK);
    // Taken while the surface above is held, so that reference is part of the figure compared
    // after the call.
    const ULONG deviceRefs = DeviceReferences();

    // Empties the log first, so the SetRenderTarget message must come from this call.
    debug_.clear();
    RENDER_BOARD_TEXTURE(3);
    EXPECT_NE(debug_.text().find("SetRenderTarget"), std::string::npos) << debug_.text();
    // The slot is recorded even though the drawing was refused.
    EXPECT_EQ(g_boardTextureSlots[3], 40);
    IDirect3DSurface8* after = nullptr;
    ASSERT_EQ(g_app.device->GetRenderTarget(&after), D3D_OK);
    EXPECT_EQ(after, before);
    EXPECT_EQ(DeviceReferences(), deviceRefs) << "nothing new holds the device";
    // GetRenderTarget adds a reference each time, so both pointers are released even when they
    // name the same surface.
    after->Release();
    before->Release();
    store->textures[0]->Release();
    // Cleared after the release so that the store's own clean-up does not meet a pointer to a
    // freed texture.
    store->textures[0] = nullptr;
}

}  // namespace
