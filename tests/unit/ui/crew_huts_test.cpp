// The Director's Building and the Scriptwriter's Hut on the null device,
// opened through the registry and driven by messages: the page each builds
// for the current film, the hover, the pick, the accepted and the refused
// offer (with the hiring rules and the lot's staff as built), the refresh
// after a week change, the writer's arrows, a film-less player, a person
// hired elsewhere and a missing background.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/hiring.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "lot/walk_graph.h"
#include "media/resource_store.h"
#include "support/screen_driver.h"
#include "ui/confirm_dialog.h"
#include "ui/crew_huts.h"
#include "ui/hire_lists.h"
#include "ui/modes.h"
#include "ui/screen_refresh.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

const char* const kStorePictures[] = {
    "interface\\numsqrsb.tga", "interface\\arrows.tga",  "interface\\bar.tga",
    "interface\\barhl.tga",    "interface\\person1.tga", "interface\\person2.tga",
    "interface\\person3.tga",  "interface\\action.tga",  "interface\\comedy.tga",
    "interface\\drama.tga",    "interface\\romance.tga", "interface\\suspense.tga",
    "interface\\horror.tga",   "interface\\sci-fi.tga",  "interface\\newfilm.tga",
    "interface\\endweek.tga",  "interface\\zokmap.jpg",  "interface\\pEpic.tga",
    "interface\\d1.jpg",       "interface\\back.tga",    "interface\\back2.tga",
    "interface\\inbuts.tga",
};
const char* const kFiles[] = {
    "interface\\director.jpg", "interface\\director.tga", "interface\\scriptw.jpg",
    "interface\\scriptw.tga",  "interface\\offer.tga",    "interface\\conf.jpg",
    "interface\\conf.tga",
};

constexpr int32_t kWriter = 60;        // the film's screenwriter, when it has one
constexpr int32_t kFirstDirector = 1;  // five free directors, 1..5
constexpr int32_t kFirstWriter = 50;   // free screenwriters from 50
constexpr int32_t kSceneObject = 7;    // the lot figure the hire sends home

std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

std::string Money(int64_t amount) {
    char text[64];
    FORMAT_MONEY(amount, text, sizeof(text));
    return text;
}

// A director's skills fit under the writer's, with a high trait, so the
// hiring rule accepts him for the film below (fees from 500,000).
void AddDirectors(int32_t first, int32_t count) {
    for (int32_t n = 0; n < count; ++n) {
        PersonRecord& p = g_people[first + n];
        p = PersonRecord{};
        p.category = PERSON_DIRECTOR;
        p.status = STATUS_FREE;
        std::snprintf(p.name, sizeof(p.name), "Director %d", first + n);
        p.genreSkills[GENRE_ACTION] = 2;
        p.genreSkills[GENRE_COMEDY] = 1;
        p.genreSkills[GENRE_DRAMA] = 1;
        p.fee = 500000 + 10000 * n;
        p.trait = 8;
    }
}

void AddWriters(int32_t first, int32_t count, int32_t status = STATUS_FREE) {
    for (int32_t n = 0; n < count; ++n) {
        PersonRecord& p = g_people[first + n];
        p = PersonRecord{};
        p.category = PERSON_SCREENWRITER;
        p.status = status;
        std::snprintf(p.name, sizeof(p.name), "Writer %d", first + n);
        for (int32_t genre = GENRE_ACTION; genre <= GENRE_DRAMA; ++genre) {
            p.genreSkills[genre] = 3;
        }
        p.fee = 50000 + 1000 * n;
        p.trait = 5;
    }
}

class CrewHutsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* picture : kStorePictures) {
            ASSERT_TRUE(CopyGameFile(picture));
        }
        for (const char* file : kFiles) {
            ASSERT_TRUE(CopyGameFile(file));
        }
        {
            std::ofstream list("level/mesh3D.txt", std::ios::binary | std::ios::trunc);
            for (const char* picture : kStorePictures) {
                list << picture << "\r\n";
            }
        }
        ASSERT_TRUE(driver.FillStore());
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        ResetScreens();
        savedLot3d_ = g_lot3dActive;
        g_lot3dActive = 0;
    }
    void TearDown() override {
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        g_lot3dActive = savedLot3d_;
        g_filmSwitchAllowed = 1;
        ScreenTest::TearDown();
    }
    static void ResetScreens() {
        for (int32_t& scroll : g_hireListScroll) {
            scroll = 0;
        }
        for (int32_t entry = 11; entry <= 17; ++entry) {
            g_screenState[entry] = INDEX_NONE;
        }
        g_filmSwitchAllowed = 1;
        g_lotViewActive = 0;  // a screen is up over the lot
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
    }
    // The player's film 0 in development, grade B, at sea: planned action 3,
    // comedy 2, drama 2, with progress 2.0, 0.0, 1.2; with or without its
    // screenwriter.
    static FilmRecord& PlayerFilm(bool withWriter) {
        FilmRecord& film = g_films[0];
        film.owner = 0;
        film.stage = STAGE_IN_DEVELOPMENT;
        film.grade = GRADE_B;
        film.setting = SETTING_AT_SEA;
        film.genreLevels[GENRE_ACTION] = 3;
        film.genreLevels[GENRE_COMEDY] = 2;
        film.genreLevels[GENRE_DRAMA] = 2;
        film.genreAchieved[GENRE_ACTION] = 2.0f;
        film.genreAchieved[GENRE_COMEDY] = 0.0f;
        film.genreAchieved[GENRE_DRAMA] = 1.2f;
        if (withWriter) {
            AddWriters(kWriter, 1, STATUS_HIRED);
            film.screenwriter = kWriter;
        }
        g_currentFilm = 0;
        return film;
    }
    void Open(int32_t screen) {
        OPEN_SCREEN(screen);
        ASSERT_EQ(g_screenOpen, 1);
        ASSERT_EQ(g_screen, screen);
    }
    // A lot figure for a staff slot, standing away from home and hidden.
    static void PutFigure(int32_t slot, int32_t object) {
        g_lotCharacters[slot].inUse = 1;
        g_lotCharacters[slot].object = object;
        g_lotCharacters[slot].node = 0;
        SceneObject& figure = g_app.sceneObjects[object];
        figure.inUse = 1;
        figure.enabled = 0;
    }
    static bool BackButtonNormal() {
        return ScreenDriver::StoreIndex(SLOT_BACK_BUTTON) == FIND_RESOURCE("interface\\back.tga");
    }
    static bool Highlighted(int32_t row) {
        return ScreenDriver::Shown(350 + row) && !ScreenDriver::Shown(400 + row);
    }

    uint8_t savedLot3d_ = 1;
};

