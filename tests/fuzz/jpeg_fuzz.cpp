// A JPEG picture through the game's own JPEG path (the JPEG library contract
// over libjpeg-turbo).
#include "image_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartImageTarget("jpeg");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("interface\\loading.jpg", data, size);
    fuzz::LoadImage("interface\\loading.jpg", 0);
    return 0;
}
