// The resource store's lookups and its loading progress. The 1000 slots are
// CGameApp.resources; lists fill them in order from CGameApp.resourceCount.
#pragma once

#include <cstdint>

class CMeshObject;

// Progress of the resource loader, read by the loading screen.
extern int32_t g_loadTotal;    // 2 for every name a counting pass saw
extern int32_t g_loadCount;    // 1 per resource loaded, 1 per resource put on the device
extern uint8_t g_loadFinished; // 1 once the last list loaded and all are on the device
extern int32_t g_loadListsLeft;  // set by the caller, 1 less after every list read

// The first slot whose name equals the text exactly, else RESOURCE_NONE. The
// caller's text is never changed: the lookup maps a copy (the alternative
// texture folder), and a caller that needs the mapped name passes mappedName
// (RESOURCE_NAME_SIZE bytes) to get it.
int32_t FIND_RESOURCE(const char* name, char* mappedName = nullptr);
// The object of slot index; null for an index outside the store.
CMeshObject* GET_RESOURCE(int32_t index);

// CGameApp::BuildMeshBuffers(slot, rebuild 1) on g_app; the variant (0 or 1)
// changes nothing. Always 1.
int32_t BUILD_RESOURCE_BUFFERS(int32_t slot, int32_t variant);
