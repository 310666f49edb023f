// The confirm dialog on the null device through the screen driver: what it
// draws for each kind, what opening over a screen takes away and answering
// gives back, its buttons, the wrap of the message, the refusal texts by code
// and reason, and the cart incident opened through the model's services.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "core/text_format.h"
#include "game/cart_incidents.h"
#include "game/hiring.h"
#include "game/reviews.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "support/screen_driver.h"
#include "ui/confirm_dialog.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

constexpr int32_t kPerson = 5;
constexpr char kName[] = "Ada Quill";

int32_t g_screenMessages = 0;
int32_t g_screenFrames = 0;

void HIRE_SCREEN_INPUT(int32_t message) {
    // A click also sends other messages; counting the release alone makes one whole click add
    // exactly one.
    if (message == WM_LBUTTONUP) {
        ++g_screenMessages;
    }
}
// Serves mainly as a recognisable address: a test installs it and later compares g_frameHandler
// with it to see that the dialog put it back.
void LOT_FRAME(float) {
    ++g_screenFrames;
}

// A hire screen: its own handler, a clickable offer button and a caption it
// made unclickable.
void BUILD_HIRE_SCREEN() {
    SET_MESSAGE_HANDLER(HIRE_SCREEN_INPUT);
    DRAW_SPRITE_TEXT(300, 100.0f, 400.0f, FONT_E, "Offer", ALIGN_LEFT);
    DRAW_SPRITE_TEXT(301, 100.0f, 440.0f, FONT_E, "Caption", ALIGN_LEFT);
    // Gives the screen a loaded slot that must stay unclickable, so a dialog that simply
    // re-enabled every slot on closing would be caught.
    DISABLE_SPRITE(301);
}

// Fetches a text by id, so expectations follow the language file instead of repeating its wording.
// The buffer takes 999 characters and the end mark, just enough for the longest text used below.
std::string Text(int32_t id) {
    char text[1000];
    FORMAT_PLAIN_TEXT(text, sizeof(text), id);
    return text;
}

// Replaces the texts of some ids in the working folder's english.txt and
// loads it again.
void ReplaceTexts(const std::vector<std::pair<int32_t, std::string>>& texts) {
    // The id is used as a zero-based line number, so each id must lie within the file; there is no
    // range check. Binary mode keeps the "\r\n" pairs that the split looks for.
    std::ifstream in("english.txt", std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    in.close();
    std::vector<std::string> lines;
    std::string all = whole.str();
    size_t start = 0;
    for (size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(all.substr(start, end - start));
    }
    // Keeps a last line that has no line end. When the file ends in "\r\n", start equals the size
    // and no extra line appears, so later ids do not shift.
    if (start < all.size()) {
        lines.push_back(all.substr(start));
    }
    for (const auto& [id, text] : texts) {
        // The quoted part is what becomes the text, so the word in front of it never shows up in a
        // title or message.
        lines[static_cast<size_t>(id)] = "replaced \"" + text + "\"";
    }
    std::ofstream out("english.txt", std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
    // Closing writes the buffered output to disk; the reload below would otherwise read an
    // incomplete file.
    out.close();
    CLEAR_TEXT_TABLE();
    LOAD_LANGUAGE(0);
}

// Fixture for the dialog tests. It swaps the builder of one screen for the stub and names one
// person, so refusal titles have a known ending.
class ConfirmDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(CopyGameFile("interface\\conf.jpg"));
        ASSERT_TRUE(CopyGameFile("interface\\conf.tga"));
        // The replaced builder is kept because the registry outlives the test; TearDown puts it
        // back.
        previousBuilder_ = SET_UI_BUILDER(UI_BUILDER_SCREEN, SCREEN_EDITORS_HUT, BUILD_HIRE_SCREEN);
        std::strcpy(g_people[kPerson].name, kName);
        g_screenMessages = 0;
        g_screenFrames = 0;
    }
    void TearDown() override {
        SET_UI_BUILDER(UI_BUILDER_SCREEN, SCREEN_EDITORS_HUT, previousBuilder_);
        // Empties the service table, so services installed by one test do not reach the next.
        g_modelServices = {};
        ScreenTest::TearDown();
    }

    // The reason and the person reach the dialog through globals and only the code is an argument,
    // so both globals must be set before the call.
    static void Refuse(int32_t code, int32_t reason, int32_t person = kPerson) {
        g_refusalReason = reason;
        g_refusalPerson = person;
        SHOW_REFUSAL_MESSAGE(code);
    }

    // The lines of the message as g_messageLines holds them.
    static std::vector<std::string> Lines(int32_t count) {
        std::vector<std::string> lines;
        for (int32_t k = 0; k < count; ++k) {
            lines.emplace_back(g_messageLines[k]);
        }
        return lines;
    }

    UiBuilder previousBuilder_ = nullptr;
};

