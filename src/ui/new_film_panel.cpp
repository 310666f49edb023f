/*
 * Runs the new-film panel, which fills in g_filmPlan step by step: title, setting, genre mix, then
 * grade, weeks and budget cap, and a last step that offers GO. The builder resets the plan and
 * loads the sprites up front, hiding those of later steps; the next button reveals one more step
 * on top of the ones already there. HANDLE_NEW_FILM_INPUT turns clicks into edits that change the
 * plan and its text sprites together. GO asks for a film and leaves the panel on screen, while
 * cancel wipes the plan and leaves. The plan must be reset before it is drawn, because it indexes
 * the name tables.
 */
#include "ui/new_film_panel.h"

#include <cstdio>
#include <cstring>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/news.h"
#include "game/release_economics.h"
#include "game/tables.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/development_office.h"
#include "ui/film_plan_screen.h"
#include "ui/global_input.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/screen_refresh.h"
#include "ui/screen_widgets.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

// Set to 0 by the builder and raised by one in NextStep: 0 title, 1 setting, 2 genres, 3 grade,
// weeks and budget, then NEW_FILM_LAST_STEP.
int32_t g_newFilmStep = 0;
// Index into g_settingNames and twin of g_filmPlan.setting. NextSetting counts on from this copy,
// so code that sets one must set the other.
int32_t g_newFilmSetting = 0;
// Twin of g_filmPlan.genreLevels. The arrows read the level from here, while SetGenreLevel and
// MakeSequel write both; a level written to the plan alone would be overwritten by the next arrow
// click on that genre.
int32_t g_newFilmGenreLevels[GENRE_COUNT] = {};

