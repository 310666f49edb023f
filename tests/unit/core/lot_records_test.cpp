#include <gtest/gtest.h>

#include "core/lot_records.h"

namespace {

// The save file writes these blocks whole; their sizes are its layout.
TEST(CoreLotRecords, SavedBlocksHaveTheirFileSizes) {
    EXPECT_EQ(sizeof(g_lotWalkers), 30660u);
    EXPECT_EQ(sizeof(g_lotCharacterSnapshots), 3200u);
    EXPECT_EQ(sizeof(g_lotCharacters), 7040u);
    EXPECT_EQ(sizeof(g_savedLotCharacters), 7040u);
    EXPECT_EQ(sizeof(g_cartRiders), 8u);
    EXPECT_EQ(
        sizeof(g_cameraEye) + sizeof(g_cameraLookAt) + sizeof(g_followLookAt) + sizeof(g_followEye),
        48u);
    EXPECT_EQ(sizeof(g_cameraFollowing) + sizeof(g_cameraFastFollow), 2u);
}

}  // namespace
