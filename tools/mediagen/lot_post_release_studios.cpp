// The post-production studios: the Editor's Hut with two film reels on its
// roof, the Music Shell's half dome over a stage, the Sound FX Room with a
// loudspeaker cone on its front and the Sound Unit with a boom microphone
// on its roof. Each texture comes dark (variant 0) and at work (variant 1).
#include <cmath>

#include "lot_post_release.h"

namespace {

// Side of the square texture. The mesh functions divide pixel positions by it and the draw
// functions pass 256 to POST_START_TEXTURE, so both must change together, along with the pixel
// positions written out below.
constexpr float kTexture = 256.0f;
constexpr float kPi = static_cast<float>(M_PI);

// Texture rectangles of plain details, in pixels of a 256 x 256 picture.
constexpr UvRect Pixels(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, kTexture, kTexture);
}

// ---- Editor's Hut -----------------------------------------------------------------------------

constexpr char kEditModel[] = "xdata\\z5edit.x";
// The fields read left, top, scale in pixels per unit, then width and height in units. Here 216
// units fill the whole 256 pixels, and 76 units take about 90 rows, which is why the next areas
// start at row 92.
constexpr PostArea kEditFront = {0.0f, 0.0f, 256.0f / 216.0f, 216.0f, 76.0f};
constexpr PostArea kEditSide = {0.0f, 92.0f, 128.0f / 248.0f, 248.0f, 76.0f};
constexpr PostArea kEditRoof = {128.0f, 92.0f, 0.5f, 224.0f, 256.0f};
// One pixel per unit, so the reel's face takes the square from (0, 136) to (64, 200), the same
// bounds the drawing code writes out as plain numbers.
constexpr PostArea kEditReel = {0.0f, 136.0f, 1.0f, 64.0f, 64.0f};
// This and the next three rectangles lie 4 pixels inside the patches painted for them, such as 68
// to 124 within a patch from 64 to 128. The margin keeps filtered texture reads from picking up a
// neighbouring patch.
constexpr UvRect kEditReelRim = Pixels(68, 140, 124, 164);
constexpr UvRect kEditFilm = Pixels(68, 172, 124, 196);
constexpr UvRect kEditEave = Pixels(4, 208, 60, 228);
constexpr UvRect kEditConsole = Pixels(68, 208, 124, 228);
constexpr uint32_t kEditWall = 0xFFA890D8u;
constexpr uint32_t kEditPlinth = 0xFF5A4690u;
constexpr uint32_t kEditTrim = 0xFF3E2C6Eu;
// Must equal the height of kEditFront and kEditSide, or the wall pictures are stretched.
constexpr float kEditBodyTop = 76.0f;
// With a radius of 30 the reels reach down to 92, two units above the bench top at 76 + 6 + 8 =
// 90. Lowering this or enlarging the radius sinks them into the bench.
constexpr float kEditReelY = 122.0f;
constexpr float kEditReelRadius = 30.0f;
constexpr float kEditReelX = 46.0f;

}  // namespace

// The unnamed variant is ignored: the shape is the same dark or at work, and only the texture
// differs.
bool COMPOSE_EDIT_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kEditSide, kTexture, kTexture);
    // The back wall is 216 units wide against the sides' 248, so it takes only the first 216 units
    // of the side picture. Its windows then keep the same scale as those on the sides.
    const UvRect back = POST_AREA_UV(kEditSide, 0.0f, 0.0f, 216.0f, 76.0f, kTexture, kTexture);
    // The rectangles go front, back, two sides, top. BOX_NO_TOP leaves out the top because the
    // roof slab starts at exactly this height and covers it.
    ADD_BOX(&mesh, {-108.0f, 0.0f, -124.0f}, {108.0f, kEditBodyTop, 124.0f},
            {POST_AREA_UV_ALL(kEditFront, kTexture, kTexture), back, side, side, side}, BOX_NO_TOP);
    // The roof slab overhangs the walls a little: an eave line under the reels.
    ADD_BOX(&mesh, {-112.0f, kEditBodyTop, -128.0f}, {112.0f, kEditBodyTop + 6.0f, 128.0f},
            {kEditEave, kEditEave, kEditEave, kEditEave,
             POST_AREA_UV_ALL(kEditRoof, kTexture, kTexture)});
    // The editing bench the reels turn on, and the film between them.
    const float bench = kEditBodyTop + 6.0f;
    ADD_BOX(&mesh, {-84.0f, bench, -30.0f}, {84.0f, bench + 8.0f, 10.0f}, BOX_UV_ALL(kEditConsole));
    const float face = -14.0f;
    for (const float x : {-kEditReelX, kEditReelX}) {
        // The struts stand 4 units behind the reels' front face, in the middle of their 8 units of
        // thickness, and run from the bench top to the axle.
        POST_BEAM(&mesh, {x, bench + 8.0f, face + 4.0f}, {x, kEditReelY, face + 4.0f}, 2.5f,
                  kEditConsole);
        ADD_FRUSTUM(&mesh, {x, kEditReelY, face}, LOT_AXIS_Z, 8.0f, kEditReelRadius,
                    kEditReelRadius, 16, 0.0f, 2.0f * kPi, kEditReelRim, true,
                    POST_AREA_UV_ALL(kEditReel, kTexture, kTexture));
    }
    // The film runs level between the reels' highest and lowest points, from axle to axle, where a
    // level line just touches both circles. With these numbers the strips lie at 150 to 152 and 92
    // to 94.
    const float top = kEditReelY + kEditReelRadius;
    const float low = kEditReelY - kEditReelRadius;
    // Six units deep against the reel's eight, so the strip stays one unit inside each face. Its
    // underside is seen from below, hence BOX_WITH_BOTTOM.
    ADD_BOX(&mesh, {-kEditReelX, top - 2.0f, face + 1.0f}, {kEditReelX, top, face + 7.0f},
            BOX_UV_ALL(kEditFilm), BOX_WITH_BOTTOM);
    ADD_BOX(&mesh, {-kEditReelX, low, face + 1.0f}, {kEditReelX, low + 2.0f, face + 7.0f},
            BOX_UV_ALL(kEditFilm), BOX_WITH_BOTTOM);
    return POST_MESH_BYTES(mesh, kEditModel, out);
}

