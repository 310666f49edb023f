// The lot's boards and building state models on the null device: the boards'
// generated pictures and quads loaded into the store from the test's own
// folder, small boxes standing in for the level's switched models, and the
// boards made and refreshed from the current film as the lot does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/game_app.h"
#include "core/language.h"
#include "core/random.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "game/cart_incidents.h"
#include "game/codes.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "lot/lot_boards.h"
#include "lot/lot_mode.h"
#include "lot/scene_object.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "support/empty_game.h"
#include "support/mesh_slots.h"
#include "support/screen_driver.h"
#include "support/test_folder.h"
#include "ui/new_film_panel.h"
#include "ui/slots.h"
#include "ui/widgets.h"

namespace {

// The boards' own pieces, loaded from the generated set.
constexpr const char* kBoardFiles[] = {
    "xdata\\vert1.x",          "xdata\\vert1o5.x",        "xdata\\vert2o5.x",
    "xdata\\vert3o5.x",        "xdata\\vert4o5.x",        "xdata\\vert5o5.x",
    "interface\\numsqrsb.tga", "interface\\progress.tga", "interface\\red.tga",
    "interface\\green.tga",    "interface\\z5editor.tga", "interface\\z5music.tga",
    "interface\\z5sunit.tga",  "interface\\z5sndfx.tga",  "interface\\z5cgi.tga",
    "interface\\z5specfx.tga", "interface\\action.tga",   "interface\\comedy.tga",
    "interface\\drama.tga",    "interface\\romance.tga",  "interface\\suspense.tga",
    "interface\\horror.tga",   "interface\\sci-fi.tga",   "interface\\d1.jpg",
    "interface\\d2.jpg",       "interface\\d3.jpg",       "interface\\d4.jpg",
    "interface\\d5.jpg",       "interface\\d6.jpg",       "interface\\d7.jpg",
};
// Indexed by genre: entry r is the picture expected on row r of the development board and, further
// down, beside row r of the side panel.
constexpr const char* kGenreIcons[GENRE_COUNT] = {
    "interface\\action.tga",  "interface\\comedy.tga",   "interface\\drama.tga",
    "interface\\romance.tga", "interface\\suspense.tga", "interface\\horror.tga",
    "interface\\sci-fi.tga"};
// Indexed by the board's row, which is also the index into postProgress and postStarted, so the
// order must match the POST_PART_ values.
constexpr const char* kPostIcons[POST_BOARD_ROWS] = {
    "interface\\z5editor.tga", "interface\\z5music.tga", "interface\\z5sunit.tga",
    "interface\\z5sndfx.tga",  "interface\\z5cgi.tga",   "interface\\z5specfx.tga"};

// The building state models: the look while not set, the look when set and
// what sets it on a player film.
struct StateCase {
    // One row ties a model to the single film field that changes its look; makeSet writes that
    // field and nothing else.
    const char* model;
    const char* notSet;
    const char* set;
    void (*makeSet)(FilmRecord& f);
};
// The "2" in a picture's name does not mean set: z5sfx and z5music wear the "2" picture while
// nothing is chosen. The sound row sets level 0, so zero counts as a choice there and differs from
// what a cleared film holds.
const StateCase kStateCases[] = {
    {"xdata\\z5cgi.x", "textures\\z5cgi.jpg", "textures\\z5cgi2.jpg",
     [](FilmRecord& f) { f.cgiLevel = 2; }},
    {"xdata\\z5edit.x", "textures\\z5edit.jpg", "textures\\z5edit2.jpg",
     [](FilmRecord& f) { f.editor = 301; }},
    {"xdata\\z5sound.x", "textures\\z5sound.jpg", "textures\\z5sound2.jpg",
     [](FilmRecord& f) { f.soundLevel = 0; }},
    {"xdata\\z5sfx.x", "textures\\z5sfx2.jpg", "textures\\z5sfx.jpg",
     [](FilmRecord& f) { f.soundFxLevel = 1; }},
    {"xdata\\z5fx.x", "textures\\z5fx.jpg", "textures\\z5fx2.jpg",
     [](FilmRecord& f) { f.specialFxLevel = 4; }},
    {"xdata\\z5music.x", "textures\\z5music2.jpg", "textures\\z5music.jpg",
     [](FilmRecord& f) { f.composer = 350; }},
    {"xdata\\z3cost.x", "textures\\z3cost.jpg", "textures\\z3cost2.jpg",
     [](FilmRecord& f) { f.costumeLevel = 1; }},
    {"xdata\\z3dofp.x", "textures\\z3dofp.jpg", "textures\\z3dofp2.jpg",
     [](FilmRecord& f) { f.dop = 210; }},
    {"xdata\\z3cast.x", "textures\\z3cast.jpg", "textures\\z3cast2.jpg",
     [](FilmRecord& f) { f.restOfCastHired = 1; }},
    {"xdata\\z3makeup.x", "textures\\z3makeup.jpg", "textures\\z3makeu2.jpg",
     [](FilmRecord& f) { f.makeupHired = 1; }},
    {"xdata\\z6tv.x", "textures\\z6tv.jpg", "textures\\z6tv2.jpg",
     [](FilmRecord& f) { f.tvSold = 1; }},
};

// The other switched models the level places.
constexpr const char* kSwitchedModels[] = {
    "xdata\\door1.x",     "xdata\\door2.x",   "xdata\\door3.x",   "xdata\\z3actow.x",
    "xdata\\z3actrw.x",   "xdata\\z4sign1.x", "xdata\\z4sign2.x", "xdata\\z4sign3.x",
    "xdata\\z4num1.x",    "xdata\\z4num2.x",  "xdata\\z2door.x",  "xdata\\z2statusS.x",
    "xdata\\z2statusD.x",
};

// Tests also use the records at kFilm + 1 and kFilm + 9, so the film table must reach at least
// index 13.
constexpr int32_t kFilm = 4;
constexpr int32_t kFirstExtraSlot = 200;  // above the generated pieces' slots

// The index is not checked, so callers must pass an object that exists; a piece that could not be
// made has SCENE_OBJECT_NONE instead.
SceneObject& Object(int32_t index) {
    return g_app.sceneObjects[index];
}
int32_t ByModel(const char* model) {
    return FIND_OBJECT_BY_MODEL(model);
}
// Both flags must be 1 for true, so a false result says only that at least one of them is off.
bool Enabled(const char* model) {
    const SceneObject& o = Object(ByModel(model));
    return o.enabled == 1 && o.visible == 1;
}
int32_t TextureOf(const char* model) {
    return Object(ByModel(model)).textureSlot;
}
// Uses the game's own formatter, so an expected amount follows whatever money texts are loaded;
// Reset loads them.
std::string Money(int64_t amount) {
    char text[64];
    FORMAT_MONEY(amount, text, sizeof(text));
    return text;
}
std::string Digit(int32_t k) {
    return "textures\\pro" + std::to_string(k) + ".tga";
}

// Each test starts with the store filled, the level's models placed and the boards made for a
// cleared game. Tests then change film records, call one of the refresh routines and read the
// scene objects or sprites. The loops over cases call Reset and Scramble again but keep the same
// objects, so those two must not free or move anything.
class LotBoards : public EmptyGame {
protected:
    // The steps build on each other: the files are copied and listed before the store is filled,
    // the level's models go in above them, and the boards come last because they look up both.
    void SetUp() override {
        EmptyGame::SetUp();
        std::vector<std::string> names(std::begin(kBoardFiles), std::end(kBoardFiles));
        ASSERT_TRUE(driver.Open());
        for (const std::string& name : names) {
            ASSERT_TRUE(CopyGameFile(name));
        }
        {
            // Binary mode keeps the written "\r\n" as it stands instead of letting the platform
            // translate the newline. The inner block closes the stream, so the whole list is on
            // disk before FillStore runs.
            std::ofstream out("level/mesh3D.txt", std::ios::binary);
            for (const std::string& name : names) {
                out << name << "\r\n";
            }
        }
        ASSERT_TRUE(driver.FillStore());
        PutLevel();
        Reset();
        g_selectedLotArea = 0;
        g_modalPanel = 0;
        // Cleared just before the call so that the check below sees only what making the boards
        // reports; a missing mesh, picture or model would be named there.
        debug.clear();
        CREATE_LOT_BOARDS();
        EXPECT_EQ(debug.text(), "") << "every piece is there";
        debug.clear();
    }

