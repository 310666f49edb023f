// The development area, in warm browns and oranges: the Scriptwriter's Hut,
// a plank cabin with a stone chimney; the Director's building, two storeys
// under a giant director's chair; the In-development Office, a low office
// carrying the development board's panel on two posts, with the open door
// and the two "in" signs the lot switches on in front of its wall.
#include <cmath>
#include <cstdio>

#include "lot_front.h"

namespace {

// The side in pixels of the picture each of the three buildings here is laid out on; the switched
// slabs have a smaller one and their own SlabUv. Painter and mesh share the patch constants: the
// pixel rectangle says where a face lies in the picture, the unit size how large the painter takes
// that face to be. A box that changes size needs its patch's units changed with it, or doors and
// letters are stretched.
constexpr float kPicture = 256.0f;
constexpr float kPi = 3.14159265f;

UvRect Uv(const FacePatch& patch) {
    return FRONT_UV(patch, kPicture, kPicture);
}

constexpr uint32_t kPlank = 0xFFC07840u;
constexpr uint32_t kPlankJoint = 0xFF5A3418u;
constexpr uint32_t kLog = 0xFF8A5428u;
constexpr uint32_t kShingle = 0xFF74503Au;
constexpr uint32_t kShingleJoint = 0xFF3A281Cu;
constexpr uint32_t kDarkWood = 0xFF4A2C18u;
constexpr uint32_t kCream = 0xFFFFF0D0u;
constexpr uint32_t kStucco = 0xFFE89A58u;
constexpr uint32_t kStuccoLight = 0xFFF4B87Cu;
constexpr uint32_t kBrown = 0xFF5C3420u;
constexpr uint32_t kRoofTar = 0xFF7A6656u;
constexpr uint32_t kFill = 0xFFB07848u;

constexpr WindowLook kLitWindow = {0xFF4A2C18u, 0xFFFFE6A0u, 0xFFE89C3Cu, 0xFF6A4428u, 2, 2};
constexpr WindowLook kStuccoWindow = {0xFF5C3420u, 0xFFD6E4EEu, 0xFF5E7C94u, 0xFFF4E0C4u, 2, 1};

// ---- Scriptwriter's Hut -----------------------------------------------------------

constexpr float kHutWall = 60.0f;
constexpr FacePatch kScriptFront = {0.0f, 0.0f, 200.0f, 56.0f, 200.0f, 60.0f};
constexpr FacePatch kScriptBoard = {0.0f, 58.0f, 184.0f, 78.0f, 184.0f, 20.0f};
constexpr FacePatch kScriptSide = {0.0f, 80.0f, 126.0f, 114.0f, 212.0f, 60.0f};
// 204 along the ridge and 114.1 up the slope: the roof is 226 deep and rises 16, and sqrt(113 *
// 113 + 16 * 16) is 114.1.
constexpr FacePatch kScriptRoof = {130.0f, 80.0f, 256.0f, 144.0f, 204.0f, 114.1f};
constexpr FacePatch kScriptGable = {0.0f, 116.0f, 126.0f, 136.0f, 226.0f, 16.0f};
constexpr FacePatch kScriptDeck = {0.0f, 140.0f, 126.0f, 170.0f, 88.0f, 28.0f};
constexpr FacePatch kScriptStone = {0.0f, 174.0f, 64.0f, 254.0f, 20.0f, 19.0f};
constexpr FacePatch kScriptLog = {68.0f, 174.0f, 92.0f, 254.0f, 6.0f, 60.0f};
// 44 is the way round a barrel of radius 7, and also eleven staves of 4 units, so the pattern
// closes where the patch's ends meet.
constexpr FacePatch kScriptBarrel = {96.0f, 174.0f, 160.0f, 206.0f, 44.0f, 16.0f};
constexpr FacePatch kScriptWater = {96.0f, 210.0f, 128.0f, 242.0f, 14.0f, 14.0f};
constexpr FacePatch kScriptDark = {164.0f, 174.0f, 196.0f, 206.0f, 10.0f, 10.0f};
constexpr FacePatch kScriptSpare = {200.0f, 0.0f, 256.0f, 78.0f, 10.0f, 10.0f};
constexpr FacePatch kScriptSpare2 = {130.0f, 148.0f, 256.0f, 170.0f, 10.0f, 10.0f};
constexpr FacePatch kScriptSpare3 = {132.0f, 210.0f, 256.0f, 256.0f, 10.0f, 10.0f};

// A pencil leaning across the board's end, its point at the bottom.
void PaintPencil(MediaImage* image, const FacePatch& patch, double cx, double cy) {
    // The pencil's axis runs from its point a to its blunt end b, 5 across and 12 up, 13 long. The
    // offsets below lie on that axis: (1.2, 2.9) is about 3.1 from the point and (0.5, 1.2) is 1.3
    // from the other end. The body goes first, then the end, the bare wood and the lead over it,
    // each stroke thinner towards the point.
    const double ax = cx - 2.5, ay = cy - 6.0, bx = cx + 2.5, by = cy + 6.0;
    FRONT_SHAPE(
        image, patch, cx - 6.0, cy - 8.0, cx + 6.0, cy + 8.0, 0xFFE8B020u,
        [&](double x, double y) { return IN_STROKE(x, y, ax + 1.2, ay + 2.9, bx, by, 1.7); });
    FRONT_SHAPE(
        image, patch, cx - 6.0, cy - 8.0, cx + 6.0, cy + 8.0, 0xFFE89890u,
        [&](double x, double y) { return IN_STROKE(x, y, bx - 0.5, by - 1.2, bx, by, 1.7); });
    FRONT_SHAPE(
        image, patch, cx - 6.0, cy - 8.0, cx + 6.0, cy + 8.0, 0xFFE0C090u,
        [&](double x, double y) { return IN_STROKE(x, y, ax, ay, ax + 1.2, ay + 2.9, 1.0); });
    FRONT_SHAPE(
        image, patch, cx - 6.0, cy - 8.0, cx + 6.0, cy + 8.0, 0xFF2A2A2Au,
        [&](double x, double y) { return IN_STROKE(x, y, ax, ay, ax + 0.3, ay + 0.8, 0.6); });
}

// The front goes on in layers, so the order counts: planks, then door and shutters, then windows,
// then what stands in the window. The mesh's sign box hangs before the wall from y 40 up, which is
// why the door's frame stops at 39 and the windows at 34.
bool PaintScriptHut(const MediaContext& context, MediaImage* out) {
    // The front: planks, a door in the middle with the sign board over it,
    // a lamp-lit window each side.
    const FacePatch& f = kScriptFront;
    FRONT_BOARDS(out, f, 6.0, kPlank, kPlankJoint, 51u);
    FRONT_RECT(out, f, 84.0, 0.0, 116.0, 39.0, kDarkWood);
    FRONT_RECT(out, f, 87.0, 0.0, 113.0, 36.0, 0xFF7A4420u);
    for (double x : {92.0, 100.5}) {
        FRONT_RECT(out, f, x, 0.0, x + 0.8, 36.0, kPlankJoint);
    }
    FRONT_RECT(out, f, 89.0, 16.0, 92.0, 18.0, 0xFFE0B040u);
    // Each window is 36 wide, at 24..60 and 140..176, the same distance from both ends of the 200
    // wide face. The green shutters stand 1 unit off the window on either side.
    for (double x : {24.0, 140.0}) {
        FRONT_RECT(out, f, x - 5.0, 10.0, x - 1.0, 34.0, 0xFF2E6A3Au);
        FRONT_RECT(out, f, x + 37.0, 10.0, x + 41.0, 34.0, 0xFF2E6A3Au);
        FRONT_WINDOW(out, f, x, 10.0, x + 36.0, 34.0, kLitWindow);
    }
    // A desk lamp and a page in the left window.
    FRONT_SHAPE(out, f, 30.0, 12.0, 44.0, 26.0, 0xFF3A2A1Au, [](double x, double y) {
        return IN_STROKE(x, y, 34.0, 13.0, 36.0, 21.0, 0.7) ||
               IN_STROKE(x, y, 36.0, 21.0, 41.0, 19.0, 0.7) ||
               (y > 18.0 && y < 21.0 && IN_STROKE(x, y, 40.0, 20.0, 42.0, 18.0, 1.6));
    });
    FRONT_RECT(out, f, 146.0, 12.0, 156.0, 14.0, kCream);
    // The sign: a painted board with a quill at each end.
    const FacePatch& b = kScriptBoard;
    FRONT_FILL(out, b, kDarkWood);
    // A patch inside the patch: the board has one pixel to a unit both ways, so 3 pixels less on
    // each side is also 3 units less, 178 x 14. The dark wood left around it is the frame, and
    // boards 7 high fill the rest in two rows.
    FRONT_BOARDS(out, {b.left + 3.0f, b.top + 3.0f, b.right - 3.0f, b.bottom - 3.0f, 178.0f, 14.0f},
                 7.0, 0xFFF4DEB0u, 0xFFD0B080u, 52u);
    FRONT_RECT(out, b, 0.0, 0.0, 184.0, 1.5, kDarkWood);
    for (double x : {9.0, 175.0}) {
        PaintPencil(out, b, x, 10.0);
    }
    // The name may take 156 of the 184 units, 14..170, which keeps it off the pencils at 9 and
    // 175.
    if (!FRONT_TEXT(context, out, b, "SCRIPTWRITER", 92.0, 10.0, 14.0, 156.0, 0xFF3A1E0Eu)) {
        return false;
    }
    FRONT_BOARDS(out, kScriptSide, 6.0, kPlank, kPlankJoint, 53u);
    for (double x : {40.0, 140.0}) {
        FRONT_WINDOW(out, kScriptSide, x, 12.0, x + 30.0, 34.0, kLitWindow);
    }
    FRONT_SHINGLES(out, kScriptRoof, 9.0, 13.0, kShingle, kShingleJoint, 54u);
    FRONT_BOARDS(out, kScriptGable, 5.0, MIX_COLOUR(kPlank, 0xFF000000u, 0.1), kPlankJoint, 55u);
    FRONT_BOARDS(out, kScriptDeck, 7.0, 0xFFB08058u, kPlankJoint, 56u);
    FRONT_BLOCKS(out, kScriptStone, 3.2, 5.0, 0xFFA09484u, 0xFF5E564Cu, 57u);
    FRONT_GRAIN(out, kScriptStone, 0.15, 58u);
    FRONT_GRADIENT(out, kScriptLog, 0.0, 0.0, 6.0, 60.0, kLog, MIX_COLOUR(kLog, 0xFFFFFFFFu, 0.1));
    FRONT_GRAIN(out, kScriptLog, 0.12, 59u);
    FRONT_FILL(out, kScriptBarrel, 0xFF9A6030u);
    // Each joint starts a stave of 4 units, the last at 40, so the joint at 0 also closes the
    // eleventh stave when the patch goes round the barrel.
    for (int32_t i = 0; i < 11; ++i) {
        FRONT_RECT(out, kScriptBarrel, i * 4.0, 0.0, i * 4.0 + 0.5, 16.0, kPlankJoint);
    }
    for (double y : {2.0, 12.5}) {
        FRONT_RECT(out, kScriptBarrel, 0.0, y, 44.0, y + 1.5, 0xFF3A3A3Au);
    }
    FRONT_FILL(out, kScriptWater, 0xFF2A3A48u);
    FRONT_FILL(out, kScriptDark, 0xFF3A342Eu);
    for (const FacePatch& spare : {kScriptSpare, kScriptSpare2, kScriptSpare3}) {
        FRONT_FILL(out, spare, kFill);
    }
    return true;
}

// ---- Director's -----------------------------------------------------------------

constexpr FacePatch kDirFront = {0.0f, 0.0f, 208.0f, 78.0f, 208.0f, 76.0f};
constexpr FacePatch kDirSide = {0.0f, 86.0f, 128.0f, 138.0f, 224.0f, 76.0f};
// The size of the cornice box, 216 x 232, and not of the walls: the roof is that box's top.
constexpr FacePatch kDirRoof = {132.0f, 86.0f, 256.0f, 146.0f, 216.0f, 232.0f};
constexpr FacePatch kDirCornice = {132.0f, 150.0f, 256.0f, 158.0f, 216.0f, 4.0f};
constexpr FacePatch kDirCanvas = {0.0f, 140.0f, 128.0f, 168.0f, 78.0f, 14.0f};
constexpr FacePatch kDirCanvasPlain = {0.0f, 172.0f, 32.0f, 200.0f, 10.0f, 10.0f};
constexpr FacePatch kDirWood = {36.0f, 172.0f, 68.0f, 200.0f, 10.0f, 10.0f};
constexpr FacePatch kDirTrim = {72.0f, 172.0f, 104.0f, 200.0f, 10.0f, 10.0f};
constexpr FacePatch kDirSpare = {208.0f, 0.0f, 256.0f, 84.0f, 10.0f, 10.0f};
constexpr FacePatch kDirSpare2 = {108.0f, 160.0f, 256.0f, 256.0f, 10.0f, 10.0f};
constexpr FacePatch kDirSpare3 = {0.0f, 204.0f, 108.0f, 256.0f, 10.0f, 10.0f};
constexpr uint32_t kCanvas = 0xFF24201Eu;
constexpr uint32_t kChairWood = 0xFFD8A868u;

// The base strip is painted last, so it stays a flat brown without grain.
void PaintStucco(MediaImage* image, const FacePatch& patch, uint32_t seed) {
    FRONT_GRADIENT(image, patch, 0.0, 0.0, patch.width, patch.height, kStucco, kStuccoLight);
    FRONT_GRAIN(image, patch, 0.1, seed);
    FRONT_RECT(image, patch, 0.0, 0.0, patch.width, 4.0, kBrown);
}

// Wall heights must agree with the mesh: the door's frame ends at 35, where BUILD_DIRECTORS_HOUSE
// puts the underside of the canopy, and the canopy's top at 38 meets the foot of the name band.
// False when either of the two texts cannot be set, with the rest of the picture unpainted.
bool PaintDirectors(const MediaContext& context, MediaImage* out) {
    const FacePatch& f = kDirFront;
    PaintStucco(out, f, 61u);
    // Ground floor: the door in the middle, two windows each side.
    for (double x : {10.0, 50.0, 136.0, 176.0}) {
        FRONT_WINDOW(out, f, x, 9.0, x + 22.0, 29.0, kStuccoWindow);
    }
    FRONT_RECT(out, f, 86.0, 0.0, 122.0, 35.0, kBrown);
    FRONT_RECT(out, f, 89.0, 0.0, 119.0, 33.0, 0xFF8A4A26u);
    FRONT_RECT(out, f, 103.4, 0.0, 104.6, 33.0, kBrown);
    for (double x : {92.0, 107.0}) {
        FRONT_RECT(out, f, x, 19.0, x + 9.0, 30.0, 0xFFD6E4EEu);
    }
    // The band between the storeys names the building; a clapperboard at each end.
    FRONT_RECT(out, f, 0.0, 38.0, 208.0, 57.0, kBrown);
    FRONT_RECT(out, f, 0.0, 38.0, 208.0, 39.5, 0xFFE8C078u);
    FRONT_RECT(out, f, 0.0, 55.5, 208.0, 57.0, 0xFFE8C078u);
    for (double x : {20.0, 188.0}) {
        FRONT_RECT(out, f, x - 9.0, 41.0, x + 9.0, 50.0, 0xFF202020u);
        // Slanting stripes, 2.25 light and 2.25 dark. Adding 9 makes the distance start at 0 on
        // the left edge, so fmod never sees a negative number, and the 18 units hold four pairs.
        // The stripes lean left by 0.8 for each unit up, 3.6 over the height of the clapper.
        FRONT_SHAPE(out, f, x - 9.0, 50.0, x + 9.0, 54.5, 0xFFF0F0F0u, [&](double px, double py) {
            return std::fmod(px - x + 9.0 + (py - 50.0) * 0.8, 4.5) < 2.25;
        });
        FRONT_RECT(out, f, x - 7.0, 43.5, x + 7.0, 44.5, 0xFFF0F0F0u);
    }
    // At most 140 wide, 34..174, so the name stays between the clapperboards, which end at 29 and
    // begin at 179.
    if (!FRONT_TEXT(context, out, f, "DIRECTOR", 104.0, 47.5, 14.5, 140.0, kCream)) {
        return false;
    }
    // The upper floor.
    for (double x : {10.0, 50.0, 93.0, 136.0, 176.0}) {
        FRONT_WINDOW(out, f, x, 60.0, x + 22.0, 72.0, kStuccoWindow);
    }
    PaintStucco(out, kDirSide, 62u);
    FRONT_RECT(out, kDirSide, 0.0, 38.0, 224.0, 57.0, kBrown);
    for (double y : {9.0, 60.0}) {
        // The two rows have the heights of the front's windows, 9..29 on the ground floor and
        // 60..72 above, and the brown band at 38..57 also carries on from the front.
        for (int32_t i = 0; i < 5; ++i) {
            const double x = 14.0 + 42.0 * i;
            FRONT_WINDOW(out, kDirSide, x, y, x + 22.0, y + (y < 20.0 ? 20.0 : 12.0),
                         kStuccoWindow);
        }
    }
    FRONT_FILL(out, kDirRoof, kRoofTar);
    FRONT_GRAIN(out, kDirRoof, 0.14, 63u);
    FRONT_FILL(out, kDirCornice, 0xFFF0D8B0u);
    // The chair's back reads from the front as well as from behind.
    FRONT_FILL(out, kDirCanvas, kCanvas);
    if (!FRONT_TEXT(context, out, kDirCanvas, "DIRECTOR", 39.0, 7.0, 8.0, 70.0, 0xFFFFFFFFu)) {
        return false;
    }
    FRONT_FILL(out, kDirCanvasPlain, kCanvas);
    FRONT_FILL(out, kDirWood, kChairWood);
    FRONT_GRAIN(out, kDirWood, 0.1, 64u);
    FRONT_FILL(out, kDirTrim, 0xFFF0D8B0u);
    for (const FacePatch& spare : {kDirSpare, kDirSpare2, kDirSpare3}) {
        FRONT_FILL(out, spare, kFill);
    }
    return true;
}

// ---- In-development Office ----------------------------------------------------------

constexpr FacePatch kOfficeFront = {0.0f, 0.0f, 256.0f, 74.0f, 336.0f, 96.0f};
constexpr FacePatch kOfficeSide = {0.0f, 76.0f, 128.0f, 134.0f, 208.0f, 96.0f};
constexpr FacePatch kOfficeRoof = {132.0f, 76.0f, 256.0f, 152.0f, 336.0f, 208.0f};
// The panel is squeezed more one way than the other: 2.5 units to a pixel across and 3.5 down. Its
// frame of 8 units comes to about 3 pixels at the sides and 2 at the top and bottom.
constexpr FacePatch kOfficePanel = {0.0f, 136.0f, 112.0f, 256.0f, 280.0f, 420.0f};
constexpr FacePatch kOfficeEdge = {116.0f, 156.0f, 148.0f, 188.0f, 10.0f, 10.0f};
// 550 is the length of a post, from the roof at 96 to 646, 4 below the panel's top.
constexpr FacePatch kOfficePost = {116.0f, 192.0f, 148.0f, 256.0f, 12.0f, 550.0f};
constexpr FacePatch kOfficeMetal = {152.0f, 156.0f, 184.0f, 188.0f, 40.0f, 16.0f};
constexpr FacePatch kOfficeGlass = {188.0f, 156.0f, 220.0f, 188.0f, 40.0f, 40.0f};
constexpr FacePatch kOfficeSpare = {152.0f, 192.0f, 256.0f, 256.0f, 10.0f, 10.0f};
constexpr FacePatch kOfficeSpare2 = {224.0f, 156.0f, 256.0f, 188.0f, 10.0f, 10.0f};
constexpr uint32_t kOfficeWall = 0xFFE0A060u;
// A dark board face: the board's title is white, its icons and squares light.
constexpr uint32_t kPanelFace = 0xFF2F4A3Au;

// The development board's panel in lot coordinates, where the board's
// pieces stand in front of it (at z 520), and its two posts.
constexpr float kPanelLotX0 = 2670.0f, kPanelLotX1 = 2950.0f;
constexpr float kPanelY0 = 230.0f, kPanelY1 = 650.0f;
// 4 behind the pieces at z 520. The panel must stay behind them, since a face at the same depth
// would flicker through.
constexpr float kPanelLotFaceZ = 524.0f;
constexpr float kPanelDepth = 10.0f;
constexpr float kPostLotX[] = {2692.0f, 2932.0f};
constexpr float kOfficeHeight = 96.0f;

// Where a switched model stands on the office's front, in face units (x
// from the wall's left end, y up): the closed door and the unlit signs are
// painted exactly under the models the lot switches on.
struct FrontPlace {
    double x0, y0, x1, y1;
};

bool PlaceOnFront(const char* model, FrontPlace* place) {
    // Both the office and the slab come from the lot's tables, so a door or sign moved there moves
    // in the painting as well. When either is not found the place is left as it was, and the
    // caller must stop.
    const LotBuilding* office = FIND_LOT_BUILDING("xdata\\z2status.x");
    const LotSwitchedModel* slab = FIND_LOT_SWITCHED_MODEL(model);
    if (office == nullptr || slab == nullptr) {
        std::fprintf(stderr, "mediagen: the office has no %s\n", model);
        return false;
    }
    // The slab's x is its middle and its y its lower edge. A slab 40 wide whose middle is 60 past
    // the office's x0 gives 60 - 20 = 40, so it covers x 40..80 of the face.
    const double left = slab->x - slab->width / 2.0 - office->x0;
    *place = {left, slab->y, left + slab->width, slab->y + slab->height};
    return true;
}

// The "in" signs are 20 high, so their letters cannot reach the 14 of the
// building signs; 11 leaves the casing its rim.
constexpr double kInSignLetters = 11.0;

// An "in" sign's casing and glass: lit it glows, unlit its letters are dim.
bool PaintInSign(const MediaContext& context, MediaImage* image, const FacePatch& patch,
                 const FrontPlace& place, const char* text, bool lit) {
    // The same code paints the unlit sign at its place on the wall and the lit one over the whole
    // of a slab's patch. Measuring from the place's corners keeps casing and letters in step, so
    // nothing seems to jump when the slab covers the painted sign.
    const double x0 = place.x0, y0 = place.y0, x1 = place.x1, y1 = place.y1;
    const double width = x1 - x0;
    FRONT_RECT(image, patch, x0, y0, x1, y1, 0xFF2A1C14u);
    if (lit) {
        FRONT_GRADIENT(image, patch, x0 + 2.0, y0 + 2.0, x1 - 2.0, y1 - 2.0, 0xFFB83C10u,
                       0xFFE8701Cu);
        // A brighter ellipse behind the letters, 0.45 of the width and 0.35 of the height each
        // way. On the 80 x 20 slab that is 36 by 7 units about (40, 10), well inside the glass.
        FRONT_SHAPE(image, patch, x0 + 2.0, y0 + 2.0, x1 - 2.0, y1 - 2.0, 0xFFFFA040u,
                    [&](double x, double y) {
                        const double dx = (x - (x0 + x1) / 2.0) / (width * 0.45);
                        const double dy = (y - (y0 + y1) / 2.0) / ((y1 - y0) * 0.35);
                        return dx * dx + dy * dy < 1.0;
                    });
        // The letters get an edge because the glow behind them is almost as light as they are. At
        // 11 high on a 20 high sign they cover 4.5..15.5, and with 0.8 of edge 3.7..16.3, still
        // within the glass at 2..18.
        return FRONT_TEXT_EDGED(context, image, patch, text, (x0 + x1) / 2.0, (y0 + y1) / 2.0,
                                kInSignLetters, width - 7.0, 0xFFFFFCE8u, 0xFF8A2A08u, 0.8);
    }
    FRONT_RECT(image, patch, x0 + 2.0, y0 + 2.0, x1 - 2.0, y1 - 2.0, 0xFF3E2A20u);
    return FRONT_TEXT(context, image, patch, text, (x0 + x1) / 2.0, (y0 + y1) / 2.0, kInSignLetters,
                      width - 7.0, 0xFF6E5040u);
}

bool PaintOffice(const MediaContext& context, MediaImage* out) {
    const FacePatch& f = kOfficeFront;
    FRONT_GRADIENT(out, f, 0.0, 0.0, 336.0, 96.0, kOfficeWall,
                   MIX_COLOUR(kOfficeWall, 0xFFFFFFFFu, 0.25));
    FRONT_GRAIN(out, f, 0.08, 71u);
    FRONT_RECT(out, f, 0.0, 0.0, 336.0, 4.0, kBrown);
    FRONT_RECT(out, f, 0.0, 92.0, 336.0, 96.0, 0xFFF4E0C0u);
    // The closed door, which the open, lit one covers when someone is in.
    FrontPlace door, writer, director;
    // The places are looked up before the door is painted, since its rectangles come from them.
    // The first one that is missing ends the function, and PlaceOnFront has already said which.
    if (!PlaceOnFront("xdata\\z2door.x", &door) || !PlaceOnFront("xdata\\z2statusS.x", &writer) ||
        !PlaceOnFront("xdata\\z2statusD.x", &director)) {
        return false;
    }
    // The door is painted from the ground and not from door.y0, so no wall shows beneath it. Each
    // smaller rectangle leaves an edge of the one before: 3 units of frame, then 4 of leaf round
    // the two panels. On a door 64 high the upper panel runs from 34 to 56.
    FRONT_RECT(out, f, door.x0, 0.0, door.x1, door.y1, kBrown);
    FRONT_RECT(out, f, door.x0 + 3.0, 0.0, door.x1 - 3.0, door.y1 - 3.0, 0xFF7A4222u);
    FRONT_RECT(out, f, door.x0 + 7.0, 34.0, door.x1 - 7.0, door.y1 - 8.0, 0xFF9A5A32u);
    FRONT_RECT(out, f, door.x0 + 7.0, 8.0, door.x1 - 7.0, 28.0, 0xFF9A5A32u);
    FRONT_RECT(out, f, door.x1 - 9.0, 30.0, door.x1 - 5.0, 33.0, 0xFFE8C060u);
    FRONT_WINDOW(out, f, 8.0, 12.0, 36.0, 40.0, kStuccoWindow);
    FRONT_WINDOW(out, f, 8.0, 52.0, 36.0, 80.0, kStuccoWindow);
    for (int32_t i = 0; i < 5; ++i) {
        const double x = 100.0 + 46.0 * i;
        FRONT_WINDOW(out, f, x, 8.0, x + 34.0, 32.0, kStuccoWindow);
    }
    // The name on a brown band over the windows.
    FRONT_RECT(out, f, 94.0, 38.0, 332.0, 64.0, kBrown);
    FRONT_RECT(out, f, 95.5, 39.5, 330.5, 62.5, 0xFF6E3E22u);
    // The band spans 94..332, so its middle is 213, and 226 of text leaves a margin of 6 at each
    // end. The signs come after the wall and are painted dark here; the lit ones are models of
    // their own. A text that cannot be set ends the painting.
    if (!FRONT_TEXT(context, out, f, "IN DEVELOPMENT", 213.0, 51.0, 15.0, 226.0, kCream) ||
        !PaintInSign(context, out, f, writer, "WRITER IN", false) ||
        !PaintInSign(context, out, f, director, "DIRECTOR IN", false)) {
        return false;
    }
    FRONT_GRADIENT(out, kOfficeSide, 0.0, 0.0, 208.0, 96.0, kOfficeWall,
                   MIX_COLOUR(kOfficeWall, 0xFFFFFFFFu, 0.25));
    FRONT_GRAIN(out, kOfficeSide, 0.08, 72u);
    FRONT_RECT(out, kOfficeSide, 0.0, 0.0, 208.0, 4.0, kBrown);
    FRONT_RECT(out, kOfficeSide, 0.0, 92.0, 208.0, 96.0, 0xFFF4E0C0u);
    // Windows 28 wide every 48: the first begins at 18 and the last ends at 190, 18 short of the
    // 208 wide face.
    for (int32_t i = 0; i < 4; ++i) {
        FRONT_WINDOW(out, kOfficeSide, 18.0 + 48.0 * i, 24.0, 46.0 + 48.0 * i, 56.0, kStuccoWindow);
    }
    FRONT_FILL(out, kOfficeRoof, kRoofTar);
    FRONT_GRAIN(out, kOfficeRoof, 0.14, 73u);
    FRONT_RECT(out, kOfficeRoof, 0.0, 0.0, 336.0, 5.0, 0xFFF4E0C0u);
    FRONT_RECT(out, kOfficeRoof, 0.0, 203.0, 336.0, 208.0, 0xFFF4E0C0u);
    FRONT_RECT(out, kOfficeRoof, 0.0, 0.0, 5.0, 208.0, 0xFFF4E0C0u);
    FRONT_RECT(out, kOfficeRoof, 331.0, 0.0, 336.0, 208.0, 0xFFF4E0C0u);
    // The board's face stays plain and light under its pieces, in a wooden frame.
    const FacePatch& p = kOfficePanel;
    FRONT_FILL(out, p, kPanelFace);
    // Much weaker than the 0.08 on the walls, so the ground stays even behind the board's pieces.
    // The frame follows and has no grain.
    FRONT_GRAIN(out, p, 0.03, 74u);
    FRONT_RECT(out, p, 0.0, 0.0, 280.0, 8.0, kDarkWood);
    FRONT_RECT(out, p, 0.0, 412.0, 280.0, 420.0, kDarkWood);
    FRONT_RECT(out, p, 0.0, 0.0, 8.0, 420.0, kDarkWood);
    FRONT_RECT(out, p, 272.0, 0.0, 280.0, 420.0, kDarkWood);
    FRONT_FILL(out, kOfficeEdge, kDarkWood);
    FRONT_GRADIENT(out, kOfficePost, 0.0, 0.0, 12.0, 550.0, 0xFF6A4A34u, 0xFF7E5A40u);
    FRONT_RECT(out, kOfficePost, 0.0, 0.0, 2.0, 550.0, 0xFF4A3020u);
    FRONT_FILL(out, kOfficeMetal, 0xFFB8B4AEu);
    // Eight dark slots of 2 units at steps of 4.5, the last ending at 36.5 of 40. The skylight's
    // sides take this patch too, pressed from 16 units of height into 4.
    for (int32_t i = 0; i < 8; ++i) {
        FRONT_RECT(out, kOfficeMetal, 3.0 + 4.5 * i, 3.0, 5.0 + 4.5 * i, 13.0, 0xFF6E6A66u);
    }
    FRONT_FILL(out, kOfficeGlass, 0xFF8AA8C0u);
    FRONT_RECT(out, kOfficeGlass, 0.0, 19.0, 40.0, 21.0, 0xFFD0D0D0u);
    FRONT_RECT(out, kOfficeGlass, 19.0, 0.0, 21.0, 40.0, 0xFFD0D0D0u);
    FRONT_FILL(out, kOfficeSpare, kFill);
    FRONT_FILL(out, kOfficeSpare2, kFill);
    return true;
}

// ---- The switched slabs ------------------------------------------------------------

// Where a switched model's front face maps in its 128 x 64 picture, and the
// strip its edges take.
constexpr float kSlabPictureWidth = 128.0f;
constexpr float kSlabPictureHeight = 64.0f;
// 40 units on 96 pixels across and 64 on 64 down: a unit is 2.4 pixels wide but 1 high. The
// painter works in units, so the door keeps its shape on the model.
constexpr FacePatch kDoorFront = {0.0f, 0.0f, 96.0f, 64.0f, 40.0f, 64.0f};
constexpr FacePatch kDoorEdge = {100.0f, 0.0f, 128.0f, 64.0f, 2.0f, 64.0f};
constexpr FacePatch kSignFront = {0.0f, 0.0f, 128.0f, 48.0f, 80.0f, 20.0f};
constexpr FacePatch kSignEdge = {0.0f, 52.0f, 128.0f, 64.0f, 80.0f, 2.0f};

// The slabs need this and not Uv, which would divide by 256 and reach just a corner of their
// picture.
UvRect SlabUv(const FacePatch& patch) {
    return FRONT_UV(patch, kSlabPictureWidth, kSlabPictureHeight);
}

}  // namespace

