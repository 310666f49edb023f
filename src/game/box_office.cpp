#include "game/box_office.h"

#include <algorithm>
#include <iterator>

#include "core/random.h"
#include "game/calendar.h"
#include "game/cinema_takings.h"
#include "game/film_progress.h"
#include "game/film_ranking.h"
#include "game/news.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/reviews.h"
#include "game/tables.h"

namespace {

constexpr int32_t kUsChartPerScreen[CHART_BONUS_POSITIONS] = {5000, 3000, 2000, 1000, 500};
constexpr int32_t kIntChartPerScreen[CHART_BONUS_POSITIONS] = {1700, 1000, 700, 370, 200};

constexpr int32_t kPressingPerUnit = 5;
constexpr int32_t kMarketingUnit = 1000;
constexpr int32_t kBigGross = 100000000;
constexpr int32_t kBigWeek = 50000000;
constexpr int32_t kBigFilm = 50000000;  // total outgoings from which openings make news
constexpr int32_t kWideUsOpening = 2500;
constexpr int32_t kWideIntOpening = 7000;
constexpr int32_t kDelayNewsPosted = 900;
constexpr int32_t kDelayChance = 200;
constexpr int32_t kDelayGraceWeeks = 5;

// The spend before release at which each spending news goes out.
struct SpendNews {
    int32_t spend;
    int32_t type;
};
constexpr SpendNews kSpendNews[] = {
    {100000000, NEWS_CONFIDENT},
    {150000000, NEWS_STILL_SMILING},
    {200000000, NEWS_FEEL_NERVOUS},
};

// The opening-week grosses below which a big release makes bad news, by the
// spend before release (the first row that the spend reaches).
struct OpeningThresholds {
    int32_t spend;
    int32_t usWoe;
    int32_t usNoMegaHit;
    int32_t intPoor;
    int32_t intUnderPerforms;
};
constexpr OpeningThresholds kOpeningThresholds[] = {
    {150000000, 20000000, 25000000, 17000000, 23000000},
    {100000000, 15000000, 20000000, 12000000, 18000000},
    {75000000, 10000000, 15000000, 7000000, 13000000},
    {INT32_MIN, 5000000, 10000000, 3000000, 7000000},
};

CompanyRecord* OwnerOf(const FilmRecord& f) {
    return f.owner >= 0 && f.owner < COMPANY_COUNT ? &g_companies[f.owner] : nullptr;
}

// Film and company fields are 32 bits wide: a sum that leaves the range
// stops at its end.
void AddTo(int32_t& field, int64_t amount) {
    ADD_SATURATED(field, amount);
}

void AddTo(int64_t& total, int64_t amount) {
    if (__builtin_add_overflow(total, amount, &total)) {
        total = amount < 0 ? INT64_MIN : INT64_MAX;
    }
}

bool Crossed(int32_t before, int32_t after, int32_t threshold) {
    return before < threshold && after >= threshold;
}

// The release is set up once: when the player released the film, or in a
// rival film's first week on release.
void SetUpRelease(int32_t film, int32_t now) {
    FilmRecord& f = g_films[film];
    if (f.releaseClass != INDEX_NONE && f.releasePending != 1) {
        return;
    }
    f.releasePending = 0;
    f.releaseSpend = f.totalOutgoings;
    f.releaseClass = RELEASE_CLASS(f.releaseSpend);
    f.releaseStartWeek = now;
    f.predictedGross = PREDICT_FILM_GROSS(film, f.releaseClass);
}

void StampReleaseWeeks(FilmRecord& f, int32_t now) {
    // Week 999 of the game (year 20) spells "not released": a release that
    // starts then is stamped the week after.
    if (now == INDEX_NONE) {
        return;
    }
    if (f.usReleaseWeek == INDEX_NONE && f.usScreens > 0) {
        f.usReleaseWeek = now;
    }
    if (f.intReleaseWeek == INDEX_NONE && f.intScreens > 0) {
        f.intReleaseWeek = now;
    }
    if (f.videoReleaseWeek == INDEX_NONE && f.videoStock > 0) {
        f.videoReleaseWeek = now;
    }
}

// Marketing is charged as it is raised; the paid amounts are kept in whole
// thousands, so the part of an amount below a thousand is charged again each
// week.
int64_t MarketingCharge(FilmRecord& f) {
    int32_t* const paid[] = {&f.usMarketingPaid, &f.intMarketingPaid, &f.videoMarketingPaid};
    const int32_t budgets[] = {f.usMarketing, f.intMarketing, f.videoMarketing};
    int64_t charge = 0;
    for (int32_t i = 0; i < 3; ++i) {
        *paid[i] = *paid[i] / kMarketingUnit * kMarketingUnit;
        charge += static_cast<int64_t>(budgets[i]) - *paid[i];
    }
    for (int32_t i = 0; i < 3; ++i) {
        *paid[i] = budgets[i];
    }
    return charge;
}

void ReleaseWeek(int32_t film, int32_t now, RecentReleases* recent) {
    FilmRecord& f = g_films[film];
    SetUpRelease(film, now);
    NOTE_RECENT_RELEASE(film, now, recent);
    StampReleaseWeeks(f, now);
    if (f.videoStock > 0 && f.videoClass == INDEX_NONE) {
        // The release costs booked before the turn (prints and screens).
        f.videoClass = VIDEO_CLASS(f.outgoingsThisWeek[COST_RELEASE]);
        f.videoBase = BASE_GROSS_BY_CLASS(f.videoClass);
    }
    const WeekTakings takings = CINEMA_TAKINGS(film, recent);
    const int32_t us = TRUNCATE_TO_INT32(takings.us);
    const int32_t international = TRUNCATE_TO_INT32(takings.international);
    const int32_t video = TRUNCATE_TO_INT32(takings.video);
    AddTo(f.incomeThisWeek[INCOME_US], us);
    AddTo(f.incomeThisWeek[INCOME_INTERNATIONAL], international);
    AddTo(f.incomeThisWeek[INCOME_VIDEO], video);
    f.usGrossThisWeek = us;
    f.intGrossThisWeek = international;
    f.videoGrossThisWeek = video;

    int32_t& releaseCosts = f.outgoingsThisWeek[COST_RELEASE];
    AddTo(releaseCosts, static_cast<int64_t>(f.videoOrder) * kPressingPerUnit);
    AddTo(releaseCosts, TRUNCATE_TO_INT32(takings.video * 0.5f));
    AddTo(releaseCosts, MarketingCharge(f));
}

// Pass 1: each film's own week.
void FilmWeeks(int32_t now) {
    // Releases set up in this pass start now, so they join the list as
    // they come; no film leaves it within the week.
    RecentReleases recent;
    LIST_RECENT_RELEASES(now, &recent);
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        FilmRecord& f = g_films[film];
        if (f.stage == STAGE_IN_PRODUCTION) {
            // Charged whether or not shooting advanced this week.
            const int64_t format = FORMAT_WEEKLY_COST(f.setting, f.filmFormat);
            const int64_t costume = COSTUME_WEEKLY_COST(f.setting, f.costumeLevel);
            const int64_t makeup = MAKEUP_WEEKLY_COST(f.setting, f.makeupLevel);
            AddTo(f.outgoingsThisWeek[COST_PRODUCTION],
                  format + costume + makeup * f.makeupArtists);
        } else if (f.stage == STAGE_ON_RELEASE) {
            ReleaseWeek(film, now, &recent);
        }
    }
}

