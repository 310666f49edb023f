// Bitmap fonts on the null device: glyph cells, the glyph quad, advances,
// line feeds, skipped bytes, the 700-glyph flush and the state set.
#include <string>
#include <vector>

#include "unit/sprites/sprite_fixture.h"

namespace {

using FontTest = SpriteTest;

// Prints and returns the vertices of the one draw it makes.
std::vector<ScreenVertex> PrintOnce(FontTest& test, int32_t kind, float x, float y, const char* text) {
    // Forgets earlier draws, so the count below covers this print alone.
    test.ClearDraws();
    EXPECT_EQ(FontTest::Font(kind)->PrintText(x, y, 0xFF00FF00, text), 0);
    // ASSERT macros cannot be used in a function that returns a value, so a wrong count is added
    // as a failure and an empty vector returned; the callers' size checks then stop the test
    // before indexing it.
    if (test.Draws().size() != 1) {
        ADD_FAILURE() << "draws: " << test.Draws().size();
        return {};
    }
    const PlatNullDraw& draw = test.Draws()[0];
    // Each glyph is two separate triangles, so six vertices: glyph n starts at vertex n * 6.
    return test.BufferVertices<ScreenVertex>(draw.streams[0], draw.primitiveCount * 3);
}

TEST_F(FontTest, GlyphCellOfA) {
    struct Case {
        int32_t kind;
        float left, top, right, bottom;
    };
    // Code 65 sits in column 65 % 20 = 5 and row 65 / 20 = 3. For FONT_E that gives left 5 * 32 /
    // 1024 = 0.15625 and top 3 * 24 / 256 = 0.28125; for the other two, left 5 * 24 / 512 =
    // 0.234375 and top 3 * 16 / 256 = 0.1875.
    const Case cases[] = {
        {FONT_E, 0.15625f, 0.28125f, 0.1875f, 0.375f},
        {FONT_F, 0.234375f, 0.1875f, 0.28125f, 0.25f},
        {FONT_G, 0.234375f, 0.1875f, 0.28125f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The table starts at code 32, and each entry holds left, top, right, bottom.
        const float* glyph = Font(c.kind)->glyphCoords['A' - 32];
        EXPECT_FLOAT_EQ(glyph[0], c.left);
        EXPECT_FLOAT_EQ(glyph[1], c.top);
        EXPECT_FLOAT_EQ(glyph[2], c.right);
        EXPECT_FLOAT_EQ(glyph[3], c.bottom);
    }
    // Code 255 has no cell; FONT_E's last rows reach below its 256-texel image.
    EXPECT_EQ(Font(FONT_E)->glyphCoords[255 - 32][2], 0.0f);
    EXPECT_FLOAT_EQ(Font(FONT_E)->glyphCoords[254 - 32][3], 312.0f / 256.0f);
    EXPECT_FLOAT_EQ(Font(FONT_E)->LineHeight(), 24.0f);
    EXPECT_FLOAT_EQ(Font(FONT_G)->LineHeight(), 16.0f);
}

TEST_F(FontTest, QuadOfAAndTheNextPen) {
    const std::vector<ScreenVertex> v = PrintOnce(*this, FONT_E, 10.0f, 20.0f, "AA");
    ASSERT_EQ(v.size(), 12u);
    // The corners run bottom left, top left, bottom right, top right. Each is moved by -0.5 so
    // that texels fall on pixel centres: left 10 - 0.5, top 20 - 0.5, right 10 + 32 - 0.5, bottom
    // 20 + 24 - 0.5. The quad spans the whole cell, so neighbouring quads overlap.
    EXPECT_FLOAT_EQ(v[0].x, 9.5f);
    EXPECT_FLOAT_EQ(v[0].y, 43.5f);
    EXPECT_FLOAT_EQ(v[1].x, 9.5f);
    EXPECT_FLOAT_EQ(v[1].y, 19.5f);
    EXPECT_FLOAT_EQ(v[2].x, 41.5f);
    EXPECT_FLOAT_EQ(v[2].y, 43.5f);
    EXPECT_FLOAT_EQ(v[3].x, 41.5f);
    EXPECT_FLOAT_EQ(v[3].y, 19.5f);
    EXPECT_FLOAT_EQ(v[0].u, 0.15625f);
    EXPECT_FLOAT_EQ(v[0].v, 0.375f);
    EXPECT_FLOAT_EQ(v[3].u, 0.1875f);
    EXPECT_FLOAT_EQ(v[3].v, 0.28125f);
    for (const ScreenVertex& vertex : v) {
        EXPECT_FLOAT_EQ(vertex.z, 0.9f);
        EXPECT_FLOAT_EQ(vertex.rhw, 1.0f);
        EXPECT_EQ(vertex.colour, 0xFF00FF00u);
    }
    // The second A starts 21 pixels on: the advance, not the cell width.
    EXPECT_FLOAT_EQ(v[7].x, 30.5f);
}

TEST_F(FontTest, AdvanceWidths) {
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_E, 'A'), 21);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_F, 'A'), 14);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_G, 'A'), 10);
    // A kind outside the three known ones still gets a width: 7 gives FONT_E's 21, not the 14 or
    // 10 of the others.
    EXPECT_EQ(GET_GLYPH_WIDTH(7, 'A'), 21);
    EXPECT_EQ(GET_GLYPH_WIDTH(-1, 'M'), 27);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_E, ' '), 8);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_F, ' '), 8);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_G, ' '), 4);
    // Codes above 127 are negative where char is signed, so the lookup has to treat the code as
    // unsigned.
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_E, static_cast<char>(146)), 32);
    EXPECT_EQ(GET_GLYPH_WIDTH(FONT_G, static_cast<char>(178)), 17);
    for (int32_t kind = 0; kind < 3; ++kind) {
        for (int code = 0; code < 256; ++code) {
            // Three ranges have no width in any kind: below 32, 179 to 188, and 198 upwards. Each
            // remaining code must advance the pen.
            const bool blank = code < 32 || (code >= 179 && code <= 188) || code >= 198;
            if (blank) {
                EXPECT_EQ(GET_GLYPH_WIDTH(kind, static_cast<char>(code)), 0) << kind << " " << code;
            } else {
                EXPECT_GT(GET_GLYPH_WIDTH(kind, static_cast<char>(code)), 0) << kind << " " << code;
            }
        }
    }
}

