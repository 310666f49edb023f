// Textures and meshes from files, on the null device. Every fixture is made
// here, in a temporary working folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// ---- Fixture files ---------------------------------------------------------------

void Put16(std::vector<uint8_t>* out, uint32_t v) {
    // Low byte first, whatever the host's byte order. The cast drops the bits above 16, so a
    // larger value is cut without notice.
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Writes blue, green, red and then, for 4 bytes, alpha: 0x80FF0000 becomes 00 00 FF 80. TGA and
// BMP store pixels this way, and the PNG and JPEG writers below ask their libraries for the
// matching BGR input, so one routine serves all four.
void PutPixel(std::vector<uint8_t>* out, uint32_t argb, int bytes) {
    out->push_back(static_cast<uint8_t>(argb));
    out->push_back(static_cast<uint8_t>(argb >> 8));
    out->push_back(static_cast<uint8_t>(argb >> 16));
    if (bytes == 4) {
        out->push_back(static_cast<uint8_t>(argb >> 24));
    }
}

// pixels: top row first, 0xAARRGGBB.
struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;
    // No bounds check: x and y must lie inside the picture, and pixels must hold width * height
    // entries.
    uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// Builds an 18-byte header and the rows, with no image ID or colour map, so pixel data starts at
// byte 18. Tests patch header bytes by index: 1 is the colour map type, 2 the image type, 12 and
// 13 the width, 17 the descriptor. The descriptor gets the row-order bit but no alpha bits, even
// at depth 32. Type 2 is written raw; any other type takes the run-length path, whatever the
// header then says.
std::vector<uint8_t> Tga(const Picture& p, int type, int depth, bool topDown) {
    std::vector<uint8_t> out = {0, 0, static_cast<uint8_t>(type), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(&out, p.width);
    Put16(&out, p.height);
    out.push_back(static_cast<uint8_t>(depth));
    out.push_back(topDown ? 0x20 : 0x00);
    const int bytes = depth / 8;
    for (int r = 0; r < p.height; ++r) {
        // Bottom-up files store the last picture row first: with height 2, r = 0 writes row 1.
        const int y = topDown ? r : p.height - 1 - r;
        if (type == 2) {
            for (int x = 0; x < p.width; ++x) {
                PutPixel(&out, p.At(x, y), bytes);
            }
            continue;
        }
        // Run-length: runs of equal pixels as run packets, the rest literal.
        for (int x = 0; x < p.width;) {
            int run = 1;
            // A run stops at the row's end, so packets never cross rows, and at 128, because the
            // packet's low seven bits hold the length minus one.
            while (x + run < p.width && p.At(x + run, y) == p.At(x, y) && run < 128) {
                ++run;
            }
            if (run > 1) {
                // The top bit marks a run packet followed by a single pixel. Two equal pixels give
                // 0x81.
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                PutPixel(&out, p.At(x, y), bytes);
            } else {
                // A zero header byte is a literal packet of one pixel. Neighbouring literals are
                // not merged, which costs a byte per pixel but is still valid run-length data.
                out.push_back(0);
                PutPixel(&out, p.At(x, y), bytes);
            }
            x += run;
        }
    }
    return out;
}

std::vector<uint8_t> Bmp(const Picture& p, int bits, bool topDown) {
    // BMP rows are padded to a multiple of 4 bytes: one 24-bit pixel takes 3 bytes and gives a
    // stride of 4, four of them take 12 and need no padding.
    const int stride = (p.width * (bits / 8) + 3) & ~3;
    std::vector<uint8_t> out = {'B', 'M'};
    // Pixels start at 54, after the 14-byte file header and the 40-byte info header.
    Put32(&out, 54 + stride * p.height);
    Put32(&out, 0);
    Put32(&out, 54);
    Put32(&out, 40);
    Put32(&out, p.width);
    // A negative height marks rows stored top first. The cast keeps its two's complement bits, so
    // -2 is written as FE FF FF FF.
    Put32(&out, topDown ? static_cast<uint32_t>(-p.height) : p.height);
    Put16(&out, 1);
    Put16(&out, bits);
    // The six remaining info fields, compression first; zero there means plain uncompressed
    // pixels.
    for (int i = 0; i < 6; ++i) {
        Put32(&out, 0);
    }
    for (int r = 0; r < p.height; ++r) {
        const int y = topDown ? r : p.height - 1 - r;
        const size_t start = out.size();
        for (int x = 0; x < p.width; ++x) {
            PutPixel(&out, p.At(x, y), bits / 8);
        }
        // Fills the row up to its stride with zeros, counted from where this row began.
        out.resize(start + stride, 0);
    }
    return out;
}

std::vector<uint8_t> Png(const Picture& p, bool alpha) {
    png_image image;
    // libpng's simplified API needs the struct zeroed and its version set before use, as it reads
    // the other fields, including its own opaque pointer.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = p.width;
    image.height = p.height;
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    std::vector<uint8_t> pixels;
    for (uint32_t px : p.pixels) {
        PutPixel(&pixels, px, alpha ? 4 : 3);
    }
    // Two passes: with a null buffer the call just reports the size needed, then the second call
    // writes. It may update size to the bytes really written, hence the last resize. A row stride
    // of 0 tells libpng that the rows are tightly packed.
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

std::vector<uint8_t> Jpeg(const Picture& p) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be in place before the compressor is created, since creation can
    // already report errors. The standard manager ends the process on a fatal error, so there is
    // no failure path here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = p.width;
    cinfo.image_height = p.height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_EXT_BGR;
    // The defaults depend on in_color_space, so that is set first; the quality comes after,
    // because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row;
    // jpeg_write_scanlines advances next_scanline, which is what ends the loop. One row is handed
    // over at a time, top row first.
    while (cinfo.next_scanline < cinfo.image_height) {
        row.clear();
        for (int x = 0; x < p.width; ++x) {
            PutPixel(&row, p.At(x, static_cast<int>(cinfo.next_scanline)), 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress. The library allocated the memory
    // with malloc and leaves it to the caller, so it is copied and then freed here.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// ---- The test folder and the device ------------------------------------------------

class D3dxFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("textures");
        ASSERT_TRUE(null_.Create(NullDeviceParams(D3DFMT_D16)));
    }
    // Nothing the loaders made may outlive the test.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    // An ASSERT in here leaves this helper, not the test that called it, so the test runs on after
    // a failed write. Empty input still creates the file, of length 0, which the empty.tga cases
    // rely on. Binary mode keeps newline bytes as they are.
    static void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) {
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }
    static void WriteText(const std::string& name, const std::string& text) {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // Level pixels of a 32-bit texture, top row first.
    static std::vector<uint32_t> Level(IDirect3DTexture8* texture, UINT level, UINT* w, UINT* h) {
        D3DSURFACE_DESC desc;
        EXPECT_EQ(texture->GetLevelDesc(level, &desc), D3D_OK);
        *w = desc.Width;
        *h = desc.Height;
        D3DLOCKED_RECT locked;
        EXPECT_EQ(texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        std::vector<uint32_t> out(desc.Width * desc.Height);
        // Copies row by row because the locked rows lie Pitch bytes apart, which may be more than
        // Width * 4. The result has no gaps, so pixel (x, y) is at y * width + x. Four bytes a
        // pixel are assumed, so a 16-bit texture must not be passed in.
        for (UINT y = 0; y < desc.Height; ++y) {
            std::memcpy(&out[y * desc.Width],
                        static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch, desc.Width * 4);
        }
        texture->UnlockRect(level);
        return out;
    }

    // Declared first, so it is constructed before the capture and the device holder and destroyed
    // after them.
    TempFolder folder_{"rostavell_d3dx"};
    DebugCapture debug_;
    NullDeviceHolder null_;
};

// 4 x 2, every pixel different, alpha varying.
Picture Sample() {
    return {4, 2,
            {0xFFFF0000, 0x8000FF00, 0x400000FF, 0xFF123456,  //
             0x00FFFFFF, 0xFF000000, 0xC0808080, 0xFFA0B0C0}};
}

// The same eight pixels go through each writer and must come back alike, whichever way the rows
// run. The names given to the loader use backslashes, so this also covers its handling of such
// paths.
TEST_F(D3dxFiles, EveryFormatAndRowOrderGivesTheSamePixels) {
    const Picture p = Sample();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // Whether the texture should keep the file's alpha. It is false for the 32-bit BMP too,
        // although the fourth byte there holds the sample's alpha values: that byte is to be
        // ignored.
        bool alpha;
    } cases[] = {
        {"textures\\t2_24_up.tga", Tga(p, 2, 24, false), false},
        {"textures\\t2_32_down.tga", Tga(p, 2, 32, true), true},
        {"textures\\t10_24_down.tga", Tga(p, 10, 24, true), false},
        {"textures\\t10_32_up.tga", Tga(p, 10, 32, false), true},
        {"textures\\b24_up.bmp", Bmp(p, 24, false), false},
        {"textures\\b32_down.bmp", Bmp(p, 32, true), false},
        {"textures\\rgb.png", Png(p, false), false},
        {"textures\\rgba.png", Png(p, true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.name;
        // The fixture is written through the C library, which needs forward slashes outside
        // Windows; the loader still gets the backslash name.
        std::replace(path.begin(), path.end(), '\\', '/');
        Write(path, c.bytes);
        IDirect3DTexture8* texture = nullptr;
        ASSERT_EQ(D3DXCreateTextureFromFileA(null_.device, c.name, &texture), D3D_OK) << debug_.text();
        ASSERT_NE(texture, nullptr);
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Format, c.alpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8);
        EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
        EXPECT_EQ(texture->GetLevelCount(), 3u);  // 4x2, 2x1, 1x1
        UINT w, h;
        const std::vector<uint32_t> level0 = Level(texture, 0, &w, &h);
        ASSERT_EQ(w, 4u);
        ASSERT_EQ(h, 2u);
        for (int i = 0; i < 8; ++i) {
            // A format without alpha must read back as opaque: 0x8000FF00 is expected as
            // 0xFF00FF00.
            const uint32_t expected = c.alpha ? p.pixels[i] : (p.pixels[i] | 0xFF000000u);
            EXPECT_EQ(level0[i], expected) << "pixel " << i;
        }
        // Level 1 averages 2 x 2 blocks.
        const std::vector<uint32_t> level1 = Level(texture, 1, &w, &h);
        ASSERT_EQ(w, 2u);
        ASSERT_EQ(h, 1u);
        if (c.alpha) {
            // The colours are averaged the same way and not weighted by alpha, so the fully
            // transparent white pixel counts in full: red (FF+00+FF+00)/4 rounds to 80 and blue
            // (00+00+FF+00)/4 to 40.
            EXPECT_EQ(level1[0], 0xA0808040u);  // alpha (FF+80+00+FF)/4, rounded
        }
        texture->Release();
    }
}

// A 32-bit TGA that declares no alpha bits and holds 0 in every alpha byte
// left that byte unused: it is opaque. Otherwise the alpha is as stored.
TEST_F(D3dxFiles, ThirtyTwoBitTgaWithUnusedAlphaIsOpaque) {
    // Both alpha bytes are 0, so the outcome turns on the declared alpha bits alone. The "some"
    // case instead has one alpha byte of 1 and declares nothing, which must be enough to keep all
    // alpha as stored.
    const Picture clear{2, 1, {0x00102030, 0x00405060}};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint8_t alphaBits;
        D3DFORMAT format;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"none.tga", Tga(clear, 2, 32, true), 0, D3DFMT_X8R8G8B8, {0xFF102030, 0xFF405060}},
        {"none_rle.tga", Tga(clear, 10, 32, false), 0, D3DFMT_X8R8G8B8, {0xFF102030, 0xFF405060}},
        {"declared.tga", Tga(clear, 2, 32, true), 8, D3DFMT_A8R8G8B8, {0x00102030, 0x00405060}},
        {"some.tga", Tga(Picture{2, 1, {0x00102030, 0x01405060}}, 2, 32, true), 0, D3DFMT_A8R8G8B8,
         {0x00102030, 0x01405060}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte 17 is the TGA descriptor. Its low bits give the number of alpha bits, and OR keeps
        // the row-order bit that Tga put there: 0x20 becomes 0x28.
        c.bytes[17] |= c.alphaBits;
        Write(c.name, c.bytes);
        IDirect3DTexture8* texture = nullptr;
        ASSERT_EQ(D3DXCreateTextureFromFileA(null_.device, c.name, &texture), D3D_OK) << debug_.text();
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Format, c.format);
        UINT w, h;
        EXPECT_EQ(Level(texture, 0, &w, &h), c.pixels);
        texture->Release();
    }
}

TEST_F(D3dxFiles, FileOfNoKnownKindIsRefusedAsUnrecognised) {
    const std::vector<uint8_t> tga = Tga(Sample(), 2, 24, true);
    std::vector<uint8_t> badMapType = tga;
    // The colour map type byte, for which TGA defines 0 and 1. The rest of the file stays valid,
    // so this byte alone must cause the refusal. The short case similarly keeps 17 bytes, one less
    // than a full header.
    badMapType[1] = 7;
    const struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"text.tga", std::vector<uint8_t>({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'})},
        {"short.tga", std::vector<uint8_t>(tga.begin(), tga.begin() + 17)},
        {"map_type.tga", badMapType},
        {"empty.tga", {}},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        debug_.clear();
        IDirect3DTexture8* texture = nullptr;
        EXPECT_EQ(D3DXCreateTextureFromFileA(null_.device, c.name, &texture), D3DXERR_INVALIDDATA) << c.name;
        EXPECT_EQ(texture, nullptr) << c.name;
        // The whole text is compared, so a second message would fail the test. That is why the
        // capture is cleared for every case.
        EXPECT_EQ(debug_.text(), std::string("D3DX: ") + c.name + ": unrecognised image\n") << c.name;
    }
}

TEST_F(D3dxFiles, JpegDecodes) {
    // A single flat colour, so that JPEG's loss stays within the few steps allowed below.
    Picture p{16, 16, std::vector<uint32_t>(256, 0xFF2080E0)};
    Write("textures/a.jpg", Jpeg(p));
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileA(null_.device, "textures\\a.jpg", &texture), D3D_OK) << debug_.text();
    UINT w, h;
    const std::vector<uint32_t> pixels = Level(texture, 0, &w, &h);
    EXPECT_EQ(w, 16u);
    for (int c = 0; c < 4; ++c) {
        // Pixel 100 is column 4 of row 6. The loop compares blue, green, red and alpha in turn,
        // and the alpha has to come out near FF although JPEG stores none.
        EXPECT_NEAR(static_cast<int>((pixels[100] >> (8 * c)) & 0xFF),
                    static_cast<int>((0xFF2080E0u >> (8 * c)) & 0xFF), 3);
    }
    texture->Release();
}

TEST_F(D3dxFiles, SizesAreStretchedToPowersOfTwo) {
    // 6 x 3: red left half, blue right half.
    Picture p{6, 3, {}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            p.pixels.push_back(x < 3 ? 0xFFFF0000u : 0xFF0000FFu);
        }
    }
    Write("split.tga", Tga(p, 2, 24, true));
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileA(null_.device, "split.tga", &texture), D3D_OK) << debug_.text();
    EXPECT_EQ(texture->GetLevelCount(), 4u);  // 8x4, 4x2, 2x1, 1x1
    UINT w, h;
    const std::vector<uint32_t> pixels = Level(texture, 0, &w, &h);
    ASSERT_EQ(w, 8u);
    ASSERT_EQ(h, 4u);
    for (UINT y = 0; y < h; ++y) {
        // The 6 x 3 picture becomes 8 x 4. Columns 3 and 4 touch the line between the colours,
        // where a filter may mix them, so they are not checked.
        EXPECT_EQ(pixels[y * w + 0], 0xFFFF0000u);
        EXPECT_EQ(pixels[y * w + 2], 0xFFFF0000u);
        EXPECT_EQ(pixels[y * w + 5], 0xFF0000FFu);
        EXPECT_EQ(pixels[y * w + 7], 0xFF0000FFu);
    }
    const std::vector<uint32_t> last = Level(texture, 3, &w, &h);
    ASSERT_EQ(w, 1u);
    EXPECT_EQ(last[0], 0xFF800080u);  // half red, half blue
    texture->Release();

    // The request and what it should be corrected to. 800 x 600 rounds up to 1024 x 1024, but 3000
    // is cut to 2048. Zero or default levels mean a full chain, so 2048 wide gives 12, and a
    // request for 20 levels on 64 x 64 is cut to 7. A size of 0 or default becomes 256, and
    // 4-bit-per-channel or 24-bit formats become 32-bit ones.
    struct Case {
        UINT width, height, levels;
        D3DFORMAT format;
        UINT wantWidth, wantHeight, wantLevels;
        D3DFORMAT wantFormat;
    } cases[] = {
        {800, 600, 1, D3DFMT_R5G6B5, 1024, 1024, 1, D3DFMT_R5G6B5},
        {3000, 16, 0, D3DFMT_A4R4G4B4, 2048, 16, 12, D3DFMT_A8R8G8B8},
        {1, 1, D3DX_DEFAULT, D3DFMT_R8G8B8, 1, 1, 1, D3DFMT_X8R8G8B8},
        {64, 64, 20, D3DFMT_A8R8G8B8, 64, 64, 7, D3DFMT_A8R8G8B8},
        {0, D3DX_DEFAULT, 1, D3DFMT_X8R8G8B8, 256, 256, 1, D3DFMT_X8R8G8B8},
    };
    for (const Case& c : cases) {
        // The check rewrites its arguments in place, so it gets copies and the table keeps the
        // request for the failure messages.
        UINT width = c.width, height = c.height, levels = c.levels;
        D3DFORMAT format = c.format;
        ASSERT_EQ(D3DXCheckTextureRequirements(null_.device, &width, &height, &levels, 0, &format,
                                               D3DPOOL_MANAGED),
                  D3D_OK);
        EXPECT_EQ(width, c.wantWidth) << c.width;
        EXPECT_EQ(height, c.wantHeight) << c.height;
        EXPECT_EQ(levels, c.wantLevels) << c.levels;
        EXPECT_EQ(format, c.wantFormat) << c.format;
    }
}

TEST_F(D3dxFiles, BadImageFilesFailCleanly) {
    const Picture p = Sample();
    // Takes the bytes by value, so the good fixture stays whole for other cases. keep must not
    // exceed the size, or resize would append zeros instead of cutting.
    auto cut = [](std::vector<uint8_t> bytes, size_t keep) {
        bytes.resize(keep);
        return bytes;
    };
    const std::vector<uint8_t> tga2 = Tga(p, 2, 32, true);
    const std::vector<uint8_t> tga10 = Tga(p, 10, 24, false);
    const std::vector<uint8_t> bmp = Bmp(p, 24, false);
    const std::vector<uint8_t> png = Png(p, true);
    Picture big{16, 16, std::vector<uint32_t>(256, 0xFF808080)};
    const std::vector<uint8_t> jpeg = Jpeg(big);
    std::vector<uint8_t> overrun = tga10;
    // Byte 18 is the first after the header and so the first packet's header: 0x80 | 127 asks for
    // 128 pixels.
    overrun[18] = 0xFF;  // a run of 128 pixels in a picture of 8
    std::vector<uint8_t> huge = tga2;
    huge[12] = 0xFF;
    huge[13] = 0xFF;  // 65535 wide, the pixels of 4
    std::vector<uint8_t> mapped = tga2;
    // Type 9 is run-length data with a colour map, but the header still declares no map.
    mapped[2] = 9;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut_header.tga", cut(tga2, 10)},     {"cut_pixels.tga", cut(tga2, tga2.size() - 1)},
        {"cut_rle.tga", cut(tga10, tga10.size() - 2)}, {"overrun.tga", overrun},
        {"huge.tga", huge},                    {"colour_mapped.tga", mapped},
        {"cut.bmp", cut(bmp, bmp.size() - 4)}, {"cut.png", cut(png, png.size() / 2)},
        {"cut.jpg", cut(jpeg, jpeg.size() / 2)}, {"empty.tga", {}},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        debug_.clear();
        // A non-null start value shows that a failing load sets the result to null. It is only
        // compared, never followed.
        IDirect3DTexture8* texture = reinterpret_cast<IDirect3DTexture8*>(1);
        // Failing HRESULTs are negative. The exact code is left open here, as the cases fail at
        // different stages of reading.
        EXPECT_LT(D3DXCreateTextureFromFileA(null_.device, c.name, &texture), 0) << c.name;
        EXPECT_EQ(texture, nullptr) << c.name;
        EXPECT_NE(debug_.text().find(c.name), std::string::npos) << c.name << ": " << debug_.text();
    }
    IDirect3DTexture8* texture = nullptr;
    EXPECT_LT(D3DXCreateTextureFromFileA(null_.device, "missing.tga", &texture), 0);
    EXPECT_EQ(texture, nullptr);
}

