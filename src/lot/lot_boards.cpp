/*
 * Builds the lot's progress boards and keeps them, the building textures, doors, windows, signs
 * and counters in step with the current film. CREATE_LOT_BOARDS creates the board objects, finds
 * the level's own models and stores their indices, which the refresh functions then use to switch
 * visibility and textures. Those functions read the film through BoardFilm, which supplies a blank
 * record when no film is current, and most also take a flag telling whether the player has a film
 * at all. The side panels show the same progress as sprites, shifted by the selected lot area.
 */
#include "lot/lot_boards.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/language.h"
#include "core/screen_state.h"
#include "game/film_lists.h"
#include "game/film_progress.h"
#include "game/money_text.h"
#include "game/tables.h"
#include "lot/lot_mode.h"
#include "lot/scene_object.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "ui/new_film_panel.h"
#include "ui/slots.h"
#include "ui/widgets.h"

// One row number serves as index into the board's icons, the film's postProgress and
// POST_PART_LEVEL, so the two counts must agree.
static_assert(POST_BOARD_ROWS == POST_PART_COUNT);

namespace {
// Until the lot's set-up makes them, every board object is none, so a
// refresh before then (or in the flat lot) changes nothing.
constexpr int32_t kNone = SCENE_OBJECT_NONE;
}  // namespace

// Store slots of the mark textures. CREATE_LOT_BOARDS looks them up once, so a refresh changes a
// mark's colour without searching by name.
int32_t g_markRedTexture = RESOURCE_NONE;
int32_t g_markGreenTexture = RESOURCE_NONE;
int32_t g_devBoardIcons[GENRE_COUNT] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone};
// Indexed by genre, then column. Every entry is written out because one left out would be 0, which
// IsObject accepts as a real object.
int32_t g_devBoardSquares[GENRE_COUNT][BOARD_COLUMNS] = {
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}};
int32_t g_devBoardMarks[GENRE_COUNT][BOARD_COLUMNS] = {
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}};
int32_t g_postBoardIcons[POST_BOARD_ROWS] = {kNone, kNone, kNone, kNone, kNone, kNone};
int32_t g_postBoardSquares[POST_BOARD_ROWS][BOARD_COLUMNS] = {
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone}};
int32_t g_postBoardMarks[POST_BOARD_ROWS][BOARD_COLUMNS] = {
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone}, {kNone, kNone, kNone, kNone, kNone}};
int32_t g_warehouseDoorObjects[WAREHOUSE_DOORS] = {kNone, kNone, kNone};
// RefreshReleaseBoard sets these three for a film on release; in other stages it leaves the former
// amounts here, even though the texts go back to $0.
int64_t g_filmTurnover = 0;
int64_t g_filmCost = 0;
int64_t g_filmProfit = 0;
// UPDATE_ZONE_SIGNS enables one of these at a time: 0 once the film is past production, 1 while
// the stage is ready, 2 while a production problem is found.
int32_t g_stageSignObjects[3] = {kNone, kNone, kNone};
// Indexed by COUNTER_UNITS and COUNTER_TENS.
int32_t g_counterObjects[2] = {kNone, kNone};
// The index is the digit the texture shows.
int32_t g_counterDigitTextures[COUNTER_DIGITS] = {
    RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE,
    RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE, RESOURCE_NONE};
// Indexed by the DEV_STATUS_ constants: the door, the screenwriter and the director.
int32_t g_devStatusObjects[3] = {kNone, kNone, kNone};

