// The device's front end through the null backend: what a frame draws and in
// which states, state blocks, reference counts, pools, Reset and device loss.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// The parameters for creating the device; the Reset tests start from the same set and change the
// size or mode. GetBackBufferHandsOutTheOneBackBuffer relies on the count of 2 when it asks for
// index 2.
D3DPRESENT_PARAMETERS WindowedParams() {
    D3DPRESENT_PARAMETERS p = NullDeviceParams(D3DFMT_D16);
    p.BackBufferCount = 2;
    return p;
}

// Gives each test a new device on the null backend, which records draws instead of showing them,
// plus helpers that make resources and read states.
class NullDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes Google Test skip the test body, so no test runs on a null
        // device.
        ASSERT_TRUE(
            null_.Create(WindowedParams(), D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED));
    }
    // Expects the last reference to go here, so a test must release the resources it makes or, if
    // it gives up the device itself, set the pointer to null.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    // ASSERT macros need a function that returns void, so a failed creation is reported here and
    // the null pointer still goes back to the caller. The caller owns the one reference.
    IDirect3DVertexBuffer8* MakeVertexBuffer(UINT bytes, DWORD fvf, D3DPOOL pool = D3DPOOL_MANAGED) {
        IDirect3DVertexBuffer8* vb = nullptr;
        EXPECT_EQ(device->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, fvf, pool, &vb), D3D_OK);
        return vb;
    }
    IDirect3DTexture8* MakeTexture(UINT size = 32) {
        IDirect3DTexture8* t = nullptr;
        EXPECT_EQ(device->CreateTexture(size, size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t), D3D_OK);
        return t;
    }
    DWORD RenderState(D3DRENDERSTATETYPE state) {
        // The filler matches no expected value, so a call that reports success without writing a
        // result is noticed.
        DWORD value = 0xDEADBEEF;
        EXPECT_EQ(device->GetRenderState(state, &value), D3D_OK);
        return value;
    }
    // Refers to the device's own list, which keeps growing across frames until PlatClearNullDraws
    // empties it.
    const std::vector<PlatNullDraw>& Draws() { return *PlatGetNullDraws(device); }

    DebugCapture debug;
    NullDeviceHolder null_;
    // Some tests release and remake the device themselves: these are the holder's.
    IDirect3D8*& d3d = null_.d3d;
    // Refers to the holder's pointer, so a device that a test creates or sets to null is also the
    // one that TearDown sees.
    IDirect3DDevice8*& device = null_.device;
};

