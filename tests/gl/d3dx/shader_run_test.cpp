// Assembled vertex shaders run on the GL device: each program draws a quad
// whose colour (and place) the shader computes, and the pixels read back
// are compared with the same arithmetic done here on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/win/win32.h"

namespace {

// Builds a table of small programs, each with its vertices, constants and expected pixels, and
// runs them one after another on one device. Cases fills the table, working out the expected
// colours as it goes; Run assembles a program, draws its two triangles over a green background and
// compares the probed pixels. Because the device is shared, Run unbinds its streams and shader
// before it releases them. Shader constants are not reset between cases, so a case has to list the
// registers it depends on.
constexpr UINT kSize = 64;
// A probe that expects 0, 1, 0 therefore says that the quad must not reach that pixel.
constexpr D3DCOLOR kClear = 0xFF00FF00;  // green: where nothing was drawn

// Eight floats in the order of the declarations below: FLOAT3, FLOAT3, FLOAT2. Its size is also
// the stream stride, so a new member has to be added to the declarations too.
struct Vertex {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};

// Two triangles covering the square of half-size h around (cx, cy).
std::vector<Vertex> Quad(float cx, float cy, float h, float nx, float ny, float nz, float tu = 0,
                         float tv = 0) {
    // Both triangles share the diagonal from (-1, -1) to (1, 1). Y points up here, as in clip
    // space.
    const float corners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    std::vector<Vertex> out;
    for (const auto& c : corners) {
        // Z is fixed at 0.5, between the near and far planes when w is 1. With cx = 0.5 and h =
        // 0.2 the square spans x from 0.3 to 0.7.
        out.push_back({cx + c[0] * h, cy + c[1] * h, 0.5f, nx, ny, nz, tu, tv});
    }
    return out;
}

// One shader register and its four components. Run sets them in list order, so a register listed
// twice ends with the later value.
struct Constant {
    DWORD reg;
    float v[4];
};

// The pixel counts from the top left corner. Alpha is not compared, so programs may leave anything
// in it.
struct Probe {
    UINT x, y;
    float r, g, b;  // expected colour, 0..1
};

// One program and all it needs. The vectors may be empty: stream1 is read only when morph is set.
struct Case {
    const char* name;
    const char* source;
    bool morph;  // two streams (v0..v2, v3..v5) instead of one (v0..v2)
    std::vector<Vertex> stream0, stream1;
    std::vector<Constant> constants;
    std::vector<Probe> probes;
};

// Maps the members of Vertex to v0, v1 and v2 in order. A FLOAT3 input arrives with w = 1, so v0
// can go straight into m4x4 and v1 takes part in four-component products with a last term of 1.
const DWORD kMeshDeclaration[] = {D3DVSD_STREAM(0), D3DVSD_REG(0, D3DVSDT_FLOAT3),
                                  D3DVSD_REG(1, D3DVSDT_FLOAT3), D3DVSD_REG(2, D3DVSDT_FLOAT2),
                                  D3DVSD_END()};
// The second stream repeats the layout of the first for v3 to v5, so both frames use the same
// Vertex type.
const DWORD kMorphDeclaration[] = {D3DVSD_STREAM(0), D3DVSD_REG(0, D3DVSDT_FLOAT3),
                                   D3DVSD_REG(1, D3DVSDT_FLOAT3), D3DVSD_REG(2, D3DVSDT_FLOAT2),
                                   D3DVSD_STREAM(1), D3DVSD_REG(3, D3DVSDT_FLOAT3),
                                   D3DVSD_REG(4, D3DVSDT_FLOAT3), D3DVSD_REG(5, D3DVSDT_FLOAT2),
                                   D3DVSD_END()};

// The identity as four transposed rows: what the game puts in c0..c3.
std::vector<Constant> Identity(DWORD first) {
    // m4x4 takes the dot product of the vertex with each of these registers in turn, so with the
    // identity oPos equals the input position.
    return {{first, {1, 0, 0, 0}}, {first + 1, {0, 1, 0, 0}}, {first + 2, {0, 0, 1, 0}},
            {first + 3, {0, 0, 0, 1}}};
}

// Takes the first list by value and appends to that copy, so the caller's list stays as it was.
std::vector<Constant> With(std::vector<Constant> a, const std::vector<Constant>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Screen pixel of a clip-space point (y up, as Direct3D).
UINT ToPixel(float ndc) {
    // Maps -1 to 0 and 0 to 32; 0.25 gives 40. An input of 1 gives 64, one past the last column,
    // so probes have to stay below 1.
    return static_cast<UINT>((ndc + 1.0f) * 0.5f * kSize);
}
// The same for rows, turned over because rows count downwards: 0.5 gives 16 and -0.5 gives 48.
// Here it is -1 that falls one past the end.
UINT ToRow(float ndc) {
    return static_cast<UINT>((1.0f - ndc) * 0.5f * kSize);
}

float Dot3(const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Returns twelve cases in groups. All of them set c0 to c3 themselves, since the position
// transform reads these registers and the case before may have left another matrix there.
std::vector<Case> Cases() {
    std::vector<Case> cases;

    // A plain transform: scale by a half and move up, so the quad lands in
    // the upper half of the screen.
    {
        // The quad starts out covering the whole screen, so where it ends up depends on the matrix
        // alone.
        Case c{"plain transform", "vs.1.1\nm4x4 oPos, v0, c0\nmov oD0, c4\n", false,
               Quad(0, 0, 1, 0, 0, 1), {}, {}, {}};
        // Row-vector M = scale 0.5, then translate y + 0.5; transposed rows.
        c.constants = {{0, {0.5f, 0, 0, 0}},
                       {1, {0, 0.5f, 0, 0.5f}},
                       {2, {0, 0, 1, 0}},
                       {3, {0, 0, 0, 1}},
                       {4, {0.2f, 0.4f, 0.6f, 1}}};
        // The first probe is the middle of the moved quad, pixel (32, 16). The other two lie below
        // it and to its left, and stay green only if both the move and the scaling took place.
        c.probes = {{ToPixel(0), ToRow(0.5f), 0.2f, 0.4f, 0.6f},
                    {ToPixel(0), ToRow(-0.5f), 0, 1, 0},
                    {ToPixel(-0.75f), ToRow(0.5f), 0, 1, 0}};
        cases.push_back(c);
    }

    // The morph blend: positions and normals of two frames weighted by c8,
    // lit from the direction in c4 with c5 ambient, c6 diffuse, c7 the floor.
    {
        // Far from one half, so exchanged weights would put the quad at -0.25 instead of 0.25. The
        // two weights add up to 1, which also keeps the blended w at 1 for m4x4.
        const float w = 0.25f;
        const float nA[3] = {0, 0, -1}, nB[3] = {0, -1, 0};
        const float light[3] = {0, -0.6f, -0.8f};
        // Gives (0, -0.75, -0.25). It is not normalised, because the program doesn't normalise
        // either.
        const float n[3] = {w * nA[0] + (1 - w) * nB[0], w * nA[1] + (1 - w) * nB[1],
                            w * nA[2] + (1 - w) * nB[2]};
        // 0.75 * 0.6 + 0.25 * 0.8 = 0.65. The floor of 0 mirrors the max instruction with c7.x.
        const float d = std::max(Dot3(n, light), 0.0f);
        // Three different values, so that red, green and blue come out at about 0.696, 0.646 and
        // 0.596 and a mixed-up channel is seen.
        const float ambient[3] = {0.1f, 0.05f, 0.0f};
        const float diffuse = 0.917f;
        // Stream 0 holds the frame at x = -0.5 and stream 1 the one at 0.5, each with its own
        // normal. The program has to read both streams to place and light the result.
        Case c{"morph blend with lighting",
               "vs.1.1\n"
               "mul r0, v0, c8.x\n"
               "mad r0, v3, c8.y, r0\n"
               "mul r1, v1, c8.x\n"
               "mad r1, v4, c8.y, r1\n"
               "m4x4 oPos, r0, c0\n"
               "dp3 r2.x, r1, c4\n"
               "max r2.x, r2.x, c7.x\n"
               "mul r3, r2.x, c6\n"
               "add oD0, r3, c5\n"
               "mov oT0.xy, v2\n",
               true,
               Quad(-0.5f, 0, 0.2f, nA[0], nA[1], nA[2]),
               Quad(0.5f, 0, 0.2f, nB[0], nB[1], nB[2]),
               With(Identity(0), {{4, {light[0], light[1], light[2], 0}},
                                  {5, {ambient[0], ambient[1], ambient[2], 1}},
                                  {6, {diffuse, diffuse, diffuse, diffuse}},
                                  {7, {0, 0, 0, 0}},
                                  {8, {w, 1 - w, 0, 0}}}),
               {}};
        // The blended quad sits at 0.25 * -0.5 + 0.75 * 0.5 = 0.25.
        c.probes = {{ToPixel(0.25f), ToRow(0), d * diffuse + ambient[0], d * diffuse + ambient[1],
                     d * diffuse + ambient[2]},
                    {ToPixel(-0.5f), ToRow(0), 0, 1, 0},
                    {ToPixel(0.5f), ToRow(0), 0, 1, 0}};
        cases.push_back(c);
    }

    // Relative addressing: a0.x rounds to nearest; out of range reads zero;
    // def constants are found through a0 too.
    for (float index : {1.6f, -0.4f, 200.0f, 3.0f}) {
        Case c{"relative addressing",
               "vs.1.1\n"
               "def c23, 0.5, 0.25, 1.0, 1.0\n"
               "m4x4 oPos, v0, c0\n"
               "mov a0.x, c10.x\n"
               "mov oD0, c[a0.x + 20]\n",
               false, Quad(0, 0, 1, 0, 0, 1), {}, {}, {}};
        // c23 is left out on purpose of the list: none of the cases sets it, so its values can
        // only come from the def line.
        c.constants = With(Identity(0), {{10, {index, 0, 0, 0}},
                                         {20, {0.9f, 0.1f, 0.1f, 1}},
                                         {22, {0.1f, 0.3f, 0.7f, 1}}});
        // Black is the expectation for the index of 200, which none of the branches below changes.
        // Since the background is green, black also proves that the quad was drawn.
        const Probe centre{kSize / 2, kSize / 2, 0, 0, 0};
        Probe p = centre;
        // Comparing floats for equality works here because index holds the very literal from the
        // list, with no arithmetic in between.
        if (index == 1.6f) {
            p.r = 0.1f, p.g = 0.3f, p.b = 0.7f;  // rounds to 2: c22
        } else if (index == -0.4f) {
            p.r = 0.9f, p.g = 0.1f, p.b = 0.1f;  // rounds to 0: c20
        } else if (index == 3.0f) {
            p.r = 0.5f, p.g = 0.25f, p.b = 1.0f;  // c23, from def
        }
        c.probes = {p};
        cases.push_back(c);
    }

    // Each macro, its rows from c12 on, its input the vertex normal v1.
    {
        // The first three go into the quad as its normal. The 1 stands for the w that a FLOAT3
        // input is given.
        const float v[4] = {0.2f, 0.4f, 0.6f, 1.0f};
        // Chosen so that the results stay inside 0 to 1 and no error is hidden by clamping: the
        // four-component products are 0.3, 0.5 and 0.4 for the first three rows, the
        // three-component ones 0.2, 0.5, 0.35 and 0.12.
        const float rows[4][4] = {{0.5f, 0.25f, 0.0f, 0.1f},
                                  {0.0f, 0.5f, 0.5f, 0.0f},
                                  {1.0f, 0.0f, 0.25f, 0.05f},
                                  {0.1f, 0.1f, 0.1f, 0.1f}};
        std::vector<Constant> matrix = Identity(0);
        for (DWORD i = 0; i < 4; ++i) {
            matrix.push_back({12 + i, {rows[i][0], rows[i][1], rows[i][2], rows[i][3]}});
        }
        // Ones to fill the components that a macro doesn't write. After m3x2, which writes x and
        // y, blue must still be 1.
        matrix.push_back({20, {1, 1, 1, 1}});
        // The last row element is added without a factor because v1.w is 1.
        auto dot4 = [&](int r) {
            return v[0] * rows[r][0] + v[1] * rows[r][1] + v[2] * rows[r][2] + rows[r][3];
        };
        auto dot3 = [&](int r) { return Dot3(v, rows[r]); };
        // The m3x4 program yields four results but a probe sees three, so it moves y, z and w into
        // the colour with a swizzle; the first product goes to alpha and is not compared.
        struct Macro {
            const char* source;
            float r, g, b;
        } macros[] = {
            {"vs.1.1\nm4x4 oPos, v0, c0\nmov r0, c20\nm4x3 r0.xyz, v1, c12\nmov oD0, r0\n",
             dot4(0), dot4(1), dot4(2)},
            {"vs.1.1\nm4x4 oPos, v0, c0\nm3x4 r0, v1, c12\nmov oD0, r0.yzwx\n", dot3(1), dot3(2),
             dot3(3)},
            {"vs.1.1\nm4x4 oPos, v0, c0\nm3x3 oD0.xyz, v1, c12\n", dot3(0), dot3(1), dot3(2)},
            {"vs.1.1\nm4x4 oPos, v0, c0\nmov oD0, c20\nm3x2 oD0, v1, c12\n", dot3(0), dot3(1), 1},
        };
        for (const Macro& m : macros) {
            // All the programs get the same matrix and the same normal, so they differ only in the
            // macro and in how its result reaches oD0.
            Case c{"macro", m.source, false, Quad(0, 0, 1, v[0], v[1], v[2]), {}, matrix,
                   {{kSize / 2, kSize / 2, m.r, m.g, m.b}}};
            cases.push_back(c);
        }
    }

    // The scalar and comparison instructions, three results per program.
    {
        // The probe checks the first three results: 1 / 4, 1 / sqrt(16) and the fraction of 2.75.
        // The rest goes to oD1, oT0 and oT1, so for those instructions this program shows that
        // they assemble and draw.
        Case c{"scalar instructions",
               "vs.1.1\n"
               "m4x4 oPos, v0, c0\n"
               "rcp r0.x, c10.x\n"        // 1 / 4
               "rsq r0.y, c10.y\n"        // 1 / sqrt(16)
               "frc r0.z, c10.z\n"        // fract(2.75)
               "mov oD0, r0\n"
               "expp r1, c11.x\n"         // (2^1, 0.5, 2^1.5, 1) for 1.5
               "logp r2, c11.y\n"         // (2, 1.5, log2 6, 1) for 6
               "mul oD1.x, r1.y, r2.y\n"  // 0.75
               "lit r3, c12\n"            // (1, 0.5, 0.25^2, 1)
               "mov oT0, r3\n"
               "slt r4, c13, c13.yxzw\n"  // (0.1 < 0.3, 0.3 < 0.1, ...)
               "sge r5, c13, c13.yxzw\n"
               "dst r6, c14, c14.wzyx\n"
               "exp r7.x, c11.z\n"        // 2^-1
               "log r7.y, c11.w\n"        // log2 0.5
               "min r7.z, c13.x, c13.y\n"
               "add r8, r4, r6\n"
               "mul oD1.yz, r8, r7.xxyz\n"
               "mov oT1, r5\n",
               false, Quad(0, 0, 1, 0, 0, 1), {}, {}, {}};
        // Shared by both programs. Powers of two and simple fractions keep the expected results
        // exact or nearly so.
        c.constants = With(Identity(0), {{10, {4, 16, 2.75f, 0}},
                                         {11, {1.5f, 6, -1, 0.5f}},
                                         {12, {0.5f, 0.25f, 0, 2}},
                                         {13, {0.1f, 0.3f, 0.5f, 0.5f}},
                                         {14, {0.2f, 0.5f, 0.6f, 0.8f}}});
        // oD1 is not shown by the default stages; oD0 carries the first three.
        c.probes = {{kSize / 2, kSize / 2, 0.25f, 0.25f, 0.75f}};
        cases.push_back(c);
        // The same values moved into oD0 to be seen.
        Case d = c;
        // The copy keeps the quad and the constants; source, name and probes are replaced. Several
        // instructions feed one channel here, so that more of them can be seen in three values.
        d.source =
            "vs.1.1\n"
            "m4x4 oPos, v0, c0\n"
            "expp r1, c11.x\n"
            "logp r2, c11.y\n"
            "mul r0.x, r1.y, r2.y\n"     // 0.5 * 1.5
            "lit r3, c12\n"
            "mov r0.y, r3.z\n"           // 0.25 ^ 2
            "slt r4, c13, c13.yxzw\n"    // x: 0.1 < 0.3
            "dst r6, c14, c14.wzyx\n"    // y: 0.5 * 0.6
            "exp r7.x, c11.z\n"          // 0.5
            "log r7.y, c11.w\n"          // -1
            "min r7.z, c13.x, c13.y\n"   // 0.1
            "mad r5, r4.x, r6.y, r7.z\n"  // 1 * 0.3 + 0.1
            "add r0.z, r5.z, r7.y\n"     // 0.4 - 1, clamped to 0
            "add r0.z, r0.z, r7.x\n"     // + 0.5
            "mov oD0, r0\n";
        d.name = "partial-precision instructions";
        // Red is 0.5 * 1.5 and green is 0.25 squared. Blue runs through r0.z as 0.4 - 1 = -0.6 and
        // then -0.6 + 0.5 = -0.1; Run clamps the expected value to 0, as the colour output does.
        d.probes = {{kSize / 2, kSize / 2, 0.75f, 0.0625f, 0.4f - 1.0f + 0.5f}};
        cases.push_back(d);
    }
    return cases;
}

// Owns the window, the Direct3D object and the device for a test. The three pointers start as
// null, so TearDown can run after a SetUp that stopped half way.
class ShaderRun : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ShaderRunTest";
        RegisterClass(&wc);
        // A popup has no border or caption, so the client area is as large as the back buffer.
        window_ = CreateWindow("ShaderRunTest", "shaders", WS_POPUP, 0, 0, kSize, kSize, nullptr,
                               nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        // Chosen before Direct3DCreate8, so that the object and the device made from it come after
        // the choice.
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        d3d_ = Direct3DCreate8(120);
        ASSERT_NE(d3d_, nullptr);
        // Zeroed, so no depth buffer is asked for. That is why Run switches the depth test off and
        // clears nothing but the colour.
        D3DPRESENT_PARAMETERS pp = {};
        pp.BackBufferWidth = kSize;
        pp.BackBufferHeight = kSize;
        pp.BackBufferFormat = D3DFMT_X8R8G8B8;
        pp.BackBufferCount = 1;
        pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
        pp.hDeviceWindow = window_;
        pp.Windowed = TRUE;
        ASSERT_EQ(d3d_->CreateDevice(0, D3DDEVTYPE_HAL, window_,
                                     D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &device_),
                  D3D_OK);
    }
    void TearDown() override {
        // The count must reach 0: a buffer or other object that still holds the device would show
        // here as a leak. The device goes first, then the object that made it, then the window it
        // draws to.
        if (device_ != nullptr) {
            EXPECT_EQ(device_->Release(), 0u);
        }
        if (d3d_ != nullptr) {
            d3d_->Release();
        }
        if (window_ != nullptr) {
            DestroyWindow(window_);
        }
    }

    // Makes a buffer filled with the vertices; the caller has to release it. The checks are EXPECT
    // because ASSERT can't be used in a function that returns a value.
    IDirect3DVertexBuffer8* Buffer(const std::vector<Vertex>& vertices) {
        IDirect3DVertexBuffer8* vb = nullptr;
        const UINT bytes = static_cast<UINT>(vertices.size() * sizeof(Vertex));
        // The vertex format is 0 because the layout comes from the shader's declaration instead.
        EXPECT_EQ(device_->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vb),
                  D3D_OK);
        BYTE* data = nullptr;
        EXPECT_EQ(vb->Lock(0, 0, &data, 0), D3D_OK);
        std::memcpy(data, vertices.data(), bytes);
        vb->Unlock();
        return vb;
    }

    // A failed ASSERT leaves this method but not the test, so the loop goes on with the next case.
    void Run(const Case& c) {
        // Puts the program's text into each failure message; the four macro cases share a name and
        // are told apart by it.
        SCOPED_TRACE(std::string(c.name) + ":\n" + c.source);
        LPD3DXBUFFER tokens = nullptr;
        LPD3DXBUFFER errors = nullptr;
        // The length leaves out the closing zero. If assembling fails, the assembler's own message
        // is printed, provided there is one.
        ASSERT_EQ(D3DXAssembleShader(c.source, static_cast<UINT>(std::strlen(c.source)), 0, nullptr,
                                     &tokens, &errors),
                  D3D_OK)
            << (errors != nullptr ? static_cast<const char*>(errors->GetBufferPointer()) : "");
        DWORD handle = 0;
        ASSERT_EQ(device_->CreateVertexShader(c.morph ? kMorphDeclaration : kMeshDeclaration,
                                              static_cast<const DWORD*>(tokens->GetBufferPointer()),
                                              &handle, 0),
                  D3D_OK);
        tokens->Release();
        IDirect3DVertexBuffer8* vb0 = Buffer(c.stream0);
        IDirect3DVertexBuffer8* vb1 = c.morph ? Buffer(c.stream1) : nullptr;
        // One register per call. Registers not listed keep what an earlier case put there.
        for (const Constant& k : c.constants) {
            ASSERT_EQ(device_->SetVertexShaderConstant(k.reg, k.v, 1), D3D_OK);
        }
        // There is no depth buffer, and the programs may place the quad anywhere, so neither depth
        // nor winding should decide whether it shows.
        device_->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, kClear, 1.0f, 0), D3D_OK);
        ASSERT_EQ(device_->BeginScene(), D3D_OK);
        ASSERT_EQ(device_->SetVertexShader(handle), D3D_OK);
        device_->SetStreamSource(0, vb0, sizeof(Vertex));
        // Programs with one stream declare nothing for stream 1, so it stays unbound for them.
        if (vb1 != nullptr) {
            device_->SetStreamSource(1, vb1, sizeof(Vertex));
        }
        EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
        ASSERT_EQ(device_->EndScene(), D3D_OK);