namespace {

// ---- Layout -------------------------------------------------------------------------------
constexpr float kLabelRight = 320.0f;  // labels end here
constexpr float kValueX = 310.0f;      // values start here
constexpr float kTitleFieldX = 311.0f;
constexpr float kCentreX = 400.0f;
constexpr float kHeadingY = 210.0f;
constexpr float kSubheadingY = 230.0f;
constexpr float kTitleY = 250.0f;
constexpr float kSettingY = 270.0f;
// Same height as the first genre row, so the sequel line must be gone before the genres appear;
// ShowGenreStep hides it first.
constexpr float kSequelY = 290.0f;
constexpr float kFirstGenreY = 290.0f;
constexpr float kRowStep = 20.0f;
// The genre rows start at 290 and lie 20 apart, so a row with index 7 would fall at 290 + 7 * 20 =
// 430, on top of this line. Seven rows fit above it.
constexpr float kGradeY = 430.0f;
constexpr float kWeeksY = 450.0f;
constexpr float kBudgetY = 470.0f;
constexpr float kInstructionX = 153.0f;
constexpr float kInstructionY = 510.0f;
constexpr float kInstruction2Y = 530.0f;
constexpr float kButtonY = 565.0f;
constexpr float kGenresLabelRight = 297.0f;
constexpr float kGenreIconX = 286.0f;
constexpr float kGenreFrameWidth = 300.0f;
constexpr float kWeeksFrameWidth = 178.0f;
constexpr float kFrameHeight = 18.0f;
constexpr float kSettingButtonX = 434.0f;
constexpr float kDownArrowX = 410.0f;  // the genres' arrows
constexpr float kSquareX = 443.0f;
constexpr float kUpArrowX = 460.0f;
constexpr float kLevelWordX = 487.0f;
constexpr float kStepDownArrowX = 435.0f;  // grade, weeks and budget
constexpr float kNextX = 190.0f;
constexpr float kGoX = 310.0f;
constexpr float kCancelX = 420.0f;
constexpr int32_t kCell = 18;

constexpr char kBudgetLabel[] = "Total Budget :";
constexpr char kUnlimited[] = "Unlimited";
constexpr char kCapText[] = "$%dM";
constexpr char kSequelLine[] = "Make a Sequel to %s";
constexpr char kSequelReady[] = "Press GO to put the sequel into development.";

// ---- Texts --------------------------------------------------------------------------------
constexpr int32_t kTextHeading = 656;
constexpr int32_t kTextSubheading = 657;
constexpr int32_t kTextTitleLabel = 658;
constexpr int32_t kTextSettingLabel = 659;
constexpr int32_t kTextGenresLabel = 660;
constexpr int32_t kTextGradeLabel = 661;
constexpr int32_t kTextWeeksLabel = 662;
constexpr int32_t kTextWeeks = 664;
constexpr int32_t kTextFirstTitle = 665;
constexpr int32_t kTextTitleStep = 666;
constexpr int32_t kTextTitleStep2 = 667;
constexpr int32_t kTextWeeksUp = 668;
constexpr int32_t kTextWeeksDown = 669;
constexpr int32_t kTextGradeUpNone = 670;
constexpr int32_t kTextGradeUpWeeks = 671;
constexpr int32_t kTextGradeDownNone = 672;
constexpr int32_t kTextGradeDownWeeks = 673;
constexpr int32_t kTextInDevelopment = 674;
constexpr int32_t kTextNoFilmSlot = 675;
constexpr int32_t kTextSettingStep = 681;
constexpr int32_t kTextGenreStep = 682;
constexpr int32_t kTextGenreStep2 = 683;
constexpr int32_t kTextGradeStep = 684;
constexpr int32_t kTextGradeStep2 = 685;
constexpr int32_t kTextReadyStep = 686;

// ---- Pictures -----------------------------------------------------------------------------
constexpr StorePicture kContinueButton = {ROUND_NEXT_BUTTON_FILE, 18, 18};
// The strip is 72 / 18 = 4 cells wide; the "less" arrow is cut from columns 0 to 18 and the "more"
// arrow from 36 to 54.
constexpr StorePicture kArrows = {STEP_ARROWS_FILE, 72, 18};
constexpr StorePicture kPageButtons = {PAGE_BUTTONS_FILE, 98, 26};
constexpr StorePicture kGoButton = {GO_BUTTON_FILE, 64, 26};
constexpr StorePicture kCancelButton = {CANCEL_BUTTON_FILE, 102, 26};
constexpr int32_t kArrowUpLeft = 36;   // the arrows' "more" cell
constexpr int32_t kArrowDownLeft = 0;  // and their "less" cell
constexpr int32_t kNextLeft = 50;      // the right half of the page buttons
constexpr int32_t kNextRight = 98;

// The arrows of the grade, weeks and budget, all shown at step 3.
constexpr int32_t kStepArrows[] = {SLOT_NEW_FILM_WEEKS_UP,  SLOT_NEW_FILM_WEEKS_DOWN,
                                   SLOT_NEW_FILM_GRADE_UP,  SLOT_NEW_FILM_GRADE_DOWN,
                                   SLOT_NEW_FILM_BUDGET_UP, SLOT_NEW_FILM_BUDGET_DOWN};

// The handler's hit ranges: the hover from the setting button, the clicks
// from the genre names, both up to the title field.
constexpr int32_t kFirstHoverSlot = SLOT_NEW_FILM_SETTING_BUTTON;
constexpr int32_t kFirstClickSlot = SLOT_NEW_FILM_GENRE_NAMES;
constexpr int32_t kLastHitSlot = SLOT_TEXT_FIELD;

// The panel's own state: whether the player owned a film when it was built
// (the sequel is offered then), and the slot drawn in the hover colours.
struct PanelState {
    bool ownsFilm;
    int32_t hoverSlot;
};
// Emptied by each build, so no hover slot is carried over from an earlier visit.
PanelState s_panel = {};

// The full height of a store picture between two columns.
void LoadStoreCut(int32_t slot, const StorePicture& picture, float x, float y, int32_t left,
                  int32_t right) {
    LOAD_STORE_CUT(slot, picture, x, y, left, 0, right, picture.textureHeight);
}

void LoadStorePicture(int32_t slot, const StorePicture& picture, float x, float y) {
    LoadStoreCut(slot, picture, x, y, 0, picture.textureWidth);
}

void PlainText(int32_t id, char* out, size_t outSize) {
    FORMAT_PLAIN_TEXT(out, outSize, id);
}

// Row top of a genre, counted from 0: genre 3 sits at 290 + 3 * 20 = 350.
float GenreY(int32_t genre) {
    return kFirstGenreY + kRowStep * static_cast<float>(genre);
}

// Tells whether a grade may index the grade tables; both ends of the range count as grades.
bool HasGrade(int32_t grade) {
    return grade >= GRADE_Z && grade <= GRADE_A;
}

// Fewest weeks the grade allows. A value outside the range falls back to the GRADE_Z entry instead
// of reading past the table.
int32_t MinWeeks(int32_t grade) {
    return HasGrade(grade) ? g_gradeMinWeeks[grade] : g_gradeMinWeeks[GRADE_Z];
}

// A level outside the table gives a single space, so the word sprite still gets a valid string.
const char* LevelName(int32_t level) {
    return level >= LEVEL_NONE && level <= LEVEL_TOTAL ? g_levelNames[level] : " ";
}

void ShowTutorialHint() {
    if (g_options.tutorial != 0) {
        SHOW_HINT(SCREEN_NEW_FILM);
    }
}

// ---- Building -----------------------------------------------------------------------------
// A red label, hidden unless shown is set (then shown and not clickable).
void DrawLabel(int32_t slot, float x, float y, const char* text, int32_t align, bool shown) {
    // The colour is whatever the caller selected last, which is why DrawLabels selects red before
    // its first label.
    DRAW_SPRITE_TEXT(slot, x, y, FONT_F, text, align);
    if (shown) {
        SHOW_SPRITE_DISABLED(slot);
    } else {
        HIDE_SPRITE(slot);
    }
}

void DrawLabelText(int32_t slot, float x, float y, int32_t textId, int32_t align, bool shown) {
    char text[TEXT_RESULT_SIZE];
    PlainText(textId, text, sizeof(text));
    DrawLabel(slot, x, y, text, align, shown);
}

// A black value, hidden.
void DrawHiddenValue(int32_t slot, float x, float y, const char* text, int32_t align) {
    DRAW_PLAIN_SPRITE_TEXT(slot, x, y, FONT_F, text, align);
    HIDE_SPRITE(slot);
}

// Only what the title step needs starts out shown: the headings, the title label and the two
// instruction lines. The remaining labels are placed now and wait for their step to show them.
void DrawLabels() {
    USE_RED_TEXT_COLOURS();
    DrawLabelText(SLOT_NEW_FILM_HEADING, kCentreX, kHeadingY, kTextHeading, ALIGN_CENTRE, true);
    DrawLabelText(SLOT_NEW_FILM_SUBHEADING, kCentreX, kSubheadingY, kTextSubheading, ALIGN_CENTRE,
                  true);
    DrawLabelText(SLOT_NEW_FILM_TITLE_LABEL, kLabelRight, kTitleY, kTextTitleLabel, ALIGN_RIGHT,
                  true);
    DrawLabelText(SLOT_NEW_FILM_SETTING_LABEL, kLabelRight, kSettingY, kTextSettingLabel,
                  ALIGN_RIGHT, false);
    DrawLabelText(SLOT_NEW_FILM_GENRES_LABEL, kGenresLabelRight, kFirstGenreY, kTextGenresLabel,
                  ALIGN_RIGHT, false);
    DrawLabelText(SLOT_NEW_FILM_GRADE_LABEL, kLabelRight, kGradeY, kTextGradeLabel, ALIGN_RIGHT,
                  false);
    DrawLabelText(SLOT_NEW_FILM_WEEKS_LABEL, kLabelRight, kWeeksY, kTextWeeksLabel, ALIGN_RIGHT,
                  false);
    DrawLabel(SLOT_NEW_FILM_BUDGET_LABEL, kLabelRight, kBudgetY, kBudgetLabel, ALIGN_RIGHT, false);
    DrawLabelText(SLOT_NEW_FILM_INSTRUCTION, kInstructionX, kInstructionY, kTextTitleStep,
                  ALIGN_LEFT, true);
    DrawLabelText(SLOT_NEW_FILM_INSTRUCTION2, kInstructionX, kInstruction2Y, kTextTitleStep2,
                  ALIGN_LEFT, true);
}

void DrawValues() {
    USE_BLACK_TEXT_COLOURS();
    DrawHiddenValue(SLOT_NEW_FILM_TITLE, kValueX, kTitleY, " ", ALIGN_LEFT);
    // Indexes the table without a check, relying on RESET_FILM_PLAN having put a valid setting in
    // the plan.
    DrawHiddenValue(SLOT_NEW_FILM_SETTING, kValueX, kSettingY, g_settingNames[g_filmPlan.setting],
                    ALIGN_LEFT);
    char text[TEXT_RESULT_SIZE];
    if (s_panel.ownsFilm && IS_FILM_INDEX(g_currentFilm)) {
        // One byte longer than the record's field and zeroed, so the string still ends when the
        // title fills the whole field with no terminator.
        char title[sizeof(FilmRecord::title) + 1] = {};
        std::memcpy(title, g_films[g_currentFilm].title, sizeof(FilmRecord::title));
        std::snprintf(text, sizeof(text), kSequelLine, title);
    } else {
        COPY_TEXT_BOUNDED(text, sizeof(text), " ");
    }
    DrawHiddenValue(SLOT_NEW_FILM_SEQUEL, kCentreX, kSequelY, text, ALIGN_CENTRE);
    DrawHiddenValue(SLOT_NEW_FILM_GRADE, kValueX, kGradeY, g_gradeNames[g_filmPlan.grade],
                    ALIGN_LEFT);
    FORMAT_TEXT(text, sizeof(text), kTextWeeks, g_filmPlan.plannedWeeks);
    DrawHiddenValue(SLOT_NEW_FILM_WEEKS, kValueX, kWeeksY, text, ALIGN_LEFT);
    // The cap in the plan is still 0 at this point, left by RESET_FILM_PLAN; SetBudgetText(true)
    // words that 0 as "Unlimited" too.
    DrawHiddenValue(SLOT_NEW_FILM_BUDGET, kValueX, kBudgetY, kUnlimited, ALIGN_LEFT);
}

// Each kind of sprite has a run of GENRE_COUNT slots, with genre g at the run's first slot plus g.
// ActOnClick relies on this layout when it subtracts the first slot to get the genre back, so the
// runs must not overlap.
void DrawGenreRows() {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const float y = GenreY(g);
        char icon[TEXT_RESULT_SIZE];
        GENRE_ICON_FILE(g, icon, sizeof(icon));
        LoadStorePicture(SLOT_NEW_FILM_GENRE_ICONS + g, {icon, kCell, kCell}, kGenreIconX, y);
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_ICONS + g);
        MAKE_ROW_BAR(SLOT_NEW_FILM_GENRE_FRAMES + g, kValueX, y, kGenreFrameWidth, kFrameHeight);
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_FRAMES + g);
        USE_BLACK_TEXT_COLOURS();
        DrawHiddenValue(SLOT_NEW_FILM_GENRE_NAMES + g, kValueX, y, g_genreNames[g], ALIGN_LEFT);
        LoadStoreCut(SLOT_NEW_FILM_GENRE_DOWN + g, kArrows, kDownArrowX, y, kArrowDownLeft,
                     kArrowDownLeft + kCell);
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_DOWN + g);
        SHOW_NUMBER_SQUARE(SLOT_NEW_FILM_LEVEL_SQUARES + g, 0, kSquareX, y);
        LoadStoreCut(SLOT_NEW_FILM_GENRE_UP + g, kArrows, kUpArrowX, y, kArrowUpLeft,
                     kArrowUpLeft + kCell);
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_UP + g);
        DrawHiddenValue(SLOT_NEW_FILM_LEVEL_WORDS + g, kLevelWordX, y, " ", ALIGN_LEFT);
    }
}

