// The lot boards' generated pieces as the game reads them: every picture a
// board lays on its whole quad is 18 x 18 (so the own loader's 32 x 32
// texture shows it exactly through texture coordinates 0..18/32), the number
// strip is 90 x 18, the six quads share their corners and show the right part
// of their texture through both mesh readers, the marks, icons and progress
// bars look the part, and the store list names every piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "media/mesh_object.h"
#include "media_images.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// What the boards lay on xdata\vert1.x, with the depth each is stored at.
struct BoardPicture {
    const char* name;
    int32_t depth;
};
constexpr BoardPicture kQuadPictures[] = {
    {"interface/red.tga", 24},      {"interface/green.tga", 24},    {"interface/z5editor.tga", 32},
    {"interface/z5music.tga", 32},  {"interface/z5sunit.tga", 32},  {"interface/z5sndfx.tga", 32},
    {"interface/z5cgi.tga", 32},    {"interface/z5specfx.tga", 32}, {"interface/action.tga", 32},
    {"interface/comedy.tga", 32},   {"interface/drama.tga", 32},    {"interface/romance.tga", 32},
    {"interface/suspense.tga", 32}, {"interface/horror.tga", 32},   {"interface/sci-fi.tga", 32},
};
constexpr const char* kIcons[] = {
    "interface/z5editor.tga", "interface/z5music.tga",  "interface/z5sunit.tga",
    "interface/z5sndfx.tga",  "interface/z5cgi.tga",    "interface/z5specfx.tga",
    "interface/action.tga",   "interface/comedy.tga",   "interface/drama.tga",
    "interface/romance.tga",  "interface/suspense.tga", "interface/horror.tga",
    "interface/sci-fi.tga",
};

uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}
int32_t Channel(uint32_t pixel, int32_t shift) {
    return static_cast<int32_t>((pixel >> shift) & 0xFFu);
}
uint32_t At(const TgaImage& image, int32_t x, int32_t y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

TEST(BoardMedia, EveryQuadPictureIs18By18AndTheNumberStrip90By18) {
    for (const BoardPicture& picture : kQuadPictures) {
        SCOPED_TRACE(picture.name);
        ASSERT_TRUE(HasExactName(fs::path(ROSTAVELL_GAME_DIR) / picture.name));
        const TgaImage image = LoadGameImage(picture.name);
        EXPECT_EQ(image.width, 18);
        EXPECT_EQ(image.height, 18);
        EXPECT_EQ(image.depth, picture.depth);
    }
    const TgaImage strip = LoadGameImage("interface/numsqrsb.tga");
    EXPECT_EQ(strip.width, 90);
    EXPECT_EQ(strip.height, 18);
    const TgaImage progress = LoadGameImage("interface/progress.tga");
    EXPECT_EQ(progress.width, 90);
    EXPECT_EQ(progress.height, 36);
    EXPECT_EQ(progress.depth, 32);
}

// A mark covers its square whole: opaque everywhere, its own colour ruling
// the face, lighter along the top and left than along the bottom and right.
TEST(BoardMedia, MarksAreOpaqueBevelledRedAndGreenSquares) {
    struct Mark {
        const char* name;
        int32_t strongShift;  // the channel that rules
    };
    for (const Mark& mark : {Mark{"interface/red.tga", 16}, Mark{"interface/green.tga", 8}}) {
        SCOPED_TRACE(mark.name);
        const TgaImage image = LoadGameImage(mark.name);
        ASSERT_EQ(image.pixels.size(), 18u * 18u);
        for (uint32_t pixel : image.pixels) {
            ASSERT_EQ(Alpha(pixel), 0xFFu);
        }
        const uint32_t centre = At(image, 9, 9);
        for (int32_t shift : {0, 8, 16}) {
            if (shift != mark.strongShift) {
                EXPECT_GT(Channel(centre, mark.strongShift), Channel(centre, shift) + 60);
            }
        }
        const auto brightness = [](uint32_t p) {
            return Channel(p, 0) + Channel(p, 8) + Channel(p, 16);
        };
        EXPECT_GT(brightness(At(image, 2, 9)), brightness(At(image, 15, 9)) + 60)
            << "left over right";
        EXPECT_GT(brightness(At(image, 9, 2)), brightness(At(image, 9, 15)) + 60)
            << "top over bottom";
    }
}

// Each icon stands on a clear ground (its corners clear, drawn alpha-blended)
// with a solid body; no two look alike (the two masks share their outline
// and differ in colour and face).
TEST(BoardMedia, IconsAreShapesOfTheirOwnOnClear) {
    std::vector<TgaImage> icons;
    for (const char* name : kIcons) {
        SCOPED_TRACE(name);
        icons.push_back(LoadGameImage(name));
        const TgaImage& image = icons.back();
        ASSERT_EQ(image.pixels.size(), 18u * 18u);
        EXPECT_EQ(Alpha(At(image, 0, 0)), 0u);
        EXPECT_EQ(Alpha(At(image, 17, 17)), 0u);
        int32_t solid = 0;
        for (uint32_t pixel : image.pixels) {
            solid += Alpha(pixel) == 0xFFu ? 1 : 0;
        }
        EXPECT_GE(solid, 60) << "a body that reads at 18 pixels";
        EXPECT_LE(solid, 18 * 18 - 40) << "a shape, not a tile";
    }
    // Colour as laid over black, so a clear pixel counts as black.
    const auto seen = [](uint32_t pixel, int32_t shift) {
        return Channel(pixel, shift) * static_cast<int32_t>(Alpha(pixel)) / 255;
    };
    for (size_t a = 0; a < icons.size(); ++a) {
        for (size_t b = a + 1; b < icons.size(); ++b) {
            int32_t differing = 0;
            for (size_t i = 0; i < icons[a].pixels.size(); ++i) {
                for (int32_t shift : {0, 8, 16}) {
                    if (std::abs(seen(icons[a].pixels[i], shift) -
                                 seen(icons[b].pixels[i], shift)) > 64) {
                        ++differing;
                        break;
                    }
                }
            }
            EXPECT_GE(differing, 40) << kIcons[a] << " and " << kIcons[b];
        }
    }
}

// Five cells a row, amber above and green below, each face see-through so
// the planned level's digit under it stays readable, each frame near opaque.
TEST(BoardMedia, ProgressBarsAreSeeThroughAmberAndGreenCells) {
    const TgaImage image = LoadGameImage("interface/progress.tga");
    ASSERT_EQ(image.pixels.size(), 90u * 36u);
    for (int32_t cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell);
        const uint32_t amber = At(image, cell * 18 + 9, 9);
        const uint32_t green = At(image, cell * 18 + 9, 27);
        for (uint32_t face : {amber, green}) {
            EXPECT_GE(Alpha(face), 64u);
            EXPECT_LE(Alpha(face), 160u);
        }
        EXPECT_GT(Channel(amber, 16), Channel(amber, 8));
        EXPECT_GT(Channel(amber, 8), Channel(amber, 0) + 60);
        EXPECT_GT(Channel(green, 8), Channel(green, 16) + 60);
        EXPECT_GT(Channel(green, 8), Channel(green, 0) + 60);
        EXPECT_GE(Alpha(At(image, cell * 18, 9)), 192u) << "the cell's frame";
        EXPECT_GE(Alpha(At(image, cell * 18 + 9, 18)), 192u);
    }
}

// ---- The quads --------------------------------------------------------------------------------
struct Corner {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};
using Triangle = std::vector<Corner>;

struct QuadModel {
    const char* name;
    float u0, u1;  // v runs 0..18/32 on every quad
};
constexpr float kV1 = 18.0f / 32.0f;
constexpr QuadModel kQuads[] = {
    {"xdata/vert1.x", 0.0f, 18.0f / 32.0f},
    {"xdata/vert1o5.x", 0.0f, 18.0f / 128.0f},
    {"xdata/vert2o5.x", 18.0f / 128.0f, 36.0f / 128.0f},
    {"xdata/vert3o5.x", 36.0f / 128.0f, 54.0f / 128.0f},
    {"xdata/vert4o5.x", 54.0f / 128.0f, 72.0f / 128.0f},
    {"xdata/vert5o5.x", 72.0f / 128.0f, 90.0f / 128.0f},
};

