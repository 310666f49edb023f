// The TGA, JPEG and JPT loaders over small files written by the tests.
#include "image_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A JPEG colour close to what was encoded: a few steps either way.
bool CloseTo(uint32_t argb, Rgb want, int tolerance = 6) {
    // The alpha byte is ignored and the masks take eight bits a channel, so this fits texels of a
    // D3DFMT_A8R8G8B8 texture, not 16-bit ones. Signed ints let a difference go below zero before
    // std::abs.
    const int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF),
              b = static_cast<int>(argb & 0xFF);
    return std::abs(r - want.r) <= tolerance && std::abs(g - want.g) <= tolerance &&
           std::abs(b - want.b) <= tolerance;
}

TEST_F(ImageLoaderTest, TwentyFourBitTgaPacksTo565PastIdFieldAndColourMap) {
    const std::vector<Rgb> pixels = {{255, 255, 255}, {0x80, 0x40, 0x20}, {0, 0, 0}, {0x07, 0xFF, 0x07}};
    // The last three arguments put an ID field and a colour map between the header and the pixels.
    // A loader that did not step over them would take their bytes for colours.
    Write("textures\\a.tga", Tga(2, 24, 2, 2, true, Bgr(pixels, 2, true), 5, 3, 15));
    ASSERT_EQ(Load("textures\\a.tga"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.ownLoader, 1);
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_R5G6B5));
    EXPECT_EQ(record.textureWidth, 2);
    EXPECT_EQ(record.mipLevels, 1);
    EXPECT_FLOAT_EQ(record.uScale, 1.0f);
    // Each channel keeps its top five bits, and green's sixth, lowest bit stays 0. White is
    // therefore 0xFFDF, not 0xFFFF. For {0x80, 0x40, 0x20} the parts are 16 << 11, 8 << 6 and 4,
    // together 0x8204; in the last pixel the two 0x07 channels drop to 0 and leave 0x07C0.
    EXPECT_EQ(Texels(), (std::vector<uint32_t>{0xFFDF, 0x8204, 0x0000, 0x07C0}));
}

TEST_F(ImageLoaderTest, SixteenAndThirtyTwoBitPixelsAreCopiedUnchanged) {
    Write("textures\\s.tga", Tga(2, 16, 2, 1, true, {0x34, 0x12, 0xFF, 0xFF}));
    ASSERT_EQ(Load("textures\\s.tga"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_R5G6B5));
    EXPECT_EQ(Texels(), (std::vector<uint32_t>{0x1234, 0xFFFF}));
    // The packet byte 0x81 is a run of two, so the one stored pixel must appear twice. Its bytes
    // are blue, green, red, alpha, which read as the little-endian value 0x40302010.
    Write("textures\\w.tga", Tga(10, 32, 2, 1, true, {0x81, 0x10, 0x20, 0x30, 0x40}));
    ASSERT_EQ(Load("textures\\w.tga"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_A8R8G8B8));
    EXPECT_EQ(Texels(), (std::vector<uint32_t>{0x40302010, 0x40302010}));
}

// A 32-bit file that declares no alpha bits and stores 0 in every alpha byte
// left the byte unused: it is opaque. Declared alpha bits, or any alpha
// present, keep the alpha as stored.
TEST_F(ImageLoaderTest, ThirtyTwoBitTgaWithUnusedAlphaIsOpaque) {
    struct Case {
        const char* label;
        uint8_t type;
        uint8_t alphaBits;
        Bytes data;
        std::vector<uint32_t> texels;
    };
    const Case cases[] = {
        {"uncompressed, no alpha bits, alpha all 0", 2, 0, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0},
         {0xFF302010, 0xFF605040}},
        {"run-length, no alpha bits, alpha all 0", 10, 0, {0x81, 0x10, 0x20, 0x30, 0},
         {0xFF302010, 0xFF302010}},
        {"eight alpha bits, alpha all 0", 2, 8, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0},
         {0x00302010, 0x00605040}},
        {"no alpha bits, one pixel with alpha", 2, 0, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0x80},
         {0x00302010, 0x80605040}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bytes file = Tga(c.type, 32, 2, 1, true, c.data);
        // Byte 17 of a TGA header is the image descriptor, whose low four bits count the alpha
        // bits. They are or-ed in because the same byte also holds the row order that Tga has set.
        file[17] |= c.alphaBits;
        Write("textures\\a.tga", file);
        ASSERT_EQ(Load("textures\\a.tga"), IMAGE_LOAD_OK) << debug.text();
        EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_A8R8G8B8));
        EXPECT_EQ(Texels(), c.texels);
    }
}

