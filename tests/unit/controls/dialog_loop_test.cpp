// DialogBoxParam and its nested loop: WM_INITDIALOG, EndDialog's result, the
// owner disabled meanwhile, other windows' messages still dispatched, the
// dialog's keys and the mouse on the owner, quitting, and refusals.
#include <string>

#include "dialog_fixture.h"
#include "support/test_folder.h"

namespace {

// Drives the dialog's nested message loop from inside. Scripts mostly post input to the queue,
// which is handled only after the script has returned and the loop runs, so the effects are
// checked in g_onCommand or after Run(). Input goes to the owner window, and the dialog is
// expected to take it: Received() searches the window procedure's log to tell messages that got
// through from those that did not. A test that sets g_onCommand ends the dialog in it, because the
// hook replaces the default answer to OK and Cancel.
bool Received(HWND window, UINT message) {
    for (const MSG& m : g_windowMessages) {
        if (m.hwnd == window && m.message == message) return true;
    }
    return false;
}

// The centre of a control in its host's client coordinates.
POINT CentreOf(HWND dialog, HWND control) {
    RECT dialogPlace{};
    RECT place{};
    GetWindowRect(dialog, &dialogPlace);
    GetWindowRect(control, &place);
    // The control's rectangle is relative to the dialog, so the dialog's corner is added: with the
    // dialog at x 200 and a control from 10 to 90, the centre is 200 + 50 = 250.
    return {dialogPlace.left + (place.left + place.right) / 2,
            dialogPlace.top + (place.top + place.bottom) / 2};
}

void PostClick(HWND window, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    // The pointer moves to the spot before the button goes down. The button-up carries no
    // MK_LBUTTON, because the button is no longer held by then.
    PostMessage(window, WM_MOUSEMOVE, 0, where);
    PostMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessage(window, WM_LBUTTONUP, 0, where);
}

TEST_F(DialogTest, InitDialogGetsTheParamAndEndDialogsResultIsReturned) {
    HWND dialog = nullptr;
    g_script = [&](HWND d) {
        dialog = d;
        // front() on an empty vector is undefined, so the script stops here if nothing was
        // recorded.
        ASSERT_FALSE(g_dialogMessages.empty());
        const DialogMessage& init = g_dialogMessages.front();
        EXPECT_EQ(init.message, static_cast<UINT>(WM_INITDIALOG));
        EXPECT_EQ(init.lParam, 0x5EED);
        // The first tab stop is offered, and takes the focus on TRUE.
        EXPECT_EQ(init.wParam, reinterpret_cast<WPARAM>(GetDlgItem(d, 1002)));
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 1002));
        EXPECT_FALSE(IsWindowEnabled(owner));
        // 77 is neither IDOK nor IDCANCEL, so Run() can return it only if EndDialog's value is
        // passed through.
        EXPECT_TRUE(EndDialog(d, 77));
    };
    // Gives the owner the focus beforehand, so that its return after the dialog can be checked.
    SetFocus(owner);
    EXPECT_EQ(Run(0x5EED), 77);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(GetDlgItem(dialog, IDOK), nullptr);
    EXPECT_EQ(GetFocus(), owner);
    // EndDialog knows only dialogs.
    EXPECT_FALSE(EndDialog(owner, 1));
}

TEST_F(DialogTest, NestedLoopDispatchesOtherWindowsMessages) {
    // Created before anything is posted, since MakeWindow empties the queue and the log.
    HWND other = MakeWindow();
    HWND dialog = nullptr;
    g_script = [&](HWND d) {
        dialog = d;
        // Posted first, so the owner's message is dispatched before the other window's message
        // leads to the click that ends the dialog.
        PostMessage(owner, WM_USER, 1, 0);
        PostMessage(other, WM_USER + 1, 2, 0);
    };
    // The other window's message arrives through the dialog's loop and the
    // user clicks OK from there.
    g_onWindowMessage = [&](HWND window, UINT message) {
        if (window == other && message == WM_USER + 1) {
            // This click is the only thing that ends the dialog. A loop that served the dialog's
            // messages alone would never return from Run().
            EXPECT_TRUE(PlatClickControl(GetDlgItem(dialog, IDOK)));
        }
    };
    EXPECT_EQ(Run(), IDOK);
    // A disabled owner still gets what is not input.
    EXPECT_TRUE(Received(owner, WM_USER));
    EXPECT_TRUE(Received(other, WM_USER + 1));
}

