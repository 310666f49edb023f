#include "ui/modes.h"

#include <cstdio>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/options.h"
#include "lot/lot_mode.h"
#include "lot/shadows.h"
#include "ui/building_map.h"
#include "ui/crew_huts.h"
#include "ui/development_office.h"
#include "ui/game_menu.h"
#include "ui/hints.h"
#include "ui/intro.h"
#include "ui/loading_screen.h"
#include "ui/main_menu.h"
#include "ui/new_film_panel.h"
#include "ui/options_screen.h"
#include "ui/people_editor.h"
#include "ui/slots.h"
#include "ui/text_entry.h"
#include "ui/top_bar.h"

const int32_t g_buildingScreens[LOT_BUILDING_COUNT + 1] = {
    0,
    SCREEN_CURRENT_POSITION_BUILDING,  // 1
    SCREEN_NEWS_STAND,                 // 2
    SCREEN_AWARDS_BUILDING,            // 3
    SCREEN_FINANCE_OFFICE,             // 4
    SCREEN_SCRIPTWRITERS_HUT,          // 5
    SCREEN_DIRECTORS_BUILDING,         // 6
    SCREEN_IN_DEVELOPMENT_OFFICE,      // 7
    SCREEN_D_OF_PS_HUT,                // 8
    SCREEN_ACTRESSES_TRAILER,          // 9
    SCREEN_ACTORS_TRAILER,             // 10
    SCREEN_REST_OF_CAST_HUT,           // 11
    SCREEN_COSTUME_SHOP,               // 12
    SCREEN_PRE_PRODUCTION_BOARD,       // 13
    SCREEN_MAKE_UP_SHOP,               // 14
    SCREEN_SOUNDSTAGE,                 // 15
    SCREEN_EDITORS_HUT,                // 16
    SCREEN_MUSIC_SHELL,                // 17
    SCREEN_SOUND_FX_ROOM,              // 18
    SCREEN_SOUND_UNIT,                 // 19
    SCREEN_CGI_UNIT,                   // 20
    SCREEN_SPECIAL_FX_HUT,             // 21
    SCREEN_POST_PRODUCTION_OFFICE,     // 22
    SCREEN_US_WAREHOUSE,               // 23
    SCREEN_INTERNATIONAL_WAREHOUSE,    // 24
    SCREEN_DVD_WAREHOUSE,              // 25
    SCREEN_TV_RIGHTS_OFFICE,           // 26
    SCREEN_ON_RELEASE_OFFICE,          // 27
};

int32_t g_mode = 0;
int32_t g_previousMode = 999;
uint8_t g_modeReady = 0;
MessageHandler g_messageHandler = nullptr;
FrameHandler g_frameHandler = nullptr;
MessageHandler g_savedMessageHandler = nullptr;
FrameHandler g_savedFrameHandler = nullptr;
uint8_t g_savedClickable[SPRITE_COUNT] = {};

