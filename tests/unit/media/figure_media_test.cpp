// The lot's figures and carts as the runtime folder holds them: every
// animation fits the mesh it is played on, the walks keep a planted foot
// still at the lot's walking speed, the riders rest on the cart's bench
// under its canopy, the wheels stand on the ground clear of the body, and
// every mesh reads through both of the game's readers.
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

// The lot's walk (1.7 units per 0.04 s), the figures' and carts' scale, and
// where a rider stands from its cart's middle.
constexpr float kWalkSpeed = 1.7f / 0.04f;
constexpr float kScale = 0.83f;
constexpr float kRiderY = -7.0f;
constexpr float kRiderBack = 10.0f;
constexpr float kWheelY = 5.0f;
constexpr float kWheelX = 15.7f;
constexpr float kWheelZ = 27.0f;
constexpr float kGround = 0.01f;  // a vertex this low stands on the ground

struct FigureAnimationFile {
    const char* anx;
    const char* mesh;
    int32_t frames;
    float rate;  // 0: any positive rate
};

// The walks' rates give a time unit of 0.02 s (the player) and 0.025 s (staff).
constexpr FigureAnimationFile kAnimations[] = {
    {"xdata/BStand.anx", "xdata/mboss.x", 1, 0.0f},
    {"xdata/BosWalk.anx", "xdata/mboss.x", 8, 0.5f},
    {"xdata/maleS.anx", "xdata/zokman.x", 1, 0.0f},
    {"xdata/maleW.anx", "xdata/zokman.x", 8, 0.625f},
    {"xdata/zokfems.anx", "xdata/zokfem.x", 1, 0.0f},
    {"xdata/zokfemw.anx", "xdata/zokfem.x", 8, 0.625f},
    {"xdata/cartm.anx", "xdata/zokman.x", 1, 0.0f},
    {"xdata/cartw.anx", "xdata/zokfem.x", 1, 0.0f},
};

constexpr const char* kFigureMeshes[] = {"xdata/mboss.x", "xdata/zokman.x", "xdata/zokfem.x"};
constexpr const char* kMeshes[] = {"xdata/mboss.x", "xdata/zokman.x", "xdata/zokfem.x",
                                   "xdata/cart.x", "xdata/cartw.x"};

struct SkinFile {
    const char* name;
    int32_t mesh;  // index in kFigureMeshes
};
constexpr SkinFile kSkins[] = {
    {"textures/mboss.jpg", 0}, {"textures/mscre.jpg", 1}, {"textures/mdire.jpg", 1},
    {"textures/mdofp.jpg", 1}, {"textures/mmake.jpg", 1}, {"textures/macto.jpg", 1},
    {"textures/mactr.jpg", 2}, {"textures/mcast.jpg", 2}, {"textures/mcost.jpg", 2},
};

struct Point {
    float x, y, z;
};

// An .anx file, read as the game's loader reads it; false with the reason
// when its fields or its size disagree.
struct AnxFile {
    int32_t version = 0;
    int32_t vertexCount = 0;
    int32_t frameCount = 0;
    std::vector<int32_t> durations;
    float rate = 0.0f;
    std::vector<std::vector<Point>> frames;
};

int32_t Int(const std::vector<uint8_t>& data, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, &data[at], sizeof(value));
    return value;
}

