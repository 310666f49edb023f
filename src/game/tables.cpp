/*
 * Owns the game's tables and calendar, and runs the life cycle of film slots. RESET_FILMS turns
 * every slot into a free one, FIND_FREE_FILM_SLOT finds the lowest of these, and CREATE_FILM fills
 * it from the shared g_filmPlan. A slot is free when its owner is INDEX_NONE. Zeroed memory has
 * owner 0, the player, so the films must be reset or loaded before the first one is created. The
 * skill lookups go through PERSON_OR_NONE, so an index that names nobody gives 0.
 */
#include "game/tables.h"

#include <cstdio>
#include <cstring>

#include "core/text_format.h"

FilmRecord g_films[FILM_COUNT];
PersonRecord g_people[PERSON_COUNT];
CompanyRecord g_companies[COMPANY_COUNT];
// RESET_FILMS leaves the plan alone. A zeroed person field names person 0, not nobody, so a plan
// without a director or screenwriter must hold INDEX_NONE there.
FilmRecord g_filmPlan;
int32_t g_currentFilm = 0;
int32_t g_week = 0;
int32_t g_year = 1;
int32_t g_awardCeremonies = 0;

const char g_stageNames[6][32] = {"None",          "In Development",     "In Pre-production",
                                  "In Production", "In Post-production", "On Release"};
const char g_settingNames[SETTING_COUNT][32] = {"Epic", "Historical", "At Sea", "Current Day",
                                                "Space"};
// The last entry, "None" at index 7, has no icon in g_genreIconFiles, so it must not be used as an
// index there.
const char g_genreNames[8][32] = {"Action",   "Comedy", "Drama",  "Romance",
                                  "Suspense", "Horror", "Sci-Fi", "None"};
// The order Z, C, B, A is also that of g_gradeMinWeeks, so grade 3 is an A film with at least 20
// weeks.
const char g_gradeNames[4][6] = {"Z", "C", "B", "A"};
const char g_levelNames[6][12] = {" ", "Sprinkle", "Light", "Reasonable", "Heavy", "Total"};
const char g_awardNames[9][128] = {"None",       "Best Director", "Best Screenplay",
                                   "Best Actor", "Best Actress",  "Best Cinematography",
                                   "Best Music", "Best Editing",  "Best Picture"};
const char g_genreIconFiles[GENRE_COUNT][260] = {"action.tga",  "comedy.tga",   "drama.tga",
                                                 "romance.tga", "suspense.tga", "horror.tga",
                                                 "sci-fi.tga"};
const char g_settingIconFiles[SETTING_COUNT][260] = {"epic.tga", "hist.tga", "atsea.tga",
                                                     "currentd.tga", "space.tga"};

const int32_t g_gradeMinWeeks[4] = {1, 2, 10, 20};
// A reset film has releaseClass INDEX_NONE, so check the class before indexing here.
const int32_t g_tvPriceByClass[5] = {5000000, 1000000, 250000, 100000, 10000};

namespace {

// Taking the array by reference lets the compiler deduce N, so a field that changes length is
// still filled whole.
template <size_t N>
void Fill(int32_t (&values)[N], int32_t value) {
    for (int32_t& v : values) {
        v = value;
    }
}

// Every field whose reset value is INDEX_NONE (or 1 for the problem weights);
// all others stay zero.
void SetResetValues(FilmRecord& f) {
    f.owner = INDEX_NONE;
    f.setting = INDEX_NONE;
    f.filmFormat = INDEX_NONE;
    f.director = INDEX_NONE;
    f.screenwriter = INDEX_NONE;
    f.dop = INDEX_NONE;
    f.costumeLevel = INDEX_NONE;
    f.makeupLevel = INDEX_NONE;
    f.releaseClass = INDEX_NONE;
    f.videoClass = INDEX_NONE;
    f.videoOrderWeek = INDEX_NONE;
    f.grade = INDEX_NONE;
    f.leadActor = INDEX_NONE;
    Fill(f.reserved444, INDEX_NONE);
    f.usChartScreens = INDEX_NONE;
    f.intChartScreens = INDEX_NONE;
    f.weeksInProduction = INDEX_NONE;
    f.delayMark = INDEX_NONE;
    f.usOpeningGross = INDEX_NONE;
    f.intOpeningGross = INDEX_NONE;
    f.videoOpeningGross = INDEX_NONE;
    f.usReleaseWeek = INDEX_NONE;
    f.intReleaseWeek = INDEX_NONE;
    f.videoReleaseWeek = INDEX_NONE;
    f.usGrossThisWeek = INDEX_NONE;
    f.intGrossThisWeek = INDEX_NONE;
    f.videoGrossThisWeek = INDEX_NONE;
    f.reserved504 = INDEX_NONE;
    f.lotCueDone = INDEX_NONE;
    f.reserved512 = INDEX_NONE;
    f.videoUnitsSold = INDEX_NONE;
    f.tvSold = INDEX_NONE;
    f.releasePending = INDEX_NONE;
    f.reserved528 = INDEX_NONE;
    f.usAwarenessLastWeek = INDEX_NONE;
    f.intAwarenessLastWeek = INDEX_NONE;
    f.usLimitedWeeks = INDEX_NONE;
    f.intLimitedWeeks = INDEX_NONE;
    f.budgetCap = INDEX_NONE;
    f.sequelOf = INDEX_NONE;
    Fill(f.rightsDeals, INDEX_NONE);
    f.usChartPos = INDEX_NONE;
    f.usChartPosLast = INDEX_NONE;
    f.intChartPos = INDEX_NONE;
    f.intChartPosLast = INDEX_NONE;
    f.videoChartPos = INDEX_NONE;
    f.videoChartPosLast = INDEX_NONE;
    f.videoRestock = INDEX_NONE;
    f.videoRestockLevel = INDEX_NONE;
    f.usPerScreen = INDEX_NONE;
    f.intPerScreen = INDEX_NONE;
    f.preReleaseSpend = INDEX_NONE;
    f.videoAutoOrder = INDEX_NONE;
    f.reserved636 = INDEX_NONE;
    f.leadActress = INDEX_NONE;
    Fill(f.reserved648, INDEX_NONE);
    f.restOfCastHired = INDEX_NONE;
    f.editor = INDEX_NONE;
    f.composer = INDEX_NONE;
    f.soundLevel = INDEX_NONE;
    f.soundFxLevel = INDEX_NONE;
    f.cgiLevel = INDEX_NONE;
    f.specialFxLevel = INDEX_NONE;
    Fill(f.problems, INDEX_NONE);
    Fill(f.problemWeights, 1);
}

}  // namespace

