// Transformed drawing through the GL device: fixed-function lighting against
// Direct3D 8's formula, a small lit, textured, alpha-tested scene with a
// sprite over it, vertex shaders with one and two streams, and a lost device
// recovered by Reset.
#include <cmath>

#include "gl_device_fixture.h"
#include "platform/d3dx/d3dx8.h"

namespace {

// Draws known shapes and compares chosen pixels with colours worked out on the CPU. ScreenOf takes
// a model point through the same world, view and projection matrices that SetUpLighting gives the
// device, and Lit repeats the light sum from the same sun and material. A test that changes world
// does so before SetUpLighting, or the expected places and the drawn ones part. Cube and ClipQuad
// build the vertices and AssembleInto the shader tokens; the frame is read back before its pixels
// are looked at.
struct Vec3 {
    float x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// One face of the unit cube: centre, outward normal and two half-edge vectors;
// (u, v) in 0..1 runs along them.
struct Face {
    Vec3 centre, normal, du, dv;
    // Maps 0..1 onto -1..1 times the half edges, so 0.5, 0.5 is the centre. On the -z face 0, 0
    // gives (-0.5, 0.5, -0.5), its upper left corner.
    Vec3 At(float u, float v) const { return centre + du * (2 * u - 1) + dv * (2 * v - 1); }
};

// The tests pick faces by index through kSeenFaces, so the order is fixed.
const Face kFaces[6] = {
    {{-0.5f, 0, 0}, {-1, 0, 0}, {0, 0, 0.5f}, {0, -0.5f, 0}},
    {{0.5f, 0, 0}, {1, 0, 0}, {0, 0, -0.5f}, {0, -0.5f, 0}},
    {{0, 0.5f, 0}, {0, 1, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}},
    {{0, -0.5f, 0}, {0, -1, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}},
    {{0, 0, -0.5f}, {0, 0, -1}, {0.5f, 0, 0}, {0, -0.5f, 0}},
    {{0, 0, 0.5f}, {0, 0, 1}, {-0.5f, 0, 0}, {0, -0.5f, 0}},
};

// 36 vertices, each triangle clockwise seen from outside (Direct3D's front).
std::vector<MeshVertex> Cube() {
    std::vector<MeshVertex> out;
    for (const Face& f : kFaces) {
        // Two triangles share the diagonal from (1, 0) to (0, 1).
        const float uv[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
        for (int t = 0; t < 2; ++t) {
            MeshVertex tri[3];
            for (int k = 0; k < 3; ++k) {
                float u = uv[t * 3 + k][0], v = uv[t * 3 + k][1];
                Vec3 p = f.At(u, v);
                tri[k] = MeshVertex{p.x, p.y, p.z, f.normal.x, f.normal.y, f.normal.z, u, v};
            }
            Vec3 a{tri[1].x - tri[0].x, tri[1].y - tri[0].y, tri[1].z - tri[0].z};
            Vec3 b{tri[2].x - tri[0].x, tri[2].y - tri[0].y, tri[2].z - tri[0].z};
            // The cross product of the edges must point along the outward normal. The first
            // triangle of the -z face gives (0, 0, -1) and stays as it is; that of the -x face
            // gives (1, 0, 0), against its normal, so two corners change places. Without the swap
            // such a face would be culled.
            if (Dot(Cross(a, b), f.normal) < 0) std::swap(tri[1], tri[2]);
            out.insert(out.end(), tri, tri + 3);
        }
    }
    return out;
}

class SceneTest : public GLDeviceTest {
protected:
    void SetUp() override {
        GLDeviceTest::SetUp();
        D3DXVECTOR3 eye(-3.2f, 4.0f, -4.8f), at(0, 0, 0), up(0, 1, 0);
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        // The aspect ratio is that of the back buffer, and the angle is 45 degrees. The world
        // matrix stays the identity unless a test changes it.
        D3DXMatrixPerspectiveFovLH(&projection, 0.7853982f, static_cast<float>(kWidth) / kHeight, 1.0f,
                                   100.0f);
        D3DXMatrixIdentity(&world);
    }

    // The pixel a point of the model lands on.
    void ScreenOf(Vec3 p, int* x, int* y) const {
        const D3DMATRIX* ms[3] = {&world, &view, &projection};
        float v[4] = {p.x, p.y, p.z, 1.0f};
        for (const D3DMATRIX* m : ms) {
            // Points are row vectors multiplied from the left, in the order world, view,
            // projection. The product is built in r, since writing into v at once would spoil the
            // components still to be read.
            float r[4];
            for (int j = 0; j < 4; ++j) {
                r[j] = v[0] * m->m[0][j] + v[1] * m->m[1][j] + v[2] * m->m[2][j] + v[3] * m->m[3][j];
            }
            std::memcpy(v, r, sizeof(v));
        }
        *x = static_cast<int>(std::floor((v[0] / v[3] + 1) * 0.5f * kWidth));
        *y = static_cast<int>(std::floor((1 - v[1] / v[3]) * 0.5f * kHeight));
    }

    void SetUpLighting() {
        sun = D3DLIGHT8{};
        sun.Type = D3DLIGHT_DIRECTIONAL;
        sun.Diffuse = {0.91f, 0.91f, 0.91f, 0.91f};
        sun.Ambient = {0.1f, 0.05f, 0.0f, 0.0f};
        // This is the way the light travels, and it is not of unit length. Lit turns it round and
        // normalises it before use.
        sun.Direction = {0.3f, -0.8f, 0.5f};
        material = D3DMATERIAL8{};
        material.Diffuse = {0.8f, 0.6f, 0.4f, 1.0f};
        material.Ambient = {0.2f, 0.3f, 0.4f, 1.0f};
        material.Emissive = {0.05f, 0.0f, 0.1f, 0.0f};
        device->SetLight(0, &sun);
        device->LightEnable(0, TRUE);
        device->SetMaterial(&material);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        // Lit repeats 0x20, 0x30 and 0x40 as its global light, so the two places change together.
        device->SetRenderState(D3DRS_AMBIENT, 0x00203040);
        device->SetTransform(D3DTS_VIEW, &view);
        device->SetTransform(D3DTS_PROJECTION, &projection);
        device->SetTransform(D3DTS_WORLD, &world);
    }

    // emissive + ambient x (global + light ambient) + diffuse x light x max(N.L, 0) / scale
    uint32_t Lit(const Face& f, float scale) const {
        Vec3 l{-sun.Direction.x, -sun.Direction.y, -sun.Direction.z};
        l = l * (1.0f / std::sqrt(Dot(l, l)));
        // A face turned away gets no diffuse light instead of a negative amount. At scale 1 the
        // three seen faces get about 0.30 (-x), 0.81 (+y) and 0.51 (-z), so their expected colours
        // differ.
        float nl = std::max(Dot(f.normal, l), 0.0f) / scale;
        const float global[3] = {0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f};
        const float e[3] = {material.Emissive.r, material.Emissive.g, material.Emissive.b};
        const float a[3] = {material.Ambient.r, material.Ambient.g, material.Ambient.b};
        const float d[3] = {material.Diffuse.r, material.Diffuse.g, material.Diffuse.b};
        const float la[3] = {sun.Ambient.r, sun.Ambient.g, sun.Ambient.b};
        const float ld[3] = {sun.Diffuse.r, sun.Diffuse.g, sun.Diffuse.b};
        uint32_t out = 0xFF000000;
        for (int i = 0; i < 3; ++i) {
            // For red on the +y face at scale 1: 0.05 + 0.2 x (0.125 + 0.1) + 0.8 x 0.91 x 0.808
            // is about 0.683, which becomes 174. The shift then puts red at bit 16, green at 8 and
            // blue at 0.
            float c = std::min(e[i] + a[i] * (global[i] + la[i]) + d[i] * ld[i] * nl, 1.0f);
            out |= static_cast<uint32_t>(std::lround(c * 255.0f)) << (16 - 8 * i);
        }
        return out;
    }

    void DrawCube() {
        std::vector<MeshVertex> cube = Cube();
        device->SetVertexShader(0x112);
        // Buffer copies the vertices and keeps the buffer until the fixture closes, so the local
        // vector may go out of scope after the draw.
        device->SetStreamSource(0, Buffer(cube.data(), static_cast<UINT>(cube.size() * sizeof(MeshVertex))),
                                32);
        ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 12), D3D_OK);
    }