TEST_F(DialogTest, KeysOnTheOwnerGoToTheDialog) {
    struct Case {
        std::vector<int> keys;
        INT_PTR result;
        int focusedAtEnd;  // the control with the focus when the dialog ended
    };
    // Two Tabs lead from 1002 over 1000 to 1016. In the last row Space only checks the radio
    // button; the Return that gives IDOK is posted by the hook.
    const Case cases[] = {
        {{VK_ESCAPE}, IDCANCEL, 1002},
        {{VK_RETURN}, IDOK, 1002},  // the default push button
        {{VK_TAB, VK_TAB, VK_ESCAPE}, IDCANCEL, 1016},
        {{VK_TAB, VK_TAB, VK_SPACE}, IDOK, 1016},  // Space clicks the radio button
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so both logs are emptied to keep an earlier run out of the
        // later checks.
        g_dialogMessages.clear();
        g_windowMessages.clear();
        int focused = 0;
        g_script = [&](HWND) {
            for (int key : c.keys) PostMessage(owner, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
        };
        g_onCommand = [&](HWND dialog, WORD id, WORD) {
            if (id == 1016) {
                EXPECT_EQ(IsDlgButtonChecked(dialog, 1016), BST_CHECKED);
                // A radio button's click does not end the dialog, so the hook queues a Return,
                // whose command comes back here with IDOK.
                PostMessage(owner, WM_KEYDOWN, VK_RETURN, 0);
                return;
            }
            // The focus has to be read before EndDialog, while the controls still exist.
            for (int candidate : {1002, 1000, 1016, 1003, 1004, IDOK, IDCANCEL}) {
                if (GetDlgItem(dialog, candidate) == GetFocus()) focused = candidate;
            }
            EndDialog(dialog, id);
        };
        EXPECT_EQ(Run(), c.result) << c.keys.size();
        EXPECT_EQ(focused, c.focusedAtEnd) << c.keys.size();
        // None of the keys reached the owner's procedure.
        EXPECT_FALSE(Received(owner, WM_KEYDOWN));
    }
}

TEST_F(DialogTest, ArrowKeysStepAClosedList) {
    g_script = [&](HWND dialog) {
        for (const char* name : {"one", "two"}) {
            SendDlgItemMessage(dialog, 1002, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        // From item 0, one Down key gives item 1, which the hook checks.
        SendDlgItemMessage(dialog, 1002, CB_SETCURSEL, 0, 0);
        g_dialogMessages.clear();
        PostMessage(owner, WM_KEYDOWN, VK_DOWN, 0);
    };
    g_onCommand = [](HWND dialog, WORD id, WORD code) {
        if (id == 1002 && code == CBN_SELCHANGE) {
            EXPECT_EQ(SendDlgItemMessage(dialog, 1002, CB_GETCURSEL, 0, 0), 1);
            EndDialog(dialog, IDOK);
        }
    };
    EXPECT_EQ(Run(), IDOK);
    // The list never opens, so CBN_DROPDOWN and CBN_CLOSEUP are absent, unlike in a pick with the
    // mouse.
    const std::vector<std::pair<WORD, WORD>> expected = {{1002, CBN_SELENDOK},
                                                         {1002, CBN_SELCHANGE}};
    EXPECT_EQ(Commands(), expected);
}

TEST_F(DialogTest, ClosingTheOwnerOrTheDialogCancels) {
    for (bool closeOwner : {true, false}) {
        g_dialogMessages.clear();
        g_script = [&](HWND dialog) {
            // A close request for the disabled owner comes through the queue.
            if (closeOwner) {
                PostMessage(owner, WM_CLOSE, 0, 0);
            } else {
                SendMessage(dialog, WM_CLOSE, 0, 0);
            }
        };
        EXPECT_EQ(Run(), IDCANCEL);
        // The default answer to WM_CLOSE destroys a window, so the owner's survival shows that the
        // dialog took the request. The second pass needs the same owner again.
        EXPECT_TRUE(IsWindow(owner));
        // Either way of closing arrives as a press of Cancel, so a procedure that handles IDCANCEL
        // covers both.
        const std::vector<std::pair<WORD, WORD>> expected = {{IDCANCEL, BN_CLICKED}};
        EXPECT_EQ(Commands(), expected);
    }
}

TEST_F(DialogTest, MouseClicksOnTheOwnerReachTheControls) {
    g_script = [&](HWND dialog) {
        PostClick(owner, CentreOf(dialog, GetDlgItem(dialog, 1018)));
        PostClick(owner, CentreOf(dialog, GetDlgItem(dialog, IDOK)));
    };
    g_onCommand = [](HWND dialog, WORD id, WORD) {
        if (id == IDOK) {
            // The clicks are handled in the order posted, so the radio button is already checked
            // when OK's command arrives.
            EXPECT_EQ(IsDlgButtonChecked(dialog, 1018), BST_CHECKED);
            EndDialog(dialog, IDOK);
        }
    };
    EXPECT_EQ(Run(), IDOK);
    const std::vector<std::pair<WORD, WORD>> expected = {{1018, BN_CLICKED}, {IDOK, BN_CLICKED}};
    EXPECT_EQ(Commands(), expected);
    EXPECT_FALSE(Received(owner, WM_LBUTTONDOWN));
}

TEST_F(DialogTest, MousePicksFromAnOpenList) {
    g_script = [&](HWND dialog) {
        for (const char* name : {"first", "second"}) {
            SendDlgItemMessage(dialog, 1000, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        HWND list = GetDlgItem(dialog, 1000);
        const POINT closed = CentreOf(dialog, list);
        PostClick(owner, closed);
        // The open list's second line, below the closed list.
        RECT place{};
        // The first click is only queued so far, so this is still the rectangle of the closed
        // list.
        GetWindowRect(list, &place);
        // Half the height leads from the centre to the closed list's bottom edge; another 8 + 16 +
        // 8 = 32 pixels reach the second line, item 1.
        PostClick(owner, {closed.x, closed.y + (place.bottom - place.top) / 2 + 8 + 16 + 8});
    };
    g_onCommand = [](HWND dialog, WORD id, WORD code) {
        // CBN_SELCHANGE is the last of the four notifications; ending on an earlier one would cut
        // the sequence short.
        if (id == 1000 && code == CBN_SELCHANGE) EndDialog(dialog, IDOK);
    };
    EXPECT_EQ(Run(), IDOK);
    const std::vector<std::pair<WORD, WORD>> expected = {
        {1000, CBN_DROPDOWN}, {1000, CBN_SELENDOK}, {1000, CBN_CLOSEUP}, {1000, CBN_SELCHANGE}};
    EXPECT_EQ(Commands(), expected);
    ASSERT_EQ(CommandMessages().size(), 4u);
    EXPECT_EQ(CommandMessages()[1].selection, 1);
}

TEST_F(DialogTest, QuitEndsTheDialogAndStaysForTheOuterLoop) {
    g_script = [](HWND) { PostQuitMessage(3); };
    // Nobody calls EndDialog, so the result is 0, which differs from the -1 of a dialog that could
    // not be opened.
    EXPECT_EQ(Run(), 0);
    MSG msg;
    // The nested loop has to leave WM_QUIT in the queue with its exit code of 3. If it swallowed
    // the message, the program's outer loop would never learn that it should stop.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DialogTest, OwnerDestroyedWhileOpenEndsTheDialog) {
    HWND dialog = nullptr;
    g_script = [&](HWND d) {
        dialog = d;
        // Destroying the owner takes the dialog with it, and Run() has to return although no
        // result was ever set.
        DestroyWindow(owner);
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(DialogTest, UnknownTemplateIsRefused) {
    {
        DebugCapture debug;
        EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(999), owner, RecordingDialogProc, 0), -1);
        EXPECT_NE(debug.text().find("no dialog resource 999"), std::string::npos) << debug.text();
    }
    // The refusal comes before the procedure is called, and the owner must not be left disabled
    // with no dialog to enable it again.
    EXPECT_TRUE(g_dialogMessages.empty());
    EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
