/*
 * Works out a film's week of takings in dollars for US cinemas, international cinemas and video.
 * CINEMA_TAKINGS refreshes awareness, builds each cinema market's gross from the predicted gross,
 * a weekly curve, screens and season, then sends both through a chain of percentage steps, with
 * the end of the run and the zero floor last. Sums in dollars enter between the percentages, so
 * the order of steps affects the result. Each call also moves awareness on by a week and may count
 * a limited week, so a second call in the same week would change later results. Callers may share
 * one list of recent releases between films.
 */
#include "game/cinema_takings.h"

#include <cmath>

#include "game/calendar.h"
#include "game/film_progress.h"
#include "game/fit_scores.h"
#include "game/release_tables.h"
#include "game/reviews.h"
#include "game/tables.h"
#include "game/video_sales.h"

namespace {

constexpr int32_t kWeekCap = RELEASE_WEEK_COLUMNS - 1;  // 11: every later week
constexpr int32_t kWideRelease = 450;    // peak screens above this: the wide curves
constexpr int32_t kLimitedScreens = 400;  // this many or fewer: a limited release
constexpr int32_t kLimitedWeeksTop = 4;
constexpr int32_t kLastUsWeek = 37;
constexpr int32_t kLastIntWeek = 31;
constexpr int32_t kCriticsFromWeek = 13;
constexpr int32_t kCompetitionWeeks = 10;
constexpr int32_t kSettingCompetitionCap = 20;
// The gross is worked out in millions up to this factor; late penalties and the horror sums are
// already in dollars.
constexpr float kMillion = 1000000.0f;

// [genre][level - 1]: what each genre level adds to the international appeal.
constexpr float kGenreAppeal[GENRE_COUNT][5] = {
    {0.01f, 0.05f, 0.13f, 0.20f, 0.30f},  // Action
    {0.0f, 0.0f, 0.0f, 0.01f, 0.05f},     // Comedy
    {0.01f, 0.02f, 0.03f, 0.05f, 0.10f},  // Drama
    {0.0f, 0.0f, 0.03f, 0.09f, 0.15f},    // Romance
    {0.01f, 0.02f, 0.03f, 0.05f, 0.07f},  // Suspense
    {0.01f, 0.02f, 0.03f, 0.07f, 0.15f},  // Horror
    {0.01f, 0.03f, 0.07f, 0.15f, 0.20f},  // Sci-Fi
};
constexpr float kSettingAppeal[SETTING_COUNT] = {0.15f, 0.10f, 0.06f, 0.0f, 0.20f};
// Taken off the appeal, unlike the two tables above: class 0 costs nothing and class 4 costs 0.65.
constexpr float kClassAppeal[RELEASE_CLASS_COUNT] = {0.0f, 0.35f, 0.45f, 0.55f, 0.65f};

// now - releaseWeek, uncapped; 0 for a week in the future.
int32_t WeeksSince(int32_t releaseWeek, int32_t now) {
    // Subtracted in 64 bits because the two weeks may lie too far apart for an int32_t.
    const int64_t weeks = static_cast<int64_t>(now) - releaseWeek;
    return weeks < 0 ? 0 : SATURATE_INT32(weeks);
}

// Weeks since a market's release began, 11 when it has not.
int32_t MarketWeeks(int32_t releaseWeek, int32_t now) {
    // An unreleased market must not read as week 0, which would earn it the opening weeks' extras;
    // 11 keeps it out of all of them.
    return releaseWeek == INDEX_NONE ? kWeekCap : WeeksSince(releaseWeek, now);
}

// The curves and screen tables end at column 11, so only capped weeks may index them. The late
// penalty and the end of the run need the uncapped number.
int32_t Capped(int32_t weeks) {
    return weeks > kWeekCap ? kWeekCap : weeks;
}

// The late-run penalty in dollars from week 12 of a wide release on.
float LatePenalty(int32_t weeks, int32_t peakScreens, float perWeek) {
    if (weeks <= kWeekCap || peakScreens <= kWideRelease) {
        return 0.0f;
    }
    // Week 14 of a US release that peaked at 600 screens costs (14 - 11) x 200,000 = 600,000.
    return static_cast<float>(weeks - kWeekCap) * perWeek;
}

// A late penalty can make the gross negative. A plus step then pushes it further down and a minus
// step pulls it up; the final floor turns what is still negative into 0.
float PlusPercent(float gross, float percent) {
    return gross + gross * percent / 100.0f;
}

float MinusPercent(float gross, float percent) {
    return gross - gross * percent / 100.0f;
}

// A film without a release class has no reference screens; its screens
// always count in full.
int32_t ReferenceScreens(const int32_t (&table)[RELEASE_CLASS_COUNT][RELEASE_WEEK_COLUMNS],
                         int32_t releaseClass, int32_t week) {
    if (releaseClass < 0 || releaseClass >= RELEASE_CLASS_COUNT) {
        return 0;
    }
    return table[releaseClass][week];
}

// The week's gross before the chain: awareness, screens and season.
float MarketWeek(int32_t awarenessPercent, float base, int32_t screens, int32_t reference,
                 float late) {
    // Percent over 100 is a fraction: in integers it would be 0 below full
    // awareness. So is the screen factor.
    const float x = static_cast<float>(awarenessPercent) / 100.0f * base;
    // 300 screens against a reference of 1,200 give 0.25, and screens beyond the reference earn
    // nothing extra. With awareness 80, base 10 and season 1 the week is 0.8 x 10 x 0.25 = 2
    // million before the penalty.
    const float f = screens >= reference || reference <= 0
                        ? 1.0f
                        : static_cast<float>(screens) / static_cast<float>(reference);
    return x * f * g_cinemaSeason[g_week] * kMillion - late;
}

// A small release earns more in its first five weeks and builds awareness
// week by week; any other is held back by last week's awareness.
float LimitedOrAwareness(float gross, int32_t screens, int32_t week, int32_t& limitedWeeks,
                         int32_t awarenessLastWeek) {
    // A limited release takes 2.5 times its gross and skips the awareness cut below. Its count
    // starts at 1 and stops at 4.
    if (screens <= kLimitedScreens && week < 5) {
        if (limitedWeeks == INDEX_NONE) {
            limitedWeeks = 1;
        } else if (limitedWeeks < kLimitedWeeksTop) {
            ++limitedWeeks;
        }
        return gross * 250.0f / 100.0f;
    }
    switch (awarenessLastWeek) {
    case 0:
        return gross * 25.0f / 100.0f;
    case 1:
        return gross * 50.0f / 100.0f;
    case 2:
        return gross * 70.0f / 100.0f;
    case 3:
        return gross * 90.0f / 100.0f;
    // Any other level, such as 4 or more, leaves the gross whole.
    default:
        return gross;
    }
}

// A sequel in its first three weeks, against the film it follows. A sequelOf
// outside the film table is no sequel.
float SequelEffect(const FilmRecord& f, float gross) {
    if (!IS_FILM_INDEX(f.sequelOf)) {
        return gross;
    }
    const FilmRecord& original = g_films[f.sequelOf];
    // The two steps multiply: a sequel in a higher release class with worse publicity keeps 0.5 x
    // 0.75 = 37.5%, while one that does well on both reaches 1.2 x 1.1 = 132%. Equal class and
    // equal publicity count in the sequel's favour.
    gross = original.releaseClass < f.releaseClass ? gross * 50.0f / 100.0f
                                                   : PlusPercent(gross, 20.0f);
    return f.badPublicity > original.badPublicity ? MinusPercent(gross, 25.0f)
                                                  : PlusPercent(gross, 10.0f);
}

void RaiseToLimitedWeeks(int32_t& awareness, int32_t& carry, int32_t limitedWeeks) {
    // The upper bound keeps the INDEX_NONE mark from being taken as a level. Awareness is only
    // ever raised: after 3 limited weeks level 1 becomes 3 and level 4 stays. The carry rises too,
    // so next week's "last week" value includes it.
    if (limitedWeeks >= 1 && limitedWeeks <= INDEX_NONE - 1 && awareness < limitedWeeks) {
        awareness = limitedWeeks;
        carry = limitedWeeks;
    }
}

int32_t Larger(int32_t a, int32_t b) {
    return a > b ? a : b;
}

void UpdateAwareness(int32_t film) {
    FilmRecord& f = g_films[film];
    // Last week's values must be taken from the carries before the lines below overwrite them.
    f.usAwarenessLastWeek = f.usAwarenessCarry;
    f.intAwarenessLastWeek = f.intAwarenessCarry;
    f.usAwareness = Larger(AWARENESS_LEVEL(film, f.usMarketing, 1),
                           RELEASE_AGE_AWARENESS(film, f.usReleaseWeek));
    f.usAwarenessCarry = f.usAwareness;
    f.intAwareness = Larger(AWARENESS_LEVEL(film, f.intMarketing, 0),
                            RELEASE_AGE_AWARENESS(film, f.intReleaseWeek));
    f.intAwarenessCarry = f.intAwareness;
    // Video has no carry and no limited weeks, so only this week's level is kept.
    f.videoAwareness = Larger(AWARENESS_LEVEL(film, f.videoMarketing, 1),
                              RELEASE_AGE_AWARENESS(film, f.videoReleaseWeek));
    RaiseToLimitedWeeks(f.usAwareness, f.usAwarenessCarry, f.usLimitedWeeks);
    RaiseToLimitedWeeks(f.intAwareness, f.intAwarenessCarry, f.intLimitedWeeks);
}

bool StartedRecently(const FilmRecord& other, int32_t now) {
    // A start exactly 10 weeks ago still counts. There is no lower bound, so a start after now
    // counts as well.
    return static_cast<int64_t>(now) - other.releaseStartWeek <= kCompetitionWeeks;
}

// Only genres the film itself has are compared, and an equal level is not stronger. One such genre
// is enough, so a rival counts once however many it leads in.
bool StrongerInAGenre(const FilmRecord& f, const FilmRecord& other) {
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        if (f.genreLevels[g] != 0 && other.genreLevels[g] > f.genreLevels[g]) {
            return true;
        }
    }
    return false;
}

