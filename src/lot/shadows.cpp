// The planar shadow pass, its builders and the editor's dirty marking.
#include "lot/shadows.h"

#include <cstring>
#include <new>

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "editor/level_editor.h"
#include "lot/scene_object.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/vertex_animation.h"
#include "media/vertex_shaders.h"

int32_t g_shadowTexture = RESOURCE_NONE;
// 2.1 radians is about 120 degrees.
float g_shadowYaw = 2.1f;
float g_shadowHeight = 0.1f;
// The start value 0 lies outside the band from 420 to 1000, so the first eye height inside the
// band counts as a change.
float g_lastShadowEyeY = 0.0f;
D3DVERTEX* g_shadowScratch = nullptr;

namespace {

// Position, normal and one texture coordinate pair, in the member order of D3DVERTEX; the two must
// stay in step because vertices are copied into the buffer byte for byte.
constexpr DWORD SHADOW_VERTEX_FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr UINT SHADOW_VERTEX_STRIDE = sizeof(D3DVERTEX);
// The heights the plain builder lays its shadows at, above the ground or a tile.
constexpr float PLAIN_SHADOW_HEIGHT = 0.1f;

// The first three tests match those of BuildDrawList, so an object left off the draw list casts no
// shadow either.
bool CastsShadow(const SceneObject& object) {
    return object.inUse != 0 && object.visible == 1 && object.kind != OBJECT_KIND_HIDDEN &&
           object.castsShadow != 0;
}

// The vertex's position turned by the caster's yaw plus the light's, and
// sheared by its height in that frame; y is left to the caller.
D3DVERTEX ShearedCopy(const D3DVERTEX& vertex, const D3DMATRIX& rotation) {
    D3DVERTEX copy = vertex;
    D3DVECTOR p = {vertex.x, vertex.y, vertex.z};
    TRANSFORM_POINT(&p, &p, &rotation);
    // A point rotated to (2, 5, 1) lands at x = 2 - 5 = -3 and z = 1 - 5 = -4, while a point at
    // height 0 stays where it is.
    copy.x = p.x - p.y;
    copy.z = p.z - p.y;
    return copy;
}

// Texture stage 0 = the shadow texture and alpha blending, once per pass.
void BindShadowStates(IDirect3DDevice8* device) {
    IDirect3DTexture8* texture = nullptr;
    const CMeshObject* holder = GET_RESOURCE(g_shadowTexture);
    if (holder != nullptr && holder->textures != nullptr && holder->materialCount != 0) {
        texture = holder->textures[0];
    }
    // With no texture found this binds null, which keeps the last drawn object's texture off the
    // shadows.
    device->SetTexture(0, texture);
    SET_BLEND_MODE(device, &g_app.caps, BLEND_ALPHA);
    g_passBlendMode = BLEND_ALPHA;
}

using ShadowBuilder = void (*)(const SceneObject&, const D3DVERTEX*, int32_t, D3DVERTEX*);

// One shadow: rebuilt into the object's buffer when it is dirty or the buffer
// is new (a buffer is never drawn unfilled), then drawn with the model's
// indices. Nothing is drawn for a model without indices or vertices.
void DrawShadowWith(SceneObject* object, const D3DVERTEX* source, ShadowBuilder build) {
    // The scratch outlives the draw that filled it and is freed here by the next one, so at most
    // one shadow's vertices are held.
    FREE_SHADOW_SCRATCH();
    IDirect3DDevice8* device = g_app.device;
    const CMeshObject* model = GET_RESOURCE(object->meshSlot);
    // A source that is not null must hold at least the model's vertexCount vertices, since the
    // builder reads that many.
    if (device == nullptr || model == nullptr || model->indexBuffer == nullptr || source == nullptr) {
        return;
    }
    const int32_t n = model->vertexCount;
    const int32_t triangles = model->indexCount / 3;
    if (n <= 0 || triangles <= 0) {
        return;
    }
    D3DMATRIX world;
    SHADOW_WORLD_MATRIX(*object, &world);
    device->SetTransform(D3DTS_WORLD, &world);

    // Remembered now because the pointer is no longer null once the buffer exists, and the failure
    // path of Lock must tell a new buffer from an older one.
    const bool created = object->shadowBuffer == nullptr;
    const bool fill = object->shadowDirty == 1 || created;
    // The buffer gets this size once and is then reused, so it must be released before the mesh's
    // vertex count may change.
    const UINT bytes = static_cast<UINT>(n) * SHADOW_VERTEX_STRIDE;
    if (fill) {
        g_shadowScratch = new (std::nothrow) D3DVERTEX[static_cast<size_t>(n)]();
        if (g_shadowScratch == nullptr) {
            return;
        }
        // Built in system memory first: the buffer is write-only, and the plain builder reads back
        // the x and z it has just written.
        build(*object, source, n, g_shadowScratch);
    }
    if (created && FAILED(device->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, SHADOW_VERTEX_FVF,
                                                     D3DPOOL_MANAGED, &object->shadowBuffer))) {
        object->shadowBuffer = nullptr;
        return;
    }
    if (fill) {
        BYTE* data = nullptr;
        if (FAILED(object->shadowBuffer->Lock(0, 0, &data, 0))) {
            if (created) {
                RELEASE_OBJECT_SHADOW(object);  // never kept unfilled
            }
            // An older buffer keeps its last shape, and as shadowDirty is still set the next draw
            // tries again.
            return;
        }
        std::memcpy(data, g_shadowScratch, bytes);
        object->shadowBuffer->Unlock();
        object->shadowDirty = 0;
    }

