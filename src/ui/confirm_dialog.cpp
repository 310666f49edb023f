#include "ui/confirm_dialog.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/screen_state.h"
#include "core/text_format.h"
#include "game/cart_incidents.h"
#include "game/hiring.h"
#include "game/reviews.h"
#include "game/tables.h"
#include "media/bitmap_font.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/widgets.h"

static_assert(SLOT_CONFIRM_BACKGROUND == SLOT_CONFIRM_FIRST &&
              SLOT_CONFIRM_NO == SLOT_CONFIRM_LAST);
static_assert(CONFIRM_CART_INCIDENT == CART_FIRST_ID &&
              CONFIRM_CART_INCIDENT_LAST == CART_SECOND_ID);
static_assert(CONFIRM_REVIEW_FIX == REVIEW_FIX_RECUT &&
              CONFIRM_REVIEW_FIX_LAST == REVIEW_FIX_SOUND);

int32_t g_confirmKind = 0;
uint8_t g_confirmSavedClickable[SPRITE_COUNT] = {};
MessageHandler g_confirmSavedMessageHandler = nullptr;
FrameHandler g_confirmSavedFrameHandler = nullptr;

namespace {

constexpr char kBackgroundFile[] = "interface\\conf.jpt";
constexpr int32_t kShownLines = 4;
constexpr int32_t kLineStep = 20;
constexpr float kTextX = 219.0f;
constexpr float kYesX = 270.0f;
constexpr float kNoX = 470.0f;

// Text ids of the dialog's own words.
constexpr int32_t TEXT_CONFIRM_RETURN_TO_MENU = 904;
constexpr int32_t TEXT_CONFIRM_QUIT = 905;
constexpr int32_t TEXT_CONFIRM_CLOSE = 906;
constexpr int32_t TEXT_CONFIRM_FIX_YES = 907;
constexpr int32_t TEXT_CONFIRM_FIX_NO = 908;
constexpr int32_t TEXT_CONFIRM_CART_CAPTION = 909;
constexpr int32_t TEXT_CONFIRM_CART_BUTTON = 910;
constexpr int32_t TEXT_CONFIRM_YES = 911;
constexpr int32_t TEXT_CONFIRM_NO = 912;

constexpr int32_t kWrapWidthLimit = 99;  // the longest line the wrap makes
constexpr int32_t kRefusalWrapWidth = 38;
constexpr int32_t kTraitBandCount = 3;

constexpr SchemeColour kGrey = {170, 170, 170};

bool IsReviewFix(int32_t kind) {
    return kind >= CONFIRM_REVIEW_FIX && kind <= CONFIRM_REVIEW_FIX_LAST;
}

bool IsCartIncident(int32_t kind) {
    return kind >= CONFIRM_CART_INCIDENT && kind <= CONFIRM_CART_INCIDENT_LAST;
}

// ---- The refusal table ----------------------------------------------------------

// One reason of a caller's code. The message is chosen by the named person's
// trait band (0..2, 3..6, 7..9); a message that does not hang on the trait
// has the same id three times.
struct RefusalRow {
    int32_t reason;   // or kAnyReason
    int32_t title;    // text id of the title
    bool appendName;  // the person's name follows the title directly
    int32_t lead;     // text id that starts the message, 0 for none
    int32_t message[kTraitBandCount];
    bool blankPrefix;  // the message starts with a blank
};

constexpr int32_t kAnyReason = -1;  // every reason that no other row of the code lists

constexpr RefusalRow Row(int32_t reason, int32_t title, bool name, int32_t message,
                         bool blank = false) {
    return {reason, title, name, 0, {message, message, message}, blank};
}

constexpr RefusalRow ByTrait(int32_t reason, int32_t title, bool name, int32_t low, int32_t middle,
                             int32_t high) {
    return {reason, title, name, 0, {low, middle, high}, false};
}

// Reasons 0..N-1 as title first + 2r with the name, message first + 1 + 2r.
template <size_t N>
constexpr std::array<RefusalRow, N> Series(int32_t first) {
    std::array<RefusalRow, N> rows{};
    for (size_t r = 0; r < N; ++r) {
        const int32_t reason = static_cast<int32_t>(r);
        rows[r] = Row(reason, first + 2 * reason, true, first + 1 + 2 * reason);
    }
    return rows;
}

// In-development Office notices.
constexpr RefusalRow kDevelopmentNotices[] = {
    Row(0, 827, false, 828),               // the script scrapped
    ByTrait(1, 829, true, 830, 831, 832),  // the director fired
    ByTrait(2, 833, true, 834, 835, 836),  // the screenwriter fired
    Row(3, 837, false, 838),               // the script edited
};

// Director's Building: "No deal. " directly followed by the reason's text.
constexpr int32_t TEXT_DIRECTOR_TITLE = 839;
constexpr int32_t TEXT_DIRECTOR_LEAD = 840;
constexpr int32_t TEXT_DIRECTOR_OTHER = 852;
constexpr int32_t kDirectorReasons = 11;

constexpr std::array<RefusalRow, kDirectorReasons + 1> DirectorRows() {
    std::array<RefusalRow, kDirectorReasons + 1> rows{};
    for (int32_t r = 1; r <= kDirectorReasons; ++r) {
        rows[r - 1] = {r,
                       TEXT_DIRECTOR_TITLE,
                       true,
                       TEXT_DIRECTOR_LEAD,
                       {TEXT_DIRECTOR_LEAD + r, TEXT_DIRECTOR_LEAD + r, TEXT_DIRECTOR_LEAD + r},
                       false};
    }
    rows[kDirectorReasons] = {kAnyReason,
                              TEXT_DIRECTOR_TITLE,
                              true,
                              TEXT_DIRECTOR_LEAD,
                              {TEXT_DIRECTOR_OTHER, TEXT_DIRECTOR_OTHER, TEXT_DIRECTOR_OTHER},
                              false};
    return rows;
}
constexpr auto kDirector = DirectorRows();

// D of P's Hut.
constexpr RefusalRow kDop[] = {
    Row(0, 816, true, 817),                // an unknown director
    ByTrait(1, 818, true, 819, 820, 820),  // the film is too small
    Row(2, 821, true, 822),                // the director outclasses them
    Row(3, 823, true, 824),                // no skill in the setting
    Row(4, 825, true, 826, true),          // busy this week
};

// D of P's Hut, the film format.
constexpr RefusalRow kFilmFormat[] = {
    Row(0, 811, true, 812),                // not for the film's grade
    ByTrait(1, 813, true, 814, 815, 815),  // not for this director of photography
};

// The trailers keep a row for reason 10, which the language file words,
// though the rules give 0..9 only.
constexpr auto kActor = Series<11>(767);
constexpr auto kActress = Series<11>(789);
constexpr auto kEditor = Series<7>(753);

// Music Shell: reasons 4..6 put a blank before the message.
constexpr std::array<RefusalRow, 7> ComposerRows() {
    std::array<RefusalRow, 7> rows = Series<7>(739);
    for (size_t r = 4; r < rows.size(); ++r) {
        rows[r].blankPrefix = true;
    }
    return rows;
}
constexpr auto kComposer = ComposerRows();

struct RefusalCode {
    int32_t code;  // the caller's screen id; 71 the film format
    const RefusalRow* rows;
    size_t count;
};

constexpr int32_t REFUSAL_FILM_FORMAT = 71;

constexpr RefusalCode kRefusalCodes[] = {
    {SCREEN_IN_DEVELOPMENT_OFFICE, kDevelopmentNotices, std::size(kDevelopmentNotices)},
    {SCREEN_DIRECTORS_BUILDING, kDirector.data(), kDirector.size()},
    {SCREEN_D_OF_PS_HUT, kDop, std::size(kDop)},
    {REFUSAL_FILM_FORMAT, kFilmFormat, std::size(kFilmFormat)},
    {SCREEN_ACTORS_TRAILER, kActor.data(), kActor.size()},
    {SCREEN_ACTRESSES_TRAILER, kActress.data(), kActress.size()},
    {SCREEN_EDITORS_HUT, kEditor.data(), kEditor.size()},
    {SCREEN_MUSIC_SHELL, kComposer.data(), kComposer.size()},
};

// The row of the reason, else the code's row for any reason, else null.
const RefusalRow* FindRefusalRow(int32_t code, int32_t reason) {
    for (const RefusalCode& entry : kRefusalCodes) {
        if (entry.code != code) {
            continue;
        }
        const RefusalRow* fallback = nullptr;
        for (size_t i = 0; i < entry.count; ++i) {
            if (entry.rows[i].reason == reason) {
                return &entry.rows[i];
            }
            if (entry.rows[i].reason == kAnyReason) {
                fallback = &entry.rows[i];
            }
        }
        return fallback;
    }
    return nullptr;
}

// 0 for trait 0..2 (and for nobody), 1 for 3..6, 2 for 7..9.
int32_t TraitBand(const PersonRecord* person) {
    if (person == nullptr || person->trait <= 2) {
        return 0;
    }
    return person->trait <= 6 ? 1 : 2;
}

// Appends text to the zero-ended buffer, cut to fit.
void AppendText(char* out, size_t outSize, const char* text) {
    const size_t used = std::strlen(out);
    if (used + 1 < outSize) {
        COPY_TEXT_BOUNDED(out + used, outSize - used, text);
    }
}

// Appends language text id as it stands, cut to fit.
void AppendLanguageText(char* out, size_t outSize, int32_t id) {
    const size_t used = std::strlen(out);
    if (used + 1 < outSize) {
        FORMAT_PLAIN_TEXT(out + used, outSize - used, id);
    }
}

void ComposeRefusal(const RefusalRow& row, const PersonRecord* person) {
    FORMAT_PLAIN_TEXT(g_messageTitle, sizeof(g_messageTitle), row.title);
    if (row.appendName && person != nullptr) {
        // A name read from a save is not trusted to end inside its field.
        char name[sizeof(person->name)];
        std::memcpy(name, person->name, sizeof(name));
        name[sizeof(name) - 1] = '\0';
        AppendText(g_messageTitle, sizeof(g_messageTitle), name);
    }
    g_messageText[0] = '\0';
    if (row.blankPrefix) {
        AppendText(g_messageText, sizeof(g_messageText), " ");
    }
    if (row.lead != 0) {
        AppendLanguageText(g_messageText, sizeof(g_messageText), row.lead);
    }
    AppendLanguageText(g_messageText, sizeof(g_messageText), row.message[TraitBand(person)]);
}

// ---- Building ------------------------------------------------------------------------

// A language text in a yellow-on-black button (or the fixed-yellow title).
void DrawYellowText(int32_t slot, float x, float y, int32_t textId) {
    char text[MESSAGE_TITLE_SIZE];
    FORMAT_PLAIN_TEXT(text, sizeof(text), textId);
    DRAW_YELLOW_SPRITE_TEXT(slot, x, y, FONT_E, text, ALIGN_LEFT);
}

// A text in the given colours, not clickable.
void DrawLabel(int32_t slot, float x, float y, int32_t font, const char* text, SchemeColour colour,
               SchemeColour shadow) {
    g_textColours.text = colour;
    g_textColours.shadow = shadow;
    DRAW_SPRITE_TEXT(slot, x, y, font, text, ALIGN_LEFT);
    DISABLE_SPRITE(slot);
}

// Message lines 0..3 into four slots from firstSlot, white on black.
void DrawMessageLines(int32_t firstSlot, float firstY) {
    for (int32_t k = 0; k < kShownLines; ++k) {
        DrawLabel(firstSlot + k, kTextX, firstY + static_cast<float>(k * kLineStep), FONT_F,
                  g_messageLines[k], SCHEME_WHITE, SCHEME_BLACK);
    }
}

void BuildQuestion(int32_t titleId) {
    DrawYellowText(SLOT_CONFIRM_TITLE, kYesX, 194.0f, titleId);
    DISABLE_SPRITE(SLOT_CONFIRM_TITLE);
    DrawYellowText(SLOT_CONFIRM_YES, kYesX, 302.0f, TEXT_CONFIRM_YES);
    DrawYellowText(SLOT_CONFIRM_NO, kNoX, 302.0f, TEXT_CONFIRM_NO);
}

void BuildNotice() {
    DrawLabel(SLOT_CONFIRM_TITLE, kTextX, 194.0f, FONT_E, g_messageTitle, SCHEME_WHITE, SCHEME_BLACK);
    DrawMessageLines(SLOT_CONFIRM_YES, 227.0f);
    DrawYellowText(SLOT_CONFIRM_NO, kTextX, 317.0f, TEXT_CONFIRM_CLOSE);
}

void BuildReviewFix() {
    DrawLabel(SLOT_CONFIRM_TITLE, kTextX, 194.0f, FONT_E, g_messageTitle, SCHEME_WHITE, SCHEME_BLACK);
    DrawMessageLines(SLOT_CONFIRM_YES + 1, 227.0f);
    DrawYellowText(SLOT_CONFIRM_YES, kYesX, 302.0f, TEXT_CONFIRM_FIX_YES);
    DrawYellowText(SLOT_CONFIRM_NO, kNoX, 302.0f, TEXT_CONFIRM_FIX_NO);
}

void BuildCartIncident() {
    DrawLabel(SLOT_CONFIRM_TITLE, kTextX, 164.0f, FONT_F, g_messageTitle, SCHEME_RED, kGrey);
    DrawMessageLines(SLOT_CONFIRM_YES + 1, 187.0f);
    char caption[MESSAGE_TITLE_SIZE];
    FORMAT_PLAIN_TEXT(caption, sizeof(caption), TEXT_CONFIRM_CART_CAPTION);
    DrawLabel(SLOT_CONFIRM_CAPTION, kTextX, 137.0f, FONT_E, caption, SCHEME_YELLOW, SCHEME_BLACK);
    DrawYellowText(SLOT_CONFIRM_YES, 370.0f, 331.0f, TEXT_CONFIRM_CART_BUTTON);
}

}  // namespace

