// Message boxes go to a replaceable sink. The default one shows an SDL box
// over the owner (or the program's first window); where nothing can be shown
// it writes the box to the debugger output and answers at once, so a
// headless run never blocks on a box nobody can see.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win/win_internal.h"

namespace {

PlatMessageBoxSink g_sink = nullptr;
void* g_sinkUser = nullptr;

void WriteBox(const char* text, const char* caption) {
    std::string line = "MessageBox [";
    line += caption ? caption : "";
    line += "]: ";
    line += text ? text : "";
    line += "\n";
    OutputDebugString(line.c_str());
}

Uint32 IconFlags(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
        case MB_ICONWARNING: return SDL_MESSAGEBOX_WARNING;
        case MB_ICONINFORMATION:
        case MB_ICONQUESTION: return SDL_MESSAGEBOX_INFORMATION;
        default: return 0;
    }
}

int DefaultSink(HWND owner, const char* text, const char* caption, UINT type, void*) {
    if (PlatHeadless() || std::getenv("CI") != nullptr) {
        WriteBox(text, caption);
        return IDOK;
    }
    // The buttons follow the type, so a question can be answered.
    SDL_MessageBoxButtonData buttons[2];
    int buttonCount = 0;
    switch (type & 0x0F) {
        case MB_OKCANCEL:
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
            buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
            buttonCount = 2;
            break;
        case MB_YESNO:
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
            buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
            buttonCount = 2;
            break;
        default:
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                              SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                          IDOK, "OK"};
            buttonCount = 1;
            break;
    }
    HWND parent = PlatLiveWindow(owner) ? owner : PlatFirstWindow();
    SDL_MessageBoxData data{};
    data.flags = IconFlags(type);
    data.window = parent ? static_cast<SDL_Window*>(PlatGetSDLWindow(parent)) : nullptr;
    data.title = caption ? caption : "";
    data.message = text ? text : "";
    data.numbuttons = buttonCount;
    data.buttons = buttons;
    // Closing the box, or a box that cannot be shown (whose text still goes
    // to the debugger output), gives the last button: OK, Cancel or No.
    int answer = -1;
    if (SDL_ShowMessageBox(&data, &answer) != 0) {
        WriteBox(text, caption);
        answer = -1;
    }
    return answer > 0 ? answer : buttons[buttonCount - 1].buttonid;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (g_sink != nullptr) {
        return g_sink(owner, text, caption, type, g_sinkUser);
    }
    return DefaultSink(owner, text, caption, type, nullptr);
}

void PlatSetMessageBoxSink(PlatMessageBoxSink sink, void* user) {
    g_sink = sink;
    g_sinkUser = user;
}
