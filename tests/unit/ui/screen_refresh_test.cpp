// The refresh of the open screen on the null device through the screen
// driver: the row of the screen last opened runs, also after it closed; the
// film panel only with a player film past stage 0; the building map's status
// only while the map's own sprites are up; the registry refuses screens it
// does not list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/screen_refresh.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

std::vector<int32_t> g_refreshed;

void REFRESH_8() { g_refreshed.push_back(8); }
void REFRESH_9() { g_refreshed.push_back(9); }

// Passes input on to the top bar only and ignores its argument, so the fake screens react to
// nothing of their own.
void STAND_IN_INPUT(int32_t) {
    HANDLE_TOP_BAR_INPUT();
}

// DRAW_HUD also draws the film panel, so the film records must be filled before the switch to the
// lot if a test reads that panel.
void BUILD_STAND_IN_LOT() {
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_INPUT);
    DRAW_HUD();
}

// A building screen with a text of its own in one of the map's heading slots.
void BUILD_FAKE_SCREEN() {
    g_lotViewActive = 0;
    SET_MESSAGE_HANDLER(STAND_IN_INPUT);
    // Slot 202 is where the open map writes its status, so this text survives a refresh only if
    // the map's status was not drawn.
    DRAW_SPRITE_TEXT(202, 300.0f, 300.0f, FONT_F, "screen's own", ALIGN_LEFT);
    DRAW_HUD();
}

// Takes a text id and gives the plain text, unlike ScreenDriver::Text, which takes a slot and
// gives what it shows.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

// Keeps its own lists of replaced builders and refreshes, because both registries are global and
// would carry the fakes into later tests.
class ScreenRefreshTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        WriteScreenTga("interface\\pEpic.tga", 2, 2, ScreenFill(2, 2, 0xFF406080u));
        WriteStoreList({"interface\\pEpic.tga"});
        ASSERT_TRUE(driver.FillStore());
        // The log is a global too, so entries of an earlier test must go.
        g_refreshed.clear();
        UseBuilder(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        UseBuilder(UI_BUILDER_SCREEN, SCREEN_CURRENT_POSITION_BUILDING, BUILD_FAKE_SCREEN);
        UseBuilder(UI_BUILDER_SCREEN, SCREEN_NEWS_STAND, BUILD_FAKE_SCREEN);
        UseRefresh(SCREEN_CURRENT_POSITION_BUILDING, REFRESH_8);
        UseRefresh(SCREEN_NEWS_STAND, REFRESH_9);
    }
    void TearDown() override {
        // Undone in reverse order, so that an entry replaced twice ends with the value saved
        // first, the one from before the test.
        for (auto it = builders_.rbegin(); it != builders_.rend(); ++it) {
            SET_UI_BUILDER(it->kind, it->code, it->builder);
        }
        for (auto it = refreshes_.rbegin(); it != refreshes_.rend(); ++it) {
            SET_SCREEN_REFRESH(it->first, it->second);
        }
        ScreenTest::TearDown();
    }
    void UseBuilder(UiBuilderKind kind, int32_t code, UiBuilder builder) {
        // SET_UI_BUILDER returns the builder it replaces, so one call both installs the new one
        // and saves the old.
        builders_.push_back({kind, code, SET_UI_BUILDER(kind, code, builder)});
    }
    void UseRefresh(int32_t screen, ScreenRefresh refresh) {
        refreshes_.push_back({screen, SET_SCREEN_REFRESH(screen, refresh)});
    }

    struct Builder {
        UiBuilderKind kind;
        int32_t code;
        UiBuilder builder;
    };
    std::vector<Builder> builders_;
    std::vector<std::pair<int32_t, ScreenRefresh>> refreshes_;
};