// Loads the buttons and arrows for the whole panel at once. Next and cancel stay visible from the
// start; the others are hidden until their step shows them.
void DrawControls() {
    LoadStorePicture(SLOT_NEW_FILM_SETTING_BUTTON, kContinueButton, kSettingButtonX, kSettingY);
    const struct {
        int32_t slot;
        float x;
        float y;
        int32_t left;
    } arrows[] = {
        {SLOT_NEW_FILM_GRADE_DOWN, kStepDownArrowX, kGradeY, kArrowDownLeft},
        {SLOT_NEW_FILM_GRADE_UP, kUpArrowX, kGradeY, kArrowUpLeft},
        {SLOT_NEW_FILM_WEEKS_DOWN, kStepDownArrowX, kWeeksY, kArrowDownLeft},
        {SLOT_NEW_FILM_WEEKS_UP, kUpArrowX, kWeeksY, kArrowUpLeft},
        {SLOT_NEW_FILM_BUDGET_DOWN, kStepDownArrowX, kBudgetY, kArrowDownLeft},
        {SLOT_NEW_FILM_BUDGET_UP, kUpArrowX, kBudgetY, kArrowUpLeft},
    };
    for (const auto& arrow : arrows) {
        // Both directions come from the one strip: a left edge of 36 cuts columns 36 to 54, a left
        // edge of 0 cuts columns 0 to 18.
        LoadStoreCut(arrow.slot, kArrows, arrow.x, arrow.y, arrow.left, arrow.left + kCell);
    }
    for (int32_t slot : kStepArrows) {
        HIDE_SPRITE(slot);
    }
    HIDE_SPRITE(SLOT_NEW_FILM_SETTING_BUTTON);
    MAKE_ROW_BAR(SLOT_NEW_FILM_WEEKS_FRAME, kValueX, kWeeksY, kWeeksFrameWidth, kFrameHeight);
    HIDE_SPRITE(SLOT_NEW_FILM_WEEKS_FRAME);
    LoadStoreCut(SLOT_NEW_FILM_NEXT, kPageButtons, kNextX, kButtonY, kNextLeft, kNextRight);
    USE_WHITE_TEXT_COLOURS();
    LoadStorePicture(SLOT_NEW_FILM_GO, kGoButton, kGoX, kButtonY);
    HIDE_SPRITE(SLOT_NEW_FILM_GO);
    LoadStorePicture(SLOT_NEW_FILM_CANCEL, kCancelButton, kCancelX, kButtonY);
}

