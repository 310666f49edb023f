// What the pre-production area's and the soundstage's models share beyond the
// lot kit: planar maps that tie a wall, a roof or a part to a rectangle of the
// model's texture (the mesh takes its texture coordinates from the map and the
// painter draws through the same map, so the two cannot disagree), faces of
// any convex outline, and the painting of the buildings' details (boards,
// windows, doors, lamps and signs set in the one face) in world units.
#pragma once

#include <cstdint>

#include "drawing.h"
#include "lot_kit.h"
#include "lot_table.h"

// Which world coordinates a map reads: across (h) and up (b). XY for front
// and back walls, ZY for end walls, XZ for roofs and tops (b grows with z).
enum PreAxes : int32_t {
    PRE_AXES_XY,
    PRE_AXES_ZY,
    PRE_AXES_XZ
};

// A map of the world rectangle h0..h1 across and b0..b1 up onto the texture
// rectangle uv: h0 to u0, h1 to u1, b1 (the top) to v0, b0 to v1.
struct PrePlane {
    float h0, h1, b0, b1;
    UvRect uv;
    PreAxes axes;

    float U(float h) const { return uv.u0 + (h - h0) / (h1 - h0) * (uv.u1 - uv.u0); }
    float V(float b) const { return uv.v1 - (b - b0) / (b1 - b0) * (uv.v1 - uv.v0); }
    // The texture rectangle of the world rectangle left ha, bottom ba, right
    // hb, top bb, as the kit's boxes and quads take it.
    UvRect Rect(float ha, float ba, float hb, float bb) const {
        return {U(ha), V(bb), U(hb), V(ba)};
    }
};

// A convex outline of count points as one flat face turned towards outward,
// each corner's texture coordinates read through the plane.
void PRE_POLYGON(LotMesh* mesh, const LotVec* points, int32_t count, const PrePlane& plane,
                 LotVec outward);

// A box whose front face shows the part of front that it covers (its other
// faces take rest); skip as ADD_BOX takes it.
void PRE_FRONT_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const PrePlane& front, UvRect rest,
                   uint32_t skip = 0);

// A box whose front, top and sides show what their planes hold there.
void PRE_MAPPED_BOX(LotMesh* mesh, LotVec lo, LotVec hi, const PrePlane& front, const PrePlane& top,
                    const PrePlane& side, uint32_t skip = 0);

// The mesh as a composer's file, with a line naming the model and its
// triangle count on failure.
bool PRE_MESH_FILE(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out);

// A pixel rectangle of a picture that a plane maps world units into.
struct PreCanvas {
    MediaImage* image;
    PrePlane plane;

    double X(float h) const { return plane.U(h) * image->width; }
    double Y(float b) const { return plane.V(b) * image->height; }
    // Pixels per world unit across and up.
    double ScaleX() const {
        return (plane.uv.u1 - plane.uv.u0) * image->width / (plane.h1 - plane.h0);
    }
    double ScaleY() const {
        return (plane.uv.v1 - plane.uv.v0) * image->height / (plane.b1 - plane.b0);
    }
};

// A repeatable grain 0..1 for a pixel and a seed (no state, no clock).
double PRE_GRAIN(int32_t x, int32_t y, uint32_t seed);

// The canvas's whole rectangle in colour, each pixel varied by up to amount
// (0..1) of grain, so walls and roofs do not look printed.
void PRE_FILL(const PreCanvas& canvas, uint32_t colour, double amount, uint32_t seed);

// World rectangle left, bottom, right, top in colour (edges by coverage).
void PRE_RECT(const PreCanvas& canvas, float left, float bottom, float right, float top,
              uint32_t colour);
// The same with rounded corners of radius world units.
void PRE_ROUNDED(const PreCanvas& canvas, float left, float bottom, float right, float top,
                 float radius, uint32_t colour);
// A disc (an ellipse where the map stretches) of radius world units.
void PRE_DISC(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour);
// A line of halfWidth world units from (ha, ba) to (hb, bb).
void PRE_STROKE(const PreCanvas& canvas, float ha, float ba, float hb, float bb, float halfWidth,
                uint32_t colour);