// Collects the slots that are both loaded and clickable. The scan runs upwards, so expected lists
// must be in ascending order to compare equal.
std::vector<int32_t> ClickableSlots() {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
        if (ScreenDriver::Loaded(slot) && ScreenDriver::Clickable(slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

TEST_F(ConfirmDialogTest, ARefusalOverAScreenGivesBackExactlyItsFlagsAndHandlers) {
    SET_FRAME_HANDLER(LOT_FRAME);
    OPEN_SCREEN(SCREEN_EDITORS_HUT);
    ASSERT_EQ(g_messageHandler, HIRE_SCREEN_INPUT);
    // Read after the screen opened, because opening may change the frame handler; the dialog must
    // give back whatever was current at that point.
    const FrameHandler screenFrame = g_frameHandler;

    Refuse(SCREEN_EDITORS_HUT, REFUSE_EDITOR_BUSY_THIS_WEEK);
    EXPECT_EQ(g_confirmKind, CONFIRM_MESSAGE);
    EXPECT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);
    EXPECT_EQ(g_frameHandler, IDLE_CONFIRM_FRAME);
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND)) << debug.text();
    // Only the dialog's one button can be hit.
    EXPECT_EQ(ClickableSlots(), std::vector<int32_t>{SLOT_CONFIRM_NO});
    // The driver reports success even though the slot is disabled, so the proof that the screen
    // got nothing is the counter still at 0.
    ASSERT_TRUE(driver.ClickSlot(300));
    EXPECT_EQ(g_screenMessages, 0);
    EXPECT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);

    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
    // Checks the dialog's whole slot range, so a slot that only another kind draws would also be
    // noticed if left loaded.
    for (int32_t slot = SLOT_CONFIRM_FIRST; slot <= SLOT_CONFIRM_LAST; ++slot) {
        EXPECT_FALSE(ScreenDriver::Loaded(slot)) << slot;
    }
    EXPECT_EQ(g_messageHandler, HIRE_SCREEN_INPUT);
    EXPECT_EQ(g_frameHandler, screenFrame);
    // Slot 300 is clickable again while 301 is not: the earlier flags came back, not a general
    // enable.
    EXPECT_EQ(ClickableSlots(), std::vector<int32_t>{300});
    EXPECT_FALSE(ScreenDriver::Clickable(301));
    ASSERT_TRUE(driver.ClickSlot(300));
    EXPECT_EQ(g_screenMessages, 1);
}

TEST_F(ConfirmDialogTest, OnlyAReleaseOverTheButtonAnswers) {
    Refuse(SCREEN_MUSIC_SHELL, 0);
    // Taken while the button exists; the same point is used again for the second try.
    const ScreenPoint ok = ScreenDriver::Centre(SLOT_CONFIRM_NO);
    driver.MoveTo(static_cast<int>(ok.x), static_cast<int>(ok.y));
    driver.LeftPress();
    driver.MoveTo(20, 20);
    driver.LeftRelease();
    EXPECT_TRUE(ScreenDriver::Loaded(SLOT_CONFIRM_NO));
    EXPECT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);

    // The mouse is still at (20, 20), so this press misses the button. The release over it answers
    // all the same: where the press happened does not matter.
    driver.LeftPress();
    driver.MoveTo(static_cast<int>(ok.x), static_cast<int>(ok.y));
    driver.LeftRelease();
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_NO));
    EXPECT_NE(g_messageHandler, HANDLE_CONFIRM_INPUT);
}

