// The building map on the null device through the screen driver, over a
// stand-in lot mode: F8 and its locks, every name with the screen it opens
// and the time it costs, the way back from those screens, the status line and
// the heading marker, the screens-only option, the back button in both lots.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/global_input.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {


int32_t g_builtScreen = 0;

void BUILD_STAND_IN_LOT() {
    g_clockRunning = 1;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    DRAW_HUD();
}

// Every building screen the map opens: the head-up display with its back
// button, a text of its own in one of the map's slots, the top bar first and
// the back button last in its handler.
void BUILD_FAKE_SCREEN() {
    // Relies on g_screen being set before the builder is called.
    g_builtScreen = g_screen;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    DRAW_SPRITE_TEXT(202, 300.0f, 300.0f, FONT_F, "screen's own", ALIGN_LEFT);
    DRAW_HUD();
}

// Expected wording is formatted from the text id, so the tests hold whatever the text tables say.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

// One line of the map: the slot to click, the lot area the click must select and the screen it
// must open. The slots run in tens by area, (slot - 210) / 10, so 256 belongs to area 4.
struct NameCase {
    int32_t slot;
    int32_t area;
    int32_t screen;
};

// Every clickable line of the map; the production line without a waiting
// problem opens the Pre-production Board.
const NameCase kNames[] = {
    {210, 0, 8},  {211, 0, 9},  {212, 0, 11}, {213, 0, 10}, {220, 1, 14}, {221, 1, 13},
    {223, 1, 12}, {230, 2, 16}, {231, 2, 20}, {232, 2, 19}, {233, 2, 21}, {234, 2, 17},
    {235, 2, 18}, {236, 2, 15}, {240, 3, 15}, {250, 4, 26}, {251, 4, 27}, {252, 4, 29},
    {253, 4, 28}, {254, 4, 30}, {255, 4, 31}, {256, 4, 25}, {260, 5, 33}, {261, 5, 34},
    {262, 5, 35}, {263, 5, 36}, {264, 5, 32},
};

class BuildingMapTest : public ScreenTest {
protected:
    // The image files must exist before the store is filled from the list that names them. A
    // failed assertion here ends the set-up, and the test body is then not run.
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* name : {"interface\\back.tga", "interface\\back2.tga",
                                 "interface\\inbuts.tga", "interface\\d1.jpg"}) {
            WriteScreenTga(name, 2, 2, ScreenFill(2, 2, 0xFF406080u));
        }
        // The map's background is not in the store list: it is read from its file when the map
        // opens, so a test can still remove it after the set-up.
        WriteScreenTga("interface\\intro\\0.jpg", 4, 4, ScreenFill(4, 4, 0xFF000000u));
        WriteStoreList({"interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga",
                        "interface\\d1.jpg"});
        ASSERT_TRUE(driver.FillStore());
        Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        for (const NameCase& name : kNames) {
            Use(UI_BUILDER_SCREEN, name.screen, BUILD_FAKE_SCREEN);
        }
        Use(UI_BUILDER_SCREEN, SCREEN_SOUNDSTAGE, BUILD_FAKE_SCREEN);
        Use(UI_BUILDER_SCREEN, SCREEN_NEW_FILM, BUILD_FAKE_SCREEN);
        g_weekStartTick = GetTickCount();
        g_companies[0].cash = 1000000;
    }
    void TearDown() override {
        builders_.Restore();
        ScreenTest::TearDown();
    }
    void Use(UiBuilderKind kind, int32_t code, UiBuilder builder) { builders_.Use(kind, code, builder); }
    void EnterLot() {
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
    }
    // Goes through the key, so it needs the ordinary lot with no screen or dialog open. A failed
    // assertion only leaves this helper; the calling test runs on.
    void OpenMap() {
        driver.KeyPress(VK_F8);
        ASSERT_EQ(g_buildingMapOpen, 1);
        ASSERT_EQ(g_screen, SCREEN_BUILDING_MAP);
    }
    // The open flag alone is not enough, as it stays 1 while a screen entered from the map is
    // showing. Only together with the screen code and the input handler does it mean that the map
    // itself is in front.
    bool MapIsUp() const {
        return g_buildingMapOpen == 1 && g_screenOpen == 1 && g_screen == SCREEN_BUILDING_MAP &&
               g_messageHandler == HANDLE_BUILDING_MAP_INPUT;
    }

    BuilderSwaps builders_;
};