::testing::AssertionResult ReadAnx(const char* name, AnxFile* anx) {
    const std::vector<uint8_t> data = ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / name);
    if (data.size() < 20) {
        return ::testing::AssertionFailure() << name << " is " << data.size() << " bytes";
    }
    anx->version = Int(data, 0);
    anx->vertexCount = Int(data, 4);
    anx->frameCount = Int(data, 12);
    if (anx->frameCount < 0 || anx->frameCount > 100 || anx->vertexCount <= 0) {
        return ::testing::AssertionFailure()
               << name << ": frames " << anx->frameCount << ", vertices " << anx->vertexCount;
    }
    const size_t stored = static_cast<size_t>(std::max(anx->frameCount, 1));
    const size_t positions = 20 + 4 * static_cast<size_t>(anx->frameCount);
    if (data.size() != positions + 12 * static_cast<size_t>(anx->vertexCount) * stored) {
        return ::testing::AssertionFailure()
               << name << ": " << data.size() << " bytes for its header";
    }
    for (int32_t f = 0; f < anx->frameCount; ++f) {
        anx->durations.push_back(Int(data, 16 + 4 * static_cast<size_t>(f)));
    }
    std::memcpy(&anx->rate, &data[positions - 4], sizeof(float));
    anx->frames.assign(stored, std::vector<Point>(static_cast<size_t>(anx->vertexCount)));
    for (size_t f = 0; f < stored; ++f) {
        std::memcpy(anx->frames[f].data(), &data[positions + 12 * anx->vertexCount * f],
                    12 * static_cast<size_t>(anx->vertexCount));
    }
    return ::testing::AssertionSuccess();
}

// The highest point of the mesh's surface straight above (x, z) and below
// ceiling, or -1e9 where nothing is.
float SurfaceAt(const std::vector<Point>& p, const std::vector<uint16_t>& indices, float x, float z,
                float ceiling) {
    float best = -1e9f;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Point& a = p[indices[t]];
        const Point& b = p[indices[t + 1]];
        const Point& c = p[indices[t + 2]];
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::fabs(area) < 1e-6f) {
            continue;  // an upright face
        }
        const float wb = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const float wc = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
        if (wb < 0.0f || wc < 0.0f || wb + wc > 1.0f) {
            continue;
        }
        const float y = a.y + wb * (b.y - a.y) + wc * (c.y - a.y);
        if (y < ceiling) {
            best = std::max(best, y);
        }
    }
    return best;
}

class FigureMedia : public ::testing::Test {
protected:
    // The CPU copy of a generated mesh, read by the game's text reader from a
    // copy in the test's folder (the reader takes the game's relative names).
    ::testing::AssertionResult ReadMesh(const char* name, std::vector<Point>* positions,
                                        int32_t* indexCount = nullptr,
                                        std::vector<uint16_t>* indices = nullptr) {
        fs::remove("mesh.x");
        fs::copy_file(fs::path(ROSTAVELL_GAME_DIR) / name, "mesh.x");
        CMeshObject copy("CD3DFile_Mesh");
        debug_.clear();
        if (copy.ParseXText("mesh.x") != 1 || !debug_.text().empty()) {
            return ::testing::AssertionFailure() << name << ": " << debug_.text();
        }
        positions->clear();
        for (int32_t i = 0; i < copy.vertexCount; ++i) {
            positions->push_back({copy.vertices[i].x, copy.vertices[i].y, copy.vertices[i].z});
        }
        if (indexCount != nullptr) {
            *indexCount = copy.indexCount;
        }
        if (indices != nullptr) {
            indices->assign(copy.indices, copy.indices + copy.indexCount);
        }
        return ::testing::AssertionSuccess();
    }

    TempFolder folder_{"figure_media"};
    DebugCapture debug_;
};

TEST_F(FigureMedia, EveryAnimationFitsTheMeshItIsPlayedOn) {
    for (const FigureAnimationFile& file : kAnimations) {
        SCOPED_TRACE(file.anx);
        ASSERT_TRUE(HasExactName(fs::path(ROSTAVELL_GAME_DIR) / file.anx));
        AnxFile anx;
        ASSERT_TRUE(ReadAnx(file.anx, &anx));
        std::vector<Point> mesh;
        ASSERT_TRUE(ReadMesh(file.mesh, &mesh));
        EXPECT_EQ(anx.version, 7);
        EXPECT_EQ(anx.vertexCount, static_cast<int32_t>(mesh.size()));
        EXPECT_EQ(anx.frameCount, file.frames);
        for (int32_t duration : anx.durations) {
            EXPECT_EQ(duration, 5);
        }
        EXPECT_TRUE(std::isfinite(anx.rate));
        EXPECT_GT(anx.rate, 0.0f);
        if (file.rate > 0.0f) {
            EXPECT_FLOAT_EQ(anx.rate, file.rate);
        }
    }
}

