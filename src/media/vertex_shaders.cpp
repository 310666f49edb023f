/*
 * Assembles vertex shader files into device handles and draws blended animation frames with one of
 * them. The loader takes its files from a fixed table whose order matches the render types, so a
 * type minus the first shaded type indexes both the table and the handles. A draw first checks the
 * object's slot, mesh and frame buffers, then fills constants c0 to c8, binds two frames as
 * streams and draws. Handles belong to the device, so they must be loaded after it exists and
 * released while it still does.
 */
#include "media/vertex_shaders.h"

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "lot/scene_object.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "platform/d3dx/d3dx8.h"

// The loader fills the first five entries at most; the rest stay 0, which the draw takes as no
// shader.
DWORD g_vertexShaders[SHADER_HANDLE_COUNT] = {};

// Position, normal and texture coordinates take 12 + 12 + 8 = 32 bytes, which must stay equal to
// kVertexStride.
const DWORD g_meshDeclaration[5] = {
    D3DVSD_STREAM(0),
    D3DVSD_REG(0, D3DVSDT_FLOAT3),
    D3DVSD_REG(1, D3DVSDT_FLOAT3),
    D3DVSD_REG(2, D3DVSDT_FLOAT2),
    D3DVSD_END(),
};

// Both streams share one layout, since each is a whole frame of the same vertex type.
const DWORD g_morphDeclaration[9] = {
    D3DVSD_STREAM(0),
    D3DVSD_REG(0, D3DVSDT_FLOAT3),
    D3DVSD_REG(1, D3DVSDT_FLOAT3),
    D3DVSD_REG(2, D3DVSDT_FLOAT2),
    D3DVSD_STREAM(1),
    D3DVSD_REG(3, D3DVSDT_FLOAT3),
    D3DVSD_REG(4, D3DVSDT_FLOAT3),
    D3DVSD_REG(5, D3DVSDT_FLOAT2),
    D3DVSD_END(),
};

D3DMATRIX g_shaderViewProjection = {};

int32_t g_passBlendMode = -1;
int32_t g_passTextureSlot = -1;

