// The lot's object file as the lot set-up reads level\zok.obj: the objects
// it places must be placed objects or whatever kind the file gave, with
// their names inside their fields and finite positions; the other kinds of
// object stay.
#include <cmath>
#include <cstring>

#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "fuzz_support.h"
#include "media/resource_store.h"

namespace {

constexpr char kFile[] = "level\\zok.obj";
constexpr char kList[] = "level\\list.txt";
int32_t s_land = SCENE_OBJECT_NONE;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("level_object");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\dummy.x");
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\z1news.x");
    static const char list[] = "xdata\\dummy.x\r\nxdata\\z1news.x\r\n";
    fuzz::WriteFile(kList, reinterpret_cast<const uint8_t*>(list), sizeof(list) - 1);
    fuzz::StartGameApp();
    g_app.LoadResourceList(kList, 0, 0);
    CONSTRUCT_EDITOR_GLOBALS();
    g_levelEditor.renderShadows = 1;
    s_land = CREATE_SCENE_OBJECT("xdata\\dummy.x", "", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    if (s_land == SCENE_OBJECT_NONE) {
        fuzz::Fail("the store holds no mesh to place");
    }
    g_app.sceneObjects[s_land].kind = OBJECT_KIND_LAND;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(kFile, data, size);
    g_levelEditor.LoadObjectFile(kFile);
    const SceneObject& land = g_app.sceneObjects[s_land];
    if (land.inUse != 1 || land.kind != OBJECT_KIND_LAND) {
        fuzz::Fail("reading an object file removed a land tile");
    }
    for (const SceneObject& object : g_app.sceneObjects) {
        if (object.inUse == 0) {
            continue;
        }
        if (std::memchr(object.modelName, '\0', sizeof(object.modelName)) == nullptr ||
            std::memchr(object.textureName, '\0', sizeof(object.textureName)) == nullptr) {
            fuzz::Fail("a name without its terminator");
        }
        if (!std::isfinite(object.position.x) || !std::isfinite(object.position.y) ||
            !std::isfinite(object.position.z) || !std::isfinite(object.scale.x)) {
            fuzz::Fail("an object placed at a position or scale that is not a number");
        }
        fuzz::Keep(static_cast<size_t>(object.userValues[USER_VALUE_BUILDING_SCREEN]));
    }
    // The next input starts from the lot's land alone.
    for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
        if (i != s_land) {
            DELETE_SCENE_OBJECT(i);
        }
    }
    return 0;
}
