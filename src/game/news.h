// The news list: the last 100 items, newest first, saved with the game.
#pragma once

#include <cstdint>

constexpr int32_t NEWS_CAPACITY = 100;
constexpr int32_t NEWS_HEADLINE_SIZE = 200;
constexpr int32_t NEWS_BODY_SIZE = 400;

// News types: 1..42 are production problem numbers.
constexpr int32_t NEWS_LAST_PROBLEM = 42;
constexpr int32_t NEWS_WELCOME = 71;
constexpr int32_t NEWS_AWARD_PICTURE = 72;
constexpr int32_t NEWS_AWARD_DIRECTOR = 73;
constexpr int32_t NEWS_AWARD_SCREENPLAY = 74;
constexpr int32_t NEWS_AWARD_ACTOR = 75;
constexpr int32_t NEWS_AWARD_ACTRESS = 76;
constexpr int32_t NEWS_AWARD_CINEMATOGRAPHY = 77;
constexpr int32_t NEWS_AWARD_MUSIC = 78;
constexpr int32_t NEWS_AWARD_EDITING = 79;
constexpr int32_t NEWS_ON_RELEASE = 80;
constexpr int32_t NEWS_BUSY_WEEK = 81;
constexpr int32_t NEWS_NEW_YEAR = 82;
constexpr int32_t NEWS_NEW_FILM = 83;
constexpr int32_t NEWS_ACTOR_SIGNED = 84;
constexpr int32_t NEWS_ACTRESS_SIGNED = 85;
constexpr int32_t NEWS_PRE_PRODUCTION = 86;
constexpr int32_t NEWS_BIG_SMILES = 87;
constexpr int32_t NEWS_WORLD_SUCCESS = 88;
constexpr int32_t NEWS_HUGE_US_WEEK = 89;
constexpr int32_t NEWS_MEGA_WEEK = 90;
constexpr int32_t NEWS_BOX_OFFICE_WOE = 91;
constexpr int32_t NEWS_NO_MEGA_HIT = 92;
constexpr int32_t NEWS_POOR_OPENING = 93;
constexpr int32_t NEWS_UNDER_PERFORMS = 94;
constexpr int32_t NEWS_CONFIDENT = 95;
constexpr int32_t NEWS_STILL_SMILING = 96;
constexpr int32_t NEWS_FEEL_NERVOUS = 97;
constexpr int32_t NEWS_BAD_PUBLICITY = 98;

// The entries as three parallel arrays; entry 0 is the newest.
extern int32_t g_newsTypes[NEWS_CAPACITY];
extern char g_newsHeadlines[NEWS_CAPACITY][NEWS_HEADLINE_SIZE];
extern char g_newsBodies[NEWS_CAPACITY][NEWS_BODY_SIZE];
extern int32_t g_newsCount;     // entries in use, 0..100
extern int32_t g_newsThisWeek;  // entries posted since the last week change

// Empties the list: every type 0, every text empty, both counters 0.
void CLEAR_NEWS();

// Builds one item about the film from the type and the language texts and
// pushes it onto the list (the oldest of 100 drops off). The welcome, the
// busy week and the new year do not use the film. A type without text posts
// nothing; so does an item whose text comes out empty. A part of a text that
// names a company, film or person outside the tables stays empty.
void POST_NEWS(int32_t film, int32_t type);

// The number n of the picture interface\prob\prob%d.tga shown with an item
// of the type.
int32_t NEWS_PICTURE(int32_t type);