// ---- Steps --------------------------------------------------------------------------------
void SetInstructions(const char* first, const char* second) {
    USE_RED_TEXT_COLOURS();
    UPDATE_SPRITE_TEXT(SLOT_NEW_FILM_INSTRUCTION, first);
    if (second == nullptr) {
        HIDE_SPRITE(SLOT_NEW_FILM_INSTRUCTION2);
        return;
    }
    UPDATE_SPRITE_TEXT(SLOT_NEW_FILM_INSTRUCTION2, second);
    // An earlier step may have hidden this line: the setting step has one instruction and the
    // genre step after it has two.
    SHOW_SPRITE_DISABLED(SLOT_NEW_FILM_INSTRUCTION2);
}

// Text ids in place of strings; a second id of 0 means there is no second line, and the buffer for
// it is then neither filled nor passed on.
void SetInstructionTexts(int32_t first, int32_t second) {
    char one[TEXT_RESULT_SIZE];
    char two[TEXT_RESULT_SIZE];
    PlainText(first, one, sizeof(one));
    if (second != 0) {
        PlainText(second, two, sizeof(two));
    }
    SetInstructions(one, second != 0 ? two : nullptr);
}

// The setting itself is shown unclickable, since it is changed through the button beside it. The
// sequel line is offered at this step only and does take clicks.
void ShowSettingStep() {
    SHOW_SPRITE_DISABLED(SLOT_NEW_FILM_SETTING_LABEL);
    SHOW_SPRITE_DISABLED(SLOT_NEW_FILM_SETTING);
    SHOW_SPRITE(SLOT_NEW_FILM_SETTING_BUTTON);
    if (s_panel.ownsFilm) {
        SHOW_SPRITE(SLOT_NEW_FILM_SEQUEL);
    }
    SetInstructionTexts(kTextSettingStep, 0);
}