// One rival can raise both counts. Each shared setting later costs 3%, so the cap of 20 limits
// that loss to 60%; the other count has no cap here and becomes a percentage through
// COMPETITION_PERCENT.
struct Competition {
    int32_t sameSetting;  // capped at kSettingCompetitionCap
    int32_t strongerInAGenre;
};

void CountOne(const FilmRecord& f, const FilmRecord& other, Competition* c) {
    if (c->sameSetting < kSettingCompetitionCap && other.setting == f.setting) {
        ++c->sameSetting;
    }
    if (StrongerInAGenre(f, other)) {
        ++c->strongerInAGenre;
    }
}

// The other recent releases: how many share the film's setting, and how
// many are stronger in one of its genres.
Competition CountCompetition(int32_t film, int32_t now, const RecentReleases* recent) {
    RecentReleases whole;
    if (recent == nullptr) {
        LIST_RECENT_RELEASES(now, &whole);
        recent = &whole;
    }
    const FilmRecord& f = g_films[film];
    Competition c = {0, 0};
    for (int32_t i = 0; i < recent->count; ++i) {
        const int32_t j = recent->films[i];
        // A recent film is on the list itself and must not compete with itself. The start week is
        // checked again because a list passed in may have been made for another week.
        if (j != film && StartedRecently(g_films[j], now)) {
            CountOne(f, g_films[j], &c);
        }
    }
    return c;
}

