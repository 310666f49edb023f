// The front buildings and the development area of the default lot: what
// their meshes and textures share. Each face of a model is a patch of its
// picture that covers a face of known size in lot units; the mesh maps the
// face to the patch and the painter draws into the patch in those units
// (x from the face's left edge as seen from outside, y from its bottom edge
// up), so a door or a sign lands where the model has it whatever the
// patch's pixels per unit.
#pragma once

#include <cstdint>

#include "drawing.h"
#include "lot_kit.h"
#include "lot_table.h"

// A rectangle of pixels of a picture and the face size it covers.
struct FacePatch {
    float left, top, right, bottom;  // pixels
    float width, height;             // lot units
};

// The patch's texture rectangle, half a pixel inside so filtering stays in it.
UvRect FRONT_UV(const FacePatch& patch, float pictureWidth, float pictureHeight);

// The pixel column and row of a face point.
inline double FRONT_PX(const FacePatch& patch, double x) {
    return patch.left + x * (patch.right - patch.left) / patch.width;
}
inline double FRONT_PY(const FacePatch& patch, double y) {
    return patch.bottom - y * (patch.bottom - patch.top) / patch.height;
}

// A shape given by a test of a face point (units), over the face rectangle
// x0..x1, y0..y1, sampled 4 x 4 to a pixel and clipped to the patch.
template <typename Inside>
void FRONT_SHAPE(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                 double y1, uint32_t colour, Inside inside) {
    const double sx = patch.width / (patch.right - patch.left);
    const double sy = patch.height / (patch.bottom - patch.top);
    const int32_t left = std::max(static_cast<int32_t>(std::floor(FRONT_PX(patch, x0))),
                                  static_cast<int32_t>(patch.left));
    const int32_t right = std::min(static_cast<int32_t>(std::ceil(FRONT_PX(patch, x1))),
                                   static_cast<int32_t>(patch.right));
    const int32_t top = std::max(static_cast<int32_t>(std::floor(FRONT_PY(patch, y1))),
                                 static_cast<int32_t>(patch.top));
    const int32_t bottom = std::min(static_cast<int32_t>(std::ceil(FRONT_PY(patch, y0))),
                                    static_cast<int32_t>(patch.bottom));
    FILL_SHAPE(image, left, top, right, bottom, colour, [&](double px, double py) {
        const double x = (px - patch.left) * sx;
        const double y = (patch.bottom - py) * sy;
        return x >= x0 && x < x1 && y >= y0 && y < y1 && inside(x, y);
    });
}

// A filled rectangle of the face.
void FRONT_RECT(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                double y1, uint32_t colour);
// The whole patch in one colour.
void FRONT_FILL(MediaImage* image, const FacePatch& patch, uint32_t colour);
// A rectangle shaded from its bottom colour to its top colour.
void FRONT_GRADIENT(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                    double y1, uint32_t bottomColour, uint32_t topColour);
// A small, repeatable unevenness over the whole patch (strength 0..1), so
// large plain faces do not look like plastic.
void FRONT_GRAIN(MediaImage* image, const FacePatch& patch, double strength, uint32_t seed);
// Horizontal boards of the given height in units, each a slightly different
// shade of colour, with dark joints and a little grain.
void FRONT_BOARDS(MediaImage* image, const FacePatch& patch, double boardHeight, uint32_t colour,
                  uint32_t joint, uint32_t seed);
// Rows of roof shingles or tiles seen with the eave at the bottom.
void FRONT_SHINGLES(MediaImage* image, const FacePatch& patch, double rowHeight, double tileWidth,
                    uint32_t colour, uint32_t joint, uint32_t seed);
// Courses of dressed stone blocks.
void FRONT_BLOCKS(MediaImage* image, const FacePatch& patch, double courseHeight, double blockWidth,
                  uint32_t colour, uint32_t joint, uint32_t seed);

// A window: frame, glass shaded top to bottom, panes divided by bars and a
// sill below. Lit glass glows warm; unlit glass reflects the sky.
struct WindowLook {
    uint32_t frame;
    uint32_t glassTop;
    uint32_t glassBottom;
    uint32_t sill;
    int32_t columns;  // panes across
    int32_t rows;     // panes down
};
void FRONT_WINDOW(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                  double y1, const WindowLook& look);

// A line of text whose ink is height units tall, centred on (centreX,
// centreY) of the face; set narrower when it would be wider than maxWidth.
// False when the face cannot set it.
bool FRONT_TEXT(const MediaContext& context, MediaImage* image, const FacePatch& patch,
                const char* text, double centreX, double centreY, double height, double maxWidth,
                uint32_t colour);
// The same with an edge of edgeWidth units around the letters, so they stand
// off a busy ground.
bool FRONT_TEXT_EDGED(const MediaContext& context, MediaImage* image, const FacePatch& patch,
                      const char* text, double centreX, double centreY, double height,
                      double maxWidth, uint32_t colour, uint32_t edge, double edgeWidth);

// Copies the patch's edge pixels outward by pixels, so the texture filter and
// the smaller mip levels find the patch's own colours just outside it.
void FRONT_BLEED(MediaImage* image, const FacePatch& patch, int32_t pixels);

// Vertex positions from first on scaled about pivot, then every triangle's
// normal taken again from its corners (each face has vertices of its own).
void FRONT_SCALE_PART(LotMesh* mesh, size_t first, LotVec scale, LotVec pivot);

// A thin beam of square section side from a to b (a box turned into place).
void FRONT_BEAM(LotMesh* mesh, LotVec a, LotVec b, float side, UvRect uv);

// The front buildings (lot_front_offices.cpp, lot_front_civic.cpp) and the
// development area (lot_front_development.cpp): each model's mesh around
// its origin, and its texture at the picture's declared size.
void BUILD_PROGRESS_OFFICE(const LotBuilding& building, LotMesh* mesh);
bool DRAW_PROGRESS_OFFICE(const MediaContext& context, MediaImage* out);
void BUILD_NEWS_STAND(const LotBuilding& building, LotMesh* mesh);
bool DRAW_NEWS_STAND(const MediaContext& context, MediaImage* out);
void BUILD_AWARDS_HALL(const LotBuilding& building, LotMesh* mesh);
bool DRAW_AWARDS_HALL(const MediaContext& context, MediaImage* out);
void BUILD_FINANCE_BANK(const LotBuilding& building, LotMesh* mesh);
bool DRAW_FINANCE_BANK(const MediaContext& context, MediaImage* out);
void BUILD_SCRIPT_HUT(const LotBuilding& building, LotMesh* mesh);
bool DRAW_SCRIPT_HUT(const MediaContext& context, MediaImage* out);
void BUILD_DIRECTORS_HOUSE(const LotBuilding& building, LotMesh* mesh);
bool DRAW_DIRECTORS_HOUSE(const MediaContext& context, MediaImage* out);
void BUILD_DEVELOPMENT_OFFICE(const LotBuilding& building, LotMesh* mesh);
bool DRAW_DEVELOPMENT_OFFICE(const MediaContext& context, MediaImage* out);

// The In-development Office's switched models, each a slab on its origin:
// the open door (sign -1) and the two "in" signs (sign 0 writer, 1 director).
void BUILD_OFFICE_SLAB(const LotSwitchedModel& model, int32_t sign, LotMesh* mesh);
bool DRAW_OPEN_DOOR(const MediaContext& context, MediaImage* out);
bool DRAW_IN_SIGN(const MediaContext& context, int32_t sign, MediaImage* out);
