#include "game/release_economics.h"

#include "game/release_tables.h"
#include "game/tables.h"

int32_t SCREENS_CAP(int32_t film, uint8_t us) {
    if (film < 0 || film >= FILM_COUNT) {
        return 0;
    }
    const FilmRecord& f = g_films[film];
    const int32_t weeks = WEEKS_SINCE_RELEASE(us != 0 ? f.usReleaseWeek : f.intReleaseWeek);
    if (weeks <= 5) {
        return us != 0 ? 4000 : 10000;
    }
    if (weeks >= 31) {
        return 0;
    }
    int32_t cap = SCREENS_FOR_WEEK(film, weeks, us, 0) / 100 * 100 + 100;
    const int32_t grossThisWeek = us != 0 ? f.usGrossThisWeek : f.intGrossThisWeek;
    if (weeks > 13 && grossThisWeek < 1000) {
        cap = 0;
    }
    return cap < 50 ? 0 : cap;
}