// Percent more for a film that shot over the fewest weeks of its grade.
float OverrunPercent(const FilmRecord& f) {
    // The grade indexes the table of fewest weeks, so one outside Z..A gets no bonus.
    if (f.grade < GRADE_Z || f.grade > GRADE_A) {
        return 0.0f;
    }
    const int64_t d = static_cast<int64_t>(f.plannedWeeks) - g_gradeMinWeeks[f.grade];
    if (d <= 0) {
        return 0.0f;
    }
    // The two fixed steps add up: 5 weeks over give 0.5%, 6 give 0.6 + 2.5 = 3.1%, and 12 give 1.2
    // + 2.5 + 2.5 = 6.2%.
    float p = static_cast<float>(d) * 0.1f;
    if (d > 5) {
        p += 2.5f;
    }
    if (d > 10) {
        p += 2.5f;
    }
    return p;
}

// The US week up to its marketing: steps that only the US takings take.
float UsWeek(int32_t film, int32_t kUs, float late) {
    FilmRecord& f = g_films[film];
    // Chosen by the peak and not by today's screens, so a wide release stays on its curve as its
    // screens fall.
    const float* curve = f.usScreensPeak > kWideRelease ? g_usWideCurve : g_narrowCurve;
    const float base = static_cast<float>(f.predictedGross) * curve[kUs] / 100.0f;
    float g = MarketWeek(AWARENESS_PERCENT_US(film), base, f.usScreens,
                         ReferenceScreens(g_usScreensByWeek, f.releaseClass, kUs), late);
    g = LimitedOrAwareness(g, f.usScreens, kUs, f.usLimitedWeeks, f.usAwarenessLastWeek);
    if (kUs < 3) {
        g = SequelEffect(f, g);
    }
    if (kUs < 4) {
        const int32_t horror = f.genreLevels[GENRE_HORROR];
        if (g_week == 41) {
            g += static_cast<float>(static_cast<int64_t>(horror) * 500000);
        } else if (g_week == 42) {
            // Horror level 3 adds 6,000,000 here. The sum comes before the marketing step, so
            // without US marketing only 30% of it remains.
            g += static_cast<float>(static_cast<int64_t>(horror) * 2000000);
        }
    }
    if (f.usMarketing < 1) {
        g = g * 30.0f / 100.0f;
    }
    return g;
}

