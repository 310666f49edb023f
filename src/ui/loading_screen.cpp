#include "ui/loading_screen.h"

#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/text_format.h"
#include "game/save_game.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/base/win_base.h"
#include "ui/modes.h"
#include "ui/widgets.h"

uint8_t g_loadPending = 0;
int32_t g_loadSlot = 0;
uint8_t g_loadingFinished = 0;
uint8_t g_loadingHandedOver = 0;
float g_loadingWait = 0.0f;
float g_loadingDelay = LOADING_LAST_WAIT;
int32_t g_loadListsInWork = 0;
uint8_t g_loadStartSignal = 0;

namespace {

constexpr int32_t kTextCaption = 853;
constexpr int32_t kTextFirstProgress = 854;
constexpr int32_t kTextProgress = 855;  // "%d" percent

// The progress line's two working buffers: the formatted text 855 fits in
// the first (at most 99 characters), the text with its dots in the second.
constexpr size_t kProgressTextSize = 100;
constexpr size_t kProgressLineSize = 200;
constexpr int32_t kMostPercent = 100;

// The flat lot loads the first list alone.
int32_t ListCountOfVariant() {
    return g_gameVariant == 1 ? 1 : LOADING_LIST_COUNT;
}

// The percentage of the progress line: count / (total / 100) in single
// precision, truncated; 99 or more shows as 100, and so does a total of 0
// (nothing to load is all loaded).
int32_t LoadingPercent() {
    if (g_loadTotal <= 0) {
        return kMostPercent;
    }
    const float percent =
        static_cast<float>(g_loadCount) / (static_cast<float>(g_loadTotal) / 100.0f);
    if (percent >= 99.0f) {
        return kMostPercent;
    }
    return percent > 0.0f ? static_cast<int32_t>(percent) : 0;
}

// The loader's own last step, for a load pass it did not finish: every
// loaded resource not yet there goes on the device, counted and paced by a
// frame as the loader paces it.
void PutStoreOnDevice() {
    for (CMeshObject* resource : g_app.resources) {
        if (resource == nullptr || resource->clone != nullptr) {
            continue;
        }
        if (SUCCEEDED(resource->AcquireDeviceResources(g_app.device))) {
            ++g_loadCount;
            Sleep(1);
            g_app.StepFrame();
        }
    }
    g_loadFinished = 1;
}

void ShowArrowCursor(uint8_t shown) {
    if (CSpriteObject* arrow = g_app.cursorSprites[CURSOR_ARROW]) {
        arrow->shown = shown;
    }
}

// A text drawn without shadow, then made a static label (which adds it).
void DrawLine(int32_t slot, float x, float y, const char* text) {
    DRAW_PLAIN_SPRITE_TEXT(slot, x, y, FONT_E, text, ALIGN_LEFT);
    MAKE_STATIC_LABEL(slot);
}

}  // namespace

uint8_t READ_SAVE_VARIANT(int32_t slot) {
    // A missing file, or one of another size than a saved game's, has no header.
    if (READ_SAVE_HEADER(slot, &g_saveHeader) == 0) {
        return 0;
    }
    return g_saveHeader.is3D;
}

void ENTER_LOADING_MODE() {
    if (g_loadPending) {
        // The save decides the lot whatever the main menu chose.
        g_gameVariant = READ_SAVE_VARIANT(g_loadSlot) == 1 ? 0 : 1;
    }
    g_loadingFinished = 0;
    g_loadingHandedOver = 0;
    SET_MESSAGE_HANDLER(LOADING_MESSAGE_CALLBACK);
    SET_FRAME_HANDLER(LOADING_FRAME_CALLBACK);
    g_app.ShowFullScreenPicture(LOADING_PICTURE);
    DrawLine(SLOT_LOADING_CAPTION, 315.0f, 490.0f, GET_TEXT(kTextCaption));
    DrawLine(SLOT_LOADING_PROGRESS, 15.0f, 520.0f, GET_TEXT(kTextFirstProgress));
    ShowArrowCursor(0);
    g_modeReady = 1;
}

void LOADING_MESSAGE_CALLBACK(int32_t) {}

void LOADING_FRAME_CALLBACK(float frameTime) {
    // The sum is never reset: only the first loading screen of a run waits.
    g_loadingWait += frameTime;
    if (g_loadingWait < LOADING_FIRST_WAIT) {
        return;
    }
    // No handler runs during the counting pass.
    SET_FRAME_HANDLER(nullptr);
    g_loadTotal = 0;
    const int32_t lists = ListCountOfVariant();
    g_loadListsLeft = lists;
    for (int32_t list = 0; list < lists; ++list) {
        g_app.LoadResourceList(LOADING_LISTS[list], 1, 0);
    }
    g_loadStartSignal = 1;
    g_loadListsInWork += 1;
    g_loadFinished = 0;
    g_loadCount = 0;
    SET_FRAME_HANDLER(LOADING_PROGRESS_FRAME);
    LOAD_LEVEL_RESOURCES(0);
}

int32_t LOAD_LEVEL_RESOURCES(int32_t) {
    // Called directly after the signal is set, so there is never anything
    // to wait for; without it there is no pass to run.
    if (!g_loadStartSignal) {
        return 0;
    }
    g_app.resourceCount = 0;
    const int32_t lists = ListCountOfVariant();
    bool unread[LOADING_LIST_COUNT] = {};
    for (int32_t list = 0; list < lists; ++list) {
        unread[list] = g_app.LoadResourceList(LOADING_LISTS[list], 0, 1) != 0;
    }
    for (int32_t list = 0; list < lists; ++list) {
        if (unread[list]) {
            DEBUG_PRINT_PAIR("Resource list not read:", LOADING_LISTS[list]);
        }
    }
    // The loader puts the store on the device once its count of lists left
    // runs out; the counting pass counts only the lists it could read, so
    // with fewer than two of four (or none of one) it never does.
    if (!g_loadFinished) {
        PutStoreOnDevice();
    }
    g_loadListsInWork -= 1;
    return 0;
}

void LOADING_PROGRESS_FRAME(float frameTime) {
    const int32_t percent = LoadingPercent();
    char progress[kProgressTextSize];
    FORMAT_TEXT(progress, sizeof(progress), kTextProgress, percent);
    char line[kProgressLineSize];
    const size_t length = std::strlen(progress);
    std::memcpy(line, progress, length);
    std::memset(line + length, '.', static_cast<size_t>(percent));
    line[length + static_cast<size_t>(percent)] = '\0';
    SET_SPRITE_TEXT(SLOT_LOADING_PROGRESS, line);
    MAKE_STATIC_LABEL(SLOT_LOADING_PROGRESS);

    if (g_loadingHandedOver || !g_loadFinished || g_loadListsInWork != 0) {
        return;
    }
    // Like the first wait, this one runs down only once a run.
    g_loadingDelay -= frameTime;
    ShowArrowCursor(1);
    if (g_loadingDelay <= 0.0f) {
        g_loadingFinished = 1;
        FINISH_LOADING();
    }
}

void FINISH_LOADING() {
    if (!g_loadingFinished) {
        return;
    }
    g_loadingHandedOver = 1;
    g_loadingFinished = 0;
    if (g_loadPending && LOAD_GAME(g_loadSlot) == 0) {
        // A refused file would enter the lot with the main menu's fresh
        // tables and none of a new game's start.
        g_loadPending = 0;
        DEBUG_PRINT_LINE("The saved game was not loaded: back to the load page");
        SWITCH_MODE(MODE_LOAD_GAME);
        return;
    }
    g_loadPending = 0;
    SWITCH_MODE(MODE_LOT);
}
