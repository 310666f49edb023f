// The control model inside a running dialog: drop-down lists with item data
// and their notifications, radio groups, enabled states and the focus, texts,
// and the controls of template 144.
#include <cstring>
#include <string>

#include "dialog_fixture.h"

namespace {

// Turns the dialog's state and its message log into checks. Each test stores a lambda in g_script,
// and Run() opens the modal dialog, which calls that lambda with its handle; checks inside the
// lambda see live controls, while checks after Run() work on what was recorded. The script has to
// bring about the end of the dialog itself, through EndDialog or a click on OK, because Run()
// returns only after that. Comparing the whole of Commands() tests the order of the notifications
// and also shows that refused or programmatic actions sent none.
std::string Text(HWND window) {
    char text[128];
    GetWindowText(window, text, sizeof text);
    return text;
}

// The buffer starts as an empty string, so a failed GetClassName gives "" instead of uninitialised
// bytes.
std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

TEST_F(DialogTest, DropDownListKeepsItemsDataAndSelection) {
    g_script = [](HWND dialog) {
        HWND list = GetDlgItem(dialog, 1002);
        ASSERT_NE(list, nullptr);
        // An empty list has no selection, which is CB_ERR (-1) and so differs from index 0, the
        // first item.
        EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), CB_ERR);
        // Insertion order: the dialog's lists are not sorted.
        const char* names[] = {"beta", "alpha", "gamma"};
        // CB_ADDSTRING returns the new item's index. "alpha" is added second and has to return 1;
        // a sorting list would put it before "beta" and return 0.
        for (LRESULT i = 0; i < 3; ++i) {
            EXPECT_EQ(SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i])), i);
            // Data of 100 + i cannot be mistaken for an index: item 1 carries 101.
            EXPECT_EQ(SendDlgItemMessage(dialog, 1002, CB_SETITEMDATA, i, 100 + i), CB_OKAY);
        }
        struct Case {
            UINT message;
            WPARAM wParam;
            LPARAM lParam;
            LRESULT result;
        };
        // The rows run in order on one list, so later rows depend on earlier ones. Selecting 7
        // fails and also drops the selection of item 2, which the following CB_GETCURSEL shows.
        // Item 1 is then selected so that -1 has something to clear; clearing returns CB_ERR
        // although it worked.
        const Case cases[] = {
            {CB_GETCOUNT, 0, 0, 3},
            {CB_GETITEMDATA, 1, 0, 101},
            {CB_GETITEMDATA, 3, 0, CB_ERR},
            {CB_SETITEMDATA, 5, 7, CB_ERR},
            {CB_GETLBTEXTLEN, 2, 0, 5},
            {CB_GETLBTEXTLEN, 3, 0, CB_ERR},
            {CB_SETCURSEL, 2, 0, 2},
            {CB_GETCURSEL, 0, 0, 2},
            {CB_SETCURSEL, 7, 0, CB_ERR},
            {CB_GETCURSEL, 0, 0, CB_ERR},
            {CB_SETCURSEL, 1, 0, 1},
            {CB_SETCURSEL, static_cast<WPARAM>(-1), 0, CB_ERR},
            {CB_GETCURSEL, 0, 0, CB_ERR},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(SendMessage(list, c.message, c.wParam, c.lParam), c.result)
                << "message 0x" << std::hex << c.message << " wParam " << c.wParam;
        }
        char text[16] = "";
        // The result is the length without the terminator: 5 for "alpha", which takes 6 bytes of
        // the buffer.
        EXPECT_EQ(SendMessage(list, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
        EXPECT_STREQ(text, "alpha");
        // A drop-down list's text is its selected item's.
        SendMessage(list, CB_SETCURSEL, 0, 0);
        EXPECT_EQ(Text(list), "beta");
        // Resetting drops the items and the selection together, and with them the text, which was
        // "beta" until now.
        EXPECT_EQ(SendMessage(list, CB_RESETCONTENT, 0, 0), CB_OKAY);
        EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(Text(list), "");
        EndDialog(dialog, IDCANCEL);
    };
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DialogTest, PickSendsTheNotificationsOfAUsersPick) {
    // Kept outside the script so that the lParam of the recorded messages can be compared with it
    // after Run(). By then it serves only as a value, since the dialog is closed.
    HWND list = nullptr;
    g_script = [&list](HWND dialog) {
        list = GetDlgItem(dialog, 1000);
        for (const char* name : {"HAL", "REF", "third"}) {
            SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
        // Starting at item 0 makes the pick of item 2 a real change of selection.
        SendMessage(list, CB_SETCURSEL, 0, 0);
        // Drops what opening and filling the dialog recorded, so that the log holds the pick
        // alone.
        g_dialogMessages.clear();
        EXPECT_TRUE(PlatPickComboItem(list, 2));
        EXPECT_EQ(GetFocus(), list);
        // Refused: outside the list, or a disabled list; nothing is sent.
        EXPECT_FALSE(PlatPickComboItem(list, 3));
        // Index 1 is valid, so the refusal that follows can only come from the disabled state.
        // Item 2 stays selected through both refusals.
        EnableWindow(list, FALSE);
        EXPECT_FALSE(PlatPickComboItem(list, 1));
        EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 2);
        EndDialog(dialog, IDOK);
    };
    EXPECT_EQ(Run(), IDOK);
    const std::vector<std::pair<WORD, WORD>> expected = {
        {1000, CBN_DROPDOWN}, {1000, CBN_SELENDOK}, {1000, CBN_CLOSEUP}, {1000, CBN_SELCHANGE}};
    // Exactly four pairs: a notification from either refused pick would make the log longer.
    EXPECT_EQ(Commands(), expected);
    const std::vector<DialogMessage> commands = CommandMessages();
    // Stops the test before commands[1] is read from a log that is too short.
    ASSERT_EQ(commands.size(), 4u);
    // The selection has changed by the time CBN_SELENDOK arrives.
    EXPECT_EQ(commands[1].selection, 2);
    for (const DialogMessage& m : commands) {
        EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(list));
    }
}

