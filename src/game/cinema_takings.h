// Cinema takings: what a film on release takes in one week at the cinema in
// the US and abroad. The film's predicted gross is spread over each release
// by a decay curve and scaled by awareness, screens and season, then by a
// fixed chain of bonuses and losses. The chain runs the film's video week in
// its middle and draws no random number itself.
//
// The week's takings are single-precision dollars; the box office truncates
// them toward zero when it posts them.
#pragma once

#include <cstdint>

#include "game/records.h"

struct WeekTakings {
    float us;
    float international;
    float video;
};


// 0.7 .. 1.5: the factor on a film's international takings from its setting,
// genres, leads, fit and release class.
float INTERNATIONAL_APPEAL(int32_t film);

// The films whose release began in the last ten weeks (with those never
// released while week 10 of the game has not passed): the competition a film
// on release meets. The box office lists them once a week and adds each film
// whose release it sets up, so that the takings need not scan the whole
// table for every film.
struct RecentReleases {
    int32_t count;
    int32_t films[FILM_COUNT];
    uint8_t listed[FILM_COUNT];
};

void LIST_RECENT_RELEASES(int32_t now, RecentReleases* out);
// Adds the film when it has become recent and is not listed yet.
void NOTE_RECENT_RELEASE(int32_t film, int32_t now, RecentReleases* recent);

// One week of a film on release, once its release is set up: updates its US,
// international and video awareness and its limited-release weeks, runs its
// video week (VIDEO_SALES) and answers the three takings, none below 0. A
// film outside the table answers zeros and changes nothing. Without a list
// of recent releases the competition is counted over the whole table.
WeekTakings CINEMA_TAKINGS(int32_t film, const RecentReleases* recent = nullptr);
