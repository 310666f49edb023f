/*
 * Brings the game up and hands control to its message loop. RUN_GAME builds the global objects,
 * points the model's function table at the engine and checks for the language file, all before
 * WIN_MAIN starts the application. The order matters: the language check takes its box title from
 * g_app, and the registry entry is copied from the working folder read just before it.
 */
#include "app/app_main.h"

#include <cstdio>
#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "core/language.h"
#include "core/save_state.h"
#include "core/services.h"
#include "editor/editor_globals.h"
#include "lot/lot_boards.h"
#include "lot/lot_characters.h"
#include "lot/lot_mode.h"
#include "platform/base/files.h"
#include "ui/confirm_dialog.h"
#include "ui/hints.h"
#include "ui/modes.h"
#include "ui/screen_refresh.h"
#include "ui/screen_widgets.h"
#include "ui/top_bar.h"
#include "ui/widgets.h"

namespace {

constexpr char kInstallKey[] = "SOFTWARE\\Brannoch\\Rostavell";

}  // namespace

void READ_WORKING_DIRECTORY() {
    const DWORD length = GetCurrentDirectory(MAX_PATH, g_workingDirectory);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed, so MAX_PATH or more means nothing usable was written.
    if (length == 0 || length >= MAX_PATH) {
        // Too long for the buffer (or unreadable): stored empty, never cut.
        g_workingDirectory[0] = '\0';
        DEBUG_PRINT_LINE("The working folder cannot be read or is too long.");
        return;
    }
    const size_t end = std::strlen(g_workingDirectory);
    // Windows ends the current folder with a backslash only at a drive root: "C:\" has length 3,
    // so index 2 is cleared and "C:" remains. The test for end > 0 keeps an empty string from
    // indexing before the buffer.
    if (end > 0 && g_workingDirectory[end - 1] == '\\') {
        g_workingDirectory[end - 1] = '\0';
    }
}

// Returns 1 only when the value was written and the key closed. Writing under HKEY_LOCAL_MACHINE
// usually needs administrator rights, so 0 is an ordinary result.
int32_t STORE_INSTALL_PATH() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return 0;
    }
    char path[MAX_PATH];
    std::memcpy(path, g_workingDirectory, sizeof(path));
    path[MAX_PATH - 1] = '\0';
    // REG_SZ data counts its terminator: a path of 7 characters is stored as 8 bytes.
    const LONG stored = RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                                      static_cast<DWORD>(std::strlen(path) + 1));
    const LONG closed = RegCloseKey(key);
    return (stored == ERROR_SUCCESS && closed == ERROR_SUCCESS) ? 1 : 0;
}

void INSTALL_MODEL_SERVICES() {
    g_modelServices.unloadLot = UNLOAD_LOT;
    g_modelServices.loadHandCursor = LOAD_HAND_CURSOR;
    // Read at each call, so the model gets the current frame's time and not the value at
    // installation.
    g_modelServices.frameSeconds = [] { return g_app.elapsedTime; };
    g_modelServices.openScreen = OPEN_SCREEN;
    g_modelServices.closeScreen = CLOSE_SCREEN;
    g_modelServices.showHint = SHOW_HINT;
    g_modelServices.showSpriteChecked = SHOW_SPRITE_CHECKED;
    g_modelServices.hideSpriteChecked = HIDE_SPRITE_CHECKED;
    g_modelServices.setSpriteText = SET_SPRITE_TEXT;
    g_modelServices.updateSpriteText = UPDATE_SPRITE_TEXT;
    g_modelServices.hideSprite = HIDE_SPRITE;
    g_modelServices.useWhiteTextColours = USE_WHITE_TEXT_COLOURS;
    g_modelServices.wrapMessageText = WRAP_MESSAGE_TEXT;
    g_modelServices.showConfirmDialog = SHOW_CONFIRM_DIALOG;
    g_modelServices.playSettingMusic = PLAY_SETTING_MUSIC;
    g_modelServices.placeLotMapMarker = PLACE_LOT_MAP_MARKER;
    g_modelServices.refreshOpenScreen = REFRESH_OPEN_SCREEN;
    g_modelServices.showClockFace = SHOW_LOT_CLOCK_FACE;
    g_modelServices.refreshLotBoards = REFRESH_LOT_BOARDS;
    // The save's own hook: the characters' snapshots come from the lot.
    g_fillLotSnapshots = FILL_LOT_CHARACTER_SNAPSHOTS;
}

int32_t CHECK_LANGUAGE_FILE() {
    if (FILE_EXISTS(g_languageFile)) {
        return 1;
    }
    char folders[2 * MAX_PATH + 8];
    PlatDescribeReadFolders(folders, sizeof(folders));
    // The fixed words, closing sentence included, take 75 characters, so the 96 spare bytes leave
    // room for both strings at full length.
    char text[sizeof(folders) + sizeof(g_languageFile) + 96];
    std::snprintf(text, sizeof(text), "The language file %s was not found.\nFolders tried: %s",
                  g_languageFile, folders);
    DEBUG_PRINT_LINE(text);
    // Added after the debugger line, so only the message box says that the game will exit.
    std::strncat(text, "\n\nThis game will now exit.", sizeof(text) - std::strlen(text) - 1);
    MessageBox(nullptr, text, g_app.title, MB_OK | MB_ICONERROR);
    return 0;
}

INT WIN_MAIN(HINSTANCE instance) {
    READ_WORKING_DIRECTORY();
    // The result is ignored: the game also starts when the registry cannot be written.
    STORE_INSTALL_PATH();
    if (FAILED(g_app.Startup(instance))) {
        return 0;
    }
    return g_app.MessageLoop();
}

int RUN_GAME() {
    // The lot's records and the camera vectors need no code: they are
    // constant-initialised. The application object is built here, first.
    CONSTRUCT_GAME_APP();
    CONSTRUCT_EDITOR_GLOBALS();
    INSTALL_MODEL_SERVICES();
    if (!CHECK_LANGUAGE_FILE()) {
        // Without its texts the game would show a blank window: it ends
        // before making one, with the pools and the music released.
        g_app.TearDownDirect3D();
        return 0;
    }
    return WIN_MAIN(GetModuleHandle(nullptr));
}
