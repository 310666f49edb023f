// The top bar's pictures, the posters, the clock faces, the back buttons, the
// lot plan and the map's backdrop, read as the game reads them and checked
// against where the screens put them, which rectangles answer the mouse and
// which texts are written over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/language.h"
#include "game/money_text.h"
#include "game/release_economics.h"
#include "lot/walk_graph.h"
#include "media/font_widths.h"
#include "media_images.h"
#include "platform/base/win_base.h"

namespace {

// Screen rectangles with inclusive bounds, as the top bar tests the mouse.
struct HotRect {
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
};

constexpr int32_t kBarLeft = 411;    // endweek.tga's place on the screen; newfilm.tga's is 0
constexpr int32_t kFontHeight = 16;  // the small font's cells
constexpr int32_t kShadowOffset = 2;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

uint32_t At(const TgaImage& image, int32_t x, int32_t y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

uint32_t Alpha(uint32_t pixel) {
    return pixel >> 24;
}

double Luma(uint32_t pixel) {
    return 0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) + 0.114 * (pixel & 0xFF);
}

// The contrast ratio of two colours by their relative luminance (1 to 21).
double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(uint32_t pixel) {
    return 0.2126 * Linear((pixel >> 16) & 0xFF) + 0.7152 * Linear((pixel >> 8) & 0xFF) +
           0.0722 * Linear(pixel & 0xFF);
}
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int32_t TextWidth(const std::string& text) {
    int32_t width = 0;
    for (const char c : text) {
        width += g_fontWidthsF[static_cast<unsigned char>(c)];
    }
    return width;
}

// Pixels of the inclusive rectangle (picture coordinates) that are not opaque.
int32_t ClearPixels(const TgaImage& image, int32_t left, int32_t right, int32_t top,
                    int32_t bottom) {
    int32_t clear = 0;
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = left; x <= right; ++x) {
            clear += Alpha(At(image, x, y)) != 0xFFu ? 1 : 0;
        }
    }
    return clear;
}

// A label's ink: the pixels of the rectangle far from its median brightness.
std::vector<bool> Ink(const TgaImage& image, int32_t left, int32_t right, int32_t top,
                      int32_t bottom, double far = 60.0) {
    std::vector<double> lumas;
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = left; x <= right; ++x) {
            lumas.push_back(Luma(At(image, x, y)));
        }
    }
    std::vector<double> sorted = lumas;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::vector<bool> ink;
    for (const double l : lumas) {
        ink.push_back(std::fabs(l - median) > far);
    }
    return ink;
}

int32_t Count(const std::vector<bool>& mask) {
    return static_cast<int32_t>(std::count(mask.begin(), mask.end(), true));
}

// Pixels inked in one mask and not in the other.
int32_t Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int32_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

// How far two masks of one size agree: intersection over union.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int32_t both = 0;
    int32_t either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i] ? 1 : 0;
        either += a[i] || b[i] ? 1 : 0;
    }
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

// How busy a run of rows is: the mean brightness step between neighbours.
double Busyness(const TgaImage& image, int32_t top, int32_t bottom) {
    double sum = 0.0;
    int32_t steps = 0;
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = 0; x + 1 < image.width; ++x) {
            sum += std::fabs(Luma(At(image, x + 1, y)) - Luma(At(image, x, y)));
            ++steps;
            if (y < bottom) {
                sum += std::fabs(Luma(At(image, x, y + 1)) - Luma(At(image, x, y)));
                ++steps;
            }
        }
    }
    return sum / steps;
}

// ---- The film panel and the bar ------------------------------------------------------

constexpr HotRect kPreviousFilm = {28, 72, 80, 100};
constexpr HotRect kNewFilm = {86, 190, 80, 100};
constexpr HotRect kNextFilm = {204, 250, 80, 100};