// Run-length packets over the stored pixels, as an encoder would make them:
// runs of equal pixels, literals between, packets crossing row ends.
Bytes RunLength(const Bytes& pixels, size_t pixelBytes) {
    const size_t count = pixels.size() / pixelBytes;
    // Compares two whole pixels by index, not single bytes, so a run cannot begin in the middle of
    // a pixel.
    auto same = [&](size_t i, size_t j) {
        return std::equal(pixels.begin() + i * pixelBytes, pixels.begin() + (i + 1) * pixelBytes,
                          pixels.begin() + j * pixelBytes);
    };
    Bytes out;
    size_t i = 0;
    while (i < count) {
        size_t run = 1;
        while (i + run < count && run < 128 && same(i, i + run)) ++run;
        if (run >= 2) {
            // Runs of 2 to 128 pixels become packet bytes 0x81 to 0xFF: the high bit marks a run
            // and the low seven bits hold the length less one. The cap of 128 in the loop above
            // keeps the sum within a byte.
            out.push_back(static_cast<uint8_t>(127 + run));
            out.insert(out.end(), pixels.begin() + i * pixelBytes, pixels.begin() + (i + 1) * pixelBytes);
            i += run;
            continue;
        }
        size_t literal = 1;
        // The literal grows until the next pixel would start a pair, which is left for a run
        // packet. For a, b, c, d, d, d, d, d, b it stops after three pixels (byte 0x02); then come
        // a run of five (0x84) and a literal of one (0x00). The last pixel has no neighbour to
        // compare, so the literal takes it.
        while (i + literal < count && literal < 128 && !(i + literal + 1 < count && same(i + literal, i + literal + 1))) {
            ++literal;
        }
        out.push_back(static_cast<uint8_t>(literal - 1));
        out.insert(out.end(), pixels.begin() + i * pixelBytes, pixels.begin() + (i + literal) * pixelBytes);
        i += literal;
    }
    return out;
}