    D3DXMATRIX world, view, projection;
    D3DLIGHT8 sun{};
    D3DMATERIAL8 material{};
};

// The three faces the eye sees: -x, +y and -z.
const int kSeenFaces[3] = {0, 2, 4};

TEST_F(SceneTest, LitCubeFollowsTheLightingFormula) {
    struct Case {
        float scale;
        bool normalize;
    };
    // A uniform scale s shortens the transformed normals to 1/s, and so N.L,
    // unless the normals are normalised.
    const Case cases[] = {{1.0f, false}, {2.0f, false}, {2.0f, true}};
    for (const Case& c : cases) {
        D3DXMatrixScaling(&world, c.scale, c.scale, c.scale);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetUpLighting();
        // Set in each round, as the state would otherwise carry over from the case before.
        device->SetRenderState(D3DRS_NORMALIZENORMALS, c.normalize);
        DrawCube();
        device->EndScene();
        ReadBack();
        for (int index : kSeenFaces) {
            const Face& f = kFaces[index];
            int x = 0, y = 0;
            ScreenOf(f.centre, &x, &y);
            // With normalising on, the scale no longer counts and Lit gets 1. N.L on the +y face
            // is about 0.81 at scale 1, 0.40 at scale 2, and 0.81 again at scale 2 with
            // normalising. One step of rounding is allowed.
            EXPECT_TRUE(Near(Pixel(x, y), Lit(f, c.normalize ? 1.0f : c.scale), 1))
                << "face " << index << " scale " << c.scale << " normalised " << c.normalize;
        }
    }
}

// The demo: a lit cube textured with holes the alpha test cuts out, and a
// sprite drawn over the scene with the sprites' states.
TEST_F(SceneTest, LitTexturedAlphaTestedSceneWithASprite) {
    // 2x2 texels: opaque orange, hole / hole, opaque grey.
    IDirect3DTexture8* skin = MakeTexture(2, 2, [](UINT x, UINT y) {
        // Texels off the diagonal have alpha 0, below the reference of 8 set further down, so the
        // alpha test drops them.
        if (x != y) return 0x00FFFFFFu;
        return x == 0 ? 0xFFFF8000u : 0xFF808080u;
    });
    // Red follows the column and blue the row in steps of 8, up to 31 x 8 = 248. No two texels are
    // alike, so a sprite shifted or mirrored by even one texel shows.
    IDirect3DTexture8* badge =
        MakeTexture(32, 32, [](UINT x, UINT y) { return 0xFF000000u | (x * 8) << 16 | (y * 8); });
    const uint32_t sky = 0xFF1030A0;
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, sky, 1.0f, 0);
    device->BeginScene();
    SetUpLighting();
    device->SetTexture(0, skin);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    // Alpha comes from the texture alone: the first alpha argument is left at its default, the
    // texture. The material's alpha cannot fill the holes.
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAREF, 8);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    DrawCube();
    // Called after the cube, because it turns depth testing off and sets stage 0 for the sprite.
    SpriteStates();
    device->SetTexture(0, badge);
    DrawScreenQuad(200, 8, 32, 32);
    device->EndScene();
    ReadBack();

    auto modulate = [](uint32_t a, uint32_t b) {
        uint32_t out = 0xFF000000;
        for (int shift = 0; shift < 24; shift += 8) {
            // Adding 127 before the division rounds to the nearest value: 174 x 128 = 22272 gives
            // 87. The loop leaves out alpha, which stays 255.
            out |= (((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) + 127) / 255 << shift;
        }
        return out;
    };
    for (int index : kSeenFaces) {
        const Face& f = kFaces[index];
        int x = 0, y = 0;
        // 0.25 and 0.75 are the texel centres of a texture two texels wide, as far as possible
        // from the edges between colours. Here that is texel 0, 0, the orange one; 0.75, 0.75 is
        // the grey one.
        ScreenOf(f.At(0.25f, 0.25f), &x, &y);
        EXPECT_TRUE(Near(Pixel(x, y), modulate(Lit(f, 1.0f), 0xFFFF8000), 2)) << "face " << index;
        ScreenOf(f.At(0.75f, 0.75f), &x, &y);
        EXPECT_TRUE(Near(Pixel(x, y), modulate(Lit(f, 1.0f), 0xFF808080), 2)) << "face " << index;
        // Through a hole the cube's far faces are culled: the sky shows.
        ScreenOf(f.At(0.75f, 0.25f), &x, &y);
        EXPECT_EQ(Pixel(x, y), sky) << "face " << index;
    }
    for (UINT y = 0; y < 32; ++y) {
        // The match is exact, since the sprite is opaque and its white vertex colour leaves the
        // texels unchanged. ASSERT stops at the first wrong pixel instead of reporting up to 1024
        // of them.
        for (UINT x = 0; x < 32; ++x) ASSERT_EQ(Pixel(200 + x, 8 + y), 0xFF000000u | (x * 8) << 16 | (y * 8));
    }
    skin->Release();
    badge->Release();
}