        std::vector<uint32_t> pixels;
        UINT w = 0, h = 0;
        // Read after EndScene and without a Present: with a discarding swap effect the back
        // buffer's content is not kept past one.
        ASSERT_TRUE(PlatReadBackBuffer(device_, &pixels, &w, &h));
        ASSERT_EQ(w, kSize);
        for (const Probe& p : c.probes) {
            // Rows follow each other from the top, w pixels apart, which is why w is checked
            // first.
            const uint32_t px = pixels[p.y * w + p.x];
            const float want[3] = {p.r, p.g, p.b};
            for (int ch = 0; ch < 3; ++ch) {
                // Shifts of 16, 8 and 0 pick red, green and blue out of the pixel.
                const int got = static_cast<int>((px >> (16 - 8 * ch)) & 0xFF);
                // Clamped like a colour output and rounded to the nearest step: 0.2 becomes 51,
                // and the -0.1 of the last case becomes 0.
                const int expected =
                    static_cast<int>(std::lround(std::clamp(want[ch], 0.0f, 1.0f) * 255.0f));
                // Two steps of 255 leave room for the limited precision of the arithmetic and for
                // rounding.
                EXPECT_NEAR(got, expected, 2) << "pixel (" << p.x << ", " << p.y << ") channel "
                                              << ch;
            }
        }
        // Unbound before they are released, so the device is left with no reference to this case's
        // buffers and the next case starts with both streams empty.
        device_->SetStreamSource(0, nullptr, 0);
        device_->SetStreamSource(1, nullptr, 0);
        // Back to a fixed vertex format, so that the shader is no longer the current one when it
        // is deleted.
        device_->SetVertexShader(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
        vb0->Release();
        if (vb1 != nullptr) {
            vb1->Release();
        }
        EXPECT_EQ(device_->DeleteVertexShader(handle), D3D_OK);
    }

    HWND window_ = nullptr;
    IDirect3D8* d3d_ = nullptr;
    IDirect3DDevice8* device_ = nullptr;
};

// A single test for the whole table, so window and device are created once and all cases pass
// through the same device state.
TEST_F(ShaderRun, ProgramsComputeWhatTheCpuComputes) {
    for (const Case& c : Cases()) {
        Run(c);
    }
}

}  // namespace