TEST_F(BuildingMapTest, F8OpensTheMapOverTheLotAndClosesIt) {
    EnterLot();
    OpenMap();
    EXPECT_TRUE(MapIsUp());
    EXPECT_EQ(g_lotViewActive, 0);
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_MAP_BACKGROUND));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_MAP_BACKGROUND));
    EXPECT_EQ(ScreenDriver::Text(202), Text(897)) << "film 0 is nobody's: not the player's";
    EXPECT_EQ(ScreenDriver::Text(211), Text(858));
    EXPECT_EQ(ScreenDriver::Text(263), "Rights Office");
    EXPECT_EQ(ScreenDriver::Text(SLOT_MAP_STATUS), Text(889));
    EXPECT_FALSE(ScreenDriver::Clickable(203)) << "headings are labels";
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_BACK_BUTTON));

    // The same key closes the map, which must free the background, hide the back button and hand
    // input back to the lot.
    driver.KeyPress(VK_F8);
    EXPECT_EQ(g_buildingMapOpen, 0);
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_lotViewActive, 1);
    EXPECT_EQ(g_messageHandler, STAND_IN_SCREEN_INPUT);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_MAP_BACKGROUND));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_BACK_BUTTON));
}

TEST_F(BuildingMapTest, EveryNameOpensItsScreenForTwelveAndAHalfSeconds) {
    EnterLot();
    OpenMap();
    // The cost is summed in the same float steps as the game's own carry, which allows an exact
    // comparison.
    float carry = 0.0f;
    for (const NameCase& name : kNames) {
        SCOPED_TRACE(name.slot);
        g_builtScreen = 0;
        // 9 is no area of the map, so the right value afterwards can only come from the click.
        g_selectedLotArea = 9;
        ASSERT_TRUE(driver.ClickSlot(name.slot));
        carry += MAP_JUMP_MS;
        EXPECT_EQ(g_builtScreen, name.screen);
        EXPECT_EQ(g_screen, name.screen);
        EXPECT_EQ(g_screenOpen, 1);
        EXPECT_EQ(g_selectedLotArea, name.area);
        EXPECT_EQ(g_weekCarryMs, carry);
        EXPECT_EQ(g_buildingMapOpen, 1) << "leaving the screen returns to the map";
        EXPECT_TRUE(ScreenDriver::Loaded(SLOT_MAP_BACKGROUND));
        // Returns to the map directly, as the next name can be clicked only there; the way back by
        // the button has its own test.
        REOPEN_BUILDING_MAP();
        ASSERT_TRUE(MapIsUp());
    }
}

TEST_F(BuildingMapTest, ABuildingScreensBackButtonReturnsToTheMap) {
    EnterLot();
    OpenMap();
    ASSERT_TRUE(driver.ClickSlot(213));
    ASSERT_EQ(g_screen, SCREEN_FINANCE_OFFICE);
    // Both flags are cleared to show that the return sets them again and does not merely leave
    // them as they were.
    g_clockRunning = 0;
    g_filmSwitchAllowed = 0;
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_TRUE(MapIsUp());
    EXPECT_EQ(g_clockRunning, 1);
    EXPECT_EQ(g_filmSwitchAllowed, 1);
    EXPECT_EQ(ScreenDriver::Text(213), Text(860));

    // The button works in two steps: from a building screen to the map, then from the map to the
    // lot.
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_EQ(g_buildingMapOpen, 0) << "the map's own back button closes it";
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_messageHandler, STAND_IN_SCREEN_INPUT);
}