// The first refresh finds no screen and logs nothing. The news stand then logs 9 twice, once open
// and once closed, because closing does not forget which screen was last opened.
TEST_F(ScreenRefreshTest, RunsTheRowOfTheScreenLastOpened) {
    SWITCH_MODE(MODE_LOT);
    REFRESH_OPEN_SCREEN();
    EXPECT_TRUE(g_refreshed.empty()) << "no screen opened yet";

    OPEN_SCREEN(SCREEN_NEWS_STAND);
    REFRESH_OPEN_SCREEN();
    CLOSE_SCREEN();
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(g_refreshed, (std::vector<int32_t>{9, 9})) << "also after it closed";

    g_refreshed.clear();
    OPEN_SCREEN(SCREEN_CURRENT_POSITION_BUILDING);
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(g_refreshed, (std::vector<int32_t>{8}));
}

TEST_F(ScreenRefreshTest, TheRegistryListsTheScreensWithPanels) {
    EXPECT_EQ(FIND_SCREEN_REFRESH(SCREEN_NEWS_STAND), REFRESH_9);
    for (int32_t screen : {SCREEN_BUILDING_MAP, SCREEN_TV_RIGHTS_OFFICE, SCREEN_GAME_MENU, 23, 0}) {
        // Cleared on each pass, so the message found below belongs to this screen and not to the
        // one before.
        debug.clear();
        EXPECT_EQ(SET_SCREEN_REFRESH(screen, REFRESH_8), nullptr) << screen;
        EXPECT_EQ(FIND_SCREEN_REFRESH(screen), nullptr) << screen;
        EXPECT_NE(debug.text().find("No such screen"), std::string::npos) << screen;
    }
    // Set directly, without opening anything, to show that a refresh for an unlisted screen runs
    // no row.
    g_screen = SCREEN_TV_RIGHTS_OFFICE;
    REFRESH_OPEN_SCREEN();
    EXPECT_TRUE(g_refreshed.empty());
}

TEST_F(ScreenRefreshTest, FilmPanelOnlyWithAPlayerFilmPastStageZero) {
    FilmRecord& f = g_films[0];
    f.owner = 0;
    f.stage = STAGE_IN_DEVELOPMENT;
    COPY_TEXT_BOUNDED(f.title, sizeof(f.title), "First");
    SWITCH_MODE(MODE_LOT);
    ASSERT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_STATUS), "In Development");

    // The title changes along with the stage, so a panel drawn in spite of STAGE_NONE would show
    // "Renamed".
    f.stage = STAGE_NONE;
    COPY_TEXT_BOUNDED(f.title, sizeof(f.title), "Renamed");
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "First") << "no active film: no panel";

    f.stage = STAGE_IN_PRE_PRODUCTION;
    f.grade = GRADE_C;
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "Renamed");
    // The grade is appended in pre-production, whereas the status in development above had none.
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_STATUS), "In Pre-production (C)");
}

TEST_F(ScreenRefreshTest, MapStatusOnlyWhileTheMapIsUp) {
    g_films[0].owner = 0;
    g_films[0].stage = STAGE_IN_DEVELOPMENT;
    SWITCH_MODE(MODE_LOT);
    TOGGLE_BUILDING_MAP();
    ASSERT_EQ(ScreenDriver::Text(203), Text(898));

    // Owner 0 is the player. With a rival's film in its place the map must switch both lines to
    // other texts.
    g_films[0].owner = 4;  // the current film is a rival's now
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(202), Text(897));
    EXPECT_EQ(ScreenDriver::Text(203), Text(892));

    OPEN_SCREEN_FROM_MAP(SCREEN_NEWS_STAND);
    // The film is the player's again, so the map would have a status to write; only the check for
    // its own sprites holds it back.
    g_films[0].owner = 0;
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(202), "screen's own") << "the screen's own sprite is left alone";
    EXPECT_EQ(g_refreshed, (std::vector<int32_t>{9}));

    // The map is brought back and then toggled shut, so the next screen opens with no map behind
    // it.
    REOPEN_BUILDING_MAP();
    TOGGLE_BUILDING_MAP();
    OPEN_SCREEN(SCREEN_NEWS_STAND);
    REFRESH_OPEN_SCREEN();
    EXPECT_EQ(ScreenDriver::Text(202), "screen's own") << "the map is closed";
}

}  // namespace
