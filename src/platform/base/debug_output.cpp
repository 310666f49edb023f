// The debugger output: standard error, and a sink that tests read.
#include <cstdio>
#include <mutex>

#include "platform/base/win_base.h"

namespace {

std::mutex g_debugLock;
PlatDebugSink g_sink = nullptr;
void* g_sinkUser = nullptr;
bool g_toStderr = true;

}  // namespace

void OutputDebugString(LPCSTR text) {
    if (text == nullptr) {
        return;
    }
    PlatDebugSink sink;
    void* user;
    {
        std::lock_guard<std::mutex> lock(g_debugLock);
        if (g_toStderr) {
            std::fputs(text, stderr);
        }
        sink = g_sink;
        user = g_sinkUser;
    }
    // Called outside the lock, so a sink may itself write debug output.
    if (sink != nullptr) {
        sink(text, user);
    }
}

void PlatSetDebugSink(PlatDebugSink sink, void* user) {
    std::lock_guard<std::mutex> lock(g_debugLock);
    g_sink = sink;
    g_sinkUser = user;
}

void PlatSetDebugToStderr(bool enabled) {
    std::lock_guard<std::mutex> lock(g_debugLock);
    g_toStderr = enabled;
}
