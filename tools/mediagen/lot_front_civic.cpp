// Two front buildings in stone: the Awards hall, four columns under a
// pediment with a golden statuette on its roof, and the Finance bank, a
// stone block under an octagonal dome with a gold "$" over its door.
// Blue-grey stone, gold for what is won and counted.
#include <cmath>

#include "lot_front.h"

namespace {

// The side in pixels of the square picture each building here is laid out on. Each has a picture
// of its own, so the Award and Bank patches may use the same pixels, but the patches of one
// building must stay apart: its mesh and its painter meet through the same constants. Uv divides
// by this size, so a picture of another size would put the faces on the wrong pixels.
constexpr float kPicture = 256.0f;
constexpr float kPi = 3.14159265f;

UvRect Uv(const FacePatch& patch) {
    return FRONT_UV(patch, kPicture, kPicture);
}

constexpr uint32_t kMarble = 0xFFDCE2EAu;
constexpr uint32_t kMarbleShade = 0xFFB4BECCu;
constexpr uint32_t kStone = 0xFFA6B2C2u;
constexpr uint32_t kStoneJoint = 0xFF7E8A9Cu;
constexpr uint32_t kNavy = 0xFF1E2E52u;
constexpr uint32_t kGold = 0xFFE8B830u;
constexpr uint32_t kGoldLight = 0xFFFFE28Au;
constexpr uint32_t kGoldDark = 0xFF9A6E14u;
constexpr uint32_t kBronze = 0xFF5A4A3Au;
constexpr uint32_t kRoofGrey = 0xFF7C8694u;
constexpr uint32_t kFill = 0xFF9AA6B6u;

constexpr WindowLook kTallGlass = {0xFF3A4A60u, 0xFFC0D6EEu, 0xFF445E80u, 0xFFE4E8EEu, 2, 3};

// Two gradients that share kGold at half height, so the patch runs from dark at the foot to light
// at the top without a step between them. The extent comes from the patch, 10 x 10 units for both
// gold patches.
void PaintGoldSheen(MediaImage* image, const FacePatch& patch) {
    FRONT_GRADIENT(image, patch, 0.0, 0.0, patch.width, patch.height * 0.5, kGoldDark, kGold);
    FRONT_GRADIENT(image, patch, 0.0, patch.height * 0.5, patch.width, patch.height, kGold,
                   kGoldLight);
}

// A five-pointed star of outer radius r centred on (cx, cy) of the face.
bool InStar(double x, double y, double cx, double cy, double r) {
    // Ten points as x, y pairs, tips and notches by turns. The angles start at 90 degrees and go
    // on by 36; face y runs up, so point 0 is the upright tip at cy + r. With r 8.5 the notches
    // lie 8.5 * 0.42 = 3.57 from the centre.
    double corners[20];
    for (int32_t i = 0; i < 10; ++i) {
        const double angle = kPi / 2.0 + i * kPi / 5.0;
        const double radius = (i % 2 == 0) ? r : r * 0.42;
        corners[2 * i] = cx + radius * std::cos(angle);
        corners[2 * i + 1] = cy + radius * std::sin(angle);
    }
    return IN_POLYGON(x, y, corners, 10);
}

// ---- Awards ------------------------------------------------------------------

constexpr FacePatch kAwardCella = {0.0f, 0.0f, 184.0f, 46.0f, 184.0f, 50.0f};
constexpr FacePatch kAwardFrieze = {0.0f, 48.0f, 208.0f, 72.0f, 208.0f, 20.0f};
constexpr FacePatch kAwardGable = {0.0f, 74.0f, 216.0f, 98.0f, 212.0f, 20.0f};
constexpr FacePatch kAwardFriezeSide = {0.0f, 100.0f, 126.0f, 116.0f, 234.0f, 20.0f};
// 68 is the pediment's depth along the eave and 108 the length of its slope: half the span is 106
// and the rise 20, and sqrt(106 * 106 + 20 * 20) is 107.9. Change the roof in BUILD_AWARDS_HALL
// and this must follow, or the shingles come out stretched.
constexpr FacePatch kAwardSlope = {130.0f, 100.0f, 256.0f, 132.0f, 68.0f, 108.0f};
constexpr FacePatch kAwardRoof = {0.0f, 118.0f, 126.0f, 182.0f, 208.0f, 234.0f};
constexpr FacePatch kAwardCellaSide = {130.0f, 134.0f, 256.0f, 166.0f, 184.0f, 50.0f};
constexpr FacePatch kAwardPodium = {130.0f, 168.0f, 256.0f, 184.0f, 224.0f, 14.0f};
constexpr FacePatch kAwardFloor = {0.0f, 184.0f, 126.0f, 216.0f, 224.0f, 246.0f};
// 43 is the way round the eight-sided shaft at its foot, 16 * 7 * sin(22.5 degrees) = 42.9, and 42
// its height between base and capital.
constexpr FacePatch kAwardShaft = {0.0f, 220.0f, 64.0f, 252.0f, 43.0f, 42.0f};
constexpr FacePatch kAwardMarble = {68.0f, 220.0f, 100.0f, 252.0f, 10.0f, 10.0f};
constexpr FacePatch kAwardGold = {104.0f, 220.0f, 136.0f, 252.0f, 10.0f, 10.0f};
constexpr FacePatch kAwardDark = {140.0f, 220.0f, 172.0f, 252.0f, 10.0f, 10.0f};
constexpr FacePatch kAwardStep = {176.0f, 220.0f, 254.0f, 236.0f, 192.0f, 7.0f};
constexpr FacePatch kAwardSpare = {130.0f, 186.0f, 256.0f, 216.0f, 10.0f, 10.0f};

// The grain goes on after the blocks, because it varies the colours already there, and takes the
// next seed. The callers pass different seeds so that their walls do not repeat one pattern.
void PaintMarbleBlocks(MediaImage* image, const FacePatch& patch, uint32_t seed) {
    FRONT_BLOCKS(image, patch, 9.0, 26.0, kMarble, kMarbleShade, seed);
    FRONT_GRAIN(image, patch, 0.05, seed + 1u);
}

// Later shapes cover earlier ones, so a frame is a large rectangle with a smaller one laid on it.
// When the name cannot be set the function stops there, with the pediment still unpainted, and
// DRAW_AWARDS_HALL gives up the picture.
bool PaintAwardsFront(const MediaContext& context, MediaImage* out) {
    // The hall's front behind the columns: a bronze double door between two
    // framed stars.
    const FacePatch& c = kAwardCella;
    PaintMarbleBlocks(out, c, 31u);
    // The door is centred on x 92, half of the face's 184. The gold stands out 2 units at the
    // sides and the top, which makes the frame; both rectangles start at y 0, so there is none at
    // the floor.
    FRONT_RECT(out, c, 70.0, 0.0, 114.0, 38.0, kGold);
    FRONT_RECT(out, c, 72.0, 0.0, 112.0, 36.0, kBronze);
    FRONT_RECT(out, c, 91.2, 0.0, 92.8, 36.0, kGoldDark);
    for (double x : {76.0, 96.0}) {
        FRONT_RECT(out, c, x, 6.0, x + 12.0, 16.0, MIX_COLOUR(kBronze, kGold, 0.25));
        FRONT_RECT(out, c, x, 20.0, x + 12.0, 32.0, MIX_COLOUR(kBronze, kGold, 0.25));
    }
    // The columns stand at lot x -78, -26, 26 and 78, which is 14, 66, 118 and 170 on this face.
    // Seen straight on, the frames at 22..46 and 138..162 fall between the shafts; move the
    // columns and these should move too.
    for (double x : {22.0, 138.0}) {
        FRONT_RECT(out, c, x, 10.0, x + 24.0, 38.0, kGold);
        FRONT_RECT(out, c, x + 1.5, 11.5, x + 22.5, 36.5, 0xFF8C1E24u);
        FRONT_SHAPE(out, c, x, 10.0, x + 24.0, 38.0, kGoldLight,
                    [&](double px, double py) { return InStar(px, py, x + 12.0, 25.0, 8.5); });
    }
    // The frieze names the hall in gold.
    const FacePatch& f = kAwardFrieze;
    FRONT_FILL(out, f, kNavy);
    FRONT_RECT(out, f, 0.0, 0.0, 208.0, 2.0, kGold);
    FRONT_RECT(out, f, 0.0, 18.0, 208.0, 20.0, kGold);
    for (double x : {24.0, 184.0}) {
        FRONT_SHAPE(out, f, x - 8.0, 2.0, x + 8.0, 18.0, kGold,
                    [&](double px, double py) { return InStar(px, py, x, 10.0, 7.0); });
    }
    // At most 130 wide about x 104, the name keeps to 39..169, clear of the stars that end at 32
    // and begin again at 176. Its 14 units of height lie at 3..17, between the two gold lines.
    if (!FRONT_TEXT(context, out, f, "AWARDS", 104.0, 10.0, 14.0, 130.0, kGoldLight)) {
        return false;
    }
    // The pediment: a golden star in a laurel wreath.
    const FacePatch& g = kAwardGable;
    FRONT_FILL(out, g, kMarble);
    FRONT_GRAIN(out, g, 0.05, 32u);
    // The wreath is a ring from 5.5 to 8 units cut into leaves: each 0.5 radian has 0.36 of leaf
    // and 0.14 of gap. Adding 4 pi keeps the angle positive, since fmod of a negative angle would
    // be negative and pass the test in the gaps too. The limit on dy leaves the wreath open at the
    // top, and the star of radius 5 fits inside it.
    FRONT_SHAPE(out, g, 80.0, 0.0, 132.0, 20.0, kGold, [](double x, double y) {
        const double dx = x - 106.0;
        const double dy = y - 9.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        const bool leaf =
            r > 5.5 && r < 8.0 && dy < 3.0 && std::fmod(std::atan2(dy, dx) + 4.0 * kPi, 0.5) < 0.36;
        return leaf || InStar(x, y, 106.0, 8.5, 5.0);
    });
    // This line comes after the wreath, whose lowest leaves reach down to y 1, so it runs unbroken
    // along the foot of the pediment.
    FRONT_RECT(out, g, 0.0, 0.0, 212.0, 1.5, kMarbleShade);
    return true;
}

void PaintAwardsRest(MediaImage* out) {
    FRONT_FILL(out, kAwardFriezeSide, kNavy);
    FRONT_RECT(out, kAwardFriezeSide, 0.0, 0.0, 234.0, 2.0, kGold);
    FRONT_RECT(out, kAwardFriezeSide, 0.0, 18.0, 234.0, 20.0, kGold);
    FRONT_SHINGLES(out, kAwardSlope, 6.0, 12.0, 0xFF8E9CB0u, 0xFF5E6A7Eu, 33u);
    // The roof: a gold star on a navy disc under the statuette, seen from above.
    FRONT_FILL(out, kAwardRoof, kRoofGrey);
    FRONT_GRAIN(out, kAwardRoof, 0.12, 34u);
    FRONT_RECT(out, kAwardRoof, 0.0, 0.0, 208.0, 6.0, kMarble);
    FRONT_RECT(out, kAwardRoof, 0.0, 228.0, 208.0, 234.0, kMarble);
    FRONT_RECT(out, kAwardRoof, 0.0, 0.0, 6.0, 234.0, kMarble);
    FRONT_RECT(out, kAwardRoof, 202.0, 0.0, 208.0, 234.0, kMarble);
    // The disc must lie under the statuette. The roof box starts at x -104 and z -110, so the
    // statuette at x 0, z 30 is at 104, 140 on this patch. Gold of radius 50, navy of 47 and the
    // star of 44 go on in that order, which leaves a gold rim 3 units wide.
    FRONT_SHAPE(out, kAwardRoof, 50.0, 86.0, 158.0, 194.0, kGold, [](double x, double y) {
        return (x - 104.0) * (x - 104.0) + (y - 140.0) * (y - 140.0) < 50.0 * 50.0;
    });
    FRONT_SHAPE(out, kAwardRoof, 50.0, 86.0, 158.0, 194.0, kNavy, [](double x, double y) {
        return (x - 104.0) * (x - 104.0) + (y - 140.0) * (y - 140.0) < 47.0 * 47.0;
    });
    FRONT_SHAPE(out, kAwardRoof, 50.0, 86.0, 158.0, 194.0, kGold,
                [](double x, double y) { return InStar(x, y, 104.0, 140.0, 44.0); });
    PaintMarbleBlocks(out, kAwardCellaSide, 35u);
    for (int32_t i = 0; i < 4; ++i) {
        const double x = 22.0 + 44.0 * i;
        FRONT_WINDOW(out, kAwardCellaSide, x, 8.0, x + 16.0, 38.0, kTallGlass);
    }
    PaintMarbleBlocks(out, kAwardPodium, 36u);
    FRONT_RECT(out, kAwardPodium, 0.0, 12.0, 224.0, 14.0, kMarble);
    FRONT_BLOCKS(out, kAwardFloor, 24.0, 24.0, kMarble, MIX_COLOUR(kMarble, kMarbleShade, 0.5),
                 37u);
    // Fluted shafts: a shadowed groove in every facet.
    FRONT_FILL(out, kAwardShaft, kMarble);
    // Sixteen grooves at equal steps, the first at 0.5 * 43 / 16 = 1.34. Wrapped once round the
    // eight-sided shaft, that gives two grooves to a side and none on a corner.
    for (int32_t i = 0; i < 16; ++i) {
        const double x = (i + 0.5) * kAwardShaft.width / 16.0;
        FRONT_RECT(out, kAwardShaft, x - 0.6, 0.0, x + 0.6, 42.0, kMarbleShade);
    }
    FRONT_FILL(out, kAwardMarble, kMarble);
    PaintGoldSheen(out, kAwardGold);
    FRONT_FILL(out, kAwardDark, 0xFF2A2E38u);
    // The strip lies at the top of the patch, so each face that takes the whole patch, such as the
    // sides of the statuette's plinth, gets a gold upper edge.
    FRONT_RECT(out, kAwardDark, 0.0, 8.5, 10.0, 10.0, kGold);
    FRONT_FILL(out, kAwardStep, kMarble);
    FRONT_RECT(out, kAwardStep, 0.0, 0.0, 192.0, 1.5, kMarbleShade);
    FRONT_FILL(out, kAwardSpare, kFill);
}

// ---- Finance -----------------------------------------------------------------

constexpr FacePatch kBankFront = {0.0f, 0.0f, 240.0f, 66.0f, 240.0f, 60.0f};
constexpr FacePatch kBankSide = {0.0f, 68.0f, 126.0f, 100.0f, 236.0f, 60.0f};
constexpr FacePatch kBankRoof = {130.0f, 68.0f, 256.0f, 132.0f, 248.0f, 244.0f};
constexpr FacePatch kBankAttic = {0.0f, 102.0f, 88.0f, 130.0f, 88.0f, 26.0f};
constexpr FacePatch kBankCornice = {0.0f, 134.0f, 126.0f, 142.0f, 244.0f, 6.0f};
// 379.6 is the way round an octagon of radius 62, 16 * 62 * sin(22.5 degrees), so one facet is
// 47.45 units of the patch.
constexpr FacePatch kBankDrum = {0.0f, 146.0f, 256.0f, 164.0f, 379.6f, 22.0f};
// Here the units are not lengths: x counts the dome's eight facets, so a whole number is an edge
// between two of them, and y runs from the rim to the top in six parts.
constexpr FacePatch kBankDome = {0.0f, 168.0f, 256.0f, 230.0f, 8.0f, 6.0f};
constexpr FacePatch kBankGold = {130.0f, 234.0f, 162.0f, 254.0f, 10.0f, 10.0f};
constexpr FacePatch kBankStone = {166.0f, 234.0f, 198.0f, 254.0f, 10.0f, 10.0f};
constexpr FacePatch kBankPilaster = {202.0f, 234.0f, 218.0f, 254.0f, 10.0f, 42.0f};
constexpr FacePatch kBankStep = {0.0f, 234.0f, 126.0f, 244.0f, 104.0f, 4.0f};
constexpr FacePatch kBankSpare = {240.0f, 0.0f, 256.0f, 66.0f, 10.0f, 10.0f};
constexpr FacePatch kBankBalustrade = {92.0f, 102.0f, 126.0f, 130.0f, 80.0f, 5.0f};
constexpr uint32_t kSlate = 0xFF52647Eu;

// The pilasters stand before the front wall, under the band that names the bank.
constexpr float kPilasterX[] = {-96.0f, -36.0f, 36.0f, 96.0f};
constexpr float kPilasterTop = 42.0f;

bool PaintBankFront(const MediaContext& context, MediaImage* out) {
    const FacePatch& f = kBankFront;
    FRONT_BLOCKS(out, f, 7.0, 24.0, kStone, kStoneJoint, 41u);
    FRONT_GRAIN(out, f, 0.05, 42u);
    FRONT_RECT(out, f, 0.0, 0.0, 240.0, 4.0, kStoneJoint);
    // Tall windows between the pilasters (face x = lot x + 120), the door in the middle.
    for (double centre : {54.0, 186.0}) {
        FRONT_WINDOW(out, f, centre - 10.0, 10.0, centre + 10.0, 38.0, kTallGlass);
    }
    for (double centre : {10.0, 230.0}) {
        FRONT_WINDOW(out, f, centre - 6.0, 10.0, centre + 6.0, 38.0, kTallGlass);
    }
    // The gold frame spans 98..142, between the inner pilasters that end at 89 and begin at 151.
    // The two steps of the mesh stand before the lowest 8 units of the door.
    FRONT_RECT(out, f, 98.0, 0.0, 142.0, 39.0, kGold);
    FRONT_RECT(out, f, 100.0, 0.0, 140.0, 37.0, kBronze);
    FRONT_RECT(out, f, 119.2, 0.0, 120.8, 37.0, kGoldDark);
    FRONT_RECT(out, f, 100.0, 29.0, 140.0, 30.5, kGoldDark);
    // The band over the openings.
    FRONT_RECT(out, f, 0.0, 43.0, 240.0, 60.0, kNavy);
    FRONT_RECT(out, f, 0.0, 43.0, 240.0, 44.5, kGold);
    FRONT_RECT(out, f, 0.0, 58.5, 240.0, 60.0, kGold);
    // The signs may be 20 wide, so they stay within 30..50 and 190..210, while the name may reach
    // from 55 to 185. A longer name is set narrower and does not run into them.
    for (double x : {40.0, 200.0}) {
        if (!FRONT_TEXT(context, out, f, "$", x, 50.5, 13.0, 20.0, kGold)) {
            return false;
        }
    }
    return FRONT_TEXT(context, out, f, "FINANCE", 120.0, 50.5, 14.0, 130.0, kGoldLight);
}

bool PaintBankRest(const MediaContext& context, MediaImage* out) {
    FRONT_BLOCKS(out, kBankSide, 7.0, 24.0, kStone, kStoneJoint, 43u);
    FRONT_RECT(out, kBankSide, 0.0, 0.0, 236.0, 4.0, kStoneJoint);
    // Windows 18 wide every 38 units: the first begins at 14 and the last ends at 204 + 18 = 222,
    // 14 short of the face's 236.
    for (int32_t i = 0; i < 6; ++i) {
        const double x = 14.0 + 38.0 * i;
        FRONT_WINDOW(out, kBankSide, x, 12.0, x + 18.0, 44.0, kTallGlass);
    }
    FRONT_RECT(out, kBankSide, 0.0, 50.0, 236.0, 60.0, kNavy);
    FRONT_RECT(out, kBankSide, 0.0, 50.0, 236.0, 51.0, kGold);
    FRONT_BLOCKS(out, kBankRoof, 20.0, 20.0, 0xFF9AA4B2u, 0xFF7A8494u, 44u);
    FRONT_GRAIN(out, kBankRoof, 0.08, 47u);
    // The attic's medallion: a gold "$" in a gold ring on navy.
    const FacePatch& a = kBankAttic;
    FRONT_FILL(out, a, kStone);
    FRONT_RECT(out, a, 2.0, 1.5, 86.0, 26.5, kGold);
    FRONT_RECT(out, a, 3.5, 3.0, 84.5, 25.0, kNavy);
    // The ring lies between radius 9.5 and 11.5 about the middle of the patch. The sign is 17
    // high, 8.5 each way, so it fits inside.
    FRONT_SHAPE(out, a, 30.0, 0.0, 58.0, 26.0, kGold, [](double x, double y) {
        const double r = std::sqrt((x - 44.0) * (x - 44.0) + (y - 13.0) * (y - 13.0));
        return r > 9.5 && r < 11.5;
    });
    if (!FRONT_TEXT(context, out, a, "$", 44.0, 13.0, 17.0, 20.0, kGoldLight)) {
        return false;
    }
    for (double x : {15.0, 73.0}) {
        FRONT_SHAPE(out, a, x - 8.0, 5.0, x + 8.0, 21.0, kGold,
                    [&](double px, double py) { return InStar(px, py, x, 13.0, 6.5); });
    }
    // The cornice's teeth.
    FRONT_FILL(out, kBankCornice, 0xFFD8DEE6u);
    for (double x = 1.0; x < 248.0; x += 6.0) {
        FRONT_RECT(out, kBankCornice, x, 0.0, x + 3.0, 2.5, kStoneJoint);
    }
    // The drum: an arched window in every facet.
    FRONT_BLOCKS(out, kBankDrum, 5.0, 14.0, kStone, kStoneJoint, 45u);
    for (int32_t i = 0; i < 8; ++i) {
        const double centre = (i + 0.5) * kBankDrum.width / 8.0;
        // The test lets through everything below y 12 and a circle of radius 8 above it; the
        // rectangle handed to FRONT_SHAPE cuts the straight sides and the sill. The top of the
        // arch is at 12 + 8 = 20.
        FRONT_SHAPE(out, kBankDrum, centre - 8.0, 3.0, centre + 8.0, 20.0, 0xFF3A4A60u,
                    [&](double x, double y) {
                        return y < 12.0 ||
                               (x - centre) * (x - centre) + (y - 12.0) * (y - 12.0) < 64.0;
                    });
        // The same arch 1.5 units smaller, which leaves the dark one as a frame: 42 is about 6.5
        // squared, the half width of this rectangle.
        FRONT_SHAPE(out, kBankDrum, centre - 6.5, 4.5, centre + 6.5, 19.0, 0xFFE8C870u,
                    [&](double x, double y) {
                        return y < 12.0 ||
                               (x - centre) * (x - centre) + (y - 12.0) * (y - 12.0) < 42.0;
                    });
    }
    // The dome: slate facets between gold ribs.
    const FacePatch& d = kBankDome;
    FRONT_GRADIENT(out, d, 0.0, 0.0, 8.0, 6.0, kSlate, MIX_COLOUR(kSlate, 0xFFFFFFFFu, 0.25));
    FRONT_GRAIN(out, d, 0.08, 46u);
    // Nine ribs for eight facets: those at 0 and 8 lie half on the patch and make one rib where
    // the dome closes. A rib is 0.12 of a facet wide, so it narrows towards the top along with the
    // facets. They follow the grain and stay clean gold.
    for (int32_t i = 0; i <= 8; ++i) {
        FRONT_RECT(out, d, i - 0.06, 0.0, i + 0.06, 6.0, kGold);
    }
    FRONT_RECT(out, d, 0.0, 0.0, 8.0, 0.25, kGold);
    PaintGoldSheen(out, kBankGold);
    FRONT_FILL(out, kBankStone, 0xFFD8DEE6u);
    FRONT_GRADIENT(out, kBankPilaster, 0.0, 0.0, 10.0, 42.0, 0xFFC8D0DCu, 0xFFE4E8EEu);
    FRONT_RECT(out, kBankPilaster, 0.0, 38.0, 10.0, 42.0, 0xFFF0F2F6u);
    FRONT_RECT(out, kBankPilaster, 0.0, 0.0, 10.0, 4.0, 0xFFB0BAC8u);
    FRONT_RECT(out, kBankPilaster, 4.4, 6.0, 5.6, 36.0, 0xFFB0BAC8u);
    FRONT_FILL(out, kBankBalustrade, 0xFFE4E8EEu);
    for (double x = 2.0; x < 80.0; x += 4.0) {
        FRONT_RECT(out, kBankBalustrade, x, 0.8, x + 2.0, 4.0, 0xFF6E7A8Cu);
    }
    FRONT_FILL(out, kBankStep, 0xFFD8DEE6u);
    FRONT_RECT(out, kBankStep, 0.0, 0.0, 104.0, 0.8, kStoneJoint);
    FRONT_FILL(out, kBankSpare, kFill);
    return true;
}

}  // namespace

