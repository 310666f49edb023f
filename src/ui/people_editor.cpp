/*
 * Two pages made of fixed sprite slots and driven by window messages. Each builder installs its
 * handler, clears its highlight and draws its slots; after that the handler hit-tests a range of
 * slots and acts on the slot number it gets back. In the editor a left press on an arrow goes to
 * ADJUST_PEOPLE_EDITOR_VALUE, which changes g_peopleEditor or the selected record, and
 * SHOW_PEOPLE_EDITOR_PAGE then rewrites the lines from that state. The builder has to run first,
 * because the page routine only updates, shows and hides slots. Both pages use slots 1234..1245
 * for different lines, so they cannot be up together.
 */
#include "ui/people_editor.h"

#include <algorithm>

#include "core/language.h"
#include "core/text_format.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/screen_widgets.h"
#include "ui/slots.h"
#include "ui/widgets.h"

// The four fields have to agree: first and end bound the person arrows, and category decides which
// fields of the record are shown and changed. SelectCategory writes them together.
PeopleEditorSelection g_peopleEditor = {EDITOR_DIRECTOR, 0, 0, EDITOR_PEOPLE_PER_CATEGORY};
int32_t g_textPageHighlight = 0;
int32_t g_peopleEditorHighlight = 0;

namespace {

constexpr char kBackground[] = "interface\\intro\\0.jpg";

// ---- Text page slots, in table order --------------------------------------------------------
constexpr int32_t kPageBack = 241;
constexpr int32_t kPageFirstLine = 1234;
constexpr int32_t kPageLastLine = 1245;
static_assert(SLOT_FREE_FOR_SCREEN(kPageBack));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPageFirstLine, kPageLastLine));

struct PageLine {
    int32_t slot;
    int32_t textId;
    float x;
    float y;
    int32_t font;
    int32_t align;
};
// Slots and texts rise in step, text = slot - 140, but each row spells out both, so a row can be
// moved or given another text alone.
constexpr PageLine kPageLines[] = {
    {1234, 1094, 40.0f, 120.0f, FONT_E, ALIGN_LEFT},
    {1235, 1095, 40.0f, 150.0f, FONT_E, ALIGN_LEFT},
    {1236, 1096, 260.0f, 150.0f, FONT_E, ALIGN_LEFT},
    {1237, 1097, 40.0f, 180.0f, FONT_E, ALIGN_LEFT},
    {1238, 1098, 260.0f, 180.0f, FONT_E, ALIGN_LEFT},
    {1239, 1099, 260.0f, 200.0f, FONT_E, ALIGN_LEFT},
    {1240, 1100, 40.0f, 230.0f, FONT_E, ALIGN_LEFT},
    {1241, 1101, 260.0f, 230.0f, FONT_E, ALIGN_LEFT},
    {1242, 1102, 260.0f, 250.0f, FONT_E, ALIGN_LEFT},
    {1243, 1103, 400.0f, 280.0f, FONT_F, ALIGN_CENTRE},
    {1244, 1104, 400.0f, 300.0f, FONT_F, ALIGN_CENTRE},
    {1245, 1105, 400.0f, 320.0f, FONT_F, ALIGN_CENTRE},
};
constexpr int32_t kTextPageBack = 1106;

// ---- People editor slots, in table order ----------------------------------------------------
constexpr int32_t kTitle = 1234;
constexpr int32_t kNameLine = 1235;
constexpr int32_t kFirstSkillLine = 1236;  // 1236..1242, skill k on line k
constexpr int32_t kFeeLine = 1243;
constexpr int32_t kRatingLine = 1244;
constexpr int32_t kShareLine = 1245;  // actors and actresses only
constexpr int32_t kBack = 1253;
constexpr int32_t kPreviousPerson = 1254;
constexpr int32_t kFirstSkillDown = 1255;  // 1255..1261
constexpr int32_t kFeeDown = 1262;
constexpr int32_t kRatingDown = 1263;
constexpr int32_t kNextPerson = 1264;
constexpr int32_t kFirstSkillUp = 1265;  // 1265..1271
constexpr int32_t kFeeUp = 1272;
constexpr int32_t kRatingUp = 1273;
constexpr int32_t kNextCategory = 1274;
constexpr int32_t kPreviousCategory = 1275;
constexpr int32_t kShareDown = 1276;
constexpr int32_t kShareUp = 1277;
constexpr int32_t kLastHit = 1278;
constexpr int32_t kFirstNote = 1279;  // 1279..1281
constexpr int32_t kSkillLines = 7;
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kTitle, kShareLine));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kBack, kFirstNote + 2));
// The same seven lines index either skill array. They must match the genres exactly, while fewer
// settings are fine because the lines left over are hidden.
static_assert(kSkillLines == GENRE_COUNT && SETTING_COUNT <= kSkillLines);