// Returns 1 or 0 for ASSERT_TRUE. On failure the assembler's message goes into the test's report
// and the token vector is left as it was.
DWORD AssembleInto(const char* source, std::vector<DWORD>* tokens) {
    LPD3DXBUFFER code = nullptr;
    LPD3DXBUFFER errors = nullptr;
    HRESULT hr =
        D3DXAssembleShader(source, static_cast<UINT>(std::strlen(source)), 0, nullptr, &code, &errors);
    if (FAILED(hr)) {
        ADD_FAILURE() << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "no errors");
        if (errors) errors->Release();
        return 0;
    }
    const DWORD* p = static_cast<const DWORD*>(code->GetBufferPointer());
    // The tokens are copied out because the assembler's buffer is released on the next line.
    tokens->assign(p, p + code->GetBufferSize() / 4);
    code->Release();
    return 1;
}

// A quad in clip space, x from x0 to x1, full height.
std::vector<MeshVertex> ClipQuad(float x0, float x1) {
    return {{x0, 1, 0.5f, 0, 0, -1, 0, 0},  {x1, 1, 0.5f, 0, 0, -1, 1, 0}, {x0, -1, 0.5f, 0, 0, -1, 0, 1},
            {x0, -1, 0.5f, 0, 0, -1, 0, 1}, {x1, 1, 0.5f, 0, 0, -1, 1, 0}, {x1, -1, 0.5f, 0, 0, -1, 1, 1}};
}

