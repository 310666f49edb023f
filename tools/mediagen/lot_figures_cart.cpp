#include "lot_figures_cart.h"

#include <cmath>

#include "lot_figures_shapes.h"

namespace {

constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);
constexpr float kHalfPi = static_cast<float>(M_PI) / 2.0f;

constexpr float kFront = -40.0f;
constexpr float kBack = 38.0f;
constexpr float kHalfWidth = 15.0f;
constexpr float kDeckBottom = 7.0f;
constexpr float kArchRadius = 7.4f;
constexpr float kCanopyY = 44.0f;

}  // namespace

void BUILD_CART(LotMesh* mesh) {
    const BoxUv body = {CART_UV_GRILLE, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE,
                        CART_UV_PAINT};
    const BoxUv metal = BOX_UV_ALL(CART_UV_METAL);

    // The deck the rider's feet rest on, the body's sides below it.
    ADD_BOX(mesh, {-kHalfWidth, kDeckBottom, kFront}, {kHalfWidth, CART_DECK_TOP, kBack},
            {CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE,
             CART_UV_DECK});
    // The wheel arches: half tubes over the wheels, from inside the deck out
    // past the tyres.
    const float archLength = CART_WHEEL_X + CART_WHEEL_WIDTH / 2.0f + 0.6f - (kHalfWidth - 0.2f);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-CART_WHEEL_Z, CART_WHEEL_Z}) {
            const float x = side > 0.0f ? kHalfWidth - 0.2f : -(kHalfWidth - 0.2f) - archLength;
            ADD_FRUSTUM(mesh, {x, CART_WHEEL_Y, z}, LOT_AXIS_X, archLength, kArchRadius,
                        kArchRadius, 6, -kHalfPi, kHalfPi, CART_UV_PAINT, false, CART_UV_PAINT);
        }
    }
    // The bonnet, sloping down to its front with the lamps and the grille.
    ADD_SLANTED_BOX(mesh, 14.5f, kFront, -20.0f, CART_DECK_TOP, 16.5f, 0.0f, 3.5f, body, 0);
    // The dashboard behind it, and the column up to the steering bar.
    ADD_BOX(mesh, {-14.5f, CART_DECK_TOP, -20.0f}, {14.5f, 24.0f, -17.0f},
            {CART_UV_PAINT, CART_UV_PAINT, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE, CART_UV_METAL});
    ADD_SLANTED_BOX(mesh, 0.45f, -18.0f, -17.0f, 18.0f, CART_BAR_Y, CART_BAR_Z + 17.5f, 0.0f, metal,
                    BOX_NO_TOP);
    ADD_BOX(mesh, {-6.3f, CART_BAR_Y - 0.5f, CART_BAR_Z - 0.5f},
            {6.3f, CART_BAR_Y + 0.5f, CART_BAR_Z + 0.5f}, metal, BOX_WITH_BOTTOM);
    // The bench: its base, the cushion centred on the seat's place, the back.
    const BoxUv seat = BOX_UV_ALL(CART_UV_SEAT);
    ADD_BOX(mesh, {-13.5f, CART_DECK_TOP, CART_SEAT_Z - 6.0f}, {13.5f, 17.0f, CART_SEAT_Z + 6.0f},
            {CART_UV_PAINT, CART_UV_PAINT, CART_UV_PAINT_SIDE, CART_UV_PAINT_SIDE, CART_UV_PAINT},
            BOX_NO_TOP);
    ADD_BOX(mesh, {-13.5f, 17.0f, CART_SEAT_Z - 6.5f}, {13.5f, CART_SEAT_TOP, CART_SEAT_Z + 6.5f},
            seat);
    ADD_SLANTED_BOX(mesh, 13.5f, CART_SEAT_Z + 6.5f, CART_SEAT_Z + 9.0f, CART_SEAT_TOP, 31.0f, 1.5f,
                    0.0f, seat, 0);
    // The canopy on four posts: two on the dashboard, two at the back.
    for (float x : {-15.0f, 14.0f}) {
        ADD_BOX(mesh, {x, 24.0f, -19.0f}, {x + 1.0f, kCanopyY, -18.0f}, metal, BOX_NO_TOP);
        ADD_BOX(mesh, {x, CART_DECK_TOP, 29.0f}, {x + 1.0f, kCanopyY, 30.0f}, metal, BOX_NO_TOP);
    }
    ADD_BOX(mesh, {-17.0f, kCanopyY, -21.0f}, {17.0f, kCanopyY + 1.5f, 31.5f},
            BOX_UV_ALL(CART_UV_CANOPY), BOX_WITH_BOTTOM);
    // The rack behind the bench: rails on three sides and a crate of film.
    for (float x : {-14.0f, 13.0f}) {
        ADD_BOX(mesh, {x, CART_DECK_TOP, 22.0f}, {x + 1.0f, 18.5f, kBack}, metal);
    }
    ADD_BOX(mesh, {-13.0f, CART_DECK_TOP, kBack - 1.0f}, {13.0f, 18.5f, kBack}, metal);
    ADD_BOX(mesh, {-8.0f, CART_DECK_TOP, 24.5f}, {8.0f, 20.0f, 34.5f}, BOX_UV_ALL(CART_UV_CRATE));
}

void BUILD_CART_WHEEL(LotMesh* mesh) {
    // About x, angle 0 points along +y: with eight sides a corner points
    // straight down as well.
    ADD_FRUSTUM(mesh, {-CART_WHEEL_WIDTH / 2.0f, 0.0f, 0.0f}, LOT_AXIS_X, CART_WHEEL_WIDTH,
                CART_WHEEL_RADIUS, CART_WHEEL_RADIUS, 8, 0.0f, kTwoPi, CART_UV_TYRE, true,
                CART_UV_HUB);
}
