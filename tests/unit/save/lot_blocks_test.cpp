// The lot's blocks of a saved game: a value the game never writes where the
// lot's set-up takes it refuses the whole file with the game unchanged; what
// a walking lot writes, and what nothing restores, loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/save_state.h"
#include "game/data_files.h"
#include "game/save_game.h"
#include "game/week_clock.h"
#include "lot_save_fixture.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

namespace {

// Where the lot's blocks lie in a save file.
constexpr size_t kSnapshotsAt = 4247680;
constexpr size_t kLiveAt = kSnapshotsAt + sizeof(g_lotCharacterSnapshots);
// The blocks follow one another: snapshots, live table, 2 further bytes, four vectors, saved
// table. Each constant builds on the one before, so a change of record size moves all later ones.
constexpr size_t kVectorsAt = kLiveAt + sizeof(g_lotCharacters) + 2;
constexpr size_t kSavedAt = kVectorsAt + 4 * sizeof(D3DVECTOR);
// The sum of all five pieces must equal the size the game itself uses, so a changed record stops
// the build instead of making the tests spoil the wrong bytes.
static_assert(kSavedAt + sizeof(g_savedLotCharacters) - kSnapshotsAt == LOT_SAVE_BLOCKS_SIZE);

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A record of the file, changed in place.
template <typename Record>
void Change(std::vector<uint8_t>& file, size_t at, const std::function<void(Record&)>& change) {
    // Copied out and back with memcpy because a record may lie at an address its type isn't
    // aligned for. The record must be trivially copyable, and `at` must leave room for a whole
    // one.
    Record record;
    std::memcpy(&record, file.data() + at, sizeof(record));
    change(record);
    std::memcpy(file.data() + at, &record, sizeof(record));
}

void ChangeSaved(std::vector<uint8_t>& file, int32_t slot,
                 const std::function<void(LotCharacter&)>& change) {
    // Aims at the saved table, not the live one: these are the records the lot's set-up restores
    // from, so their values are the ones a load checks.
    Change<LotCharacter>(file, kSavedAt + slot * sizeof(LotCharacter), change);
}

void ChangeSnapshot(std::vector<uint8_t>& file, int32_t slot,
                    const std::function<void(LotCharacterSnapshot&)>& change) {
    Change<LotCharacterSnapshot>(file, kSnapshotsAt + slot * sizeof(LotCharacterSnapshot), change);
}

// `which` follows the order in the file: 0 is the follow look-at, 1 the follow eye, 2 the camera
// look-at, 3 the camera eye.
void ChangeVector(std::vector<uint8_t>& file, int32_t which,
                  const std::function<void(D3DVECTOR&)>& change) {
    Change<D3DVECTOR>(file, kVectorsAt + which * sizeof(D3DVECTOR), change);
}

// A lot in mid-walk: the player between two nodes with three still to go,
// the first cart driving its loop, the staff at home, every snapshot as the
// snapshot routine writes it.
void FillWalkingLot() {
    // Clearing first leaves the slots from LOT_RESTORED_SLOTS upwards all zero, whatever an
    // earlier test put there.
    std::memset(g_lotCharacters, 0, sizeof(g_lotCharacters));
    std::memset(g_lotCharacterSnapshots, 0, sizeof(g_lotCharacterSnapshots));
    for (int32_t slot = 0; slot < LOT_RESTORED_SLOTS; ++slot) {
        LotCharacter& c = g_lotCharacters[slot];
        c.inUse = 1;
        c.object = 100 + slot;
        c.homeCellX = 19 + 10 * slot;
        c.homeCellZ = 10;
        c.cellX = c.homeCellX;
        c.cellZ = c.homeCellZ;
        c.targetCellX = c.homeCellX;
        c.targetCellZ = c.homeCellZ;
        // Walkers and carts number their nodes on different graphs: walkers take 0 to 70, carts 0
        // to 13. This gives slot 4 node 30, the first cart 0 and the next 7, all in range.
        c.node = slot >= LOT_FIRST_CART_SLOT ? 7 * (slot - LOT_FIRST_CART_SLOT) : 22 + 2 * slot;
        c.isCart = slot >= LOT_FIRST_CART_SLOT ? 1 : 0;
        LotCharacterSnapshot& s = g_lotCharacterSnapshots[slot];
        s.position = {32.0f * static_cast<float>(c.cellX), 0.0f, 320.0f};
        s.yaw = 3.1415927f;
        s.object = c.object;
        s.animSlot = slot == 0 ? 1 : 2;
        for (int32_t k = 0; k < LOT_ANIM_SLOT_COUNT; ++k) {
            s.animNextFrame[k] = (k == 1 || k == 3 || k == 5) ? 1 : 0;
            s.animBlend[k] = 1.0f;
        }
        s.characterSlot = slot;
        s.enabled = slot == 0 || slot >= LOT_FIRST_CART_SLOT ? 1 : 0;
    }
    LotCharacter& player = g_lotCharacters[0];
    player.moving = 1;
    player.node = 3;
    player.cellX = 25;
    player.cellZ = 10;
    player.targetCellX = 34;
    player.targetCellZ = 10;
    // Three nodes are pending, so the bad row that spoils route[2] hits an entry in use. The
    // cart's count of 4 below does the same for the row that spoils its route[3].
    player.routeCount = 3;
    player.route[0] = 5;
    player.route[1] = 7;
    player.route[2] = 6;
    // A cell is 32 units wide, so cells 25 and 34 lie at x = 800 and 1088, and 900 is on the way
    // between them.
    g_lotCharacterSnapshots[0].position = {900.0f, 0.0f, 320.0f};
    g_lotCharacterSnapshots[0].animFrame[1] = 5;
    g_lotCharacterSnapshots[0].animNextFrame[1] = 6;
    g_lotCharacterSnapshots[0].animBlend[1] = 0.5f;
    g_lotCharacterSnapshots[0].animTime[1] = 0.01f;
    LotCharacter& cart = g_lotCharacters[LOT_FIRST_CART_SLOT];
    cart.moving = 1;
    cart.node = 2;
    cart.routeCount = 4;
    for (int32_t k = 0; k < 4; ++k) {
        cart.route[k] = 3 + k;
    }
    g_followLookAt = {900.0f, 0.0f, 320.0f};
    g_followEye = {900.0f, 420.0f, -100.0f};
    g_cameraLookAt = {890.0f, 0.0f, 320.0f};
    g_cameraEye = {890.0f, 420.0f, -100.0f};
    g_cameraFollowing = 1;
    g_cameraFastFollow = 0;
    g_lot3dActive = 1;
    g_gameVariant = 0;
    g_loadedFromSave = 0;
}

class LotBlocks : public LotSaveTest {
protected:
    LotBlocks() : LotSaveTest("lot_blocks") {}
    void SetUp() override {
        LotSaveTest::SetUp();
        // Runs after the base set-up, so the walk is laid over the state that leaves.
        FillWalkingLot();
    }
};

struct BadLotBlock {
    const char* what;
    // A part of the line, enough to tell which check refused the file. The snapshot rows for
    // numbers that aren't finite share one wording, so they are told apart by their slot.
    const char* said;  // in the debug line
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*spoil)(std::vector<uint8_t>& file);
};

