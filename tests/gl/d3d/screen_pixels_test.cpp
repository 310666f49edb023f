// Pre-transformed drawing through the GL device, pixel by pixel: the
// pixel-centre rule, the alpha test and blending, depth, culling, wireframe,
// presentation.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

#include "gl_device_fixture.h"

namespace {

// Draws small shapes at known screen coordinates through the device, then compares single pixels
// of the finished frame with values worked out by hand or by a small lambda. A test clears, sets
// states and draws between BeginScene and EndScene, and calls ReadBack before it looks at anything
// through Pixel. Render states stay set from one draw to the next, so the order of the
// SetRenderState calls inside a test is part of what it checks. The last two tests go on to
// Present: one looks at the lines the device logs, the other at the picture as the window shows
// it.
uint32_t TexelColour(UINT x, UINT y) {
    // Red carries x and green carries y, so no two texels match and a shifted or mirrored texture
    // shows up at once. The ranges hold for coordinates up to 31: 31 * 8 = 248 and 31 * 4 + 3 =
    // 127 still fit a byte, while x = 32 would carry into alpha.
    return 0xFF000000u | (x * 8) << 16 | (y * 8) << 8 | ((x ^ y) * 4 + 3);
}

TEST_F(GLDeviceTest, PointSampledSpriteMapsEveryTexelToOnePixel) {
    IDirect3DTexture8* t = MakeTexture(32, 32, TexelColour);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    SpriteStates();
    device->SetTexture(0, t);
    // Covers columns 10 to 41 and rows 20 to 51, with texture and quad the same size, so one texel
    // belongs to one pixel.
    DrawScreenQuad(10, 20, 32, 32);
    device->EndScene();
    ReadBack();
    for (UINT y = 0; y < 32; ++y) {
        for (UINT x = 0; x < 32; ++x) {
            // Exact equality is possible because the texels have alpha 255, which passes the alpha
            // test and blends to the source colour itself. A sampling point half a texel off would
            // already pick a neighbour here.
            ASSERT_EQ(Pixel(10 + x, 20 + y), TexelColour(x, y)) << x << ", " << y;
        }
    }
    // Nothing spills over the edges.
    for (int i = 0; i < 32; ++i) {
        // The four lines just outside the quad: columns 9 and 42 (10 + 32), rows 19 and 52 (20 +
        // 32). A quad placed half a pixel wrong would touch one of them.
        EXPECT_EQ(Pixel(9, 20 + i), 0xFF000000u);
        EXPECT_EQ(Pixel(42, 20 + i), 0xFF000000u);
        EXPECT_EQ(Pixel(10 + i, 19), 0xFF000000u);
        EXPECT_EQ(Pixel(10 + i, 52), 0xFF000000u);
    }
    t->Release();
}

TEST_F(GLDeviceTest, SixteenBitAndOpaqueTexturesUploadAsTheyAre) {
    // 5-6-5 white is 0xFFDF as the image loader writes it: green keeps five bits.
    IDirect3DTexture8* rgb = MakeTexture(
        2, 1, [](UINT x, UINT) { return x ? 0x8204u : 0xFFDFu; }, D3DFMT_R5G6B5);
    // X8R8G8B8's unused byte reads as opaque.
    IDirect3DTexture8* x8 = MakeTexture(
        2, 1, [](UINT, UINT) { return 0x00406080u; }, D3DFMT_X8R8G8B8);
    // Blue differs from all four texels, so a pixel the quads miss can't pass for a drawn one.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    device->BeginScene();
    SpriteStates();
    device->SetTexture(0, rgb);
    DrawScreenQuad(0, 0, 2, 1);
    device->SetTexture(0, x8);
    DrawScreenQuad(0, 1, 2, 1);
    device->EndScene();
    ReadBack();
    // Five bits expand as x * 255 / 31, six as x * 255 / 63.
    EXPECT_TRUE(Near(Pixel(0, 0), 0xFFFFFBFF, 1));  // green 62 of 63
    // 16 * 255 / 31 is 132 (0x84), 16 * 255 / 63 is 65 (0x41) and 4 * 255 / 31 is 33 (0x21). Red
    // and green both hold 16 but expand differently, which would expose a swapped or equal-width
    // split of the fields.
    EXPECT_TRUE(Near(Pixel(1, 0), 0xFF844121, 1));  // 0x8204: red 16, green 16, blue 4
    // Eight-bit channels need no expansion, so this one is compared exactly; the stored top byte
    // is 0 and must still come back as 0xFF.
    EXPECT_EQ(Pixel(0, 1), 0xFF406080u);
    rgb->Release();
    x8->Release();
}

TEST_F(GLDeviceTest, AlphaTestAtEightThenBlending) {
    // The values sit around the reference of 8: 7 is the last one rejected and 8 the first one
    // kept. Texels 5 to 7 of the row are filled with 255 and are not probed.
    const uint32_t alphas[5] = {0, 7, 8, 128, 255};
    IDirect3DTexture8* t =
        MakeTexture(8, 1, [&](UINT x, UINT) { return (x < 5 ? alphas[x] : 255u) << 24 | 0xFFFFFF; });
    const uint32_t background = 0xFF2040C0;
    device->Clear(0, nullptr, D3DCLEAR_TARGET, background, 1.0f, 0);
    device->BeginScene();
    SpriteStates();
    device->SetTexture(0, t);
    DrawScreenQuad(0, 0, 8, 1);
    // Row 1 repeats row 0 with just the alpha test switched off, so a difference between the rows
    // comes from the test and not from blending.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    DrawScreenQuad(0, 1, 8, 1);
    device->EndScene();
    ReadBack();
    // Computes source * a + destination * (1 - a) per byte for a white texel of alpha a. For a =
    // 128 the background red 32 becomes (255 * 128 + 32 * 127 + 127) / 255 = 144.
    auto blend = [&](uint32_t a) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t d = (background >> shift) & 0xFF;
            // The texels are white, so the three colour bytes have source 255; the top byte has
            // the alpha itself as its source.
            uint32_t src = shift == 24 ? a : 255;
            // Adding 127 before the division rounds to the nearest step instead of downwards.
            uint32_t c = (src * a + d * (255 - a) + 127) / 255;
            out |= c << shift;
        }
        return out;
    };
    EXPECT_EQ(Pixel(0, 0), background);  // alpha 0: below the reference
    EXPECT_EQ(Pixel(1, 0), background);  // alpha 7: below the reference
    EXPECT_TRUE(Near(Pixel(2, 0), blend(8), 1));
    EXPECT_TRUE(Near(Pixel(3, 0), blend(128), 1));
    EXPECT_TRUE(Near(Pixel(4, 0), 0xFFFFFFFFu, 0));
    // Alpha blends with the same factors as colour, as in Direct3D.
    // Without the test, alpha 7 blends in faintly.
    EXPECT_TRUE(Near(Pixel(1, 1), blend(7), 1));
    // Guards against a draw that is dropped altogether: at alpha 7 the background red of 32 should
    // rise to 38.
    EXPECT_NE(Pixel(1, 1), background);
    t->Release();
}

