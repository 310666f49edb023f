// The program: for now it opens the game window and runs its message loop
// until the window is closed (close button or Alt+X).
#include "platform/win/win32.h"

namespace {

constexpr DWORD kWindowStyle = 0x90C20000;  // pop-up, visible, caption, minimise box
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;
constexpr WORD kCommandQuit = 40006;
constexpr WORD kAcceleratorTable = 113;
constexpr WORD kProgramIcon = 101;

LRESULT MAIN_WINDOW_PROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == kCommandQuit) {
                SendMessage(window, WM_CLOSE, 0, 0);
                return 0;
            }
            break;
        case WM_CLOSE:
            DestroyWindow(window);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void CENTRE_ON_DESKTOP(HWND window) {
    RECT desktop;
    RECT rect;
    GetWindowRect(GetDesktopWindow(), &desktop);
    GetWindowRect(window, &rect);
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    SetWindowPos(window, HWND_TOP, (desktop.right - desktop.left - width) / 2,
                 (desktop.bottom - desktop.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

int main() {
    HINSTANCE instance = GetModuleHandle(nullptr);
    WNDCLASS windowClass = {};
    windowClass.lpfnWndProc = MAIN_WINDOW_PROC;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIcon(instance, MAKEINTRESOURCE(kProgramIcon));
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "D3D Window";
    RegisterClass(&windowClass);

    RECT rect = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&rect, kWindowStyle, FALSE, 0);
    HWND window = CreateWindow("D3D Window", "Rostavell", kWindowStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, rect.right - rect.left, rect.bottom - rect.top,
                               nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        PlatShutdownWindows();
        return 1;
    }
    CENTRE_ON_DESKTOP(window);

    HACCEL accelerators = LoadAccelerators(instance, MAKEINTRESOURCE(kAcceleratorTable));
    MSG msg = {};
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        if (!TranslateAccelerator(window, accelerators, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    PlatShutdownWindows();
    return static_cast<int>(msg.wParam);
}