// All but one of the integer rows use the nearest value that is refused. Accepted neighbours
// appear in the loading test: 70 beside node 71, 13 beside cart node 14, 139 and 47 beside cells
// 140 and 48, 99 beside frame 100, -1 beside character slot -2.
const BadLotBlock kBadLotBlocks[] = {
    {"player's node past the graph", "saved lot character 0: node 71",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 0, [](LotCharacter& c) { c.node = 71; }); }},
    {"staff node below the graph", "saved lot character 4: node -1",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 4, [](LotCharacter& c) { c.node = -1; }); }},
    {"cart node past the track", "saved lot character 9: node 14",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 9, [](LotCharacter& c) { c.node = 14; }); }},
    {"route longer than the record", "saved lot character 10: route count 72",
     [](std::vector<uint8_t>& f) {
         ChangeSaved(f, 10, [](LotCharacter& c) { c.routeCount = 72; });
     }},
    {"route count below zero", "saved lot character 3: route count -1",
     [](std::vector<uint8_t>& f) {
         ChangeSaved(f, 3, [](LotCharacter& c) { c.routeCount = -1; });
     }},
    {"route leaving the graph", "saved lot character 0: route node 71",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 0, [](LotCharacter& c) { c.route[2] = 71; }); }},
    {"cart route leaving the track", "saved lot character 9: route node 14",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 9, [](LotCharacter& c) { c.route[3] = 14; }); }},
    {"cell past the land", "saved lot character 2: cell x 140",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 2, [](LotCharacter& c) { c.cellX = 140; }); }},
    {"home cell past the land", "saved lot character 5: home cell z 48",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 5, [](LotCharacter& c) { c.homeCellZ = 48; }); }},
    {"target cell before the land", "saved lot character 1: target cell x -1",
     [](std::vector<uint8_t>& f) {
         ChangeSaved(f, 1, [](LotCharacter& c) { c.targetCellX = -1; });
     }},
    {"a cell the walk would overflow", "saved lot character 0: target cell z 2147483647",
     [](std::vector<uint8_t>& f) {
         // The largest 32-bit signed value: adding even 1 to it during a walk would overflow, so
         // it has to be refused at the load.
         ChangeSaved(f, 0, [](LotCharacter& c) { c.targetCellZ = 2147483647; });
     }},
    {"moving mark", "saved lot character 6: moving mark 2",
     [](std::vector<uint8_t>& f) { ChangeSaved(f, 6, [](LotCharacter& c) { c.moving = 2; }); }},
    {"position not a number", "lot snapshot 5: a position",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 5, [](LotCharacterSnapshot& s) { s.position.y = kNaN; });
     }},
    {"yaw infinite", "lot snapshot 0: a position, yaw",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 0, [](LotCharacterSnapshot& s) { s.yaw = kInfinity; });
     }},
    {"blend not a number", "lot snapshot 10: a position, yaw, blend",
     [](std::vector<uint8_t>& f) {
         // Slot 10 plays animation 2 here, yet entry 3 is spoiled: the blends of animations not in
         // use have to be finite too.
         ChangeSnapshot(f, 10, [](LotCharacterSnapshot& s) { s.animBlend[3] = kNaN; });
     }},
    {"time infinite", "lot snapshot 1: a position, yaw, blend or time not finite",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 1, [](LotCharacterSnapshot& s) { s.animTime[7] = -kInfinity; });
     }},
    {"animation slot past the eight", "lot snapshot 6: animation slot 8",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 6, [](LotCharacterSnapshot& s) { s.animSlot = 8; });
     }},
    {"animation slot below zero", "lot snapshot 2: animation slot -1",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 2, [](LotCharacterSnapshot& s) { s.animSlot = -1; });
     }},
    {"frame past the hundred", "lot snapshot 7: animation frame 100",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 7, [](LotCharacterSnapshot& s) { s.animFrame[2] = 100; });
     }},
    {"next frame below zero", "lot snapshot 3: next animation frame -1",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 3, [](LotCharacterSnapshot& s) { s.animNextFrame[0] = -1; });
     }},
    {"character slot past the table", "lot snapshot 8: character slot 20",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 8, [](LotCharacterSnapshot& s) { s.characterSlot = 20; });
     }},
    {"character slot below none", "lot snapshot 4: character slot -2",
     [](std::vector<uint8_t>& f) {
         ChangeSnapshot(f, 4, [](LotCharacterSnapshot& s) { s.characterSlot = -2; });
     }},
    {"follow look-at not a number", "lot camera or follow vector not finite",
     [](std::vector<uint8_t>& f) { ChangeVector(f, 0, [](D3DVECTOR& v) { v.x = kNaN; }); }},
    {"follow eye infinite", "lot camera or follow vector not finite",
     [](std::vector<uint8_t>& f) { ChangeVector(f, 1, [](D3DVECTOR& v) { v.z = kInfinity; }); }},
    {"camera look-at not a number", "lot camera or follow vector not finite",
     [](std::vector<uint8_t>& f) { ChangeVector(f, 2, [](D3DVECTOR& v) { v.y = kNaN; }); }},
    {"camera eye infinite", "lot camera or follow vector not finite",
     [](std::vector<uint8_t>& f) { ChangeVector(f, 3, [](D3DVECTOR& v) { v.x = -kInfinity; }); }},
};

