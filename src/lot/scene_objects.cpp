// The scene-object table's operations: creation and deletion, the transform
// and its cache, the render path, the side faces, the finds and the tags.
#include <cmath>
#include <cstring>

#include "app/game_app.h"
#include "core/geometry.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "lot/scene_object.h"
#include "lot/shadows.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "platform/d3dx/d3dx8math.h"

namespace {

constexpr float HALF_PI = 1.5707964f;
// The character a detail or alternative-texture name has rewritten: the
// eighth ("textures\" becomes "texture2\").
constexpr size_t RENAMED_CHARACTER = 7;

SceneObject* ObjectAt(int32_t index) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT) {
        return nullptr;
    }
    return &g_app.sceneObjects[index];
}

// A copy into one of the record's name fields, cut to fit.
template <size_t N>
void CopyName(char (&field)[N], const char* name) {
    if (name == nullptr) {
        field[0] = '\0';
        return;
    }
    std::strncpy(field, name, N - 1);
    field[N - 1] = '\0';
}

// Copies name into buffer (RESOURCE_NAME_SIZE bytes) for rewriting: false
// when it does not fit, and then no store name can equal it anyway.
bool CopyForRewrite(char* buffer, const char* name) {
    if (name == nullptr || std::strlen(name) >= static_cast<size_t>(RESOURCE_NAME_SIZE)) {
        return false;
    }
    std::strcpy(buffer, name);
    return true;
}

// rotation, then scale, then translation t into world.
void ComposeWorld(SceneObject* object, const D3DVECTOR& t) {
    D3DMATRIX rotation;
    const D3DVECTOR& r = object->rotation;
    if (r.x != 0.0f || r.z != 0.0f) {
        D3DMATRIX aboutX;
        D3DMATRIX aboutY;
        MAKE_ROTATION_Z(&rotation, r.z);
        MAKE_ROTATION_X(&aboutX, r.x);
        MAKE_ROTATION_Y(&aboutY, r.y);
        MULTIPLY_MATRIX(&rotation, &aboutX, &rotation);
        MULTIPLY_MATRIX(&rotation, &aboutY, &rotation);
    } else if (r.y != 0.0f) {
        MAKE_ROTATION_Y(&rotation, r.y);
    } else {
        SET_TRANSLATION_MATRIX_XYZ(&rotation, 0.0f, 0.0f, 0.0f);
    }
    const float scale[3] = {object->scale.x, object->scale.y, object->scale.z};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            rotation.m[row][column] *= scale[column];
        }
    }
    rotation._41 = t.x;
    rotation._42 = t.y;
    rotation._43 = t.z;
    object->world = rotation;
}

void ComputeWorld(SceneObject* object, int32_t keepHeight, bool withoutCentre) {
    D3DVECTOR t = object->position;
    if (!withoutCentre) {
        t.x -= object->centre.x;
        t.z -= object->centre.z;
    }
    if (keepHeight == 0) {
        t.y -= object->baseOffset * object->scale.y;
    }
    ComposeWorld(object, t);
}

// The box the creation keeps: minimum seeded with 1000 and maximum with 0 on
// every axis; in y only vertices at or above the floor count.
void MeasureBox(SceneObject* object, const CMeshObject& model) {
    D3DVECTOR low = {1000.0f, 1000.0f, 1000.0f};
    D3DVECTOR high = {0.0f, 0.0f, 0.0f};
    const int32_t count = model.vertices != nullptr ? model.vertexCount : 0;
    for (int32_t i = 0; i < count; ++i) {
        const D3DVERTEX& v = model.vertices[i];
        low.x = std::fmin(low.x, v.x);
        high.x = std::fmax(high.x, v.x);
        low.z = std::fmin(low.z, v.z);
        high.z = std::fmax(high.z, v.z);
        if (v.y >= 0.0f) {
            low.y = std::fmin(low.y, v.y);
            high.y = std::fmax(high.y, v.y);
        }
    }
    object->meshBoundsMin = low;
    object->meshBoundsMax = high;
}

