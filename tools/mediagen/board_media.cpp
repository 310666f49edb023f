// The lot boards' pieces: the upright quads the boards are built of (one
// whole 18 x 18 picture, or one cell of the number strip), the red and green
// marks laid over the number squares, the post-production departments'
// icons, the seven genre icons and the progress bars.
//
// Every board picture is 18 x 18; the game's own loader puts it unstretched
// in the corner of a 32 x 32 texture, so the whole quad maps texture
// coordinates 0..18/32. The number strip is 90 x 18 in a 128 x 32 texture.
//
// The icons are drawn on a clear ground with a rim around each shape, so
// they read on the lot's boards and on the screens' pale panels alike; a
// clear pixel keeps its rim's colour, so filtering at the edges brings in
// no foreign fringe.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "drawing.h"
#include "lot_kit.h"
#include "mediagen.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int32_t kCell = 18;

// ---- Meshes ----------------------------------------------------------------------------------
// The quad: x -0.5..0.5, y 0..1, facing -z. Model 0 shows the whole 18 x 18
// picture; model n of 1..5 the n-th cell of the 90-pixel number strip.
constexpr float kPictureV = 18.0f / 32.0f;
constexpr float kStripCellU = 18.0f / 128.0f;
constexpr int32_t kStripCells = 5;

constexpr const char* kQuadNames[] = {"xdata\\vert1.x",   "xdata\\vert1o5.x", "xdata\\vert2o5.x",
                                      "xdata\\vert3o5.x", "xdata\\vert4o5.x", "xdata\\vert5o5.x"};

bool ComposeBoardQuad(int32_t which, std::vector<uint8_t>* out) {
    if (which < 0 || which > kStripCells) {
        std::fprintf(stderr, "mediagen: no board quad %d\n", which);
        return false;
    }
    const UvRect uv = which == 0 ? UvRect{0.0f, 0.0f, kPictureV, kPictureV}
                                 : UvRect{kStripCellU * static_cast<float>(which - 1), 0.0f,
                                          kStripCellU * static_cast<float>(which), kPictureV};
    LotMesh mesh;
    ADD_QUAD(&mesh, {-0.5f, 0.0f, 0.0f}, {-0.5f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f},
             {0.5f, 0.0f, 0.0f}, uv);
    return LOT_MESH_BYTES(mesh, kQuadNames[which], out);
}

// ---- Marks -----------------------------------------------------------------------------------
// A bevelled square: a dark edge, a light bevel along the top and left, a
// dark one along the bottom and right, the face shaded from top to bottom.
struct MarkColours {
    uint32_t edge;
    uint32_t light;
    uint32_t shade;
    uint32_t top;
    uint32_t bottom;
};
constexpr MarkColours kMarks[] = {
    {0xFF3C0A06u, 0xFFF58C7Cu, 0xFF7A140Cu, 0xFFE2483Au, 0xFFB8261Au},  // 0 red: under way
    {0xFF0A3210u, 0xFF9CEB8Cu, 0xFF14641Eu, 0xFF4CC846u, 0xFF26962Au},  // 1 green: reached
};
constexpr int32_t kBevel = 2;

bool DrawMark(const MediaContext&, int32_t variant, MediaImage* out) {
    const MarkColours* colours = TABLE_MEMBER(kMarks, variant, "board mark");
    if (colours == nullptr) {
        return false;
    }
    const int32_t w = out->width;
    const int32_t h = out->height;
    CLEAR_PICTURE(out, colours->edge);
    for (int32_t y = 1; y < h - 1; ++y) {
        for (int32_t x = 1; x < w - 1; ++x) {
            const int32_t fromLeft = x - 1;
            const int32_t fromTop = y - 1;
            const int32_t fromRight = w - 2 - x;
            const int32_t fromBottom = h - 2 - y;
            uint32_t colour =
                MIX_COLOUR(colours->top, colours->bottom, static_cast<double>(y) / (h - 1));
            if (std::min(fromLeft, fromTop) < kBevel &&
                std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom)) {
                colour = colours->light;
            } else if (std::min(fromRight, fromBottom) < kBevel) {
                colour = colours->shade;
            }
            PIXEL_AT(out, x, y) = colour;
        }
    }
    return true;
}

