// A dialog drawn over the GL device's picture: Present shows it on the window
// while it is open, and the device draws as before once it has closed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/d3d/d3d8.h"
#include "platform/win/controls.h"
#include "platform/win/win32.h"

namespace {

// Puts a plain picture on a GL window with Clear and Present, then runs a modal dialog over it and
// compares pixels. DialogBoxParam does not return until the dialog has closed, so what must be
// seen while it is open is looked at from callbacks: PresentWhileOpen leaves its findings in the
// fixture's fields, and the second test's onMessage hook keeps the centre pixel in a local.
// Presented reads what the window shows, while PlatReadBackBuffer reads what the device has drawn
// and not yet presented.
constexpr UINT kWidth = 800;
constexpr UINT kHeight = 600;
constexpr D3DCOLOR kPicture = 0xFF3060C0;

// The order of the fields has to agree with the format 0x144 that DrawQuad sets, and the size is
// the stride it gives the stream.
struct ScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

// Closes the dialog on the cancel command alone. The result is TRUE for WM_INITDIALOG, which
// leaves the first focus to the dialog manager, and FALSE for other messages, which leaves them to
// the default handling.
INT_PTR CancelOnlyProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

class DialogOverlay : public ::testing::Test {
protected:
    // The hook runs before the default handling. It is static, like this procedure, because a
    // window procedure gets no fixture object to find it through.
    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (onMessage) onMessage(message, lParam);
        return DefWindowProc(window, message, wParam, lParam);
    }

    void SetUp() override {
        PlatSetDeviceBackend(PLAT_DEVICE_GL);
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.lpszClassName = "Overlay Test";
        ASSERT_NE(RegisterClass(&windowClass), 0);
        window = CreateWindow("Overlay Test", "overlay", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                              nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        d3d = Direct3DCreate8(120);
        D3DPRESENT_PARAMETERS params{};
        params.BackBufferWidth = kWidth;
        params.BackBufferHeight = kHeight;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        params.BackBufferCount = 1;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.Windowed = TRUE;
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &params,
                                    &device),
                  D3D_OK);
    }

    // The null checks let this run after a SetUp that stopped half-way. The hook is emptied before
    // the windows are shut down, since it may refer to locals of a test that has ended. The buffer
    // and its stream binding go before the device, whose count must then reach 0.
    void TearDown() override {
        PlatSetDialogScript(nullptr, nullptr);
        onMessage = nullptr;
        if (vertices) vertices->Release();
        if (device) {
            device->SetStreamSource(0, nullptr, 0);
            EXPECT_EQ(device->Release(), 0u);
        }
        if (d3d) d3d->Release();
        PlatShutdownWindows();
    }

    std::vector<uint32_t> Presented() {
        std::vector<uint32_t> pixels;
        UINT w = 0, h = 0;
        EXPECT_TRUE(PlatReadPresentedPixels(device, &pixels, &w, &h));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        // After a failed read the picture is filled up with zeros, so At can still index it and
        // the test fails on colours instead of reading past the end.
        pixels.resize(static_cast<size_t>(kWidth) * kHeight);
        return pixels;
    }

    static uint32_t At(const std::vector<uint32_t>& pixels, LONG x, LONG y) {
        // Pixels lie row after row without padding: 120, 120 is element 120 x 800 + 120 = 96120.
        // The caller keeps x and y inside the window.
        return pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
    }

    void DrawQuad(float x, float y, float w, float h, D3DCOLOR colour) {
        // Direct3D 8 puts pixel centres on whole coordinates, so the half-pixel shift makes the
        // edges fall between pixels. A quad at 100 that is 50 wide runs from 99.5 to 149.5 and
        // fills columns 100 to 149.
        const ScreenVertex q[6] = {
            {x - 0.5f, y + h - 0.5f, 0.5f, 1.0f, colour, 0, 1},
            {x - 0.5f, y - 0.5f, 0.5f, 1.0f, colour, 0, 0},
            {x + w - 0.5f, y + h - 0.5f, 0.5f, 1.0f, colour, 1, 1},
            {x + w - 0.5f, y - 0.5f, 0.5f, 1.0f, colour, 1, 0},
            {x + w - 0.5f, y + h - 0.5f, 0.5f, 1.0f, colour, 1, 1},
            {x - 0.5f, y - 0.5f, 0.5f, 1.0f, colour, 0, 0},
        };
        ASSERT_EQ(device->CreateVertexBuffer(sizeof q, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vertices),
                  D3D_OK);
        BYTE* bytes = nullptr;
        ASSERT_EQ(vertices->Lock(0, 0, &bytes, 0), D3D_OK);
        std::memcpy(bytes, q, sizeof q);
        vertices->Unlock();
        ASSERT_EQ(device->SetVertexShader(0x144), D3D_OK);
        ASSERT_EQ(device->SetStreamSource(0, vertices, sizeof(ScreenVertex)), D3D_OK);
        ASSERT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    }

    // Presents once while the dialog is open, looks at the window, cancels.
    static void PresentWhileOpen(HWND dialog, void* user) {
        DialogOverlay* test = static_cast<DialogOverlay*>(user);
        ASSERT_EQ(test->device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        const std::vector<uint32_t> shown = test->Presented();
        RECT& place = test->dialogPlace;
        ASSERT_TRUE(GetWindowRect(dialog, &place));
        // The right and bottom of a window rectangle lie just outside it, so both loops stop
        // before them. A pixel that differs from the picture adds one to the count.
        for (LONG y = place.top; y < place.bottom; ++y) {
            for (LONG x = place.left; x < place.right; ++x) {
                test->changedInside += At(shown, x, y) != kPicture;
            }
        }
        // Two points near opposite corners of the window and one four pixels left of the dialog
        // stand for the picture around it. The dialog has to stay clear of all three.
        test->outsideKept = At(shown, 5, 5) == kPicture && At(shown, kWidth - 5, kHeight - 5) == kPicture &&
                            At(shown, place.left - 4, (place.top + place.bottom) / 2) == kPicture;
        // The click sends the cancel command to CancelOnlyProc, which ends the dialog and lets
        // DialogBoxParam return to the test.
        PlatClickControl(GetDlgItem(dialog, IDCANCEL));
    }

    static inline std::function<void(UINT, LPARAM)> onMessage;
    HWND window = nullptr;
    RECT dialogPlace{};
    size_t changedInside = 0;
    bool outsideKept = false;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    IDirect3DVertexBuffer8* vertices = nullptr;
};

