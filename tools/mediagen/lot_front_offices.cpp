// Two front buildings: the Current Position office, a stepped block with
// three rising bars on its top, and the News Stand, a kiosk under a striped
// awning with racks of papers before it. Blue-grey, as the front area is.
#include "lot_front.h"

namespace {

// Side of the square picture in pixels. The patch rectangles below stay within 0 to 256, and Uv
// uses this one number for both width and height.
constexpr float kPicture = 256.0f;

// Painting and mesh building share the same FacePatch constants, and this turns a patch's pixel
// rectangle into texture coordinates. Moving a patch therefore moves both the paint and the face
// that shows it.
UvRect Uv(const FacePatch& patch) {
    return FRONT_UV(patch, kPicture, kPicture);
}

// The front area's colours.
constexpr uint32_t kWallLight = 0xFFC2CEDCu;
constexpr uint32_t kWallMid = 0xFF93A3B8u;
constexpr uint32_t kWallDark = 0xFF5E6E86u;
constexpr uint32_t kNavy = 0xFF22345Au;
constexpr uint32_t kTrim = 0xFFE6EAF0u;
constexpr uint32_t kGravel = 0xFF8A929Cu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kFill = 0xFF8C98A8u;

constexpr WindowLook kOfficeGlass = {0xFF34445Cu, 0xFFC4DCF2u, 0xFF4C6C90u, 0xFFDDE2EAu, 2, 1};

// ---- Current Position -----------------------------------------------------------

// Lower block (the door storeys), upper block (the sign), the three bars.
constexpr FacePatch kProgFrontA = {0.0f, 0.0f, 256.0f, 64.0f, 256.0f, 56.0f};
// The first four numbers are the rectangle in the picture, the last two the size of the face in
// the units the painters use. Here 208 by 46 pixels hold a face 208 wide and 44 high, which is the
// upper block's front from x -104 to 104 and y 56 to 100.
constexpr FacePatch kProgFrontB = {0.0f, 66.0f, 208.0f, 112.0f, 208.0f, 44.0f};
// The face is 248 wide because the lower block runs from z -120 to 128. It gets 126 pixels for
// that, about half the detail of the front.
constexpr FacePatch kProgSideA = {0.0f, 114.0f, 126.0f, 142.0f, 248.0f, 56.0f};
constexpr FacePatch kProgSideB = {130.0f, 114.0f, 256.0f, 142.0f, 188.0f, 44.0f};
constexpr FacePatch kProgRoofA = {0.0f, 146.0f, 126.0f, 200.0f, 256.0f, 248.0f};
constexpr FacePatch kProgRoofB = {130.0f, 146.0f, 256.0f, 200.0f, 208.0f, 188.0f};
// Heights of the bars' tops above the ground. The bars stand on the upper roof at 100, so they are
// 18, 34 and 50 high, and the heights in kProgBarFront must change along with these.
constexpr float kBarTops[3] = {118.0f, 134.0f, 150.0f};
constexpr FacePatch kProgBarFront[3] = {{2.0f, 204.0f, 30.0f, 252.0f, 40.0f, 18.0f},
                                        {34.0f, 204.0f, 62.0f, 252.0f, 40.0f, 34.0f},
                                        {66.0f, 204.0f, 94.0f, 252.0f, 40.0f, 50.0f}};
constexpr FacePatch kProgBarTop[3] = {{98.0f, 204.0f, 126.0f, 252.0f, 40.0f, 40.0f},
                                      {130.0f, 204.0f, 158.0f, 252.0f, 40.0f, 40.0f},
                                      {162.0f, 204.0f, 190.0f, 252.0f, 40.0f, 40.0f}};
// Indexed by bar, from left to right, for the fronts, the tops and the little chart over the
// entrance, so one change here recolours them together.
constexpr uint32_t kBarColours[3] = {0xFF3C74C4u, 0xFF58A6E2u, 0xFFF2BE30u};
constexpr FacePatch kProgTrim = {194.0f, 204.0f, 222.0f, 252.0f, 8.0f, 8.0f};
constexpr FacePatch kProgCanopy = {226.0f, 204.0f, 254.0f, 252.0f, 60.0f, 8.0f};
constexpr FacePatch kProgSpare = {208.0f, 66.0f, 256.0f, 112.0f, 48.0f, 46.0f};

// A storey's windows along a face: count windows of the given width spread
// evenly over x0..x1 between heights y0 and y1.
void WindowRow(MediaImage* image, const FacePatch& patch, double x0, double x1, int32_t count,
               double width, double y0, double y1, const WindowLook& look) {
    // The division is done in double, so the spacing need not be whole. Four windows over 4 to 104
    // give a step of 25, and a width below the step keeps neighbours apart.
    const double step = (x1 - x0) / count;
    for (int32_t i = 0; i < count; ++i) {
        // Centring each window in its own step leaves half a gap at both ends. With step 25 and
        // width 19 the first centre is 16.5, so that window covers 7 to 26.
        const double centre = x0 + step * (i + 0.5);
        FRONT_WINDOW(image, patch, centre - width / 2.0, y0, centre + width / 2.0, y1, look);
    }
}

// Covers the whole patch, so windows and signs must be painted after it. Each caller passes its
// own seed for the grain.
void PaintOfficeWall(MediaImage* image, const FacePatch& patch, uint32_t seed) {
    FRONT_GRADIENT(image, patch, 0.0, 0.0, patch.width, patch.height, kWallMid, kWallLight);
    FRONT_GRAIN(image, patch, 0.08, seed);
    // Heights count up from the bottom of the face, so this is a dark base 3 units high. Coming
    // after the grain, it stays an even colour.
    FRONT_RECT(image, patch, 0.0, 0.0, patch.width, 3.0, kWallDark);
}

void PaintGravel(MediaImage* image, const FacePatch& patch, uint32_t seed) {
    FRONT_FILL(image, patch, kGravel);
    FRONT_GRAIN(image, patch, 0.3, seed);
    // On the lower roof this border is as wide as the parapet is thick, 4 units, so the front and
    // side strips lie under the parapet. The upper roof has no parapet and shows the border
    // itself.
    const double edge = 4.0;
    FRONT_RECT(image, patch, 0.0, 0.0, patch.width, edge, kTrim);
    FRONT_RECT(image, patch, 0.0, patch.height - edge, patch.width, patch.height, kTrim);
    FRONT_RECT(image, patch, 0.0, 0.0, edge, patch.height, kTrim);
    FRONT_RECT(image, patch, patch.width - edge, 0.0, patch.width, patch.height, kTrim);
}

// Lettering is the one step here that reports failure. On false the picture is left partly painted
// and the caller stops.
bool PaintProgressFront(const MediaContext& context, MediaImage* out) {
    // The lower block: two storeys of windows either side of a tall glass entrance.
    const FacePatch& a = kProgFrontA;
    PaintOfficeWall(out, a, 11u);
    // The storeys cover heights 6 to 23 and 31 to 48, clear of the 3-unit base and of the top of
    // the wall at 56.
    for (double y : {6.0, 31.0}) {
        WindowRow(out, a, 4.0, 104.0, 4, 19.0, y, y + 17.0, kOfficeGlass);
        // Mirrors the row above about the middle of the face at 128: 152 is 256 less 104.
        WindowRow(out, a, 152.0, 252.0, 4, 19.0, y, y + 17.0, kOfficeGlass);
    }
    // The dark surround fills the gap of 48 between the two window rows. The glass inside ends at
    // 38 because the canopy box crosses the wall from 40 to 43, and the chart panel starts above
    // that at 44.
    FRONT_RECT(out, a, 104.0, 0.0, 152.0, 56.0, kWallDark);
    FRONT_WINDOW(out, a, 108.0, 0.0, 148.0, 38.0,
                 {0xFF1E2A3Cu, 0xFFB0CCE6u, 0xFF2E4A6Cu, 0xFF1E2A3Cu, 2, 2});
    // The company's little chart over the entrance, between the canopy and the roof.
    FRONT_RECT(out, a, 112.0, 44.0, 144.0, 54.0, kNavy);
    for (int32_t i = 0; i < 3; ++i) {
        // Each bar is 6 wide with a gap of 3, so they cover 116 to 122, 125 to 131 and 134 to 140.
        // Their tops at 47.5, 50 and 52.5 stay inside the panel, which ends at 54.
        FRONT_RECT(out, a, 116.0 + 9.0 * i, 45.5, 122.0 + 9.0 * i, 47.5 + 2.5 * i, kBarColours[i]);
    }
    // The upper block carries the name on a dark band.
    const FacePatch& b = kProgFrontB;
    PaintOfficeWall(out, b, 12u);
    FRONT_RECT(out, b, 4.0, 3.0, 204.0, 42.0, kTrim);
    // Inset by 2 on each side, so the light rectangle beneath remains as a frame.
    FRONT_RECT(out, b, 6.0, 5.0, 202.0, 40.0, kNavy);
    // Both words are placed at 104, the middle of the 208-wide face, and their limit of 188 is
    // less than the 196 of the navy band. If the first word fails, the second is not tried.
    if (!FRONT_TEXT(context, out, b, "CURRENT", 104.0, 31.0, 15.0, 188.0, kWhite) ||
        !FRONT_TEXT(context, out, b, "POSITION", 104.0, 13.5, 15.0, 188.0, kWhite)) {
        return false;
    }
    return true;
}

void PaintProgressRest(MediaImage* out) {
    PaintOfficeWall(out, kProgSideA, 13u);
    // Uses the same heights as the front, so the storeys line up around the corners. This patch
    // also serves the back wall, as the mesh puts it on three sides of the lower block.
    for (double y : {6.0, 31.0}) {
        WindowRow(out, kProgSideA, 6.0, 242.0, 8, 18.0, y, y + 17.0, kOfficeGlass);
    }
    PaintOfficeWall(out, kProgSideB, 14u);
    // Six windows over 176 units give a step of about 29.3, close to the 29.5 of the lower block,
    // so the two blocks keep nearly the same rhythm.
    WindowRow(out, kProgSideB, 6.0, 182.0, 6, 18.0, 12.0, 34.0, kOfficeGlass);
    PaintGravel(out, kProgRoofA, 15u);
    PaintGravel(out, kProgRoofB, 16u);
    // A roof hatch on the upper block.
    FRONT_RECT(out, kProgRoofB, 140.0, 120.0, 170.0, 150.0, kWallDark);
    FRONT_RECT(out, kProgRoofB, 143.0, 123.0, 167.0, 147.0, kWallMid);
    for (int32_t i = 0; i < 3; ++i) {
        const uint32_t colour = kBarColours[i];
        const FacePatch& front = kProgBarFront[i];
        FRONT_GRADIENT(out, front, 0.0, 0.0, front.width, front.height,
                       MIX_COLOUR(colour, 0xFF000000u, 0.25), MIX_COLOUR(colour, kWhite, 0.2));
        // A bright lip on the top 2 units. The highlight stripe below stops at the same height, so
        // it does not cut through the lip.
        FRONT_RECT(out, front, 0.0, front.height - 2.0, front.width, front.height,
                   MIX_COLOUR(colour, kWhite, 0.6));
        FRONT_RECT(out, front, 3.0, 0.0, 6.0, front.height - 2.0, MIX_COLOUR(colour, kWhite, 0.35));
        const FacePatch& top = kProgBarTop[i];
        FRONT_FILL(out, top, MIX_COLOUR(colour, kWhite, 0.25));
        // Leaves a rim 3 units wide in the lighter shade around the 40 by 40 top.
        FRONT_RECT(out, top, 3.0, 3.0, 37.0, 37.0, MIX_COLOUR(colour, kWhite, 0.1));
    }
    // The trim patch is stretched over faces of very different shapes, such as parapets and canopy
    // edges, so it holds one colour with a faint grain and no drawing that could distort.
    FRONT_FILL(out, kProgTrim, kTrim);
    FRONT_GRAIN(out, kProgTrim, 0.06, 17u);
    FRONT_FILL(out, kProgCanopy, kTrim);
    FRONT_RECT(out, kProgCanopy, 0.0, 0.0, 60.0, 1.5, kWallDark);
    FRONT_FILL(out, kProgSpare, kWallMid);
}

// ---- News Stand ----------------------------------------------------------------

constexpr FacePatch kNewsFront = {0.0f, 0.0f, 216.0f, 60.0f, 144.0f, 40.0f};
constexpr FacePatch kNewsBoard = {0.0f, 62.0f, 192.0f, 92.0f, 120.0f, 20.0f};
// The height of 26 is the length of the slope, not its rise: the awning runs 24 forward and drops
// 10, and the root of 576 plus 100 is 26.
constexpr FacePatch kNewsAwning = {0.0f, 94.0f, 208.0f, 130.0f, 156.0f, 26.0f};
constexpr FacePatch kNewsValance = {0.0f, 134.0f, 208.0f, 144.0f, 156.0f, 6.0f};
constexpr FacePatch kNewsSide = {0.0f, 148.0f, 126.0f, 188.0f, 156.0f, 40.0f};
constexpr FacePatch kNewsRoof = {130.0f, 148.0f, 256.0f, 256.0f, 156.0f, 166.0f};
// The paper face leans back 14 while rising 14, which makes it about 19.8 long. The width of 62 is
// the large rack's, from x -6 to 56.
constexpr FacePatch kNewsPapers = {0.0f, 192.0f, 96.0f, 224.0f, 62.0f, 19.8f};
constexpr FacePatch kNewsSmallPapers = {100.0f, 192.0f, 126.0f, 224.0f, 22.0f, 19.8f};
constexpr FacePatch kNewsRackWood = {212.0f, 98.0f, 252.0f, 122.0f, 62.0f, 10.0f};
constexpr FacePatch kNewsTrim = {212.0f, 126.0f, 252.0f, 146.0f, 10.0f, 10.0f};
constexpr FacePatch kNewsStripe = {196.0f, 64.0f, 216.0f, 90.0f, 10.0f, 10.0f};
constexpr FacePatch kNewsBundle = {0.0f, 228.0f, 40.0f, 250.0f, 20.0f, 10.0f};
constexpr FacePatch kNewsSpare = {220.0f, 0.0f, 256.0f, 92.0f, 36.0f, 92.0f};
constexpr FacePatch kNewsSpare2 = {44.0f, 228.0f, 126.0f, 256.0f, 82.0f, 26.0f};
constexpr uint32_t kAwningBlue = 0xFF2E62B8u;
constexpr uint32_t kAwningWhite = 0xFFF4F6FAu;
// Stripe width in face units. The awning and valance are both 156 wide, so each holds exactly 12
// stripes, starting blue and ending white.
constexpr double kStripe = 13.0;
constexpr uint32_t kNewsRed = 0xFFC8322Cu;

// A newspaper seen from the front: a masthead, a headline, columns and a picture.
void PaintNewspaper(MediaImage* image, const FacePatch& patch, double x0, double y0, double x1,
                    double y1, uint32_t accent) {
    // The layout below uses fractions of the paper's width and height, so it suits the narrow
    // papers of the large rack and the wide ones of the small rack alike.
    const double w = x1 - x0;
    const double h = y1 - y0;
    FRONT_RECT(image, patch, x0, y0, x1, y1, 0xFFF2F0E8u);
    FRONT_RECT(image, patch, x0, y1 - h * 0.2, x1, y1, accent);
    FRONT_RECT(image, patch, x0 + w * 0.1, y1 - h * 0.36, x1 - w * 0.1, y1 - h * 0.27, 0xFF202020u);
    // The picture takes the left part, from 12 to 55 per cent of the height, which keeps it under
    // the headline that starts at 64 per cent.
    FRONT_RECT(image, patch, x0 + w * 0.1, y0 + h * 0.12, x0 + w * 0.5, y1 - h * 0.45,
               MIX_COLOUR(0xFF6A7890u, accent, 0.3));
    for (int32_t i = 0; i < 4; ++i) {
        // Text lines start at 12, 22, 32 and 42 per cent of the height, to the right of the
        // picture and ending below its top.
        const double y = y0 + h * (0.12 + 0.1 * i);
        FRONT_RECT(image, patch, x0 + w * 0.56, y, x1 - w * 0.1, y + h * 0.04, 0xFF8A8A8Au);
    }
}

void PaintPaperRack(MediaImage* image, const FacePatch& patch, int32_t across, uint32_t seed) {
    FRONT_FILL(image, patch, 0xFF4A4036u);
    constexpr uint32_t kAccents[] = {0xFFC8322Cu, 0xFF2E62B8u, 0xFF2A2A2Au, 0xFFE0A020u,
                                     0xFF3A8A4Au};
    // Four papers across a 62-wide patch get cells of 15.5. With a margin of 1 on each side a
    // paper is 13.5 wide, and the dark wood shows between them.
    const double w = patch.width / across;
    const double h = patch.height / 2.0;
    for (int32_t row = 0; row < 2; ++row) {
        for (int32_t i = 0; i < across; ++i) {
            // Steps of 3 through five colours give neighbours different accents, and the shift of
            // 2 does the same between the rows. With seed 1 the first row takes entries 1, 4, 2
            // and 0, the second 3, 1, 4 and 2. The 5 must match the array's length.
            const uint32_t accent = kAccents[(i * 3 + row * 2 + seed) % 5];
            PaintNewspaper(image, patch, w * i + 1.0, h * row + 1.5, w * (i + 1) - 1.0,
                           h * (row + 1) - 0.5, accent);
        }
    }
}

// The kiosk's roof is today's front page, masthead to the back, so the
// stand reads from above as what it sells.
bool PaintFrontPage(const MediaContext& context, MediaImage* image, const FacePatch& patch) {
    const double w = patch.width;
    const double h = patch.height;
    FRONT_FILL(image, patch, kTrim);
    FRONT_RECT(image, patch, 6.0, 6.0, w - 6.0, h - 6.0, 0xFFF4F2EAu);
    // Applied before the print, so the rules, title and text keep clean edges.
    FRONT_GRAIN(image, patch, 0.04, 24u);
    FRONT_RECT(image, patch, 12.0, h - 52.0, w - 12.0, h - 50.0, 0xFF202020u);
    FRONT_RECT(image, patch, 12.0, h - 56.0, w - 12.0, h - 55.0, 0xFF202020u);
    // The title and the blocks under it are placed down from the back edge. With a height of 166
    // the title sits at 136, the rules at 114 to 116 and 110 to 111, and the headline bar from 88
    // to 102.
    if (!FRONT_TEXT(context, image, patch, "NEWS", w / 2.0, h - 30.0, 30.0, w - 30.0,
                    0xFF1A1A1Au)) {
        return false;
    }
    FRONT_RECT(image, patch, 14.0, h - 78.0, w - 14.0, h - 64.0, 0xFF2A2A2Au);
    FRONT_RECT(image, patch, 14.0, 14.0, 80.0, h - 88.0, 0xFF6A7890u);
    // A disc of radius 18 around (47, 52). It spans 29 to 65 across and 34 to 70 up, inside the
    // picture that ends at 80 and 78. The centre is a fixed number, so it must be moved by hand if
    // the picture moves.
    FRONT_SHAPE(image, patch, 14.0, 14.0, 80.0, h - 88.0, 0xFF9AB0C8u, [](double x, double y) {
        return (x - 47.0) * (x - 47.0) + (y - 52.0) * (y - 52.0) < 18.0 * 18.0;
    });
    for (int32_t column = 0; column < 2; ++column) {
        const double x0 = 88.0 + column * 28.0;
        // With a height of 166 the limit is 76, so the lines start at 16, 21 and so on up to 71,
        // twelve in each column. The last ends at 73, below the picture's top.
        for (double y = 16.0; y < h - 90.0; y += 5.0) {
            FRONT_RECT(image, patch, x0, y, x0 + 22.0, y + 2.0, 0xFF9A9A9Au);
        }
    }
    return true;
}

// Returns false as soon as the sign or the front page cannot be lettered, leaving the later
// patches unpainted.
bool PaintNewsStand(const MediaContext& context, MediaImage* out) {
    // The kiosk's front: the door, a counter window full of magazines, a clock.
    const FacePatch& f = kNewsFront;
    // The literal 144 and 40 repeat the size in kNewsFront, so a change to that patch has to be
    // made here too.
    FRONT_GRADIENT(out, f, 0.0, 0.0, 144.0, 40.0, kWallMid, kWallLight);
    FRONT_GRAIN(out, f, 0.08, 21u);
    FRONT_RECT(out, f, 0.0, 0.0, 144.0, 2.5, kWallDark);
    // On the mesh the door lies between x -50 and -14, since the face starts at -72. That falls in
    // the opening between the two racks, which end at -56 and begin at -6.
    FRONT_RECT(out, f, 22.0, 0.0, 58.0, 36.0, kWallDark);
    FRONT_GRADIENT(out, f, 25.0, 0.0, 55.0, 33.0, 0xFF3A5A7Au, 0xFF5A7A9Au);
    FRONT_WINDOW(out, f, 29.0, 16.0, 51.0, 30.0, kOfficeGlass);
    FRONT_RECT(out, f, 48.0, 14.0, 51.0, 16.0, kTrim);
    FRONT_RECT(out, f, 64.0, 12.0, 140.0, 36.0, kWallDark);
    FRONT_RECT(out, f, 66.0, 14.0, 138.0, 34.0, 0xFFE8D8B0u);
    constexpr uint32_t kCovers[] = {0xFFC8322Cu, 0xFF2E62B8u, 0xFFE0A020u,
                                    0xFF3A8A4Au, 0xFF8A3AA0u, 0xFFE06A20u};
    for (int32_t shelf = 0; shelf < 2; ++shelf) {
        for (int32_t i = 0; i < 9; ++i) {
            // Nine covers at a pitch of 7.8 end at 136.8, just inside the window's edge at 138.
            const double x = 68.0 + 7.8 * i;
            const double y = 15.5 + 9.5 * shelf;
            // The upper shelf starts four colours further on, so no cover stands above one of its
            // own colour. Nine covers over six colours wrap round within a shelf.
            FRONT_RECT(out, f, x, y, x + 6.4, y + 8.0, kCovers[(i + shelf * 4) % 6]);
            FRONT_RECT(out, f, x + 1.0, y + 5.0, x + 5.4, y + 6.4, kWhite);
        }
        // The boards cover 14 to 15.5 and 23.5 to 25. The lower covers end at 23.5 and the upper
        // ones start at 25, so the second board fits exactly between them.
        FRONT_RECT(out, f, 66.0, 14.0 + 9.5 * shelf, 138.0, 15.5 + 9.5 * shelf, 0xFF6A5A48u);
    }
    FRONT_RECT(out, f, 62.0, 10.0, 142.0, 12.0, kTrim);
    FRONT_RECT(out, f, 4.0, 14.0, 18.0, 34.0, kWallDark);
    FRONT_WINDOW(out, f, 5.0, 15.0, 17.0, 33.0, kOfficeGlass);

    // The sign: white letters on navy over a red rule.
    const FacePatch& board = kNewsBoard;
    FRONT_FILL(out, board, kTrim);
    FRONT_RECT(out, board, 1.5, 1.5, 118.5, 18.5, kNavy);
    // Painted over the lowest 1.5 units of the navy panel, so it must follow it.
    FRONT_RECT(out, board, 1.5, 1.5, 118.5, 3.0, kNewsRed);
    if (!FRONT_TEXT(context, out, board, "NEWS", 60.0, 11.0, 14.5, 100.0, kWhite)) {
        return false;
    }
    // The awning's stripes run down its slope, the valance scalloped below.
    const FacePatch& awning = kNewsAwning;
    FRONT_FILL(out, awning, kAwningWhite);
    // Paints blue over the white fill wherever the test holds. From 0 to 13 the stripe number is 0
    // and blue, from 13 to 26 it is 1 and stays white. The height is ignored, so a stripe runs the
    // full slope.
    FRONT_SHAPE(
        out, awning, 0.0, 0.0, awning.width, awning.height, kAwningBlue,
        [](double x, double) { return static_cast<int32_t>(std::floor(x / kStripe)) % 2 == 0; });
    FRONT_GRAIN(out, awning, 0.05, 22u);
    const FacePatch& valance = kNewsValance;
    // This colour stays visible in the corners between the scallops, as the valance is a plain
    // quad and its outline is only painted.
    FRONT_FILL(out, valance, kFill);
    FRONT_SHAPE(out, valance, 0.0, 0.0, valance.width, valance.height, kAwningWhite,
                [](double x, double y) {
                    // Distance from the middle of the stripe, from -6.5 to 6.5, so one test shapes
                    // each scallop.
                    const double c = std::fmod(x, kStripe) - kStripe / 2.0;
                    // Solid above 2.5, and below that a disc of radius 6. At the bottom edge the
                    // disc is about 10.9 wide out of 13, which leaves a small notch of roughly 1
                    // on either side.
                    return y > 2.5 || c * c + (y - 2.5) * (y - 2.5) < 6.0 * 6.0;
                });
    FRONT_SHAPE(out, valance, 0.0, 0.0, valance.width, valance.height, kAwningBlue,
                [](double x, double y) {
                    const double c = std::fmod(x, kStripe) - kStripe / 2.0;
                    // Same stripe test as on the awning, so blue meets blue where the two quads
                    // join. The scallop outline is repeated so the blue does not fill the notches.
                    const bool blue = static_cast<int32_t>(std::floor(x / kStripe)) % 2 == 0;
                    return blue && (y > 2.5 || c * c + (y - 2.5) * (y - 2.5) < 6.0 * 6.0);
                });
    FRONT_FILL(out, kNewsStripe, kAwningBlue);

    FRONT_GRADIENT(out, kNewsSide, 0.0, 0.0, 156.0, 40.0, kWallMid, kWallLight);
    FRONT_GRAIN(out, kNewsSide, 0.08, 23u);
    FRONT_RECT(out, kNewsSide, 0.0, 0.0, 156.0, 2.5, kWallDark);
    WindowRow(out, kNewsSide, 20.0, 136.0, 3, 20.0, 16.0, 32.0, kOfficeGlass);
    if (!PaintFrontPage(context, out, kNewsRoof)) {
        return false;
    }
    PaintPaperRack(out, kNewsPapers, 4, 1u);
    PaintPaperRack(out, kNewsSmallPapers, 1, 3u);
    FRONT_BOARDS(out, kNewsRackWood, 4.0, 0xFF8A6A48u, 0xFF4A3828u, 25u);
    FRONT_FILL(out, kNewsTrim, kTrim);
    FRONT_FILL(out, kNewsBundle, 0xFFE8E4D8u);
    // The two cords cross on the patch, and since the mesh puts it on each face of a bundle, the
    // cross shows on the top as well as the sides.
    FRONT_RECT(out, kNewsBundle, 0.0, 4.0, 20.0, 5.5, 0xFFB08850u);
    FRONT_RECT(out, kNewsBundle, 9.0, 0.0, 11.0, 10.0, 0xFFB08850u);
    FRONT_FILL(out, kNewsSpare, kFill);
    FRONT_FILL(out, kNewsSpare2, kFill);
    return true;
}

}  // namespace

