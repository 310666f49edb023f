// The top bar and the lot view's input on the null device through the screen
// driver, over a stand-in lot mode: what a press on each hot area does under
// each lock, the film buttons, the camera buttons, the film panel's poster
// and status line, the building tooltip and the lot map's marker.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "media/resource_store.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/confirm_dialog.h"
#include "ui/global_input.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/top_bar.h"
#include "ui/warehouses.h"

namespace {

// Presses the mouse at fixed pixel positions and then reads the game's global state and the sprite
// slots to see what the press did. The fixture fills the picture store and swaps in the small
// builders below before a mode or screen opens, so EnterLot and OPEN_SCREEN run these in place of
// the game's own. The lot and building-screen builders install the same input handler and draw the
// head-up display, so a press takes the same path in both. State lives in globals: a test sets
// what it needs after entering the lot, and the table loop puts it back between rows.
constexpr int32_t kFakeScreen = SCREEN_CURRENT_POSITION_BUILDING;

// The lot mode as the lot's handler runs it: the top bar first, the global
// keys last.
void BUILD_STAND_IN_LOT() {
    g_clockRunning = 1;
    g_lotViewActive = 1;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    DRAW_HUD();
}

// A building screen as the screens are built: the head-up display over its
// background, the top bar first in its handler.
void BUILD_FAKE_SCREEN() {
    g_lotViewActive = 0;
    SET_MESSAGE_HANDLER(STAND_IN_SCREEN_INPUT);
    DRAW_HUD();
}

// Used for the game menu and the new-film screen. The tests look only at which screen code is open
// and at flags set by the opening code, so the builder draws nothing and installs no handler.
void BUILD_NOTHING() {}

// Fetches a text by its number through the game's own formatter, so that an expected string
// follows the loaded text table and is not a copy kept here. The buffer size goes along as the
// bound.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

// Owner 0 is the player. Only these four fields are written; grade, weeks and money keep what the
// record held, so a test that depends on them sets them itself. The title is cut to the size of
// its field.
void MakePlayerFilm(int32_t film, int32_t stage, const char* title) {
    g_films[film].owner = 0;
    g_films[film].stage = stage;
    g_films[film].setting = 0;
    COPY_TEXT_BOUNDED(g_films[film].title, sizeof(g_films[film].title), title);
}

// The fixture for the tests below: it owns the builder swaps and offers helpers that enter the
// lot, press at a point and read the cursor.
class TopBarTest : public ScreenTest {
protected:
    // The order matters: the pictures are written first, then the list that names them, and
    // FillStore reads both. A failed assertion here makes the test framework skip the test body
    // but still run TearDown.
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* name :
             {"interface\\newfilm.tga", "interface\\endweek.tga", "interface\\zokmap.jpg",
              "interface\\person3.tga", "interface\\pEpic.tga", "interface\\d1.jpg",
              "interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga"}) {
            // Tiny pictures of one colour are enough, because the tests tell pictures apart by
            // store index, or by a width they write themselves.
            WriteScreenTga(name, 2, 2, ScreenFill(2, 2, 0xFF406080u));
        }
        WriteStoreList({"interface\\newfilm.tga", "interface\\endweek.tga",
                        "interface\\zokmap.jpg", "interface\\person3.tga", "interface\\pEpic.tga",
                        "interface\\d1.jpg", "interface\\back.tga", "interface\\back2.tga",
                        "interface\\inbuts.tga"});
        ASSERT_TRUE(driver.FillStore());
        Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        Use(UI_BUILDER_SCREEN, kFakeScreen, BUILD_FAKE_SCREEN);
        // The warehouse keeps its real screen code, because the film buttons choose films
        // differently while that screen is open.
        Use(UI_BUILDER_SCREEN, SCREEN_US_WAREHOUSE, BUILD_FAKE_SCREEN);
        Use(UI_BUILDER_SCREEN, SCREEN_GAME_MENU, BUILD_NOTHING);
        Use(UI_BUILDER_SCREEN, SCREEN_NEW_FILM, BUILD_NOTHING);
        // Full screen: the hand cursor is the pointing cursor sprite.
        g_app.windowed = 0;
        // The week starts now, so none is due until a test presses the end-week button.
        g_weekStartTick = GetTickCount();
        // Cash above zero keeps the new-film button usable; the debt row sets -1 instead.
        g_companies[0].cash = 1000000;
    }
    // The swapped builders go back before the base class takes its own state down, so the next
    // test starts from the original set.
    void TearDown() override {
        builders_.Restore();
        ScreenTest::TearDown();
    }
    void Use(UiBuilderKind kind, int32_t code, UiBuilder builder) { builders_.Use(kind, code, builder); }
    // A failed ASSERT in a helper returns from the helper alone. The calling test carries on, with
    // the failure recorded.
    void EnterLot() {
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
    }
    // The pointer moves first because the handler picks the hot area from the last mouse position,
    // not from the press itself.
    void Press(int x, int y, bool right = false) {
        driver.MoveTo(x, y);
        if (right) {
            driver.RightPress();
        } else {
            driver.LeftPress();
        }
    }
    // Holds only in full screen, which SetUp selects; there the hand is a cursor sprite with a
    // code of its own.
    bool HandShown() const { return g_app.currentCursor == CURSOR_POINT; }

    BuilderSwaps builders_;
};