void ShowGenreStep() {
    HIDE_SPRITE(SLOT_NEW_FILM_SEQUEL);
    SHOW_SPRITE_DISABLED(SLOT_NEW_FILM_GENRES_LABEL);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        for (int32_t slot :
             {SLOT_NEW_FILM_GENRE_ICONS, SLOT_NEW_FILM_GENRE_FRAMES, SLOT_NEW_FILM_GENRE_NAMES,
              SLOT_NEW_FILM_LEVEL_SQUARES, SLOT_NEW_FILM_LEVEL_WORDS}) {
            // These five are there to be read; a genre's level is changed through its two arrows,
            // which are shown clickable below.
            SHOW_SPRITE_DISABLED(slot + g);
        }
        SHOW_SPRITE(SLOT_NEW_FILM_GENRE_UP + g);
        SHOW_SPRITE(SLOT_NEW_FILM_GENRE_DOWN + g);
    }
    SetInstructionTexts(kTextGenreStep, kTextGenreStep2);
}

// Nothing from the earlier steps is hidden here, so the setting button and the genre arrows keep
// working beside the new arrows.
void ShowGradeStep() {
    for (int32_t slot : {SLOT_NEW_FILM_GRADE_LABEL, SLOT_NEW_FILM_WEEKS_LABEL, SLOT_NEW_FILM_GRADE,
                         SLOT_NEW_FILM_WEEKS, SLOT_NEW_FILM_BUDGET, SLOT_NEW_FILM_BUDGET_LABEL}) {
        SHOW_SPRITE_DISABLED(slot);
    }
    for (int32_t slot : kStepArrows) {
        SHOW_SPRITE(slot);
    }
    SetInstructionTexts(kTextGradeStep, kTextGradeStep2);
}

void ShowReadyStep() {
    // INDEX_NONE means an original film. MakeSequel puts a film index here, and the player is then
    // told that GO starts a sequel.
    if (g_filmPlan.sequelOf == INDEX_NONE) {
        SetInstructionTexts(kTextReadyStep, 0);
    } else {
        SetInstructions(kSequelReady, nullptr);
    }
    if (PLAN_HAS_GENRES()) {
        SHOW_SPRITE(SLOT_NEW_FILM_GO);
    }
    HIDE_SPRITE(SLOT_NEW_FILM_NEXT);
}

// ---- Actions ------------------------------------------------------------------------------
void SetValue(int32_t slot, const char* text) {
    USE_BLACK_TEXT_COLOURS();
    UPDATE_SPRITE_TEXT(slot, text);
}

// The text id picks the wording for what just happened, such as weeks added, weeks removed or
// grade changed; the planned weeks are filled into it.
void SetWeeksText(int32_t textId) {
    char text[TEXT_RESULT_SIZE];
    FORMAT_TEXT(text, sizeof(text), textId, g_filmPlan.plannedWeeks);
    SetValue(SLOT_NEW_FILM_WEEKS, text);
}

// The cap in millions, or "Unlimited" for none (999) or the template's 0
// when asked.
void SetBudgetText(bool wordNoCap) {
    char text[TEXT_RESULT_SIZE];
    const int32_t cap = g_filmPlan.budgetCap;
    // With wordNoCap false the number is printed as it stands, so a cap of 5 reads "$5M". The
    // callers that pass false have just given the plan a cap.
    if (wordNoCap && (cap == INDEX_NONE || cap == 0)) {
        COPY_TEXT_BOUNDED(text, sizeof(text), kUnlimited);
    } else {
        std::snprintf(text, sizeof(text), kCapText, cap);
    }
    SetValue(SLOT_NEW_FILM_BUDGET, text);
}

// The title field's text goes into the plan.
void CommitTitle() {
    // The copy comes before the end of the entry, while the typed text is still there to take. It
    // goes to g_filmPlan.title, the destination named when the entry was begun or resumed.
    COPY_TEXT_ENTRY_TO_DESTINATION();
    END_TEXT_ENTRY();
    USE_BLACK_TEXT_COLOURS();
    // The extra zero byte ends the string even when the title fills the plan's whole field.
    char title[sizeof(g_filmPlan.title) + 1] = {};
    std::memcpy(title, g_filmPlan.title, sizeof(g_filmPlan.title));
    // The finished title is drawn in the text field's own slot, so a later click on it reaches
    // ResumeTitle through ActOnClick.
    SET_SPRITE_TEXT(SLOT_TEXT_FIELD, title);
    ShowTutorialHint();
}

void ResumeTitle() {
    USE_BLACK_TEXT_COLOURS();
    // The plan's title is both the starting text and the destination, so editing goes on from what
    // was last committed.
    RESUME_TEXT_ENTRY(kTitleFieldX, kTitleY, FONT_F, g_filmPlan.title, FILM_TITLE_CAPACITY,
                      g_filmPlan.title, sizeof(g_filmPlan.title));
    ShowTutorialHint();
}

void NextSetting() {
    // Steps forward and wraps round: SETTING_COUNT - 1 goes to 0, and a negative index goes to 0
    // as well.
    const bool last = g_newFilmSetting < 0 || g_newFilmSetting >= SETTING_COUNT - 1;
    g_newFilmSetting = last ? 0 : g_newFilmSetting + 1;
    g_filmPlan.setting = g_newFilmSetting;
    SetValue(SLOT_NEW_FILM_SETTING, g_settingNames[g_newFilmSetting]);
}

