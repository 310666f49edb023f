/*
 * Fills the shared people and company tables for a new game and hands out titles for rival films.
 * RESET_GAME_STATE zeroes the people and then runs the builders, each writing its own block of
 * g_people, with the blocks starting 50 apart. A builder draws skills first where the fee or star
 * level depends on them. The builders draw from one random generator, and the no-repeat draw
 * remembers its last result across them, so adding, removing or moving a draw changes the results
 * that follow.
 */
#include "game/new_game.h"

#include <cstring>

#include "core/debug_output.h"
#include "core/lot_records.h"
#include "core/random.h"
#include "core/text_format.h"
#include "game/data_files.h"
#include "game/news.h"
#include "game/tables.h"

int32_t g_titleUsed[1000];

namespace {

// Shared across different ranges: after a 3 from a draw below 1000, the next skill draw below 6
// cannot be 3. Starting at 0 means the first real draw cannot give 0.
int32_t g_previousNoRepeat = 0;

constexpr int32_t kCastNameText = 419;
constexpr int32_t kTitlesInUse = 700;  // lines 0..699 of films.txt are rival titles

// Fee bounds by s = star level - 1 (at least 0): low is the base fee and the
// asking fee's lower bound, high its upper bound.
struct FeeTable {
    int32_t low[5];
    int32_t high[5];
};
// In thousands: an actor of star level 3 (s = 2) gets a base fee of 1,250,000 and asks between
// 1,250,000 and 2,999,000, since the upper bound itself is not drawn.
constexpr FeeTable kActorFees = {{1, 100, 1250, 5000, 15000}, {10, 1000, 3000, 10000, 23000}};
constexpr FeeTable kActressFees = {{1, 100, 1000, 2500, 10000}, {10, 500, 2000, 5000, 15000}};
constexpr FeeTable kCastFees = {{1, 10, 1000, 3000, 15000}, {10, 1000, 3000, 15000, 25000}};
constexpr FeeTable kDopFees = {{1, 5, 10, 25, 50}, {5, 10, 25, 50, 120}};  // in $10,000

// Rival profiles, taken in turn from a random start.
constexpr int32_t kStrategyCycle[7] = {2, 0, 3, 2, 4, 1, 3};

// The fields every builder sets; the trait is drawn by the caller, at the
// point its profession draws it.
PersonRecord& StartPerson(int32_t index, int32_t category, const char* name) {
    // Skills, fees and cuts are left as they were, so a builder must set them or count on the
    // table having been zeroed.
    PersonRecord& p = g_people[index];
    p.category = category;
    COPY_TEXT_BOUNDED(p.name, sizeof(p.name), name);
    p.status = STATUS_FREE;
    p.reserved120 = 0;
    return p;
}

int32_t DrawTrait() {
    return RANDOM_BELOW(10);
}

// picks times: one random skill of the count rises by 1 unless it is 5.
void AddSkillPoints(int32_t* skills, int32_t count, int32_t picks) {
    for (int32_t i = 0; i < picks; ++i) {
        const int32_t k = RANDOM_BELOW(count);
        // A pick that lands on a full skill is lost, so the skills can gain fewer points than
        // picks.
        if (skills[k] < LEVEL_TOTAL) {
            ++skills[k];
        }
    }
}

int32_t SkillSum(const PersonRecord& p) {
    int32_t sum = 0;
    for (int32_t skill : p.genreSkills) {
        sum += skill;
    }
    return sum;
}

// A lead's genre skill: a chain of fresh draws, each a little likelier.
int32_t DrawLeadSkill() {
    // With even draws, and leaving aside the slight effect of the no-repeat rule, skill 5 comes up
    // about 4% of the time, 4 about 4.8%, 3 about 5.5%, 2 about 6%, 1 about 16% and 0 about 64%.
    if (RANDOM_BELOW_NO_REPEAT(1000) < 40) {
        return 5;
    }
    if (RANDOM_BELOW_NO_REPEAT(1000) < 50) {
        return 4;
    }
    if (RANDOM_BELOW_NO_REPEAT(1000) < 60) {
        return 3;
    }
    if (RANDOM_BELOW_NO_REPEAT(1000) < 70) {
        return 2;
    }
    if (RANDOM_BELOW_NO_REPEAT(1000) < 200) {
        return 1;
    }
    return 0;
}

int32_t StarIndex(int32_t best) {
    // A best skill of 0 and one of 1 both give index 0, the lowest row of the fee tables.
    return best - 1 > 0 ? best - 1 : 0;
}

void CreateLeads(int32_t first, int32_t category, const NameLines<NAMES_PER_LIST>& names,
                 const FeeTable& fees, bool actor) {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        const int32_t index = first + k;
        PersonRecord& p = StartPerson(index, category, names[k]);
        for (int32_t& skill : p.genreSkills) {
            skill = DrawLeadSkill();
        }
        // BEST_GENRE_SKILL takes the person's index, not the skills, so the record's skills must
        // be filled in before this call.
        const int32_t s = StarIndex(BEST_GENRE_SKILL(index));
        p.starLevel = s + 1;
        p.fee = fees.low[s] * 1000;
        for (int32_t& money : p.offerMoney) {
            money = p.fee;
        }
        // The draw is made in thousands and then scaled, so an asking fee is a whole number of
        // thousands.
        p.askingFee = RANDOM_RANGE(fees.low[s], fees.high[s]) * 1000;
        if (actor) {
            p.cutSeed = RANDOM_BELOW(5);
            p.wantedCut = p.cutSeed;
            p.trait = DrawTrait();
        } else {
            p.startCut = RANDOM_BELOW(5);
            p.trait = DrawTrait();
        }
        // Star levels 4 and 5 start with a cut of at least 1: 0 and 1 become 1, while higher cuts
        // stay. This must come before the cut is copied into offerCut.
        if (p.starLevel > 3 && p.startCut < 2) {
            p.startCut = 1;
        }
        for (int32_t& cut : p.offerCut) {
            cut = p.startCut;
        }
        std::memset(p.films, 0, sizeof(p.films));
        p.filmCount = 0;
        p.filmsThisYear = 0;
        std::memset(p.offerReply, 0, sizeof(p.offerReply));
        p.offerRound = 0;
    }
}

}  // namespace