namespace {

// ---- Board layout (world units; every board object stands unturned) ----------------------
constexpr char kIconModel[] = "xdata\\vert1.x";  // also the marks
// Square c shows cell c of the number strip.
constexpr const char* kSquareModels[BOARD_COLUMNS] = {"xdata\\vert1o5.x", "xdata\\vert2o5.x",
                                                      "xdata\\vert3o5.x", "xdata\\vert4o5.x",
                                                      "xdata\\vert5o5.x"};
constexpr char kSquareTexture[] = "interface\\numsqrsb.tga";
constexpr char kRedMark[] = "interface\\red.tga";
constexpr char kGreenMark[] = "interface\\green.tga";
constexpr const char* kPostIcons[POST_BOARD_ROWS] = {
    "interface\\z5editor.tga", "interface\\z5music.tga", "interface\\z5sunit.tga",
    "interface\\z5sndfx.tga",  "interface\\z5cgi.tga",   "interface\\z5specfx.tga"};
constexpr char kProgressPicture[] = "interface\\progress.tga";
constexpr const char* kClockFaces[CLOCK_FACE_PICTURE_COUNT] = {
    "interface\\d1.jpg", "interface\\d2.jpg", "interface\\d3.jpg", "interface\\d4.jpg",
    "interface\\d5.jpg", "interface\\d6.jpg", "interface\\d7.jpg"};

constexpr float kIconScale = 64.0f;
constexpr float kSquareScale = 32.0f;
constexpr float kRowStep = 50.0f;
constexpr float kColumnStep = 32.0f;

// Where row 0's icon and first square stand. The other rows and columns are stepped from here, and
// one z serves the whole board, so it lies in a single plane.
struct BoardPlace {
    float iconX;
    float iconY;  // row 0; each row 50 lower
    float squareX;
    float squareY;
    float z;
};
constexpr BoardPlace kDevBoard = {2717.0f, 545.0f, 2774.0f, 577.0f, 520.0f};
constexpr BoardPlace kPostBoard = {2000.0f, 545.0f, 2077.0f, 574.0f, 1230.0f};

// The boards' world texts (font 0, scale 1, unturned).
constexpr int32_t kDevTitleText = 171;
constexpr int32_t kSelectedFilmText = 172;
constexpr int32_t kTurnoverLabel = 173;
constexpr int32_t kCostLabel = 174;
constexpr int32_t kProfitLabel = 175;
constexpr int32_t kTurnoverText = 176;
constexpr int32_t kCostText = 177;
constexpr int32_t kProfitText = 178;
constexpr int32_t kPostTitleText = 179;
// This tests just the lowest and the highest slot, so a further text must be numbered between them
// or the check has to change with it.
static_assert(kDevTitleText >= SLOT_MODE_LAYER_FIRST && kPostTitleText <= SLOT_MODE_LAYER_LAST);

// A text made once by CREATE_LOT_BOARDS. The slot is the handle by which SET_WORLD_TEXT later
// replaces its words.
struct WorldTextDecl {
    int32_t slot;
    float x, y, z;
    const char* text;
};
// The release texts share one x and z and differ in height: an amount stands 30 below its label,
// and the next label 50 below that amount.
constexpr float kReleaseX = 1557.0f;
constexpr float kReleaseZ = 1260.0f;
// Serves as the starting text and again whenever the current film is not on release.
constexpr char kNoAmount[] = "$0";
constexpr WorldTextDecl kBoardTexts[] = {
    {kDevTitleText, 2723.0f, 620.0f, 520.0f, "Progress"},
    {kPostTitleText, 2017.0f, 630.0f, 1230.0f, "Progress"},
    {kSelectedFilmText, kReleaseX, 600.0f, kReleaseZ, "Selected Film"},
    {kTurnoverLabel, kReleaseX, 570.0f, kReleaseZ, "Turnover:"},
    {kTurnoverText, kReleaseX, 540.0f, kReleaseZ, kNoAmount},
    {kCostLabel, kReleaseX, 490.0f, kReleaseZ, "Cost:"},
    {kCostText, kReleaseX, 460.0f, kReleaseZ, kNoAmount},
    {kProfitLabel, kReleaseX, 410.0f, kReleaseZ, "Profit:"},
    {kProfitText, kReleaseX, 380.0f, kReleaseZ, kNoAmount},
};

// ---- Building state models ---------------------------------------------------------------
// What "set" means for the current film.
enum StateRule : int32_t {
    // StateIsSet holds the test behind each value. A value added here without a case there reads
    // as not set.
    STATE_CGI,
    STATE_EDITOR,
    STATE_SOUND,
    STATE_SOUND_FX,
    STATE_SPECIAL_FX,
    STATE_COMPOSER,
    STATE_COSTUME,
    STATE_DOP,
    STATE_REST_OF_CAST,
    STATE_MAKEUP,
    STATE_TV_RIGHTS,
};

// model names an object of the level; notSet and set name the store's textures, one of which the
// object wears after each refresh.
struct StateModelDecl {
    const char* model;
    const char* notSet;
    const char* set;
    StateRule rule;
};
// The Sound FX Room and the Music Shell wear their "2" texture while not set.
constexpr StateModelDecl kStateModels[] = {
    {"xdata\\z5cgi.x", "textures\\z5cgi.jpg", "textures\\z5cgi2.jpg", STATE_CGI},
    {"xdata\\z5edit.x", "textures\\z5edit.jpg", "textures\\z5edit2.jpg", STATE_EDITOR},
    {"xdata\\z5sound.x", "textures\\z5sound.jpg", "textures\\z5sound2.jpg", STATE_SOUND},
    {"xdata\\z5sfx.x", "textures\\z5sfx2.jpg", "textures\\z5sfx.jpg", STATE_SOUND_FX},
    {"xdata\\z5fx.x", "textures\\z5fx.jpg", "textures\\z5fx2.jpg", STATE_SPECIAL_FX},
    {"xdata\\z5music.x", "textures\\z5music2.jpg", "textures\\z5music.jpg", STATE_COMPOSER},
    {"xdata\\z3cost.x", "textures\\z3cost.jpg", "textures\\z3cost2.jpg", STATE_COSTUME},
    {"xdata\\z3dofp.x", "textures\\z3dofp.jpg", "textures\\z3dofp2.jpg", STATE_DOP},
    {"xdata\\z3cast.x", "textures\\z3cast.jpg", "textures\\z3cast2.jpg", STATE_REST_OF_CAST},
    {"xdata\\z3makeup.x", "textures\\z3makeup.jpg", "textures\\z3makeu2.jpg", STATE_MAKEUP},
    {"xdata\\z6tv.x", "textures\\z6tv.jpg", "textures\\z6tv2.jpg", STATE_TV_RIGHTS},
};
// Taken from the table's size, so the array of looked-up objects grows with it and entry i of one
// belongs to entry i of the other.
constexpr int32_t kStateModelCount = static_cast<int32_t>(std::size(kStateModels));

// The looked-up side of one StateModelDecl. The defaults let a refresh before the set-up pass over
// the object.
struct StateModel {
    int32_t object = SCENE_OBJECT_NONE;
    int32_t notSetTexture = RESOURCE_NONE;
    int32_t setTexture = RESOURCE_NONE;
};
StateModel s_stateModels[kStateModelCount];

constexpr const char* kDoorModels[WAREHOUSE_DOORS] = {"xdata\\door1.x", "xdata\\door2.x",
                                                      "xdata\\door3.x"};
constexpr char kActorWindowModel[] = "xdata\\z3actow.x";
constexpr char kActressWindowModel[] = "xdata\\z3actrw.x";
// The trailer windows for the lead actor and actress, found by model name and switched by
// RefreshTrailerWindows.
int32_t s_actorWindow = SCENE_OBJECT_NONE;
int32_t s_actressWindow = SCENE_OBJECT_NONE;

// The current film as the boards read it; an index outside the table reads
// as a film nobody owns with nothing chosen.
const FilmRecord& BoardFilm() {
    // Built on first use and kept, so the returned reference stays valid. Zeroing alone would not
    // do: owner 0 is the player, and a zero level or person counts as chosen in StateIsSet.
    // makeupHired may stay 0, since that is its "not set" value.
    static const FilmRecord s_noFilm = [] {
        FilmRecord f{};
        f.owner = INDEX_NONE;
        for (int32_t* field :
             {&f.director, &f.screenwriter, &f.dop, &f.costumeLevel, &f.leadActor, &f.leadActress,
              &f.restOfCastHired, &f.editor, &f.composer, &f.soundLevel, &f.soundFxLevel,
              &f.cgiLevel, &f.specialFxLevel, &f.tvSold}) {
            *field = INDEX_NONE;
        }
        return f;
    }();
    // The result refers to the live record, not a copy, and belongs to the film current at this
    // moment; take it afresh after g_currentFilm changes.
    return IS_FILM_INDEX(g_currentFilm) ? g_films[g_currentFilm] : s_noFilm;
}

// "interface\\" and the genre's icon file, as the store names it.
constexpr char kInterfaceFolder[] = "interface\\";
// The folder takes 10 characters and its sizeof also counts the zero, so kRoom leaves space for
// the terminator and a long file name is cut to fit.
void GenreIconName(int32_t genre, char (&out)[RESOURCE_NAME_SIZE]) {
    constexpr int kRoom = static_cast<int>(RESOURCE_NAME_SIZE - sizeof(kInterfaceFolder));
    std::snprintf(out, sizeof(out), "%s%.*s", kInterfaceFolder, kRoom, g_genreIconFiles[genre]);
}

// Owner 0 is the player, as in the COUNT_FILMS_OF(0) calls. The blank record of BoardFilm fails
// this test, so a true result also means g_currentFilm is a valid index.
bool IsPlayerFilm(const FilmRecord& f) {
    return f.owner == 0;
}

// Most rules compare a field with INDEX_NONE, so level or person 0 counts as set. Make-up is a
// plain flag, and the TV rights need a value of exactly 1 and a player film in existence.
bool StateIsSet(const FilmRecord& f, StateRule rule, bool hasFilm) {
    switch (rule) {
    case STATE_CGI:
        return f.cgiLevel != INDEX_NONE;
    case STATE_EDITOR:
        return f.editor != INDEX_NONE;
    case STATE_SOUND:
        return f.soundLevel != INDEX_NONE;
    case STATE_SOUND_FX:
        return f.soundFxLevel != INDEX_NONE;
    case STATE_SPECIAL_FX:
        return f.specialFxLevel != INDEX_NONE;
    case STATE_COMPOSER:
        return f.composer != INDEX_NONE;
    case STATE_COSTUME:
        return f.costumeLevel != INDEX_NONE;
    case STATE_DOP:
        return f.dop != INDEX_NONE;
    case STATE_REST_OF_CAST:
        return f.restOfCastHired != INDEX_NONE;
    case STATE_MAKEUP:
        return f.makeupHired != 0;
    case STATE_TV_RIGHTS:
        return hasFilm && f.tvSold == 1;
    }
    return false;
}

// The setters below test each index here, so callers can pass the index of an object that was
// never made without checking it first.
bool IsObject(int32_t index) {
    return index >= 0 && index < SCENE_OBJECT_COUNT;
}

void SetObjectVisible(int32_t index, bool on) {
    if (IsObject(index)) {
        g_app.sceneObjects[index].visible = on ? 1 : 0;
    }
}

// texture is a slot of the resource store, such as FindStoreFile returns, not a file name.
void SetObjectTexture(int32_t index, int32_t texture) {
    if (IsObject(index)) {
        g_app.sceneObjects[index].textureSlot = texture;
    }
}

// Covers the icons, squares and marks of both boards. The door, window and state model indices
// need no clearing, as CREATE_LOT_BOARDS overwrites each by its own lookup.
void ClearBoardIndices() {
    for (int32_t r = 0; r < GENRE_COUNT; ++r) {
        g_devBoardIcons[r] = SCENE_OBJECT_NONE;
        for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
            g_devBoardSquares[r][c] = SCENE_OBJECT_NONE;
            g_devBoardMarks[r][c] = SCENE_OBJECT_NONE;
        }
    }
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        g_postBoardIcons[r] = SCENE_OBJECT_NONE;
        for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
            g_postBoardSquares[r][c] = SCENE_OBJECT_NONE;
            g_postBoardMarks[r][c] = SCENE_OBJECT_NONE;
        }
    }
}