// The mean of the indexed vertices (a vertex counts once per use) and the
// largest horizontal distance from it; only the height of the mean is kept.
void MeasureCentre(SceneObject* object, const CMeshObject& model) {
    object->centre = {0.0f, 0.0f, 0.0f};
    object->radius = 0.0f;
    const bool indexed =
        model.indices != nullptr && model.vertices != nullptr && model.indexCount > 0;
    if (!indexed) {
        return;
    }
    D3DVECTOR sum = {0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < model.indexCount; ++i) {
        const D3DVERTEX& v = model.vertices[model.indices[i]];
        sum.x += v.x;
        sum.y += v.y;
        sum.z += v.z;
    }
    const float n = static_cast<float>(model.indexCount);
    float mean[3] = {sum.x / n, sum.y / n, sum.z / n};
    for (float& component : mean) {
        if (std::fabs(component) < 0.000001f) {
            component = 0.0f;
        }
    }
    float radius = 0.0f;
    for (int32_t i = 0; i < model.indexCount; ++i) {
        const D3DVERTEX& v = model.vertices[model.indices[i]];
        const float dx = v.x - mean[0];
        const float dz = v.z - mean[2];
        radius = std::fmax(radius, std::sqrt(dx * dx + dz * dz));
    }
    object->centre = {0.0f, mean[1], 0.0f};
    object->radius = radius;
}

float SignedPlaneDistance(const D3DVECTOR& point, const D3DVECTOR& p1, const D3DVECTOR& p2,
                          const D3DVECTOR& p3) {
    D3DXPLANE plane;
    const D3DXVECTOR3 a(p1);
    const D3DXVECTOR3 b(p2);
    const D3DXVECTOR3 c(p3);
    D3DXPlaneFromPoints(&plane, &a, &b, &c);
    const D3DXVECTOR3 at(point);
    return D3DXPlaneDotCoord(&plane, &at);
}

D3DVECTOR Midpoint(const D3DVECTOR& a, const D3DVECTOR& b) {
    return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f};
}

void SetVisibleByKey(int32_t key, uint8_t on) {
    SceneObject* object = ObjectAt(FIND_OBJECT_BY_KEY(key));
    if (object != nullptr) {
        object->visible = on;
    }
}

}  // namespace

int32_t CREATE_SCENE_OBJECT(const char* modelName, const char* textureName, float x, float y,
                            float z, float rx, float ry, float rz, float scale) {
    // The caller's name may be a literal: the folder is changed in a copy.
    char texture[RESOURCE_NAME_SIZE];
    const char* textureToUse = textureName;
    if (CopyForRewrite(texture, textureName)) {
        if (g_options.altTextures == 1 && std::strncmp(texture, "tex", 3) == 0 &&
            std::strlen(texture) > RENAMED_CHARACTER) {
            texture[RENAMED_CHARACTER] = '2';
        }
        textureToUse = texture;
    }
    int32_t index = 0;
    while (index < SCENE_OBJECT_COUNT && g_app.sceneObjects[index].inUse != 0) {
        ++index;
    }
    if (index == SCENE_OBJECT_COUNT || modelName == nullptr) {
        return SCENE_OBJECT_NONE;
    }
    const int32_t modelSlot = FIND_RESOURCE(modelName);
    if (modelSlot == RESOURCE_NONE) {
        return SCENE_OBJECT_NONE;
    }
    SceneObject& object = g_app.sceneObjects[index];
    // A freed slot keeps its last occupant's values: its shadow mesh, its
    // texture (the setter below keeps it for an empty name) and a shader
    // type that the render path would keep.
    RELEASE_OBJECT_SHADOW(&object);
    object.textureSlot = RESOURCE_NONE;
    object.textureName[0] = '\0';
    object.renderType = RENDER_MESH;

    SET_OBJECT_MODEL(index, modelSlot, modelName);
    SET_OBJECT_TEXTURE(index, textureToUse);
    object.inUse = 1;
    object.castsShadow = 0;
    object.visible = 1;
    object.alwaysVisible = 0;
    object.animated = 0;
    object.alphaBlend = 0;
    object.flags = OBJECT_FLAG_CREATED;
    object.kind = OBJECT_KIND_PLAIN;
    object.position = {x, y, z};
    object.rotation = {rx, ry, rz};
    object.scale = {scale, scale, scale};

    const CMeshObject& model = *GET_RESOURCE(modelSlot);
    MeasureBox(&object, model);
    MeasureCentre(&object, model);
    APPLY_OBJECT_SCALE(index, scale);
    object.selfIndex = index;
    for (int32_t& value : object.userValues) {
        value = -1;
    }

    CHOOSE_RENDER_PATH(&object, 0);
    BUILD_SIDE_PLANES(&object);
    object.worldValid = 0;
    UPDATE_WORLD_TRANSFORM(&object, 0);
    TRANSFORM_SIDE_PLANES(&object);

    object.shadowDirty = 0;
    object.shadowScale = scale;
    object.shadowOrigin = object.position;
    object.isEditorMarker = 0;
    object.faceCamera = 0;
    object.enabled = 1;
    return index;
}

