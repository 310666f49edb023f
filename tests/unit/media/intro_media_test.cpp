// The intro's generated media as the game reads them: every picture at its
// size and depth, the flat bars, the pale scratch and the dark dust on
// clear grounds, nine different leader frames, the resource list copied
// with its five names, and each model read by the game's own mesh reader and
// seen where the intro places it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media/mesh_object.h"
#include "media_images.h"
#include "support/test_folder.h"
#include "ui/intro.h"

namespace {

namespace fs = std::filesystem;

// One expected picture: a path under the runtime folder, written with '/', then the size in pixels
// and the bits per pixel the loader must report.
struct IntroPicture {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t depth;  // a JPEG's is 24
};

constexpr IntroPicture kPictures[] = {
    {"interface/intro/1.jpg", 400, 300, 24},        {"interface/intro/2.jpg", 400, 300, 24},
    {"interface/intro/3.jpg", 400, 300, 24},        {"interface/intro/4.jpg", 400, 300, 24},
    {"interface/intro/5.jpg", 400, 300, 24},        {"interface/intro/6.jpg", 400, 300, 24},
    {"interface/intro/7.jpg", 400, 300, 24},        {"interface/intro/8.jpg", 400, 300, 24},
    {"interface/intro/9.jpg", 400, 300, 24},        {"interface/intro/line.tga", 8, 400, 32},
    {"interface/intro/splodge1.tga", 32, 32, 32},   {"interface/intro/splodge2.tga", 16, 16, 32},
    {"interface/intro/splodge3.tga", 16, 16, 32},   {"interface/intro/splodge4.tga", 16, 16, 32},
    {"interface/intro/black.tga", 32, 32, 32},      {"interface/intro/green.tga", 32, 32, 32},
    {"interface/intro/clap_tex.jpg", 256, 256, 24}, {"interface/intro/clapbord.jpg", 256, 256, 24},
};

// Pixels are packed as 0xAARRGGBB. The shift is on an unsigned value, so zeros come in from the
// left and no mask is needed: 0xFF000000 gives 255.
uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}
uint32_t Red(uint32_t pixel) {
    return (pixel >> 16) & 0xFFu;
}
uint32_t Green(uint32_t pixel) {
    return (pixel >> 8) & 0xFFu;
}
uint32_t Blue(uint32_t pixel) {
    return pixel & 0xFFu;
}
// The largest of the three colour channels. An upper limit on it holds for all three, so it serves
// to prove a pixel dark.
uint32_t Brightest(uint32_t pixel) {
    return std::max({Red(pixel), Green(pixel), Blue(pixel)});
}
// The smallest of the three colour channels. A lower limit on it holds for all three, so it serves
// to prove a pixel pale.
uint32_t Darkest(uint32_t pixel) {
    return std::min({Red(pixel), Green(pixel), Blue(pixel)});
}

// The game's name ('\') as the runtime folder's path.
fs::path GamePath(const std::string& gameName) {
    std::string path = gameName;
    std::replace(path.begin(), path.end(), '\\', '/');
    return fs::path(ROSTAVELL_GAME_DIR) / path;
}

TEST(IntroMedia, EveryPictureIsPresentUnderItsExactNameAtItsSize) {
    for (const IntroPicture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        // ASSERT ends the whole test at the first missing file, while the size and depth checks
        // below use EXPECT and let the loop go on to the next picture.
        ASSERT_TRUE(HasExactName(fs::path(ROSTAVELL_GAME_DIR) / picture.name));
        const TgaImage image = LoadGamePicture(picture.name);
        EXPECT_EQ(image.width, picture.width);
        EXPECT_EQ(image.height, picture.height);
        EXPECT_EQ(image.depth, picture.depth);
    }
}

TEST(IntroMedia, TheBarsAreEachOneFlatColour) {
    const TgaImage black = LoadGameImage("interface/intro/black.tga");
    ASSERT_FALSE(black.pixels.empty());
    // The whole pixel is compared, so this demands full alpha as well as black: a clear black,
    // 0x00000000, would fail.
    for (uint32_t pixel : black.pixels) {
        ASSERT_EQ(pixel, 0xFF000000u);
    }
    const TgaImage green = LoadGameImage("interface/intro/green.tga");
    ASSERT_FALSE(green.pixels.empty());
    // Reading pixel 0 relies on the emptiness check above. Once every pixel is shown to equal this
    // one, the colour checks below need to look at it alone.
    const uint32_t first = green.pixels[0];
    for (uint32_t pixel : green.pixels) {
        ASSERT_EQ(pixel, first);
    }
    EXPECT_EQ(Alpha(first), 0xFFu);
    EXPECT_GT(Green(first), Red(first));
    EXPECT_GT(Green(first), Blue(first));
    EXPECT_LT(Green(first), 128u) << "a dark green, for the white texts over it";
}

