// The per-frame passes over the scene objects: which objects are drawn, the
// draw list in table order with the blend mode and texture changed only
// between neighbours that differ, one object by its render type, then the
// shadows.
#include "lot/scene_passes.h"

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "lot/picking.h"
#include "lot/shadows.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/vertex_shaders.h"
#include "ui/modes.h"

int32_t g_drawList[SCENE_OBJECT_COUNT] = {};
int32_t g_drawListCount = 0;
D3DVECTOR g_lastCameraEye = {0.0f, 0.0f, 0.0f};
D3DVECTOR g_lastCameraLookAt = {0.0f, 0.0f, 0.0f};

namespace {

constexpr DWORD MESH_VERTEX_FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr UINT MESH_VERTEX_STRIDE = sizeof(D3DVERTEX);

bool SameVector(const D3DVECTOR& a, const D3DVECTOR& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Every object in use gets its world matrix brought up to date; the visible
// ones that are not hidden by kind go on the list, in table order.
void BuildDrawList(CGameApp& app) {
    g_drawListCount = 0;
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        SceneObject& object = app.sceneObjects[index];
        if (object.inUse == 0) {
            continue;
        }
        UPDATE_WORLD_TRANSFORM(&object, 0);
        if (object.visible == 1 && object.kind != OBJECT_KIND_HIDDEN) {
            app.AddToDrawList(index);
        }
    }
}

// One entry of a list: the blend mode and the texture when they differ from
// the previous entry's, the world transform and the material, then the object.
void DrawListEntry(CGameApp& app, SceneObject* object) {
    IDirect3DDevice8* device = app.device;
    const int32_t wanted = object->alphaBlend == 1 ? BLEND_ALPHA : BLEND_OFF;
    if (wanted != g_passBlendMode) {
        g_passBlendMode = wanted;
        SET_BLEND_MODE(device, &app.caps, wanted);
    }
    CMeshObject* model = GET_RESOURCE(object->meshSlot);
    // An object without a texture of its own is drawn with whatever is bound.
    const int32_t texture = object->textureSlot;
    if (texture != RESOURCE_NONE && texture != g_passTextureSlot && model != nullptr &&
        GET_RESOURCE(texture) != nullptr) {
        model->BindTextureOf(device, GET_RESOURCE(texture));
        g_passTextureSlot = texture;
    }
    device->SetTransform(D3DTS_WORLD, &object->world);
    if (model != nullptr) {
        model->ApplyMaterial(device);
    }
    object->lodLevel = 0;
    app.DrawSceneObject(object);
}

}  // namespace

uint8_t CAMERA_MOVED_SINCE_LAST_PASS() {
    if (SameVector(g_lastCameraEye, g_cameraEye) && SameVector(g_lastCameraLookAt, g_cameraLookAt)) {
        return 0;
    }
    g_lastCameraEye = g_cameraEye;
    g_lastCameraLookAt = g_cameraLookAt;
    return 1;
}

void TURN_BILLBOARDS_TO_CAMERA(uint8_t cameraMoved) {
    if (!cameraMoved) {
        return;
    }
    for (SceneObject& object : g_app.sceneObjects) {
        if (object.inUse != 0 && object.visible == 1 && object.faceCamera == 1) {
            FACE_OBJECT_TOWARDS(&object, &g_cameraEye);
        }
    }
}

int32_t CGameApp::DrawScenePass() {
    if (!g_modeReady) {
        return 1;
    }
    const uint8_t moved = CAMERA_MOVED_SINCE_LAST_PASS();
    if (g_mode != MODE_INTRO && g_mode != MODE_MAIN_MENU) {
        UPDATE_STRIP_VISIBILITY(moved);
        TURN_BILLBOARDS_TO_CAMERA(moved);
    }
    BuildDrawList(*this);
    DrawObjectList();
    DRAW_SHADOWS();
    UPDATE_SCENE_OBJECTS();
    if (g_fogOn == 1) {
        APPLY_FOG();
    }
    SetViewport(0);
    return 0;
}

