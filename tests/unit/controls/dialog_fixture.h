// An owner window on SDL's dummy driver (no GL) and a recording dialog
// procedure run by DialogBoxParam on template 144, with a script that acts as
// the user once the dialog is up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/win32.h"

// Records what a modal dialog and its owner's window procedure receive, and lets a test act while
// the dialog is open. SetUp registers the window class, creates the owner and installs RunScript;
// Run() then blocks in the dialog, whose procedure logs each message before answering it. The logs
// and hooks are globals because the window procedures are plain functions that know no test
// object, so TearDown has to empty them between tests. The selection is stored on arrival, as it
// may have changed by the time a test looks.
struct DialogMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT selection;  // of the notifying drop-down list, when the message came
};

inline std::vector<DialogMessage> g_dialogMessages;
inline std::vector<MSG> g_windowMessages;
inline std::function<void(HWND)> g_script;
// Answers a WM_COMMAND; by default IDOK and IDCANCEL end the dialog with their id.
inline std::function<void(HWND, WORD id, WORD code)> g_onCommand;
// Called after the message is logged. It can only watch or act, since DefWindowProc still gives
// the answer.
inline std::function<void(HWND, UINT)> g_onWindowMessage;

inline INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT selection = CB_ERR;
    // For a control's notification lParam is the control's handle; with zero there is nobody to
    // ask, and the selection stays CB_ERR.
    if (message == WM_COMMAND && lParam != 0) {
        selection = SendMessage(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0);
    }
    g_dialogMessages.push_back({message, wParam, lParam, selection});
    switch (message) {
        case WM_INITDIALOG:
            // TRUE lets the dialog give the focus to the control offered in wParam.
            return TRUE;
        case WM_COMMAND:
            // A hook replaces the default answer entirely, so a test that sets one has to end the
            // dialog itself, even for OK and Cancel.
            if (g_onCommand) {
                g_onCommand(dialog, LOWORD(wParam), HIWORD(wParam));
            } else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
            }
            return TRUE;
        default:
            // FALSE leaves the message to the dialog's own default handling.
            return FALSE;
    }
}

inline LRESULT RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_windowMessages.push_back({window, message, wParam, lParam, 0, {}});
    if (g_onWindowMessage) {
        g_onWindowMessage(window, message);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

inline void RunScript(HWND dialog, void*) {
    if (g_script) {
        g_script(dialog);
    }
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the first window is created, so that SDL starts without a real
        // display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WNDCLASS windowClass = {};
        windowClass.lpfnWndProc = RecordingWindowProc;
        windowClass.lpszClassName = "Dialog Test";
        ASSERT_NE(RegisterClass(&windowClass), 0);
        owner = MakeWindow();
        PlatSetDialogScript(RunScript, nullptr);
    }

    void TearDown() override {
        PlatSetDialogScript(nullptr, nullptr);
        PlatShutdownWindows();
        // Cleared after the shutdown, so that nothing recorded while the windows close reaches the
        // next test.
        g_dialogMessages.clear();
        g_windowMessages.clear();
        // Scripts and hooks often capture a test's locals by reference, and those are gone once
        // its body has returned.
        g_script = nullptr;
        g_onCommand = nullptr;
        g_onWindowMessage = nullptr;
    }

    static HWND MakeWindow() {
        HWND window = CreateWindow("Dialog Test", "Rostavell", WS_POPUP | WS_VISIBLE, 0, 0, 800,
                                   600, nullptr, nullptr, nullptr, nullptr);
        // EXPECT, because ASSERT works only in functions that return void.
        EXPECT_NE(window, nullptr);
        MSG msg;
        // Discards what creating the window queued, undispatched. This empties the thread's whole
        // queue, and the log is cleared next, so call MakeWindow before posting anything a test
        // relies on.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        g_windowMessages.clear();
        return window;
    }

    INT_PTR Run(LPARAM param = 0) {
        return DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(144), owner,
                              RecordingDialogProc, param);
    }

    static std::vector<DialogMessage> CommandMessages() {
        std::vector<DialogMessage> commands;
        for (const DialogMessage& m : g_dialogMessages) {
            if (m.message == WM_COMMAND) {
                commands.push_back(m);
            }
        }
        return commands;
    }

    // The WM_COMMANDs the procedure received, as (id, code) pairs.
    static std::vector<std::pair<WORD, WORD>> Commands() {
        std::vector<std::pair<WORD, WORD>> commands;
        for (const DialogMessage& m : CommandMessages()) {
            commands.emplace_back(LOWORD(m.wParam), HIWORD(m.wParam));
        }
        return commands;
    }

    HWND owner = nullptr;
};