namespace {

struct ShaderFile {
    const char* name;
    const DWORD* declaration;
};

// In the order of the render types from RENDER_MEMBRANE on.
const ShaderFile kShaderFiles[SHADER_FILE_COUNT] = {
    {"shader\\membrane.nvv", g_meshDeclaration},
    {"shader\\stand.nvv", g_meshDeclaration},
    {"shader\\halo1.nvv", g_meshDeclaration},
    {"shader\\morph.nvv", g_morphDeclaration},
    {"shader\\fishm.nvv", g_morphDeclaration},
};

constexpr UINT kVertexStride = sizeof(D3DVERTEX);
constexpr float kSunColour[4] = {1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kAmbient[4] = {0.917f, 0.917f, 0.917f, 0.917f};
constexpr float kLightFloor[4] = {0.0f, 0.0f, 0.0f, 0.0f};

// The sun's direction turned towards the sun and into the object's space.
D3DXVECTOR3 SunInObjectSpace(const D3DXMATRIX& world) {
    const D3DXVECTOR3 direction(g_sunLight.Direction);
    D3DXMATRIX inverse;
    D3DXVECTOR3 local = direction;
    // A world that flattens the object has no inverse; its light stays as
    // in the world.
    if (D3DXMatrixInverse(&inverse, nullptr, &world) != nullptr) {
        // Only the matrix's upper 3x3 part acts on a normal, so the object's position does not
        // alter the light's direction.
        D3DXVec3TransformNormal(&local, &direction, &inverse);
    }
    D3DXVECTOR3 unit;
    // A scaled world changes the vector's length: at scale 2 the inverse halves it. Normalizing
    // keeps the light's strength independent of object size.
    D3DXVec3Normalize(&unit, &local);
    return -unit;
}

// The frame buffer of slot s at frame f, or null when there is none.
IDirect3DVertexBuffer8* FrameBuffer(int32_t f, int32_t s) {
    // Only the frame is checked here; the caller must already have held s within 0..7.
    if (f < 0 || f >= ANX_MAX_FRAMES) return nullptr;
    return g_anxFrameBuffers[f][s];
}

}  // namespace

int32_t LOAD_VERTEX_SHADERS() {
    for (DWORD& handle : g_vertexShaders) {
        // Handles are forgotten here, not deleted, so a reload must call RELEASE_VERTEX_SHADERS
        // first or the old shaders leak.
        handle = 0;
    }
    for (int32_t i = 0; i < SHADER_FILE_COUNT; ++i) {
        const ShaderFile& file = kShaderFiles[i];
        if (FAILED(LOAD_SHADER_FILE(file.name, file.declaration, 0, &g_vertexShaders[i]))) {
            // Shaders made before the failure keep their handles, and RELEASE_VERTEX_SHADERS still
            // deletes them.
            return 0;
        }
    }
    return 1;
}

void RELEASE_VERTEX_SHADERS() {
    for (DWORD& handle : g_vertexShaders) {
        if (handle != 0 && g_app.device != nullptr) {
            g_app.device->DeleteVertexShader(handle);
        }
        handle = 0;
    }
}

HRESULT LOAD_SHADER_FILE(const char* fileName, const DWORD* declaration, DWORD usage, DWORD* handle) {
    if (!READ_WHOLE_FILE_LOCKED(fileName)) {
        DEBUG_PRINT_PAIR("Could not find Shader", fileName);
        return E_FAIL;
    }
    LPD3DXBUFFER tokens = nullptr;
    LPD3DXBUFFER errors = nullptr;
    const UINT length = static_cast<UINT>(g_loadedFileSize - 1);
    // The order of these tests matters: the tokens are read only after assembly succeeded and a
    // device is known to exist.
    if (FAILED(D3DXAssembleShader(g_loadedFileData, length, 0, nullptr, &tokens, &errors))) {
        DEBUG_PRINT_PAIR("Failed to assemble Shader", fileName);
    } else if (g_app.device == nullptr ||
               FAILED(g_app.device->CreateVertexShader(
                   declaration, static_cast<const DWORD*>(tokens->GetBufferPointer()), handle, usage))) {
        DEBUG_PRINT_PAIR("Failed to create Shader", fileName);
    }
    if (tokens != nullptr) tokens->Release();
    if (errors != nullptr) errors->Release();
    FREE_LOADED_FILE();
    return S_OK;
}

void SET_SHADER_MATRIX_CONSTANT(IDirect3DDevice8* device, int32_t firstRegister, const D3DMATRIX& matrix) {
    D3DXMATRIX transposed;
    const D3DXMATRIX source(matrix);
    // D3DX matrices multiply row vectors; transposed, each register holds one column, so a shader
    // gets each output component from one dot product.
    D3DXMatrixTranspose(&transposed, &source);
    device->SetVertexShaderConstant(static_cast<DWORD>(firstRegister), &transposed, 4);
}

// Kept for completeness: the scene calls it only on a path nothing enables,
// and the shaders in use take their matrices per object.
void UPDATE_SHADER_VIEW() {
    const D3DXMATRIX view(g_app.viewMatrix);
    const D3DXMATRIX projection(g_app.projectionMatrix);
    D3DXMATRIX product;
    D3DXMatrixMultiply(&product, &view, &projection);
    // Stored untransposed; SET_SHADER_MATRIX_CONSTANT does the transposing when a matrix is
    // uploaded.
    g_shaderViewProjection = product;
}

void DRAW_SHADED_OBJECT(SceneObject* object) {
    IDirect3DDevice8* device = g_app.device;
    // Only the morph type is ever given to an object; the other shaders
    // are loaded but draw nothing here.
    if (object == nullptr || device == nullptr || object->renderType != RENDER_MORPH) return;
    // Morph is the fourth file in the table, so its handle is entry 3.
    const DWORD handle = g_vertexShaders[RENDER_MORPH - RENDER_FIRST_SHADED];
    if (handle == 0) return;

    // Everything the draw reads must fit before any state changes.
    const int32_t s = object->animSlot;
    if (s < 0 || s >= ANX_SLOT_COUNT) return;
    const CMeshObject* mesh = GET_RESOURCE(object->meshSlot);
    if (mesh == nullptr || mesh->indexBuffer == nullptr) return;
    const int32_t triangles = mesh->indexCount / 3;
    // The mesh's indices pick vertices out of the frame buffers, so a frame with a different
    // vertex count could be read past its end.
    if (triangles <= 0 || mesh->vertexCount <= 0 || g_anxVertexCount[s] != mesh->vertexCount) return;
    IDirect3DVertexBuffer8* current = FrameBuffer(object->animFrame[s], s);
    IDirect3DVertexBuffer8* next = FrameBuffer(object->animNextFrame[s], s);
    if (current == nullptr || next == nullptr) return;

    const D3DXMATRIX world(object->world);
    const D3DXMATRIX view(g_app.viewMatrix);
    const D3DXMATRIX projection(g_app.projectionMatrix);
    D3DXMATRIX worldView;
    D3DXMATRIX worldViewProjection;
    // With row vectors the leftmost matrix acts first: world, then view, then projection.
    D3DXMatrixMultiply(&worldView, &world, &view);
    D3DXMatrixMultiply(&worldViewProjection, &worldView, &projection);
    SET_SHADER_MATRIX_CONSTANT(device, 0, worldViewProjection);
    const D3DXVECTOR3 sun = SunInObjectSpace(world);
    const float towardsSun[4] = {sun.x, sun.y, sun.z, 0.0f};
    device->SetVertexShaderConstant(4, towardsSun, 1);
    device->SetVertexShaderConstant(5, kSunColour, 1);
    device->SetVertexShaderConstant(6, kAmbient, 1);
    device->SetVertexShaderConstant(7, kLightFloor, 1);
    const float w = object->animBlend[s];
    // The weights add up to 1: w = 0.25 gives a quarter of the current frame and three quarters of
    // the next.
    const float weights[4] = {w, 1.0f - w, 0.0f, 0.0f};
    device->SetVertexShaderConstant(8, weights, 1);

    device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
    g_passBlendMode = -1;
    g_passTextureSlot = -1;
    if (SUCCEEDED(device->SetVertexShader(handle))) {
        device->SetStreamSource(0, current, kVertexStride);
        device->SetStreamSource(1, next, kVertexStride);
        device->SetIndices(mesh->indexBuffer, 0);
        const UINT vertices = static_cast<UINT>(mesh->vertexCount);
        if (SUCCEEDED(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, vertices, 0,
                                                   static_cast<UINT>(triangles)))) {
            g_app.objectsDrawn += 1;
            g_app.polysDrawn += triangles;
        }
    }
    // Reached even when the shader or the draw fails, so stage 1 always ends on coordinate set 0.
    // The vertex shader, streams and indices stay bound, so later drawing must set its own.
    device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
}