// Pass 2, one market: the first five charted films that have screens there.
void AwardChartBonuses(int32_t listed, uint8_t us) {
    const int32_t positions = std::min(listed, CHART_BONUS_POSITIONS);
    for (int32_t i = 0; i < positions; ++i) {
        const int32_t film = g_filmRanking[i];
        if (!IS_FILM_INDEX(film)) {
            return;
        }
        FilmRecord& f = g_films[film];
        if ((us != 0 ? f.usScreens : f.intScreens) < 1) {
            return;
        }
        const int32_t bonus = CHART_BONUS(film, i + 1, us);
        if (bonus > 0) {
            AddTo(us != 0 ? f.usGrossThisWeek : f.intGrossThisWeek, bonus);
            AddTo(f.incomeThisWeek[us != 0 ? INCOME_US : INCOME_INTERNATIONAL], bonus);
        }
    }
}

void ChartBonuses() {
    const int32_t listed = BUILD_FILM_RANKING(INDEX_NONE, STAGE_ON_RELEASE);
    SORT_FILM_RANKING(RANK_BY_US_WEEK);
    AwardChartBonuses(listed, 1);
    SORT_FILM_RANKING(RANK_BY_INT_WEEK);
    AwardChartBonuses(listed, 0);
}

// The offer arrays hold three rounds; a round counter past the last refused
// offer reads the last.
int32_t AgreedCut(const PersonRecord& p) {
    return p.offerCut[std::clamp(p.offerRound, 0, 2)];
}