// ---- Meshes ----------------------------------------------------------------------

// A unit cube in the plain dialect the game writes: 24 vertices (four per
// side), 12 triangles, one normal per side, one material.
std::string CubeFile() {
    // The outward normal of each side. The index of a side is also the index of its normal in the
    // file.
    const float sides[6][3] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    std::string positions, faces, normals, faceNormals, coords;
    char text[128];
    for (int s = 0; s < 6; ++s) {
        const float* n = sides[s];
        // Two axes across the side.
        const float u[3] = {n[1] != 0 ? 1.0f : n[2], 0.0f, n[1] != 0 ? 0.0f : -n[0]};
        // The second axis is y, except on the two sides whose normal is y, where x and z are used
        // instead. For side 0, normal (0,0,-1), u is (-1,0,0) and v is (0,1,0), so its first
        // corner is (0.5,-0.5,-0.5).
        const float v[3] = {n[1] * 0.0f, n[1] != 0 ? 0.0f : 1.0f, n[1] != 0 ? 1.0f : 0.0f};
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int k = 0; k < 4; ++k) {
            // The side's centre is half its normal, and the corners lie half a unit either way
            // along u and v. In the text format a comma separates items and a second semicolon
            // closes the list, hence the check for the very last corner.
            std::snprintf(text, sizeof(text), "%g;%g;%g;%s\n",
                          0.5f * (n[0] + corners[k][0] * u[0] + corners[k][1] * v[0]),
                          0.5f * (n[1] + corners[k][0] * u[1] + corners[k][1] * v[1]),
                          0.5f * (n[2] + corners[k][0] * u[2] + corners[k][1] * v[2]),
                          s == 5 && k == 3 ? ";" : ",");
            positions += text;
            std::snprintf(text, sizeof(text), "%g;%g;%s\n", (corners[k][0] + 1) / 2,
                          (corners[k][1] + 1) / 2, s == 5 && k == 3 ? ";" : ",");
            coords += text;
        }
        // The first of this side's four vertices. The two triangles share the diagonal b to b + 2:
        // side 5 gives 20,21,22 and 20,22,23.
        const int b = s * 4;
        std::snprintf(text, sizeof(text), "3;%d,%d,%d;,\n3;%d,%d,%d;%s\n", b, b + 1, b + 2, b,
                      b + 2, b + 3, s == 5 ? ";" : ",");
        faces += text;
        std::snprintf(text, sizeof(text), "%g;%g;%g;%s\n", n[0], n[1], n[2], s == 5 ? ";" : ",");
        normals += text;
        // One entry for each of the two triangles, with all three corners pointing at the side's
        // normal. Since no vertex is used with two normals, none needs to be split and the count
        // stays 24.
        std::snprintf(text, sizeof(text), "3;%d,%d,%d;,\n3;%d,%d,%d;%s\n", s, s, s, s, s, s,
                      s == 5 ? ";" : ",");
        faceNormals += text;
    }
    // MalformedMeshesMakeNothing searches this text for exact pieces, line breaks included, so a
    // change in layout or counts here must be matched there.
    return "xof 0302txt 0032\n"
           "Header {\n 1;\n 0;\n 1;\n}\n"
           "Mesh cube {\n24;\n" + positions + "12;\n" + faces +
           "MeshNormals {\n6;\n" + normals + "12;\n" + faceNormals + "}\n"
           "MeshTextureCoords {\n24;\n" + coords + "}\n"
           "MeshMaterialList {\n1;\n12;\n0,0,0,0,0,0,0,0,0,0,0,0;;\n"
           "Material {\n0.8;0.6;0.4;1.0;;\n5.0;\n0.1;0.2;0.3;;\n0.0;0.0;0.0;;\n"
           "TextureFilename {\n\"textures\\crate.tga\";\n}\n}\n}\n"
           "}\n";
}

