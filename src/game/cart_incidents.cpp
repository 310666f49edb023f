/*
 * Turns a click on a cart into one dialog message and, at times, a lasting change to the current
 * film. RUN_CART_INCIDENT titles the message by the cart's rider, then lets DrawIncident make a
 * single draw from the table of the film's stage. The draw happens only when the cart's used flag
 * is clear, the film belongs to company 0 and its stage matches the rider; otherwise the "nothing
 * new" text is shown. Effects reach the film, the crew's status or company 0's weekly rows before
 * the dialog opens. g_incidentOpen goes up first and stays up until one of the two closing
 * functions lowers it.
 */
#include "game/cart_incidents.h"

#include <cstring>

#include "core/language.h"
#include "core/lot_records.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "core/text_format.h"
#include "game/film_progress.h"
#include "game/tables.h"

uint8_t g_incidentOpen = 0;

namespace {

constexpr int32_t kCartCharacterOffset = 42;  // cart c rides lot character c - 42
constexpr int32_t kWrapWidth = 38;
constexpr int32_t kWrapLines = 4;

// The crew post an event needs; the event passes when the film has it.
enum Need : int32_t {
    NEED_NOTHING,
    NEED_SCREENWRITER,
    NEED_DIRECTOR,
    NEED_LEAD_ACTOR,
    NEED_LEAD_ACTRESS,
    NEED_MAKEUP,
    NEED_COSTUME,
};

// The effect decides which fields of the row are read: a departure ignores category, and losing
// the script ignores amount as well.
enum Effect : int32_t {
    EFFECT_INCOME,            // amount into this week's rights income
    EFFECT_COST,              // amount into this week's outgoings of category
    EFFECT_SCRIPT_LOST,       // the development so far is lost
    EFFECT_WRITER_LEAVES,
    EFFECT_DIRECTOR_LEAVES,
    EFFECT_LEAD_ACTOR_LEAVES,  // plus amount as income when it is above 0
    EFFECT_EDIT_LOST,         // with an editor: the editing starts again
    EFFECT_VIDEO_STOCK,       // stock above limit falls to it; amount as a release cost
    EFFECT_US_SCREENS,        // prints above 10 fall to 10 and the screens to 0
    EFFECT_INT_SCREENS,
};

// Amounts are written without a sign, and the effect decides whether they come in or go out. For
// EFFECT_VIDEO_STOCK category is a stock limit, so its cost is booked under COST_RELEASE instead.
struct IncidentEvent {
    int32_t text;
    Need need;
    Effect effect;
    int32_t amount;
    int32_t category;  // the cost category, or the stock limit
};

// The gap between draws and count sets how often nothing happens: development has 7 events on 10
// draws, so 3 results bring no news, and unmet needs add to that.
struct StageEvents {
    int32_t draws;  // RANDOM_BELOW's n; a draw past the list is no incident
    const IncidentEvent* events;
    int32_t count;
};

constexpr IncidentEvent kDevelopment[] = {
    {696, NEED_NOTHING, EFFECT_INCOME, 5000000, 0},
    {697, NEED_NOTHING, EFFECT_INCOME, 2000000, 0},
    {698, NEED_NOTHING, EFFECT_INCOME, 1000000, 0},
    {699, NEED_NOTHING, EFFECT_INCOME, 500000, 0},
    {700, NEED_NOTHING, EFFECT_SCRIPT_LOST, 0, 0},
    {701, NEED_SCREENWRITER, EFFECT_WRITER_LEAVES, 0, 0},
    {702, NEED_DIRECTOR, EFFECT_DIRECTOR_LEAVES, 0, 0},
};

// Two rows send the lead actor away: 705 with amount 0 is a plain loss, while 716 also brings in
// 10,000,000.
constexpr IncidentEvent kPreProduction[] = {
    {703, NEED_NOTHING, EFFECT_INCOME, 100000, 0},
    {704, NEED_NOTHING, EFFECT_COST, 1000000, COST_CAST_CREW},
    {705, NEED_LEAD_ACTOR, EFFECT_LEAD_ACTOR_LEAVES, 0, 0},
    {706, NEED_LEAD_ACTRESS, EFFECT_COST, 500000, COST_CAST_CREW},
    {707, NEED_MAKEUP, EFFECT_COST, 50000, COST_CAST_CREW},
    {708, NEED_COSTUME, EFFECT_COST, 10000, COST_CAST_CREW},
    {709, NEED_COSTUME, EFFECT_INCOME, 100000, 0},
    {710, NEED_LEAD_ACTRESS, EFFECT_COST, 100000, COST_CAST_CREW},
    {711, NEED_LEAD_ACTOR, EFFECT_INCOME, 250000, 0},
    {712, NEED_LEAD_ACTOR, EFFECT_INCOME, 500000, 0},
    {713, NEED_LEAD_ACTRESS, EFFECT_COST, 500000, COST_CAST_CREW},
    {714, NEED_NOTHING, EFFECT_COST, 100000, COST_CAST_CREW},
    {715, NEED_NOTHING, EFFECT_COST, 1000000, COST_CAST_CREW},
    {716, NEED_LEAD_ACTOR, EFFECT_LEAD_ACTOR_LEAVES, 10000000, 0},
};

constexpr IncidentEvent kProduction[] = {
    {717, NEED_NOTHING, EFFECT_INCOME, 50000, 0},
    {718, NEED_NOTHING, EFFECT_COST, 50000, COST_PRODUCTION},
};

constexpr IncidentEvent kPostProduction[] = {
    {719, NEED_NOTHING, EFFECT_INCOME, 250000, 0},
    {720, NEED_NOTHING, EFFECT_INCOME, 50000, 0},
    {721, NEED_NOTHING, EFFECT_INCOME, 500000, 0},
    {722, NEED_NOTHING, EFFECT_EDIT_LOST, 0, 0},
    {723, NEED_NOTHING, EFFECT_COST, 100000, COST_POST_PRODUCTION},
    {724, NEED_NOTHING, EFFECT_COST, 250000, COST_POST_PRODUCTION},
};

constexpr IncidentEvent kOnRelease[] = {
    {725, NEED_NOTHING, EFFECT_INCOME, 1000000, 0},
    {726, NEED_NOTHING, EFFECT_INCOME, 100000, 0},
    {727, NEED_NOTHING, EFFECT_INCOME, 5000000, 0},
    {728, NEED_NOTHING, EFFECT_INCOME, 50000, 0},
    {729, NEED_NOTHING, EFFECT_INCOME, 1000000, 0},
    {730, NEED_NOTHING, EFFECT_INCOME, 100000, 0},
    {731, NEED_NOTHING, EFFECT_INCOME, 500000, 0},
    {732, NEED_NOTHING, EFFECT_INCOME, 250000, 0},
    {733, NEED_NOTHING, EFFECT_VIDEO_STOCK, 0, 1},
    {734, NEED_NOTHING, EFFECT_US_SCREENS, 0, 0},
    {735, NEED_NOTHING, EFFECT_INT_SCREENS, 0, 0},
    {736, NEED_NOTHING, EFFECT_COST, 100000, COST_RELEASE},
    {737, NEED_NOTHING, EFFECT_VIDEO_STOCK, 250000, 10},
};

// The count comes from the array's length, so a new row is counted by itself. draws is given by
// hand and must stay at least as large as the count, or the last rows can never come up.
template <int32_t N>
constexpr StageEvents Stage(int32_t draws, const IncidentEvent (&events)[N]) {
    return {draws, events, N};
}

// By film stage 1..5.
constexpr StageEvents kStages[STAGE_ON_RELEASE] = {
    Stage(10, kDevelopment), Stage(17, kPreProduction), Stage(7, kProduction),
    Stage(7, kPostProduction), Stage(17, kOnRelease),
};

constexpr int32_t kPrintsLeft = 10;

bool IsCart(int32_t cart) {
    return cart == CART_FIRST_ID || cart == CART_SECOND_ID;
}

// Tests only for the empty mark, not that the index names a real person; Release makes that check
// before it touches g_people.
bool Has(const FilmRecord& f, Need need) {
    switch (need) {
    case NEED_SCREENWRITER:
        return f.screenwriter != INDEX_NONE;
    case NEED_DIRECTOR:
        return f.director != INDEX_NONE;
    case NEED_LEAD_ACTOR:
        return f.leadActor != INDEX_NONE;
    case NEED_LEAD_ACTRESS:
        return f.leadActress != INDEX_NONE;
    case NEED_MAKEUP:
        return f.makeupLevel != INDEX_NONE;
    case NEED_COSTUME:
        return f.costumeLevel != INDEX_NONE;
    case NEED_NOTHING:
        break;
    }
    return true;
}

// Money lands in the player company's row of this week, which the box office
// posts at the week's end.
void BookIncome(int32_t amount) {
    // The week indexes the company's history, so with a week outside the year the money is dropped
    // instead of being written outside the array.
    if (g_week < 0 || g_week >= WEEKS_PER_YEAR) {
        return;
    }
    ADD_SATURATED(g_companies[0].weeklyIncome[g_week][INCOME_RIGHTS], amount);
}

void BookCost(int32_t category, int32_t amount) {
    if (g_week < 0 || g_week >= WEEKS_PER_YEAR || category < 0 || category >= COST_CATEGORY_COUNT) {
        return;
    }
    ADD_SATURATED(g_companies[0].weeklyOutgoings[g_week][category], amount);
}

// The person goes back to the free pool and the film's post becomes empty.
void Release(int32_t& post) {
    if (PERSON_OR_NONE(post) != nullptr) {
        g_people[post].status = STATUS_FREE;
    }
    // post refers to the film's own field, so it is cleared last: clearing it earlier would lose
    // the index needed to free the person.
    post = INDEX_NONE;
}

void Apply(FilmRecord& f, const IncidentEvent& e) {
    switch (e.effect) {
    case EFFECT_INCOME:
        BookIncome(e.amount);
        break;
    case EFFECT_COST:
        BookCost(e.category, e.amount);
        break;
    case EFFECT_SCRIPT_LOST:
        // Only the achieved values go back to zero; the film keeps its stage, its genre levels and
        // its screenwriter.
        for (float& achieved : f.genreAchieved) {
            achieved = 0.0f;
        }
        break;
    case EFFECT_WRITER_LEAVES:
        Release(f.screenwriter);
        break;
    case EFFECT_DIRECTOR_LEAVES:
        Release(f.director);
        break;
    case EFFECT_LEAD_ACTOR_LEAVES:
        if (e.amount > 0) {
            BookIncome(e.amount);
        }
        Release(f.leadActor);
        // The actor's departure also lowers the cast count, which is held at 0 so that it cannot
        // turn negative.
        f.actorCount = f.actorCount > 0 ? f.actorCount - 1 : 0;
        break;
    case EFFECT_EDIT_LOST:
        // The event has no need of its own, so without an editor the message still appears and
        // uses up the cart, but no progress is lost.
        if (f.editor != INDEX_NONE) {
            f.postProgress[POST_PART_EDITING] = 0.0f;
            SERVICE_REFRESH_LOT_BOARDS();
        }
        break;
    case EFFECT_VIDEO_STOCK:
        // With a limit of 10, a stock of 40 falls to 10 and a stock of 6 stays. The cost below
        // does not depend on this: row 737 books its 250,000 either way.
        if (f.videoStock > e.category) {
            f.videoStock = e.category;
        }
        if (e.amount > 0) {
            BookCost(COST_RELEASE, e.amount);
        }
        break;
    case EFFECT_US_SCREENS:
        // A peak of 600 becomes 10 with no screens left, while a peak of 10 or less keeps both
        // values. The takings choose their curve by the peak, so a wide release also drops to the
        // narrow curve.
        if (f.usScreensPeak > kPrintsLeft) {
            f.usScreensPeak = kPrintsLeft;
            f.usScreens = 0;
        }
        break;
    case EFFECT_INT_SCREENS:
        if (f.intScreensPeak > kPrintsLeft) {
            f.intScreensPeak = kPrintsLeft;
            f.intScreens = 0;
        }
        break;
    }
}

// Draws and applies an event for the film; true when an incident happened.
bool DrawIncident(FilmRecord& f) {
    // Relies on the caller having checked that the stage is 1..5; any other stage would index
    // outside kStages.
    const StageEvents& stage = kStages[f.stage - 1];
    const int32_t e = RANDOM_BELOW(stage.draws);
    // The range is tested first because events[e] does not exist past the count. An unmet need
    // ends the attempt without a second draw, so the other events become no more likely.
    if (e < 0 || e >= stage.count || !Has(f, stage.events[e].need)) {
        return false;
    }
    FORMAT_PLAIN_TEXT(g_messageText, sizeof(g_messageText), stage.events[e].text);
    Apply(f, stage.events[e]);
    return true;
}

void ComposeTitle(int32_t rider) {
    const int32_t department = rider >= 0 && rider <= 3 ? TEXT_INCIDENT_DEPARTMENT + rider
                                                        : TEXT_INCIDENT_RELEASE_DEPARTMENT;
    FORMAT_PLAIN_TEXT(g_messageTitle, sizeof(g_messageTitle), TEXT_INCIDENT_HEADING);
    // The department is written over the heading's terminator, with the size reduced by what is
    // already used, so the two texts together stay within the buffer.
    const size_t used = std::strlen(g_messageTitle);
    FORMAT_PLAIN_TEXT(g_messageTitle + used, sizeof(g_messageTitle) - used, department);
}

}  // namespace