void SHOW_CONFIRM_DIALOG(int32_t kind) {
    g_confirmKind = kind;
    TAKE_CLICKABLE(g_confirmSavedClickable);
    g_confirmSavedMessageHandler = g_messageHandler;
    g_confirmSavedFrameHandler = g_frameHandler;
    BUILD_CONFIRM_DIALOG();
}

void BUILD_CONFIRM_DIALOG() {
    SET_MESSAGE_HANDLER(HANDLE_CONFIRM_INPUT);
    SET_FRAME_HANDLER(IDLE_CONFIRM_FRAME);
    g_imageWidth = 800;
    g_imageHeight = 600;
    // Without its picture the box is missing but every text and button works.
    LOAD_SPRITE_IMAGE(SLOT_CONFIRM_BACKGROUND, 0.0f, 0.0f, 800.0f, 600.0f, kBackgroundFile,
                      g_fullScreenRect, 0);
    DISABLE_SPRITE(SLOT_CONFIRM_BACKGROUND);

    const int32_t kind = g_confirmKind;
    if (kind == CONFIRM_RETURN_TO_MENU || kind == CONFIRM_QUIT) {
        BuildQuestion(kind == CONFIRM_QUIT ? TEXT_CONFIRM_QUIT : TEXT_CONFIRM_RETURN_TO_MENU);
        return;
    }
    // The other kinds set colours of their own; the caller's come back after.
    const SchemeColour keptText = g_textColours.text;
    const SchemeColour keptShadow = g_textColours.shadow;
    if (kind == CONFIRM_MESSAGE) {
        BuildNotice();
    } else if (IsReviewFix(kind)) {
        BuildReviewFix();
    } else if (IsCartIncident(kind)) {
        BuildCartIncident();
    } else {
        char line[64];
        std::snprintf(line, sizeof(line), "Confirm dialog kind %d has no layout", kind);
        DEBUG_PRINT_LINE(line);
    }
    g_textColours.text = keptText;
    g_textColours.shadow = keptShadow;
}

