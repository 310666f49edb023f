// The scene objects: every 3D thing of the lot, the intro, the main menu and
// the level editor is one record of a fixed table of 1250 slots held by the
// application object (CGameApp.sceneObjects). A record pairs a model of the
// resource store with a texture of the store and adds its transform, its
// drawing, shadow and animation state and a few integer tags.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d8.h"

constexpr int32_t SCENE_OBJECT_COUNT = 1250;
constexpr int32_t SCENE_OBJECT_NONE = 1250;  // "no object"

// How an object is drawn (renderType). No object ever holds 2, 3, 4 or 6 in
// the running game; they name the other vertex shaders.
constexpr int32_t RENDER_MESH = 0;     // through the mesh object's device clone
constexpr int32_t RENDER_BUFFERS = 1;  // from the mesh's own vertex and index buffers
constexpr int32_t RENDER_MEMBRANE = 2;
constexpr int32_t RENDER_STAND = 3;
constexpr int32_t RENDER_HALO = 4;
constexpr int32_t RENDER_MORPH = 5;  // with the morph vertex shader
constexpr int32_t RENDER_FISH = 6;

// What an object is to the lot (kind).
constexpr int32_t OBJECT_KIND_PLAIN = 0;    // made by code; the kind after creation
constexpr int32_t OBJECT_KIND_HIDDEN = 1;   // never drawn nor shadowed (a level-file line only)
constexpr int32_t OBJECT_KIND_LAND = 10;    // land tile or baked land-strip piece
constexpr int32_t OBJECT_KIND_PLACED = 11;  // placed object of a level file; picking considers it
constexpr int32_t OBJECT_KIND_CART = 17;    // one of the two lot carts; picking considers it

// Bits of flags: set at creation; the world translation takes x and z as
// they are; SNAP_OBJECTS_TO_GROUND moves the object.
constexpr int32_t OBJECT_FLAG_CREATED = 1;
constexpr int32_t OBJECT_FLAG_NO_CENTRE = 8;
constexpr int32_t OBJECT_FLAG_SNAP_TO_GROUND = 16;

constexpr int32_t SCENE_ANIM_SLOT_COUNT = 8;
constexpr int32_t SCENE_USER_VALUE_COUNT = 10;
// The named tags of userValues; all -1 at creation.
constexpr int32_t USER_VALUE_STRIP = 0;            // land strip 0..27 of a baked land piece
constexpr int32_t USER_VALUE_BUILDING_SCREEN = 1;  // screen id of the building the model is; 0 none
constexpr int32_t USER_VALUE_CHARACTER_SLOT = 2;   // lot character slot owning the object

// Three points spanning one vertical side face of a box.
struct SidePlanePoints {
    D3DVECTOR points[3];
};

struct SceneObject {
    uint8_t inUse;  // 0 = free slot
    int32_t renderType;
    int32_t meshSlot;     // resource slot of the model
    int32_t textureSlot;  // resource slot of the texture; 1000 = none
    int32_t castsShadow;
    D3DVECTOR position;
    D3DVECTOR rotation;  // radians about x, y (the yaw) and z
    D3DVECTOR scale;
    char modelName[260];
    char textureName[260];
    D3DMATRIX world;  // cached world transform
    uint8_t worldValid;
    int32_t selfIndex;
    int32_t userKey;
    int32_t kind;
    uint8_t alphaBlend;
    uint8_t visible;
    uint8_t alwaysVisible;
    uint8_t animated;  // the vertex animation is stepped each frame
    int32_t animSlot;  // animation slot 0..7 played
    int32_t animFrame[SCENE_ANIM_SLOT_COUNT];
    int32_t animNextFrame[SCENE_ANIM_SLOT_COUNT];
    float animBlend[SCENE_ANIM_SLOT_COUNT];
    float animTime[SCENE_ANIM_SLOT_COUNT];
    int32_t lodCount;
    float radius;
    D3DVECTOR centre;
    D3DVECTOR boundsMin;
    D3DVECTOR boundsMax;
    D3DVECTOR meshBoundsMin;
    D3DVECTOR meshBoundsMax;
    float baseOffset;
    int32_t flags;
    int32_t userValues[SCENE_USER_VALUE_COUNT];  // [0] strip, [1] building screen, [2] character slot
    int32_t lodLevel;
    SidePlanePoints sidePlanes[4];
    SidePlanePoints worldSidePlanes[4];
    IDirect3DVertexBuffer8* shadowBuffer;  // the flattened shadow mesh; null until built
    uint8_t collisionSide;
    int32_t shadowDirty;
    float shadowScale;
    D3DVECTOR shadowOrigin;
    uint8_t isEditorMarker;
    uint8_t stripBaked;
    uint8_t faceCamera;
    uint8_t enabled;
};

// ---- Operations (lot/scene_objects.cpp) ----
// Those taking an index ignore indexes outside 0..1249 (the ones with a
// result give 0); those taking the record ignore a null one.

// A new object of the store's model and texture at (x, y, z), turned by
// (rx, ry, rz) radians and scaled by scale on every axis: its index, or
// SCENE_OBJECT_NONE when all slots are in use or the model is not in the
// store. The names are copied; the caller's texts are never changed.
int32_t CREATE_SCENE_OBJECT(const char* modelName, const char* textureName, float x, float y,
                            float z, float rx, float ry, float rz, float scale);