// Does no range check of its own; ActOnClick limits the level before calling. The level doubles as
// the number of the icon cell to draw.
void SetGenreLevel(int32_t genre, int32_t level) {
    g_newFilmGenreLevels[genre] = level;
    g_filmPlan.genreLevels[genre] = level;
    SHOW_ICON_CELL(SLOT_NEW_FILM_LEVEL_SQUARES + genre, level);
    SetValue(SLOT_NEW_FILM_LEVEL_WORDS + genre, LevelName(level));
    ShowTutorialHint();
}

// The genre mix of the current film, kept out of sight until the genre step.
void MakeSequel() {
    // The sequel line is shown whenever the player owns a film, even if no valid film is current,
    // so the index is checked again before the record is read.
    if (!IS_FILM_INDEX(g_currentFilm)) {
        return;
    }
    const FilmRecord& film = g_films[g_currentFilm];
    g_filmPlan.sequelOf = g_currentFilm;
    // The length is that of the plan's array, so the film record's array must have the same size.
    std::memcpy(g_filmPlan.genreLevels, film.genreLevels, sizeof(g_filmPlan.genreLevels));
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = g_filmPlan.genreLevels[g];
        SHOW_ICON_CELL(SLOT_NEW_FILM_LEVEL_SQUARES + g, level);
        // The square and the word are hidden again after each update, because the genre rows have
        // not been revealed at this point.
        HIDE_SPRITE(SLOT_NEW_FILM_LEVEL_SQUARES + g);
        SetValue(SLOT_NEW_FILM_LEVEL_WORDS + g, LevelName(level));
        HIDE_SPRITE(SLOT_NEW_FILM_LEVEL_WORDS + g);
        g_newFilmGenreLevels[g] = level;
    }
    // Removes the offer once taken. The step does not change, so the player still presses next to
    // reach the copied mix.
    HIDE_SPRITE(SLOT_NEW_FILM_SEQUEL);
}

void NextStep() {
    if (g_newFilmStep >= NEW_FILM_LAST_STEP) {
        return;
    }
    // The genre step holds until at least one genre is in the plan; a press before that does
    // nothing. The other steps pass freely.
    if (g_newFilmStep != 2 || PLAN_HAS_GENRES()) {
        // Must come before SHOW_NEW_FILM_STEP, which reads the new number to decide what to
        // reveal.
        ++g_newFilmStep;
        SHOW_NEW_FILM_STEP();
        ShowTutorialHint();
    }
}

// A grade step: the new grade's fewest weeks, and its lowest cap unless the
// film has none.
void ChangeGrade(int32_t step, int32_t noneText, int32_t weeksText) {
    // No limit is checked here: the caller makes sure the grade is not already at the end it is
    // moving towards.
    g_filmPlan.grade += step;
    char text[TEXT_RESULT_SIZE];
    if (HasGrade(g_filmPlan.grade)) {
        COPY_TEXT_BOUNDED(text, sizeof(text), g_gradeNames[g_filmPlan.grade]);
    } else {
        PlainText(noneText, text, sizeof(text));
    }
    SetValue(SLOT_NEW_FILM_GRADE, text);
    // Weeks the player had added are dropped. With 12 weeks planned and a new grade that needs 8,
    // the plan goes to 8.
    g_filmPlan.plannedWeeks = MinWeeks(g_filmPlan.grade);
    SetWeeksText(weeksText);
    // INDEX_NONE has to survive a grade change; replacing it with a figure would put a cap on a
    // film that has none.
    if (g_filmPlan.budgetCap != INDEX_NONE) {
        g_filmPlan.budgetCap = MIN_BUDGET_CAP(g_filmPlan.grade);
        SetBudgetText(false);
    }
}

// From no cap the first press gives the grade's lowest cap, and later presses add a step. With a
// lowest cap of 10 and a step of 5, the caps run none, 10, 15.
void BudgetUp() {
    if (g_filmPlan.budgetCap == INDEX_NONE) {
        g_filmPlan.budgetCap = MIN_BUDGET_CAP(g_filmPlan.grade);
    } else {
        ADD_SATURATED(g_filmPlan.budgetCap, BUDGET_CAP_STEP(g_filmPlan.grade));
    }
    SetBudgetText(false);
}

// Below the grade's lowest cap the film has none.
void BudgetDown() {
    const int32_t least = MIN_BUDGET_CAP(g_filmPlan.grade);
    if (g_filmPlan.budgetCap == INDEX_NONE) {
        g_filmPlan.budgetCap = least;
    } else {
        // Widened to 64 bits before the sign changes, so the negation is not done in the narrower
        // type.
        ADD_SATURATED(g_filmPlan.budgetCap,
                      -static_cast<int64_t>(BUDGET_CAP_STEP(g_filmPlan.grade)));
        // With a lowest cap of 10 and a step of 5, a cap of 15 goes to 10 and then to 5, which is
        // below 10 and becomes no cap. Another press starts again at 10, so the arrow cycles.
        if (g_filmPlan.budgetCap < least) {
            g_filmPlan.budgetCap = INDEX_NONE;
        }
    }
    SetBudgetText(true);
}