// Both row orders must give the same texels, and the first three are also checked against fixed
// colours, since two loads that were wrong in the same way would still be equal. The 3 x 3 image
// lies in a 4 x 4 texture, hence the scales of 3 / 4.
TEST_F(ImageLoaderTest, BottomUpEqualsTopDownAndTexelsOutsideTheImageAreZero) {
    const Rgb a{255, 0, 0}, b{0, 255, 0}, c{0, 0, 255}, d{255, 255, 255};
    // Top-down, a run crosses from row 1 into row 2.
    const std::vector<Rgb> image = {a, b, c, d, d, d, d, d, b};
    struct Case {
        const char* name;
        Bytes topDown;
        Bytes bottomUp;
    };
    const Case cases[] = {
        {"uncompressed", Tga(2, 24, 3, 3, true, Bgr(image, 3, true)), Tga(2, 24, 3, 3, false, Bgr(image, 3, false))},
        {"run-length", Tga(10, 24, 3, 3, true, RunLength(Bgr(image, 3, true), 3)),
         Tga(10, 24, 3, 3, false, RunLength(Bgr(image, 3, false), 3))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Write("textures\\top.tga", k.topDown);
        Write("textures\\bottom.tga", k.bottomUp);
        ASSERT_EQ(Load("textures\\top.tga"), IMAGE_LOAD_OK) << debug.text();
        const std::vector<uint32_t> top = Texels();
        ASSERT_EQ(Load("textures\\bottom.tga"), IMAGE_LOAD_OK) << debug.text();
        EXPECT_EQ(Texels(), top);
        ASSERT_EQ(record.textureWidth, 4);
        ASSERT_EQ(record.textureHeight, 4);
        EXPECT_FLOAT_EQ(record.uScale, 0.75f);
        EXPECT_FLOAT_EQ(record.vScale, 0.75f);
        EXPECT_EQ(top[0], 0xF800u);
        EXPECT_EQ(top[1], 0x07C0u);
        EXPECT_EQ(top[2], 0x001Fu);
        for (int i = 0; i < 16; ++i) {
            // Column 3 and row 3 lie outside the image. Stale memory there would show at the edges
            // when the texture is filtered, so they must be 0.
            if (i % 4 == 3 || i >= 12) {
                EXPECT_EQ(top[i], 0u) << "texel " << i;
            }
        }
    }
}

TEST_F(ImageLoaderTest, KindComesFromTheNameAsWritten) {
    // Capitals are not ".jpg": a TGA in a .JPG name loads as TGA.
    Write("textures\\A.JPG", Tga(2, 24, 1, 1, true, {0x20, 0x40, 0x80}));
    ASSERT_EQ(Load("textures\\A.JPG"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(Texels(), (std::vector<uint32_t>{0x8204}));
    // ".jpt" anywhere: colour from x.jpg.bak, alpha from x.tga.bak.
    Write("textures\\x.jpg.bak", SolidJpeg(2, 1, {10, 20, 30}));
    // One run gives both pixels red 77. Blue and green are 0, so an alpha taken from the wrong
    // byte would not pass, and reading the second pixel shows that the run was expanded.
    Write("textures\\x.tga.bak", Tga(10, 24, 2, 1, true, {0x81, 0, 0, 77}));
    ASSERT_EQ(Load("textures\\x.jpt.bak"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_A8R8G8B8));
    EXPECT_EQ(Texel(1, 0) >> 24, 77u);
}

// The alpha packets differ in kind and value, so a slip in row order, run length or channel shows
// up. In stored order the reds are 200 four times, then 0 and 3 from the literal 0x01, then 255
// twice. The first four belong to image row 1, texels 4 to 7, and the rest to row 0. The colour
// must still come from the JPEG.
TEST_F(ImageLoaderTest, JptPairTakesAlphaFromTheRedOfItsRunLengthTga) {
    const Rgb colour{200, 100, 50};
    Write("interface\\conf.jpg", SolidJpeg(4, 2, colour));
    // Bottom-up: the first stored row is image row 1.
    Write("interface\\conf.tga",
          Tga(10, 24, 4, 2, false, {0x83, 0, 0, 200, 0x01, 9, 9, 0, 1, 2, 3, 0x81, 0, 0, 255}));
    ASSERT_EQ(Load("interface\\conf.jpt"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.ownLoader, 1);
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_A8R8G8B8));
    ASSERT_EQ(record.textureWidth, 4);
    const std::vector<uint32_t> t = Texels();
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(t[4 + x] >> 24, 200u) << x;  // the run: four pixels of row 1
        EXPECT_TRUE(CloseTo(t[4 + x], colour)) << std::hex << t[4 + x];
    }
    EXPECT_EQ(t[0] >> 24, 0u);
    EXPECT_EQ(t[1] >> 24, 3u);
    EXPECT_EQ(t[2] >> 24, 255u);
    EXPECT_EQ(t[3] >> 24, 255u);
    EXPECT_TRUE(CloseTo(t[1], colour));
}

TEST_F(ImageLoaderTest, ScreensOnlyLoadsTheJpegAloneWithoutOpeningTheTga) {
    Write("interface\\conf.jpg", SolidJpeg(4, 4, {0, 0, 255}));
    Write("interface\\conf.tga", Bytes{1, 2, 3});  // would fail if it were read
    ASSERT_EQ(Load("interface\\conf.jpt", 1), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.textureFormat, static_cast<int32_t>(D3DFMT_R5G6B5));
    // The mask keeps the five blue bits only, because JPEG is lossy and red or green may be a
    // little above 0. A full field needs a decoded blue of at least 248.
    EXPECT_EQ(Texel(2, 2) & 0x001F, 0x001Fu);
    EXPECT_EQ(debug.text(), "");
}

TEST_F(ImageLoaderTest, FullScreenJpegSitsTopLeftInAPowerOfTwoTexture) {
    std::vector<Rgb> pixels(800 * 600, Rgb{255, 255, 255});
    Write("interface\\loading.jpg", Jpeg(800, 600, pixels));
    ASSERT_EQ(Load("interface\\loading.jpg"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_EQ(record.textureWidth, 1024);
    EXPECT_EQ(record.textureHeight, 1024);
    // 800 / 1024 and 600 / 1024: the part of the texture that the picture covers. Both fractions
    // are exact in a float.
    EXPECT_FLOAT_EQ(record.uScale, 0.78125f);
    EXPECT_FLOAT_EQ(record.vScale, 0.5859375f);
    const std::vector<uint32_t> t = Texels();
    EXPECT_EQ(t[0], 0xFFDFu);
    // The last texel of the picture, at column 799 of row 599. The checks after it take the first
    // texel to its right, the first one below it and the far corner, so an error of one in either
    // direction fails.
    EXPECT_EQ(t[599 * 1024 + 799], 0xFFDFu);
    EXPECT_EQ(t[800], 0u);
    EXPECT_EQ(t[600 * 1024], 0u);
    EXPECT_EQ(t[1023 * 1024 + 1023], 0u);
}

// One failing load: the files to write first, the name to load and what the debug output must
// hold. A null line means that some text must appear but its wording is left open, as for errors
// worded by the JPEG library.
struct Refusal {
    const char* label;
    std::vector<std::pair<const char*, Bytes>> files;
    const char* name;
    const char* line;  // expected in the debug output; "" for a silent failure
};

TEST_F(ImageLoaderTest, EveryRefusalFailsAndLeavesSlotAndRecordAsTheyWere) {
    const Bytes jpeg = SolidJpeg(2, 2, {10, 10, 10});
    const Bytes goodAlpha = Tga(10, 24, 2, 2, true, {0x83, 0, 0, 9});
    // The header promises 40 map entries of 24 bits, 120 bytes, but only 100 are left after the
    // 18-byte header. The file ends inside the map, before any pixel.
    Bytes cutMap = Tga(2, 24, 1, 1, true, {0, 0, 0}, 0, 40, 24);
    cutMap.resize(18 + 100);
    const std::string longName = "interface\\" + std::string(246, 'n') + ".jpt";  // 260 characters
    // Each case breaks one thing and keeps the rest valid, so that the expected line names the
    // real cause. The 4096 x 1 image, for example, carries all of its 8192 bytes and fails for its
    // size alone; the packet 0x84 asks for five pixels where the image has four.
    const Refusal cases[] = {
        {"missing file", {}, "textures\\none.tga", ""},
        {"shorter than a header", {{"textures\\a.tga", Bytes(10, 0)}}, "textures\\a.tga", "shorter than its header"},
        {"colour map past the end", {{"textures\\a.tga", cutMap}},
         "textures\\a.tga", "shorter than its header"},
        {"uncompressed data cut short", {{"textures\\a.tga", Tga(2, 24, 2, 2, true, Bytes(11, 1))}}, "textures\\a.tga",
         "shorter than its image"},
        {"run-length data cut short", {{"textures\\a.tga", Tga(10, 24, 2, 2, true, {0x03, 1, 2, 3, 4})}},
         "textures\\a.tga", "shorter than its image"},
        {"packet past the image", {{"textures\\a.tga", Tga(10, 24, 2, 2, true, {0x84, 1, 2, 3})}}, "textures\\a.tga",
         "runs past the image"},
        {"colour-mapped run-length", {{"textures\\a.tga", Tga(9, 8, 1, 1, true, {0x80, 0}, 0, 1, 24)}},
         "textures\\a.tga", "Colour-mapped"},
        {"grey-scale", {{"textures\\a.tga", Tga(3, 8, 1, 1, true, {7})}}, "textures\\a.tga", "Image type not read"},
        {"8-bit true colour", {{"textures\\a.tga", Tga(2, 8, 1, 1, true, {7, 7})}}, "textures\\a.tga",
         "Pixel depth not read"},
        {"no pixels", {{"textures\\a.tga", Tga(2, 24, 0, 4, true, {})}}, "textures\\a.tga", "no pixels"},
        {"larger than the largest texture", {{"textures\\a.tga", Tga(2, 16, 4096, 1, true, Bytes(8192, 0))}},
         "textures\\a.tga", "larger than the largest texture"},
        {"JPEG larger than the largest texture", {{"interface\\a.jpg", SolidJpeg(4096, 8, {1, 2, 3})}},
         "interface\\a.jpg", "larger than the largest texture"},
        {"corrupt JPEG", {{"interface\\a.jpg", Bytes{0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3}}}, "interface\\a.jpg", nullptr},
        {"JPT without its TGA", {{"interface\\p.jpg", jpeg}}, "interface\\p.jpt", ""},
        {"JPT without its JPEG", {{"interface\\p.tga", goodAlpha}}, "interface\\p.jpt", nullptr},
        {"JPT alpha uncompressed", {{"interface\\p.jpg", jpeg}, {"interface\\p.tga", Tga(2, 24, 2, 2, true, Bytes(12, 0))}},
         "interface\\p.jpt", "not a run-length 24-bit TGA"},
        {"JPT alpha of 32 bits",
         {{"interface\\p.jpg", jpeg}, {"interface\\p.tga", Tga(10, 32, 2, 2, true, {0x83, 0, 0, 9, 9})}},
         "interface\\p.jpt", "not a run-length 24-bit TGA"},
        {"JPT alpha of another size",
         {{"interface\\p.jpg", jpeg}, {"interface\\p.tga", Tga(10, 24, 2, 1, true, {0x81, 0, 0, 9})}},
         "interface\\p.jpt", "differs in size"},
        {"JPT alpha packet past the image",
         {{"interface\\p.jpg", jpeg}, {"interface\\p.tga", Tga(10, 24, 2, 2, true, {0x84, 0, 0, 9})}},
         "interface\\p.jpt", "runs past the image"},
        {"JPT name too long", {}, longName.c_str(), "name too long"},
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.label);
        // Files of the case before must go, or they would change the outcome. The case without a
        // TGA writes p.jpg and the next writes p.tga; left together they would make a complete
        // pair, and the load would succeed.
        std::filesystem::remove_all("interface");
        std::filesystem::remove_all("textures");
        std::filesystem::create_directory("interface");
        std::filesystem::create_directory("textures");
        for (const auto& [name, bytes] : k.files) {
            Write(name, bytes);
        }
        debug.clear();
        // Non-zero values, so that a field which a failed load clears or overwrites is noticed. Of
        // the fields checked below, ownLoader is the exception: it must be 0 after a refusal.
        const TextureRecord before = {1, 7, 8, 9, 10, 0.25f, 0.5f};
        record = before;
        ASSERT_EQ(texture, nullptr);
        // Called directly, because Load clears the record first and would wipe the values that
        // must survive.
        EXPECT_EQ(LOAD_IMAGE_INTO_TEXTURE(device, k.name, &texture, record, 0), IMAGE_LOAD_FAILED);
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(record.ownLoader, 0);
        EXPECT_EQ(record.textureWidth, before.textureWidth);
        EXPECT_EQ(record.textureFormat, before.textureFormat);
        EXPECT_FLOAT_EQ(record.uScale, before.uScale);
        // The null test has to come first, since the next branch reads the first character of the
        // line.
        if (k.line == nullptr) {
            EXPECT_NE(debug.text(), "");
        } else if (k.line[0] == '\0') {
            EXPECT_EQ(debug.text(), "");
        } else {
            EXPECT_NE(debug.text().find(k.line), std::string::npos) << debug.text();
        }
    }
}

// The other side of the limit from the 260-character case above. Both loads fail, so the return
// value cannot tell them apart; only the missing "name too long" text shows that this name got as
// far as the files.
TEST_F(ImageLoaderTest, JptNameOfTheLongestLengthIsTried) {
    const std::string name = "interface\\" + std::string(245, 'n') + ".jpt";  // 259 characters
    ASSERT_EQ(name.size(), 259u);
    EXPECT_EQ(Load(name.c_str()), IMAGE_LOAD_FAILED);  // no such file: silent
    EXPECT_EQ(debug.text().find("name too long"), std::string::npos) << debug.text();
}

}  // namespace