// The store's slot of the file, with a debug line when the store lacks it.
int32_t FindStoreFile(const char* name) {
    // A missing file is reported but not fatal: the caller receives RESOURCE_NONE and stores it
    // like any other slot.
    const int32_t slot = FIND_RESOURCE(name);
    if (slot == RESOURCE_NONE) {
        DEBUG_PRINT_PAIR("Lot board file not in the store:", name);
    }
    return slot;
}

// The level's object of the model, with a debug line when the level lacks it.
int32_t FindLevelModel(const char* model) {
    // As with the store files, the lookup's "none" goes back to the caller, and later refreshes
    // pass over that object.
    const int32_t object = FIND_OBJECT_BY_MODEL(model);
    if (object == SCENE_OBJECT_NONE) {
        DEBUG_PRINT_PAIR("Lot model not in the level:", model);
    }
    return object;
}

// One row of a board: its icon, then its squares, then the marks over them
// (created after the squares, so a mark drawn later at the same depth shows
// over its square).
void CreateBoardRow(const BoardPlace& place, int32_t row, const char* iconTexture, int32_t* icon,
                    int32_t* squares, int32_t* marks) {
    // Rows go down and columns to the right. On the development board, row 2 and column 3 put a
    // square at x 2774 + 96 = 2870 and y 577 - 100 = 477.
    const float drop = kRowStep * static_cast<float>(row);
    *icon = CREATE_SCENE_OBJECT(kIconModel, iconTexture, place.iconX, place.iconY - drop, place.z,
                                0.0f, 0.0f, 0.0f, kIconScale);
    // The create call can yield no object, so the index is tested before the array is touched.
    if (IsObject(*icon)) {
        g_app.sceneObjects[*icon].alphaBlend = 1;
    }
    for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
        const float x = place.squareX + kColumnStep * static_cast<float>(c);
        squares[c] = CREATE_SCENE_OBJECT(kSquareModels[c], kSquareTexture, x, place.squareY - drop,
                                         place.z, 0.0f, 0.0f, 0.0f, kSquareScale);
    }
    for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
        const float x = place.squareX + kColumnStep * static_cast<float>(c);
        // Marks start red and hidden at the centre of their square; a refresh chooses the colour
        // when it shows one.
        marks[c] = CREATE_SCENE_OBJECT(kIconModel, kRedMark, x, place.squareY - drop, place.z, 0.0f,
                                       0.0f, 0.0f, kSquareScale);
        SetObjectVisible(marks[c], false);
    }
}

