// The level files' line formatter and token stream.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lot/level_lines.h"

namespace {

// Checks that a level object record survives the trip from struct to text and back. NewsStand
// supplies a filled record that the tests format whole or alter one value at a time. Formatted
// text is cut into tokens by repeated calls that share an offset, and a full set of tokens is then
// parsed into a zeroed record. Parsing signals success with a null return, so a non-null result
// means the record was refused.
LevelObjectLine NewsStand() {
    LevelObjectLine line{};
    std::strcpy(line.model, "xdata\\z1news.x");
    std::strcpy(line.texture, "textures\\news.tga");
    line.x = 32.0f;
    line.y = 0.0f;
    line.z = -12.5f;
    line.rotY = 1.5707963f;
    line.scaleX = 1.0f;
    line.scaleY = 1.0f;
    line.scaleZ = 1.0f;
    line.alpha = 1;
    line.kind = 11;
    line.castShadow = 1;
    line.faceCamera = 0;
    return line;
}

// Tokens of the text as the readers see them.
std::vector<std::string> Tokens(std::string text) {
    std::vector<std::string> tokens;
    // The offset carries the position from one call to the next, so it starts at 0 and must not be
    // reset inside the loop.
    size_t at = 0;
    while (char* token = NEXT_LEVEL_TOKEN(text.data(), text.size(), &at)) {
        tokens.emplace_back(token);
    }
    return tokens;
}

TEST(LevelLines, OneRecordFormatsExactlyWithCrLf) {
    EXPECT_EQ(FORMAT_LEVEL_LINE(NewsStand()),
              "xdata\\z1news.x,textures\\news.tga,32.000,00.000,-12.500,0.000000,1.570796,0.000000,"
              "1.00,1.00,1.00,1,11,1,0,0,0,0.000000,0.000000,0.000000,0.000000\r\n");
}

// Field n of a formatted line.
std::string Field(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        start = text.find(',', start) + 1;
    }
    // Stopping at a carriage return as well as a comma keeps the line ending out of the last
    // field.
    return text.substr(start, text.find_first_of(",\r", start) - start);
}

TEST(LevelLines, NumberFormsPadAndRound) {
    struct Case {
        float position;
        float scale;
        const char* position_text;
        const char* scale_text;
    } const cases[] = {
        {0.0f, 1.0f, "00.000", "1.00"},
        {1200.0f, 2.5f, "1200.000", "2.50"},
        {3.14159f, 0.333f, "03.142", "0.33"},
        {-0.5f, 10.0f, "-0.500", "10.00"},
    };
    for (const Case& c : cases) {
        LevelObjectLine line = NewsStand();
        line.x = c.position;
        line.scaleX = c.scale;
        const std::string text = FORMAT_LEVEL_LINE(line);
        // Field 2 is x and field 8 is scaleX. Positions are padded with zeros to six characters,
        // sign included: 3.14159 gives 03.142, while 1200 simply runs wider.
        EXPECT_EQ(Field(text, 2), c.position_text);
        EXPECT_EQ(Field(text, 8), c.scale_text);
    }
}

TEST(LevelLines, DelimiterRunsAreOneAndLinesDoNotEndRecords) {
    EXPECT_EQ(Tokens("a,,b\r\n\r\nc,\rd\n,e"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Tokens(",,\r\n"), std::vector<std::string>{});
    EXPECT_EQ(Tokens(""), std::vector<std::string>{});
}

TEST(LevelLines, ARecordReadsBackItsFields) {
    std::string text = FORMAT_LEVEL_LINE(NewsStand());
    // Split across two lines and with a run of commas: the same record.
    text.replace(text.find(",1.00,"), 6, ",\r\n1.00,,,");
    size_t at = 0;
    // These are pointers, not copies, so the text must stay unchanged until the record is parsed.
    char* tokens[LEVEL_LINE_FIELD_COUNT];
    for (char*& token : tokens) {
        token = NEXT_LEVEL_TOKEN(text.data(), text.size(), &at);
        ASSERT_NE(token, nullptr);
    }
    // The split record must yield exactly LEVEL_LINE_FIELD_COUNT tokens; an extra one would mean
    // the comma run produced empty fields.
    EXPECT_EQ(NEXT_LEVEL_TOKEN(text.data(), text.size(), &at), nullptr);
    LevelObjectLine line{};
    ASSERT_EQ(PARSE_LEVEL_RECORD(tokens, &line), nullptr);
    EXPECT_STREQ(line.model, "xdata\\z1news.x");
    EXPECT_STREQ(line.texture, "textures\\news.tga");
    EXPECT_FLOAT_EQ(line.x, 32.0f);
    EXPECT_FLOAT_EQ(line.z, -12.5f);
    // The text holds six decimals, so 1.5707963 comes back as 1.570796.
    EXPECT_FLOAT_EQ(line.rotY, 1.570796f);
    EXPECT_FLOAT_EQ(line.scaleX, 1.0f);
    EXPECT_EQ(line.alpha, 1);
    EXPECT_EQ(line.kind, 11);
    EXPECT_EQ(line.castShadow, 1);
    EXPECT_EQ(line.faceCamera, 0);
}

TEST(LevelLines, FieldsThatCannotBeUsed) {
    // A name of the full size leaves no room for the terminating null, so one character fewer is
    // the longest that fits.
    const std::string longName(LEVEL_LINE_NAME_SIZE, 'm');
    struct Case {
        int field;
        std::string token;
        bool usable;
    } const cases[] = {
        {0, longName, false},
        {1, longName, false},
        {0, longName.substr(1), true},  // 259 characters fit
        {2, "1e39", false},             // past a float
        {3, "nan", false},
        {4, "inf", false},
        {5, "12abc", true},  // leading digits
        {6, "abc", true},    // no number: 0
        {11, "99999999999", true},
    };
    for (const Case& c : cases) {
        // Every other field holds a usable value, so a refusal can only come from the token under
        // test.
        std::vector<std::string> fields(LEVEL_LINE_FIELD_COUNT, "0");
        fields[0] = "m.x";
        fields[1] = "t.tga";
        fields[c.field] = c.token;
        char* tokens[LEVEL_LINE_FIELD_COUNT];
        for (int i = 0; i < LEVEL_LINE_FIELD_COUNT; ++i) {
            tokens[i] = fields[i].data();
        }
        LevelObjectLine line{};
        EXPECT_EQ(PARSE_LEVEL_RECORD(tokens, &line) == nullptr, c.usable) << c.field << " " << c.token;
        if (c.usable && c.field == 5) {
            EXPECT_FLOAT_EQ(line.rotX, 12.0f);
        }
        if (c.usable && c.field == 6) {
            EXPECT_FLOAT_EQ(line.rotY, 0.0f);
        }
        if (c.usable && c.field == 11) {
            // A whole number too large for 32 bits is clamped to the maximum and does not make the
            // record unusable.
            EXPECT_EQ(line.alpha, INT32_MAX);
        }
    }
}

}  // namespace
