/*
 * Checks the pass that fills empty lead slots on films, and the helper that fills a single slot.
 * The fixture lays out a few people whose index, category and status decide who can be picked; the
 * tests then put films into g_films, run the pass and read back the slots and the people's status.
 * All of this is global state, so a test with several rows must set it up anew for each. Films and
 * candidates are both taken from the lowest index up.
 */
#include <gtest/gtest.h>

#include "game/auto_casting.h"
#include "game/tables.h"
#include "support/empty_game.h"

namespace {

// The hired actor has a lower index than the free one, so a search that ignored status would take
// 10 instead of 11.
constexpr int32_t kHiredActor = 10;
constexpr int32_t kFreeActor = 11;
constexpr int32_t kFreeActress = 20;
constexpr int32_t kLaterActress = 21;
constexpr int32_t kSignedActor = 30;    // a lead already on the film
constexpr int32_t kSignedActress = 31;
constexpr int32_t kFilm = 7;

class AutoCasting : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        Person(kHiredActor, PERSON_ACTOR, STATUS_HIRED);
        Person(kFreeActor, PERSON_ACTOR, STATUS_FREE);
        Person(kFreeActress, PERSON_ACTRESS, STATUS_FREE);
        Person(kLaterActress, PERSON_ACTRESS, STATUS_FREE);
        Person(kSignedActor, PERSON_ACTOR, STATUS_HIRED);
        Person(kSignedActress, PERSON_ACTRESS, STATUS_HIRED);
        Person(40, PERSON_DIRECTOR, STATUS_FREE);  // free, but not a lead
    }
    static void Person(int32_t index, int32_t category, int32_t status) {
        g_people[index].category = category;
        g_people[index].status = status;
    }
};

// The first half of a row is the film before the pass, the second half what must stand after it.
// Lead and count vary separately: an empty slot with count 1 is a different case from one with
// count 0.
struct CastCase {
    const char* name;
    int32_t owner;
    int32_t stage;
    int32_t leadActor;
    int32_t actorCount;
    int32_t leadActress;
    int32_t actressCount;
    bool actorsFree;  // false: the only free actor is hired elsewhere first
    int32_t wantActor;
    int32_t wantActorCount;
    int32_t wantActress;
    int32_t wantActressCount;
    int32_t wantActorStatus;    // of kFreeActor
    int32_t wantActressStatus;  // of kFreeActress
};

constexpr int32_t N = INDEX_NONE;
constexpr int32_t F = STATUS_FREE;
constexpr int32_t H = STATUS_HIRED;

// For a player film (owner 0) the count decides: with count 1 and an empty slot a lead is found,
// with count 0 the film is left alone. A rival film is cast from shooting onwards even at count 0,
// and its count becomes 1. A lead found during production ends up hired, one found for a later
// stage ends up free.
TEST_F(AutoCasting, CastsMissingLeadsByStageAndOwner) {
    const CastCase cases[] = {
        {"rival post-production lacks an actress", 3, STAGE_IN_POST_PRODUCTION, kSignedActor, 1, N,
         0, true, kSignedActor, 1, kFreeActress, 1, F, F},
        {"rival in production lacks an actor", 3, STAGE_IN_PRODUCTION, N, 0, kSignedActress, 1, true,
         kFreeActor, 1, kSignedActress, 1, H, F},
        {"rival in production lacks both", 3, STAGE_IN_PRODUCTION, N, 0, N, 0, true, kFreeActor, 1,
         kFreeActress, 1, H, H},
        {"rival on release lacks both", 2, STAGE_ON_RELEASE, N, 0, N, 0, true, kFreeActor, 1,
         kFreeActress, 1, F, F},
        {"rival in pre-production", 3, STAGE_IN_PRE_PRODUCTION, N, 0, N, 0, true, N, 0, N, 0, F, F},
        {"rival in development", 3, STAGE_IN_DEVELOPMENT, N, 0, N, 0, true, N, 0, N, 0, F, F},
        {"player lead walked out", 0, STAGE_IN_PRODUCTION, N, 0, N, 0, true, N, 0, N, 0, F, F},
        {"player lead slot emptied", 0, STAGE_IN_PRODUCTION, N, 1, kSignedActress, 1, true,
         kFreeActor, 1, kSignedActress, 1, H, F},
        {"player actress slot emptied", 0, STAGE_IN_POST_PRODUCTION, kSignedActor, 1, N, 1, true,
         kSignedActor, 1, kFreeActress, 1, F, F},
        {"no actor free", 3, STAGE_IN_PRODUCTION, N, 0, kSignedActress, 1, false, N, 0,
         kSignedActress, 1, H, F},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not per row; without this call the leads hired
        // in one row would be missing from the next.
        SetUp();
        if (!c.actorsFree) {
            g_people[kFreeActor].status = STATUS_HIRED;
        }
        FilmRecord& f = g_films[kFilm];
        f.owner = c.owner;
        f.stage = c.stage;
        f.leadActor = c.leadActor;
        f.actorCount = c.actorCount;
        f.leadActress = c.leadActress;
        f.actressCount = c.actressCount;
        // Being cast must not change the fee, so it is read before the pass and compared after it.
        const int32_t fee = g_people[kFreeActor].fee;

        AUTO_HIRE_LEADS();

        EXPECT_EQ(f.leadActor, c.wantActor);
        EXPECT_EQ(f.actorCount, c.wantActorCount);
        EXPECT_EQ(f.leadActress, c.wantActress);
        EXPECT_EQ(f.actressCount, c.wantActressCount);
        if (c.actorsFree) {
            EXPECT_EQ(g_people[kFreeActor].status, c.wantActorStatus);
        }
        EXPECT_EQ(g_people[kFreeActress].status, c.wantActressStatus);
        EXPECT_EQ(g_people[kLaterActress].status, STATUS_FREE);
        EXPECT_EQ(g_people[40].status, STATUS_FREE);
        EXPECT_EQ(g_people[kFreeActor].fee, fee);
        EXPECT_EQ(g_people[kSignedActor].status, STATUS_HIRED);
    }
}

