// The post-production and release areas of the default lot: the meshes of
// their buildings and the warehouse's roller doors, the textures they wear,
// and the parts and paints those share. Each texture is laid out in areas
// measured in world units at a fixed number of pixels a unit, so a mesh and
// its texture find a window or a sign at the same place from one table.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing.h"
#include "lot_kit.h"
#include "mediagen.h"

// ---- Texture areas ----------------------------------------------------------------------------

// A rectangle of a texture holding a wall (or any face) of width x height
// world units at scale pixels a unit, its top left corner at pixel (left,
// top). Wall coordinates: x from the wall's left edge seen from outside, y
// up from its foot.
struct PostArea {
    float left, top;
    float scale;
    float width, height;
    float Right() const { return left + width * scale; }
    float Bottom() const { return top + height * scale; }
    // The pixel column and row of wall point (x, y).
    double PixelX(double x) const { return left + x * scale; }
    double PixelY(double y) const { return top + (height - y) * scale; }
};

// The texture rectangle of the wall's part x0..x1, y0..y1 in a picture of
// textureWidth x textureHeight pixels.
UvRect POST_AREA_UV(const PostArea& area, float x0, float y0, float x1, float y1,
                    float textureWidth, float textureHeight);
// The whole area.
UvRect POST_AREA_UV_ALL(const PostArea& area, float textureWidth, float textureHeight);

// ---- Mesh parts -------------------------------------------------------------------------------

// The part x0..x1, y0..y1 of a wall whose foot's left end (seen from
// outside) stands at origin and which runs along right (a unit vector along
// the ground), mapped to the same part of its area.
void POST_WALL_PIECE(LotMesh* mesh, LotVec origin, LotVec right, const PostArea& area, float x0,
                     float y0, float x1, float y1, float textureWidth, float textureHeight);

// A quad a, b, c, d (in order round its edge), each of its two triangles
// turned on its own (ADD_FACING_TRIANGLE) to face outward; a takes (u0, v1),
// b (u0, v0), c (u1, v0), d (u1, v1).
void POST_QUAD_FACING(LotMesh* mesh, LotVec a, LotVec b, LotVec c, LotVec d, UvRect uv,
                      LotVec outward);

// A square beam of halfWidth from p0 to p1 (its four sides; the ends open),
// every side mapped to uv.
void POST_BEAM(LotMesh* mesh, LotVec p0, LotVec p1, float halfWidth, UvRect uv);

// The board's panel behind an office: the box x0..x1, y0..y1 from face back
// 8 units, its front mapped to panel and its edges to frame, under a cap
// mapped to cap, held up by two posts at postX[0] and postX[1] (13 units
// behind the face, mapped to post) braced by a cross from braceLow to
// braceHigh.
struct PostBoardPanel {
    float x0, x1, y0, y1, face;
    float postX[2];
    float braceLow, braceHigh;
    UvRect panel, frame, post, cap;
};
void POST_BOARD_PANEL(LotMesh* mesh, const PostBoardPanel& board);

// A flat disc of radius facing -z at centre, in sides facets, mapped into uv
// as a circle in its square (u right is +x, v down is -y).
void POST_FRONT_DISC(LotMesh* mesh, LotVec centre, float radius, int32_t sides, UvRect uv);

// ---- Paints -----------------------------------------------------------------------------------

// A repeatable value in 0..1 for pixel (x, y) of a pattern.
double POST_NOISE(int32_t x, int32_t y, uint32_t seed);

// The pixels of the rectangle left..right, top..bottom (fractional edges by
// coverage) in colour, or a gradient from top to bottom.
void POST_RECT(MediaImage* image, double left, double top, double right, double bottom,
               uint32_t colour);
void POST_GRADIENT(MediaImage* image, double left, double top, double right, double bottom,
                   uint32_t topColour, uint32_t bottomColour);
// Varies the brightness of the pixels by up to amount (0..1) either way.
void POST_GRAIN(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
                double amount, uint32_t seed);
// A shape by its point test over the pixels left..right, top..bottom, laid
// over them by its coverage times opacity (0..1): a glaze, a glow, a shadow.
template <typename Inside>
void POST_SHAPE(MediaImage* image, double left, double top, double right, double bottom,
                uint32_t colour, double opacity, Inside inside) {
    const int32_t x0 = std::max(static_cast<int32_t>(std::floor(left)), 0);
    const int32_t y0 = std::max(static_cast<int32_t>(std::floor(top)), 0);
    const int32_t x1 = std::min(static_cast<int32_t>(std::ceil(right)), image->width);
    const int32_t y1 = std::min(static_cast<int32_t>(std::ceil(bottom)), image->height);
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            int32_t count = 0;
            for (int32_t sy = 0; sy < 4; ++sy) {
                for (int32_t sx = 0; sx < 4; ++sx) {
                    count += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
                }
            }
            BLEND_PIXEL(image, x, y, colour, opacity * count / 16.0);
        }
    }
}
// A frame of thickness pixels along the rectangle's inside edges.
void POST_FRAME(MediaImage* image, double left, double top, double right, double bottom,
                double thickness, uint32_t colour);