// The front is towards -z. The box sizes repeat the unit sizes of the Award patches, and a box
// that changes without its patch stretches what is painted on it.
void BUILD_AWARDS_HALL(const LotBuilding& building, LotMesh* mesh) {
    const float hw = building.Width() / 2.0f;  // 112
    const float hd = building.Depth() / 2.0f;  // 128
    const UvRect marble = Uv(kAwardMarble);
    const UvRect gold = Uv(kAwardGold);
    const UvRect dark = Uv(kAwardDark);
    ADD_BOX(mesh, {-96.0f, 0.0f, -hd}, {96.0f, 7.0f, -hd + 10.0f},
            {Uv(kAwardStep), marble, marble, marble, Uv(kAwardFloor)}, BOX_NO_BACK);
    // The podium begins 10 behind the building's front edge and leaves that strip to the step,
    // whose back it hides.
    ADD_BOX(
        mesh, {-hw, 0.0f, -hd + 10.0f}, {hw, 14.0f, hd},
        {Uv(kAwardPodium), Uv(kAwardPodium), Uv(kAwardPodium), Uv(kAwardPodium), Uv(kAwardFloor)});
    // The hall, its roof under the entablature.
    ADD_BOX(
        mesh, {-92.0f, 14.0f, -64.0f}, {92.0f, 64.0f, 120.0f},
        {Uv(kAwardCella), Uv(kAwardCellaSide), Uv(kAwardCellaSide), Uv(kAwardCellaSide), marble},
        BOX_NO_TOP);
    // Four columns, each a base, a fluted shaft and a capital.
    for (float x : {-78.0f, -26.0f, 26.0f, 78.0f}) {
        constexpr float z = -92.0f;
        // Base, shaft and capital meet at y 18 and 60, and the capital ends at 64, where the
        // entablature begins. Both ends of the shaft are covered, so it has no caps.
        ADD_BOX(mesh, {x - 9.0f, 14.0f, z - 9.0f}, {x + 9.0f, 18.0f, z + 9.0f}, BOX_UV_ALL(marble));
        ADD_FRUSTUM(mesh, {x, 18.0f, z}, LOT_AXIS_Y, 42.0f, 7.0f, 6.2f, 8, 0.0f, 2.0f * kPi,
                    Uv(kAwardShaft), false, marble);
        ADD_BOX(mesh, {x - 10.0f, 60.0f, z - 10.0f}, {x + 10.0f, 64.0f, z + 10.0f},
                BOX_UV_ALL(marble));
    }
    // The entablature over columns and hall alike, the pediment on its front.
    const UvRect friezeSide = Uv(kAwardFriezeSide);
    ADD_BOX(mesh, {-104.0f, 64.0f, -110.0f}, {104.0f, 84.0f, 124.0f},
            {Uv(kAwardFrieze), friezeSide, friezeSide, friezeSide, Uv(kAwardRoof)});
    ADD_PRISM_ROOF(mesh, -106.0f, 106.0f, -112.0f, -44.0f, 84.0f, 20.0f, false, Uv(kAwardSlope),
                   Uv(kAwardGable));
    // The golden statuette on the roof behind the pediment: a dark plinth,
    // a gold figure with its arms before it, a round head.
    constexpr float sz = 30.0f;
    ADD_BOX(mesh, {-12.0f, 84.0f, sz - 12.0f}, {12.0f, 90.0f, sz + 12.0f}, BOX_UV_ALL(dark));
    ADD_FRUSTUM(mesh, {0.0f, 90.0f, sz}, LOT_AXIS_Y, 5.0f, 9.0f, 8.0f, 8, 0.0f, 2.0f * kPi, dark,
                true, dark);
    // The figure is stacked without gaps: each part starts at the height and radius where the last
    // one ended, 5.4 at y 110 and 6.6 at y 120. The shoulders close at y 123, inside the head,
    // which reaches down to 126 - 3.8 = 122.2.
    ADD_FRUSTUM(mesh, {0.0f, 95.0f, sz}, LOT_AXIS_Y, 15.0f, 3.6f, 5.4f, 8, 0.0f, 2.0f * kPi, gold,
                false, gold);
    ADD_FRUSTUM(mesh, {0.0f, 110.0f, sz}, LOT_AXIS_Y, 10.0f, 5.4f, 6.6f, 8, 0.0f, 2.0f * kPi, gold,
                false, gold);
    ADD_FRUSTUM(mesh, {0.0f, 120.0f, sz}, LOT_AXIS_Y, 3.0f, 6.6f, 2.2f, 8, 0.0f, 2.0f * kPi, gold,
                true, gold);
    for (float side : {-1.0f, 1.0f}) {
        FRONT_BEAM(mesh, {side * 6.0f, 119.0f, sz}, {side * 1.8f, 107.0f, sz - 5.5f}, 2.6f, gold);
    }
    FRONT_BEAM(mesh, {0.0f, 96.0f, sz - 6.5f}, {0.0f, 112.0f, sz - 6.5f}, 1.6f, gold);
    const LotVec head = {0.0f, 126.0f, sz};
    ADD_DOME(mesh, head, 3.8f, 8, 2, 0.0f, 2.0f * kPi, gold, false);
    // The head is two half domes. The second is added the same way up and turned half round about
    // the head's centre; a turn keeps the triangles facing outward, which mirroring would not. The
    // index must be taken just before that dome, since ROTATE_PART is given only where the part
    // starts.
    const size_t chin = mesh->vertices.size();
    ADD_DOME(mesh, head, 3.8f, 8, 2, 0.0f, 2.0f * kPi, gold, false);
    ROTATE_PART(mesh, chin, LOT_AXIS_X, kPi, head);
}

