// The flat lot's walker block of a saved game: a waypoint, path entry, frame
// or entering mark the lot would index with, or a position, distance or
// velocity that is not a number, refuses the file; what a walking lot writes
// passes.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/lot_walkers_check.h"
#include "core/save_state.h"
#include "game/data_files.h"
#include "game/save_game.h"
#include "game/week_clock.h"
#include "lot_save_fixture.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// Where the walker block lies in a save file: after the header, the calendar,
// the three tables, the current film, the two news counts and the news.
constexpr size_t kWalkersAt = 4213008;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Walkers as a walking flat lot leaves them: the player on its way with a
// full path, the staff at home, the unused records as the reset left them.
void FillWalkingWalkers(LotWalker* walkers) {
    std::memset(walkers, 0, sizeof(g_lotWalkers));
    for (int32_t k = 0; k <= 8; ++k) {
        LotWalker& w = walkers[k];
        w.position[0] = 100.0f + 30.0f * static_cast<float>(k);
        w.position[1] = 350.0f;
        w.waypoint = 3 + k;
        for (int32_t i = 0; i < LOT_WALKER_WAYPOINT_COUNT; ++i) {
            w.waypoints[i][0] = i;
            w.waypoints[i][1] = 300 - i;
        }
    }
    LotWalker& player = walkers[0];
    player.waypoint = LOT_WALKER_WAYPOINT_COUNT - 1;
    for (int32_t k = 0; k < LOT_WALKER_PATH_CAPACITY; ++k) {
        player.path[k] = LOT_WALKER_WAYPOINT_COUNT - 1 - k;
    }
    player.distance = 81.5f;
    player.velocity[0] = -5.27f;
    player.velocity[2] = -0.0f;
    player.moving = 1;
    player.enteringStop = 2;
    player.frame = 3;
    player.frameTime = 2.0f;
    for (int32_t k = 1; k < LOT_WALKER_COUNT; ++k) {
        walkers[k].moving = 0;
        walkers[k].enteringStop = 2;
    }
}

struct BadWalker {
    const char* what;
    int32_t walker;
    const char* said;
    void (*spoil)(LotWalker& w);
};

const BadWalker kBadWalkers[] = {
    {"waypoint past the table", 3, "saved lot walker 3: waypoint 500 out of range",
     [](LotWalker& w) { w.waypoint = 500; }},
    {"waypoint just past the table", 0, "saved lot walker 0: waypoint 200",
     [](LotWalker& w) { w.waypoint = 200; }},
    {"waypoint below zero", 14, "saved lot walker 14: waypoint -1",
     [](LotWalker& w) { w.waypoint = -1; }},
    {"last path entry past the table", 0, "saved lot walker 0: path entry 200",
     [](LotWalker& w) { w.path[LOT_WALKER_PATH_CAPACITY - 1] = 200; }},
    {"path entry below zero", 8, "saved lot walker 8: path entry -7",
     [](LotWalker& w) { w.path[40] = -7; }},
    {"frame past the four", 5, "saved lot walker 5: frame 4", [](LotWalker& w) { w.frame = 4; }},
    {"frame below zero", 0, "saved lot walker 0: frame -1", [](LotWalker& w) { w.frame = -1; }},
    {"entering mark past back-from-a-screen", 2, "saved lot walker 2: entering mark 3",
     [](LotWalker& w) { w.enteringStop = 3; }},
    {"entering mark below zero", 9, "saved lot walker 9: entering mark -1",
     [](LotWalker& w) { w.enteringStop = -1; }},
    {"position not a number", 1, "saved lot walker 1: a position, distance or velocity",
     [](LotWalker& w) { w.position[1] = kNaN; }},
    {"distance infinite", 0, "saved lot walker 0: a position, distance or velocity",
     [](LotWalker& w) { w.distance = kInfinity; }},
    {"velocity not a number", 12,
     "saved lot walker 12: a position, distance or velocity not finite",
     [](LotWalker& w) { w.velocity[2] = -kNaN; }},
    {"velocity infinite", 6, "saved lot walker 6: a position, distance or velocity",
     [](LotWalker& w) { w.velocity[1] = -kInfinity; }},
};

