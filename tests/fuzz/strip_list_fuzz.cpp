// The strip texture list as the lot set-up reads it: every piece it places
// is land, named by a mesh of the store.
#include <cstring>

#include "fuzz_support.h"
#include "lot/strip_lists.h"
#include "media/resource_store.h"

namespace {

// Start-up copies one mesh to two land names, writes a list naming both and loads it into the
// application object's store. An input then becomes the strip list file and is loaded, and the
// objects in use must be land whose model name the store finds. They are deleted as they are
// checked, so the next input starts without them.
constexpr char kList[] = "level\\list.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("strip_list");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\land\\l05_0.x");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\land\\l27_3.x");
    static const char list[] = "xdata\\land\\l05_0.x\r\nxdata\\land\\l27_3.x\r\n";
    fuzz::WriteFile(kList, reinterpret_cast<const uint8_t*>(list), sizeof(list) - 1);
    fuzz::StartGameApp();
    g_app.LoadResourceList(kList, 0, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(STRIP_TEXTURE_LIST, data, size);
    LOAD_STRIP_TEXTURE_LIST();
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        SceneObject& object = g_app.sceneObjects[i];
        if (object.inUse == 0) {
            continue;
        }
        if (object.kind != OBJECT_KIND_LAND || FIND_RESOURCE(object.modelName) == RESOURCE_NONE) {
            fuzz::Fail("a placed piece that is no land or no mesh of the store");
        }
        // One is added before the cast, so a strip value of -1 gives 0, not a huge size.
        fuzz::Keep(static_cast<size_t>(object.userValues[USER_VALUE_STRIP] + 1));
        DELETE_SCENE_OBJECT(i);
    }
    return 0;
}