// ---- The hot areas under each lock ----------------------------------------------------

enum Gate : int32_t {
    // No lock: the loop clears the modal panel and the tour, gives the player cash and opens
    // nothing over the lot.
    GATE_NONE = 0,
    GATE_MODAL,   // a modal panel is up
    GATE_TOUR,    // the weekly report tour runs
    GATE_SCREEN,  // a building screen is open
    GATE_MAP,     // the building map is open
    GATE_DEBT,    // the player's cash is negative
};

// One press and the state expected after it. All the expected fields are compared for each row, so
// a row also proves that the press had no effect on the other areas.
struct TopBarCase {
    const char* what;
    int x;
    int y;
    bool right;
    Gate gate;
    // An end-week press moves the start back 600000 ms, which is enough for the next
    // UPDATE_WEEK_CLOCK to turn the week; 0 means that the press was refused.
    uint32_t weekMovedMs;  // how far the week's start moved back
    int32_t area;          // the selected lot area after (it starts at 2)
    bool lotMapShown;
    bool dialog;           // the confirm dialog's notice is up
    int32_t screen;        // the screen open after, 0 for none
};

// Differs from the areas that the icon rows select (0, 1 and 5), so a press that works shows as a
// change and a refused one as 2.
constexpr int32_t kStartArea = 2;

// The icon rows test the edges of icons 32 pixels wide that start at x = 414: 414 and 445 give
// area 0, 446 gives (446 - 414) / 32 = 1, and 602 gives 188 / 32 = 5, cut to a whole number. An
// icon takes the right button too, while end week and the lot map do not.
const TopBarCase kTopBarCases[] = {
    {"end week", 700, 50, false, GATE_NONE, 600000, kStartArea, false, false, 0},
    {"end week, modal panel", 700, 50, false, GATE_MODAL, 0, kStartArea, false, false, 0},
    {"end week, tour", 700, 50, false, GATE_TOUR, 0, kStartArea, false, false, 0},
    {"end week, building screen", 700, 50, false, GATE_SCREEN, 600000, kStartArea, false, false,
     kFakeScreen},
    {"end week, right button", 700, 50, true, GATE_NONE, 0, kStartArea, false, false, 0},
    {"area icon 414", 414, 50, false, GATE_NONE, 0, 0, false, false, 0},
    {"area icon 445", 445, 50, false, GATE_NONE, 0, 0, false, false, 0},
    {"area icon 446", 446, 50, false, GATE_NONE, 0, 1, false, false, 0},
    {"area icon 602", 602, 50, false, GATE_NONE, 0, 5, false, false, 0},
    {"area icon, right button", 446, 50, true, GATE_NONE, 0, 1, false, false, 0},
    {"area icon, building screen", 446, 50, false, GATE_SCREEN, 0, kStartArea, false, false,
     kFakeScreen},
    {"area icon, map", 446, 50, false, GATE_MAP, 0, kStartArea, false, false, SCREEN_BUILDING_MAP},
    {"area icon, modal panel", 446, 50, false, GATE_MODAL, 0, kStartArea, false, false, 0},
    {"new film", 100, 90, false, GATE_NONE, 0, kStartArea, false, false, SCREEN_NEW_FILM},
    {"new film in debt", 100, 90, false, GATE_DEBT, 0, kStartArea, false, true, 0},
    {"new film, building screen", 100, 90, false, GATE_SCREEN, 0, kStartArea, false, false,
     kFakeScreen},
    {"new film, map", 100, 90, false, GATE_MAP, 0, kStartArea, false, false, SCREEN_NEW_FILM},
    {"new film, tour", 100, 90, false, GATE_TOUR, 0, kStartArea, false, false, 0},
    {"game menu", 700, 80, false, GATE_NONE, 0, kStartArea, false, false, SCREEN_GAME_MENU},
    {"game menu, building screen", 700, 80, false, GATE_SCREEN, 0, kStartArea, false, false,
     kFakeScreen},
    {"game menu, map", 700, 80, false, GATE_MAP, 0, kStartArea, false, false, SCREEN_GAME_MENU},
    {"lot map", 590, 80, false, GATE_NONE, 0, kStartArea, true, false, 0},
    {"lot map, building screen", 590, 80, false, GATE_SCREEN, 0, kStartArea, false, false,
     kFakeScreen},
    {"lot map, map", 590, 80, false, GATE_MAP, 0, kStartArea, false, false, SCREEN_BUILDING_MAP},
    {"lot map, modal panel", 590, 80, false, GATE_MODAL, 0, kStartArea, false, false, 0},
    {"lot map, right button", 590, 80, true, GATE_NONE, 0, kStartArea, false, false, 0},
};