// ---- Progress bars ---------------------------------------------------------------------------
// Five cells a row, amber in the upper row (under way), green in the lower
// (reached); the face lets the number squares under it show through, the
// cell's frame is nearly opaque so each cell reads as one.
constexpr uint32_t kProgressFaces[2] = {0xF0A81Eu, 0x2EB83Cu};
constexpr uint32_t kProgressFrames[2] = {0x8A5200u, 0x0E5A18u};
constexpr uint32_t kProgressFaceAlpha = 0x6E;
constexpr uint32_t kProgressFrameAlpha = 0xE0;

bool DrawProgress(const MediaContext&, int32_t, MediaImage* out) {
    if (out->width != kStripCells * kCell || out->height != 2 * kCell) {
        std::fprintf(stderr, "mediagen: the progress bars are %d x %d cells of 18\n", kStripCells,
                     2);
        return false;
    }
    CLEAR_PICTURE(out, 0);
    for (int32_t y = 0; y < out->height; ++y) {
        const int32_t row = y / kCell;
        const int32_t cy = y % kCell;
        for (int32_t x = 0; x < out->width; ++x) {
            const int32_t cx = x % kCell;
            const bool frame = cx == 0 || cy == 0 || cx == kCell - 1 || cy == kCell - 1;
            const bool light = !frame && (cx == 1 || cy == 1);
            uint32_t colour = frame ? kProgressFrames[row] : kProgressFaces[row];
            uint32_t alpha = frame ? kProgressFrameAlpha : kProgressFaceAlpha;
            if (light) {
                colour = MIX_COLOUR(colour, 0xFFFFFFu, 0.45);
                alpha = kProgressFaceAlpha + 0x30;
            }
            PIXEL_AT(out, x, y) = (alpha << 24) | (colour & 0x00FFFFFFu);
        }
    }
    return true;
}

// ---- Icons -----------------------------------------------------------------------------------
// The rim of the shape (its point test grown by rimWidth on every side),
// then the shape over it.
template <typename Inside>
void FillRimmed(MediaImage* image, uint32_t fill, uint32_t rim, double rimWidth, Inside inside) {
    if (rimWidth > 0.0) {
        FILL_SHAPE(image, 0, 0, image->width, image->height, rim,
                   [&](double x, double y) { return inside(x, y, rimWidth); });
    }
    FILL_SHAPE(image, 0, 0, image->width, image->height, fill,
               [&](double x, double y) { return inside(x, y, 0.0); });
}

template <typename Inside>
void Fill(MediaImage* image, uint32_t colour, Inside inside) {
    FILL_SHAPE(image, 0, 0, image->width, image->height, colour, inside);
}

// A star of points tips between the two radii, its first tip straight up;
// grow widens it on every side.
bool InStar(double x, double y, double cx, double cy, int32_t points, double outer, double inner,
            double turn, double grow) {
    double corners[64];
    const int32_t count = std::min(points * 2, 32);
    for (int32_t i = 0; i < count; ++i) {
        const double angle = turn - kPi / 2.0 + kPi * i / points;
        const double r = (i % 2 == 0 ? outer : inner) + grow;
        corners[2 * i] = cx + r * std::cos(angle);
        corners[2 * i + 1] = cy + r * std::sin(angle);
    }
    return IN_POLYGON(x, y, corners, count);
}

// The point (x, y) turned by angle about (cx, cy).
void Turn(double x, double y, double cx, double cy, double angle, double* u, double* v) {
    const double dx = x - cx;
    const double dy = y - cy;
    *u = dx * std::cos(angle) + dy * std::sin(angle);
    *v = -dx * std::sin(angle) + dy * std::cos(angle);
}

bool InEllipse(double u, double v, double rx, double ry) {
    return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0;
}

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kInk = 0xFF1E1A16u;

// Action: an explosion's burst, red-orange with a yellow heart.
void DrawBurst(MediaImage* out) {
    FillRimmed(out, 0xFFE0401Cu, kWhite, 1.0, [](double x, double y, double grow) {
        return InStar(x, y, 9.0, 9.2, 10, 8.0, 4.4, 0.12, grow);
    });
    Fill(out, 0xFFFFD83Cu,
         [](double x, double y) { return InStar(x, y, 9.0, 9.2, 10, 4.9, 2.5, 0.45, 0.0); });
}

