#include "lot_figures_body.h"

#include <algorithm>
#include <cmath>

#include "lot_figures_shapes.h"

namespace {

// The measures that set the three figures apart; the joints are shared.
struct FigureBuild {
    float waistHalfX, waistHalfZ;         // the torso's lower end
    float chestHalfX, chestHalfZ;         // its upper end, at the shoulders
    float hipsHalfX, hipsHalfZ;           // the pelvis
    float legX;                           // hip joints either side of the middle
    float thighHalf, shinHalf, footHalf;  // across (x) at the limb's upper end
    float shoulderX;
    float armHalf;
    bool cap;  // a peaked cap over the head
    bool bun;  // the hair tied up at the back
    bool skirt;
};

constexpr FigureBuild kBuilds[FIGURE_KIND_COUNT] = {
    // FIGURE_BOSS: a broad jacket.
    {3.5f, 2.0f, 4.6f, 2.25f, 3.6f, 2.1f, FIGURE_LEG_X, 1.4f, 1.1f, 1.05f, 5.25f, 0.98f, false,
     false, false},
    // FIGURE_MAN
    {3.4f, 1.9f, 4.5f, 2.1f, 3.5f, 2.0f, FIGURE_LEG_X, 1.35f, 1.05f, 1.0f, 5.1f, 0.95f, true, false,
     false},
    // FIGURE_WOMAN: narrower, the pelvis small enough to stay inside the skirt.
    {2.7f, 1.6f, 4.0f, 1.95f, 3.0f, 1.6f, 1.7f, 1.12f, 0.92f, 0.9f, 4.75f, 0.85f, false, true,
     true},
};

// The skirt's rings from the waist down: height, half widths across and deep.
struct SkirtRing {
    float y, halfX, halfZ;
};
constexpr SkirtRing kSkirtRings[] = {
    {21.3f, 3.8f, 2.5f}, {15.2f, 3.95f, 2.75f}, {11.4f, 4.8f, 3.7f}};
constexpr int32_t kSkirtSides = 8;

constexpr float kThighTop = 19.6f;   // into the pelvis
constexpr float kShinTop = 10.7f;    // into the thigh
constexpr float kShinBottom = 1.9f;  // into the foot
constexpr float kFootTop = 2.1f;
constexpr float kUpperArmTop = 29.9f;  // into the shoulder
constexpr float kForeArmTop = 23.4f;   // into the upper arm
constexpr float kFingerTips = 15.4f;

// v turned about the x axis by angle, as ROTATE_PART turns: +y towards +z,
// so a hanging limb swings towards -z.
LotVec TurnX(LotVec v, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

LotVec TurnAbout(LotVec p, float angle, LotVec pivot) {
    return LOT_ADD(pivot, TurnX(LOT_SUB(p, pivot), angle));
}

// The part built from vertex first on: turned by angle about its standing
// joint, then carried to where the posed joint is.
void PlacePart(LotMesh* mesh, size_t first, float angle, LotVec restJoint, LotVec posedJoint) {
    if (angle != 0.0f) {
        ROTATE_PART(mesh, first, LOT_AXIS_X, angle, restJoint);
    }
    MOVE_PART(mesh, first, LOT_SUB(posedJoint, restJoint));
}

// The skirt: rings of kSkirtSides corners, a corner in the very front and
// back, so the pelvis's box stays inside. In a pose it follows the thighs,
// more the lower it hangs, so the hem goes round the legs instead of
// through them.
void AddSkirt(LotMesh* mesh, const FigurePose& pose) {
    const size_t first = mesh->vertices.size();
    const auto corner = [](const SkirtRing& ring, int32_t i) {
        const float t = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSkirtSides;
        return LotVec{ring.halfX * std::cos(t), ring.y, ring.halfZ * std::sin(t)};
    };
    const float du = (FIGURE_UV_SKIRT.u1 - FIGURE_UV_SKIRT.u0) / kSkirtSides;
    for (size_t r = 0; r + 1 < std::size(kSkirtRings); ++r) {
        const SkirtRing& upper = kSkirtRings[r];
        const SkirtRing& lower = kSkirtRings[r + 1];
        const float v0 = FIGURE_UV_SKIRT.v0 + (FIGURE_UV_SKIRT.v1 - FIGURE_UV_SKIRT.v0) * r / 2.0f;
        const float v1 = v0 + (FIGURE_UV_SKIRT.v1 - FIGURE_UV_SKIRT.v0) / 2.0f;
        for (int32_t i = 0; i < kSkirtSides; ++i) {
            // Seen from outside, angle i + 1 lies to the right of angle i.
            const UvRect uv = {FIGURE_UV_SKIRT.u0 + du * i, v0, FIGURE_UV_SKIRT.u0 + du * (i + 1),
                               v1};
            ADD_QUAD(mesh, corner(lower, i), corner(upper, i), corner(upper, i + 1),
                     corner(lower, i + 1), uv);
        }
    }
    // The lower band lined inside, for where a swinging hem shows its inside.
    const SkirtRing& hipRing = kSkirtRings[1];
    const SkirtRing& hemRing = kSkirtRings[2];
    const UvRect lining = {FIGURE_UV_SKIRT.u0, FIGURE_UV_SKIRT.v0, FIGURE_UV_SKIRT.u1,
                           FIGURE_UV_SKIRT.v0 + 0.02f};
    for (int32_t i = 0; i < kSkirtSides; ++i) {
        // Wound the other way round the outside's quad but split along the
        // same diagonal, so the two stay together when the band bends.
        ADD_QUAD(mesh, corner(hipRing, i + 1), corner(hipRing, i), corner(hemRing, i),
                 corner(hemRing, i + 1), lining);
    }
    // The thighs' common swing turns the skirt about the hip joints (the
    // lap of the seated); what sets them apart shears it, each corner by its
    // own angle: the +x side's thigh's, the -x side's, in front the one
    // further forward, behind the one further back, halfway between those at
    // the corners between.
    const LotVec hip = {0.0f, FIGURE_HIP_Y, 0.0f};
    const float common = (pose.thigh[0] + pose.thigh[1]) / 2.0f;
    const float apart = (pose.thigh[0] - pose.thigh[1]) / 2.0f;
    const float atCorner[kSkirtSides] = {apart,
                                         (apart - std::fabs(apart)) / 2.0f,
                                         -std::fabs(apart),
                                         (-std::fabs(apart) - apart) / 2.0f,
                                         -apart,
                                         (std::fabs(apart) - apart) / 2.0f,
                                         std::fabs(apart),
                                         (std::fabs(apart) + apart) / 2.0f};
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        D3DVERTEX& v = mesh->vertices[i];
        const LotVec p = {v.x, v.y, v.z};
        const SkirtRing* ring = &kSkirtRings[0];
        for (const SkirtRing& r : kSkirtRings) {
            ring = std::fabs(r.y - p.y) < std::fabs(ring->y - p.y) ? &r : ring;
        }
        const float t = std::atan2(p.z / ring->halfZ, p.x / ring->halfX);
        const int32_t k =
            static_cast<int32_t>(std::lround(t / (2.0f * static_cast<float>(M_PI)) * kSkirtSides));
        const float hang = std::clamp((FIGURE_HIP_Y + 1.0f - p.y) / 4.0f, 0.0f, 1.0f);
        const float shear = atCorner[((k % kSkirtSides) + kSkirtSides) % kSkirtSides] * hang;
        const float below = FIGURE_HIP_Y - p.y;
        const LotVec swung = TurnAbout(p, common * hang, hip);
        const LotVec posed =
            LOT_ADD(swung, {pose.root.x, pose.root.y + below * (1.0f - std::cos(shear)),
                            pose.root.z - below * std::sin(shear)});
        v.x = posed.x;
        v.y = std::max(posed.y, pose.seat);
        v.z = posed.z;
    }
}

// The two-joint limb from joint a reaching for target: upper and lower
// lengths, the angles of both parts (absolute, hanging 0). The middle joint
// bends forwards when kneeForward (a knee), else backwards (an elbow); a
// target out of reach stretches the limb straight towards it.
void ReachFor(LotVec a, LotVec target, float upper, float lower, bool kneeForward,
              float* upperAngle, float* lowerAngle) {
    const float dy = target.y - a.y;
    const float dz = target.z - a.z;
    const float reach = upper + lower;
    const float distance =
        std::clamp(std::sqrt(dy * dy + dz * dz), std::fabs(upper - lower) + 1e-3f, reach * 0.9999f);
    // Hanging limbs point along (y, z) = (-cos angle, -sin angle).
    const float toward = std::atan2(-dz, -dy);
    const float atUpper = std::acos(std::clamp(
        (upper * upper + distance * distance - lower * lower) / (2.0f * upper * distance), -1.0f,
        1.0f));
    const float atLower = std::acos(std::clamp(
        (lower * lower + distance * distance - upper * upper) / (2.0f * lower * distance), -1.0f,
        1.0f));
    const float sign = kneeForward ? 1.0f : -1.0f;
    *upperAngle = toward + sign * atUpper;
    *lowerAngle = toward - sign * atLower;
}

// ---- The walk -----------------------------------------------------------------

constexpr float kHeelStrikePitch = 0.35f;  // toe lifted as the heel comes down
constexpr float kToeOffPitch = -0.55f;     // heel lifted as the toe pushes off
// The swinging foot after toe off (local frames 5, 6, 7): how far of the way
// forwards, its ankle's height and its pitch.
constexpr float kSwingShare[3] = {0.2f, 0.55f, 0.88f};
constexpr float kSwingAnkleY[3] = {4.4f, 3.6f, 2.7f};
constexpr float kSwingPitch[3] = {-0.45f, -0.05f, 0.2f};
constexpr float kWalkLean = 0.07f;
constexpr float kArmSwing = 0.5f;
constexpr float kBob = 2.0f;  // how much higher the hips ride over the planted foot

constexpr float kThighLength = FIGURE_HIP_Y - FIGURE_KNEE_Y;
constexpr float kShinLength = FIGURE_KNEE_Y - FIGURE_ANKLE_Y;
constexpr float kUpperArmLength = FIGURE_SHOULDER_Y - FIGURE_ELBOW_Y;
constexpr float kForeArmLength = FIGURE_ELBOW_Y - FIGURE_HAND_Y;

// Where the ankle is when the foot, turned by pitch, rests on its point
// (a lower edge: heel or toe, given from the ankle when flat).
LotVec AnkleOverEdge(LotVec edge, float edgeDy, float edgeDz, float pitch) {
    return LOT_SUB(edge, TurnX({0.0f, edgeDy, edgeDz}, pitch));
}

struct FootPlace {
    LotVec ankle;  // x unused
    float pitch;
    bool down;
};

// A foot at local frame j (0 heel strike) of a walk of that stride.
FootPlace PlaceFoot(int32_t j, float stride) {
    const float step = stride / FIGURE_WALK_FRAMES;
    const float footLength = FIGURE_HEEL_BACK + FIGURE_TOE_FRONT;
    // The heel's edge at the strike, chosen so that the ankle passes as far
    // in front of the hips at the strike as behind them at toe off.
    const LotVec heelOffset = TurnX({0.0f, -FIGURE_ANKLE_Y, FIGURE_HEEL_BACK}, kHeelStrikePitch);
    const LotVec toeOffset = TurnX({0.0f, -FIGURE_ANKLE_Y, -FIGURE_TOE_FRONT}, kToeOffPitch);
    const float heelAtStrike = (footLength + heelOffset.z + toeOffset.z - 4.0f * step) / 2.0f;
    const LotVec strike = AnkleOverEdge({0.0f, 0.0f, heelAtStrike}, -FIGURE_ANKLE_Y,
                                        FIGURE_HEEL_BACK, kHeelStrikePitch);
    const LotVec toeOff = AnkleOverEdge({0.0f, 0.0f, heelAtStrike + 4.0f * step - footLength},
                                        -FIGURE_ANKLE_Y, -FIGURE_TOE_FRONT, kToeOffPitch);
    if (j == 0) {
        return {strike, kHeelStrikePitch, true};
    }
    if (j < 4) {
        return {{0.0f, FIGURE_ANKLE_Y, heelAtStrike + j * step - FIGURE_HEEL_BACK}, 0.0f, true};
    }
    if (j == 4) {
        return {toeOff, kToeOffPitch, true};
    }
    const int32_t k = j - 5;
    return {{0.0f, kSwingAnkleY[k], toeOff.z + (strike.z - toeOff.z) * kSwingShare[k]},
            kSwingPitch[k],
            false};
}

// The highest the hips can ride with this planted foot's leg (nearly) straight.
float HipReach(const FootPlace& foot) {
    const float reach = 0.995f * (kThighLength + kShinLength);
    return foot.ankle.y + std::sqrt(std::max(0.0f, reach * reach - foot.ankle.z * foot.ankle.z));
}

}  // namespace