constexpr int32_t kTextTitle = 1107;
constexpr int32_t kTextNameUntilFilled = 1108;
constexpr int32_t kTextBack = 1109;
constexpr int32_t kTextFirstNote = 1110;
constexpr int32_t kTextFirstCategory = 1113;  // 1113..1120 by category
constexpr int32_t kTextSettingSkill = 1121;
constexpr int32_t kTextGenreSkill = 1122;
constexpr int32_t kTextFee = 1123;
constexpr int32_t kTextSpeed = 1124;  // editors and composers
constexpr int32_t kTextRating = 1125;
constexpr int32_t kTextShare = 1126;

constexpr int32_t kHighestSkill = 5;
constexpr int32_t kHighestTrait = 9;
constexpr int32_t kMostWantedCut = 50;

// The arrows: 18 x 18 cells of the store's arrow strip.
constexpr char kArrowsPicture[] = "interface\\arrows.tga";
// Four cells of 18 side by side; the kCell values below are their left edges.
constexpr int32_t kArrowsWidth = 72;
constexpr int32_t kArrowsHeight = 18;
constexpr float kArrowSize = 18.0f;
constexpr float kCellDown = 0.0f;
constexpr float kCellNextCategory = 18.0f;
constexpr float kCellUp = 36.0f;
constexpr float kCellPreviousCategory = 54.0f;

constexpr float kLeftColumn = 400.0f;
constexpr float kRightColumn = 420.0f;
constexpr float kLineX = 40.0f;

float LineY(int32_t line) {
    return 170.0f + 20.0f * static_cast<float>(line);
}

struct Arrow {
    int32_t slot;
    float x;
    float y;
    float cell;
};

// The twenty arrows of the two columns, then the category arrows; the share
// arrows come last (actors and actresses only).
constexpr Arrow kArrows[] = {
    {kPreviousPerson, kLeftColumn, 150.0f, kCellDown},
    {kFirstSkillDown + 0, kLeftColumn, 170.0f, kCellDown},
    {kFirstSkillDown + 1, kLeftColumn, 190.0f, kCellDown},
    {kFirstSkillDown + 2, kLeftColumn, 210.0f, kCellDown},
    {kFirstSkillDown + 3, kLeftColumn, 230.0f, kCellDown},
    {kFirstSkillDown + 4, kLeftColumn, 250.0f, kCellDown},
    {kFirstSkillDown + 5, kLeftColumn, 270.0f, kCellDown},
    {kFirstSkillDown + 6, kLeftColumn, 290.0f, kCellDown},
    {kFeeDown, kLeftColumn, 310.0f, kCellDown},
    {kRatingDown, kLeftColumn, 330.0f, kCellDown},
    {kNextPerson, kRightColumn, 150.0f, kCellUp},
    {kFirstSkillUp + 0, kRightColumn, 170.0f, kCellUp},
    {kFirstSkillUp + 1, kRightColumn, 190.0f, kCellUp},
    {kFirstSkillUp + 2, kRightColumn, 210.0f, kCellUp},
    {kFirstSkillUp + 3, kRightColumn, 230.0f, kCellUp},
    {kFirstSkillUp + 4, kRightColumn, 250.0f, kCellUp},
    {kFirstSkillUp + 5, kRightColumn, 270.0f, kCellUp},
    {kFirstSkillUp + 6, kRightColumn, 290.0f, kCellUp},
    {kFeeUp, kRightColumn, 310.0f, kCellUp},
    {kRatingUp, kRightColumn, 330.0f, kCellUp},
    {kNextCategory, 460.0f, 150.0f, kCellNextCategory},
    {kPreviousCategory, 480.0f, 150.0f, kCellPreviousCategory},
    {kShareDown, kLeftColumn, 350.0f, kCellDown},
    {kShareUp, kRightColumn, 350.0f, kCellUp},
};