// A US release shortly before lifts the international opening weeks.
float FollowingUsPercent(int32_t kUs, int32_t kInt) {
    // Every step allows the US run to be at most two weeks ahead: international week 2 gains 7%
    // with the US in week 4 and nothing with it in week 5. A US market not yet released arrives as
    // 11 and gives no lift.
    if (kUs < 3 && kInt == 0) {
        return 15.0f;
    }
    if (kUs < 4 && kInt == 1) {
        return 10.0f;
    }
    if (kUs < 5 && kInt == 2) {
        return 7.0f;
    }
    if (kUs < 6 && kInt == 3) {
        return 5.0f;
    }
    if (kUs < 7 && kInt == 4) {
        return 3.0f;
    }
    return 0.0f;
}

float InternationalWeek(int32_t film, int32_t kUs, int32_t kInt, float late) {
    FilmRecord& f = g_films[film];
    const float* curve = f.intScreensPeak > kWideRelease ? g_intWideCurve : g_narrowCurve;
    const float base = static_cast<float>(f.predictedGross) * curve[kInt] / 100.0f;
    float g = MarketWeek(AWARENESS_PERCENT_INT(film), base, f.intScreens,
                         ReferenceScreens(g_intScreensByWeek, f.releaseClass, kInt), late);
    // Without screens the week ends at zero anyway, so the appeal need not be worked out.
    if (f.intScreens > 0) {
        g = g * INTERNATIONAL_APPEAL(film);
    }
    g = LimitedOrAwareness(g, f.intScreens, kInt, f.intLimitedWeeks, f.intAwarenessLastWeek);
    if (kInt < 3) {
        g = SequelEffect(f, g);
    }
    if (f.intMarketing < 1) {
        g = g * 30.0f / 100.0f;
    }
    const float following = FollowingUsPercent(kUs, kInt);
    return following > 0.0f ? PlusPercent(g, following) : g;
}

