/*
 * Answers the questions screens ask about the film and people tables: which film comes next or
 * before, which people are free, how many films match, and which film has a problem waiting.
 * Nearly all of it rests on a few helpers that scan a whole table and take the condition as a
 * parameter, so the public functions mostly just choose the condition. The film steps start from
 * g_currentFilm but do not change it; the caller gets the index back. The problem queries also
 * leave the film they found in g_problemFilm.
 */
#include "game/film_lists.h"

#include "game/tables.h"

int32_t g_selectedLotArea = 0;
// Written only when IS_PROBLEM_WAITING or FIND_PROBLEM_FILM answers 1; after a 0 it still holds
// the earlier film.
int32_t g_problemFilm = INDEX_NONE;

namespace {

// INDEX_NONE works as "any owner" only in the functions that call this. The others compare the
// owner directly, so there 999 matches just the films whose owner field is 999.
bool OwnerMatches(int32_t owner, const FilmRecord& f) {
    return owner == INDEX_NONE || f.owner == owner;
}

// Steps from g_currentFilm by step (+1 or -1), wrapping, for at most 800
// steps; the 800th step reaches g_currentFilm again, so the current film is
// the answer both when it alone qualifies and when none does. A current film
// outside the table starts the scan just before film 0 (or after film 799),
// so every slot is tested once.
template <typename Qualifies>
int32_t CycleFilm(int32_t step, Qualifies qualifies) {
    int32_t i = g_currentFilm;
    if (!IS_FILM_INDEX(i)) {
        i = step > 0 ? FILM_COUNT - 1 : 0;
    }
    for (int32_t n = 0; n < FILM_COUNT; ++n) {
        // Adding FILM_COUNT keeps the sum from going negative before the remainder: stepping back
        // from film 0 gives (0 - 1 + 800) % 800 = 799.
        i = (i + step + FILM_COUNT) % FILM_COUNT;
        if (qualifies(g_films[i])) {
            return i;
        }
    }
    return g_currentFilm;
}

bool ReleasedFilterHolds(const FilmRecord& f, int32_t filter, int32_t market) {
    switch (filter) {
    case RELEASE_FILTER_ANY:
        return true;
    case RELEASE_FILTER_SHOWING:
        switch (market) {
        case MARKET_US:
            return f.usScreens > 0;
        case MARKET_INTERNATIONAL:
            return f.intScreens > 0;
        case MARKET_VIDEO:
            return f.videoStock > 0;
        default:
            return false;
        }
    case RELEASE_FILTER_NEVER_SHOWN:
        switch (market) {
        case MARKET_US:
            // Looks at the peak, not at the present screens. A film that has left the cinemas has
            // 0 screens but a peak above 0, so it is neither showing nor never shown.
            return f.usScreensPeak == 0;
        case MARKET_INTERNATIONAL:
            return f.intScreensPeak == 0;
        case MARKET_VIDEO:
            return f.videoStock == 0;
        default:
            return false;
        }
    default:
        return false;
    }
}

int32_t CycleReleased(int32_t step, int32_t owner, int32_t filter, int32_t market) {
    return CycleFilm(step, [&](const FilmRecord& f) {
        return f.owner == owner && f.stage == STAGE_ON_RELEASE &&
               ReleasedFilterHolds(f, filter, market);
    });
}

// The people of a category (free ones only when freeOnly) in index order. A
// caller's list has room for one profession, so a table that holds more of a
// category than that (only a damaged one can) is listed up to the room.
int32_t ListPeople(int32_t category, bool freeOnly, int32_t* out) {
    int32_t count = 0;
    for (int32_t p = 0; p < PERSON_COUNT && count < PEOPLE_PER_PROFESSION; ++p) {
        const PersonRecord& person = g_people[p];
        if (person.category == category && (!freeOnly || person.status == STATUS_FREE)) {
            out[count++] = p;
        }
    }
    return count;
}

// Positions count within the list, not within g_people. The search does not wrap: with 5 people
// listed, position 4 finds nothing after it and is answered unchanged. A position at or past the
// count becomes 0 and the search goes on from 1, so entry 0 is then the answer only if nothing
// later is free.
int32_t NextFree(int32_t (*list)(int32_t*), int32_t position) {
    int32_t people[PEOPLE_PER_PROFESSION];
    const int32_t count = list(people);
    if (position >= count) {
        position = 0;
    }
    // A negative position would start below the array, so the start is raised to 0; position -1
    // thus asks for the first free person.
    for (int32_t k = position + 1 > 0 ? position + 1 : 0; k < count; ++k) {
        if (g_people[people[k]].status == STATUS_FREE) {
            return k;
        }
    }
    return position;
}

// A position at or past the count is taken as 1, so on an empty list the
// scan would start at position 0, which the list does not hold: it starts at
// the last listed position at most.
int32_t PrevFree(int32_t (*list)(int32_t*), int32_t position) {
    int32_t people[PEOPLE_PER_PROFESSION];
    const int32_t count = list(people);
    if (position >= count) {
        position = 1;
    }
    // With 5 people listed, position 3 starts at 2, and position 7 has become 1 and starts at 0.
    // From position 0 the loop does not run and 0 is answered again.
    for (int32_t k = position - 1 < count - 1 ? position - 1 : count - 1; k >= 0; --k) {
        if (g_people[people[k]].status == STATUS_FREE) {
            return k;
        }
    }
    return position;
}

// Indices come out in ascending order with no end marker after them, so the caller must go by the
// returned count. The list needs room for every film that can match, up to 800. A null list only
// counts.
template <typename Qualifies>
int32_t ListFilms(int32_t* out, Qualifies qualifies) {
    int32_t count = 0;
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        if (qualifies(g_films[i])) {
            if (out != nullptr) {
                out[count] = i;
            }
            ++count;
        }
    }
    return count;
}