// One expected dialog: texts by slot, clickable slots in ascending order, and the title's
// position. The first entry of buttons is also the one whose colour is checked, so the list must
// not be empty.
struct KindCase {
    int32_t kind;
    std::vector<std::pair<int32_t, std::string>> texts;  // slot, text
    std::vector<int32_t> buttons;                        // the clickable slots
    ScreenPoint title;
};

TEST_F(ConfirmDialogTest, EachKindDrawsItsRow) {
    std::strcpy(g_messageTitle, "Heading");
    std::strcpy(g_messageText,
                "one two three four five six seven eight nine ten eleven "
                "twelve thirteen fourteen fifteen sixteen seventeen");
    // With width 38 this gives "one ... seven" (33 characters, as "eight" would make 39), "eight
    // ... thirteen" (37) and "fourteen ... seventeen" (34). The fourth line is not reached, so the
    // row that needs it reads g_messageLines[3] as it stands.
    WRAP_MESSAGE_TEXT(38, 4);
    const std::string l0 = g_messageLines[0], l1 = g_messageLines[1], l2 = g_messageLines[2];
    const KindCase cases[] = {
        {CONFIRM_RETURN_TO_MENU,
         {{1961, Text(904)}, {1962, Text(911)}, {1969, Text(912)}},
         {1962, 1969},
         {270, 194}},
        {CONFIRM_QUIT,
         {{1961, Text(905)}, {1962, Text(911)}, {1969, Text(912)}},
         {1962, 1969},
         {270, 194}},
        {CONFIRM_MESSAGE,
         {{1961, "Heading"}, {1962, l0}, {1963, l1}, {1964, l2}, {1969, Text(906)}},
         {1969},
         {219, 194}},
        {REVIEW_FIX_EFFECTS,
         {{1961, "Heading"},
          {1962, Text(907)},
          {1963, l0},
          {1966, g_messageLines[3]},
          {1969, Text(908)}},
         {1962, 1969},
         {219, 194}},
        {CART_SECOND_ID,
         {{1961, "Heading"}, {1962, Text(910)}, {1963, l0}, {1965, l2}, {1968, Text(909)}},
         {1962},
         {219, 164}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        SHOW_CONFIRM_DIALOG(c.kind);
        for (const auto& [slot, text] : c.texts) {
            EXPECT_EQ(ScreenDriver::Text(slot), text) << slot;
        }
        EXPECT_EQ(ClickableSlots(), c.buttons);
        EXPECT_EQ(ScreenDriver::Position(SLOT_CONFIRM_TITLE).x, c.title.x);
        EXPECT_EQ(ScreenDriver::Position(SLOT_CONFIRM_TITLE).y, c.title.y);
        // Colours are alpha, red, green, blue: this is opaque yellow.
        EXPECT_EQ(ScreenDriver::TextColour(c.buttons.front()), 0xFFFFFF00u);
        // Closes without answering, so no kind's action runs and the next kind starts with no
        // dialog open.
        CLOSE_CONFIRM_DIALOG();
    }
    EXPECT_EQ(debug.text().find("no layout"), std::string::npos);
}

TEST_F(ConfirmDialogTest, TheCallersSchemeIsUnchangedAndTheKindsColoursAreUsed) {
    // Blue differs from the white, red and yellow expected below, so a dialog drawn in the
    // caller's colours would fail the checks.
    USE_BLUE_TEXT_COLOURS();
    const TextColourScheme before = g_textColours;
    std::strcpy(g_messageTitle, "Heading");
    CLEAR_MESSAGE_LINES();

    SHOW_CONFIRM_DIALOG(CONFIRM_MESSAGE);
    EXPECT_EQ(std::memcmp(&g_textColours, &before, sizeof(before)), 0);
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CONFIRM_TITLE), 0xFFFFFFFFu);
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_CONFIRM_TITLE), 0xFF000000u);
    EXPECT_EQ(ScreenDriver::TextColour(1963), 0xFFFFFFFFu);
    CLOSE_CONFIRM_DIALOG();

    SHOW_CONFIRM_DIALOG(CART_FIRST_ID);
    EXPECT_EQ(std::memcmp(&g_textColours, &before, sizeof(before)), 0);
    // The cart kind has its own title colours, opaque red over a grey shadow, while its caption is
    // yellow over black.
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CONFIRM_TITLE), 0xFFFF0000u);
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_CONFIRM_TITLE), 0xFFAAAAAAu);
    EXPECT_EQ(ScreenDriver::TextColour(SLOT_CONFIRM_CAPTION), 0xFFFFFF00u);
    EXPECT_EQ(ScreenDriver::ShadowColour(SLOT_CONFIRM_CAPTION), 0xFF000000u);
    CLOSE_CONFIRM_DIALOG();
}