int32_t RANDOM_RANGE(int32_t lo, int32_t hi) {
    return lo + RANDOM_BELOW(hi - lo);
}

int32_t RANDOM_BELOW_NO_REPEAT(int32_t n) {
    // With one possible value the loop could never end.
    if (n <= 1) {
        g_previousNoRepeat = 0;
        return 0;
    }
    int32_t value;
    // With n of 2, once the previous result is 0 or 1 the draws strictly alternate.
    do {
        value = RANDOM_BELOW(n);
    } while (value == g_previousNoRepeat);
    g_previousNoRepeat = value;
    return value;
}

void CREATE_COMPANIES() {
    int32_t position = RANDOM_BELOW(7);
    std::memset(g_companies, 0, sizeof(g_companies));
    READ_NAME_LIST("studio.txt", g_companyNames, g_companyNamePool);
    for (int32_t i = 0; i < COMPANY_COUNT; ++i) {
        CompanyRecord& c = g_companies[i];
        COPY_TEXT_BOUNDED(c.name, sizeof(c.name), g_companyNames[i]);
        c.cash = 1000000000;
        // Company 0 takes no strategy from the cycle and keeps the 0 left by the memset. From
        // position 5, companies 1, 2 and 3 get strategies 1, 3 and 2, the last after wrapping to
        // the front.
        if (i >= 1) {
            c.strategy = kStrategyCycle[position];
            position = (position + 1) % 7;
        }
    }
}

