// The main road of a new film, on the null device with the shipped pictures,
// every step through the screens' handlers from the building map: the film
// planned on the new-film panel (opened by the In-Development Office for a
// player without films), a screenwriter hired in the Scriptwriter's Hut and
// a director in the Director's Building, the script edited and finished in
// the office, and the film in pre-production with its news.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/screen_state.h"
#include "film_plan_fixture.h"
#include "game/film_lists.h"
#include "game/news.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/crew_huts.h"
#include "ui/development_office.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"

namespace {

constexpr int32_t kDirector = 1;  // the first free director (not busy in week 0)
constexpr int32_t kWriter = 51;   // the first free screenwriter

// The building map's names of the development area.
constexpr int32_t kMapScriptwritersHut = 220;
constexpr int32_t kMapDirectorsBuilding = 221;
constexpr int32_t kMapInDevelopmentOffice = 223;

void MakeFreePerson(int32_t index, const char* name) {
    PersonRecord& p = g_people[index];
    p.category = index / PEOPLE_PER_PROFESSION + 1;
    std::strncpy(p.name, name, sizeof(p.name) - 1);
    p.status = STATUS_FREE;
    p.trait = 5;
    p.fee = 300000;
    p.genreSkills[GENRE_ACTION] = 3;
    p.genreSkills[GENRE_COMEDY] = 1;
}

class FilmRoadTest : public FilmPlanTest {
protected:
    void SetUp() override {
        FilmPlanTest::SetUp();
        ASSERT_TRUE(CopyListedGameFiles("level\\mesh3D.txt"));
        ASSERT_TRUE(driver.FillStore());
        for (const char* name :
             {"interface\\indevs.jpg", "interface\\indevs.tga", "interface\\director.jpg",
              "interface\\director.tga", "interface\\scriptw.jpg", "interface\\scriptw.tga",
              "interface\\offer.tga", "interface\\intro\\0.jpg"}) {
            ASSERT_TRUE(CopyGameFile(name));
        }
        MakeFreePerson(kDirector, "Vera Lund");
        MakeFreePerson(kWriter, "Otto Pike");
        g_companies[0].cash = 5000000;
        g_weekStartTick = GetTickCount();
    }

    // The building map over the lot, as F8 opens it.
    void OpenMap() {
        g_lotViewActive = 0;
        OPEN_SCREEN(SCREEN_BUILDING_MAP);
        g_buildingMapOpen = 1;
        ASSERT_EQ(g_messageHandler, HANDLE_BUILDING_MAP_INPUT);
    }
    void Click(int32_t slot) { ASSERT_TRUE(driver.ClickSlot(slot)) << slot; }
    void BackToTheMap() {
        Click(SLOT_BACK_BUTTON);
        ASSERT_EQ(g_messageHandler, HANDLE_BUILDING_MAP_INPUT);
    }
};

TEST_F(FilmRoadTest, PlanHireDevelopAndFinishAFilm) {
    OpenMap();

    // The office of a player without films is the new-film panel.
    Click(kMapInDevelopmentOffice);
    ASSERT_EQ(g_messageHandler, HANDLE_NEW_FILM_INPUT);
    EXPECT_EQ(g_screen, SCREEN_IN_DEVELOPMENT_OFFICE);
    for (int i = 0; i < 8; ++i) {
        driver.KeyPress(VK_BACK);
    }
    for (char c : std::string("ROAD MOVIE")) {
        driver.KeyPress(c);
    }
    driver.KeyPress(VK_RETURN);
    Click(SLOT_NEW_FILM_NEXT);
    Click(SLOT_NEW_FILM_NEXT);
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_ACTION);
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_ACTION);
    Click(SLOT_NEW_FILM_GENRE_UP + GENRE_COMEDY);
    Click(SLOT_NEW_FILM_NEXT);
    Click(SLOT_NEW_FILM_NEXT);
    Click(SLOT_NEW_FILM_GO);
    ASSERT_EQ(COUNT_FILMS_OF(0), 1);
    const int32_t film = g_currentFilm;
    FilmRecord& f = g_films[film];
    EXPECT_EQ(std::string(f.title), "road movie");
    EXPECT_EQ(f.stage, STAGE_IN_DEVELOPMENT);
    EXPECT_EQ(g_newsTypes[0], NEWS_NEW_FILM);
    BackToTheMap();

    // The screenwriter: the first free one, picked and offered.
    Click(kMapScriptwritersHut);
    ASSERT_EQ(g_messageHandler, HANDLE_SCRIPTWRITERS_HUT_INPUT);
    ASSERT_EQ(ScreenDriver::Text(SLOT_CREW_FIRST_NAME), "Otto Pike");
    Click(SLOT_CREW_FIRST_NAME);
    Click(SLOT_CREW_OFFER);
    EXPECT_EQ(f.screenwriter, kWriter);
    EXPECT_EQ(g_people[kWriter].status, STATUS_HIRED);
    BackToTheMap();

    // The director, now that the film has a screenwriter.
    Click(kMapDirectorsBuilding);
    ASSERT_EQ(g_messageHandler, HANDLE_DIRECTORS_BUILDING_INPUT);
    ASSERT_EQ(ScreenDriver::Text(SLOT_CREW_FIRST_NAME), "Vera Lund");
    Click(SLOT_CREW_FIRST_NAME);
    Click(SLOT_CREW_OFFER);
    ASSERT_EQ(f.director, kDirector) << "refused: " << g_messageTitle;
    EXPECT_EQ(g_people[kDirector].status, STATUS_HIRED);
    BackToTheMap();

    // The office: the sheet of the film with both roles, an edit, the finish.
    Click(kMapInDevelopmentOffice);
    ASSERT_EQ(g_messageHandler, HANDLE_IN_DEVELOPMENT_OFFICE_INPUT);
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_DIRECTOR), "Vera Lund");
    EXPECT_EQ(ScreenDriver::Text(SLOT_OFFICE_WRITER), "Otto Pike");
    const int32_t outgoings = f.outgoingsThisWeek[COST_DEVELOPMENT];
    Click(SLOT_OFFICE_EDIT);
    ASSERT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);
    Click(SLOT_CONFIRM_NO);
    EXPECT_EQ(f.outgoingsThisWeek[COST_DEVELOPMENT], outgoings + SCRIPT_EDIT_COST);
    ASSERT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_FINISH));
    Click(SLOT_OFFICE_FINISH);
    EXPECT_EQ(f.stage, STAGE_IN_PRE_PRODUCTION);
    EXPECT_EQ(g_newsTypes[0], NEWS_PRE_PRODUCTION);
    EXPECT_EQ(g_people[kWriter].status, STATUS_FREE);
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_OFFICE_STAGE_LINE));
    BackToTheMap();
    EXPECT_EQ(g_currentFilm, film);
}

}  // namespace