    g_app.objectsDrawn += 1;
    g_app.polysDrawn += n / 3;
    device->SetVertexShader(SHADOW_VERTEX_FVF);
    device->SetStreamSource(0, object->shadowBuffer, SHADOW_VERTEX_STRIDE);
    // The builders keep the number and order of the vertices, which is why the model's own indices
    // fit the shadow.
    device->SetIndices(model->indexBuffer, 0);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(n), 0,
                                 static_cast<UINT>(triangles));
}

const D3DVERTEX* ModelVertices(const SceneObject& object) {
    const CMeshObject* model = GET_RESOURCE(object.meshSlot);
    return model != nullptr ? model->vertices : nullptr;
}

}  // namespace

float SHADOW_HEIGHT_FOR_EYE(float eyeY) {
    if (eyeY <= SHADOW_LOW_EYE) {
        return 0.1f;
    }
    if (eyeY <= SHADOW_HIGH_EYE) {
        // An eye at 710 gives 0.1 + 3 * 290 / 580 = 1.6. The line meets both constants at its
        // ends, so the height never jumps.
        return 0.1f + 3.0f * (eyeY - SHADOW_LOW_EYE) / (SHADOW_HIGH_EYE - SHADOW_LOW_EYE);
    }
    return 3.1f;
}

void SHADOW_WORLD_MATRIX(const SceneObject& object, D3DMATRIX* out) {
    // Takes back the light's yaw that the builder added. The vertices end up turned by the
    // object's yaw alone, while the shear keeps one world direction for every object.
    MAKE_ROTATION_Y(out, -g_shadowYaw);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Only the 3x3 part is scaled, so shadowOrigin is not, but the height stored in the
            // vertices is: 0.1 at scale 2 lies 0.2 above shadowOrigin.y.
            out->m[row][column] *= object.shadowScale;
        }
    }
    out->_41 = object.shadowOrigin.x;
    out->_42 = object.shadowOrigin.y;
    out->_43 = object.shadowOrigin.z;
}

// The object's yaw, its height and g_shadowHeight are baked into the vertices, so a change in them
// shows only after a rebuild. Scale and origin are applied at each draw and need none.
void BUILD_SHADOW_VERTICES(const SceneObject& object, const D3DVERTEX* source, int32_t count,
                           D3DVERTEX* out) {
    D3DMATRIX rotation;
    MAKE_ROTATION_Y(&rotation, object.rotation.y + g_shadowYaw);
    const bool standing = object.position.y <= SHADOW_STANDING_HEIGHT;
    for (int32_t i = 0; i < count; ++i) {
        out[i] = ShearedCopy(source[i], rotation);
        // The ground under a raised caster is the flat lot at 0, which
        // supplies no height of its own: the copy keeps its y there.
        out[i].y = standing ? g_shadowHeight : source[i].y - object.position.y + g_shadowHeight;
    }
}

void BUILD_PLAIN_SHADOW_VERTICES(const SceneObject& object, const D3DVERTEX* source, int32_t count,
                                 D3DVERTEX* out) {
    D3DMATRIX rotation;
    MAKE_ROTATION_Y(&rotation, object.rotation.y + g_shadowYaw);
    D3DMATRIX world;
    SHADOW_WORLD_MATRIX(object, &world);
    const bool standing = object.position.y <= SHADOW_STANDING_HEIGHT;
    for (int32_t i = 0; i < count; ++i) {
        out[i] = ShearedCopy(source[i], rotation);
        if (standing) {
            out[i].y = PLAIN_SHADOW_HEIGHT;
            continue;
        }
        // The sheared point goes through the shadow's world matrix because tiles are looked up by
        // world x and z. This bakes shadowScale and shadowOrigin into the heights too.
        D3DVECTOR point = {out[i].x, source[i].y, out[i].z};
        TRANSFORM_POINT(&point, &point, &world);
        const int32_t tile = g_levelEditor.FindNearestLandTile(point.x, point.z);
        const float tileY = tile != SCENE_OBJECT_NONE ? g_app.sceneObjects[tile].position.y : 0.0f;
        // A vertex at 5 over a tile at 2 gets 5 - 2 + 0.1 = 3.1.
        out[i].y = source[i].y - tileY + PLAIN_SHADOW_HEIGHT;
    }
}

