// The lot mode as a new game opens it, on the GL device: the store filled
// from the 3D lot's four lists as the loading screen fills it, then
// SWITCH_MODE into the lot mode, whose builder sets the whole lot up (level,
// figures, carts, boards, camera, head-up display), and one lot frame of
// 0.04 s (frame factor 1) on the manual clock with the random draws
// scripted. Three pictures, each held against its golden: the start camera
// and the development area's snap view with a planned film, both with the
// screen sprites hidden so that they do not depend on the head-up display's
// pictures, and the start camera with the head-up display. Probes that hold
// whatever the golden: the player's figure covers the screen's centre, the
// Current Position Building's sign shows its colour where its façade
// projects and its shadow lies darker than the grass beside it, the board's
// marks show their colours where they stand, the top row shows the clear
// colour where it looks past the land's edge, and the head-up display leaves
// the lot below the top bar as it was. (At the start camera the top rows
// show ground: 45 degrees down with a 45-degree field of view, the top edge
// looks 22.5 degrees below the horizon, onto the land.)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/services.h"
#include "editor/editor_globals.h"
#include "game/codes.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/lot_boards.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/scene_passes.h"
#include "lot/shadows.h"
#include "lot_gl_fixture.h"
#include "media/resource_store.h"
#include "media/vertex_shaders.h"
#include "platform/d3dx/d3dx8math.h"
#include "support/screen_driver_gl.h"
#include "ui/modes.h"

namespace {

// What the lot's set-up reads besides the store: the figures' animations,
// and the vertex shaders that draw the animated figures.
constexpr const char* kOtherFiles[] = {
    "xdata\\BStand.anx",    "xdata\\BosWalk.anx", "xdata\\maleS.anx",  "xdata\\maleW.anx",
    "xdata\\zokfems.anx",   "xdata\\zokfemw.anx", "xdata\\cartm.anx",  "xdata\\cartw.anx",
    "shader\\membrane.nvv", "shader\\stand.nvv",  "shader\\halo1.nvv", "shader\\morph.nvv",
    "shader\\fishm.nvv",
};

// The lot's clear colour (red 155, green 195, blue 201).
constexpr uint32_t kLotClearColour = 0x9BC3C9;
// One lot frame at 25 frames a second: frame factor 1.
constexpr float kFrameSeconds = 0.04f;
// The carts' riders drawn at the set-up, by the scripted draws: the
// director (3) on the first cart and the lead actor (4) on the second.
constexpr int32_t kRiderDraws[] = {20000, 27000};
constexpr int32_t kFirstRider = 3;
constexpr int32_t kSecondRider = 4;

// The Current Position Building's sign: the dark band on the front of its
// upper block (x 504..712, y 56..100, front at z 528) carries the name in
// white letters. Two points of the band clear of the letters, near its ends
// and halfway up.
constexpr D3DVECTOR kSignPoints[] = {{524.0f, 78.0f, 528.0f}, {692.0f, 78.0f, 528.0f}};
// Its shadow: the light falls from the left and a little behind, so the
// building (x 480..736, z 460..716, 56 high up to its upper block) lays its
// shadow on the grass to its right, ending about z 710 where x is 760; the
// grass there beyond the shadow's end lies in the light.
constexpr D3DVECTOR kInItsShadow = {760.0f, 0.0f, 680.0f};
constexpr D3DVECTOR kGrassBesideIt = {760.0f, 0.0f, 740.0f};

// The baked land's right edge (x 0..4480).
constexpr float kLandRight = 4480.0f;
// Rays past the land by more than this meet nothing the lot draws.
constexpr float kPastTheEdge = 40.0f;

// The head-up display lies in the top bar's rows and the tooltip's line.
constexpr UINT kTopBarBottom = 110;

// A player film in development, its screenwriter hired, four genres planned:
// action reached (two green marks), comedy under way (three squares, two red
// marks), drama not begun (four squares, no mark), sci-fi reached at five.
struct PlannedGenre {
    int32_t genre;
    int32_t planned;
    float achieved;
};
constexpr PlannedGenre kPlannedGenres[] = {{GENRE_ACTION, 2, 2.0f},
                                           {GENRE_COMEDY, 3, 2.5f},
                                           {GENRE_DRAMA, 4, 0.0f},
                                           {GENRE_SCI_FI, 5, 5.0f}};
constexpr int32_t kPlannedFilm = 3;
constexpr int32_t kScreenwriter = 120;
// A mark's centre: the quad stands on its square's point, 32 wide and high.
constexpr float kMarkHalf = 16.0f;

struct ScreenSpot {
    float x;
    float y;
    bool inFront;  // before the eye and inside the frame
};

class LotModePictures : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        SaveCamera();
        savedMode_ = g_mode;
        savedLot3d_ = g_lot3dActive;
        ASSERT_TRUE(CopyLotFiles());
        ASSERT_TRUE(CopyNamedGameFiles(kOtherFiles));
        // The device was opened before the shaders lay in the folder.
        ASSERT_EQ(LOAD_VERTEX_SHADERS(), 1);
        ASSERT_TRUE(FillLotStore());