bool DRAW_EDIT_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    // Any variant other than 0 counts as at work.
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the Editor's Hut texture", kEditWall)) {
        return false;
    }
    // The front: windows either side of the door, the sign over them.
    POST_WALL(out, kEditFront, kEditWall, kEditPlinth, 8.0f, 51u);
    POST_FRAME(out, kEditFront.left, kEditFront.top, kEditFront.Right(), kEditFront.Bottom(), 2.0,
               kEditTrim);
    // The windows mirror each other about the middle at 108 units, leaving 90 to 126 for the door.
    // Each window's x also serves as its last argument, so the four get different numbers.
    for (const float x : {12.0f, 50.0f, 136.0f, 174.0f}) {
        POST_WALL_WINDOW(out, kEditFront, x, 14.0f, x + 30.0f, 42.0f, 0xFFEDE6F6u, lit,
                         static_cast<uint32_t>(x));
    }
    POST_WALL_DOOR(out, kEditFront, 90.0f, 126.0f, 48.0f, 0xFF6E3C8Eu, 134.0f, 40.0f, lit);
    const PostSignLook sign = {0xFF34245Eu, 0xFFE8DCF8u, 0xFFF4ECFFu, 0xFFFFD860u};
    // A failed sign ends the drawing with false, and the picture is then left partly painted.
    if (!POST_SIGN(context, out, kEditFront, 44.0f, 52.0f, 172.0f, 74.0f, "EDITOR", 16.0f, sign,
                   lit)) {
        return false;
    }
    // Film frames painted either side of the sign.
    for (const float x : {8.0f, 180.0f}) {
        // Heights in a PostArea count upwards from the ground while picture rows count downwards,
        // so the larger height, 72, goes in as the rectangle's top.
        POST_RECT(out, kEditFront.PixelX(x), kEditFront.PixelY(72.0f), kEditFront.PixelX(x + 28.0f),
                  kEditFront.PixelY(54.0f), 0xFF241C2Cu);
        for (int32_t k = 0; k < 4; ++k) {
            // Four holes 3 units wide, 6.5 apart: the last runs from x + 22.5 to x + 25.5, inside
            // the 28-unit frame.
            const float hx = x + 3.0f + 6.5f * k;
            POST_RECT(out, kEditFront.PixelX(hx), kEditFront.PixelY(71.0f),
                      kEditFront.PixelX(hx + 3.0f), kEditFront.PixelY(69.0f), 0xFFE8E0D0u);
            POST_RECT(out, kEditFront.PixelX(hx), kEditFront.PixelY(57.0f),
                      kEditFront.PixelX(hx + 3.0f), kEditFront.PixelY(55.0f), 0xFFE8E0D0u);
        }
        POST_RECT(out, kEditFront.PixelX(x + 3.0f), kEditFront.PixelY(67.0f),
                  kEditFront.PixelX(x + 25.0f), kEditFront.PixelY(59.0f),
                  lit ? 0xFFFFE08Au : 0xFF7A6A8Au);
    }
    // The sides and back: a row of windows.
    POST_WALL(out, kEditSide, kEditWall, kEditPlinth, 8.0f, 52u);
    for (int32_t k = 0; k < 5; ++k) {
        const float x = 16.0f + 46.0f * k;
        POST_WALL_WINDOW(out, kEditSide, x, 20.0f, x + 26.0f, 50.0f, 0xFFEDE6F6u, lit, 60u + k);
    }
    POST_ROOF(out, kEditRoof, 0xFF4C4660u, 0xFF7A68A8u, 53u);
    // The reel's face: an aluminium flange with three cut-outs showing the
    // film wound inside.
    const double cx = kEditReel.left + 32.0, cy = kEditReel.top + 32.0;
    POST_RECT(out, kEditReel.left, kEditReel.top, kEditReel.Right(), kEditReel.Bottom(),
              0xFF9AA0AAu);
    // The shapes of the reel are painted over one another, so their order matters: flange, edge
    // ring, cut-outs, then the hub and its axle on top. The numbers after out limit each shape to
    // the reel's square.
    FILL_SHAPE(out, 0, 136, 64, 200, 0xFFD8DCE4u,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, 30.5); });
    FILL_SHAPE(out, 0, 136, 64, 200, 0xFF8A909Cu, [&](double x, double y) {
        return IN_DISC(x, y, cx, cy, 31.5) && !IN_DISC(x, y, cx, cy, 28.5);
    });
    for (int32_t k = 0; k < 3; ++k) {
        // The cut-outs sit a third of a turn apart, starting straight below the hub since rows run
        // downwards. With centres 16.5 out and a radius of 9 they span 7.5 to 25.5, clear of the
        // hub's 5.5 and the edge ring's 28.5.
        const double a = 2.0 * M_PI * k / 3.0 + M_PI / 2.0;
        const double hx = cx + 16.5 * std::cos(a), hy = cy + 16.5 * std::sin(a);
        FILL_SHAPE(out, 0, 136, 64, 200, 0xFF3A2A22u,
                   [&](double x, double y) { return IN_DISC(x, y, hx, hy, 9.0); });
    }
    FILL_SHAPE(out, 0, 136, 64, 200, 0xFF4A4E58u,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, 5.5); });
    FILL_SHAPE(out, 0, 136, 64, 200, 0xFFE8ECF2u,
               [&](double x, double y) { return IN_DISC(x, y, cx, cy, 2.5); });
    // Rim, film with its sprocket holes, eave trim, bench.
    POST_GRADIENT(out, 64, 136, 128, 168, 0xFFE0E4EAu, 0xFF8A909Au);
    POST_RECT(out, 64, 168, 128, 200, 0xFF2A1E18u);
    // Holes repeat every 8 pixels, the last from 122 to 126, so the row fits the 64-pixel patch.
    // kEditFilm reads rows 172 to 196 and so shows the inner half of each row of holes.
    for (int32_t k = 0; k < 8; ++k) {
        POST_RECT(out, 66 + 8 * k, 170, 70 + 8 * k, 174, 0xFFD8D0C0u);
        POST_RECT(out, 66 + 8 * k, 194, 70 + 8 * k, 198, 0xFFD8D0C0u);
    }
    POST_RECT(out, 0, 204, 64, 232, kEditTrim);
    POST_RECT(out, 64, 204, 128, 232, 0xFF5C5868u);
    return true;
}

