/*
 * Wraps the global application object for tests: opening constructs it before setting its device,
 * and closing frees the resources before dropping device and object.
 */
#include "store_app.h"

#include "app/game_app.h"
#include "media/resource_store.h"

void OPEN_TEST_STORE(IDirect3DDevice8* device) {
    CONSTRUCT_GAME_APP();
    g_app.device = device;
}

int32_t LOAD_TEST_LIST(const char* listFile) {
    g_app.resourceCount = 0;
    g_loadListsLeft = 1;
    if (FAILED(g_app.LoadResourceList(listFile, 0, 0))) {
        return -1;
    }
    return g_app.resourceCount;
}

void CLOSE_TEST_STORE() {
    g_app.FreeResources();
    g_app.device = nullptr;
    DESTROY_GAME_APP();
}