// The post is a pointer to a member, so one body serves every crew field. The answer is 1 or
// INDEX_NONE, never 0; both count as true in a condition, so callers must compare with the value.
int32_t HasCrew(int32_t film, int32_t FilmRecord::*post) {
    if (!IS_FILM_INDEX(film)) {
        return INDEX_NONE;
    }
    return g_films[film].*post == INDEX_NONE ? INDEX_NONE : 1;
}

int32_t IsFree(int32_t person) {
    // The null test must come first, because it keeps a person outside the table from being used
    // as an index.
    return PERSON_OR_NONE(person) != nullptr && g_people[person].status == STATUS_FREE ? 1 : 0;
}

// Owner 0 is the player's company.
bool IsPlayerFilmInProduction(const FilmRecord& f) {
    return f.owner == 0 && f.stage == STAGE_IN_PRODUCTION;
}

// Any entry other than INDEX_NONE counts here, PROBLEM_SHOOT_DONE included, whereas
// FIND_PROBLEM_FILM passes over that one.
bool HasUnansweredProblem(const FilmRecord& f) {
    return IsPlayerFilmInProduction(f) && f.problems[0] != INDEX_NONE && f.problemAnswer == 0;
}

}  // namespace

int32_t NEXT_FILM_OF(int32_t owner) {
    return CycleFilm(1, [owner](const FilmRecord& f) { return f.owner == owner; });
}

int32_t PREV_FILM_OF(int32_t owner) {
    return CycleFilm(-1, [owner](const FilmRecord& f) { return f.owner == owner; });
}

// The selected area is compared directly with the film's stage, so area numbers must stay the same
// as the stage codes.
int32_t NEXT_FILM_IN_AREA(int32_t owner) {
    return CycleFilm(1, [owner](const FilmRecord& f) {
        return f.owner == owner && f.stage == g_selectedLotArea;
    });
}

int32_t PREV_FILM_IN_AREA(int32_t owner) {
    return CycleFilm(-1, [owner](const FilmRecord& f) {
        return f.owner == owner && f.stage == g_selectedLotArea;
    });
}

// Only films on release are considered, whatever the filter. If none fits, the current film comes
// back even though it may not fit itself, so the caller cannot take the answer as proof of a
// match.
int32_t NEXT_RELEASED_FILM(int32_t owner, int32_t filter, int32_t market) {
    return CycleReleased(1, owner, filter, market);
}

int32_t PREV_RELEASED_FILM(int32_t owner, int32_t filter, int32_t market) {
    return CycleReleased(-1, owner, filter, market);
}

