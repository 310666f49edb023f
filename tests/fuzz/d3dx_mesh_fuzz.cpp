// A .x mesh through the store as the game loads one: CMeshObject::LoadMesh
// (D3DXLoadMeshFromX of the located file, the first material, the CPU copy
// by the text reader, the device buffers), then the slot put on the device,
// drawn, and unloaded; the device's count must come back.
#include "media/resource_store.h"
#include "fuzz_support.h"

namespace {

IDirect3DDevice8* s_device = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("d3dx_mesh");
    s_device = fuzz::StartGameApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("xdata\\hq.x", data, size);
    const ULONG before = fuzz::References(s_device);
    g_app.resourceCount = 0;
    CMeshObject* slot = GET_RESOURCE(0);
    if (slot->LoadMesh(s_device, "xdata\\hq.x") == 0) {
        if (slot->AcquireDeviceResources(s_device) == 0) {
            s_device->BeginScene();
            slot->ApplyMaterial(s_device);
            slot->DrawClone();
            s_device->EndScene();
        }
        if (slot->hasBuffers == 1 && slot->vertexBuffer != nullptr && slot->indexBuffer != nullptr) {
            s_device->BeginScene();
            s_device->SetStreamSource(0, slot->vertexBuffer, sizeof(D3DVERTEX));
            s_device->SetIndices(slot->indexBuffer, 0);
            s_device->SetVertexShader(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
            s_device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(slot->vertexCount), 0,
                                           static_cast<UINT>(slot->indexCount / 3));
            s_device->EndScene();
            s_device->SetStreamSource(0, nullptr, 0);
            s_device->SetIndices(nullptr, 0);
        }
    }
    PlatClearNullDraws(s_device);
    g_app.FreeResources();
    fuzz::CheckReferences(s_device, before);
    return 0;
}
