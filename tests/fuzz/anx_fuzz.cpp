// An .anx vertex animation, loaded into a slot against a mesh of the store
// as the lot loads its animations; then one character plays it: a few lot
// frames of ADVANCE_SHADER_CLOCKS, each drawn with the morph shader. Freeing
// the slot must give back every frame buffer.
#include "lot/scene_object.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"
#include "fuzz_support.h"

namespace {

constexpr int32_t kMeshSlot = 0;
constexpr int32_t kAnimSlot = 2;
constexpr int32_t kObject = 7;
constexpr int32_t kFrames = 6;
IDirect3DDevice8* s_device = nullptr;

const char* const kShaders[] = {"membrane.nvv", "stand.nvv", "halo1.nvv", "morph.nvv", "fishm.nvv"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("anx");
    // The holder quad (4 vertices) is the mesh the seeds animate.
    fuzz::CopyFrom(fuzz::SourceFile("data/xdata/dummy.x"), "xdata\\walker.x");
    for (const char* shader : kShaders) {
        fuzz::CopyFrom(fuzz::SourceFile("data/shader") / shader, ("shader\\" + std::string(shader)).c_str());
    }
    s_device = fuzz::StartGameApp();
    g_app.resourceCount = kMeshSlot;
    CMeshObject* mesh = GET_RESOURCE(kMeshSlot);
    if (mesh->LoadMesh(s_device, "xdata\\walker.x") != 0 || mesh->AcquireDeviceResources(s_device) != 0) {
        fuzz::Fail("the animated mesh did not load");
    }
    g_app.resourceCount = kMeshSlot + 1;
    if (g_vertexShaders[RENDER_MORPH - RENDER_FIRST_SHADED] == 0) {
        fuzz::Fail("the morph shader did not load");
    }
    CLEAR_ANIMATION_TABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("xdata\\walk.anx", data, size);
    const ULONG before = fuzz::References(s_device);
    if (LOAD_ANX("xdata\\walk.anx", kMeshSlot, kAnimSlot) == 1) {
        SceneObject& object = g_app.sceneObjects[kObject];
        object = SceneObject{};
        object.inUse = 1;
        object.animated = 1;
        object.renderType = RENDER_MORPH;
        object.meshSlot = kMeshSlot;
        object.animSlot = kAnimSlot;
        object.animNextFrame[kAnimSlot] = 1;
        object.animBlend[kAnimSlot] = 1.0f;
        object.world = D3DMATRIX{};
        object.world._11 = object.world._22 = object.world._33 = object.world._44 = 1.0f;
        for (int32_t frame = 0; frame < kFrames; ++frame) {
            g_animDeltaTime = 0.1f * static_cast<float>(frame);
            ADVANCE_SHADER_CLOCKS();
            s_device->BeginScene();
            DRAW_SHADED_OBJECT(&object);
            s_device->EndScene();
        }
        object.inUse = 0;
        s_device->SetStreamSource(0, nullptr, 0);
        s_device->SetStreamSource(1, nullptr, 0);
        s_device->SetIndices(nullptr, 0);
        PlatClearNullDraws(s_device);
    }
    FREE_ANIMATIONS();
    fuzz::CheckReferences(s_device, before);
    return 0;
}
