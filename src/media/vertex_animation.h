// The vertex animations (.anx files) of the lot's animated meshes: eight
// slots of up to 100 key frames each. A frame is a whole copy of the mesh's
// vertices (positions from the file, normals and texture coordinates from the
// mesh it animates), kept on the CPU and in a managed vertex buffer, so that
// playing a frame costs no copying. The morph shader blends the current frame
// of an object with its next one.
//
// .anx file (little-endian, packed):
//   0   int32  version, 7
//   4   int32  vertexCount, the vertex count of the mesh it animates
//   8   int32  reserved
//   12  int32  frameCount, 0..100
//   16  int32  duration of each frame in time units, frameCount of them
//   ..  float  rate: a time unit lasts rate x 0.04 s
//   ..  float  x, y, z of every vertex of every frame (one frame, a pose that
//              is never stepped, when frameCount is 0)
#pragma once

#include <cstdint>

#include "platform/base/d3d_records.h"

class IDirect3DVertexBuffer8;

constexpr int32_t ANX_SLOT_COUNT = 8;
constexpr int32_t ANX_MAX_FRAMES = 100;
constexpr int32_t ANX_VERSION = 7;
// A file's rate times this is the length of its time unit in seconds.
constexpr float ANX_TIME_UNIT_SECONDS = 0.04f;
// Frames are drawn with 16-bit indices.
constexpr int32_t ANX_MAX_VERTICES = 65536;

// ---- The slot tables ([frame][slot] where two-dimensional) ----
extern int32_t g_anxVertexCount[ANX_SLOT_COUNT];
extern int32_t g_anxReserved[ANX_SLOT_COUNT];  // the file's field at offset 8
extern int32_t g_anxFrameCount[ANX_SLOT_COUNT];
extern int32_t g_anxFrameDurations[ANX_MAX_FRAMES][ANX_SLOT_COUNT];
// Seconds per time unit of each slot; the lot's set-up slows its walks here.
extern float g_anxFrameTime[ANX_SLOT_COUNT];
extern D3DVERTEX* g_anxFrames[ANX_MAX_FRAMES][ANX_SLOT_COUNT];
extern IDirect3DVertexBuffer8* g_anxFrameBuffers[ANX_MAX_FRAMES][ANX_SLOT_COUNT];

// Seconds of the current lot frame, written by the lot's frame callback
// before it steps the animations.
extern float g_animDeltaTime;
// The vertex shaders' clock: 0.001 more every lot frame.
extern float g_shaderTime;

// Sets every frame pointer of every slot to null without freeing anything:
// the lot's set-up calls it before it loads its animations.
void CLEAR_ANIMATION_TABLES();
// Loads the file into the slot against the mesh of resource meshResource: 1,
// or 0 when the file cannot be read, is refused (a line on the debugger
// output says why) or its frames cannot be made; the slot is then empty.
int32_t LOAD_ANX(const char* fileName, int32_t meshResource, int32_t slot);
// Frees the frames of one slot (0..7; any other is ignored).
void FREE_ANIMATION_SLOT(int32_t slot);
void FREE_ANIMATIONS();
// A device change: the frames' vertex buffers belong to the device, so they
// are released before the old device goes and made again from the CPU
// copies on the new one. The frames themselves stay.
void RELEASE_ANIMATION_BUFFERS();
void REBUILD_ANIMATION_BUFFERS();
// Steps every animated scene object in use by g_animDeltaTime through the
// frames of its slot and advances the shader clock.
void ADVANCE_SHADER_CLOCKS();