TEST(IntroMedia, TheScratchIsPaleOnClearAndShowsInItsTopRows) {
    const TgaImage line = LoadGameImage("interface/intro/line.tga");
    // This must be an ASSERT: the loops index the pixels by the reported width and height, and the
    // size has to be known before they do.
    ASSERT_EQ(line.pixels.size(), 8u * 400u);
    int32_t rowsShown = 0;
    for (int32_t y = 0; y < line.height; ++y) {
        uint32_t most = 0;
        for (int32_t x = 0; x < line.width; ++x) {
            const uint32_t pixel = line.pixels[static_cast<size_t>(y) * line.width + x];
            // The outer columns, x 0 and 7, must be wholly clear, which keeps the scratch within
            // the six columns between them.
            if (x == 0 || x == line.width - 1) {
                EXPECT_EQ(Alpha(pixel), 0u) << x << "," << y;
            }
            if (Alpha(pixel) != 0) {
                EXPECT_GE(Darkest(pixel), 200u) << "pale at " << x << "," << y;
            }
            most = std::max(most, Alpha(pixel));
        }
        // A row counts when its strongest pixel has an alpha of at least 64, about a quarter
        // opaque. Rows 300 to 399 never count, so the highest possible total is 300 and the test
        // needs more than 200; gaps in the line are allowed.
        rowsShown += y < 300 && most >= 64 ? 1 : 0;
    }
    EXPECT_GT(rowsShown, 200) << "a line down most of the part the intro shows";
}

