// The text page and the people editor on the null device through the screen
// driver. The fee steps by amount; over a stand-in lot, the editor's category
// and person arrows with their wraps, the fee arrows with their floor, cap
// and halving, an actor's fee and offers following the asking fee, skills
// wrapping with the star level following, the wanted share's stops, the
// page's lines, and the way back with the clock given back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/text_format.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "lot/lot_mode.h"
#include "stand_in_screens.h"
#include "support/screen_driver.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/people_editor.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00u;
constexpr uint32_t kBlack = 0xFF000000u;

constexpr int32_t kNameLine = 1235;
constexpr int32_t kFirstSkillLine = 1236;
constexpr int32_t kFeeLine = 1243;
constexpr int32_t kRatingLine = 1244;
constexpr int32_t kShareLine = 1245;
constexpr int32_t kBack = 1253;
constexpr int32_t kPreviousPerson = 1254;
constexpr int32_t kFirstSkillDown = 1255;
constexpr int32_t kFeeDown = 1262;
constexpr int32_t kNextPerson = 1264;
constexpr int32_t kFirstSkillUp = 1265;
constexpr int32_t kFeeUp = 1272;
constexpr int32_t kRatingUp = 1273;
constexpr int32_t kNextCategory = 1274;
constexpr int32_t kPreviousCategory = 1275;
constexpr int32_t kShareDown = 1276;
constexpr int32_t kShareUp = 1277;

// The overloads differ in the arguments they pass on, which must match the placeholders of the
// text with that id: a string, a number, or a string followed by a number. The result is copied
// into the returned string before the local buffer goes away.
std::string Formatted(int32_t textId, const char* text) {
    char out[TEXT_RESULT_SIZE];
    FORMAT_TEXT(out, sizeof(out), textId, text);
    return out;
}

std::string Formatted(int32_t textId, int32_t value) {
    char out[TEXT_RESULT_SIZE];
    FORMAT_TEXT(out, sizeof(out), textId, value);
    return out;
}

std::string Formatted(int32_t textId, const char* text, int32_t value) {
    char out[TEXT_RESULT_SIZE];
    FORMAT_TEXT(out, sizeof(out), textId, text, value);
    return out;
}

std::string Money(int64_t amount) {
    char out[TEXT_RESULT_SIZE];
    FORMAT_MONEY(amount, out, sizeof(out));
    return out;
}

// Each threshold is paired with the amount one below it: 10,000,000 still steps by 1,000,000,
// while 9,999,999 steps by 500,000. Below 10,000 the step stays 1,000, also for zero and negative
// amounts, so at 800 it is larger than the amount itself.
TEST(FeeStep, TheFirstThresholdTheAmountReachesGivesTheStep) {
    const struct {
        int32_t amount;
        int32_t step;
    } cases[] = {
        {50000000, 1000000}, {10000000, 1000000}, {9999999, 500000}, {2500000, 500000},
        {2499999, 100000},   {1000000, 100000},   {999999, 50000},   {500000, 50000},
        {499999, 25000},     {250000, 25000},     {249999, 10000},   {100000, 10000},
        {99999, 5000},       {30000, 5000},       {29999, 2500},     {10000, 2500},
        {9999, 1000},        {800, 1000},         {0, 1000},         {-5000, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FEE_STEP(c.amount), c.step) << c.amount;
    }
}

// Fixture for both screens. It leaves every test in the lot mode with no editor open, and puts the
// replaced builders back afterwards.
class PeopleEditorTest : public ScreenTest {
protected:
    // The order matters: the pictures must be on disk before FillStore reads the list, and the
    // builders must be swapped before SWITCH_MODE runs the one for the lot. A failed ASSERT here
    // makes gtest skip the test body, but TearDown still runs.
    void SetUp() override {
        ScreenTest::SetUp();
        WriteStandInHudPictures();
        WriteScreenTga("interface\\arrows.tga", 72, 18, ScreenFill(72, 18, 0xFFC0C0C0u));
        WriteScreenTga("interface\\intro\\0.jpg", 4, 4, ScreenFill(4, 4, 0xFF000000u));
        WriteStoreList({"interface\\back.tga", "interface\\back2.tga", "interface\\inbuts.tga",
                        "interface\\d1.jpg", "interface\\arrows.tga"});
        ASSERT_TRUE(driver.FillStore());
        builders.Use(UI_BUILDER_MODE, MODE_LOT, BUILD_STAND_IN_LOT);
        builders.Use(UI_BUILDER_MODE, MODE_MAIN_MENU, BUILD_STAND_IN_MENU);
        g_menuEntered = 0;
        g_weekStartTick = GetTickCount();
        // The selection is a global that outlives a closed screen, so it is put back to the first
        // director for each test.
        g_peopleEditor = {EDITOR_DIRECTOR, 0, 0, EDITOR_PEOPLE_PER_CATEGORY};
        // All records start alike except for the name, which carries the index, so the name line
        // proves which person is on show. The fee of 20,000 is four fifths of the asking fee of
        // 25,000, the ratio the actor test expects.
        for (int32_t i = 0; i < PERSON_COUNT; ++i) {
            PersonRecord& p = g_people[i];
            std::snprintf(p.name, sizeof(p.name), "Person %d", i);
            p.fee = 20000;
            p.askingFee = 25000;
            p.trait = 4;
            p.wantedCut = 10;
        }
        SWITCH_MODE(MODE_LOT);
        ASSERT_EQ(g_mode, MODE_LOT);
    }
    void TearDown() override {
        builders.Restore();
        ScreenTest::TearDown();
    }

