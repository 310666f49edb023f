#include "game/problems.h"

#include "core/debug_output.h"

namespace {

constexpr std::array<const char*, PROBLEM_TEXT_CAPACITY> EmptyTexts() {
    std::array<const char*, PROBLEM_TEXT_CAPACITY> texts{};
    for (const char*& text : texts) {
        text = "";
    }
    return texts;
}

}  // namespace

constinit std::array<const char*, PROBLEM_TEXT_CAPACITY> g_problemTexts = EmptyTexts();
char g_problemTextPool[PROBLEM_TEXT_POOL_SIZE];

void LOAD_PROBLEM_TEXTS() {
    // The reader of inprod.txt comes with the production problems; until then
    // every problem text stays empty.
    DEBUG_PRINT_LINE("Production problem texts are not read yet: inprod.txt left unread.");
}
