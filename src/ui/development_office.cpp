/*
 * Runs the office screen of the current film while its script is developed: a sheet of labels and
 * values, genre strips, and the buttons that fire, edit, scrap or finish. Building loads the
 * sprites, many of them hidden, and the show functions then reveal what the film's state calls
 * for. A click is hit-tested to a slot, changes the film record, and the sheet or the buttons are
 * redrawn from that record. The title passes through the shared text entry, with g_filmPlan.title
 * as its starting copy. The set-up cases edit g_filmPlan, not the film.
 */
#include "ui/development_office.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/hiring.h"
#include "game/money_text.h"
#include "game/news.h"
#include "game/release_economics.h"
#include "game/reviews.h"
#include "game/tables.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "media/bitmap_font.h"
#include "platform/win/win32.h"
#include "ui/confirm_dialog.h"
#include "ui/film_plan_screen.h"
#include "ui/global_input.h"
#include "ui/hints.h"
#include "ui/hire_lists.h"
#include "ui/modes.h"
#include "ui/new_film_panel.h"
#include "ui/screen_refresh.h"
#include "ui/screen_widgets.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

// ---- Layout -------------------------------------------------------------------------------
constexpr float kLabelRight = 370.0f;  // labels end here
constexpr float kValueX = 360.0f;      // values start here
constexpr float kTitleFieldX = 361.0f;
constexpr float kTitleY = 210.0f;
constexpr float kSettingY = 290.0f;
constexpr float kFirstGenreY = 310.0f;
constexpr float kRowStep = 20.0f;
constexpr float kGradeY = 450.0f;
constexpr float kWeeksY = 470.0f;
constexpr float kGenresLabelRight = 347.0f;
constexpr float kGenreIconX = 336.0f;
constexpr float kGenreFrameWidth = 260.0f;
constexpr float kSquareX = 493.0f;
constexpr float kStripX = 530.0f;
constexpr float kScriptLabelX = 400.0f;
constexpr float kScriptGradeX = 551.0f;
constexpr float kShortFrameWidth = 178.0f;
constexpr float kFrameHeight = 18.0f;
constexpr float kFireX = 550.0f;
constexpr float kFireDirectorY = 220.0f;
constexpr float kFireWriterY = 250.0f;
constexpr float kFinishX = 200.0f;
constexpr float kRightButtonX = 420.0f;
constexpr float kButtonRowY = 530.0f;
constexpr float kLowButtonY = 565.0f;
constexpr float kStageLineX = 270.0f;
constexpr float kHelpX = 310.0f;
constexpr float kGoX = 310.0f;
constexpr float kContinueX = 484.0f;
constexpr float kUpArrowX = 510.0f;
constexpr float kGenreDownArrowX = 460.0f;
constexpr float kDownArrowX = 485.0f;
// Five cells of 18 give the 90-pixel width of both strips, and the progress strip's height of 36
// is two such rows. A change of cell size must go along with those pictures.
constexpr int32_t kCell = 18;
constexpr int32_t kStripCells = 5;

constexpr char kSequelLabel[] = "Sequel :";
constexpr char kProgressLabel[] = "Progress";
constexpr char kOverBudget[] = " (Over)";
constexpr char kCapSuffix[] = " ($%dM)";
constexpr char kCapText[] = "$%dM";
constexpr int64_t kDollarsPerMillion = 1000000;

// ---- Texts --------------------------------------------------------------------------------
constexpr int32_t kTextTitleLabel = 69;
constexpr int32_t kTextGenresLabel = 74;
constexpr int32_t kTextScriptLabel = 76;
constexpr int32_t kTextHelp = 91;
constexpr int32_t kTextWeeksUp = 92;
constexpr int32_t kTextWeeksDown = 93;
constexpr int32_t kTextGradeUpNone = 94;
constexpr int32_t kTextGradeUpWeeks = 95;
constexpr int32_t kTextGradeDownNone = 96;
constexpr int32_t kTextGradeDownWeeks = 97;
constexpr int32_t kTextFinished = 98;
constexpr int32_t kTextStage = 439;
constexpr int32_t kTextDevelopmentWeeks = 506;
constexpr int32_t kTextNoFilmSlot = 675;

// The refusal composer's reasons of this screen's notices.
constexpr int32_t kNoticeScrapped = 0;
constexpr int32_t kNoticeDirectorFired = 1;
constexpr int32_t kNoticeWriterFired = 2;
constexpr int32_t kNoticeEdited = 3;

// The texts of a value: when the builder finds nothing to show, when the
// redraw does, and the set-up's words at its start and at its cancel (0:
// the set-up leaves the value alone).
struct ValueTexts {
    // For the age and weeks rows this and the next text are templates that take the number, not
    // words for a missing value.
    int32_t built;
    int32_t redrawn;
    int32_t setUp;
    int32_t cancelled;
};

// The sheet's rows of a label and a value, in slot order; the builder draws
// them, the redraw, the set-up and its cancel rewrite the values.
struct SheetRow {
    int32_t labelSlot;
    int32_t labelText;  // 0: the title's label, which depends on the film
    // The height also decides when SHOW_DEVELOPMENT_PANEL rewrites the row: above the genre rows
    // (y below 310) in its first pass, below them in its second. A row at exactly 310 would be in
    // neither.
    float y;
    int32_t valueSlot;  // 0: the row's value is the title field
    ValueTexts texts;
};

// The budget row has no built or redrawn text because BudgetText makes its words without one. The
// title and setting rows have 0 as their set-up and cancelled texts, so those loops pass over
// them; for the title that matters, as it has no value slot to write to.
constexpr SheetRow kSheetRows[] = {
    {SLOT_OFFICE_TITLE_LABEL, 0, kTitleY, 0, {0, 0, 0, 0}},
    {SLOT_OFFICE_DIRECTOR_LABEL, 70, 230.0f, SLOT_OFFICE_DIRECTOR, {80, 430, 422, 99}},
    {SLOT_OFFICE_WRITER_LABEL, 71, 250.0f, SLOT_OFFICE_WRITER, {81, 431, 423, 100}},
    {SLOT_OFFICE_AGE_LABEL, 72, 270.0f, SLOT_OFFICE_AGE, {82, 432, 424, 101}},
    {SLOT_OFFICE_SETTING_LABEL, 73, kSettingY, SLOT_OFFICE_SETTING, {84, 434, 0, 0}},
    {SLOT_OFFICE_WEEKS_LABEL, 77, kWeeksY, SLOT_OFFICE_WEEKS, {87, 435, 425, 102}},
    {SLOT_OFFICE_GRADE_LABEL, 75, kGradeY, SLOT_OFFICE_GRADE, {85, 437, 426, 103}},
    {SLOT_OFFICE_BUDGET_LABEL, 78, 490.0f, SLOT_OFFICE_BUDGET, {0, 0, 427, 104}},
};
// The grade the script supports, on the grade's row.
constexpr ValueTexts kScriptGradeTexts = {86, 438, 0, 0};