TEST_F(SceneTest, VertexShadersReadTheirStreamsAndConstants) {
    std::vector<DWORD> plain, morph;
    ASSERT_TRUE(
        AssembleInto("vs.1.1\n"
                     "dp4 oPos.x, v0, c0\n dp4 oPos.y, v0, c1\n dp4 oPos.z, v0, c2\n dp4 oPos.w, v0, c3\n"
                     "mov oD0, c4\n",
                     &plain));
    // The position is v0 x c8.x + v3 x c8.y. Three-float inputs are read with w = 1, so the two
    // weights must add up to 1 for w to stay 1; here 0.5 + 0.5 does. The left edge becomes 0.5 x
    // -1 + 0.5 x 0 = -0.5.
    ASSERT_TRUE(
        AssembleInto("vs.1.1\n"
                     "mul r0, v0, c8.x\n mad r0, v3, c8.y, r0\n"
                     "dp4 oPos.x, r0, c0\n dp4 oPos.y, r0, c1\n dp4 oPos.z, r0, c2\n dp4 oPos.w, r0, c3\n"
                     "mov oD0, c5\n",
                     &morph));
    const DWORD meshDecl[] = {D3DVSD_STREAM(0), D3DVSD_REG(0, D3DVSDT_FLOAT3), D3DVSD_REG(1, D3DVSDT_FLOAT3),
                              D3DVSD_REG(2, D3DVSDT_FLOAT2), D3DVSD_END()};
    // Stream 1 repeats the layout of stream 0 in registers 3 to 5, so the second frame's position
    // arrives as v3, the register the morph shader reads.
    const DWORD morphDecl[] = {D3DVSD_STREAM(0),
                               D3DVSD_REG(0, D3DVSDT_FLOAT3),
                               D3DVSD_REG(1, D3DVSDT_FLOAT3),
                               D3DVSD_REG(2, D3DVSDT_FLOAT2),
                               D3DVSD_STREAM(1),
                               D3DVSD_REG(3, D3DVSDT_FLOAT3),
                               D3DVSD_REG(4, D3DVSDT_FLOAT3),
                               D3DVSD_REG(5, D3DVSDT_FLOAT2),
                               D3DVSD_END()};
    DWORD plainShader = 0, morphShader = 0;
    ASSERT_EQ(device->CreateVertexShader(meshDecl, plain.data(), &plainShader, 0), D3D_OK);
    ASSERT_EQ(device->CreateVertexShader(morphDecl, morph.data(), &morphShader, 0), D3D_OK);

    // Rows 0 to 3 are the identity, so the four dp4 leave a position as it is. Row 4 and row 5 are
    // the colours, row 8 holds the weights, and the rows between are unused by both shaders.
    const float constants[9][4] = {{1, 0, 0, 0},
                                   {0, 1, 0, 0},
                                   {0, 0, 1, 0},
                                   {0, 0, 0, 1},
                                   {1.0f, 0.5f, 0.25f, 1.0f},
                                   {-1.0f, 2.0f, 0.0f, 1.0f},
                                   {0, 0, 0, 0},
                                   {0, 0, 0, 0},
                                   {0.5f, 0.5f, 0, 0}};
    std::vector<MeshVertex> left = ClipQuad(-1.0f, -0.5f), right = ClipQuad(0.0f, 0.5f);
    IDirect3DVertexBuffer8* frame0 = Buffer(left.data(), 6 * 32);
    IDirect3DVertexBuffer8* frame1 = Buffer(right.data(), 6 * 32);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Constants belong to the device and not to a shader, so this one call serves both draws.
    device->SetVertexShaderConstant(0, constants, 9);
    device->SetVertexShader(plainShader);
    device->SetStreamSource(0, frame0, 32);
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    // Halfway between the frames: x from -0.5 to 0.
    device->SetVertexShader(morphShader);
    // Stream 0 still holds frame 0 from the draw before; only the second frame is added.
    device->SetStreamSource(1, frame1, 32);
    ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    // The fixed-function program still draws between shaders.
    device->SetVertexShader(0x144);
    DrawScreenQuad(200, 0, 8, 8, 0xFF0000FF);
    device->EndScene();
    ReadBack();
    // Clip x from -1 to -0.5 is columns 0 to 63 of 256, so 32 is the middle of the quad, and 96 is
    // the middle row. The blended quad takes columns 64 to 127 and frame 1 alone would take 128 to
    // 191.
    EXPECT_EQ(Pixel(32, 96), 0xFFFF8040u);   // the plain shader's quad in c4's colour
    // Colour outputs are clamped to 0..1: -1 becomes 0 and 2 becomes 255.
    EXPECT_EQ(Pixel(96, 96), 0xFF00FF00u);   // the blended frame in c5's colour, saturated
    EXPECT_EQ(Pixel(160, 96), 0xFF000000u);  // where frame 1 alone would be
    EXPECT_EQ(Pixel(204, 4), 0xFF0000FFu);
    // Close unbinds stream 0 but not stream 1, so the test does it before the fixture releases the
    // buffers and the device.
    device->SetStreamSource(1, nullptr, 0);
    device->DeleteVertexShader(plainShader);
    device->DeleteVertexShader(morphShader);
}

