// Leads cast each week for films from production on that lack them.
#pragma once

#include <cstdint>

// The weekly step after the rivals' turn: every film being shot, finished or
// shown without a lead is given the first free person of that kind (a player's
// film only when a lead of that kind had been signed for it). Leads cast for
// a film past shooting are free again after the pass.
void AUTO_HIRE_LEADS();

// Casts the first free person of the category (PERSON_ACTOR or PERSON_ACTRESS)
// as the film's lead and hires them, without fee; true when someone was found.
bool HIRE_FIRST_FREE_LEAD(int32_t film, int32_t category);