int32_t DELETE_SCENE_OBJECT(int32_t index) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        return 0;
    }
    object->inUse = 0;
    object->kind = OBJECT_KIND_PLAIN;
    RELEASE_OBJECT_SHADOW(object);
    return 1;
}

void SET_OBJECT_MODEL(int32_t index, int32_t resourceSlot, const char* modelName) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        return;
    }
    object->kind = OBJECT_KIND_PLAIN;
    object->meshSlot = resourceSlot;
    object->position = {0.0f, 0.0f, 0.0f};
    object->rotation = {0.0f, 0.0f, 0.0f};
    object->scale = {1.0f, 1.0f, 1.0f};
    CopyName(object->modelName, modelName);
    object->visible = 1;
    object->inUse = 1;
    object->userKey = -1;
    object->castsShadow = 0;
}

int32_t SET_OBJECT_TEXTURE(int32_t index, const char* textureName) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr || textureName == nullptr || textureName[0] == '\0') {
        return 0;
    }
    object->textureSlot = FIND_RESOURCE(textureName);
    CopyName(object->textureName, textureName);
    return object->textureSlot != RESOURCE_NONE ? 1 : 0;
}

// Not used by the game; kept for completeness.
void SET_OBJECT_POSITION(int32_t index, float x, float y, float z) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        return;
    }
    object->position = {x, y, z};
    object->worldValid = 0;
}

void SET_OBJECT_ROTATION(SceneObject* object, float x, float y, float z) {
    if (object != nullptr) {
        object->rotation = {x, y, z};
    }
}

void APPLY_OBJECT_SCALE(int32_t index, float scale) {
    APPLY_OBJECT_SCALE_TO_RECORD(ObjectAt(index), scale);
}

void APPLY_OBJECT_SCALE_TO_RECORD(SceneObject* object, float scale) {
    if (object == nullptr) {
        return;
    }
    const D3DVECTOR& low = object->meshBoundsMin;
    const D3DVECTOR& high = object->meshBoundsMax;
    object->boundsMin = {low.x * scale, low.y * scale, low.z * scale};
    object->boundsMax = {high.x * scale, high.y * scale, high.z * scale};
    object->radius *= scale;
    object->centre = {object->centre.x * scale, object->centre.y * scale, object->centre.z * scale};
    object->baseOffset *= scale;
}

void BUILD_WORLD_MATRIX(int32_t index, int32_t keepHeight) {
    SceneObject* object = ObjectAt(index);
    if (object != nullptr) {
        ComputeWorld(object, keepHeight, false);
    }
}

void UPDATE_WORLD_TRANSFORM(SceneObject* object, int32_t keepHeight) {
    if (object == nullptr) {
        return;
    }
    if (object->worldValid != 1) {
        ComputeWorld(object, keepHeight, (object->flags & OBJECT_FLAG_NO_CENTRE) != 0);
        object->worldValid = 1;
    }
    if (g_app.device != nullptr) {
        g_app.device->SetTransform(D3DTS_WORLD, &object->world);
    }
}

void UPDATE_WORLD_TRANSFORM_BY_INDEX(int32_t index, int32_t keepHeight) {
    UPDATE_WORLD_TRANSFORM(ObjectAt(index), keepHeight);
}

void FACE_OBJECT_TOWARDS(SceneObject* object, const D3DVECTOR* point) {
    if (object == nullptr) {
        return;
    }
    const float dx = object->position.x - point->x;
    const float dz = object->position.z - point->z;
    if (dx == 0.0f && dz == 0.0f) {
        return;  // straight above or below: no direction to face
    }
    float yaw;
    if (dx > 0.0f) {
        yaw = HALF_PI - TAKE_ARC_TANGENT(dz / dx);
    } else if (dx < 0.0f) {
        yaw = -TAKE_ARC_TANGENT(dz / dx) - HALF_PI;
    } else {
        // dx reaching 0 from below: the arc tangent tends to -pi/2 times the sign of dz.
        const float arcTangent = dz > 0.0f ? -HALF_PI : HALF_PI;
        yaw = -arcTangent - HALF_PI;
    }
    object->rotation = {0.0f, yaw, 0.0f};
    object->worldValid = 0;
}

// Not used by the game; kept for completeness.
void FACE_OBJECT_TO_EYE(int32_t index) {
    FACE_OBJECT_TOWARDS(ObjectAt(index), &g_cameraEye);
}

