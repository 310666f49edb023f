// D3DX's image loader (TGA, JPEG, PNG, BMP by content), as the store and the
// sprites call it when the game's own loaders refuse a file: the located
// file through D3DXCreateTextureFromFileA.
#include "core/files.h"
#include "platform/d3dx/d3dx8.h"
#include "fuzz_support.h"

namespace {

IDirect3DDevice8* s_device = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("d3dx_image");
    s_device = fuzz::MakeNullDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("textures\\sold1.tga", data, size);
    const ULONG before = fuzz::References(s_device);
    char path[MAX_PATH];
    LOCATE_MEDIA_FILE(path, "textures\\sold1.tga");
    IDirect3DTexture8* texture = nullptr;
    const HRESULT result = D3DXCreateTextureFromFileA(s_device, path, &texture);
    if (SUCCEEDED(result)) {
        if (texture == nullptr) {
            fuzz::Fail("D3DX reported success without a texture");
        }
        texture->Release();
    } else if (texture != nullptr) {
        fuzz::Fail("D3DX failed but handed out a texture");
    }
    fuzz::CheckReferences(s_device, before);
    return 0;
}
