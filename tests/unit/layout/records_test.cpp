#include <bit>

#include <gtest/gtest.h>

#include "platform/d3d/d3d8types.h"

// Saved records are written raw; the build only makes sense on a little-endian host.
TEST(Layout, HostIsLittleEndian) {
    EXPECT_EQ(std::endian::native, std::endian::little);
    EXPECT_EQ(sizeof(D3DMATRIX), 64u);
}