TEST_F(NullDevice, StatesStartAtDirect3DDefaults) {
    struct Case {
        D3DRENDERSTATETYPE state;
        DWORD value;
    };
    const Case cases[] = {
        {D3DRS_ZENABLE, D3DZB_TRUE},
        {D3DRS_ZWRITEENABLE, TRUE},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_ALPHABLENDENABLE, FALSE},
        {D3DRS_ALPHATESTENABLE, FALSE},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHAREF, 0},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_FILLMODE, D3DFILL_SOLID},
        {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
        {D3DRS_LIGHTING, TRUE},
        {D3DRS_AMBIENT, 0},
        {D3DRS_NORMALIZENORMALS, FALSE},
        {D3DRS_COLORVERTEX, TRUE},
        {D3DRS_CLIPPING, TRUE},
        {D3DRS_ZBIAS, 0},
        {D3DRS_SPECULARENABLE, FALSE},
        {D3DRS_FOGENABLE, FALSE},
    };
    for (const Case& c : cases) EXPECT_EQ(RenderState(c.state), c.value) << "state " << c.state;

    struct StageCase {
        DWORD stage;
        D3DTEXTURESTAGESTATETYPE type;
        DWORD value;
    };
    // Stage 0 starts by multiplying texture and current colour, and stage 1 starts disabled.
    // Texture coordinate sets follow the stage number, so stage 1 begins with set 1.
    const StageCase stages[] = {
        {0, D3DTSS_COLOROP, D3DTOP_MODULATE},   {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
        {1, D3DTSS_COLOROP, D3DTOP_DISABLE},    {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
        {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},   {0, D3DTSS_COLORARG2, D3DTA_CURRENT},
        {0, D3DTSS_MINFILTER, D3DTEXF_POINT},   {0, D3DTSS_MIPFILTER, D3DTEXF_NONE},
        {0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP}, {1, D3DTSS_TEXCOORDINDEX, 1},
    };
    for (const StageCase& c : stages) {
        DWORD value = 0;
        EXPECT_EQ(device->GetTextureStageState(c.stage, c.type, &value), D3D_OK);
        EXPECT_EQ(value, c.value) << "stage " << c.stage << " state " << c.type;
    }
    D3DVIEWPORT8 vp{};
    // Nothing has set a viewport yet, so this is the default that covers the whole back buffer.
    ASSERT_EQ(device->GetViewport(&vp), D3D_OK);
    EXPECT_EQ(vp.Width, 800u);
    EXPECT_EQ(vp.Height, 600u);
    EXPECT_EQ(vp.MaxZ, 1.0f);
}

TEST_F(NullDevice, WithoutDepthBufferZEnableStartsFalse) {
    // The fixture's device goes first; CreateDevice then stores the new one in the same variable,
    // and TearDown releases that.
    device->Release();
    D3DPRESENT_PARAMETERS p = WindowedParams();
    p.EnableAutoDepthStencil = FALSE;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_REF, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);
    // The default follows EnableAutoDepthStencil: there is no depth buffer to test against, so the
    // state starts off and clearing depth is an error.
    EXPECT_EQ(RenderState(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_FALSE));
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
}

