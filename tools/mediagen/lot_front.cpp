// The lot section of the front buildings and the development area: the
// seven buildings' meshes and textures and the In-development Office's
// three switched models. Every mesh is checked against its footprint (or its
// slab) before it is written, since the pick radius and the layout rest on it.
#include <cmath>
#include <iterator>

#include "lot_front.h"
#include "mediagen.h"

namespace {

struct FrontBuilding {
    const char* mesh;     // runtime-folder name
    const char* texture;  // runtime-folder name
    const char* model;    // the game's name, as the lot table has it
    void (*build)(const LotBuilding& building, LotMesh* mesh);
    bool (*draw)(const MediaContext& context, MediaImage* out);
    float top;  // highest point; 0 for the building's height
};

// The In-development Office carries the development board, whose panel
// stands far above the office itself.
constexpr float kBoardPanelTop = 650.0f;

constexpr FrontBuilding kBuildings[] = {
    {"xdata/z1prog.x", "textures/z1prog.jpg", "xdata\\z1prog.x", BUILD_PROGRESS_OFFICE,
     DRAW_PROGRESS_OFFICE, 0.0f},
    {"xdata/z1news.x", "textures/z1news.jpg", "xdata\\z1news.x", BUILD_NEWS_STAND, DRAW_NEWS_STAND,
     0.0f},
    {"xdata/z1award.x", "textures/z1award.jpg", "xdata\\z1award.x", BUILD_AWARDS_HALL,
     DRAW_AWARDS_HALL, 0.0f},
    {"xdata/z1finan.x", "textures/z1finan.jpg", "xdata\\z1finan.x", BUILD_FINANCE_BANK,
     DRAW_FINANCE_BANK, 0.0f},
    {"xdata/z2script.x", "textures/z2script.jpg", "xdata\\z2script.x", BUILD_SCRIPT_HUT,
     DRAW_SCRIPT_HUT, 0.0f},
    {"xdata/z2direc.x", "textures/z2direc.jpg", "xdata\\z2direc.x", BUILD_DIRECTORS_HOUSE,
     DRAW_DIRECTORS_HOUSE, 0.0f},
    {"xdata/z2status.x", "textures/z2status.jpg", "xdata\\z2status.x", BUILD_DEVELOPMENT_OFFICE,
     DRAW_DEVELOPMENT_OFFICE, kBoardPanelTop},
};

struct FrontSlab {
    const char* mesh;
    const char* texture;
    const char* model;
    int32_t sign;  // -1 the open door, else the "in" sign's variant
};

constexpr FrontSlab kSlabs[] = {
    {"xdata/z2door.x", "textures/z2door.jpg", "xdata\\z2door.x", -1},
    {"xdata/z2statusS.x", "textures/z2statusS.jpg", "xdata\\z2statusS.x", 0},
    {"xdata/z2statusD.x", "textures/z2statusD.jpg", "xdata\\z2statusD.x", 1},
};

constexpr int32_t kSlabPictureWidth = 128;
constexpr int32_t kSlabPictureHeight = 64;

bool ComposeBuilding(int32_t variant, std::vector<uint8_t>* out) {
    const FrontBuilding* entry = TABLE_MEMBER(kBuildings, variant, "front building");
    const LotBuilding* building = entry != nullptr ? FIND_LOT_BUILDING(entry->model) : nullptr;
    if (building == nullptr) {
        return false;
    }
    LotMesh mesh;
    entry->build(*building, &mesh);
    const float top = entry->top > 0.0f ? entry->top : building->height;
    const float hw = building->Width() / 2.0f;
    const float hd = building->Depth() / 2.0f;
    return LOT_MESH_INSIDE(mesh, entry->model, {-hw, 0.0f, -hd}, {hw, top, hd}, "box") &&
           LOT_MESH_BYTES(mesh, entry->model, out);
}

bool DrawBuilding(const MediaContext& context, int32_t variant, MediaImage* out) {
    const FrontBuilding* entry = TABLE_MEMBER(kBuildings, variant, "front building texture");
    return entry != nullptr && entry->draw(context, out);
}

bool ComposeSlab(int32_t variant, std::vector<uint8_t>* out) {
    const FrontSlab* entry = TABLE_MEMBER(kSlabs, variant, "development slab");
    const LotSwitchedModel* model =
        entry != nullptr ? FIND_LOT_SWITCHED_MODEL(entry->model) : nullptr;
    if (model == nullptr) {
        return false;
    }
    LotMesh mesh;
    BUILD_OFFICE_SLAB(*model, entry->sign, &mesh);
    return LOT_MESH_INSIDE(mesh, entry->model, {-model->width / 2.0f, 0.0f, 0.0f},
                           {model->width / 2.0f, model->height, model->depth}, "box") &&
           LOT_MESH_BYTES(mesh, entry->model, out);
}

bool DrawSlab(const MediaContext& context, int32_t variant, MediaImage* out) {
    const FrontSlab* entry = TABLE_MEMBER(kSlabs, variant, "development slab texture");
    if (entry == nullptr) {
        return false;
    }
    return entry->sign < 0 ? DRAW_OPEN_DOOR(context, out) : DRAW_IN_SIGN(context, entry->sign, out);
}

}  // namespace

void ADD_LOT_FRONT_MEDIA(std::vector<MediaDecl>* list) {
    for (size_t i = 0; i < std::size(kBuildings); ++i) {
        const int32_t variant = static_cast<int32_t>(i);
        list->push_back({kBuildings[i].mesh, 0, 0, MEDIA_TEXT, nullptr, variant, ComposeBuilding});
        list->push_back(
            {kBuildings[i].texture, 256, 256, MEDIA_JPEG, DrawBuilding, variant, nullptr});
    }
    for (size_t i = 0; i < std::size(kSlabs); ++i) {
        const int32_t variant = static_cast<int32_t>(i);
        list->push_back({kSlabs[i].mesh, 0, 0, MEDIA_TEXT, nullptr, variant, ComposeSlab});
        list->push_back({kSlabs[i].texture, kSlabPictureWidth, kSlabPictureHeight, MEDIA_JPEG,
                         DrawSlab, variant, nullptr});
    }
}
