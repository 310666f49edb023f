// Screen sprites on the null device: the edge cases of pictures, text strips,
// world texts and the passes as one table, then the device reset, the store
// pictures whose resource goes away, and the unloaded sprite.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/mouse.h"
#include "media/render_states.h"
#include "unit/images/image_files.h"
#include "unit/sprites/sprite_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Game names use backslashes, so they are turned into slashes before the file is opened. The
// stream creates no folders: the folder part must already exist in the working folder, as
// interface does after SetUp.
void WriteFile(const std::string& gameName, const Bytes& bytes) {
    std::string path = gameName;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A 64 x 64 picture file with an alpha channel.
void WritePicture(const char* name) {
    WriteTestTga(name, 64, 64, std::vector<uint32_t>(64 * 64, 0x80FF0000u));
}

// A texture holder in store slot `slot` named `name`, as a resource list leaves it.
IDirect3DTexture8* AddStoreTexture(SpriteTest& test, int32_t slot, const char* name) {
    CMeshObject* resource = g_app.resources[slot];
    // LoadImage with its store flag set finds this slot by the name, so a test must pass the same
    // string to both.
    std::strcpy(resource->name, name);
    resource->kind = RESOURCE_KIND_TEXTURE_HOLDER;
    resource->materialCount = 1;
    // The array and its texture belong to the resource from here on. The tests do not release
    // them: TearDown unloads every resource and then expects no reference left on the device.
    resource->textures = new IDirect3DTexture8*[1]{nullptr};
    EXPECT_EQ(test.device->CreateTexture(128, 128, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &resource->textures[0]),
              D3D_OK);
    resource->ownLoader = 1;
    // The two scales differ so that mixing up u and v would show in the expected coordinates.
    resource->uScale = 0.5f;
    resource->vScale = 0.25f;
    return resource->textures[0];
}

// Attaches the font and leaves the strip without text, so the caller builds it. The sprite pass
// draws such a strip without a test setting shown, which is why a case that wants it hidden clears
// the flag itself.
CSpriteObject* TextStrip(SpriteTest& test, int32_t slot, int32_t kind) {
    CSpriteObject* sprite = SpriteTest::Sprite(slot);
    EXPECT_EQ(sprite->AttachFont(test.device, &g_app.caps, SpriteTest::Font(kind), 1, 1), 0);
    return sprite;
}

// The file is written anew on each call, so no earlier step is needed. In the rectangle the third
// value is the horizontal extent and the second the vertical one, which the square picture here
// does not reveal; the 128 x 64 store picture further down does.
CSpriteObject* Picture(SpriteTest& test, int32_t slot) {
    WritePicture("interface\\pic.tga");
    CSpriteObject* sprite = SpriteTest::Sprite(slot);
    EXPECT_EQ(sprite->LoadImage(test.device, &g_app.caps, "interface\\pic.tga", 0, SpriteRect{0, 64, 64, 0}, 64,
                                64, 1, 1),
              0);
    return sprite;
}

// The hit rectangle is in whole pixels without the half-pixel shift of the vertices, and its right
// and bottom are position plus size. A 64 pixel picture at x = 40 has left 40 and right 104, while
// its left vertices lie at 39.5.
void ExpectHitRect(const CSpriteObject* sprite, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    EXPECT_EQ(sprite->hitRect.left, left);
    EXPECT_EQ(sprite->hitRect.top, top);
    EXPECT_EQ(sprite->hitRect.right, right);
    EXPECT_EQ(sprite->hitRect.bottom, bottom);
}

// A point through a row-vector matrix.
D3DVECTOR Through(const D3DMATRIX& m, float x, float y, float z) {
    // The translation sits in the fourth row, so it is added unscaled. No division by w follows,
    // which is enough for world matrices that only turn, scale and move.
    return {x * m._11 + y * m._21 + z * m._31 + m._41, x * m._12 + y * m._22 + z * m._32 + m._42,
            x * m._13 + y * m._23 + z * m._33 + m._43};
}

// The name becomes part of the GoogleTest name, so it must be unique and made of letters, digits
// and underscores. The function gets the fixture itself and reaches its device and helpers, which
// is why those members are public.
struct EdgeCase {
    const char* name;
    std::function<void(SpriteTest&)> run;
};

// Each case runs in a fixture of its own, so cases can reuse slots such as 20 and 30 and change
// font colours without disturbing one another. A new case also needs its index in the
// instantiation below and a higher count in the assertion.
const EdgeCase kEdgeCases[] = {
    {"FullScreenJpegInALargerTexture",
     [](SpriteTest& t) {
         // The 800 x 600 picture lands in a 1024 x 1024 texture, so only part of it is image: 800
         // / 1024 = 0.78125 across and 600 / 1024 = 0.5859375 down.
         WriteFile("interface\\loading.jpg", SolidJpeg(800, 600, Rgb{10, 20, 30}));
         ASSERT_EQ(g_app.ShowFullScreenPicture("interface\\loading.jpg"), 0);
         CSpriteObject* s = t.Sprite(0);
         EXPECT_EQ(s->ownLoader, 1);
         EXPECT_FLOAT_EQ(s->uScale, 0.78125f);
         EXPECT_FLOAT_EQ(s->vScale, 0.5859375f);
         ASSERT_EQ(s->primitiveCount, 2u);
         // A quad is two triangles with six vertices of their own. Vertex 1 is the upper left
         // corner and vertex 2 the lower right one; the later cases index by the same layout, with
         // quad n starting at vertex 6n.
         const std::vector<ScreenVertex>& v = s->keptScreenGeometry;
         EXPECT_FLOAT_EQ(v[1].x, -0.5f);
         EXPECT_FLOAT_EQ(v[1].y, -0.5f);
         EXPECT_FLOAT_EQ(v[1].u, 0.0f);
         EXPECT_FLOAT_EQ(v[1].v, 0.0f);
         // Direct3D 8 puts pixel centres on whole coordinates, so corners are moved by half a
         // pixel to map texels one to one: 800 becomes 799.5.
         EXPECT_FLOAT_EQ(v[2].x, 799.5f);
         EXPECT_FLOAT_EQ(v[2].y, 599.5f);
         EXPECT_FLOAT_EQ(v[2].u, 0.78125f);
         EXPECT_FLOAT_EQ(v[2].v, 0.5859375f);
         EXPECT_EQ(v[2].colour, kWhite);
         ExpectHitRect(s, 0, 0, 800, 600);
         EXPECT_EQ(s->shown, 1);
         EXPECT_EQ(s->clickable, 0);
     }},
    {"HiInFontF",
     [](SpriteTest& t) {
         CSpriteObject* s = TextStrip(t, 20, FONT_F);
         ASSERT_EQ(s->BuildText(100.0f, 50.0f, 0xFF123456, "Hi"), 0);
         ASSERT_EQ(s->primitiveCount, 4u);
         const std::vector<ScreenVertex>& v = s->keptScreenGeometry;
         EXPECT_FLOAT_EQ(v[1].x, 99.5f);   // H: 100..124
         EXPECT_FLOAT_EQ(v[3].x, 123.5f);
         EXPECT_FLOAT_EQ(v[7].x, 114.5f);  // i: 115..139, after H's advance of 15
         EXPECT_FLOAT_EQ(v[9].x, 138.5f);
         EXPECT_EQ(v[7].colour, 0xFF123456u);
         // The right edge is the end of the last quad, 115 + 24 = 139, and not the end of its
         // advance. Quads are 24 wide whatever the advance, so neighbours overlap.
         ExpectHitRect(s, 100, 50, 139, 66);
         EXPECT_EQ(s->textColour, 0xFF123456u);
         EXPECT_STREQ(s->text, "Hi");
     }},
    {"HiWithItsShadow",
     [](SpriteTest& t) {
         CBitmapFont* font = t.Font(FONT_F);
         // Both colours must be set before the build, because they are written into the vertices
         // there.
         font->textColour = 0xFFFF0000;
         font->shadowColour = 0xFF0000FF;
         CSpriteObject* s = TextStrip(t, 20, FONT_F);
         ASSERT_EQ(s->BuildShadowText(100.0f, 50.0f, "Hi"), 0);
         // Two letters give two shadow quads and then two text quads, two triangles each. The text
         // comes last so that it is drawn over its shadow.
         ASSERT_EQ(s->primitiveCount, 8u);
         const std::vector<ScreenVertex>& v = s->keptScreenGeometry;
         EXPECT_FLOAT_EQ(v[1].x, 101.5f);  // the shadow first, at (102, 52)
         EXPECT_FLOAT_EQ(v[1].y, 51.5f);
         EXPECT_EQ(v[1].colour, 0xFF0000FFu);
         // Vertex 13 is vertex 1 of quad 2, the first text quad after the two shadow quads.
         EXPECT_FLOAT_EQ(v[13].x, 99.5f);
         EXPECT_EQ(v[13].colour, 0xFFFF0000u);
         // The shadow does not widen the hit rectangle: with it the corner would be (141, 68) and
         // not (139, 66).
         ExpectHitRect(s, 100, 50, 139, 66);
         EXPECT_EQ(s->hasShadow, 1);
     }},
    {"EmptyTextIsNeverHit",
     [](SpriteTest& t) {
         CSpriteObject* s = TextStrip(t, 20, FONT_E);
         ASSERT_EQ(s->BuildText(10.0f, 10.0f, kWhite, ""), 0);
         EXPECT_EQ(s->primitiveCount, 0u);
         // With no quad to stretch it, the rectangle stays inverted: left 6000 lies right of right
         // 0. No point can be inside, not even the text's own position, where the mouse is put
         // next.
         ExpectHitRect(s, 6000, 8000, 0, 0);
         g_mouseX = 10;
         g_mouseY = 10;
         EXPECT_EQ(g_app.HitTestSprites(), SPRITE_NONE);
     }},
    {"FourHundredShadowedCharactersFillTheStrip",
     [](SpriteTest& t) {
         CBitmapFont* font = t.Font(FONT_G);
         font->textColour = 0xFF00FF00;
         font->shadowColour = 0xFF000000;
         CSpriteObject* s = TextStrip(t, 20, FONT_G);
         // With shadows, 400 characters ask for 800 quads, but the strip holds 700. The 400 shadow
         // quads go in first, so 300 text quads fit and the last 100 letters have a shadow only.
         ASSERT_EQ(s->BuildShadowText(0.0f, 0.0f, std::string(400, 'a').c_str()), 0);
         ASSERT_EQ(s->primitiveCount, 1400u);
         const std::vector<ScreenVertex>& v = s->keptScreenGeometry;
         // These are the first vertices of the last shadow quad, the first text quad and the last
         // quad that fits, so the switch of colour is pinned to quad 400.
         EXPECT_EQ(v[399 * 6].colour, 0xFF000000u);
         EXPECT_EQ(v[400 * 6].colour, 0xFF00FF00u);
         EXPECT_EQ(v[699 * 6].colour, 0xFF00FF00u);
         // 299 text quads count in the hit rectangle, the 700th does not.
         ExpectHitRect(s, 0, 0, 298 * 8 + 24, 16);
         // The whole string is kept even though not all of it got quads.
         EXPECT_EQ(std::strlen(s->text), 400u);
     }},
    {"PlaceScaledNeverLeftOfZero",
     [](SpriteTest& t) {
         CSpriteObject* s = Picture(t, 30);
         // When centred, the x comes from anchorX and the 50 passed in is not used: 10 - 64 / 2 =
         // -22, which is raised to 0.
         s->layoutFlags = SPRITE_LAYOUT_CENTRED;
         s->anchorX = 10.0f;
         ASSERT_EQ(s->PlaceScaled(50.0f, 20.0f, 1.0f), 0);
         EXPECT_FLOAT_EQ(s->x, 0.0f);
         EXPECT_FLOAT_EQ(s->keptScreenGeometry[1].x, -0.5f);
         ExpectHitRect(s, 0, 20, 64, 84);
         s->anchorX = 100.0f;
         ASSERT_EQ(s->PlaceScaled(50.0f, 20.0f, 0.5f), 0);
         // The scaled width is what gets centred: 64 * 0.5 = 32, so left is 100 - 16 = 84 and
         // right 116. The y argument is used as it is, giving 20 to 52.
         ExpectHitRect(s, 84, 20, 116, 52);
     }},
    {"PassStartsOnTheFirstShownSprite",
     [](SpriteTest& t) {
         // This strip is shown but has no triangles. It still has to start the batch, although it
         // issues no draw and is not counted.
         CSpriteObject* empty = TextStrip(t, 5, FONT_E);
         ASSERT_EQ(empty->BuildText(0.0f, 0.0f, kWhite, ""), 0);
         CSpriteObject* hidden = TextStrip(t, 7, FONT_E);
         ASSERT_EQ(hidden->BuildText(0.0f, 0.0f, kWhite, "hidden"), 0);
         // Cleared after the build, so the strip has geometry and the flag alone keeps it out of
         // the pass.
         hidden->shown = 0;
         CSpriteObject* drawn = TextStrip(t, 9, FONT_E);
         ASSERT_EQ(drawn->BuildText(0.0f, 0.0f, kWhite, "AB"), 0);
         // Slot 9 without state sets: its draw has the sprite states only if
         // slot 5 started the batch.
         t.device->DeleteStateBlock(drawn->savedStates);
         t.device->DeleteStateBlock(drawn->spriteStates);
         // The handles are zeroed along with the deletion, so that neither the pass nor the
         // sprite's own clean-up uses a deleted state block.
         drawn->savedStates = 0;
         drawn->spriteStates = 0;
         // The scene's depth test is on beforehand, so the draw below shows whether the batch
         // switched it off and the read at the end whether it was put back.
         t.device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
         t.ClearDraws();
         g_app.objectsDrawn = 0;
         g_app.polysDrawn = 0;
         ASSERT_EQ(g_app.DrawSpritePass(), 0);
         ASSERT_EQ(t.Draws().size(), 1u);
         const PlatNullDraw& draw = t.Draws()[0];
         EXPECT_EQ(draw.streams[0], drawn->vertexBuffer);
         EXPECT_EQ(draw.textures[0], t.Font(FONT_E)->texture);
         EXPECT_EQ(draw.renderStates[D3DRS_ZENABLE], static_cast<DWORD>(FALSE));
         EXPECT_EQ(draw.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
         EXPECT_EQ(g_app.objectsDrawn, 1);
         // Two letters of two triangles each; the empty and the hidden strip add nothing.
         EXPECT_EQ(g_app.polysDrawn, 4);
         DWORD value = 0;
         t.device->GetRenderState(D3DRS_ZENABLE, &value);
         EXPECT_EQ(value, static_cast<DWORD>(D3DZB_TRUE));  // the batch's end restored the scene
     }},
    {"ReplaceTextureLeavesTextAndStoreAlone",
     [](SpriteTest& t) {
         // The 32 x 16 size differs from the 64 x 64 picture, so a size left over from the old
         // texture would be noticed.
         WriteTestTga("interface\\new.tga", 32, 16, std::vector<uint32_t>(32 * 16, 0xFF00FF00u));
         CSpriteObject* strip = TextStrip(t, 20, FONT_F);
         EXPECT_EQ(strip->ReplaceTexture(t.device, "interface\\new.tga"), 1);
         // A strip draws through fontTexture, which belongs to the font, and keeps texture null.
         // Replacing is refused with 1 because it would otherwise change a texture shared by
         // everything printed in that font.
         EXPECT_EQ(strip->texture, nullptr);
         EXPECT_EQ(strip->fontTexture, t.Font(FONT_F)->texture);
         IDirect3DTexture8* stored = AddStoreTexture(t, 3, "textures\\button.tga");
         CSpriteObject* store = t.Sprite(21);
         ASSERT_EQ(store->LoadImage(t.device, &g_app.caps, "textures\\button.tga", 1, SpriteRect{0, 32, 64, 0},
                                    128, 128, 1, 1),
                   0);
         EXPECT_EQ(store->ReplaceTexture(t.device, "interface\\new.tga"), 1);
         // A store picture likewise holds no texture of its own: the texture stays with the
         // resource, whose entry must be the same pointer afterwards.
         EXPECT_EQ(store->texture, nullptr);
         EXPECT_EQ(g_app.resources[3]->textures[0], stored);
         // An own picture does take the new texture.
         CSpriteObject* own = Picture(t, 22);
         EXPECT_EQ(own->textureWidth, 64);
         EXPECT_EQ(own->ReplaceTexture(t.device, "interface\\new.tga"), 0);
         ASSERT_NE(own->texture, nullptr);
         EXPECT_EQ(own->textureWidth, 32);
         EXPECT_EQ(own->textureHeight, 16);
         // A failed replacement does not bring the old texture back: the call returns 1 and the
         // sprite is left without one.
         EXPECT_EQ(own->ReplaceTexture(t.device, "interface\\missing.tga"), 1);
         EXPECT_EQ(own->texture, nullptr);
     }},
    {"WorldTextQuads",
     [](SpriteTest& t) {
         CSpriteObject* s = t.Sprite(171);
         ASSERT_EQ(s->AttachFontWorld(t.device, &g_app.caps, t.Font(FONT_G), 0, 0), 0);
         ASSERT_EQ(s->BuildWorldText(100.0f, 5.0f, -40.0f, 0.0f, 0.0f, 0.0f, 0.5f, "AB"), 0);
         s->worldTextOn = 1;
         ASSERT_EQ(s->primitiveCount, 4u);
         t.ClearDraws();
         ASSERT_EQ(g_app.DrawWorldTextPass(), 0);
         ASSERT_EQ(t.Draws().size(), 1u);
         const PlatNullDraw& draw = t.Draws()[0];
         // 0x112 is position, normal and one texture coordinate pair, which makes 12 + 12 + 8 = 32
         // bytes per vertex. Screen strips use another vertex type.
         EXPECT_EQ(draw.vertexShader, 0x112u);
         EXPECT_EQ(draw.strides[0], 32u);
         EXPECT_EQ(draw.textures[0], t.Font(FONT_G)->texture);
         EXPECT_EQ(draw.renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
         // Two letters at six vertices each. The buffer holds local coordinates, so they are
         // compared only after going through the world matrix recorded with the draw.
         const std::vector<D3DVERTEX> v = t.BufferVertices<D3DVERTEX>(s->vertexBuffer, 12);
         const D3DVECTOR a0 = Through(draw.world, v[0].x, v[0].y, v[0].z);
         const D3DVECTOR a3 = Through(draw.world, v[3].x, v[3].y, v[3].z);
         const D3DVECTOR b0 = Through(draw.world, v[6].x, v[6].y, v[6].z);
         EXPECT_FLOAT_EQ(a0.x, 100.0f);
         EXPECT_FLOAT_EQ(a0.y, 5.0f);
         EXPECT_FLOAT_EQ(a0.z, -40.0f);
         // Vertex 3 is the corner opposite vertex 0. At scale 0.5 the 24 x 16 quad becomes 12 x 8,
         // so it lies at 100 + 12 and 5 + 8.
         EXPECT_FLOAT_EQ(a3.x, 112.0f);
         EXPECT_FLOAT_EQ(a3.y, 13.0f);
         EXPECT_FLOAT_EQ(a3.z, -40.0f);
         // The second letter starts one scaled advance further on: 10 * 0.5 = 5.
         EXPECT_FLOAT_EQ(b0.x, 105.0f);
         EXPECT_FLOAT_EQ(b0.y, 5.0f);
         EXPECT_FLOAT_EQ(v[0].nz, -1.0f);
         // World y grows upwards, so vertex 0 at y = 5 is a lower corner and takes the glyph's
         // bottom texture edge. The glyph table starts at the space character, hence the 32.
         EXPECT_FLOAT_EQ(v[0].tv, t.Font(FONT_G)->glyphCoords['A' - 32][3]);
         EXPECT_EQ(g_blendMode, BLEND_OFF);  // put back after the pass
     }},
    {"MoveByReturnsAScaledPictureToItsSize",
     [](SpriteTest& t) {
         CSpriteObject* s = Picture(t, 30);
         ASSERT_EQ(s->PlaceScaled(10.0f, 10.0f, 2.0f), 0);
         ExpectHitRect(s, 10, 10, 138, 138);
         // Moving places the picture anew at 10 + 5 = 15 without the scale: the 128 pixel side
         // goes back to 64, and the right edge is 15 + 64 = 79. Code that moves a scaled picture
         // has to scale it again.
         ASSERT_EQ(s->MoveBy(5.0f, 5.0f), 0);
         EXPECT_FLOAT_EQ(s->x, 15.0f);
         ExpectHitRect(s, 15, 15, 79, 79);
     }},
};

// The parameter is a pointer into the static table, so the functions are not copied and the name
// generator can read the name from it.
class SpriteEdgeCaseTest : public SpriteTest, public ::testing::WithParamInterface<const EdgeCase*> {};

// An ASSERT in a case returns from the case's function only. Nothing follows the call here, so
// that ends the test as well.
TEST_P(SpriteEdgeCaseTest, Holds) { GetParam()->run(*this); }

INSTANTIATE_TEST_SUITE_P(EdgeCases, SpriteEdgeCaseTest,
                         ::testing::Values(&kEdgeCases[0], &kEdgeCases[1], &kEdgeCases[2], &kEdgeCases[3],
                                           &kEdgeCases[4], &kEdgeCases[5], &kEdgeCases[6], &kEdgeCases[7],
                                           &kEdgeCases[8], &kEdgeCases[9]),
                         [](const ::testing::TestParamInfo<const EdgeCase*>& info) { return info.param->name; });

// The instantiation lists the indices by hand, so a case added to the table alone would not run;
// this stops the build until the list is looked at.
static_assert(sizeof(kEdgeCases) / sizeof(kEdgeCases[0]) == 10, "every edge case is instantiated");

// ---- Beyond the table ------------------------------------------------------------------------

TEST_F(SpriteTest, EverySpriteDrawsAsBeforeAfterAReset) {
    CBitmapFont* font = Font(FONT_F);
    font->textColour = 0xFFFF0000;
    font->shadowColour = 0xFF000000;
    CSpriteObject* picture = Picture(*this, 10);
    ASSERT_EQ(picture->PlaceAt(40.0f, 30.0f), 0);
    CSpriteObject* plain = TextStrip(*this, 11, FONT_E);
    ASSERT_EQ(plain->BuildText(5.0f, 6.0f, 0xFF00FF00, "plain\ntext"), 0);
    CSpriteObject* shadowed = TextStrip(*this, 12, FONT_F);
    ASSERT_EQ(shadowed->BuildShadowText(7.0f, 8.0f, "shadowed"), 0);
    CSpriteObject* world = Sprite(13);
    ASSERT_EQ(world->AttachFontWorld(device, &g_app.caps, Font(FONT_G), 0, 0), 0);
    ASSERT_EQ(world->BuildWorldText(1.0f, 2.0f, 3.0f, 0.1f, 0.2f, 0.3f, 0.25f, "board"), 0);
    world->worldTextOn = 1;
    // The colours change before the reset: a rebuild from the font would show it.
    font->textColour = 0xFF0000FF;

    // Runs both passes and copies the vertices behind each recorded draw. A draw record holds a
    // pointer to its buffer and not the contents, so the copy must be taken before the reset
    // releases the buffer. The size is three vertices per triangle times the stride.
    auto snapshot = [&](std::vector<std::vector<uint8_t>>* out) {
        out->clear();
        ClearDraws();
        g_app.DrawWorldTextPass();
        g_app.DrawSpritePass();
        for (const PlatNullDraw& draw : Draws()) {
            std::vector<uint8_t> bytes(draw.primitiveCount * 3 * draw.strides[0]);
            BYTE* p = nullptr;
            draw.streams[0]->Lock(0, 0, &p, D3DLOCK_READONLY);
            std::memcpy(bytes.data(), p, bytes.size());
            draw.streams[0]->Unlock();
            out->push_back(std::move(bytes));
        }
    };
    std::vector<std::vector<uint8_t>> before, after;
    snapshot(&before);
    // One draw from the world text pass and three from the sprite pass.
    ASSERT_EQ(before.size(), 4u);
    ResetDevice();
    // The state blocks are recorded again on acquiring, so the handle is valid once more.
    EXPECT_NE(plain->savedStates, 0u);
    snapshot(&after);
    // Comparing bytes covers positions, colours and texture coordinates together. The shadowed
    // strip must still be red although the font's colour is blue by now.
    EXPECT_EQ(after, before);
    // The line break makes no quad: nine letters give 18 triangles. The eight shadowed letters
    // give 8 * 2 * 2 = 32.
    EXPECT_EQ(plain->primitiveCount, 18u);
    EXPECT_EQ(shadowed->primitiveCount, 32u);
    ExpectHitRect(picture, 40, 30, 104, 94);
}

TEST_F(SpriteTest, StorePictureOfAnUnloadedResourceIsNotDrawn) {
    IDirect3DTexture8* stored = AddStoreTexture(*this, 4, "textures\\panel.tga");
    CSpriteObject* s = Sprite(40);
    ASSERT_EQ(s->LoadImage(device, &g_app.caps, "textures\\panel.tga", 1, SpriteRect{0, 64, 128, 0}, 128, 128, 1, 1),
              0);
    EXPECT_EQ(s->storeIndex, 4);
    EXPECT_EQ(s->storeResource, g_app.resources[4]);
    ASSERT_EQ(s->PlaceAt(0.0f, 0.0f), 0);
    // The store's own texture record scales the rectangle into the image part.
    EXPECT_FLOAT_EQ(s->keptScreenGeometry[2].u, 0.5f);
    // Right edge: 128 / 128 * 0.5 = 0.5. Bottom edge: 64 / 128 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(s->keptScreenGeometry[2].v, 0.125f);
    ExpectHitRect(s, 0, 0, 128, 64);
    ClearDraws();
    g_app.DrawSpritePass();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].textures[0], stored);

    // The sprite is not told that its resource is emptied. It has to notice at draw time, both in
    // the pass and in DrawNow, that there is no texture left.
    g_app.FreeResources();
    ClearDraws();
    g_app.objectsDrawn = 0;
    g_app.DrawSpritePass();
    s->DrawNow();
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(g_app.objectsDrawn, 0);
    // Still loaded and hit-testable: the user interface decides what to do with it.
    EXPECT_EQ(s->device, device);
}

TEST_F(SpriteTest, PicturesThatCannotBeHad) {
    // Starting from a loaded picture shows that a failed load also empties what the sprite held
    // before.
    CSpriteObject* s = Picture(*this, 50);
    ASSERT_EQ(s->PlaceAt(1.0f, 1.0f), 0);
    debug.clear();
    EXPECT_EQ(s->LoadImage(device, &g_app.caps, "textures\\none.tga", 1, SpriteRect{0, 8, 8, 0}, 8, 8, 1, 1), 1);
    // A null device is the mark of an unloaded sprite, the state in which the operations of the
    // next test are refused.
    EXPECT_EQ(s->device, nullptr);
    EXPECT_EQ(s->vertexBuffer, nullptr);
    EXPECT_NE(debug.text().find("Sprite Texture not found in Memory textures\\none.tga"), std::string::npos);
    EXPECT_EQ(s->LoadImage(device, &g_app.caps, "interface\\none.tga", 0, SpriteRect{0, 8, 8, 0}, 8, 8, 1, 1), 1);
    EXPECT_EQ(s->device, nullptr);
    EXPECT_EQ(s->texture, nullptr);

    // A stated width above the card's limit: both sizes become the limit,
    // the texture rectangle keeps the stated size.
    debug.clear();
    // The right texture edge is 1024 / 4096 = 0.25. Dividing by the limited size instead would
    // give a larger value.
    ASSERT_EQ(s->LoadImage(device, &g_app.caps, "interface\\pic.tga", 0, SpriteRect{0, 64, 1024, 0}, 4096, 256, 1,
                           1),
              0);
    EXPECT_EQ(s->imageWidth, g_app.caps.MaxTextureWidth);
    EXPECT_EQ(s->imageHeight, g_app.caps.MaxTextureWidth);
    EXPECT_FLOAT_EQ(s->texRight, 0.25f);
    EXPECT_NE(debug.text().find("Sprite Texture too large for card interface\\pic.tga"), std::string::npos);
}

TEST_F(SpriteTest, UnloadedSpriteRefusesEverything) {
    CSpriteObject* s = Sprite(60);
    // Arguments are plausible on purpose, so the missing load is the one reason for each call to
    // fail.
    const std::function<int32_t()> operations[] = {
        [&] { return s->PlaceAt(1, 1); },
        [&] { return s->PlaceScaled(1, 1, 2); },
        [&] { return s->PlaceRotated(1, 1, 0, 0, 1); },
        [&] { return s->MoveBy(1, 1); },
        [&] { return s->BuildText(1, 1, kWhite, "a"); },
        [&] { return s->BuildShadowText(1, 1, "a"); },
        [&] { return s->BuildWorldText(1, 1, 1, 0, 0, 0, 1, "a"); },
        [&] { return s->BeginBatch(); },
        [&] { return s->DrawInBatch(); },
        [&] { return s->EndBatch(); },
        [&] { return s->DrawNow(); },
        [&] { return s->DrawWorldText(); },
    };
    ClearDraws();
    for (const auto& operation : operations) {
        EXPECT_EQ(operation(), E_FAIL);
    }
    EXPECT_EQ(s->primitiveCount, 0u);
    EXPECT_EQ(s->BuildFontColourText(1, 1, "a"), 0);  // no font: nothing to do
    EXPECT_TRUE(Draws().empty());
    // Acquiring an unloaded sprite succeeds and makes nothing, because a device reset runs over
    // all slots, filled or not.
    EXPECT_EQ(s->AcquireDeviceResources(), 0);
    EXPECT_EQ(s->vertexBuffer, nullptr);
}

TEST_F(SpriteTest, LongTextsAndTextOperations) {
    CSpriteObject* s = TextStrip(*this, 70, FONT_F);
    const std::string longText(800, 'b');
    ASSERT_EQ(s->BuildText(0.0f, 0.0f, kWhite, longText.c_str()), 0);
    EXPECT_EQ(s->primitiveCount, 1400u);
    // The stored text is cut at 699 characters while the quads come from the string passed in and
    // fill all 700. The hit rectangle again leaves out the last quad: the 699th starts at 698 *
    // 11.
    EXPECT_EQ(std::strlen(s->text), 699u);
    ExpectHitRect(s, 0, 0, 698 * 11 + 24, 16);
    // The font's text colour, and a move that rebuilds the stored text.
    Font(FONT_F)->textColour = 0xFF010203;
    ASSERT_EQ(s->BuildFontColourText(10.0f, 20.0f, "x\ny"), 0);
    EXPECT_EQ(s->textColour, 0xFF010203u);
    // The move has no text argument, so it works from the stored text and textColour. The new
    // start is 10 + 5 = 15.
    ASSERT_EQ(s->MoveBy(5.0f, 0.0f), 0);
    EXPECT_EQ(s->primitiveCount, 4u);
    EXPECT_FLOAT_EQ(s->keptScreenGeometry[7].x, 14.5f);   // line two back at the line start
    // One line is 16 high: 20 + 16 - 0.5 = 35.5.
    EXPECT_FLOAT_EQ(s->keptScreenGeometry[7].y, 35.5f);
    EXPECT_EQ(s->keptScreenGeometry[7].colour, 0xFF010203u);
    // Bytes 128..254 are glyphs in a strip; control bytes are skipped.
    ASSERT_EQ(s->BuildText(0.0f, 0.0f, kWhite, "\x80\t\xb2"), 0);
    EXPECT_EQ(s->primitiveCount, 4u);
    // The second quad starts 14 after the first, which is the advance of byte 128 alone; the tab
    // between them takes no room.
    EXPECT_FLOAT_EQ(s->keptScreenGeometry[7].x, 14.0f - 0.5f);
    EXPECT_EQ(s->fromStore, 1);
    EXPECT_STREQ(s->fileName, "interface\\Font1F.tga");
    // World quads do not fit a 2D strip's buffer: the build is dropped, not
    // written past the buffer.
    debug.clear();
    // A world vertex takes 32 bytes, and the strip's buffer was sized for screen vertices. The
    // failed build also sets the triangle count to 0, so the old text is not drawn in its place.
    EXPECT_EQ(s->BuildWorldText(0, 0, 0, 0, 0, 0, 1, longText.c_str()), E_FAIL);
    EXPECT_EQ(s->primitiveCount, 0u);
    EXPECT_NE(debug.text().find("Sprite geometry larger than its buffer"), std::string::npos);
}

TEST_F(SpriteTest, RotatedPictureKeepsItsCentre) {
    CSpriteObject* s = Picture(*this, 80);
    // A quarter turn of a square about its centre covers the same square, so the rectangle stays
    // at 100 to 164. Turning about a corner would move it away.
    ASSERT_EQ(s->PlaceRotated(100.0f, 100.0f, 0.0f, 0.0f, 3.14159265f / 2.0f), 0);
    ExpectHitRect(s, 100, 100, 164, 164);
    ASSERT_EQ(s->PlaceAtUnchecked(10.0f, 10.0f, 0.0f, 0.0f), 0);
    ExpectHitRect(s, 10, 10, 74, 74);
}

}  // namespace