// The list needs room for PEOPLE_PER_PROFESSION entries, here and in the list functions that
// follow.
int32_t LIST_FREE_DIRECTORS(int32_t* out) {
    return ListPeople(PERSON_DIRECTOR, true, out);
}
int32_t LIST_FREE_SCREENWRITERS(int32_t* out) {
    return ListPeople(PERSON_SCREENWRITER, true, out);
}
int32_t LIST_FREE_ACTORS(int32_t* out) {
    return ListPeople(PERSON_ACTOR, true, out);
}
int32_t LIST_FREE_ACTRESSES(int32_t* out) {
    return ListPeople(PERSON_ACTRESS, true, out);
}
int32_t LIST_FREE_DOPS(int32_t* out) {
    return ListPeople(PERSON_DOP, true, out);
}
int32_t LIST_FREE_EDITORS(int32_t* out) {
    return ListPeople(PERSON_EDITOR, true, out);
}
int32_t LIST_FREE_COMPOSERS(int32_t* out) {
    return ListPeople(PERSON_COMPOSER, true, out);
}
// Includes hired and unavailable people, so a position in this list need not mean the same person
// as in the list of free actors.
int32_t LIST_ALL_ACTORS(int32_t* out) {
    return ListPeople(PERSON_ACTOR, false, out);
}
int32_t LIST_ALL_ACTRESSES(int32_t* out) {
    return ListPeople(PERSON_ACTRESS, false, out);
}

// The list of free people is rebuilt on every call. A position kept by the caller means the same
// person only as long as nobody before it in the list is hired or freed.
int32_t NEXT_FREE_DIRECTOR(int32_t position) {
    return NextFree(LIST_FREE_DIRECTORS, position);
}
int32_t PREV_FREE_DIRECTOR(int32_t position) {
    return PrevFree(LIST_FREE_DIRECTORS, position);
}
int32_t NEXT_FREE_SCREENWRITER(int32_t position) {
    return NextFree(LIST_FREE_SCREENWRITERS, position);
}
int32_t PREV_FREE_SCREENWRITER(int32_t position) {
    return PrevFree(LIST_FREE_SCREENWRITERS, position);
}
int32_t NEXT_FREE_ACTOR(int32_t position) {
    return NextFree(LIST_FREE_ACTORS, position);
}
int32_t PREV_FREE_ACTOR(int32_t position) {
    return PrevFree(LIST_FREE_ACTORS, position);
}
int32_t NEXT_FREE_ACTRESS(int32_t position) {
    return NextFree(LIST_FREE_ACTRESSES, position);
}
int32_t PREV_FREE_ACTRESS(int32_t position) {
    return PrevFree(LIST_FREE_ACTRESSES, position);
}
int32_t NEXT_FREE_DOP(int32_t position) {
    return NextFree(LIST_FREE_DOPS, position);
}
int32_t PREV_FREE_DOP(int32_t position) {
    return PrevFree(LIST_FREE_DOPS, position);
}
int32_t NEXT_FREE_EDITOR(int32_t position) {
    return NextFree(LIST_FREE_EDITORS, position);
}
int32_t PREV_FREE_EDITOR(int32_t position) {
    return PrevFree(LIST_FREE_EDITORS, position);
}
int32_t NEXT_FREE_COMPOSER(int32_t position) {
    return NextFree(LIST_FREE_COMPOSERS, position);
}
int32_t PREV_FREE_COMPOSER(int32_t position) {
    return PrevFree(LIST_FREE_COMPOSERS, position);
}

int32_t LIST_PLAYER_FILMS([[maybe_unused]] int32_t ignored, int32_t* out) {
    return ListFilms(out, [](const FilmRecord& f) { return f.owner == 0; });
}