// The front faces negative z. The lower block, parapet and back walls follow the building's size,
// while the bars, canopy width and upper block's width are fixed numbers that fit half sizes of
// 128, as do the patch sizes.
void BUILD_PROGRESS_OFFICE(const LotBuilding& building, LotMesh* mesh) {
    const float hw = building.Width() / 2.0f;  // 128
    const float hd = building.Depth() / 2.0f;  // 128
    const UvRect trim = Uv(kProgTrim);
    // The lower block, its front a little back so the canopy stays inside the footprint.
    ADD_BOX(mesh, {-hw, 0.0f, -hd + 8.0f}, {hw, 56.0f, hd},
            {Uv(kProgFrontA), Uv(kProgSideA), Uv(kProgSideA), Uv(kProgSideA), Uv(kProgRoofA)});
    // Fills the 8 units between the footprint's edge and the wall. The back touches the wall and
    // is left out, while the underside can be seen from the entrance and is added.
    ADD_BOX(mesh, {-30.0f, 40.0f, -hd}, {30.0f, 43.0f, -hd + 8.0f},
            {trim, trim, trim, trim, Uv(kProgCanopy)}, BOX_NO_BACK | BOX_WITH_BOTTOM);
    // A parapet along the lower roof's front and sides.
    ADD_BOX(mesh, {-hw, 56.0f, -hd + 8.0f}, {hw, 61.0f, -hd + 12.0f}, BOX_UV_ALL(trim));
    // Starts where the front parapet ends, so the pieces do not overlap, and drops the front face
    // that would be hidden against it.
    ADD_BOX(mesh, {-hw, 56.0f, -hd + 12.0f}, {-hw + 4.0f, 61.0f, hd}, BOX_UV_ALL(trim),
            BOX_NO_FRONT);
    ADD_BOX(mesh, {hw - 4.0f, 56.0f, -hd + 12.0f}, {hw, 61.0f, hd}, BOX_UV_ALL(trim), BOX_NO_FRONT);
    // The upper block, set back, with the name on its front.
    ADD_BOX(mesh, {-104.0f, 56.0f, -60.0f}, {104.0f, 100.0f, hd},
            {Uv(kProgFrontB), Uv(kProgSideB), Uv(kProgSideB), Uv(kProgSideB), Uv(kProgRoofB)});
    // Three bars rising to the right, near the upper block's front edge.
    for (int32_t i = 0; i < 3; ++i) {
        // Centres at -64, 0 and 64. Bars 40 wide leave gaps of 24 and reach from -84 to 84, inside
        // the upper block's 104.
        const float x = -64.0f + 64.0f * i;
        const UvRect front = Uv(kProgBarFront[i]);
        ADD_BOX(mesh, {x - 20.0f, 100.0f, -50.0f}, {x + 20.0f, kBarTops[i], -10.0f},
                {front, front, front, front, Uv(kProgBarTop[i])});
    }
    // A stair hut behind the bars.
    ADD_BOX(mesh, {40.0f, 100.0f, 60.0f}, {84.0f, 114.0f, 100.0f},
            {Uv(kProgSideB), Uv(kProgSideB), trim, trim, trim});
}