// Pass 3 for a film on release: per-screen figures, the exhibitors' share
// and the leads' points.
void ShareTakings(int32_t film) {
    FilmRecord& f = g_films[film];
    f.usPerScreen = f.usScreens > 0 ? f.usGrossThisWeek / f.usScreens : 0;
    f.intPerScreen = f.intScreens > 0 ? f.intGrossThisWeek / f.intScreens : 0;
    f.usChartScreens = f.usScreens;
    f.intChartScreens = f.intScreens;

    int32_t& releaseCosts = f.outgoingsThisWeek[COST_RELEASE];
    float us = static_cast<float>(f.usGrossThisWeek);
    float international = static_cast<float>(f.intGrossThisWeek);
    const float video = static_cast<float>(f.videoGrossThisWeek);
    const struct {
        float& gross;
        int32_t deal;
        uint8_t us;
    } markets[] = {{us, f.usDeal, 1}, {international, f.intDeal, 0}};
    for (const auto& m : markets) {
        if (m.deal == 1) {  // "90/10 after Expenses"
            const float share = EXHIBITOR_SHARE(film, m.gross, m.us);
            m.gross -= share;
            AddTo(releaseCosts, TRUNCATE_TO_INT32(share));
        } else {  // "50/50"
            m.gross = m.gross * 0.5f;
            AddTo(releaseCosts, TRUNCATE_TO_INT32(m.gross));
        }
    }
    for (const int32_t lead : {f.leadActor, f.leadActress}) {
        const PersonRecord* p = PERSON_OR_NONE(lead);
        if (p == nullptr) {
            continue;
        }
        const float points = static_cast<float>(AgreedCut(*p));
        AddTo(releaseCosts, TRUNCATE_TO_INT32(points * us / 100.0f));
        AddTo(releaseCosts, TRUNCATE_TO_INT32(points * international / 100.0f));
        AddTo(releaseCosts, TRUNCATE_TO_INT32(points * video / 100.0f));
    }
}

void PostSpendBeforeRelease(int32_t film, int32_t amount) {
    FilmRecord& f = g_films[film];
    const int32_t before = f.preReleaseSpend;
    AddTo(f.preReleaseSpend, amount);
    for (const SpendNews& news : kSpendNews) {
        if (Crossed(before, f.preReleaseSpend, news.spend)) {
            POST_NEWS(film, news.type);
            return;
        }
    }
}

// Pass 3 for every film: the week into the film's and the company's books.
void PostFilmWeek(int32_t film) {
    FilmRecord& f = g_films[film];
    CompanyRecord* company = OwnerOf(f);
    for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
        if (company != nullptr) {
            AddTo(company->weeklyIncome[g_week][k], f.incomeThisWeek[k]);
            AddTo(company->incomeYear[k], f.incomeThisWeek[k]);
        }
        f.weeklyIncome[g_week][k] = f.incomeThisWeek[k];
        AddTo(f.totalIncome, f.incomeThisWeek[k]);
    }
    for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
        if (company != nullptr) {
            AddTo(company->weeklyOutgoings[g_week][k], f.outgoingsThisWeek[k]);
            AddTo(company->outgoingsYear[k], f.outgoingsThisWeek[k]);
        }
        if (f.stage < STAGE_ON_RELEASE) {
            PostSpendBeforeRelease(film, f.outgoingsThisWeek[k]);
        }
    }
    for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
        f.weeklyOutgoings[g_week][k] = f.outgoingsThisWeek[k];
        AddTo(f.totalOutgoings, f.outgoingsThisWeek[k]);
    }
}

