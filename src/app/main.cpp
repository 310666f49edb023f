// The program: everything happens in RUN_GAME, so that nothing runs before
// main and the smoke test can run the same path.
#include "app/app_main.h"
#include "platform/base/files.h"

int main() {
    // Relative names resolve against the program's data and user folders.
    PlatUseProgramFolders();
    const int result = RUN_GAME();
    PlatShutdownWindows();
    return result;
}