int32_t CGameApp::DrawEditorScenePass() {
    const uint8_t moved = CAMERA_MOVED_SINCE_LAST_PASS();
    // The marker keeps its own visibility; everything else is shown within
    // the vision range, unless it lies on the near side of the eye.
    const int32_t marker = g_levelEditor.markerObject;
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        SceneObject& object = sceneObjects[index];
        if (object.inUse == 0 || index == marker) {
            continue;
        }
        const float distance = POINT_DISTANCE(object.position, g_cameraEye);
        const bool inRange = distance <= g_levelEditor.visionRange;
        object.visible = (inRange && object.position.z >= g_cameraEye.z) ? 1 : 0;
    }
    TURN_BILLBOARDS_TO_CAMERA(moved);
    BuildDrawList(*this);
    DrawEditorObjectList();
    DRAW_SHADOWS();
    return 0;
}

void CGameApp::AddToDrawList(int32_t index) {
    if (g_drawListCount < SCENE_OBJECT_COUNT) {
        g_drawList[g_drawListCount++] = index;
    }
}

void CGameApp::DrawObjectList() {
    g_passTextureSlot = -1;
    g_passBlendMode = BLEND_OFF;
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    for (int32_t i = 0; i < g_drawListCount; ++i) {
        DrawListEntry(*this, &sceneObjects[g_drawList[i]]);
    }
    if (multiTexture == 1) {
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    }
}

void CGameApp::DrawEditorObjectList() {
    g_passTextureSlot = -1;
    g_passBlendMode = BLEND_OFF;
    SET_BLEND_MODE(device, &caps, BLEND_OFF);
    for (int32_t i = 0; i < g_drawListCount; ++i) {
        SceneObject* object = &sceneObjects[g_drawList[i]];
        // With Q the editor has put the whole device in wireframe itself.
        if (g_editorWireframe != 1) {
            device->SetRenderState(D3DRS_FILLMODE,
                                   object->isEditorMarker == 1 ? D3DFILL_WIREFRAME : D3DFILL_SOLID);
        }
        DrawListEntry(*this, object);
    }
    if (multiTexture == 1) {
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    }
}

void CGameApp::DrawSceneObject(SceneObject* object) {
    CMeshObject* model = GET_RESOURCE(object->meshSlot);
    if (model == nullptr) {
        return;
    }
    switch (object->renderType) {
        case RENDER_MESH:
            model->DrawClone();
            break;
        case RENDER_BUFFERS: {
            if (model->vertexBuffer == nullptr) {
                return;
            }
            if (g_shaderLighting) {
                if (objectsDrawn == 0) {
                    UPDATE_SHADER_VIEW();
                }
                object->renderType = RENDER_STAND;
                DRAW_SHADED_OBJECT(object);
                object->renderType = RENDER_BUFFERS;
                return;
            }
            const int32_t triangles = model->indexCount / 3;
            if (model->indexBuffer == nullptr || model->vertexCount <= 0 || triangles <= 0) {
                return;
            }
            device->SetVertexShader(MESH_VERTEX_FVF);
            device->SetStreamSource(0, model->vertexBuffer, MESH_VERTEX_STRIDE);
            device->SetIndices(model->indexBuffer, 0);
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(model->vertexCount), 0,
                                         static_cast<UINT>(triangles));
            objectsDrawn += 1;
            polysDrawn += triangles;
            break;
        }
        case RENDER_MEMBRANE:
        case RENDER_STAND:
        case RENDER_HALO:
        case RENDER_MORPH:
        case RENDER_FISH:
            DRAW_SHADED_OBJECT(object);
            break;
        default:
            break;
    }
}

// Not used by the game; kept for completeness.
HRESULT CGameApp::BuildObjectBuffers(int32_t index, uint8_t rebuild) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT) {
        return E_FAIL;
    }
    SceneObject& object = sceneObjects[index];
    const HRESULT result = BuildMeshBuffers(object.meshSlot, rebuild);
    if (SUCCEEDED(result)) {
        object.renderType = RENDER_BUFFERS;
    }
    return result;
}