namespace {

struct UiBuilderLine {
    UiBuilderKind kind;
    int32_t code;
    UiBuilder builder;
};

// Every mode and screen with its builder, one line each. A builder that is
// not written yet stands as null: its code switches or opens with nothing
// drawn. Screen ids 23 and 24 have no screen.
UiBuilderLine g_uiBuilders[] = {
    {UI_BUILDER_MODE, MODE_INTRO, ENTER_INTRO_MODE},
    {UI_BUILDER_MODE, MODE_EDITOR, nullptr},
    {UI_BUILDER_MODE, MODE_LOADING, ENTER_LOADING_MODE},
    {UI_BUILDER_MODE, MODE_LOAD_GAME, ENTER_LOAD_GAME_MODE},
    {UI_BUILDER_MODE, MODE_LOT, ENTER_LOT_SCREEN},
    {UI_BUILDER_MODE, MODE_TEXT_PAGE, ENTER_TEXT_PAGE_MODE},
    {UI_BUILDER_MODE, MODE_OPTIONS, BUILD_OPTIONS_SCREEN},
    {UI_BUILDER_MODE, MODE_MAIN_MENU, ENTER_MAIN_MENU_MODE},
    {UI_BUILDER_MODE, MODE_NEW_GAME, ENTER_NEW_GAME_MODE},

    {UI_BUILDER_SCREEN, SCREEN_CURRENT_POSITION_BUILDING, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_NEWS_STAND, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_FINANCE_OFFICE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_AWARDS_BUILDING, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_IN_DEVELOPMENT_OFFICE, BUILD_IN_DEVELOPMENT_OFFICE_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_DIRECTORS_BUILDING, BUILD_DIRECTORS_BUILDING_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_SCRIPTWRITERS_HUT, BUILD_SCRIPTWRITERS_HUT_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_PRE_PRODUCTION_BOARD, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_D_OF_PS_HUT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_COSTUME_SHOP, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_MAKE_UP_SHOP, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_ACTORS_TRAILER, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_ACTRESSES_TRAILER, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_REST_OF_CAST_HUT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_SOUNDSTAGE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_POST_PRODUCTION_OFFICE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_EDITORS_HUT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_MUSIC_SHELL, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_SOUND_UNIT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_SOUND_FX_ROOM, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_CGI_UNIT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_SPECIAL_FX_HUT, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_ON_RELEASE_OFFICE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_US_WAREHOUSE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_INTERNATIONAL_WAREHOUSE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_DVD_WAREHOUSE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_TV_RIGHTS_OFFICE, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_GAME_MENU, BUILD_GAME_MENU_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_NEW_FILM, BUILD_NEW_FILM_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_TEST_SCREENING, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_CRITICS_SCREENING, nullptr},
    {UI_BUILDER_SCREEN, SCREEN_PEOPLE_EDITOR, BUILD_PEOPLE_EDITOR_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_BUILDING_MAP, BUILD_BUILDING_MAP_SCREEN},
    {UI_BUILDER_SCREEN, SCREEN_OPTIONS, BUILD_OPTIONS_SCREEN},
};

UiBuilderLine* FIND_BUILDER_LINE(UiBuilderKind kind, int32_t code) {
    for (UiBuilderLine& line : g_uiBuilders) {
        if (line.kind == kind && line.code == code) {
            return &line;
        }
    }
    return nullptr;
}

const char* BUILDER_KIND_NAME(UiBuilderKind kind) {
    return kind == UI_BUILDER_MODE ? "mode" : "screen";
}

// Runs the builder of a code, or says on the debugger output that it has none.
void RUN_UI_BUILDER(UiBuilderKind kind, int32_t code) {
    const UiBuilder builder = FIND_UI_BUILDER(kind, code);
    if (builder == nullptr) {
        char line[64];
        std::snprintf(line, sizeof(line), "No builder for %s %d: nothing shown",
                      BUILDER_KIND_NAME(kind), code);
        DEBUG_PRINT_LINE(line);
        return;
    }
    builder();
}

}  // namespace

UiBuilder FIND_UI_BUILDER(UiBuilderKind kind, int32_t code) {
    const UiBuilderLine* line = FIND_BUILDER_LINE(kind, code);
    return line != nullptr ? line->builder : nullptr;
}

UiBuilder SET_UI_BUILDER(UiBuilderKind kind, int32_t code, UiBuilder builder) {
    UiBuilderLine* line = FIND_BUILDER_LINE(kind, code);
    if (line == nullptr) {
        char text[64];
        std::snprintf(text, sizeof(text), "No such %s to give a builder: %d",
                      BUILDER_KIND_NAME(kind), code);
        DEBUG_PRINT_LINE(text);
        return nullptr;
    }
    const UiBuilder previous = line->builder;
    line->builder = builder;
    return previous;
}

void IGNORE_MESSAGE(int32_t) {}

void IDLE_FRAME(float) {}

void IDLE_SCREEN_FRAME(float) {}

void SET_MESSAGE_HANDLER(MessageHandler handler) {
    g_messageHandler = handler != nullptr ? handler : IGNORE_MESSAGE;
}

