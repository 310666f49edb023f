// inprod.txt, the production problems' texts, read as the end of the intro
// reads it; then every text taken, as the problem panel shows them.
#include <cstring>

#include "game/problems.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("inprod");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("inprod.txt", data, size);
    LOAD_PROBLEM_TEXTS();
    size_t total = 0;
    for (const char* text : g_problemTexts) {
        if (text == nullptr) {
            fuzz::Fail("a problem text is null");
        }
        total += std::strlen(text);
    }
    fuzz::Keep(total);
    return 0;
}