TEST_F(DialogTest, CheckingARadioButtonClearsTheOthersOfItsGroup) {
    g_script = [](HWND dialog) {
        // The order of the radio buttons in the template, and the order in which checks() reports
        // them: {0, 0, 1} means that 1017 is checked.
        const int radios[] = {1016, 1018, 1017};
        auto checks = [&] {
            std::vector<UINT> state;
            for (int id : radios) state.push_back(IsDlgButtonChecked(dialog, id));
            return state;
        };
        EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 0}));
        EXPECT_TRUE(CheckDlgButton(dialog, 1016, BST_CHECKED));
        EXPECT_EQ(checks(), (std::vector<UINT>{1, 0, 0}));
        // A click clears 1016 as it checks 1017. The CheckDlgButton call after it shows that a
        // check set from code clears the group in the same way.
        EXPECT_TRUE(PlatClickControl(GetDlgItem(dialog, 1017)));
        EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 1}));
        CheckDlgButton(dialog, 1018, BST_CHECKED);
        EXPECT_EQ(checks(), (std::vector<UINT>{0, 1, 0}));
        // Unchecking does not hand the check to another button, so a group may end up with none
        // checked.
        CheckDlgButton(dialog, 1018, BST_UNCHECKED);
        EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 0}));
        // Labels, group boxes and push buttons have no check; labels take no clicks.
        EXPECT_FALSE(CheckDlgButton(dialog, 4242, BST_CHECKED));
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDOK), BST_UNCHECKED);
        EXPECT_FALSE(PlatClickControl(GetDlgItem(dialog, IDC_STATIC)));
        EndDialog(dialog, IDCANCEL);
    };
    Run();
    // Only the click on 1017 notifies the dialog; the CheckDlgButton calls on 1016 and 1018 leave
    // no WM_COMMAND.
    const std::vector<std::pair<WORD, WORD>> expected = {{1017, BN_CLICKED}};
    EXPECT_EQ(Commands(), expected);
}

TEST_F(DialogTest, DisabledControlsTakeNoClicksAndLoseTheFocus) {
    g_script = [](HWND dialog) {
        HWND ok = GetDlgItem(dialog, IDOK);
        // This is the radio button 1016, not a top-level window.
        HWND window = GetDlgItem(dialog, 1016);
        EXPECT_TRUE(IsWindowEnabled(ok));
        EXPECT_FALSE(EnableWindow(ok, FALSE));  // it was enabled
        EXPECT_TRUE(EnableWindow(ok, FALSE));   // it was disabled
        EXPECT_FALSE(IsWindowEnabled(ok));
        EXPECT_FALSE(PlatClickControl(ok));
        // The second way to click has to be ignored too. A BN_CLICKED from OK would make
        // RecordingDialogProc end the dialog and add a second pair to the log.
        SendMessage(ok, BM_CLICK, 0, 0);
        // The control needs the focus first, so that disabling it has something to take away. The
        // focus then goes to no window instead of moving on to the next control.
        SetFocus(window);
        EnableWindow(window, FALSE);
        EXPECT_EQ(GetFocus(), nullptr);
        EXPECT_FALSE(PlatClickControl(window));
        EXPECT_EQ(IsDlgButtonChecked(dialog, 1016), BST_UNCHECKED);
        EXPECT_TRUE(EnableWindow(ok, TRUE));
        // No EndDialog is needed: this click reaches the procedure's default answer, which ends
        // the dialog with IDOK.
        EXPECT_TRUE(PlatClickControl(ok));
    };
    EXPECT_EQ(Run(), IDOK);
    const std::vector<std::pair<WORD, WORD>> expected = {{IDOK, BN_CLICKED}};
    EXPECT_EQ(Commands(), expected);
}