TEST(TopBarPictures, FilmPanelHasThePostersWindowAndItsButtonsUnderTheirRectangles) {
    const TgaImage panel = LoadGameImage("interface/newfilm.tga");
    ASSERT_EQ(panel.width, 277);
    ASSERT_EQ(panel.height, 106);
    // The poster covers its window exactly: 260 x 71 at (8, 4).
    EXPECT_EQ(ClearPixels(panel, 8, 267, 4, 74), 0);
    for (const HotRect& r : {kPreviousFilm, kNewFilm, kNextFilm}) {
        SCOPED_TRACE("button at x " + std::to_string(r.left));
        EXPECT_EQ(ClearPixels(panel, r.left, r.right, r.top, r.bottom), 0);
        EXPECT_GE(Count(Ink(panel, r.left, r.right, r.top, r.bottom)), 30) << "no label";
    }
    // The previous-film button is the next-film one turned round: the same
    // sign about each button's middle, mirrored.
    const int32_t prevMiddle = (kPreviousFilm.left + kPreviousFilm.right) / 2;
    const int32_t nextMiddle = (kNextFilm.left + kNextFilm.right) / 2;
    const std::vector<bool> previous = Ink(panel, prevMiddle - 20, prevMiddle + 20, 80, 100);
    const std::vector<bool> next = Ink(panel, nextMiddle - 20, nextMiddle + 20, 80, 100);
    std::vector<bool> mirrored(next.size());
    for (int32_t y = 0; y < 21; ++y) {
        for (int32_t x = 0; x < 41; ++x) {
            mirrored[y * 41 + x] = next[y * 41 + (40 - x)];
        }
    }
    EXPECT_GT(Overlap(previous, mirrored), 0.8);
    EXPECT_LT(Overlap(previous, next), Overlap(previous, mirrored) - 0.15) << "both point one way";
    // Clear outside the panel: its last rows, and its rounded corner.
    EXPECT_EQ(ClearPixels(panel, 0, 276, 104, 105), 277 * 2);
    EXPECT_EQ(Alpha(At(panel, 276, 103)), 0u);
    EXPECT_EQ(Alpha(At(panel, 0, 0)), 0xFFu);
}

// A pictogram's ink in the 28 x 28 inside of a 32 x 32 icon frame: dark on
// gold when lit, light on blue when not.
std::vector<bool> PictogramInk(const TgaImage& image, int32_t left, int32_t top, bool lit) {
    std::vector<double> lumas;
    for (int32_t y = 2; y < 30; ++y) {
        for (int32_t x = 2; x < 30; ++x) {
            lumas.push_back(Luma(At(image, left + x, top + y)));
        }
    }
    std::vector<double> sorted = lumas;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::vector<bool> ink;
    for (const double l : lumas) {
        ink.push_back(lit ? l < median - 40.0 : l > median + 40.0);
    }
    return ink;
}

TEST(TopBarPictures, BarHasTheUnlitTwinOfEachAreaIconExactlyUnderItsLitPlace) {
    const TgaImage bar = LoadGameImage("interface/endweek.tga");
    const TgaImage lit = LoadGameImage("interface/inbuts.tga");
    ASSERT_EQ(bar.width, 389);
    ASSERT_EQ(lit.width, 192);
    for (int32_t area = 0; area < 6; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        // The lit icon is shown at screen (412 + 32 area, 35).
        const int32_t left = 412 + 32 * area - kBarLeft;
        EXPECT_EQ(ClearPixels(bar, left, left + 31, 35, 66), 0);
        const std::vector<bool> twin = PictogramInk(bar, left, 35, false);
        const std::vector<bool> own = PictogramInk(lit, 32 * area, 0, true);
        EXPECT_GT(Count(own), 80);
        EXPECT_GT(Overlap(own, twin), 0.7);
        for (int32_t other = 0; other < 6; ++other) {
            if (other != area) {
                EXPECT_LT(Overlap(PictogramInk(lit, 32 * other, 0, true), twin), 0.5)
                    << "like the icon of area " << other;
            }
        }
        int32_t differing = 0;
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 32; ++x) {
                differing += At(bar, left + x, 35 + y) != At(lit, 32 * area + x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 800) << "the bar shows the lit look";
    }
}

