// The resource store: the 1000 resource objects of the application object,
// filled in order from resource lists, found by name, and put on the device
// once the last list of a load pass is in.
#include "media/resource_store.h"

#include <cstring>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "core/options.h"
#include "media/mesh_object.h"
#include "platform/base/win_base.h"

int32_t g_loadTotal = 0;
int32_t g_loadCount = 0;
uint8_t g_loadFinished = 0;
int32_t g_loadListsLeft = 0;

namespace {

// The longest name a list line may hold.
constexpr size_t LIST_NAME_LIMIT = 259;
// The position of the character that turns "textures\" into "texture2\".
constexpr size_t ALT_TEXTURE_MARK = 7;

// A list can come from anywhere (players trade levels), so a name must stay
// inside the game's folders: no absolute name and no ".." component.
bool NamesOutsideGameFolders(const char* name) {
    if (name[0] == '/' || name[0] == '\\') {
        return true;
    }
    const char* component = name;
    for (const char* p = name;; ++p) {
        if (*p == '\0' || *p == '/' || *p == '\\') {
            if (p - component == 2 && component[0] == '.' && component[1] == '.') {
                return true;
            }
            if (*p == '\0') {
                return false;
            }
            component = p + 1;
        }
    }
}

// With the alternative textures on, a name beginning with "tex" (of at least
// eight characters) is taken from the low-detail folder.
void MAP_ALT_TEXTURE_NAME(char* name) {
    if (g_options.altTextures == 1 && std::strncmp(name, "tex", 3) == 0 &&
        std::strlen(name) > ALT_TEXTURE_MARK) {
        name[ALT_TEXTURE_MARK] = '2';
    }
}

}  // namespace

int32_t FIND_RESOURCE(const char* name, char* mappedName) {
    char key[RESOURCE_NAME_SIZE] = {};
    if (mappedName != nullptr) {
        mappedName[0] = '\0';
    }
    if (name == nullptr || std::strlen(name) >= sizeof(key)) {
        return RESOURCE_NONE;  // no slot's name can be that long
    }
    std::strcpy(key, name);
    MAP_ALT_TEXTURE_NAME(key);
    if (mappedName != nullptr) {
        std::strcpy(mappedName, key);
    }
    // Every slot counts, loaded or not: unloading keeps the names.
    for (int32_t slot = 0; slot < RESOURCE_COUNT; ++slot) {
        const CMeshObject* resource = g_app.resources[slot];
        if (resource != nullptr && std::strcmp(resource->name, key) == 0) {
            return slot;
        }
    }
    return RESOURCE_NONE;
}

CMeshObject* GET_RESOURCE(int32_t index) {
    return index >= 0 && index < RESOURCE_COUNT ? g_app.resources[index] : nullptr;
}

HRESULT CGameApp::LoadResourceList(const char* listFile, uint8_t countOnly, uint8_t drawFrames) {
    int32_t size = 0;
    const std::unique_ptr<uint8_t[]> file = READ_WHOLE_FILE(listFile, &size);
    if (file == nullptr || size <= 0) {
        return APPERR_MEDIA_NOT_FOUND;
    }
    const char* text = reinterpret_cast<const char*>(file.get());
    const size_t end = static_cast<size_t>(size);
    size_t at = 0;
    while (at < end) {
        const void* found = std::memchr(text + at, '\r', end - at);
        if (found == nullptr) {
            break;  // a last line without a carriage return is not a name
        }
        const size_t lineEnd = static_cast<size_t>(static_cast<const char*>(found) - text);
        const size_t length = lineEnd - at;
        char name[LIST_NAME_LIMIT + 1];
        if (length <= LIST_NAME_LIMIT) {
            std::memcpy(name, text + at, length);
            name[length] = '\0';
        }
        if (length > LIST_NAME_LIMIT) {
            DEBUG_PRINT_PAIR("Name too long in resource list", listFile);
        } else if (NamesOutsideGameFolders(name)) {
            // Neither counted nor loaded, so the progress still ends at 100.
            DEBUG_PRINT_PAIR("Resource name outside the game's folders, not loaded:", name);
        } else if (countOnly) {
            g_loadTotal += 2;
        } else {
            if (resourceCount >= RESOURCE_COUNT) {
                DEBUG_PRINT_PAIR("Resource store full, not loaded:", name);
                break;
            }
            CMeshObject* slot = resources[resourceCount];
            int32_t result = 0;
            if (length > 0 && name[length - 1] == 'x') {
                result = slot->LoadMesh(device, name);
            } else {
                MAP_ALT_TEXTURE_NAME(name);
                result = slot->LoadTextureHolder(device, name);
            }
            if (result < 0) {
                // The next name goes into the same slot.
                DEBUG_PRINT_PAIR("Unable to load", name);
            } else {
                ++resourceCount;
                ++g_loadCount;
                if (drawFrames) {
                    Sleep(1);
                    StepFrame();
                }
            }
        }
        at = lineEnd;
        while (at < end && (text[at] == '\r' || text[at] == '\n')) {
            ++at;
        }
    }
    --g_loadListsLeft;
    if (countOnly || g_loadListsLeft > 0) {
        return 0;
    }
    // The store goes on the device. A load pass over several lists comes
    // here after each of them; slots already on the device stay as they
    // are, so each resource is put there, and counted, once.
    for (CMeshObject* resource : resources) {
        if (resource == nullptr || resource->clone != nullptr) {
            continue;
        }
        if (SUCCEEDED(resource->AcquireDeviceResources(device))) {
            ++g_loadCount;
            if (drawFrames) {
                Sleep(1);
                StepFrame();
            }
        }
    }
    g_loadFinished = 1;
    return 0;
}

int32_t CGameApp::FreeResources() {
    for (CMeshObject* resource : resources) {
        if (resource != nullptr) {
            resource->UnloadDeviceResources();
        }
    }
    resourceCount = 0;
    return 0;
}
