// The level editor's project record: the paths of the project's land and
// object files, the last folder of each file kind the dialogs start in, and
// the spare paths and reserved blocks the project file stores and never uses.
#pragma once

#include <cstdint>

constexpr int32_t LEVEL_PROJECT_VERSION = 1;
constexpr int32_t LEVEL_PROJECT_PATH_SIZE = 260;
constexpr int32_t LEVEL_PROJECT_SPARE_PATHS = 4;
constexpr int32_t LEVEL_PROJECT_RESERVED_FIRST = 5000;
constexpr int32_t LEVEL_PROJECT_RESERVED_SECOND = 20000;
constexpr int32_t LEVEL_PROJECT_RESERVED_THIRD = 19996;

// The three blocks, zero, written and read back unchanged.
struct LevelProjectReserved {
    uint8_t first[LEVEL_PROJECT_RESERVED_FIRST];
    uint8_t second[LEVEL_PROJECT_RESERVED_SECOND];
    uint8_t third[LEVEL_PROJECT_RESERVED_THIRD];
};
static_assert(sizeof(LevelProjectReserved) == 44996);

class CLevelProject {
public:
    CLevelProject();
    virtual ~CLevelProject() = default;
    CLevelProject(const CLevelProject&) = delete;
    CLevelProject& operator=(const CLevelProject&) = delete;

    int32_t version;  // written and read, never tested
    char landFile[LEVEL_PROJECT_PATH_SIZE];
    char objectFile[LEVEL_PROJECT_PATH_SIZE];
    char projectFolder[LEVEL_PROJECT_PATH_SIZE];  // where the project dialogs start
    char landFolder[LEVEL_PROJECT_PATH_SIZE];     // where the land dialogs start
    char objectFolder[LEVEL_PROJECT_PATH_SIZE];   // where the object dialogs start
    char sparePaths[LEVEL_PROJECT_SPARE_PATHS][LEVEL_PROJECT_PATH_SIZE];
    LevelProjectReserved reserved;
};

extern CLevelProject& g_levelProject;
