// The lot's two electric carts: character slots 9 and 10, each a body with
// four wheels and a seated member of staff. A cart stands at its home node of
// the cart track for ten seconds of lot frames, then drives its fixed loop
// with a new rider and comes home again. Picking reports the carts as
// CART_FIRST_ID and CART_SECOND_ID (game/cart_incidents.h); a click on a
// driving cart raises its incident.
#pragma once

#include <cstdint>

constexpr int32_t CART_COUNT = 2;
constexpr int32_t CART_WHEEL_COUNT = 4;
// The five riders a cart may carry (g_cartRiders): screenwriter, director of
// photography, make-up, director, lead actor.
constexpr int32_t CART_RIDER_COUNT = 5;
// Seconds a cart stands between two trips.
constexpr float CART_WAIT_SECONDS = 10.0f;

// The staff textures of the lot's set-up, in this order: screenwriter,
// director, director of photography, rest of cast, lead actor, lead actress,
// costume, make-up (resource slots; RESOURCE_NONE until the set-up fills them).
constexpr int32_t PORTRAIT_TEXTURE_COUNT = 8;
extern int32_t g_portraitTextures[PORTRAIT_TEXTURE_COUNT];

// Seconds each cart has stood still (not saved; a new lot goes on counting).
extern float g_cartWaitTime[CART_COUNT];

// The carts of the lot's set-up: both bodies placed at home, their wheels,
// the seated animations (slot 6 on the male staff mesh, 7 on the female), the
// riders, and the parts placed. A cart whose body model is missing stays
// unused and gets no parts; a missing wheel or rider model leaves that part
// out.
void CREATE_LOT_CARTS();
// Once per lot frame, first in UPDATE_LOT_CHARACTERS: a cart that has stood
// for more than ten seconds starts its loop with a new rider, its incident
// flag cleared for the new trip.
void UPDATE_CARTS();
// Places the wheels and the rider of both carts from their bodies; nothing
// until the set-up has made both carts' wheels.
void PLACE_CART_PARTS();
// The same from inside the turn of the cart in slot, whose body then faces
// its bare heading, before the walk adds the half turn: only that cart seats
// its rider the other way round.
void PLACE_CART_PARTS_FROM_HEADING(int32_t slot);
// Cart 0 or 1: with pick 1 a new rider is drawn (never the other cart's);
// either way the rider wears its member of staff's texture.
void CHOOSE_CART_RIDER(int32_t cart, int32_t pick);
