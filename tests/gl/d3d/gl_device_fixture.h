// A GL device on a small offscreen window, and the few drawing helpers the
// pixel tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "support/test_folder.h"

// Opens a 256 x 192 GL device on a popup window for a test and closes it afterwards, with helpers
// to draw and to look at the result. A test draws, calls ReadBack to copy the back buffer into
// pixels, then compares single values through Pixel and Near; Pixel therefore shows the last
// ReadBack and not later drawing. Buffers made on the way stay in the fixture until Close. A
// derived fixture calls this SetUp before its own work with the device and this TearDown after it.
struct TestScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};
// Seven fields of four bytes. The size is also the stride given to the stream, so padding or a new
// field would have to be matched by the vertex format.
static_assert(sizeof(TestScreenVertex) == 28);

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
// Eight floats. Tests pass this stride as a plain 32, so a changed layout has to stop the build
// here.
static_assert(sizeof(MeshVertex) == 32);

inline LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

class GLDeviceTest : public ::testing::Test {
protected:
    static constexpr UINT kWidth = 256;
    static constexpr UINT kHeight = 192;

    void SetUp() override { Open(kWidth, kHeight); }
    // The errors are collected first, because the last Present needs the device that Close
    // releases.
    void TearDown() override {
        ExpectNoGLErrors();
        Close();
    }

    // The device reads GL's errors at every Present: one more reads those of
    // whatever the test drew since, and none may have been reported.
    void ExpectNoGLErrors() {
        // A device a test left lost is not presented; the lines captured so far are still
        // searched.
        if (device && device->TestCooperativeLevel() == D3D_OK) {
            device->Present(nullptr, nullptr, nullptr, nullptr);
        }
        EXPECT_EQ(deviceLines.text().find("GL error"), std::string::npos) << deviceLines.text();
        // The debug lines stay off standard error; a failed test shows them.
        if (HasFailure()) std::fputs(deviceLines.text().c_str(), stderr);
    }