// ---- Music Shell ------------------------------------------------------------------------------

namespace {

constexpr char kMusicModel[] = "xdata\\z5music.x";
// The stage's height, equal to the height of kMusicApron. It is also the level that stays fixed
// when the shell is stretched.
constexpr float kMusicStage = 24.0f;
constexpr float kMusicRadius = 92.0f;
constexpr float kMusicFront = -104.0f;
constexpr float kMusicShellZ = -40.0f;  // the shell's open face
// Applied to heights above the stage only: the crown goes from 24 + 92 = 116 to 24 + 92 * 1.3 =
// 143.6, while the width stays at 184.
constexpr float kMusicStretch = 1.3f;   // the shell stands taller than it is wide
constexpr PostArea kMusicApron = {0.0f, 0.0f, 256.0f / 192.0f, 192.0f, 24.0f};
constexpr PostArea kMusicInside = {0.0f, 36.0f, 1.0f, 128.0f, 96.0f};
constexpr PostArea kMusicOutside = {128.0f, 36.0f, 1.0f, 128.0f, 96.0f};
constexpr PostArea kMusicFloor = {0.0f, 136.0f, 0.5f, 192.0f, 228.0f};
constexpr UvRect kMusicStageSide = Pixels(100, 140, 156, 164);
constexpr UvRect kMusicRim = Pixels(100, 172, 156, 188);
constexpr UvRect kMusicBlack = Pixels(164, 140, 188, 164);
constexpr UvRect kMusicKeys = Pixels(196, 140, 252, 150);
constexpr UvRect kMusicStand = Pixels(164, 172, 188, 188);
constexpr UvRect kMusicSheet = Pixels(196, 172, 220, 188);

// The dome's outward faces take the outside's rectangle in place of the
// inside's, which both sides were built with.
void OutsideToItsOwnArea(LotMesh* mesh, size_t first, LotVec centre, UvRect inside,
                         UvRect outside) {
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        D3DVERTEX& v = mesh->vertices[i];
        const float out =
            v.nx * (v.x - centre.x) + v.ny * (v.y - centre.y) + v.nz * (v.z - centre.z);
        if (out > 0.0f) {
            v.tu = outside.u0 +
                   (v.tu - inside.u0) / (inside.u1 - inside.u0) * (outside.u1 - outside.u0);
            v.tv = outside.v0 +
                   (v.tv - inside.v0) / (inside.v1 - inside.v0) * (outside.v1 - outside.v0);
        }
    }
}

// Stretches the part's heights above base by factor; every face keeps its
// own vertices, so each takes the normal of its new slope.
void StretchUp(LotMesh* mesh, size_t first, float base, float factor) {
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        mesh->vertices[i].y = base + (mesh->vertices[i].y - base) * factor;
    }
    for (size_t i = first; i + 2 < mesh->vertices.size(); i += 3) {
        D3DVERTEX* v = &mesh->vertices[i];
        const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, az = v[1].z - v[0].z;
        const float bx = v[2].x - v[0].x, by = v[2].y - v[0].y, bz = v[2].z - v[0].z;
        // The cross product of two edges is at right angles to the stretched face, and the order
        // of the vertices decides which side it points to.
        float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle with no area, as where corners coincide, has a zero-length product. Skipping
        // the division leaves it a zero normal in place of NaN.
        if (length > 0.0f) {
            nx /= length, ny /= length, nz /= length;
        }
        for (int32_t k = 0; k < 3; ++k) {
            v[k].nx = nx, v[k].ny = ny, v[k].nz = nz;
        }
    }
}

}  // namespace