class BoardQuads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(null_.Create()); }
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }

    // The triangles of the file as the game's own reader keeps them.
    ::testing::AssertionResult ReadCopy(const char* file, std::vector<Triangle>* out) {
        CMeshObject copy("CD3DFile_Mesh");
        if (copy.ParseXText(file, nullptr, nullptr) != 1 || !debug_.text().empty()) {
            return ::testing::AssertionFailure() << "the game's reader: " << debug_.text();
        }
        for (int32_t i = 0; i + 2 < copy.indexCount; i += 3) {
            Triangle t;
            for (int32_t k = 0; k < 3; ++k) {
                const D3DVERTEX& v = copy.vertices[copy.indices[i + k]];
                t.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv});
            }
            out->push_back(t);
        }
        return ::testing::AssertionSuccess();
    }

    // The triangles of the file as the device mesh draws them.
    ::testing::AssertionResult ReadDevice(const char* file, std::vector<Triangle>* out) {
        LPD3DXMESH mesh = nullptr;
        LPD3DXBUFFER materials = nullptr;
        DWORD count = 0;
        if (D3DXLoadMeshFromX(file, D3DXMESH_SYSTEMMEM, null_.device, nullptr, &materials, &count,
                              &mesh) != D3D_OK) {
            return ::testing::AssertionFailure() << "D3DXLoadMeshFromX: " << debug_.text();
        }
        if (materials != nullptr) {
            materials->Release();
        }
        PlatClearNullDraws(null_.device);
        null_.device->BeginScene();
        mesh->DrawSubset(0);
        null_.device->EndScene();
        const std::vector<PlatNullDraw>& draws = *PlatGetNullDraws(null_.device);
        ::testing::AssertionResult read = ::testing::AssertionSuccess();
        if (draws.size() != 1 || !draws[0].indexed || draws[0].strides[0] != sizeof(D3DVERTEX)) {
            read = ::testing::AssertionFailure() << "not one indexed draw of whole vertices";
        } else {
            BYTE* vertices = nullptr;
            BYTE* indices = nullptr;
            draws[0].streams[0]->Lock(0, 0, &vertices, D3DLOCK_READONLY);
            draws[0].indices->Lock(0, 0, &indices, D3DLOCK_READONLY);
            for (UINT f = 0; f < draws[0].primitiveCount; ++f) {
                Triangle t;
                for (UINT k = 0; k < 3; ++k) {
                    uint16_t index = 0;
                    std::memcpy(&index, indices + 2 * (draws[0].startIndex + 3 * f + k), 2);
                    D3DVERTEX v{};
                    std::memcpy(&v,
                                vertices + sizeof(D3DVERTEX) * (draws[0].baseVertexIndex + index),
                                sizeof(v));
                    t.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.tu, v.tv});
                }
                out->push_back(t);
            }
            draws[0].indices->Unlock();
            draws[0].streams[0]->Unlock();
        }
        PlatClearNullDraws(null_.device);
        mesh->Release();
        return read;
    }

    TempFolder folder_{"board_media"};
    DebugCapture debug_;
    NullDeviceHolder null_;
};

// Two triangles make the quad x -0.5..0.5, y 0..1 at z 0, facing -z and wound
// clockwise as seen from there (the device culls the other winding); the
// picture stands upright on it: its top row (v 0) along the top edge.
void ExpectQuad(const std::vector<Triangle>& triangles, const QuadModel& quad) {
    ASSERT_EQ(triangles.size(), 2u);
    double area = 0.0;
    for (const Triangle& t : triangles) {
        for (const Corner& c : t) {
            EXPECT_TRUE(c.x == -0.5f || c.x == 0.5f) << c.x;
            EXPECT_TRUE(c.y == 0.0f || c.y == 1.0f) << c.y;
            EXPECT_EQ(c.z, 0.0f);
            EXPECT_FLOAT_EQ(c.nz, -1.0f);
            EXPECT_NEAR(c.u, c.x < 0.0f ? quad.u0 : quad.u1, 1e-5);
            EXPECT_NEAR(c.v, c.y > 0.5f ? 0.0f : kV1, 1e-5);
        }
        // Seen from -z, x to the right and y up: clockwise is a negative area.
        const double signedArea =
            ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2.0;
        EXPECT_LT(signedArea, 0.0);
        area -= signedArea;
    }
    EXPECT_NEAR(area, 1.0, 1e-6) << "the two halves cover the quad once";
}