    // Puts back the globals that the incident and plan page tests change, before the base class
    // takes the game down, so no later test inherits an installed service or an open panel.
    void TearDown() override {
        g_modelServices = {};
        g_modalPanel = 0;
        g_incidentOpen = 0;
        g_cartIncidentUsed[0] = 0;
        EmptyGame::TearDown();
    }

    // An empty game with the shipped texts (the money texts among them) and
    // film kFilm current.
    static void Reset() {
        // Clearing comes first because it wipes the film records; the boards and placed models
        // survive it, which lets tests call Reset between cases.
        ClearGame();
        LOAD_TEXT_FILE("english.txt");
        g_currentFilm = kFilm;
    }

    // The level's switched models as boxes, found by model the way the lot's
    // set-up finds the signs and counters, with the digit faces.
    void PutLevel() {
        // Both lambdas advance this one counter. The eleven state models take three slots each
        // (two pictures and a box) and the thirteen others one each, so the digit pictures start
        // at 200 + 33 + 13 = 246.
        int32_t slot = kFirstExtraSlot;
        // Fills in only a name and a kind, with no image behind them: that is enough for
        // FIND_RESOURCE to return the slot, and the tests compare slots, not pixels.
        const auto putTexture = [&](const char* name) {
            CMeshObject* texture = g_app.resources[slot++];
            std::snprintf(texture->name, sizeof(texture->name), "%s", name);
            texture->kind = RESOURCE_KIND_TEXTURE_HOLDER;
        };
        // The box goes into the store before the object is created, because an object whose mesh
        // is not in the store comes back as SCENE_OBJECT_NONE.
        const auto place = [&](const char* model, const char* texture, float x) {
            PutBox(slot++, model);
            const int32_t object =
                CREATE_SCENE_OBJECT(model, texture, x, 0.0f, 800.0f, 0.0f, 0.0f, 0.0f, 1.0f);
            // A fatal assertion leaves only this lambda, which is why the calls below are wrapped
            // in ASSERT_NO_FATAL_FAILURE.
            ASSERT_NE(object, SCENE_OBJECT_NONE) << model;
            // The kind sets the level's models apart from the boards' own objects, which are
            // OBJECT_KIND_PLAIN; the missing piece test frees objects by that difference.
            Object(object).kind = OBJECT_KIND_PLACED;
        };
        // Stepped before each use, so the state models stand at 200 to 1200 and the others at 1300
        // to 2500, none on top of another.
        float x = 100.0f;
        for (const StateCase& state : kStateCases) {
            putTexture(state.notSet);
            putTexture(state.set);
            ASSERT_NO_FATAL_FAILURE(place(state.model, state.notSet, x += 100.0f));
        }
        for (const char* model : kSwitchedModels) {
            ASSERT_NO_FATAL_FAILURE(place(model, "", x += 100.0f));
        }
        for (int32_t k = 0; k < COUNTER_DIGITS; ++k) {
            putTexture(Digit(k).c_str());
            // Looked up right after the picture is put in, so the table holds real slots before
            // any counter is shown.
            g_counterDigitTextures[k] = FIND_RESOURCE(Digit(k).c_str());
        }
        // These tables hold object indices, so they can be filled only once the models above have
        // been placed; before that ByModel would find nothing.
        for (int32_t i = 0; i < 3; ++i) {
            g_stageSignObjects[i] = ByModel(LOT_STAGE_SIGN_MODELS[i]);
            g_devStatusObjects[i] = ByModel(LOT_DEV_STATUS_MODELS[i]);
        }
        for (int32_t i = 0; i < 2; ++i) {
            g_counterObjects[i] = ByModel(LOT_COUNTER_MODELS[i]);
        }
    }