bool COMPOSE_MUSIC_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect floor = POST_AREA_UV_ALL(kMusicFloor, kTexture, kTexture);
    // The stage reaches z = -40 + 92 + 12 = 64, so 12 units of floor remain behind the shell's
    // back.
    ADD_BOX(&mesh, {-96.0f, 0.0f, kMusicFront},
            {96.0f, kMusicStage, kMusicShellZ + kMusicRadius + 12.0f},
            {POST_AREA_UV_ALL(kMusicApron, kTexture, kTexture), kMusicStageSide, kMusicStageSide,
             kMusicStageSide, floor});
    // The shell: a quarter sphere over the back of the stage, open to the front.
    const LotVec centre = {0.0f, kMusicStage, kMusicShellZ};
    const UvRect inside = POST_AREA_UV_ALL(kMusicInside, kTexture, kTexture);
    // Remembers where the shell starts, so that the two passes below leave the stage box alone.
    const size_t shell = mesh.vertices.size();
    // Twelve sectors over half a turn and five stacks. The shell's pictures are painted with
    // twelve ribs to match, and the inside with lines at each fifth of its height; change the
    // counts in both places.
    ADD_DOME(&mesh, centre, kMusicRadius, 12, 5, 0.0f, kPi, inside, true);
    // Must run before the arch is added. The arch lies 0.3 in front of centre and faces the front,
    // so it would count as outward and lose its kMusicRim rectangle.
    OutsideToItsOwnArea(&mesh, shell, centre, inside,
                        POST_AREA_UV_ALL(kMusicOutside, kTexture, kTexture));
    // Its front arch, on the edge the dome's stacks make.
    for (int32_t k = 0; k < 10; ++k) {
        const float a0 = kPi * k / 10.0f;
        const float a1 = kPi * (k + 1) / 10.0f;
        const auto at = [&](float a, float r) {
            // The 0.3 towards the front keeps the arch off the plane of the dome's edge, where the
            // two could flicker. Heights are still unstretched here.
            return LotVec{r * std::cos(a), kMusicStage + r * std::sin(a), kMusicShellZ - 0.3f};
        };
        POST_QUAD_FACING(&mesh, at(a0, kMusicRadius), at(a0, kMusicRadius + 4.0f),
                         at(a1, kMusicRadius + 4.0f), at(a1, kMusicRadius), kMusicRim,
                         {0.0f, 0.0f, -1.0f});
    }
    // Comes after the arch, so that dome and arch stretch together and stay joined, and before the
    // piano and stands, which would otherwise grow taller too.
    StretchUp(&mesh, shell, kMusicStage, kMusicStretch);
    // A grand piano and three music stands on the stage.
    ADD_BOX(&mesh, {24.0f, kMusicStage, -12.0f}, {66.0f, kMusicStage + 13.0f, 28.0f},
            BOX_UV_ALL(kMusicBlack));
    // The keyboard juts 6 units out of the piano's front, with the keys on its front and top
    // faces.
    ADD_BOX(&mesh, {26.0f, kMusicStage + 9.0f, -18.0f}, {64.0f, kMusicStage + 12.0f, -12.0f},
            {kMusicKeys, kMusicBlack, kMusicBlack, kMusicBlack, kMusicKeys});
    for (const float x : {-54.0f, -30.0f, -6.0f}) {
        const float z = -44.0f;
        POST_BEAM(&mesh, {x, kMusicStage, z}, {x, kMusicStage + 20.0f, z}, 0.8f, kMusicStand);
        // The board is built upright and then tilted on its own: the index leaves out the post,
        // and the turn of 0.5 radians is about the board's lower edge, so that edge stays at the
        // post. The sheet is on the back face, towards the shell.
        const size_t board = mesh.vertices.size();
        ADD_BOX(&mesh, {x - 7.0f, kMusicStage + 18.0f, z - 1.0f},
                {x + 7.0f, kMusicStage + 28.0f, z + 0.5f},
                {kMusicStand, kMusicSheet, kMusicStand, kMusicStand, kMusicStand}, BOX_WITH_BOTTOM);
        ROTATE_PART(&mesh, board, LOT_AXIS_X, -0.5f, {x, kMusicStage + 18.0f, z});
    }
    return POST_MESH_BYTES(mesh, kMusicModel, out);
}