// Every file the boards make objects of, checked once each so a missing one
// is named once.
void ReportMissingBoardFiles() {
    // The returned slots are dropped, as the calls are made for their debug line. The red mark is
    // absent here because CREATE_LOT_BOARDS has looked it up already.
    FindStoreFile(kIconModel);
    for (const char* model : kSquareModels) {
        FindStoreFile(model);
    }
    FindStoreFile(kSquareTexture);
    char name[RESOURCE_NAME_SIZE];
    for (int32_t genre = 0; genre < GENRE_COUNT; ++genre) {
        GenreIconName(genre, name);
        FindStoreFile(name);
    }
    for (const char* icon : kPostIcons) {
        FindStoreFile(icon);
    }
}

// The amount as the board writes it.
void SetMoneyText(int32_t slot, int64_t amount) {
    char text[64];
    FORMAT_MONEY(amount, text, sizeof(text));
    SET_WORLD_TEXT(slot, text);
}

// Each genre shows as many squares as its planned level, with a mark for each whole level
// achieved. Planned 3 and achieved 2.4 give squares 0 to 2 and marks 0 and 1 in red; at 3.0 there
// are three marks, all green.
void RefreshDevelopmentBoard(const FilmRecord& f, bool hasFilm) {
    for (int32_t r = 0; r < GENRE_COUNT; ++r) {
        const float achieved = f.genreAchieved[r];
        // The fraction is cut off before comparing, so 2.9 does not yet count as level 3.
        const bool reached = TRUNCATE_TO_INT32(achieved) == f.genreLevels[r];
        for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
            SetObjectVisible(g_devBoardSquares[r][c], hasFilm && c < f.genreLevels[r]);
            const int32_t mark = g_devBoardMarks[r][c];
            // Column c needs c + 1 achieved: 2.4 - 1 = 1.4 passes for columns 0 and 1 and fails
            // for 2. The hasFilm test hides every mark when the player has no film.
            const bool shown =
                hasFilm && achieved >= 1.0f && achieved - 1.0f >= static_cast<float>(c);
            SetObjectVisible(mark, shown);
            if (shown) {
                SetObjectTexture(mark, reached ? g_markGreenTexture : g_markRedTexture);
            }
        }
    }
}