// The hut faces -z, with its walls at -100..112 and the deck in the 28 units before them. The
// deck's back lies against the wall and is left out; the walls and the corner logs have no top
// because the roof covers them.
void BUILD_SCRIPT_HUT(const LotBuilding& building, LotMesh* mesh) {
    const float hd = building.Depth() / 2.0f;  // 128
    const UvRect log = Uv(kScriptLog);
    const UvRect stone = Uv(kScriptStone);
    const UvRect dark = Uv(kScriptDark);
    ADD_BOX(mesh, {-44.0f, 0.0f, -hd}, {44.0f, 5.0f, -100.0f},
            {Uv(kScriptDeck), log, log, log, Uv(kScriptDeck)}, BOX_NO_BACK);
    const UvRect side = Uv(kScriptSide);
    ADD_BOX(mesh, {-100.0f, 0.0f, -100.0f}, {100.0f, kHutWall, 112.0f},
            {Uv(kScriptFront), side, side, side, dark}, BOX_NO_TOP);
    // A log 6 units square centred on each corner of the walls, so it stands out 3 both ways and
    // hides where the plank patches meet.
    for (float x : {-100.0f, 100.0f}) {
        for (float z : {-100.0f, 112.0f}) {
            ADD_BOX(mesh, {x - 3.0f, 0.0f, z - 3.0f}, {x + 3.0f, kHutWall, z + 3.0f},
                    BOX_UV_ALL(log), BOX_NO_TOP);
        }
    }
    // The flag turns the ridge along x, unlike the pediment of the Awards hall, so the slopes face
    // front and back and the gables the sides. Eaves at -104 and 122 put the ridge at z 9 and y
    // 76, where the dark beam lies.
    ADD_PRISM_ROOF(mesh, -102.0f, 102.0f, -104.0f, 122.0f, kHutWall, 16.0f, true, Uv(kScriptRoof),
                   Uv(kScriptGable));
    FRONT_BEAM(mesh, {-103.0f, kHutWall + 16.0f, 9.0f}, {103.0f, kHutWall + 16.0f, 9.0f}, 3.0f,
               dark);
    // The sign hangs over the door, in front of the eave.
    ADD_BOX(mesh, {-92.0f, 40.0f, -107.0f}, {92.0f, kHutWall, -104.0f},
            {Uv(kScriptBoard), dark, dark, dark, dark}, BOX_WITH_BOTTOM);
    // The stone chimney through the front slope, and a rain barrel at the front corner.
    ADD_BOX(mesh, {46.0f, 58.0f, -58.0f}, {66.0f, 77.0f, -40.0f},
            {stone, stone, stone, stone, dark});
    // The cap stands out 2 units round the chimney, so it has an underside. The chimney itself
    // starts at y 58, below the roof, whose slope is at about 66 to 69 there, so no gap shows at
    // its foot.
    ADD_BOX(mesh, {44.0f, 77.0f, -60.0f}, {68.0f, 80.0f, -38.0f}, BOX_UV_ALL(dark),
            BOX_WITH_BOTTOM);
    // At z -113 with radius 7 the barrel ends at -106, clear of the corner log at -103. Its cap is
    // the water.
    ADD_FRUSTUM(mesh, {-86.0f, 0.0f, -113.0f}, LOT_AXIS_Y, 16.0f, 7.0f, 7.0f, 8, 0.0f, 2.0f * kPi,
                Uv(kScriptBarrel), true, Uv(kScriptWater));
}