// Pick and offer on both screens: the person joins the film, is paid from
// the development budget, and the page turns to the hired panel. Only the
// director costs the script a quarter of its progress; the lot's figure is
// sent home only over the 3D lot.
TEST_F(CrewHutsTest, AnAcceptedOfferHiresThePersonAndShowsTheHiredPanel) {
    const struct {
        int32_t screen;
        int32_t FilmRecord::*role;
        int32_t person;  // row 1's
        int32_t lotSlot;
        float achieved[3];
        int32_t hiredSquare;
    } huts[] = {
        {SCREEN_DIRECTORS_BUILDING,
         &FilmRecord::director,
         kFirstDirector + 1,
         LOT_SLOT_DIRECTOR,
         {1.5f, 0.0f, 0.9f},
         386},
        {SCREEN_SCRIPTWRITERS_HUT,
         &FilmRecord::screenwriter,
         kFirstWriter + 1,
         LOT_SLOT_SCREENWRITER,
         {2.0f, 0.0f, 1.2f},
         1386},
    };
    BUILD_WALK_GRAPH();
    for (const auto& hut : huts) {
        for (uint8_t lot3d : {0, 1}) {
            SCOPED_TRACE(std::to_string(hut.screen) + " lot " + std::to_string(lot3d));
            ClearGame();
            LOAD_LANGUAGE(LANGUAGE_ENGLISH);
            ResetScreens();
            const bool directors = hut.screen == SCREEN_DIRECTORS_BUILDING;
            FilmRecord& film = PlayerFilm(directors);
            AddDirectors(kFirstDirector, 5);
            AddWriters(kFirstWriter, 5);
            g_lot3dActive = lot3d;
            PutFigure(LOT_SLOT_DIRECTOR, kSceneObject);
            PutFigure(LOT_SLOT_SCREENWRITER, kSceneObject + 1);
            Open(hut.screen);
            ASSERT_TRUE(ScreenDriver::Shown(509) || !directors);

            ASSERT_TRUE(driver.ClickSlot(501));
            EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_OFFER));
            EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_OFFER_LINE), g_people[hut.person].name);
            EXPECT_TRUE(Highlighted(1));
            EXPECT_FALSE(Highlighted(0));
            EXPECT_EQ(g_filmSwitchAllowed, 0);
            EXPECT_FALSE(BackButtonNormal());

            ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_OFFER));
            EXPECT_EQ(film.*hut.role, hut.person);
            EXPECT_EQ(g_people[hut.person].status, STATUS_HIRED);
            EXPECT_EQ(film.outgoingsThisWeek[COST_DEVELOPMENT], g_people[hut.person].fee);
            for (int32_t genre = 0; genre < 3; ++genre) {
                EXPECT_FLOAT_EQ(film.genreAchieved[genre], hut.achieved[genre]) << genre;
            }
            EXPECT_EQ(g_filmSwitchAllowed, 1);
            EXPECT_TRUE(BackButtonNormal());
            EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
            EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER_LINE));
            EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_NEXT));
            EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_PREVIOUS));
            for (int32_t slot = 500; slot <= 507; ++slot) {
                EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
            }
            EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_HIRED_NAME));
            EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_HIRED_NAME), g_people[hut.person].name);
            EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_HIRED_FEE), Money(g_people[hut.person].fee));
            EXPECT_TRUE(ScreenDriver::Shown(hut.hiredSquare));
            EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(directors ? 499 : 500));

            const int32_t other = directors ? LOT_SLOT_SCREENWRITER : LOT_SLOT_DIRECTOR;
            const SceneObject& figure = g_app.sceneObjects[g_lotCharacters[hut.lotSlot].object];
            EXPECT_EQ(figure.enabled, lot3d);
            EXPECT_EQ(g_lotCharacters[hut.lotSlot].node,
                      lot3d ? g_lotCharacterSlots[hut.lotSlot].homeNode : 0);
            EXPECT_EQ(g_app.sceneObjects[g_lotCharacters[other].object].enabled, 0);
            CLOSE_SCREEN();
        }
    }
}

// A director who holds a grudge refuses: the refusal of code 13 opens over
// the screen, every row but the refused one takes the highlight frame, and
// OK gives input back to the screen.
TEST_F(CrewHutsTest, ARefusedDirectorShowsTheRefusalOverTheScreen) {
    FilmRecord& film = PlayerFilm(true);
    AddDirectors(kFirstDirector, 5);
    g_people[kFirstDirector + 1].fired = 1;
    Open(SCREEN_DIRECTORS_BUILDING);
    ASSERT_TRUE(driver.ClickSlot(501));
    ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_OFFER));

    EXPECT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);
    EXPECT_EQ(g_refusalReason, REFUSE_DIRECTOR_GRUDGE);
    EXPECT_EQ(std::string(g_messageTitle), Text(839) + "Director 2");
    EXPECT_EQ(std::string(g_messageText), Text(840) + Text(847));
    EXPECT_EQ(film.director, INDEX_NONE);
    EXPECT_EQ(film.outgoingsThisWeek[COST_DEVELOPMENT], 0);
    EXPECT_FLOAT_EQ(film.genreAchieved[GENRE_ACTION], 2.0f);
    EXPECT_EQ(g_filmSwitchAllowed, 1);
    EXPECT_TRUE(BackButtonNormal());
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
    for (int32_t row = 0; row < 5; ++row) {
        EXPECT_EQ(Highlighted(row), row != 1) << row;
    }
    EXPECT_FALSE(ScreenDriver::Loaded(355)) << "rows are made only for the listed directors";

    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
    EXPECT_EQ(g_messageHandler, HANDLE_DIRECTORS_BUILDING_INPUT);
    EXPECT_TRUE(ScreenDriver::Clickable(500));
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND));
    // The screen takes picks again.
    ASSERT_TRUE(driver.ClickSlot(500));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_OFFER));
}

