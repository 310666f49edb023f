/*
 * Works out department, print and TV prices from a film's record, and ranks the companies by a
 * chosen measure. The four department functions share one formula and differ only in their table
 * of weights and prices, while the two print functions share one routine and differ in the market
 * whose fields it reads. Costs are only returned, not charged or stored; PRICE_TV_RIGHTS is the
 * one function here that writes to a film. An index outside its table gives a cost of 0 or leaves
 * the film alone.
 */
#include "game/prices.h"

#include "game/film_lists.h"
#include "game/release_economics.h"
#include "game/release_tables.h"
#include "game/tables.h"

namespace {

struct DepartmentPrices {
    int32_t genreWeights[GENRE_COUNT];  // Action .. Sci-Fi
    int32_t optionPrices[DEPARTMENT_OPTION_COUNT];
};

// The weights are multiplied by the film's level in the same genre, so their order must match
// genreLevels.
constexpr DepartmentPrices kSoundUnit = {{5, 1, 1, 1, 2, 2, 3}, {100, 1000, 3000, 10000}};
constexpr DepartmentPrices kSoundFx = {{5, 2, 1, 1, 2, 3, 3}, {120, 1250, 4000, 12500}};
constexpr DepartmentPrices kCgi = {{5, 2, 1, 1, 2, 5, 5}, {250, 5000, 40000, 100000}};
constexpr DepartmentPrices kSpecialFx = {{5, 4, 1, 1, 2, 5, 5}, {125, 2500, 20000, 50000}};

// Epic, Historical, At Sea, Current Day, Space; shared by the four departments.
constexpr int32_t kDepartmentSettingFactor[SETTING_COUNT] = {2, 2, 3, 1, 2};

int32_t DepartmentCost(const DepartmentPrices& prices, int32_t film, int32_t option) {
    // A caller cannot tell this 0 from a real one, which also arises when all the film's genre
    // levels are 0.
    if (!IS_FILM_INDEX(film) || option < 0 || option >= DEPARTMENT_OPTION_COUNT) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    if (f.setting < 0 || f.setting >= SETTING_COUNT) {
        return 0;
    }
    int32_t weighted = 0;
    for (int32_t g = 0; g < GENRE_COUNT; ++g) {
        weighted += prices.genreWeights[g] * f.genreLevels[g];
    }
    // For the sound unit, a film with only Action at level 2 weighs 5 * 2 = 10; option 2 at sea
    // then costs 10 * 3000 * 3 = 90,000.
    return weighted * prices.optionPrices[option] * kDepartmentSettingFactor[f.setting];
}

int32_t PrintCost(int32_t film, bool ignoreMissing, uint8_t us) {
    if (!IS_FILM_INDEX(film)) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    const int32_t screens = us != 0 ? f.usScreens : f.intScreens;
    const int32_t prints = us != 0 ? f.usScreensPeak : f.intScreensPeak;
    int32_t cost = 0;
    // The peak screen count stands for the prints already made, so 500 screens against a peak of
    // 300 are charged for 200.
    if (!ignoreMissing && screens > prints) {
        cost = PRINT_COST * (screens - prints);
    }
    const int32_t weeks = WEEKS_SINCE_RELEASE(us != 0 ? f.usReleaseWeek : f.intReleaseWeek);
    // From the sixth full week on, screens above the cap are charged too, on top of the missing
    // prints and even when those are ignored. With the figures above and a cap of 400 the total is
    // 200 + 100 = 300 prints.
    if (weeks > 5) {
        const int32_t cap = SCREENS_CAP(film, us);
        if (screens > cap) {
            cost += PRINT_COST * (screens - cap);
        }
    }
    return cost;
}

// The measure of company c by kind; false for a kind that has none.
bool CompanyMeasure(int32_t kind, int32_t c, int64_t* value) {
    const CompanyRecord& company = g_companies[c];
    switch (kind) {
    case ORDER_BY_INCOME:
        *value = company.incomeTotal;
        return true;
    case ORDER_BY_PROFIT:
        *value = company.profit;
        return true;
    case ORDER_BY_AWARDS:
        *value = company.awardsWon;
        return true;
    case ORDER_BY_ON_RELEASE:
        *value = COUNT_FILMS_IN_STAGE(c, STAGE_ON_RELEASE);
        return true;
    case ORDER_BY_IN_DEVELOPMENT:
        *value = COUNT_FILMS_IN_STAGE(c, STAGE_IN_DEVELOPMENT);
        return true;
    case ORDER_BY_IN_PRE_PRODUCTION:
        *value = COUNT_FILMS_IN_STAGE(c, STAGE_IN_PRE_PRODUCTION);
        return true;
    case ORDER_BY_IN_PRODUCTION:
        *value = COUNT_FILMS_IN_STAGE(c, STAGE_IN_PRODUCTION);
        return true;
    case ORDER_BY_IN_POST_PRODUCTION:
        *value = COUNT_FILMS_IN_STAGE(c, STAGE_IN_POST_PRODUCTION);
        return true;
    case ORDER_BY_ALL_FILMS:
        *value = 0;
        // Counts on the stage constants being consecutive from development to release; a stage
        // numbered outside that run would not be included.
        for (int32_t stage = STAGE_IN_DEVELOPMENT; stage <= STAGE_ON_RELEASE; ++stage) {
            *value += COUNT_FILMS_IN_STAGE(c, stage);
        }
        return true;
    default:
        return false;
    }
}

}  // namespace