TEST_F(DialogTest, WindowTextsOfWindowsAndControls) {
    EXPECT_EQ(Text(owner), "Rostavell");
    EXPECT_TRUE(SetWindowText(owner, "Main"));
    EXPECT_EQ(Text(owner), "Main");
    g_script = [](HWND dialog) {
        EXPECT_EQ(Text(dialog), "Select Device");
        HWND ok = GetDlgItem(dialog, IDOK);
        EXPECT_TRUE(SetWindowText(ok, "Accept"));
        EXPECT_EQ(Text(ok), "Accept");
        // Four bytes hold three characters and the terminator, so "Accept" is cut to "Acc" and the
        // call returns 3, the count copied.
        char shortBuffer[4];
        EXPECT_EQ(GetWindowText(ok, shortBuffer, sizeof shortBuffer), 3);
        EXPECT_STREQ(shortBuffer, "Acc");
        EndDialog(dialog, IDCANCEL);
    };
    Run();
    // A window that is gone has no text.
    char text[8] = "x";
    // The address of a local array stands in for a handle that names no window. The buffer starts
    // as "x", so finding it empty proves that the call wrote to it even though it failed.
    EXPECT_EQ(GetWindowText(reinterpret_cast<HWND>(&text), text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(DialogTest, SelectDeviceTemplateHasItsControls) {
    struct Expected {
        int id;
        const char* className;
        const char* text;
        DWORD type;   // BS_* for buttons, CBS_* for lists
        DWORD flags;  // WS_GROUP, WS_TABSTOP
    };
    // WS_GROUP on 1016 opens the radio group, 1018 and 1017 continue it by lacking the flag, and
    // WS_GROUP on 1003 closes it. Moving a flag changes which buttons clear one another.
    const Expected controls[] = {
        {1002, "ComboBox", "", CBS_DROPDOWNLIST, WS_TABSTOP},
        {1000, "ComboBox", "", CBS_DROPDOWNLIST, WS_TABSTOP},
        {1016, "Button", "Use desktop &window", BS_AUTORADIOBUTTON, WS_GROUP | WS_TABSTOP},
        {1018, "Button", "&Fullscreen mode", BS_AUTORADIOBUTTON, 0},
        {1017, "Button", "Fullscreen &stereo", BS_AUTORADIOBUTTON, 0},
        {1003, "ComboBox", "", CBS_DROPDOWNLIST, WS_GROUP | WS_TABSTOP},
        {1004, "ComboBox", "", CBS_DROPDOWNLIST, WS_TABSTOP},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON, WS_TABSTOP},
        {IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON, WS_TABSTOP},
    };
    g_script = [&controls](HWND dialog) {
        // "#32770" is the class name Windows gives its dialog boxes.
        EXPECT_EQ(ClassOf(dialog), "#32770");
        EXPECT_EQ(Text(dialog), "Select Device");
        RECT dialogClient{};
        // A client rectangle starts at (0, 0), so its right and bottom are the limits for the
        // controls checked below.
        ASSERT_TRUE(GetClientRect(dialog, &dialogClient));
        for (const Expected& e : controls) {
            HWND control = GetDlgItem(dialog, e.id);
            ASSERT_NE(control, nullptr) << e.id;
            EXPECT_EQ(ClassOf(control), e.className) << e.id;
            EXPECT_EQ(Text(control), e.text) << e.id;
            const DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
            // The low four bits hold the kind for both classes, for example 9 for
            // BS_AUTORADIOBUTTON and 3 for CBS_DROPDOWNLIST.
            EXPECT_EQ(style & 0x0F, e.type) << e.id;
            EXPECT_EQ(style & (WS_GROUP | WS_TABSTOP), e.flags) << e.id;
            EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE) << e.id;
            EXPECT_TRUE(IsWindowEnabled(control)) << e.id;
            // Inside the dialog's client area (a control's window rectangle is
            // its place in the dialog; a closed list is one line high).
            RECT place{};
            ASSERT_TRUE(GetWindowRect(control, &place));
            EXPECT_GE(place.left, 0);
            EXPECT_GE(place.top, 0);
            EXPECT_LE(place.right, dialogClient.right) << e.id;
            EXPECT_LE(place.bottom, dialogClient.bottom) << e.id;
        }
        // The two frames and two labels carry no id anyone asks for.
        EXPECT_EQ(Text(GetDlgItem(dialog, IDC_STATIC)), "Rendering device");
        EndDialog(dialog, IDCANCEL);
    };
    Run();
}

}  // namespace