// What each screen shows for the player's film on opening, and the hired
// state for a film that has its person.
TEST_F(CrewHutsTest, TheBuildersShowTheFilmAndThePageItsFieldCalls) {
    PlayerFilm(true);
    AddDirectors(kFirstDirector, 3);
    AddWriters(kFirstWriter, 4);
    Open(SCREEN_DIRECTORS_BUILDING);
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(105));
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_FILM_VALUE), "B");
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_CREW_FILM_VALUE), 0u) << "no shadow";
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CREW_CAPTION), SCHEME_ARGB(SCHEME_WHITE));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_FIRST_LEVEL + GENRE_ACTION));
    EXPECT_EQ(ScreenDriver::SourceRect(SLOT_CREW_FIRST_LEVEL + GENRE_ACTION).left, 36);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_FIRST_LEVEL + GENRE_HORROR));
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_CREW_FILM_ROW));
    EXPECT_EQ(ScreenDriver::Text(502), "Director 3");
    EXPECT_FALSE(ScreenDriver::Loaded(503));
    EXPECT_EQ(ScreenDriver::Text(533), Money(520000));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_NEXT));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_HIRED_NAME));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_HIRED_FEE));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_BACKGROUND));
    CLOSE_SCREEN();

    // The Hut: the writer is hired, so the hired panel and no list.
    Open(SCREEN_SCRIPTWRITERS_HUT);
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(500));
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CREW_CAPTION), SCHEME_ARGB(SCHEME_RED));
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_FILM_VALUE), "At Sea");
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CREW_FILM_VALUE), SCHEME_ARGB(SCHEME_BLACK));
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_HIRED_NAME), "Writer 60");
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_HIRED_NAME));
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_CREW_HIRED_NAME), 0u);
    EXPECT_EQ(ScreenDriver::SourceRect(1386).left, 36) << "the writer's action skill, 3";
    for (int32_t slot = 500; slot <= 507; ++slot) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << "the Hut makes all eight rows";
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_NEXT));
    // A pick does nothing while the film has its writer.
    ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_HIRED_NAME));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
}

