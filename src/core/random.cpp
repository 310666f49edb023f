#include "core/random.h"

#include <cstddef>
#include <vector>

namespace {

uint32_t g_randomState = 1;
std::vector<int32_t> g_randomScript;
size_t g_randomScriptNext = 0;

}  // namespace

void SEED_RANDOM(uint32_t seed) {
    g_randomState = seed;
}

int32_t NEXT_RANDOM_VALUE() {
    if (g_randomScriptNext < g_randomScript.size()) {
        return g_randomScript[g_randomScriptNext++];
    }
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int32_t>((g_randomState >> 16) & 0x7FFFu);
}

void SET_RANDOM_SCRIPT(const int32_t* values, int32_t count) {
    g_randomScript.clear();
    g_randomScriptNext = 0;
    if (values != nullptr && count > 0) {
        g_randomScript.assign(values, values + count);
    }
}

int32_t RANDOM_SCRIPT_LEFT() {
    return static_cast<int32_t>(g_randomScript.size() - g_randomScriptNext);
}

int32_t RANDOM_BELOW(int32_t n) {
    if (n <= 1) {
        return 0;
    }
    const int64_t scaled = static_cast<int64_t>(NEXT_RANDOM_VALUE()) * n / RANDOM_VALUE_LIMIT;
    // A scripted value outside 0..32767 could scale out of range.
    if (scaled < 0 || scaled >= n) {
        return 0;
    }
    return static_cast<int32_t>(scaled);
}