// Each row sets its state from scratch, puts up at most one lock, presses once and compares
// everything. The cleanup at the end of the loop matters as much as the setup, since the rows
// share their globals.
TEST_F(TopBarTest, EachHotAreaUnderEachLock) {
    for (const TopBarCase& c : kTopBarCases) {
        SCOPED_TRACE(c.what);
        EnterLot();
        // Set after EnterLot and before the lock, so the row starts from known values whatever the
        // row before it selected.
        g_selectedLotArea = kStartArea;
        g_lotMapShown = 0;
        g_cameraFastFollow = 0;
        g_modalPanel = c.gate == GATE_MODAL ? 1 : 0;
        g_weekReportTour = c.gate == GATE_TOUR ? 1 : 0;
        g_companies[0].cash = c.gate == GATE_DEBT ? -1 : 1000000;
        // The screen or map opens last, over a lot that is already built, as it would in play.
        if (c.gate == GATE_SCREEN) {
            OPEN_SCREEN(kFakeScreen);
        } else if (c.gate == GATE_MAP) {
            // This call is a toggle, so it opens the map only because the cleanup below leaves
            // g_buildingMapOpen at 0. The assertion catches a row that would start with the map
            // closed.
            TOGGLE_BUILDING_MAP();
            ASSERT_EQ(g_buildingMapOpen, 1);
        }
        // Read right before the press, so the difference below measures that press alone.
        const uint32_t start = g_weekStartTick;

        Press(c.x, c.y, c.right);

        // The start moves back, so the old value less the new one is the distance. Unsigned
        // subtraction keeps it right even if the tick count wraps below zero.
        EXPECT_EQ(start - g_weekStartTick, c.weekMovedMs);
        EXPECT_EQ(g_selectedLotArea, c.area);
        EXPECT_EQ(g_lotMapShown != 0, c.lotMapShown);
        // The dialog is recognised by the input handler it installs, which also shows that it now
        // receives the messages.
        EXPECT_EQ(g_messageHandler == HANDLE_CONFIRM_INPUT, c.dialog);
        // g_screen counts only while g_screenOpen is set; otherwise a code left from an earlier
        // screen would look like an open one.
        EXPECT_EQ(g_screenOpen != 0 ? g_screen : 0, c.screen);
        // Rows that end on the starting area skip this, since no icon press took effect in them.
        // For area 5 the highlight stands at 412 + 32 * 5 = 572.
        if (c.area != kStartArea) {
            EXPECT_EQ(ScreenDriver::Position(SLOT_LOT_AREA_HIGHLIGHT).x, 412.0f + 32.0f * c.area);
            EXPECT_EQ(g_cameraFastFollow, 1) << "the camera glides to the area";
        }
        if (c.dialog) {
            EXPECT_EQ(g_confirmKind, CONFIRM_MESSAGE);
            EXPECT_EQ(std::string(g_messageTitle), Text(401));
            // rfind with position 0 is a starts-with test: the dialog breaks its message into
            // lines, so the first line has to be the beginning of text 402.
            EXPECT_EQ(Text(402).rfind(g_messageLines[0], 0), 0u) << g_messageLines[0];
            EXPECT_EQ(g_newFilmPanelOpen, 0);
        }
        if (c.screen == SCREEN_NEW_FILM) {
            EXPECT_EQ(g_newFilmPanelOpen, 1);
            // EnterLot set this flag and the swapped builder does not touch it, so the 0 comes
            // from the code that opens the panel.
            EXPECT_EQ(g_lotViewActive, 0);
        }
        // Undoes what a row may have left behind: an open panel or screen, a week moved back,
        // sprites and locks. Without it a later row would start under the lock of an earlier one.
        g_newFilmPanelOpen = 0;
        g_weekStartTick = GetTickCount();
        g_weekCarryMs = 0.0f;
        g_app.ClearSprites();
        g_buildingMapOpen = 0;
        g_screenOpen = 0;
        g_modalPanel = 0;
        g_weekReportTour = 0;
    }
}