void HANDLE_CONFIRM_INPUT(int32_t message) {
    if (message != WM_LBUTTONUP) {
        return;
    }
    const int32_t slot = g_app.HitTestSprites();
    const int32_t kind = g_confirmKind;
    if (slot == SLOT_CONFIRM_YES) {
        if (kind == CONFIRM_RETURN_TO_MENU) {
            // The mode switch releases every sprite: nothing is left to close.
            SWITCH_MODE(MODE_MAIN_MENU);
        } else if (kind == CONFIRM_QUIT) {
            // The window's close path ends the program.
            g_modeReady = 0;
            PostMessage(g_app.window, WM_CLOSE, 0, 0);
        } else if (IsReviewFix(kind)) {
            APPLY_REVIEW_FIX(kind);
            CLOSE_CONFIRM_DIALOG();
        } else if (IsCartIncident(kind)) {
            CLOSE_CART_INCIDENT();
            CLOSE_CONFIRM_DIALOG();
        }
    } else if (slot == SLOT_CONFIRM_NO && !IsCartIncident(kind)) {
        CLOSE_CONFIRM_DIALOG();
    }
}

void CLOSE_CONFIRM_DIALOG() {
    for (int32_t slot = SLOT_CONFIRM_FIRST; slot <= SLOT_CONFIRM_LAST; ++slot) {
        g_app.sprites[slot]->Clear();
    }
    GIVE_BACK_CLICKABLE(g_confirmSavedClickable);
    SET_MESSAGE_HANDLER(g_confirmSavedMessageHandler);
    SET_FRAME_HANDLER(g_confirmSavedFrameHandler);
}