TEST_F(LotBlocks, BadLotBlocksAreRefusedWithEveryTableAsItWas) {
    const std::vector<uint8_t> good = SavedFile();
    // The game the loads must leave alone: another walk, another camera.
    g_lotCharacters[0].routeCount = 1;
    // Changed after `good` was taken, so a load that copied even some of its blocks before
    // refusing would show up as a difference from this state.
    g_lotCharacters[0].route[0] = 6;
    g_lotCharacterSnapshots[2].position.x = 17.0f;
    g_cameraEye.y = 555.0f;
    g_week = 9;
    const std::vector<uint8_t> before = SavedFile();
    // Saving copies the live table over g_savedLotCharacters, so comparing two saved files can't
    // show a change to it. It gets its own copy here, and the loop compares it before calling
    // SavedFile again.
    const std::vector<uint8_t> savedCopy(
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters),
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters) + sizeof(g_savedLotCharacters));
    for (const BadLotBlock& bad : kBadLotBlocks) {
        std::vector<uint8_t> file = good;
        bad.spoil(file);
        // Guards the table: a row that changes no byte would only load the good file.
        ASSERT_FALSE(file == good) << bad.what;
        WriteBytes("saves/sav1.sav", file);
        debug_.clear();
        EXPECT_EQ(LOAD_GAME(1), 0) << bad.what;
        EXPECT_NE(debug_.text().find("sav1.sav"), std::string::npos) << bad.what;
        EXPECT_NE(debug_.text().find(bad.said), std::string::npos)
            << bad.what << ": " << debug_.text();
        EXPECT_EQ(g_loadedFromSave, 0) << bad.what;
        EXPECT_EQ(std::memcmp(g_savedLotCharacters, savedCopy.data(), savedCopy.size()), 0)
            << bad.what;
        EXPECT_TRUE(SavedFile() == before) << bad.what;
    }
}