int32_t LIST_FILMS_IN_MARKET(int32_t owner, int32_t market, int32_t* out) {
    // No market means no films: the answer is 0 and the list is not written.
    if (market == MARKET_NONE) {
        return 0;
    }
    return ListFilms(out, [owner, market](const FilmRecord& f) {
        if (!OwnerMatches(owner, f)) {
            return false;
        }
        switch (market) {
        case MARKET_US:
            return f.usScreens > 0;
        case MARKET_INTERNATIONAL:
            return f.intScreens > 0;
        case MARKET_VIDEO:
            // Goes by the video order, while the showing filter of the released films goes by the
            // stock, so the two can disagree about the same film.
            return f.videoOrder > 0;
        default:
            // Any other market value puts no further condition on the film, so every film of the
            // owner is listed.
            return true;
        }
    });
}

// Unlike LIST_FILMS_IN_PROGRESS, this also takes films on release.
int32_t LIST_ACTIVE_FILMS(int32_t owner, int32_t* out) {
    return ListFilms(out, [owner](const FilmRecord& f) { return f.owner == owner && f.stage > 0; });
}

int32_t LIST_FILMS_IN_PROGRESS(int32_t owner, int32_t* out) {
    return ListFilms(out, [owner](const FilmRecord& f) {
        return f.owner == owner && f.stage >= STAGE_IN_DEVELOPMENT &&
               f.stage <= STAGE_IN_POST_PRODUCTION;
    });
}

int32_t COUNT_FILMS_OF(int32_t owner) {
    return ListFilms(nullptr, [owner](const FilmRecord& f) { return f.owner == owner; });
}

// INDEX_NONE asks for the size of the whole table, used or not; any other owner gets the number of
// films held.
int32_t COUNT_FILM_SLOTS_OF(int32_t owner) {
    return owner == INDEX_NONE ? FILM_COUNT : COUNT_FILMS_OF(owner);
}

int32_t COUNT_FILMS_IN_STAGE(int32_t owner, int32_t stage) {
    return ListFilms(nullptr, [owner, stage](const FilmRecord& f) {
        return OwnerMatches(owner, f) && f.stage == stage;
    });
}

int32_t HAS_DIRECTOR(int32_t film) {
    return HasCrew(film, &FilmRecord::director);
}
int32_t HAS_SCREENWRITER(int32_t film) {
    return HasCrew(film, &FilmRecord::screenwriter);
}
int32_t HAS_DOP(int32_t film) {
    return HasCrew(film, &FilmRecord::dop);
}
int32_t HAS_EDITOR(int32_t film) {
    return HasCrew(film, &FilmRecord::editor);
}
int32_t HAS_COMPOSER(int32_t film) {
    return HasCrew(film, &FilmRecord::composer);
}

// Only the status is checked, not the profession, so the caller must pass a person of the right
// kind. The same holds for the checks below.
int32_t IS_DIRECTOR_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_SCREENWRITER_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_ACTOR_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_ACTRESS_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_DOP_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_EDITOR_FREE(int32_t person) {
    return IsFree(person);
}
int32_t IS_COMPOSER_FREE(int32_t person) {
    return IsFree(person);
}

int32_t IS_PROBLEM_WAITING() {
    // The index test guards the table access to its right, so a current film outside the table
    // simply answers 0.
    if (!IS_FILM_INDEX(g_currentFilm) || !HasUnansweredProblem(g_films[g_currentFilm])) {
        return 0;
    }
    g_problemFilm = g_currentFilm;
    return 1;
}

int32_t FIND_PROBLEM_FILM() {
    const int32_t start = IS_FILM_INDEX(g_currentFilm) ? g_currentFilm : 0;
    for (int32_t n = 0; n < FILM_COUNT; ++n) {
        // Starts at the current film itself, unlike the film steps, so a problem there is found
        // first. From film 798 the order is 798, 799, 0, 1 and so on until every slot has been
        // tested once.
        const int32_t i = (start + n) % FILM_COUNT;
        const FilmRecord& f = g_films[i];
        // Being less than 998 leaves out both INDEX_NONE and a finished shoot, so only a film with
        // a real problem stops the search.
        if (IsPlayerFilmInProduction(f) && f.problems[0] < PROBLEM_SHOOT_DONE &&
            f.problemAnswer == 0) {
            g_problemFilm = i;
            return 1;
        }
    }
    return 0;
}

// Counts without touching g_problemFilm, so it can be called between finding a film and handling
// it.
int32_t COUNT_PROBLEM_FILMS() {
    return ListFilms(nullptr, HasUnansweredProblem);
}
