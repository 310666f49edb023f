// What the lot's save tests share: a save file's bytes read and written
// whole, and an empty game in its own folder whose saves stamp a fixed tick
// and time and take no snapshots of a live lot (the test fills the lot's
// tables itself).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save_state.h"
#include "game/save_game.h"
#include "game/week_clock.h"
#include "support/empty_game.h"
#include "support/test_folder.h"

inline std::vector<uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline uint32_t FixedTick() {
    return 5000000;
}
inline time_t FixedTime() {
    return 741476948;
}

class LotSaveTest : public EmptyGame {
protected:
    explicit LotSaveTest(const char* folderName) : folder_(folderName) {}
    void SetUp() override {
        EmptyGame::SetUp();
        g_saveTickCount = FixedTick;
        g_saveLocalTime = FixedTime;
        g_weekStartTick = FixedTick() - 1000;
        savedHook_ = g_fillLotSnapshots;
        g_fillLotSnapshots = nullptr;
    }
    void TearDown() override {
        g_fillLotSnapshots = savedHook_;
        EmptyGame::TearDown();
    }
    // The file a save of the game writes now (slot 8).
    std::vector<uint8_t> SavedFile() {
        EXPECT_EQ(SAVE_GAME(8), 1);
        return ReadBytes("saves/sav8.sav");
    }
    void (*savedHook_)() = nullptr;
    TempFolder folder_;
    DebugCapture debug_;
};