void RefreshReleaseBoard(const FilmRecord& f, bool hasFilm) {
    // Without a player film the texts are left as they stand.
    if (!hasFilm) {
        return;
    }
    if (f.stage != STAGE_ON_RELEASE) {
        for (int32_t slot : {kTurnoverText, kCostText, kProfitText}) {
            SET_WORLD_TEXT(slot, kNoAmount);
        }
        return;
    }
    SetMoneyText(kTurnoverText, f.totalIncome);
    SetMoneyText(kCostText, f.totalOutgoings);
    // The two amounts are read as unsigned 32-bit values.
    g_filmTurnover = static_cast<uint32_t>(f.totalIncome);
    g_filmCost = static_cast<uint32_t>(f.totalOutgoings);
    // The subtraction is done in 64 bits, so a loss comes out negative: turnover 300 and cost 500
    // give -200.
    g_filmProfit = g_filmTurnover - g_filmCost;
    SetMoneyText(kProfitText, g_filmProfit);
}

// A door object stands in place until the film on release uses its outlet, and is then disabled.
// With just videoStock above zero, doors 0 and 1 stay and door 2 goes.
void RefreshWarehouseDoors(const FilmRecord& f, bool hasFilm) {
    const bool onRelease = hasFilm && f.stage == STAGE_ON_RELEASE;
    // The order must follow kDoorModels, since the same number picks the outlet and the door
    // object.
    const bool served[WAREHOUSE_DOORS] = {f.usScreens != 0, f.intScreens != 0, f.videoStock != 0};
    for (int32_t door = 0; door < WAREHOUSE_DOORS; ++door) {
        ENABLE_SCENE_OBJECT(g_warehouseDoorObjects[door], (onRelease && served[door]) ? 0 : 1);
    }
}

void RefreshPostProductionBoard(const FilmRecord& f, bool hasFilm) {
    const bool player = IsPlayerFilm(f);
    // Only a player film is asked, so only a player film's start weeks are stamped.
    const bool all = player && ALL_POST_PARTS_STARTED(g_currentFilm) == 1;
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        // For a film that is not the player's, the level is 0 without asking POST_PART_LEVEL,
        // which keeps an invalid g_currentFilm out of that call.
        const int32_t level = player ? POST_PART_LEVEL(g_currentFilm, r) : 0;
        for (int32_t c = 0; c < BOARD_COLUMNS; ++c) {
            // These squares stay visible with or without a film, unlike those of the development
            // board, which follow the planned level.
            SetObjectVisible(g_postBoardSquares[r][c], true);
            const int32_t mark = g_postBoardMarks[r][c];
            // A part shows marks once its progress reaches 1, and then as many as its level: level
            // 3 gives columns 0 to 2.
            const bool shown = hasFilm && f.postProgress[r] >= 1.0f && player && level - 1 >= c;
            SetObjectVisible(mark, shown);
            if (shown) {
                // The colour belongs to the board as a whole: every mark stays red until all the
                // parts have started, and then all turn green.
                SetObjectTexture(mark, all ? g_markGreenTexture : g_markRedTexture);
            }
        }
    }
}

// Puts one of the two looked-up textures on each building, choosing afresh each time, so a choice
// that is undone or a change of film restores the other.
void RefreshStateModels(const FilmRecord& f, bool hasFilm) {
    for (int32_t i = 0; i < kStateModelCount; ++i) {
        const StateModel& model = s_stateModels[i];
        const bool set = StateIsSet(f, kStateModels[i].rule, hasFilm);
        SetObjectTexture(model.object, set ? model.setTexture : model.notSetTexture);
    }
}

// Both windows are switched off first, so one left over from an earlier film does not stay. The
// blank record has neither lead, which leaves both off.
void RefreshTrailerWindows(const FilmRecord& f) {
    ENABLE_SCENE_OBJECT(s_actorWindow, 0);
    ENABLE_SCENE_OBJECT(s_actressWindow, 0);
    if (f.leadActor != INDEX_NONE) {
        ENABLE_SCENE_OBJECT(s_actorWindow, 1);
    }
    if (f.leadActress != INDEX_NONE) {
        ENABLE_SCENE_OBJECT(s_actressWindow, 1);
    }
}

// The digit's face on a counter object; a digit outside 0..9 shows as the nearest.
void ShowCounterDigit(int32_t object, int32_t digit) {
    const int32_t shown = digit < 0 ? 0 : (digit > COUNTER_DIGITS - 1 ? COUNTER_DIGITS - 1 : digit);
    SetObjectTexture(object, g_counterDigitTextures[shown]);
}

