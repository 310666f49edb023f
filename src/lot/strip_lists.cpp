// Placing the baked ground pieces from the strip texture list.
#include "lot/strip_lists.h"

#include <cstring>
#include <memory>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "lot/level_lines.h"
#include "lot/picking.h"
#include "lot/scene_object.h"

namespace {

// Gives -1 for the terminating zero as for a letter, so the digit loop below also ends on a short
// name.
int32_t DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace

int32_t STRIP_OF_PIECE_NAME(const char* pieceName) {
    if (pieceName == nullptr) {
        return -1;
    }
    const char* first = std::strchr(pieceName, '\\');
    const char* second = first != nullptr ? std::strchr(first + 1, '\\') : nullptr;
    // Tested left to right, so second[2] is read only when second[1] is not the terminator;
    // second[3] may still be the terminator.
    if (second == nullptr || second[1] == '\0' || second[2] == '\0') {
        return -1;
    }
    // The two characters read as an integer by their leading digits.
    int32_t strip = 0;
    // In xdata\land\l05_0.x these are '0' and '5', so strip goes 0, then 5. A name with l5_ also
    // gives 5, and one without a digit at second[2] gives 0, not -1.
    for (int i = 2; i < 4; ++i) {
        const int32_t digit = DigitValue(second[i]);
        if (digit < 0) {
            break;
        }
        strip = strip * 10 + digit;
    }
    return strip;
}

bool LOAD_STRIP_TEXTURE_LIST() {
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> data = READ_WHOLE_FILE(STRIP_TEXTURE_LIST, &size);
    if (data == nullptr || size <= 0) {
        DEBUG_PRINT_PAIR("Strip list: cannot read", STRIP_TEXTURE_LIST);
        return false;
    }
    char* text = reinterpret_cast<char*>(data.get());
    size_t at = 0;
    // Both tokens advance the one cursor, so pairs form by position alone: a name left out
    // mid-list would shift the pairs after it.
    while (char* piece = NEXT_LEVEL_TOKEN(text, static_cast<size_t>(size), &at)) {
        char* texture = NEXT_LEVEL_TOKEN(text, static_cast<size_t>(size), &at);
        if (texture == nullptr) {
            DEBUG_PRINT_PAIR("Strip list: a piece without a texture ignored:", piece);
            break;
        }
        const int32_t index = CREATE_SCENE_OBJECT(piece, texture, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
        if (index == SCENE_OBJECT_NONE) {
            continue;  // the piece mesh is not in the store, or no free slot
        }
        SceneObject& object = g_app.sceneObjects[index];
        object.kind = OBJECT_KIND_LAND;
        const int32_t strip = STRIP_OF_PIECE_NAME(piece);
        // With -1 the object stays placed as land and its strip value is left untouched.
        if (strip >= 0) {
            object.userValues[USER_VALUE_STRIP] = strip;
        }
    }
    PLACE_HILLS();
    return true;
}
