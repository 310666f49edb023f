#include "lot/lot_mode.h"

#include <cstdio>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/options.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "game/data_files.h"
#include "game/news.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/carts.h"
#include "lot/flat_lot.h"
#include "lot/lot_boards.h"
#include "lot/lot_characters.h"
#include "lot/scene_object.h"
#include "lot/scene_passes.h"
#include "lot/shadows.h"
#include "lot/strip_lists.h"
#include "lot/walk_graph.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "ui/building_map.h"
#include "ui/global_input.h"
#include "ui/modes.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

int32_t g_lotViewActive = 0;
uint8_t g_lotMeshesLoaded = 0;
int32_t g_hideLotSideSprites = 0;
int32_t g_clockFaceTextures[CLOCK_FACE_PICTURE_COUNT] = {1000, 1000, 1000, 1000,
                                                         1000, 1000, 1000};

namespace {

void LoadAnimation(const char* file, int32_t mesh, int32_t slot) {
    if (LOAD_ANX(file, mesh, slot) == 0) {
        DEBUG_PRINT_PAIR("The lot has no animation from ", file);
    }
}

// One character of the set-up: its object, placed at home, its mesh's
// buffers built and its animation state reset. A model missing from the
// store leaves the slot unused (a debug line names it).
void CreateCharacter(int32_t slot) {
    const LotCharacterSlot& figure = g_lotCharacterSlots[slot];
    const int32_t object =
        CREATE_SCENE_OBJECT(figure.model, figure.texture, 0, 0, 0, 0, 0, 0, LOT_CHARACTER_SCALE);
    PLACE_CHARACTER_AT_HOME(slot, object);
    if (object == SCENE_OBJECT_NONE) {
        DEBUG_PRINT_PAIR("The lot has no figure for its model ", figure.model);
        return;
    }
    g_app.BuildMeshBuffers(g_app.sceneObjects[object].meshSlot, 1);
    RESET_OBJECT_ANIMATION(object);
}

void CreateCharacters() {
    for (int32_t slot : LOT_CHARACTER_ORDER) {
        CreateCharacter(slot);
        for (const LotFigureAnimations& figure : LOT_FIGURE_ANIMATIONS) {
            if (figure.firstSlot != slot) {
                continue;
            }
            if (slot == LOT_SLOT_PLAYER) {
                // A lot built again with no UNLOAD_LOT between (a game loaded
                // from the game menu) still holds the last build's frames:
                // clearing the tables alone would lose them undeleted.
                FREE_ANIMATIONS();
                CLEAR_ANIMATION_TABLES();
            }
            const int32_t mesh = FIND_RESOURCE(g_lotCharacterSlots[slot].model);
            LoadAnimation(figure.standing, mesh, figure.standingSlot);
            LoadAnimation(figure.walking, mesh, figure.walkingSlot);
            g_anxFrameTime[figure.walkingSlot] = figure.walkingRate;
        }
    }
}

int32_t FindLotModel(const char* model) {
    const int32_t index = FIND_OBJECT_BY_MODEL(model);
    if (index == SCENE_OBJECT_NONE) {
        DEBUG_PRINT_PAIR("The lot's level has no ", model);
    }
    return index;
}

bool PlayerObject(int32_t* object) {
    const LotCharacter& player = g_lotCharacters[LOT_SLOT_PLAYER];
    if (player.inUse == 0 || player.object < 0 || player.object >= SCENE_OBJECT_COUNT) {
        return false;
    }
    *object = player.object;
    return true;
}

}  // namespace

void ENTER_LOT_SCREEN() {
    g_clockRunning = 1;
    if (g_gameVariant == 1) {
        for (int32_t face = 0; face < CLOCK_FACE_PICTURE_COUNT; ++face) {
            char name[32];
            std::snprintf(name, sizeof(name), "interface\\d%d.jpg", face + 1);
            g_clockFaceTextures[face] = FIND_RESOURCE(name);
        }
    } else {
        LOAD_LOT();
    }
    USE_WHITE_TEXT_COLOURS();
    PREPARE_FLAT_LOT();
    g_hideLotSideSprites = 0;
    g_lotViewActive = 1;
    HIDE_SPRITE(200);
    SET_MESSAGE_HANDLER(LOT_MESSAGE_CALLBACK);
    SET_FRAME_HANDLER(LOT_FRAME_CALLBACK);
    if (g_lotVisited == 0 && g_loadedFromSave == 0) {
        POST_NEWS(0, NEWS_WELCOME);
    } else {
        HIDE_LOT_SIDE_SPRITES();
    }
    g_lotVisited = 1;
    DRAW_HUD();
    if (g_gameVariant == 1) {
        TOGGLE_BUILDING_MAP();
    }
}

void LOT_MESSAGE_CALLBACK(int32_t) {
    if (HANDLE_TOP_BAR_INPUT() == 0) {
        HANDLE_GLOBAL_INPUT();
    }
}

