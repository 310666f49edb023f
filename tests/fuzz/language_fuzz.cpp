// The language file, read as the application object's constructor reads it;
// then every text taken as the screens take it, and every format text put
// through the checked formatter with arguments of its signature.
#include <cstring>

#include "core/language.h"
#include "core/text_format.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("language");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("english.txt", data, size);
    CLEAR_TEXT_TABLE();
    LOAD_LANGUAGE(LANGUAGE_ENGLISH);

    size_t total = 0;
    for (int32_t id = -1; id <= g_textCount; ++id) {
        total += std::strlen(GET_TEXT(id));
    }
    int32_t count = 0;
    const TextSignature* signatures = TEXT_SIGNATURES(&count);
    for (int32_t s = 0; s < count; ++s) {
        TextArg args[8];
        int32_t argCount = 0;
        for (const char* kind = signatures[s].kinds; *kind != '\0' && argCount < 8; ++kind) {
            switch (*kind) {
            case 'i':
                // The widest values the game passes: money in 64 bits.
                args[argCount] = (argCount % 2 == 0) ? MAKE_TEXT_ARG(static_cast<int64_t>(INT64_MIN))
                                                     : MAKE_TEXT_ARG(static_cast<int32_t>(INT32_MAX));
                break;
            case 'f':
                args[argCount] = MAKE_TEXT_ARG(-1.0e300);
                break;
            default:
                args[argCount] = MAKE_TEXT_ARG("Quayside Pictures");
                break;
            }
            ++argCount;
        }
        char out[TEXT_RESULT_SIZE];
        FORMAT_TEXT_ARGS(out, sizeof(out), signatures[s].textId, args, argCount);
        total += std::strlen(out);
    }
    fuzz::Keep(total);
    return 0;
}
