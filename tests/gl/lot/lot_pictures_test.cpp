// The default lot as the player first sees it, on the GL device: the store
// filled from the 3D lot's four lists as the loading screen fills it, the
// baked ground placed through the strip list and the buildings and props
// through level\zok.obj, drawn by the world pass in the lot mode (so the
// strips cull) with shadows and no characters. Three views, each held
// against its golden: the start camera, the release area's snap view and
// the widest zoom. Probes that hold whatever the golden check that the
// ground shows wherever the land lies in view, and the start view's budget.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "lot/camera.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "lot/strip_lists.h"
#include "lot_gl_fixture.h"
#include "media/resource_store.h"
#include "platform/d3dx/d3dx8math.h"
#include "support/screen_driver_gl.h"
#include "ui/modes.h"

namespace {

// The lot's clear colour (red 155, green 195, blue 201, alpha 0).
constexpr uint32_t kLotClearColour = 0x009BC3C9;

// The baked land: x 0..4480 in 28 strips, z -1280..4160.
constexpr float kLandLeft = 0.0f;
constexpr float kLandRight = 4480.0f;
constexpr float kLandNear = -1280.0f;
constexpr float kLandFar = 4160.0f;

// What the start view may cost: the lot's content budget in draws and
// triangles (the shadows' included).
constexpr int32_t kStartViewDraws = 150;
constexpr int32_t kStartViewTriangles = 15000;

class LotPictures : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        savedView_.Save();
        savedLot3d_ = g_lot3dActive;
        savedMode_ = g_mode;

        // The driver copied the level files; the lists name the rest.
        ASSERT_TRUE(CopyLotFiles());
        ASSERT_TRUE(FillLotStore());

        CONSTRUCT_EDITOR_GLOBALS();
        g_options.shadows = 1;
        g_levelEditor.renderShadows = 1;
        g_shadowTexture = FIND_RESOURCE("textures\\shadow.tga");
        ASSERT_NE(g_shadowTexture, RESOURCE_NONE);
        // The spans are computed once for the objects standing at the first
        // culling: this scene's.
        g_stripSpansReady = 0;
        ASSERT_TRUE(LOAD_STRIP_TEXTURE_LIST());
        ASSERT_TRUE(g_levelEditor.LoadObjectFile("level\\zok.obj"));
        SettleSwitchedModels();

