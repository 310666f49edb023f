// The intro's media: the countdown's leader frames, the scratch line and the
// dust spots that flicker over them, the flat black and green the bars and
// the band are spread from, and the clapperboard: its two sticks and slate
// for the opening, the whole board as the disclaimer's emblem, and their
// textures.
//
// The meshes are sized for where the intro places them, seen from
// (0, 0, -500) at a quarter turn of field: the slate (scale 330 at z -10)
// fills screen x 193..607 and y 129..477; the clapstick, hinged at its
// origin, reaches along mesh -x over the slate's top (the intro turns both
// half round, which mirrors x and z, so their faces at +z face the camera);
// the whole board (scale 20 at z 0, not turned) is an emblem about 100
// pixels across.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "drawing.h"
#include "lot_kit.h"
#include "mediagen.h"

namespace {

// ---- Leader frames ---------------------------------------------------------------------------
constexpr uint32_t kLeaderCentre = 0xFFA7A59Eu;
constexpr uint32_t kLeaderEdge = 0xFF5C5A55u;
constexpr uint32_t kLeaderInner = 0xFFC9C7BEu;  // inside the inner ring
constexpr uint32_t kLeaderInk = 0xFF151513u;
constexpr uint32_t kLeaderRing = 0xFFF1EFE6u;

// A film-leader countdown frame: grey ground darkening to the edges, the
// cross hairs, two rings and the digit in the middle.
bool DrawLeader(const MediaContext& context, int32_t digit, MediaImage* out) {
    if (digit < 1 || digit > 9) {
        std::fprintf(stderr, "mediagen: no leader frame %d\n", digit);
        return false;
    }
    CLEAR_PICTURE(out, kLeaderEdge);
    const double cx = out->width / 2.0;
    const double cy = out->height / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int32_t y = 0; y < out->height; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / reach;
            PIXEL_AT(out, x, y) = MIX_COLOUR(kLeaderCentre, kLeaderEdge, d * d);
        }
    }
    const double inner = 104.0;
    FILL_SHAPE(out, 0, 0, out->width, out->height, kLeaderInner,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, inner); });
    FILL_SHAPE(out, 0, 0, out->width, out->height, kLeaderInk, [&](double x, double y) {
        return std::fabs(x - cx) < 1.0 || std::fabs(y - cy) < 1.0;
    });
    const auto ring = [&](double radius, double half) {
        FILL_SHAPE(out, 0, 0, out->width, out->height, kLeaderRing, [&](double x, double y) {
            const double r = std::hypot(x - cx, y - cy);
            return r >= radius - half && r <= radius + half;
        });
    };
    ring(inner + 3.0, 3.0);
    ring(128.0, 1.5);
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    if (!DRAW_LABEL(context, out, text, 150, cx, cy, kLeaderInk)) {
        return false;
    }
    // A frame line a little inside the edge, as a projected frame has.
    FILL_SHAPE(out, 0, 0, out->width, out->height, kLeaderInk, [&](double x, double y) {
        const bool inside = IN_RECT(x, y, 6.0, 6.0, out->width - 6.0, out->height - 6.0);
        const bool within = IN_RECT(x, y, 8.0, 8.0, out->width - 8.0, out->height - 8.0);
        return inside && !within;
    });
    return true;
}

// ---- Scratch and dust ------------------------------------------------------------------------
constexpr uint32_t kScratchColour = 0xF2EEDCu;  // pale, on a clear ground of its own colour
constexpr uint32_t kDustColour = 0x1A1611u;     // near black

// A thin pale scratch down the strip, wavering a little and breaking off in
// places; the rest is clear.
bool DrawScratch(const MediaContext&, int32_t, MediaImage* out) {
    CLEAR_PICTURE(out, kScratchColour);
    const double middle = out->width / 2.0;
    for (int32_t y = 0; y < out->height; ++y) {
        const double centre = middle + 1.1 * std::sin(y / 37.0) + 0.5 * std::sin(y / 9.0);
        const double strength = 0.6 + 0.4 * std::sin(y / 23.0);
        const bool broken = (y >= 96 && y < 104) || (y >= 231 && y < 236);
        if (broken) {
            continue;
        }
        for (int32_t x = 0; x < out->width; ++x) {
            const double d = std::fabs(x + 0.5 - centre);
            const double coverage = std::clamp(1.0 - d / 1.1, 0.0, 1.0) * strength;
            BLEND_PIXEL(out, x, y, 0xFF000000u | kScratchColour, coverage);
        }
    }
    return true;
}