// Every stage-0 operation the device carries out, on texel T and diffuse D,
// read back with blending off so that alpha shows too.
TEST_F(GLDeviceTest, StageZeroOperationsCombineTextureAndDiffuse) {
    // As bytes A, R, G, B: T is 128, 192, 64, 32 and D is 64, 255, 128, 0. The two differ in all
    // four channels, so taking the wrong argument changes the result.
    const uint32_t T = 0x80C04020, D = 0x40FF8000;
    // Multiplies two colours byte by byte with 255 standing for 1.0; a byte whose mask is zero
    // passes a through. T times D gives alpha 128 * 64 / 255 = 32, red 192, green 32 and blue 0.
    auto times = [](uint32_t a, uint32_t b, uint32_t mask) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
            uint32_t c = (mask >> shift) & 0xFF ? (x * y + 127) / 255 : x;
            out |= c << shift;
        }
        return out;
    };
    // Joins the colour of one value with the alpha of another, for the cases where the two
    // operations differ.
    auto pick = [](uint32_t rgb, uint32_t alpha) { return (rgb & 0xFFFFFF) | (alpha & 0xFF000000); };
    struct Case {
        DWORD colourOp, colourArg1, colourArg2, alphaOp, alphaArg1, alphaArg2;
        uint32_t want;
    };
    // Stage 0 has no stage before it, so CURRENT means the diffuse colour there: the second case
    // multiplies T by D although it names no DIFFUSE. In the last case the disabled colour
    // operation switches off the whole stage, alpha included, so the result is D and not D with
    // the alpha of T.
    const Case cases[] = {
        {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE,
         times(T, D, 0xFFFFFFFF)},
        {D3DTOP_MODULATE, D3DTA_CURRENT, D3DTA_TEXTURE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT,
         pick(times(T, D, 0xFFFFFFFF), T)},
        {D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, T},
        {D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE,
         pick(D, T)},
        {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE,
         pick(times(T, D, 0xFFFFFFFF), D)},
        {D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_DIFFUSE, D3DTA_TEXTURE,
         pick(T, times(T, D, 0xFF000000))},
        {D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTA_TEXTURE, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_CURRENT, D},
        {D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE, D},
    };
    IDirect3DTexture8* t = MakeTexture(4, 4, [&](UINT, UINT) { return T; });
    int column = 0;
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    device->BeginScene();
    // The clear above leaves the depth buffer alone, so the depth test is kept out of the result.
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetTexture(0, t);
    // All six stage states are set again for each case, so nothing carries over from the case
    // before.
    for (const Case& c : cases) {
        device->SetTextureStageState(0, D3DTSS_COLOROP, c.colourOp);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, c.colourArg1);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, c.colourArg2);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, c.alphaOp);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, c.alphaArg1);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, c.alphaArg2);
        // Case n fills the 4 by 4 block that starts at column 4 * n, which lets a single read back
        // serve the whole table.
        DrawScreenQuad(static_cast<float>(column * 4), 0, 4, 4, D);
        ++column;
    }
    device->EndScene();
    ReadBack();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Reads one pixel inside the block, away from its borders. The tolerance of 1 covers
        // rounding in the multiplications.
        EXPECT_TRUE(Near(Pixel(static_cast<int>(i) * 4 + 1, 1), cases[i].want, 1)) << "case " << i;
    }
    t->Release();
}