// The Director's Building lights names only once the film has a
// screenwriter; the Hut on the player's film; neither on a rival's.
TEST_F(CrewHutsTest, NamesLightUnderTheMouseOnlyWhereAPickCouldFollow) {
    const uint32_t white = SCHEME_ARGB(SCHEME_WHITE);
    const uint32_t yellow = SCHEME_ARGB(SCHEME_YELLOW);
    FilmRecord& film = PlayerFilm(false);
    AddDirectors(kFirstDirector, 3);
    AddWriters(kFirstWriter, 3);
    Open(SCREEN_DIRECTORS_BUILDING);
    const ScreenPoint name = ScreenDriver::Centre(500);
    driver.MoveTo(static_cast<int>(name.x), static_cast<int>(name.y));
    EXPECT_EQ(ScreenDriver::TextColour(500), white) << "no screenwriter yet";
    // The pick itself still works, and the rule refuses for the writer.
    ASSERT_TRUE(driver.ClickSlot(500));
    ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_OFFER));
    EXPECT_EQ(g_refusalReason, REFUSE_DIRECTOR_NO_SCREENWRITER);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));

    AddWriters(kWriter, 1, STATUS_HIRED);
    film.screenwriter = kWriter;
    driver.MoveTo(10, 590);
    driver.MoveTo(static_cast<int>(name.x), static_cast<int>(name.y));
    EXPECT_EQ(ScreenDriver::TextColour(500), yellow);
    const ScreenPoint next = ScreenDriver::Centre(501);
    driver.MoveTo(static_cast<int>(next.x), static_cast<int>(next.y));
    EXPECT_EQ(ScreenDriver::TextColour(500), white);
    EXPECT_EQ(ScreenDriver::TextColour(501), yellow);
    driver.MoveTo(700, 200);
    EXPECT_EQ(ScreenDriver::TextColour(501), white);
    CLOSE_SCREEN();

    film.screenwriter = INDEX_NONE;
    Open(SCREEN_SCRIPTWRITERS_HUT);
    const ScreenPoint writer = ScreenDriver::Centre(500);
    driver.MoveTo(static_cast<int>(writer.x), static_cast<int>(writer.y));
    EXPECT_EQ(ScreenDriver::TextColour(500), SCHEME_ARGB(SCHEME_RED));
    driver.MoveTo(700, 200);
    film.owner = 3;  // now a rival's
    driver.MoveTo(static_cast<int>(writer.x), static_cast<int>(writer.y));
    EXPECT_EQ(ScreenDriver::TextColour(500), SCHEME_ARGB(SCHEME_BLACK));
}

// With no film of the player's there is no grade, no levels and no film
// frame, and a pick shows no offer.
TEST_F(CrewHutsTest, WithoutAPlayerFilmThereIsNoFilmPartAndNoPick) {
    AddDirectors(kFirstDirector, 3);
    AddWriters(kFirstWriter, 3);
    for (int32_t screen : {SCREEN_DIRECTORS_BUILDING, SCREEN_SCRIPTWRITERS_HUT}) {
        SCOPED_TRACE(screen);
        Open(screen);
        EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CREW_FILM_VALUE));
        EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CREW_FILM_ROW));
        for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
            EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CREW_FIRST_LEVEL + genre));
            EXPECT_TRUE(ScreenDriver::Loaded(SLOT_CREW_FIRST_GENRE + genre));
        }
        EXPECT_EQ(ScreenDriver::Text(500),
                  screen == SCREEN_DIRECTORS_BUILDING ? "Director 1" : "Writer 50");
        ASSERT_TRUE(driver.ClickSlot(500));
        EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
        EXPECT_EQ(g_filmSwitchAllowed, 1);
        EXPECT_TRUE(BackButtonNormal());
        CLOSE_SCREEN();
    }
}

// A person hired by a rival since the list was drawn: the pick hides the
// offer made for someone else and gives the back button its picture back.
TEST_F(CrewHutsTest, APersonHiredElsewhereSinceTheListWasDrawnCannotBeOffered) {
    PlayerFilm(true);
    AddDirectors(kFirstDirector, 4);
    Open(SCREEN_DIRECTORS_BUILDING);
    ASSERT_TRUE(driver.ClickSlot(500));
    ASSERT_TRUE(ScreenDriver::Shown(SLOT_CREW_OFFER));
    ASSERT_FALSE(BackButtonNormal());
    g_people[kFirstDirector + 2].status = STATUS_HIRED;
    ASSERT_TRUE(driver.ClickSlot(502));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER_LINE));
    EXPECT_TRUE(BackButtonNormal());
    EXPECT_EQ(ScreenDriver::Text(502), "Director 3") << "the list stays until the next fill";
}