// The fee steps, highest threshold first: the first the amount reaches gives the step.
struct FeeStep {
    int32_t from;
    int32_t step;
};
// The order matters: FEE_STEP stops at the first row reached, so a lower threshold placed earlier
// would hide the rows after it.
constexpr FeeStep kFeeSteps[] = {
    {10000000, 1000000}, {2500000, 500000}, {1000000, 100000}, {500000, 50000},
    {250000, 25000},     {100000, 10000},   {30000, 5000},     {10000, 2500},
};
constexpr int32_t kSmallestFeeStep = 1000;

// ---- Helpers --------------------------------------------------------------------------------
void LoadBackground() {
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, kBackground);
}

// The colour is set after the draw so that it overrides the white scheme the builders put in
// force.
void DrawYellowText(int32_t slot, float x, float y, int32_t textId) {
    DRAW_SPRITE_TEXT(slot, x, y, FONT_E, GET_TEXT(textId), ALIGN_LEFT);
    SET_SPRITE_TEXT_COLOUR(slot, 255, 255, 0);
}

// One highlight cycle over a page's hot slots: the slot under the mouse (0
// none) is drawn in the hover colours, and the one that loses the highlight
// goes back to yellow, the colour of the pages' back texts.
void HoverAt(int32_t* highlighted, int32_t slot) {
    // The old slot is restored only when the mouse has really left it. Going from slot 1253 to
    // empty ground restores 1253 and stores 0; staying on 1253 skips this step.
    if (*highlighted != 0 && *highlighted != slot) {
        UNHIGHLIGHT_SPRITE(*highlighted);
        SET_SPRITE_TEXT_COLOUR(*highlighted, 255, 255, 0);
    }
    *highlighted = slot;
    if (slot != 0) {
        HIGHLIGHT_SPRITE(slot);
        SHOW_HAND_CURSOR(g_handCursor);
    }
}

// The release of the left button counts as hover too, so the highlight is worked out again after a
// press even if the mouse has not moved.
bool IsHoverMessage(int32_t message) {
    return message == static_cast<int32_t>(WM_MOUSEMOVE) ||
           message == static_cast<int32_t>(WM_LBUTTONUP);
}

// Null when the index lies outside g_people; callers test for it before they touch the record.
PersonRecord* SelectedPerson() {
    const int32_t person = g_peopleEditor.person;
    return person >= 0 && person < PERSON_COUNT ? &g_people[person] : nullptr;
}

// Actors and actresses are paid by their asking fee; the rest by their fee.
bool PaidByAskingFee(int32_t category) {
    return category == EDITOR_ACTOR || category == EDITOR_ACTRESS;
}

// The field is chosen by the selected category, not by the record, so the person passed in must
// belong to that category.
int32_t FeeAmount(const PersonRecord& person) {
    return PaidByAskingFee(g_peopleEditor.category) ? person.askingFee : person.fee;
}

// The new amount into the person. An actor's fee and offers follow the
// asking fee at 80 per cent, worked in 64 bits: the asking fee reaches
// 50,000,000, whose product by 80 is past the 32-bit range.
void SetFeeAmount(PersonRecord* person, int32_t amount) {
    if (!PaidByAskingFee(g_peopleEditor.category)) {
        person->fee = amount;
        return;
    }
    person->askingFee = amount;
    // The division truncates, and the floor holds for the asking fee only: an asking fee of 1,000
    // gives a fee of 800.
    person->fee = static_cast<int32_t>(static_cast<int64_t>(amount) * 80 / 100);
    // Every offer is overwritten, so amounts that differed between offers are lost on the first
    // change.
    for (int32_t& offer : person->offerMoney) {
        offer = person->fee;
    }
}

// The step comes from the amount before the change, so down and up do not always cancel out:
// 10,000,000 drops by 1,000,000 to 9,000,000, and from there the step up is 500,000, giving
// 9,500,000.
int32_t StepFeeDown(int32_t amount) {
    const int32_t step = FEE_STEP(amount);
    // The amount is below its step only under 1,000, where the smallest step applies. Such an
    // amount is not lowered but lifted to the floor.
    if (amount >= step) {
        amount -= step;
    }
    return std::max(amount, EDITOR_FEE_FLOOR);
}

