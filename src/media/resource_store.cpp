// The resource store: the 1000 resource objects of the application object.
#include "app/game_app.h"
#include "media/mesh_object.h"

int32_t CGameApp::FreeResources() {
    for (CMeshObject* resource : resources) {
        if (resource != nullptr) {
            resource->UnloadDeviceResources();
        }
    }
    resourceCount = 0;
    return 0;
}