TEST_F(BuildingMapTest, ProductionLineOpensTheSoundstageWhenAProblemWaits) {
    FilmRecord& f = g_films[3];
    f.owner = 0;
    f.stage = STAGE_IN_PRODUCTION;
    // A problem waits when its entry is set and the answer is still 0. This is done before the map
    // opens, because the status line is read straight after that.
    f.problems[0] = 4;
    f.problemAnswer = 0;
    EnterLot();
    OpenMap();
    EXPECT_EQ(ScreenDriver::Text(SLOT_MAP_STATUS), Text(890));
    ASSERT_TRUE(driver.ClickSlot(SLOT_MAP_STATUS));
    // The same line opens screen 15 when no problem waits. The area and the time it costs are the
    // same either way.
    EXPECT_EQ(g_screen, SCREEN_SOUNDSTAGE);
    EXPECT_EQ(g_selectedLotArea, 3);
    EXPECT_EQ(g_weekCarryMs, MAP_JUMP_MS);
}

// One film state and the status line it must give; the text id is used only when the literal is
// null.
struct StatusCase {
    const char* what;
    int32_t stage;
    bool crewComplete;
    bool problem;
    int32_t budgetCap;
    int32_t outgoings;
    const char* literal;  // else the text id
    int32_t textId;
};

// Earlier rows win over later ones: an incomplete crew, then a waiting problem, then the budget.
// The cap counts in millions, so with a cap of 5, outgoings of 5000000 are still within it and
// 5000001 are over. Caps of 0 and 999 set no limit, and stage 5 is not checked. Outgoings are
// compared as unsigned: -1 reads as 4294967295, well past 998 million.
const StatusCase kStatusCases[] = {
    {"suspended before a problem", 3, false, true, 5, 9000000, "Production - Suspended", 0},
    {"a problem before the budget", 3, true, true, 5, 9000000, nullptr, 890},
    {"over budget", 2, true, false, 5, 5000001, "Soundstage - Budget!!", 0},
    {"exactly the budget", 2, true, false, 5, 5000000, nullptr, 889},
    {"over budget on release", 5, true, false, 5, 9000000, nullptr, 889},
    {"no cap", 2, true, false, 999, 9000000, nullptr, 889},
    {"cap 0", 2, true, false, 0, 9000000, nullptr, 889},
    {"outgoings past 2^31", 4, true, false, 998, -1, "Soundstage - Budget!!", 0},
    {"shooting with the crew", 3, true, false, 999, 0, nullptr, 889},
};

TEST_F(BuildingMapTest, StatusLineInItsOrderOfPriority) {
    EnterLot();
    OpenMap();
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.what);
        // Without a reset, the crew and problem of one case would carry over into the next.
        RESET_FILMS();
        FilmRecord& f = g_films[0];
        f.owner = 0;
        f.stage = c.stage;
        f.budgetCap = c.budgetCap;
        f.totalOutgoings = c.outgoings;
        // All five posts are filled here; a film in stage 3 without them shows as suspended.
        if (c.crewComplete) {
            f.dop = 1;
            f.costumeLevel = 1;
            f.makeupLevel = 1;
            f.leadActor = 2;
            f.leadActress = 3;
        }
        if (c.problem) {
            f.problems[0] = 4;
            f.problemAnswer = 0;
        }
        g_currentFilm = 0;
        SHOW_BUILDING_MAP_STATUS();
        EXPECT_EQ(ScreenDriver::Text(SLOT_MAP_STATUS),
                  c.literal != nullptr ? std::string(c.literal) : Text(c.textId));
    }
}

// A film's owner and stage, with the heading that must be marked, its marked text and the x
// position of its centre.
struct MarkerCase {
    int32_t owner;
    int32_t stage;
    int32_t slot;
    int32_t textId;
    float centre;
};

