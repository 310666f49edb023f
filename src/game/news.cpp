/*
 * Words news items and keeps them as finished text in three parallel arrays, so later changes to a
 * film or person do not alter an item already posted. POST_NEWS gives Compose two empty buffers;
 * Compose chooses by type between the problem, award and fixed wordings and a switch for the rest.
 * Small helpers look up the company, title and person, giving an empty name for an index outside
 * its table. An empty body is the sign that there is nothing to post; otherwise the arrays shift
 * down by one and the item goes in at the front.
 */
#include "game/news.h"

#include <cstdio>
#include <cstring>

#include "core/language.h"
#include "core/random.h"
#include "core/text_format.h"
#include "game/awards.h"
#include "game/tables.h"

int32_t g_newsTypes[NEWS_CAPACITY];
char g_newsHeadlines[NEWS_CAPACITY][NEWS_HEADLINE_SIZE];
char g_newsBodies[NEWS_CAPACITY][NEWS_BODY_SIZE];
int32_t g_newsCount = 0;
int32_t g_newsThisWeek = 0;

namespace {

// Language texts of the news: each pair is a headline and its body.
constexpr int32_t TEXT_NEWS_PROBLEM_FIRST = 516;  // problems 1..9, six texts each
constexpr int32_t TEXT_NEWS_PROBLEM_11 = 570;
constexpr int32_t TEXT_NEWS_PROBLEM_12 = 576;
constexpr int32_t TEXT_NEWS_AWARD_FIRST = 582;  // best picture, then the seven people
constexpr int32_t TEXT_NEWS_ON_RELEASE = 598;
constexpr int32_t TEXT_NEWS_NEW_FILM = 600;
constexpr int32_t TEXT_NEWS_PRE_PRODUCTION = 602;
// Body only: it goes under headline 602 when the news names the screenwriter, while 603 is the
// body that names the director.
constexpr int32_t TEXT_NEWS_PRE_PRODUCTION_WRITER = 604;
// Two headline and body pairs, 605/606 and 607/608, which is why the actress texts begin at 609.
constexpr int32_t TEXT_NEWS_ACTOR_SIGNED = 605;
constexpr int32_t TEXT_NEWS_ACTRESS_SIGNED = 609;
constexpr int32_t TEXT_NEWS_BUSY_WEEK = 613;
constexpr int32_t TEXT_NEWS_NEW_YEAR = 615;
constexpr int32_t TEXT_NEWS_WELCOME = 617;

constexpr int32_t PROBLEM_VARIANTS = 3;
constexpr int32_t SIGNING_VARIANTS = 2;

// The box-office and spending news are worded here, not in the language file:
// the headline takes the company, the body the title.
struct FixedNews {
    const char* headline;
    const char* body;
};
// Indexed by type - NEWS_BIG_SMILES, so the rows must stay in the order of the type constants.
const FixedNews kFixedNews[] = {
    {"Big Smiles for %s", "%s reaches $100M in the US."},
    {"World Success for %s", "%s does $100M outside the US."},
    {"Huge US Week for %s", "%s takes $50M+ in a single week!"},
    {"Mega Week for %s", "%s does $50M+ outside the US in a week."},
    {"Box Office Woe for %s", "%s bombs badly in the US."},
    {"No Mega Hit for %s", "US audiences slow to see %s."},
    {"Poor Opening for %s", "Terrible International takings for %s."},
    {"%s Under Performs", "Low International turnout for %s."},
    {"%s Confident", "As %s cost reaches $100M."},
    {"%s Still Smiling", "Expenditure hits $150M for %s."},
    {"%s Feel Nervous", "Bills for %s now reach $200M!"},
    {"Bad Publicity for %s", "Production delays for %s!"},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof(kFixedNews) / sizeof(kFixedNews[0]) ==
              NEWS_BAD_PUBLICITY - NEWS_BIG_SMILES + 1);

// Names as the texts take them; a name field may fill its record, so each
// buffer has room for the field and its end.
struct NameText {
    // CompanyOf and PersonName copy into this buffer with the size of their own field plus one, so
    // the title field must stay at least as long as both name fields.
    char text[sizeof(FilmRecord::title) + 1];
};

const FilmRecord* FilmOf(int32_t film) {
    return film >= 0 && film < FILM_COUNT ? &g_films[film] : nullptr;
}

// The owner company's name of the film; empty when either is outside its table.
NameText CompanyOf(int32_t film) {
    NameText name = {};
    const FilmRecord* f = FilmOf(film);
    if (f != nullptr && f->owner >= 0 && f->owner < COMPANY_COUNT) {
        COPY_TEXT_BOUNDED(name.text, sizeof(CompanyRecord::name) + 1,
                          g_companies[f->owner].name);
    }
    return name;
}

NameText TitleOf(int32_t film) {
    NameText name = {};
    const FilmRecord* f = FilmOf(film);
    if (f != nullptr) {
        COPY_TEXT_BOUNDED(name.text, sizeof(name.text), f->title);
    }
    return name;
}

NameText PersonName(int32_t person) {
    NameText name = {};
    if (person >= 0 && person < PERSON_COUNT) {
        COPY_TEXT_BOUNDED(name.text, sizeof(PersonRecord::name) + 1, g_people[person].name);
    }
    return name;
}

// A crew field of the film; INDEX_NONE for a film outside the table.
int32_t CrewOf(int32_t film, int32_t FilmRecord::*post) {
    const FilmRecord* f = FilmOf(film);
    // The member pointer lets one function read the lead, director or screenwriter field with the
    // same range check on the film.
    return f != nullptr ? f->*post : INDEX_NONE;
}

// The fixed formats hold one "%s" each.
void FormatFixed(char* out, size_t outSize, int32_t type, const char* format, const char* arg) {
    const TextArg args[] = {MAKE_TEXT_ARG(arg)};
    FORMAT_CHECKED(out, outSize, type, format, "s", args, 1);
}

bool IsProblemWithText(int32_t type) {
    // Type 10 and the types from 13 to 42 have no text here, so posting one of them leaves the
    // list as it was.
    return (type >= 1 && type <= 9) || type == 11 || type == 12;
}

void ComposeProblem(int32_t film, int32_t type, char* headline, char* body) {
    const int32_t v = RANDOM_BELOW(PROBLEM_VARIANTS);
    // Each problem takes six ids, three pairs. Type 3 starts at 516 + 12 = 528, so variant 1 has
    // headline 530 and body 531.
    int32_t base = TEXT_NEWS_PROBLEM_FIRST + 2 * PROBLEM_VARIANTS * (type - 1);
    // No ids are set aside for type 10, so the formula would put type 11 at 576, which belongs to
    // type 12. Both therefore have their own base.
    if (type == 11) {
        base = TEXT_NEWS_PROBLEM_11;
    } else if (type == 12) {
        base = TEXT_NEWS_PROBLEM_12;
    }
    const int32_t headlineId = base + 2 * v;
    // The NameText returned by CompanyOf lives until the end of this statement, so its text can be
    // passed directly; a pointer to it kept for later would dangle.
    FORMAT_TEXT(headline, NEWS_HEADLINE_SIZE, headlineId, CompanyOf(film).text);
    if (type <= 8) {
        // The odd problems befall the lead actor, the even ones the lead actress.
        const int32_t lead =
            CrewOf(film, type % 2 == 1 ? &FilmRecord::leadActor : &FilmRecord::leadActress);
        FORMAT_TEXT(body, NEWS_BODY_SIZE, headlineId + 1, PersonName(lead).text);
    } else if (type == 9) {
        FORMAT_TEXT(body, NEWS_BODY_SIZE, headlineId + 1, TitleOf(film).text);
    } else {
        // The bodies for types 11 and 12 take no argument.
        FORMAT_PLAIN_TEXT(body, NEWS_BODY_SIZE, headlineId + 1);
    }
}

// Company in the headline, title in the body.
void ComposeCompanyAndTitle(int32_t film, int32_t headlineId, char* headline, char* body) {
    FORMAT_TEXT(headline, NEWS_HEADLINE_SIZE, headlineId, CompanyOf(film).text);
    FORMAT_TEXT(body, NEWS_BODY_SIZE, headlineId + 1, TitleOf(film).text);
}

// Company in the headline; the person's name and the title in the body.
void ComposeSigning(int32_t film, int32_t headlineId, int32_t bodyId, int32_t person,
                    char* headline, char* body) {
    // The headline and body ids are passed separately because a body does not always follow its
    // headline: 602 can go with 604.
    FORMAT_TEXT(headline, NEWS_HEADLINE_SIZE, headlineId, CompanyOf(film).text);
    FORMAT_TEXT(body, NEWS_BODY_SIZE, bodyId, PersonName(person).text, TitleOf(film).text);
}

// Writes the item's texts; both stay empty for a type without text.
void Compose(int32_t film, int32_t type, char* headline, char* body) {
    if (IsProblemWithText(type)) {
        ComposeProblem(film, type, headline, body);
        return;
    }
    // Best picture is left to the switch because its body names the film, not a person. For
    // editing, type 79, the headline is 582 + 14 = 596 and the body 597.
    if (type >= NEWS_AWARD_DIRECTOR && type <= NEWS_AWARD_EDITING) {
        const int32_t headlineId = TEXT_NEWS_AWARD_FIRST + 2 * (type - NEWS_AWARD_PICTURE);
        // Read at the moment of posting, so the winners must be recorded before the award news is
        // posted.
        const int32_t winner = g_awardWinnerPeople[type - NEWS_AWARD_PICTURE];
        FORMAT_TEXT(headline, NEWS_HEADLINE_SIZE, headlineId, CompanyOf(film).text);
        FORMAT_TEXT(body, NEWS_BODY_SIZE, headlineId + 1, PersonName(winner).text);
        return;
    }
    if (type >= NEWS_BIG_SMILES && type <= NEWS_BAD_PUBLICITY) {
        const FixedNews& news = kFixedNews[type - NEWS_BIG_SMILES];
        FormatFixed(headline, NEWS_HEADLINE_SIZE, type, news.headline, CompanyOf(film).text);
        FormatFixed(body, NEWS_BODY_SIZE, type, news.body, TitleOf(film).text);
        return;
    }
    switch (type) {
    case NEWS_WELCOME: {
        FORMAT_PLAIN_TEXT(headline, NEWS_HEADLINE_SIZE, TEXT_NEWS_WELCOME);
        // CompanyOf starts from a film, and this item has none, so the name of company 0 is copied
        // here with room for its end.
        char company[sizeof(CompanyRecord::name) + 1];
        COPY_TEXT_BOUNDED(company, sizeof(company), g_companies[0].name);
        FORMAT_TEXT(body, NEWS_BODY_SIZE, TEXT_NEWS_WELCOME + 1,
                    static_cast<const char*>(company));
        break;
    }
    case NEWS_AWARD_PICTURE:
        ComposeCompanyAndTitle(film, TEXT_NEWS_AWARD_FIRST, headline, body);
        break;
    case NEWS_ON_RELEASE:
        ComposeCompanyAndTitle(film, TEXT_NEWS_ON_RELEASE, headline, body);
        break;
    case NEWS_BUSY_WEEK: {
        // Two weeks ahead as shown (g_week + 1 is this week), past week 52
        // into the next year.
        int32_t week = g_week + 2;
        // With g_week at 50 the body says week 52; with 51 the sum is 53 and becomes week 1.
        if (week > WEEKS_PER_YEAR) {
            week -= WEEKS_PER_YEAR;
        }
        FORMAT_PLAIN_TEXT(headline, NEWS_HEADLINE_SIZE, TEXT_NEWS_BUSY_WEEK);
        FORMAT_TEXT(body, NEWS_BODY_SIZE, TEXT_NEWS_BUSY_WEEK + 1, week);
        break;
    }
    case NEWS_NEW_YEAR:
        FORMAT_PLAIN_TEXT(headline, NEWS_HEADLINE_SIZE, TEXT_NEWS_NEW_YEAR);
        FORMAT_PLAIN_TEXT(body, NEWS_BODY_SIZE, TEXT_NEWS_NEW_YEAR + 1);
        break;
    case NEWS_NEW_FILM:
        ComposeCompanyAndTitle(film, TEXT_NEWS_NEW_FILM, headline, body);
        break;
    case NEWS_ACTOR_SIGNED: {
        const int32_t v = RANDOM_BELOW(SIGNING_VARIANTS);
        ComposeSigning(film, TEXT_NEWS_ACTOR_SIGNED + 2 * v, TEXT_NEWS_ACTOR_SIGNED + 2 * v + 1,
                       CrewOf(film, &FilmRecord::leadActor), headline, body);
        break;
    }
    case NEWS_ACTRESS_SIGNED: {
        const int32_t v = RANDOM_BELOW(SIGNING_VARIANTS);
        ComposeSigning(film, TEXT_NEWS_ACTRESS_SIGNED + 2 * v,
                       TEXT_NEWS_ACTRESS_SIGNED + 2 * v + 1,
                       CrewOf(film, &FilmRecord::leadActress), headline, body);
        break;
    }
    case NEWS_PRE_PRODUCTION: {
        // Both variants share one headline; the draw decides whether the body names the director
        // or the screenwriter.
        const int32_t v = RANDOM_BELOW(SIGNING_VARIANTS);
        const int32_t person = v == 0 ? CrewOf(film, &FilmRecord::director)
                                      : CrewOf(film, &FilmRecord::screenwriter);
        const int32_t bodyId =
            v == 0 ? TEXT_NEWS_PRE_PRODUCTION + 1 : TEXT_NEWS_PRE_PRODUCTION_WRITER;
        ComposeSigning(film, TEXT_NEWS_PRE_PRODUCTION, bodyId, person, headline, body);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void CLEAR_NEWS() {
    std::memset(g_newsTypes, 0, sizeof(g_newsTypes));
    std::memset(g_newsHeadlines, 0, sizeof(g_newsHeadlines));
    std::memset(g_newsBodies, 0, sizeof(g_newsBodies));
    g_newsCount = 0;
    g_newsThisWeek = 0;
}

void POST_NEWS(int32_t film, int32_t type) {
    char headline[NEWS_HEADLINE_SIZE] = {};
    char body[NEWS_BODY_SIZE] = {};
    Compose(film, type, headline, body);
    // Only the body decides: an item with a headline but no body is dropped as well, before the
    // arrays or counters are touched.
    if (body[0] == '\0') {
        return;
    }
    // The source and target ranges overlap, which memmove allows and memcpy does not. All three
    // arrays must shift together, or a type would end up beside another item's text; the entry at
    // index 99 is overwritten.
    std::memmove(&g_newsTypes[1], &g_newsTypes[0], sizeof(g_newsTypes[0]) * (NEWS_CAPACITY - 1));
    std::memmove(&g_newsHeadlines[1], &g_newsHeadlines[0],
                 sizeof(g_newsHeadlines[0]) * (NEWS_CAPACITY - 1));
    std::memmove(&g_newsBodies[1], &g_newsBodies[0], sizeof(g_newsBodies[0]) * (NEWS_CAPACITY - 1));
    g_newsTypes[0] = type;
    // The local buffers have the same sizes as the rows, so each copy replaces the whole row and
    // nothing of the old text remains.
    std::memcpy(g_newsHeadlines[0], headline, sizeof(headline));
    std::memcpy(g_newsBodies[0], body, sizeof(body));
    // The count stops at 100, while the weekly counter goes on rising even when older items have
    // dropped off.
    g_newsCount = g_newsCount + 1 < NEWS_CAPACITY ? g_newsCount + 1 : NEWS_CAPACITY;
    g_newsThisWeek += 1;
}

int32_t NEWS_PICTURE(int32_t type) {
    // The ranges are tested first; award types would otherwise reach the default and return their
    // own type number.
    if (type >= NEWS_AWARD_PICTURE && type <= NEWS_AWARD_EDITING) {
        return 73;
    }
    if (type >= NEWS_BIG_SMILES && type <= NEWS_MEGA_WEEK) {
        return 76;
    }
    if (type >= NEWS_BOX_OFFICE_WOE && type <= NEWS_UNDER_PERFORMS) {
        return 40;
    }
    switch (type) {
    case NEWS_ON_RELEASE:
        return 72;
    case NEWS_BUSY_WEEK:
        return 76;
    case NEWS_NEW_YEAR:
        return 71;
    case NEWS_NEW_FILM:
        return 26;
    case NEWS_ACTOR_SIGNED:
        return 77;
    case NEWS_ACTRESS_SIGNED:
        return 78;
    case NEWS_PRE_PRODUCTION:
        return 15;
    case NEWS_CONFIDENT:
    case NEWS_STILL_SMILING:
        return 9;
    case NEWS_FEEL_NERVOUS:
        return 40;
    case NEWS_BAD_PUBLICITY:
        return 13;
    default:
        return type;  // problem n shows picture n, the welcome picture 71
    }
}