TEST_F(D3dxFiles, CubeMeshGivesItsVerticesFacesAndMaterial) {
    WriteText("cube.x", CubeFile());
    LPD3DXBUFFER materials = nullptr;
    DWORD count = 0;
    LPD3DXMESH mesh = nullptr;
    ASSERT_EQ(D3DXLoadMeshFromX("cube.x", D3DXMESH_SYSTEMMEM, null_.device, nullptr, &materials, &count,
                                &mesh),
              D3D_OK)
        << debug_.text();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumVertices(), 24u);
    EXPECT_EQ(mesh->GetNumFaces(), 12u);
    // The flags for position, normal and one set of texture coordinates: 0x002, 0x010 and 0x100.
    // That is 8 floats or 32 bytes a vertex, the stride checked below.
    EXPECT_EQ(mesh->GetFVF(), 0x112u);
    ASSERT_EQ(count, 1u);
    ASSERT_NE(materials, nullptr);
    // Points into the buffer, so all reads of the material have to come before materials is
    // released.
    const D3DXMATERIAL* m = static_cast<const D3DXMATERIAL*>(materials->GetBufferPointer());
    EXPECT_FLOAT_EQ(m->MatD3D.Diffuse.r, 0.8f);
    EXPECT_FLOAT_EQ(m->MatD3D.Diffuse.b, 0.4f);
    EXPECT_FLOAT_EQ(m->MatD3D.Power, 5.0f);
    EXPECT_FLOAT_EQ(m->MatD3D.Specular.g, 0.2f);
    ASSERT_NE(m->pTextureFilename, nullptr);
    // The name comes back as the file has it, backslash included. No such texture is written in
    // this test, so loading the mesh must not depend on it.
    EXPECT_STREQ(m->pTextureFilename, "textures\\crate.tga");
    materials->Release();

    // The device copy draws all twelve triangles with the mesh's layout.
    LPD3DXMESH clone = nullptr;
    ASSERT_EQ(mesh->CloneMeshFVF(0, mesh->GetFVF(), null_.device, &clone), D3D_OK);
    // Drops earlier records, so that exactly one draw is left to find after the two DrawSubset
    // calls.
    PlatClearNullDraws(null_.device);
    ASSERT_EQ(null_.device->BeginScene(), D3D_OK);
    EXPECT_EQ(clone->DrawSubset(0), D3D_OK) << debug_.text();
    EXPECT_EQ(clone->DrawSubset(1), D3D_OK);  // no faces: nothing drawn
    ASSERT_EQ(null_.device->EndScene(), D3D_OK);
    const std::vector<PlatNullDraw>* draws = PlatGetNullDraws(null_.device);
    ASSERT_NE(draws, nullptr);
    ASSERT_EQ(draws->size(), 1u);
    EXPECT_EQ((*draws)[0].primitiveCount, 12u);
    EXPECT_EQ((*draws)[0].numVertices, 24u);
    EXPECT_EQ((*draws)[0].vertexShader, 0x112u);
    EXPECT_EQ((*draws)[0].strides[0], 32u);

    // Each vertex holds its side's normal.
    IDirect3DVertexBuffer8* vb = (*draws)[0].streams[0];
    BYTE* data = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
    const float* v = reinterpret_cast<const float*>(data);  // x y z, nx ny nz, tu tv
    // Vertex 0 belongs to side 0, so its z is -0.5 and its normal's z is -1. Vertex 23 is the last
    // of side 5, whose normal points down y; at 8 floats a vertex, 23 * 8 + 4 is that normal's y.
    EXPECT_FLOAT_EQ(v[2], -0.5f);
    EXPECT_FLOAT_EQ(v[5], -1.0f);
    EXPECT_FLOAT_EQ(v[23 * 8 + 4], -1.0f);
    vb->Unlock();
    clone->Release();
    // A count of 0 also shows that the released clone kept no reference to the mesh it was made
    // from.
    EXPECT_EQ(mesh->Release(), 0u);
}

