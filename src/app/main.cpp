// The program: everything happens in RUN_GAME, so that nothing runs before
// main and the smoke test can run the same path.
#include "app/app_main.h"

int main() {
    const int result = RUN_GAME();
    PlatShutdownWindows();
    return result;
}