    // The bits of i choose the corner: bit 0 the x side, bit 1 the top, bit 2 the z side. For i =
    // 5 that gives (10, 0, 10). The box is 20 along each axis and stands on y = 0.
    static void PutBox(int32_t slot, const char* name) {
        std::vector<D3DVECTOR> corners;
        for (int i = 0; i < 8; ++i) {
            corners.push_back(
                {(i & 1) ? 10.0f : -10.0f, (i & 2) ? 20.0f : 0.0f, (i & 4) ? 10.0f : -10.0f});
        }
        PUT_MESH_IN_SLOT(slot, name, corners, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3});
    }

    // A player film in the given stage with nothing chosen, current.
    static FilmRecord& PlayerFilm(int32_t stage) {
        // Owner 0 is the player, INDEX_NONE nobody and other values a rival. Only owner and stage
        // are written here, so "nothing chosen" holds only when Reset has cleared the record
        // first.
        FilmRecord& f = g_films[kFilm];
        f.owner = 0;
        f.stage = stage;
        return f;
    }

    // Every board object shown and marked with a foreign texture, every
    // switched model on, so a refresh has to set each one itself.
    static void Scramble() {
        // Marks start out hidden, so turning them on matters as much as spoiling the textures: a
        // refresh that skipped a mark would leave it visible and fail the check.
        const auto scramble = [](int32_t index) {
            Object(index).visible = 1;
            Object(index).textureSlot = 0;
        };
        for (int32_t r = 0; r < GENRE_COUNT; ++r) {
            for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
                scramble(g_devBoardSquares[r][c]);
                scramble(g_devBoardMarks[r][c]);
            }
        }
        for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
            for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
                scramble(g_postBoardSquares[r][c]);
                scramble(g_postBoardMarks[r][c]);
            }
        }
        for (const char* model : kSwitchedModels) {
            ENABLE_SCENE_OBJECT(ByModel(model), 1);
            Object(ByModel(model)).textureSlot = 0;
        }
        // State models change by picture alone, so only the texture is spoiled and their enabled
        // flag is left as it was.
        for (const StateCase& state : kStateCases) {
            Object(ByModel(state.model)).textureSlot = 0;
        }
    }

    // Members are destroyed in reverse order, so the folder outlives the driver and the debug
    // capture declared after it.
    TempFolder folder{"lot_boards"};
    DebugCapture debug;
    ScreenDriver driver;
};

// ---- Set-up ---------------------------------------------------------------------------------

struct BoardLayout {
    // Describes one board for the checks below. The coordinates are those of the top row and the
    // first column; the test works out the rest from fixed steps.
    const char* name;
    int32_t rows;
    const int32_t* icons;
    // A pointer to rows of BOARD_COLUMNS indices, so squares[r][c] reads the game's own table in
    // place, whichever board it belongs to.
    const int32_t (*squares)[BOARD_COLUMNS];
    const int32_t (*marks)[BOARD_COLUMNS];
    const char* const* iconTextures;
    float iconX, iconY, squareX, squareY, z;
};

// Rows hang 50 apart and columns stand 32 apart. On the development board, row 2 has its icon at y
// = 545 - 100 = 445, and its column 3 square at x = 2774 + 96 = 2870, y = 577 - 100 = 477.
TEST_F(LotBoards, CreatesEachRowsIconSquaresAndHiddenMarksWhereTheBoardStands) {
    const BoardLayout boards[] = {
        {"development", GENRE_COUNT, g_devBoardIcons, g_devBoardSquares, g_devBoardMarks,
         kGenreIcons, 2717.0f, 545.0f, 2774.0f, 577.0f, 520.0f},
        {"post-production", POST_BOARD_ROWS, g_postBoardIcons, g_postBoardSquares, g_postBoardMarks,
         kPostIcons, 2000.0f, 545.0f, 2077.0f, 574.0f, 1230.0f},
    };
    const auto expectAt = [](const SceneObject& o, const char* model, const char* texture, float x,
                             float y, float z, float scale) {
        EXPECT_EQ(o.inUse, 1);
        EXPECT_STREQ(o.modelName, model);
        EXPECT_EQ(o.textureSlot, FIND_RESOURCE(texture)) << texture;
        // Needed beside the comparison above: if the picture were missing, both sides could be
        // RESOURCE_NONE and still compare equal.
        EXPECT_NE(o.textureSlot, RESOURCE_NONE);
        EXPECT_FLOAT_EQ(o.position.x, x);
        EXPECT_FLOAT_EQ(o.position.y, y);
        EXPECT_FLOAT_EQ(o.position.z, z);
        EXPECT_EQ(o.rotation.x, 0.0f);
        EXPECT_EQ(o.rotation.y, 0.0f);
        EXPECT_EQ(o.rotation.z, 0.0f);
        EXPECT_EQ(o.scale.x, scale);
        EXPECT_EQ(o.scale.y, scale);
    };
    for (const BoardLayout& board : boards) {
        SCOPED_TRACE(board.name);
        for (int32_t r = 0; r < board.rows; ++r) {
            SCOPED_TRACE(r);
            const float drop = 50.0f * static_cast<float>(r);
            const SceneObject& icon = Object(board.icons[r]);
            expectAt(icon, "xdata\\vert1.x", board.iconTextures[r], board.iconX, board.iconY - drop,
                     board.z, 64.0f);
            EXPECT_EQ(icon.alphaBlend, 1);
            EXPECT_EQ(icon.visible, 1);
            for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
                SCOPED_TRACE(c);
                // Each column's square has its own mesh but all share one picture; column 2 uses
                // vert3o5.x. The marks use vert1.x in every column.
                const std::string model = "xdata\\vert" + std::to_string(c + 1) + "o5.x";
                const float x = board.squareX + 32.0f * static_cast<float>(c);
                const SceneObject& square = Object(board.squares[r][c]);
                expectAt(square, model.c_str(), "interface\\numsqrsb.tga", x, board.squareY - drop,
                         board.z, 32.0f);
                const SceneObject& mark = Object(board.marks[r][c]);
                expectAt(mark, "xdata\\vert1.x", "interface\\red.tga", x, board.squareY - drop,
                         board.z, 32.0f);
                // A new board shows no progress: marks start hidden, opaque and red, and only a
                // refresh shows them or changes their colour.
                EXPECT_EQ(mark.visible, 0);
                EXPECT_EQ(mark.alphaBlend, 0);
                // Drawn after every square of its row, at the same depth.
                for (int32_t other = 0; other < BOARD_COLUMNS; ++other) {
                    // The index gives the drawing order, so even the first column's mark must come
                    // after the last column's square. Making square and mark in pairs along the
                    // row would break this.
                    EXPECT_GT(board.marks[r][c], board.squares[r][other]);
                }
            }
        }
    }
    EXPECT_EQ(g_markRedTexture, FIND_RESOURCE("interface\\red.tga"));
    EXPECT_EQ(g_markGreenTexture, FIND_RESOURCE("interface\\green.tga"));
    for (int32_t face = 0; face < CLOCK_FACE_PICTURE_COUNT; ++face) {
        // The table counts from 0 and the file names from 1, so face 0 is d1.jpg.
        const std::string name = "interface\\d" + std::to_string(face + 1) + ".jpg";
        EXPECT_EQ(g_clockFaceTextures[face], FIND_RESOURCE(name.c_str())) << name;
        EXPECT_NE(g_clockFaceTextures[face], RESOURCE_NONE);
    }
}