// Follows the week's start through two presses and two clock updates. The second press finds a
// week already due and must not add another 600000 ms, or one frame's clicks could end two weeks.
TEST_F(TopBarTest, TwoEndWeekClicksInOneFrameEndOneWeek) {
    EnterLot();
    constexpr uint64_t kOneMs = 1000000;
    const uint32_t start = g_weekStartTick;
    Press(700, 50);
    // Moves time on a little between the presses, so the second one comes at a later tick and
    // would show if it computed a new start.
    PlatAdvanceManualClock(kOneMs);
    Press(700, 50);
    EXPECT_EQ(start - g_weekStartTick, 600000u) << "a week already due stays as it is";
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 1);
    // The exact comparison works because the clock is driven by hand and does not advance between
    // the two reads.
    EXPECT_EQ(g_weekStartTick, GetTickCount());
    // A second update right after the turn must find nothing due.
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 1);

    Press(700, 50);
    PlatAdvanceManualClock(kOneMs);
    UPDATE_WEEK_CLOCK();
    EXPECT_EQ(g_week, 2) << "a click after the turn ends the next week";
}

// HANDLE_TOP_BAR_INPUT has to return 0 even for a press it acted on, so that the rest of a handler
// still sees the message. The three presses hit three working areas and must all be counted.
TEST_F(TopBarTest, NeverConsumesAMessage) {
    int32_t seen = 0;
    // The handler is a plain function pointer, so its lambda cannot capture. It reaches the local
    // counter through this static pointer, which is set anew on each run.
    static int32_t* s_seen = nullptr;
    s_seen = &seen;
    EnterLot();
    SET_MESSAGE_HANDLER([](int32_t message) {
        // Only button presses count, because Press also sends mouse moves through the same
        // handler.
        if (HANDLE_TOP_BAR_INPUT() == 0 && message == WM_LBUTTONDOWN) {
            ++*s_seen;
        }
    });
    Press(700, 50);  // end week
    Press(590, 80);  // lot map
    Press(446, 50);  // area icon
    EXPECT_EQ(seen, 3);
}

// ---- Film buttons --------------------------------------------------------------------

TEST_F(TopBarTest, FilmButtonsDoNothingWithOnePlayerFilm) {
    MakePlayerFilm(0, STAGE_IN_DEVELOPMENT, "Only Film");
    g_films[1].owner = 3;  // a rival's film is never switched to
    g_films[1].stage = STAGE_IN_DEVELOPMENT;
    EnterLot();
    // x = 50 lies on the previous-film button and 220 on the next-film button.
    for (int x : {50, 220}) {
        driver.MoveTo(x, 90);
        EXPECT_FALSE(HandShown()) << x;
        driver.LeftPress();
        driver.RightPress();
        EXPECT_EQ(g_currentFilm, 0) << x;
    }
    driver.MoveTo(140, 90);
    EXPECT_TRUE(HandShown()) << "the new-film button has the hand";

    // The second film sits in record 5, past the rival's record 1, so the search has to skip
    // records to find it.
    MakePlayerFilm(5, STAGE_IN_PRE_PRODUCTION, "Second Film");
    driver.MoveTo(220, 90);
    EXPECT_TRUE(HandShown());
    driver.LeftPress();
    EXPECT_EQ(g_currentFilm, 5);
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "Second Film");

    g_filmSwitchAllowed = 0;
    Press(50, 90);
    EXPECT_EQ(g_currentFilm, 5) << "switching is refused while an offer is pending";
    g_filmSwitchAllowed = 1;
    g_modalPanel = 1;
    // Called directly, not by a press, to test the check inside the function itself.
    SELECT_PREVIOUS_FILM(514);
    EXPECT_EQ(g_currentFilm, 5) << "and under a modal panel";
    g_modalPanel = 0;
    // With both locks lifted the same press works again, stepping from film 5 back to film 0 past
    // the rival's film.
    Press(50, 90);
    EXPECT_EQ(g_currentFilm, 0);
}

