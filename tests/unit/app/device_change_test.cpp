// A device re-creation on the null device with the generated media: the
// device dialog's choice and the fall-back to a windowed device both give the
// new device the picture the old one showed, the cursor included.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/device_dialog.h"
#include "app/game_app.h"
#include "app_test_support.h"
#include "core/timer.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "platform/base/win_base.h"
#include "platform/win/controls.h"
#include "ui/modes.h"
#include "unit/anim/anim_fixture.h"

namespace {

// Draws a frame, has the game replace its device, draws another frame and expects the same list of
// draws. SetUp lists the devices, BuildPicture opens one and fills the fixed slots below, and
// ExpectSamePictureAfter runs the change a test hands it between two calls of DrawFrameAndMesh.
// Nearly everything lives in the global g_app, so the slots and the order of these steps matter.
// The clock is a manual one, which keeps both frames independent of real time.
constexpr uint64_t kSecond = 1'000'000'000;
constexpr int32_t kTextSlot = 5;
constexpr int32_t kStorePictureSlot = 6;
constexpr int32_t kOwnPictureSlot = 7;
constexpr int32_t kMeshSlot = 0;
constexpr int32_t kHolderSlot = 1;
constexpr int32_t kAnimSlot = 2;

// One draw: whose texture it showed, its triangles and vertex format.
struct DrawnItem {
    // A role such as "font" and not a pointer, since the new device has textures of its own and
    // addresses could not be compared across the change.
    std::string texture;
    UINT primitiveCount;
    DWORD vertexShader;
    bool operator==(const DrawnItem&) const = default;
};

// Lets a failed comparison print its draws. The stream keeps std::hex once set, so std::dec is put
// back for the counts that follow.
std::ostream& operator<<(std::ostream& out, const DrawnItem& item) {
    return out << item.texture << "/" << item.primitiveCount << "/0x" << std::hex << item.vertexShader << std::dec;
}

class DeviceChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        // The manual clock is in place before the timer starts, so the timer's first reading
        // already comes from it.
        PlatUseManualClock(1024 * kSecond);
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_ELAPSED);
        folder_.CopyStartMedia();
        folder_.WriteStoreList();
        CONSTRUCT_GAME_APP();
        g_app.direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        // The list has to exist before BuildPicture opens a device. The two are separate steps so
        // that a test can alter an entry in between, as the fall-back test does.
        ASSERT_EQ(g_app.ListAdaptersAndModes(), 0);
        g_app.clientRect = {0, 0, 800, 600};
        g_app.windowRect = g_app.clientRect;
        g_mode = MODE_MAIN_MENU;
    }

    // The animation buffers belong to the device, so they are freed before Direct3D is torn down,
    // and the game object goes after both.
    void TearDown() override {
        PlatSetDialogScript(nullptr, nullptr);
        FREE_ANIMATIONS();
        g_modeReady = 0;
        g_app.TearDownDirect3D();
        DESTROY_GAME_APP();
        PlatUseRealClock();
    }

    // The device, the store, a text, a store picture, a picture of its own and
    // the pointing cursor, as a screen of the game would have them.
    void BuildPicture() {
        ASSERT_EQ(g_app.OpenDevice(), 0);
        g_app.ready = 1;
        g_app.MakeCursorSprites();
        g_app.SelectCursor(CURSOR_POINT);
        // Counting from zero puts the two lines of store.txt in known slots: the mesh in 0
        // (kMeshSlot) and the texture in 1 (kHolderSlot).
        g_app.resourceCount = 0;
        g_loadListsLeft = 1;
        ASSERT_EQ(g_app.LoadResourceList("store.txt", 0, 0), 0);
        ASSERT_EQ(g_app.resourceCount, 2);
        CSpriteObject* text = g_app.sprites[kTextSlot];
        text->AttachFont(g_app.device, &g_app.caps, g_app.fonts[FONT_F], 1, 1);
        text->BuildShadowText(100.0f, 50.0f, "Hi");
        CSpriteObject* storePicture = g_app.sprites[kStorePictureSlot];
        // This picture and the next come from the same file, but this one has to show the store's
        // texture and the other a texture of its own. The frame check tells them apart as "store"
        // and "own".
        storePicture->LoadImage(g_app.device, &g_app.caps, "interface\\go.tga", 1, {0, 32, 32, 0}, 32, 32, 1, 1);
        storePicture->PlaceAt(300.0f, 200.0f);
        CSpriteObject* ownPicture = g_app.sprites[kOwnPictureSlot];
        ownPicture->LoadImage(g_app.device, &g_app.caps, "interface\\go.tga", 0, {0, 32, 32, 0}, 32, 32, 0, 1);
        ownPicture->PlaceScaled(400.0f, 300.0f, 2.0f);
        // An animation of the store's mesh: its frame buffers are the
        // device's too.
        AnxSpec anx;
        // The animation gets as many vertices as the mesh it is loaded for.
        anx.vertexCount = g_app.resources[kMeshSlot]->vertexCount;
        const std::vector<uint8_t> bytes = anx.Bytes();
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before LOAD_ANX reads it.
        std::ofstream("walk.anx", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(LOAD_ANX("walk.anx", kMeshSlot, kAnimSlot), 1);
        g_modeReady = 1;
    }

    // Names the textures the picture is made of, on whatever device is current.
    std::string TextureName(const IDirect3DBaseTexture8* texture) const {
        // Built anew on each call, so the names follow the textures of the current device. Two
        // roles sharing one texture would lose one of the names, and the check of the drawn frame
        // would then fail.
        const std::map<const IDirect3DBaseTexture8*, std::string> names = {
            {g_app.fonts[FONT_F]->texture, "font"},
            {g_app.resources[kHolderSlot]->textures[0], "store"},
            {g_app.sprites[kOwnPictureSlot]->texture, "own"},
            {g_app.cursorSprites[CURSOR_ARROW]->texture, "arrow"},
            {g_app.cursorSprites[CURSOR_POINT]->texture, "point"},
        };
        if (texture == nullptr) {
            return "none";
        }
        const auto found = names.find(texture);
        return found != names.end() ? found->second : "unknown";
    }

    // One whole frame of the game and the store's mesh drawn after it.
    std::vector<DrawnItem> DrawFrameAndMesh() {
        // Draws add up on the device, so the list is emptied first and holds this frame alone.
        PlatClearNullDraws(g_app.device);
        // A step of 40,000,000 clock units, a 25th of a second, the same for both frames.
        PlatAdvanceManualClock(kSecond / 25);
        EXPECT_EQ(g_app.StepFrame(), 0);
        CMeshObject* mesh = g_app.resources[kMeshSlot];
        // The mesh is drawn in a scene of its own after the game's frame, which makes it the last
        // item in the list.
        g_app.device->BeginScene();
        EXPECT_EQ(mesh->ApplyMaterial(g_app.device), 0);
        EXPECT_EQ(mesh->DrawClone(), 0);
        g_app.device->EndScene();
        std::vector<DrawnItem> drawn;
        // Pointers are turned into names here, while the textures they refer to are still the
        // current ones.
        for (const PlatNullDraw& draw : *PlatGetNullDraws(g_app.device)) {
            drawn.push_back({TextureName(draw.textures[0]), draw.primitiveCount, draw.vertexShader});
        }
        return drawn;
    }

    // Every part of the picture is loaded on the current device.
    void ExpectLoadedOnTheDevice() const {
        for (const CBitmapFont* font : g_app.fonts) {
            EXPECT_EQ(font->device, g_app.device);
            EXPECT_NE(font->texture, nullptr);
        }
        for (int32_t slot : {kTextSlot, kStorePictureSlot, kOwnPictureSlot}) {
            const CSpriteObject* sprite = g_app.sprites[slot];
            EXPECT_EQ(sprite->device, g_app.device) << slot;
            EXPECT_NE(sprite->vertexBuffer, nullptr) << slot;
        }
        // The text sprite holds a pointer to the font's texture, so it must have been moved to the
        // texture the font has now.
        EXPECT_EQ(g_app.sprites[kTextSlot]->fontTexture, g_app.fonts[FONT_F]->texture);
        for (const CSpriteObject* cursor : g_app.cursorSprites) {
            EXPECT_EQ(cursor->device, g_app.device);
            EXPECT_NE(cursor->texture, nullptr);
        }
        EXPECT_EQ(g_app.currentCursor, CURSOR_POINT);
        EXPECT_EQ(g_app.cursorSprites[CURSOR_POINT]->shown, 1);
        EXPECT_EQ(g_app.cursorSprites[CURSOR_ARROW]->shown, 0);
        const CMeshObject* mesh = g_app.resources[kMeshSlot];
        EXPECT_NE(mesh->clone, nullptr);
        EXPECT_NE(mesh->vertexBuffer, nullptr);
        EXPECT_GT(mesh->vertexCount, 0);
        EXPECT_NE(g_app.resources[kHolderSlot]->textures[0], nullptr);
        EXPECT_EQ(g_app.resourceCount, 2);
        for (int32_t shader = 0; shader < SHADER_FILE_COUNT; ++shader) {
            EXPECT_NE(g_vertexShaders[shader], 0u) << shader;
        }
        for (int32_t f = 0; f < 2; ++f) {
            // Stops the test on null, since the buffer is used just below.
            IDirect3DVertexBuffer8* frame = g_anxFrameBuffers[f][kAnimSlot];
            ASSERT_NE(frame, nullptr) << f;
            IDirect3DDevice8* owner = nullptr;
            ASSERT_EQ(frame->GetDevice(&owner), D3D_OK);
            EXPECT_EQ(owner, g_app.device) << f;
            // GetDevice added a reference, which is given back here so that the device's count is
            // as before.
            owner->Release();
            EXPECT_EQ(g_anxFrames[f][kAnimSlot][0].x, AnxSpec::Position(f, 0, 0)) << f;
        }
    }

    // The hit rectangles of the three screen sprites.
    static std::vector<std::vector<int32_t>> HitRects() {
        // Plain vectors can be compared and printed by the test library without any operators for
        // SpriteHitRect.
        std::vector<std::vector<int32_t>> rects;
        for (int32_t slot : {kTextSlot, kStorePictureSlot, kOwnPictureSlot}) {
            const SpriteHitRect& rect = g_app.sprites[slot]->hitRect;
            rects.push_back({rect.left, rect.top, rect.right, rect.bottom});
        }
        return rects;
    }

    // Runs the change from the hardware device to the reference device and
    // compares the frames drawn before and after it.
    void ExpectSamePictureAfter(const std::function<void()>& change) {
        const int32_t windowedBefore = g_app.windowed;
        const std::vector<std::vector<int32_t>> hitRects = HitRects();
        std::vector<DrawnItem> before = DrawFrameAndMesh();
        // Both tests must start on the hardware device, or arriving at the reference device below
        // would prove nothing.
        ASSERT_EQ(g_app.caps.DeviceType, D3DDEVTYPE_HAL);

        MessageBoxRecorder boxes;
        change();
        // The text after << is evaluated only when the check fails, so boxes[0] is never read from
        // an empty list.
        ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
        ASSERT_NE(g_app.device, nullptr);
        EXPECT_EQ(g_app.caps.DeviceType, D3DDEVTYPE_REF);
        // The change has to switch between window and full screen as well, because the cursor
        // handling below counts on exactly one of the two frames being full screen.
        EXPECT_NE(g_app.windowed, windowedBefore);
        EXPECT_EQ(g_app.ready, 1);
        ExpectLoadedOnTheDevice();
        EXPECT_EQ(HitRects(), hitRects);

        std::vector<DrawnItem> after = DrawFrameAndMesh();
        // The software cursor is drawn in full screen only, as the frame's
        // last sprite, before the mesh.
        std::vector<DrawnItem>& fullScreen = g_app.windowed ? before : after;
        // Text, two pictures, cursor and mesh make five, with the cursor at index 3. Stopping on
        // another count also keeps the erase below in range.
        ASSERT_EQ(fullScreen.size(), 5u);
        EXPECT_EQ(fullScreen[3], (DrawnItem{"point", 2, SCREEN_VERTEX_FVF}));
        fullScreen.erase(fullScreen.begin() + 3);
        EXPECT_EQ(after, before);
        // The text with its shadow, the two pictures and the mesh.
        ASSERT_EQ(after.size(), 4u);
        // Eight triangles: two letters of "Hi", two triangles each, once for the text and once for
        // its shadow.
        EXPECT_EQ(after[0], (DrawnItem{"font", 8, SCREEN_VERTEX_FVF}));
        EXPECT_EQ(after[1], (DrawnItem{"store", 2, SCREEN_VERTEX_FVF}));
        EXPECT_EQ(after[2], (DrawnItem{"own", 2, SCREEN_VERTEX_FVF}));
        EXPECT_GT(after[3].primitiveCount, 0u);
    }

    TempWorkingFolder folder_;
};

