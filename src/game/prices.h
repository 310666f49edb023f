// The prices and orders the model and the screens both compute with: the four
// post-production department prices, the print costs of the two cinema
// markets, the TV rights price and the order of the companies for the league
// tables. Plain functions of the game tables, so a price never depends on a
// screen being present.
#pragma once

#include <cstdint>

#include "game/codes.h"

// Department price options 0..3.
constexpr int32_t DEPARTMENT_OPTION_COUNT = 4;

// One department's price in dollars for option 0..3: the film's genre levels
// weighted by the department and summed, times the option's price, times the
// setting factor. 0 for a film, option or setting outside its table (such as
// an unchosen INDEX_NONE).
int32_t SOUND_UNIT_COST(int32_t film, int32_t option);
int32_t SOUND_FX_COST(int32_t film, int32_t option);
int32_t CGI_COST(int32_t film, int32_t option);
int32_t SPECIAL_FX_COST(int32_t film, int32_t option);

// Dollars per print and per screen above the cap.
constexpr int32_t PRINT_COST = 3000;

// The print cost of the film's US / international screens: PRINT_COST for
// each screen beyond the prints made (left out when ignoreMissing is set,
// as the weekly turn charges new prints itself), plus PRINT_COST for each
// screen above SCREENS_CAP once that release is more than 5 weeks old.
int32_t US_PRINT_COST(int32_t film, bool ignoreMissing);
int32_t INTERNATIONAL_PRINT_COST(int32_t film, bool ignoreMissing);

// Prices an unsold film's TV rights (tvSold INDEX_NONE): TV_RIGHTS_VALUE once
// it has made prints, else the price of its release class (0 without one).
void PRICE_TV_RIGHTS(int32_t film);

// Kinds of ORDER_COMPANIES: the measure the companies are ranked by.
constexpr int32_t ORDER_BY_INCOME = 1;
constexpr int32_t ORDER_BY_PROFIT = 2;
constexpr int32_t ORDER_BY_AWARDS = 3;
constexpr int32_t ORDER_BY_INDEX = 4;
constexpr int32_t ORDER_BY_ON_RELEASE = 5;
constexpr int32_t ORDER_BY_IN_DEVELOPMENT = 6;
constexpr int32_t ORDER_BY_IN_PRE_PRODUCTION = 7;
constexpr int32_t ORDER_BY_IN_PRODUCTION = 8;
constexpr int32_t ORDER_BY_IN_POST_PRODUCTION = 9;
constexpr int32_t ORDER_BY_ALL_FILMS = 10;  // films in stages 1..5

// Writes the company indices 0..7 into out, highest measure first; equal
// measures keep the lower index first. ORDER_BY_INDEX and every other kind
// (11 among them) leave index order.
void ORDER_COMPANIES(int32_t kind, int32_t (&out)[COMPANY_COUNT]);