// Both clicks start from film 0 and step back, which wraps to the end of the list. The right click
// stops at film 2, the one in the selected area; the left click passes it, since it is not
// released, and stops at film 1.
TEST_F(TopBarTest, RightClickInABuildingScreenKeepsToTheSelectedArea) {
    MakePlayerFilm(0, STAGE_ON_RELEASE, "Current");
    MakePlayerFilm(1, STAGE_ON_RELEASE, "Released");
    MakePlayerFilm(2, STAGE_IN_DEVELOPMENT, "In Development");
    // No extra filter on the warehouse's list, so both released films qualify for the left click.
    g_usFilmFilter = RELEASE_FILTER_ANY;
    EnterLot();
    // The lot areas use the same numbers as the film stages, so a stage can serve as the selected
    // area.
    g_selectedLotArea = STAGE_IN_DEVELOPMENT;
    OPEN_SCREEN(SCREEN_US_WAREHOUSE);

    Press(50, 90, true);
    EXPECT_EQ(g_currentFilm, 2) << "the previous film of the selected area";
    g_currentFilm = 0;
    Press(50, 90);
    EXPECT_EQ(g_currentFilm, 1) << "a left click follows the warehouse's released films";
}

// Starts from a fixed camera pose and checks the change made by each button; the exact values
// below depend on that pose.
TEST_F(TopBarTest, CameraButtonsActInTheLotViewOnly) {
    EnterLot();
    g_cameraLookAt = {600.0f, 0.0f, 300.0f};
    g_cameraDistance = 400.0f;
    ASSERT_EQ(SET_CAMERA_TILT(45.0f), 1);
    SET_CAMERA_HEADING(CAMERA_HEADING_MINUS_Z);

    Press(515, 80);  // tilt + 0.5
    EXPECT_FLOAT_EQ(g_cameraTilt, 45.5f);
    Press(490, 80);  // tilt - 0.5
    // Pressed twice so that the result passes the starting value: 45.5 - 0.5 - 0.5 = 44.5.
    Press(490, 80);
    EXPECT_FLOAT_EQ(g_cameraTilt, 44.5f);
    const float height = g_cameraEye.y;
    Press(430, 80);  // zoom in
    EXPECT_LT(g_cameraEye.y, height);
    Press(460, 80);  // zoom out
    // One step in and one step out must cancel; the tolerance allows for float rounding.
    EXPECT_NEAR(g_cameraEye.y, height, 0.01f);
    // Cleared first, so the 1 below can come only from the centre button.
    g_cameraFastFollow = 0;
    Press(560, 80);  // centre on the player's character
    EXPECT_EQ(g_cameraFastFollow, 1);
    Press(400, 400);  // the lot itself: a pick that finds nothing
    EXPECT_EQ(g_screenOpen, 0);

    OPEN_SCREEN(kFakeScreen);
    Press(515, 80);
    EXPECT_FLOAT_EQ(g_cameraTilt, 44.5f) << "no camera buttons over a screen";
}

// ---- Film panel -------------------------------------------------------------------------

struct StatusCase {
    const char* what;
    int32_t stage;
    // Only whole weeks count towards the percentage: 3.9 of 8 planned weeks is 3 * 100 / 8 = 37,
    // not 48.
    float weeksShot;
    // Zero or a negative plan gives 0% and must not be used as a divisor.
    int32_t plannedWeeks;
    // A value with no letter, such as 999 or -1, shows as a dash.
    int32_t grade;
    int32_t income;
    // Read as unsigned 32 bits, so -1 stands for 4294967295.
    int32_t outgoings;
    const char* want;  // null: the stage name and the money text
};