// Comedy and drama: a theatre mask, its eyes and mouth cut in dark; the
// comedy mask is gold and laughs, the drama mask is blue and mourns.
void DrawMask(MediaImage* out, bool laughing) {
    const uint32_t face = laughing ? 0xFFF0BE2Au : 0xFF7C9CD8u;
    FillRimmed(out, face, kWhite, 1.0, [](double x, double y, double grow) {
        // Wide at the brow, narrowing to the chin.
        const double v = y - 9.0;
        const double halfWidth = (v < 0.0 ? 7.6 : 7.6 - 0.45 * v) + grow;
        return InEllipse(x - 9.0, v, halfWidth, 8.4 + grow);
    });
    const uint32_t ink = laughing ? 0xFF4A2A06u : 0xFF141E46u;
    if (laughing) {
        // Eyes narrowed by laughter (arches) and a wide grin.
        Fill(out, ink, [](double x, double y) {
            for (double cx : {5.9, 12.1}) {
                const double d = std::hypot(x - cx, y - 7.6);
                if (d >= 1.1 && d <= 2.6 && y <= 7.6) {
                    return true;
                }
            }
            const double d = std::hypot(x - 9.0, y - 9.4);
            return d <= 5.4 && y >= 11.0;
        });
    } else {
        // Eyes slanting down outwards and a mouth turned down.
        Fill(out, ink, [](double x, double y) {
            return IN_STROKE(x, y, 4.6, 7.2, 7.4, 6.2, 1.0) ||
                   IN_STROKE(x, y, 10.6, 6.2, 13.4, 7.2, 1.0) || IN_DISC(x, y, 6.0, 8.6, 1.1) ||
                   IN_DISC(x, y, 12.0, 8.6, 1.1);
        });
        Fill(out, ink, [](double x, double y) {
            const double d = std::hypot(x - 9.0, y - 16.6);
            return d >= 2.9 && d <= 4.6 && y <= 14.6;
        });
    }
}

// Romance: a heart with a light on its upper left.
void DrawHeart(MediaImage* out) {
    FillRimmed(out, 0xFFDC2846u, kWhite, 1.0, [](double x, double y, double grow) {
        const double tip[] = {2.3 - grow, 8.1, 15.7 + grow, 8.1, 9.0, 16.4 + grow};
        return IN_DISC(x, y, 5.9, 6.6, 3.9 + grow) || IN_DISC(x, y, 12.1, 6.6, 3.9 + grow) ||
               IN_POLYGON(x, y, tip, 3);
    });
    Fill(out, 0xFFFFB4C0u, [](double x, double y) { return IN_DISC(x, y, 5.2, 5.6, 1.3); });
}

// Suspense: a wide-open eye, white with a violet iris.
void DrawEye(MediaImage* out) {
    FillRimmed(out, 0xFFF8F6F0u, 0xFF2A1840u, 1.2, [](double x, double y, double grow) {
        // The lens where two discs overlap.
        return IN_DISC(x, y, 9.0, 3.6, 9.4 + grow) && IN_DISC(x, y, 9.0, 14.4, 9.4 + grow);
    });
    Fill(out, 0xFF7440B0u, [](double x, double y) { return IN_DISC(x, y, 9.0, 9.0, 3.1); });
    Fill(out, 0xFF100818u, [](double x, double y) { return IN_DISC(x, y, 9.0, 9.0, 1.5); });
    Fill(out, kWhite, [](double x, double y) { return IN_DISC(x, y, 10.2, 7.9, 0.8); });
}

// Horror: a skull, bone on a dark rim, with dark sockets, nose and teeth.
void DrawSkull(MediaImage* out) {
    FillRimmed(out, 0xFFEEE6D0u, 0xFF221A12u, 1.1, [](double x, double y, double grow) {
        return IN_DISC(x, y, 9.0, 7.6, 6.6 + grow) ||
               IN_ROUNDED_RECT(x, y, 5.3 - grow, 9.5, 12.7 + grow, 16.2 + grow, 1.6 + grow);
    });
    Fill(out, kInk, [](double x, double y) {
        const double nose[] = {9.0, 9.6, 7.9, 12.0, 10.1, 12.0};
        return IN_DISC(x, y, 6.4, 8.2, 1.9) || IN_DISC(x, y, 11.6, 8.2, 1.9) ||
               IN_POLYGON(x, y, nose, 3) || IN_RECT(x, y, 5.9, 13.2, 12.1, 13.7) ||
               IN_RECT(x, y, 7.3, 13.2, 7.8, 16.2) || IN_RECT(x, y, 8.75, 13.2, 9.25, 16.2) ||
               IN_RECT(x, y, 10.2, 13.2, 10.7, 16.2);
    });
}

