// What is drawn over a device's picture (the platform's dialogs): one overlay
// per window, drawn by the GL device presenting into that window, and the GL
// devices by window, so a suspended picture can be presented again.
#include "platform/d3d/d3d8_gl.h"

namespace {

struct WindowBackend {
    HWND window;
    PlatGLBackend* backend;
};

struct Overlay {
    HWND window;
    PlatPresentOverlay callbacks;
    PlatGLBackend* drawnOn;  // the device whose context holds what draw made, or null
};

std::vector<WindowBackend> g_backends;
std::vector<Overlay> g_overlays;

HWND WindowOf(const PlatGLBackend* backend) {
    for (const WindowBackend& entry : g_backends) {
        if (entry.backend == backend) return entry.window;
    }
    return nullptr;
}

Overlay* FindOverlay(HWND window) {
    for (Overlay& overlay : g_overlays) {
        if (overlay.window == window) return &overlay;
    }
    return nullptr;
}

// Lets the overlay free what it made in the context it drew in. With that
// window gone no context is current, so its GL calls do nothing.
void Release(Overlay* overlay) {
    PlatGLBackend* backend = overlay->drawnOn;
    if (!backend) return;
    overlay->drawnOn = nullptr;
    HWND window = WindowOf(backend);
    if (window && PlatGetSDLWindow(window)) {
        backend->MakeCurrent();
    } else {
        SDL_GL_MakeCurrent(nullptr, nullptr);
    }
    if (overlay->callbacks.release) overlay->callbacks.release(overlay->callbacks.user);
}

}  // namespace

void PlatGLAddWindowBackend(HWND window, PlatGLBackend* backend) {
    g_backends.push_back({window, backend});
}

void PlatGLRemoveWindowBackend(PlatGLBackend* backend) {
    for (Overlay& overlay : g_overlays) {
        if (overlay.drawnOn == backend) Release(&overlay);
    }
    std::erase_if(g_backends, [backend](const WindowBackend& entry) { return entry.backend == backend; });
}

void PlatGLDrawOverlay(PlatGLBackend* backend, int drawableWidth, int drawableHeight) {
    Overlay* overlay = FindOverlay(WindowOf(backend));
    if (!overlay || !overlay->callbacks.draw) return;
    if (overlay->drawnOn != backend) {
        // Another device on the same window drew it last.
        Release(overlay);
        backend->MakeCurrent();
        overlay->drawnOn = backend;
    }
    overlay->callbacks.draw(overlay->callbacks.user, drawableWidth, drawableHeight);
}

void PlatSetPresentOverlay(HWND window, const PlatPresentOverlay* overlay) {
    if (Overlay* old = FindOverlay(window)) {
        Overlay gone = *old;
        std::erase_if(g_overlays, [window](const Overlay& entry) { return entry.window == window; });
        Release(&gone);
    }
    if (overlay) g_overlays.push_back({window, *overlay, nullptr});
}

bool PlatPresentAgain(HWND window) {
    for (auto it = g_backends.rbegin(); it != g_backends.rend(); ++it) {
        if (it->window == window) return SUCCEEDED(it->backend->Present());
    }
    return false;
}