// Frees the slot and releases its shadow buffer: 1, or 0 for a bad index.
int32_t DELETE_SCENE_OBJECT(int32_t index);
// Takes the model of resource slot resourceSlot and resets the transform,
// the kind, the key and the shadow flag; the slot is in use afterwards.
void SET_OBJECT_MODEL(int32_t index, int32_t resourceSlot, const char* modelName);
// Binds the store's texture of that name (RESOURCE_NONE when absent): 1 when
// found, else 0. An empty name changes nothing and gives 0.
int32_t SET_OBJECT_TEXTURE(int32_t index, const char* textureName);
void SET_OBJECT_POSITION(int32_t index, float x, float y, float z);
// Radians; the caller clears worldValid.
void SET_OBJECT_ROTATION(SceneObject* object, float x, float y, float z);
// Bounds from the model's box times scale; radius, centre and the height
// offset times scale. The scale field itself stays.
void APPLY_OBJECT_SCALE(int32_t index, float scale);
void APPLY_OBJECT_SCALE_TO_RECORD(SceneObject* object, float scale);
// The world matrix into world (rotation, then scale, then translation); with
// keepHeight 0 the height offset is taken off y. The device is not touched
// and worldValid is left as it is.
void BUILD_WORLD_MATRIX(int32_t index, int32_t keepHeight);
// The device's world transform from world, computed first (worldValid 1)
// when it is not up to date.
void UPDATE_WORLD_TRANSFORM(SceneObject* object, int32_t keepHeight);
void UPDATE_WORLD_TRANSFORM_BY_INDEX(int32_t index, int32_t keepHeight);
// Rotation (0, yaw, 0) turning the model's -z axis towards the point; a point
// straight above or below leaves the rotation as it is.
void FACE_OBJECT_TOWARDS(SceneObject* object, const D3DVECTOR* point);
void FACE_OBJECT_TO_EYE(int32_t index);
// renderType and lodLevel for a detail level: the shader types stay; level -1
// draws through the mesh; any other level from the model's own buffers when
// it has both, else through the mesh.
void CHOOSE_RENDER_PATH(SceneObject* object, int32_t level);
void CHOOSE_ALL_RENDER_PATHS(int32_t level);
// A detail level from the eye distance, the fog and the frame rate.
void CHOOSE_DETAIL_BY_DISTANCE(SceneObject* object);
// The detail model named like modelName with '2' as its eighth character: 1
// when it is in the store and the object has room for it (meshSlot becomes
// it), else 0.
int32_t ADD_DETAIL_MODEL(const char* modelName, int32_t index);
// sidePlanes from the model's own box; worldSidePlanes = them through world.
void BUILD_SIDE_PLANES(SceneObject* object);
void TRANSFORM_SIDE_PLANES(SceneObject* object);
// The lowest object in use whose modelName equals the name exactly, else
// SCENE_OBJECT_NONE.
int32_t FIND_OBJECT_BY_MODEL(const char* modelName);
// The lowest object in use with that userKey, else SCENE_OBJECT_NONE.
int32_t FIND_OBJECT_BY_KEY(int32_t key);
void HIDE_SCENE_OBJECT(int32_t index);
void SHOW_SCENE_OBJECT(int32_t index);
void HIDE_OBJECT_BY_KEY(int32_t key);
void SHOW_OBJECT_BY_KEY(int32_t key);
void SET_VISIBLE_BY_KEY(int32_t key, uint8_t on);
// enabled and visible = on.
void ENABLE_SCENE_OBJECT(int32_t index, uint8_t on);
// userValues[tag] for a tag 0..9 (others ignored; reading gives 0).
void SET_OBJECT_USER_VALUE(SceneObject* object, int32_t tag, int32_t value);
int32_t GET_OBJECT_USER_VALUE(const SceneObject* object, int32_t tag);
// The per-frame step over the objects in use.
void UPDATE_SCENE_OBJECTS();
// The ground piece under (x, z): always 0, the lot has one flat ground;
// GROUND_PIECE_NONE and above mean none.
constexpr int32_t GROUND_PIECE_NONE = 1000;
int32_t FIND_GROUND_PIECE_AT(float x, float z);
// The ground height of the piece under the point: the lot has no height
// data, so height is not written.
void GET_GROUND_HEIGHT_AT(int32_t piece, const D3DVECTOR* point, float* height);
// y from the ground under the object (0 when none is supplied), and the
// shadow's origin at the new position.
void SNAP_OBJECT_TO_GROUND(int32_t index);
// The same for every object in use with OBJECT_FLAG_SNAP_TO_GROUND.
void SNAP_OBJECTS_TO_GROUND();
// 1 when a point of the smaller object's world side faces lies behind all
// four of the larger one's (collisionSide of the smaller = the larger one's
// face nearest to it), else 0.
int32_t TEST_OBJECT_COLLISION(SceneObject* a, SceneObject* b);
// 1 in front of the plane through the three points (beyond 0.001), -1
// behind it, 0 on it.
int32_t POINT_PLANE_SIDE(const D3DVECTOR* point, const D3DVECTOR* p1, const D3DVECTOR* p2,
                         const D3DVECTOR* p3);