TEST_F(FontTest, SpaceIsDrawnAndAdvances) {
    const std::vector<ScreenVertex> v = PrintOnce(*this, FONT_G, 0.0f, 0.0f, " A");
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[1].x, -0.5f);
    // The second quad's top left: FONT_G's space advances 4, less the half pixel.
    EXPECT_FLOAT_EQ(v[7].x, 3.5f);
}

TEST_F(FontTest, LineFeedAndSkippedBytes) {
    struct Case {
        int32_t kind;
        const char* text;
        size_t quads;
        size_t quad;  // the quad whose top-left is checked
        float x, y;   // its pen
    };
    // A line feed returns the pen to x = 10 and moves it down one cell height: 20 + 24 = 44 for
    // FONT_E, 20 + 16 = 36 for the others. A skipped byte adds neither quad nor advance, so B
    // lands at 10 + 21 = 31. The literals are split before B because a hex escape would otherwise
    // take it as another digit.
    const Case cases[] = {
        {FONT_E, "AB\nC", 3, 2, 10.0f, 44.0f},
        {FONT_F, "AB\nC", 3, 2, 10.0f, 36.0f},
        {FONT_G, "AB\nC", 3, 2, 10.0f, 36.0f},
        {FONT_E, "A\tB", 2, 1, 31.0f, 20.0f},
        {FONT_E, "A\x01\x1f" "B", 2, 1, 31.0f, 20.0f},
        // Bytes 128..255 are not drawn by a print and do not move the pen.
        {FONT_E, "A\x80\xc3\xff" "B", 2, 1, 31.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<ScreenVertex> v = PrintOnce(*this, c.kind, 10.0f, 20.0f, c.text);
        ASSERT_EQ(v.size(), c.quads * 6);
        EXPECT_FLOAT_EQ(v[c.quad * 6 + 1].x, c.x - 0.5f);
        EXPECT_FLOAT_EQ(v[c.quad * 6 + 1].y, c.y - 0.5f);
    }
}

TEST_F(FontTest, SevenHundredAndOneGlyphsFlushOnce) {
    // One glyph more than the buffer takes: the first 700 go out as 1400 triangles, and the last
    // is written at the buffer's start again, hence startVertex 0.
    const std::string text(701, 'x');
    ClearDraws();
    ASSERT_EQ(Font(FONT_F)->PrintText(0.0f, 0.0f, 0xFFFFFFFF, text.c_str()), 0);
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[0].primitiveCount, 1400u);
    EXPECT_EQ(Draws()[1].primitiveCount, 2u);
    EXPECT_EQ(Draws()[1].startVertex, 0u);
}