// ---- Side panels --------------------------------------------------------------------------
constexpr int32_t kDevPanelTitle = 72;
// The bar and icon constants are first slots: row r uses the first slot plus r, so the seven level
// bars take 80 to 86.
constexpr int32_t kDevPanelLevelBars = 80;
constexpr int32_t kDevPanelProgressBars = 90;
constexpr int32_t kDevPanelIcons = 100;
constexpr int32_t kPostPanelLevelBars = 130;
constexpr int32_t kPostPanelProgressBars = 140;
constexpr int32_t kPostPanelIcons = 147;
// The range 110 to 113, both ends included; this code hides these sprites but draws nothing in
// them.
constexpr int32_t kOldPanelFirst = 110;
constexpr int32_t kOldPanelLast = 113;
// The post-production icons reach the highest slot of the side panels, 147 + 5 = 152, so checking
// that one covers the upper end.
static_assert(kPostPanelIcons + POST_BOARD_ROWS - 1 <= SLOT_MODE_LAYER_LAST);
constexpr int32_t kTextDevPanelTitle = 620;  // "Development Progress"
// The lot area in which the panel stands at its unshifted place.
constexpr int32_t kDevPanelArea = 1;
constexpr int32_t kPostPanelArea = 4;
constexpr float kAreaShift = 800.0f;
constexpr float kPanelIconX = 625.0f;
constexpr float kPanelBarX = 645.0f;
constexpr float kPanelTop = 140.0f;
constexpr float kDevPanelRowStep = 20.0f;
constexpr float kPostPanelRowStep = 28.0f;
constexpr float kPanelTitleY = 118.0f;
constexpr int32_t kCell = 18;  // one cell of the number strip and of the progress bars

// The panel's columns on screen for its own area, 800 pixels along for each other.
float PanelShift(int32_t area) {
    // With area 2 selected, the development panel of area 1 moves by 800, which puts its icons at
    // x 1425 instead of 625.
    return kAreaShift * static_cast<float>(g_selectedLotArea - area);
}

// A picture of the store cut to width pixels from (left, top) of an image of
// imageWidth x imageHeight; hidden when width is 0.
void ShowStoreCut(int32_t slot, float x, float y, const char* file, int32_t imageWidth,
                  int32_t imageHeight, int32_t top, int32_t width) {
    // The image size travels in globals rather than as arguments, so it has to be set before the
    // load call below.
    g_imageWidth = imageWidth;
    g_imageHeight = imageHeight;
    LOAD_SPRITE_IMAGE(slot, x, y, static_cast<float>(kCell), static_cast<float>(kCell), file,
                      MAKE_SOURCE_RECT(0.0f, static_cast<float>(top), static_cast<float>(width),
                                       static_cast<float>(top + kCell)),
                      IMAGE_FROM_STORE);
    // The image is loaded even for width 0, and hiding follows the load, so an empty bar ends
    // hidden whatever the slot showed before.
    if (width <= 0) {
        HIDE_SPRITE(slot);
    } else {
        SHOW_SPRITE_DISABLED(slot);
    }
}

// A progress bar of level cells: amber while under way, green once reached.
void ShowProgressBar(int32_t slot, float x, float y, int32_t cells, bool reached) {
    // The picture is treated as 90 x 36 pixels, with the amber row above the green one. Three
    // cells of a reached level cut the area from (0, 18) to (54, 36).
    ShowStoreCut(slot, x, y, kProgressPicture, BOARD_COLUMNS * kCell, 2 * kCell,
                 reached ? kCell : 0, cells * kCell);
}

// The second argument is a count, not a last slot: 80 and 7 hide slots 80 to 86.
void HideSlots(int32_t first, int32_t count) {
    for (int32_t slot = first; slot < first + count; ++slot) {
        HIDE_SPRITE(slot);
    }
}

// ---- The plan page's slots the older opening hides -----------------------------------------
constexpr int32_t kPlanStageLine = 341;
constexpr int32_t kPlanLevelStrips = 325;     // 325 + g: planned level of genre g
constexpr int32_t kPlanProgressStrips = 332;  // 332 + g: achieved level of genre g
// Checks the whole span from the first level strip to the last progress strip, 325 to 338 for
// seven genres.
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kPlanLevelStrips, kPlanProgressStrips + GENRE_COUNT - 1));

}  // namespace

// Call this once the level's objects exist, because the state models, doors and windows are
// searched among them by model name. The stored indices are replaced without removing any objects
// made by an earlier call.
void CREATE_LOT_BOARDS() {
    ClearBoardIndices();
    g_markRedTexture = FindStoreFile(kRedMark);
    g_markGreenTexture = FindStoreFile(kGreenMark);
    // The clock's face textures are looked up along with the boards' own, so their users find the
    // slots ready.
    for (int32_t face = 0; face < CLOCK_FACE_PICTURE_COUNT; ++face) {
        g_clockFaceTextures[face] = FindStoreFile(kClockFaces[face]);
    }
    ReportMissingBoardFiles();

    char icon[RESOURCE_NAME_SIZE];
    for (int32_t r = 0; r < GENRE_COUNT; ++r) {
        GenreIconName(r, icon);
        CreateBoardRow(kDevBoard, r, icon, &g_devBoardIcons[r], g_devBoardSquares[r],
                       g_devBoardMarks[r]);
    }
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        CreateBoardRow(kPostBoard, r, kPostIcons[r], &g_postBoardIcons[r], g_postBoardSquares[r],
                       g_postBoardMarks[r]);
    }
    for (const WorldTextDecl& text : kBoardTexts) {
        CREATE_WORLD_TEXT(text.slot, text.x, text.y, text.z, 0.0f, 0.0f, 0.0f, 1.0f, FONT_E,
                          text.text);
    }

    // Object and textures are stored at the table's own index, which is how RefreshStateModels
    // pairs them with their rule again.
    for (int32_t i = 0; i < kStateModelCount; ++i) {
        s_stateModels[i] = {FindLevelModel(kStateModels[i].model),
                            FindStoreFile(kStateModels[i].notSet),
                            FindStoreFile(kStateModels[i].set)};
    }
    for (int32_t door = 0; door < WAREHOUSE_DOORS; ++door) {
        g_warehouseDoorObjects[door] = FindLevelModel(kDoorModels[door]);
    }
    s_actorWindow = FindLevelModel(kActorWindowModel);
    s_actressWindow = FindLevelModel(kActressWindowModel);
}