// A week change while an offer waits clears the pick: no highlight, no offer
// button; film switching stays blocked until the next offer or leaving.
TEST_F(CrewHutsTest, AWeekChangeClearsAPendingPick) {
    PlayerFilm(true);
    AddDirectors(kFirstDirector, 4);
    Open(SCREEN_DIRECTORS_BUILDING);
    ASSERT_TRUE(driver.ClickSlot(502));
    ASSERT_TRUE(Highlighted(2));
    ASSERT_EQ(g_filmSwitchAllowed, 0);
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(g_screenState[11], INDEX_NONE);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_OFFER_LINE));
    for (int32_t row = 0; row < 4; ++row) {
        EXPECT_FALSE(Highlighted(row)) << row;
        EXPECT_TRUE(ScreenDriver::Shown(500 + row)) << row;
    }
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_NEXT));
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(441));
    EXPECT_EQ(g_filmSwitchAllowed, 0);

    // A director hired for the film meanwhile: the refresh shows the panel.
    g_films[0].director = kFirstDirector;
    g_people[kFirstDirector].status = STATUS_HIRED;
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(499));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_HIRED_NAME));
    EXPECT_FALSE(ScreenDriver::Shown(500));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_CREW_NEXT));
    EXPECT_TRUE(BackButtonNormal());

    // After the screen closed the refresh works on released slots.
    CLOSE_SCREEN();
    REFRESH_OPEN_SCREEN();
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CREW_CAPTION));
    EXPECT_FALSE(ScreenDriver::Loaded(500));
}

// The writer's arrows show only while the film has no writer and more than
// eight are free; the refresh of a rival's film only fills the list again.
TEST_F(CrewHutsTest, TheWritersArrowsShowOnlyForMoreThanEightFree) {
    const struct {
        int32_t free;
        bool withWriter;
        bool arrows;
    } cases[] = {{8, false, false}, {9, false, true}, {12, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        ClearGame();
        LOAD_LANGUAGE(LANGUAGE_ENGLISH);
        ResetScreens();
        PlayerFilm(c.withWriter);
        AddWriters(kFirstWriter, c.free);
        Open(SCREEN_SCRIPTWRITERS_HUT);
        EXPECT_EQ(ScreenDriver::Shown(SLOT_CREW_NEXT), c.arrows);
        EXPECT_EQ(ScreenDriver::Shown(SLOT_CREW_PREVIOUS), c.arrows);
        if (c.arrows) {
            ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_NEXT));
            EXPECT_EQ(g_hireListScroll[HIRE_LIST_SCREENWRITER], 1);
            EXPECT_EQ(ScreenDriver::Text(500), "Writer 51");
            ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_NEXT));
            EXPECT_EQ(g_hireListScroll[HIRE_LIST_SCREENWRITER], 1);
            ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_PREVIOUS));
            EXPECT_EQ(ScreenDriver::Text(500), "Writer 50");
        }
        CLOSE_SCREEN();
    }

    // A rival's film: the refresh refills the list and leaves the caption.
    ClearGame();
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);
    ResetScreens();
    PlayerFilm(false);
    AddWriters(kFirstWriter, 3);
    Open(SCREEN_SCRIPTWRITERS_HUT);
    g_films[1] = g_films[0];
    g_films[1].owner = 2;
    g_currentFilm = 1;
    g_people[kFirstWriter].status = STATUS_HIRED;
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(500), "Writer 51");
    EXPECT_EQ(ScreenDriver::Text(SLOT_CREW_CAPTION), Text(113));
}

// Without its background the screen still builds, says so, and takes picks.
TEST_F(CrewHutsTest, AMissingBackgroundLeavesItsSlotEmptyAndTheScreenWorking) {
    std::remove("interface/director.jpg");
    std::remove("interface/director.tga");
    PlayerFilm(true);
    AddDirectors(kFirstDirector, 2);
    debug.clear();
    Open(SCREEN_DIRECTORS_BUILDING);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_BACKGROUND));
    EXPECT_NE(debug.text().find("director"), std::string::npos) << debug.text();
    ASSERT_TRUE(driver.ClickSlot(501));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_CREW_OFFER));
    ASSERT_TRUE(driver.ClickSlot(SLOT_CREW_OFFER));
    EXPECT_EQ(g_films[0].director, kFirstDirector + 1);
}

}  // namespace