TEST_F(LotBoards, WritesTheBoardsWorldTextsInTheirPlaces) {
    struct Text {
        int32_t slot;
        float x, y, z;
        const char* text;
    };
    // Listed from top to bottom of each sign, not by slot: labels are 173 to 175 and amounts 176
    // to 178. The later money checks read those three as turnover, cost and profit.
    const Text texts[] = {
        {171, 2723.0f, 620.0f, 520.0f, "Progress"},
        {179, 2017.0f, 630.0f, 1230.0f, "Progress"},
        {172, 1557.0f, 600.0f, 1260.0f, "Selected Film"},
        {173, 1557.0f, 570.0f, 1260.0f, "Turnover:"},
        {176, 1557.0f, 540.0f, 1260.0f, "$0"},
        {174, 1557.0f, 490.0f, 1260.0f, "Cost:"},
        {177, 1557.0f, 460.0f, 1260.0f, "$0"},
        {175, 1557.0f, 410.0f, 1260.0f, "Profit:"},
        {178, 1557.0f, 380.0f, 1260.0f, "$0"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.slot);
        const CSpriteObject* sprite = ScreenDriver::Sprite(t.slot);
        ASSERT_TRUE(ScreenDriver::Loaded(t.slot));
        EXPECT_TRUE(sprite->worldText);
        EXPECT_EQ(sprite->worldTextOn, 1);
        EXPECT_EQ(ScreenDriver::Text(t.slot), t.text);
        EXPECT_EQ(sprite->worldPosition[0], t.x);
        EXPECT_EQ(sprite->worldPosition[1], t.y);
        EXPECT_EQ(sprite->worldPosition[2], t.z);
        EXPECT_EQ(sprite->worldScale, 1.0f);
        EXPECT_EQ(sprite->font, g_app.fonts[FONT_E]);
    }
}

// A piece missing from the store or the level: the boards are still made,
// the piece's objects are none and every change to them is ignored; the
// debug output names each missing file once.
TEST_F(LotBoards, AMissingPieceIsNamedOnceAndLeavesTheRestWorking) {
    // Renaming the entry hides it from a search by name while its slot stays occupied. One mesh
    // and one picture are hidden, because the two losses have different results below.
    std::snprintf(g_app.resources[FIND_RESOURCE("xdata\\vert3o5.x")]->name, RESOURCE_NAME_SIZE,
                  "gone1");
    std::snprintf(g_app.resources[FIND_RESOURCE("interface\\horror.tga")]->name, RESOURCE_NAME_SIZE,
                  "gone2");
    // The index is taken while the model can still be found; once the object is freed, a search by
    // model no longer returns it.
    const int32_t door2 = ByModel("xdata\\door2.x");
    ENABLE_SCENE_OBJECT(door2, 1);
    Object(door2).inUse = 0;
    // Without this the second set-up would add its boards to those of the first. Placed models are
    // skipped because the level, not the boards, owns them.
    for (SceneObject& o : g_app.sceneObjects) {
        if (o.kind == OBJECT_KIND_PLAIN) {
            o.inUse = 0;  // the boards of the first set-up, as a mode switch frees them
        }
    }
    CREATE_LOT_BOARDS();
    const std::string text = debug.text();
    for (const char* name : {"xdata\\vert3o5.x", "interface\\horror.tga", "xdata\\door2.x"}) {
        const size_t at = text.find(name);
        EXPECT_NE(at, std::string::npos) << name;
        // If the name was not found at all, at + 1 wraps to 0 and this search simply starts from
        // the beginning. The mesh is wanted by every row, so being named once shows that repeats
        // are held back.
        EXPECT_EQ(text.find(name, at + 1), std::string::npos) << name << " named once";
    }
    for (int32_t r = 0; r < GENRE_COUNT; ++r) {
        EXPECT_EQ(g_devBoardSquares[r][2], SCENE_OBJECT_NONE);
        EXPECT_NE(g_devBoardSquares[r][3], SCENE_OBJECT_NONE);
    }
    // A missing picture still leaves an object, only without a texture, whereas the missing mesh
    // above leaves no object at all.
    EXPECT_EQ(Object(g_devBoardIcons[GENRE_HORROR]).textureSlot, RESOURCE_NONE);
    EXPECT_EQ(g_warehouseDoorObjects[1], SCENE_OBJECT_NONE);

    FilmRecord& f = PlayerFilm(STAGE_ON_RELEASE);
    f.genreLevels[GENRE_ACTION] = 5;
    f.usScreens = 100;
    f.intScreens = 100;
    REFRESH_LOT_BOARDS();
    // Five planned levels light columns 0 to 4, so reaching column 4 shows that the refresh passed
    // over the absent column 2 without stopping.
    EXPECT_EQ(Object(g_devBoardSquares[GENRE_ACTION][4]).visible, 1);
    EXPECT_FALSE(Enabled("xdata\\door1.x"));
    // The freed object keeps the flag set earlier because the door table now holds none for it, so
    // no change reaches the old record.
    EXPECT_EQ(Object(door2).enabled, 1) << "a model the level lacks is left alone";
}