    // The editor over the lot with the given selection, as the game menu opens it.
    void OpenEditor(int32_t category, int32_t person) {
        // The range is derived from the category: actors start at 100, so first is 100 and end is
        // 150, one past the last actor. The person must lie inside that range, which callers have
        // to see to.
        g_peopleEditor = {category, person, category * EDITOR_PEOPLE_PER_CATEGORY,
                          category * EDITOR_PEOPLE_PER_CATEGORY + EDITOR_PEOPLE_PER_CATEGORY};
        OPEN_SCREEN(SCREEN_PEOPLE_EDITOR);
        // A failing ASSERT in a helper returns from the helper only, so the calling test would go
        // on.
        ASSERT_EQ(g_messageHandler, &HANDLE_PEOPLE_EDITOR_INPUT);
    }
    // Looks the person up anew on each call, so after an arrow has moved the selection it gives
    // the new person's record.
    PersonRecord& Selected() { return g_people[g_peopleEditor.person]; }

    BuilderSwaps builders;
};

TEST_F(PeopleEditorTest, TheCategoryArrowsWrapAndStepOverTheSupportingCast) {
    const struct {
        int32_t from;
        int32_t arrow;
        int32_t to;
    } cases[] = {
        {EDITOR_DOP, kNextCategory, EDITOR_EDITOR},
        {EDITOR_EDITOR, kPreviousCategory, EDITOR_DOP},
        {EDITOR_COMPOSER, kNextCategory, EDITOR_DIRECTOR},
        {EDITOR_DIRECTOR, kPreviousCategory, EDITOR_COMPOSER},
        {EDITOR_DIRECTOR, kNextCategory, EDITOR_SCREENWRITER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Opening at the eighth person of the category makes the reset visible: an arrow that kept
        // the offset would land on c.to * 50 + 7 instead of the first person.
        OpenEditor(c.from, c.from * EDITOR_PEOPLE_PER_CATEGORY + 7);
        ASSERT_TRUE(driver.ClickSlot(c.arrow));
        EXPECT_EQ(g_peopleEditor.category, c.to);
        EXPECT_EQ(g_peopleEditor.first, c.to * 50);
        EXPECT_EQ(g_peopleEditor.end, c.to * 50 + 50);
        EXPECT_EQ(g_peopleEditor.person, c.to * 50);
        // The heading's text id is 1113 plus the category, so an actor, category 2, uses 1115.
        EXPECT_EQ(ScreenDriver::Text(kNameLine), Formatted(1113 + c.to, g_people[c.to * 50].name));
        CLOSE_SCREEN();
    }
}

// From 100, the first actor, a step back lands on 149, the last one, and a step forward from there
// returns to 100. Neither crosses into the neighbouring category.
TEST_F(PeopleEditorTest, ThePersonArrowsWrapWithinTheCategory) {
    OpenEditor(EDITOR_ACTOR, 100);
    ASSERT_TRUE(driver.ClickSlot(kPreviousPerson));
    EXPECT_EQ(g_peopleEditor.person, 149);
    ASSERT_TRUE(driver.ClickSlot(kNextPerson));
    EXPECT_EQ(g_peopleEditor.person, 100);
    ASSERT_TRUE(driver.ClickSlot(kNextPerson));
    EXPECT_EQ(g_peopleEditor.person, 101);
    EXPECT_EQ(ScreenDriver::Text(kNameLine), Formatted(1115, "Person 101"));
}

// Traced at the limits: 49,500,000 plus a step of 1,000,000 would be 50,500,000 and is cut to the
// cap of 50,000,000. At the floor, 1,500 less 1,000 is raised to 1,000. The step comes from the
// fee before the click, so 9,999 rises by 1,000 to 10,999.
TEST_F(PeopleEditorTest, TheFeeArrowsStepWithinTheFloorAndTheCap) {
    const struct {
        int32_t fee;
        int32_t arrow;
        int32_t result;
    } cases[] = {
        {1500, kFeeDown, 1000},   // 500 is raised to the floor
        {800, kFeeDown, 1000},    // the step is larger than the fee: only the floor
        {10000, kFeeDown, 7500},  // 2,500 steps from 10,000
        {10000000, kFeeUp, 11000000},
        {49500000, kFeeUp, 50000000},  // less than a step below the cap
        {50000000, kFeeUp, 50000000},
        {9999, kFeeUp, 10999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        OpenEditor(EDITOR_DIRECTOR, 3);
        // Written after the editor has drawn its lines, so the fee line matches the result below
        // only if the click draws it again.
        Selected().fee = c.fee;
        // An odd marker value: if the arrow wrote to the asking fee of a director, 123 would be
        // gone.
        Selected().askingFee = 123;
        ASSERT_TRUE(driver.ClickSlot(c.arrow));
        EXPECT_EQ(Selected().fee, c.result);
        EXPECT_EQ(Selected().askingFee, 123) << "a director is paid by the fee";
        char money[TEXT_RESULT_SIZE];
        FORMAT_MONEY(c.result, money, sizeof(money));
        EXPECT_EQ(ScreenDriver::Text(kFeeLine), Formatted(1123, money));
        CLOSE_SCREEN();
    }
}

// For an actor the arrows change the asking fee, and the fee and all offers become four fifths of
// it: 39,000,000 steps to 40,000,000, which gives 32,000,000. A product such as 40,000,000 x 80
// exceeds the signed 32-bit range, so a percentage taken that way needs 64 bits.
TEST_F(PeopleEditorTest, AnActorsFeeAndOffersFollowTheAskingFeeInSixtyFourBits) {
    OpenEditor(EDITOR_ACTOR, 120);
    Selected().askingFee = 39000000;
    ASSERT_TRUE(driver.ClickSlot(kFeeUp));
    EXPECT_EQ(Selected().askingFee, 40000000);
    EXPECT_EQ(Selected().fee, 32000000);
    for (int32_t offer : Selected().offerMoney) {
        EXPECT_EQ(offer, 32000000);
    }
    EXPECT_EQ(ScreenDriver::Text(kFeeLine), Formatted(1123, Money(40000000).c_str()));

    // A right press halves and doubles, within the floor and the cap.
    Selected().askingFee = 1000000;
    ASSERT_TRUE(driver.RightClickSlot(kFeeDown));
    EXPECT_EQ(Selected().askingFee, 500000);
    EXPECT_EQ(Selected().fee, 400000);
    for (int32_t offer : Selected().offerMoney) {
        EXPECT_EQ(offer, 400000);
    }
    Selected().askingFee = 30000000;
    // Doubling 30,000,000 would give 60,000,000, so the cap applies and the fee follows from the
    // capped amount.
    ASSERT_TRUE(driver.RightClickSlot(kFeeUp));
    EXPECT_EQ(Selected().askingFee, 50000000);
    EXPECT_EQ(Selected().fee, 40000000);
    Selected().askingFee = 1500;
    ASSERT_TRUE(driver.RightClickSlot(kFeeDown));
    EXPECT_EQ(Selected().askingFee, 1000);
    // Half of 1,500 is 750, raised to the floor of 1,000. The floor holds for the asking fee
    // alone; the derived fee may lie below it, here at 800.
    EXPECT_EQ(Selected().fee, 800);
}

// Stepping skill 0 up from 5 wraps it to 0, which leaves the 3 of skill 3 to set the star level.
// Stepping it down again wraps back to 5 and the level returns to 5.
TEST_F(PeopleEditorTest, GenreSkillsWrapAndTheStarLevelFollows) {
    OpenEditor(EDITOR_DIRECTOR, 10);
    Selected().genreSkills[0] = 5;
    Selected().genreSkills[3] = 3;
    Selected().starLevel = 5;
    ASSERT_TRUE(driver.ClickSlot(kFirstSkillUp + 0));
    EXPECT_EQ(Selected().genreSkills[0], 0);
    EXPECT_EQ(Selected().starLevel, 3);
    EXPECT_EQ(ScreenDriver::Text(kFirstSkillLine), Formatted(1122, g_genreNames[0], 0));
    ASSERT_TRUE(driver.ClickSlot(kFirstSkillDown + 0));
    EXPECT_EQ(Selected().genreSkills[0], 5);
    EXPECT_EQ(Selected().starLevel, 5);
    ASSERT_TRUE(driver.ClickSlot(kFirstSkillDown + 6));
    EXPECT_EQ(Selected().genreSkills[6], 5) << "0 stepped down wraps to 5";
    // Every line is shown but answers no click; both its arrows do.
    for (int32_t line = 0; line < 7; ++line) {
        EXPECT_TRUE(ScreenDriver::Shown(kFirstSkillLine + line)) << line;
        EXPECT_FALSE(ScreenDriver::Clickable(kFirstSkillLine + line)) << line;
        EXPECT_TRUE(ScreenDriver::Clickable(kFirstSkillDown + line)) << line;
        EXPECT_TRUE(ScreenDriver::Clickable(kFirstSkillUp + line)) << line;
    }
}

TEST_F(PeopleEditorTest, ADirectorOfPhotographyShowsFiveSettingSkills) {
    OpenEditor(EDITOR_DOP, 200);
    Selected().settingSkills[4] = 5;
    // The genre skill at the same index gets a different value, so a click that changed the wrong
    // array would be caught here.
    Selected().genreSkills[4] = 2;
    Selected().starLevel = 2;
    ASSERT_TRUE(driver.ClickSlot(kFirstSkillUp + 4));
    EXPECT_EQ(Selected().settingSkills[4], 0);
    EXPECT_EQ(Selected().genreSkills[4], 2);
    EXPECT_EQ(Selected().starLevel, 2) << "a setting change leaves the star level";
    EXPECT_EQ(ScreenDriver::Text(kFirstSkillLine + 4), Formatted(1121, g_settingNames[4], 0));
    for (int32_t line = 5; line < 7; ++line) {
        EXPECT_FALSE(ScreenDriver::Shown(kFirstSkillLine + line)) << line;
        EXPECT_FALSE(ScreenDriver::Shown(kFirstSkillDown + line)) << line;
        EXPECT_FALSE(ScreenDriver::Shown(kFirstSkillUp + line)) << line;
    }
    // The next category brings the genre lines and their arrows back.
    ASSERT_TRUE(driver.ClickSlot(kNextCategory));
    EXPECT_EQ(g_peopleEditor.category, EDITOR_EDITOR);
    EXPECT_TRUE(ScreenDriver::Shown(kFirstSkillLine + 6));
    EXPECT_TRUE(ScreenDriver::Clickable(kFirstSkillUp + 6));
    // The rating line always shows the trait, 4 from SetUp, but the text id depends on the
    // category: 1124 for an editor, 1125 for a director.
    EXPECT_EQ(ScreenDriver::Text(kRatingLine), Formatted(1124, 4)) << "an editor's speed";
}

TEST_F(PeopleEditorTest, TheWantedShareIsAnActorsAndStopsAtZeroAndFifty) {
    OpenEditor(EDITOR_DIRECTOR, 0);
    for (int32_t slot : {kShareLine, kShareDown, kShareUp}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    EXPECT_EQ(ScreenDriver::Text(kRatingLine), Formatted(1125, 4));
    CLOSE_SCREEN();

    OpenEditor(EDITOR_ACTRESS, 160);
    EXPECT_TRUE(ScreenDriver::Shown(kShareLine));
    EXPECT_FALSE(ScreenDriver::Clickable(kShareLine));
    EXPECT_TRUE(ScreenDriver::Clickable(kShareDown));
    Selected().wantedCut = 0;
    // Unlike the skills and the rating, the share stops at its ends: 0 stepped down stays 0, and
    // 50 stepped up stays 50.
    ASSERT_TRUE(driver.ClickSlot(kShareDown));
    EXPECT_EQ(Selected().wantedCut, 0);
    Selected().wantedCut = 49;
    ASSERT_TRUE(driver.ClickSlot(kShareUp));
    EXPECT_EQ(Selected().wantedCut, 50);
    ASSERT_TRUE(driver.ClickSlot(kShareUp));
    EXPECT_EQ(Selected().wantedCut, 50);
    EXPECT_EQ(ScreenDriver::Text(kShareLine), Formatted(1126, 50));

    // The rating wraps within 0..9.
    Selected().trait = 9;
    ASSERT_TRUE(driver.ClickSlot(kRatingUp));
    EXPECT_EQ(Selected().trait, 0);
}

TEST_F(PeopleEditorTest, TheEditorStopsTheClockAndGivesItBackOnLeaving) {
    ASSERT_EQ(g_clockRunning, 1);
    OpenEditor(EDITOR_ACTOR, 105);
    EXPECT_EQ(g_clockRunning, 0);
    EXPECT_EQ(ScreenDriver::TextColour(kBack), kYellow);

    // The back text is highlighted under the mouse and yellow again after.
    const ScreenPoint back = ScreenDriver::Centre(kBack);
    driver.MoveTo(static_cast<int>(back.x), static_cast<int>(back.y));
    EXPECT_EQ(g_peopleEditorHighlight, kBack);
    EXPECT_EQ(ScreenDriver::TextColour(kBack), kBlack);
    // This point lies off the back text, so the highlight must fall back to 0, which means no
    // slot.
    driver.MoveTo(5, 590);
    EXPECT_EQ(g_peopleEditorHighlight, 0);
    EXPECT_EQ(ScreenDriver::TextColour(kBack), kYellow);

    ASSERT_TRUE(driver.ClickSlot(kBack));
    EXPECT_EQ(g_screenOpen, 0);
    EXPECT_EQ(g_clockRunning, 1);
    // Leaving must also return the input to the lot's handler, or later clicks would still reach
    // the closed editor.
    EXPECT_EQ(g_messageHandler, &STAND_IN_SCREEN_INPUT);

    // The selection survives; with the building map open, back leads to it.
    driver.KeyPress(VK_F8);
    ASSERT_EQ(g_buildingMapOpen, 1);
    CLOSE_SCREEN();
    // Opened directly, because OpenEditor would overwrite the very selection that has to survive.
    OPEN_SCREEN(SCREEN_PEOPLE_EDITOR);
    EXPECT_EQ(g_peopleEditor.category, EDITOR_ACTOR);
    EXPECT_EQ(g_peopleEditor.person, 105);
    EXPECT_EQ(ScreenDriver::Text(kNameLine), Formatted(1115, "Person 105"));
    ASSERT_TRUE(driver.ClickSlot(kBack));
    EXPECT_EQ(g_screen, SCREEN_BUILDING_MAP);
    EXPECT_EQ(g_screenOpen, 1);
    EXPECT_EQ(g_clockRunning, 1);
}

// The page's twelve lines occupy slots 1234..1245 with texts 1094..1105, so they share numbers
// with the editor's lines. The way back is slot 241 with the text after them, 1106.
TEST_F(PeopleEditorTest, TheTextPageShowsItsLinesAndLeadsBackToTheMainMenu) {
    SWITCH_MODE(MODE_TEXT_PAGE);
    ASSERT_EQ(g_messageHandler, &TEXT_PAGE_MESSAGE_CALLBACK);
    for (int32_t k = 0; k < 12; ++k) {
        EXPECT_EQ(ScreenDriver::Text(1234 + k), GET_TEXT(1094 + k)) << k;
        EXPECT_FALSE(ScreenDriver::Clickable(1234 + k)) << k;
    }
    // The three closing lines are centred on the page.
    const SpriteHitRect thanks = ScreenDriver::HitRect(1243);
    // The midpoint of the hit rectangle may be off by half a pixel through whole-pixel edges,
    // hence the tolerance of 1.
    EXPECT_NEAR((thanks.left + thanks.right) / 2.0, 400.0, 1.0);
    EXPECT_EQ(ScreenDriver::Text(241), GET_TEXT(1106));
    EXPECT_EQ(ScreenDriver::TextColour(241), kYellow);

    const ScreenPoint back = ScreenDriver::Centre(241);
    driver.MoveTo(static_cast<int>(back.x), static_cast<int>(back.y));
    EXPECT_EQ(ScreenDriver::TextColour(241), kBlack);
    driver.MoveTo(5, 5);
    EXPECT_EQ(ScreenDriver::TextColour(241), kYellow);
    // The driver delivers the press although the line is not clickable, so the unchanged mode
    // shows that the page ignored it.
    ASSERT_TRUE(driver.ClickSlot(1240));
    EXPECT_EQ(g_mode, MODE_TEXT_PAGE) << "a line does nothing";
    ASSERT_TRUE(driver.ClickSlot(241));
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_menuEntered, 1);
}

}  // namespace