// The set-up controls besides the genre arrows, and the development buttons.
constexpr int32_t kSetUpControls[] = {
    SLOT_OFFICE_CONTINUE,   SLOT_OFFICE_WEEKS_UP, SLOT_OFFICE_WEEKS_DOWN, SLOT_OFFICE_GRADE_UP,
    SLOT_OFFICE_GRADE_DOWN, SLOT_OFFICE_GO,       SLOT_OFFICE_CANCEL};
// HIDE_DEVELOPMENT_BUTTONS works from this list, and SHOW_DEVELOPMENT_BUTTONS relies on it to
// clear the old state. A button left out of it would stay on screen once shown.
constexpr int32_t kDevelopmentButtons[] = {SLOT_OFFICE_FIRE_DIRECTOR, SLOT_OFFICE_FIRE_WRITER,
                                           SLOT_OFFICE_FINISH, SLOT_OFFICE_EDIT, SLOT_OFFICE_SCRAP};

// The handler's hit ranges: the hover from the set-up's first control, the
// clicks from the genre names, both up to the title field.
constexpr int32_t kFirstHoverSlot = SLOT_OFFICE_CONTINUE;
// The click range takes in the genre names, which have no case in ActOnClick and so do nothing. A
// new control needs a slot inside these bounds, or its clicks and hover are not found.
constexpr int32_t kFirstClickSlot = SLOT_OFFICE_GENRE_NAMES;
constexpr int32_t kLastHitSlot = SLOT_TEXT_FIELD;

// ---- Pictures -----------------------------------------------------------------------------
constexpr StorePicture kFireButton = {FIRE_BUTTON_FILE, 64, 26};
constexpr StorePicture kFinishButton = {FINISH_SCRIPT_BUTTON_FILE, 134, 26};
constexpr StorePicture kScrapButton = {SCRAP_SCRIPT_BUTTON_FILE, 134, 26};
constexpr StorePicture kEditButton = {EDIT_SCRIPT_BUTTON_FILE, 134, 26};
constexpr StorePicture kContinueButton = {ROUND_NEXT_BUTTON_FILE, 18, 18};
constexpr StorePicture kArrows = {STEP_ARROWS_FILE, 72, 18};
constexpr StorePicture kGoButton = {GO_BUTTON_FILE, 64, 26};
constexpr StorePicture kCancelButton = {CANCEL_BUTTON_FILE, 102, 26};
constexpr StorePicture kLevelStrip = {NUMBER_SQUARES_FILE, 90, 18};
constexpr StorePicture kProgressStrip = {PROGRESS_STRIP_FILE, 90, 36};
constexpr int32_t kFinishShownWidth = 130;  // the label lies inside the first 130 columns
constexpr int32_t kArrowUpLeft = 36;        // the arrows' "more" cell
constexpr int32_t kArrowDownLeft = 0;       // and their "less" cell

// The screen's own state: the slot drawn in the hover colours, 0 for none.
struct OfficeState {
    int32_t hoverSlot;
};
OfficeState s_office = {};

// Loads a cut of the full texture height, from left to left + width. The arrows use it with left
// 36 or 0 and width 18, so one 72-pixel picture serves both directions. The slot is loaded and
// placed at build time, and a later SHOW_SPRITE is enough to bring it up.
void LoadHiddenCut(int32_t slot, const StorePicture& picture, float x, float y, int32_t left,
                   int32_t width) {
    LOAD_STORE_CUT(slot, picture, x, y, left, 0, left + width, picture.textureHeight);
    HIDE_SPRITE(slot);
}

void LoadHiddenPicture(int32_t slot, const StorePicture& picture, float x, float y) {
    LoadHiddenCut(slot, picture, x, y, 0, picture.textureWidth);
}

// ---- The film's values --------------------------------------------------------------------
FilmRecord* CurrentFilm() {
    // Returns null when no valid film is current, so callers check before use. It does not look at
    // the owner: a rival's film comes back too, and functions meant for the player's films test
    // IsPlayersFilm as well.
    return IS_FILM_INDEX(g_currentFilm) ? &g_films[g_currentFilm] : nullptr;
}

bool IsPlayersFilm(const FilmRecord* film) {
    return film != nullptr && film->owner == 0;
}

void PlainText(int32_t id, char* out, size_t outSize) {
    FORMAT_PLAIN_TEXT(out, outSize, id);
}

// The person's name, or the text for nobody. With playersOnly, a rival's
// film shows nobody.
void RoleText(const FilmRecord& film, int32_t person, bool playersOnly, int32_t noneText, char* out,
              size_t outSize) {
    const PersonRecord* record = PERSON_OR_NONE(person);
    if (record == nullptr || (playersOnly && film.owner != 0)) {
        PlainText(noneText, out, outSize);
        return;
    }
    // The stored name may fill its whole array with no terminator, so it is copied into a zeroed
    // buffer one byte longer before it is treated as a string.
    char name[sizeof(record->name) + 1] = {};
    std::memcpy(name, record->name, sizeof(record->name));
    COPY_TEXT_BOUNDED(out, outSize, name);
}

// Both ends are tested because a film without a grade holds a value outside the range, and the
// grade is used as an index into g_gradeNames.
bool HasGrade(const FilmRecord& film) {
    return film.grade >= GRADE_Z && film.grade <= GRADE_A;
}

// The money spent before release, with the cap's mark while a cap is set:
// " (Over)" past it, else the cap in millions.
void BudgetText(const FilmRecord& film, char* out, size_t outSize) {
    FORMAT_MONEY(film.preReleaseSpend, out, outSize);
    // A cap of 0 or less, or from INDEX_NONE up, means that no cap is set, and the plain amount is
    // left as it is.
    if (film.budgetCap <= 0 || film.budgetCap >= INDEX_NONE) {
        return;
    }
    char suffix[32];
    // The spend is in dollars and the cap in millions, so the product is taken in 64 bits: a cap
    // of 3000 would already pass the 32-bit range. With a cap of 5, a spend of 5000000 still gets
    // " ($5M)" and 5000001 gets " (Over)".
    if (static_cast<int64_t>(film.preReleaseSpend) >
        static_cast<int64_t>(film.budgetCap) * kDollarsPerMillion) {
        COPY_TEXT_BOUNDED(suffix, sizeof(suffix), kOverBudget);
    } else {
        std::snprintf(suffix, sizeof(suffix), kCapSuffix, film.budgetCap);
    }
    const size_t used = std::strlen(out);
    // The mark is added only if there is room for at least one character and the terminator;
    // otherwise the amount stands alone.
    if (used + 1 < outSize) {
        COPY_TEXT_BOUNDED(out + used, outSize - used, suffix);
    }
}