bool DRAW_MUSIC_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the Music Shell texture", 0xFF6A4AA0u)) {
        return false;
    }
    // The apron: gold letters between notes, the lamp right of them.
    POST_GRADIENT(out, kMusicApron.left, kMusicApron.top, kMusicApron.Right(), kMusicApron.Bottom(),
                  0xFF5A3A92u, 0xFF3E2670u);
    POST_RECT(out, kMusicApron.left, kMusicApron.top, kMusicApron.Right(), kMusicApron.top + 3.0,
              0xFFE8C860u);
    const uint32_t gold = lit ? 0xFFFFE070u : 0xFFD8B050u;
    if (!POST_WORDS(context, out, kMusicApron, 96.0f, 12.0f, "MUSIC", 16.0f, gold, 0xFFFFB040u,
                    lit)) {
        return false;
    }
    for (const float x : {12.0f, 28.0f, 160.0f, 176.0f}) {
        // The note's head, stem and flag are all placed from this point in pixels. Rows grow
        // downwards, so the stem's ny - 14 is its upper end.
        const double nx = kMusicApron.PixelX(x), ny = kMusicApron.PixelY(8.0f);
        FILL_SHAPE(out, 0, 0, 256, 36, gold, [&](double px, double py) {
            return IN_DISC(px, py, nx, ny, 3.6) ||
                   IN_RECT(px, py, nx + 2.2, ny - 14.0, nx + 3.8, ny) ||
                   IN_STROKE(px, py, nx + 3.0, ny - 14.0, nx + 8.0, ny - 9.0, 1.2);
        });
    }
    // The radius is multiplied by the area's scale because this call works in pixels: 3.5 units
    // become about 4.7 pixels.
    POST_DOOR_LAMP(out, kMusicApron.PixelX(148.0f), kMusicApron.PixelY(12.0f),
                   3.5 * kMusicApron.scale, lit);
    // Inside the shell: broad ribs fanning down from the crown, warm under the
    // lights at work, dim when the shell stands dark.
    const uint32_t ribA = lit ? 0xFFFFF0D0u : 0xFF8C7EA0u;
    const uint32_t ribB = lit ? 0xFFE8B8E8u : 0xFF5E4E78u;
    for (int32_t y = 0; y < 96; ++y) {
        for (int32_t x = 0; x < 128; ++x) {
            // Integer division splits the 128 columns into twelve ribs of 10 or 11 pixels, one for
            // each sector of the dome.
            const bool even = (x * 12 / 128) % 2 == 0;
            uint32_t c = even ? ribA : ribB;
            // Towards the stage (the picture's bottom) the light pools.
            const double pool = lit ? std::max(0.0, (y - 40) / 56.0) * 0.35 : 0.0;
            // The glow starts below row 40 and grows to about 0.34 at row 95. In the dark picture
            // pool is 0, so the rib keeps its colour.
            c = MIX_COLOUR(c, 0xFFFFE8A0u, pool);
            PIXEL_AT(out, x, 36 + y) = c;
        }
    }
    // Four lines, 96 / 5 = 19.2 rows apart, fall on the borders between the dome's five stacks.
    for (int32_t k = 1; k < 5; ++k) {
        POST_RECT(out, 0, 36 + 19.2 * k - 0.6, 128, 36 + 19.2 * k + 0.6,
                  lit ? 0xFFD8A860u : 0xFF4A3E60u);
    }
    // Outside: violet ribs.
    for (int32_t y = 0; y < 96; ++y) {
        for (int32_t x = 0; x < 128; ++x) {
            const bool even = (x * 12 / 128) % 2 == 0;
            // The outside has the same colours in both variants; only the inside is lit.
            PIXEL_AT(out, 128 + x, 36 + y) = even ? 0xFF7A58B4u : 0xFF6A4AA0u;
        }
    }
    // Runs after both halves of the shell are painted, since the ribs' pixels are written outright
    // and would wipe out the grain.
    POST_GRAIN(out, 0, 36, 256, 132, 0.04, 71u);
    // The stage floor's boards.
    POST_RECT(out, kMusicFloor.left, kMusicFloor.top, kMusicFloor.Right(), kMusicFloor.Bottom(),
              lit ? 0xFFB08458u : 0xFF8A6848u);
    // Six pixels at half a pixel per unit make boards 12 units wide, sixteen across the stage.
    for (double x = kMusicFloor.left; x < kMusicFloor.Right(); x += 6.0) {
        POST_RECT(out, x, kMusicFloor.top, x + 0.8, kMusicFloor.Bottom(), 0xFF5A4030u);
    }
    POST_GRAIN(out, 0, 136, 96, 250, 0.08, 72u);
    // The stage's sides and back get the same two colours as the apron, so the front's purple
    // carries on round the corners.
    POST_GRADIENT(out, 96, 136, 160, 168, 0xFF5A3A92u, 0xFF3E2670u);
    POST_GRADIENT(out, 96, 168, 160, 192, 0xFFFFF0C0u, 0xFFE0B040u);
    POST_RECT(out, 160, 136, 192, 168, 0xFF141418u);
    POST_RECT(out, 192, 136, 256, 152, 0xFFF4F4F0u);
    // The dark keys fill rows 136 to 146, while kMusicKeys reads 140 to 150, so they cover the
    // upper six tenths of what is seen.
    for (int32_t k = 0; k < 10; ++k) {
        POST_RECT(out, 197 + 5.5 * k, 136, 199 + 5.5 * k, 146, 0xFF141418u);
    }
    POST_RECT(out, 160, 168, 192, 192, 0xFF2A2A30u);
    POST_RECT(out, 192, 168, 224, 192, 0xFFF2EEE0u);
    return true;
}

// ---- Sound FX Room ----------------------------------------------------------------------------

namespace {

constexpr char kSfxModel[] = "xdata\\z5sfx.x";
constexpr float kSfxWall = -92.0f;  // the front wall, behind the speaker's rim
constexpr float kSfxTop = 104.0f;
// Measured from the building's middle, while the front's picture is measured from its left edge;
// the drawing code adds 80, half the width, to bring the two together.
constexpr float kSfxConeX = -34.0f;
constexpr float kSfxConeY = 44.0f;
constexpr float kSfxRim = 34.0f;
// At 1.4 pixels per unit the front is 224 pixels wide, which leaves the right-hand 32 columns for
// the cone, cap and rim patches.
constexpr PostArea kSfxFront = {0.0f, 0.0f, 1.4f, 160.0f, 104.0f};
constexpr PostArea kSfxSide = {0.0f, 148.0f, 0.55f, 196.0f, 104.0f};
constexpr PostArea kSfxRoof = {112.0f, 148.0f, 0.45f, 160.0f, 196.0f};
constexpr UvRect kSfxCone = Pixels(226, 2, 254, 62);
constexpr UvRect kSfxCap = Pixels(226, 66, 254, 94);
constexpr UvRect kSfxRimSide = Pixels(226, 98, 254, 110);
constexpr uint32_t kSfxColour = 0xFF7452B8u;

}  // namespace