void REFRESH_LOT_BOARDS() {
    const FilmRecord& f = BoardFilm();
    // This tells whether the player owns any film, not whether the current one is the player's.
    // Parts that need the latter test the owner themselves.
    const bool hasFilm = COUNT_FILMS_OF(0) > 0;
    RefreshDevelopmentBoard(f, hasFilm);
    RefreshReleaseBoard(f, hasFilm);
    RefreshWarehouseDoors(f, hasFilm);
    RefreshPostProductionBoard(f, hasFilm);
    RefreshStateModels(f, hasFilm);
    RefreshTrailerWindows(f);
}

// Runs the complete refresh, the same as REFRESH_CURRENT_FILM_BOARDS; neither limits itself to
// some of the boards.
void REFRESH_FILM_BOARDS() {
    REFRESH_LOT_BOARDS();
}

void REFRESH_CURRENT_FILM_BOARDS() {
    REFRESH_LOT_BOARDS();
}

// A found production problem takes precedence over the stage. Otherwise the "ready" sign stays lit
// unless the current film is the player's and past production, so having no film also shows it.
void UPDATE_ZONE_SIGNS() {
    int32_t lit = 1;  // the stage stands ready
    if (FIND_PROBLEM_FILM() == 1) {
        lit = 2;
    } else {
        const FilmRecord& f = BoardFilm();
        if (IsPlayerFilm(f) && f.stage > STAGE_IN_PRODUCTION) {
            lit = 0;
        }
    }
    // Every sign is set on each pass, so the one lit before goes off without being remembered.
    for (int32_t sign = 0; sign < 3; ++sign) {
        ENABLE_SCENE_OBJECT(g_stageSignObjects[sign], sign == lit ? 1 : 0);
    }
    UPDATE_ZONE2_STATUS_MODELS();
}

void REFRESH_ZONE_SIGNS() {
    UPDATE_ZONE_SIGNS();
}

// All three models are switched off before the film's people are looked up. The door is shared: a
// screenwriter alone shows the door and the screenwriter, a director alone the door and the
// director.
void UPDATE_ZONE2_STATUS_MODELS() {
    for (int32_t object : g_devStatusObjects) {
        ENABLE_SCENE_OBJECT(object, 0);
    }
    const FilmRecord& f = BoardFilm();
    if (f.screenwriter != INDEX_NONE) {
        ENABLE_SCENE_OBJECT(g_devStatusObjects[DEV_STATUS_DOOR], 1);
        ENABLE_SCENE_OBJECT(g_devStatusObjects[DEV_STATUS_SCREENWRITER], 1);
    }
    if (f.director != INDEX_NONE) {
        ENABLE_SCENE_OBJECT(g_devStatusObjects[DEV_STATUS_DOOR], 1);
        ENABLE_SCENE_OBJECT(g_devStatusObjects[DEV_STATUS_DIRECTOR], 1);
    }
}

void SHOW_SHOOTING_WEEKS() {
    const FilmRecord& f = BoardFilm();
    // For a film of another owner, or none, the counter keeps its present digits.
    if (!IsPlayerFilm(f)) {
        return;
    }
    // Part weeks are cut off: 23.8 weeks shot give 23, so tens 2 and units 3.
    const int32_t weeks = TRUNCATE_TO_INT32(f.weeksShot);
    SET_LOT_COUNTER_SIGNS(weeks / 10, weeks % 10);
}

// first is the tens digit and second the units. Outside production both are forced to 0 whatever
// the caller passes, so the counter clears when shooting ends.
void SET_LOT_COUNTER_SIGNS(int32_t first, int32_t second) {
    if (BoardFilm().stage != STAGE_IN_PRODUCTION) {
        first = 0;
        second = 0;
    }
    ShowCounterDigit(g_counterObjects[COUNTER_UNITS], second);
    ShowCounterDigit(g_counterObjects[COUNTER_TENS], first);
}