// The sum is held to the cap before it is narrowed: 49,500,000 plus 1,000,000 gives 50,000,000.
// Adding in 64 bits keeps a very large stored amount from overflowing first.
int32_t StepFeeUp(int32_t amount) {
    const int64_t raised = static_cast<int64_t>(amount) + FEE_STEP(amount);
    return static_cast<int32_t>(std::min<int64_t>(raised, EDITOR_FEE_CAP));
}

// 1,500 halves to 750 and is lifted to 1,000, so repeated right presses settle at the floor.
int32_t HalveFee(int32_t amount) {
    return std::max(amount / 2, EDITOR_FEE_FLOOR);
}

// 30,000,000 doubles to 60,000,000 and is held at 50,000,000.
int32_t DoubleFee(int32_t amount) {
    return static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(amount) * 2, EDITOR_FEE_CAP));
}

// A skill steps within 0..5, wrapping at both ends.
int32_t SkillDown(int32_t skill) {
    // Testing for zero or less, not just zero, brings a negative stored skill back into range at
    // 5.
    return skill <= 0 ? kHighestSkill : skill - 1;
}

int32_t SkillUp(int32_t skill) {
    return skill >= kHighestSkill ? 0 : skill + 1;
}

// Category 6 gives first 300, end 350 and person 300. The end is exclusive, and the place reached
// in the category being left is not remembered.
void SelectCategory(int32_t category) {
    g_peopleEditor.category = category;
    g_peopleEditor.first = category * EDITOR_PEOPLE_PER_CATEGORY;
    g_peopleEditor.end = g_peopleEditor.first + EDITOR_PEOPLE_PER_CATEGORY;
    g_peopleEditor.person = g_peopleEditor.first;
}

// The line is an index into a skill array, so a value outside 0..6 is dropped before either array
// is touched.
void StepSkill(PersonRecord* person, int32_t line, bool up) {
    if (line < 0 || line >= kSkillLines) {
        return;
    }
    if (g_peopleEditor.category == EDITOR_DOP) {
        // The setting skills; the best genre skill is left as it was.
        if (line < SETTING_COUNT) {
            int32_t& skill = person->settingSkills[line];
            skill = up ? SkillUp(skill) : SkillDown(skill);
        }
        return;
    }
    int32_t& skill = person->genreSkills[line];
    skill = up ? SkillUp(skill) : SkillDown(skill);
    // Worked out after the skill is written, so that the best skill takes the new value into
    // account. Without it starLevel would lag behind the skills.
    person->starLevel = BEST_GENRE_SKILL(g_peopleEditor.person);
}

// A person's name as the texts take it: the field may fill its record.
struct NameText {
    // One byte more than the record's field, leaving room for the terminator when the name fills
    // it.
    char text[sizeof(PersonRecord::name) + 1];
};

NameText NameOf(const PersonRecord& person) {
    NameText name = {};
    COPY_TEXT_BOUNDED(name.text, sizeof(name.text), person.name);
    return name;
}

// Rewrites all seven rows each time, since the category may have changed since the last call.
void ShowSkillLines(const PersonRecord& person) {
    char text[TEXT_RESULT_SIZE];
    const bool dop = g_peopleEditor.category == EDITOR_DOP;
    for (int32_t line = 0; line < kSkillLines; ++line) {
        const int32_t slot = kFirstSkillLine + line;
        // A row without a setting is hidden together with its two arrows; hiding just the text
        // would leave arrows beside an empty line.
        if (dop && line >= SETTING_COUNT) {
            HIDE_SPRITE(slot);
            HIDE_SPRITE(kFirstSkillDown + line);
            HIDE_SPRITE(kFirstSkillUp + line);
            continue;
        }
        if (dop) {
            FORMAT_TEXT(text, sizeof(text), kTextSettingSkill, g_settingNames[line],
                        person.settingSkills[line]);
        } else {
            FORMAT_TEXT(text, sizeof(text), kTextGenreSkill, g_genreNames[line],
                        person.genreSkills[line]);
        }
        // The shows are needed even when only the text changed: coming from EDITOR_DOP, the last
        // rows may still be hidden. The line is shown disabled, its arrows enabled.
        UPDATE_SPRITE_TEXT(slot, text);
        SHOW_SPRITE_DISABLED(slot);
        SHOW_SPRITE(kFirstSkillDown + line);
        SHOW_SPRITE(kFirstSkillUp + line);
    }
}