const D3DVERTEX* SHADOW_SOURCE_VERTICES(const SceneObject& object) {
    const CMeshObject* model = GET_RESOURCE(object.meshSlot);
    if (model == nullptr) {
        return nullptr;
    }
    if (object.renderType == RENDER_MORPH) {
        const int32_t slot = object.animSlot;
        // The slot is checked before it indexes animFrame. The vertex counts must agree because
        // the caller reads the model's vertexCount vertices from whichever array is returned.
        if (slot >= 0 && slot < ANX_SLOT_COUNT && g_anxVertexCount[slot] == model->vertexCount) {
            const int32_t frame = object.animFrame[slot];
            if (frame >= 0 && frame < ANX_MAX_FRAMES && g_anxFrames[frame][slot] != nullptr) {
                return g_anxFrames[frame][slot];
            }
        }
    }
    return model->vertices;
}

void DRAW_SHADOWS() {
    IDirect3DDevice8* device = g_app.device;
    if (g_options.shadows == 0 || device == nullptr) {
        return;
    }
    // Shadows are tested against depth but leave none behind, and the bias lets them win over
    // ground at almost the same depth.
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ZBIAS, 1);

    const float eyeY = g_cameraEye.y;
    // Set before the loop, since the builder reads it for each shadow rebuilt in this pass.
    g_shadowHeight = SHADOW_HEIGHT_FOR_EYE(eyeY);
    // Only between the two heights does the offset change with the eye.
    const bool rebuild = eyeY != g_lastShadowEyeY && eyeY > SHADOW_LOW_EYE && eyeY < SHADOW_HIGH_EYE;
    // Moving the eye from 500 to 510 marks every caster; an eye resting at 510 marks none.
    if (rebuild) {
        g_lastShadowEyeY = eyeY;
    }
    bool first = true;
    for (SceneObject& object : g_app.sceneObjects) {
        if (!CastsShadow(object)) {
            continue;
        }
        if (rebuild) {
            object.shadowDirty = 1;
        }
        // Bound at the first caster, so a pass without casters leaves texture and blend mode
        // alone.
        if (first) {
            BindShadowStates(device);
            first = false;
        }
        DRAW_OBJECT_SHADOW(&object);
    }

    // Both depth states go back to their usual values, or whatever is drawn next would write no
    // depth.
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ZBIAS, 0);
}

void DRAW_OBJECT_SHADOW(SceneObject* object) {
    if (object != nullptr) {
        DrawShadowWith(object, SHADOW_SOURCE_VERTICES(*object), BUILD_SHADOW_VERTICES);
    }
}

// Not used by the game; kept for completeness.
void DRAW_SHADOWS_PLAIN() {
    IDirect3DDevice8* device = g_app.device;
    if (device == nullptr) {
        return;
    }
    bool first = true;
    for (SceneObject& object : g_app.sceneObjects) {
        if (!CastsShadow(object)) {
            continue;
        }
        if (first) {
            BindShadowStates(device);
            first = false;
        }
        DRAW_OBJECT_SHADOW_PLAIN(&object);
    }
}

// Not used by the game; kept for completeness.
void DRAW_OBJECT_SHADOW_PLAIN(SceneObject* object) {
    if (object != nullptr) {
        // Takes the mesh's own vertices even for a morph object. Buffer and dirty mark are shared
        // with DRAW_OBJECT_SHADOW, so a clean buffer is drawn as it is, whichever builder filled
        // it.
        DrawShadowWith(object, ModelVertices(*object), BUILD_PLAIN_SHADOW_VERTICES);
    }
}

void FREE_SHADOW_SCRATCH() {
    delete[] g_shadowScratch;
    // Cleared so that a repeated call deletes null, which does nothing.
    g_shadowScratch = nullptr;
}

// The object must not be null. Its next shadow draw finds no buffer and builds a new one, whatever
// the dirty mark says.
void RELEASE_OBJECT_SHADOW(SceneObject* object) {
    if (object->shadowBuffer != nullptr) {
        object->shadowBuffer->Release();
        object->shadowBuffer = nullptr;
    }
}

// Only sets marks; the rebuilding happens in the next shadow pass that draws the object.
void CLevelEditor::MarkShadowsDirty() {
    for (SceneObject& object : g_app.sceneObjects) {
        if (object.inUse != 0 && object.visible == 1 && object.kind == OBJECT_KIND_PLACED &&
            object.castsShadow != 0) {
            object.shadowDirty = 1;
        }
    }
}