bool COMPOSE_SFX_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kSfxSide, kTexture, kTexture);
    const UvRect back = POST_AREA_UV(kSfxSide, 0.0f, 0.0f, 160.0f, kSfxTop, kTexture, kTexture);
    ADD_BOX(&mesh, {-80.0f, 0.0f, kSfxWall}, {80.0f, kSfxTop, 104.0f},
            {POST_AREA_UV_ALL(kSfxFront, kTexture, kTexture), back, side, side,
             POST_AREA_UV_ALL(kSfxRoof, kTexture, kTexture)});
    // The loudspeaker: a rim standing out of the wall, the cone sunk from it
    // towards the wall and the dust cap at its heart.
    constexpr int32_t kSides = 12;
    constexpr float kCapRadius = 9.0f;
    const float mouth = -104.0f;
    // The wall has no hole in it, so the deepest part of the cone must stay in front of it: -95
    // against the wall's -92. The cone is still 9 units deep, as its mouth is at -104.
    const float apex = kSfxWall - 3.0f;
    // The negative length, -12, builds the rim from the wall towards the front. Equal radii make
    // it a plain cylinder, and the cone uses the same kSides and starting angle so that their
    // edges meet.
    ADD_FRUSTUM(&mesh, {kSfxConeX, kSfxConeY, kSfxWall}, LOT_AXIS_Z, mouth - kSfxWall, kSfxRim,
                kSfxRim, kSides, 0.0f, 2.0f * kPi, kSfxRimSide, false, kSfxRimSide);
    for (int32_t i = 0; i < kSides; ++i) {
        const float t0 = 2.0f * kPi * i / kSides;
        const float t1 = 2.0f * kPi * (i + 1) / kSides;
        const auto ring = [&](float t, float r, float z) {
            return LotVec{kSfxConeX + r * std::cos(t), kSfxConeY + r * std::sin(t), z};
        };
        const float tm = (t0 + t1) / 2.0f;
        // Points from the middle of the slice towards the axis and the front, telling
        // POST_QUAD_FACING that the hollow side is the visible one. The first slice, at 15
        // degrees, gives about (-0.39, -0.10, -1).
        const LotVec inward = {-std::cos(tm) * 0.4f, -std::sin(tm) * 0.4f, -1.0f};
        // Each slice takes a twelfth of the patch's width, so the picture goes round the cone
        // once.
        const float u0 = kSfxCone.u0 + (kSfxCone.u1 - kSfxCone.u0) * i / kSides;
        const float u1 = kSfxCone.u0 + (kSfxCone.u1 - kSfxCone.u0) * (i + 1) / kSides;
        POST_QUAD_FACING(&mesh, ring(t0, kCapRadius, apex), ring(t0, kSfxRim, mouth),
                         ring(t1, kSfxRim, mouth), ring(t1, kCapRadius, apex),
                         {u0, kSfxCone.v0, u1, kSfxCone.v1}, inward);
    }
    // The cone ends in an open ring of radius 9. The cap is half a unit wider and one unit nearer
    // the front, so it covers the opening.
    POST_FRONT_DISC(&mesh, {kSfxConeX, kSfxConeY, apex - 1.0f}, kCapRadius + 0.5f, 10, kSfxCap);
    // Two horn speakers on a mast at the back of the roof call across the lot,
    // one to each side.
    const LotVec mast = {46.0f, kSfxTop, 64.0f};
    POST_BEAM(&mesh, mast, {mast.x, kSfxTop + 46.0f, mast.z}, 2.0f, kSfxRimSide);
    // Each horn is built facing the front and then swung about the mast by 0.9 radians, roughly 52
    // degrees, one to each side. The index taken first keeps the turn from moving the mast or the
    // other horn.
    for (const float turn : {0.9f, -0.9f}) {
        const size_t horn = mesh.vertices.size();
        const float y = kSfxTop + 38.0f;
        ADD_FRUSTUM(&mesh, {mast.x, y, mast.z}, LOT_AXIS_Z, -32.0f, 4.0f, 14.0f, 10, 0.0f,
                    2.0f * kPi, kSfxRimSide, false, kSfxRimSide);
        // Closes the horn half a unit inside its mouth at -32, so that the edge stands out a
        // little.
        POST_FRONT_DISC(&mesh, {mast.x, y, mast.z - 31.5f}, 14.0f, 10, kSfxCap);
        ROTATE_PART(&mesh, horn, LOT_AXIS_Y, turn, {mast.x, y, mast.z});
    }
    return POST_MESH_BYTES(mesh, kSfxModel, out);
}