TEST_F(FontTest, DrawsWithTheScreenStatesAndRestoresTheScene) {
    // These differ from what text needs, so the draw shows that they were switched and the later
    // reads show that they were put back.
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    ClearDraws();
    ASSERT_EQ(Font(FONT_E)->PrintText(0.0f, 0.0f, 0xFFFFFFFF, "A"), 0);
    ASSERT_EQ(Draws().size(), 1u);
    const PlatNullDraw& draw = Draws()[0];
    EXPECT_EQ(draw.textures[0], Font(FONT_E)->texture);
    EXPECT_EQ(draw.vertexShader, 0x144u);
    // Seven fields of four bytes: x, y, z, rhw, colour, u and v.
    EXPECT_EQ(draw.strides[0], 28u);
    EXPECT_EQ(draw.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
    EXPECT_EQ(draw.renderStates[D3DRS_SRCBLEND], static_cast<DWORD>(D3DBLEND_SRCALPHA));
    EXPECT_EQ(draw.renderStates[D3DRS_DESTBLEND], static_cast<DWORD>(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(draw.renderStates[D3DRS_ALPHATESTENABLE], static_cast<DWORD>(TRUE));
    // With GREATEREQUAL, a pixel of alpha 8 passes and one of alpha 7 is dropped before blending.
    EXPECT_EQ(draw.renderStates[D3DRS_ALPHAREF], 8u);
    EXPECT_EQ(draw.renderStates[D3DRS_ALPHAFUNC], static_cast<DWORD>(D3DCMP_GREATEREQUAL));
    EXPECT_EQ(draw.renderStates[D3DRS_ZENABLE], static_cast<DWORD>(FALSE));
    EXPECT_EQ(draw.stageStates[0][D3DTSS_MAGFILTER], static_cast<DWORD>(D3DTEXF_POINT));
    EXPECT_EQ(draw.stageStates[0][D3DTSS_COLORARG2], static_cast<DWORD>(D3DTA_DIFFUSE));
    EXPECT_EQ(draw.stageStates[1][D3DTSS_COLOROP], static_cast<DWORD>(D3DTOP_DISABLE));

    // An empty text draws nothing, and the scene's states come back either way.
    ClearDraws();
    ASSERT_EQ(Font(FONT_E)->PrintText(0.0f, 0.0f, 0xFFFFFFFF, ""), 0);
    EXPECT_TRUE(Draws().empty());
    DWORD value = 0;
    device->GetRenderState(D3DRS_ZENABLE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DZB_TRUE));
    device->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(FALSE));
    device->GetTextureStageState(0, D3DTSS_MAGFILTER, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_LINEAR));
}

