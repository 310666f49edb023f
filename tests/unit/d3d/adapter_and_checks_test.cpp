// The fixed adapter table, the capabilities, and the refusals of calls and
// values the game never makes (each with a line on the debugger output).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// Walks the queries an application makes before it creates a device: adapter, display modes,
// device types, depth formats and capabilities. The answers come from a table, so exact values can
// be expected on any machine.
TEST(Adapter, EnumerationComesFromTheFixedTable) {
    IDirect3D8* d3d = Direct3DCreate8(120);
    ASSERT_NE(d3d, nullptr);
    EXPECT_EQ(d3d->GetAdapterCount(), 1u);
    D3DADAPTER_IDENTIFIER8 id{};
    ASSERT_EQ(d3d->GetAdapterIdentifier(0, 0, &id), D3D_OK);
    EXPECT_GT(std::string(id.Description).size(), 0u);
    D3DDISPLAYMODE desktop{};
    ASSERT_EQ(d3d->GetAdapterDisplayMode(0, &desktop), D3D_OK);
    EXPECT_EQ(desktop.Format, D3DFMT_X8R8G8B8);
    // A fatal check, because the loop below relies on there being exactly two modes.
    ASSERT_EQ(d3d->GetAdapterModeCount(0), 2u);
    D3DDISPLAYMODE mode{};
    bool seen16 = false, seen32 = false;
    for (UINT i = 0; i < 2; ++i) {
        ASSERT_EQ(d3d->EnumAdapterModes(0, i, &mode), D3D_OK);
        EXPECT_EQ(mode.Width, 800u);
        EXPECT_EQ(mode.Height, 600u);
        // The flags collect the two formats without fixing the order in which they are listed.
        seen16 |= mode.Format == D3DFMT_R5G6B5;
        seen32 |= mode.Format == D3DFMT_X8R8G8B8;
    }
    EXPECT_TRUE(seen16 && seen32);

    // Neither the device type nor windowed mode changes the answer; the format alone decides, and
    // the palette format is turned down.
    for (D3DDEVTYPE type : {D3DDEVTYPE_HAL, D3DDEVTYPE_REF}) {
        for (BOOL windowed : {TRUE, FALSE}) {
            EXPECT_EQ(d3d->CheckDeviceType(0, type, D3DFMT_R5G6B5, D3DFMT_R5G6B5, windowed), D3D_OK);
            EXPECT_EQ(d3d->CheckDeviceType(0, type, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, windowed), D3D_OK);
            EXPECT_EQ(d3d->CheckDeviceType(0, type, D3DFMT_P8, D3DFMT_P8, windowed), D3DERR_NOTAVAILABLE);
        }
    }
    struct DepthCase {
        D3DFORMAT format;
        bool offered;
    };
    const DepthCase depths[] = {{D3DFMT_D16, true},          {D3DFMT_D24S8, true},  {D3DFMT_D24X8, true},
                                {D3DFMT_D32, true},          {D3DFMT_D15S1, false}, {D3DFMT_D24X4S4, false},
                                {D3DFMT_D16_LOCKABLE, false}};
    for (const DepthCase& c : depths) {
        // The format query and the depth match must agree on a format, so one expected answer
        // serves both.
        HRESULT want = c.offered ? D3D_OK : D3DERR_NOTAVAILABLE;
        EXPECT_EQ(d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_R5G6B5, D3DUSAGE_DEPTHSTENCIL,
                                         D3DRTYPE_SURFACE, c.format),
                  want)
            << c.format;
        EXPECT_EQ(d3d->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, c.format),
                  want)
            << c.format;
    }
    D3DCAPS8 caps{};
    ASSERT_EQ(d3d->GetDeviceCaps(0, D3DDEVTYPE_REF, &caps), D3D_OK);
    // The capabilities name the device type that was asked for, here the reference device, not a
    // fixed one.
    EXPECT_EQ(caps.DeviceType, D3DDEVTYPE_REF);
    EXPECT_TRUE(caps.Caps2 & D3DCAPS2_CANRENDERWINDOWED);
    EXPECT_TRUE(caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT);
    EXPECT_TRUE(caps.DevCaps & D3DDEVCAPS_PUREDEVICE);
    EXPECT_EQ(caps.VertexShaderVersion, D3DVS_VERSION(1, 1));
    EXPECT_EQ(caps.MaxTextureBlendStages, 2u);
    EXPECT_EQ(caps.MaxTextureWidth, 2048u);
    EXPECT_EQ(caps.MaxTextureHeight, 2048u);
    EXPECT_TRUE(caps.TextureCaps & D3DPTEXTURECAPS_POW2);
    EXPECT_TRUE(caps.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL);
    // Zero shows that the queries above left no reference behind on the interface.
    EXPECT_EQ(d3d->Release(), 0u);
    // The argument is the SDK version the caller was built with; an unknown one gives null instead
    // of an interface.
    EXPECT_EQ(Direct3DCreate8(999), nullptr);
}

