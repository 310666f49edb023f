#include "game/auto_casting.h"

#include "game/codes.h"
#include "game/tables.h"

bool HIRE_FIRST_FREE_LEAD(int32_t film, int32_t category) {
    if (film < 0 || film >= FILM_COUNT || (category != PERSON_ACTOR && category != PERSON_ACTRESS)) {
        return false;
    }
    for (int32_t i = 0; i < PERSON_COUNT; ++i) {
        PersonRecord& p = g_people[i];
        if (p.category != category || p.status != STATUS_FREE) {
            continue;
        }
        FilmRecord& f = g_films[film];
        // The leads are freed when shooting ends; a lead cast after that point
        // would never be freed, so it is left free, as the end of shooting leaves it.
        if (f.stage == STAGE_IN_PRODUCTION) {
            p.status = STATUS_HIRED;
        }
        if (category == PERSON_ACTOR) {
            f.leadActor = i;
            f.actorCount = 1;
        } else {
            f.leadActress = i;
            f.actressCount = 1;
        }
        return true;
    }
    return false;
}

void AUTO_HIRE_LEADS() {
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        const FilmRecord& f = g_films[i];
        if (f.stage < STAGE_IN_PRODUCTION) {
            continue;
        }
        // A player's film is re-cast only where a lead had been signed; a lead
        // who walked out leaves the count at 0 and the player must sign anew.
        const bool player = f.owner == 0;
        if (f.leadActor == INDEX_NONE && (!player || f.actorCount > 0)) {
            HIRE_FIRST_FREE_LEAD(i, PERSON_ACTOR);
        }
        if (f.leadActress == INDEX_NONE && (!player || f.actressCount > 0)) {
            HIRE_FIRST_FREE_LEAD(i, PERSON_ACTRESS);
        }
    }
}