void BUILD_FIGURE(FigureKind kind, const FigurePose& pose, LotMesh* mesh) {
    const FigureBuild& b = kBuilds[kind];
    const LotVec waist = {0.0f, FIGURE_WAIST_Y, 0.0f};
    const LotVec waistPosed = LOT_ADD(waist, pose.root);
    const auto onTorso = [&](LotVec rest) {
        return LOT_ADD(waistPosed, TurnX(LOT_SUB(rest, waist), pose.lean));
    };

    // The pelvis.
    size_t first = mesh->vertices.size();
    ADD_TAPERED_BOX(mesh, 0.0f, 0.0f, FIGURE_HIP_Y - FIGURE_SEAT_BELOW_HIP, FIGURE_WAIST_Y + 0.3f,
                    b.hipsHalfX, b.hipsHalfZ, b.hipsHalfX * 0.97f, b.hipsHalfZ * 0.97f,
                    {FIGURE_UV_HIPS_FRONT, FIGURE_UV_HIPS_FRONT, FIGURE_UV_HIPS_SIDE,
                     FIGURE_UV_HIPS_SIDE, FIGURE_UV_HIPS_SIDE},
                    BOX_WITH_BOTTOM);
    MOVE_PART(mesh, first, pose.root);

    // The torso and the neck turn with the lean.
    first = mesh->vertices.size();
    ADD_TAPERED_BOX(mesh, 0.0f, 0.0f, FIGURE_WAIST_Y, FIGURE_NECK_Y - 0.6f, b.waistHalfX,
                    b.waistHalfZ, b.chestHalfX, b.chestHalfZ,
                    {FIGURE_UV_TORSO_FRONT, FIGURE_UV_TORSO_BACK, FIGURE_UV_TORSO_SIDE,
                     FIGURE_UV_TORSO_SIDE, FIGURE_UV_SHOULDERS},
                    0);
    ADD_TAPERED_BOX(mesh, 0.0f, 0.0f, FIGURE_NECK_Y - 1.0f, FIGURE_NECK_Y + 0.7f, 0.85f, 0.85f,
                    0.8f, 0.8f, BOX_UV_ALL(FIGURE_UV_NECK), BOX_NO_TOP);
    PlacePart(mesh, first, pose.lean, waist, waistPosed);

    // The head, with the cap or the tied-up hair.
    const LotVec neck = {0.0f, FIGURE_NECK_Y, 0.0f};
    first = mesh->vertices.size();
    ADD_TAPERED_BOX(mesh, 0.0f, 0.0f, FIGURE_NECK_Y + 0.4f, FIGURE_TOP_Y, 1.9f, 2.1f, 2.0f, 2.25f,
                    {FIGURE_UV_FACE, FIGURE_UV_HEAD_BACK, FIGURE_UV_HEAD_SIDE, FIGURE_UV_HEAD_SIDE,
                     FIGURE_UV_HEAD_TOP},
                    BOX_WITH_BOTTOM);
    if (b.cap) {
        ADD_TAPERED_BOX(mesh, 0.0f, 0.0f, FIGURE_TOP_Y - 1.0f, FIGURE_TOP_Y + 0.7f, 2.2f, 2.4f,
                        2.0f, 2.2f, BOX_UV_ALL(FIGURE_UV_CAP), 0);
        ADD_BOX(mesh, {-1.9f, FIGURE_TOP_Y - 1.0f, -4.3f}, {1.9f, FIGURE_TOP_Y - 0.65f, -2.3f},
                BOX_UV_ALL(FIGURE_UV_CAP_BRIM), BOX_NO_BACK | BOX_WITH_BOTTOM);
    }
    if (b.bun) {
        ADD_BOX(mesh, {-1.0f, FIGURE_TOP_Y - 2.0f, 2.1f}, {1.0f, FIGURE_TOP_Y, 3.6f},
                BOX_UV_ALL(FIGURE_UV_BUN), BOX_NO_FRONT | BOX_WITH_BOTTOM);
    }
    PlacePart(mesh, first, pose.head, neck, onTorso(neck));

    for (int32_t side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        const float x = sign * b.shoulderX;
        const LotVec shoulder = {x, FIGURE_SHOULDER_Y, 0.0f};
        const LotVec elbow = {x, FIGURE_ELBOW_Y, 0.0f};
        const LotVec shoulderPosed = onTorso(shoulder);
        const LotVec elbowPosed =
            LOT_ADD(shoulderPosed, TurnX(LOT_SUB(elbow, shoulder), pose.upperArm[side]));
        const float h = b.armHalf;
        first = mesh->vertices.size();
        ADD_TAPERED_BOX(mesh, x, 0.0f, FIGURE_ELBOW_Y, kUpperArmTop, h * 0.85f, h * 0.9f, h,
                        h * 1.05f, BOX_UV_ALL(FIGURE_UV_UPPER_ARM), BOX_WITH_BOTTOM);
        PlacePart(mesh, first, pose.upperArm[side], shoulder, shoulderPosed);
        first = mesh->vertices.size();
        // The box's top and bottom faces share one rectangle: the hand's, as
        // the bottom is the fingers' ends.
        BoxUv foreArm = BOX_UV_ALL(FIGURE_UV_LOWER_ARM);
        foreArm.top = FIGURE_UV_HAND;
        ADD_TAPERED_BOX(mesh, x, 0.0f, kFingerTips, kForeArmTop, h * 0.7f, h * 0.62f, h * 0.85f,
                        h * 0.9f, foreArm, BOX_WITH_BOTTOM);
        PlacePart(mesh, first, pose.foreArm[side], elbow, elbowPosed);
    }

    for (int32_t side = 0; side < 2; ++side) {
        const float x = (side == 0 ? 1.0f : -1.0f) * b.legX;
        const LotVec hip = {x, FIGURE_HIP_Y, 0.0f};
        const LotVec knee = {x, FIGURE_KNEE_Y, 0.0f};
        const LotVec ankle = {x, FIGURE_ANKLE_Y, 0.0f};
        const LotVec hipPosed = LOT_ADD(hip, pose.root);
        const LotVec kneePosed = LOT_ADD(hipPosed, TurnX(LOT_SUB(knee, hip), pose.thigh[side]));
        const LotVec anklePosed = LOT_ADD(kneePosed, TurnX(LOT_SUB(ankle, knee), pose.shin[side]));
        first = mesh->vertices.size();
        const float t = b.thighHalf;
        ADD_TAPERED_BOX(mesh, x, 0.0f, FIGURE_KNEE_Y, kThighTop, t * 0.8f, t * 0.85f, t, t * 1.05f,
                        BOX_UV_ALL(FIGURE_UV_THIGH), BOX_NO_TOP | BOX_WITH_BOTTOM);
        PlacePart(mesh, first, pose.thigh[side], hip, hipPosed);
        first = mesh->vertices.size();
        const float s = b.shinHalf;
        ADD_TAPERED_BOX(mesh, x, 0.0f, kShinBottom, kShinTop, s * 0.75f, s * 0.8f, s, s * 1.08f,
                        BOX_UV_ALL(FIGURE_UV_SHIN), BOX_WITH_BOTTOM);
        PlacePart(mesh, first, pose.shin[side], knee, kneePosed);
        first = mesh->vertices.size();
        const float f = b.footHalf;
        ADD_BOX(mesh, {x - f, 0.0f, -FIGURE_TOE_FRONT}, {x + f, kFootTop, FIGURE_HEEL_BACK},
                {FIGURE_UV_SHOE, FIGURE_UV_SHOE, FIGURE_UV_SHOE, FIGURE_UV_SHOE, FIGURE_UV_SHOE},
                BOX_WITH_BOTTOM);
        // The sole: the bottom face is the box's last.
        for (size_t i = mesh->vertices.size() - 6; i < mesh->vertices.size(); ++i) {
            D3DVERTEX& v = mesh->vertices[i];
            v.tv = FIGURE_UV_SOLE.v0 + (v.tv - FIGURE_UV_SHOE.v0) /
                                           (FIGURE_UV_SHOE.v1 - FIGURE_UV_SHOE.v0) *
                                           (FIGURE_UV_SOLE.v1 - FIGURE_UV_SOLE.v0);
        }
        PlacePart(mesh, first, pose.foot[side], ankle, anklePosed);
    }

    if (b.skirt) {
        AddSkirt(mesh, pose);
    }
}