// A value of the sheet as the builder (built) or the redraw words it.
void ValueText(const FilmRecord& film, int32_t slot, const ValueTexts& texts, bool built, char* out,
               size_t outSize) {
    const int32_t none = built ? texts.built : texts.redrawn;
    switch (slot) {
    case SLOT_OFFICE_DIRECTOR:
        RoleText(film, film.director, !built, none, out, outSize);
        return;
    case SLOT_OFFICE_WRITER:
        RoleText(film, film.screenwriter, !built, none, out, outSize);
        return;
    case SLOT_OFFICE_AGE:
        // The id in none is used here as the template for the number, so a week count of 0 is
        // still written through it.
        FORMAT_TEXT(out, outSize, none, film.ageWeeks);
        return;
    case SLOT_OFFICE_SETTING:
        if (film.setting >= 0 && film.setting < SETTING_COUNT) {
            COPY_TEXT_BOUNDED(out, outSize, g_settingNames[film.setting]);
        } else {
            PlainText(none, out, outSize);
        }
        return;
    case SLOT_OFFICE_WEEKS:
        FORMAT_TEXT(out, outSize, none, film.plannedWeeks);
        return;
    case SLOT_OFFICE_GRADE:
        if (HasGrade(film)) {
            COPY_TEXT_BOUNDED(out, outSize, g_gradeNames[film.grade]);
        } else {
            PlainText(none, out, outSize);
        }
        return;
    case SLOT_OFFICE_BUDGET:
        BudgetText(film, out, outSize);
        return;
    default:
        COPY_TEXT_BOUNDED(out, outSize, " ");
        return;
    }
}

// The letter of the grade the current film's script supports, for a film
// with a grade.
void ScriptGradeText(const FilmRecord& film, bool built, char* out, size_t outSize) {
    // SCRIPT_GRADE is asked about g_currentFilm, not about the film passed in, so this must be
    // called with the current film's record. The result is tested again before it indexes
    // g_gradeNames, since the script may support no grade.
    const int32_t grade = HasGrade(film) ? SCRIPT_GRADE(g_currentFilm) : INDEX_NONE;
    if (grade < GRADE_Z || grade > GRADE_A) {
        PlainText(built ? kScriptGradeTexts.built : kScriptGradeTexts.redrawn, out, outSize);
        return;
    }
    COPY_TEXT_BOUNDED(out, outSize, g_gradeNames[grade]);
}

void TitleLabelText(const FilmRecord& film, char* out, size_t outSize) {
    if (film.sequelOf != INDEX_NONE) {
        COPY_TEXT_BOUNDED(out, outSize, kSequelLabel);
    } else {
        PlainText(kTextTitleLabel, out, outSize);
    }
}

// The source has to be an array of exactly the film title's size, which the parameter type
// enforces. Going through a zeroed buffer one byte longer ends a title that fills its whole array,
// and the bounded copy then cuts it to the target's size.
void CopyTitle(char* to, size_t toSize, const char (&from)[sizeof(FilmRecord::title)]) {
    char title[sizeof(from) + 1] = {};
    std::memcpy(title, from, sizeof(from));
    COPY_TEXT_BOUNDED(to, toSize, title);
}

float GenreY(int32_t genre) {
    return kFirstGenreY + kRowStep * static_cast<float>(genre);
}

// The planned level as the strip of squares can show it.
int32_t StripLevel(const FilmRecord& film, int32_t genre) {
    const int32_t level = film.genreLevels[genre];
    if (level < 0) {
        return 0;
    }
    return level > kStripCells ? kStripCells : level;
}

// The progress strip's first cut: as many cells as whole units of
// progress, from the lower row once the planned level is reached.
void LoadProgressStrip(const FilmRecord& film, int32_t genre) {
    const float achieved = film.genreAchieved[genre];
    // Progress below one whole unit counts as 0, which gives an empty cut; ShowStrips hides the
    // strip in that case.
    const int32_t whole = achieved >= 1.0f ? TRUNCATE_TO_INT32(achieved) : 0;
    // The lower row is used while the whole units equal the planned level. With a plan of 3,
    // progress 3.7 gives 3 cells from the lower row, but 4.0 gives 4 cells from the upper one
    // again. The comparison is made before the limit of 5 cells, so a higher plan is still matched
    // by its true number.
    const int32_t top = whole == film.genreLevels[genre] ? kCell : 0;
    // Past the plan's top level the strip stays whole.
    const int32_t cells = whole > kStripCells ? kStripCells : whole;
    LOAD_STORE_CUT(SLOT_OFFICE_PROGRESS_STRIPS + genre, kProgressStrip, kStripX, GenreY(genre), 0,
                   top, cells * kCell, top + kCell);
}

// The strips of each genre: the planned level from level 1 up, the
// progress from one whole unit up.
void ShowStrips(const FilmRecord& film) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        if (film.genreAchieved[g] >= 1.0f) {
            SHOW_SPRITE(SLOT_OFFICE_PROGRESS_STRIPS + g);
        } else {
            HIDE_SPRITE(SLOT_OFFICE_PROGRESS_STRIPS + g);
        }
        if (film.genreLevels[g] >= 1) {
            SHOW_SPRITE(SLOT_OFFICE_LEVEL_STRIPS + g);
        } else {
            HIDE_SPRITE(SLOT_OFFICE_LEVEL_STRIPS + g);
        }
    }
}

// ---- Building -----------------------------------------------------------------------------
void DrawLabel(int32_t slot, float x, float y, const char* text, int32_t align) {
    DRAW_SPRITE_TEXT(slot, x, y, FONT_F, text, align);
    DISABLE_SPRITE(slot);
}

void DrawLabels(const FilmRecord& film) {
    USE_RED_TEXT_COLOURS();
    char text[TEXT_RESULT_SIZE];
    for (const SheetRow& row : kSheetRows) {
        // The title's label is worded by the film: a sequel gets its own label, any other film the
        // common text.
        if (row.labelText == 0) {
            TitleLabelText(film, text, sizeof(text));
        } else {
            PlainText(row.labelText, text, sizeof(text));
        }
        DrawLabel(row.labelSlot, kLabelRight, row.y, text, ALIGN_RIGHT);
    }
    PlainText(kTextGenresLabel, text, sizeof(text));
    DrawLabel(SLOT_OFFICE_GENRES_LABEL, kGenresLabelRight, kFirstGenreY, text, ALIGN_RIGHT);
    PlainText(kTextScriptLabel, text, sizeof(text));
    DrawLabel(SLOT_OFFICE_SCRIPT_LABEL, kScriptLabelX, kGradeY, text, ALIGN_LEFT);
    DrawLabel(SLOT_OFFICE_PROGRESS_LABEL, kStripX, kSettingY, kProgressLabel, ALIGN_LEFT);
    // The stage line starts as a blank, so that its slot exists for SetStageLine to fill later.
    DRAW_SPRITE_TEXT(SLOT_OFFICE_STAGE_LINE, kStageLineX, kButtonRowY, FONT_F, " ", ALIGN_CENTRE);
    PlainText(kTextHelp, text, sizeof(text));
    DRAW_SPRITE_TEXT(SLOT_OFFICE_HELP, kHelpX, kButtonRowY, FONT_F, text, ALIGN_LEFT);
    HIDE_SPRITE(SLOT_OFFICE_HELP);
}