TEST_F(GLDeviceTest, DepthTestWriteMaskAndZBias) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    DrawScreenQuad(0, 0, 40, 10, 0xFFFF0000, 0.5f);  // red at 0.5
    DrawScreenQuad(0, 0, 20, 10, 0xFF00FF00, 0.6f);  // green behind: hidden
    // From here on equal depth no longer passes. The setting stays for the rest of the test, where
    // the remaining draws meet depth 0.5 or the cleared 1.0.
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    DrawScreenQuad(20, 0, 10, 10, 0xFF0000FF, 0.5f);  // blue, coplanar: fails LESS
    // Blue is drawn at the same 0.5 as the red below it, so nothing but the bias can let it pass
    // LESS.
    device->SetRenderState(D3DRS_ZBIAS, 1);
    DrawScreenQuad(30, 0, 10, 10, 0xFF0000FF, 0.5f);  // with a bias it is nearer
    // The bias goes back to 0 so that the write mask draws compare plain depths.
    device->SetRenderState(D3DRS_ZBIAS, 0);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    DrawScreenQuad(0, 10, 20, 10, 0xFFFFFF00, 0.3f);  // yellow, leaves depth at 1
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    // Overlaps yellow in columns 10 to 19. Had yellow stored its 0.3, cyan at 0.4 would fail
    // there; against the untouched 1.0 it passes.
    DrawScreenQuad(10, 10, 20, 10, 0xFF00FFFF, 0.4f);  // cyan covers it
    device->EndScene();
    ReadBack();
    EXPECT_EQ(Pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(Pixel(25, 5), 0xFFFF0000u);
    EXPECT_EQ(Pixel(35, 5), 0xFF0000FFu);
    // Yellow alone, left of the overlap: it shows that the write mask stops depth but not colour.
    // The next probe lies in the overlap.
    EXPECT_EQ(Pixel(5, 15), 0xFFFFFF00u);
    EXPECT_EQ(Pixel(15, 15), 0xFF00FFFFu);
}