// ---- The Part's edge cases, one table ----------------------------------------------------------

struct EdgeCase {
    const char* name;
    void (*film)();  // the game as the case has it
    // Either the refresh of all boards or the shooting counter's own routine. The functions are
    // plain pointers, so the lambdas capture nothing and work through the globals.
    void (*refresh)();
    void (*expect)();
};

// Squares stand for planned levels and marks for achieved ones, both filled from the left. The
// colour is compared only on visible marks, so with no marks markTexture may be anything.
void ExpectComedyRow(int32_t squares, int32_t marks, int32_t markTexture) {
    for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Object(g_devBoardSquares[GENRE_COMEDY][c]).visible, c < squares ? 1 : 0);
        const SceneObject& mark = Object(g_devBoardMarks[GENRE_COMEDY][c]);
        EXPECT_EQ(mark.visible, c < marks ? 1 : 0);
        if (c < marks) {
            EXPECT_EQ(mark.textureSlot, markTexture);
        }
    }
}

// The numbering runs from the right: z4num1 is the units digit and z4num2 the tens.
void ExpectCounter(int32_t tens, int32_t units) {
    EXPECT_EQ(TextureOf("xdata\\z4num2.x"), FIND_RESOURCE(Digit(tens).c_str())) << "tens";
    EXPECT_EQ(TextureOf("xdata\\z4num1.x"), FIND_RESOURCE(Digit(units).c_str())) << "units";
}

const EdgeCase kEdgeCases[] = {
    {"comedy planned 3, achieved 2.5: three squares, two red marks",
     [] {
         FilmRecord& f = g_films[kFilm];
         f.genreLevels[GENRE_COMEDY] = 3;
         // The fraction is dropped for the count, giving 2 marks, but 2.5 is still short of the
         // planned 3, so they stay red.
         f.genreAchieved[GENRE_COMEDY] = 2.5f;
     },
     REFRESH_LOT_BOARDS, [] { ExpectComedyRow(3, 2, g_markRedTexture); }},
    {"comedy achieved 3.0: three green marks",
     [] {
         FilmRecord& f = g_films[kFilm];
         f.genreLevels[GENRE_COMEDY] = 3;
         // Reaching the plan exactly is enough for green; it need not be exceeded.
         f.genreAchieved[GENRE_COMEDY] = 3.0f;
     },
     REFRESH_LOT_BOARDS, [] { ExpectComedyRow(3, 3, g_markGreenTexture); }},
    {"shooting week 12: tens 1, units 2",
     [] {
         g_films[kFilm].stage = STAGE_IN_PRODUCTION;
         g_films[kFilm].weeksShot = 12.0f;
     },
     SHOW_SHOOTING_WEEKS, [] { ExpectCounter(1, 2); }},
    {"week 12 in another stage: 0 and 0",
     [] {
         g_films[kFilm].stage = STAGE_IN_POST_PRODUCTION;
         g_films[kFilm].weeksShot = 12.0f;
     },
     SHOW_SHOOTING_WEEKS, [] { ExpectCounter(0, 0); }},
    {"week 105: the tens stop at 9",
     [] {
         g_films[kFilm].stage = STAGE_IN_PRODUCTION;
         // The half week is dropped, leaving 105. The units are 5, and the tens would be 10, for
         // which there is no single digit, so they are held at 9.
         g_films[kFilm].weeksShot = 105.5f;
     },
     SHOW_SHOOTING_WEEKS, [] { ExpectCounter(9, 5); }},
    {"on release with US screens and no video stock: door 1 gone",
     [] {
         FilmRecord& f = g_films[kFilm];
         f.stage = STAGE_ON_RELEASE;
         // Only the US screens are above zero, so only the first door may go; the other two must
         // stay.
         f.usScreens = 1200;
         f.intScreens = 0;
         f.videoStock = 0;
     },
     REFRESH_LOT_BOARDS,
     [] {
         EXPECT_FALSE(Enabled("xdata\\door1.x"));
         EXPECT_TRUE(Enabled("xdata\\door2.x"));
         EXPECT_TRUE(Enabled("xdata\\door3.x"));
     }},
    {"earned $5,000,000 and cost $7,000,000: the profit reads -2,000,000",
     [] {
         FilmRecord& f = g_films[kFilm];
         f.stage = STAGE_ON_RELEASE;
         f.totalIncome = 5000000;
         f.totalOutgoings = 7000000;
     },
     REFRESH_LOT_BOARDS,
     [] {
         EXPECT_EQ(ScreenDriver::Text(176), Money(5000000));
         EXPECT_EQ(ScreenDriver::Text(177), Money(7000000));
         EXPECT_EQ(ScreenDriver::Text(178), Money(-2000000));
         // The expected texts come from the same formatter, so a formatter that lost the sign
         // would pass the checks above; this line rules that out.
         EXPECT_NE(Money(-2000000), Money(2000000));
         EXPECT_EQ(g_filmTurnover, 5000000);
         EXPECT_EQ(g_filmCost, 7000000);
         EXPECT_EQ(g_filmProfit, -2000000);
     }},
    {"no film owned: squares and marks hidden, the TV model dark",
     [] {
         // Everything else is filled in as for a successful film, so the missing owner is the only
         // thing that can explain the empty board and the dark model.
         FilmRecord& f = g_films[kFilm];
         f.owner = INDEX_NONE;
         f.stage = STAGE_ON_RELEASE;
         f.genreLevels[GENRE_COMEDY] = 3;
         f.genreAchieved[GENRE_COMEDY] = 3.0f;
         f.postProgress[0] = 500.0f;
         f.tvSold = 1;
         f.totalIncome = 5000000;
         // A recognisable text in the turnover slot: finding it afterwards proves that the refresh
         // leaves the money lines alone when nobody owns the film.
         SET_WORLD_TEXT(176, "kept");
     },
     REFRESH_LOT_BOARDS,
     [] {
         ExpectComedyRow(0, 0, 0);
         for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
             for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
                 EXPECT_EQ(Object(g_postBoardMarks[r][c]).visible, 0);
                 EXPECT_EQ(Object(g_postBoardSquares[r][c]).visible, 1) << "always shown";
             }
         }
         EXPECT_EQ(TextureOf("xdata\\z6tv.x"), FIND_RESOURCE("textures\\z6tv.jpg"));
         EXPECT_EQ(ScreenDriver::Text(176), "kept");
         EXPECT_TRUE(Enabled("xdata\\door1.x"));
     }},
};