bool DRAW_AWARDS_HALL(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintAwardsFront(context, out)) {
        return false;
    }
    PaintAwardsRest(out);
    // Bleeding copies edge pixels, so it must follow the painting. One pixel is what the layout
    // has room for: the cella ends at row 46 and the frieze starts at 48, so each can spread by
    // one without touching the other.
    for (const FacePatch& patch :
         {kAwardCella, kAwardFrieze, kAwardGable, kAwardRoof, kAwardFloor}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}

void BUILD_FINANCE_BANK(const LotBuilding& building, LotMesh* mesh) {
    const float hw = building.Width() / 2.0f;  // 128
    const float hd = building.Depth() / 2.0f;  // 128
    const UvRect stone = Uv(kBankStone);
    const UvRect step = Uv(kBankStep);
    ADD_BOX(mesh, {-52.0f, 0.0f, -hd}, {52.0f, 4.0f, -hd + 10.0f},
            {step, stone, stone, stone, stone}, BOX_NO_BACK);
    // The upper step starts 4 behind the lower one, which leaves a tread of 4. Both run back to
    // the wall at z -118, so their backs are left out.
    ADD_BOX(mesh, {-48.0f, 4.0f, -hd + 4.0f}, {48.0f, 8.0f, -hd + 10.0f},
            {step, stone, stone, stone, stone}, BOX_NO_BACK);
    // The banking hall and its cornice, which is the roof.
    ADD_BOX(mesh, {-120.0f, 0.0f, -118.0f}, {120.0f, 60.0f, 118.0f},
            {Uv(kBankFront), Uv(kBankSide), Uv(kBankSide), Uv(kBankSide), stone}, BOX_NO_TOP);
    const UvRect cornice = Uv(kBankCornice);
    // The cornice stands out 2 units beyond the walls all round, so its underside can be seen and
    // is built.
    ADD_BOX(mesh, {-hw + 6.0f, 60.0f, -120.0f}, {hw - 6.0f, 66.0f, 120.0f},
            {cornice, cornice, cornice, cornice, Uv(kBankRoof)}, BOX_WITH_BOTTOM);
    const UvRect balustrade = Uv(kBankBalustrade);
    // Two lengths of 78, from -122 to -44 and from 44 to 122, that leave the front's middle to the
    // attic.
    for (float x : {-hw + 6.0f, 44.0f}) {
        ADD_BOX(mesh, {x, 66.0f, -120.0f}, {x + 78.0f, 71.0f, -117.0f}, BOX_UV_ALL(balustrade));
    }
    for (float x : kPilasterX) {
        ADD_BOX(mesh, {x - 5.0f, 0.0f, -122.0f}, {x + 5.0f, kPilasterTop, -118.0f},
                BOX_UV_ALL(Uv(kBankPilaster)), BOX_NO_BACK);
    }
    // The attic over the door with the "$", and the octagonal dome on its drum.
    ADD_BOX(mesh, {-44.0f, 66.0f, -120.0f}, {44.0f, 92.0f, -96.0f},
            {Uv(kBankAttic), stone, stone, stone, stone});
    const LotVec centre = {0.0f, 66.0f, 16.0f};
    // -112.5 degrees puts two corners 22.5 degrees either side of -90. Drum and dome both start
    // here, so the gold ribs rise from the drum's corners and a painted window looks to the front.
    const float a0 = -kPi / 2.0f - kPi / 8.0f;  // a facet faces the front
    ADD_FRUSTUM(mesh, centre, LOT_AXIS_Y, 22.0f, 62.0f, 62.0f, 8, a0, a0 + 2.0f * kPi,
                Uv(kBankDrum), false, stone);
    const LotVec base = {0.0f, 88.0f, 16.0f};
    // The dome is built as a half ball of radius 62 and pressed down to 26 high. The pivot is at
    // its base, so the rim stays on the drum at y 88 and the top comes to 114, where the spike
    // starts. The scaling takes each vertex from this index on, so it must come before the next
    // part is added.
    const size_t dome = mesh->vertices.size();
    ADD_DOME(mesh, base, 62.0f, 8, 3, a0, a0 + 2.0f * kPi, Uv(kBankDome), false);
    FRONT_SCALE_PART(mesh, dome, {1.0f, 26.0f / 62.0f, 1.0f}, base);
    ADD_FRUSTUM(mesh, {0.0f, 114.0f, 16.0f}, LOT_AXIS_Y, 6.0f, 3.0f, 0.0f, 6, 0.0f, 2.0f * kPi,
                Uv(kBankGold), false, stone);
}

// False means a text could not be set; the picture is then only partly painted and its patches
// have not been bled.
bool DRAW_FINANCE_BANK(const MediaContext& context, MediaImage* out) {
    CLEAR_PICTURE(out, kFill);
    if (!PaintBankFront(context, out) || !PaintBankRest(context, out)) {
        return false;
    }
    for (const FacePatch& patch :
         {kBankFront, kBankSide, kBankRoof, kBankAttic, kBankDrum, kBankDome}) {
        FRONT_BLEED(out, patch, 1);
    }
    return true;
}