// Draws an indexed, lit mesh and then a blended, textured sprite in one scene, and compares the
// two records. The states change between the draws, so a record has to be a snapshot taken at its
// own draw.
TEST_F(NullDevice, AShortFrameRecordsItsDrawsWithTheirStates) {
    IDirect3DTexture8* glyphs = MakeTexture();
    // Two triangles of three vertices each, at the 28-byte stride used below.
    IDirect3DVertexBuffer8* sprite = MakeVertexBuffer(6 * 28, 0x144);
    IDirect3DVertexBuffer8* mesh = MakeVertexBuffer(4 * 32, 0x112);
    IDirect3DIndexBuffer8* indices = nullptr;
    ASSERT_EQ(device->CreateIndexBuffer(12, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices),
              D3D_OK);
    BYTE* data = nullptr;
    ASSERT_EQ(indices->Lock(0, 0, &data, 0), D3D_OK);
    // The two triangles share vertices 1 and 2, so four vertices are enough for six indices.
    const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(data, quad, sizeof(quad));
    ASSERT_EQ(indices->Unlock(), D3D_OK);

    // Values unlike the defaults, so that finding them in the record proves they reached the draw.
    D3DMATRIX world{};
    world._11 = world._22 = world._33 = 2.0f;
    world._44 = 1.0f;
    world._41 = 5.0f;
    D3DMATERIAL8 material{};
    material.Diffuse = {0.5f, 0.25f, 1.0f, 1.0f};
    D3DLIGHT8 sun{};
    sun.Type = D3DLIGHT_DIRECTIONAL;
    sun.Diffuse = {0.91f, 0.91f, 0.91f, 0.91f};
    sun.Direction = {0.5f, -0.5f, -0.5f};

    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    ASSERT_EQ(device->SetLight(0, &sun), D3D_OK);
    ASSERT_EQ(device->LightEnable(0, TRUE), D3D_OK);
    ASSERT_EQ(device->SetTransform(D3DTS_WORLD, &world), D3D_OK);
    ASSERT_EQ(device->SetMaterial(&material), D3D_OK);
    ASSERT_EQ(device->SetVertexShader(0x112), D3D_OK);
    ASSERT_EQ(device->SetStreamSource(0, mesh, 32), D3D_OK);
    ASSERT_EQ(device->SetIndices(indices, 0), D3D_OK);
    // The 0 and 4 give the range of vertices used, the next 0 the first index and the 2 the number
    // of triangles.
    ASSERT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), D3D_OK);

    // Set after the mesh was drawn; the first record must still show blending off and the depth
    // test on.
    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), D3D_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA), D3D_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA), D3D_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_ZENABLE, FALSE), D3D_OK);
    ASSERT_EQ(device->SetTexture(0, glyphs), D3D_OK);
    ASSERT_EQ(device->SetVertexShader(0x144), D3D_OK);
    ASSERT_EQ(device->SetStreamSource(0, sprite, 28), D3D_OK);
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    ASSERT_EQ(device->EndScene(), D3D_OK);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

    // The records are still there after Present. The check is fatal because the two entries are
    // indexed next.
    ASSERT_EQ(Draws().size(), 2u);
    const PlatNullDraw& lot = Draws()[0];
    EXPECT_TRUE(lot.indexed);
    EXPECT_TRUE(lot.inScene);
    EXPECT_EQ(lot.primitiveCount, 2u);
    EXPECT_EQ(lot.numVertices, 4u);
    EXPECT_EQ(lot.vertexShader, 0x112u);
    EXPECT_EQ(lot.streams[0], mesh);
    EXPECT_EQ(lot.indices, indices);
    // The glyph texture was bound only after this draw.
    EXPECT_EQ(lot.textures[0], nullptr);
    EXPECT_EQ(lot.world._41, 5.0f);
    EXPECT_EQ(lot.material.Diffuse.g, 0.25f);
    // Lists the numbers of the lights that were on, here light 0 alone.
    EXPECT_EQ(lot.enabledLights, std::vector<DWORD>{0});
    EXPECT_EQ(lot.renderStates[D3DRS_ZENABLE], static_cast<DWORD>(D3DZB_TRUE));
    EXPECT_EQ(lot.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(FALSE));

    const PlatNullDraw& text = Draws()[1];
    EXPECT_FALSE(text.indexed);
    EXPECT_EQ(text.vertexShader, 0x144u);
    EXPECT_EQ(text.streams[0], sprite);
    EXPECT_EQ(text.strides[0], 28u);
    EXPECT_EQ(text.textures[0], glyphs);
    EXPECT_EQ(text.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
    EXPECT_EQ(text.renderStates[D3DRS_SRCBLEND], static_cast<DWORD>(D3DBLEND_SRCALPHA));
    EXPECT_EQ(text.renderStates[D3DRS_ZENABLE], static_cast<DWORD>(D3DZB_FALSE));

    // Bindings are cleared before the resources they refer to are released.
    device->SetTexture(0, nullptr);
    device->SetStreamSource(0, nullptr, 0);
    device->SetIndices(nullptr, 0);
    glyphs->Release();
    sprite->Release();
    mesh->Release();
    indices->Release();
}