// Dark dust on the film: 1 a ragged blob, 2 a curled hair, 3 a cluster of
// specks, 4 a long fleck.
bool DrawDust(const MediaContext&, int32_t shape, MediaImage* out) {
    CLEAR_PICTURE(out, kDustColour);
    const uint32_t ink = 0xFF000000u | kDustColour;
    const int32_t w = out->width;
    const int32_t h = out->height;
    switch (shape) {
    case 1:
        FILL_SHAPE(out, 0, 0, w, h, ink, [](double x, double y) {
            return IN_DISC(x, y, 15.0, 16.0, 8.5) || IN_DISC(x, y, 21.0, 12.0, 6.0) ||
                   IN_DISC(x, y, 10.0, 21.0, 5.5) || IN_DISC(x, y, 20.0, 22.0, 4.0) ||
                   IN_DISC(x, y, 8.0, 10.0, 3.0);
        });
        return true;
    case 2:
        FILL_SHAPE(out, 0, 0, w, h, ink, [](double x, double y) {
            return IN_STROKE(x, y, 2.0, 13.0, 6.0, 7.0, 0.7) ||
                   IN_STROKE(x, y, 6.0, 7.0, 11.0, 4.0, 0.7) ||
                   IN_STROKE(x, y, 11.0, 4.0, 14.0, 6.5, 0.7);
        });
        return true;
    case 3:
        FILL_SHAPE(out, 0, 0, w, h, ink, [](double x, double y) {
            return IN_DISC(x, y, 5.0, 6.0, 2.6) || IN_DISC(x, y, 10.5, 9.0, 2.0) ||
                   IN_DISC(x, y, 6.5, 11.5, 1.4) || IN_DISC(x, y, 11.0, 4.0, 1.0);
        });
        return true;
    case 4:
        FILL_SHAPE(out, 0, 0, w, h, ink, [](double x, double y) {
            // An ellipse along the diagonal.
            const double u = ((x - 8.0) + (y - 8.0)) / std::sqrt(2.0);
            const double v = ((x - 8.0) - (y - 8.0)) / std::sqrt(2.0);
            return (u * u) / (6.5 * 6.5) + (v * v) / (1.8 * 1.8) <= 1.0;
        });
        return true;
    default:
        std::fprintf(stderr, "mediagen: no dust shape %d\n", shape);
        return false;
    }
}

// One flat colour all over: stage 0's wrap spreads it over a whole bar.
constexpr uint32_t kFlatColours[] = {
    0xFF000000u,  // 0 black
    0xFF0F3B23u,  // 1 dark green
};

bool DrawFlat(const MediaContext&, int32_t variant, MediaImage* out) {
    const uint32_t* colour = TABLE_MEMBER(kFlatColours, variant, "flat colour");
    if (colour == nullptr) {
        return false;
    }
    CLEAR_PICTURE(out, *colour);
    return true;
}

// ---- The clapperboard's textures -------------------------------------------------------------
// Both 256 x 256 with one layout: the moving stick's stripes in rows 0..63,
// then the board: its fixed stick's stripes in rows 64..95, the chalked slate
// in rows 96..247 and a plain edge in rows 248..255 for the sides.
constexpr int32_t kTextureSize = 256;
constexpr int32_t kBoardTop = 64;
constexpr int32_t kSlateTop = 96;
constexpr int32_t kEdgeTop = 248;
constexpr uint32_t kStripeDark = 0xFF121212u;
constexpr uint32_t kStripeLight = 0xFFF3F1EAu;
constexpr uint32_t kSlate = 0xFF1F2326u;
constexpr uint32_t kEdge = 0xFF3B3D3Fu;
constexpr uint32_t kChalk = 0xFFDCDBD2u;

void DrawStripes(MediaImage* out, int32_t top, int32_t bottom, bool rising) {
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            const int32_t along = rising ? x + y : x - y + kTextureSize;
            PIXEL_AT(out, x, y) = (along / 32) % 2 == 0 ? kStripeLight : kStripeDark;
        }
    }
}

