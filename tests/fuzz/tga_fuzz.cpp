// A TGA picture through the game's own TGA decoder.
#include "image_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartImageTarget("tga");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("interface\\go.tga", data, size);
    fuzz::LoadImage("interface\\go.tga", 0);
    return 0;
}
