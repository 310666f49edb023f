// The lot's figures and carts in the media set: the three figures' meshes,
// skins and animations, the cart's body, its wheel and their texture. Every
// animation is posed from the figure its mesh is built from, so its vertices
// are the mesh's, one for one and in the same order.
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "lot_figures_body.h"
#include "lot_figures_cart.h"
#include "lot_figures_skins.h"
#include "mediagen.h"

static_assert(std::endian::native == std::endian::little, ".anx files are little-endian");

namespace {

constexpr int32_t kAnxVersion = 7;
constexpr float kAnxTimeUnit = 0.04f;  // seconds in a time unit at rate 1
// Every frame of every animation lasts five time units.
constexpr int32_t kFrameDuration = 5;
// The walks' rates: a frame of the player's lasts 0.1 s, a member of
// staff's 0.125 s, so their cycles of eight take 0.8 s and 1.0 s.
constexpr float kPlayerRate = 0.5f;
constexpr float kStaffRate = 0.625f;

enum FigureMotion : int32_t {
    MOTION_STAND,
    MOTION_WALK,
    MOTION_SEATED,
};

struct FigureAnimation {
    const char* name;
    FigureKind kind;
    FigureMotion motion;
    float rate;
};

constexpr FigureAnimation kAnimations[] = {
    {"xdata/BStand.anx", FIGURE_BOSS, MOTION_STAND, kPlayerRate},
    {"xdata/BosWalk.anx", FIGURE_BOSS, MOTION_WALK, kPlayerRate},
    {"xdata/maleS.anx", FIGURE_MAN, MOTION_STAND, kStaffRate},
    {"xdata/maleW.anx", FIGURE_MAN, MOTION_WALK, kStaffRate},
    {"xdata/zokfems.anx", FIGURE_WOMAN, MOTION_STAND, kStaffRate},
    {"xdata/zokfemw.anx", FIGURE_WOMAN, MOTION_WALK, kStaffRate},
    {"xdata/cartm.anx", FIGURE_MAN, MOTION_SEATED, kStaffRate},
    {"xdata/cartw.anx", FIGURE_WOMAN, MOTION_SEATED, kStaffRate},
};

constexpr const char* kFigureMeshes[FIGURE_KIND_COUNT] = {"xdata/mboss.x", "xdata/zokman.x",
                                                          "xdata/zokfem.x"};

struct SkinFile {
    const char* name;
    FigureSkinId skin;
};

constexpr SkinFile kSkinFiles[] = {
    {"textures/mboss.jpg", SKIN_BOSS},     {"textures/mscre.jpg", SKIN_SCREENWRITER},
    {"textures/mdire.jpg", SKIN_DIRECTOR}, {"textures/mdofp.jpg", SKIN_DOP},
    {"textures/mmake.jpg", SKIN_MAKEUP},   {"textures/macto.jpg", SKIN_ACTOR},
    {"textures/mactr.jpg", SKIN_ACTRESS},  {"textures/mcast.jpg", SKIN_CAST},
    {"textures/mcost.jpg", SKIN_COSTUME},
};

// A position as the mesh's text holds it (six decimals), so that a frame's
// standing pose and the mesh agree to the bit.
float AsWritten(float value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
    return std::strtof(text, nullptr);
}

void AppendBytes(std::vector<uint8_t>* out, const void* data, size_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

void AppendInt(std::vector<uint8_t>* out, int32_t value) {
    AppendBytes(out, &value, sizeof(value));
}

void AppendFloat(std::vector<uint8_t>* out, float value) {
    AppendBytes(out, &value, sizeof(value));
}

bool ComposeFigureMesh(int32_t kind, std::vector<uint8_t>* out) {
    if (kind < 0 || kind >= FIGURE_KIND_COUNT) {
        return false;
    }
    LotMesh mesh;
    BUILD_FIGURE(static_cast<FigureKind>(kind), FigurePose{}, &mesh);
    return LOT_MESH_BYTES(mesh, kFigureMeshes[kind], out);
}

// 0 the body, 1 the wheel.
bool ComposeCartMesh(int32_t part, std::vector<uint8_t>* out) {
    LotMesh mesh;
    if (part == 0) {
        BUILD_CART(&mesh);
        return LOT_MESH_BYTES(mesh, "xdata/cart.x", out);
    }
    BUILD_CART_WHEEL(&mesh);
    return LOT_MESH_BYTES(mesh, "xdata/cartw.x", out);
}

// The frames' poses: the standing mesh alone, the walk's eight, or seated.
std::vector<FigurePose> AnimationPoses(const FigureAnimation& animation) {
    switch (animation.motion) {
    case MOTION_WALK: {
        // The cycle's stride is the ground the lot's walk covers while the
        // eight frames play, so a planted foot keeps its place.
        const float cycleSeconds =
            FIGURE_WALK_FRAMES * kFrameDuration * animation.rate * kAnxTimeUnit;
        const float stride = FIGURE_WALK_SPEED * cycleSeconds;
        std::vector<FigurePose> poses;
        for (int32_t frame = 0; frame < FIGURE_WALK_FRAMES; ++frame) {
            poses.push_back(FIGURE_WALK_POSE(frame, stride));
        }
        return poses;
    }
    case MOTION_SEATED:
        return {FIGURE_SEATED_POSE(CART_RIDER_SEAT_Y, CART_RIDER_HAND_Y, CART_RIDER_HAND_Z)};
    case MOTION_STAND:
        break;
    }
    return {FigurePose{}};
}

bool ComposeFigureAnimation(int32_t index, std::vector<uint8_t>* out) {
    if (index < 0 || static_cast<size_t>(index) >= std::size(kAnimations)) {
        return false;
    }
    const FigureAnimation& animation = kAnimations[index];
    LotMesh standing;
    BUILD_FIGURE(animation.kind, FigurePose{}, &standing);
    const std::vector<FigurePose> poses = AnimationPoses(animation);
    const int32_t vertexCount = static_cast<int32_t>(standing.vertices.size());
    out->clear();
    AppendInt(out, kAnxVersion);
    AppendInt(out, vertexCount);
    AppendInt(out, 0);
    AppendInt(out, static_cast<int32_t>(poses.size()));
    for (size_t f = 0; f < poses.size(); ++f) {
        AppendInt(out, kFrameDuration);
    }
    AppendFloat(out, animation.rate);
    for (const FigurePose& pose : poses) {
        LotMesh frame;
        BUILD_FIGURE(animation.kind, pose, &frame);
        if (frame.vertices.size() != standing.vertices.size()) {
            std::fprintf(stderr, "mediagen: %s: a pose of %zu vertices on a mesh of %d\n",
                         animation.name, frame.vertices.size(), vertexCount);
            return false;
        }
        for (const D3DVERTEX& v : frame.vertices) {
            AppendFloat(out, AsWritten(v.x));
            AppendFloat(out, AsWritten(v.y));
            AppendFloat(out, AsWritten(v.z));
        }
    }
    return true;
}

// Composed files have no picture format: MEDIA_TEXT stands for "made whole
// by the composer", the animations' binary bytes as well as the meshes' text.
constexpr MediaDecl Composed(const char* name, MediaComposeFn compose, int32_t variant) {
    return {name, 0, 0, MEDIA_TEXT, nullptr, variant, compose};
}

constexpr MediaDecl Skin(const char* name, MediaDrawFn draw, int32_t variant) {
    return {name, 256, 256, MEDIA_JPEG, draw, variant, nullptr};
}

}  // namespace

void ADD_LOT_FIGURE_MEDIA(std::vector<MediaDecl>* list) {
    for (int32_t kind = 0; kind < FIGURE_KIND_COUNT; ++kind) {
        list->push_back(Composed(kFigureMeshes[kind], ComposeFigureMesh, kind));
    }
    list->push_back(Composed("xdata/cart.x", ComposeCartMesh, 0));
    list->push_back(Composed("xdata/cartw.x", ComposeCartMesh, 1));
    for (const SkinFile& file : kSkinFiles) {
        list->push_back(Skin(file.name, DRAW_FIGURE_SKIN, file.skin));
    }
    list->push_back(Skin("textures/cart.jpg", DRAW_CART_SKIN, 0));
    for (size_t i = 0; i < std::size(kAnimations); ++i) {
        list->push_back(
            Composed(kAnimations[i].name, ComposeFigureAnimation, static_cast<int32_t>(i)));
    }
}