TEST_F(FontTest, ShadowGoesFirstAtTheOffsets) {
    CBitmapFont* font = Font(FONT_F);
    font->textColour = 0xFFFF0000;
    font->shadowColour = 0xFF000000;
    ClearDraws();
    font->PrintWithShadow(10.0f, 10.0f, "A");
    ASSERT_EQ(Draws().size(), 2u);
    // The buffer holds the last print; the first is known by its draw.
    const std::vector<ScreenVertex> v = BufferVertices<ScreenVertex>(Draws()[1].streams[0], 6);
    EXPECT_EQ(v[1].colour, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(v[1].x, 9.5f);
    ClearDraws();
    // Repeats the shadow's print by itself, since the text has overwritten its vertices in the
    // buffer. 11.5 is 10 + 2 - 0.5, so both offsets are 2 by default.
    font->PrintText(10.0f + font->shadowOffsetX, 10.0f + font->shadowOffsetY, font->shadowColour, "A");
    const std::vector<ScreenVertex> shadow = BufferVertices<ScreenVertex>(Draws()[0].streams[0], 6);
    EXPECT_FLOAT_EQ(shadow[1].x, 11.5f);
    EXPECT_FLOAT_EQ(shadow[1].y, 11.5f);
}

TEST_F(FontTest, WithoutBufferOrImage) {
    CBitmapFont* font = Font(FONT_G);
    font->ReleaseDeviceResources();
    ClearDraws();
    // With the device resources released, the print reports failure and draws nothing.
    EXPECT_EQ(font->PrintText(0.0f, 0.0f, 0xFFFFFFFF, "A"), E_FAIL);
    EXPECT_TRUE(Draws().empty());

    // A missing image: the load fails, the cells stay empty, pens still move.
    CBitmapFont missing;
    EXPECT_LT(missing.Load(device, &g_app.caps, "interface\\none.tga", FONT_F), 0);
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_EQ(missing.glyphCoords['A' - 32][2], 0.0f);
    // The buffer does not depend on the image, so it can be acquired even after the failed load.
    ASSERT_EQ(missing.AcquireDeviceResources(), 0);
    ClearDraws();
    ASSERT_EQ(missing.PrintText(5.0f, 5.0f, 0xFFFFFFFF, "AB"), 0);
    ASSERT_EQ(Draws().size(), 1u);
    const std::vector<ScreenVertex> v = BufferVertices<ScreenVertex>(Draws()[0].streams[0], 12);
    // The quad's size comes from its cell, so an empty cell gives zero width. The advance comes
    // from the width table instead, and the second glyph still starts 14 further on.
    EXPECT_FLOAT_EQ(v[2].x - v[1].x, 0.0f);
    EXPECT_FLOAT_EQ(v[7].x, 5.0f + 14.0f - 0.5f);
    // Released before unloading, the reverse of how they were obtained; unloading also drops the
    // device pointer.
    EXPECT_EQ(missing.ReleaseDeviceResources(), 0);
    EXPECT_EQ(missing.UnloadDeviceResources(), 0);
    EXPECT_EQ(missing.device, nullptr);
}

TEST_F(FontTest, PrintsTheSameAfterAReset) {
    const std::vector<ScreenVertex> before = PrintOnce(*this, FONT_E, 3.0f, 4.0f, "Reset");
    ResetDevice();
    const std::vector<ScreenVertex> after = PrintOnce(*this, FONT_E, 3.0f, 4.0f, "Reset");
    ASSERT_EQ(before.size(), after.size());
    // The size check above keeps this comparison from reading past the shorter vector.
    EXPECT_EQ(std::memcmp(before.data(), after.data(), before.size() * sizeof(ScreenVertex)), 0);
    // PrintOnce cleared the list, so draw 0 belongs to the print after the reset and has to use
    // the texture the font holds now.
    EXPECT_EQ(Draws()[0].textures[0], Font(FONT_E)->texture);
}

}  // namespace