// The film goes into development; the panel stays, inert, until the player
// leaves it with the back button.
void Go() {
    // Checked again although NextStep already asked: the genre arrows still work after GO appears,
    // so the player can take the last genre out.
    if (!PLAN_HAS_GENRES()) {
        return;
    }
    const int32_t film = CREATE_FILM(0, 1);
    // An index of FILM_LIST_END or above means no film was made, so there is none to report in the
    // news.
    if (film < FILM_LIST_END) {
        POST_NEWS(film, NEWS_NEW_FILM);
    }
    // The panel no longer blocks the rest of the interface, and the back button hidden by the
    // builder returns as the way out.
    g_modalPanel = 0;
    SHOW_SPRITE(SLOT_BACK_BUTTON);
    PLACE_2D_STAFF();
    REFRESH_FILM_BOARDS();
    char text[TEXT_RESULT_SIZE];
    // With every film slot taken nothing was made, and the panel says so.
    PlainText(film < FILM_LIST_END ? kTextInDevelopment : kTextNoFilmSlot, text, sizeof(text));
    SetInstructions(text, nullptr);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_UP + g);
        HIDE_SPRITE(SLOT_NEW_FILM_GENRE_DOWN + g);
    }
    for (int32_t slot : kStepArrows) {
        HIDE_SPRITE(slot);
    }
    // With GO hidden, the same plan cannot be submitted twice. Next is not listed because
    // ShowReadyStep hid it when GO came up.
    for (int32_t slot : {SLOT_NEW_FILM_SETTING_BUTTON, SLOT_NEW_FILM_GO, SLOT_NEW_FILM_CANCEL}) {
        HIDE_SPRITE(slot);
    }
    ShowTutorialHint();
}

// The plan discarded; back to the building map when it is open, else to the lot.
void Cancel() {
    // Plain zeroes, not the starting values; those return when the next build calls
    // RESET_FILM_PLAN.
    std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
    CLOSE_FILM_PLAN_CONTROLS();
    SHOW_DEVELOPMENT_BUTTONS();
    SHOW_STAGE_LINE();
    SHOW_SPRITE(SLOT_BACK_BUTTON);
    HIDE_SPRITE(SLOT_NEW_FILM_TITLE);
    g_modalPanel = 0;
    // Comes last, after the buttons and the modal flag are restored. ActOnClick then reports true
    // so that the handler stops at once.
    LEAVE_FILM_PLAN();
}

// A click's case; true when the panel was left.
bool ActOnClick(int32_t slot) {
    // The two arrow runs are tested before the switch, because a run of slots stands for one
    // action with the genre as its offset: the run's first slot plus 2 is genre 2.
    if (slot >= SLOT_NEW_FILM_GENRE_UP && slot < SLOT_NEW_FILM_GENRE_UP + GENRE_COUNT) {
        const int32_t genre = slot - SLOT_NEW_FILM_GENRE_UP;
        const int32_t level = g_newFilmGenreLevels[genre];
        // A level already at or above the most is kept as it is, not lowered, and the square and
        // word are redrawn either way.
        SetGenreLevel(genre, level < NEW_FILM_MOST_GENRE_LEVEL ? level + 1 : level);
        return false;
    }
    if (slot >= SLOT_NEW_FILM_GENRE_DOWN && slot < SLOT_NEW_FILM_GENRE_DOWN + GENRE_COUNT) {
        const int32_t genre = slot - SLOT_NEW_FILM_GENRE_DOWN;
        const int32_t level = g_newFilmGenreLevels[genre];
        // LEVEL_NONE is the floor; pressing "less" there redraws the same level.
        SetGenreLevel(genre, level > LEVEL_NONE ? level - 1 : level);
        return false;
    }
    switch (slot) {
    case SLOT_NEW_FILM_TITLE:
    case SLOT_TEXT_FIELD:
        ResumeTitle();
        return false;
    case SLOT_NEW_FILM_SETTING_BUTTON:
        NextSetting();
        return false;
    case SLOT_NEW_FILM_SEQUEL:
        MakeSequel();
        return false;
    case SLOT_NEW_FILM_NEXT:
        NextStep();
        return false;
    case SLOT_NEW_FILM_WEEKS_UP:
        // Weeks have no upper limit of the panel's own, unlike the way down, which stops at the
        // grade's fewest weeks.
        ADD_SATURATED(g_filmPlan.plannedWeeks, 1);
        SetWeeksText(kTextWeeksUp);
        return false;
    case SLOT_NEW_FILM_WEEKS_DOWN:
        if (g_filmPlan.plannedWeeks > MinWeeks(g_filmPlan.grade)) {
            --g_filmPlan.plannedWeeks;
        }
        SetWeeksText(kTextWeeksDown);
        return false;
    case SLOT_NEW_FILM_GRADE_UP:
        if (g_filmPlan.grade < GRADE_A) {
            ChangeGrade(1, kTextGradeUpNone, kTextGradeUpWeeks);
        }
        return false;
    case SLOT_NEW_FILM_GRADE_DOWN:
        if (g_filmPlan.grade > GRADE_Z) {
            ChangeGrade(-1, kTextGradeDownNone, kTextGradeDownWeeks);
        }
        return false;
    case SLOT_NEW_FILM_BUDGET_UP:
        BudgetUp();
        return false;
    case SLOT_NEW_FILM_BUDGET_DOWN:
        BudgetDown();
        return false;
    case SLOT_NEW_FILM_GO:
        Go();
        return false;
    case SLOT_NEW_FILM_CANCEL:
        Cancel();
        return true;
    default:
        return false;
    }
}

}  // namespace