// The late US run: nothing from week 38, and from week 14 the critics' score
// scales the week and a low score halves it.
float UsRunEnd(int32_t film, float g, int32_t now) {
    const FilmRecord& f = g_films[film];
    if (f.usReleaseWeek == INDEX_NONE) {
        return g;
    }
    // Counted afresh without the cap, since a capped week would stop at 11 and never reach the
    // limits below.
    const int32_t w = WeeksSince(f.usReleaseWeek, now);
    if (w > kLastUsWeek) {
        return 0.0f;
    }
    if (f.usScreens <= 0 || w <= kCriticsFromWeek) {
        return g;
    }
    const int32_t s = SCORE_CRITICS(film, 0);
    g = g * static_cast<float>(s) / 100.0f;
    // The score needed rises with the weeks: in week 20 a score of 78 keeps 78% and is halved to
    // 39%, while a score of 80 keeps its full 80%. Weeks 14 and 15 are only scaled.
    if ((w > 15 && s < 75) || (w > 17 && s < 80) || (w > 23 && s < 85) || (w > 27 && s < 90)) {
        g = g / 2.0f;
    }
    return g;
}

float NotBelowZero(float g) {
    return g > 0.0f ? g : 0.0f;
}

}  // namespace

float INTERNATIONAL_APPEAL(int32_t film) {
    if (!IS_FILM_INDEX(film)) {
        return 0.7f;
    }
    const FilmRecord& f = g_films[film];
    // Setting 4 (+0.20), genre 0 at level 5 (+0.30), an actor and an actress of star level 4
    // (-0.21) and release class 1 (-0.35) give 0.74 when nothing mismatches.
    float a = 0.8f;
    if (f.setting >= 0 && f.setting < SETTING_COUNT) {
        a += kSettingAppeal[f.setting];
    }
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        const int32_t level = f.genreLevels[g];
        if (level >= LEVEL_SPRINKLE && level <= LEVEL_TOTAL) {
            a += kGenreAppeal[g][level - 1];
        }
    }
    // Capped before the deductions, so a surplus cannot make up for a weak cast: 1.7 becomes 1.5,
    // and an actor of star level 4 then leaves 1.3.
    a = a > 1.5f ? 1.5f : a;
    if (const PersonRecord* actor = PERSON_OR_NONE(f.leadActor)) {
        const int32_t star = actor->starLevel;
        a -= star == 4 ? 0.2f : star == 3 ? 0.3f : star == 2 ? 0.4f : star <= 1 ? 0.5f : 0.0f;
    } else {
        // Without a lead actor the setting and genres count for nothing.
        a = 0.8f;
    }
    if (const PersonRecord* actress = PERSON_OR_NONE(f.leadActress)) {
        const int32_t star = actress->starLevel;
        a -= star == 4 ? 0.01f : star == 3 ? 0.05f : star == 2 ? 0.1f : star <= 1 ? 0.15f : 0.0f;
    } else {
        a -= 0.2f;
    }
    a -= CREW_GENRE_MISMATCH(film, PERSON_DIRECTOR) * 0.005f;
    a -= SCRIPT_MISMATCH(film) * 0.01f;
    a -= LEAD_CAST_MISMATCH(film) * 0.005f;
    if (f.releaseClass >= 0 && f.releaseClass < RELEASE_CLASS_COUNT) {
        a -= kClassAppeal[f.releaseClass];
    }
    if (a < 0.7f) {
        return 0.7f;
    }
    return a > 1.5f ? 1.5f : a;
}

void LIST_RECENT_RELEASES(int32_t now, RecentReleases* out) {
    out->count = 0;
    for (int32_t film = 0; film < FILM_COUNT; ++film) {
        // The mark must be cleared before the call, which skips a film already marked.
        out->listed[film] = 0;
        NOTE_RECENT_RELEASE(film, now, out);
    }
}

void NOTE_RECENT_RELEASE(int32_t film, int32_t now, RecentReleases* recent) {
    // The mark keeps a film from being listed twice, so a caller can note a film again after the
    // list was built.
    if (IS_FILM_INDEX(film) && recent->listed[film] == 0 && StartedRecently(g_films[film], now)) {
        recent->listed[film] = 1;
        recent->films[recent->count++] = film;
    }
}