TEST_F(AutoCasting, EmptySlotIsTriedAgainNextWeek) {
    g_people[kFreeActor].status = STATUS_HIRED;
    FilmRecord& f = g_films[kFilm];
    f.owner = 4;
    f.stage = STAGE_IN_PRODUCTION;
    f.leadActress = kSignedActress;
    f.actressCount = 1;
    AUTO_HIRE_LEADS();
    EXPECT_EQ(f.leadActor, INDEX_NONE);
    g_people[kHiredActor].status = STATUS_FREE;  // freed by another film's end of shooting
    AUTO_HIRE_LEADS();
    EXPECT_EQ(f.leadActor, kHiredActor);
    EXPECT_EQ(g_people[kHiredActor].status, STATUS_HIRED);
}

TEST_F(AutoCasting, FilmsInIndexOrderTakeTheLowestFreeActors) {
    // Two films compete for one free actor and two free actresses. Film 3 comes first and takes 11
    // and 20; film 5 gets 21 and keeps an empty actor slot.
    for (int32_t film : {3, 5}) {
        g_films[film].owner = 1;
        g_films[film].stage = STAGE_IN_PRODUCTION;
    }
    AUTO_HIRE_LEADS();
    EXPECT_EQ(g_films[3].leadActress, kFreeActress);
    EXPECT_EQ(g_films[5].leadActress, kLaterActress);
    EXPECT_EQ(g_films[3].leadActor, kFreeActor);
    EXPECT_EQ(g_films[5].leadActor, INDEX_NONE);
}

// Films past shooting each get a lead of their own in the pass, and those
// leads are free again after it, as the end of shooting leaves them.
TEST_F(AutoCasting, FilmsPastShootingGetTheirOwnLeadsWhoStayFree) {
    for (int32_t film : {3, 5}) {
        g_films[film].owner = 1;
        g_films[film].stage = STAGE_IN_POST_PRODUCTION;
    }
    // Film 7 shows when the leads are released: it comes after films 3 and 5 and lacks only an
    // actress. If 20 and 21 were freed as soon as they were cast, it would find one of them.
    g_films[7].owner = 1;
    g_films[7].stage = STAGE_IN_PRODUCTION;
    g_films[7].leadActor = kSignedActor;
    g_films[7].actorCount = 1;
    AUTO_HIRE_LEADS();
    EXPECT_EQ(g_films[3].leadActress, kFreeActress);
    EXPECT_EQ(g_films[5].leadActress, kLaterActress);
    EXPECT_EQ(g_films[3].leadActor, kFreeActor);
    EXPECT_EQ(g_films[5].leadActor, INDEX_NONE);  // the only free actor went to film 3
    EXPECT_EQ(g_films[7].leadActress, INDEX_NONE);  // both actresses were taken first
    EXPECT_EQ(g_people[kFreeActress].status, STATUS_FREE);
    EXPECT_EQ(g_people[kLaterActress].status, STATUS_FREE);
    EXPECT_EQ(g_people[kFreeActor].status, STATUS_FREE);
}

TEST_F(AutoCasting, HireFirstFreeLeadRefusesOtherCategoriesAndBadFilms) {
    g_films[kFilm].owner = 1;
    g_films[kFilm].stage = STAGE_IN_PRODUCTION;
    EXPECT_FALSE(HIRE_FIRST_FREE_LEAD(kFilm, PERSON_DIRECTOR));
    EXPECT_EQ(g_people[40].status, STATUS_FREE);
    // FILM_COUNT is the first index past the table and -1 the one before it; both must be refused
    // before a person is marked hired.
    EXPECT_FALSE(HIRE_FIRST_FREE_LEAD(FILM_COUNT, PERSON_ACTOR));
    EXPECT_FALSE(HIRE_FIRST_FREE_LEAD(-1, PERSON_ACTOR));
    EXPECT_EQ(g_people[kFreeActor].status, STATUS_FREE);
    EXPECT_TRUE(HIRE_FIRST_FREE_LEAD(kFilm, PERSON_ACTOR));
    EXPECT_EQ(g_films[kFilm].leadActor, kFreeActor);
}

}  // namespace