// A right press on a fee arrow: the amount halved or doubled.
void ScaleFee(int32_t slot) {
    // Any slot other than kFeeDown doubles, so the caller must pass one of the two fee arrows.
    PersonRecord* person = SelectedPerson();
    if (person == nullptr) {
        return;
    }
    const int32_t amount = FeeAmount(*person);
    SetFeeAmount(person, slot == kFeeDown ? HalveFee(amount) : DoubleFee(amount));
}

// The clock is set running whatever its state was before the editor opened. With the building map
// open the way back is the map; otherwise the screen just closes.
void LeaveEditor() {
    g_clockRunning = 1;
    if (g_buildingMapOpen) {
        REOPEN_BUILDING_MAP();
    } else {
        CLOSE_SCREEN();
    }
}

}  // namespace

// 600,000 fails the first three rows and reaches 500,000, so its step is 50,000. Amounts below
// 10,000, negative ones included, fall through to the smallest step.
int32_t FEE_STEP(int32_t amount) {
    for (const FeeStep& row : kFeeSteps) {
        if (amount >= row.from) {
            return row.step;
        }
    }
    return kSmallestFeeStep;
}

// ---- Text page ------------------------------------------------------------------------------
void ENTER_TEXT_PAGE_MODE() {
    // The handler is replaced before anything is drawn, so the new page answers its own input.
    SET_MESSAGE_HANDLER(TEXT_PAGE_MESSAGE_CALLBACK);
    g_textPageHighlight = 0;
    LoadBackground();
    USE_WHITE_TEXT_BLACK_HOVER_COLOURS();
    for (const PageLine& line : kPageLines) {
        DRAW_SPRITE_TEXT(line.slot, line.x, line.y, line.font, GET_TEXT(line.textId), line.align);
        MAKE_STATIC_LABEL(line.slot);
    }
    DrawYellowText(kPageBack, 650.0f, 550.0f, kTextPageBack);
}

// The page has one hot slot, so the range tested starts and ends on it; both ends of a range
// count. Other messages are ignored.
void TEXT_PAGE_MESSAGE_CALLBACK(int32_t message) {
    if (IsHoverMessage(message)) {
        HoverAt(&g_textPageHighlight, HIT_TEST_SLOT_RANGE(kPageBack, kPageBack));
    } else if (message == static_cast<int32_t>(WM_LBUTTONDOWN)) {
        if (HIT_TEST_SLOT_RANGE(kPageBack, kPageBack) == kPageBack) {
            SWITCH_MODE(MODE_MAIN_MENU);
        }
    }
}