WeekTakings CINEMA_TAKINGS(int32_t film, const RecentReleases* recent) {
    WeekTakings takings = {0.0f, 0.0f, 0.0f};
    if (!IS_FILM_INDEX(film)) {
        return takings;
    }
    FilmRecord& f = g_films[film];
    const int32_t now = ABSOLUTE_WEEK();
    // Must run before both markets, which read last week's awareness as set here. Limited weeks
    // counted below therefore reach the awareness only at the next call.
    UpdateAwareness(film);

    const int32_t wUs = MarketWeeks(f.usReleaseWeek, now);
    const int32_t wInt = MarketWeeks(f.intReleaseWeek, now);
    const int32_t wVideo = MarketWeeks(f.videoReleaseWeek, now);
    const float lateUs = LatePenalty(wUs, f.usScreensPeak, 200000.0f);
    const float lateInt = LatePenalty(wInt, f.intScreensPeak, 250000.0f);
    // The video's late penalty follows the US peak.
    const float lateVideo = LatePenalty(wVideo, f.usScreensPeak, 20000.0f);
    const int32_t kUs = Capped(wUs);
    const int32_t kInt = Capped(wInt);

    float us = UsWeek(film, kUs, lateUs);
    float international = InternationalWeek(film, kUs, kInt, lateInt);
    // Called before the chain because the stock it leaves decides a step further down. The video
    // figure itself passes through none of those steps.
    takings.video = VIDEO_SALES(film, Capped(wVideo), lateVideo);

    // Worked out from each market's gross as it stands here, before competition and publicity
    // change it.
    us -= COMPUTE_WEAKNESS_COST(film, us);
    international -= COMPUTE_WEAKNESS_COST(film, international);

    const Competition competition = CountCompetition(film, now, recent);
    const float sameSetting = static_cast<float>(3 * competition.sameSetting);
    us = MinusPercent(us, sameSetting);
    international = MinusPercent(international, sameSetting);

    const float overrun = OverrunPercent(f);
    if (overrun > 0.0f) {
        us = PlusPercent(us, overrun);
        international = PlusPercent(international, overrun);
    }

    const float genres = static_cast<float>(COMPETITION_PERCENT(competition.strongerInAGenre));
    us = MinusPercent(us, genres);
    international = MinusPercent(international, genres);

    // A badPublicity of 5 takes 15% in the US and 20% abroad. From 34 on the US loss exceeds 100%
    // and the gross changes sign, which the floor at the end catches.
    us = MinusPercent(us, static_cast<float>(3 * static_cast<int64_t>(f.badPublicity)));
    international =
        MinusPercent(international, static_cast<float>(4 * static_cast<int64_t>(f.badPublicity)));

    const float awards = static_cast<float>(f.awardCount);
    // Three awards multiply the week by 1.3.
    us += us * awards / 10.0f;
    international += international * awards / 10.0f;

    // The video stock as the video week left it.
    if (f.videoStock > 0) {
        // Any video stock cuts cinema takings to a twentieth: 4,000,000 becomes 200,000.
        us = us * 5.0f / 100.0f;
        international = international * 5.0f / 100.0f;
    }

    us = UsRunEnd(film, us, now);
    // Week 31 is the last that pays abroad, and no critics' step comes before it.
    if (f.intReleaseWeek != INDEX_NONE && WeeksSince(f.intReleaseWeek, now) > kLastIntWeek) {
        international = 0.0f;
    }
    // Zero screens must be forced to zero takings here, since a film without a release class gets
    // the full screen factor and the horror weeks add a fixed sum.
    if (f.usScreens < 1) {
        us = 0.0f;
    }
    if (f.intScreens < 1) {
        international = 0.0f;
    }
    takings.us = NotBelowZero(us);
    takings.international = NotBelowZero(international);
    return takings;
}
