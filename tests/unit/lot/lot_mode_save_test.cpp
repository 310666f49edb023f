// A saved game and the lot mode, on the null device with the generated media:
// a game saved while the player walks and a cart drives comes back, after the
// main menu's release and the loading screen's new build, into the same walk
// from the saved position with the saved riders and camera; a save whose
// walker block holds a waypoint of 500 is refused with the running lot and
// the game as they were.
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/services.h"
#include "game/save_game.h"
#include "lot_mode_fixture.h"

namespace {

using lot_mode::Object;
using lot_mode::ResourceName;

constexpr int32_t kSlot = 4;

int32_t s_builtScreens = 0;
int32_t s_lastScreenBuilt = 0;
void RECORD_SCREEN_BUILD() {
    ++s_builtScreens;
    s_lastScreenBuilt = g_screen;
}

// Where the walker block lies in a save file: after the header, the
// calendar, the three tables, the current film and the news.
constexpr size_t kWalkersAt = sizeof(SaveHeader) + sizeof(g_week) + sizeof(g_year) +
                              sizeof(g_films) + sizeof(g_people) + sizeof(g_companies) +
                              sizeof(g_currentFilm) + sizeof(g_newsCount) +
                              sizeof(g_newsThisWeek) + sizeof(g_newsHeadlines) +
                              sizeof(g_newsBodies) + sizeof(g_newsTypes);

std::vector<char> ReadSave(int32_t slot) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    std::ifstream in(ScreenGamePath(name), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSave(int32_t slot, const std::vector<char>& bytes) {
    char name[64];
    SAVE_FILE_NAME(slot, name, sizeof(name));
    std::ofstream out(ScreenGamePath(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Draws that give the riders 3 and 4 (the director and the lead actor), and
// draws that would give 0 and 1.
void ScriptDraws(int32_t value) {
    static int32_t values[lot_mode::kScriptLength];
    for (int32_t& v : values) {
        v = value;
    }
    SET_RANDOM_SCRIPT(values, lot_mode::kScriptLength);
}
constexpr int32_t kDrawOfRiderThree = 20000;
constexpr int32_t kDrawOfRiderZero = 0;

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class LotModeSave : public LotMode {
protected:
    void SetUp() override {
        LotMode::SetUp();
        // The save's hook and the model's services, as the program installs them.
        INSTALL_MODEL_SERVICES();
        s_builtScreens = 0;
        s_lastScreenBuilt = 0;
        builders.Use(UI_BUILDER_SCREEN, SCREEN_FINANCE_OFFICE, RECORD_SCREEN_BUILD);
        builders.Use(UI_BUILDER_SCREEN, SCREEN_NEWS_STAND, RECORD_SCREEN_BUILD);
    }
    void TearDown() override {
        g_modelServices = {};
        g_fillLotSnapshots = nullptr;
        LotMode::TearDown();
    }

    static std::string RiderTexture(int32_t cart) {
        return ResourceName(Object(Character(LOT_SLOT_CART_1 + cart).rider).textureSlot);
    }
};

TEST_F(LotModeSave, AGameSavedMidWalkWithACartDrivingComesBackIntoTheSameWalk) {
    ScriptDraws(kDrawOfRiderThree);
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    ASSERT_EQ(g_cartRiders[0], 3);
    ASSERT_EQ(g_cartRiders[1], 4);
    const std::string riders[2] = {RiderTexture(0), RiderTexture(1)};
    ASSERT_EQ(riders[0], "textures\\mdire.jpg");
    ASSERT_EQ(riders[1], "textures\\macto.jpg");

    // The player sets off for the Finance Office; the carts leave after
    // their wait and are on their way when the game is saved.
    WALK_TO_SCREEN_BUILDING(SCREEN_FINANCE_OFFICE);
    int32_t frames = 0;
    while (Character(LOT_SLOT_CART_1).moving == 0 && frames < 400) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(Character(LOT_SLOT_CART_1).moving, 1) << "the cart never left";
    for (int32_t k = 0; k < 30; ++k) {
        Frame();
    }
    const LotCharacter player = Character(LOT_SLOT_PLAYER);
    const LotCharacter cart = Character(LOT_SLOT_CART_1);
    ASSERT_EQ(player.moving, 1);
    ASSERT_GT(player.routeCount, 0);
    const SceneObject walker = ObjectOf(LOT_SLOT_PLAYER);
    const SceneObject body = ObjectOf(LOT_SLOT_CART_1);
    const D3DVECTOR eye = g_cameraEye;
    const D3DVECTOR lookAt = g_cameraLookAt;
    const int32_t news = g_newsCount;
    ASSERT_EQ(SAVE_GAME(kSlot), 1);

    // The game as it goes on without the save.
    for (int32_t k = 0; k < 10; ++k) {
        Frame();
    }
    const D3DVECTOR tenFramesOn = ObjectOf(LOT_SLOT_PLAYER).position;
    const int32_t framesLeft = FramesUntilThePlayerStands(2000);
    ASSERT_EQ(s_builtScreens, 1);
    ASSERT_EQ(Character(LOT_SLOT_PLAYER).node, 6);

    // Loaded from the load page: the store again, the lot built anew. Fresh
    // draws now would seat other riders.
    ASSERT_EQ(LOAD_GAME(kSlot), 1) << debug.text();
    ScriptDraws(kDrawOfRiderZero);
    ASSERT_NO_FATAL_FAILURE(ReenterLot());
    EXPECT_EQ(g_lotMeshesLoaded, 1);
    EXPECT_EQ(g_newsCount, news) << "no second welcome";

    const LotCharacter& restored = Character(LOT_SLOT_PLAYER);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.x, walker.position.x);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).position.z, walker.position.z);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).rotation.y, walker.rotation.y);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).animSlot, walker.animSlot);
    EXPECT_EQ(ObjectOf(LOT_SLOT_PLAYER).visible, 1);
    EXPECT_EQ(restored.moving, 1);
    EXPECT_EQ(restored.node, player.node);
    ASSERT_EQ(restored.routeCount, player.routeCount);
    for (int32_t k = 0; k < player.routeCount; ++k) {
        EXPECT_EQ(restored.route[k], player.route[k]) << k;
    }
    EXPECT_EQ(ObjectOf(LOT_SLOT_CART_1).position.x, body.position.x);
    EXPECT_EQ(ObjectOf(LOT_SLOT_CART_1).position.z, body.position.z);
    EXPECT_EQ(Character(LOT_SLOT_CART_1).moving, 1);
    EXPECT_EQ(Character(LOT_SLOT_CART_1).routeCount, cart.routeCount);
    // The saved riders, in the saved riders' clothes; the saved camera.
    EXPECT_EQ(g_cartRiders[0], 3);
    EXPECT_EQ(g_cartRiders[1], 4);
    EXPECT_EQ(RiderTexture(0), riders[0]);
    EXPECT_EQ(RiderTexture(1), riders[1]);
    EXPECT_EQ(g_cameraEye.x, eye.x);
    EXPECT_EQ(g_cameraEye.y, eye.y);
    EXPECT_EQ(g_cameraEye.z, eye.z);
    EXPECT_EQ(g_cameraLookAt.x, lookAt.x);
    EXPECT_EQ(g_cameraLookAt.z, lookAt.z);

    // The same walk on from there, to the same door and screen.
    for (int32_t k = 0; k < 10; ++k) {
        Frame();
    }
    EXPECT_NEAR(ObjectOf(LOT_SLOT_PLAYER).position.x, tenFramesOn.x, 0.001f);
    EXPECT_NEAR(ObjectOf(LOT_SLOT_PLAYER).position.z, tenFramesOn.z, 0.001f);
    EXPECT_EQ(FramesUntilThePlayerStands(2000), framesLeft);
    EXPECT_EQ(Character(LOT_SLOT_PLAYER).node, 6);
    EXPECT_EQ(s_builtScreens, 2);
    EXPECT_EQ(s_lastScreenBuilt, SCREEN_FINANCE_OFFICE);
}