// Clears first, since the patches do not cover the whole picture. On false the picture is
// unfinished.
bool DRAW_PROGRESS_OFFICE(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintProgressFront(context, out)) {
        return false;
    }
    PaintProgressRest(out);
    // Comes after the painting so that it works from finished patches. The bars, trim and canopy
    // are not in the list.
    for (const FacePatch& patch :
         {kProgFrontA, kProgFrontB, kProgSideA, kProgSideB, kProgRoofA, kProgRoofB}) {
        FRONT_BLEED(out, patch, 2);
    }
    return true;
}

// Built to fixed sizes about the origin, whatever the lot building's own size is.
void BUILD_NEWS_STAND(const LotBuilding& building, LotMesh* mesh) {
    (void)building;
    const UvRect trim = Uv(kNewsTrim);
    const UvRect side = Uv(kNewsSide);
    // The kiosk, set back behind its awning and racks.
    ADD_BOX(mesh, {-72.0f, 0.0f, -56.0f}, {72.0f, 40.0f, 100.0f},
            {Uv(kNewsFront), side, side, side, trim}, BOX_NO_TOP);
    // The slab reaches 6 beyond the kiosk at the front and sides and 4 at the back, so its
    // underside shows and is added. It also covers the kiosk's open top.
    ADD_BOX(mesh, {-78.0f, 40.0f, -62.0f}, {78.0f, 44.0f, 104.0f},
            {trim, trim, trim, trim, Uv(kNewsRoof)}, BOX_WITH_BOTTOM);
    ADD_BOX(mesh, {-60.0f, 40.0f, -68.0f}, {60.0f, 60.0f, -62.0f},
            {Uv(kNewsBoard), trim, trim, trim, trim});
    // The awning slopes from under the sign to the valance; the racks stand
    // in front of it, so the papers show from above.
    const UvRect stripe = Uv(kNewsStripe);
    // Corners run lower left, upper left, upper right, lower right. The valance and paper faces
    // use the same order, so their patches land the same way up.
    ADD_QUAD(mesh, {-78.0f, 30.0f, -86.0f}, {-78.0f, 40.0f, -62.0f}, {78.0f, 40.0f, -62.0f},
             {78.0f, 30.0f, -86.0f}, Uv(kNewsAwning));
    ADD_QUAD(mesh, {-78.0f, 24.0f, -86.0f}, {-78.0f, 30.0f, -86.0f}, {78.0f, 30.0f, -86.0f},
             {78.0f, 24.0f, -86.0f}, Uv(kNewsValance));
    // Closes the open end under the slope. The triangle at the other end lists its corners in the
    // opposite turn because it faces the other way.
    ADD_TRIANGLE(mesh, {-78.0f, 40.0f, -62.0f}, {-78.0f, 30.0f, -86.0f}, {-78.0f, 30.0f, -62.0f},
                 stripe.u0, stripe.v0, stripe.u1, stripe.v1, stripe.u0, stripe.v1);
    ADD_TRIANGLE(mesh, {78.0f, 40.0f, -62.0f}, {78.0f, 30.0f, -62.0f}, {78.0f, 30.0f, -86.0f},
                 stripe.u0, stripe.v0, stripe.u0, stripe.v1, stripe.u1, stripe.v1);
    // The posts are 2 wide, so starting at -78 and 76 puts their outer sides flush with the
    // awning's ends. They stop at 24, the valance's lower edge, and need no top.
    for (float x : {-78.0f, 76.0f}) {
        ADD_BOX(mesh, {x, 0.0f, -86.0f}, {x + 2.0f, 24.0f, -84.0f}, BOX_UV_ALL(trim), BOX_NO_TOP);
    }
    // Two racks of papers on a tilted face, right and left of the door.
    struct Rack {
        float x0, x1;
        // Points at a patch constant of this file, so the rack owns nothing.
        const FacePatch* papers;
    };
    const UvRect wood = Uv(kNewsRackWood);
    // The racks' backs at -88 stay 2 units in front of the awning's edge at -86. The rise from 10
    // to 24 over a depth of 14 tilts the papers at 45 degrees.
    constexpr float zf = -102.0f, zb = -88.0f, low = 10.0f, high = 24.0f;
    for (const Rack& rack :
         {Rack{-6.0f, 56.0f, &kNewsPapers}, Rack{-78.0f, -56.0f, &kNewsSmallPapers}}) {
        ADD_BOX(mesh, {rack.x0, 0.0f, zf}, {rack.x1, low, zb}, BOX_UV_ALL(wood), BOX_NO_TOP);
        ADD_QUAD(mesh, {rack.x0, low, zf}, {rack.x0, high, zb}, {rack.x1, high, zb},
                 {rack.x1, low, zf}, Uv(*rack.papers));
        // The rack's back, with left and right swapped against the paper face so that it faces the
        // kiosk.
        ADD_QUAD(mesh, {rack.x1, low, zb}, {rack.x1, high, zb}, {rack.x0, high, zb},
                 {rack.x0, low, zb}, wood);
        ADD_TRIANGLE(mesh, {rack.x0, high, zb}, {rack.x0, low, zf}, {rack.x0, low, zb}, wood.u0,
                     wood.v0, wood.u1, wood.v1, wood.u0, wood.v1);
        ADD_TRIANGLE(mesh, {rack.x1, high, zb}, {rack.x1, low, zb}, {rack.x1, low, zf}, wood.u0,
                     wood.v0, wood.u0, wood.v1, wood.u1, wood.v1);
    }
    // Bundles of today's papers stacked beside the racks.
    const UvRect bundle = Uv(kNewsBundle);
    ADD_BOX(mesh, {60.0f, 0.0f, -100.0f}, {76.0f, 10.0f, -88.0f}, BOX_UV_ALL(bundle));
    // The upper bundle is inset by 2 on each side and rests on the lower one at height 10.
    ADD_BOX(mesh, {62.0f, 10.0f, -98.0f}, {74.0f, 18.0f, -90.0f}, BOX_UV_ALL(bundle));
}

bool DRAW_NEWS_STAND(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintNewsStand(context, out)) {
        return false;
    }
    // Done last, as for the office, but by 1 instead of 2 and for the five largest painted faces.
    // The valance, papers and plain patches are left as they are.
    for (const FacePatch& patch : {kNewsFront, kNewsBoard, kNewsAwning, kNewsSide, kNewsRoof}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}