TEST_F(ConfirmDialogTest, QuitPostsTheWindowsCloseAndNoCloses) {
    MSG msg;
    // Empties the queue first, so a message found later can only come from the dialog's answer.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    SHOW_CONFIRM_DIALOG(CONFIRM_QUIT);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));

    // Set to 1 so that the drop to 0 on Yes can be seen.
    g_modeReady = 1;
    SHOW_CONFIRM_DIALOG(CONFIRM_QUIT);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_YES));
    EXPECT_EQ(g_modeReady, 0);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    EXPECT_EQ(msg.hwnd, g_app.window);
    // Takes out what is left, so the close message cannot reach a later test.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(ConfirmDialogTest, ReturnToMenuSwitchesMode) {
    // Starts from a mode other than the main menu, so both the new and the remembered mode can be
    // told apart.
    g_mode = MODE_LOT;
    SHOW_CONFIRM_DIALOG(CONFIRM_RETURN_TO_MENU);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_YES));
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_previousMode, MODE_LOT);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND));
}

TEST_F(ConfirmDialogTest, AReviewFixIsPaidOnYesOnly) {
    // The film belongs to company 0, and the cost is expected in that film's release outgoings.
    g_films[0].owner = 0;
    const int32_t before = g_films[0].outgoingsThisWeek[COST_RELEASE];
    SHOW_CONFIRM_DIALOG(REVIEW_FIX_SOUND);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
    EXPECT_EQ(g_films[0].outgoingsThisWeek[COST_RELEASE], before);
    SHOW_CONFIRM_DIALOG(REVIEW_FIX_SOUND);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_YES));
    // Only a rise is required, so the test does not depend on the price of the fix.
    EXPECT_GT(g_films[0].outgoingsThisWeek[COST_RELEASE], before);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_YES));
    EXPECT_NE(g_messageHandler, HANDLE_CONFIRM_INPUT);
}

TEST_F(ConfirmDialogTest, WithoutItsPictureTheDialogStillWorks) {
    std::filesystem::remove("interface/conf.jpg");
    std::filesystem::remove("interface/conf.tga");
    // The files were deleted directly on disk, so remembered folder contents are dropped before
    // the dialog looks for its picture.
    PlatForgetFolderCache();
    Refuse(SCREEN_MUSIC_SHELL, 1);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND));
    EXPECT_NE(debug.text().find("conf"), std::string::npos) << debug.text();
    EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_TITLE), Text(741) + kName);
    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_NO));
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_NO));
    EXPECT_NE(g_messageHandler, HANDLE_CONFIRM_INPUT);
}

// One wrap input and the five lines expected afterwards. No case allows more than four lines, so
// the fifth shows that nothing is written past the limit.
struct WrapCase {
    const char* name;
    std::string text;
    int32_t width;
    int32_t maxLines;
    std::vector<std::string> lines;  // lines 0..4 afterwards
};