void ChalkLine(MediaImage* out, double ax, double ay, double bx, double by) {
    FILL_SHAPE(out, 0, kSlateTop, out->width, kEdgeTop, kChalk,
               [&](double x, double y) { return IN_STROKE(x, y, ax, ay, bx, by, 1.1); });
}

// 0: the opening's sticks and slate, chalked with the usual fields;
// 1: the emblem's, the slate carrying the game's name.
bool DrawClapperTexture(const MediaContext& context, int32_t variant, MediaImage* out) {
    if (variant != 0 && variant != 1) {
        std::fprintf(stderr, "mediagen: no clapperboard texture %d\n", variant);
        return false;
    }
    CLEAR_PICTURE(out, kSlate);
    DrawStripes(out, 0, kBoardTop, true);
    DrawStripes(out, kBoardTop, kSlateTop, false);
    for (int32_t y = kEdgeTop; y < out->height; ++y) {
        for (int32_t x = 0; x < out->width; ++x) {
            PIXEL_AT(out, x, y) = kEdge;
        }
    }
    ChalkLine(out, 10.0, 104.0, 246.0, 104.0);
    ChalkLine(out, 10.0, 240.0, 246.0, 240.0);
    if (variant == 1) {
        ChalkLine(out, 10.0, 196.0, 246.0, 196.0);
        return DRAW_LABEL(context, out, "ROSTAVELL", 30, 128.0, 150.0, kChalk) &&
               DRAW_TEXT(context, out, "SCENE 1   TAKE 1", 16, 128.0, 218.0, kChalk);
    }
    ChalkLine(out, 10.0, 150.0, 246.0, 150.0);
    ChalkLine(out, 10.0, 196.0, 246.0, 196.0);
    ChalkLine(out, 128.0, 150.0, 128.0, 240.0);
    const struct {
        const char* text;
        double x;
        double y;
    } kFields[] = {
        {"PRODUCTION", 128.0, 124.0}, {"SCENE", 69.0, 163.0},   {"TAKE", 187.0, 163.0},
        {"DIRECTOR", 69.0, 209.0},    {"CAMERA", 187.0, 209.0},
    };
    for (const auto& field : kFields) {
        if (!DRAW_TEXT(context, out, field.text, 14, field.x, field.y, kChalk)) {
            return false;
        }
    }
    // The scene and take, chalked in by hand.
    return DRAW_LABEL(context, out, "1", 18, 69.0, 183.0, kChalk) &&
           DRAW_LABEL(context, out, "1", 18, 187.0, 183.0, kChalk);
}

// ---- Meshes ----------------------------------------------------------------------------------
constexpr float kTexel = 1.0f / kTextureSize;
// The texture's parts, half a texel inside so filtering stays within them.
constexpr UvRect kStickUv = {0.5f * kTexel, 0.5f * kTexel, 1.0f - 0.5f * kTexel,
                             (kBoardTop - 0.5f) * kTexel};
constexpr UvRect kBoardUv = {0.5f * kTexel, (kBoardTop + 0.5f) * kTexel, 1.0f - 0.5f * kTexel,
                             (kEdgeTop - 0.5f) * kTexel};
constexpr UvRect kEdgeUv = {0.5f * kTexel, (kEdgeTop + 1.5f) * kTexel, 1.0f - 0.5f * kTexel,
                            1.0f - 1.5f * kTexel};
constexpr BoxUv kStickFaces = {kStickUv, kStickUv, kEdgeUv, kEdgeUv, kEdgeUv};
constexpr BoxUv kBoardFaces = {kBoardUv, kBoardUv, kEdgeUv, kEdgeUv, kEdgeUv};
constexpr BoxUv kEdgeFaces = BOX_UV_ALL(kEdgeUv);

// The emblem's stick stands open by this much about its hinge.
constexpr float kEmblemOpen = 10.0f * static_cast<float>(M_PI) / 180.0f;

enum IntroMesh : int32_t {
    INTRO_MESH_CLAPPER = 0,
    INTRO_MESH_BOARD = 1,
    INTRO_MESH_CLAPPERBOARD = 2,
};

constexpr const char* kMeshNames[] = {"interface\\intro\\clapper.x", "interface\\intro\\board.x",
                                      "interface\\intro\\clapbord.x"};

