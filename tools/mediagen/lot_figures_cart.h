// The lot's electric cart, its wheel and where its rider sits. The lot
// draws body, wheels and rider as separate objects at scale 0.83: the wheels
// at y 5 and at (+-15.7, +-27.0) from the body, the rider at y -7 and 10 units
// behind the body's middle. Model space: y up, the cart facing -z, its origin
// on the ground under its middle.
#pragma once

#include "lot_kit.h"

constexpr float CART_SCALE = 0.83f;
// The wheels' axles in the body's model space.
constexpr float CART_WHEEL_X = 15.7f / CART_SCALE;
constexpr float CART_WHEEL_Z = 27.0f / CART_SCALE;
constexpr float CART_WHEEL_Y = 5.0f / CART_SCALE;
constexpr float CART_WHEEL_RADIUS = 6.0f;
constexpr float CART_WHEEL_WIDTH = 4.0f;
// The bench: its cushion's top and the middle of its depth.
constexpr float CART_SEAT_TOP = 20.5f;
constexpr float CART_SEAT_Z = 12.0f;
// The floor the rider's feet rest on and the bar the hands hold.
constexpr float CART_DECK_TOP = 12.4f;
constexpr float CART_BAR_Y = 27.0f;
constexpr float CART_BAR_Z = 1.5f;

// The rider's model space from the body's: the rider stands 7 world units
// lower and 10 further back, both at the same scale.
constexpr float CART_RIDER_DROP = 7.0f / CART_SCALE;
constexpr float CART_RIDER_BACK = 10.0f / CART_SCALE;
// Where the rider's seat of the trousers is, in the rider's own model
// space: at 29 it rests on the cushion (20.5 + 7 / 0.83 = 28.93).
constexpr float CART_RIDER_SEAT_Y = 29.0f;
constexpr float CART_RIDER_HAND_Y = CART_BAR_Y + CART_RIDER_DROP;
constexpr float CART_RIDER_HAND_Z = CART_BAR_Z - CART_RIDER_BACK;

// The body: deck, wheel arches, bonnet, dashboard, steering bar, bench,
// canopy on four posts, the rack behind with a crate.
void BUILD_CART(LotMesh* mesh);
// One wheel: an octagonal prism about the x axis, centred on the origin, a
// corner straight down so that it touches the ground.
void BUILD_CART_WHEEL(LotMesh* mesh);

// The cart's texture, 256 x 256 pixels.
constexpr UvRect CART_UV(float left, float top, float right, float bottom) {
    return UV_PIXELS(left, top, right, bottom, 256.0f, 256.0f);
}
constexpr UvRect CART_UV_PAINT_SIDE = CART_UV(0, 0, 128, 64);  // the body's sides, with a stripe
constexpr UvRect CART_UV_PAINT = CART_UV(128, 0, 256, 64);     // plain paint
constexpr UvRect CART_UV_CANOPY = CART_UV(0, 64, 128, 128);
constexpr UvRect CART_UV_SEAT = CART_UV(128, 64, 192, 128);
constexpr UvRect CART_UV_METAL = CART_UV(192, 64, 256, 128);
constexpr UvRect CART_UV_TYRE = CART_UV(0, 128, 128, 192);
constexpr UvRect CART_UV_HUB = CART_UV(128, 128, 192, 192);
constexpr UvRect CART_UV_CRATE = CART_UV(192, 128, 256, 192);
constexpr UvRect CART_UV_DECK = CART_UV(0, 192, 128, 256);
constexpr UvRect CART_UV_GRILLE =
    CART_UV(128, 192, 256, 256);  // the bonnet's front, with its lamps
