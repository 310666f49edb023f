// The one empty game the model's tests start from: no films, people or
// companies, no news, no award results, no texts, the random generator on a
// fixed seed with no script, week 0 of year 1 and film 0 current, as at a
// fresh start. Tests that need data put it in after ClearGame.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/language.h"
#include "core/random.h"
#include "game/awards.h"
#include "game/news.h"
#include "game/records.h"
#include "game/tables.h"

inline void ClearGame() {
    RESET_FILMS();
    std::memset(g_people, 0, sizeof(g_people));
    std::memset(g_companies, 0, sizeof(g_companies));
    for (int32_t& w : g_awardWinners) {
        w = 0;
    }
    for (int32_t& p : g_awardWinnerPeople) {
        p = 0;
    }
    g_awardNomineeCount = 0;
    CLEAR_NEWS();
    CLEAR_TEXT_TABLE();
    SET_RANDOM_SCRIPT(nullptr, 0);
    SEED_RANDOM(7);
    g_week = 0;
    g_year = 1;
    g_currentFilm = 0;  // as at a fresh start
}

// A fixture whose every test starts from ClearGame and leaves no random
// script behind.
class EmptyGame : public ::testing::Test {
protected:
    void SetUp() override { ClearGame(); }
    void TearDown() override { SET_RANDOM_SCRIPT(nullptr, 0); }
};