TEST(IntroMedia, TheDustSpotsAreDarkOnClearAndEachItsOwnShape) {
    std::vector<std::vector<bool>> masks;
    for (const char* name : {"interface/intro/splodge1.tga", "interface/intro/splodge2.tga",
                             "interface/intro/splodge3.tga", "interface/intro/splodge4.tga"}) {
        SCOPED_TRACE(name);
        const TgaImage spot = LoadGameImage(name);
        ASSERT_FALSE(spot.pixels.empty());
        EXPECT_EQ(Alpha(spot.pixels.front()), 0u);
        EXPECT_EQ(Alpha(spot.pixels.back()), 0u);
        int32_t opaque = 0;
        std::vector<bool> mask;
        for (int32_t y = 0; y < spot.height; ++y) {
            for (int32_t x = 0; x < spot.width; ++x) {
                // Compared on the 16 x 16 grid, the big spot sampled every other pixel.
                const uint32_t pixel = spot.pixels[static_cast<size_t>(y) * spot.width + x];
                if (Alpha(pixel) != 0) {
                    EXPECT_LE(Brightest(pixel), 48u);
                }
                // Counted at the picture's full size, not on the 16 x 16 grid, so that each spot
                // has at least a few nearly solid pixels.
                opaque += Alpha(pixel) >= 192 ? 1 : 0;
            }
        }
        // The step is 1 for a 16-pixel spot and 2 for the 32-pixel one. In the big spot, grid cell
        // x 5, y 3 reads pixel x 10, y 6, which is index 6 * 32 + 10 = 202.
        const int32_t step = spot.width / 16;
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t x = 0; x < 16; ++x) {
                // Cutting alpha at 128 reduces the spot to its outline, so two spots that differ
                // only in shade or in faint edges count as the same shape.
                mask.push_back(
                    Alpha(spot.pixels[static_cast<size_t>(y * step) * spot.width + x * step]) >=
                    128);
            }
        }
        EXPECT_GE(opaque, 6);
        masks.push_back(mask);
    }
    // Starting b after a compares each pair once, six comparisons for four spots. One differing
    // cell is enough to tell two masks apart.
    for (size_t a = 0; a < masks.size(); ++a) {
        for (size_t b = a + 1; b < masks.size(); ++b) {
            EXPECT_NE(masks[a], masks[b]) << "spots " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(IntroMedia, EachLeaderFrameShowsItsOwnDigitOnAGreyGround) {
    std::vector<TgaImage> frames;
    // Digits start at 1 but the vector at 0, so frames[0] holds digit 1; the messages below add 1
    // to name the digit again.
    for (int32_t digit = 1; digit <= 9; ++digit) {
        const std::string name = "interface/intro/" + std::to_string(digit) + ".jpg";
        frames.push_back(LoadGamePicture(name.c_str()));
        // The lambda and the corner lookup below use a fixed row length of 400, so a frame of
        // another pixel count must stop the test here.
        ASSERT_EQ(frames.back().pixels.size(), 400u * 300u) << name;
    }
    // The middle, where the digit stands, differs between any two frames.
    const auto inkAt = [](const TgaImage& frame, int32_t x, int32_t y) {
        // A pixel is ink when even its strongest channel is below 80. Comparing ink or no ink, not
        // exact colours, keeps small JPEG differences from counting.
        return Brightest(frame.pixels[static_cast<size_t>(y) * 400 + x]) < 80;
    };
    for (size_t a = 0; a < frames.size(); ++a) {
        const uint32_t corner = frames[a].pixels[static_cast<size_t>(20) * 400 + 20];
        // Grey means nearly equal channels; the slack of 24 leaves room for JPEG colour error. The
        // unsigned subtraction cannot wrap, as the largest channel is never below the smallest.
        EXPECT_LT(std::max({Red(corner), Green(corner), Blue(corner)}) -
                      std::min({Red(corner), Green(corner), Blue(corner)}),
                  24u)
            << "a grey ground";
        for (size_t b = a + 1; b < frames.size(); ++b) {
            int32_t differing = 0;
            // The window is 120 columns by 140 rows, 16800 pixels, so the limit of 400 asks for a
            // difference in about 2.4 percent of them.
            for (int32_t y = 80; y < 220; ++y) {
                for (int32_t x = 140; x < 260; ++x) {
                    differing += inkAt(frames[a], x, y) != inkAt(frames[b], x, y) ? 1 : 0;
                }
            }
            EXPECT_GT(differing, 400) << "digits " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(IntroMedia, TheMeshListIsCopiedWithTheFiveNamesOnCrLfLines) {
    const std::vector<uint8_t> shipped =
        ReadBytes(fs::path(ROSTAVELL_GAME_DIR) / "level/intromsh.txt");
    const std::vector<uint8_t> source =
        ReadBytes(fs::path(ROSTAVELL_SOURCE_DIR) / "data/level/intromsh.txt");
    // Two empty lists would compare equal below, so the shipped one must first be shown to hold
    // something.
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped, source);
    const std::string text(shipped.begin(), shipped.end());
    std::vector<std::string> names;
    size_t at = 0;
    // Each pass takes the text up to the next CR LF and steps over both characters. For
    // "ab\r\ncd\r\n" the position goes 0, 4, 8 and the loop ends. A last line without CR LF fails,
    // and a blank line adds an empty name that the comparison below rejects.
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        names.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    std::vector<std::string> expected = {INTRO_CLAPPER_MODEL, INTRO_CLAPPER_TEXTURE,
                                         INTRO_BOARD_MODEL, INTRO_CLAPPERBOARD_MODEL,
                                         INTRO_CLAPPERBOARD_TEXTURE};
    EXPECT_EQ(names, expected) << "the store is looked up by these exact spellings";
    for (const std::string& name : names) {
        EXPECT_TRUE(HasExactName(GamePath(name))) << name;
    }
}

// ---- The models where the intro puts them -------------------------------------------------
// Seen from (0, 0, -500) towards +z with a vertical field of pi / 4 on 800 x 600.
constexpr double kPixelsAtUnitDistance = 300.0 / 0.41421356;  // 300 / tan(pi / 8)

struct SeenPoint {
    double x;
    double y;
    double depth;  // from the eye
};

// Calls fill this by position, so the field order matters. Angles are in radians, and one scale
// serves all three axes.
struct Placement {
    double x, y, z;
    double yaw;   // about y
    double roll;  // about z, applied first
    double scale;
};

// Turns, scales and moves a model point, then projects it to screen pixels. The origin of a model
// placed at (230, 135, 0) has depth 500 and lands at x 400 + 230 * 724.26 / 500 = 733, y 300 - 135
// * 724.26 / 500 = 104.
SeenPoint Seen(const Placement& at, double mx, double my, double mz) {
    // About z, then about y, as the scene's world matrix turns a model.
    const double rx = mx * std::cos(at.roll) - my * std::sin(at.roll);
    const double ry = mx * std::sin(at.roll) + my * std::cos(at.roll);
    // At a yaw of pi this gives -rx, and the next line -mz: the model's left appears on the right
    // and its largest z comes nearest the eye.
    const double tx = rx * std::cos(at.yaw) + mz * std::sin(at.yaw);
    const double tz = -rx * std::sin(at.yaw) + mz * std::cos(at.yaw);
    const double wx = tx * at.scale + at.x;
    const double wy = ry * at.scale + at.y;
    const double wz = tz * at.scale + at.z;
    const double depth = wz + 500.0;
    return {400.0 + wx * kPixelsAtUnitDistance / depth, 300.0 - wy * kPixelsAtUnitDistance / depth,
            depth};
}

// Starts inside out, so the first point taken in replaces all four edges.
struct ScreenBox {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

// The screen rectangle of the face of the mesh's bounding box that faces the
// eye, at the placement.
ScreenBox SeenBox(const CMeshObject& mesh, const Placement& at) {
    // The nearer face depends on the yaw, so both z bounds are tried: at yaw 0 the smaller z is
    // nearer, at pi the larger.
    const double nearZ =
        Seen(at, 0.0, 0.0, mesh.boundsMin[2]).depth < Seen(at, 0.0, 0.0, mesh.boundsMax[2]).depth
            ? mesh.boundsMin[2]
            : mesh.boundsMax[2];
    ScreenBox box;
    // Bit 0 of the counter picks the x bound and bit 1 the y bound, so 0 to 3 visit the four
    // corners; 2 is smallest x with largest y.
    for (int32_t corner = 0; corner < 4; ++corner) {
        const double x = (corner & 1) ? mesh.boundsMax[0] : mesh.boundsMin[0];
        const double y = (corner & 2) ? mesh.boundsMax[1] : mesh.boundsMin[1];
        const SeenPoint p = Seen(at, x, y, nearZ);
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

class IntroMeshes : public ::testing::Test {
protected:
    // The model read from a copy in the test's folder, as the store reads
    // it, with its one white material.
    ::testing::AssertionResult Read(const std::string& gameName, CMeshObject* mesh) {
        // copy_file without options refuses to overwrite, so a second Read in the same test would
        // fail if the first model's copy were still there.
        fs::remove("mesh.x");
        std::error_code error;
        fs::copy_file(GamePath(gameName), "mesh.x", error);
        if (error) {
            return ::testing::AssertionFailure() << "no " << gameName;
        }
        D3DMATERIAL8 material = {};
        int32_t found = 0;
        if (mesh->ParseXText("mesh.x", &material, &found) != 1 || found != 1) {
            return ::testing::AssertionFailure() << gameName << " does not read: " << debug_.text();
        }
        if (material.Diffuse.r != 1.0f || material.Diffuse.g != 1.0f ||
            material.Diffuse.b != 1.0f) {
            return ::testing::AssertionFailure() << gameName << "'s material is not white";
        }
        // Three indices make one triangle, so a count that is no multiple of 3 would leave one
        // incomplete.
        if (mesh->vertexCount < 3 || mesh->indexCount < 3 || mesh->indexCount % 3 != 0) {
            return ::testing::AssertionFailure() << gameName << " has no triangles";
        }
        return ::testing::AssertionSuccess();
    }

    TempFolder folder_{"intro_meshes"};
    DebugCapture debug_;
};

constexpr double kPi = 3.14159265358979;

TEST_F(IntroMeshes, TheSlateFillsTheMiddleAboveTheCreditLines) {
    CMeshObject board("CD3DFile_Mesh");
    ASSERT_TRUE(Read(INTRO_BOARD_MODEL, &board));
    EXPECT_NEAR(board.boundsMin[0], -0.42, 0.02);
    EXPECT_NEAR(board.boundsMax[0], 0.42, 0.02);
    EXPECT_NEAR(board.boundsMin[1], 0.0, 0.005) << "the bottom edge on the origin";
    EXPECT_NEAR(board.boundsMax[1], 0.72, 0.02);
    EXPECT_LE(board.boundsMax[2] - board.boundsMin[2], 0.1f);

    // The bottom edge sits at y -120 and about 490 from the eye, so it shows near 300 + 120 *
    // 724.26 / 490 = 477.
    const ScreenBox landed = SeenBox(board, {0.0, -120.0, -10.0, kPi, 0.0, 330.0});
    EXPECT_NEAR(landed.left, 193.0, 12.0);
    EXPECT_NEAR(landed.right, 607.0, 12.0);
    EXPECT_NEAR(landed.top, 129.0, 12.0);
    EXPECT_NEAR(landed.bottom, 477.0, 8.0);
    EXPECT_LT(landed.bottom, 490.0) << "the credits are written below it";
}

TEST_F(IntroMeshes, TheClapstickRestsAlongTheSlatesTopWhereverItLands) {
    CMeshObject clapper("CD3DFile_Mesh");
    ASSERT_TRUE(Read(INTRO_CLAPPER_MODEL, &clapper));
    // The stick runs along negative x. Turned by pi at scale 330, its 0.85 becomes 280.5 to the
    // right of the hinge at -140.2, ending near 140.3, which matches the slate's half width of
    // 0.42 * 330 = 138.6.
    EXPECT_NEAR(clapper.boundsMin[0], -0.85, 0.05);
    EXPECT_LE(clapper.boundsMax[0], 0.02f) << "hinged at its origin";
    EXPECT_GE(clapper.boundsMin[1], -0.01f);
    EXPECT_GT(clapper.boundsMax[1], 0.03f);
    EXPECT_LE(clapper.boundsMax[1], 0.15f) << "just above y 0";

    CMeshObject board("CD3DFile_Mesh");
    ASSERT_TRUE(Read(INTRO_BOARD_MODEL, &board));
    const ScreenBox slate = SeenBox(board, {0.0, -120.0, -10.0, kPi, 0.0, 330.0});
    // The board lands at 0; the clapper keeps up to one slide step beyond.
    for (double overshoot : {0.0, 10.0, 20.0}) {
        SCOPED_TRACE(overshoot);
        const ScreenBox shut =
            SeenBox(clapper, {-140.2 + overshoot, 116.0, -10.0, kPi, 0.0, 330.0});
        EXPECT_NEAR(shut.bottom, slate.top, 4.0) << "resting on the slate's top";
        EXPECT_LT(shut.bottom - shut.top, 60.0);
        // The side limits allow for the overshoot: 20 units at depth 490 is about 29.6 pixels.
        EXPECT_NEAR(shut.left, slate.left, 30.0);
        EXPECT_NEAR(shut.right, slate.right, 40.0);
        // Open it stands up to the right of its hinge.
        const ScreenBox open =
            SeenBox(clapper, {-140.2 + overshoot, 116.0, -10.0, kPi, -kPi / 8.0, 330.0});
        // The roll is applied before the turn, so a negative angle lifts the free end: 0.85 *
        // sin(pi / 8) * 330 is about 107 units, or 159 pixels.
        EXPECT_LT(open.top, shut.top - 100.0);
        EXPECT_NEAR(open.left, shut.left, 30.0);
    }
}

TEST_F(IntroMeshes, TheWholeBoardIsAnEmblemInTheUpperBar) {
    CMeshObject emblem("CD3DFile_Mesh");
    ASSERT_TRUE(Read(INTRO_CLAPPERBOARD_MODEL, &emblem));
    const double width = emblem.boundsMax[0] - emblem.boundsMin[0];
    const double height = emblem.boundsMax[1] - emblem.boundsMin[1];
    EXPECT_NEAR(width, 3.5, 0.2);
    EXPECT_LE(height, 3.8);
    EXPECT_NEAR((emblem.boundsMax[0] + emblem.boundsMin[0]) / 2.0, 0.0, 0.2)
        << "centred on its origin";
    EXPECT_NEAR((emblem.boundsMax[1] + emblem.boundsMin[1]) / 2.0, 0.0, 0.2);

    const ScreenBox seen = SeenBox(emblem, {230.0, 135.0, 0.0, 0.0, 0.0, 20.0});
    EXPECT_NEAR((seen.left + seen.right) / 2.0, 733.0, 8.0);
    EXPECT_NEAR((seen.top + seen.bottom) / 2.0, 104.0, 8.0);
    // A width of 3.5 at scale 20 is 70 units, about 101 pixels at depth 500.
    EXPECT_NEAR(seen.right - seen.left, 100.0, 12.0);
    EXPECT_LT(seen.right, 800.0);
    EXPECT_GT(seen.top, 0.0);
    EXPECT_LT(seen.bottom, 200.0) << "inside the upper bar, clear of the disclaimer";
}

}  // namespace