// Reset, a bare player film and Scramble precede the case's own changes, so cases do not depend on
// their order and a case may override the owner or stage.
TEST_F(LotBoards, TheEdgeCases) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        Reset();
        PlayerFilm(STAGE_IN_DEVELOPMENT);
        Scramble();
        c.film();
        c.refresh();
        c.expect();
    }
}

// ---- Building state models, signs, status models, windows ---------------------------------------

TEST_F(LotBoards, EachStateModelWearsItsLookForSetAndNotSet) {
    // The same film is refreshed before and after its one field is written, so the look has to
    // follow the field in the record, not the first refresh.
    for (const StateCase& state : kStateCases) {
        SCOPED_TRACE(state.model);
        Reset();
        FilmRecord& f = PlayerFilm(STAGE_IN_PRE_PRODUCTION);
        Scramble();
        REFRESH_LOT_BOARDS();
        EXPECT_EQ(TextureOf(state.model), FIND_RESOURCE(state.notSet)) << "not set";
        state.makeSet(f);
        REFRESH_LOT_BOARDS();
        EXPECT_EQ(TextureOf(state.model), FIND_RESOURCE(state.set)) << "set";
        // The other models must still show their not set pictures, which proves that each field
        // drives one model and no other.
        for (const StateCase& other : kStateCases) {
            if (&other != &state) {
                EXPECT_EQ(TextureOf(other.model), FIND_RESOURCE(other.notSet)) << other.model;
            }
        }
    }
}

TEST_F(LotBoards, TheSoundstageSignsFollowAWaitingProblemAndTheStage) {
    struct SignCase {
        const char* name;
        int32_t owner;
        int32_t stage;
        bool problemElsewhere;  // another player film in production waits for an answer
        int32_t lit;            // 0 z4sign1, 1 z4sign2, 2 z4sign3
    };
    // A waiting problem wins over everything and lights sign 2. Otherwise the player's film past
    // shooting lights sign 0, and all other cases here, a rival's release included, light sign 1.
    const SignCase cases[] = {
        {"in development", 0, STAGE_IN_DEVELOPMENT, false, 1},
        {"shooting", 0, STAGE_IN_PRODUCTION, false, 1},
        {"in post-production", 0, STAGE_IN_POST_PRODUCTION, false, 0},
        {"on release", 0, STAGE_ON_RELEASE, false, 0},
        {"a rival's film on release", 3, STAGE_ON_RELEASE, false, 1},
        {"a problem waits", 0, STAGE_ON_RELEASE, true, 2},
        {"a problem waits, a rival's film current", 3, STAGE_IN_DEVELOPMENT, true, 2},
    };
    for (const SignCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        FilmRecord& f = PlayerFilm(c.stage);
        f.owner = c.owner;
        if (c.problemElsewhere) {
            // Film 13 is not the current one, so the sign can only react if the whole table is
            // searched. A problem number with an answer of 0 is what counts as waiting.
            FilmRecord& shooting = g_films[kFilm + 9];
            shooting.owner = 0;
            shooting.stage = STAGE_IN_PRODUCTION;
            shooting.problems[0] = 12;
            shooting.problemAnswer = 0;
        }
        Scramble();
        UPDATE_ZONE_SIGNS();
        for (int32_t sign = 0; sign < 3; ++sign) {
            // Checks all three signs, so exactly one is lit and the other two have been switched
            // off after Scramble turned them on.
            EXPECT_EQ(Enabled(LOT_STAGE_SIGN_MODELS[sign]), sign == c.lit)
                << LOT_STAGE_SIGN_MODELS[sign];
        }
    }
}

TEST_F(LotBoards, TheDevelopmentStatusModelsFollowTheScreenwriterAndDirector) {
    struct StatusCase {
        int32_t screenwriter;
        int32_t director;
        // The trailing underscore only keeps this expected result apart from the director field
        // above.
        bool door, writer, director_;
    };
    // The door model needs either person, while each status model needs its own, so the four
    // combinations cover the whole rule.
    const StatusCase cases[] = {
        {INDEX_NONE, INDEX_NONE, false, false, false},
        {52, INDEX_NONE, true, true, false},
        {INDEX_NONE, 3, true, false, true},
        {52, 3, true, true, true},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenwriter) + " " + std::to_string(c.director));
        Reset();
        FilmRecord& f = PlayerFilm(STAGE_IN_DEVELOPMENT);
        f.screenwriter = c.screenwriter;
        f.director = c.director;
        Scramble();
        // Through the signs' entry, as the return to the lot refreshes them.
        REFRESH_ZONE_SIGNS();
        EXPECT_EQ(Enabled("xdata\\z2door.x"), c.door);
        EXPECT_EQ(Enabled("xdata\\z2statusS.x"), c.writer);
        EXPECT_EQ(Enabled("xdata\\z2statusD.x"), c.director_);
    }
}

TEST_F(LotBoards, TheTrailerWindowsLightForTheLeadsHired) {
    struct WindowCase {
        int32_t actor;
        int32_t actress;
    };
    // Both leads are tried hired and not hired in every combination, so neither window can be
    // taking its state from the other lead.
    for (const WindowCase& c : {WindowCase{INDEX_NONE, INDEX_NONE}, WindowCase{120, INDEX_NONE},
                                WindowCase{INDEX_NONE, 170}, WindowCase{120, 170}}) {
        SCOPED_TRACE(std::to_string(c.actor) + " " + std::to_string(c.actress));
        Reset();
        FilmRecord& f = PlayerFilm(STAGE_IN_PRE_PRODUCTION);
        f.leadActor = c.actor;
        f.leadActress = c.actress;
        Scramble();
        REFRESH_FILM_BOARDS();
        EXPECT_EQ(Enabled("xdata\\z3actow.x"), c.actor != INDEX_NONE);
        EXPECT_EQ(Enabled("xdata\\z3actrw.x"), c.actress != INDEX_NONE);
    }
}