TEST(TopBarPictures, BarButtonsLieUnderTheirRectanglesAndTheClockHoleIsClear) {
    const TgaImage bar = LoadGameImage("interface/endweek.tga");
    ASSERT_EQ(bar.height, 101);
    auto inBar = [](const HotRect& r) {
        return HotRect{r.left - kBarLeft, r.right - kBarLeft, r.top, r.bottom};
    };
    std::vector<std::vector<bool>> labels;
    for (const HotRect& screen : {HotRect{676, 794, 38, 60}, HotRect{676, 794, 70, 94}}) {
        const HotRect r = inBar(screen);
        EXPECT_EQ(ClearPixels(bar, r.left, r.right, r.top, r.bottom), 0);
        labels.push_back(Ink(bar, r.left, r.right, r.top, r.bottom));
        EXPECT_GE(Count(labels.back()), 60) << "no label at y " << r.top;
    }
    EXPECT_LT(Overlap(labels[0], labels[1]), 0.5) << "end week and menu say the same";
    // Zoom in, zoom out, tilt down, tilt up, centre on the player, lot map.
    const int32_t cameraLefts[] = {421, 451, 481, 511, 551, 580};
    std::vector<std::vector<bool>> signs;
    for (const int32_t screenLeft : cameraLefts) {
        const HotRect r = inBar({screenLeft, screenLeft + 20, 72, 91});
        SCOPED_TRACE("camera button at " + std::to_string(screenLeft));
        EXPECT_EQ(ClearPixels(bar, r.left, r.right, r.top, r.bottom), 0);
        signs.push_back(Ink(bar, r.left, r.right, r.top, r.bottom));
        EXPECT_GE(Count(signs.back()), 40);
        // Zooming in and out differ only by the plus's upright stroke.
        for (size_t j = 0; j + 1 < signs.size(); ++j) {
            EXPECT_GE(Differing(signs.back(), signs[j]), 5) << "like button " << j;
        }
    }
    // The clock face, 64 x 32 at (607, 36), shows through a clear hole in a
    // frame.
    const int32_t holeLeft = 607 - kBarLeft;
    EXPECT_EQ(ClearPixels(bar, holeLeft, holeLeft + 63, 36, 67), 64 * 32);
    EXPECT_EQ(ClearPixels(bar, holeLeft - 1, holeLeft + 64, 35, 35), 0);
    EXPECT_EQ(ClearPixels(bar, holeLeft - 1, holeLeft + 64, 68, 68), 0);
    EXPECT_EQ(ClearPixels(bar, holeLeft - 1, holeLeft - 1, 35, 68), 0);
    EXPECT_EQ(ClearPixels(bar, holeLeft + 64, holeLeft + 64, 35, 68), 0);
    // Clear below the bar and at its rounded corner.
    EXPECT_EQ(ClearPixels(bar, 0, 388, 98, 100), 389 * 3);
    EXPECT_EQ(Alpha(At(bar, 0, 97)), 0u);
    EXPECT_EQ(Alpha(At(bar, 388, 0)), 0xFFu);
}

// Every pixel under a white text (with its shadow) at screen (x, 10) of the
// given width is opaque, dark enough for white to read on it, and calm.
void ExpectWhiteTextReads(const TgaImage& bar, int32_t screenX, int32_t width,
                          const std::string& text) {
    SCOPED_TRACE("\"" + text + "\" at x " + std::to_string(screenX));
    ASSERT_LE(screenX + width + kShadowOffset, 800);
    int32_t poor = 0;
    double darkest = 255.0;
    double brightest = 0.0;
    for (int32_t y = 10; y < 10 + kFontHeight + kShadowOffset; ++y) {
        for (int32_t x = screenX; x < screenX + width + kShadowOffset; ++x) {
            const uint32_t pixel = At(bar, x - kBarLeft, y);
            poor += Alpha(pixel) != 0xFFu || Contrast(pixel, kWhite) < 7.0 ? 1 : 0;
            darkest = std::min(darkest, Luma(pixel));
            brightest = std::max(brightest, Luma(pixel));
        }
    }
    EXPECT_EQ(poor, 0);
    EXPECT_LE(brightest - darkest, 24.0);
}

