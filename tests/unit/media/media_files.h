// The generated files of the default media set, as the runtime folder holds
// them (the game's names with '/'), with the size and depth each is read at.
// A new generated picture adds a line here.
#pragma once

#include <cstdint>

struct MediaImageFile {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t depth;
};

inline constexpr MediaImageFile kMediaImages[] = {
    {"interface/Font1E.tga", 1024, 256, 32},
    {"interface/Font1F.tga", 512, 256, 32},
    {"interface/Font1G.tga", 512, 256, 32},
    {"interface/cursor.tga", 32, 32, 32},
    {"interface/cursor2.tga", 32, 32, 32},
};