// For the player's film in stages 1 to 5 the slot is 202 + stage and the text 897 + stage, so
// stage 2 gives 204 and 899. Another owner's film, or a stage outside that range, falls back to
// heading 202, with text 897 or 903.
const MarkerCase kMarkerCases[] = {
    {3, 2, 202, 897, 139.0f}, {0, 1, 203, 898, 409.0f}, {0, 2, 204, 899, 675.0f},
    {0, 3, 205, 900, 139.0f}, {0, 4, 206, 901, 409.0f}, {0, 5, 207, 902, 675.0f},
    {0, 0, 202, 903, 139.0f}, {0, 8, 202, 903, 139.0f},
};

TEST_F(BuildingMapTest, TheCurrentFilmsHeadingCarriesTheMarker) {
    EnterLot();
    OpenMap();
    for (const MarkerCase& c : kMarkerCases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << " stage " << c.stage);
        g_films[0].owner = c.owner;
        g_films[0].stage = c.stage;
        SHOW_BUILDING_MAP_STATUS();
        for (int32_t heading = 202; heading <= 207; ++heading) {
            // Unmarked headings have the texts 891 to 896 in slot order. Checking all six also
            // shows that the marker of the case before has gone.
            const int32_t want = heading == c.slot ? c.textId : 891 + (heading - 202);
            EXPECT_EQ(ScreenDriver::Text(heading), Text(want)) << heading;
        }
        // The marked text differs from the plain one, yet it must stay centred on its column.
        EXPECT_NEAR(ScreenDriver::Centre(c.slot).x, c.centre, 1.0f);
    }
}

TEST_F(BuildingMapTest, ScreensOnlyIsHeldAtZeroAndRestored) {
    // Starting from 0 is the telling case: the 1 set while the map is open must be dropped on
    // closing, not kept.
    for (uint8_t before : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(before));
        EnterLot();
        g_options.screensOnly = before;
        OpenMap();
        EXPECT_EQ(g_options.screensOnly, 0);
        g_options.screensOnly = 1;  // toggled meanwhile (the options page)
        ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
        ASSERT_EQ(g_buildingMapOpen, 0);
        EXPECT_EQ(g_options.screensOnly, before);
    }
}

TEST_F(BuildingMapTest, F8OutsideTheLotDoesNothing) {
    for (int32_t mode : {MODE_MAIN_MENU, MODE_LOADING}) {
        SWITCH_MODE(mode);
        driver.KeyPress(VK_F8);
        EXPECT_EQ(g_buildingMapOpen, 0) << mode;
        EXPECT_EQ(g_screenOpen, 0) << mode;
    }
}

// The situations in which F8 must leave the screen alone, each set up by the switch in the test
// below.
enum Over : int32_t {
    OVER_BUILDING_SCREEN = 0,
    OVER_NEW_FILM_PANEL,
    UNDER_THE_DIALOG,
    UNDER_THE_DIALOG_IN_THE_LOT,
    IN_THE_FLAT_LOT,
};

