// The lot's three figures (the boss, the male and the female member of
// staff) as one skeleton of boxes, each part built standing and then posed
// by turning it about its joint. Every pose builds the same parts in the same
// order, so a pose's vertices match the standing mesh's one for one: that is
// what lets an animation carry positions only.
//
// Model space as the lot's: y up, feet on y 0, the figure facing -z, its
// origin between the feet. Joints turn about the x axis only: a positive
// angle swings a hanging limb forwards (towards -z).
#pragma once

#include <cstdint>

#include "lot_kit.h"

enum FigureKind : int32_t {
    FIGURE_BOSS,   // the player: a dark suit and a tie
    FIGURE_MAN,    // male staff: a work shirt, trousers and a cap
    FIGURE_WOMAN,  // female staff: a blouse, a skirt and the hair tied up
};
constexpr int32_t FIGURE_KIND_COUNT = 3;

// The skeleton's standing joints, shared by all three figures.
constexpr float FIGURE_HIP_Y = 19.0f;  // hip joints
constexpr float FIGURE_KNEE_Y = 10.2f;
constexpr float FIGURE_ANKLE_Y = 1.6f;
constexpr float FIGURE_LEG_X = 2.0f;     // either side of the middle
constexpr float FIGURE_WAIST_Y = 20.5f;  // the torso turns about the waist
constexpr float FIGURE_SHOULDER_Y = 29.2f;
constexpr float FIGURE_SHOULDER_X = 5.1f;
constexpr float FIGURE_ELBOW_Y = 23.0f;
constexpr float FIGURE_HAND_Y = 16.4f;  // the middle of the hand, hanging
constexpr float FIGURE_NECK_Y = 30.6f;  // the head turns about the neck
constexpr float FIGURE_TOP_Y = 36.0f;
// The foot about its ankle: the heel's lower edge behind it, the toe's in
// front; the sole is flat on y 0 when standing.
constexpr float FIGURE_HEEL_BACK = 1.4f;
constexpr float FIGURE_TOE_FRONT = 4.6f;
// The seat of the trousers below the hip joints (the pelvis's lower face).
constexpr float FIGURE_SEAT_BELOW_HIP = 2.0f;

// One pose of the skeleton. Angles in radians, each absolute (measured from
// hanging straight down, not from the parent limb); index 0 is the figure's
// +x side, 1 its -x side.
struct FigurePose {
    LotVec root = {0.0f, 0.0f, 0.0f};  // the hips' move from where they stand
    float lean = 0.0f;                 // the torso forwards about the waist
    float head = 0.0f;                 // the head about the neck
    float thigh[2] = {0.0f, 0.0f};
    float shin[2] = {0.0f, 0.0f};
    float foot[2] = {0.0f, 0.0f};  // positive lifts the toe
    float upperArm[2] = {0.0f, 0.0f};
    float foreArm[2] = {0.0f, 0.0f};
    float seat = -1e9f;  // what a seated figure sits on: the skirt lies on it, not through it
};

// The mesh of the figure in a pose: the standing pose (all zero) is the
// shipped mesh, with its normals and texture coordinates; other poses give
// the positions of an animation frame.
void BUILD_FIGURE(FigureKind kind, const FigurePose& pose, LotMesh* mesh);

// The lot's walk: 1.7 units per 0.04 s at scale 0.83, in model units a second.
constexpr float FIGURE_WALK_SPEED = 1.7f / 0.04f / 0.83f;
constexpr int32_t FIGURE_WALK_FRAMES = 8;

// Frame 0..7 of a walk whose cycle covers stride model units: each foot is
// down for half the cycle (heel strike, flat, toe off) and moves back by
// stride / 8 a frame while it is down, so at the walk's speed it stays put
// on the ground. The +x foot strikes at frame 0, the other at frame 4.
FigurePose FIGURE_WALK_POSE(int32_t frame, float stride);

// Seated on the cart's bench: the seat of the trousers at seatY, thighs
// level, shins hanging, both hands on a bar at (y, z) = handY, handZ.
FigurePose FIGURE_SEATED_POSE(float seatY, float handY, float handZ);

// The skins' layout, 256 x 256 pixels, shared by the three figures so one
// drawing serves every member of a kind: each part's faces take a rectangle.
// Parts of one colour lie side by side, so the small mip levels the lot
// draws a figure with keep each part its colour.
constexpr UvRect FIGURE_UV(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, 256.0f, 256.0f);
}
// The shirt (or jacket, or blouse): torso, sleeves.
constexpr UvRect FIGURE_UV_TORSO_FRONT = FIGURE_UV(0, 0, 64, 80);
constexpr UvRect FIGURE_UV_TORSO_BACK = FIGURE_UV(64, 0, 128, 80);
constexpr UvRect FIGURE_UV_TORSO_SIDE = FIGURE_UV(128, 0, 160, 80);
constexpr UvRect FIGURE_UV_UPPER_ARM = FIGURE_UV(160, 0, 192, 80);
constexpr UvRect FIGURE_UV_LOWER_ARM =
    FIGURE_UV(192, 0, 224, 80);  // the hand in its lowest quarter
constexpr UvRect FIGURE_UV_SHOULDERS = FIGURE_UV(224, 0, 256, 40);
constexpr UvRect FIGURE_UV_HAND = FIGURE_UV(224, 40, 256, 80);
// The hips, the cap, the skirt.
constexpr UvRect FIGURE_UV_HIPS_FRONT = FIGURE_UV(0, 80, 64, 128);
constexpr UvRect FIGURE_UV_HIPS_SIDE = FIGURE_UV(64, 80, 96, 128);
constexpr UvRect FIGURE_UV_CAP = FIGURE_UV(96, 80, 144, 128);
constexpr UvRect FIGURE_UV_CAP_BRIM = FIGURE_UV(144, 80, 176, 128);
constexpr UvRect FIGURE_UV_SKIRT = FIGURE_UV(176, 80, 256, 128);
// The head.
constexpr UvRect FIGURE_UV_FACE = FIGURE_UV(0, 128, 48, 192);
constexpr UvRect FIGURE_UV_HEAD_SIDE = FIGURE_UV(48, 128, 96, 192);
constexpr UvRect FIGURE_UV_HEAD_BACK = FIGURE_UV(96, 128, 144, 192);
constexpr UvRect FIGURE_UV_HEAD_TOP = FIGURE_UV(144, 128, 192, 176);
constexpr UvRect FIGURE_UV_BUN = FIGURE_UV(144, 176, 192, 192);
constexpr UvRect FIGURE_UV_NECK = FIGURE_UV(192, 128, 224, 160);
// The legs and the shoes.
constexpr UvRect FIGURE_UV_THIGH = FIGURE_UV(0, 192, 32, 256);
constexpr UvRect FIGURE_UV_SHIN = FIGURE_UV(32, 192, 64, 256);
constexpr UvRect FIGURE_UV_SHOE = FIGURE_UV(64, 192, 112, 240);
constexpr UvRect FIGURE_UV_SOLE = FIGURE_UV(64, 240, 112, 256);
