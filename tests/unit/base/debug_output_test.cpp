/*
 * Checks that debug text reaches both stderr and a registered sink unchanged, and that each of the
 * two can be turned off. Record appends each text to the vector handed over as the user pointer.
 * The teardown matters because that vector is local to a test: a sink left registered would write
 * to a dead object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/win_base.h"

namespace {

void Record(const char* text, void* user) {
    static_cast<std::vector<std::string>*>(user)->push_back(text);
}

class BaseDebugOutput : public ::testing::Test {
protected:
    void TearDown() override {
        PlatSetDebugSink(nullptr, nullptr);
        PlatSetDebugToStderr(true);
    }
};

TEST_F(BaseDebugOutput, TextGoesAsItStandsToStderrAndTheSink) {
    std::vector<std::string> lines;
    PlatSetDebugSink(Record, &lines);
    ::testing::internal::CaptureStderr();
    OutputDebugString("Unable to load textures\\wood.tga\n");
    OutputDebugString("no newline");
    // Null adds nothing to either output; Record would otherwise build a string from it.
    OutputDebugString(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Unable to load textures\\wood.tga\nno newline");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Unable to load textures\\wood.tga\n", "no newline"}));
}

TEST_F(BaseDebugOutput, StderrSilencedAndSinkRemoved) {
    std::vector<std::string> lines;
    PlatSetDebugSink(Record, &lines);
    PlatSetDebugToStderr(false);
    ::testing::internal::CaptureStderr();
    OutputDebugString("quiet\n");
    PlatSetDebugSink(nullptr, nullptr);
    OutputDebugString("nobody listens\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(lines, std::vector<std::string>{"quiet\n"});
}

}  // namespace