// Besides one row for each wording, the table holds the limits: 50 weeks of 8 would be 625% and is
// held at 99%, and a stage without a name gives a single blank.
const StatusCase kStatusCases[] = {
    {"development", STAGE_IN_DEVELOPMENT, 0.0f, 0, 0, 0, 0, "In Development"},
    {"pre-production", STAGE_IN_PRE_PRODUCTION, 0.0f, 0, GRADE_B, 0, 0, "In Pre-production (B)"},
    {"post-production", STAGE_IN_POST_PRODUCTION, 0.0f, 0, GRADE_A, 0, 0,
     "In Post-production (A)"},
    {"no grade", STAGE_IN_PRE_PRODUCTION, 0.0f, 0, 999, 0, 0, "In Pre-production (-)"},
    {"negative grade", STAGE_IN_POST_PRODUCTION, 0.0f, 0, -1, 0, 0, "In Post-production (-)"},
    {"shooting", STAGE_IN_PRODUCTION, 3.9f, 8, 0, 0, 0, "In Production: 37% shot"},
    {"shot past the plan", STAGE_IN_PRODUCTION, 50.0f, 8, 0, 0, 0, "In Production: 99% shot"},
    {"no planned weeks", STAGE_IN_PRODUCTION, 3.0f, 0, 0, 0, 0, "In Production: 0% shot"},
    {"negative planned weeks", STAGE_IN_PRODUCTION, 3.0f, -4, 0, 0, 0, "In Production: 0% shot"},
    {"on release", STAGE_ON_RELEASE, 0.0f, 0, 0, 3000000, 1000000, nullptr},
    {"outgoings past 2^31", STAGE_ON_RELEASE, 0.0f, 0, 0, 0, -1, nullptr},
    {"stage outside the table", 9, 0.0f, 0, 0, 0, 0, " "},
};

TEST_F(TopBarTest, StatusLineByStage) {
    MakePlayerFilm(0, STAGE_IN_DEVELOPMENT, "Panel Film");
    EnterLot();
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.what);
        // Every field that the status line depends on is written for each row, so nothing carries
        // over from the row before.
        FilmRecord& f = g_films[0];
        f.stage = c.stage;
        f.weeksShot = c.weeksShot;
        f.plannedWeeks = c.plannedWeeks;
        f.grade = c.grade;
        f.totalIncome = c.income;
        f.totalOutgoings = c.outgoings;
        DRAW_HUD_FILM_PANEL();
        std::string want;
        if (c.want != nullptr) {
            want = c.want;
        } else {
            char money[64];
            // The amounts are widened through unsigned 32 bits before subtracting. Income 0 and
            // outgoings -1 give -4294967295, where plain int32 arithmetic would give 1.
            const int64_t profit = int64_t{static_cast<uint32_t>(c.income)} -
                                   int64_t{static_cast<uint32_t>(c.outgoings)};
            FORMAT_MONEY(profit, money, sizeof(money));
            want = std::string("On Release: ") + money;
        }
        EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_STATUS), want);
        EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "Panel Film");
    }
}

// The poster pictures differ in width, so the store texture's width tells
// which one the panel put in.
struct PosterCase {
    const char* what;
    int32_t setting;
    int32_t stage;
    // Area 0, or the area equal to the film's stage, selects the first poster of a setting;
    // another area selects the second.
    int32_t area;
    UINT width;  // 0: the picture could not be read
};

// Setting 0 in stage 1 shows width 4 in areas 0 and 1 but width 8 in area 2. Settings 7 and 999
// are not in the table and fall back to the pictures of setting 3, widths 16 and 32.
const PosterCase kPosterCases[] = {
    {"front area selected", 0, STAGE_IN_PRODUCTION, 0, 4},
    {"the film's own area", 0, STAGE_IN_DEVELOPMENT, 1, 4},
    {"another area", 0, STAGE_IN_DEVELOPMENT, 2, 8},
    {"Current Day", 3, STAGE_ON_RELEASE, 5, 16},
    {"setting outside the table", 7, STAGE_IN_DEVELOPMENT, 0, 16},
    {"no setting, another area", 999, STAGE_IN_PRE_PRODUCTION, 3, 32},
    {"Space", 4, STAGE_ON_RELEASE, 5, 64},
    {"a poster that cannot be read", 2, STAGE_IN_DEVELOPMENT, 0, 0},
};