    // The arguments size the window alone. The back buffer keeps the size Params gives, so a test
    // can open a window of another size and still use ReadBack.
    void Open(int windowWidth, int windowHeight) {
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        WNDCLASS wc{};
        wc.lpfnWndProc = TestWindowProc;
        wc.lpszClassName = "D3D Test Window";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "D3D Test Window", "device test", WS_POPUP | WS_VISIBLE, 0, 0, windowWidth,
                                windowHeight, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        d3d = Direct3DCreate8(120);
        params = Params();
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window,
                                    D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED, &params,
                                    &device),
                  D3D_OK);
    }

    // Pointers are emptied as they are released, so this can follow an Open that stopped half-way,
    // run twice, or be followed by another Open.
    void Close() {
        for (IDirect3DVertexBuffer8* vb : buffers) vb->Release();
        buffers.clear();
        if (device) {
            // What is bound here is let go before the release, which has to bring the device's
            // count to 0. Textures are not kept by the fixture, so a test releases its own before
            // this point.
            device->SetTexture(0, nullptr);
            device->SetStreamSource(0, nullptr, 0);
            device->SetIndices(nullptr, 0);
            EXPECT_EQ(device->Release(), 0u);
            device = nullptr;
        }
        if (d3d) d3d->Release();
        d3d = nullptr;
        if (window) DestroyWindow(window);
        window = nullptr;
        UnregisterClass("D3D Test Window", nullptr);
    }

    // Returns a fresh structure at each call, so Reset can be given the same settings the device
    // was created with. The depth buffer is made with the device, which lets tests clear depth as
    // well as colour.
    static D3DPRESENT_PARAMETERS Params() {
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = kWidth;
        p.BackBufferHeight = kHeight;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.BackBufferCount = 2;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        p.Windowed = TRUE;
        p.EnableAutoDepthStencil = TRUE;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        return p;
    }

    // Texels from texel(x, y): 0xAARRGGBB, or the raw 16-bit value for R5G6B5.
    IDirect3DTexture8* MakeTexture(UINT w, UINT h, const std::function<uint32_t(UINT, UINT)>& texel,
                                   D3DFORMAT format = D3DFMT_A8R8G8B8) {
        // The caller owns the texture and releases it.
        IDirect3DTexture8* t = nullptr;
        EXPECT_EQ(device->CreateTexture(w, h, 1, 0, format, D3DPOOL_MANAGED, &t), D3D_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(t->LockRect(0, &locked, nullptr, D3DLOCK_NOSYSLOCK), D3D_OK);
        for (UINT y = 0; y < h; ++y) {
            // Rows lie Pitch bytes apart, which may be more than the texels need, so the row's
            // start is not worked out from w.
            BYTE* row = static_cast<BYTE*>(locked.pBits) + y * locked.Pitch;
            for (UINT x = 0; x < w; ++x) {
                uint32_t c = texel(x, y);
                // Any format but R5G6B5 is written as four bytes a texel, so the format asked for
                // must be one of 16 bits handled here or one of 32 bits.
                if (format == D3DFMT_R5G6B5) {
                    uint16_t p = static_cast<uint16_t>(c);
                    std::memcpy(row + x * 2, &p, 2);
                } else {
                    std::memcpy(row + x * 4, &c, 4);
                }
            }
        }
        t->UnlockRect(0);
        return t;
    }

    // A screen quad as the sprites build it: corners at x - 0.5, y - 0.5.
    void DrawScreenQuad(float x, float y, float w, float h, D3DCOLOR colour = 0xFFFFFFFF, float z = 0.9f,
                        float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f) {
        // The shift makes edges fall between pixel centres: a quad at 4 that is 8 wide runs from
        // 3.5 to 11.5 and fills columns 4 to 11. A texture of the quad's own size then lands one
        // texel on one pixel.
        const TestScreenVertex q[6] = {
            {x - 0.5f, y + h - 0.5f, z, 1.0f, colour, u0, v1},
            {x - 0.5f, y - 0.5f, z, 1.0f, colour, u0, v0},
            {x + w - 0.5f, y + h - 0.5f, z, 1.0f, colour, u1, v1},
            {x + w - 0.5f, y - 0.5f, z, 1.0f, colour, u1, v0},
            {x + w - 0.5f, y + h - 0.5f, z, 1.0f, colour, u1, v1},
            {x - 0.5f, y - 0.5f, z, 1.0f, colour, u0, v0},
        };
        DrawScreenTriangles(q, 6);
    }

    // Takes whole triangles: the count is divided by 3, and vertices left over are not drawn.
    void DrawScreenTriangles(const TestScreenVertex* v, UINT count) {
        IDirect3DVertexBuffer8* vb = Buffer(v, count * sizeof(TestScreenVertex));
        ASSERT_EQ(device->SetVertexShader(0x144), D3D_OK);
        ASSERT_EQ(device->SetStreamSource(0, vb, sizeof(TestScreenVertex)), D3D_OK);
        ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, count / 3), D3D_OK);
    }

    // A managed vertex buffer holding the bytes, released with the fixture.
    IDirect3DVertexBuffer8* Buffer(const void* bytes, UINT size) {
        IDirect3DVertexBuffer8* vb = nullptr;
        EXPECT_EQ(device->CreateVertexBuffer(size, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vb), D3D_OK);
        BYTE* p = nullptr;
        // A lock with offset and size 0 covers the whole buffer. The bytes are copied, so the
        // caller's array may go once this returns.
        EXPECT_EQ(vb->Lock(0, 0, &p, 0), D3D_OK);
        std::memcpy(p, bytes, size);
        vb->Unlock();
        buffers.push_back(vb);
        return vb;
    }

    // The sprites' states: blended, alpha-tested at 8, point-sampled, no depth.
    void SpriteStates() {
        // The states stay set after the call. A mesh drawn later in the same test has to turn
        // depth testing back on and set stage 0 again.
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
        device->SetRenderState(D3DRS_ALPHAREF, 8);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        // Without depth testing the draw order alone decides, so a sprite covers what was drawn
        // before it whatever its z.
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    }

    void ReadBack() {
        UINT w = 0, h = 0;
        ASSERT_TRUE(PlatReadBackBuffer(device, &pixels, &w, &h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }
    uint32_t Pixel(int x, int y) const {
        // A point outside fails the test but does not stop it, and 0 stands in for its colour.
        if (x < 0 || y < 0 || x >= static_cast<int>(kWidth) || y >= static_cast<int>(kHeight)) {
            ADD_FAILURE() << "pixel " << x << ", " << y << " is outside the back buffer";
            return 0;
        }
        return pixels[static_cast<size_t>(y) * kWidth + x];
    }

    DebugCapture deviceLines;
    HWND window = nullptr;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    D3DPRESENT_PARAMETERS params{};
    std::vector<IDirect3DVertexBuffer8*> buffers;
    std::vector<uint32_t> pixels;
};

// Channels of two colours differ by at most tolerance.
inline ::testing::AssertionResult Near(uint32_t got, uint32_t want, int tolerance) {
    // All four channels are compared, alpha too, and the first one too far off ends the check.
    // With a tolerance of 1, 0xFF808080 and 0xFF818080 are near; with 0 they are not.
    for (int shift = 0; shift < 32; shift += 8) {
        int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof(text), "got 0x%08X, want 0x%08X", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
