/*
 * Checks what a click on one of the two carts does to the film, the company's books and the
 * message on screen. Each test starts from the state that Reset builds, sets the film's stage and
 * the cart's rider where it needs others, scripts the random draw and runs RUN_CART_INCIDENT. The
 * dialog services are replaced by callbacks that append to g_calls, so the order of calls can be
 * checked along with the tables. The game state is global, so the event table resets it before
 * each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/box_office.h"
#include "game/cart_incidents.h"
#include "game/tables.h"
#include "platform/base/win_base.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

constexpr int32_t kFilm = 3;
constexpr int32_t kWeek = 10;
// The people are indexes into g_people. EventsByDepartment puts them on the film and marks them
// hired, so a departure shows both in the film's slot and in the person's status.
constexpr int32_t kWriter = 60;
constexpr int32_t kDirector = 7;
constexpr int32_t kActor = 110;
constexpr int32_t kActress = 160;
constexpr int32_t kEditor = 305;

// Lives at namespace scope because the service callbacks capture nothing. The strings stay in call
// order, which is how a test can tell that wrapping came before the dialog.
std::vector<std::string> g_calls;

// A generator value that RANDOM_BELOW(n) turns into value.
int32_t Raw(int32_t value, int32_t n) {
    // Rounds up, since rounding down could land on the value below. Raw(3, 10) is 9831: 9831 * 10
    // is just over 3 * 32768 = 98304, while 9830 * 10 falls short of it and would give 2.
    return static_cast<int32_t>((static_cast<int64_t>(value) * 32768 + n - 1) / n);
}

std::string Text(int32_t id) {
    return GET_TEXT(id);
}

class CartIncidents : public ::testing::Test {
protected:
    void SetUp() override {
        PlatSetDebugToStderr(false);
        Reset();
    }
    // The player's film in development in week 10, both carts unused, the
    // shipped texts loaded.
    void Reset() {
        // Comes before the other steps, which write into the tables it empties.
        ClearGame();
        LOAD_TEXT_FILE((std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt").c_str());
        for (int32_t i = 0; i < PERSON_COUNT; ++i) {
            // Integer division puts each run of PEOPLE_PER_PROFESSION neighbours into one
            // category, counted from 1.
            g_people[i].category = i / PEOPLE_PER_PROFESSION + 1;
            g_people[i].status = STATUS_FREE;
        }
        g_week = kWeek;
        g_currentFilm = kFilm;
        FilmRecord& f = g_films[kFilm];
        f.owner = 0;
        f.stage = STAGE_IN_DEVELOPMENT;
        std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
        g_cartIncidentUsed[0] = 0;
        g_cartIncidentUsed[1] = 0;
        g_cartRiders[0] = 0;
        g_cartRiders[1] = 0;
        g_incidentOpen = 0;
        // Leftover text makes a missing write visible: "old" would turn up in the message compared
        // or in the recorded wrap call.
        std::strcpy(g_messageText, "old");
        for (char* line : g_messageLines) {
            std::strcpy(line, "old");
        }
        g_calls.clear();
        g_modelServices = {};
        g_modelServices.wrapMessageText = [](int32_t width, int32_t lines) {
            // The lines are cleared before the message is wrapped into them.
            g_calls.push_back("wrap " + std::to_string(width) + " " + std::to_string(lines) + " " +
                              g_messageLines[0] + "|" + g_messageLines[15]);
        };
        g_modelServices.showConfirmDialog = [](int32_t kind) {
            g_calls.push_back("dialog " + std::to_string(kind));
        };
        g_modelServices.refreshLotBoards = [] { g_calls.push_back("boards"); };
    }
    // The callbacks and the random script are global and would otherwise stay in force for
    // whatever test runs next.
    void TearDown() override {
        g_modelServices = {};
        SET_RANDOM_SCRIPT(nullptr, 0);
        PlatSetDebugToStderr(true);
    }
    // One click on the cart with the event draw scripted.
    void Click(int32_t cart, int32_t event, int32_t draws) {
        // The 0 after the event's value keeps a second draw in the same run scripted too.
        const int32_t script[2] = {Raw(event, draws), 0};
        SET_RANDOM_SCRIPT(script, 2);
        RUN_CART_INCIDENT(cart);
    }
    // Reads the books of company 0, the owner that Reset gives the film, for the week the click
    // happens in.
    int32_t Income() const { return g_companies[0].weeklyIncome[kWeek][INCOME_RIGHTS]; }
    int32_t Cost(int32_t k) const { return g_companies[0].weeklyOutgoings[kWeek][k]; }
};

TEST_F(CartIncidents, OnlyAMovingCartCounts) {
    g_lotCharacters[9].moving = 1;
    EXPECT_TRUE(IS_CART_MOVING(CART_FIRST_ID));
    EXPECT_FALSE(IS_CART_MOVING(CART_SECOND_ID));
    g_lotCharacters[10].moving = 1;
    EXPECT_TRUE(IS_CART_MOVING(CART_SECOND_ID));
    // Characters 8 and 11 are the neighbours of the carts' 9 and 10. With them moving as well, ids
    // 50 and 53 have to be refused for the id itself and not because the character stands still.
    g_lotCharacters[8].moving = 1;
    g_lotCharacters[11].moving = 1;
    EXPECT_FALSE(IS_CART_MOVING(50));
    EXPECT_FALSE(IS_CART_MOVING(53));
    EXPECT_FALSE(IS_CART_MOVING(-1000));

    RUN_CART_INCIDENT(53);  // not a cart: nothing opens
    EXPECT_EQ(g_incidentOpen, 0);
    EXPECT_TRUE(g_calls.empty());
}

// The film as an event needs it: stage, crew and stock set per row.
struct EventCase {
    const char* name;
    int32_t stage;
    int32_t event;
    bool withCrew;  // writer, director, leads, costume, make-up and editor
    int32_t text;   // 738 when no incident happens
    int32_t income;
    // Has no bearing on a row whose cost is 0, as every category is then expected to stay at 0.
    int32_t costCategory;
    int32_t cost;
};

TEST_F(CartIncidents, EventsByDepartment) {
    // How many values the event is drawn from, indexed by stage; stage 0 is a filler. The draw can
    // exceed a stage's list of events: stage 1 draws from 10, but event 9 brings nothing. Where an
    // incident happens, its text is a base for the stage plus the event: 696, 703, 717, 719 and
    // 725 for stages 1 to 5, so event 5 in development shows 701.
    const int32_t draws[6] = {0, 10, 17, 7, 7, 17};
    const EventCase cases[] = {
        {"development windfall", 1, 0, false, 696, 5000000, 0, 0},
        {"development radio", 1, 3, false, 699, 500000, 0, 0},
        {"script lost", 1, 4, false, 700, 0, 0, 0},
        {"writer leaves", 1, 5, true, 701, 0, 0, 0},
        {"no writer to lose", 1, 5, false, 738, 0, 0, 0},
        {"director leaves", 1, 6, true, 702, 0, 0, 0},
        {"past the development list", 1, 9, true, 738, 0, 0, 0},
        {"casting photos", 2, 0, false, 703, 100000, 0, 0},
        {"union rise", 2, 1, false, 704, 0, COST_CAST_CREW, 1000000},
        {"lead actor walks", 2, 2, true, 705, 0, 0, 0},
        {"actress trailer", 2, 3, true, 706, 0, COST_CAST_CREW, 500000},
        {"no actress", 2, 3, false, 738, 0, 0, 0},
        {"costume rail", 2, 5, true, 708, 0, COST_CAST_CREW, 10000},
        {"no costume chosen", 2, 5, false, 738, 0, 0, 0},
        {"make-up kit", 2, 4, true, 707, 0, COST_CAST_CREW, 50000},
        {"actor bought out", 2, 13, true, 716, 10000000, 0, 0},
        {"past the pre-production list", 2, 16, true, 738, 0, 0, 0},
        {"set tours", 3, 0, true, 717, 50000, 0, 0},
        {"storm", 3, 1, true, 718, 0, COST_PRODUCTION, 50000},
        {"past the production list", 3, 6, true, 738, 0, 0, 0},
        {"edit lost", 4, 3, true, 722, 0, 0, 0},
        {"edit lost without editor", 4, 3, false, 722, 0, 0, 0},
        {"test prints", 4, 5, false, 724, 0, COST_POST_PRODUCTION, 250000},
        {"toy licence", 5, 2, false, 727, 5000000, 0, 0},
        {"video stock burnt", 5, 8, false, 733, 0, 0, 0},
        {"US screens pulled", 5, 9, false, 734, 0, 0, 0},
        {"prints lost", 5, 11, false, 736, 0, COST_RELEASE, 100000},
        {"faulty videos", 5, 12, false, 737, 0, COST_RELEASE, 250000},
        {"past the release list", 5, 13, false, 738, 0, 0, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        FilmRecord& f = g_films[kFilm];
        f.stage = c.stage;
        // Riders count from 0 and stages from 1, so this seats the department that matches the
        // film's stage. Any other rider would bring no incident.
        g_cartRiders[0] = c.stage - 1;
        if (c.withCrew) {
            f.screenwriter = kWriter;
            f.director = kDirector;
            f.leadActor = kActor;
            f.actorCount = 1;
            f.leadActress = kActress;
            f.costumeLevel = 1;
            f.makeupLevel = 2;
            f.editor = kEditor;
            for (int32_t p : {kWriter, kDirector, kActor, kActress, kEditor}) {
                g_people[p].status = STATUS_HIRED;
            }
        }
        // Starts above zero so that a lost script, which sets the achieved levels to 0, can be
        // told from an untouched one. The progress, stock and screens below have distinct values
        // for the same reason.
        for (float& a : f.genreAchieved) {
            a = 2.5f;
        }
        f.postProgress[0] = 40.0f;
        f.videoStock = 50;
        f.usScreensPeak = 500;
        f.usScreens = 400;
        Click(CART_FIRST_ID, c.event, draws[c.stage]);
        const bool incident = c.text != 738;
        EXPECT_EQ(std::string(g_messageText), Text(c.text));
        // A draw that finds nothing to happen to leaves the cart unused, although the message
        // still opens.
        EXPECT_EQ(g_cartIncidentUsed[0], incident ? 1 : 0);
        EXPECT_EQ(g_incidentOpen, 1);
        EXPECT_EQ(Income(), c.income);
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            EXPECT_EQ(Cost(k), k == c.costCategory ? c.cost : 0) << "category " << k;
        }
        EXPECT_EQ(g_companies[0].cash, 0);  // money waits for the box office
        EXPECT_EQ(f.totalIncome, 0);        // and never reaches the film

        const bool scriptLost = c.text == 700;
        EXPECT_EQ(f.genreAchieved[0], scriptLost ? 0.0f : 2.5f);
        if (c.text == 701) {
            EXPECT_EQ(f.screenwriter, INDEX_NONE);
            EXPECT_EQ(g_people[kWriter].status, STATUS_FREE);
        }
        if (c.text == 702) {
            EXPECT_EQ(f.director, INDEX_NONE);
            EXPECT_EQ(g_people[kDirector].status, STATUS_FREE);
        }
        // Texts 705 and 716 both cost the film its lead actor, and the count must drop with the
        // slot. They differ in the books: 716 also brings in 10,000,000.
        if (c.text == 705 || c.text == 716) {
            EXPECT_EQ(f.leadActor, INDEX_NONE);
            EXPECT_EQ(f.actorCount, 0);
            EXPECT_EQ(g_people[kActor].status, STATUS_FREE);
        } else if (c.withCrew) {
            EXPECT_EQ(f.leadActor, kActor);
        }
        // Without an editor the message and the used cart are the same, but the editing progress
        // stays at 40 and the boards are not refreshed.
        const bool editLost = c.text == 722 && c.withCrew;
        EXPECT_EQ(f.postProgress[0], editLost ? 0.0f : 40.0f);
        EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "boards") != g_calls.end(), editLost);
        EXPECT_EQ(f.videoStock, c.text == 733 ? 1 : c.text == 737 ? 10 : 50);
        EXPECT_EQ(f.usScreensPeak, c.text == 734 ? 10 : 500);
        EXPECT_EQ(f.usScreens, c.text == 734 ? 0 : 400);
        // Stops the test here if calls are missing, because size() is unsigned and size() - 2
        // would wrap to a huge index.
        ASSERT_GE(g_calls.size(), 2u);
        // Cleared lines hold one space each, hence the blanks on both sides of the bar. Wrapping
        // must come directly before the dialog, so a refresh of the boards has to happen earlier.
        EXPECT_EQ(g_calls[g_calls.size() - 2], "wrap 38 4  | ");
        EXPECT_EQ(g_calls.back(), "dialog 51");
    }
}

TEST_F(CartIncidents, LimitsBelowTheCutStillCountAsIncidents) {
    FilmRecord& f = g_films[kFilm];
    f.stage = STAGE_ON_RELEASE;
    // Event 8 cuts a stock of 50 to 1 in EventsByDepartment. A stock already below that must not
    // be raised to 1 by the same event.
    f.videoStock = 0;
    f.intScreensPeak = 8;
    f.intScreens = 8;
    g_cartRiders[0] = 4;
    g_cartRiders[1] = 4;
    Click(CART_FIRST_ID, 8, 17);
    EXPECT_EQ(std::string(g_messageText), Text(733));
    EXPECT_EQ(f.videoStock, 0);
    EXPECT_EQ(g_cartIncidentUsed[0], 1);
    Click(CART_SECOND_ID, 10, 17);
    EXPECT_EQ(std::string(g_messageText), Text(735));
    EXPECT_EQ(f.intScreensPeak, 8);
    EXPECT_EQ(f.intScreens, 8);
    EXPECT_EQ(g_cartIncidentUsed[1], 1);
    EXPECT_EQ(g_calls.back(), "dialog 52");
}

TEST_F(CartIncidents, WrongDepartmentOrRivalFilmBringsNothing) {
    struct Case {
        int32_t owner;
        int32_t stage;
        int32_t rider;
        int32_t currentFilm;
        int32_t department;
    };
    const Case cases[] = {
        {0, STAGE_IN_DEVELOPMENT, 2, kFilm, 693},  // a production rider, a film in development
        {2, STAGE_IN_DEVELOPMENT, 0, kFilm, 691},  // a rival's film
        {0, STAGE_IN_DEVELOPMENT, 0, INDEX_NONE, 691},
        {0, STAGE_ON_RELEASE, 7, kFilm, 695},      // an unknown rider
        {0, STAGE_ON_RELEASE, 2147483647, kFilm, 695},
    };
    for (const Case& c : cases) {
        g_films[kFilm].owner = c.owner;
        g_films[kFilm].stage = c.stage;
        g_cartRiders[1] = c.rider;
        g_currentFilm = c.currentFilm;
        // A value of 0 would select event 0, the windfall in development, so a wrongly allowed
        // draw would show in the income as well as in the script.
        const int32_t script[1] = {0};
        SET_RANDOM_SCRIPT(script, 1);
        RUN_CART_INCIDENT(CART_SECOND_ID);
        // Has to be read before the script is removed on the next line.
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 1);  // nothing drawn
        SET_RANDOM_SCRIPT(nullptr, 0);
        // The department's text is 691 plus the rider. Riders beyond the known ones get 695, the
        // last, yet bring no incident even with the film on release.
        EXPECT_EQ(std::string(g_messageTitle), Text(690) + Text(c.department));
        EXPECT_EQ(std::string(g_messageText), Text(738));
        EXPECT_EQ(g_cartIncidentUsed[1], 0);
        EXPECT_EQ(Income(), 0);
    }
}

TEST_F(CartIncidents, OneIncidentPerCartUntilTheLotIsSetUpAgain) {
    Click(CART_FIRST_ID, 0, 10);
    EXPECT_EQ(Income(), 5000000);
    // Event 1 would pay 2,000,000 on an unused cart, as the second cart shows below, so the
    // unchanged income proves that the used cart is refused.
    for (int32_t again = 0; again < 3; ++again) {
        Click(CART_FIRST_ID, 1, 10);
        EXPECT_EQ(std::string(g_messageText), Text(738));
    }
    EXPECT_EQ(Income(), 5000000);
    Click(CART_SECOND_ID, 1, 10);  // the other cart has its own
    EXPECT_EQ(std::string(g_messageText), Text(697));
    EXPECT_EQ(Income(), 7000000);

    // Either button closes the message and lets the clock run again.
    EXPECT_EQ(g_incidentOpen, 1);
    CLOSE_CART_INCIDENT();
    EXPECT_EQ(g_incidentOpen, 0);
    // A used cart still opens its message and sets the flag again, which gives CLEAR_INCIDENT_FLAG
    // something to clear.
    RUN_CART_INCIDENT(CART_FIRST_ID);
    EXPECT_EQ(g_incidentOpen, 1);
    CLEAR_INCIDENT_FLAG();
    EXPECT_EQ(g_incidentOpen, 0);
}

TEST_F(CartIncidents, WindfallReachesTheCashWhenTheWeekEnds) {
    g_companies[0].cash = 1000;
    Click(CART_FIRST_ID, 0, 10);
    // Week and category are plain numbers here, so the test also pins where in the table the money
    // is booked.
    EXPECT_EQ(g_companies[0].weeklyIncome[10][3], 5000000);
    EXPECT_EQ(g_companies[0].cash, 1000);
    RUN_BOX_OFFICE();
    EXPECT_EQ(g_companies[0].cash, 5001000);
    // The 5,000,000 reaches the cash, but the yearly rights total stays at 0 after this run.
    EXPECT_EQ(g_companies[0].incomeYear[INCOME_RIGHTS], 0);
}

// The texts come from a language file: a stray '%' in one is shown as it
// stands, never handed to printf, and the debug output names the text.
TEST_F(CartIncidents, AStrayPercentInATextComesOutAsWritten) {
    struct Case {
        const char* name;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"a lone % at the end", "Sales up 100%", "Sales up 100%"},
        {"conversions with no argument", "%s paid %d%% of %n", "%s paid %d%% of %n"},
        {"a width without a letter", "50%5", "50%5"},
        // A text without a stray conversion reads as any format would.
        {"a written percent sign", "A 50%% cut", "A 50% cut"},
    };
    DebugCapture debug;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first click brings the windfall, the second the used cart's
        // "nothing new".
        for (int32_t click : {0, 1}) {
            const int32_t id = click == 0 ? 696 : TEXT_INCIDENT_NONE;
            // The second click needs the cart that the first one used up, so the state is reset
            // before the first click alone.
            if (click == 0) {
                Reset();
            }
            // Set after Reset, which loads the language file again.
            g_textEntries[id].text = c.text;
            g_textEntries[TEXT_INCIDENT_HEADING].text = c.text;
            debug.clear();
            Click(CART_FIRST_ID, 0, 10);
            EXPECT_EQ(std::string(g_messageText), c.shown) << id;
            EXPECT_EQ(std::string(g_messageTitle), c.shown + Text(691));
            // Text and shown are equal in the stray rows. "50%%" is shown as "50%", so that row
            // differs and must leave no debug line naming the text.
            const bool stray = std::strcmp(c.text, c.shown) == 0;
            EXPECT_EQ(debug.text().find("Text " + std::to_string(id) + " ") != std::string::npos, stray)
                << debug.text();
        }
    }
    EXPECT_EQ(g_cartIncidentUsed[0], 1);
}

TEST_F(CartIncidents, BookingsSaturateInsteadOfWrapping) {
    // The windfall of 5,000,000 would make 2,152,000,000, which is beyond the 32-bit maximum of
    // 2,147,483,647.
    g_companies[0].weeklyIncome[kWeek][INCOME_RIGHTS] = 2147000000;
    Click(CART_FIRST_ID, 0, 10);
    EXPECT_EQ(Income(), 2147483647);
}

}  // namespace
