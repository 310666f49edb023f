// The name lists: the input is every list the end of the intro reads (films,
// each profession) and the company list of a new game, so the capacities of
// 1000, 50 and 8 lines all meet it; then a new game is made from the names
// and film titles are picked, as the game does with them.
#include <cstring>

#include "core/random.h"
#include "game/data_files.h"
#include "game/new_game.h"
#include "game/problems.h"
#include "game/tables.h"
#include "fuzz_support.h"

namespace {

const char* const kLists[] = {"films.txt",  "actors.txt", "actress.txt", "dirs.txt", "scree.txt",
                              "dop.txt",    "editor.txt", "music.txt",   "studio.txt"};

size_t Walk(const char* const* lines, size_t count) {
    size_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += std::strlen(lines[i]);
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("name_lists");
    fuzz::CopyFrom(fuzz::SourceFile("data/inprod.txt"), "inprod.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* list : kLists) {
        fuzz::WriteFile(list, data, size);
    }
    LOAD_DATA_FILES();
    SEED_RANDOM(1u);
    RANDOM_BELOW_NO_REPEAT(1);
    std::memset(g_titleUsed, 0, sizeof(g_titleUsed));
    RESET_GAME_STATE();

    size_t total = Walk(g_filmTitles.data(), g_filmTitles.size());
    total += Walk(g_actorNames.data(), g_actorNames.size());
    total += Walk(g_composerNames.data(), g_composerNames.size());
    total += Walk(g_companyNames.data(), g_companyNames.size());
    for (const PersonRecord& person : g_people) {
        total += strnlen(person.name, sizeof(person.name));
    }
    for (int i = 0; i < 20; ++i) {
        char title[128];
        PICK_FILM_TITLE(title, sizeof(title));
        total += std::strlen(title);
    }
    fuzz::Keep(total);
    return 0;
}
