/*
 * Runs the random source three ways: seeded and read directly, scaled to a range by RANDOM_BELOW,
 * and fed by a script. Scripted values are handed out before the generator's own, and
 * RANDOM_SCRIPT_LEFT tells whether a call drew one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"

namespace {

class CoreRandom : public ::testing::Test {
protected:
    // The script outlives a test, so a value left unread would be drawn by the next one.
    void TearDown() override { SET_RANDOM_SCRIPT(nullptr, 0); }
};

TEST_F(CoreRandom, GeneratorGivesTheClassicSequenceFromASeed) {
    struct Case {
        uint32_t seed;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {12345, {7584, 19164, 25795}},
    };
    for (const Case& c : cases) {
        SEED_RANDOM(c.seed);
        for (int32_t expected : c.values) {
            EXPECT_EQ(NEXT_RANDOM_VALUE(), expected) << "seed " << c.seed;
        }
    }
}

TEST_F(CoreRandom, BelowScalesTheValueAndNeverDrawsForOneOrLess) {
    struct Case {
        int32_t n;
        int32_t value;  // the scripted generator value
        int32_t expected;
        int32_t drawsLeft;  // 1 when RANDOM_BELOW must not have drawn
    };
    // A result is value * n / 32768 rounded down: for n = 7, 4681 * 7 = 32767 gives 0 and 4682 * 7
    // = 32774 gives 1.
    const Case cases[] = {
        {1, 32767, 0, 1},
        {0, 32767, 0, 1},
        {-5, 32767, 0, 1},
        {2, 0, 0, 0},
        {2, 16383, 0, 0},
        {2, 16384, 1, 0},
        {2, 32767, 1, 0},
        {100, 32767, 99, 0},
        {7, 4681, 0, 0},
        {7, 4682, 1, 0},
        {1000, 16384, 500, 0},
        // A scripted value outside the generator's range gives 0.
        {10, 40000, 0, 0},
        {10, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SET_RANDOM_SCRIPT(&c.value, 1);
        EXPECT_EQ(RANDOM_BELOW(c.n), c.expected) << "n " << c.n << " value " << c.value;
        EXPECT_EQ(RANDOM_SCRIPT_LEFT(), c.drawsLeft) << "n " << c.n;
    }
}

TEST_F(CoreRandom, ScriptRunsOutIntoTheGenerator) {
    const int32_t script[] = {5, 6};
    SEED_RANDOM(1);
    SET_RANDOM_SCRIPT(script, 2);
    EXPECT_EQ(NEXT_RANDOM_VALUE(), 5);
    EXPECT_EQ(NEXT_RANDOM_VALUE(), 6);
    EXPECT_EQ(RANDOM_SCRIPT_LEFT(), 0);
    // 41 is the first value for seed 1, so the two scripted draws did not advance the generator.
    EXPECT_EQ(NEXT_RANDOM_VALUE(), 41);
}

}  // namespace