// Two traces: 80 letters without a blank at width 38 become 38, 38 and 4. "aaa bbb ccc" at width 5
// is cut at the blank inside "aaa b", then inside "bbb c", and "ccc" is lost because two lines are
// used up.
TEST_F(ConfirmDialogTest, WrapCutsAtTheLastBlankOfAFullLine) {
    const std::string exact(38, 'a');
    const std::string blankAt10 = std::string(10, 'b') + " " + std::string(28, 'c');
    const std::string noBlank(80, 'd');
    const WrapCase cases[] = {
        {"exactly the width", exact, 38, 4, {exact, " ", " ", " ", " "}},
        {"39 with the only blank at 10",
         blankAt10,
         38,
         4,
         {std::string(10, 'b'), std::string(28, 'c'), " ", " ", " "}},
        {"no blank: cut inside the word",
         noBlank,
         38,
         4,
         {std::string(38, 'd'), std::string(38, 'd'), "dddd", " ", " "}},
        {"a blank right after a full word is not carried",
         std::string(38, 'e') + " ff",
         38,
         4,
         {std::string(38, 'e'), "ff", " ", " ", " "}},
        {"the rest past the last line is dropped",
         "aaa bbb ccc",
         5,
         2,
         {"aaa", "bbb", " ", " ", " "}},
        {"the width stops at 99",
         std::string(120, 'g'),
         200,
         2,
         {std::string(99, 'g'), std::string(21, 'g'), " ", " ", " "}},
        {"a text ending in a blank", "hello ", 38, 4, {"hello ", " ", " ", " ", " "}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapping leaves lines it does not reach alone, so without this the previous case would
        // show through where " " is expected.
        CLEAR_MESSAGE_LINES();
        COPY_TEXT_BOUNDED(g_messageText, sizeof(g_messageText), c.text.c_str());
        WRAP_MESSAGE_TEXT(c.width, c.maxLines);
        EXPECT_EQ(Lines(5), c.lines);
    }
}

// The lines are deliberately not cleared here: a caller that wants no leftovers must call
// CLEAR_MESSAGE_LINES before wrapping.
TEST_F(ConfirmDialogTest, LinesTheTextDoesNotReachKeepTheirContents) {
    std::strcpy(g_messageLines[1], "old line");
    std::strcpy(g_messageText, "short");
    WRAP_MESSAGE_TEXT(38, 4);
    EXPECT_EQ(Lines(2), (std::vector<std::string>{"short", "old line"}));
}

// One refusal and the text ids it must produce. The flag name adds the person's name to the title,
// lead puts another text in front of the message, and blank puts one space before it.
struct RefusalCase {
    int32_t code;
    int32_t reason;
    int32_t trait;
    int32_t title;
    bool name;
    int32_t lead;  // 0 none
    int32_t message;
    bool blank;
};

// Some messages depend on the trait: code 12 with reason 1 gives 830, 831 and 832 for traits 0, 3
// and 9. Code 13 puts text 840 before each message, and its reasons 0 and 12 both end in 852.
TEST_F(ConfirmDialogTest, RefusalTextsByCodeAndReason) {
    const RefusalCase cases[] = {
        {12, 0, 5, 827, false, 0, 828, false},   {12, 1, 0, 829, true, 0, 830, false},
        {12, 1, 3, 829, true, 0, 831, false},    {12, 1, 9, 829, true, 0, 832, false},
        {12, 2, 6, 833, true, 0, 835, false},    {12, 2, 7, 833, true, 0, 836, false},
        {12, 3, 0, 837, false, 0, 838, false},   {13, 0, 0, 839, true, 840, 852, false},
        {13, 1, 0, 839, true, 840, 841, false},  {13, 11, 0, 839, true, 840, 851, false},
        {13, 12, 0, 839, true, 840, 852, false}, {16, 0, 0, 816, true, 0, 817, false},
        {16, 1, 2, 818, true, 0, 819, false},    {16, 1, 3, 818, true, 0, 820, false},
        {16, 1, 9, 818, true, 0, 820, false},    {16, 3, 0, 823, true, 0, 824, false},
        {16, 4, 0, 825, true, 0, 826, true},     {71, 0, 0, 811, true, 0, 812, false},
        {71, 1, 1, 813, true, 0, 814, false},    {71, 1, 8, 813, true, 0, 815, false},
        {19, 0, 0, 767, true, 0, 768, false},    {19, 9, 0, 785, true, 0, 786, false},
        {19, 10, 0, 787, true, 0, 788, false},   {20, 3, 0, 795, true, 0, 796, false},
        {20, 10, 0, 809, true, 0, 810, false},   {26, 0, 0, 753, true, 0, 754, false},
        {26, 6, 0, 765, true, 0, 766, false},    {27, 3, 0, 745, true, 0, 746, false},
        {27, 4, 0, 747, true, 0, 748, true},     {27, 6, 0, 751, true, 0, 752, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " reason " + std::to_string(c.reason) + " trait " +
                     std::to_string(c.trait));
        // Must be set before the refusal, which picks its message by the person's trait.
        g_people[kPerson].trait = c.trait;
        Refuse(c.code, c.reason);
        const std::string title = Text(c.title) + (c.name ? kName : "");
        // For code 27 with reason 4 this is a space and text 748; for code 13 with reason 1 it is
        // text 840 followed by 841.
        const std::string message =
            std::string(c.blank ? " " : "") + (c.lead != 0 ? Text(c.lead) : "") + Text(c.message);
        EXPECT_EQ(g_messageTitle, title);
        EXPECT_EQ(g_messageText, message);
        EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_TITLE), title);
        EXPECT_EQ(g_confirmKind, CONFIRM_MESSAGE);
        CLOSE_CONFIRM_DIALOG();
    }
}