void CHOOSE_RENDER_PATH(SceneObject* object, int32_t level) {
    if (object == nullptr) {
        return;
    }
    object->lodLevel = 0;
    if (object->renderType >= RENDER_MEMBRANE && object->renderType <= RENDER_FISH) {
        return;
    }
    if (level == -1) {
        object->renderType = RENDER_MESH;
        return;
    }
    // Every other level draws as level 0.
    const CMeshObject* model = GET_RESOURCE(object->meshSlot);
    const bool buffers =
        model != nullptr && model->vertexBuffer != nullptr && model->indexBuffer != nullptr;
    object->renderType = buffers ? RENDER_BUFFERS : RENDER_MESH;
}

// Not used by the game; kept for completeness.
void CHOOSE_ALL_RENDER_PATHS(int32_t level) {
    for (SceneObject& object : g_app.sceneObjects) {
        if (object.inUse != 0) {
            CHOOSE_RENDER_PATH(&object, level);
        }
    }
}

// Not used by the game; kept for completeness.
void CHOOSE_DETAIL_BY_DISTANCE(SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    const float distance = POINT_DISTANCE(g_cameraEye, object->position);
    int32_t level = 0;
    if (g_fogOn == 1 && g_options.fogMode != 2 && distance > 1500.0f) {
        level = 2;
    } else if (g_app.fps < 25.0f || distance > 500.0f) {
        level = 1;
    }
    CHOOSE_RENDER_PATH(object, level);
}

// Not used by the game; kept for completeness.
int32_t ADD_DETAIL_MODEL(const char* modelName, int32_t index) {
    SceneObject* object = ObjectAt(index);
    char name[RESOURCE_NAME_SIZE];
    if (object == nullptr || !CopyForRewrite(name, modelName)) {
        return 0;
    }
    if (std::strlen(name) > RENAMED_CHARACTER) {
        name[RENAMED_CHARACTER] = '2';
    }
    const int32_t slot = FIND_RESOURCE(name);
    if (slot == RESOURCE_NONE || object->lodCount + 1 >= 3) {
        return 0;
    }
    ++object->lodCount;
    object->meshSlot = slot;
    return 1;
}

void BUILD_SIDE_PLANES(SceneObject* object) {
    const CMeshObject* model = object != nullptr ? GET_RESOURCE(object->meshSlot) : nullptr;
    if (model == nullptr) {
        return;
    }
    const float* low = model->boundsMin;
    const float* high = model->boundsMax;
    const float midX = low[0] + (high[0] - low[0]) / 2.0f;
    const float midZ = low[2] + (high[2] - low[2]) / 2.0f;
    const SidePlanePoints faces[4] = {
        {{{low[0], high[1], midZ}, {low[0], low[1], low[2]}, {low[0], low[1], high[2]}}},
        {{{midX, high[1], high[2]}, {low[0], low[1], high[2]}, {high[0], low[1], high[2]}}},
        {{{high[0], high[1], midZ}, {high[0], low[1], high[2]}, {high[0], low[1], low[2]}}},
        {{{midX, high[1], low[2]}, {high[0], low[1], low[2]}, {low[0], low[1], low[2]}}},
    };
    for (int face = 0; face < 4; ++face) {
        object->sidePlanes[face] = faces[face];
    }
}

void TRANSFORM_SIDE_PLANES(SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    for (int face = 0; face < 4; ++face) {
        for (int point = 0; point < 3; ++point) {
            TRANSFORM_POINT(&object->worldSidePlanes[face].points[point],
                            &object->sidePlanes[face].points[point], &object->world);
        }
    }
}

int32_t FIND_OBJECT_BY_MODEL(const char* modelName) {
    if (modelName == nullptr) {
        return SCENE_OBJECT_NONE;
    }
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse != 0 && std::strcmp(object.modelName, modelName) == 0) {
            return index;
        }
    }
    return SCENE_OBJECT_NONE;
}

int32_t FIND_OBJECT_BY_KEY(int32_t key) {
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse != 0 && object.userKey == key) {
            return index;
        }
    }
    return SCENE_OBJECT_NONE;
}

void HIDE_SCENE_OBJECT(int32_t index) {
    SceneObject* object = ObjectAt(index);
    if (object != nullptr) {
        object->visible = 0;
    }
}

void SHOW_SCENE_OBJECT(int32_t index) {
    SceneObject* object = ObjectAt(index);
    if (object != nullptr) {
        object->visible = 1;
    }
}