        CONSTRUCT_EDITOR_GLOBALS();
        INSTALL_MODEL_SERVICES();
        // A new game on the 3D lot, about to enter it for the first time.
        g_companies[0].cash = 1000000000;
        g_gameVariant = 0;
        g_lot3dActive = 1;
        g_lotVisited = 0;
        g_loadedFromSave = 0;
        g_selectedLotArea = 0;
        g_secondsShown = 0;
        g_weekCarryMs = 0.0f;
        g_cartRiders[0] = 0;
        g_cartRiders[1] = 1;
        g_cartWaitTime[0] = g_cartWaitTime[1] = 0.0f;
        g_stripSpansReady = 0;
        SET_RANDOM_SCRIPT(kRiderDraws, static_cast<int32_t>(std::size(kRiderDraws)));

        SWITCH_MODE(MODE_LOT);
        g_frameHandler(kFrameSeconds);
        setUpDebug_ = debug.text();
        debug.clear();
    }

    void TearDown() override {
        UNLOAD_LOT();
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            DELETE_SCENE_OBJECT(index);
        }
        DESTROY_EDITOR_GLOBALS();
        g_modelServices = {};
        g_shadowTexture = RESOURCE_NONE;
        g_stripSpansReady = 0;
        g_clockRunning = 0;
        g_lotViewActive = 0;
        g_mode = savedMode_;
        g_lot3dActive = savedLot3d_;
        RestoreCamera();
        GlScreenTest::TearDown();
    }

    // The screen sprites off (the world texts are not screen sprites and stay).
    static void HideScreenSprites() {
        for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
            if (!g_app.sprites[slot]->worldText) {
                HIDE_SPRITE(slot);
            }
        }
    }

    // Where a world point lands on the last frame, through its view and projection.
    ScreenSpot Project(const D3DVECTOR& point) const {
        const D3DXMATRIX view(g_app.viewMatrix);
        const D3DXMATRIX projection(g_app.projectionMatrix);
        const D3DXMATRIX all = view * projection;
        const D3DXVECTOR4 clip(point.x * all._11 + point.y * all._21 + point.z * all._31 + all._41,
                               point.x * all._12 + point.y * all._22 + point.z * all._32 + all._42,
                               point.x * all._13 + point.y * all._23 + point.z * all._33 + all._43,
                               point.x * all._14 + point.y * all._24 + point.z * all._34 + all._44);
        ScreenSpot spot{0.0f, 0.0f, false};
        if (clip.w <= 1.0f) {
            return spot;
        }
        spot.x = (clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(frameWidth);
        spot.y = (1.0f - clip.y / clip.w) * 0.5f * static_cast<float>(frameHeight);
        spot.inFront = spot.x >= 0.0f && spot.y >= 0.0f &&
                       spot.x < static_cast<float>(frameWidth) &&
                       spot.y < static_cast<float>(frameHeight);
        return spot;
    }

    // Where the ray through the screen point (x, y) of the last frame meets
    // the ground: its x; false for a point at or above the horizon.
    bool GroundUnder(float x, float y, float* groundX) const {
        const D3DXMATRIX view(g_app.viewMatrix);
        const D3DXMATRIX projection(g_app.projectionMatrix);
        const D3DXMATRIX all = view * projection;
        D3DXMATRIX inverse;
        if (D3DXMatrixInverse(&inverse, nullptr, &all) == nullptr) {
            return false;
        }
        const float width = static_cast<float>(frameWidth);
        const float height = static_cast<float>(frameHeight);
        const D3DXVECTOR3 nearPoint(x / width * 2.0f - 1.0f, 1.0f - y / height * 2.0f, 0.0f);
        const D3DXVECTOR3 farPoint(nearPoint.x, nearPoint.y, 1.0f);
        D3DXVECTOR3 from, to;
        D3DXVec3TransformCoord(&from, &nearPoint, &inverse);
        D3DXVec3TransformCoord(&to, &farPoint, &inverse);
        if (to.y >= from.y) {
            return false;
        }
        *groundX = from.x + (to.x - from.x) * (from.y / (from.y - to.y));
        return true;
    }

    uint32_t PixelAt(const ScreenSpot& spot) const {
        const UINT x = static_cast<UINT>(spot.x);
        const UINT y = static_cast<UINT>(spot.y);
        return pixels[static_cast<size_t>(y) * frameWidth + x] & 0xFFFFFFu;
    }

    static int32_t Red(uint32_t p) { return static_cast<int32_t>((p >> 16) & 0xFF); }
    static int32_t Green(uint32_t p) { return static_cast<int32_t>((p >> 8) & 0xFF); }
    static int32_t Blue(uint32_t p) { return static_cast<int32_t>(p & 0xFF); }
    static int32_t Brightness(uint32_t p) { return Red(p) + Green(p) + Blue(p); }

    static std::string Hex(uint32_t p) {
        char text[16];
        std::snprintf(text, sizeof(text), "%06x", p);
        return text;
    }

    // The player's figure, the one visible character.
    static SceneObject& Player() {
        return g_app.sceneObjects[g_lotCharacters[LOT_SLOT_PLAYER].object];
    }

    void SaveCamera() {
        savedView_.Save();
        savedFollowLookAt_ = g_followLookAt;
        savedFollowEye_ = g_followEye;
        savedLastEye_ = g_lastCameraEye;
        savedLastLookAt_ = g_lastCameraLookAt;
    }
    void RestoreCamera() const {
        savedView_.Restore();
        g_followLookAt = savedFollowLookAt_;
        g_followEye = savedFollowEye_;
        g_cameraFollowing = 0;
        g_cameraFastFollow = 0;
        g_lastCameraEye = savedLastEye_;
        g_lastCameraLookAt = savedLastLookAt_;
    }

    SavedLotView savedView_;
    D3DVECTOR savedFollowLookAt_{};
    D3DVECTOR savedFollowEye_{};
    D3DVECTOR savedLastEye_{};
    D3DVECTOR savedLastLookAt_{};
    int32_t savedMode_ = 0;
    uint8_t savedLot3d_ = 0;
    std::string setUpDebug_;  // what the entry wrote to the debug output
};