TEST_F(ConfirmDialogTest, AnUnlistedReasonShowsABlankMessageUnderThePreviousTitle) {
    // The first two pairs use codes that have texts but not for this reason; 99 is a code with no
    // texts at all.
    for (const auto& [code, reason] : {std::pair{12, 4}, std::pair{26, 7}, std::pair{99, 0}}) {
        SCOPED_TRACE(code);
        // Filled again for each pair, since the test must tell an untouched title from one that
        // was emptied.
        std::strcpy(g_messageTitle, "Earlier title");
        std::strcpy(g_messageLines[2], "earlier line");
        Refuse(code, reason);
        EXPECT_STREQ(g_messageTitle, "Earlier title");
        EXPECT_STREQ(g_messageText, " ");
        EXPECT_EQ(Lines(3), (std::vector<std::string>{" ", " ", " "}));
        EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_TITLE), "Earlier title");
        // Even with nothing to say the dialog must offer its button, or the player could not leave
        // it.
        EXPECT_TRUE(ScreenDriver::Clickable(SLOT_CONFIRM_NO));
        CLOSE_CONFIRM_DIALOG();
    }
}

TEST_F(ConfirmDialogTest, APersonOutsideTheTableAddsNoNameAndTakesTheFirstTraitText) {
    // PERSON_COUNT is the first index past the table, so it tests the upper edge, and -1 the
    // lower.
    for (int32_t person : {PERSON_COUNT, INDEX_NONE, -1}) {
        SCOPED_TRACE(person);
        Refuse(SCREEN_IN_DEVELOPMENT_OFFICE, 1, person);
        EXPECT_EQ(g_messageTitle, Text(829));
        // Text 830 is the one for trait 0, so no trait is read from outside the table.
        EXPECT_EQ(g_messageText, Text(830));
        CLOSE_CONFIRM_DIALOG();
    }
}

TEST_F(ConfirmDialogTest, LongTextsAndNamesAreCutToTheBuffers) {
    const std::string longTitle(250, 't');
    const std::string longLead(999, 'l');
    // The lead alone fills the message: its 999 characters are expected back with nothing of the
    // following text behind them.
    ReplaceTexts({{839, longTitle}, {840, longLead}});
    ASSERT_EQ(Text(840).size(), 999u);
    std::memset(g_people[kPerson].name, 'n', sizeof(g_people[kPerson].name));  // no end at all
    Refuse(SCREEN_DIRECTORS_BUILDING, 3);
    // 250 characters of text leave room for 9 of the name, so the title is cut at 259.
    EXPECT_EQ(std::string(g_messageTitle), longTitle + std::string(9, 'n'));
    EXPECT_EQ(std::string(g_messageText), longLead);
    // Width 38 of a text without blanks: four full lines.
    EXPECT_EQ(Lines(4), std::vector<std::string>(4, std::string(38, 'l')));
    CLOSE_CONFIRM_DIALOG();

    // The name now ends after 40 characters, but the long title still leaves room for only 9 of
    // them.
    g_people[kPerson].name[40] = '\0';
    Refuse(SCREEN_DIRECTORS_BUILDING, 3);
    EXPECT_EQ(std::string(g_messageTitle), longTitle + std::string(9, 'n'));
    // With 11 characters of text the whole 40-character name fits, which shows that the earlier
    // cut came from the title's length and not from the name.
    ReplaceTexts({{839, "Refused by "}});
    Refuse(SCREEN_DIRECTORS_BUILDING, 3);
    EXPECT_EQ(std::string(g_messageTitle), "Refused by " + std::string(40, 'n'));
}

