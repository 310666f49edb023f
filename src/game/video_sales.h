// Video sales: what a film on release sells from its pressed stock in one
// week. A potential in dollars from the film's class, setting, fit and cinema
// success, scaled by video awareness, a decay curve and the video season, then
// weaknesses, the age of the cinema run, small-film boosts, publicity, awards,
// a launch bonus, caps by week, the stock and the age of the video release.
// Every unit sells at 25 dollars.
//
// weeks is the film's weeks since its video release began, 11 when it has
// not, capped at 11 (the cinema chain works it out).
#pragma once

#include <cstdint>

constexpr int32_t VIDEO_UNIT_PRICE = 25;

// The sales potential in dollars. Worked in 64 bits: the carry-over of a big
// cinema hit would overflow 32-bit arithmetic.
int64_t VIDEO_POTENTIAL(int32_t film, int32_t weeks);

// The one-off bonus of an expensive film's first video week, 0 or more.
int32_t VIDEO_LAUNCH_BONUS(int32_t film, int32_t weeks);

// The week's video takings in dollars, never below 0; takes the units sold
// from videoStock and records them in videoUnitsSold. A film without stock
// sells nothing, changes nothing and draws no random number; otherwise a
// random number is drawn only when the week's cap applies. lateDollars is the
// cinema chain's late-run penalty of the video week.
float VIDEO_SALES(int32_t film, int32_t weeks, float lateDollars);