TEST(TopBarPictures, DateAndMoneyOfEveryLengthStandOnPlainDarkGround) {
    PlatSetDebugToStderr(false);
    CLEAR_TEXT_TABLE();
    LOAD_TEXT_FILE((std::filesystem::path(ROSTAVELL_GAME_DIR) / "english.txt").c_str());
    PlatSetDebugToStderr(true);
    const TgaImage bar = LoadGameImage("interface/endweek.tga");
    ASSERT_EQ(bar.width, 389);
    // The date at (420, 10): "Year:%d Week: %d(%s)" with the year from 2001,
    // the week 1..52 and its month; the widest must end short of the money at 680.
    std::string widest;
    for (int32_t year = 2001; year <= 2100; ++year) {
        for (int32_t week = 0; week < 52; ++week) {
            char date[64];
            std::snprintf(date, sizeof(date), "Year:%d Week: %d(%s)", year, week + 1,
                          MONTH_NAME(week));
            if (TextWidth(date) > TextWidth(widest)) {
                widest = date;
            }
        }
    }
    EXPECT_LE(420 + TextWidth(widest) + kShadowOffset, 680) << widest;
    ExpectWhiteTextReads(bar, 420, TextWidth(widest), widest);
    // The money at (680, 10), as the cash is printed.
    for (const int64_t cash :
         {int64_t{0}, int64_t{999}, int64_t{-999}, int64_t{-999'999}, int64_t{999'900'000},
          int64_t{-999'900'000}, int64_t{-99'900'000'000}, int64_t{999'000'000'000}}) {
        char money[64];
        FORMAT_MONEY(cash, money, sizeof(money));
        ExpectWhiteTextReads(bar, 680, TextWidth(money), money);
    }
    CLEAR_TEXT_TABLE();
}

// ---- The clock faces ------------------------------------------------------------------

TEST(ClockFaces, EachFaceShowsItsSeventhOfTheWeek) {
    constexpr double kPi = 3.14159265358979;
    double previousPassed = 256.0;
    for (int32_t k = 1; k <= 7; ++k) {
        const std::string name = "interface/d" + std::to_string(k) + ".jpg";
        SCOPED_TRACE(name);
        const TgaImage face = LoadGamePicture(name.c_str());
        ASSERT_EQ(face.width, 64);
        ASSERT_EQ(face.height, 32);
        // The hand: the darkest ray from the dial's middle, inside the ticks.
        double darkest = 1e9;
        int32_t handDegrees = -1;
        for (int32_t degrees = 0; degrees < 360; degrees += 2) {
            const double a = degrees * kPi / 180.0;
            double sum = 0.0;
            for (int32_t r = 3; r <= 8; ++r) {
                const int32_t x = static_cast<int32_t>(std::floor(32.0 + std::sin(a) * r));
                const int32_t y = static_cast<int32_t>(std::floor(16.0 - std::cos(a) * r));
                sum += Luma(At(face, x, y));
            }
            if (sum < darkest) {
                darkest = sum;
                handDegrees = degrees;
            }
        }
        const int32_t expected = (360 * k / 7) % 360;
        const int32_t off = std::abs(handDegrees - expected) % 360;
        EXPECT_LE(std::min(off, 360 - off), 12) << "hand at " << handDegrees;
        // The part of the week gone by is shaded: the dial darkens face by face.
        double passed = 0.0;
        int32_t count = 0;
        for (int32_t y = 0; y < 32; ++y) {
            for (int32_t x = 0; x < 64; ++x) {
                const double r = std::hypot(x + 0.5 - 32.0, y + 0.5 - 16.0);
                if (r >= 5.0 && r <= 9.0) {
                    passed += Luma(At(face, x, y));
                    ++count;
                }
            }
        }
        passed /= count;
        EXPECT_LT(passed, previousPassed - 1.0);
        previousPassed = passed;
    }
}

// ---- The posters ------------------------------------------------------------------------

TEST(Posters, EachSettingIsABannerWithCalmBandsForTitleAndStatus) {
    const char* const settings[] = {"epic", "his", "sea", "mod", "space"};
    std::vector<TgaImage> posters;
    for (const char* setting : settings) {
        for (const char* twin : {"", "2"}) {
            const std::string name = std::string("interface/p") + setting + twin + ".tga";
            SCOPED_TRACE(name);
            const TgaImage poster = LoadGameImage(name.c_str());
            ASSERT_EQ(poster.width, 260);
            ASSERT_EQ(poster.height, 71);
            // The title is written over rows 6..22, the status line over 46..62.
            for (const auto& band : {std::array{6, 22}, std::array{46, 62}}) {
                int32_t poor = 0;
                for (int32_t y = band[0]; y <= band[1]; ++y) {
                    for (int32_t x = 0; x < 260; ++x) {
                        poor += Contrast(At(poster, x, y), kWhite) < 4.5 ? 1 : 0;
                    }
                }
                EXPECT_EQ(poor, 0) << "rows " << band[0] << ".." << band[1];
                EXPECT_LE(Busyness(poster, band[0], band[1]), 2.5) << "rows " << band[0];
            }
            if (twin[0] == '\0') {
                EXPECT_GE(Busyness(poster, 24, 45), 3.5) << "no scene between the bands";
            }
            posters.push_back(poster);
        }
    }
    auto meanLuma = [](const TgaImage& image) {
        double sum = 0.0;
        for (const uint32_t pixel : image.pixels) {
            sum += Luma(pixel);
        }
        return sum / image.pixels.size();
    };
    for (size_t s = 0; s < posters.size() / 2; ++s) {
        SCOPED_TRACE(settings[s]);
        const TgaImage& shown = posters[2 * s];
        const TgaImage& dimmed = posters[2 * s + 1];
        // The twin is the same banner, darker everywhere.
        int32_t brighter = 0;
        double sa = 0.0, sb = 0.0, saa = 0.0, sbb = 0.0, sab = 0.0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) {
            const double a = Luma(shown.pixels[i]);
            const double b = Luma(dimmed.pixels[i]);
            brighter += b > a + 3.0 ? 1 : 0;
            sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b;
        }
        const double n = static_cast<double>(shown.pixels.size());
        const double correlation =
            (sab - sa * sb / n) / std::sqrt((saa - sa * sa / n) * (sbb - sb * sb / n));
        EXPECT_EQ(brighter, 0);
        EXPECT_GT(correlation, 0.9);
        EXPECT_LT(meanLuma(dimmed), 0.65 * meanLuma(shown));
        // Each setting's banner is its own.
        for (size_t t = 0; t < s; ++t) {
            double difference = 0.0;
            for (size_t i = 0; i < shown.pixels.size(); ++i) {
                difference += std::fabs(Luma(shown.pixels[i]) - Luma(posters[2 * t].pixels[i]));
            }
            EXPECT_GT(difference / n, 15.0) << "like " << settings[t];
        }
    }
}