// Transformed positions with clip z from 0 to w land in depth 0..1, and a
// point in front of z = 0 is clipped.
TEST_F(GLDeviceTest, ClipDepthRunsFromZeroToW) {
    // Six vertices covering the whole viewport at z = 0.25 with w = 1, which Direct3D stores as
    // depth 0.25. Under GL's own range of -w to w it would become (0.25 + 1) / 2 = 0.625, and the
    // red quad at 0.3 would wrongly show.
    const MeshVertex near[6] = {
        {-1, 1, 0.25f, 0, 0, -1, 0, 0},  {1, 1, 0.25f, 0, 0, -1, 0, 0}, {-1, -1, 0.25f, 0, 0, -1, 0, 0},
        {-1, -1, 0.25f, 0, 0, -1, 0, 0}, {1, 1, 0.25f, 0, 0, -1, 0, 0}, {1, -1, 0.25f, 0, 0, -1, 0, 0},
    };
    MeshVertex front[6];
    std::memcpy(front, near, sizeof(front));
    // Just in front of Direct3D's near plane at 0 but well inside GL's at -w, so the two
    // conventions disagree on whether it is drawn.
    for (MeshVertex& v : front) v.z = -0.1f;
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Selects the fixed vertex format of position, normal and one texture coordinate pair: eight
    // floats, matching the stride of 32 passed with the streams.
    device->SetVertexShader(0x112);
    device->SetStreamSource(0, Buffer(near, sizeof(near)), 32);
    device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2);  // white at depth 0.25
    device->SetStreamSource(0, Buffer(front, sizeof(front)), 32);
    // With the depth test off, clipping is the one thing left that can keep the second mesh off
    // the screen.
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    // Wipes the white of the first mesh but keeps its depth of 0.25, which the two screen quads
    // below are tested against.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2);  // in front of the near plane: nothing
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    DrawScreenQuad(0, 0, 10, 10, 0xFFFF0000, 0.3f);   // behind 0.25: hidden
    DrawScreenQuad(10, 0, 10, 10, 0xFF00FF00, 0.2f);  // in front: shown
    device->EndScene();
    ReadBack();
    // Black here needs both results: the mesh in front was clipped, and the red quad at 0.3 failed
    // against the stored 0.25.
    EXPECT_EQ(Pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(Pixel(15, 5), 0xFF00FF00u);
    EXPECT_EQ(Pixel(100, 100), 0xFF000000u);
}