// Positions 0 and 2 are used by both triangles, but with normal 0 in the first and normal 1 in the
// second, so each needs a second vertex. Positions 1 and 3 belong to one triangle apiece and stay
// single. The second mesh in the frame has neither normals nor coordinates, and both meshes must
// end up in one result.
TEST_F(D3dxFiles, CornersWithANewNormalGetTheirOwnVertex) {
    // Two triangles folded along the edge 0-2; a quad listed as one face.
    WriteText("fold.x",
              "xof 0303txt 0032\n"
              "Frame root {\n"
              " FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1;; }\n"
              " Mesh {\n 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;1;;\n"
              "  2; 3;0,1,2;, 3;0,2,3;;\n"
              "  MeshNormals { 2; 0;0;-1;, 0;-1;0;; 2; 3;0,0,0;, 3;1,1,1;; }\n"
              " }\n"
              " Mesh { 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;; 1; 4;0,1,2,3;; }\n"
              "}\n");
    LPD3DXMESH mesh = nullptr;
    ASSERT_EQ(D3DXLoadMeshFromX("fold.x", D3DXMESH_MANAGED, null_.device, nullptr, nullptr, nullptr,
                                &mesh),
              D3D_OK)
        << debug_.text();
    // 4 + 2 split corners, then the quad's 4; its fan makes 2 triangles.
    EXPECT_EQ(mesh->GetNumVertices(), 10u);
    EXPECT_EQ(mesh->GetNumFaces(), 4u);
    // Every mesh comes in the game's layout, the missing coordinates as zeros.
    EXPECT_EQ(mesh->GetFVF(), 0x112u);
    LPD3DXMESH clone = nullptr;
    ASSERT_EQ(mesh->CloneMeshFVF(D3DXMESH_MANAGED, 0x112, null_.device, &clone), D3D_OK);
    EXPECT_EQ(clone->GetNumVertices(), 10u);
    PlatClearNullDraws(null_.device);
    ASSERT_EQ(null_.device->BeginScene(), D3D_OK);
    ASSERT_EQ(clone->DrawSubset(0), D3D_OK) << debug_.text();
    ASSERT_EQ(null_.device->EndScene(), D3D_OK);
    const std::vector<PlatNullDraw>& draws = *PlatGetNullDraws(null_.device);
    // Neither mesh names a material, so all faces share subset 0 and one draw covers both meshes.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].primitiveCount, 4u);
    BYTE* data = nullptr;
    ASSERT_EQ(draws[0].streams[0]->Lock(0, 0, &data, D3DLOCK_READONLY), D3D_OK);
    const float* f = reinterpret_cast<const float*>(data);  // 8 floats a vertex
    EXPECT_FLOAT_EQ(f[0], 10.0f);          // vertex 0 moved by its frame
    EXPECT_FLOAT_EQ(f[5], -1.0f);          // with the first face's normal
    EXPECT_FLOAT_EQ(f[4 * 8 + 0], 10.0f);  // vertex 4: position 0 again
    EXPECT_FLOAT_EQ(f[4 * 8 + 4], -1.0f);  // with the second face's normal
    // The first texture coordinate of vertex 9, the quad's last, which must be filled with zero
    // because the file gives none.
    EXPECT_FLOAT_EQ(f[9 * 8 + 6], 0.0f);
    draws[0].streams[0]->Unlock();
    clone->Release();
    mesh->Release();
}