// The font's draw state set, recorded twice, captured and applied as a print does.
TEST_F(NullDevice, StateBlocksRecordCaptureAndApplyWhatWasSet) {
    IDirect3DTexture8* font = MakeTexture();
    IDirect3DTexture8* scene = MakeTexture();
    // Records the same states under a new token at each call. A failed ASSERT leaves just this
    // lambda, not the test around it.
    auto record = [&](DWORD* token) {
        ASSERT_EQ(device->BeginStateBlock(), D3D_OK);
        device->SetTexture(0, font);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHAREF, 8);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        ASSERT_EQ(device->EndStateBlock(token), D3D_OK);
    };
    DWORD saved = 0, draw = 0;
    record(&saved);
    record(&draw);
    // Equal recordings still give separate blocks, so capturing into one cannot change the other.
    EXPECT_NE(saved, draw);
    // Recording leaves the device as it was.
    EXPECT_EQ(RenderState(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    EXPECT_EQ(RenderState(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_TRUE));

    // The scene's own states.
    device->SetTexture(0, scene);
    // Differs from both the default 0 and the recorded 8, so the value read back later shows where
    // it came from.
    device->SetRenderState(D3DRS_ALPHAREF, 100);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    // Capture overwrites the recorded values with the device's present ones, for the states the
    // block holds: its alpha reference goes from 8 to 100. It has to come before the draw block is
    // applied, or the font's states would be saved in place of the scene's.
    ASSERT_EQ(device->CaptureStateBlock(saved), D3D_OK);
    ASSERT_EQ(device->ApplyStateBlock(draw), D3D_OK);
    EXPECT_EQ(RenderState(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(TRUE));
    EXPECT_EQ(RenderState(D3DRS_ALPHAREF), 8u);
    IDirect3DBaseTexture8* bound = nullptr;
    ASSERT_EQ(device->GetTexture(0, &bound), D3D_OK);
    EXPECT_EQ(bound, font);
    // GetTexture adds a reference for the caller, which has to be given back every time.
    bound->Release();
    // A state outside the block keeps its value.
    EXPECT_EQ(RenderState(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_NONE));

    ASSERT_EQ(device->ApplyStateBlock(saved), D3D_OK);
    EXPECT_EQ(RenderState(D3DRS_ALPHABLENDENABLE), static_cast<DWORD>(FALSE));
    // 100 is the captured value; the recorded one was 8 and the default is 0.
    EXPECT_EQ(RenderState(D3DRS_ALPHAREF), 100u);
    EXPECT_EQ(RenderState(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_TRUE));
    DWORD filter = 0;
    device->GetTextureStageState(0, D3DTSS_MINFILTER, &filter);
    EXPECT_EQ(filter, static_cast<DWORD>(D3DTEXF_LINEAR));
    ASSERT_EQ(device->GetTexture(0, &bound), D3D_OK);
    EXPECT_EQ(bound, scene);
    bound->Release();

    EXPECT_EQ(device->DeleteStateBlock(saved), D3D_OK);
    EXPECT_EQ(device->DeleteStateBlock(draw), D3D_OK);
    // A deleted token is refused rather than applied.
    EXPECT_EQ(device->ApplyStateBlock(saved), D3DERR_INVALIDCALL);
    device->SetTexture(0, nullptr);
    font->Release();
    scene->Release();
}

// A texture released while a state block still holds it is not freed under it.
TEST_F(NullDevice, StateBlockKeepsAReleasedTextureUsable) {
    IDirect3DTexture8* font = MakeTexture();
    DWORD block = 0;
    device->BeginStateBlock();
    device->SetTexture(0, font);
    device->EndStateBlock(&block);
    // The count covers the caller's references alone, so it reaches zero although the block still
    // holds the texture. The pointer must not be used directly after this.
    EXPECT_EQ(font->Release(), 0u);
    // Binds the texture through the block, and the draw below then uses it.
    ASSERT_EQ(device->ApplyStateBlock(block), D3D_OK);
    IDirect3DVertexBuffer8* vb = MakeVertexBuffer(6 * 28, 0x144);
    device->BeginScene();
    device->SetVertexShader(0x144);
    device->SetStreamSource(0, vb, 28);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    device->EndScene();
    // The released texture holds no reference on the device.
    device->SetStreamSource(0, nullptr, 0);
    vb->Release();
    // One reference from creation and one from this call make 2; anything still held by the
    // released texture or the block would show as 3.
    EXPECT_EQ(device->AddRef(), 2u);
    EXPECT_EQ(device->Release(), 1u);
    device->DeleteStateBlock(block);
}

TEST_F(NullDevice, ReleaseReportsAStillLiveTexture) {
    IDirect3DTexture8* texture = MakeTexture();
    // The device had two references, its creator's and the texture's, so one is left and the
    // pointer stays valid.
    EXPECT_EQ(device->Release(), 1u);  // the texture holds the device
    IDirect3DDevice8* owner = nullptr;
    ASSERT_EQ(texture->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device);
    // GetDevice added a reference for its caller, so the count went from 1 to 2 and is back at 1.
    EXPECT_EQ(owner->Release(), 1u);
    EXPECT_EQ(texture->Release(), 0u);  // and the device goes with it
    // The device is gone, and TearDown must not release it a second time.
    device = nullptr;
}

// Each failed Reset leaves the device not reset, with its old size and
// states, until a Reset that succeeds; the frame loop retries on that answer.
TEST_F(NullDevice, FailedResetLeavesTheDeviceNotResetUntilAGoodOne) {
    struct Case {
        const char* name;
        // A function rather than a ready pointer, because the resource must come from the device
        // as it is when its case begins, after the Reset that ended the case before.
        std::function<IDirect3DResource8*()> keep;  // alive during the first Reset; null: nothing
        BOOL windowed;                              // of the first Reset
        HRESULT answer;
        const char* line;  // in the debug output
    };
    const Case cases[] = {
        {"a default-pool clone", [&] { return MakeVertexBuffer(64, 0x112, D3DPOOL_DEFAULT); }, TRUE,
         D3DERR_DEVICELOST, "default-pool"},
        {"a held back buffer",
         [&]() -> IDirect3DResource8* {
             IDirect3DSurface8* back = nullptr;
             EXPECT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
             return back;
         },
         TRUE, D3DERR_DEVICELOST, "back buffer"},
        {"a bad mode (full screen at 640x480)", nullptr, FALSE, D3DERR_INVALIDCALL, "full-screen size"},
    };
    // Both are in the managed pool and live through every Reset in the loop, which shows that they
    // do not stand in its way.
    IDirect3DTexture8* managed = MakeTexture();
    IDirect3DVertexBuffer8* vb = MakeVertexBuffer(6 * 28, 0x144);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debug.clear();
        D3DVIEWPORT8 before{};
        device->GetViewport(&before);
        // The good Reset switches to the other size: from 800x600 to 640x480, back again in the
        // second case and down once more in the third. The viewport check after it can then tell
        // the new size from the old.
        const UINT width = before.Width == 800 ? 640 : 800;
        const UINT height = width == 800 ? 600 : 480;
        // A marker that is not the default: it must outlast the failed Reset and go back to 0 with
        // the good one.
        ASSERT_EQ(device->SetRenderState(D3DRS_ALPHAREF, 8), D3D_OK);
        IDirect3DResource8* kept = c.keep ? c.keep() : nullptr;
        D3DPRESENT_PARAMETERS p = WindowedParams();
        p.BackBufferWidth = 640;
        p.BackBufferHeight = 480;
        // With full screen asked for, 640x480 fails because the adapter offers 800x600 alone; in a
        // window the size is fine and the kept resource is the obstacle.
        p.Windowed = c.windowed;
        EXPECT_EQ(device->Reset(&p), c.answer);
        EXPECT_NE(debug.text().find(c.line), std::string::npos) << debug.text();
        EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
        // Not reset: the old size and states stand, and nothing is drawn or presented.
        D3DVIEWPORT8 vp{};
        device->GetViewport(&vp);
        EXPECT_EQ(vp.Width, before.Width);
        EXPECT_EQ(RenderState(D3DRS_ALPHAREF), 8u);
        // Empties the list, so that any record found below comes from this draw.
        PlatClearNullDraws(device);
        device->BeginScene();
        device->SetVertexShader(0x144);
        device->SetStreamSource(0, vb, 28);
        // Drawing still reports success, so the frame code needs no special path for a lost
        // device; the empty list shows that nothing was drawn.
        EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
        device->EndScene();
        EXPECT_TRUE(Draws().empty());
        // Present says the device is lost where TestCooperativeLevel says it can be reset; a
        // caller has to ask the latter to know when to try.
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
        if (kept) {
            // A retry while it still lives fails the same way.
            EXPECT_EQ(device->Reset(&p), c.answer);
            EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
            // The caller held the last reference, so the obstacle is gone before the good Reset.
            EXPECT_EQ(kept->Release(), 0u);
        }

        D3DPRESENT_PARAMETERS good = WindowedParams();
        good.BackBufferWidth = width;
        good.BackBufferHeight = height;
        // Fatal on failure, because the next case has to start from a working device.
        ASSERT_EQ(device->Reset(&good), D3D_OK);
        EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
        device->GetViewport(&vp);
        EXPECT_EQ(vp.Width, width);
        EXPECT_EQ(RenderState(D3DRS_ALPHAREF), 0u);  // Reset forgets states
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    }
    D3DSURFACE_DESC level{};
    EXPECT_EQ(managed->GetLevelDesc(0, &level), D3D_OK);  // managed resources survive
    // The last case left the vertex buffer bound to stream 0.
    device->SetStreamSource(0, nullptr, 0);
    EXPECT_EQ(vb->Release(), 0u);
    EXPECT_EQ(managed->Release(), 0u);
}

TEST_F(NullDevice, GetBackBufferHandsOutTheOneBackBuffer) {
    IDirect3DSurface8* first = nullptr;
    IDirect3DSurface8* second = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &first), D3D_OK);
    ASSERT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &second), D3D_OK);
    EXPECT_EQ(first, second);
    // Two calls handed out two references to one object, so a third makes 3.
    EXPECT_EQ(first->AddRef(), 3u);
    EXPECT_EQ(first->Release(), 2u);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(first->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Width, 800u);
    EXPECT_EQ(desc.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(desc.Pool, D3DPOOL_DEFAULT);
    // While handed out it keeps the device.
    EXPECT_EQ(device->AddRef(), 3u);
    // The device counts its creator and one for the back buffer, however often that was handed
    // out; with the AddRef just above that made 3.
    EXPECT_EQ(device->Release(), 2u);
    EXPECT_EQ(first->Release(), 1u);
    // Both pointers lead to the same object, so this is its last reference, and the device's extra
    // one goes with it.
    EXPECT_EQ(second->Release(), 0u);

    // Back buffer 2 does not exist: the pointer is emptied.
    IDirect3DSurface8* none = first;
    // The pointer starts out as the old address, so finding null afterwards proves that the
    // failing call wrote to it.
    EXPECT_EQ(device->GetBackBuffer(2, D3DBACKBUFFER_TYPE_MONO, &none), D3DERR_INVALIDCALL);
    EXPECT_EQ(none, nullptr);

    // After a Reset it describes the new size.
    D3DPRESENT_PARAMETERS p = WindowedParams();
    p.BackBufferWidth = 640;
    p.BackBufferHeight = 480;
    // Possible because both references were given back above; a back buffer still held makes Reset
    // fail.
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    ASSERT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &first), D3D_OK);
    first->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 640u);
    EXPECT_EQ(desc.Height, 480u);
    EXPECT_EQ(first->Release(), 0u);
}

