// A JPT pair: the input is a 4-byte little-endian length, that many bytes of
// the colour JPEG, then the alpha TGA. Loaded as the building screens load
// "interface\conf.jpt".
#include "image_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartImageTarget("jpt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const uint32_t asked = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                           static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    const size_t rest = size - 4;
    const size_t colour = asked % (rest + 1);
    fuzz::WriteFile("interface\\conf.jpg", data + 4, colour);
    fuzz::WriteFile("interface\\conf.tga", data + 4 + colour, rest - colour);
    fuzz::LoadImage("interface\\conf.jpt", 0);
    return 0;
}