// What a walking lot writes at the ends of the ranges loads back unchanged,
// and so do slots 11..19 and the live table, which nothing restores.
TEST_F(LotBlocks, WhatTheLotWritesAndWhatNothingRestoresLoads) {
    LotCharacter& player = g_lotCharacters[0];
    player.node = 70;
    // The route is full: 71 nodes, 0 to 70, which also touches both ends of the graph.
    player.routeCount = LOT_ROUTE_CAPACITY;
    for (int32_t k = 0; k < LOT_ROUTE_CAPACITY; ++k) {
        player.route[k] = k;
    }
    player.cellX = 139;
    player.cellZ = 47;
    player.homeCellX = 0;
    player.homeCellZ = 0;
    g_lotCharacters[LOT_FIRST_CART_SLOT + 1].node = 13;
    g_lotCharacters[LOT_FIRST_CART_SLOT + 1].routeCount = 1;
    g_lotCharacters[LOT_FIRST_CART_SLOT + 1].route[0] = 13;
    g_lotCharacterSnapshots[3].animSlot = 7;
    g_lotCharacterSnapshots[3].animFrame[7] = 99;
    g_lotCharacterSnapshots[3].animNextFrame[6] = 99;
    g_lotCharacterSnapshots[4].characterSlot = -1;
    g_lotCharacterSnapshots[5].characterSlot = 19;
    // Negative zero is finite and equal to 0.0f, but its sign bit differs, so the byte comparison
    // at the end would catch a load that rewrote it.
    g_lotCharacterSnapshots[6].animBlend[0] = -0.0f;
    // Slots nothing restores may hold anything.
    g_lotCharacters[11].node = 999;
    g_lotCharacters[15].routeCount = -5;
    g_lotCharacters[19].cellX = 1 << 30;
    g_lotCharacterSnapshots[12].position.x = kNaN;
    g_lotCharacterSnapshots[19].animSlot = 55;
    std::vector<uint8_t> file = SavedFile();
    // The live table is rebuilt by the set-up.
    Change<LotCharacter>(file, kLiveAt, [](LotCharacter& c) {
        // Changed in the file alone. These values would be refused in the saved table; in the live
        // one they have to load.
        c.node = 12345;
        c.routeCount = 500;
        c.moving = 7;
    });
    WriteBytes("saves/sav2.sav", file);
    // Puts other values into the live game, so what is found there after the load must have come
    // from the file.
    FillWalkingLot();
    ASSERT_EQ(LOAD_GAME(2), 1) << debug_.text();
    EXPECT_EQ(g_savedLotCharacters[0].node, 70);
    EXPECT_EQ(g_savedLotCharacters[0].route[70], 70);
    EXPECT_EQ(g_lotCharacters[0].node, 12345);
    EXPECT_EQ(g_lotCharacterSnapshots[5].characterSlot, 19);
    // The save copies the live table again; the rest comes back as it was.
    std::vector<uint8_t> again = SavedFile();
    // The loaded live table, with node 12345 in slot 0, has just been saved into the saved block
    // as well. That block is therefore put back from the first file, and the comparison covers
    // everything else.
    std::memcpy(again.data() + kSavedAt, file.data() + kSavedAt, sizeof(g_savedLotCharacters));
    EXPECT_TRUE(again == file);
}

}  // namespace