TEST_F(D3dxFiles, MalformedMeshesMakeNothing) {
    const std::string cube = CubeFile();
    // Changes the first match in a fresh copy, so every case has a single defect. If the pattern
    // is absent, the EXPECT reports it before replace throws out_of_range on npos. The bad indices
    // are the first ones past the end: 24 for 24 vertices, 6 for 6 normals, 1 for one material.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = cube;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated.x", cube.substr(0, cube.size() / 2)},
        {"vertex_count.x", replaced("cube {\n24;", "cube {\n99999;")},
        {"face_index.x", replaced("3;0,1,2;", "3;0,1,24;")},
        {"face_count.x", replaced(";\n12;\n3;0", ";\n13;\n3;0")},
        {"normal_index.x", replaced("3;0,0,0;", "3;0,0,6;")},
        {"normal_faces.x", replaced("12;\n3;0,0,0;", "11;\n3;0,0,0;")},
        {"coord_count.x", replaced("MeshTextureCoords {\n24;", "MeshTextureCoords {\n23;")},
        {"material_index.x", replaced("0,0,0,0,0,0,0,0,0,0,0,0;", "0,0,0,0,0,0,0,0,0,0,0,1;")},
        {"material_count.x", replaced("MeshMaterialList {\n1;", "MeshMaterialList {\n2;")},
        {"two_corners.x", replaced("3;0,1,2;", "2;0,1;")},
        {"binary.x", replaced("txt ", "bin ")},
        {"no_mesh.x", "xof 0302txt 0032\nHeader { 1; 0; 1; }\n"},
    };
    for (const Case& c : cases) {
        WriteText(c.name, c.text);
        debug_.clear();
        // All three outputs start with values that a failed load must overwrite, so a result left
        // untouched cannot pass for a cleared one.
        LPD3DXBUFFER materials = reinterpret_cast<LPD3DXBUFFER>(1);
        DWORD count = 7;
        LPD3DXMESH mesh = reinterpret_cast<LPD3DXMESH>(1);
        EXPECT_EQ(D3DXLoadMeshFromX(c.name, D3DXMESH_SYSTEMMEM, null_.device, nullptr, &materials,
                                    &count, &mesh),
                  D3DXERR_INVALIDDATA)
            << c.name;
        EXPECT_EQ(mesh, nullptr) << c.name;
        EXPECT_EQ(materials, nullptr) << c.name;
        EXPECT_EQ(count, 0u) << c.name;
        EXPECT_NE(debug_.text().find(c.name), std::string::npos) << c.name << ": " << debug_.text();
    }
    LPD3DXMESH mesh = nullptr;
    // A file that is not there may fail with another code than a malformed one, so just the sign
    // is checked. Null material and count pointers are passed here as well.
    EXPECT_LT(D3DXLoadMeshFromX("missing.x", 0, null_.device, nullptr, nullptr, nullptr, &mesh), 0);
    EXPECT_EQ(mesh, nullptr);
}

}  // namespace
