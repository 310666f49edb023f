// A resource list, loaded as the loading screen loads its lists: a counting
// pass, then the load pass that fills the store and puts it on the device.
// The working folder holds the holder quad, a mesh and a few textures for
// the list's lines to name. Emptying the store afterwards must give back
// every reference to the device.
#include "media/resource_store.h"
#include "fuzz_support.h"

namespace {

constexpr char kList[] = "level\\list.txt";
IDirect3DDevice8* s_device = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("resource_list");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\dummy.x");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\quad.x");
    fuzz::CopyFrom(fuzz::SourceFile("tests/fuzz/seeds/tga/rle24_2x2.tga"), "textures\\sold1.tga");
    fuzz::CopyFrom(fuzz::SourceFile("tests/fuzz/seeds/tga/raw32_2x2.tga"), "texture2\\sold1.tga");
    fuzz::CopyFrom(fuzz::GameFile("interface/go.tga"), "interface\\go.tga");
    fuzz::CopyFrom(fuzz::GameFile("interface/loading.jpg"), "interface\\loading.jpg");
    s_device = fuzz::StartGameApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(kList, data, size);
    const ULONG before = fuzz::References(s_device);
    g_loadTotal = 0;
    g_loadListsLeft = 1;
    g_app.LoadResourceList(kList, 1, 0);
    g_loadCount = 0;
    g_loadFinished = 0;
    g_app.resourceCount = 0;
    g_app.LoadResourceList(kList, 0, 0);
    for (int32_t slot = 0; slot < g_app.resourceCount; ++slot) {
        FIND_RESOURCE(GET_RESOURCE(slot)->name);
    }
    g_app.FreeResources();
    fuzz::CheckReferences(s_device, before);
    return 0;
}