bool DRAW_SFX_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the Sound FX Room texture", kSfxColour)) {
        return false;
    }
    // The front: the speaker's place ringed on the wall, the door right of
    // it, the sign across the top.
    POST_WALL(out, kSfxFront, kSfxColour, 0xFF45307Au, 8.0f, 81u);
    // Radius 40 units against the rim's 34 leaves a band 6 units wide showing round the speaker.
    // It reaches 46 + 40 = 86 units across, past the door's edge at 80, so the door has to be
    // painted after it.
    FILL_SHAPE(out, 0, 0, 224, 146, 0xFF4E3888u, [&](double x, double y) {
        return IN_DISC(x, y, kSfxFront.PixelX(kSfxConeX + 80.0f), kSfxFront.PixelY(kSfxConeY),
                       40.0 * 1.4);
    });
    POST_WALL_DOOR(out, kSfxFront, 80.0f, 112.0f, 56.0f, 0xFF3E2E62u, 120.0f, 48.0f, lit);
    POST_WALL_WINDOW(out, kSfxFront, 126.0f, 22.0f, 152.0f, 62.0f, 0xFFE4DCF4u, lit, 82u);
    const PostSignLook sign = {0xFF2E1E5Au, 0xFFD8C8F8u, 0xFFF0E8FFu, 0xFF70E0FFu};
    if (!POST_SIGN(context, out, kSfxFront, 6.0f, 82.0f, 154.0f, 102.0f, "SOUND FX", 15.0f, sign,
                   lit)) {
        return false;
    }
    // Sides: studded acoustic panels and two windows.
    POST_WALL(out, kSfxSide, kSfxColour, 0xFF45307Au, 8.0f, 83u);
    // Thirteen columns, the last from 176 to 186 units, and three rows whose top edge is at 97, so
    // the panels stay within the 196 by 104 side and above the windows.
    for (float x = 8.0f; x < 190.0f; x += 14.0f) {
        for (float y = 70.0f; y < 98.0f; y += 10.0f) {
            POST_RECT(out, kSfxSide.PixelX(x), kSfxSide.PixelY(y + 7.0f),
                      kSfxSide.PixelX(x + 10.0f), kSfxSide.PixelY(y), 0xFF5E42A0u);
        }
    }
    for (const float x : {30.0f, 130.0f}) {
        POST_WALL_WINDOW(out, kSfxSide, x, 20.0f, x + 34.0f, 56.0f, 0xFFE4DCF4u, lit,
                         84u + static_cast<uint32_t>(x));
    }
    POST_ROOF(out, kSfxRoof, 0xFF48425Au, 0xFF8A70C8u, 85u);
    // The cone: ribbed paper, darker towards its heart (the picture's top is
    // the rim, its bottom the heart).
    for (int32_t y = 0; y < 64; ++y) {
        const double t = y / 63.0;
        uint32_t c = MIX_COLOUR(0xFF3A3A44u, 0xFF101014u, t);
        // Two lighter rows in every eight make the cone's ribs. The surround below replaces the
        // first eight rows completely, ribs included.
        if (y % 8 < 2) {
            c = MIX_COLOUR(c, 0xFF6A6A78u, 0.6);
        }
        if (y < 8) {
            // The rubber surround at the rim, lit blue at work.
            c = lit ? MIX_COLOUR(0xFF8CE8FFu, 0xFF3A6A88u, y / 8.0)
                    : MIX_COLOUR(0xFFB8BCC4u, 0xFF505460u, y / 8.0);
        }
        POST_RECT(out, 224, y, 256, y + 1, c);
    }
    POST_RECT(out, 224, 64, 256, 96, 0xFF18181Cu);
    FILL_SHAPE(out, 224, 64, 256, 96, 0xFF3A3A46u,
               [](double x, double y) { return IN_DISC(x, y, 240, 80, 13); });
    // The small highlight sits up and left of the cap's centre at (240, 80), which makes the flat
    // disc look rounded.
    FILL_SHAPE(out, 224, 64, 256, 96, 0xFFB0B0C0u,
               [](double x, double y) { return IN_DISC(x, y, 235, 75, 4); });
    POST_GRADIENT(out, 224, 96, 256, 112, 0xFFD0D4DCu, 0xFF70747Cu);
    return true;
}

// ---- Sound Unit -------------------------------------------------------------------------------

namespace {

constexpr char kSoundModel[] = "xdata\\z5sound.x";
constexpr float kSoundTop = 80.0f;
constexpr PostArea kSoundFront = {0.0f, 0.0f, 1.6f, 160.0f, 80.0f};
constexpr PostArea kSoundSide = {0.0f, 130.0f, 0.6f, 208.0f, 80.0f};
constexpr PostArea kSoundRoof = {128.0f, 130.0f, 0.5f, 160.0f, 208.0f};
constexpr UvRect kSoundFur = Pixels(2, 182, 62, 210);
constexpr UvRect kSoundPole = Pixels(66, 182, 94, 194);
constexpr UvRect kSoundWeight = Pixels(66, 198, 94, 210);
constexpr uint32_t kSoundColour = 0xFF945096u;

}  // namespace