TEST_F(BoardQuads, EachQuadShowsItsPartOfTheTextureThroughBothReaders) {
    for (const QuadModel& quad : kQuads) {
        SCOPED_TRACE(quad.name);
        fs::remove("mesh.x");
        fs::copy_file(fs::path(ROSTAVELL_GAME_DIR) / quad.name, "mesh.x");
        debug_.clear();
        std::vector<Triangle> copy;
        ASSERT_TRUE(ReadCopy("mesh.x", &copy));
        ExpectQuad(copy, quad);
        std::vector<Triangle> device;
        ASSERT_TRUE(ReadDevice("mesh.x", &device));
        ExpectQuad(device, quad);
    }
}

// The own loader puts an 18 x 18 picture unstretched in the corner of a
// 32 x 32 texture and the number strip in a 128 x 32 one: the quads' texture
// coordinates above reach exactly the picture, or exactly one cell.
TEST_F(BoardQuads, TheStoreLoadsThePicturesIntoTheTexturesTheQuadsAddress) {
    struct Loaded {
        const char* name;
        int32_t textureWidth;
        int32_t textureHeight;
        float uScale;
        float vScale;
    };
    const Loaded cases[] = {
        {"interface/red.tga", 32, 32, 18.0f / 32.0f, kV1},
        {"interface/comedy.tga", 32, 32, 18.0f / 32.0f, kV1},
        {"interface/z5cgi.tga", 32, 32, 18.0f / 32.0f, kV1},
        {"interface/numsqrsb.tga", 128, 32, 90.0f / 128.0f, kV1},
    };
    fs::create_directories("xdata");
    fs::copy_file(fs::path(ROSTAVELL_GAME_DIR) / "xdata/dummy.x", "xdata/dummy.x");
    for (const Loaded& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("picture.tga");
        fs::copy_file(fs::path(ROSTAVELL_GAME_DIR) / c.name, "picture.tga");
        CMeshObject holder("holder");
        ASSERT_EQ(holder.LoadTextureHolder(null_.device, "picture.tga"), 0) << debug_.text();
        EXPECT_EQ(holder.ownLoader, 1);
        EXPECT_EQ(holder.textureWidth, c.textureWidth);
        EXPECT_EQ(holder.textureHeight, c.textureHeight);
        EXPECT_FLOAT_EQ(holder.uScale, c.uScale);
        EXPECT_FLOAT_EQ(holder.vScale, c.vScale);
        holder.UnloadDeviceResources();
    }
}

// The store finds the boards' pieces by these names: each on a line of the
// list both lot variants load, beside the shared number strip and clock faces.
TEST(BoardMedia, TheStoreListNamesEveryBoardPiece) {
    const std::vector<uint8_t> bytes = ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / "level/mesh3D.txt");
    const std::string text(bytes.begin(), bytes.end());
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    std::vector<std::string> wanted = {"interface\\numsqrsb.tga", "interface\\progress.tga"};
    for (const QuadModel& quad : kQuads) {
        wanted.push_back(quad.name);
    }
    for (const BoardPicture& picture : kQuadPictures) {
        wanted.push_back(picture.name);
    }
    for (int32_t face = 1; face <= 7; ++face) {
        wanted.push_back("interface/d" + std::to_string(face) + ".jpg");
    }
    for (std::string name : wanted) {
        std::replace(name.begin(), name.end(), '/', '\\');
        EXPECT_EQ(std::count(lines.begin(), lines.end(), name), 1) << name;
    }
}

}  // namespace