bool DRAW_SCRIPT_HUT(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintScriptHut(context, out)) {
        return false;
    }
    // Done when the painting is complete, as it copies the edge pixels. The front ends at row 56
    // and the board starts at 58, so one pixel each just fills the gap; a wider bleed would run
    // into the neighbour.
    for (const FacePatch& patch :
         {kScriptFront, kScriptBoard, kScriptSide, kScriptRoof, kScriptGable}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}

void BUILD_DIRECTORS_HOUSE(const LotBuilding& building, LotMesh* mesh) {
    (void)building;
    const UvRect trim = Uv(kDirTrim);
    const UvRect side = Uv(kDirSide);
    // The sizes are fixed to match the patches and do not follow the building's table entry, so a
    // change there has to be made here by hand. The top is left out because the cornice box closes
    // it.
    ADD_BOX(mesh, {-104.0f, 0.0f, -112.0f}, {104.0f, 76.0f, 112.0f},
            {Uv(kDirFront), side, side, side, trim}, BOX_NO_TOP);
    const UvRect cornice = Uv(kDirCornice);
    ADD_BOX(mesh, {-108.0f, 76.0f, -116.0f}, {108.0f, 80.0f, 116.0f},
            {cornice, cornice, cornice, cornice, Uv(kDirRoof)}, BOX_WITH_BOTTOM);
    // The canopy over the door hangs in the air, so it has an underside; the doorstep below rests
    // on the ground and has none.
    ADD_BOX(mesh, {-22.0f, 35.0f, -124.0f}, {22.0f, 38.0f, -112.0f}, BOX_UV_ALL(trim),
            BOX_NO_BACK | BOX_WITH_BOTTOM);
    ADD_BOX(mesh, {-20.0f, 0.0f, -120.0f}, {20.0f, 3.0f, -112.0f}, BOX_UV_ALL(trim), BOX_NO_BACK);
    // The giant director's chair, facing the front: crossed legs each side,
    // a canvas seat between side rails, armrests, and the canvas back.
    constexpr float y0 = 80.0f, zf = -96.0f, zb = -42.0f;
    const UvRect wood = Uv(kDirWood);
    const UvRect canvas = Uv(kDirCanvasPlain);
    // Where the chair's vertices begin. The turn at the end takes each vertex from here on, so the
    // chair must stay the last thing added, or what follows it would turn too. It turns by 0.45
    // radian, about 26 degrees, round its middle at z -69. The armrest's corner, 43.5 across and
    // 29 forward, then comes to z -114, still over the roof that ends at -116.
    const size_t chair = mesh->vertices.size();
    for (float x : {-40.0f, 40.0f}) {
        // Which side of the chair this is: it shifts the armrest 1 unit outward, to the left at x
        // -40 and to the right at x 40.
        const float s = x < 0.0f ? -1.0f : 1.0f;
        // The two legs of a side run between the same corners and cross halfway, from the roof up
        // to 17, inside the seat rail at 15..20 that hides their upper ends.
        FRONT_BEAM(mesh, {x, y0, zf}, {x, y0 + 17.0f, zb}, 4.0f, wood);
        FRONT_BEAM(mesh, {x, y0, zb}, {x, y0 + 17.0f, zf}, 4.0f, wood);
        ADD_BOX(mesh, {x - 2.5f, y0 + 15.0f, zf}, {x + 2.5f, y0 + 20.0f, zb}, BOX_UV_ALL(wood),
                BOX_WITH_BOTTOM);
        ADD_BOX(mesh, {x - 2.0f, y0 + 20.0f, zf}, {x + 2.0f, y0 + 30.0f, zf + 4.0f},
                BOX_UV_ALL(wood), BOX_NO_TOP);
        ADD_BOX(mesh, {x - 2.5f + s * 1.0f, y0 + 30.0f, zf - 2.0f},
                {x + 2.5f + s * 1.0f, y0 + 33.0f, zb - 8.0f}, BOX_UV_ALL(wood), BOX_WITH_BOTTOM);
        ADD_BOX(mesh, {x - 2.5f, y0 + 20.0f, zb - 5.0f}, {x + 2.5f, y0 + 40.0f, zb},
                BOX_UV_ALL(wood));
    }
    ADD_BOX(mesh, {-38.0f, y0 + 16.0f, zf + 2.0f}, {38.0f, y0 + 18.5f, zb - 2.0f},
            BOX_UV_ALL(canvas), BOX_WITH_BOTTOM);
    // The first two rectangles are front and back, so the name is on both; the plain canvas takes
    // the other faces. At 39 each way the cloth ends inside the posts, which begin at 37.5, so
    // there is no gap.
    ADD_BOX(mesh, {-39.0f, y0 + 23.0f, zb - 4.0f}, {39.0f, y0 + 37.0f, zb - 1.5f},
            {Uv(kDirCanvas), Uv(kDirCanvas), canvas, canvas, canvas}, BOX_WITH_BOTTOM);
    // Turned a little, so its crossed legs show from the front as well.
    ROTATE_PART(mesh, chair, LOT_AXIS_Y, 0.45f, {0.0f, y0, (zf + zb) / 2.0f});
}

