#include "game/awards.h"

int32_t g_awardWinnerPeople[AWARD_BEST_PICTURE] = {INDEX_NONE, INDEX_NONE, INDEX_NONE,
                                                   INDEX_NONE, INDEX_NONE, INDEX_NONE,
                                                   INDEX_NONE, INDEX_NONE};

int32_t g_awardWinners[AWARD_BEST_PICTURE + 1] = {};