// Makes a fresh null device for each test, so that a refused call can be checked by its return
// code and by the line it writes to the debugger output.
class Refusals : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed first, so Windowed stays FALSE: this is a full-screen device, and 800x600 in a
        // 16-bit format is one of the modes the adapter lists.
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = 800;
        p.BackBufferHeight = 600;
        p.BackBufferFormat = D3DFMT_R5G6B5;
        p.SwapEffect = D3DSWAPEFFECT_FLIP;
        p.EnableAutoDepthStencil = TRUE;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        p.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_ONE;
        ASSERT_TRUE(null_.Create(p, D3DCREATE_PUREDEVICE | D3DCREATE_HARDWARE_VERTEXPROCESSING));
    }
    // A resource that a test forgot to release would keep the device's count above zero and fail
    // here.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }
    // The call was refused with a debug line.
    void ExpectRefused(HRESULT hr, const char* what) {
        EXPECT_EQ(hr, D3DERR_INVALIDCALL) << what;
        EXPECT_NE(lines.text().find("Direct3D: "), std::string::npos) << what;
        // Cleared so that the next refusal has to write its own line and cannot pass on this one.
        lines.clear();
    }

    DebugCapture lines;
    NullDeviceHolder null_;
    // Binds to a member of null_, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    IDirect3DDevice8*& device = null_.device;
};

TEST_F(Refusals, StatesAndValuesOutsideTheGamesUse) {
    struct Case {
        D3DRENDERSTATETYPE state;
        DWORD value;
    };
    // Most entries are real Direct3D values that this device does not carry out. Others are out of
    // range: a depth bias goes up to 16, an alpha reference up to 255, and 250 is no render state
    // at all.
    const Case refused[] = {
        {D3DRS_FOGENABLE, TRUE},
        {D3DRS_SPECULARENABLE, TRUE},
        {D3DRS_STENCILENABLE, TRUE},
        {D3DRS_FILLMODE, D3DFILL_POINT},
        {D3DRS_SHADEMODE, D3DSHADE_FLAT},
        {D3DRS_ZBIAS, 17},
        {D3DRS_ALPHAREF, 256},
        {D3DRS_SRCBLEND, D3DBLEND_BOTHSRCALPHA},
        {D3DRS_CLIPPLANEENABLE, 1},
        {D3DRS_VERTEXBLEND, 1},
        {D3DRS_LASTPIXEL, FALSE},
        {D3DRS_EDGEANTIALIAS, TRUE},
        {D3DRS_INDEXEDVERTEXBLENDENABLE, TRUE},
        {D3DRS_ALPHAFUNC, D3DCMP_NOTEQUAL},
        {D3DRS_ALPHAFUNC, D3DCMP_LESS},
        {D3DRS_ALPHAFUNC, D3DCMP_EQUAL},
        {D3DRS_ALPHAFUNC, D3DCMP_LESSEQUAL},
        {static_cast<D3DRENDERSTATETYPE>(250), 0},
    };
    for (const Case& c : refused) ExpectRefused(device->SetRenderState(c.state, c.value), "render state");

    struct StageCase {
        DWORD stage;
        D3DTEXTURESTAGESTATETYPE type;
        DWORD value;
    };
    // Stage 2 is refused even when it is being disabled, because the device has just stages 0 and
    // 1. Stage 1 in turn turns down operations that would make it blend.
    const StageCase stages[] = {
        {0, D3DTSS_COLOROP, D3DTOP_ADD},
        {0, D3DTSS_COLORARG1, D3DTA_TFACTOR},
        {0, D3DTSS_COLORARG1, D3DTA_TEXTURE | D3DTA_COMPLEMENT},
        {0, D3DTSS_ADDRESSU, D3DTADDRESS_MIRROR},
        {0, D3DTSS_MINFILTER, D3DTEXF_ANISOTROPIC},
        {0, D3DTSS_MAGFILTER, D3DTEXF_NONE},
        {0, D3DTSS_TEXTURETRANSFORMFLAGS, 2},
        {2, D3DTSS_COLOROP, D3DTOP_DISABLE},
        {0, D3DTSS_BUMPENVMAT00, 0},
        {1, D3DTSS_COLOROP, D3DTOP_MODULATE},
        {1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
    };
    for (const StageCase& c : stages) {
        ExpectRefused(device->SetTextureStageState(c.stage, c.type, c.value), "stage state");
    }
    // What the game does set is accepted.
    EXPECT_EQ(device->SetRenderState(D3DRS_ZBIAS, 1), D3D_OK);
    EXPECT_EQ(device->SetRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME), D3D_OK);
    EXPECT_EQ(device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1), D3D_OK);
    EXPECT_EQ(device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_LINEAR), D3D_OK);
    // ExpectRefused cleared the earlier lines, so any text here would come from the accepted
    // calls.
    EXPECT_TRUE(lines.text().empty());
}