void ShareAndPost() {
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        const FilmRecord& f = g_films[film];
        if (f.stage == STAGE_NONE) {
            continue;
        }
        if (f.stage == STAGE_ON_RELEASE) {
            ShareTakings(film);
        }
        PostFilmWeek(film);
    }
}

// Pass 4. The week's rows are summed as signed amounts: a week with a net
// saving (a negative booking) lowers the outgoings.
void CompanyWeeks() {
    for (CompanyRecord& c : g_companies) {
        int64_t income = 0;
        for (int32_t k = 0; k < INCOME_CHANNEL_COUNT; ++k) {
            income += c.weeklyIncome[g_week][k];
        }
        int64_t outgoings = 0;
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            outgoings += c.weeklyOutgoings[g_week][k];
        }
        AddTo(c.incomeSum, income);
        AddTo(c.outgoingsSum, outgoings);
        AddTo(c.cash, income);
        AddTo(c.incomeTotal, income);
        AddTo(c.cash, -outgoings);
    }
    for (int32_t company = 0; company < COMPANY_COUNT; ++company) {
        g_companies[company].profit = COMPANY_YEAR_RESULT(company);
    }
}

const OpeningThresholds& OpeningRow(int32_t preReleaseSpend) {
    for (const OpeningThresholds& row : kOpeningThresholds) {
        if (preReleaseSpend >= row.spend) {
            return row;
        }
    }
    return kOpeningThresholds[3];
}

void OpeningNews(int32_t film, int32_t gross, int32_t woe, int32_t weak, int32_t woeType,
                 int32_t weakType) {
    if (gross < woe) {
        POST_NEWS(film, woeType);
    } else if (gross < weak) {
        POST_NEWS(film, weakType);
    }
}

void Openings(int32_t film, int32_t now) {
    if (now == INDEX_NONE) {
        return;  // no release is stamped in week 999, so none opens in it
    }
    FilmRecord& f = g_films[film];
    const OpeningThresholds& row = OpeningRow(f.preReleaseSpend);
    const bool big = f.totalOutgoings >= kBigFilm;
    if (f.usReleaseWeek == now) {
        f.usOpeningGross = f.usGrossThisWeek;
        if (big && f.usScreensPeak >= kWideUsOpening) {
            OpeningNews(film, f.usGrossThisWeek, row.usWoe, row.usNoMegaHit, NEWS_BOX_OFFICE_WOE,
                        NEWS_NO_MEGA_HIT);
        }
    }
    if (f.intReleaseWeek == now) {
        f.intOpeningGross = f.intGrossThisWeek;
        if (big && f.intScreensPeak >= kWideIntOpening) {
            OpeningNews(film, f.intGrossThisWeek, row.intPoor, row.intUnderPerforms,
                        NEWS_POOR_OPENING, NEWS_UNDER_PERFORMS);
        }
    }
    if (f.videoReleaseWeek == now) {
        f.videoOpeningGross = f.videoGrossThisWeek;
    }
}

void Delay(int32_t film) {
    AddTo(g_films[film].delayMark, kDelayNewsPosted);
    POST_NEWS(film, NEWS_BAD_PUBLICITY);
}

// A rival film may be delayed by chance until it has been once; any film is
// delayed when its time in production passes its mark by more than 5 weeks.
void ProductionDelay(int32_t film) {
    const FilmRecord& f = g_films[film];
    if (f.owner != 0 && f.delayMark < kDelayNewsPosted) {
        if (RANDOM_BELOW(kDelayChance) == 0) {
            Delay(film);
        }
    } else if (static_cast<int64_t>(f.weeksInProduction) >
               static_cast<int64_t>(f.delayMark) + kDelayGraceWeeks) {
        Delay(film);
    }
}