void CREATE_DIRECTORS() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        PersonRecord& p = StartPerson(k, PERSON_DIRECTOR, g_directorNames[k]);
        p.trait = DrawTrait();
        for (int32_t& skill : p.genreSkills) {
            // Skills are 0..5, and the no-repeat draw keeps two neighbouring genres from being
            // equal.
            skill = RANDOM_BELOW_NO_REPEAT(6);
        }
        // Gives 150,000 to 4,999,000 in steps of 1,000, independent of the skills.
        p.fee = RANDOM_BELOW(4850) * 1000 + 150000;
        p.startCut = 0;
    }
}

void CREATE_SCREENWRITERS() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        PersonRecord& p = StartPerson(50 + k, PERSON_SCREENWRITER, g_writerNames[k]);
        std::memset(p.genreSkills, 0, sizeof(p.genreSkills));
        // Between 3 and 37 picks, added to skills that were cleared just above.
        AddSkillPoints(p.genreSkills, GENRE_COUNT, RANDOM_BELOW(35) + 3);
        const int32_t sum = SkillSum(p);
        p.trait = DrawTrait();
        // The fee jumps at each bound: a sum of 9 gives 14,000, 10 gives 75,000, 19 gives 97,500
        // and 20 gives 300,000.
        if (sum < 10) {
            p.fee = 5000 + 1000 * sum;
        } else if (sum < 20) {
            p.fee = 50000 + 2500 * sum;
        } else {
            p.fee = 100000 + 10000 * sum;
            // The strongest writers have their trait lowered by 2 but not below 0, so theirs ends
            // up in 0..7.
            p.trait = p.trait - 2 > 0 ? p.trait - 2 : 0;
        }
        p.startCut = 0;
    }
}

void CREATE_ACTORS() {
    CreateLeads(100, PERSON_ACTOR, g_actorNames, kActorFees, true);
}

void CREATE_ACTRESSES() {
    CreateLeads(150, PERSON_ACTRESS, g_actressNames, kActressFees, false);
}

void CREATE_DOPS() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        const int32_t index = 200 + k;
        PersonRecord& p = StartPerson(index, PERSON_DOP, g_dopNames[k]);
        p.trait = DrawTrait();
        for (int32_t& skill : p.genreSkills) {
            skill = RANDOM_BELOW_NO_REPEAT(6);
        }
        // Points are added to whatever settingSkills holds, so the record must be zero beforehand,
        // as RESET_GAME_STATE leaves it. The star level and fee below come from these skills, not
        // from the genre skills.
        AddSkillPoints(p.settingSkills, SETTING_COUNT, RANDOM_BELOW(20) + 3);
        p.starLevel = BEST_SETTING_SKILL(index);
        const int32_t s = StarIndex(p.starLevel);
        const int32_t fee = RANDOM_RANGE(kDopFees.low[s], kDopFees.high[s]) * 10000;
        // The floor matters only at the lowest level, where a draw of 1 would give 10,000; the
        // next level starts at 50,000.
        p.fee = fee > 20000 ? fee : 20000;
        p.startCut = 0;
    }
}

void CREATE_CAST() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        const int32_t index = 250 + k;
        PersonRecord& p = StartPerson(index, PERSON_CAST, "");
        // The name is built from a language text and the number k, replacing the empty one
        // StartPerson was given.
        FORMAT_TEXT(p.name, sizeof(p.name), kCastNameText, k);
        p.trait = DrawTrait();
        for (int32_t& skill : p.genreSkills) {
            skill = RANDOM_BELOW_NO_REPEAT(6);
        }
        const int32_t s = StarIndex(BEST_GENRE_SKILL(index));
        p.fee = kCastFees.low[s] * 1000;
        for (int32_t& money : p.offerMoney) {
            money = p.fee;
        }
        p.starLevel = s + 1;
        p.askingFee = RANDOM_RANGE(kCastFees.low[s], kCastFees.high[s]) * 1000;
        p.startCut = 0;
        std::memset(p.offerCut, 0, sizeof(p.offerCut));
    }
}