TEST_F(GLDeviceTest, CullModesFollowTheWindingOnScreen) {
    // Clockwise on screen (y grows downwards), then counter-clockwise.
    const TestScreenVertex cw[3] = {{10, 10, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                {40, 10, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                {10, 40, 0.5f, 1, 0xFFFFFFFF, 0, 0}};
    // The same shape moved 50 pixels right with its last two corners exchanged, which reverses the
    // winding. GL counts window rows upwards, so a mapping that flips y also swaps what counts as
    // clockwise.
    const TestScreenVertex ccw[3] = {{60, 10, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                 {60, 40, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                 {90, 10, 0.5f, 1, 0xFFFFFFFF, 0, 0}};
    struct Case {
        DWORD mode;
        bool cwShown;
        bool ccwShown;
    };
    // The mode names the winding that is thrown away, not the one that is kept: D3DCULL_CCW leaves
    // the clockwise triangle.
    const Case cases[] = {{D3DCULL_CCW, true, false}, {D3DCULL_CW, false, true}, {D3DCULL_NONE, true, true}};
    for (const Case& c : cases) {
        // Clearing in each round removes the triangles of the mode before, which would otherwise
        // still be there when one is culled.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, c.mode);
        DrawScreenTriangles(cw, 3);
        DrawScreenTriangles(ccw, 3);
        device->EndScene();
        ReadBack();
        // (15, 15) lies inside the first triangle and (65, 15) at the matching place in the
        // second.
        EXPECT_EQ(Pixel(15, 15) == 0xFFFFFFFFu, c.cwShown) << "cull mode " << c.mode;
        EXPECT_EQ(Pixel(65, 15) == 0xFFFFFFFFu, c.ccwShown) << "cull mode " << c.mode;
    }
}

TEST_F(GLDeviceTest, WireframeDrawsTheEdgesOnly) {
    // Corners on pixel centres, so each edge runs along one row or column.
    const TestScreenVertex quad[6] = {
        {20, 20, 0.5f, 1, 0xFFFFFFFF, 0, 0},  {100, 20, 0.5f, 1, 0xFFFFFFFF, 0, 0},
        {20, 100, 0.5f, 1, 0xFFFFFFFF, 0, 0}, {20, 100, 0.5f, 1, 0xFFFFFFFF, 0, 0},
        {100, 20, 0.5f, 1, 0xFFFFFFFF, 0, 0}, {100, 100, 0.5f, 1, 0xFFFFFFFF, 0, 0},
    };
    // The solid round proves that the two inner probes lie in the triangles, so black in the
    // wireframe round means an open face and not a missed shape.
    for (DWORD fill : {D3DFILL_SOLID, D3DFILL_WIREFRAME}) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_FILLMODE, fill);
        DrawScreenTriangles(quad, 6);
        device->EndScene();
        ReadBack();
        bool wire = fill == D3DFILL_WIREFRAME;
        // The shared edge runs along x + y = 120. This point, with sum 80, is in the first
        // triangle, and (80, 70), with sum 150, is in the second.
        EXPECT_EQ(Pixel(40, 40), wire ? 0xFF000000u : 0xFFFFFFFFu);  // inside
        EXPECT_EQ(Pixel(80, 70), wire ? 0xFF000000u : 0xFFFFFFFFu);
        // The edge probes are white in both rounds. By the top-left rule a solid fill takes in
        // pixels centred on a left or top edge but not those on a right or bottom one, so the
        // latter are not probed.
        EXPECT_EQ(Pixel(20, 60), 0xFFFFFFFFu);  // left edge
        EXPECT_EQ(Pixel(60, 20), 0xFFFFFFFFu);  // top edge
        EXPECT_EQ(Pixel(60, 60), 0xFFFFFFFFu);  // the diagonal
        EXPECT_EQ(Pixel(10, 60), 0xFF000000u);  // outside
    }
}

TEST_F(GLDeviceTest, ClearKeepsToTheViewportAndItsRectangles) {
    // Done before the viewport is narrowed, so that black reaches the pixels outside it.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    // X, y, width and height come first, so it spans columns 10 to 59 and rows 20 to 59.
    D3DVIEWPORT8 vp = {10, 20, 50, 40, 0.0f, 1.0f};
    device->SetViewport(&vp);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
    const D3DRECT rect = {0, 0, 30, 30};  // cut by the viewport to 10..30, 20..30
    device->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    ReadBack();
    // One column left of the viewport; the next two probes take its last pixel (59, 59) and the
    // column after it.
    EXPECT_EQ(Pixel(9, 30), 0xFF000000u);
    EXPECT_EQ(Pixel(59, 59), 0xFFFF0000u);
    EXPECT_EQ(Pixel(60, 59), 0xFF000000u);
    EXPECT_EQ(Pixel(15, 25), 0xFF00FF00u);
    // Inside the rectangle but one row above the viewport: the rectangle can't widen the area that
    // is cleared.
    EXPECT_EQ(Pixel(15, 19), 0xFF000000u);
    EXPECT_EQ(Pixel(35, 25), 0xFFFF0000u);
}

// Without rectangles the count is not looked at: the viewport is cleared.
TEST_F(GLDeviceTest, ClearWithACountAndNoRectanglesClearsTheViewport) {
    for (DWORD count : {0u, 1u, 3u}) {
        SCOPED_TRACE(count);
        // The round before left a narrow viewport, and Clear would keep to it, so it is widened
        // again before the frame is made black.
        D3DVIEWPORT8 whole = {0, 0, kWidth, kHeight, 0.0f, 1.0f};
        device->SetViewport(&whole);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        D3DVIEWPORT8 vp = {40, 30, 100, 50, 0.0f, 1.0f};
        device->SetViewport(&vp);
        ASSERT_EQ(device->Clear(count, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0), D3D_OK);
        ReadBack();
        // The viewport spans columns 40 to 139 and rows 30 to 79. The probes take its first and
        // last pixel, then the neighbours just past each of the four sides.
        EXPECT_EQ(Pixel(40, 30), 0xFFFF0000u);
        EXPECT_EQ(Pixel(139, 79), 0xFFFF0000u);
        EXPECT_EQ(Pixel(39, 30), 0xFF000000u);
        EXPECT_EQ(Pixel(40, 29), 0xFF000000u);
        EXPECT_EQ(Pixel(140, 79), 0xFF000000u);
        EXPECT_EQ(Pixel(139, 80), 0xFF000000u);
    }
}

// An error GL raised shows in one line at the next Present, and only there.
TEST_F(GLDeviceTest, AGLErrorIsReportedOnceAtTheNextPresent) {
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), D3D_OK);
    // Called straight on GL, past the device, so the error is pending in the context when Present
    // comes.
    glEnable(0x1234);  // no such capability: GL_INVALID_ENUM
    EXPECT_EQ(deviceLines.text().find("GL error"), std::string::npos);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const std::string& lines = deviceLines.text();
    const size_t at = lines.find("GL errors in the frame: 0x0500 invalid enum");
    EXPECT_NE(at, std::string::npos) << lines;
    // Searching from at + 1 finds a second report if there is one. If the first was missing, at +
    // 1 wraps to 0 and the whole text is searched.
    EXPECT_EQ(lines.find("GL error", at + 1), std::string::npos) << lines;
    // Emptied so that the last search sees nothing but what the second Present writes; the error
    // must not be reported again.
    deviceLines.clear();
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    EXPECT_EQ(deviceLines.text().find("GL error"), std::string::npos) << deviceLines.text();
}