TEST_F(LotModeSave, ASaveWithAWalkerWaypointOfFiveHundredIsRefusedWithNothingChanged) {
    ASSERT_NO_FATAL_FAILURE(EnterNewLot());
    WALK_TO_SCREEN_BUILDING(SCREEN_NEWS_STAND);
    for (int32_t k = 0; k < 20; ++k) {
        Frame();
    }
    ASSERT_EQ(SAVE_GAME(kSlot), 1);
    std::vector<char> bytes = ReadSave(kSlot);
    ASSERT_EQ(bytes.size(), SAVE_FILE_SIZE);
    ASSERT_EQ(std::memcmp(bytes.data() + kWalkersAt, g_lotWalkers, sizeof(g_lotWalkers)), 0)
        << "the walker block is not where it was looked for";
    const int32_t bad = 500;
    std::memcpy(bytes.data() + kWalkersAt + offsetof(LotWalker, waypoint), &bad, sizeof(bad));
    WriteSave(kSlot, bytes);

    // The lot goes on, so the running game differs from the file.
    for (int32_t k = 0; k < 20; ++k) {
        Frame();
    }
    g_films[0].stage = STAGE_IN_PRODUCTION;
    g_week = 7;
    const auto walkers = std::make_unique<LotWalker[]>(LOT_WALKER_COUNT);
    std::memcpy(walkers.get(), g_lotWalkers, sizeof(g_lotWalkers));
    const auto characters = std::make_unique<LotCharacter[]>(LOT_CHARACTER_COUNT);
    std::memcpy(characters.get(), g_lotCharacters, sizeof(g_lotCharacters));
    const auto saved = std::make_unique<LotCharacter[]>(LOT_CHARACTER_COUNT);
    std::memcpy(saved.get(), g_savedLotCharacters, sizeof(g_savedLotCharacters));
    const auto films = std::make_unique<FilmRecord[]>(FILM_COUNT);
    std::memcpy(films.get(), g_films, sizeof(g_films));
    const D3DVECTOR eye = g_cameraEye;
    const D3DVECTOR lookAt = g_cameraLookAt;
    const D3DVECTOR at = ObjectOf(LOT_SLOT_PLAYER).position;
    const int32_t news = g_newsCount;
    const int32_t riders[2] = {g_cartRiders[0], g_cartRiders[1]};

    EXPECT_EQ(LOAD_GAME(kSlot), 0);
    EXPECT_NE(debug.text().find("waypoint 500"), std::string::npos) << debug.text();
    EXPECT_EQ(std::memcmp(walkers.get(), g_lotWalkers, sizeof(g_lotWalkers)), 0);
    EXPECT_EQ(std::memcmp(characters.get(), g_lotCharacters, sizeof(g_lotCharacters)), 0);
    EXPECT_EQ(std::memcmp(saved.get(), g_savedLotCharacters, sizeof(g_savedLotCharacters)), 0);
    EXPECT_EQ(std::memcmp(films.get(), g_films, sizeof(g_films)), 0);
    EXPECT_EQ(g_week, 7);
    EXPECT_EQ(g_newsCount, news);
    EXPECT_TRUE(SameBytes(g_cameraEye, eye));
    EXPECT_TRUE(SameBytes(g_cameraLookAt, lookAt));
    EXPECT_TRUE(SameBytes(ObjectOf(LOT_SLOT_PLAYER).position, at));
    EXPECT_EQ(g_cartRiders[0], riders[0]);
    EXPECT_EQ(g_cartRiders[1], riders[1]);
    EXPECT_EQ(g_loadedFromSave, 0);
    EXPECT_EQ(g_lotVisited, 1);
    EXPECT_EQ(g_gameVariant, 0);

    // The lot plays on: the walk ends at the News Stand.
    ASSERT_LE(FramesUntilThePlayerStands(2000), 2000);
    EXPECT_EQ(Character(LOT_SLOT_PLAYER).node, 2);
    EXPECT_EQ(s_lastScreenBuilt, SCREEN_NEWS_STAND);
}

}  // namespace
