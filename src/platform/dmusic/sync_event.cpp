/*
 * Provides Win32-style events on top of a mutex and a condition variable. A HANDLE is a pointer to
 * a heap object whose flag SetEvent raises and WaitForSingleObject waits for. The waiting thread
 * first runs the event's pump, if it has one, which may itself raise the flag. The object is
 * counted: CloseHandle gives up the handle's reference, and the event lives on while a retainer
 * holds another.
 */
#include "platform/dmusic/sync_event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

constexpr uint32_t EVENT_MAGIC = 0x45564E54u;

struct PlatEvent {
    uint32_t magic = EVENT_MAGIC;
    std::mutex lock;
    std::condition_variable changed;
    bool signalled = false;
    bool manualReset = false;
    int references = 1;  // the handle's own, and one per retainer
    bool closed = false;
    PlatEventPump pump = nullptr;
    void* pumpUser = nullptr;
};

// Null, or an object without the magic, gives null, which the callers turn into their own failure
// result.
PlatEvent* FromHandle(HANDLE handle) {
    PlatEvent* event = static_cast<PlatEvent*>(handle);
    return event != nullptr && event->magic == EVENT_MAGIC ? event : nullptr;
}

void Drop(PlatEvent* event) {
    bool last = false;
    {
        std::lock_guard<std::mutex> hold(event->lock);
        // The count is judged under the lock, but the delete waits until the lock is released,
        // because the mutex is part of the event.
        last = --event->references == 0;
    }
    if (last) {
        event->magic = 0;
        delete event;
    }
}

}  // namespace

HANDLE CreateEvent(void*, BOOL manualReset, BOOL initialState, LPCSTR name) {
    if (name != nullptr) {
        OutputDebugString("CreateEvent: named events are not supported\n");
        return nullptr;
    }
    PlatEvent* event = new PlatEvent();
    event->manualReset = manualReset != FALSE;
    event->signalled = initialState != FALSE;
    return event;
}

BOOL SetEvent(HANDLE handle) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return FALSE;
    }
    {
        // Raised under the lock so that a waiter between testing the flag and going to sleep can't
        // miss it.
        std::lock_guard<std::mutex> hold(event->lock);
        event->signalled = true;
    }
    // Wakes every waiter even for an automatic event; the first to get the lock clears the flag
    // and the rest go back to sleep.
    event->changed.notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE handle) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return FALSE;
    }
    std::lock_guard<std::mutex> hold(event->lock);
    event->signalled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return WAIT_FAILED;
    }
    PlatEventPump pump = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> hold(event->lock);
        pump = event->pump;
        user = event->pumpUser;
    }
    // The pump may signal this very event, so it runs outside the lock.
    if (pump != nullptr) {
        pump(user);
    }
    std::unique_lock<std::mutex> hold(event->lock);
    auto ready = [event] { return event->signalled; };
    if (milliseconds == INFINITE) {
        event->changed.wait(hold, ready);
    } else if (!event->changed.wait_for(hold, std::chrono::milliseconds(milliseconds), ready)) {
        return WAIT_TIMEOUT;
    }
    // Cleared under the same lock that saw it raised, so one signal lets just one wait through.
    if (!event->manualReset) {
        event->signalled = false;
    }
    return WAIT_OBJECT_0;
}

BOOL CloseHandle(HANDLE handle) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> hold(event->lock);
        // A retained event outlives its first CloseHandle. Without this mark a second call would
        // take away the retainer's reference.
        if (event->closed) {
            return FALSE;
        }
        event->closed = true;
    }
    Drop(event);
    return TRUE;
}

bool PlatRetainEvent(HANDLE handle) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> hold(event->lock);
    ++event->references;
    return true;
}

void PlatReleaseEvent(HANDLE handle) {
    if (PlatEvent* event = FromHandle(handle)) {
        Drop(event);
    }
}

bool PlatSetEventPump(HANDLE handle, PlatEventPump pump, void* user) {
    PlatEvent* event = FromHandle(handle);
    if (event == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> hold(event->lock);
    event->pump = pump;
    event->pumpUser = user;
    return true;
}