// On the manual clock a wait shows as time moved by Sleep.
TEST_F(NullDevice, PresentsWaitForTheRefreshOnlyWhilePacedAndEarly) {
    constexpr uint64_t kMs = 1'000'000;
    struct Case {
        const char* name;
        bool pacing;
        uint64_t gap;  // between Presents, the frame's own time
        // The bounds, in nanoseconds, for the total of the three waits.
        uint64_t leastWait, mostWait;
    };
    // Four Presents: three waits of one 60 Hz refresh (16.7 ms) each.
    const Case cases[] = {
        {"pacing off", false, 0, 0, 0},
        {"paced, frames with no time of their own", true, 0, 48 * kMs, 51 * kMs},
        {"paced, frames slower than the display", true, 20 * kMs, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatUseManualClock(1000 * 1000 * kMs);
        PlatSetPresentPacing(c.pacing);
        const uint64_t start = PlatNowNanoseconds();
        for (int i = 0; i < 4; ++i) {
            // The gap comes before each Present except the first, three times in all.
            if (i > 0) PlatAdvanceManualClock(c.gap);
            EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        }
        // Takes the frames' own time away and leaves what Present slept: with 20 ms gaps, 60 ms
        // passed and 60 are subtracted, giving 0.
        const uint64_t waited = PlatNowNanoseconds() - start - 3 * c.gap;
        // Pacing and clock are settings of the platform, not of this device, so they are put back
        // before the checks and before the next case.
        PlatSetPresentPacing(false);
        PlatUseRealClock();
        EXPECT_GE(waited, c.leastWait);
        EXPECT_LE(waited, c.mostWait);
    }
}

TEST_F(NullDevice, LostDeviceIsRecoveredByReset) {
    IDirect3DTexture8* managed = MakeTexture();
    // Puts the device into the lost state by hand. It goes from lost, through not reset, to
    // working, and a Reset succeeds only from the second step on.
    PlatSetDeviceLost(device, D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    D3DPRESENT_PARAMETERS p = WindowedParams();
    // Too early: while the device is still lost, a Reset gives the same answer as Present.
    EXPECT_EQ(device->Reset(&p), D3DERR_DEVICELOST);
    // Draws while lost succeed and draw nothing.
    IDirect3DVertexBuffer8* vb = MakeVertexBuffer(6 * 28, 0x144);
    // The buffer was made while the device was lost, so creating managed resources keeps working
    // in that state.
    device->BeginScene();
    device->SetVertexShader(0x144);
    device->SetStreamSource(0, vb, 28);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    device->EndScene();
    EXPECT_TRUE(Draws().empty());

    PlatSetDeviceLost(device, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    // The texture and the buffer are both alive here but managed, so they do not block the Reset.
    EXPECT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    vb->Release();
    managed->Release();
}

TEST_F(NullDevice, LocksWorkOnTheSystemMemoryCopy) {
    IDirect3DTexture8* t = nullptr;
    // A level count of 0 asks for the full chain. Each level halves both sides but never below 1:
    // 64x16, 32x8, 16x4, 8x2, 4x1, 2x1, 1x1.
    ASSERT_EQ(device->CreateTexture(64, 16, 0, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED, &t), D3D_OK);
    EXPECT_EQ(t->GetLevelCount(), 7u);  // 64x16 down to 1x1
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(t->GetLevelDesc(2, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 16u);
    EXPECT_EQ(desc.Height, 4u);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(t->LockRect(0, &locked, nullptr, D3DLOCK_NOSYSLOCK), D3D_OK);
    // 64 texels of 2 bytes with no padding, which is why the texel at row 3, column 5 can be
    // reached as 64 * 3 + 5.
    EXPECT_EQ(locked.Pitch, 128);
    static_cast<uint16_t*>(locked.pBits)[64 * 3 + 5] = 0xFFDF;
    EXPECT_EQ(t->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL);  // already locked
    ASSERT_EQ(t->UnlockRect(0), D3D_OK);
    ASSERT_EQ(t->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Read through a second lock, so the texel was kept after the first one ended.
    EXPECT_EQ(static_cast<uint16_t*>(locked.pBits)[64 * 3 + 5], 0xFFDF);
    t->UnlockRect(0);
    // The level is no longer locked, so one unlock too many is an error.
    EXPECT_EQ(t->UnlockRect(0), D3DERR_INVALIDCALL);
    t->Release();

    IDirect3DVertexBuffer8* vb = MakeVertexBuffer(100, 0);
    BYTE* p = nullptr;
    // 90 + 20 = 110 bytes, and the buffer has 100.
    EXPECT_EQ(vb->Lock(90, 20, &p, 0), D3DERR_INVALIDCALL);  // past the end
    // A size of 0 locks from the offset to the end. The pointer starts at byte 90, so p[9] is byte
    // 99, the last one, which the next lock reads as p[99].
    ASSERT_EQ(vb->Lock(90, 0, &p, D3DLOCK_DISCARD), D3D_OK);
    p[9] = 42;
    ASSERT_EQ(vb->Unlock(), D3D_OK);
    ASSERT_EQ(vb->Lock(0, 0, &p, 0), D3D_OK);
    EXPECT_EQ(p[99], 42);
    vb->Unlock();
    vb->Release();
}

TEST_F(NullDevice, VertexShadersBindTwoStreamsByHandle) {
    // Registers 0 to 2 read from stream 0 and 3 to 5 from stream 1. Two three-float fields and one
    // two-float field take 12 + 12 + 8 = 32 bytes, the stride set for both streams.
    const DWORD morph[] = {D3DVSD_STREAM(0),
                           D3DVSD_REG(0, D3DVSDT_FLOAT3),
                           D3DVSD_REG(1, D3DVSDT_FLOAT3),
                           D3DVSD_REG(2, D3DVSDT_FLOAT2),
                           D3DVSD_STREAM(1),
                           D3DVSD_REG(3, D3DVSDT_FLOAT3),
                           D3DVSD_REG(4, D3DVSDT_FLOAT3),
                           D3DVSD_REG(5, D3DVSDT_FLOAT2),
                           D3DVSD_END()};
    // The smallest program accepted here: the version token followed directly by the end token.
    const DWORD tokens[] = {D3DVS_VERSION(1, 1), 0x0000FFFF};
    DWORD handle = 0;
    ASSERT_EQ(device->CreateVertexShader(morph, tokens, &handle, 0), D3D_OK);
    // SetVertexShader takes either a handle or a fixed vertex format, and the low bit, unused in
    // the formats, tells them apart.
    EXPECT_EQ(handle & 1u, 1u);
    const float blend[4] = {0.75f, 0.25f, 0.0f, 0.0f};
    ASSERT_EQ(device->SetVertexShaderConstant(8, blend, 1), D3D_OK);
    // Two registers from 95 would also write 96, one past the last.
    EXPECT_EQ(device->SetVertexShaderConstant(95, blend, 2), D3DERR_INVALIDCALL);
    float back[4] = {};
    device->GetVertexShaderConstant(8, back, 1);
    EXPECT_EQ(back[1], 0.25f);

    IDirect3DVertexBuffer8* frame0 = MakeVertexBuffer(3 * 32, 0x112);
    IDirect3DVertexBuffer8* frame1 = MakeVertexBuffer(3 * 32, 0x112);
    device->BeginScene();
    ASSERT_EQ(device->SetVertexShader(handle), D3D_OK);
    device->SetStreamSource(0, frame0, 32);
    // The declaration reads from stream 1 too, so the draw is refused until that stream has a
    // buffer.
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);  // stream 1 unset
    device->SetStreamSource(1, frame1, 32);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
    device->EndScene();
    // The refused draw left no record, so the one entry is the draw with both streams set.
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].vertexShader, handle);
    EXPECT_EQ(Draws()[0].streams[1], frame1);

    EXPECT_EQ(device->DeleteVertexShader(handle), D3D_OK);
    // The handle was still the current shader when it was deleted; setting it again is refused.
    EXPECT_EQ(device->SetVertexShader(handle), D3DERR_INVALIDCALL);
    device->SetStreamSource(0, nullptr, 0);
    device->SetStreamSource(1, nullptr, 0);
    frame0->Release();
    frame1->Release();
}

}  // namespace
