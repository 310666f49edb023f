#include "game/auto_casting.h"

#include "game/codes.h"
#include "game/tables.h"

bool HIRE_FIRST_FREE_LEAD(int32_t film, int32_t category) {
    if (!IS_FILM_INDEX(film) || (category != PERSON_ACTOR && category != PERSON_ACTRESS)) {
        return false;
    }
    for (int32_t i = 0; i < PERSON_COUNT; ++i) {
        PersonRecord& p = g_people[i];
        if (p.category != category || p.status != STATUS_FREE) {
            continue;
        }
        FilmRecord& f = g_films[film];
        p.status = STATUS_HIRED;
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
    // The leads are freed when shooting ends, so a lead cast for a film past
    // that point would stay hired for ever. Such leads are hired for the rest
    // of the pass (each film still gets its own) and freed at its end, as the
    // end of shooting leaves them.
    int32_t pastShooting[2 * FILM_COUNT];
    int32_t castPastShooting = 0;
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        const FilmRecord& f = g_films[i];
        if (f.stage < STAGE_IN_PRODUCTION) {
            continue;
        }
        // A player's film is re-cast only where a lead had been signed; a lead
        // who walked out leaves the count at 0 and the player must sign anew.
        const bool player = f.owner == 0;
        const bool shot = f.stage > STAGE_IN_PRODUCTION;
        if (f.leadActor == INDEX_NONE && (!player || f.actorCount > 0) &&
            HIRE_FIRST_FREE_LEAD(i, PERSON_ACTOR) && shot) {
            pastShooting[castPastShooting++] = f.leadActor;
        }
        if (f.leadActress == INDEX_NONE && (!player || f.actressCount > 0) &&
            HIRE_FIRST_FREE_LEAD(i, PERSON_ACTRESS) && shot) {
            pastShooting[castPastShooting++] = f.leadActress;
        }
    }
    for (int32_t k = 0; k < castPastShooting; ++k) {
        g_people[pastShooting[k]].status = STATUS_FREE;
    }
}