// A polygon of count corners given as world (h, b) pairs.
void PRE_SHAPE(const PreCanvas& canvas, const float* corners, int32_t count, uint32_t colour);
// A five-pointed star standing upright.
void PRE_STAR(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour);

// Lines across every step world units up (board seams, siding, roof rows),
// from bottom to top, in colour.
void PRE_LINES_ACROSS(const PreCanvas& canvas, float step, float width, uint32_t colour);
// Lines up every step world units across (corrugation, panels, roof ribs).
void PRE_LINES_UP(const PreCanvas& canvas, float step, float width, uint32_t colour);

// A window: frame, glass with panes divided by bars (across x up), lit warm
// from inside or dark with a pale reflection.
void PRE_WINDOW(const PreCanvas& canvas, float left, float bottom, float right, float top,
                int32_t across, int32_t up, bool lit, uint32_t frame);
// A panelled door standing on bottom, with a frame and a knob on the right.
void PRE_DOOR(const PreCanvas& canvas, float left, float bottom, float right, float top,
              uint32_t colour, uint32_t frame);
// A round lamp on a small plate: lit it glows in colour, else it is dark glass.
void PRE_LAMP(const PreCanvas& canvas, float h, float b, float radius, uint32_t colour, bool lit);

// A glow of colour spreading out from the rectangle by spread world units.
void PRE_GLOW(const PreCanvas& canvas, float left, float bottom, float right, float top,
              float spread, uint32_t colour, double strength);

// One line of text in the face, its capitals capHeight world units tall,
// centred on (h, b), narrowed to maxWidth world units when it is wider. With
// outline > 0 a rim of outlineColour that many world units wide goes first.
bool PRE_TEXT(const MediaContext& context, const PreCanvas& canvas, const char* text,
              float capHeight, float h, float b, float maxWidth, uint32_t colour,
              float outline = 0.0f, uint32_t outlineColour = 0xFF000000u);

// A plain swatch i of the common layout (UV_SWATCH) filled from its top
// colour to its bottom colour with a little grain.
void PRE_SWATCH(MediaImage* image, int32_t i, uint32_t top, uint32_t bottom, uint32_t seed);
// The pixel rectangle of swatch i's whole cell (left, top, right, bottom).
void PRE_SWATCH_CELL(const MediaImage& image, int32_t i, int32_t* left, int32_t* top,
                     int32_t* right, int32_t* bottom);

// A colour scaled towards black (factor < 1) or white (factor > 1).
uint32_t PRE_SHADE(uint32_t colour, double factor);

// A gabled roof over x0..x1, z0..z1 from base up by rise. The ridge runs
// along x (gables at the ends x0 and x1, mapped by gable0 and gable1 on
// their z and y) or along z (gables at the front z0 and the back z1, mapped
// on their x and y). The slopes take slope, its top edge at the ridge and
// its rows along the ridge.
void PRE_GABLE_ROOF(LotMesh* mesh, float x0, float x1, float z0, float z1, float base, float rise,
                    bool ridgeAlongX, UvRect slope, const PrePlane& gable0, const PrePlane& gable1);

// What every pre-production building's plan starts from: half its footprint
// across and deep, its height and where its door stands across its front.
struct PreBuildingPlan {
    float halfWidth, halfDepth, height, doorX;
};
// The plan of model (building number building) from the lot's table; false
// when the table has no such model.
bool PRE_BUILDING_PLAN(const char* model, int32_t building, PreBuildingPlan* plan);

// Where a building's door stands across its front: the x of the door node of
// building number 1..27 less the centre of the footprint lot.
float PRE_DOOR_OFFSET(int32_t building, const LotBuilding& lot);

// Turns the triangles from vertex first on to face the other way (their
// corners swapped, their normals reversed): the inside of an open part.
void PRE_FLIP_PART(LotMesh* mesh, size_t first);