TEST_F(LotModePictures, TheNewGameOpensOnThePlayerByTheFrontBuildings) {
    ASSERT_EQ(g_mode, MODE_LOT);
    ASSERT_EQ(g_lotMeshesLoaded, 1);
    ASSERT_EQ(g_cartRiders[0], kFirstRider);
    ASSERT_EQ(g_cartRiders[1], kSecondRider);
    EXPECT_EQ(setUpDebug_, "") << "every piece of the lot is there";
    HideScreenSprites();
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_mode_start", {0, 0, 800, 600});

    // The sign's colour on the façade: the dark blue of its band.
    for (const D3DVECTOR& point : kSignPoints) {
        const ScreenSpot spot = Project(point);
        ASSERT_TRUE(spot.inFront) << point.x;
        const uint32_t p = PixelAt(spot);
        EXPECT_TRUE(Blue(p) > Green(p) && Green(p) > Red(p) && Blue(p) - Red(p) >= 30 &&
                    Brightness(p) < 300)
            << "the sign at " << spot.x << ", " << spot.y << " shows " << Hex(p);
    }

    // The shadow on the grass, against the grass in the light beside it: both
    // the same grass once the shadows are off.
    const ScreenSpot shadow = Project(kInItsShadow);
    const ScreenSpot beside = Project(kGrassBesideIt);
    ASSERT_TRUE(shadow.inFront && beside.inFront);
    const uint32_t shaded = PixelAt(shadow);
    const uint32_t lit = PixelAt(beside);
    EXPECT_LT(Brightness(shaded) * 10, Brightness(lit) * 7)
        << "shadow " << Hex(shaded) << ", grass beside it " << Hex(lit);
    g_options.shadows = 0;
    ASSERT_TRUE(DrawOneFrame());
    g_options.shadows = 1;
    for (const ScreenSpot& grass : {shadow, beside}) {
        const uint32_t p = PixelAt(grass);
        EXPECT_TRUE(Green(p) > Red(p) && Green(p) > Blue(p)) << "no grass: " << Hex(p);
    }
    EXPECT_LT(std::abs(Brightness(PixelAt(shadow)) - Brightness(PixelAt(beside))), 40);

    // The player's figure, its shadow left out, stands over the screen's
    // centre: the pixels it covers reach round the centre on every side.
    Player().castsShadow = 0;
    ASSERT_TRUE(DrawOneFrame());
    const std::vector<uint32_t> figure = pixels;
    Player().visible = 0;
    ASSERT_TRUE(DrawOneFrame());
    UINT left = frameWidth, right = 0, top = frameHeight, bottom = 0;
    for (UINT y = 0; y < frameHeight; ++y) {
        for (UINT x = 0; x < frameWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * frameWidth + x;
            if ((figure[i] & 0xFFFFFFu) != (pixels[i] & 0xFFFFFFu)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_LT(left, frameWidth / 2);
    EXPECT_GT(right, frameWidth / 2);
    EXPECT_LT(top, frameHeight / 2);
    EXPECT_GT(bottom, frameHeight / 2);
    // A figure, not the whole frame: at most 40 pixels across at this distance.
    EXPECT_LT(right - left, 40u);
    EXPECT_LT(bottom - top, 60u);
}

TEST_F(LotModePictures, ANewGamesBoardsAndSignsShowThatThereIsNoFilm) {
    // No film planned: no development square, no mark; the soundstage's
    // one sign is "ON SET", the development area's open door and status
    // signs are off.
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        for (int32_t column = 0; column < BOARD_COLUMNS; ++column) {
            EXPECT_EQ(g_app.sceneObjects[g_devBoardSquares[genre][column]].visible, 0) << genre;
            EXPECT_EQ(g_app.sceneObjects[g_devBoardMarks[genre][column]].visible, 0) << genre;
        }
    }
    const uint8_t signsLit[] = {0, 1, 0};
    for (int32_t sign = 0; sign < 3; ++sign) {
        const SceneObject& object = g_app.sceneObjects[g_stageSignObjects[sign]];
        EXPECT_EQ(object.visible, signsLit[sign]) << LOT_STAGE_SIGN_MODELS[sign];
        EXPECT_EQ(object.enabled, signsLit[sign]) << LOT_STAGE_SIGN_MODELS[sign];
    }
    for (int32_t model : g_devStatusObjects) {
        EXPECT_EQ(g_app.sceneObjects[model].visible, 0) << g_app.sceneObjects[model].modelName;
    }
}

TEST_F(LotModePictures, ALotBuiltAgainUnderTheSameCameraDrawsOnlyWhatItShows) {
    HideScreenSprites();
    ASSERT_TRUE(DrawOneFrame());
    const int32_t objects = g_app.objectsDrawn;
    const int32_t triangles = g_app.polysDrawn;
    const D3DVECTOR eye = g_cameraEye;
    // A second entry: the same camera, a lot made anew, the culling not yet run on it.
    SWITCH_MODE(MODE_LOT);
    g_frameHandler(kFrameSeconds);
    ASSERT_EQ(g_cameraEye.x, eye.x);
    ASSERT_EQ(g_cameraEye.y, eye.y);
    ASSERT_EQ(g_cameraEye.z, eye.z);
    HideScreenSprites();
    ASSERT_TRUE(DrawOneFrame());
    EXPECT_EQ(g_app.objectsDrawn, objects);
    EXPECT_EQ(g_app.polysDrawn, triangles);
}

TEST_F(LotModePictures, TheDevelopmentSnapViewShowsThePlannedFilmOnTheBoard) {
    // The player's film, planned, its screenwriter hired; the boards and
    // signs as the return to the lot refreshes them.
    FilmRecord& film = g_films[kPlannedFilm];
    film.owner = 0;
    film.stage = STAGE_IN_DEVELOPMENT;
    film.screenwriter = kScreenwriter;
    for (const PlannedGenre& genre : kPlannedGenres) {
        film.genreLevels[genre.genre] = genre.planned;
        film.genreAchieved[genre.genre] = genre.achieved;
    }
    g_currentFilm = kPlannedFilm;
    REFRESH_ZONE_SIGNS();
    REFRESH_FILM_BOARDS();
    SHOW_SHOOTING_WEEKS();
    HideScreenSprites();
    // The area's snap view at the end of the camera's glide to it.
    SHOW_ZONE_VIEW(1, 1);
    g_cameraLookAt = g_followLookAt;
    g_cameraEye = g_followEye;
    g_cameraFollowing = 0;
    g_cameraFastFollow = 0;
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_mode_development", {0, 0, 800, 600});

    // Each mark in its colour where it stands: green where the level is
    // reached, red where it is under way.
    for (const PlannedGenre& genre : {kPlannedGenres[0], kPlannedGenres[1]}) {
        const bool reached = genre.achieved >= static_cast<float>(genre.planned);
        for (int32_t column = 0; column < static_cast<int32_t>(genre.achieved); ++column) {
            const SceneObject& mark = g_app.sceneObjects[g_devBoardMarks[genre.genre][column]];
            ASSERT_EQ(mark.visible, 1);
            const ScreenSpot spot =
                Project({mark.position.x, mark.position.y + kMarkHalf, mark.position.z});
            ASSERT_TRUE(spot.inFront);
            const uint32_t p = PixelAt(spot);
            const int32_t own = reached ? Green(p) : Red(p);
            const int32_t other = reached ? Red(p) : Green(p);
            EXPECT_GT(own, other + 60)
                << "genre " << genre.genre << ", column " << column << ": " << Hex(p);
        }
    }

    // Past the land's right edge the top row shows the clear colour.
    int32_t pastTheLand = 0;
    std::string wrong;
    for (UINT x = 0; x < frameWidth; ++x) {
        float groundX = 0.0f;
        const bool meets = GroundUnder(static_cast<float>(x) + 0.5f, 0.5f, &groundX);
        if (meets && groundX < kLandRight + kPastTheEdge) {
            continue;
        }
        ++pastTheLand;
        const uint32_t p = pixels[x];
        if ((p & 0xFFFFFFu) != kLotClearColour && wrong.size() < 200) {
            wrong += " " + std::to_string(x) + ": " + Hex(p & 0xFFFFFFu);
        }
    }
    EXPECT_GT(pastTheLand, 0);
    EXPECT_EQ(wrong, "");
}

TEST_F(LotModePictures, TheHeadUpDisplayLiesOverTheStartView) {
    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("lot_mode_hud", {0, 0, 800, 600});
    // Below the top bar the lot shows as it does without the display.
    const std::vector<uint32_t> withDisplay = pixels;
    HideScreenSprites();
    ASSERT_TRUE(DrawOneFrame());
    int32_t changed = 0;
    for (size_t i = static_cast<size_t>(kTopBarBottom) * frameWidth; i < pixels.size(); ++i) {
        changed += (pixels[i] & 0xFFFFFFu) != (withDisplay[i] & 0xFFFFFFu) ? 1 : 0;
    }
    EXPECT_EQ(changed, 0);
    EXPECT_NE(withDisplay, pixels) << "no head-up display drawn";
}

}  // namespace