TEST_F(Refusals, ResourcesAndCallsOutsideTheGamesUse) {
    IDirect3DTexture8* t = nullptr;
    ExpectRefused(device->CreateTexture(100, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t),
                  "non-power-of-two");
    // 4096 is a power of two but above the 2048 that the capabilities report.
    ExpectRefused(device->CreateTexture(4096, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t), "too large");
    ExpectRefused(device->CreateTexture(64, 64, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &t), "format");
    ExpectRefused(device->CreateTexture(64, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &t), "pool");
    // A 64x64 texture has seven levels, 64, 32, 16, 8, 4, 2 and 1, so eight is one too many.
    ExpectRefused(device->CreateTexture(64, 64, 8, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t), "levels");
    // None of the refused creations stored a pointer, so there is nothing to release.
    EXPECT_EQ(t, nullptr);
    IDirect3DIndexBuffer8* ib = nullptr;
    ExpectRefused(device->CreateIndexBuffer(64, 0, D3DFMT_INDEX32, D3DPOOL_MANAGED, &ib), "32-bit indices");
    IDirect3DVertexBuffer8* vb = nullptr;
    ExpectRefused(device->CreateVertexBuffer(64, D3DUSAGE_DYNAMIC, 0, D3DPOOL_MANAGED, &vb), "dynamic");
    ExpectRefused(device->SetVertexShader(0x102), "unsupported format");
    D3DLIGHT8 point{};
    point.Type = D3DLIGHT_POINT;
    // A valid direction leaves the light's type as the reason for the refusal.
    point.Direction = {0.0f, 0.0f, 1.0f};
    ExpectRefused(device->SetLight(0, &point), "point light");
    ExpectRefused(device->LightEnable(50, TRUE), "light 50");
    D3DMATRIX m{};
    ExpectRefused(device->SetTransform(D3DTS_TEXTURE0, &m), "texture transform");
    // The matrix merely supplies a pointer that is not null; passing any dirty region is what is
    // refused.
    ExpectRefused(device->Present(nullptr, nullptr, nullptr, &m), "dirty region");
    // Starting at 0, a width of 801 reaches one pixel past the 800-pixel back buffer.
    D3DVIEWPORT8 vp = {0, 0, 801, 600, 0.0f, 1.0f};
    ExpectRefused(device->SetViewport(&vp), "viewport");
    ExpectRefused(device->EndScene(), "EndScene without BeginScene");
}

TEST_F(Refusals, DrawsThatWouldReadOutsideTheirBuffers) {
    IDirect3DVertexBuffer8* vb = nullptr;
    // Room for four vertices of 32 bytes, the stride set below; the draw checks count against
    // these four.
    ASSERT_EQ(device->CreateVertexBuffer(4 * 32, D3DUSAGE_WRITEONLY, 0x112, D3DPOOL_MANAGED, &vb), D3D_OK);
    IDirect3DIndexBuffer8* ib = nullptr;
    ASSERT_EQ(device->CreateIndexBuffer(6 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib),
              D3D_OK);
    BYTE* p = nullptr;
    ib->Lock(0, 0, &p, 0);
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 7};  // 7 lies past the 4 vertices
    std::memcpy(p, indices, sizeof(indices));
    ib->Unlock();
    device->SetVertexShader(0x112);
    device->SetStreamSource(0, vb, 32);
    device->SetIndices(ib, 0);
    // The buffers and the format are already bound, so the missing BeginScene is the one thing
    // wrong.
    ExpectRefused(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), "outside a scene");
    device->BeginScene();
    ExpectRefused(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 1), "strip");
    // One triangle from vertex 2 needs vertices 2, 3 and 4, and the last one there is 3.
    ExpectRefused(device->DrawPrimitive(D3DPT_TRIANGLELIST, 2, 1), "vertices past the end");
    // Two triangles read all six indices, including the 7, so the contents of the index buffer are
    // checked and not just its size.
    ExpectRefused(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2), "index past the vertices");
    // Six indices from position 3 would end at position 9 of 6.
    ExpectRefused(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 3, 2), "indices past the end");
    // The first triangle uses indices 0, 1 and 2, which fit the three vertices declared, so the
    // bad index further on does no harm.
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    // Stage 0 carries out texture x diffuse, never an argument by itself.
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    // The fault lies in the operation and its two arguments together, so it comes out at the draw,
    // when the whole stage is known.
    ExpectRefused(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), "texture x texture");
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), D3D_OK);
    device->SetIndices(ib, 2);
    // The base is added to every index: 2 + 2 = 4 lies past the last vertex, 3, although the same
    // draw passed with base 0.
    ExpectRefused(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1), "base vertex past the end");
    device->EndScene();
    // Unbound first, so that the device no longer refers to the buffers when they are released.
    device->SetStreamSource(0, nullptr, 0);
    device->SetIndices(nullptr, 0);
    vb->Release();
    ib->Release();
}

}  // namespace