// ---- People editor --------------------------------------------------------------------------
void BUILD_PEOPLE_EDITOR_SCREEN() {
    // Pairs with LeaveEditor, which starts the clock again; another way out would have to do the
    // same.
    g_clockRunning = 0;
    SET_MESSAGE_HANDLER(HANDLE_PEOPLE_EDITOR_INPUT);
    // A slot left over from an earlier visit would otherwise be unhighlighted and turned yellow by
    // the first HoverAt.
    g_peopleEditorHighlight = 0;
    LoadBackground();
    USE_WHITE_TEXT_BLACK_HOVER_COLOURS();

    DRAW_SPRITE_TEXT(kTitle, kLineX, 120.0f, FONT_E, GET_TEXT(kTextTitle), ALIGN_LEFT);
    DRAW_SPRITE_TEXT(kNameLine, kLineX, 150.0f, FONT_F, GET_TEXT(kTextNameUntilFilled), ALIGN_LEFT);
    // The blanks only create the slots; SHOW_PEOPLE_EDITOR_PAGE puts the real text in.
    for (int32_t line = 0; line < kSkillLines; ++line) {
        DRAW_SPRITE_TEXT(kFirstSkillLine + line, kLineX, LineY(line), FONT_F, " ", ALIGN_LEFT);
    }
    DRAW_SPRITE_TEXT(kFeeLine, kLineX, 310.0f, FONT_F, " ", ALIGN_LEFT);
    DRAW_SPRITE_TEXT(kRatingLine, kLineX, 330.0f, FONT_F, " ", ALIGN_LEFT);
    DRAW_SPRITE_TEXT(kShareLine, kLineX, 350.0f, FONT_F, " ", ALIGN_LEFT);
    HIDE_SPRITE(kShareLine);

    // The strip's size goes into the globals before the loads. Each arrow then cuts its own cell
    // from the one picture: kCellUp takes x 36..54.
    g_imageWidth = kArrowsWidth;
    g_imageHeight = kArrowsHeight;
    for (const Arrow& arrow : kArrows) {
        LOAD_SPRITE_IMAGE(arrow.slot, arrow.x, arrow.y, kArrowSize, kArrowSize, kArrowsPicture,
                          MAKE_SOURCE_RECT(arrow.cell, 0.0f, arrow.cell + kArrowSize, kArrowSize),
                          IMAGE_FROM_STORE);
    }
    if (!PaidByAskingFee(g_peopleEditor.category)) {
        HIDE_SPRITE(kShareDown);
        HIDE_SPRITE(kShareUp);
    }

    // Called once every line and arrow has its slot, and before the lines are made static labels.
    SHOW_PEOPLE_EDITOR_PAGE();
    // Relies on the title and all value lines having consecutive slot numbers.
    for (int32_t slot = kTitle; slot <= kShareLine; ++slot) {
        MAKE_STATIC_LABEL(slot);
    }
    DrawYellowText(kBack, 650.0f, 550.0f, kTextBack);
    for (int32_t k = 0; k < 3; ++k) {
        // The three notes take texts 1110..1112 and stand 15 apart, at 470, 485 and 500.
        DRAW_SPRITE_TEXT(kFirstNote + k, 30.0f, 470.0f + 15.0f * static_cast<float>(k), FONT_G,
                         GET_TEXT(kTextFirstNote + k), ALIGN_LEFT);
        MAKE_STATIC_LABEL(kFirstNote + k);
    }
}

void HANDLE_PEOPLE_EDITOR_INPUT(int32_t message) {
    if (IsHoverMessage(message)) {
        // The range covers the back text and the arrows; the value lines below it and the notes
        // above it never take the highlight.
        HoverAt(&g_peopleEditorHighlight, HIT_TEST_SLOT_RANGE(kBack, kLastHit));
        return;
    }
    if (message == static_cast<int32_t>(WM_LBUTTONDOWN)) {
        // The press tests the mouse position afresh and does not use the stored highlight, so it
        // works without a mouse move before it.
        const int32_t hit = HIT_TEST_SLOT_RANGE(kBack, kLastHit);
        if (hit == kBack) {
            LeaveEditor();
        } else if (hit >= kPreviousPerson && hit <= kShareUp) {
            // Change first, then redraw: the page shows whatever the selection and record hold at
            // that moment.
            ADJUST_PEOPLE_EDITOR_VALUE(hit);
            SHOW_PEOPLE_EDITOR_PAGE();
        }
        return;
    }
    if (message == static_cast<int32_t>(WM_RBUTTONDOWN)) {
        // The range also takes in slots between the two fee arrows, such as 1265, a skill arrow,
        // so the hit is checked against both ends.
        const int32_t hit = HIT_TEST_SLOT_RANGE(kFeeDown, kFeeUp);
        if (hit == kFeeDown || hit == kFeeUp) {
            ScaleFee(hit);
            SHOW_PEOPLE_EDITOR_PAGE();
        }
    }
}

