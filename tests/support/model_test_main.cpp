// The main of the test suites that link the model alone: nothing to switch
// off, since no device, window or sound layer is linked.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