TEST_F(SceneTest, LostDeviceRecoveredByResetStillDrawsManagedTextures) {
    IDirect3DTexture8* t = MakeTexture(8, 8, [](UINT, UINT) { return 0xFFC04010u; });
    // States, texture and stream are set anew in each frame, because Reset puts them back to their
    // defaults. The texture itself is not made again: a managed one has to come through the Reset.
    auto frame = [&] {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SpriteStates();
        device->SetTexture(0, t);
        DrawScreenQuad(4, 4, 8, 8);
        device->EndScene();
    };
    frame();
    ReadBack();
    EXPECT_EQ(Pixel(8, 8), 0xFFC04010u);

    // The loss is played in Direct3D's order: first lost, when nothing can be presented, then
    // ready to be reset. Reset belongs to the second state.
    PlatSetDeviceLost(device, D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    PlatSetDeviceLost(device, D3DERR_DEVICENOTRESET);
    D3DPRESENT_PARAMETERS p = Params();
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    frame();
    ReadBack();
    EXPECT_EQ(Pixel(8, 8), 0xFFC04010u);
    // This point lies outside the quad, which fills 4 to 11, so black here shows that Clear works
    // after the Reset as well.
    EXPECT_EQ(Pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // The texture is unbound before the test gives up its reference, so the device no longer holds
    // it.
    device->SetTexture(0, nullptr);
    t->Release();
}

}  // namespace
