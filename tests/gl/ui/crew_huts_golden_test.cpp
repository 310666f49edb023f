// The Director's Building and the Scriptwriter's Hut on the GL device with
// the shipped pictures, over the head-up display, compared with their golden
// pictures: the Building listing its free directors for a film that has its
// screenwriter; the Hut with the film's screenwriter in its hired panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/language.h"
#include "game/tables.h"
#include "lot/lot_mode.h"
#include "support/screen_driver_gl.h"
#include "ui/crew_huts.h"
#include "ui/hire_lists.h"
#include "ui/modes.h"
#include "ui/top_bar.h"

namespace {

// One row of the tables below. The skills stand in genre order, one for each genre, because
// AddPeople copies them as a block.
struct Person {
    const char* name;
    int32_t skills[GENRE_COUNT];
    int32_t fee;
    int32_t trait;
};

// Row n goes to g_people[20 + n], so Ada Marlow is person 20 and Felix Amari person 25.
const Person kDirectors[] = {
    {"Ada Marlow", {3, 1, 4, 0, 2, 0, 1}, 850000, 2},
    {"Bruno Kessel", {1, 4, 2, 3, 0, 1, 0}, 1200000, 5},
    {"Celia Okafor", {5, 0, 3, 2, 4, 0, 2}, 3400000, 8},
    {"Dmitri Vale", {0, 2, 1, 1, 3, 5, 0}, 640000, 4},
    {"Elin Hargrove", {2, 3, 5, 4, 1, 0, 0}, 2150000, 7},
    {"Felix Amari", {4, 0, 0, 1, 2, 3, 5}, 980000, 1},
};

// These go to g_people[70] to g_people[72]; the middle row, Hugo Fenn, becomes the film's hired
// screenwriter.
const Person kWriters[] = {
    {"Grete Solberg", {2, 3, 4, 1, 0, 0, 2}, 120000, 6},
    {"Hugo Fenn", {1, 1, 2, 3, 4, 0, 0}, 85000, 3},
    {"Iris Calloway", {3, 0, 1, 2, 2, 4, 1}, 140000, 8},
};

// Fills count records in a row from index first, all with the same category and status. The caller
// must keep first + count within g_people.
void AddPeople(int32_t first, int32_t category, const Person* people, int32_t count,
               int32_t status) {
    for (int32_t n = 0; n < count; ++n) {
        PersonRecord& p = g_people[first + n];
        // Resets the whole record, so fields not set below don't keep values from an earlier test.
        p = PersonRecord{};
        p.category = category;
        p.status = status;
        std::snprintf(p.name, sizeof(p.name), "%s", people[n].name);
        // The size is that of the record's array, so Person::skills must have the same element
        // type and length.
        std::memcpy(p.genreSkills, people[n].skills, sizeof(p.genreSkills));
        p.fee = people[n].fee;
        p.trait = people[n].trait;
    }
}

// Both tests start from this one state: a film in development, six free directors, two free
// writers and one hired.
class CrewHutsPixelsTest : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        // The files the list names must be in the working folder before FillStore loads them.
        ASSERT_TRUE(CopyListedGameFiles("level\\mesh3D.txt"));
        ASSERT_TRUE(driver.FillStore());
        for (const char* name :
             {"interface\\director.jpg", "interface\\director.tga", "interface\\scriptw.jpg",
              "interface\\scriptw.tga", "interface\\offer.tga", "interface\\psea.tga"}) {
            ASSERT_TRUE(CopyGameFile(name));
        }
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        // Taken by reference so that the global entries themselves are zeroed and the lists start
        // at their top.
        for (int32_t& scroll : g_hireListScroll) {
            scroll = 0;
        }
        g_lotViewActive = 0;
        g_filmSwitchAllowed = 1;
        g_companies[0].cash = 4200000;
        g_week = 7;

        // The player's film in development, at sea, grade B: action,
        // drama and suspense planned.
        FilmRecord& film = g_films[0];
        // Owner 0 is the company whose cash is set above.
        film.owner = 0;
        film.stage = STAGE_IN_DEVELOPMENT;
        std::strcpy(film.title, "Night Harbour");
        film.setting = SETTING_AT_SEA;
        film.grade = GRADE_B;
        film.genreLevels[GENRE_ACTION] = 3;
        film.genreLevels[GENRE_DRAMA] = 2;
        film.genreLevels[GENRE_SUSPENSE] = 4;
        AddPeople(20, PERSON_DIRECTOR, kDirectors, 6, STATUS_FREE);
        AddPeople(70, PERSON_SCREENWRITER, kWriters, 3, STATUS_FREE);
        // Must follow AddPeople, which has just set this record to free. The person's status and
        // the film's screenwriter index are set together so that they agree.
        g_people[71].status = STATUS_HIRED;
        film.screenwriter = 71;
        g_currentFilm = 0;
        // Drops messages from the setup, so the tests' search for "Unable" sees only what opening
        // the screen reports.
        debug.clear();
    }
};

TEST_F(CrewHutsPixelsTest, TheDirectorsBuildingListingFreeDirectors) {
    OPEN_SCREEN(SCREEN_DIRECTORS_BUILDING);
    // The installed handler shows that the screen really opened, before a picture is compared.
    ASSERT_EQ(g_messageHandler, HANDLE_DIRECTORS_BUILDING_INPUT);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();
    // The pointer rests where nothing reacts.
    driver.MoveTo(700, 580);

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("director_list", {0, 0, 800, 600});
}

TEST_F(CrewHutsPixelsTest, TheScriptwritersHutWithItsHiredPanel) {
    OPEN_SCREEN(SCREEN_SCRIPTWRITERS_HUT);
    ASSERT_EQ(g_messageHandler, HANDLE_SCRIPTWRITERS_HUT_INPUT);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();
    // Same resting point as in the director test, so no highlight gets into the picture.
    driver.MoveTo(700, 580);

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("scriptw_hired", {0, 0, 800, 600});
}

}  // namespace