void DrawValues(const FilmRecord& film) {
    USE_BLACK_TEXT_COLOURS();
    char text[TEXT_RESULT_SIZE];
    for (const SheetRow& row : kSheetRows) {
        if (row.valueSlot != 0) {
            ValueText(film, row.valueSlot, row.texts, true, text, sizeof(text));
            DRAW_PLAIN_SPRITE_TEXT(row.valueSlot, kValueX, row.y, FONT_F, text, ALIGN_LEFT);
        }
    }
    ScriptGradeText(film, true, text, sizeof(text));
    DRAW_PLAIN_SPRITE_TEXT(SLOT_OFFICE_SCRIPT_GRADE, kScriptGradeX, kGradeY, FONT_F, text,
                           ALIGN_LEFT);
    CopyTitle(text, sizeof(text), film.title);
    // An empty title is drawn as a single space, here and in the redraw, so the slot is still
    // given some text.
    DRAW_PLAIN_SPRITE_TEXT(SLOT_OFFICE_TITLE, kValueX, kTitleY, FONT_F, text[0] ? text : " ",
                           ALIGN_LEFT);
}

void DrawGenreRows(const FilmRecord& film) {
    USE_BLACK_TEXT_COLOURS();
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const float y = GenreY(g);
        char icon[TEXT_RESULT_SIZE];
        GENRE_ICON_FILE(g, icon, sizeof(icon));
        const StorePicture genreIcon = {icon, kCell, kCell};
        LOAD_STORE_CUT(SLOT_OFFICE_GENRE_ICONS + g, genreIcon, kGenreIconX, y, 0, 0, kCell, kCell);
        MAKE_ROW_BAR(SLOT_OFFICE_GENRE_FRAMES + g, kValueX, y, kGenreFrameWidth, kFrameHeight);
        DRAW_PLAIN_SPRITE_TEXT(SLOT_OFFICE_GENRE_NAMES + g, kValueX, y, FONT_F, g_genreNames[g],
                               ALIGN_LEFT);
        // The square and the strip both take their level from StripLevel, so the number shown and
        // the cells beside it agree even for a level outside 0..5.
        SHOW_NUMBER_SQUARE(SLOT_OFFICE_LEVEL_SQUARES + g, StripLevel(film, g), kSquareX, y);
        LOAD_STORE_CUT(SLOT_OFFICE_LEVEL_STRIPS + g, kLevelStrip, kStripX, y, 0, 0,
                       kCell * StripLevel(film, g), kCell);
        LoadProgressStrip(film, g);
        // Both strips are hidden after loading, whatever their level; the builder calls ShowStrips
        // afterwards to bring up those with something to show.
        HIDE_SPRITE(SLOT_OFFICE_LEVEL_STRIPS + g);
        HIDE_SPRITE(SLOT_OFFICE_PROGRESS_STRIPS + g);
    }
    MAKE_ROW_BAR(SLOT_OFFICE_GRADE_FRAME, kValueX, kGradeY, kShortFrameWidth, kFrameHeight);
    MAKE_ROW_BAR(SLOT_OFFICE_WEEKS_FRAME, kValueX, kWeeksY, kShortFrameWidth, kFrameHeight);
}

void DrawButtons() {
    LoadHiddenPicture(SLOT_OFFICE_FIRE_DIRECTOR, kFireButton, kFireX, kFireDirectorY);
    LoadHiddenPicture(SLOT_OFFICE_FIRE_WRITER, kFireButton, kFireX, kFireWriterY);
    LoadHiddenCut(SLOT_OFFICE_FINISH, kFinishButton, kFinishX, kButtonRowY, 0, kFinishShownWidth);
    LoadHiddenPicture(SLOT_OFFICE_SCRAP, kScrapButton, kRightButtonX, kButtonRowY);
    LoadHiddenPicture(SLOT_OFFICE_EDIT, kEditButton, kRightButtonX, kLowButtonY);
}

// The set-up controls, all hidden: nothing in the office shows them.
void DrawSetUpControls() {
    LoadHiddenPicture(SLOT_OFFICE_CONTINUE, kContinueButton, kContinueX, kSettingY);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        LoadHiddenCut(SLOT_OFFICE_GENRE_UP + g, kArrows, kUpArrowX, GenreY(g), kArrowUpLeft, kCell);
        LoadHiddenCut(SLOT_OFFICE_GENRE_DOWN + g, kArrows, kGenreDownArrowX, GenreY(g),
                      kArrowDownLeft, kCell);
    }
    LoadHiddenCut(SLOT_OFFICE_GRADE_UP, kArrows, kUpArrowX, kGradeY, kArrowUpLeft, kCell);
    LoadHiddenCut(SLOT_OFFICE_GRADE_DOWN, kArrows, kDownArrowX, kGradeY, kArrowDownLeft, kCell);
    LoadHiddenCut(SLOT_OFFICE_WEEKS_UP, kArrows, kUpArrowX, kWeeksY, kArrowUpLeft, kCell);
    LoadHiddenCut(SLOT_OFFICE_WEEKS_DOWN, kArrows, kDownArrowX, kWeeksY, kArrowDownLeft, kCell);
    USE_WHITE_TEXT_COLOURS();
    LoadHiddenPicture(SLOT_OFFICE_GO, kGoButton, kGoX, kLowButtonY);
    LoadHiddenPicture(SLOT_OFFICE_CANCEL, kCancelButton, kRightButtonX, kLowButtonY);
}

// The title in the text field without a caret, taken from the film; the
// plan's title holds the copy the field starts from.
void SetTitleField(FilmRecord& film) {
    // Beginning the entry hands over the film's own title as the destination, and that is where
    // CommitTitle's copy lands. Ending it at once leaves the text displayed but not being edited,
    // until a click on it calls ResumeTitle.
    CopyTitle(g_filmPlan.title, sizeof(g_filmPlan.title), film.title);
    USE_BLACK_TEXT_COLOURS();
    BEGIN_TEXT_ENTRY(kTitleFieldX, kTitleY, FONT_F, g_filmPlan.title, FILM_TITLE_CAPACITY,
                     film.title, sizeof(film.title));
    END_TEXT_ENTRY();
}

