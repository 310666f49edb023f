// Rules about films on release shared by the weekly turn, the box office, the
// rival companies and the release screens.
#pragma once

#include <cstdint>

// The most screens the film may hold in the US (us non-zero) or abroad: 4,000
// and 10,000 in the first five weeks of that release (or before it), then the
// week's reference screens rounded down to hundreds plus 100, nothing after
// week 13 for a film that took under 1,000 in the week just played, and
// nothing from week 31.
int32_t SCREENS_CAP(int32_t film, uint8_t us);