void LOT_FRAME_CALLBACK(float elapsedSeconds) {
    g_frameFactor = elapsedSeconds / 0.04f;
    g_animDeltaTime = elapsedSeconds;
    UPDATE_LOT_CHARACTERS();
    ADVANCE_SHADER_CLOCKS();
    if (g_hideLotSideSprites != 0) {
        HIDE_LOT_SIDE_SPRITES_EACH_FRAME();
    }
}

void LOAD_LOT() {
    BUILD_HEADING_TABLE();
    BUILD_WALK_GRAPH();
    g_clearColour = 0x009BC3C9u;  // red 155, green 195, blue 201, alpha 0
    g_fieldOfView = 0.7853982f;
    g_app.SetViewport(0);
    if (g_loadedFromSave == 0) {
        g_cameraLookAt = {608.0f, 0.0f, 320.0f};
        SET_CAMERA_TILT(45.0f);
        SET_CAMERA_HEADING(CAMERA_HEADING_MINUS_Z);
        RESET_GROUND_CHECK_LIMIT();
        ZOOM_CAMERA_TO_DISTANCE();
        PLACE_EYE_FROM_LOOK_AT();
    }
    g_app.UpdateCameraMatrices();
    RESET_LIGHTS();
    CLEAR_LOT_CHARACTERS();
    g_shadowTexture = FIND_RESOURCE("textures\\shadow.tga");
    g_options.shadows = 1;
    g_levelEditor.renderShadows = 1;
    LOAD_STRIP_TEXTURE_LIST();
    g_levelEditor.LoadObjectFile("level\\zok.obj");
    CreateCharacters();
    CREATE_LOT_CARTS();
    for (int32_t k = 0; k < PORTRAIT_TEXTURE_COUNT; ++k) {
        g_portraitTextures[k] = FIND_RESOURCE(LOT_PORTRAIT_TEXTURES[k]);
    }
    // A saved game's riders come back at the end; new draws now would
    // replace them before they are put back.
    if (g_loadedFromSave == 0) {
        CHOOSE_CART_RIDER(0, 1);
        CHOOSE_CART_RIDER(1, 1);
    }
    int32_t player = SCENE_OBJECT_NONE;
    if (g_loadedFromSave == 0) {
        if (PlayerObject(&player)) {
            g_cameraLookAt = g_app.sceneObjects[player].position;
        }
        PLACE_EYE_FROM_LOOK_AT();
        g_followLookAt = g_cameraLookAt;
        g_followEye = g_cameraEye;
        g_cartIncidentUsed[0] = 0;
        g_cartIncidentUsed[1] = 0;
    }
    for (int32_t k = 0; k < COUNTER_DIGITS; ++k) {
        char name[32];
        std::snprintf(name, sizeof(name), "textures\\pro%d.tga", k);
        g_counterDigitTextures[k] = FIND_RESOURCE(name);
    }
    for (int32_t k = 0; k < 3; ++k) {
        g_stageSignObjects[k] = FindLotModel(LOT_STAGE_SIGN_MODELS[k]);
    }
    for (int32_t k = 0; k < 2; ++k) {
        g_counterObjects[k] = FindLotModel(LOT_COUNTER_MODELS[k]);
    }
    CREATE_LOT_BOARDS();
    for (int32_t k = 0; k < 3; ++k) {
        g_devStatusObjects[k] = FindLotModel(LOT_DEV_STATUS_MODELS[k]);
        ENABLE_SCENE_OBJECT(g_devStatusObjects[k], 0);
    }
    g_lotMeshesLoaded = 1;
    if (g_loadedFromSave != 0) {
        RESTORE_LOT_CHARACTERS();
        CHOOSE_CART_RIDER(0, 0);
        CHOOSE_CART_RIDER(1, 0);
    }
    // The boards, signs and counter from the current film, as every return to
    // the lot and every week sets them: as the level and the boards are made,
    // the soundstage would show its three signs at once (PROBLEM! on top) and
    // a new game's development board every genre planned at 5, with no film.
    REFRESH_LOT_BOARDS();
    REFRESH_ZONE_SIGNS();
    SHOW_SHOOTING_WEEKS();
    // The level's objects are new and uncut by the culling, which runs only
    // when the camera moves: a lot rebuilt under the camera of the last pass
    // (a save loaded where it was taken) would draw every object until then.
    g_lastCameraEye = g_cameraEye;
    g_lastCameraEye.x += 1.0f;
}

void UNLOAD_LOT() {
    if (g_lotMeshesLoaded == 0) {
        return;
    }
    FREE_ANIMATIONS();
    int32_t player = SCENE_OBJECT_NONE;
    if (PlayerObject(&player)) {
        g_app.sceneObjects[player].renderType = RENDER_MESH;
    }
    g_app.FreeResources();
    g_lotMeshesLoaded = 0;
}

void CLEAR_LOT_CHARACTERS() {
    for (LotCharacter& character : g_lotCharacters) {
        character.inUse = 0;
    }
}

void SHOW_LOT_CLOCK_FACE(int32_t face) {
    if (face < 0 || face >= CLOCK_FACE_PICTURE_COUNT) {
        return;
    }
    SET_SPRITE_RESOURCE(SLOT_CLOCK_FACE, g_clockFaceTextures[face]);
}