// Draws the title and, for each genre, its icon, planned level and achieved level. Positions come
// from the selected area at the time of the call, so the panel must be shown again after the area
// changes.
void SHOW_DEVELOPMENT_PROGRESS_PANEL() {
    const FilmRecord& f = BoardFilm();
    const bool hasFilm = COUNT_FILMS_OF(0) > 0;
    const float shift = PanelShift(kDevPanelArea);
    // The title is centred over icons and bars together: (625 + 645 + 90) / 2 = 680 before the
    // shift.
    DRAW_SPRITE_TEXT(kDevPanelTitle,
                     (kPanelIconX + kPanelBarX + BOARD_COLUMNS * kCell) / 2.0f + shift,
                     kPanelTitleY, FONT_G, GET_TEXT(kTextDevPanelTitle), ALIGN_CENTRE);
    MAKE_STATIC_LABEL(kDevPanelTitle);
    char icon[RESOURCE_NAME_SIZE];
    for (int32_t r = 0; r < GENRE_COUNT; ++r) {
        const float y = kPanelTop + kDevPanelRowStep * static_cast<float>(r);
        GenreIconName(r, icon);
        ShowStoreCut(kDevPanelIcons + r, kPanelIconX + shift, y, icon, kCell, kCell, 0, kCell);
        const int32_t level = hasFilm ? f.genreLevels[r] : 0;
        // The level is held to 0..5 because the number strip has five cells of 18 pixels; a level
        // of 7 shows the full 90 pixels.
        ShowStoreCut(kDevPanelLevelBars + r, kPanelBarX + shift, y, kSquareTexture,
                     BOARD_COLUMNS * kCell, kCell, 0,
                     (level < 0 ? 0 : (level > BOARD_COLUMNS ? BOARD_COLUMNS : level)) * kCell);
        const int32_t achieved = TRUNCATE_TO_INT32(f.genreAchieved[r]);
        // Nothing shows below one whole level, and the upper limit keeps the cut inside the
        // picture: 6.2 gives 5 cells, 0.8 gives 0.
        const int32_t cells = (hasFilm && f.genreAchieved[r] >= 1.0f)
                                  ? (achieved > BOARD_COLUMNS ? BOARD_COLUMNS : achieved)
                                  : 0;
        // The progress bar takes the same x and y as the level bar, so its cells line up with the
        // planned ones. The colour test uses the uncapped level.
        ShowProgressBar(kDevPanelProgressBars + r, kPanelBarX + shift, y, cells,
                        achieved == f.genreLevels[r]);
    }
}

// The ranges must match those filled by SHOW_DEVELOPMENT_PROGRESS_PANEL; a sprite added there has
// to be hidden here too.
void HIDE_DEVELOPMENT_PROGRESS_PANEL() {
    HIDE_SPRITE(kDevPanelTitle);
    HideSlots(kDevPanelLevelBars, GENRE_COUNT);
    HideSlots(kDevPanelProgressBars, GENRE_COUNT);
    HideSlots(kDevPanelIcons, GENRE_COUNT);
}

// Follows the rules of the post-production board: all five level cells always show, a part's bar
// appears once it has started, and the bars turn green together. This panel has no title.
void SHOW_POST_PRODUCTION_PROGRESS_PANEL() {
    const FilmRecord& f = BoardFilm();
    const bool hasFilm = COUNT_FILMS_OF(0) > 0;
    const bool player = IsPlayerFilm(f);
    // The owner is tested first, so ALL_POST_PARTS_STARTED is not called for another owner's film
    // or an invalid index.
    const bool all = player && ALL_POST_PARTS_STARTED(g_currentFilm) == 1;
    const float shift = PanelShift(kPostPanelArea);
    for (int32_t r = 0; r < POST_BOARD_ROWS; ++r) {
        const float y = kPanelTop + kPostPanelRowStep * static_cast<float>(r);
        ShowStoreCut(kPostPanelIcons + r, kPanelIconX + shift, y, kPostIcons[r], kCell, kCell, 0,
                     kCell);
        ShowStoreCut(kPostPanelLevelBars + r, kPanelBarX + shift, y, kSquareTexture,
                     BOARD_COLUMNS * kCell, kCell, 0, BOARD_COLUMNS * kCell);
        const bool started = hasFilm && player && f.postProgress[r] >= 1.0f;
        // The level is asked for just when the part has started, which already implies a player
        // film; otherwise 0 cells hide the bar.
        ShowProgressBar(kPostPanelProgressBars + r, kPanelBarX + shift, y,
                        started ? POST_PART_LEVEL(g_currentFilm, r) : 0, all);
    }
}

// Hides the three sprite groups by the same first slots and row count with which they were shown.
void HIDE_POST_PRODUCTION_PROGRESS_PANEL() {
    HideSlots(kPostPanelLevelBars, POST_BOARD_ROWS);
    HideSlots(kPostPanelProgressBars, POST_BOARD_ROWS);
    HideSlots(kPostPanelIcons, POST_BOARD_ROWS);
}

void HIDE_LOT_PANEL_SPRITES() {
    // Both ends belong to the range, hence the + 1: 113 - 110 + 1 = 4 sprites.
    HideSlots(kOldPanelFirst, kOldPanelLast - kOldPanelFirst + 1);
}

// Starts a plan from nothing: the planned genre levels go to 0, and the stage line and both sets
// of level strips are hidden, so no earlier film's plan remains on the page. It draws no new
// strips itself.
void OPEN_FILM_PLAN_PAGE() {
    // The loop variable is a reference, so the zeros go into g_newFilmGenreLevels itself.
    for (int32_t& level : g_newFilmGenreLevels) {
        level = 0;
    }
    SHOW_SPRITE(SLOT_BACKGROUND);
    HIDE_SPRITE(kPlanStageLine);
    HideSlots(kPlanLevelStrips, GENRE_COUNT);
    HideSlots(kPlanProgressStrips, GENRE_COUNT);
    g_modalPanel = 1;
}
