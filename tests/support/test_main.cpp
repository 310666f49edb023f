#include <gtest/gtest.h>

#include "platform/d3d/d3d8.h"
#include "platform/dmusic/dmusic.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests hear nothing: the music layer runs on the game's clock unless a
    // test asks for a device (or for samples on virtual time) itself.
    PlatSetMusicOutput(PLAT_MUSIC_SILENT);
    // Nothing a test runs waits for a display; a test of the pacing turns it on.
    PlatSetPresentPacing(false);
    return RUN_ALL_TESTS();
}