bool IS_CART_MOVING(int32_t cart) {
    if (!IsCart(cart)) {
        return false;
    }
    // Ids 51 and 52 give lot characters 9 and 10.
    return g_lotCharacters[cart - kCartCharacterOffset].moving == 1;
}

void RUN_CART_INCIDENT(int32_t cart) {
    if (!IsCart(cart)) {
        return;
    }
    const int32_t entry = cart - CART_FIRST_ID;
    g_incidentOpen = 1;
    // The text and its wrapped lines are blanked first so that nothing of an earlier message
    // remains.
    COPY_TEXT_BOUNDED(g_messageText, sizeof(g_messageText), " ");
    for (char* line : g_messageLines) {
        COPY_TEXT_BOUNDED(line, MESSAGE_LINE_SIZE, " ");
    }
    const int32_t rider = g_cartRiders[entry];
    ComposeTitle(rider);

    bool incident = false;
    if (g_cartIncidentUsed[entry] == 0 && IS_FILM_INDEX(g_currentFilm)) {
        FilmRecord& f = g_films[g_currentFilm];
        // Riders count from 0 and stages from 1: rider 1 has news only of a film in stage 2.
        if (f.owner == 0 && f.stage >= STAGE_IN_DEVELOPMENT && f.stage <= STAGE_ON_RELEASE &&
            f.stage - 1 == rider) {
            incident = DrawIncident(f);
        }
    }
    if (incident) {
        // Set only after a real incident, so a click that brought nothing leaves the cart free to
        // try again.
        g_cartIncidentUsed[entry] = 1;
    } else {
        FORMAT_PLAIN_TEXT(g_messageText, sizeof(g_messageText), TEXT_INCIDENT_NONE);
    }
    // Wrapping must wait until either branch has settled the text, and must be done before the
    // dialog shows it.
    SERVICE_WRAP_MESSAGE_TEXT(kWrapWidth, kWrapLines);
    SERVICE_SHOW_CONFIRM_DIALOG(cart);
}

void CLOSE_CART_INCIDENT() {
    g_incidentOpen = 0;
}

void CLEAR_INCIDENT_FLAG() {
    g_incidentOpen = 0;
}