// ---- Actions ------------------------------------------------------------------------------
void ShowTutorialHint() {
    if (g_options.tutorial != 0) {
        SHOW_HINT(SCREEN_IN_DEVELOPMENT_OFFICE);
    }
}

// Every genre's progress above 0 loses the given part of itself.
void CutProgress(FilmRecord& film, float divisor) {
    for (float& achieved : film.genreAchieved) {
        if (achieved > 0.0f) {
            achieved -= achieved / divisor;
        }
    }
}

void ShowNotice(int32_t reason) {
    // The reason has to be stored before the message is shown, as it is handed over through this
    // global and not as an argument. FireRole passes the person the same way in g_refusalPerson.
    g_refusalReason = reason;
    SHOW_REFUSAL_MESSAGE(SCREEN_IN_DEVELOPMENT_OFFICE);
}

// The film loses its director or screenwriter, who is free again with a
// higher fee (a director is also marked as fired), and the script loses a
// part of its progress.
void FireRole(FilmRecord& film, int32_t FilmRecord::*role, int32_t reason, int32_t feeRise,
              bool markFired, float divisor) {
    const int32_t person = film.*role;
    // With nobody in the role the whole action is dropped, so the script loses no progress and no
    // notice appears.
    if (PERSON_OR_NONE(person) == nullptr) {
        return;
    }
    PersonRecord& fired = g_people[person];
    if (markFired) {
        fired.fired = 1;
    }
    fired.status = STATUS_FREE;
    ADD_SATURATED(fired.fee, feeRise);
    // The role is emptied and the progress cut before the redraws, which read the film: the name
    // gives way to the text for nobody, and the fire button of this role stays hidden.
    film.*role = INDEX_NONE;
    CutProgress(film, divisor);
    SHOW_DEVELOPMENT_PANEL();
    SHOW_DEVELOPMENT_BUTTONS();
    g_refusalPerson = person;
    ShowNotice(reason);
    ShowTutorialHint();
}

// Progress above the plan loses a quarter, below it gains a quarter.
void EditScript(FilmRecord& film) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        float& achieved = film.genreAchieved[g];
        const float level = static_cast<float>(film.genreLevels[g]);
        if (achieved <= 0.0f) {
            continue;
        }
        if (achieved > level) {
            achieved -= achieved / 4.0f;
        } else if (achieved < level) {
            achieved += achieved / 4.0f;
        }
    }
    SHOW_DEVELOPMENT_PANEL();
    SHOW_DEVELOPMENT_BUTTONS();
    ShowNotice(kNoticeEdited);
    // The cost goes to this week's development outgoings, not to preReleaseSpend, from which the
    // budget row is worded; the edit itself therefore leaves that row's amount as it was.
    ADD_SATURATED(film.outgoingsThisWeek[COST_DEVELOPMENT], SCRIPT_EDIT_COST);
}

// Clears the progress of every genre but keeps the planned levels and both people, so the buttons
// shown afterwards are the same and work on the script can start over.
void ScrapScript(FilmRecord& film) {
    for (float& achieved : film.genreAchieved) {
        achieved = 0.0f;
    }
    SHOW_DEVELOPMENT_PANEL();
    SHOW_DEVELOPMENT_BUTTONS();
    ShowNotice(kNoticeScrapped);
}

void SetStageLine(int32_t textId, int32_t stage) {
    char text[TEXT_RESULT_SIZE];
    FORMAT_TEXT(text, sizeof(text), textId, g_stageNames[stage]);
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_STAGE_LINE, text);
    // Centring comes after the text is set, because the position depends on the width of the new
    // words. The stage is used directly as an index, so callers must pass a valid one:
    // SHOW_STAGE_LINE checks its range and FinishScript passes a constant.
    MOVE_SPRITE_CENTRED(SLOT_OFFICE_STAGE_LINE, kStageLineX);
    SHOW_SPRITE(SLOT_OFFICE_STAGE_LINE);
}

void FinishScript(FilmRecord& film) {
    // The stage changes before the buttons are redrawn: SHOW_DEVELOPMENT_BUTTONS reads it and,
    // outside development, leaves all five hidden. The condition that both roles are filled is
    // kept there too, in the showing of the finish button, not here.
    film.stage = STAGE_IN_PRE_PRODUCTION;
    RELEASE_SCREENWRITER(g_currentFilm);
    USE_RED_TEXT_COLOURS();
    SetStageLine(kTextFinished, STAGE_IN_PRE_PRODUCTION);
    SHOW_DEVELOPMENT_BUTTONS();
    POST_NEWS(g_currentFilm, NEWS_PRE_PRODUCTION);
    ShowTutorialHint();
}

// The title field takes the text, starting from the title last committed.
void ResumeTitle(FilmRecord& film) {
    USE_BLACK_TEXT_COLOURS();
    // The starting copy is renewed from the film, since g_filmPlan is shared with the set-up and
    // may have been reset or cleared since the field was made.
    CopyTitle(g_filmPlan.title, sizeof(g_filmPlan.title), film.title);
    RESUME_TEXT_ENTRY(kTitleFieldX, kTitleY, FONT_F, g_filmPlan.title, FILM_TITLE_CAPACITY,
                      film.title, sizeof(film.title));
}

// A click anywhere while the title is edited commits it.
void CommitTitle() {
    // The typed text must reach the film's title first. The plan's copy is then taken from the
    // film, so the two agree the next time the field is resumed, and the entry is ended last.
    COPY_TEXT_ENTRY_TO_DESTINATION();
    if (FilmRecord* film = CurrentFilm()) {
        CopyTitle(g_filmPlan.title, sizeof(g_filmPlan.title), film->title);
    }
    END_TEXT_ENTRY();
    HIDE_SPRITE(SLOT_OFFICE_HELP);
}

// ---- The set-up controls' cases (kept for completeness) ---------------------------------
int32_t PlanMinWeeks() {
    const int32_t grade = g_filmPlan.grade;
    // A plan without a valid grade gets the minimum of the first table entry, which keeps the
    // index inside the table.
    return grade >= GRADE_Z && grade <= GRADE_A ? g_gradeMinWeeks[grade] : g_gradeMinWeeks[0];
}

void SetWeeksText(int32_t textId) {
    char text[TEXT_RESULT_SIZE];
    FORMAT_TEXT(text, sizeof(text), textId, g_filmPlan.plannedWeeks);
    USE_BLACK_TEXT_COLOURS();
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_WEEKS, text);
}

