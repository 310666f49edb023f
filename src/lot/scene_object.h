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

constexpr int32_t SCENE_ANIM_SLOT_COUNT = 8;
constexpr int32_t SCENE_USER_VALUE_COUNT = 10;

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
