/*
 * Tests small shared helpers: the mouse hit test, the bounded text copy, the debug line printers
 * and the service table. Several work on globals, so the debug sink and the service table are put
 * back after use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/debug_output.h"
#include "core/files.h"
#include "core/mouse.h"
#include "core/services.h"
#include "platform/base/win_base.h"

namespace {

// Matches the debug sink's callback form: user carries the vector, and push_back copies the text,
// so the pointer need not stay valid.
void Collect(const char* text, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(text);
}

TEST(CoreUtilities, PointInRectIncludesItsBounds) {
    struct Case {
        int32_t x, y;
        int32_t expected;
    };
    const Case cases[] = {
        {204, 80, 1}, {250, 100, 1}, {204, 100, 1}, {230, 90, 1},
        {203, 90, 0}, {251, 90, 0},  {230, 79, 0},  {230, 101, 0},
    };
    for (const Case& c : cases) {
        g_mouseX = c.x;
        g_mouseY = c.y;
        EXPECT_EQ(POINT_IN_RECT(204, 80, 250, 100), c.expected) << c.x << "," << c.y;
    }
}

TEST(CoreUtilities, CopyTextToAnsiKeepsItsCount) {
    struct Case {
        int32_t count;
        const char* expected;  // 8 bytes of out afterwards
    };
    // A count of -1 copies the text with its terminator. Any other count writes exactly that many
    // bytes: 6 pads with zeros, 4 leaves no terminator and 0 writes nothing.
    const Case cases[] = {
        {-1, "name\0###"}, {6, "name\0\0##"}, {4, "name####"}, {2, "na######"}, {0, "########"},
    };
    for (const Case& c : cases) {
        char out[8];
        std::memset(out, '#', sizeof(out));
        COPY_TEXT_TO_ANSI(out, "name", c.count);
        EXPECT_EQ(std::memcmp(out, c.expected, sizeof(out)), 0) << c.count;
    }
    char out[4] = "abc";
    // A null on either side makes the call do nothing.
    COPY_TEXT_TO_ANSI(out, nullptr, -1);
    COPY_TEXT_TO_ANSI(nullptr, "x", -1);
    EXPECT_STREQ(out, "abc");
}

TEST(CoreUtilities, DebugLinesEndWithALineFeedAndPairsAreCut) {
    std::vector<std::string> lines;
    PlatSetDebugSink(Collect, &lines);
    PlatSetDebugToStderr(false);
    DEBUG_PRINT_LINE("Unable to load shaders");
    DEBUG_PRINT_PAIR("Unable to load", "xdata\\cart.x");
    DEBUG_PRINT_PAIR("Unable to load", std::string(400, 'n').c_str());
    // The sink holds a pointer to the local lines, so it must be removed before they go out of
    // scope.
    PlatSetDebugSink(nullptr, nullptr);
    PlatSetDebugToStderr(true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Unable to load shaders\n");
    EXPECT_EQ(lines[1], "Unable to load xdata\\cart.x\n");
    EXPECT_EQ(lines[2].size(), 256u);
    // The 15 characters of "Unable to load ", 240 of the name and the line feed make 256; the name
    // is cut so that the line feed stays.
    EXPECT_EQ(lines[2], "Unable to load " + std::string(240, 'n') + "\n");
}

int g_calls = 0;
void CountCall() {
    ++g_calls;
}

TEST(CoreUtilities, ServicesAreNullSafeAndReachTheirFakes) {
    const ModelServices saved = g_modelServices;
    // With an empty table the two calls below must return without calling anything, which is why
    // the count ends at 2 and not 4.
    g_modelServices = {};
    SERVICE_UNLOAD_LOT();
    SERVICE_LOAD_HAND_CURSOR();
    g_modelServices.unloadLot = CountCall;
    g_modelServices.loadHandCursor = CountCall;
    SERVICE_UNLOAD_LOT();
    SERVICE_LOAD_HAND_CURSOR();
    EXPECT_EQ(g_calls, 2);
    g_modelServices = saved;
}

}  // namespace