// The post-production board marks each department's level reached, green
// once every department has begun; asking stamps the start weeks.
TEST_F(LotBoards, ThePostProductionMarksShowEachDepartmentsLevel) {
    // Weeks are stamped as one running number with 52 to a year: week 7 of year 2 is 52 + 7 = 59,
    // the value expected below.
    g_year = 2;
    g_week = 7;
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    for (int32_t& week : f.postStarted) {
        week = INDEX_NONE;
    }
    // 500 is enough to mark every column of the row. The marks are still red because the other
    // departments have no progress yet.
    f.postProgress[POST_PART_EDITING] = 500.0f;
    Scramble();
    REFRESH_LOT_BOARDS();
    for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
        EXPECT_EQ(Object(g_postBoardMarks[POST_PART_EDITING][c]).visible, 1);
        EXPECT_EQ(Object(g_postBoardMarks[POST_PART_EDITING][c]).textureSlot, g_markRedTexture);
        EXPECT_EQ(Object(g_postBoardMarks[POST_PART_MUSIC][c]).visible, 0);
    }
    EXPECT_EQ(f.postStarted[POST_PART_EDITING], 52 + 7);
    // Refreshing stamps only a department that has progress, so music stays unstamped here.
    EXPECT_EQ(f.postStarted[POST_PART_MUSIC], INDEX_NONE);

    // With every department under way the same full rows must turn from red to green, although the
    // editing progress has not changed.
    for (float& progress : f.postProgress) {
        progress = 500.0f;
    }
    REFRESH_LOT_BOARDS();
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        EXPECT_EQ(Object(g_postBoardMarks[r][4]).visible, 1) << r;
        EXPECT_EQ(Object(g_postBoardMarks[r][4]).textureSlot, g_markGreenTexture) << r;
    }

    // A rival's film shows no marks and keeps its start weeks unstamped.
    FilmRecord& rival = g_films[kFilm + 1];
    // The record has the stage and progress that would give a player's film marks and a stamp, so
    // the owner alone decides the result.
    rival.owner = 2;
    rival.stage = STAGE_IN_POST_PRODUCTION;
    rival.postProgress[POST_PART_MUSIC] = 500.0f;
    rival.postStarted[POST_PART_MUSIC] = INDEX_NONE;
    g_currentFilm = kFilm + 1;
    REFRESH_LOT_BOARDS();
    EXPECT_EQ(Object(g_postBoardMarks[POST_PART_MUSIC][0]).visible, 0);
    EXPECT_EQ(rival.postStarted[POST_PART_MUSIC], INDEX_NONE);
}

// A current film outside the table reads as nobody's film with nothing set.
TEST_F(LotBoards, ACurrentFilmOutsideTheTableShowsNothingSet) {
    // Film 4 is in production with 33 weeks shot, so a lookup that fell back to a real record
    // would show 3 and 3 on the counter instead of 0 and 0.
    PlayerFilm(STAGE_IN_PRODUCTION).weeksShot = 33.0f;
    // The first index past the table, one below it and the value for no film: all must read as the
    // same empty film.
    for (int32_t film : {FILM_COUNT, -1, INDEX_NONE}) {
        SCOPED_TRACE(film);
        g_currentFilm = film;
        Scramble();
        REFRESH_LOT_BOARDS();
        UPDATE_ZONE_SIGNS();
        // Asks for 4 and 4, yet 0 and 0 are expected below: without a film in production the
        // digits passed in are not used.
        SET_LOT_COUNTER_SIGNS(4, 4);
        for (const StateCase& state : kStateCases) {
            EXPECT_EQ(TextureOf(state.model), FIND_RESOURCE(state.notSet)) << state.model;
        }
        EXPECT_EQ(Object(g_devBoardSquares[0][0]).visible, 0);
        EXPECT_FALSE(Enabled("xdata\\z3actow.x"));
        EXPECT_FALSE(Enabled("xdata\\z2door.x"));
        ExpectCounter(0, 0);
    }
}

// A cart's lost edit reaches the boards through the model's service.
TEST_F(LotBoards, ACartIncidentRefreshesTheBoardsThroughTheService) {
    // Saved and put back because installing the services also touches this hook, which the other
    // tests expect as the fixture left it.
    void (*savedHook)() = g_fillLotSnapshots;
    INSTALL_MODEL_SERVICES();
    g_fillLotSnapshots = savedHook;
    void (*refresh)() = g_modelServices.refreshLotBoards;
    EXPECT_EQ(refresh, &REFRESH_LOT_BOARDS);
    // Only the board refresh is put back, so the incident runs with every other service empty and
    // the boards can change through this one route.
    g_modelServices = {};
    g_modelServices.refreshLotBoards = refresh;

    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    f.editor = 301;
    g_people[301].status = STATUS_HIRED;
    f.postProgress[POST_PART_EDITING] = 500.0f;
    REFRESH_LOT_BOARDS();
    // The mark must be showing first; otherwise finding it hidden at the end would prove nothing.
    ASSERT_EQ(Object(g_postBoardMarks[POST_PART_EDITING][0]).visible, 1);

    // The editing rider's fourth event of seven: the edit is lost.
    g_cartRiders[0] = 3;
    g_cartIncidentUsed[0] = 0;
    g_incidentOpen = 0;
    g_week = 10;
    // The smallest raw draw that scales to event 3, counting from 0, out of seven: (98304 + 6) / 7
    // = 14044, and 14044 * 7 / 32768 is just over 3, while 14043 would give 2.
    const int32_t script[2] = {static_cast<int32_t>((3 * 32768 + 6) / 7), 0};
    SET_RANDOM_SCRIPT(script, 2);
    RUN_CART_INCIDENT(CART_FIRST_ID);
    // The test makes no refresh of its own after the incident, so the marks hidden below can only
    // come from the service call.
    EXPECT_EQ(f.postProgress[POST_PART_EDITING], 0.0f);
    for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
        EXPECT_EQ(Object(g_postBoardMarks[POST_PART_EDITING][c]).visible, 0) << c;
    }
}

// ---- The side panels and the older plan page ---------------------------------------------------