bool DRAW_DIRECTORS_HOUSE(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintDirectors(context, out)) {
        return false;
    }
    // The small patches of one plain colour go without; the large ones with detail are bled after
    // painting.
    for (const FacePatch& patch : {kDirFront, kDirSide, kDirRoof, kDirCanvas}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}

// The office and its roof pieces are placed around the centre, but the board is fixed in the lot,
// since other pieces stand before it. Were the office moved in the table, its walls would move and
// the board would not.
void BUILD_DEVELOPMENT_OFFICE(const LotBuilding& building, LotMesh* mesh) {
    const float hw = building.Width() / 2.0f;  // 168
    const float hd = building.Depth() / 2.0f;  // 104
    const UvRect side = Uv(kOfficeSide);
    ADD_BOX(mesh, {-hw, 0.0f, -hd}, {hw, kOfficeHeight, hd},
            {Uv(kOfficeFront), side, side, side, Uv(kOfficeRoof)});
    // A cooling unit and a skylight on the roof.
    const UvRect metal = Uv(kOfficeMetal);
    ADD_BOX(mesh, {80.0f, kOfficeHeight, 30.0f}, {120.0f, kOfficeHeight + 16.0f, 70.0f},
            {metal, metal, metal, metal, Uv(kOfficeGlass)});
    ADD_BOX(mesh, {-60.0f, kOfficeHeight, 20.0f}, {-20.0f, kOfficeHeight + 4.0f, 60.0f},
            {metal, metal, metal, metal, Uv(kOfficeGlass)});
    // The development board: two posts on the roof holding the panel high
    // over the office, its face towards the paths.
    const float cx = building.CentreX();
    // From lot z to the mesh's own z. The panel's face is at faceZ, its back 10 further from the
    // front, and the posts start there, so panel and posts touch but do not cut into each other.
    const float faceZ = kPanelLotFaceZ - building.CentreZ();
    const float backZ = faceZ + kPanelDepth;
    const UvRect post = Uv(kOfficePost);
    for (float lotX : kPostLotX) {
        const float x = lotX - cx;
        // The posts stand on the roof and stop 4 below the panel's top edge, so from the front
        // they do not show above it; their open tops are behind the panel.
        ADD_BOX(mesh, {x - 6.0f, kOfficeHeight, backZ}, {x + 6.0f, kPanelY1 - 4.0f, backZ + 12.0f},
                BOX_UV_ALL(post), BOX_NO_TOP);
    }
    const UvRect edge = Uv(kOfficeEdge);
    // It hangs well above the roof, from y 230 to 650, so the underside is in view and is built.
    ADD_BOX(mesh, {kPanelLotX0 - cx, kPanelY0, faceZ}, {kPanelLotX1 - cx, kPanelY1, backZ},
            {Uv(kOfficePanel), edge, edge, edge, edge}, BOX_WITH_BOTTOM);
}