// ---- The back buttons --------------------------------------------------------------------

TEST(BackButtons, TheBackButtonIsGoldAndItsRefusedTwinGrey) {
    const TgaImage back = LoadGameImage("interface/back.tga");
    const TgaImage refused = LoadGameImage("interface/back2.tga");
    for (const TgaImage* image : {&back, &refused}) {
        ASSERT_EQ(image->width, 80);
        ASSERT_EQ(image->height, 26);
        EXPECT_EQ(ClearPixels(*image, 0, 79, 0, 25), 0);
        EXPECT_GE(Count(Ink(*image, 0, 79, 0, 25, 40.0)), 40) << "no label";
    }
    auto chroma = [](uint32_t pixel) {
        const int32_t r = (pixel >> 16) & 0xFF;
        const int32_t g = (pixel >> 8) & 0xFF;
        const int32_t b = pixel & 0xFF;
        return std::max({r, g, b}) - std::min({r, g, b});
    };
    double colour = 0.0;
    int32_t coloured = 0;
    for (size_t i = 0; i < back.pixels.size(); ++i) {
        colour += chroma(back.pixels[i]);
        coloured += chroma(refused.pixels[i]) > 10 ? 1 : 0;
    }
    EXPECT_GT(colour / back.pixels.size(), 60.0);
    EXPECT_EQ(coloured, 0);
}

// ---- The lot plan ------------------------------------------------------------------------