// Sci-fi: a ringed planet, the ring's far half behind the globe.
constexpr double kRingTilt = -0.38;
bool InRing(double x, double y, double grow, bool front) {
    double u = 0.0;
    double v = 0.0;
    Turn(x, y, 9.0, 9.0, kRingTilt, &u, &v);
    const bool onRing =
        InEllipse(u, v, 8.4 + grow, 2.9 + grow) && !InEllipse(u, v, 6.5 - grow, 1.5 - grow * 0.5);
    return onRing && (front ? v >= 0.0 : v < 0.0);
}
void DrawPlanet(MediaImage* out) {
    const uint32_t ring = 0xFFF2C65Au;
    FillRimmed(out, ring, kWhite, 0.8,
               [](double x, double y, double grow) { return InRing(x, y, grow, false); });
    FillRimmed(out, 0xFF2E9CC8u, kWhite, 0.9,
               [](double x, double y, double grow) { return IN_DISC(x, y, 9.0, 9.0, 5.2 + grow); });
    Fill(out, 0xFF1C6A96u, [](double x, double y) {
        double u = 0.0;
        double v = 0.0;
        Turn(x, y, 9.0, 9.0, kRingTilt, &u, &v);
        return IN_DISC(x, y, 9.0, 9.0, 5.2) && v > 1.4;
    });
    FillRimmed(out, ring, kWhite, 0.8,
               [](double x, double y, double grow) { return InRing(x, y, grow, true); });
}

// Editing: a film reel, its five windows around the hub.
void DrawReel(MediaImage* out) {
    const auto inWindow = [](double x, double y) {
        for (int32_t k = 0; k < 5; ++k) {
            const double a = -kPi / 2.0 + 2.0 * kPi * k / 5.0;
            if (IN_DISC(x, y, 9.0 + 4.4 * std::cos(a), 9.0 + 4.4 * std::sin(a), 2.0)) {
                return true;
            }
        }
        return false;
    };
    Fill(out, 0xFF262C34u, [](double x, double y) { return IN_DISC(x, y, 9.0, 9.0, 8.6); });
    Fill(out, 0xFFB4BECAu, [&](double x, double y) {
        return IN_DISC(x, y, 9.0, 9.0, 7.6) && !inWindow(x, y) && !IN_DISC(x, y, 9.0, 9.0, 1.0);
    });
}

// Music: two beamed quavers.
void DrawNotes(MediaImage* out) {
    FillRimmed(out, 0xFF1C3A8Cu, kWhite, 1.0, [](double x, double y, double grow) {
        constexpr double kHeads[2][2] = {{5.0, 14.0}, {13.0, 12.4}};
        double u = 0.0;
        double v = 0.0;
        bool inside = false;
        for (const auto& head : kHeads) {
            Turn(x, y, head[0], head[1], -0.35, &u, &v);
            inside = inside || InEllipse(u, v, 2.6 + grow, 1.9 + grow);
        }
        const double beam[] = {6.9 - grow,  3.6 - grow, 16.1 + grow, 2.0 - grow,
                               16.1 + grow, 4.8 + grow, 6.9 - grow,  6.4 + grow};
        return inside || IN_RECT(x, y, 6.9 - grow, 4.0, 8.2 + grow, 14.0) ||
               IN_RECT(x, y, 14.8 - grow, 2.4, 16.1 + grow, 12.4) || IN_POLYGON(x, y, beam, 4);
    });
}