TEST_F(ConfirmDialogTest, AMismatchedTextIsShownAsItStands) {
    ReplaceTexts({{748, "Busy %d weeks, %s"}});
    Refuse(SCREEN_MUSIC_SHELL, 4);
    // The marks %d and %s stay as typed, so the text is not used as a format with values missing.
    // The space in front belongs to this refusal, and the 18 characters fit in one line.
    EXPECT_STREQ(g_messageText, " Busy %d weeks, %s");
    EXPECT_STREQ(g_messageLines[0], " Busy %d weeks, %s");
}

TEST_F(ConfirmDialogTest, TheCartIncidentOpensAWorkingDialogThroughTheServices) {
    // Must come before the incident, which reaches the dialog through these services.
    INSTALL_MODEL_SERVICES();
    SET_MESSAGE_HANDLER(HIRE_SCREEN_INPUT);
    SET_FRAME_HANDLER(LOT_FRAME);
    // Stands for the screen below: one clickable slot that the dialog must disable and later give
    // back.
    DRAW_SPRITE_TEXT(150, 10.0f, 560.0f, FONT_E, "Cash", ALIGN_LEFT);
    FilmRecord& film = g_films[0];
    film.owner = 0;
    film.stage = STAGE_IN_DEVELOPMENT;
    g_cartRiders[0] = 0;
    g_cartIncidentUsed[0] = 0;
    const int32_t script[] = {0};  // event 0: an old idea sold for $5,000,000
    // A script of one value fixes the random choice, so the texts and the amount below are known.
    SET_RANDOM_SCRIPT(script, 1);

    RUN_CART_INCIDENT(CART_FIRST_ID);
    EXPECT_EQ(g_incidentOpen, 1);
    EXPECT_EQ(g_confirmKind, CART_FIRST_ID);
    EXPECT_EQ(g_messageHandler, HANDLE_CONFIRM_INPUT);
    EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_TITLE), Text(690) + Text(691));
    EXPECT_EQ(ScreenDriver::Text(SLOT_CONFIRM_CAPTION), Text(909));
    // Joins the wrapped rows with one space, because the wrap drops the blank at each cut; rows
    // holding only " " are unused.
    std::string shown;
    for (int32_t slot = 1963; slot <= 1966; ++slot) {
        const std::string line = ScreenDriver::Text(slot);
        if (line != " ") {
            shown += (shown.empty() ? "" : " ") + line;
        }
    }
    EXPECT_EQ(shown, Text(696));
    EXPECT_EQ(ClickableSlots(), std::vector<int32_t>{SLOT_CONFIRM_YES});
    // The money is booked when the incident opens, before the player has clicked anything.
    EXPECT_EQ(g_companies[0].weeklyIncome[0][INCOME_RIGHTS], 5000000);

    ASSERT_TRUE(driver.ClickSlot(SLOT_CONFIRM_YES));
    // The answer must also end the incident itself, not just remove the dialog.
    EXPECT_EQ(g_incidentOpen, 0);
    EXPECT_FALSE(ScreenDriver::Loaded(SLOT_CONFIRM_BACKGROUND));
    EXPECT_EQ(g_messageHandler, HIRE_SCREEN_INPUT);
    EXPECT_EQ(g_frameHandler, LOT_FRAME);
    EXPECT_EQ(ClickableSlots(), std::vector<int32_t>{150});
}

}  // namespace