// The caller has already checked that the step stays within the grades. Besides the grade it
// resets the weeks to the new grade's minimum, so extra weeks added earlier are dropped, and it
// words both rows again.
void ChangePlanGrade(int32_t step, int32_t noneText, int32_t weeksText) {
    g_filmPlan.grade += step;
    char text[TEXT_RESULT_SIZE];
    USE_BLACK_TEXT_COLOURS();
    if (HasGrade(g_filmPlan)) {
        COPY_TEXT_BOUNDED(text, sizeof(text), g_gradeNames[g_filmPlan.grade]);
    } else {
        PlainText(noneText, text, sizeof(text));
    }
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_GRADE, text);
    g_filmPlan.plannedWeeks = PlanMinWeeks();
    PlainText(weeksText, text, sizeof(text));
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_WEEKS, text);
    // A cap is replaced by the new grade's minimum only if the plan has one; a plan without a cap
    // stays so. The value is in millions: 12 is written as "$12M".
    if (g_filmPlan.budgetCap != INDEX_NONE) {
        g_filmPlan.budgetCap = MIN_BUDGET_CAP(g_filmPlan.grade);
        std::snprintf(text, sizeof(text), kCapText, g_filmPlan.budgetCap);
        UPDATE_SPRITE_TEXT(SLOT_OFFICE_BUDGET, text);
    }
}

void PlanGo() {
    if (!PLAN_HAS_GENRES()) {
        return;
    }
    const int32_t film = CREATE_FILM(0, 1);
    // An index from FILM_LIST_END up means that no film was made. The help line is borrowed for
    // the message, the plan stays as it is and the controls remain open.
    if (film >= FILM_LIST_END) {
        char text[TEXT_RESULT_SIZE];
        PlainText(kTextNoFilmSlot, text, sizeof(text));
        USE_RED_TEXT_COLOURS();
        UPDATE_SPRITE_TEXT(SLOT_OFFICE_HELP, text);
        SHOW_SPRITE_DISABLED(SLOT_OFFICE_HELP);
        return;
    }
    POST_NEWS(film, NEWS_NEW_FILM);
    PLACE_2D_STAFF();
    REFRESH_FILM_BOARDS();
    CLOSE_FILM_PLAN_CONTROLS();
    SHOW_DEVELOPMENT_PANEL();
    SHOW_DEVELOPMENT_BUTTONS();
    ShowTutorialHint();
}

// The plan discarded and the screen left.
void PlanCancel() {
    // The whole plan is zeroed, title included, so nothing of it carries over into a later set-up.
    std::memset(&g_filmPlan, 0, sizeof(g_filmPlan));
    USE_BLACK_TEXT_COLOURS();
    char text[TEXT_RESULT_SIZE];
    for (const SheetRow& row : kSheetRows) {
        if (row.texts.cancelled != 0) {
            PlainText(row.texts.cancelled, text, sizeof(text));
            UPDATE_SPRITE_TEXT(row.valueSlot, text);
        }
    }
    CLOSE_FILM_PLAN_CONTROLS();
    SHOW_DEVELOPMENT_BUTTONS();
    SHOW_STAGE_LINE();
    // Leaving comes last, since the calls above still write to this screen's sprites.
    // ActOnSetUpControl then returns true, so that the handler stops without treating the click
    // any further.
    LEAVE_FILM_PLAN();
}

// A set-up control's case; true when the screen was left.
bool ActOnSetUpControl(int32_t slot) {
    switch (slot) {
    case SLOT_OFFICE_WEEKS_UP:
        ADD_SATURATED(g_filmPlan.plannedWeeks, 1);
        SetWeeksText(kTextWeeksUp);
        return false;
    case SLOT_OFFICE_WEEKS_DOWN:
        // The weeks stop at the minimum of the planned grade, while upwards the addition merely
        // saturates. The row is rewritten even if the count did not change.
        if (g_filmPlan.plannedWeeks > PlanMinWeeks()) {
            --g_filmPlan.plannedWeeks;
        }
        SetWeeksText(kTextWeeksDown);
        return false;
    case SLOT_OFFICE_GRADE_UP:
        if (g_filmPlan.grade < GRADE_A) {
            ChangePlanGrade(1, kTextGradeUpNone, kTextGradeUpWeeks);
        }
        return false;
    case SLOT_OFFICE_GRADE_DOWN:
        if (g_filmPlan.grade > GRADE_Z) {
            ChangePlanGrade(-1, kTextGradeDownNone, kTextGradeDownWeeks);
        }
        return false;
    case SLOT_OFFICE_GO:
        PlanGo();
        return false;
    case SLOT_OFFICE_CANCEL:
        PlanCancel();
        return true;
    default:
        return false;
    }
}

// A click's case; true when the screen was left.
bool ActOnClick(int32_t slot) {
    FilmRecord* film = CurrentFilm();
    // Without a current film no click acts, those on the set-up controls included.
    if (film == nullptr) {
        return false;
    }
    switch (slot) {
    case SLOT_OFFICE_TITLE:
    case SLOT_TEXT_FIELD:
        ResumeTitle(*film);
        return false;
    case SLOT_OFFICE_FIRE_DIRECTOR:
        // Firing the director costs a quarter of the progress and firing the screenwriter half of
        // it: 3.2 units fall to 2.4 or to 1.6.
        FireRole(*film, &FilmRecord::director, kNoticeDirectorFired, FIRED_DIRECTOR_FEE_RISE, true,
                 4.0f);
        return false;
    case SLOT_OFFICE_FIRE_WRITER:
        FireRole(*film, &FilmRecord::screenwriter, kNoticeWriterFired, FIRED_WRITER_FEE_RISE, false,
                 2.0f);
        return false;
    case SLOT_OFFICE_EDIT:
        EditScript(*film);
        return false;
    case SLOT_OFFICE_SCRAP:
        ScrapScript(*film);
        return false;
    case SLOT_OFFICE_FINISH:
        FinishScript(*film);
        return false;
    default:
        return ActOnSetUpControl(slot);
    }
}

}  // namespace

// ---- The screen ---------------------------------------------------------------------------

void GENRE_ICON_FILE(int32_t genre, char* out, size_t outSize) {
    constexpr char kFolder[] = "interface\\";
    COPY_TEXT_BOUNDED(out, outSize, kFolder);
    const size_t used = std::strlen(out);
    if (genre < 0 || genre >= GENRE_COUNT || used + 1 >= outSize) {
        return;
    }
    char file[sizeof(g_genreIconFiles[0]) + 1] = {};
    std::memcpy(file, g_genreIconFiles[genre], sizeof(g_genreIconFiles[0]));
    COPY_TEXT_BOUNDED(out + used, outSize - used, file);
}