bool DRAW_DEVELOPMENT_OFFICE(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintOffice(context, out)) {
        return false;
    }
    for (const FacePatch& patch : {kOfficeFront, kOfficeSide, kOfficeRoof, kOfficePanel}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}

void BUILD_OFFICE_SLAB(const LotSwitchedModel& model, int32_t sign, LotMesh* mesh) {
    // Any negative sign means the door. Both "in" signs get the same mesh, and their texts differ
    // only in the picture DRAW_IN_SIGN makes.
    const bool door = sign < 0;
    const UvRect front = SlabUv(door ? kDoorFront : kSignFront);
    const UvRect edge = SlabUv(door ? kDoorEdge : kSignEdge);
    const float hw = model.width / 2.0f;
    // The origin is the middle of the front face's lower edge, with the slab's depth behind it,
    // which agrees with how PlaceOnFront reads x and y. The door stands on the ground and needs no
    // underside; a sign hangs and does.
    ADD_BOX(mesh, {-hw, 0.0f, 0.0f}, {hw, model.height, model.depth},
            {front, edge, edge, edge, edge}, door ? 0u : BOX_WITH_BOTTOM);
}

// There is no text to set, so the context is not needed and the result is true each time.
bool DRAW_OPEN_DOOR(const MediaContext& context, MediaImage* out) {
    (void)context;
    CLEAR_PICTURE(out, kDarkWood);
    const FacePatch& f = kDoorFront;
    // Warm light from inside, brightest low in the middle, the door leaf
    // swung in against the left of the frame.
    FRONT_GRADIENT(out, f, 0.0, 0.0, 40.0, 64.0, 0xFFFFF2C0u, 0xFFF0A040u);
    // An ellipse about (22, 18) reaching 13 across and 30 up and down, so it ends at y 48 and is
    // cut off at the floor.
    FRONT_SHAPE(out, f, 3.0, 0.0, 37.0, 61.0, 0xFFFFFCEAu, [](double x, double y) {
        const double dx = (x - 22.0) / 13.0;
        const double dy = (y - 18.0) / 30.0;
        return dx * dx + dy * dy < 1.0;
    });
    // The leaf narrows away from its hinge as if seen at an angle: at x 3 it is the full 61 high,
    // and at x 14 the slant of 11 * 0.35 = 3.85 comes off at both top and bottom.
    FRONT_SHAPE(out, f, 3.0, 0.0, 14.0, 61.0, 0xFF6A3A1Cu, [](double x, double y) {
        const double slant = (x - 3.0) * 0.35;
        return y > slant && y < 61.0 - slant;
    });
    // The leaf's panel follows the same slant 4 units further in, so its edges run along with
    // those of the leaf.
    FRONT_SHAPE(out, f, 3.0, 0.0, 14.0, 61.0, 0xFF8A4E28u, [](double x, double y) {
        const double slant = (x - 3.0) * 0.35;
        return x > 5.0 && x < 12.0 && y > slant + 4.0 && y < 57.0 - slant;
    });
    // A desk and a chair silhouetted in the light, a lamp on the desk.
    FRONT_RECT(out, f, 18.0, 18.0, 36.0, 21.0, 0xFF7A4A26u);
    FRONT_RECT(out, f, 20.0, 0.0, 22.0, 18.0, 0xFF7A4A26u);
    FRONT_RECT(out, f, 32.0, 0.0, 34.0, 18.0, 0xFF7A4A26u);
    FRONT_SHAPE(out, f, 26.0, 21.0, 34.0, 32.0, 0xFF5A3418u, [](double x, double y) {
        return IN_STROKE(x, y, 28.0, 21.0, 29.0, 28.0, 0.6) ||
               (y > 27.0 && y < 31.0 && std::fabs(x - 30.5) < 3.0 - (y - 27.0) * 0.5);
    });
    // The frame comes last, 3 units wide, and gives the light and the leaf a clean edge.
    FRONT_RECT(out, f, 0.0, 0.0, 3.0, 64.0, kDarkWood);
    FRONT_RECT(out, f, 37.0, 0.0, 40.0, 64.0, kDarkWood);
    FRONT_RECT(out, f, 0.0, 61.0, 40.0, 64.0, kDarkWood);
    FRONT_FILL(out, kDoorEdge, kBrown);
    return true;
}

bool DRAW_IN_SIGN(const MediaContext& context, int32_t sign, MediaImage* out) {
    CLEAR_PICTURE(out, 0xFF2A1C14u);
    // 0 is the writer and any other value the director. The words must be the same as those
    // PaintOffice puts on the wall, or the text would change when the sign lights up.
    const char* text = sign == 0 ? "WRITER IN" : "DIRECTOR IN";
    // The sign's place is the whole patch, from the origin to 80 x 20, so the casing reaches the
    // slab's edges.
    const FrontPlace whole = {0.0, 0.0, kSignFront.width, kSignFront.height};
    if (!PaintInSign(context, out, kSignFront, whole, text, true)) {
        return false;
    }
    FRONT_FILL(out, kSignEdge, 0xFF2A1C14u);
    return true;
}
