// The program's entry: builds the application object, fills the model's
// service table and runs what WinMain does. main.cpp calls RUN_GAME; the
// smoke test calls it too.
#pragma once

#include <cstdint>

#include "platform/win/win32.h"

// The whole program: 0 when start-up failed, else the message loop's result.
int RUN_GAME();

// Points the model's service table at the engine's functions.
void INSTALL_MODEL_SERVICES();

// 1 when the language file the application object loaded exists; else 0,
// after a message box and a debugger line naming the folders tried.
int32_t CHECK_LANGUAGE_FILE();

// The entry point's work on a built g_app: records the working folder,
// stores it in the registry, starts up and runs the loop.
INT WIN_MAIN(HINSTANCE instance);

// g_workingDirectory from the current folder, a trailing backslash removed;
// empty, with a debugger line, when the folder cannot be read or does not fit.
void READ_WORKING_DIRECTORY();
