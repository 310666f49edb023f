// The lead actor's and lead actress's negotiation: the Actors Trailer and the
// Actresses Trailer, twin screens that hire the film's leads by up to three
// offers of a fee and a share of the takings.
#pragma once

#include <cstdint>

// 1 from an accepted approach until the talks are closed or withdrawn.
extern int32_t g_actorNegotiating;
extern int32_t g_actressNegotiating;

// Ends the talks without a hire: the cancel button, and the back button when
// the player leaves in pre-production or production with talks under way.
void WITHDRAW_ACTOR_OFFER();
void WITHDRAW_ACTRESS_OFFER();