TEST_F(LotBoards, TheDevelopmentPanelStandsOnScreenForItsAreaOnly) {
    // Drama is unfinished at 2.7 of 4 and horror is past its plan at 2.2 of 2. Both show two whole
    // cells, so only the colour tells them apart.
    FilmRecord& f = PlayerFilm(STAGE_IN_DEVELOPMENT);
    f.genreLevels[GENRE_DRAMA] = 4;
    f.genreAchieved[GENRE_DRAMA] = 2.7f;
    f.genreLevels[GENRE_HORROR] = 2;
    f.genreAchieved[GENRE_HORROR] = 2.2f;
    struct AreaCase {
        int32_t area;
        float shift;
    };
    // Area 1 draws the panel in place. Area 3 draws the same layout 1600 to the right, beyond the
    // 800 wide screen.
    for (const AreaCase& c : {AreaCase{1, 0.0f}, AreaCase{3, 1600.0f}}) {
        SCOPED_TRACE(c.area);
        g_selectedLotArea = c.area;
        SHOW_DEVELOPMENT_PROGRESS_PANEL();
        EXPECT_EQ(ScreenDriver::Text(72), GET_TEXT(620));
        const SpriteHitRect title = ScreenDriver::HitRect(72);
        EXPECT_GE(title.left, 0.0f + c.shift);
        EXPECT_LE(title.right, 800.0f + c.shift) << "the title fits the screen";
        for (int32_t r = 0; r < GENRE_COUNT; ++r) {
            SCOPED_TRACE(r);
            const float y = 140.0f + 20.0f * static_cast<float>(r);
            EXPECT_EQ(ScreenDriver::Position(100 + r).x, 625.0f + c.shift);
            EXPECT_EQ(ScreenDriver::Position(100 + r).y, y);
            EXPECT_EQ(ScreenDriver::StoreIndex(100 + r), FIND_RESOURCE(kGenreIcons[r]));
            EXPECT_EQ(ScreenDriver::Position(80 + r).x, 645.0f + c.shift);
            EXPECT_EQ(ScreenDriver::Position(90 + r).x, 645.0f + c.shift);
        }
        EXPECT_TRUE(ScreenDriver::Shown(80 + GENRE_DRAMA));
        // A cell is 18 pixels wide and the source rectangle is cut to the level: four planned
        // cells give 4 * 18 = 72, and two achieved ones give 36.
        EXPECT_EQ(ScreenDriver::SourceRect(80 + GENRE_DRAMA).right, 72);
        EXPECT_FALSE(ScreenDriver::Shown(80 + GENRE_ACTION));
        // Under way: two amber cells; reached: two green ones.
        const SpriteRect drama = ScreenDriver::SourceRect(90 + GENRE_DRAMA);
        EXPECT_EQ(drama.right, 36);
        EXPECT_EQ(drama.top, 0);
        const SpriteRect horror = ScreenDriver::SourceRect(90 + GENRE_HORROR);
        EXPECT_EQ(horror.right, 36);
        // The green cells lie 18 pixels below the amber ones in the same picture, so the colour is
        // chosen by the top edge of the rectangle.
        EXPECT_EQ(horror.top, 18);
        EXPECT_FALSE(ScreenDriver::Shown(90 + GENRE_ACTION));
    }
    HIDE_DEVELOPMENT_PROGRESS_PANEL();
    // The title and the first and last slot of each run of seven: planned cells from 80, achieved
    // from 90, icons from 100.
    for (int32_t slot : {72, 80, 86, 90, 96, 100, 106}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
}

// Unlike the development panel, the planned row of cells is shown for every department, and only
// the progress strip depends on the film.
TEST_F(LotBoards, ThePostProductionPanelStandsInAreaFour) {
    FilmRecord& f = PlayerFilm(STAGE_IN_POST_PRODUCTION);
    f.postProgress[POST_PART_SOUND] = 500.0f;
    g_selectedLotArea = 4;
    SHOW_POST_PRODUCTION_PROGRESS_PANEL();
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        SCOPED_TRACE(r);
        const float y = 140.0f + 28.0f * static_cast<float>(r);
        EXPECT_EQ(ScreenDriver::Position(147 + r).x, 625.0f);
        EXPECT_EQ(ScreenDriver::Position(147 + r).y, y);
        EXPECT_EQ(ScreenDriver::StoreIndex(147 + r), FIND_RESOURCE(kPostIcons[r]));
        EXPECT_TRUE(ScreenDriver::Shown(130 + r));
        EXPECT_EQ(ScreenDriver::Shown(140 + r), r == POST_PART_SOUND);
    }
    // Full progress of 500 fills all five cells: 5 * 18 = 90.
    EXPECT_EQ(ScreenDriver::SourceRect(140 + POST_PART_SOUND).right, 90);
    HIDE_POST_PRODUCTION_PROGRESS_PANEL();
    for (int32_t slot : {130, 135, 140, 145, 147, 152}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
}

TEST_F(LotBoards, TheSmallHideRoutineAndTheOlderPlanPageOpening) {
    USE_WHITE_TEXT_COLOURS();
    const std::vector<int32_t> planSlots = {341, 325, 331, 332, 338};
    for (int32_t slot : {110, 111, 112, 113, 114, 341, 325, 331, 332, 338}) {
        // Every slot is drawn first, so finding it not shown later means the routine under test
        // hid it.
        DRAW_SPRITE_TEXT(slot, 10.0f, 10.0f, FONT_F, "x", ALIGN_LEFT);
    }
    HIDE_LOT_PANEL_SPRITES();
    for (int32_t slot : {110, 111, 112, 113}) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    // The neighbour just past the range must survive, which pins the routine to slots 110 to 113.
    EXPECT_TRUE(ScreenDriver::Shown(114));

    for (int32_t& level : g_newFilmGenreLevels) {
        // Any value but zero will do: it lets the check after opening the page show that the
        // levels were reset there.
        level = 3;
    }
    OPEN_FILM_PLAN_PAGE();
    for (int32_t level : g_newFilmGenreLevels) {
        EXPECT_EQ(level, 0);
    }
    for (int32_t slot : planSlots) {
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    EXPECT_EQ(g_modalPanel, 1);
}

}  // namespace