FigurePose FIGURE_WALK_POSE(int32_t frame, float stride) {
    frame = ((frame % FIGURE_WALK_FRAMES) + FIGURE_WALK_FRAMES) % FIGURE_WALK_FRAMES;
    const auto footAt = [&](int32_t f, int32_t side) {
        return PlaceFoot((f + (side == 0 ? 0 : 4)) % FIGURE_WALK_FRAMES, stride);
    };
    // The hips ride lowest where both feet are down and a little higher over
    // the planted foot, never higher than a planted leg reaches.
    const auto reachAt = [&](int32_t f) {
        float reach = FIGURE_HIP_Y;
        for (int32_t side = 0; side < 2; ++side) {
            const FootPlace foot = footAt(f, side);
            if (foot.down) {
                reach = std::min(reach, HipReach(foot));
            }
        }
        return reach;
    };
    float lowest = FIGURE_HIP_Y;
    for (int32_t f = 0; f < FIGURE_WALK_FRAMES; ++f) {
        lowest = std::min(lowest, reachAt(f));
    }
    const float rise = std::sin(static_cast<float>(M_PI) * frame / 4.0f);
    const float hipY = std::min(reachAt(frame), lowest + kBob * rise * rise);

    FigurePose pose;
    pose.root = {0.0f, hipY - FIGURE_HIP_Y, 0.0f};
    pose.lean = kWalkLean;
    for (int32_t side = 0; side < 2; ++side) {
        const FootPlace foot = footAt(frame, side);
        ReachFor({0.0f, hipY, 0.0f}, foot.ankle, kThighLength, kShinLength, true, &pose.thigh[side],
                 &pose.shin[side]);
        pose.foot[side] = foot.pitch;
        // Each arm swings against the leg of its side: back as that foot strikes.
        const float phase =
            2.0f * static_cast<float>(M_PI) * (frame + (side == 0 ? 0 : 4)) / FIGURE_WALK_FRAMES;
        pose.upperArm[side] = -kArmSwing * std::cos(phase);
        pose.foreArm[side] =
            pose.upperArm[side] + 0.2f + 0.4f * std::max(0.0f, pose.upperArm[side]) / kArmSwing;
    }
    return pose;
}

FigurePose FIGURE_SEATED_POSE(float seatY, float handY, float handZ) {
    FigurePose pose;
    pose.root = {0.0f, seatY + FIGURE_SEAT_BELOW_HIP - FIGURE_HIP_Y, 0.0f};
    pose.seat = seatY;
    const LotVec shoulder = {0.0f, FIGURE_SHOULDER_Y + pose.root.y, 0.0f};
    for (int32_t side = 0; side < 2; ++side) {
        pose.thigh[side] = static_cast<float>(M_PI) / 2.0f;
        pose.shin[side] = 0.1f;
        ReachFor(shoulder, {0.0f, handY, handZ}, kUpperArmLength, kForeArmLength, false,
                 &pose.upperArm[side], &pose.foreArm[side]);
    }
    return pose;
}