class PresentTest : public GLDeviceTest {
protected:
    // A window wider than 4:3 shows the picture between black bars.
    void SetUp() override { Open(320, 192); }
};

TEST_F(PresentTest, AlphaClearedToZeroPresentsOpaqueBetweenBars) {
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x00336699, 1.0f, 0), D3D_OK);
    ReadBack();
    EXPECT_EQ(Pixel(100, 100), 0x00336699u);  // the back buffer keeps alpha 0
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    std::vector<uint32_t> shown;
    UINT w = 0, h = 0;
    ASSERT_TRUE(PlatReadPresentedPixels(device, &shown, &w, &h));
    // The indices below use a row length of 320, so a wrong size has to end the test before they
    // are used.
    ASSERT_EQ(w, 320u);
    ASSERT_EQ(h, 192u);
    // The middle of the window, at row 96 and column 160. The colour is unchanged while alpha goes
    // from 0 to 0xFF.
    EXPECT_EQ(shown[96 * 320 + 160], 0xFF336699u);
    EXPECT_EQ(shown[96 * 320 + 32], 0xFF336699u);   // first column of the picture
    EXPECT_EQ(shown[96 * 320 + 31], 0xFF000000u);   // bar
    // The picture takes columns 32 to 287, so 288 is the first column of the right bar.
    EXPECT_EQ(shown[96 * 320 + 288], 0xFF000000u);  // bar
}

}  // namespace