// The panel replaces the texture inside one store entry, so the test reads the width from that
// entry after each redraw.
TEST_F(TopBarTest, PosterBySettingAndArea) {
    // Five different widths identify the five files. None is written for setting 2, which makes
    // the last row's load fail.
    WriteScreenTga("interface\\pepic.tga", 4, 4, ScreenFill(4, 4, 0xFF102030u));
    WriteScreenTga("interface\\pepic2.tga", 8, 4, ScreenFill(8, 4, 0xFF102030u));
    WriteScreenTga("interface\\pmod.tga", 16, 4, ScreenFill(16, 4, 0xFF102030u));
    WriteScreenTga("interface\\pmod2.tga", 32, 4, ScreenFill(32, 4, 0xFF102030u));
    WriteScreenTga("interface\\pspace.tga", 64, 4, ScreenFill(64, 4, 0xFF102030u));
    MakePlayerFilm(0, STAGE_IN_DEVELOPMENT, "Poster Film");
    EnterLot();
    ASSERT_GE(ScreenDriver::StoreIndex(SLOT_HUD_POSTER), 0);
    for (const PosterCase& c : kPosterCases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so the loader's message found below belongs to this row's redraw.
        debug.clear();
        g_films[0].setting = c.setting;
        g_films[0].stage = c.stage;
        g_selectedLotArea = c.area;
        DRAW_HUD_FILM_PANEL();
        // Fetched again for each row, because the redraw may have put another texture in the
        // entry.
        IDirect3DTexture8* texture =
            GET_RESOURCE(ScreenDriver::StoreIndex(SLOT_HUD_POSTER))->textures[0];
        if (c.width == 0) {
            EXPECT_EQ(texture, nullptr);
            EXPECT_NE(debug.text().find("psea"), std::string::npos) << debug.text();
            // A missing poster must not stop the panel: the status line is still drawn.
            EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_STATUS), "In Development");
            continue;
        }
        ASSERT_NE(texture, nullptr);
        D3DSURFACE_DESC desc{};
        ASSERT_EQ(texture->GetLevelDesc(0, &desc), 0);
        EXPECT_EQ(desc.Width, c.width);
    }
}

// The panel depends on the current film being the player's. With a rival's film its three slots
// stay unloaded, while the cash and the date prove that the rest of the display was drawn.
TEST_F(TopBarTest, PanelOnlyWithAPlayerFilmPastStageZero) {
    g_films[0].owner = 3;
    g_films[0].stage = STAGE_IN_DEVELOPMENT;
    EnterLot();
    for (int32_t slot : {SLOT_HUD_POSTER, SLOT_HUD_FILM_TITLE, SLOT_HUD_FILM_STATUS}) {
        EXPECT_FALSE(ScreenDriver::Loaded(slot)) << slot;
    }
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_HUD_CASH));
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_DATE), "Year:2002 Week: 1(Jan)");

    MakePlayerFilm(4, STAGE_IN_DEVELOPMENT, "Mine");
    // The panel follows this index and does not search for a film, so it is pointed at the new
    // record before the redraw.
    g_currentFilm = 4;
    DRAW_HUD();
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_HUD_POSTER));
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "Mine");
    EXPECT_NEAR(ScreenDriver::Centre(SLOT_HUD_FILM_TITLE).x, 141.0f, 1.0f);
}

// A title is text typed by the player. Used as a format string, its %s and %d would read arguments
// that were not passed, so it has to come out unchanged.
TEST_F(TopBarTest, TitleIsNeverAFormat) {
    MakePlayerFilm(0, STAGE_IN_DEVELOPMENT, "100% %s %d");
    EnterLot();
    EXPECT_EQ(ScreenDriver::Text(SLOT_HUD_FILM_TITLE), "100% %s %d");
}

// ---- Tooltip, back button, lot map ------------------------------------------------------------

struct TooltipCase {
    uint8_t tooltips;
    int32_t building;
    const char* want;
};

// Numbers with no name to show, such as 0, 30, 45 and -1, give a single blank, and so does a named
// building when the tooltips option is off.
const TooltipCase kTooltipCases[] = {
    {1, 5, "Scriptwriter's Hut"}, {1, 27, "On Release Office"}, {1, 0, " "},  {1, 30, " "},
    {1, 44, ""},                  {1, 45, " "},                 {1, -1, " "}, {0, 5, " "},
    {0, 27, " "},
};

