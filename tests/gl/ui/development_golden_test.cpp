// The In-Development Office and the new-film panel on the GL device with the
// shipped pictures, compared with their golden pictures: the office for a
// film in development with both roles filled, its genre strips and its
// buttons; the panel at its last step, reached through its handler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/tables.h"
#include "lot/lot_mode.h"
#include "support/screen_driver_gl.h"
#include "ui/development_office.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"

namespace {

// Sets up the store, pictures, cash and week; each test then builds its own film or drives the
// panel.
class DevelopmentPixelsTest : public GlScreenTest {
protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        // Copied first, because FillStore reads the listed files from the working folder.
        ASSERT_TRUE(CopyListedGameFiles("level\\mesh3D.txt"));
        ASSERT_TRUE(driver.FillStore());
        for (const char* name :
             {"interface\\indevs.jpg", "interface\\indevs.tga", "interface\\psea.tga"}) {
            ASSERT_TRUE(CopyGameFile(name));
        }
        g_lotViewActive = 0;
        g_companies[0].cash = 2500000;
        g_week = 5;
        debug.clear();
    }
    void TearDown() override {
        // Resets the global after each test, so a panel left open, as in the second test, doesn't
        // affect the next one.
        g_modalPanel = 0;
        GlScreenTest::TearDown();
    }

    static void MakePerson(int32_t index, const char* name) {
        PersonRecord& p = g_people[index];
        // People are stored in equal blocks by profession, and categories count from 1: an index
        // below PEOPLE_PER_PROFESSION gives 1, the next block 2.
        p.category = index / PEOPLE_PER_PROFESSION + 1;
        std::strncpy(p.name, name, sizeof(p.name) - 1);
        p.status = STATUS_HIRED;
    }
};

TEST_F(DevelopmentPixelsTest, TheOfficeForAFilmInDevelopment) {
    MakePerson(7, "Vera Lund");
    MakePerson(61, "Otto Pike");
    // Slot 2 must match g_currentFilm below, which tells the office which film to show.
    FilmRecord& f = g_films[2];
    f.owner = 0;
    f.stage = STAGE_IN_DEVELOPMENT;
    std::strcpy(f.title, "Night Harbour");
    f.setting = SETTING_AT_SEA;
    f.genreLevels[GENRE_ACTION] = 3;
    f.genreLevels[GENRE_DRAMA] = 2;
    f.genreLevels[GENRE_SUSPENSE] = 4;
    // Against the levels above, action falls a little short (2.6 of 3), drama passes its level
    // (2.1 of 2) and suspense is far behind (0.5 of 4).
    f.genreAchieved[GENRE_ACTION] = 2.6f;
    f.genreAchieved[GENRE_DRAMA] = 2.1f;
    f.genreAchieved[GENRE_SUSPENSE] = 0.5f;
    // The indices of the two people made above.
    f.director = 7;
    f.screenwriter = 61;
    f.grade = GRADE_B;
    f.plannedWeeks = 12;
    // Six weeks of the twelve planned, so halfway.
    f.ageWeeks = 6;
    f.budgetCap = 60;
    f.preReleaseSpend = 1450000;
    f.sequelOf = INDEX_NONE;
    g_currentFilm = 2;
    OPEN_SCREEN(SCREEN_IN_DEVELOPMENT_OFFICE);
    ASSERT_EQ(g_messageHandler, HANDLE_IN_DEVELOPMENT_OFFICE_INPUT);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("indevs_office", {0, 0, 800, 600});
}

TEST_F(DevelopmentPixelsTest, TheNewFilmPanelAtItsLastStep) {
    OPEN_SCREEN(SCREEN_NEW_FILM);
    ASSERT_EQ(g_messageHandler, HANDLE_NEW_FILM_INPUT);
    // Deletes up to eight characters first, so the typed title isn't added to text already in the
    // field.
    for (int i = 0; i < 8; ++i) {
        driver.KeyPress(VK_BACK);
    }
    // Capitals and the space are their own virtual key codes; a small letter would press a
    // different key.
    for (char c : std::string("DEEP FIELD")) {
        driver.KeyPress(c);
    }
    driver.KeyPress(VK_RETURN);
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_NEXT));
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_SETTING_BUTTON));
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_NEXT));
    // Clicks for each genre: six in all, on genres 0, 4 and 6.
    const int32_t ups[GENRE_COUNT] = {2, 0, 0, 0, 1, 0, 3};
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        for (int32_t i = 0; i < ups[genre]; ++i) {
            // The up buttons have consecutive slots in genre order, so the genre is the offset.
            ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_GENRE_UP + genre));
        }
    }
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_NEXT));
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_GRADE_UP));
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_BUDGET_UP));
    ASSERT_TRUE(driver.ClickSlot(SLOT_NEW_FILM_NEXT));
    // Four clicks on the next button lead here; stopping now keeps a wrong step from reaching the
    // golden comparison.
    ASSERT_EQ(g_newFilmStep, NEW_FILM_LAST_STEP);
    // The pointer rests where nothing reacts.
    driver.MoveTo(700, 580);
    EXPECT_EQ(debug.text().find("Unable"), std::string::npos) << debug.text();

    ASSERT_TRUE(DrawOneFrame());
    ExpectMatchesGolden("new_film_step4", {0, 0, 800, 600});
}

}  // namespace