        g_clearColour = kLotClearColour;
        g_fieldOfView = 0.7853982f;
        g_mode = MODE_LOT;
        g_lot3dActive = 1;
        // The lot's set-up places the camera, tilt included; the other views
        // move only the eye and the look-at, as the camera's glide does.
        PlaceStartCamera();
    }

    void TearDown() override {
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            DELETE_SCENE_OBJECT(index);
        }
        DESTROY_EDITOR_GLOBALS();
        g_shadowTexture = RESOURCE_NONE;
        g_stripSpansReady = 0;
        g_mode = savedMode_;
        g_lot3dActive = savedLot3d_;
        savedView_.Restore();
        GlScreenTest::TearDown();
    }

    // The switched models as the lot shows them in a new game with no film:
    // the development area's open door and signs off (the set-up turns them
    // off), the soundstage signed "ON SET" alone, the trailer's windows dark,
    // the warehouse's doors closed.
    static void SettleSwitchedModels() {
        for (const char* model : {"xdata\\z2door.x", "xdata\\z2statusS.x", "xdata\\z2statusD.x",
                                  "xdata\\z4sign1.x", "xdata\\z4sign3.x", "xdata\\z3actow.x",
                                  "xdata\\z3actrw.x"}) {
            ENABLE_SCENE_OBJECT(FIND_OBJECT_BY_MODEL(model), 0);
        }
    }

    // The lot set-up's camera: the look-at by the front buildings, tilted
    // 45 degrees, from the -z side, 420 away.
    static void PlaceStartCamera() {
        g_cameraLookAt = {608.0f, 0.0f, 320.0f};
        g_cameraDistance = 420.0f;
        g_cameraTargetDistance = 420.0f;
        SET_CAMERA_TILT(45.0f);
        SET_CAMERA_HEADING(CAMERA_HEADING_MINUS_Z);
        RESET_GROUND_CHECK_LIMIT();
        ZOOM_CAMERA_TO_DISTANCE();
        PLACE_EYE_FROM_LOOK_AT();
    }

    // Where the ray through the screen point (x, y) meets the ground; false
    // for a point at or above the horizon.
    static bool GroundUnder(const D3DXMATRIX& screenToWorld, float x, float y, float width, float height,
                            float* groundX, float* groundZ) {
        const D3DXVECTOR3 nearPoint(x / width * 2.0f - 1.0f, 1.0f - y / height * 2.0f, 0.0f);
        const D3DXVECTOR3 farPoint(nearPoint.x, nearPoint.y, 1.0f);
        D3DXVECTOR3 from, to;
        D3DXVec3TransformCoord(&from, &nearPoint, &screenToWorld);
        D3DXVec3TransformCoord(&to, &farPoint, &screenToWorld);
        if (to.y >= from.y) {
            return false;
        }
        const float t = from.y / (from.y - to.y);
        *groundX = from.x + (to.x - from.x) * t;
        *groundZ = from.z + (to.z - from.z) * t;
        return true;
    }

    // Pixels that show the clear colour although the rays through their
    // whole neighbourhood meet the ground inside the baked land: holes in the
    // ground, or ground culled or missing. (A pixel by the land's edge, whose
    // centre may fall on either side, does not count.)
    int32_t CountHolesInTheLand(std::string* where) const {
        const D3DXMATRIX view(g_app.viewMatrix);
        const D3DXMATRIX projection(g_app.projectionMatrix);
        const D3DXMATRIX all = view * projection;
        D3DXMATRIX inverse;
        if (D3DXMatrixInverse(&inverse, nullptr, &all) == nullptr) {
            *where = "the view cannot be inverted";
            return -1;
        }
        const float width = static_cast<float>(frameWidth);
        const float height = static_cast<float>(frameHeight);
        int32_t holes = 0;
        for (UINT y = 0; y < frameHeight; ++y) {
            for (UINT x = 0; x < frameWidth; ++x) {
                if ((pixels[static_cast<size_t>(y) * frameWidth + x] & 0xFFFFFFu) != kLotClearColour) {
                    continue;
                }
                bool inside = true;
                float gx = 0.0f;
                float gz = 0.0f;
                for (int corner = 0; corner < 4 && inside; ++corner) {
                    const float px = static_cast<float>(x) + (corner % 2 == 0 ? -1.0f : 2.0f);
                    const float py = static_cast<float>(y) + (corner / 2 == 0 ? -1.0f : 2.0f);
                    // Strips the culling left out are not drawn, by design.
                    inside = GroundUnder(inverse, px, py, width, height, &gx, &gz) && gx > kLandLeft &&
                             gx < kLandRight && gz > kLandNear && gz < kLandFar &&
                             g_stripVisible[static_cast<int32_t>(gx / STRIP_WIDTH)] != 0;
                }
                if (inside && ++holes <= 5) {
                    char line[96];
                    std::snprintf(line, sizeof(line), " (%u, %u) over ground %.0f, %.0f;", x, y, gx, gz);
                    *where += line;
                }
            }
        }
        return holes;
    }

    SavedLotView savedView_;
    uint8_t savedLot3d_ = 0;
    int32_t savedMode_ = 0;
};

TEST_F(LotPictures, TheStartViewShowsTheFrontBuildingsWithinTheBudget) {
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_start", {0, 0, 800, 600});
    std::string where;
    EXPECT_EQ(CountHolesInTheLand(&where), 0) << where;
    EXPECT_LT(g_app.objectsDrawn, kStartViewDraws);
    EXPECT_LT(g_app.polysDrawn, kStartViewTriangles);
}

TEST_F(LotPictures, TheReleaseAreaSnapViewShowsTheReleaseOffices) {
    g_cameraLookAt = {1681.99f, 0.0f, 1779.73f};
    g_cameraEye = {1681.99f, 903.12f, 581.247f};
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_release", {0, 0, 800, 600});
    std::string where;
    EXPECT_EQ(CountHolesInTheLand(&where), 0) << where;
}

TEST_F(LotPictures, TheWidestZoomShowsTheAreasSideBySide) {
    // The eye as high above the look-at as the zoom lets it go, at 45 degrees.
    g_cameraLookAt = {2240.0f, 0.0f, 768.0f};
    g_cameraEye = {2240.0f, 2000.0f, 768.0f - 2000.0f};
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_widest", {0, 0, 800, 600});
    std::string where;
    EXPECT_EQ(CountHolesInTheLand(&where), 0) << where;
}

}  // namespace
