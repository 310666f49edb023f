#include "ui/lead_negotiation.h"

int32_t g_actorNegotiating = 0;
int32_t g_actressNegotiating = 0;

// The talks themselves come with the trailers' screens; until then there is
// nothing to withdraw.
void WITHDRAW_ACTOR_OFFER() {}

void WITHDRAW_ACTRESS_OFFER() {}