TEST_F(BuildingMapTest, F8DoesNothingOverAnotherScreenOrUnderTheDialog) {
    for (Over over : {OVER_BUILDING_SCREEN, OVER_NEW_FILM_PANEL, UNDER_THE_DIALOG,
                      UNDER_THE_DIALOG_IN_THE_LOT, IN_THE_FLAT_LOT}) {
        SCOPED_TRACE(static_cast<int>(over));
        // The flat lot sets this to 1, so it is put back for each round, and no situation depends
        // on its place in the list.
        g_gameVariant = 0;
        EnterLot();
        MessageHandler before = nullptr;
        switch (over) {
            case OVER_BUILDING_SCREEN:
                OPEN_SCREEN(SCREEN_NEWS_STAND);
                break;
            case OVER_NEW_FILM_PANEL:
                driver.MoveTo(100, 90);
                driver.LeftPress();
                // Makes sure that the press really hit the spot that opens the panel; otherwise
                // the key would be tried over the bare lot.
                ASSERT_EQ(g_screen, SCREEN_NEW_FILM);
                break;
            case UNDER_THE_DIALOG:
                OPEN_SCREEN(SCREEN_NEWS_STAND);
                SHOW_CONFIRM_DIALOG(CONFIRM_MESSAGE);
                break;
            case UNDER_THE_DIALOG_IN_THE_LOT:
                SHOW_CONFIRM_DIALOG(CONFIRM_MESSAGE);
                break;
            case IN_THE_FLAT_LOT:
                g_gameVariant = 1;
                break;
        }
        // Recorded after the situation is set up, so the comparison covers the key press alone.
        const int32_t screen = g_screen;
        const uint8_t open = g_screenOpen;
        before = g_messageHandler;
        driver.KeyPress(VK_F8);
        EXPECT_EQ(g_buildingMapOpen, 0);
        EXPECT_EQ(g_screen, screen);
        EXPECT_EQ(g_screenOpen, open);
        EXPECT_EQ(g_messageHandler, before);
    }
}

TEST_F(BuildingMapTest, BackButtonInTheFlatLotDoesNothing) {
    g_gameVariant = 1;
    EnterLot();
    TOGGLE_BUILDING_MAP();  // as the flat lot's builder does
    ASSERT_TRUE(MapIsUp());
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_BACK_BUTTON));
    // The button is hidden here, so it is shown by hand to give the click something to land on.
    // The map must then stay open because of the lot's kind, not because the button was out of
    // reach.
    SHOW_SPRITE(SLOT_BACK_BUTTON);
    ASSERT_TRUE(driver.ClickSlot(SLOT_BACK_BUTTON));
    EXPECT_TRUE(MapIsUp());
    driver.KeyPress(VK_F8);
    EXPECT_TRUE(MapIsUp()) << "F8 does nothing in the flat lot";
}

TEST_F(BuildingMapTest, HoverHighlightsOneNameAtATime) {
    EnterLot();
    OpenMap();
    const ScreenPoint first = ScreenDriver::Centre(220);
    const ScreenPoint second = ScreenDriver::Centre(221);
    // Colours are compared with one another and not with fixed values, so the test holds if the
    // palette changes.
    const uint32_t plain = ScreenDriver::TextColour(220);
    driver.MoveTo(static_cast<int>(first.x), static_cast<int>(first.y));
    EXPECT_EQ(g_buildingMapHighlight, 220);
    const uint32_t hover = ScreenDriver::TextColour(220);
    EXPECT_NE(hover, plain);
    driver.MoveTo(static_cast<int>(second.x), static_cast<int>(second.y));
    EXPECT_EQ(g_buildingMapHighlight, 221);
    EXPECT_EQ(ScreenDriver::TextColour(220), plain);
    EXPECT_EQ(ScreenDriver::TextColour(221), hover);
    // A spot away from the names: the highlight falls back to 0, which stands for none, and the
    // last name regains its plain colour.
    driver.MoveTo(780, 580);
    EXPECT_EQ(g_buildingMapHighlight, 0);
    EXPECT_EQ(ScreenDriver::TextColour(221), plain);
}

TEST_F(BuildingMapTest, AMissingBackgroundLeavesTheMapWorking) {
    std::filesystem::remove(ScreenGamePath("interface\\intro\\0.jpg"));
    EnterLot();
    // Cleared after entering the lot, so that the message about the file must come from opening
    // the map.
    debug.clear();
    OpenMap();
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_MAP_BACKGROUND));
    EXPECT_NE(debug.text().find("0.jpg"), std::string::npos) << debug.text();
    ASSERT_TRUE(driver.ClickSlot(211));
    EXPECT_EQ(g_screen, SCREEN_NEWS_STAND);
}

}  // namespace