void AddGross(int32_t film, int32_t& total, int32_t amount, int32_t newsType) {
    const int32_t before = total;
    AddTo(total, amount);
    if (newsType != 0 && Crossed(before, total, kBigGross)) {
        POST_NEWS(film, newsType);
    }
}

// Pass 5: totals, box-office news and delays, then the week is cleared.
void FilmTotals(int32_t now) {
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        FilmRecord& f = g_films[film];
        if (f.stage == STAGE_NONE) {
            continue;
        }
        for (int32_t k = 0; k < COST_CATEGORY_COUNT; ++k) {
            AddTo(f.outgoingsTotals[k], f.outgoingsThisWeek[k]);
        }
        AddGross(film, f.usGrossTotal, f.incomeThisWeek[INCOME_US], NEWS_BIG_SMILES);
        AddGross(film, f.intGrossTotal, f.incomeThisWeek[INCOME_INTERNATIONAL],
                 NEWS_WORLD_SUCCESS);
        AddGross(film, f.videoGrossTotal, f.incomeThisWeek[INCOME_VIDEO], 0);
        if (f.usGrossThisWeek >= kBigWeek) {
            POST_NEWS(film, NEWS_HUGE_US_WEEK);
        }
        if (f.intGrossThisWeek >= kBigWeek) {
            POST_NEWS(film, NEWS_MEGA_WEEK);
        }
        Openings(film, now);
        if (f.stage == STAGE_IN_PRODUCTION) {
            ProductionDelay(film);
        }
        std::fill(std::begin(f.incomeThisWeek), std::end(f.incomeThisWeek), 0);
        std::fill(std::begin(f.outgoingsThisWeek), std::end(f.outgoingsThisWeek), 0);
    }
}

}  // namespace

void RUN_BOX_OFFICE() {
    const int32_t now = ABSOLUTE_WEEK();
    FilmWeeks(now);
    ChartBonuses();
    ShareAndPost();
    CompanyWeeks();
    FilmTotals(now);
}

int32_t CHART_BONUS(int32_t film, int32_t position, uint8_t us) {
    if (!IS_FILM_INDEX(film) || position < 1 || position > CHART_BONUS_POSITIONS) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    const int32_t perScreen = us != 0 ? kUsChartPerScreen[position - 1]
                                      : kIntChartPerScreen[position - 1];
    int64_t bonus = static_cast<int64_t>(perScreen) * (us != 0 ? f.usScreens : f.intScreens);
    // The critics' score counts squared.
    const int64_t s = std::clamp(SCORE_CRITICS(film, 0), 0, 100);
    bonus = bonus * s / 100;
    bonus = bonus * s / 100;
    switch (us != 0 ? f.usAwarenessLastWeek : f.intAwarenessLastWeek) {
    case 0:
        bonus = 0;
        break;
    case 1:
        bonus = bonus * 10 / 100;
        break;
    case 2:
        bonus = bonus * 25 / 100;
        break;
    case 3:
        bonus = bonus * 50 / 100;
        break;
    default:
        break;
    }
    switch (f.grade) {
    case GRADE_Z:
        bonus = 0;
        break;
    case GRADE_C:
        bonus = bonus * 10 / 100;
        break;
    case GRADE_B:
        bonus = bonus * 50 / 100;
        break;
    default:
        break;
    }
    return SATURATE_INT32(bonus);
}

int64_t COMPANY_YEAR_RESULT(int32_t company) {
    if (company < 0 || company >= COMPANY_COUNT) {
        return 0;
    }
    const CompanyRecord& c = g_companies[company];
    int64_t result = 0;
    if (__builtin_sub_overflow(c.incomeSum, c.outgoingsSum, &result)) {
        return c.incomeSum < c.outgoingsSum ? -2000000000 : 2100000000;
    }
    return result;
}