// Sound: a studio microphone in its cradle, on a stand.
void DrawMicrophone(MediaImage* out) {
    const auto stand = [](double x, double y, double grow) {
        const double w = 0.75 + grow;
        return IN_STROKE(x, y, 4.6, 6.0, 4.6, 8.6, w) || IN_STROKE(x, y, 4.6, 8.6, 9.0, 12.4, w) ||
               IN_STROKE(x, y, 9.0, 12.4, 13.4, 8.6, w) ||
               IN_STROKE(x, y, 13.4, 8.6, 13.4, 6.0, w) ||
               IN_STROKE(x, y, 9.0, 12.4, 9.0, 15.6, w) ||
               IN_STROKE(x, y, 5.6, 16.2, 12.4, 16.2, w);
    };
    const auto capsule = [](double x, double y, double grow) {
        return IN_ROUNDED_RECT(x, y, 6.0 - grow, 1.2 - grow, 12.0 + grow, 11.0 + grow, 3.0 + grow);
    };
    FillRimmed(out, 0xFF34383Eu, kWhite, 1.0, [&](double x, double y, double grow) {
        return stand(x, y, grow) || capsule(x, y, grow);
    });
    Fill(out, 0xFFB0BAC6u, [&](double x, double y) {
        if (!capsule(x, y, -1.0)) {
            return false;
        }
        const double band = std::fmod(y - 2.2, 2.0);
        return band >= 0.0 && band < 1.0;
    });
}

// Sound effects: a loudspeaker sending out two waves.
void DrawSpeaker(MediaImage* out) {
    FillRimmed(out, 0xFF2E3646u, kWhite, 1.0, [](double x, double y, double grow) {
        const double cone[] = {5.0,        6.4 - grow,  9.4 + grow, 2.4 - grow,
                               9.4 + grow, 15.6 + grow, 5.0,        11.6 + grow};
        return IN_RECT(x, y, 1.2 - grow, 6.4 - grow, 5.4, 11.6 + grow) || IN_POLYGON(x, y, cone, 4);
    });
    FillRimmed(out, 0xFFE8701Eu, kWhite, 0.8, [](double x, double y, double grow) {
        const double d = std::hypot(x - 8.8, y - 9.0);
        const double a = std::atan2(y - 9.0, x - 8.8);
        const bool aimed = std::fabs(a) <= 0.8 + grow * 0.1;
        return aimed &&
               ((d >= 3.4 - grow && d <= 4.8 + grow) || (d >= 6.2 - grow && d <= 7.6 + grow));
    });
}

// CGI: a monitor on its foot, a wire-frame shape on its blue screen.
void DrawMonitor(MediaImage* out) {
    FillRimmed(out, 0xFF2A303Au, kWhite, 1.0, [](double x, double y, double grow) {
        return IN_ROUNDED_RECT(x, y, 1.2 - grow, 2.2 - grow, 16.8 + grow, 13.2 + grow,
                               1.4 + grow) ||
               IN_RECT(x, y, 7.8 - grow, 13.0, 10.2 + grow, 15.2) ||
               IN_ROUNDED_RECT(x, y, 4.6 - grow, 14.8 - grow, 13.4 + grow, 16.6 + grow, 0.8 + grow);
    });
    Fill(out, 0xFF2F86E0u, [](double x, double y) { return IN_RECT(x, y, 2.8, 3.8, 15.2, 11.6); });
    Fill(out, 0xFFC8F0FFu, [](double x, double y) {
        return IN_STROKE(x, y, 9.0, 5.0, 12.6, 9.6, 0.55) ||
               IN_STROKE(x, y, 12.6, 9.6, 5.4, 9.6, 0.55) ||
               IN_STROKE(x, y, 5.4, 9.6, 9.0, 5.0, 0.55) ||
               IN_STROKE(x, y, 9.0, 5.0, 9.0, 9.6, 0.55);
    });
}

// Special effects: a four-rayed starburst with sparks, yellow on an amber rim.
void DrawStarburst(MediaImage* out) {
    FillRimmed(out, 0xFFFFE24Au, 0xFF9A4A00u, 1.0, [](double x, double y, double grow) {
        return InStar(x, y, 9.0, 9.0, 4, 8.4, 2.3, 0.0, grow) ||
               InStar(x, y, 9.0, 9.0, 4, 5.0, 2.3, kPi / 4.0, grow);
    });
    Fill(out, kWhite, [](double x, double y) { return IN_DISC(x, y, 9.0, 9.0, 1.7); });
    FillRimmed(out, 0xFFFFE24Au, 0xFF9A4A00u, 0.7, [](double x, double y, double grow) {
        return IN_DISC(x, y, 3.4, 3.6, 1.0 + grow) || IN_DISC(x, y, 14.8, 14.2, 0.9 + grow);
    });
}