void SET_FRAME_HANDLER(FrameHandler handler) {
    g_frameHandler = handler != nullptr ? handler : IDLE_FRAME;
}

void SEND_TO_MESSAGE_HANDLER(int32_t message, int32_t param) {
    g_inputKey = static_cast<uint32_t>(param);
    // Nothing is installed before the first mode is built.
    if (g_messageHandler != nullptr) {
        g_messageHandler(message);
    }
}

void SWITCH_MODE(int32_t code) {
    // An open text field would keep taking keys after its sprites are gone.
    DROP_TEXT_ENTRY();
    g_rightButton = 0;
    g_leftButton = 0;
    g_modeReady = 0;
    g_previousMode = g_mode;
    g_app.ClearSprites();
    for (SceneObject& object : g_app.sceneObjects) {
        object.inUse = 0;
        // The freed slot's shadow mesh goes with it; nothing else would release it.
        RELEASE_OBJECT_SHADOW(&object);
    }
    g_app.SetViewport(0);
    g_mode = code;
    // The builder installs the new message handler; the old one stays until then.
    SET_FRAME_HANDLER(IDLE_FRAME);
    g_app.SelectCursor(CURSOR_ARROW);
    RUN_UI_BUILDER(UI_BUILDER_MODE, code);
    if (code == MODE_LOT && g_options.tutorial != 0) {
        SHOW_HINT(MODE_LOT);
    }
    // After the builder: a screen the builder opened itself (the flat lot's
    // building map) does not count as open.
    g_screenOpen = 0;
    g_modeReady = 1;
}

void TAKE_CLICKABLE(uint8_t saved[SPRITE_COUNT]) {
    for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
        CSpriteObject* sprite = g_app.sprites[slot];
        saved[slot] = sprite->clickable != 0 ? 1 : 0;
        sprite->clickable = 0;
    }
}

void GIVE_BACK_CLICKABLE(const uint8_t saved[SPRITE_COUNT]) {
    for (int32_t slot = 0; slot < SPRITE_COUNT; ++slot) {
        if (saved[slot] == 1) {
            g_app.sprites[slot]->clickable = 1;
        }
    }
}

void OPEN_SCREEN(int32_t id) {
    g_screen = id;
    g_previousMode = g_mode;
    // Every slot alike, loaded or not; the shown flags stay, so the mode's
    // sprites remain on screen underneath.
    TAKE_CLICKABLE(g_savedClickable);
    g_savedMessageHandler = g_messageHandler;
    g_savedFrameHandler = g_frameHandler;
    SET_FRAME_HANDLER(IDLE_SCREEN_FRAME);
    g_app.SetViewport(0);
    RUN_UI_BUILDER(UI_BUILDER_SCREEN, id);
    // A screen not written yet still gets the head-up display with its back
    // button, the way out every building screen's builder draws.
    if (FIND_UI_BUILDER(UI_BUILDER_SCREEN, id) == nullptr && g_lotViewActive == 0) {
        DRAW_HUD();
    }
    g_screenOpen = 1;
    if (g_options.tutorial != 0) {
        SHOW_HINT(id);
    }
}

void CLOSE_SCREEN() {
    DROP_TEXT_ENTRY();  // as in SWITCH_MODE: the field goes with its sprites
    for (int32_t slot = SLOT_SCREEN_LAYER_FIRST; slot <= SLOT_SCREEN_LAYER_LAST; ++slot) {
        g_app.sprites[slot]->Clear();
    }
    // Only the marked slots: a sprite that was not clickable when the screen
    // opened keeps whatever flag the screen left it with.
    GIVE_BACK_CLICKABLE(g_savedClickable);
    SET_MESSAGE_HANDLER(g_savedMessageHandler);
    SET_FRAME_HANDLER(g_savedFrameHandler);
    g_screenOpen = 0;
    if (g_options.tutorial != 0) {
        SHOW_HINT(g_previousMode);
    }
}
