/*
 * Ranks films in two steps that share g_filmRanking: BUILD_FILM_RANKING fills it with the films
 * that match an owner and a stage, then SORT_FILM_RANKING reorders that list in place by one
 * figure. RankFigure turns a key and a film record into a 64-bit number, so money, counts and
 * release weeks all go through the same comparison. The sort finds the list's length from the
 * buffer itself, so a build has to come first, and each new build replaces the list.
 */
#include "game/film_ranking.h"

#include <algorithm>

#include "game/calendar.h"
#include "game/tables.h"

// Starts zero-filled, and 0 is a valid film index, so this does not read as an empty list until
// BUILD_FILM_RANKING has run.
int32_t g_filmRanking[FILM_COUNT];
// SORT_FILM_RANKING does not read this; the caller passes the key.
int32_t g_rankingSortKey = RANK_BY_REVENUE;

namespace {

// Reads the 32 bits as unsigned, so a total past 2,147,483,647 still ranks above smaller ones
// instead of turning negative.
int64_t Unsigned32(int32_t value) {
    return static_cast<int64_t>(static_cast<uint32_t>(value));
}

// Earlier releases rank lower; a film not yet released ranks with this
// week's releases.
int64_t ReleaseFigure(int32_t releaseWeek) {
    if (releaseWeek == INDEX_NONE) {
        return 10000;
    }
    // A release 3 weeks ago gives 9997, one this week 10000.
    return 10000 - (static_cast<int64_t>(ABSOLUTE_WEEK()) - releaseWeek);
}

int64_t SinceRelease(int32_t releaseWeek, int32_t value) {
    return releaseWeek == INDEX_NONE ? 0 : value;
}

// The key's figure of the film into *figure; false for a key outside the set.
bool RankFigure(int32_t key, const FilmRecord& f, int32_t lastWeek, int64_t* figure) {
    switch (key) {
    case RANK_BY_YEAR:
        *figure = f.yearStarted;
        return true;
    case RANK_BY_OUTGOINGS:
        *figure = Unsigned32(f.totalOutgoings);
        return true;
    case RANK_BY_REVENUE:
        *figure = Unsigned32(f.totalIncome);
        return true;
    // Both totals are widened before subtracting, so a loss stays negative: 1,000,000 in and
    // 3,000,000 out gives -2,000,000.
    case RANK_BY_PROFIT:
        *figure = Unsigned32(f.totalIncome) - Unsigned32(f.totalOutgoings);
        return true;
    case RANK_BY_AWARDS:
        *figure = f.awardCount;
        return true;
    case RANK_BY_US_LAST_WEEK:
        *figure = f.weeklyIncome[lastWeek][INCOME_US];
        return true;
    case RANK_BY_INT_LAST_WEEK:
        *figure = f.weeklyIncome[lastWeek][INCOME_INTERNATIONAL];
        return true;
    case RANK_BY_VIDEO_LAST_WEEK:
        *figure = f.weeklyIncome[lastWeek][INCOME_VIDEO];
        return true;
    case RANK_BY_US_WEEK:
        *figure = f.usGrossThisWeek;
        return true;
    case RANK_BY_INT_WEEK:
        *figure = f.intGrossThisWeek;
        return true;
    case RANK_BY_VIDEO_WEEK:
        *figure = f.videoGrossThisWeek;
        return true;
    case RANK_BY_US_RELEASE:
        *figure = ReleaseFigure(f.usReleaseWeek);
        return true;
    case RANK_BY_INT_RELEASE:
        *figure = ReleaseFigure(f.intReleaseWeek);
        return true;
    case RANK_BY_VIDEO_RELEASE:
        *figure = ReleaseFigure(f.videoReleaseWeek);
        return true;
    case RANK_BY_US_SCREENS:
        *figure = f.usScreens;
        return true;
    case RANK_BY_INT_SCREENS:
        *figure = f.intScreens;
        return true;
    case RANK_BY_VIDEO_ORDER:
        *figure = f.videoOrder;
        return true;
    case RANK_BY_US_TOTAL:
        *figure = SinceRelease(f.usReleaseWeek, f.usGrossTotal);
        return true;
    case RANK_BY_INT_TOTAL:
        *figure = SinceRelease(f.intReleaseWeek, f.intGrossTotal);
        return true;
    case RANK_BY_VIDEO_TOTAL:
        *figure = SinceRelease(f.videoReleaseWeek, f.videoGrossTotal);
        return true;
    case RANK_BY_US_OPENING:
        *figure = SinceRelease(f.usReleaseWeek, f.usOpeningGross);
        return true;
    case RANK_BY_INT_OPENING:
        *figure = SinceRelease(f.intReleaseWeek, f.intOpeningGross);
        return true;
    case RANK_BY_VIDEO_OPENING:
        *figure = SinceRelease(f.videoReleaseWeek, f.videoOpeningGross);
        return true;
    default:
        return false;
    }
}

}  // namespace

int32_t BUILD_FILM_RANKING(int32_t owner, int32_t stage) {
    // Without this, a list shorter than the last one would be followed by leftover indices, which
    // the sort would take as part of it.
    for (int32_t& entry : g_filmRanking) {
        entry = FILM_LIST_END;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        const FilmRecord& f = g_films[i];
        if ((owner == INDEX_NONE || f.owner == owner) && f.stage == stage) {
            g_filmRanking[count++] = i;
        }
    }
    return count;
}

void SORT_FILM_RANKING(int32_t key) {
    // Any entry that is not a film index ends the list as FILM_LIST_END does,
    // so no figure is read from outside the film table.
    int32_t n = 0;
    // A list of all FILM_COUNT films has no end mark, so the bound is tested before the entry is
    // read.
    while (n < FILM_COUNT && g_filmRanking[n] >= 0 && g_filmRanking[n] < FILM_COUNT) {
        ++n;
    }
    const int32_t lastWeek = PREVIOUS_WEEK();
    struct Ranked {
        int64_t figure;
        int32_t film;
    };
    Ranked ranked[FILM_COUNT];
    for (int32_t j = 0; j < n; ++j) {
        ranked[j].film = g_filmRanking[j];
        // Figures go into the local array first, so an unknown key returns here with g_filmRanking
        // still untouched.
        if (!RankFigure(key, g_films[ranked[j].film], lastWeek, &ranked[j].figure)) {
            return;
        }
    }
    // Largest figure first; a stable sort, so equal figures keep their
    // index order (the order a swap-only-when-smaller bubble sort gives).
    std::stable_sort(ranked, ranked + n,
                     [](const Ranked& a, const Ranked& b) { return a.figure > b.figure; });
    // Only the first n entries are rewritten; the end marks after them stay.
    for (int32_t j = 0; j < n; ++j) {
        g_filmRanking[j] = ranked[j].film;
    }
}
