// The vertex-shader translator on any token stream, as the device hands it
// whatever a caller gives CreateVertexShader: the input's words, ended by
// the end token, cut at the first end token the way the device cuts them.
#include <cstring>
#include <string>
#include <vector>

#include "platform/d3dx/vs_translate.h"
#include "fuzz_support.h"

namespace {

constexpr DWORD kEndToken = 0x0000FFFF;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("vs_translate");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<DWORD> tokens(size / sizeof(DWORD) + 1, kEndToken);
    std::memcpy(tokens.data(), data, size / sizeof(DWORD) * sizeof(DWORD));
    size_t count = 0;
    while (tokens[count] != kEndToken) {
        ++count;
    }
    // The device refuses a stream that does not start with a version.
    if ((tokens[0] & 0xFFFF0000u) != 0xFFFE0000u) {
        return 0;
    }
    PlatVertexShaderInfo info;
    std::string error;
    PlatTranslateVertexShader(tokens.data(), count + 1, &info, &error);
    fuzz::Keep(info.glsl.size() + error.size());
    return 0;
}
