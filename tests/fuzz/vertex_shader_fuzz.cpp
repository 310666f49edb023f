// A vertex shader source: the five shader files are the input, loaded as the
// device's acquisition loads them (the assembler, then CreateVertexShader on
// the null device); the tokens the assembler gives are then translated to
// GLSL as the GL device's CreateVertexShader translates them.
#include <string>

#include "media/vertex_shaders.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/d3dx/vs_translate.h"
#include "fuzz_support.h"

namespace {

const char* const kShaders[] = {"shader\\membrane.nvv", "shader\\stand.nvv", "shader\\halo1.nvv",
                                "shader\\morph.nvv", "shader\\fishm.nvv"};
// The most tokens the device takes before it looks for the end token.
constexpr size_t kMaxTokens = 1 << 16;
constexpr DWORD kEndToken = 0x0000FFFF;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("vertex_shader");
    fuzz::StartGameApp();
    RELEASE_VERTEX_SHADERS();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* shader : kShaders) {
        fuzz::WriteFile(shader, data, size);
    }
    LOAD_VERTEX_SHADERS();
    RELEASE_VERTEX_SHADERS();

    // The same bytes the loader assembles: all but the file's last.
    if (size == 0) {
        return 0;
    }
    LPD3DXBUFFER tokens = nullptr;
    LPD3DXBUFFER errors = nullptr;
    if (SUCCEEDED(D3DXAssembleShader(data, static_cast<UINT>(size - 1), 0, nullptr, &tokens, &errors))) {
        const DWORD* stream = static_cast<const DWORD*>(tokens->GetBufferPointer());
        const size_t available = tokens->GetBufferSize() / sizeof(DWORD);
        size_t count = 0;
        while (count < available && count < kMaxTokens && stream[count] != kEndToken) {
            ++count;
        }
        if (count == available) {
            fuzz::Fail("the assembled tokens have no end token");
        }
        PlatVertexShaderInfo info;
        std::string error;
        PlatTranslateVertexShader(stream, count + 1, &info, &error);
        fuzz::Keep(info.glsl.size() + error.size());
    }
    if (tokens != nullptr) tokens->Release();
    if (errors != nullptr) errors->Release();
    return 0;
}
