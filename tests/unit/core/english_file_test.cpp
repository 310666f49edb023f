#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/text_format.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "media/font_widths.h"
#include "platform/base/win_base.h"

namespace {

// Loads the shipped language file into the text table for one test.
class ShippedTexts {
public:
    ShippedTexts() {
        PlatSetDebugToStderr(false);
        CLEAR_TEXT_TABLE();
        const std::string path = std::string(ROSTAVELL_SOURCE_DIR) + "/data/english.txt";
        LOAD_TEXT_FILE(path.c_str());
        PlatSetDebugToStderr(true);
    }
    ~ShippedTexts() { CLEAR_TEXT_TABLE(); }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;
    static std::string Get(int32_t id) { return GET_TEXT(id); }
};

// The confirm dialog's box ends at x 710 inside a frame 3 wide; its titles
// and lines start at x 219 and are drawn with a shadow 2 to the right.
constexpr int32_t kDialogTextLeft = 219;
constexpr int32_t kDialogInnerRight = 707;
constexpr int32_t kShadowOffset = 2;
// The dialog wraps a message into four lines of 38 characters.
constexpr int32_t kLineCharacters = 38;
constexpr int32_t kDialogLines = 4;

int32_t TextWidth(const std::string& text, const int32_t* widths) {
    int32_t width = 0;
    for (const char c : text) {
        width += widths[static_cast<unsigned char>(c)];
    }
    return width;
}

bool FitsTheBox(int32_t x, int32_t width) {
    return x + width + kShadowOffset <= kDialogInnerRight;
}

// The names of one list file of data/, one a line.
std::vector<std::string> ReadNames(const char* file) {
    std::ifstream in(std::string(ROSTAVELL_SOURCE_DIR) + "/data/" + file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        end = end == std::string::npos ? text.size() : end;
        if (end > at) {
            names.push_back(text.substr(at, end - at));
        }
        at = end + 2;
    }
    return names;
}

std::string WidestName(const char* file) {
    const std::vector<std::string> names = ReadNames(file);
    std::string widest;
    for (const std::string& name : names) {
        if (TextWidth(name, g_fontWidthsE) > TextWidth(widest, g_fontWidthsE)) {
            widest = name;
        }
    }
    return widest;
}

// The message wrap of the dialog: up to width characters a line, cut at the
// last blank copied (the blank dropped), a line that ends the text kept
// whole, and a word longer than a line broken inside it. False when text is
// left over after maxLines lines.
bool WrapMessage(const std::string& text, int32_t width, int32_t maxLines,
                 std::vector<std::string>* lines) {
    lines->clear();
    size_t at = 0;
    for (int32_t k = 0; k < maxLines; ++k) {
        const size_t copied = std::min(text.size() - at, static_cast<size_t>(width));
        if (at + copied == text.size()) {
            lines->push_back(text.substr(at));
            return true;
        }
        const size_t blank = text.substr(at, copied).rfind(' ');
        if (blank == std::string::npos) {
            lines->push_back(text.substr(at, copied));
            at += copied;
        } else {
            lines->push_back(text.substr(at, blank));
            at += blank + 1;
        }
    }
    return at >= text.size();
}

// Whom a refusal's title names: the list the person comes from, or none.
constexpr const char* kNoName = nullptr;
constexpr char kDirectors[] = "dirs.txt";
constexpr char kScreenwriters[] = "scree.txt";
constexpr char kActors[] = "actors.txt";
constexpr char kActresses[] = "actress.txt";
constexpr char kPhotographyDirectors[] = "dop.txt";
constexpr char kEditors[] = "editor.txt";
constexpr char kComposers[] = "music.txt";

struct RefusalTitle {
    int32_t id;
    const char* names;
};

// Every title of the refusal composer with the person it names: the film's
// director where the director vetoes, otherwise the one who refuses.
std::vector<RefusalTitle> RefusalTitles() {
    std::vector<RefusalTitle> titles = {
        {827, kNoName},
        {829, kDirectors},
        {833, kScreenwriters},
        {837, kNoName},
        {839, kDirectors},
        {811, kDirectors},
        {813, kPhotographyDirectors},
        {816, kPhotographyDirectors},
        {818, kPhotographyDirectors},
        {821, kDirectors},
        {823, kDirectors},
        {825, kPhotographyDirectors},
    };
    for (int32_t r = 0; r <= 10; ++r) {
        titles.push_back({767 + 2 * r, r <= 4 ? kDirectors : kActors});
        titles.push_back({789 + 2 * r, r <= 4 ? kDirectors : kActresses});
    }
    for (int32_t r = 0; r <= 6; ++r) {
        titles.push_back({753 + 2 * r, kEditors});
        titles.push_back({739 + 2 * r, kComposers});
    }
    return titles;
}

// Every message of the refusal composer as it is wrapped: some are set after
// a blank, and the director's are text 840 followed by the reason's text.
std::vector<std::string> RefusalMessages() {
    std::vector<std::string> messages;
    for (const int32_t id :
         {828, 830, 831, 832, 834, 835, 836, 838, 812, 814, 815, 817, 819, 820, 822, 824}) {
        messages.push_back(ShippedTexts::Get(id));
    }
    messages.push_back(" " + ShippedTexts::Get(826));
    for (int32_t r = 0; r <= 10; ++r) {
        messages.push_back(ShippedTexts::Get(768 + 2 * r));
        messages.push_back(ShippedTexts::Get(790 + 2 * r));
    }
    for (int32_t r = 0; r <= 6; ++r) {
        messages.push_back(ShippedTexts::Get(754 + 2 * r));
        messages.push_back((r >= 4 ? " " : "") + ShippedTexts::Get(740 + 2 * r));
    }
    for (int32_t id = 841; id <= 852; ++id) {
        messages.push_back(ShippedTexts::Get(840) + ShippedTexts::Get(id));
    }
    // The new-film button's refusal of a studio in debt.
    messages.push_back(ShippedTexts::Get(402));
    return messages;
}

// The building map: three columns of names (left-aligned at the column's x)
// under headings centred on the column's middle, each column 240 pixels wide,
// the right one ending at the screen's edge; small font with its shadow. The
// status line stands in the left column below the production heading.
constexpr int32_t kMapColumnWidth = 240;
constexpr int32_t kMapColumnGap = 8;  // between a status line's end and the next column

struct MapColumn {
    int32_t x;
    int32_t middle;
    std::vector<int32_t> names;
    std::vector<const char*> literalNames;
    std::vector<int32_t> headings;  // the first texts, then the refreshed ones and the markers
};

std::vector<MapColumn> MapColumns() {
    return {
        {21, 139, {857, 858, 859, 860}, {}, {856, 873, 891, 894, 897, 900, 903}},
        {289, 409, {862, 863, 864, 876, 877, 878, 879, 880, 881, 882}, {},
         {861, 875, 892, 895, 898, 901}},
        {553, 675, {866, 867, 868, 869, 870, 871, 872, 884, 885, 886, 888}, {"Rights Office"},
         {865, 883, 893, 896, 899, 902}},
    };
}

// The texts of the production status line: the first, the refreshed ones and
// the two the map writes as they stand.
std::vector<std::string> MapStatusLines() {
    return {ShippedTexts::Get(874), ShippedTexts::Get(889), ShippedTexts::Get(890),
            "Production - Suspended", "Soundstage - Budget!!"};
}

// The hint panel: 200 pixels wide, its title (small font) and its lines (the
// smallest font) written from 10 pixels in, the lines wrapped into 16 of 25
// characters. Text 955 lies between the title and the hints, unused.
constexpr int32_t kHintTextRoom = 190;
constexpr int32_t kHintLineCharacters = 25;
constexpr int32_t kHintLines = 16;
constexpr int32_t kHintTitle = 954;

std::vector<int32_t> HintTexts() {
    std::vector<int32_t> ids;
    for (int32_t id = 956; id <= 1046; ++id) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

// The shipped language file is outside input like any other, but the game
// is only readable when every format text passes the checked formatter.
TEST(EnglishFile, HasEveryIdAndEachFormatMatchesItsSignature) {
    const ShippedTexts texts;
    ASSERT_EQ(g_textCount, 1127);

    int32_t count = 0;
    const TextSignature* signatures = TEXT_SIGNATURES(&count);
    ASSERT_GT(count, 0);
    for (int32_t i = 0; i < count; ++i) {
        const std::string text = GET_TEXT(signatures[i].textId);
        EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(text.c_str(), signatures[i].kinds))
            << "text " << signatures[i].textId << " \"" << text << "\" against \""
            << signatures[i].kinds << "\"";
    }
    // A text outside the table holds no conversion (619 too: it is printed plainly).
    for (int32_t id = 0; id < g_textCount; ++id) {
        if (FIND_TEXT_SIGNATURE(id) == nullptr) {
            EXPECT_TRUE(TEXT_MATCHES_SIGNATURE(GET_TEXT(id), "")) << "text " << id;
        }
    }
}

// A title is followed by the person's name with nothing between, so a title
// that names someone ends in a blank; with the widest name of its list it
// still ends inside the dialog's box (large font).
TEST(EnglishFile, RefusalTitlesWithTheWidestNameFitTheDialogBox) {
    const ShippedTexts texts;
    for (const RefusalTitle& title : RefusalTitles()) {
        const std::string text = ShippedTexts::Get(title.id);
        SCOPED_TRACE("text " + std::to_string(title.id) + " \"" + text + "\"");
        ASSERT_FALSE(text.empty());
        std::string shown = text;
        if (title.names != kNoName) {
            EXPECT_EQ(text.back(), ' ');
            const std::string name = WidestName(title.names);
            ASSERT_FALSE(name.empty()) << title.names;
            shown += name;
        }
        EXPECT_TRUE(FitsTheBox(kDialogTextLeft, TextWidth(shown, g_fontWidthsE)))
            << "\"" << shown << "\" is " << TextWidth(shown, g_fontWidthsE) << " wide";
    }
}

TEST(EnglishFile, MessageWrapBreaksAsTheDialogDoes) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
        bool whole;
    } cases[] = {
        {std::string(38, 'a'), {std::string(38, 'a')}, true},
        {std::string(10, 'a') + " " + std::string(28, 'b'),
         {std::string(10, 'a'), std::string(28, 'b')},
         true},
        {std::string(45, 'a'), {std::string(38, 'a'), std::string(7, 'a')}, true},
        {std::string(38 * 4 + 1, 'a'),
         {std::string(38, 'a'), std::string(38, 'a'), std::string(38, 'a'), std::string(38, 'a')},
         false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        EXPECT_EQ(WrapMessage(c.text, kLineCharacters, kDialogLines, &lines), c.whole) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// Every refusal message, as the composer sets it, wraps into the dialog's
// four lines with nothing left over, each line inside the box (small font).
TEST(EnglishFile, RefusalMessagesWrapIntoTheDialogsFourLines) {
    const ShippedTexts texts;
    EXPECT_EQ(ShippedTexts::Get(840).back(), ' ') << "840 runs straight into the reason";
    for (const std::string& message : RefusalMessages()) {
        SCOPED_TRACE("\"" + message + "\"");
        EXPECT_GT(message.size(), 1u);
        std::vector<std::string> lines;
        EXPECT_TRUE(WrapMessage(message, kLineCharacters, kDialogLines, &lines));
        for (const std::string& line : lines) {
            EXPECT_TRUE(FitsTheBox(kDialogTextLeft, TextWidth(line, g_fontWidthsF)))
                << "\"" << line << "\"";
        }
    }
}

// The dialog's own titles, caption and buttons at the places the dialog
// draws them (large font): inside the box, and a Yes clear of the No beside it.
TEST(EnglishFile, DialogTitlesAndButtonsFitTheirPlaces) {
    const ShippedTexts texts;
    constexpr int32_t kNoButtonLeft = 470;
    const struct {
        int32_t id;
        int32_t x;
        int32_t right;
    } places[] = {
        {401, 219, kDialogInnerRight},
        {904, 270, kDialogInnerRight}, {905, 270, kDialogInnerRight}, {906, 219, kDialogInnerRight},
        {907, 270, kNoButtonLeft},     {908, 470, kDialogInnerRight}, {909, 219, kDialogInnerRight},
        {910, 370, kDialogInnerRight}, {911, 270, kNoButtonLeft},     {912, 470, kDialogInnerRight},
    };
    for (const auto& place : places) {
        const std::string text = ShippedTexts::Get(place.id);
        SCOPED_TRACE("text " + std::to_string(place.id) + " \"" + text + "\"");
        EXPECT_FALSE(text.empty());
        EXPECT_LE(place.x + TextWidth(text, g_fontWidthsE) + kShadowOffset, place.right);
    }
}

// Every name of the building map ends inside its column and every heading,
// marker included, stays inside its column centred on the middle; the status
// line ends clear of the next column.
TEST(EnglishFile, BuildingMapTextsFitTheirColumns) {
    const ShippedTexts texts;
    for (const MapColumn& column : MapColumns()) {
        std::vector<std::string> names(column.literalNames.begin(), column.literalNames.end());
        for (const int32_t id : column.names) {
            names.push_back(ShippedTexts::Get(id));
        }
        for (const std::string& name : names) {
            SCOPED_TRACE("\"" + name + "\" at x " + std::to_string(column.x));
            EXPECT_FALSE(name.empty() || name == "-");
            EXPECT_LE(TextWidth(name, g_fontWidthsF) + kShadowOffset, kMapColumnWidth);
            EXPECT_LE(column.x + TextWidth(name, g_fontWidthsF) + kShadowOffset, 800);
        }
        for (const int32_t id : column.headings) {
            const std::string heading = ShippedTexts::Get(id);
            SCOPED_TRACE("text " + std::to_string(id) + " \"" + heading + "\"");
            EXPECT_FALSE(heading.empty() || heading == "-");
            const int32_t width = TextWidth(heading, g_fontWidthsF);
            const int32_t left = column.middle - width / 2;
            EXPECT_GE(left, column.x);
            EXPECT_LE(left + width + kShadowOffset, column.x + kMapColumnWidth);
        }
    }
    const int32_t nextColumn = MapColumns()[1].x;
    for (const std::string& line : MapStatusLines()) {
        SCOPED_TRACE("\"" + line + "\"");
        EXPECT_FALSE(line.empty() || line == "-");
        EXPECT_LE(MapColumns()[0].x + TextWidth(line, g_fontWidthsF) + kShadowOffset,
                  nextColumn - kMapColumnGap);
    }
}

// Every hint wraps into the panel's 16 lines with nothing left over, and each
// line, like the title, ends inside the panel.
TEST(EnglishFile, HintsWrapIntoTheHintPanel) {
    const ShippedTexts texts;
    const std::string title = ShippedTexts::Get(kHintTitle);
    EXPECT_FALSE(title.empty() || title == "-");
    EXPECT_LT(TextWidth(title, g_fontWidthsF) + kShadowOffset, kHintTextRoom) << title;
    for (const int32_t id : HintTexts()) {
        const std::string hint = ShippedTexts::Get(id);
        SCOPED_TRACE("text " + std::to_string(id) + " \"" + hint + "\"");
        EXPECT_GT(hint.size(), 1u);
        std::vector<std::string> lines;
        EXPECT_TRUE(WrapMessage(hint, kHintLineCharacters, kHintLines, &lines));
        for (const std::string& line : lines) {
            EXPECT_LT(TextWidth(line, g_fontWidthsG) + kShadowOffset, kHintTextRoom)
                << "\"" << line << "\"";
        }
    }
}

// The film panel's status line at (8, 50) over the poster, which ends at
// x 268, in every form it takes: the stage alone, the share shot, the grade
// and the profit.
TEST(EnglishFile, FilmStatusLinesFitThePoster) {
    const ShippedTexts texts;
    constexpr int32_t kStatusLeft = 8;
    constexpr int32_t kPosterRight = 268;
    std::vector<std::string> lines;
    char text[256];
    for (int32_t stage = 0; stage < 6; ++stage) {
        lines.push_back(g_stageNames[stage]);
    }
    for (int32_t shot = 0; shot <= 99; ++shot) {
        EXPECT_EQ(FORMAT_TEXT(text, sizeof(text), 622, g_stageNames[3], shot), 1);
        lines.push_back(text);
    }
    for (const int32_t stage : {2, 4}) {
        for (int32_t gradeIndex = 0; gradeIndex < 4; ++gradeIndex) {
            const char* grade = g_gradeNames[gradeIndex];
            EXPECT_EQ(FORMAT_TEXT(text, sizeof(text), 623, g_stageNames[stage], grade), 1);
            lines.push_back(text);
        }
    }
    // Profit is the difference of two unsigned 32-bit sums.
    for (const int64_t profit : {int64_t{-999'900'000}, int64_t{999'900'000},
                                 int64_t{-4'294'967'295}, int64_t{4'294'967'295}}) {
        char money[64];
        FORMAT_MONEY(profit, money, sizeof(money));
        const char* moneyText = money;
        EXPECT_EQ(FORMAT_TEXT(text, sizeof(text), 624, g_stageNames[5], moneyText), 1);
        lines.push_back(text);
    }
    for (const std::string& line : lines) {
        EXPECT_LE(kStatusLeft + TextWidth(line, g_fontWidthsF) + kShadowOffset, kPosterRight)
            << "\"" << line << "\"";
    }
}