// Brick courses of brickWidth x brickHeight pixels over the rectangle, each
// brick a little different, with mortar joints of one pixel.
void POST_BRICKS(MediaImage* image, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 double brickWidth, double brickHeight, uint32_t brick, uint32_t mortar,
                 uint32_t seed);

// A window in its frame: warm and lit from inside, or dark glass with a
// sky reflection.
void POST_WINDOW(MediaImage* image, double left, double top, double right, double bottom,
                 uint32_t frame, bool lit, uint32_t seed);
// A door with two panels and a handle on the side of handleRight.
void POST_DOOR(MediaImage* image, double left, double top, double right, double bottom,
               uint32_t colour, uint32_t frame, bool handleRight);
// The round lamp beside a door: green and glowing at work, dull when dark.
void POST_DOOR_LAMP(MediaImage* image, double centreX, double centreY, double radius, bool lit);

// A sign board with its words: the capitals capUnits world units tall at
// the area's scale (or less down to 14 units when the words need it to fit
// the board's width). Lit, the letters glow in glow over the board. False
// (message) when the words cannot be set 14 units tall on the board.
struct PostSignLook {
    uint32_t board;
    uint32_t border;
    uint32_t letters;
    uint32_t glow;
};
bool POST_SIGN(const MediaContext& context, MediaImage* image, const PostArea& area, float x0,
               float y0, float x1, float y1, const char* text, float capUnits,
               const PostSignLook& look, bool lit);
// Words without a board, centred on wall point (x, y), capitals capUnits tall.
bool POST_WORDS(const MediaContext& context, MediaImage* image, const PostArea& area, float x,
                float y, const char* text, float capUnits, uint32_t colour, uint32_t glow,
                bool lit);

// Copies width x height pixels of from at (fromLeft, fromTop) into image at
// (left, top): a wall painted whole on a canvas, laid into the texture in
// pieces.
void POST_COPY(MediaImage* image, int32_t left, int32_t top, const MediaImage& from,
               int32_t fromLeft, int32_t fromTop, int32_t width, int32_t height);

// The area filled as a wall: its colour with a little grain, and a darker
// plinth band plinthUnits high along its foot.
void POST_WALL(MediaImage* image, const PostArea& area, uint32_t colour, uint32_t plinth,
               float plinthUnits, uint32_t seed);
// A window of the area at wall x0..x1, y0..y1.
void POST_WALL_WINDOW(MediaImage* image, const PostArea& area, float x0, float y0, float x1,
                      float y1, uint32_t frame, bool lit, uint32_t seed);
// A door of the area at wall x0..x1 from the foot to height, with its lamp
// at wall (lampX, lampY).
void POST_WALL_DOOR(MediaImage* image, const PostArea& area, float x0, float x1, float height,
                    uint32_t colour, float lampX, float lampY, bool lit);
// The area as a roof of tar and gravel inside a rim.
void POST_ROOF(MediaImage* image, const PostArea& area, uint32_t colour, uint32_t rim,
               uint32_t seed);

// False (message naming the picture) unless the picture is to be drawn at
// width x height; else it is cleared to colour.
bool POST_START_TEXTURE(MediaImage* image, int32_t width, int32_t height, const char* name,
                        uint32_t colour);

// ---- The buildings (each file: its meshes, composers and textures) ----------------------------

// Post-production studios: the Editor's Hut, the Music Shell, the Sound FX
// Room and the Sound Unit. Texture variants: 0 dark, 1 at work.
bool COMPOSE_EDIT_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_MUSIC_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_SFX_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_SOUND_MESH(int32_t variant, std::vector<uint8_t>* out);
bool DRAW_EDIT_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_MUSIC_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_SFX_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_SOUND_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);

// Post-production units: the CGI Unit, Special FX and the Post-production
// office with its board's panel.
bool COMPOSE_CGI_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_FX_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_POST_OFFICE_MESH(int32_t variant, std::vector<uint8_t>* out);
bool DRAW_CGI_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_FX_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_POST_OFFICE_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);

// Release: the warehouse and its roller doors (one mesh for all three), TV
// Rights and the On Release office with its board's panel.
bool COMPOSE_WAREHOUSE_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_ROLLER_DOOR_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_TV_MESH(int32_t variant, std::vector<uint8_t>* out);
bool COMPOSE_RELEASE_OFFICE_MESH(int32_t variant, std::vector<uint8_t>* out);
bool DRAW_WAREHOUSE_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_ROLLER_DOOR_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_TV_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);
bool DRAW_RELEASE_OFFICE_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out);

// The footprint of a building of the table as its model sees it: x0..x1,
// z0..z1 around the origin. Stops the generator (message) when the model is
// not in the table.
struct PostFootprint {
    float x0, x1, z0, z1;
    float height;
};
bool POST_FOOTPRINT(const char* model, PostFootprint* out);
// The building's mesh as its file, once every vertex is checked to lie inside
// the footprint in x and z (the pick radius comes from the farthest vertex).
bool POST_MESH_BYTES(const LotMesh& mesh, const char* model, std::vector<uint8_t>* out);
