// Cart incidents: the lot's two carts each carry a rider from one department
// of film making. A click on a moving cart may bring news from that
// department about the player's current film (a windfall, an extra cost, lost
// work, a crew member who leaves, damaged stock or prints), told in the
// confirm dialog. While the message is up the week clock stands still; each
// cart brings at most one incident per trip.
#pragma once

#include <cstdint>

// The picking's ids of the two carts, also the confirm dialog's kinds; cart c
// rides lot character c - 42.
constexpr int32_t CART_FIRST_ID = 51;
constexpr int32_t CART_SECOND_ID = 52;

constexpr int32_t TEXT_INCIDENT_HEADING = 690;  // followed by the department's text
constexpr int32_t TEXT_INCIDENT_DEPARTMENT = 691;  // riders 0..3; 695 any other
constexpr int32_t TEXT_INCIDENT_RELEASE_DEPARTMENT = 695;
constexpr int32_t TEXT_INCIDENT_NONE = 738;  // "nothing new"

// 1 from a click on a moving cart until the dialog is closed.
extern uint8_t g_incidentOpen;

// True when the cart's lot character is moving; false for any other id.
bool IS_CART_MOVING(int32_t cart);

// Composes and shows the incident of a clicked moving cart. An id other than
// the two carts' is ignored.
void RUN_CART_INCIDENT(int32_t cart);

// The dialog's two ways out: both let the clock run again.
void CLOSE_CART_INCIDENT();
void CLEAR_INCIDENT_FLAG();