// The three by-key forms are not used by the game (no object ever has a
// key); kept for completeness.
void HIDE_OBJECT_BY_KEY(int32_t key) {
    SetVisibleByKey(key, 0);
}

void SHOW_OBJECT_BY_KEY(int32_t key) {
    SetVisibleByKey(key, 1);
}

void SET_VISIBLE_BY_KEY(int32_t key, uint8_t on) {
    SetVisibleByKey(key, on);
}

void ENABLE_SCENE_OBJECT(int32_t index, uint8_t on) {
    SceneObject* object = ObjectAt(index);
    if (object != nullptr) {
        object->enabled = on;
        object->visible = on;
    }
}

// The two tag accessors are not used by the game (the lot writes the named
// tags directly); kept for completeness.
void SET_OBJECT_USER_VALUE(SceneObject* object, int32_t tag, int32_t value) {
    if (object != nullptr && tag >= 0 && tag < SCENE_USER_VALUE_COUNT) {
        object->userValues[tag] = value;
    }
}

int32_t GET_OBJECT_USER_VALUE(const SceneObject* object, int32_t tag) {
    if (object == nullptr || tag < 0 || tag >= SCENE_USER_VALUE_COUNT) {
        return 0;
    }
    return object->userValues[tag];
}

void UPDATE_SCENE_OBJECTS() {
    // The frame has no per-object work in this game: objects move through
    // the lot's own logic, which clears their cached transforms.
}

int32_t FIND_GROUND_PIECE_AT(float, float) {
    return 0;
}

void GET_GROUND_HEIGHT_AT(int32_t, const D3DVECTOR*, float*) {
    // The lot is one flat ground with no height data.
}

// The two snaps are not used by the game; kept for completeness.
void SNAP_OBJECT_TO_GROUND(int32_t index) {
    SceneObject* object = ObjectAt(index);
    if (object == nullptr) {
        return;
    }
    // The floor's height, unless a ground piece supplies one.
    float height = 0.0f;
    const int32_t piece = FIND_GROUND_PIECE_AT(object->position.x, object->position.z);
    if (piece < GROUND_PIECE_NONE) {
        GET_GROUND_HEIGHT_AT(piece, &object->position, &height);
    }
    object->position.y = height;
    object->shadowOrigin = object->position;
    object->worldValid = 0;
}

void SNAP_OBJECTS_TO_GROUND() {
    for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
        const SceneObject& object = g_app.sceneObjects[index];
        if (object.inUse != 0 && (object.flags & OBJECT_FLAG_SNAP_TO_GROUND) != 0) {
            SNAP_OBJECT_TO_GROUND(index);
        }
    }
}

// Not used by the game; kept for completeness.
int32_t TEST_OBJECT_COLLISION(SceneObject* a, SceneObject* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    if (POINT_DISTANCE(a->position, b->position) > a->radius + b->radius) {
        return 0;
    }
    SceneObject* larger = b->radius > a->radius ? b : a;
    SceneObject* smaller = larger == a ? b : a;
    for (const SidePlanePoints& smallerFace : smaller->worldSidePlanes) {
        for (const D3DVECTOR& point : smallerFace.points) {
            bool behindAll = true;
            for (const SidePlanePoints& face : larger->worldSidePlanes) {
                const float distance =
                    SignedPlaneDistance(point, face.points[0], face.points[1], face.points[2]);
                if (std::trunc(distance) > 0.001f) {
                    behindAll = false;
                    break;
                }
            }
            if (!behindAll) {
                continue;
            }
            // The face whose bottom edge lies nearest the smaller object.
            uint8_t nearest = 0;
            float nearestDistance = 0.0f;
            for (uint8_t face = 0; face < 4; ++face) {
                const SidePlanePoints& side = larger->worldSidePlanes[face];
                const float d =
                    POINT_DISTANCE(Midpoint(side.points[1], side.points[2]), smaller->position);
                if (face == 0 || d < nearestDistance) {
                    nearest = face;
                    nearestDistance = d;
                }
            }
            smaller->collisionSide = nearest;
            return 1;
        }
    }
    return 0;
}

// Not used by the game; kept for completeness.
int32_t POINT_PLANE_SIDE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                         const D3DVECTOR* p3) {
    const float distance = SignedPlaneDistance(*point, *p1, *p2, *p3);
    if (distance > 0.001f) {
        return 1;
    }
    return distance < -0.001f ? -1 : 0;
}