void IDLE_CONFIRM_FRAME(float) {}

void CLEAR_MESSAGE_LINES() {
    COPY_TEXT_BOUNDED(g_messageText, sizeof(g_messageText), " ");
    for (char* line : g_messageLines) {
        COPY_TEXT_BOUNDED(line, MESSAGE_LINE_SIZE, " ");
    }
}

void WRAP_MESSAGE_TEXT(int32_t width, int32_t maxLines) {
    char text[MESSAGE_TEXT_SIZE];
    COPY_TEXT_BOUNDED(text, sizeof(text), g_messageText);
    if (width > kWrapWidthLimit) {
        width = kWrapWidthLimit;
    }
    if (maxLines > MESSAGE_LINE_COUNT) {
        maxLines = MESSAGE_LINE_COUNT;
    }
    if (width < 1) {
        return;
    }
    const char* rest = text;
    for (int32_t k = 0; k < maxLines; ++k) {
        char* line = g_messageLines[k];
        int32_t copied = 0;
        int32_t lastBlank = -1;
        while (copied < width && rest[copied] != '\0') {
            line[copied] = rest[copied];
            if (rest[copied] == ' ') {
                lastBlank = copied;
            }
            ++copied;
        }
        if (rest[copied] == '\0') {
            // The text ends inside the line or right after it.
            line[copied] = '\0';
            return;
        }
        if (lastBlank >= 0) {
            line[lastBlank] = '\0';
            rest += lastBlank + 1;
        } else {
            // A word wider than the line: cut inside it, and drop a blank
            // that would start the next line.
            line[copied] = '\0';
            rest += copied;
            if (*rest == ' ') {
                ++rest;
            }
        }
    }
}

void SHOW_REFUSAL_MESSAGE(int32_t code) {
    CLEAR_MESSAGE_LINES();
    if (const RefusalRow* row = FindRefusalRow(code, g_refusalReason)) {
        ComposeRefusal(*row, PERSON_OR_NONE(g_refusalPerson));
    }
    WRAP_MESSAGE_TEXT(kRefusalWrapWidth, kShownLines);
    SHOW_CONFIRM_DIALOG(CONFIRM_MESSAGE);
}
