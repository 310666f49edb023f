// The one message queue all windows feed, and the calls that read it.
//
// SDL's events are turned into messages whenever the queue is read. The loop
// thread does all of that; PostMessage and PostQuitMessage may also be called
// from other threads (timers, the mixer), which wakes a waiting GetMessage.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/win/win_internal.h"

namespace {

std::mutex g_queueLock;
std::condition_variable g_queueChanged;
std::deque<PlatQueuedMessage> g_queue;
uint64_t g_postCount = 0;  // grows with every post, for waiters without SDL
bool g_quitPending = false;
int g_quitCode = 0;
// The thread last seen reading the queue; posts from any other thread wake it.
std::atomic<std::thread::id> g_readerThread;
// An SDL event type that only wakes SDL_WaitEvent; 0 while video is stopped.
Uint32 g_wakeEvent = 0;

bool Matches(const MSG& msg, HWND window, UINT first, UINT last) {
    if (window != nullptr && msg.hwnd != window) {
        return false;
    }
    if (first == 0 && last == 0) {
        return true;
    }
    return msg.message >= first && msg.message <= last;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = timeGetTime();
    msg.pt = PlatTrackedCursor();
    return msg;
}

// Called with the lock held.
void PushLocked(const PlatQueuedMessage& entry) {
    // Paint requests for a window already waiting to paint fold into one.
    if (entry.msg.message == WM_PAINT) {
        for (const PlatQueuedMessage& queued : g_queue) {
            if (queued.msg.message == WM_PAINT && queued.msg.hwnd == entry.msg.hwnd) {
                return;
            }
        }
    }
    g_queue.push_back(entry);
    ++g_postCount;
}

void WakeReader() {
    if (std::this_thread::get_id() == g_readerThread.load()) {
        return;
    }
    g_queueChanged.notify_all();
    Uint32 wake;
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        wake = g_wakeEvent;
    }
    if (wake != 0) {
        SDL_Event event{};
        event.type = wake;
        SDL_PushEvent(&event);
    }
}

void QueueEvent(const SDL_Event& event) {
    if (g_wakeEvent != 0 && event.type == g_wakeEvent) {
        return;
    }
    std::vector<PlatQueuedMessage> messages;
    PlatTranslateEvent(event, &messages);
    for (const PlatQueuedMessage& entry : messages) {
        PlatEnqueue(entry);
    }
}

// Moves SDL's pending events into the queue, one at a time.
void PumpEvents() {
    if (!PlatVideoStarted()) {
        return;
    }
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        QueueEvent(event);
    }
}

// Blocks until SDL has an event (input, or the wake event of a post from
// another thread) and queues it.
void WaitForEvent() {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 1) {
        QueueEvent(event);
    }
}

}  // namespace

// ---- For the rest of the layer ------------------------------------------------------

void PlatEnqueue(const PlatQueuedMessage& entry) {
    PlatQueuedMessage stamped = entry;
    stamped.msg.time = timeGetTime();
    stamped.msg.pt = PlatTrackedCursor();
    std::lock_guard<std::mutex> lock(g_queueLock);
    PushLocked(stamped);
}

void PlatPurgeWindowMessages(HWND window) {
    std::vector<PlatKeyOp> keyOps;
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        for (auto it = g_queue.begin(); it != g_queue.end();) {
            if (it->msg.hwnd == window) {
                keyOps.push_back(it->keyOp);
                it = g_queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const PlatKeyOp& op : keyOps) {
        PlatApplyKeyOp(op);
    }
}

void PlatQueueVideoStarted() {
    const Uint32 wake = SDL_RegisterEvents(1);
    std::lock_guard<std::mutex> lock(g_queueLock);
    g_wakeEvent = wake == static_cast<Uint32>(-1) ? 0 : wake;
}

void PlatQueueVideoStopped() {
    std::lock_guard<std::mutex> lock(g_queueLock);
    g_wakeEvent = 0;
}

void PlatResetQueue() {
    std::lock_guard<std::mutex> lock(g_queueLock);
    g_queue.clear();
    g_quitPending = false;
    g_quitCode = 0;
}

// ---- Sending and posting ------------------------------------------------------------

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND live = PlatLiveWindow(window);
    if (live == nullptr || live->proc == nullptr) {
        return 0;
    }
    return live->proc(live, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window posts to the queue itself, as on Windows.
    if (window != nullptr && PlatLiveWindow(window) == nullptr) {
        return FALSE;
    }
    PlatQueuedMessage entry;
    entry.msg = MakeMessage(window, message, wParam, lParam);
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        PushLocked(entry);
    }
    WakeReader();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        g_quitPending = true;
        g_quitCode = exitCode;
        ++g_postCount;
    }
    WakeReader();
}

// ---- Reading -----------------------------------------------------------------------

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT removeFlags) {
    if (msg == nullptr) {
        return FALSE;
    }
    g_readerThread.store(std::this_thread::get_id());
    PumpEvents();
    PlatKeyOp taken;
    {
        std::lock_guard<std::mutex> lock(g_queueLock);
        auto it = g_queue.begin();
        while (it != g_queue.end() && !Matches(it->msg, window, first, last)) {
            ++it;
        }
        if (it == g_queue.end()) {
            // WM_QUIT comes once nothing else is waiting, whatever the filter.
            if (!g_quitPending) {
                return FALSE;
            }
            *msg = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(g_quitCode), 0);
            if (removeFlags & PM_REMOVE) {
                g_quitPending = false;
            }
            return TRUE;
        }
        *msg = it->msg;
        if ((removeFlags & PM_REMOVE) == 0) {
            return TRUE;
        }
        taken = it->keyOp;
        g_queue.erase(it);
    }
    PlatApplyKeyOp(taken);
    return TRUE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    if (msg == nullptr) {
        return -1;
    }
    for (;;) {
        uint64_t seen;
        {
            std::lock_guard<std::mutex> lock(g_queueLock);
            seen = g_postCount;
        }
        if (PeekMessage(msg, window, first, last, PM_REMOVE)) {
            return msg->message == WM_QUIT ? 0 : 1;
        }
        if (PlatVideoStarted()) {
            WaitForEvent();
        } else {
            std::unique_lock<std::mutex> lock(g_queueLock);
            g_queueChanged.wait(lock, [seen] { return g_postCount != seen; });
        }
    }
}

BOOL TranslateMessage(const MSG* msg) {
    // Text entry reads key messages, so no character messages are made.
    if (msg == nullptr) {
        return FALSE;
    }
    switch (msg->message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return TRUE;
        default:
            return FALSE;
    }
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) {
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND live = PlatLiveWindow(window);
    if (live == nullptr) {
        return 0;
    }
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(live);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT && live->classCursor != nullptr) {
                SetCursor(live->classCursor);
                return TRUE;
            }
            return FALSE;
        case WM_SYSKEYDOWN:
            // Alt+F4: bit 29 says Alt was held.
            if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & (LPARAM{1} << 29)) != 0) {
                SendMessage(live, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                SendMessage(live, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_NCHITTEST:
            return HTCLIENT;
        default:
            return 0;
    }
}