TEST(LotWalkersCheck, EveryBadFieldIsRefusedAndNamed) {
    // The block as a file holds it, one byte off alignment.
    std::vector<uint8_t> staged(LOT_WALKER_BLOCK_SIZE + 1);
    std::vector<LotWalker> walkers(LOT_WALKER_COUNT);
    for (const BadWalker& bad : kBadWalkers) {
        FillWalkingWalkers(walkers.data());
        bad.spoil(walkers[bad.walker]);
        std::memcpy(staged.data() + 1, walkers.data(), LOT_WALKER_BLOCK_SIZE);
        char fault[128] = "left over";
        EXPECT_TRUE(FIND_LOT_WALKER_FAULT(staged.data() + 1, fault, sizeof(fault))) << bad.what;
        EXPECT_NE(std::string(fault).find(bad.said), std::string::npos)
            << bad.what << ": " << fault;
        // Without room for the text the answer is the same.
        EXPECT_TRUE(FIND_LOT_WALKER_FAULT(staged.data() + 1, nullptr, 0)) << bad.what;
    }
}

TEST(LotWalkersCheck, WhatAWalkingLotWritesPasses) {
    std::vector<LotWalker> walkers(LOT_WALKER_COUNT);
    FillWalkingWalkers(walkers.data());
    // The other ends of the ranges.
    walkers[4].waypoint = 0;
    walkers[4].frame = 0;
    walkers[4].enteringStop = 1;
    walkers[5].velocity[0] = std::numeric_limits<float>::max();
    walkers[5].position[0] = -std::numeric_limits<float>::denorm_min();
    char fault[128] = "left over";
    EXPECT_FALSE(FIND_LOT_WALKER_FAULT(reinterpret_cast<const uint8_t*>(walkers.data()), fault,
                                       sizeof(fault)));
    EXPECT_STREQ(fault, "");
    // So does the block of a new game.
    std::memset(walkers.data(), 0, LOT_WALKER_BLOCK_SIZE);
    EXPECT_FALSE(FIND_LOT_WALKER_FAULT(reinterpret_cast<const uint8_t*>(walkers.data()), fault,
                                       sizeof(fault)));
}

class LotWalkersSave : public LotSaveTest {
protected:
    LotWalkersSave() : LotSaveTest("lot_walkers") {}
    void SetUp() override {
        LotSaveTest::SetUp();
        FillWalkingWalkers(g_lotWalkers);
        g_loadedFromSave = 0;
    }
    void TearDown() override {
        std::memset(g_lotWalkers, 0, sizeof(g_lotWalkers));
        LotSaveTest::TearDown();
    }
};

TEST_F(LotWalkersSave, AWalkerWaypointOf500RefusesTheFileWithNothingChanged) {
    std::vector<uint8_t> file = SavedFile();
    ASSERT_EQ(file.size(), SAVE_FILE_SIZE);
    LotWalker walker;
    const size_t at = kWalkersAt + 3 * sizeof(LotWalker);
    std::memcpy(&walker, file.data() + at, sizeof(walker));
    ASSERT_EQ(walker.waypoint, 6);  // the block is where the check looks
    walker.waypoint = 500;
    std::memcpy(file.data() + at, &walker, sizeof(walker));
    WriteBytes("saves/sav1.sav", file);
    // The game the load must leave alone: another walk, another week.
    g_lotWalkers[0].waypoint = 17;
    g_lotWalkers[3].path[0] = 12;
    g_week = 9;
    const std::vector<uint8_t> before = SavedFile();
    debug_.clear();
    EXPECT_EQ(LOAD_GAME(1), 0);
    EXPECT_NE(debug_.text().find("sav1.sav"), std::string::npos) << debug_.text();
    EXPECT_NE(debug_.text().find("saved lot walker 3: waypoint 500"), std::string::npos)
        << debug_.text();
    EXPECT_EQ(g_loadedFromSave, 0);
    EXPECT_EQ(g_lotWalkers[3].waypoint, 6);
    EXPECT_TRUE(SavedFile() == before);
    // The same file with the waypoint the game wrote loads.
    walker.waypoint = 6;
    std::memcpy(file.data() + at, &walker, sizeof(walker));
    WriteBytes("saves/sav1.sav", file);
    EXPECT_EQ(LOAD_GAME(1), 1) << debug_.text();
    EXPECT_EQ(g_lotWalkers[0].waypoint, LOT_WALKER_WAYPOINT_COUNT - 1);
    EXPECT_EQ(g_lotWalkers[3].path[0], 0);
}

}  // namespace
