// Rules about films on release and about planning, shared by the weekly turn,
// the box office, the rival companies and the release, TV-rights and new-film
// screens: the month of a week, the exhibitor's share of the takings, the
// budget-cap steps, the most screens a release may hold, the money offered for
// rights deals, the seasonal outlook of the release screens, the weekly chart
// positions, the automatic video reorders of the player's films and two genre
// fits of the video sales. Only UPDATE_CHART_POSITIONS, PLAN_VIDEO_REORDERS and
// CAP_PLAYER_SCREENS change state.
//
// A film index outside the table gives 0 (or nothing); a release class, grade,
// setting or genre outside its table never indexes one.
#pragma once

#include <cstdint>

// Rights kinds; kind k's money is kept in FilmRecord.rightsDeals[k - RIGHTS_BOOKS]
// (INDEX_NONE while unsold).
constexpr int32_t RIGHTS_BOOKS = 32;
constexpr int32_t RIGHTS_TOYS = 33;
constexpr int32_t RIGHTS_GAMES = 34;
constexpr int32_t RIGHTS_SERIES = 35;
constexpr int32_t RIGHTS_SOUNDTRACK = 36;

// Kinds of FORMAT_LIKELY_SALES.
constexpr int32_t LIKELY_SALES_US = 0;
constexpr int32_t LIKELY_SALES_INTERNATIONAL = 1;
constexpr int32_t LIKELY_SALES_VIDEO = 2;

constexpr int32_t LIKELY_SALES_TEXT_SIZE = 128;

extern const char g_monthNames[12][4];

// The least percentage of a week's gross the film keeps under the "90/10 after
// Expenses" deal, [weeks since release 0..4, 5 for five or more][release class].
extern const int32_t g_exhibitorFloor[6][5];

// The outlook line FORMAT_LIKELY_SALES writes for the release screens.
extern char g_likelySalesText[LIKELY_SALES_TEXT_SIZE];

// The three-letter month of a week of the year; a negative week is "Jan" and
// week 47 and later "Dec".
const char* MONTH_NAME(int32_t week);

// The exhibitors' part of one market's weekly gross under the "90/10 after
// Expenses" deal: a tenth of the gross plus 3,000 per screen, but never so
// much that the film keeps less than its floor for that week of the release.
// 0 for a gross below 1; half the gross for a film without a release class.
float EXHIBITOR_SHARE(int32_t film, float gross, uint8_t us);

// The lowest budget cap ($M) the new-film panel offers for a grade, and the
// step by which its cap buttons move.
int32_t MIN_BUDGET_CAP(int32_t grade);
int32_t BUDGET_CAP_STEP(int32_t grade);

// The most screens the film may hold in the US (us non-zero) or abroad: 4,000
// and 10,000 in the first five weeks of that release (or before it), then the
// week's reference screens rounded down to hundreds plus 100, nothing after
// week 13 for a film that took under 1,000 in the week just played, and
// nothing from week 31.
int32_t SCREENS_CAP(int32_t film, uint8_t us);

// Lowers the screens of the player's films on release to their caps; never
// raises them.
void CAP_PLAYER_SCREENS();

// The dollars offered for a rights kind RIGHTS_BOOKS..RIGHTS_SOUNDTRACK; 0 when
// the right is not offered (wrong stage, too small, another kind).
int32_t RIGHTS_OFFER(int32_t film, int32_t kind);

// Fills g_likelySalesText with the outlook of this week and the four after
// from the cinema season table (kinds 0 and 1) or the video one (kind 2).
void FORMAT_LIKELY_SALES(int32_t kind);

// The weekly chart: moves this week's US, international and video positions
// of the films on release to last week's and ranks the films by the week's
// takings in each market; a film that took nothing gets no position
// (INDEX_NONE). The markets are ranked in turn in one buffer, so equal
// takings keep the order of the market ranked before (film index order for
// the US). Leaves g_filmRanking sorted by video takings.
void UPDATE_CHART_POSITIONS();

// Sets videoOrder of each player film on release: the top-up to the reorder
// point when restocking is on, else, with automatic ordering, what the sales
// run ahead of stock (by a fifth more after the first three weeks) in
// thousands of units.
void PLAN_VIDEO_REORDERS();

// 0..2: 0 without a director or with one skilled below the film's level of
// the genre, 2 when the skill is above 4, else 1.
int32_t DIRECTOR_GENRE_FIT(int32_t film, int32_t genre);

// 0..4: the same test for the lead actor plus for the lead actress.
int32_t LEADS_GENRE_FIT(int32_t film, int32_t genre);
