/*
 * Saves and loads whole games through SAVE_GAME and LOAD_GAME and checks the files byte by byte.
 * FillGame puts seeded bytes into the global tables and then brings the checked fields into their
 * ranges, so two seeds give two different games that both load. A typical test saves one game,
 * fills in another or edits the file's bytes, loads, and compares a new save with the old one. The
 * comparisons work because the SaveGame fixture fixes the tick and the time that a save stamps.
 * The game's state is global, so each test starts from the fixture's own FillGame(1).
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iterator>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/save_state.h"
#include "game/awards.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/new_game.h"
#include "game/news.h"
#include "game/save_game.h"
#include "game/tables.h"
#include "game/week_clock.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"

namespace {

// The tick the injected clock returns. FillGame derives g_weekStartTick from it, so set it before
// filling; changing it afterwards changes the elapsed week time that the next save writes.
uint32_t g_testTick = 0;
uint32_t TestTick() { return g_testTick; }
time_t TestTime() { return 741476948; }  // Wed Jun 30 21:49:08 1993 UTC

// A file that cannot be opened gives an empty vector rather than a failure, so a missing save
// shows up as a size or content mismatch in the caller.
std::vector<uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Truncation matters when a test rewrites a slot with a shorter image: without it the old tail
// would stay and the size would still look right.
void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the value out because many fields lie off a 4-byte boundary, such as the award winners at
// 4265010. The caller must keep at + 4 within the vector.
int32_t ReadInt(const std::vector<uint8_t>& bytes, size_t at) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

// Every byte of a block from a seeded generator, so a block written to the
// wrong place or left out shows.
void Scribble(void* place, size_t size, uint32_t& seed) {
    // The seed is taken by reference and moves on with each byte, so consecutive calls continue
    // one sequence and two blocks do not start with the same bytes.
    auto* bytes = static_cast<uint8_t*>(place);
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the low bits of such a generator repeat after short periods.
        bytes[i] = static_cast<uint8_t>(seed >> 16);
    }
}

// The first `count` values of a field's range, then INDEX_NONE, in turn.
int32_t OrNone(int32_t i, int32_t count) {
    // With a count of 4, i = 0 to 3 give 0 to 3, i = 4 gives INDEX_NONE and i = 5 starts again at
    // 0.
    return i % (count + 1) == count ? INDEX_NONE : i % (count + 1);
}

// The lot's records where a lot set-up takes them (slots 0..10 of the table,
// which the save copies, and of the snapshots; the camera vectors) as a
// walking lot leaves them; their other bytes stay scribbled.
void KeepLotRecordsInRange(uint32_t seed) {
    // Must run after the blocks are scribbled, as it overwrites selected fields in them. The seed
    // it gets is the one the scribbling left behind, not the small number given to FillGame.
    for (int32_t slot = 0; slot < LOT_RESTORED_SLOTS; ++slot) {
        // Unsigned arithmetic, so a large seed wraps around harmlessly. The remainder keeps v
        // within 0 to 999, which makes the later remainders and float conversions non-negative.
        const uint32_t mix = seed * 31u + static_cast<uint32_t>(slot) * 7u;
        const int32_t v = static_cast<int32_t>(mix % 1000u);
        const bool cart = slot >= LOT_FIRST_CART_SLOT;
        // Carts and walkers index different node tables, so the slot decides which count bounds
        // both the current node and the route.
        const int32_t nodes = cart ? LOT_CART_TRACK_NODE_COUNT : LOT_WALK_NODE_COUNT;
        LotCharacter& c = g_lotCharacters[slot];
        c.moving = v % 2;
        c.homeCellX = v % LOT_LAND_CELLS_X;
        c.homeCellZ = v % LOT_LAND_CELLS_Z;
        c.cellX = (v + 1) % LOT_LAND_CELLS_X;
        c.cellZ = (v + 1) % LOT_LAND_CELLS_Z;
        c.targetCellX = (v + 2) % LOT_LAND_CELLS_X;
        c.targetCellZ = (v + 2) % LOT_LAND_CELLS_Z;
        c.node = v % nodes;
        // The count runs from 0 to the full capacity. Just the entries below it are given valid
        // nodes; the ones after it keep their scribbled bytes, and a load has to accept that.
        c.routeCount = v % (LOT_ROUTE_CAPACITY + 1);
        for (int32_t k = 0; k < c.routeCount; ++k) {
            c.route[k] = (v + k) % nodes;
        }
        LotCharacterSnapshot& s = g_lotCharacterSnapshots[slot];
        s.position = {static_cast<float>(v), 0.0f, 2.0f * static_cast<float>(v)};
        s.yaw = 0.001f * static_cast<float>(v);
        // The active slot and both frame numbers are indexes and so are bounded by their table
        // sizes. The next frame is one ahead and wraps to 0 after the last.
        s.animSlot = v % LOT_ANIM_SLOT_COUNT;
        for (int32_t k = 0; k < LOT_ANIM_SLOT_COUNT; ++k) {
            s.animFrame[k] = (v + k) % LOT_ANIM_FRAME_COUNT;
            s.animNextFrame[k] = (v + k + 1) % LOT_ANIM_FRAME_COUNT;
            // The blends are 1, 1/2, 1/3 and so on: k + 1 avoids a division by zero, and the
            // values stay finite where scribbled bytes could form a NaN.
            s.animBlend[k] = 1.0f / static_cast<float>(k + 1);
            s.animTime[k] = 0.01f * static_cast<float>(k);
        }
        // Ties the snapshot to the table slot it was taken from.
        s.characterSlot = slot;
    }
    // Scribbled floats might not be finite, so the camera gets plain numbers. The four vectors all
    // differ, which lets the offset test notice two of them swapped in the file.
    g_followLookAt = {608.0f, 0.0f, 320.0f};
    g_followEye = {608.0f, 420.0f, -100.0f};
    g_cameraLookAt = {600.0f, 0.0f, 330.0f};
    g_cameraEye = {600.0f, 420.0f, -90.0f};
    // The flat lot's walkers: the fields the lot indexes with, and the
    // numbers of the legs; the rest stays scribbled.
    for (int32_t k = 0; k < LOT_WALKER_COUNT; ++k) {
        // Another mix than the one for the characters, again within 0 to 999. Neighbouring walkers
        // normally differ by 5, so a block shifted by one record would not compare equal.
        const int32_t v = static_cast<int32_t>((seed * 17u + static_cast<uint32_t>(k) * 5u) % 1000u);
        LotWalker& w = g_lotWalkers[k];
        w.position[0] = static_cast<float>(v);
        w.position[1] = 0.5f * static_cast<float>(v);
        w.waypoint = v % LOT_WALKER_WAYPOINT_COUNT;
        for (int32_t i = 0; i < LOT_WALKER_PATH_CAPACITY; ++i) {
            // The whole path is filled with valid waypoints, not just a used part, because the
            // walker check also refuses a bad entry at the end of the path.
            w.path[i] = (v + i) % LOT_WALKER_WAYPOINT_COUNT;
        }
        w.distance = 0.25f * static_cast<float>(v);
        w.velocity[0] = 0.01f * static_cast<float>(v);
        w.velocity[1] = 0.0f;
        w.velocity[2] = -0.02f * static_cast<float>(v);
        // Entering marks cover 0 to 2 and frames 0 to 3, the full ranges a load accepts.
        w.enteringStop = v % 3;
        w.frame = v % 4;
    }
}

// A game in mid-year whose every saved byte depends on the seed, with the
// values the load checks kept in their ranges.
void FillGame(uint32_t seed) {
    // Scribbling comes first, because the assignments further down repair the fields that a load
    // checks. A new saved block needs a Scribble here, and a repair below if its values are
    // checked.
    Scribble(g_films, sizeof(g_films), seed);
    Scribble(g_people, sizeof(g_people), seed);
    Scribble(g_companies, sizeof(g_companies), seed);
    Scribble(g_newsHeadlines, sizeof(g_newsHeadlines), seed);
    Scribble(g_newsBodies, sizeof(g_newsBodies), seed);
    Scribble(g_newsTypes, sizeof(g_newsTypes), seed);
    Scribble(g_lotWalkers, sizeof(g_lotWalkers), seed);
    Scribble(g_titleUsed, sizeof(g_titleUsed), seed);
    Scribble(g_lotCharacterSnapshots, sizeof(g_lotCharacterSnapshots), seed);
    Scribble(g_lotCharacters, sizeof(g_lotCharacters), seed);
    Scribble(&g_followLookAt, sizeof(g_followLookAt), seed);
    Scribble(&g_followEye, sizeof(g_followEye), seed);
    Scribble(&g_cameraLookAt, sizeof(g_cameraLookAt), seed);
    Scribble(&g_cameraEye, sizeof(g_cameraEye), seed);
    Scribble(g_saveReserved, sizeof(g_saveReserved), seed);
    // Gives 0 to 24000 ms in steps of 250. A negative or non-finite carry would be refused by the
    // load.
    g_weekCarryMs = 250.0f * static_cast<float>(seed % 97);  // the game only adds to it
    for (int32_t i = 0; i < FILM_COUNT; ++i) {
        FilmRecord& f = g_films[i];
        // Every third film is a free slot and the others go to company i % 8: film 3 is free, film
        // 5 belongs to company 5. The cases in kBadFiles rely on these two.
        f.owner = i % 3 == 0 ? INDEX_NONE : i % COMPANY_COUNT;
        const bool free = f.owner == INDEX_NONE;
        // A free slot must have no stage, and films in use go through stages 1 to 5.
        f.stage = free ? STAGE_NONE : 1 + i % 5;
        f.title[sizeof(f.title) - 1] = 0;
        // Only a free slot may lack a setting or a grade. Free slots with an even number get
        // INDEX_NONE (film 6) and odd ones a real value (film 3 gets setting 3), so both kinds are
        // saved.
        f.setting = free && i % 2 == 0 ? INDEX_NONE : i % SETTING_COUNT;
        f.grade = free && i % 2 == 0 ? INDEX_NONE : i % 4;
        // These options may be unset even in a film in use, so INDEX_NONE takes its turn with the
        // real values. The shifts of i keep neighbouring fields from holding the same value.
        f.filmFormat = OrNone(i, 4);
        f.costumeLevel = OrNone(i, 3);
        f.makeupLevel = OrNone(i + 1, 3);
        f.soundLevel = OrNone(i, 4);
        f.soundFxLevel = OrNone(i + 1, 4);
        f.cgiLevel = OrNone(i + 2, 4);
        f.specialFxLevel = OrNone(i + 3, 4);
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            f.genreLevels[g] = (i + g) % 6;
        }
        f.director = i % 5 == 0 ? INDEX_NONE : i % PERSON_COUNT;
        f.screenwriter = INDEX_NONE;
        f.dop = (i * 7) % PERSON_COUNT;
        f.editor = INDEX_NONE;
        // The highest person index, as there are 400 people.
        f.composer = 399;
        f.leadActor = 100 + i % 50;
        f.leadActress = INDEX_NONE;
        // Runs from 0 to 10, the most awards a load accepts for one film.
        f.awardCount = i % 11;
        // Weeks of the game, 999 (not yet) among them.
        f.shootStartWeek = i % 7 == 0 ? INDEX_NONE : i * 13;
        f.releaseStartWeek = i * 17;
        f.videoOrderWeek = i % 52;
        f.usReleaseWeek = i % 4 == 0 ? INDEX_NONE : i * 19;
        f.intReleaseWeek = i * 23;
        // Close to the top of the range: a million years of 52 weeks end at week 51999999, and
        // 52000000 is refused. Film 1 gets 51999998.
        f.videoReleaseWeek = i % 5 == 0 ? INDEX_NONE : 51999999 - i;
        for (int32_t part = 0; part < 6; ++part) {
            f.postStarted[part] = (i + part) % 3 == 0 ? INDEX_NONE : i + part;
        }
        // Stays below 800, so it never equals 999, the marker that a load replaces with the full
        // marketing amount. A marker here would break the byte-identical round trip.
        f.usMarketingPaid = i;
        f.intMarketingPaid = 0;
        f.videoMarketingPaid = 5000;
    }
    for (int32_t i = 0; i < PERSON_COUNT; ++i) {
        PersonRecord& p = g_people[i];
        // Fifty people per category: 0 to 49 get category 1 and 350 to 399 get category 8.
        p.category = 1 + i / 50;
        p.name[sizeof(p.name) - 1] = 0;
        for (int32_t g = 0; g < GENRE_COUNT; ++g) {
            p.genreSkills[g] = (i + g) % 6;
        }
        for (int32_t k = 0; k < SETTING_COUNT; ++k) {
            p.settingSkills[k] = (i + 2 * k) % 6;
        }
        p.trait = i % 10;
        p.starLevel = i % 6;
        // Just the first filmCount entries are made valid film numbers; the rest stay scribbled.
        // Person 3 has three films: 3, 103 and 203.
        p.filmCount = i % 4;
        for (int32_t k = 0; k < p.filmCount; ++k) {
            p.films[k] = (i + k * 100) % FILM_COUNT;
        }
    }
    for (int32_t c = 0; c < COMPANY_COUNT; ++c) {
        g_companies[c].name[sizeof(g_companies[c].name) - 1] = 0;
        g_companies[c].strategy = c % 5;
    }
    // The news count below is 100, so every entry is in use and its headline and body need an end.
    for (int32_t i = 0; i < NEWS_CAPACITY; ++i) {
        g_newsHeadlines[i][NEWS_HEADLINE_SIZE - 1] = 0;
        g_newsBodies[i][NEWS_BODY_SIZE - 1] = 0;
    }
    g_week = 26;
    g_year = 3;
    g_currentFilm = 17;
    g_newsCount = 100;
    g_newsThisWeek = 4;
    g_selectedLotArea = 3;
    g_productionPanelLayout = 1;
    g_cameraFollowing = 1;
    g_cameraFastFollow = 0;
    for (int32_t k = 0; k <= AWARD_BEST_PICTURE; ++k) {
        // Winners are films 40 to 48, one for each of the nine awards, so a shifted entry shows.
        g_awardWinners[k] = 40 + k;
    }
    g_awardCeremonies = 2;
    g_cartIncidentUsed[0] = 1;
    g_cartIncidentUsed[1] = 0;
    g_cartRiders[0] = 4;
    g_cartRiders[1] = 0;
    g_gameVariant = 0;
    g_lot3dActive = 1;
    g_loadedFromSave = 0;
    g_lotVisited = 1;
    // Makes the week 200000 ms old. The save holds this elapsed time rather than the start tick.
    g_weekStartTick = g_testTick - 200000;
    // Comes last because it needs the lot blocks already scribbled.
    KeepLotRecordsInRange(seed);
}

// Each test in its own temporary working folder, with the clocks injected
// and the debug output collected.
class SaveGame : public ::testing::Test {
protected:
    // The order counts: the tick is set before FillGame, which works out the week's start from it.
    // The temporary folder is a member, so it is constructed before this runs and saves go there.
    void SetUp() override {
        // The date text in the header is compared letter by letter, so the time zone of the
        // machine must not shift it.
        setenv("TZ", "UTC", 1);
        tzset();
        g_saveTickCount = TestTick;
        g_saveLocalTime = TestTime;
        g_testTick = 5000000;
        FillGame(1);
    }
    // The whole saved state as a save of it would write (slot 9).
    std::vector<uint8_t> Snapshot() {
        // Leaves sav9.sav behind and uses the same slot each time, so the headers of two snapshots
        // agree and a difference means that the game's state differs.
        EXPECT_EQ(SAVE_GAME(9), 1);
        return ReadBytes("saves/sav9.sav");
    }
    TempFolder folder_{"save_game"};
    DebugCapture debug_;
};

TEST_F(SaveGame, RoundTripOfAMidYearGameIsByteIdentical) {
    ASSERT_EQ(SAVE_GAME(3), 1);
    const std::vector<uint8_t> first = ReadBytes("saves/sav3.sav");
    // Replaces the saved game with another, so that a block the load fails to restore makes the
    // second save differ.
    FillGame(2);
    g_testTick = 77;  // a later run: the tick count starts anew
    ASSERT_EQ(LOAD_GAME(3), 1);
    EXPECT_EQ(g_loadedFromSave, 1);
    EXPECT_EQ(g_lotVisited, 0);
    EXPECT_EQ(g_lot3dActive, 1);
    EXPECT_EQ(g_gameVariant, 0);
    // The load sets the week's start to the current tick less the saved elapsed time. Here 77 -
    // 200000 wraps below zero as an unsigned number, and the subtraction wraps back to 200000.
    EXPECT_EQ(static_cast<int32_t>(g_testTick - g_weekStartTick), 200000);
    // Saved to the same slot, since the slot number is part of the header and would differ
    // otherwise.
    ASSERT_EQ(SAVE_GAME(3), 1);
    EXPECT_TRUE(ReadBytes("saves/sav3.sav") == first);
}

// One expected int32 at a byte offset from the start of the file.
struct BlockAt {
    size_t offset;
    int32_t value;
};

// Marks fields at or near the ends of the blocks with recognisable values and looks for them at
// fixed offsets. A change of any record size moves the later blocks and fails here, which would
// mean that existing saves no longer load.
TEST_F(SaveGame, FileHoldsTheBlocksAtTheirOffsets) {
    g_films[0].owner = 5;
    // The last int of the last film: 3424 + 4 * 4 = 3440, and the record is 3444 bytes long.
    g_films[799].reserved3424[4] = 0x1234;
    g_people[0].category = 2;
    g_people[399].reserved3408[8] = 0x4321;
    g_companies[7].outgoingsSum = 0x7777;
    g_newsTypes[99] = 82;
    g_lotWalkers[0].position[0] = 0.0f;
    // Far beyond the 200 waypoints that a load accepts. That is fine here, because this test saves
    // and never loads.
    g_lotWalkers[0].waypoint = 0x5151;
    g_titleUsed[0] = 1;
    g_titleUsed[999] = 0x1999;
    g_lotCharacterSnapshots[0].position.x = 0.0f;
    // Expected twice in the file: in the character table and in the copy of it that a save of the
    // 3D lot makes.
    g_lotCharacters[0].object = 0x0C0C;
    g_lotCharacters[19].rider = 0x1919;
    g_saveReserved[9] = 0x0909;
    g_weekCarryMs = 1250.0f;
    ASSERT_EQ(SAVE_GAME(27), 1);
    const std::vector<uint8_t> file = ReadBytes("saves/sav27.sav");
    ASSERT_EQ(file.size(), 4265104u);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "Wed Jun 30 21:49:08 1993\n");
    EXPECT_EQ(ReadInt(file, 260), 27);
    EXPECT_EQ(file[264], 1);
    // The three bytes after the 3D flag are padding and must be zero, so that equal games give
    // equal files.
    EXPECT_EQ(file[265] | file[266] | file[267], 0);
    // Offsets read as block start + index * record size + field offset. For the last film 276 +
    // 799 * 3444 + 3440 = 2755472, and the people start four bytes later at 2755476.
    const BlockAt blocks[] = {
        {268, 26},                        // week
        {272, 3},                         // year
        {276, 5},                         // first film's owner
        {276 + 799 * 3444 + 3440, 0x1234},
        {2755476, 2},                     // first person's category
        {2755476 + 399 * 3444 + 3440, 0x4321},
        {4133076 + 7 * 2440 + 2432, 0x7777},
        {4152596, 17},                    // current film
        {4152600, 100},                   // news count
        {4152604, 4},                     // news this week
        {4152608 + 20000 + 40000 + 99 * 4, 82},
        {4213008 + 8, 0x5151},            // walkers
        {4243668, 3},                     // lot area
        {4243672, 1},                     // panel layout
        {4243676, 200000},                // elapsed week time
        {4243680, 1},                     // titles used
        {4243680 + 999 * 4, 0x1999},
        {4250880 + 4, 0x0C0C},            // characters
        {4250880 + 19 * 352 + 348, 0x1919},
        {4257970 + 4, 0x0C0C},            // the saved copy of the characters
        {4265010 + 8 * 4, 48},            // award winners
        {4265046, 2},                     // ceremonies
        {4265056, 4},                     // cart riders
        {4265060, 0},
        {4265064 + 9 * 4, 0x0909},        // reserved
    };
    for (const BlockAt& b : blocks) {
        EXPECT_EQ(ReadInt(file, b.offset), b.value) << "at " << b.offset;
    }
    EXPECT_EQ(file[4257920], 1);  // following
    EXPECT_EQ(file[4257921], 0);  // fast follow
    // The two flags take one byte each, so the vectors begin at 4257922, off alignment, and are
    // compared as raw bytes. Four times 12 bytes end at 4257970, where the copy of the characters
    // begins.
    EXPECT_EQ(std::memcmp(file.data() + 4257922, &g_followLookAt, 12), 0);
    EXPECT_EQ(std::memcmp(file.data() + 4257934, &g_followEye, 12), 0);
    EXPECT_EQ(std::memcmp(file.data() + 4257946, &g_cameraLookAt, 12), 0);
    EXPECT_EQ(std::memcmp(file.data() + 4257958, &g_cameraEye, 12), 0);
    float carry;
    std::memcpy(&carry, file.data() + 4265050, 4);
    EXPECT_EQ(carry, 1250.0f);
    EXPECT_EQ(file[4265054], 1);
    EXPECT_EQ(file[4265055], 0);
    EXPECT_EQ(std::memcmp(file.data() + 276 + 3444 * 10, &g_films[10], 3444), 0);
    EXPECT_EQ(std::memcmp(file.data() + 4152608, g_newsHeadlines, 20000), 0);

    // A flat game writes a file of the same size; the flag byte in the header becomes 0.
    g_gameVariant = 1;
    ASSERT_EQ(SAVE_GAME(3), 1);
    const std::vector<uint8_t> flat = ReadBytes("saves/sav3.sav");
    EXPECT_EQ(flat.size(), file.size());
    EXPECT_EQ(flat[264], 0);
}

// Offsets in the file: film k, person k and company k start here.
constexpr size_t Film(int32_t k) { return 276 + 3444 * static_cast<size_t>(k); }
// Person 0 starts where the 800 films end: 276 + 800 * 3444 = 2755476.
constexpr size_t Person(int32_t k) { return 2755476 + 3444 * static_cast<size_t>(k); }
// Company 0 starts after the 400 people: 2755476 + 400 * 3444 = 4133076.
constexpr size_t Company(int32_t k) { return 4133076 + 2440 * static_cast<size_t>(k); }
// Film 5 belongs to company 5 and film 3 is a free slot (FillGame).
constexpr int32_t kOwnedFilm = 5;
constexpr int32_t kFreeFilm = 3;

// One way to damage a good file. If spoil is set it does all the work and at and value are
// ignored; otherwise value is written at the offset at.
struct BadFile {
    const char* what;
    const char* said;  // what the debug line names
    size_t at;         // where one int32 is put, for the cases that need no more
    int32_t value;
    void (*spoil)(std::vector<uint8_t>& file);
};

// Each case breaks one rule, mostly with the first value outside a range, such as owner 8 for
// eight companies. The text in said holds the record number and the value, so a refusal for some
// other reason fails the test. Film 5 stands for a film in use and film 3 for a free slot, where
// different rules apply.
const BadFile kBadFiles[] = {
    {"truncated", "wrong size", 0, 0, [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }},
    {"header only", "wrong size", 0, 0, [](std::vector<uint8_t>& f) { f.resize(268); }},
    {"empty", "wrong size", 0, 0, [](std::vector<uint8_t>& f) { f.clear(); }},
    {"longer", "wrong size", 0, 0, [](std::vector<uint8_t>& f) { f.push_back(0); }},
    {"week 52", "week 52", 268, 52, nullptr},
    {"year 0", "year 0", 272, 0, nullptr},
    {"year 1000001", "year 1000001", 272, 1000001, nullptr},
    {"huge year", "year 2147483647", 272, INT32_MAX, nullptr},
    {"negative year", "year -5", 272, -5, nullptr},
    {"film owner 8", "film 5: owner 8", Film(kOwnedFilm), 8, nullptr},
    {"film stage 6", "film 5: stage 6", Film(kOwnedFilm) + 4, 6, nullptr},
    {"free slot with a stage", "film 3: stage of a free slot 1", Film(kFreeFilm) + 4, 1, nullptr},
    {"setting 5", "film 5: setting 5", Film(kOwnedFilm) + 136, 5, nullptr},
    {"setting -1", "film 5: setting -1", Film(kOwnedFilm) + 136, -1, nullptr},
    {"no setting on a film in use", "film 5: setting 999", Film(kOwnedFilm) + 136, INDEX_NONE, nullptr},
    {"film format 4", "film 5: film format 4", Film(kOwnedFilm) + 140, 4, nullptr},
    {"genre level 6", "film 5: genre level 6", Film(kOwnedFilm) + 144 + 6 * 4, 6, nullptr},
    {"genre level -1", "film 3: genre level -1", Film(kFreeFilm) + 144, -1, nullptr},
    {"genre level 999", "film 5: genre level 999", Film(kOwnedFilm) + 144, INDEX_NONE, nullptr},
    {"film director 400", "film 5: director 400", Film(kOwnedFilm) + 172, 400, nullptr},
    {"release start week before the game", "film 5: release start week -2147483626",
     Film(kOwnedFilm) + 244, -2147483626, nullptr},
    {"shooting start week past the last year", "film 5: shooting start week 52000000",
     Film(kOwnedFilm) + 240, 52000000, nullptr},
    {"US release week -1", "film 3: US release week -1", Film(kFreeFilm) + 480, -1, nullptr},
    {"post-production start week -5", "film 5: post-production start week -5",
     Film(kOwnedFilm) + 216 + 4, -5, nullptr},
    {"costume level 3", "film 5: costume level 3", Film(kOwnedFilm) + 184, 3, nullptr},
    {"make-up level 3", "film 5: make-up level 3", Film(kOwnedFilm) + 192, 3, nullptr},
    {"make-up level -1", "film 5: make-up level -1", Film(kOwnedFilm) + 192, -1, nullptr},
    {"grade 4", "film 5: grade 4", Film(kOwnedFilm) + 332, 4, nullptr},
    {"huge grade", "film 5: grade 2147483647", Film(kOwnedFilm) + 332, INT32_MAX, nullptr},
    {"no grade on a film in use", "film 5: grade 999", Film(kOwnedFilm) + 332, INDEX_NONE, nullptr},
    {"grade 4 in a free slot", "film 3: grade 4", Film(kFreeFilm) + 332, 4, nullptr},
    {"award count 11", "film 5: award count 11", Film(kOwnedFilm) + 336, 11, nullptr},
    {"sound level 4", "film 5: sound level 4", Film(kOwnedFilm) + 868, 4, nullptr},
    {"sound effects level 4", "film 5: sound effects level 4", Film(kOwnedFilm) + 872, 4, nullptr},
    {"CGI level -2", "film 5: CGI level -2", Film(kOwnedFilm) + 876, -2, nullptr},
    {"special effects level 4", "film 5: special effects level 4", Film(kOwnedFilm) + 880, 4, nullptr},
    {"film title not ended", "film 0: title not ended", 0, 0,
     [](std::vector<uint8_t>& f) { std::memset(f.data() + Film(0) + 8, 'x', 128); }},
    {"person genre skill 6", "person 7: genre skill 6", Person(7) + 68 + 4, 6, nullptr},
    {"person genre skill -1", "person 7: genre skill -1", Person(7) + 68, -1, nullptr},
    {"person setting skill 6", "person 201: setting skill 6", Person(201) + 96 + 16, 6, nullptr},
    {"person trait 10", "person 9: trait 10", Person(9) + 3348, 10, nullptr},
    {"person trait -1", "person 9: trait -1", Person(9) + 3348, -1, nullptr},
    {"person star level 6", "person 120: star level 6", Person(120) + 3352, 6, nullptr},
    {"person film count 801", "person 0: film count 801", Person(0) + 3324, 801, nullptr},
    {"person film -1", "person 1: film cast in -1", 0, 0, [](std::vector<uint8_t>& f) {
         // The film list is read only as far as the count, so the count is set to 1 to make sure
         // that the bad first entry is looked at.
         PutInt(f, Person(1) + 3324, 1);
         PutInt(f, Person(1) + 124, -1);
     }},
    {"company strategy 5", "company 2: strategy 5", Company(2) + 92, 5, nullptr},
    {"company name not ended", "company 1: name not ended", 0, 0,
     [](std::vector<uint8_t>& f) { std::memset(f.data() + Company(1), 'x', 64); }},
    {"current film 801", "current film 801", 4152596, 801, nullptr},
    {"current film 800", "current film 800", 4152596, FILM_LIST_END, nullptr},
    {"current film -1", "current film -1", 4152596, -1, nullptr},
    {"news count 101", "news count 101", 4152600, 101, nullptr},
    {"news count -1", "news count -1", 4152600, -1, nullptr},
    {"headline not ended", "news 99: headline not ended", 0, 0,
     [](std::vector<uint8_t>& f) { std::memset(f.data() + 4152608 + 200 * 99, 'x', 200); }},
    {"lot area 6", "lot area 6", 4243668, 6, nullptr},
    {"award winner -1", "award winner -1", 4265010 + 4, -1, nullptr},
    {"award winner 800", "award winner 800", 4265010 + 8 * 4, FILM_LIST_END, nullptr},
    {"cart rider 5", "cart rider 5", 4265060, 5, nullptr},
    // A week that could never fall due.
    {"week began in the future", "week time -1", 4243676, -1, nullptr},
    {"week carry below zero", "week carry", 0, 0, [](std::vector<uint8_t>& f) {
         const float carry = -1.0f;
         std::memcpy(f.data() + 4265050, &carry, 4);
     }},
    {"week carry not a number", "week carry", 0, 0, [](std::vector<uint8_t>& f) {
         // A NaN compares false with everything, so a plain test for below zero would let it
         // through.
         const float carry = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(f.data() + 4265050, &carry, 4);
     }},
};

TEST_F(SaveGame, BadFilesAreRefusedWithTheGameUnchanged) {
    ASSERT_EQ(SAVE_GAME(1), 1);
    const std::vector<uint8_t> good = ReadBytes("saves/sav1.sav");
    // The game in memory now differs from the one in the file, so even a partly applied load would
    // show in the final snapshot.
    FillGame(3);
    const std::vector<uint8_t> before = Snapshot();
    const uint32_t startTick = g_weekStartTick;
    // Loading the good file would set these two to 0 and 1. The opposite values make an early
    // write by a refused load visible.
    g_gameVariant = 1;
    g_lot3dActive = 0;
    for (const BadFile& bad : kBadFiles) {
        std::vector<uint8_t> file = good;
        if (bad.spoil != nullptr) {
            bad.spoil(file);
        } else {
            // Without this a case whose value was already in the file would test nothing.
            ASSERT_NE(ReadInt(file, bad.at), bad.value) << bad.what;  // the case changes the file
            PutInt(file, bad.at, bad.value);
        }
        WriteBytes("saves/sav1.sav", file);
        // Clears the messages of the case before, which also name sav1.sav.
        debug_.clear();
        EXPECT_EQ(LOAD_GAME(1), 0) << bad.what;
        EXPECT_NE(debug_.text().find("sav1.sav"), std::string::npos) << bad.what;
        EXPECT_NE(debug_.text().find(bad.said), std::string::npos) << bad.what << ": " << debug_.text();
        EXPECT_EQ(g_loadedFromSave, 0) << bad.what;
        EXPECT_EQ(g_gameVariant, 1) << bad.what;
        EXPECT_EQ(g_lot3dActive, 0) << bad.what;
        EXPECT_EQ(g_lotVisited, 1) << bad.what;
        EXPECT_EQ(g_weekStartTick, startTick) << bad.what;
    }
    // Back to the values the first snapshot was taken with, as the variant decides the flag byte
    // in the header.
    g_gameVariant = 0;
    g_lot3dActive = 1;
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(LOAD_GAME(5), 0);  // no such file
    EXPECT_NE(debug_.text().find("sav5.sav"), std::string::npos);
}

// Values the game itself writes load back: the markers, any 3D byte, any slot.
TEST_F(SaveGame, MarkersTheGameWritesAreAccepted) {
    g_films[2].owner = INDEX_NONE;
    g_films[2].stage = STAGE_NONE;
    g_films[2].director = INDEX_NONE;
    // The marker 999 in a paid field stands for the whole amount: the load turns it into 250000
    // here. Film 4 checks that a paid amount of 0 is left as it is.
    g_films[3].intMarketing = 250000;
    g_films[3].intMarketingPaid = INDEX_NONE;
    g_films[4].intMarketingPaid = 0;
    g_films[5].usMarketing = 7;
    g_films[5].usMarketingPaid = INDEX_NONE;
    g_films[5].videoMarketing = 9;
    g_films[5].videoMarketingPaid = INDEX_NONE;
    g_awardWinners[3] = INDEX_NONE;
    g_awardWinners[4] = 0;
    g_awardWinners[8] = 799;
    const int32_t currentFilms[] = {INDEX_NONE, 0, 799};
    // Each round saves what the round before loaded. The paid markers are therefore in the file in
    // the first round only; after that the amounts are saved.
    for (int32_t current : currentFilms) {
        g_currentFilm = current;
        ASSERT_EQ(SAVE_GAME(0), 1);
        FillGame(4);
        EXPECT_EQ(LOAD_GAME(0), 1) << current << ": " << debug_.text();
        EXPECT_EQ(g_currentFilm, current);
    }
    EXPECT_EQ(g_films[2].owner, INDEX_NONE);
    EXPECT_EQ(g_films[3].intMarketingPaid, 250000);
    EXPECT_EQ(g_films[4].intMarketingPaid, 0);
    EXPECT_EQ(g_films[5].usMarketingPaid, 7);
    EXPECT_EQ(g_films[5].videoMarketingPaid, 9);
    EXPECT_EQ(g_awardWinners[3], INDEX_NONE);
    EXPECT_EQ(g_awardWinners[4], 0);
    EXPECT_EQ(g_awardWinners[8], 799);

    ASSERT_EQ(SAVE_GAME(0), 1);
    std::vector<uint8_t> file = ReadBytes("saves/sav0.sav");
    struct HeaderCase {
        uint8_t is3D;
        int32_t slot;
        int32_t variant;
    };
    // Only a flag byte of exactly 1 gives the 3D variant 0; 0, 2 and 255 all give variant 1. The
    // slot number in the header is not checked against the file's name, so -7 and 12345 load as
    // well.
    const HeaderCase cases[] = {{1, 0, 0}, {0, 0, 1}, {2, 0, 1}, {255, 0, 1}, {1, -7, 0}, {1, 12345, 0}};
    for (const HeaderCase& c : cases) {
        file[264] = c.is3D;
        PutInt(file, 260, c.slot);
        WriteBytes("saves/sav0.sav", file);
        // Neither value is what the load should leave, so the checks below prove that it sets
        // both.
        g_gameVariant = 7;
        g_lot3dActive = 0;
        EXPECT_EQ(LOAD_GAME(0), 1) << int(c.is3D) << " " << c.slot;
        EXPECT_EQ(g_gameVariant, c.variant) << int(c.is3D);
        EXPECT_EQ(g_lot3dActive, 1);
        EXPECT_EQ(g_saveHeader.slot, c.slot);
    }
}

// A change made to a filled game before it is saved; the load must then accept the file.
struct GoodValue {
    const char* what;
    void (*set)();
};

// The ends of every checked range, as the game writes them: the year counter
// up to the chosen bound, grade and setting 999 in a free slot, the options
// not chosen yet in a film in use, the extremes of levels, skills, traits.
const GoodValue kGoodValues[] = {
    {"first year", [] { g_year = 1; }},
    {"last year", [] { g_year = 1000000; }},
    {"last week", [] { g_week = 51; }},
    {"free slot as reset", [] {
         RESET_FILMS();
         g_awardCeremonies = 2;
     }},
    {"grades and settings at their ends", [] {
         // Films 1 and 2 are both in use, so each needs a real grade and setting; one takes the
         // lowest values and the other the highest.
         g_films[1].grade = GRADE_Z;
         g_films[1].setting = SETTING_EPIC;
         g_films[2].grade = GRADE_A;
         g_films[2].setting = SETTING_SPACE;
     }},
    {"options not chosen in a film in use", [] {
         FilmRecord& f = g_films[kOwnedFilm];
         f.filmFormat = INDEX_NONE;
         f.costumeLevel = INDEX_NONE;
         f.makeupLevel = INDEX_NONE;
         f.soundLevel = INDEX_NONE;
         f.soundFxLevel = INDEX_NONE;
         f.cgiLevel = INDEX_NONE;
         f.specialFxLevel = INDEX_NONE;
     }},
    {"options at their tops", [] {
         FilmRecord& f = g_films[kOwnedFilm];
         f.filmFormat = FORMAT_70MM;
         f.costumeLevel = 2;
         f.makeupLevel = 2;
         f.soundLevel = 3;
         f.soundFxLevel = 3;
         f.cgiLevel = 3;
         f.specialFxLevel = 3;
         f.awardCount = 10;
     }},
    {"genre levels 0 and 5", [] {
         for (int32_t g = 0; g < GENRE_COUNT; ++g) {
             g_films[kOwnedFilm].genreLevels[g] = g % 2 == 0 ? LEVEL_NONE : LEVEL_TOTAL;
         }
     }},
    {"people at the ends of their scales", [] {
         // Person 200 gets the bottom of each scale and person 201 the top.
         for (int32_t k = 0; k < 2; ++k) {
             PersonRecord& p = g_people[200 + k];
             for (int32_t& skill : p.genreSkills) {
                 skill = k == 0 ? 0 : 5;
             }
             for (int32_t& skill : p.settingSkills) {
                 skill = k == 0 ? 0 : 5;
             }
             p.trait = k == 0 ? 0 : 9;
             p.starLevel = k == 0 ? 0 : 5;
         }
     }},
    {"strategies 0 and 4", [] {
         g_companies[0].strategy = 0;
         g_companies[7].strategy = 4;
     }},
};

TEST_F(SaveGame, EveryValueTheGameWritesLoadsBack) {
    for (const GoodValue& good : kGoodValues) {
        // Starts each case from the same game, so that one case's change does not carry over into
        // the next.
        FillGame(1);
        good.set();
        ASSERT_EQ(SAVE_GAME(0), 1) << good.what;
        const std::vector<uint8_t> saved = ReadBytes("saves/sav0.sav");
        FillGame(4);
        debug_.clear();
        EXPECT_EQ(LOAD_GAME(0), 1) << good.what << ": " << debug_.text();
        // The second save shows that the value was restored and not merely accepted. Slot 0 is
        // used again to keep the headers equal.
        ASSERT_EQ(SAVE_GAME(0), 1);
        EXPECT_TRUE(ReadBytes("saves/sav0.sav") == saved) << good.what;
    }
}

// A date text that fills its field loads; the pages then find it ended.
TEST_F(SaveGame, LoadedDateTextEndsWithinItsField) {
    ASSERT_EQ(SAVE_GAME(0), 1);
    std::vector<uint8_t> file = ReadBytes("saves/sav0.sav");
    // Fills bytes 0 to 259 and stops just before the slot number at 260. The load has to end the
    // text itself, which leaves 259 characters.
    std::memset(file.data(), 'x', 260);
    WriteBytes("saves/sav0.sav", file);
    ASSERT_EQ(LOAD_GAME(0), 1);
    EXPECT_EQ(std::strlen(g_saveHeader.dateText), 259u);
    EXPECT_EQ(g_saveHeader.dateText[0], 'x');
}

TEST_F(SaveGame, AFailedWriteKeepsTheOldSave) {
    ASSERT_EQ(SAVE_GAME(2), 1);
    const std::vector<uint8_t> old = ReadBytes("saves/sav2.sav");
    // New contents, so that a write that reached the old file would change it.
    FillGame(5);
    g_lot3dActive = 1;  // so that the save copies the lot's characters
    const int32_t slotBefore = g_saveHeader.slot;
    // A slot number that neither save uses. If the failing save touched the header in memory, this
    // would become 2.
    g_saveHeader.slot = 7;
    const std::vector<uint8_t> savedCharacters(
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters),
        reinterpret_cast<const uint8_t*>(g_savedLotCharacters) + sizeof(g_savedLotCharacters));
    // A file-size limit below the save's size makes the write fail as a full
    // disk would, even for root.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // 1 MiB against a save of 4265104 bytes. Only the soft limit is lowered, so the process may
    // raise it again afterwards.
    small.rlim_cur = 1 << 20;
    // Passing the limit raises this signal, whose default action ends the process. When it is
    // ignored, the write fails with an error that SAVE_GAME can report.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int32_t result = SAVE_GAME(2);
    // Restored before any check runs, so that neither the test's output nor later tests meet the
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ReadBytes("saves/sav2.sav") == old);
    // Nor does the game change: not even the copies a save refreshes.
    EXPECT_EQ(g_saveHeader.slot, 7);
    g_saveHeader.slot = slotBefore;
    // Makes sure the check on the next line means something: the live characters differ from the
    // copy, so a refresh would have changed it.
    EXPECT_NE(std::memcmp(g_lotCharacters, savedCharacters.data(), savedCharacters.size()), 0);
    EXPECT_EQ(std::memcmp(g_savedLotCharacters, savedCharacters.data(), savedCharacters.size()), 0);
    int32_t files = 0;
    // The old save must be the only file in the folder, so a failed save may not leave a partial
    // file beside it.
    for (const auto& entry : std::filesystem::directory_iterator("saves")) {
        EXPECT_EQ(entry.path().filename(), "sav2.sav");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(SaveGame, SavesFolderIsMadeWhenMissing) {
    // Confirms that the fixture has not created the folder, which leaves SAVE_GAME to do it.
    ASSERT_FALSE(std::filesystem::exists("saves"));
    EXPECT_EQ(SAVE_GAME(4), 1);
    EXPECT_EQ(std::filesystem::file_size("saves/sav4.sav"), SAVE_FILE_SIZE);
}

TEST_F(SaveGame, HeaderReaderCaptionsSlots) {
    g_gameVariant = 1;
    ASSERT_EQ(SAVE_GAME(6), 1);
    SaveHeader header = {};
    ASSERT_EQ(READ_SAVE_HEADER(6, &header), 1);
    EXPECT_STREQ(header.dateText, "Wed Jun 30 21:49:08 1993\n");
    EXPECT_EQ(header.slot, 6);
    EXPECT_EQ(header.is3D, 0);

    std::vector<uint8_t> file = ReadBytes("saves/sav6.sav");
    // Written out under slot 7 while the header inside still says 6; the reader takes the file and
    // ends the text at 259 characters.
    std::memset(file.data(), 'x', 260);  // a date text not ended
    WriteBytes("saves/sav7.sav", file);
    ASSERT_EQ(READ_SAVE_HEADER(7, &header), 1);
    EXPECT_EQ(std::strlen(header.dateText), 259u);

    // Long enough to hold the whole 268-byte header, yet refused, because the size is not that of
    // a save.
    file.resize(1000);
    WriteBytes("saves/sav8.sav", file);
    // A marker value: after a wrong size and after a missing file the caller's header must still
    // hold it.
    header.slot = 55;
    EXPECT_EQ(READ_SAVE_HEADER(8, &header), 0);
    EXPECT_EQ(READ_SAVE_HEADER(9, &header), 0);
    EXPECT_EQ(header.slot, 55);
}

}  // namespace