void CREATE_EDITORS() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        PersonRecord& p = StartPerson(300 + k, PERSON_EDITOR, g_editorNames[k]);
        AddSkillPoints(p.genreSkills, GENRE_COUNT, RANDOM_BELOW(30) + 3);
        p.startCut = 0;
        p.trait = DrawTrait();
        // A skill sum of 10 with trait 8 gives 55,000 + 100,000 = 155,000.
        p.fee = 5000 * SkillSum(p) + 5000;
        if (p.trait >= 7) {
            p.fee += 100000;
        } else if (p.trait >= 3) {
            p.fee += 50000;
        }
    }
}

void CREATE_COMPOSERS() {
    for (int32_t k = 0; k < NAMES_PER_LIST; ++k) {
        const int32_t index = 350 + k;
        PersonRecord& p = StartPerson(index, PERSON_COMPOSER, g_composerNames[k]);
        AddSkillPoints(p.genreSkills, GENRE_COUNT, RANDOM_BELOW(20) + 1);
        p.startCut = 0;
        p.trait = DrawTrait();
        // The price is worked out from the stored record, so skills and trait must both be set by
        // now.
        PRICE_COMPOSER(index);
    }
}

void PRICE_COMPOSER(int32_t person) {
    if (person < 0 || person >= PERSON_COUNT) {
        return;
    }
    PersonRecord& p = g_people[person];
    // Sum 12, trait 3 and best skill 4 give 26,000 + 25,000 + 150,000 = 201,000. A best skill of 0
    // or 1 adds nothing.
    int32_t fee = 2000 * SkillSum(p) + 2000;
    if (p.trait >= 7) {
        fee += 50000;
    } else if (p.trait >= 3) {
        fee += 25000;
    }
    switch (BEST_GENRE_SKILL(person)) {
    case 5:
        fee += 400000;
        break;
    case 4:
        fee += 150000;
        break;
    case 3:
        fee += 25000;
        break;
    case 2:
        fee += 5000;
        break;
    default:
        break;
    }
    p.fee = fee;
}

void RESET_GAME_STATE() {
    // Must come before the builders: several of them add skill points on top of the existing
    // values, and a second game would otherwise build on the first one's people.
    std::memset(g_people, 0, sizeof(g_people));
    CREATE_COMPANIES();
    RESET_FILMS();
    CREATE_DIRECTORS();
    CREATE_SCREENWRITERS();
    CREATE_ACTORS();
    CREATE_ACTRESSES();
    CREATE_DOPS();
    CREATE_CAST();
    CREATE_EDITORS();
    CREATE_COMPOSERS();
    CLEAR_NEWS();
    std::memset(g_lotWalkers, 0, sizeof(g_lotWalkers));
    // Film 0, as at program start: the previous game's current film may be
    // a slot the new game has not created.
    g_currentFilm = 0;
}

void PICK_FILM_TITLE(char* out, size_t outSize) {
    int32_t setting = g_filmPlan.setting;
    if (setting < SETTING_EPIC || setting > SETTING_SPACE) {
        // Titles are grouped by setting; without one the search would run
        // outside the title table.
        DEBUG_PRINT_LINE("Film title asked for a plan without a setting; Epic titles used.");
        setting = SETTING_EPIC;
    }
    // The search starts at a random line of the setting's group of 100, such as 200..299 for
    // setting 2.
    int32_t i = RANDOM_BELOW(100) + 100 * setting;
    bool found = false;
    for (int32_t tries = 0; tries < 1000; ++tries) {
        if (g_titleUsed[i] != 1) {
            g_titleUsed[i] = 1;
            found = true;
            break;
        }
        // The walk does not stop at the end of the group: when the rest of it is used, it moves on
        // into the following lines and wraps from 699 to 0. The 1000 tries exceed the 700 titles,
        // so every one is looked at before giving up.
        i = (i + 1) % kTitlesInUse;
    }
    if (!found) {
        i = RANDOM_BELOW(699);
    }
    COPY_TEXT_BOUNDED(out, outSize, g_filmTitles[i]);
}