// A shown sprite that could not record its states (its vertex buffer failed)
// must not start the batch: the next sprite would draw in the scene's states.
TEST_F(SpriteTest, ASpriteWithoutStatesDoesNotStartTheBatch) {
    CSpriteObject* first = Sprite(3);
    ASSERT_EQ(first->AttachFont(device, &g_app.caps, Font(FONT_F), 0, 1), 0);
    first->ReleaseDeviceResources();  // as a failed vertex buffer leaves it
    CSpriteObject* text = Sprite(5);
    ASSERT_EQ(text->AttachFont(device, &g_app.caps, Font(FONT_F), 0, 1), 0);
    ASSERT_EQ(text->BuildText(10, 10, 0xFFFFFFFF, "Hi"), 0);
    // Both states are set to the opposite of what sprites need, so the values in the draw can only
    // come from the batch.
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    ClearDraws();
    g_app.DrawSpritePass();
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].renderStates[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(TRUE));
    EXPECT_EQ(Draws()[0].renderStates[D3DRS_ZENABLE], static_cast<DWORD>(FALSE));
}

// The draw states are recorded with the font's image: loading it again must
// make prints bind the new one.
TEST_F(SpriteTest, ASecondFontLoadPrintsWithTheNewImage) {
    CBitmapFont* font = Font(FONT_E);
    // The font is already loaded and acquired, and nothing acquires it again afterwards: Load
    // alone has to bring the recorded states in line with the new texture.
    ASSERT_EQ(font->Load(device, &g_app.caps, TestFontFile(FONT_E), FONT_E), 0);
    ClearDraws();
    font->PrintText(0, 0, 0xFFFFFFFF, "A");
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].textures[0], font->texture);
}