bool COMPOSE_SOUND_MESH(int32_t, std::vector<uint8_t>* out) {
    LotMesh mesh;
    const UvRect side = POST_AREA_UV_ALL(kSoundSide, kTexture, kTexture);
    // The first 160 units of the side picture hold three whole windows, the last ending at 144;
    // the fourth starts at 164 and is left out.
    const UvRect back = POST_AREA_UV(kSoundSide, 0.0f, 0.0f, 160.0f, kSoundTop, kTexture, kTexture);
    ADD_BOX(&mesh, {-80.0f, 0.0f, -104.0f}, {80.0f, kSoundTop, 104.0f},
            {POST_AREA_UV_ALL(kSoundFront, kTexture, kTexture), back, side, side,
             POST_AREA_UV_ALL(kSoundRoof, kTexture, kTexture)});
    // A stand on three legs holds the boom out over the front; the
    // microphone in its furry windshield hangs from the boom's tip.
    const LotVec foot = {40.0f, kSoundTop, 30.0f};
    const LotVec head = {foot.x, kSoundTop + 56.0f, foot.z};
    for (int32_t k = 0; k < 3; ++k) {
        // The legs stand a third of a turn apart, 26 units from the foot, and meet on the mast 40
        // units above the roof. The first points straight to the back.
        const float a = kPi / 2.0f + 2.0f * kPi * k / 3.0f;
        POST_BEAM(&mesh, {foot.x + 26.0f * std::cos(a), kSoundTop, foot.z + 26.0f * std::sin(a)},
                  {foot.x, kSoundTop + 40.0f, foot.z}, 1.5f, kSoundPole);
    }
    POST_BEAM(&mesh, foot, head, 2.0f, kSoundPole);
    const LotVec tip = {-40.0f, head.y - 24.0f, -66.0f};
    // Carries the line from tip to head on by three tenths of its length, so the boom is one
    // straight beam resting on the mast's top. From tip (-40, 112, -66) and head (40, 136, 30) the
    // tail comes to (64, 143.2, 58.8).
    const LotVec tail = {head.x + (head.x - tip.x) * 0.3f, head.y + (head.y - tip.y) * 0.3f,
                         head.z + (head.z - tip.z) * 0.3f};
    POST_BEAM(&mesh, tail, tip, 2.0f, kSoundPole);
    ADD_BOX(&mesh, {tail.x - 7.0f, tail.y - 7.0f, tail.z - 7.0f},
            {tail.x + 7.0f, tail.y + 7.0f, tail.z + 7.0f}, BOX_UV_ALL(kSoundWeight),
            BOX_WITH_BOTTOM);
    // The windshield: a long furry body tapering at both ends.
    const float micY = tip.y - 16.0f;
    POST_BEAM(&mesh, tip, {tip.x, micY, tip.z}, 1.2f, kSoundPole);
    // Three pieces end to end along x: 10 units widening from 4 to 9, 36 straight, 10 narrowing
    // back to 4. Each begins where the last one ends and with the same radius and number of sides,
    // so there are no gaps.
    ADD_FRUSTUM(&mesh, {tip.x - 28.0f, micY, tip.z}, LOT_AXIS_X, 10.0f, 4.0f, 9.0f, 8, 0.0f,
                2.0f * kPi, kSoundFur, false, kSoundFur);
    ADD_FRUSTUM(&mesh, {tip.x - 18.0f, micY, tip.z}, LOT_AXIS_X, 36.0f, 9.0f, 9.0f, 8, 0.0f,
                2.0f * kPi, kSoundFur, false, kSoundFur);
    ADD_FRUSTUM(&mesh, {tip.x + 18.0f, micY, tip.z}, LOT_AXIS_X, 10.0f, 9.0f, 4.0f, 8, 0.0f,
                2.0f * kPi, kSoundFur, false, kSoundFur);
    return POST_MESH_BYTES(mesh, kSoundModel, out);
}

bool DRAW_SOUND_TEXTURE(const MediaContext& context, int32_t variant, MediaImage* out) {
    const bool lit = variant != 0;
    if (!POST_START_TEXTURE(out, 256, 256, "the Sound Unit texture", kSoundColour)) {
        return false;
    }
    POST_WALL(out, kSoundFront, kSoundColour, 0xFF5A2A62u, 8.0f, 91u);
    POST_FRAME(out, kSoundFront.left, kSoundFront.top, kSoundFront.Right(), kSoundFront.Bottom(),
               2.5, 0xFF5A2A62u);
    // The windows mirror each other about the door, whose middle is at 80 units.
    for (const float x : {12.0f, 110.0f}) {
        POST_WALL_WINDOW(out, kSoundFront, x, 16.0f, x + 38.0f, 48.0f, 0xFFF2DCF0u, lit,
                         92u + static_cast<uint32_t>(x));
    }
    POST_WALL_DOOR(out, kSoundFront, 63.0f, 97.0f, 54.0f, 0xFF5A2A62u, 104.0f, 46.0f, lit);
    const PostSignLook sign = {0xFF3E1844u, 0xFFF0C8F0u, 0xFFFFF0FFu, 0xFFFF90E0u};
    if (!POST_SIGN(context, out, kSoundFront, 22.0f, 57.0f, 138.0f, 78.0f, "SOUND", 16.0f, sign,
                   lit)) {
        return false;
    }
    POST_WALL(out, kSoundSide, kSoundColour, 0xFF5A2A62u, 8.0f, 93u);
    for (int32_t k = 0; k < 4; ++k) {
        const float x = 14.0f + 50.0f * k;
        POST_WALL_WINDOW(out, kSoundSide, x, 22.0f, x + 30.0f, 52.0f, 0xFFF2DCF0u, lit, 94u + k);
    }
    POST_ROOF(out, kSoundRoof, 0xFF4A3E52u, 0xFFB880B8u, 95u);
    // The windshield's grey fur, the black poles, the counterweight.
    POST_RECT(out, 0, 180, 64, 212, 0xFF9C9A98u);
    for (int32_t k = 0; k < 260; ++k) {
        // The second argument, 1, 2 or 3, draws separate numbers for a hair's column, row and
        // shade, so the three do not follow one another.
        const double x = 64.0 * POST_NOISE(k, 1, 97u);
        const double y = 180.0 + 32.0 * POST_NOISE(k, 2, 97u);
        // The bounds cut off hairs that start near the patch's edge. Each runs 2.5 pixels right
        // and 3.5 down, and would otherwise stray into the pole and counterweight patches that
        // begin at column 64.
        POST_SHAPE(
            out, 0, 180, 64, 212, POST_NOISE(k, 3, 97u) < 0.5 ? 0xFFD8D6D0u : 0xFF6A6866u, 0.8,
            [&](double px, double py) { return IN_STROKE(px, py, x, y, x + 2.5, y + 3.5, 0.6); });
    }
    POST_RECT(out, 64, 180, 96, 196, 0xFF202024u);
    POST_RECT(out, 64, 196, 96, 212, 0xFF3A3A42u);
    return true;
}
