// The pre-production area and the soundstage of the default lot: the seven
// buildings' meshes and textures (both looks of each state model) and the
// models the lot switches on them (the trailer's lit windows, the
// soundstage's signs and its week counter) with theirs.
#include <cstdio>
#include <iterator>
#include <string>

#include "lot_pre_production_kit.h"
#include "lot_pre_production_models.h"
#include "lot_table.h"
#include "mediagen.h"

namespace {

using BuildFn = bool (*)(LotMesh* mesh);

// A mesh of the section: its file, the game's name of the model and how it
// is built.
struct PreModel {
    const char* file;
    const char* model;
    BuildFn build;
};

// The switched models are panels of the table's size; each gets its own
// builder so that the composer's variant alone picks the model.
bool BuildActorWindow(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z3actow.x", mesh);
}
bool BuildActressWindow(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z3actrw.x", mesh);
}
bool BuildWrappedSign(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z4sign1.x", mesh);
}
bool BuildOnSetSign(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z4sign2.x", mesh);
}
bool BuildProblemSign(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z4sign3.x", mesh);
}
bool BuildUnitsPanel(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z4num1.x", mesh);
}
bool BuildTensPanel(LotMesh* mesh) {
    return BUILD_SWITCHED_PANEL("xdata\\z4num2.x", mesh);
}

const PreModel kModels[] = {
    {"xdata/z3dofp.x", "xdata\\z3dofp.x", BUILD_DOFP_HUT},
    {"xdata/z3stars.x", "xdata\\z3stars.x", BUILD_STAR_TRAILER},
    {"xdata/z3cast.x", "xdata\\z3cast.x", BUILD_CAST_HUT},
    {"xdata/z3cost.x", "xdata\\z3cost.x", BUILD_COSTUME_SHOP},
    {"xdata/z3status.x", "xdata\\z3status.x", BUILD_PRE_PRODUCTION_BOARD},
    {"xdata/z3makeup.x", "xdata\\z3makeup.x", BUILD_MAKEUP_SHOP},
    {"xdata/z3prod.x", "xdata\\z3prod.x", BUILD_SOUNDSTAGE},
    {"xdata/z3actow.x", "xdata\\z3actow.x", BuildActorWindow},
    {"xdata/z3actrw.x", "xdata\\z3actrw.x", BuildActressWindow},
    {"xdata/z4sign1.x", "xdata\\z4sign1.x", BuildWrappedSign},
    {"xdata/z4sign2.x", "xdata\\z4sign2.x", BuildOnSetSign},
    {"xdata/z4sign3.x", "xdata\\z4sign3.x", BuildProblemSign},
    {"xdata/z4num1.x", "xdata\\z4num1.x", BuildUnitsPanel},
    {"xdata/z4num2.x", "xdata\\z4num2.x", BuildTensPanel},
};

bool ComposeModel(int32_t variant, std::vector<uint8_t>* out) {
    const PreModel* model = TABLE_MEMBER(kModels, variant, "pre-production model");
    if (model == nullptr) {
        return false;
    }
    LotMesh mesh;
    if (!model->build(&mesh)) {
        std::fprintf(stderr, "mediagen: %s could not be built\n", model->model);
        return false;
    }
    return PRE_MESH_FILE(mesh, model->model, out);
}

// A building texture: its file, its model and how it is painted.
struct PreTexture {
    const char* file;
    const char* model;  // null for the switched models' textures
    MediaDrawFn draw;
    int32_t width;
    int32_t height;
    MediaFormat format;
    int32_t variant;  // for the switched models' textures; a building's comes from the table
};

const PreTexture kTextures[] = {
    {"textures/z3dofp.jpg", "xdata\\z3dofp.x", DRAW_DOFP_HUT, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3dofp2.jpg", "xdata\\z3dofp.x", DRAW_DOFP_HUT, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3stars.jpg", "xdata\\z3stars.x", DRAW_STAR_TRAILER, 512, 256, MEDIA_JPEG, 0},
    {"textures/z3cast.jpg", "xdata\\z3cast.x", DRAW_CAST_HUT, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3cast2.jpg", "xdata\\z3cast.x", DRAW_CAST_HUT, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3cost.jpg", "xdata\\z3cost.x", DRAW_COSTUME_SHOP, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3cost2.jpg", "xdata\\z3cost.x", DRAW_COSTUME_SHOP, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3status.jpg", "xdata\\z3status.x", DRAW_PRE_PRODUCTION_BOARD, 256, 256, MEDIA_JPEG,
     0},
    {"textures/z3makeup.jpg", "xdata\\z3makeup.x", DRAW_MAKEUP_SHOP, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3makeu2.jpg", "xdata\\z3makeup.x", DRAW_MAKEUP_SHOP, 256, 256, MEDIA_JPEG, 0},
    {"textures/z3prod.jpg", "xdata\\z3prod.x", DRAW_SOUNDSTAGE, 512, 256, MEDIA_JPEG, 0},
    {"textures/z3win.jpg", nullptr, DRAW_TRAILER_WINDOW, 128, 64, MEDIA_JPEG, 0},
    {"textures/z4sign1.jpg", nullptr, DRAW_STAGE_SIGN, 128, 64, MEDIA_JPEG, 0},
    {"textures/z4sign2.jpg", nullptr, DRAW_STAGE_SIGN, 128, 64, MEDIA_JPEG, 1},
    {"textures/z4sign3.jpg", nullptr, DRAW_STAGE_SIGN, 128, 64, MEDIA_JPEG, 2},
    {"textures/pro0.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 0},
    {"textures/pro1.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 1},
    {"textures/pro2.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 2},
    {"textures/pro3.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 3},
    {"textures/pro4.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 4},
    {"textures/pro5.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 5},
    {"textures/pro6.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 6},
    {"textures/pro7.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 7},
    {"textures/pro8.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 8},
    {"textures/pro9.tga", nullptr, DRAW_STAGE_DIGIT, 64, 64, MEDIA_TGA24, 9},
};

// The file name as the game spells it: '\' for '/'.
std::string GameName(const char* file) {
    std::string name = file;
    for (char& c : name) {
        if (c == '/') {
            c = '\\';
        }
    }
    return name;
}

// 1 when the file is the building's look at work, as the lot table says
// which of a state model's two textures that is; 0 for its dark look and
// for a building with one texture.
int32_t LitVariant(const LotBuilding& building, const char* file) {
    if (building.other == nullptr) {
        return 0;
    }
    const bool isOther = GameName(file) == building.other;
    return isOther == building.otherIsLit ? 1 : 0;
}

}  // namespace

void ADD_LOT_PRE_PRODUCTION_MEDIA(std::vector<MediaDecl>* list) {
    for (size_t i = 0; i < std::size(kModels); ++i) {
        list->push_back(
            {kModels[i].file, 0, 0, MEDIA_TEXT, nullptr, static_cast<int32_t>(i), ComposeModel});
    }
    for (const PreTexture& texture : kTextures) {
        int32_t variant = texture.variant;
        if (texture.model != nullptr) {
            const LotBuilding* building = FIND_LOT_BUILDING(texture.model);
            variant = building != nullptr ? LitVariant(*building, texture.file) : 0;
        }
        list->push_back({texture.file, texture.width, texture.height, texture.format, texture.draw,
                         variant, nullptr});
    }
}