// The share line and its arrows are hidden first and shown again only at the end for actors and
// actresses. An early return or another category thus leaves none of them from the page before.
void SHOW_PEOPLE_EDITOR_PAGE() {
    HIDE_SPRITE(kShareLine);
    HIDE_SPRITE(kShareDown);
    HIDE_SPRITE(kShareUp);
    const PersonRecord* person = SelectedPerson();
    const int32_t category = g_peopleEditor.category;
    if (person == nullptr || category < 0 || category >= EDITOR_CATEGORY_COUNT) {
        return;
    }

    char text[TEXT_RESULT_SIZE];
    // The category has been checked because it picks the text here. The temporary from NameOf
    // lives until the statement ends, long enough for its text to be read.
    FORMAT_TEXT(text, sizeof(text), kTextFirstCategory + category, NameOf(*person).text);
    UPDATE_SPRITE_TEXT(kNameLine, text);

    ShowSkillLines(*person);

    // The amount is formatted into its own buffer because it is an argument of the line being
    // written to text.
    char money[TEXT_RESULT_SIZE];
    FORMAT_MONEY(FeeAmount(*person), money, sizeof(money));
    FORMAT_TEXT(text, sizeof(text), kTextFee, static_cast<const char*>(money));
    UPDATE_SPRITE_TEXT(kFeeLine, text);

    // One field, trait, serves every category; editors and composers merely see it under another
    // caption.
    const bool speed = category == EDITOR_EDITOR || category == EDITOR_COMPOSER;
    FORMAT_TEXT(text, sizeof(text), speed ? kTextSpeed : kTextRating, person->trait);
    UPDATE_SPRITE_TEXT(kRatingLine, text);

    if (PaidByAskingFee(category)) {
        FORMAT_TEXT(text, sizeof(text), kTextShare, person->wantedCut);
        UPDATE_SPRITE_TEXT(kShareLine, text);
        SHOW_SPRITE_DISABLED(kShareLine);
        SHOW_SPRITE(kShareDown);
        SHOW_SPRITE(kShareUp);
    }
}

// The four selection arrows are dealt with first and return, so they work even when no valid
// person is selected. The rest change the record and need one.
void ADJUST_PEOPLE_EDITOR_VALUE(int32_t slot) {
    PeopleEditorSelection& sel = g_peopleEditor;
    if (slot == kPreviousCategory) {
        // Stepping back from 0 wraps to 7, and from 6 it lands on 5, the supporting cast, and
        // moves on to 4.
        int32_t category = sel.category <= 0 ? EDITOR_COMPOSER : sel.category - 1;
        if (category == EDITOR_CAST) {
            category = EDITOR_DOP;
        }
        SelectCategory(category);
        return;
    }
    if (slot == kNextCategory) {
        // The mirror of the case above: 7 wraps to 0, and 4 passes over 5 to 6.
        int32_t category = sel.category >= EDITOR_COMPOSER ? EDITOR_DIRECTOR : sel.category + 1;
        if (category == EDITOR_CAST) {
            category = EDITOR_EDITOR;
        }
        SelectCategory(category);
        return;
    }
    if (slot == kPreviousPerson) {
        // Wraps inside the category: with first 100 and end 150, stepping back from 100 gives 149.
        sel.person = sel.person - 1 < sel.first ? sel.end - 1 : sel.person - 1;
        return;
    }
    if (slot == kNextPerson) {
        sel.person = sel.person + 1 >= sel.end ? sel.first : sel.person + 1;
        return;
    }

    PersonRecord* person = SelectedPerson();
    if (person == nullptr) {
        return;
    }
    // The distance from the first arrow of the column is the skill's line: slot 1267 in the up
    // column gives 2.
    if (slot >= kFirstSkillDown && slot < kFirstSkillDown + kSkillLines) {
        StepSkill(person, slot - kFirstSkillDown, false);
    } else if (slot >= kFirstSkillUp && slot < kFirstSkillUp + kSkillLines) {
        StepSkill(person, slot - kFirstSkillUp, true);
    } else if (slot == kFeeDown) {
        SetFeeAmount(person, StepFeeDown(FeeAmount(*person)));
    } else if (slot == kFeeUp) {
        SetFeeAmount(person, StepFeeUp(FeeAmount(*person)));
    } else if (slot == kRatingDown) {
        // The trait wraps within 0..9 as skills do within 0..5: down from 0 gives 9, up from 9
        // gives 0.
        person->trait = person->trait <= 0 ? kHighestTrait : person->trait - 1;
    } else if (slot == kRatingUp) {
        person->trait = person->trait >= kHighestTrait ? 0 : person->trait + 1;
    } else if (slot == kShareDown) {
        // The share stops at its ends instead of wrapping: at 0 it stays 0. A stored value beyond
        // 50 comes back to 50 on a press of either arrow, save that 51 and up lose more than one.
        person->wantedCut = std::clamp(person->wantedCut - 1, 0, kMostWantedCut);
    } else if (slot == kShareUp) {
        person->wantedCut = std::clamp(person->wantedCut + 1, 0, kMostWantedCut);
    }
}