TEST_F(TopBarTest, TooltipNamesTheBuilding) {
    EnterLot();
    for (const TooltipCase& c : kTooltipCases) {
        SCOPED_TRACE(c.building);
        g_options.tooltips = c.tooltips;
        SHOW_BUILDING_TOOLTIP(c.building);
        EXPECT_EQ(ScreenDriver::Text(SLOT_TOOLTIP), c.want);
        // The slot stays shown even for a blank: the text changes, not the flag.
        EXPECT_TRUE(ScreenDriver::Shown(SLOT_TOOLTIP));
    }
}

// Disabling only swaps the store picture in the slot, so the test compares store indices:
// back2.tga while disabled, the first index again once enabled.
TEST_F(TopBarTest, BackButtonOverAScreenOnly) {
    EnterLot();
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_BACK_BUTTON));
    OPEN_SCREEN(kFakeScreen);
    ASSERT_TRUE(ScreenDriver::Loaded(SLOT_BACK_BUTTON));
    EXPECT_EQ(ScreenDriver::Position(SLOT_BACK_BUTTON).x, 210.0f);
    const int32_t normal = ScreenDriver::StoreIndex(SLOT_BACK_BUTTON);
    SET_BACK_BUTTON_ENABLED(0);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_BACK_BUTTON), FIND_RESOURCE("interface\\back2.tga"));
    SET_BACK_BUTTON_ENABLED(1);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_BACK_BUTTON), normal);
}

// The marker is placed from the position of the scene object that character 0 refers to. The test
// fills in object 7 by hand, then takes the link away and checks that the marker stays where it
// was.
TEST_F(TopBarTest, LotMapMarkerFollowsThePlayersFigure) {
    EnterLot();
    SceneObject& figure = g_app.sceneObjects[7];
    figure.inUse = 1;
    figure.position = {2200.0f, 0.0f, 760.0f};
    g_lotCharacters[0].object = 7;

    TOGGLE_LOT_MAP();
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_LOT_MAP));
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_LOT_MAP_MARKER));
    EXPECT_FALSE(ScreenDriver::Clickable(SLOT_LOT_MAP)) << "the map takes no clicks from a screen";
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_LOT_MAP_MARKER).x, 591.0f);
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_LOT_MAP_MARKER).y, 174.0f);

    // Both values mean that there is no object. They must not be used as an index into the scene
    // objects.
    for (int32_t none : {SCENE_OBJECT_NONE, -1}) {
        g_lotCharacters[0].object = none;
        PLACE_LOT_MAP_MARKER();
        EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_LOT_MAP_MARKER).x, 591.0f) << none;
    }
    g_lotCharacters[0].object = 7;
    DRAW_HUD();
    EXPECT_TRUE(ScreenDriver::Shown(SLOT_LOT_MAP)) << "the shown state survives a redraw";
    EXPECT_FLOAT_EQ(ScreenDriver::Position(SLOT_LOT_MAP_MARKER).x, 591.0f);

    // The key arrives through the handler and acts as the same toggle; hiding the map must hide
    // its marker as well.
    driver.KeyPress(VK_F6);
    EXPECT_EQ(g_lotMapShown, 0);
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_LOT_MAP));
    EXPECT_FALSE(ScreenDriver::Shown(SLOT_LOT_MAP_MARKER));
}

// A face number selects an entry of g_clockFaceTextures. An entry that is not loaded, or a number
// outside the table such as 7 or -1, leaves the present picture in place.
TEST_F(TopBarTest, ClockFaceShowsTheLotsPictures) {
    EnterLot();
    const int32_t d1 = ScreenDriver::StoreIndex(SLOT_CLOCK_FACE);
    ASSERT_EQ(d1, FIND_RESOURCE("interface\\d1.jpg"));
    SHOW_LOT_CLOCK_FACE(2);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_CLOCK_FACE), d1) << "faces not loaded keep d1.jpg";
    // Any other stored picture will do as a face, as long as its index differs from that of
    // d1.jpg.
    g_clockFaceTextures[2] = FIND_RESOURCE("interface\\back.tga");
    SHOW_LOT_CLOCK_FACE(2);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_CLOCK_FACE), g_clockFaceTextures[2]);
    SHOW_LOT_CLOCK_FACE(7);
    SHOW_LOT_CLOCK_FACE(-1);
    EXPECT_EQ(ScreenDriver::StoreIndex(SLOT_CLOCK_FACE), g_clockFaceTextures[2]);
}

}  // namespace
