// The game's own reader of text .x files, which makes a mesh's CPU copy
// (as CMeshObject::LoadMesh calls it after D3DX); the copy it gives must
// hold together: indices inside the vertices, bounds around them.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("x_text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("xdata\\hq.x", data, size);
    CMeshObject mesh("CD3DFile_Mesh");
    if (mesh.ParseXText("xdata\\hq.x") == 1) {
        if (mesh.vertexCount < 0 || mesh.indexCount < 0 || mesh.indexCount % 3 != 0 ||
            (mesh.vertexCount > 0 && mesh.vertices == nullptr) ||
            (mesh.indexCount > 0 && mesh.indices == nullptr)) {
            fuzz::Fail("the CPU copy's counts do not fit its arrays");
        }
        for (int32_t i = 0; i < mesh.indexCount; ++i) {
            if (mesh.indices[i] >= mesh.vertexCount) {
                fuzz::Fail("an index past the vertices");
            }
        }
        for (int32_t v = 0; v < mesh.vertexCount; ++v) {
            const float position[3] = {mesh.vertices[v].x, mesh.vertices[v].y, mesh.vertices[v].z};
            for (int axis = 0; axis < 3; ++axis) {
                // A NaN position has no place in a box; every other one must.
                if (position[axis] == position[axis] &&
                    (position[axis] < mesh.boundsMin[axis] || position[axis] > mesh.boundsMax[axis])) {
                    fuzz::Fail("a vertex outside the bounds");
                }
            }
        }
    }
    return 0;
}