bool ComposeIntroMesh(int32_t which, std::vector<uint8_t>* out) {
    LotMesh mesh;
    switch (which) {
    case INTRO_MESH_CLAPPER:
        // The striped stick along -x from its hinge, just above y 0, and
        // a dark block at the hinge.
        ADD_BOX(&mesh, {-0.85f, 0.005f, -0.03f}, {-0.06f, 0.1f, 0.03f}, kStickFaces,
                BOX_WITH_BOTTOM);
        ADD_BOX(&mesh, {-0.06f, 0.0f, -0.036f}, {0.0f, 0.105f, 0.036f}, kEdgeFaces,
                BOX_WITH_BOTTOM);
        break;
    case INTRO_MESH_BOARD:
        // The slate, its bottom edge on the origin.
        ADD_BOX(&mesh, {-0.42f, 0.0f, -0.02f}, {0.42f, 0.72f, 0.02f}, kBoardFaces, BOX_WITH_BOTTOM);
        break;
    case INTRO_MESH_CLAPPERBOARD: {
        // The slate with its fixed stick, and the moving stick open above it.
        ADD_BOX(&mesh, {-1.75f, -1.75f, -0.1f}, {1.75f, 0.6f, 0.1f}, kBoardFaces, BOX_WITH_BOTTOM);
        const size_t stick = mesh.vertices.size();
        ADD_BOX(&mesh, {-1.75f, 0.62f, -0.1f}, {1.75f, 1.1f, 0.1f}, kStickFaces, BOX_WITH_BOTTOM);
        ROTATE_PART(&mesh, stick, LOT_AXIS_Z, kEmblemOpen, {-1.75f, 0.62f, 0.0f});
        break;
    }
    default:
        std::fprintf(stderr, "mediagen: no intro mesh %d\n", which);
        return false;
    }
    return LOT_MESH_BYTES(mesh, kMeshNames[which], out);
}

constexpr MediaDecl Picture(const char* name, int32_t width, int32_t height, MediaFormat format,
                            MediaDrawFn draw, int32_t variant) {
    return {name, width, height, format, draw, variant, nullptr};
}

constexpr MediaDecl Mesh(const char* name, int32_t which) {
    return {name, 0, 0, MEDIA_TEXT, nullptr, which, ComposeIntroMesh};
}

const MediaDecl kIntroMedia[] = {
    Picture("interface/intro/1.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 1),
    Picture("interface/intro/2.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 2),
    Picture("interface/intro/3.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 3),
    Picture("interface/intro/4.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 4),
    Picture("interface/intro/5.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 5),
    Picture("interface/intro/6.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 6),
    Picture("interface/intro/7.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 7),
    Picture("interface/intro/8.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 8),
    Picture("interface/intro/9.jpg", 400, 300, MEDIA_JPEG, DrawLeader, 9),
    Picture("interface/intro/line.tga", 8, 400, MEDIA_TGA32, DrawScratch, 0),
    Picture("interface/intro/splodge1.tga", 32, 32, MEDIA_TGA32, DrawDust, 1),
    Picture("interface/intro/splodge2.tga", 16, 16, MEDIA_TGA32, DrawDust, 2),
    Picture("interface/intro/splodge3.tga", 16, 16, MEDIA_TGA32, DrawDust, 3),
    Picture("interface/intro/splodge4.tga", 16, 16, MEDIA_TGA32, DrawDust, 4),
    Picture("interface/intro/black.tga", 32, 32, MEDIA_TGA32, DrawFlat, 0),
    Picture("interface/intro/green.tga", 32, 32, MEDIA_TGA32, DrawFlat, 1),
    Picture("interface/intro/clap_tex.jpg", 256, 256, MEDIA_JPEG, DrawClapperTexture, 0),
    Picture("interface/intro/clapbord.jpg", 256, 256, MEDIA_JPEG, DrawClapperTexture, 1),
    Mesh("interface/intro/clapper.x", INTRO_MESH_CLAPPER),
    Mesh("interface/intro/board.x", INTRO_MESH_BOARD),
    Mesh("interface/intro/clapbord.x", INTRO_MESH_CLAPPERBOARD),
};

}  // namespace

void ADD_INTRO_MEDIA(std::vector<MediaDecl>* list) {
    list->insert(list->end(), std::begin(kIntroMedia), std::end(kIntroMedia));
}
