// The US and International Warehouses: the release of the current film in
// the cinemas of each market.
#pragma once

#include <cstdint>

// The film filter of each screen's film switch (RELEASE_FILTER_* of
// game/film_lists.h): 0 all films on release, 1 those showing in the market
// now, 2 those never shown there.
extern int32_t g_usFilmFilter;
extern int32_t g_intFilmFilter;