bool IS_FILM_INDEX(int32_t film) {
    return film >= 0 && film < FILM_COUNT;
}

const PersonRecord* PERSON_OR_NONE(int32_t person) {
    return person >= 0 && person < PERSON_COUNT ? &g_people[person] : nullptr;
}

// The zeroing must come first: SetResetValues writes just the fields whose reset value is not
// zero, and a later memset would wipe its marks. People, companies and the calendar stay as they
// are.
void RESET_FILMS() {
    std::memset(g_films, 0, sizeof(g_films));
    for (FilmRecord& f : g_films) {
        SetResetValues(f);
    }
    g_awardCeremonies = 0;
}

int32_t FIND_FREE_FILM_SLOT() {
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        if (g_films[i].owner == INDEX_NONE) {
            return i;
        }
    }
    return FILM_LIST_END;
}

// The slot is not cleared here. Fields not set below keep what the slot held, so a freed slot
// needs all its reset values back, not just its owner.
int32_t CREATE_FILM(int32_t owner, int32_t titleTyped) {
    const int32_t slot = FIND_FREE_FILM_SLOT();
    if (slot >= FILM_COUNT) {
        return FILM_LIST_END;
    }
    const FilmRecord& plan = g_filmPlan;
    FilmRecord& film = g_films[slot];
    film.owner = owner;
    film.stage = STAGE_IN_DEVELOPMENT;
    if (titleTyped == 1 || owner != 0) {
        // The plan's title need not be ended within its field.
        char title[sizeof(plan.title) + 1] = {};
        // The buffer is zeroed and one byte longer than the field, so the copy ends in a NUL even
        // when the title fills the field.
        std::memcpy(title, plan.title, sizeof(plan.title));
        COPY_TEXT_BOUNDED(film.title, sizeof(film.title), title);
    } else {
        // A player's film without a typed title is named after its slot, such as "12" for slot 12.
        std::snprintf(film.title, sizeof(film.title), "%d", slot);
    }
    film.setting = plan.setting;
    std::memcpy(film.genreLevels, plan.genreLevels, sizeof(film.genreLevels));
    if (plan.director != INDEX_NONE) {
        film.director = plan.director;
    }
    if (plan.screenwriter != INDEX_NONE) {
        film.screenwriter = plan.screenwriter;
    }
    film.yearStarted = g_year;
    film.plannedWeeks = plan.plannedWeeks;
    film.delayMark = plan.plannedWeeks;
    film.weeksInProduction = 0;
    film.grade = plan.grade;
    // This field and postStarted are zero in a reset slot, so they get their INDEX_NONE mark here.
    film.shootStartWeek = INDEX_NONE;
    film.budgetCap = plan.budgetCap;
    film.preReleaseSpend = 0;
    // A sequel link in the plan counts for the player's films only.
    film.sequelOf = owner != 0 ? INDEX_NONE : plan.sequelOf;
    Fill(film.postStarted, INDEX_NONE);
    if (owner == 0) {
        g_currentFilm = slot;
    }
    return slot;
}

int32_t BEST_GENRE_SKILL(int32_t person) {
    const PersonRecord* p = PERSON_OR_NONE(person);
    if (p == nullptr) {
        return 0;
    }
    // Starting at 0 means the result is never negative, whatever the skills hold.
    int32_t best = 0;
    for (int32_t skill : p->genreSkills) {
        best = skill > best ? skill : best;
    }
    return best;
}

int32_t BEST_SETTING_SKILL(int32_t person) {
    const PersonRecord* p = PERSON_OR_NONE(person);
    if (p == nullptr) {
        return 0;
    }
    int32_t best = 0;
    for (int32_t skill : p->settingSkills) {
        best = skill > best ? skill : best;
    }
    return best;
}