TEST_F(DialogOverlay, DrawsOverThePictureAndTheDeviceDrawsOnAfterIt) {
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, kPicture, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    EXPECT_EQ(At(Presented(), kWidth / 2, kHeight / 2), kPicture);

    PlatSetDialogScript(PresentWhileOpen, this);
    EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(144), window, CancelOnlyProc, 0), IDCANCEL);
    const size_t area = static_cast<size_t>(dialogPlace.right - dialogPlace.left) *
                        static_cast<size_t>(dialogPlace.bottom - dialogPlace.top);
    ASSERT_GT(area, 0u);
    // The dialog's face covers its client area; the picture around it stays.
    EXPECT_GT(changedInside, area * 9 / 10);
    EXPECT_TRUE(outsideKept);

    // The device's own drawing, after the overlay changed GL's state.
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    DrawQuad(100, 100, 50, 40, 0xFFFF0000);
    ASSERT_EQ(device->EndScene(), D3D_OK);
    std::vector<uint32_t> back;
    UINT w = 0, h = 0;
    // The back buffer is read before Present, because the discard swap effect leaves its contents
    // undefined afterwards.
    ASSERT_TRUE(PlatReadBackBuffer(device, &back, &w, &h));
    EXPECT_EQ(At(back, 120, 120), 0xFFFF0000u);
    // Columns 99 and 150 are the nearest ones outside the quad, so a picture shifted by one pixel
    // fails here.
    EXPECT_EQ(At(back, 99, 120), 0xFF00FF00u);
    EXPECT_EQ(At(back, 150, 120), 0xFF00FF00u);
    EXPECT_EQ(At(back, 400, 300), 0xFF00FF00u);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    const std::vector<uint32_t> shown = Presented();
    // The dialog is gone from the window.
    EXPECT_EQ(At(shown, 400, 300), 0xFF00FF00u);
    EXPECT_EQ(At(shown, 120, 120), 0xFFFF0000u);
}

TEST_F(DialogOverlay, TheDialogsLoopKeepsShowingThePicture) {
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, kPicture, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // No present of the test's own: the loop presents while messages keep
    // coming (one every few milliseconds for a tenth of a second).
    PlatSetDialogScript(
        [](HWND dialog, void* owner) {
            // This first message starts the chain and carries the dialog's handle in lParam. The
            // script is a lambda without captures, so the window reaches it through the user
            // pointer.
            PostMessage(static_cast<HWND>(owner), WM_USER, 0, reinterpret_cast<LPARAM>(dialog));
        },
        window);
    const DWORD start = timeGetTime();
    uint32_t centre = kPicture;
    // The locals taken by reference outlive the dialog, as DialogBoxParam returns before they go
    // out of scope.
    onMessage = [&](UINT message, LPARAM lParam) {
        if (message != WM_USER) return;
        HWND dialog = reinterpret_cast<HWND>(lParam);
        if (timeGetTime() - start < 100) {
            // The message posts itself again about every 5 ms until 100 ms have passed, some
            // twenty rounds at most. Only then is the window read and the dialog cancelled.
            Sleep(5);
            PostMessage(window, WM_USER, 0, lParam);
            return;
        }
        centre = At(Presented(), kWidth / 2, kHeight / 2);
        PlatClickControl(GetDlgItem(dialog, IDCANCEL));
    };
    EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(144), window, CancelOnlyProc, 0), IDCANCEL);
    // This holds only if the dialog covers the middle of the window.
    EXPECT_NE(centre, kPicture);
}

}  // namespace