enum BoardIcon : int32_t {
    ICON_ACTION,
    ICON_COMEDY,
    ICON_DRAMA,
    ICON_ROMANCE,
    ICON_SUSPENSE,
    ICON_HORROR,
    ICON_SCI_FI,
    ICON_EDITOR,
    ICON_MUSIC,
    ICON_SOUND,
    ICON_SOUND_FX,
    ICON_CGI,
    ICON_SPECIAL_FX,
};

// The clear ground takes the colour of the rim that meets it.
constexpr uint32_t kClearGrounds[] = {
    0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0x2A1840u, 0x221A12u, 0xFFFFFFu,
    0x262C34u, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0x9A4A00u,
};

bool DrawBoardIcon(const MediaContext&, int32_t icon, MediaImage* out) {
    const uint32_t* ground = TABLE_MEMBER(kClearGrounds, icon, "board icon");
    if (ground == nullptr) {
        return false;
    }
    CLEAR_PICTURE(out, *ground);
    switch (icon) {
    case ICON_ACTION:
        DrawBurst(out);
        break;
    case ICON_COMEDY:
        DrawMask(out, true);
        break;
    case ICON_DRAMA:
        DrawMask(out, false);
        break;
    case ICON_ROMANCE:
        DrawHeart(out);
        break;
    case ICON_SUSPENSE:
        DrawEye(out);
        break;
    case ICON_HORROR:
        DrawSkull(out);
        break;
    case ICON_SCI_FI:
        DrawPlanet(out);
        break;
    case ICON_EDITOR:
        DrawReel(out);
        break;
    case ICON_MUSIC:
        DrawNotes(out);
        break;
    case ICON_SOUND:
        DrawMicrophone(out);
        break;
    case ICON_SOUND_FX:
        DrawSpeaker(out);
        break;
    case ICON_CGI:
        DrawMonitor(out);
        break;
    case ICON_SPECIAL_FX:
        DrawStarburst(out);
        break;
    default:
        return false;
    }
    return true;
}

constexpr MediaDecl Picture(const char* name, int32_t width, int32_t height, MediaFormat format,
                            MediaDrawFn draw, int32_t variant) {
    return {name, width, height, format, draw, variant, nullptr};
}

constexpr MediaDecl Mesh(const char* name, int32_t which) {
    return {name, 0, 0, MEDIA_TEXT, nullptr, which, ComposeBoardQuad};
}

constexpr MediaDecl Icon(const char* name, BoardIcon icon) {
    return Picture(name, kCell, kCell, MEDIA_TGA32, DrawBoardIcon, icon);
}

const MediaDecl kBoardMedia[] = {
    Mesh("xdata/vert1.x", 0),
    Mesh("xdata/vert1o5.x", 1),
    Mesh("xdata/vert2o5.x", 2),
    Mesh("xdata/vert3o5.x", 3),
    Mesh("xdata/vert4o5.x", 4),
    Mesh("xdata/vert5o5.x", 5),
    Picture("interface/red.tga", kCell, kCell, MEDIA_TGA24, DrawMark, 0),
    Picture("interface/green.tga", kCell, kCell, MEDIA_TGA24, DrawMark, 1),
    Icon("interface/z5editor.tga", ICON_EDITOR),
    Icon("interface/z5music.tga", ICON_MUSIC),
    Icon("interface/z5sunit.tga", ICON_SOUND),
    Icon("interface/z5sndfx.tga", ICON_SOUND_FX),
    Icon("interface/z5cgi.tga", ICON_CGI),
    Icon("interface/z5specfx.tga", ICON_SPECIAL_FX),
    Icon("interface/action.tga", ICON_ACTION),
    Icon("interface/comedy.tga", ICON_COMEDY),
    Icon("interface/drama.tga", ICON_DRAMA),
    Icon("interface/romance.tga", ICON_ROMANCE),
    Icon("interface/suspense.tga", ICON_SUSPENSE),
    Icon("interface/horror.tga", ICON_HORROR),
    Icon("interface/sci-fi.tga", ICON_SCI_FI),
    Picture("interface/progress.tga", kStripCells* kCell, 2 * kCell, MEDIA_TGA32, DrawProgress, 0),
};

}  // namespace

void ADD_BOARD_MEDIA(std::vector<MediaDecl>* list) {
    list->insert(list->end(), std::begin(kBoardMedia), std::end(kBoardMedia));
}