TEST(LotPlan, EveryBuildingLiesOnItsAreasColourWhereTheMarkerStandsOnIt) {
    const TgaImage plan = LoadGamePicture("interface/zokmap.jpg");
    ASSERT_EQ(plan.width, 400);
    ASSERT_EQ(plan.height, 150);
    std::array<std::vector<uint32_t>, WALK_REGION_COUNT> samples;
    for (int32_t b = 1; b <= WALK_BUILDING_COUNT; ++b) {
        SCOPED_TRACE("building " + std::to_string(b));
        const WalkNode& door = g_walkGraphLayout[g_walkBuildings[b].doorNode];
        const WalkNode& approach = g_walkGraphLayout[g_walkBuildings[b].approachNode];
        // Two cells into the building, beyond its door as seen from the path.
        int32_t dx = door.cellX - approach.cellX;
        int32_t dz = door.cellZ - approach.cellZ;
        if (dx == 0 && dz == 0) {
            dz = 1;
        }
        const double cellX = door.cellX + 2.0 * (dx > 0) - 2.0 * (dx < 0);
        const double cellZ = door.cellZ + 2.0 * (dz > 0) - 2.0 * (dz < 0);
        const double x = cellX * WALK_CELL_SIZE;
        const double z = cellZ * WALK_CELL_SIZE;
        // The marker, 18 x 18, at (391 + x / 4400 * 400, 249 - z / 1520 * 150)
        // on the screen; the map at (400, 102).
        const int32_t px =
            static_cast<int32_t>(std::floor(391.0 + x / 4400.0 * 400.0 + 9.0 - 400.0));
        const int32_t py =
            static_cast<int32_t>(std::floor(249.0 - z / 1520.0 * 150.0 + 9.0 - 102.0));
        ASSERT_TRUE(px >= 0 && px < 400 && py >= 0 && py < 150) << px << ", " << py;
        samples[g_walkBuildings[b].region - 1].push_back(At(plan, px, py));
    }
    auto distance = [](uint32_t a, uint32_t b) {
        const double dr = static_cast<double>((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
        const double dg = static_cast<double>((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
        const double db = static_cast<double>(a & 0xFF) - (b & 0xFF);
        return std::sqrt(dr * dr + dg * dg + db * db);
    };
    std::array<uint32_t, WALK_REGION_COUNT> areaColours{};
    for (int32_t region = 0; region < WALK_REGION_COUNT; ++region) {
        SCOPED_TRACE("area " + std::to_string(region));
        ASSERT_FALSE(samples[region].empty());
        areaColours[region] = samples[region].front();
        for (const uint32_t sample : samples[region]) {
            EXPECT_LE(distance(sample, areaColours[region]), 30.0) << std::hex << sample;
        }
        for (int32_t other = 0; other < region; ++other) {
            EXPECT_GE(distance(areaColours[region], areaColours[other]), 80.0)
                << "like area " << other;
        }
    }
}

// ---- The map's backdrop ------------------------------------------------------------------

TEST(Backdrop, BlueWhiteAndYellowTextsReadAnywhereInTheMiddle) {
    const TgaImage backdrop = LoadGamePicture("interface/intro/0.jpg");
    ASSERT_EQ(backdrop.width, 800);
    ASSERT_EQ(backdrop.height, 600);
    constexpr uint32_t kBlue = 0xFF0B81C7u;  // the building map's names
    constexpr uint32_t kYellow = 0xFFFFFF00u;
    int32_t poor = 0;
    double darkest = 255.0;
    double brightest = 0.0;
    for (int32_t y = 90; y <= 590; ++y) {
        for (int32_t x = 20; x <= 780; ++x) {
            const uint32_t pixel = At(backdrop, x, y);
            poor += Contrast(pixel, kBlue) < 4.0 || Contrast(pixel, kWhite) < 7.0 ||
                            Contrast(pixel, kYellow) < 7.0
                        ? 1
                        : 0;
            darkest = std::min(darkest, Luma(pixel));
            brightest = std::max(brightest, Luma(pixel));
        }
    }
    EXPECT_EQ(poor, 0);
    EXPECT_LE(brightest - darkest, 16.0) << "not calm: a text or a pattern";
    // A thin frame runs round the edge, on both sides.
    for (const int32_t y : {150, 300, 450}) {
        double left = 0.0;
        double right = 0.0;
        for (int32_t x = 0; x < 10; ++x) {
            left = std::max(left, Luma(At(backdrop, x, y)));
            right = std::max(right, Luma(At(backdrop, 799 - x, y)));
        }
        EXPECT_GT(left, brightest + 60.0) << "row " << y;
        EXPECT_GT(right, brightest + 60.0) << "row " << y;
    }
}

}  // namespace