void BUILD_IN_DEVELOPMENT_OFFICE_SCREEN() {
    // Without a film of the player there is nothing to show here, and the new-film screen is built
    // in its place, before this screen's handler or state is touched.
    if (COUNT_FILMS_OF(0) < 1) {
        BUILD_NEW_FILM_SCREEN();
        return;
    }
    // The hover slot of an earlier visit is forgotten, as the sprites are about to be loaded
    // afresh.
    s_office = {};
    g_newFilmPanelOpen = 0;
    LOAD_FULL_SCREEN_IMAGE(SLOT_BACKGROUND, DEVELOPMENT_BACKGROUND_FILE);
    SET_MESSAGE_HANDLER(HANDLE_IN_DEVELOPMENT_OFFICE_INPUT);
    DRAW_HUD();
    // The reset comes before the title field is made, because SetTitleField stores its starting
    // text in the plan.
    RESET_FILM_PLAN();
    FilmRecord* film = CurrentFilm();
    // With no valid current film the screen keeps its background, top display and handler but has
    // no sheet.
    if (film == nullptr) {
        return;
    }
    DrawLabels(*film);
    DrawValues(*film);
    DrawGenreRows(*film);
    DrawButtons();
    DrawSetUpControls();
    // The plain title sprite is hidden because the text field, made further down at the same
    // height, shows the title. The calls that follow depend on the drawing above: strips and
    // buttons were all loaded hidden and are now revealed by the film's state.
    HIDE_SPRITE(SLOT_OFFICE_TITLE);
    SHOW_STAGE_LINE();
    ShowStrips(*film);
    SHOW_DEVELOPMENT_BUTTONS();
    SetTitleField(*film);
    if (g_weekReportTour != 0) {
        SHOW_REPORT_BUTTONS();
    }
}

void HANDLE_IN_DEVELOPMENT_OFFICE_INPUT(int32_t message) {
    HANDLE_TOP_BAR_INPUT();
    // The top bar's new-film and game-menu buttons may have opened another
    // screen: the message is then that screen's.
    if (g_messageHandler != HANDLE_IN_DEVELOPMENT_OFFICE_INPUT) {
        return;
    }
    if (message == WM_MOUSEMOVE) {
        // The help line follows the state of the title entry and is brought up to date on each
        // mouse move.
        if (g_textEntryActive != 0) {
            SHOW_SPRITE_DISABLED(SLOT_OFFICE_HELP);
        } else {
            HIDE_SPRITE(SLOT_OFFICE_HELP);
        }
        const int32_t slot = HIT_TEST_SLOT_RANGE(kFirstHoverSlot, kLastHitSlot);
        HOVER_PLAN_SLOT(&s_office.hoverSlot, slot);
        if (slot == SLOT_OFFICE_GO || slot == SLOT_OFFICE_CANCEL) {
            SHOW_HAND_CURSOR(g_handCursor);
        }
        if (g_weekReportTour != 0) {
            HANDLE_REPORT_INPUT(message);
        }
    } else if (message == WM_LBUTTONDOWN) {
        if (g_textEntryActive != 0) {
            // The click only commits the title: no button acts on it.
            CommitTitle();
            // Returning here also keeps the click from the report buttons and the global input, so
            // a click on the back button during editing ends the editing and nothing else.
            return;
        }
        // A true result means that the screen was left, and the rest of this handler must not act
        // on the click. After any other click the report buttons and the global input still get
        // their turn.
        if (ActOnClick(HIT_TEST_SLOT_RANGE(kFirstClickSlot, kLastHitSlot))) {
            return;
        }
        if (g_weekReportTour != 0) {
            HANDLE_REPORT_INPUT(message);
        }
    }
    HANDLE_GLOBAL_INPUT();
}

void REFRESH_IN_DEVELOPMENT_OFFICE() {
    // A rival's film, or none, leaves the sheet as it stands.
    if (!IsPlayersFilm(CurrentFilm())) {
        return;
    }
    SHOW_DEVELOPMENT_PANEL();
    SHOW_GENRE_PROGRESS_BARS();
    SHOW_DEVELOPMENT_BUTTONS();
}

// Rewrites the sprites the builder made, so it expects them to be loaded. It does nothing when the
// player has no active film or no film is current. Colours are chosen before each group of texts,
// red for the title's label and black for the values.
void SHOW_DEVELOPMENT_PANEL() {
    FilmRecord* film = CurrentFilm();
    if (LIST_ACTIVE_FILMS(0) == 0 || film == nullptr) {
        return;
    }
    char text[TEXT_RESULT_SIZE];
    USE_RED_TEXT_COLOURS();
    TitleLabelText(*film, text, sizeof(text));
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_TITLE_LABEL, text);
    MOVE_SPRITE_RIGHT_ALIGNED(SLOT_OFFICE_TITLE_LABEL, kLabelRight);

    USE_BLACK_TEXT_COLOURS();
    CopyTitle(text, sizeof(text), film->title);
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_TITLE, text[0] ? text : " ");
    for (const SheetRow& row : kSheetRows) {
        if (row.valueSlot != 0 && row.y < kFirstGenreY) {
            ValueText(*film, row.valueSlot, row.texts, false, text, sizeof(text));
            UPDATE_SPRITE_TEXT(row.valueSlot, text);
        }
    }
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        SHOW_ICON_CELL(SLOT_OFFICE_LEVEL_SQUARES + g, StripLevel(*film, g));
    }
    SHOW_STAGE_LINE();

    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        SET_SPRITE_SOURCE_RECT_INT(SLOT_OFFICE_LEVEL_STRIPS + g,
                                   {0, kCell, kCell * StripLevel(*film, g), 0});
    }
    SHOW_GENRE_PROGRESS_BARS();
    ShowStrips(*film);

    USE_BLACK_TEXT_COLOURS();
    for (const SheetRow& row : kSheetRows) {
        // Weeks, grade and budget lie below the genre rows, and all three have a value slot, so
        // the slot needs no test here as it did above. A new row down there without a value would
        // need one.
        if (row.y > kFirstGenreY) {
            ValueText(*film, row.valueSlot, row.texts, false, text, sizeof(text));
            UPDATE_SPRITE_TEXT(row.valueSlot, text);
        }
    }
    ScriptGradeText(*film, false, text, sizeof(text));
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_SCRIPT_GRADE, text);
    HIDE_SPRITE(SLOT_OFFICE_TITLE);

    // The field is made anew only while the office's own sprites are up.
    CopyTitle(g_filmPlan.title, sizeof(g_filmPlan.title), film->title);
    if (g_screenOpen != 0 && g_screen == SCREEN_IN_DEVELOPMENT_OFFICE) {
        // An entry still open is ended before the field is made again. The new field starts from
        // the film's stored title, so text typed but not yet committed is not carried into it.
        if (g_textEntryActive != 0) {
            END_TEXT_ENTRY();
        }
        SetTitleField(*film);
    }
}