TEST_F(DeviceChangeTest, DeviceDialogChoiceShowsThePictureOnTheNewDevice) {
    BuildPicture();
    PlatSetDialogScript(
        [](HWND dialog, void*) {
            // Entry 1 is the reference device; with the full-screen click it changes both things
            // ExpectSamePictureAfter looks for.
            PlatPickComboItem(GetDlgItem(dialog, IDC_DEVICE_COMBO), 1);
            PlatClickControl(GetDlgItem(dialog, IDC_FULLSCREEN));
            PlatClickControl(GetDlgItem(dialog, IDOK));
        },
        nullptr);
    ExpectSamePictureAfter([] { g_app.HandleMessage(nullptr, WM_COMMAND, MAKEWPARAM(IDM_CHANGE_DEVICE, 1), 0); });
    EXPECT_EQ(g_app.windowed, 0);
}

TEST_F(DeviceChangeTest, FallBackToAWindowedDeviceShowsThePictureOnTheNewDevice) {
    // The hardware device is made unable to draw in a window and starts in full screen. Leaving
    // full screen then forces the game onto the reference device. This must come before
    // BuildPicture, which opens the device with these settings.
    DeviceInfo& hardware = g_app.adapters[0].devices[0];
    hardware.canRenderWindowed = 0;
    hardware.windowed = 0;
    g_app.windowed = 0;
    BuildPicture();
    ExpectSamePictureAfter(
        [] { g_app.HandleMessage(nullptr, WM_COMMAND, MAKEWPARAM(IDM_TOGGLE_FULLSCREEN, 1), 0); });
    EXPECT_EQ(g_app.windowed, 1);
}

}  // namespace