int32_t SOUND_UNIT_COST(int32_t film, int32_t option) {
    return DepartmentCost(kSoundUnit, film, option);
}

int32_t SOUND_FX_COST(int32_t film, int32_t option) {
    return DepartmentCost(kSoundFx, film, option);
}

int32_t CGI_COST(int32_t film, int32_t option) {
    return DepartmentCost(kCgi, film, option);
}

int32_t SPECIAL_FX_COST(int32_t film, int32_t option) {
    return DepartmentCost(kSpecialFx, film, option);
}

int32_t US_PRINT_COST(int32_t film, bool ignoreMissing) {
    return PrintCost(film, ignoreMissing, 1);
}

int32_t INTERNATIONAL_PRINT_COST(int32_t film, bool ignoreMissing) {
    return PrintCost(film, ignoreMissing, 0);
}

void PRICE_TV_RIGHTS(int32_t film) {
    // Once the rights are sold the price is frozen: tvSold holding anything but INDEX_NONE ends
    // the call.
    if (!IS_FILM_INDEX(film) || g_films[film].tvSold != INDEX_NONE) {
        return;
    }
    FilmRecord& f = g_films[film];
    // A film that has had screens in either market is valued by TV_RIGHTS_VALUE. One that has had
    // none gets the fixed price of its release class, or 0 without a valid class.
    if (f.usScreensPeak + f.intScreensPeak != 0) {
        f.tvPrice = TV_RIGHTS_VALUE(film);
    } else if (f.releaseClass >= 0 && f.releaseClass < RELEASE_CLASS_COUNT) {
        f.tvPrice = g_tvPriceByClass[f.releaseClass];
    } else {
        f.tvPrice = 0;
    }
}

void ORDER_COMPANIES(int32_t kind, int32_t (&out)[COMPANY_COUNT]) {
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        out[c] = c;
    }
    // Each measure is taken once, before sorting, so the film counts are not repeated for every
    // comparison.
    int64_t value[COMPANY_COUNT] = {};
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        if (!CompanyMeasure(kind, c, &value[c])) {
            return;  // a kind without a measure keeps index order
        }
    }
    // Eight passes of neighbour swaps; only a strictly smaller value moves
    // down, so ties keep the lower company index first.
    for (int32_t pass = 0; pass < COMPANY_COUNT; ++pass) {
        for (int32_t i = 0; i + 1 < COMPANY_COUNT; ++i) {
            // Values are looked up by company, not by position, because only out is rearranged. If
            // the first three companies had 5, 9 and 9 and the rest less, out would begin 1, 2, 0.
            if (value[out[i]] < value[out[i + 1]]) {
                const int32_t swapped = out[i];
                out[i] = out[i + 1];
                out[i + 1] = swapped;
            }
        }
    }
}