// Zeroes the plan, then sets the fields whose starting value is not 0; no director, no
// screenwriter and no earlier film are written as INDEX_NONE. The panel's twin of the genre levels
// is not touched here, so the builder clears it separately.
void RESET_FILM_PLAN() {
    std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
    g_filmPlan.setting = NEW_FILM_FIRST_SETTING;
    g_newFilmSetting = NEW_FILM_FIRST_SETTING;
    g_filmPlan.director = INDEX_NONE;
    g_filmPlan.screenwriter = INDEX_NONE;
    g_filmPlan.grade = NEW_FILM_FIRST_GRADE;
    g_filmPlan.sequelOf = INDEX_NONE;
}

void BUILD_NEW_FILM_SCREEN() {
    // Drawing depends on the order below: the owned films are counted before DrawValues decides on
    // the sequel line, and the plan is reset before its setting and grade are looked up.
    s_panel = {};
    g_newFilmStep = 0;
    s_panel.ownsFilm = COUNT_FILMS_OF(0) > 0;
    g_newFilmPanelOpen = 1;
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, DEVELOPMENT_BACKGROUND_FILE);
    // OPEN_SCREEN has already saved the previous handler, so CLOSE_SCREEN can put it back. Until
    // this line that old handler is still the current one.
    SET_MESSAGE_HANDLER(HANDLE_NEW_FILM_INPUT);
    DRAW_HUD();
    RESET_FILM_PLAN();
    g_filmPlan.grade = NEW_FILM_FIRST_GRADE;
    // RESET_FILM_PLAN leaves the weeks at 0, so they are raised to the first grade's minimum
    // before DrawValues prints them.
    g_filmPlan.plannedWeeks = g_gradeMinWeeks[NEW_FILM_FIRST_GRADE];
    DrawLabels();
    DrawValues();
    DrawGenreRows();
    DrawControls();
    // Brings the twin in line with the plan's zeroed levels; otherwise the first arrow click would
    // count on from the previous film's mix.
    for (int32_t& level : g_newFilmGenreLevels) {
        level = 0;
    }
    g_modalPanel = 1;
    // Must follow DRAW_HUD, which draws the back button. While the panel is modal, cancel is the
    // way out, and Go or Cancel shows the button again.
    HIDE_SPRITE(SLOT_BACK_BUTTON);
    char first[TEXT_RESULT_SIZE];
    PlainText(kTextFirstTitle, first, sizeof(first));
    USE_BLACK_TEXT_COLOURS();
    // The title step begins with the field already open on a suggested title. What is typed
    // reaches the plan when CommitTitle copies it.
    BEGIN_TEXT_ENTRY(kTitleFieldX, kTitleY, FONT_F, first, FILM_TITLE_CAPACITY, g_filmPlan.title,
                     sizeof(g_filmPlan.title));
}

void HANDLE_NEW_FILM_INPUT(int32_t message) {
    HANDLE_TOP_BAR_INPUT();
    // After GO the top bar works again, and its buttons may open another screen.
    if (g_messageHandler != HANDLE_NEW_FILM_INPUT) {
        // Another screen now owns the input, so this message must not also be treated as a click
        // on the panel.
        return;
    }
    if (message == WM_MOUSEMOVE) {
        const int32_t slot = HIT_TEST_SLOT_RANGE(kFirstHoverSlot, kLastHitSlot);
        // The remembered slot is passed by address, so the helper can compare it with the slot now
        // under the mouse and update it.
        HOVER_PLAN_SLOT(&s_panel.hoverSlot, slot);
        if (slot == SLOT_NEW_FILM_GO || slot == SLOT_NEW_FILM_CANCEL) {
            SHOW_HAND_CURSOR(g_handCursor);
        }
        if (g_weekReportTour != 0) {
            HANDLE_REPORT_INPUT(message);
        }
    } else if (message == WM_LBUTTONDOWN) {
        if (g_textEntryActive != 0) {
            // The click only commits the title.
            CommitTitle();
            // The whole click is used up, wherever it landed. Pressing next while typing only
            // closes the field, and a second press moves to the setting step.
            return;
        }
        if (ActOnClick(HIT_TEST_SLOT_RANGE(kFirstClickSlot, kLastHitSlot))) {
            // Cancel has left the panel, so neither the weekly report nor the global input
            // handling should see this click.
            return;
        }
        if (g_weekReportTour != 0) {
            HANDLE_REPORT_INPUT(message);
        }
    }
    // Also reached by messages other than a mouse move or left press, such as keys, which the
    // panel does not handle itself.
    HANDLE_GLOBAL_INPUT();
}

// Reveals one step's sprites and assumes the earlier steps were shown before it, so the number
// must not skip ahead. Step 0 falls to the default because the builder draws it.
void SHOW_NEW_FILM_STEP() {
    switch (g_newFilmStep) {
    case 1:
        ShowSettingStep();
        return;
    case 2:
        ShowGenreStep();
        return;
    case 3:
        ShowGradeStep();
        return;
    case NEW_FILM_LAST_STEP:
        ShowReadyStep();
        return;
    default:
        return;
    }
}