void SHOW_DEVELOPMENT_BUTTONS() {
    const FilmRecord* film = CurrentFilm();
    if (!IsPlayersFilm(film)) {
        return;
    }
    // Everything is hidden first and then shown by the film's state, which makes the call
    // repeatable. A rival's film returns before this, so its buttons are left as they were.
    HIDE_DEVELOPMENT_BUTTONS();
    if (film->stage != STAGE_IN_DEVELOPMENT) {
        return;
    }
    const bool director = film->director != INDEX_NONE;
    const bool writer = film->screenwriter != INDEX_NONE;
    if (director) {
        SHOW_SPRITE(SLOT_OFFICE_FIRE_DIRECTOR);
    }
    if (writer) {
        SHOW_SPRITE(SLOT_OFFICE_FIRE_WRITER);
    }
    // Either person is enough to edit or scrap, but finishing takes both. With a director and no
    // writer, the screen offers the director's fire button, scrap and edit.
    if (director || writer) {
        SHOW_SPRITE(SLOT_OFFICE_SCRAP);
        SHOW_SPRITE(SLOT_OFFICE_EDIT);
    }
    if (director && writer) {
        SHOW_SPRITE(SLOT_OFFICE_FINISH);
    }
}

void SHOW_STAGE_LINE() {
    const FilmRecord* film = CurrentFilm();
    // A film still in development has no stage line, and neither has a rival's film. The range
    // also guards the index into g_stageNames.
    if (!IsPlayersFilm(film) || film->stage < STAGE_IN_PRE_PRODUCTION ||
        film->stage > STAGE_ON_RELEASE) {
        HIDE_SPRITE(SLOT_OFFICE_STAGE_LINE);
        return;
    }
    USE_RED_TEXT_COLOURS();
    SetStageLine(kTextStage, film->stage);
    SET_SPRITE_TEXT_COLOUR(SLOT_OFFICE_STAGE_LINE, SCHEME_RED.r, SCHEME_RED.g, SCHEME_RED.b);
}

// Ends the set-up by hiding its controls and the plain title, then puts back the names of the
// director and the writer, over which the set-up or its cancel had written other words. A rival's
// film, or none, gets the texts for nobody.
void CLOSE_FILM_PLAN_CONTROLS() {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        HIDE_SPRITE(SLOT_OFFICE_GENRE_UP + g);
        HIDE_SPRITE(SLOT_OFFICE_GENRE_DOWN + g);
    }
    for (int32_t slot : kSetUpControls) {
        HIDE_SPRITE(slot);
    }
    HIDE_SPRITE(SLOT_OFFICE_TITLE);
    USE_BLACK_TEXT_COLOURS();
    const FilmRecord* film = CurrentFilm();
    char text[TEXT_RESULT_SIZE];
    if (film != nullptr) {
        RoleText(*film, film->director, true, 428, text, sizeof(text));
    } else {
        PlainText(428, text, sizeof(text));
    }
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_DIRECTOR, text);
    if (film != nullptr) {
        RoleText(*film, film->screenwriter, true, 429, text, sizeof(text));
    } else {
        PlainText(429, text, sizeof(text));
    }
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_WRITER, text);
}

// ---- Kept for completeness ----------------------------------------------------------------

void SHOW_OFFICE_PLAN_CONTROLS() {
    RESET_FILM_PLAN();
    // The weeks are taken after the reset, because PlanMinWeeks reads the plan's grade. The
    // setting is worded directly from the plan, since its row has no set-up text and the loop
    // below skips it.
    g_filmPlan.plannedWeeks = PlanMinWeeks();
    USE_BLACK_TEXT_COLOURS();
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_SETTING, g_settingNames[g_filmPlan.setting]);
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        SHOW_SPRITE(SLOT_OFFICE_GENRE_UP + g);
        SHOW_SPRITE(SLOT_OFFICE_GENRE_DOWN + g);
        SHOW_SPRITE(SLOT_OFFICE_LEVEL_SQUARES + g);
    }
    for (int32_t slot : {SLOT_OFFICE_CONTINUE, SLOT_OFFICE_WEEKS_UP, SLOT_OFFICE_WEEKS_DOWN,
                         SLOT_OFFICE_GRADE_UP, SLOT_OFFICE_GRADE_DOWN}) {
        SHOW_SPRITE(slot);
    }
    char text[TEXT_RESULT_SIZE];
    for (const SheetRow& row : kSheetRows) {
        if (row.texts.setUp == 0) {
            continue;
        }
        if (row.valueSlot == SLOT_OFFICE_WEEKS) {
            FORMAT_TEXT(text, sizeof(text), row.texts.setUp, g_filmPlan.plannedWeeks);
        } else {
            PlainText(row.texts.setUp, text, sizeof(text));
        }
        UPDATE_SPRITE_TEXT(row.valueSlot, text);
    }
    SHOW_SPRITE(SLOT_OFFICE_CANCEL);
    // The go button depends on the plan having genres, the same condition that PlanGo tests again
    // before it creates a film.
    if (PLAN_HAS_GENRES()) {
        SHOW_SPRITE(SLOT_OFFICE_GO);
    } else {
        HIDE_SPRITE(SLOT_OFFICE_GO);
    }
}

void HIDE_DEVELOPMENT_BUTTONS() {
    for (int32_t slot : kDevelopmentButtons) {
        HIDE_SPRITE(slot);
    }
}

// Scans all film slots for player's films on either side of the given one, which itself counts for
// neither. If the player owns films 2 and 5, film 2 gets just the next arrow and film 5 just the
// previous one; a sole film gets none.
void SHOW_FILM_STEP_ARROWS(int32_t film, int32_t previousSlot, int32_t nextSlot) {
    bool lower = false;
    bool higher = false;
    for (int32_t f = 0; f < FILM_COUNT; ++f) {
        if (g_films[f].owner == 0) {
            lower = lower || f < film;
            higher = higher || f > film;
        }
    }
    if (lower) {
        SHOW_SPRITE(previousSlot);
    } else {
        HIDE_SPRITE(previousSlot);
    }
    if (higher) {
        SHOW_SPRITE(nextSlot);
    } else {
        HIDE_SPRITE(nextSlot);
    }
}

// A light update for the passing of time: it rewrites the age and the progress bars and leaves the
// rest of the sheet, including a title being typed. Unlike the full refresh it does not test the
// owner.
void SHOW_DEVELOPMENT_WEEKS() {
    const FilmRecord* film = CurrentFilm();
    if (film == nullptr) {
        return;
    }
    char text[TEXT_RESULT_SIZE];
    FORMAT_TEXT(text, sizeof(text), kTextDevelopmentWeeks, film->ageWeeks);
    UPDATE_SPRITE_TEXT(SLOT_OFFICE_AGE, text);
    SHOW_GENRE_PROGRESS_BARS();
}