// The standing animations are the mesh's own pose: same vertices, same order.
TEST_F(FigureMedia, StandingAnimationsAreTheirMeshesPose) {
    for (const FigureAnimationFile& file : kAnimations) {
        if (std::strstr(file.anx, "S.anx") == nullptr &&
            std::strstr(file.anx, "s.anx") == nullptr) {
            continue;
        }
        SCOPED_TRACE(file.anx);
        AnxFile anx;
        ASSERT_TRUE(ReadAnx(file.anx, &anx));
        std::vector<Point> mesh;
        ASSERT_TRUE(ReadMesh(file.mesh, &mesh));
        ASSERT_EQ(anx.frames[0].size(), mesh.size());
        int32_t differing = 0;
        for (size_t i = 0; i < mesh.size(); ++i) {
            const Point& a = anx.frames[0][i];
            differing += a.x != mesh[i].x || a.y != mesh[i].y || a.z != mesh[i].z ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

// Played at the lot's walking speed (the figure at scale 0.83 walks
// 1.7 / 0.04 / 0.83 model units a second, facing -z), a vertex on the
// ground in two frames in a row has moved back by just the ground the figure
// covers between them: the feet do not slide. Some foot is always down,
// nothing goes below the ground, and the planted foot changes sides.
TEST_F(FigureMedia, WalksKeepThePlantedFootStillAtTheWalkingSpeed) {
    for (const FigureAnimationFile& file : kAnimations) {
        if (file.frames != 8) {
            continue;
        }
        SCOPED_TRACE(file.anx);
        AnxFile anx;
        ASSERT_TRUE(ReadAnx(file.anx, &anx));
        ASSERT_EQ(anx.frameCount, 8);
        bool plantedOnPlusX = false;
        bool plantedOnMinusX = false;
        for (int32_t f = 0; f < anx.frameCount; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const std::vector<Point>& now = anx.frames[f];
            const std::vector<Point>& next = anx.frames[(f + 1) % anx.frameCount];
            const float seconds = anx.durations[f] * anx.rate * 0.04f;
            const float step = kWalkSpeed * seconds / kScale;
            float lowest = 1e9f;
            int32_t planted = 0;
            float plantedX = 0.0f;
            for (size_t i = 0; i < now.size(); ++i) {
                lowest = std::min(lowest, now[i].y);
                if (now[i].y > kGround || next[i].y > kGround) {
                    continue;
                }
                ++planted;
                plantedX += now[i].x;
                EXPECT_NEAR(next[i].z - now[i].z, step, 0.02f) << "vertex " << i;
                EXPECT_NEAR(next[i].x, now[i].x, 0.001f) << "vertex " << i;
            }
            EXPECT_NEAR(lowest, 0.0f, kGround);
            EXPECT_GE(planted, 2);
            plantedOnPlusX = plantedOnPlusX || (planted > 0 && plantedX > 0.0f);
            plantedOnMinusX = plantedOnMinusX || (planted > 0 && plantedX < 0.0f);
        }
        EXPECT_TRUE(plantedOnPlusX);
        EXPECT_TRUE(plantedOnMinusX);
    }
}

// A rider stands 7 lower and 10 behind the cart's middle, both at scale
// 0.83: seated, it rests on the bench (nothing sinks into it, something
// touches it) and stays inside the canopy's outline, below it.
TEST_F(FigureMedia, RidersRestOnTheBenchUnderTheCanopy) {
    std::vector<Point> cart;
    std::vector<uint16_t> indices;
    ASSERT_TRUE(ReadMesh("xdata/cart.x", &cart, nullptr, &indices));
    float roof = -1e9f;
    for (const Point& p : cart) {
        roof = std::max(roof, p.y);
    }
    float roofX0 = 1e9f, roofX1 = -1e9f, roofZ0 = 1e9f, roofZ1 = -1e9f;
    for (const Point& p : cart) {
        if (p.y >= roof - 0.01f) {
            roofX0 = std::min(roofX0, p.x);
            roofX1 = std::max(roofX1, p.x);
            roofZ0 = std::min(roofZ0, p.z);
            roofZ1 = std::max(roofZ1, p.z);
        }
    }
    // The bench's cushion: the body's surface under the rider's seat, below
    // the canopy, level across the seat.
    const auto overBench = [](float x, float z) {
        return std::fabs(x) <= 12.0f && z >= 7.0f && z <= 17.0f;
    };
    const float bench = SurfaceAt(cart, indices, 0.0f, 12.0f, roof - 2.0f);
    for (float x : {-12.0f, 12.0f}) {
        for (float z : {7.0f, 17.0f}) {
            EXPECT_FLOAT_EQ(SurfaceAt(cart, indices, x, z, roof - 2.0f), bench) << x << ", " << z;
        }
    }
    EXPECT_NEAR(bench * kScale, 17.0f, 0.05f);
    for (const char* name : {"xdata/cartm.anx", "xdata/cartw.anx"}) {
        SCOPED_TRACE(name);
        AnxFile anx;
        ASSERT_TRUE(ReadAnx(name, &anx));
        float lowestOverBench = 1e9f;
        float top = -1e9f;
        int32_t outside = 0;
        for (const Point& p : anx.frames[0]) {
            // The rider's vertex in the cart's model space.
            const Point q = {p.x, p.y + kRiderY / kScale, p.z + kRiderBack / kScale};
            if (overBench(q.x, q.z)) {
                lowestOverBench = std::min(lowestOverBench, q.y);
            }
            top = std::max(top, q.y);
            outside += q.x < roofX0 || q.x > roofX1 || q.z < roofZ0 || q.z > roofZ1 ? 1 : 0;
        }
        EXPECT_GE(lowestOverBench, bench);
        EXPECT_LE(lowestOverBench, bench + 0.15f);
        EXPECT_LT(top, roof - 2.0f);
        EXPECT_EQ(outside, 0);
    }
}

// At y 5 and scale 0.83 a wheel touches the ground; placed at its offsets,
// none of the body reaches into it.
TEST_F(FigureMedia, WheelsStandOnTheGroundClearOfTheBody) {
    std::vector<Point> wheel;
    ASSERT_TRUE(ReadMesh("xdata/cartw.x", &wheel));
    float radius = 0.0f;
    float halfWidth = 0.0f;
    float lowest = 1e9f;
    for (const Point& p : wheel) {
        radius = std::max(radius, std::sqrt(p.y * p.y + p.z * p.z));
        halfWidth = std::max(halfWidth, std::fabs(p.x));
        lowest = std::min(lowest, p.y);
    }
    EXPECT_NEAR(radius, 6.0f, 0.001f);
    EXPECT_NEAR(halfWidth, 2.0f, 0.001f);
    EXPECT_GE(kWheelY + lowest * kScale, 0.0f);
    EXPECT_LE(kWheelY + lowest * kScale, 0.05f);

    std::vector<Point> cart;
    ASSERT_TRUE(ReadMesh("xdata/cart.x", &cart));
    int32_t inside = 0;
    float bodyLowest = 1e9f;
    for (const Point& p : cart) {
        bodyLowest = std::min(bodyLowest, p.y);
        for (float sx : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const float dx = p.x - sx * kWheelX / kScale;
                const float dy = p.y - kWheelY / kScale;
                const float dz = p.z - sz * kWheelZ / kScale;
                inside += std::fabs(dx) < halfWidth && dy * dy + dz * dz < radius * radius ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(inside, 0);
    EXPECT_GT(bodyLowest, 0.0f);
}

// Each figure stands about 36 units tall on y 0 with its toes towards -z,
// and reads as the same mesh through the text reader and the .x loader; no
// mesh carries a marker that would switch the text reader's dialect.
TEST_F(FigureMedia, MeshesReadThroughBothReaders) {
    NullDeviceHolder null;
    ASSERT_TRUE(null.Create());
    for (const char* name : kMeshes) {
        SCOPED_TRACE(name);
        std::vector<Point> positions;
        int32_t indexCount = 0;
        ASSERT_TRUE(ReadMesh(name, &positions, &indexCount));
        const std::vector<uint8_t> bytes = ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / name);
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("LWS2X"), std::string::npos);
        EXPECT_EQ(text.find("PolyTrans"), std::string::npos);

        LPD3DXMESH mesh = nullptr;
        LPD3DXBUFFER materials = nullptr;
        DWORD materialCount = 0;
        ASSERT_EQ(D3DXLoadMeshFromX("mesh.x", D3DXMESH_SYSTEMMEM, null.device, nullptr, &materials,
                                    &materialCount, &mesh),
                  D3D_OK);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetNumVertices(), positions.size());
        EXPECT_EQ(mesh->GetNumFaces() * 3, static_cast<DWORD>(indexCount));
        EXPECT_EQ(materialCount, 1u);
        mesh->Release();
        if (materials != nullptr) {
            materials->Release();
        }
    }
    for (const char* name : kFigureMeshes) {
        SCOPED_TRACE(name);
        std::vector<Point> positions;
        ASSERT_TRUE(ReadMesh(name, &positions));
        EXPECT_GE(positions.size(), 200u);
        EXPECT_LE(positions.size(), 800u);
        float lowest = 1e9f, highest = -1e9f, soleFront = 1e9f, soleBack = -1e9f;
        for (const Point& p : positions) {
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
            if (p.y <= kGround) {
                soleFront = std::min(soleFront, p.z);
                soleBack = std::max(soleBack, p.z);
            }
        }
        EXPECT_EQ(lowest, 0.0f);
        EXPECT_GE(highest, 35.0f);
        EXPECT_LE(highest, 37.0f);
        // The soles reach further forwards (to the toes) than back (the heels).
        EXPECT_LT(soleFront, -2.0f * soleBack);
        EXPECT_GT(soleBack, 0.0f);
    }
}

// Each skin is a 256 x 256 JPEG, and the roles that share a mesh (and the
// player beside all of them) are told apart by the colour their shirt
// takes: the torso's part of the picture.
TEST_F(FigureMedia, SkinsAreTheirSizeAndEachRoleItsOwnColour) {
    struct Average {
        double r, g, b;
    };
    std::vector<Average> shirts;
    for (const SkinFile& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        ASSERT_TRUE(HasExactName(fs::path(ROSTAVELL_GAME_DIR) / skin.name));
        const TgaImage image = LoadGamePicture(skin.name);
        ASSERT_EQ(image.width, 256);
        ASSERT_EQ(image.height, 256);
        Average sum = {0.0, 0.0, 0.0};
        int32_t count = 0;
        for (int32_t y = 0; y < 80; ++y) {
            for (int32_t x = 0; x < 160; ++x) {
                const uint32_t pixel = image.pixels[static_cast<size_t>(y) * 256 + x];
                sum.r += (pixel >> 16) & 0xFFu;
                sum.g += (pixel >> 8) & 0xFFu;
                sum.b += pixel & 0xFFu;
                ++count;
            }
        }
        shirts.push_back({sum.r / count, sum.g / count, sum.b / count});
    }
    for (size_t a = 0; a < shirts.size(); ++a) {
        for (size_t b = a + 1; b < shirts.size(); ++b) {
            if (kSkins[a].mesh != kSkins[b].mesh && kSkins[a].mesh != 0) {
                continue;
            }
            const double dr = shirts[a].r - shirts[b].r;
            const double dg = shirts[a].g - shirts[b].g;
            const double db = shirts[a].b - shirts[b].b;
            EXPECT_GT(std::sqrt(dr * dr + dg * dg + db * db), 60.0)
                << kSkins[a].name << " and " << kSkins[b].name;
        }
    }
    const TgaImage cart = LoadGamePicture("textures/cart.jpg");
    EXPECT_EQ(cart.width, 256);
    EXPECT_EQ(cart.height, 256);
}

}  // namespace
