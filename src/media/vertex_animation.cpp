/*
 * Loads vertex animations into a fixed set of slots and steps scene objects through their frames.
 * LOAD_ANX checks a whole file against its mesh before it touches a slot, then builds a CPU copy
 * and a vertex buffer for each stored frame. The CPU copies outlive the buffers, so
 * RELEASE_ANIMATION_BUFFERS followed by REBUILD_ANIMATION_BUFFERS carries the slots over to a new
 * device. ADVANCE_SHADER_CLOCKS reads the slot tables but keeps position and time in each scene
 * object, so objects sharing a slot can be at different frames.
 */
#include "media/vertex_animation.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/files.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/d3d/d3d8.h"

static_assert(std::endian::native == std::endian::little, ".anx files are read in place");

int32_t g_anxVertexCount[ANX_SLOT_COUNT] = {};
int32_t g_anxReserved[ANX_SLOT_COUNT] = {};
int32_t g_anxFrameCount[ANX_SLOT_COUNT] = {};
// Indexed by frame first, then slot, like the two pointer tables below. Entries past a slot's
// frame count are 0.
int32_t g_anxFrameDurations[ANX_MAX_FRAMES][ANX_SLOT_COUNT] = {};
// Seconds per duration unit, so a frame lasts its duration times this value.
float g_anxFrameTime[ANX_SLOT_COUNT] = {};
// Owned arrays, released with delete[] in FREE_ANIMATION_SLOT. They are the source for rebuilding
// the buffers.
D3DVERTEX* g_anxFrames[ANX_MAX_FRAMES][ANX_SLOT_COUNT] = {};
IDirect3DVertexBuffer8* g_anxFrameBuffers[ANX_MAX_FRAMES][ANX_SLOT_COUNT] = {};

// Added to an object's animation time on each step, so it must be in seconds like g_anxFrameTime.
float g_animDeltaTime = 0.0f;
float g_shaderTime = 0.0f;

namespace {

constexpr float kShaderTimeStep = 0.001f;
constexpr DWORD kFrameFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr int64_t kHeaderBytes = 16;

// The header of a file, read and checked before any table changes.
struct AnxHeader {
    int32_t vertexCount;
    int32_t reserved;
    int32_t frameCount;
    int32_t durations[ANX_MAX_FRAMES];
    float rate;
    const uint8_t* positions;  // 12 bytes per vertex per stored frame
    int32_t storedFrames;      // frameCount, or 1 for a pose
};

// Copies the bytes because a value inside the file buffer need not be aligned for a direct int32_t
// read.
int32_t ReadInt(const uint8_t* at) {
    int32_t value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

float ReadFloat(const uint8_t* at) {
    float value;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

// Null when the file fits the tables and the mesh, else why it does not.
const char* CheckHeader(const uint8_t* data, int64_t size, const CMeshObject* mesh, AnxHeader* out) {
    // The four integers read below fill exactly these 16 bytes, so this test has to come first.
    if (size < kHeaderBytes) return "shorter than its header";
    if (ReadInt(data) != ANX_VERSION) return "not of version 7";
    out->vertexCount = ReadInt(data + 4);
    out->reserved = ReadInt(data + 8);
    out->frameCount = ReadInt(data + 12);
    // Bounding both counts here keeps the durations array and the size sums below within range.
    if (out->frameCount < 0 || out->frameCount > ANX_MAX_FRAMES) return "frame count outside 0..100";
    if (out->vertexCount <= 0 || out->vertexCount > ANX_MAX_VERTICES) {
        return "vertex count outside 16-bit indices";
    }
    if (mesh == nullptr || mesh->vertices == nullptr) return "no mesh to animate";
    // MakeFrame reads one mesh vertex for each file vertex, so a larger count would run past the
    // mesh.
    if (out->vertexCount != mesh->vertexCount) return "vertex count differs from the mesh's";
    // A frame count of 0 marks a still pose: one set of positions is stored, and
    // ADVANCE_SHADER_CLOCKS leaves its objects alone.
    out->storedFrames = out->frameCount == 0 ? 1 : out->frameCount;
    // Layout: header, one duration per frame, the rate, then positions. With 3 frames of 100
    // vertices the positions start at 16 + 12 + 4 = 32 and take 3600 bytes, so the file needs at
    // least 3632.
    const int64_t positionsAt = kHeaderBytes + 4 * static_cast<int64_t>(out->frameCount) + 4;
    const int64_t positionBytes = 12 * static_cast<int64_t>(out->vertexCount) * out->storedFrames;
    if (size < positionsAt + positionBytes) return "shorter than its frames";
    for (int32_t f = 0; f < out->frameCount; ++f) {
        out->durations[f] = ReadInt(data + kHeaderBytes + 4 * f);
        if (out->durations[f] < 0) return "negative frame duration";
    }
    out->rate = ReadFloat(data + positionsAt - 4);
    // The finite test also turns away NaN, which the comparison with 0 would let through.
    if (!std::isfinite(out->rate) || out->rate <= 0.0f) return "rate not positive";
    // Points into the caller's file buffer, so the header is usable only while that buffer lives.
    out->positions = data + positionsAt;
    return nullptr;
}

// Frees the slot and forgets its header, so nothing steps or draws it.
void EmptySlot(int32_t slot) {
    FREE_ANIMATION_SLOT(slot);
    g_anxVertexCount[slot] = 0;
    g_anxReserved[slot] = 0;
    g_anxFrameCount[slot] = 0;
    for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
        g_anxFrameDurations[f][slot] = 0;
    }
    g_anxFrameTime[slot] = 0.0f;
}

void Refuse(const char* fileName, const char* why) {
    char line[512];
    std::snprintf(line, sizeof(line), "Animation file refused (%s): %s", why, fileName);
    DEBUG_PRINT_LINE(line);
}

// The frame's CPU copy: positions from the file, the rest from the mesh.
D3DVERTEX* MakeFrame(const AnxHeader& header, int32_t frame, const CMeshObject& mesh) {
    // The caller owns the array. Normals and texture coordinates come from the mesh, so each frame
    // shares those of the mesh at load time.
    D3DVERTEX* vertices = new (std::nothrow) D3DVERTEX[static_cast<size_t>(header.vertexCount)]();
    if (vertices == nullptr) return nullptr;
    const uint8_t* at = header.positions + 12 * static_cast<int64_t>(header.vertexCount) * frame;
    for (int32_t i = 0; i < header.vertexCount; ++i, at += 12) {
        vertices[i] = mesh.vertices[i];
        vertices[i].x = ReadFloat(at);
        vertices[i].y = ReadFloat(at + 4);
        vertices[i].z = ReadFloat(at + 8);
    }
    return vertices;
}

// Returns a buffer holding one reference for the caller, or null when there is no device or
// Direct3D refuses. The buffer is write-only, so later rebuilds read the CPU copy instead.
IDirect3DVertexBuffer8* MakeFrameBuffer(const D3DVERTEX* vertices, int32_t vertexCount) {
    IDirect3DDevice8* device = g_app.device;
    if (device == nullptr) return nullptr;
    const UINT bytes = static_cast<UINT>(vertexCount) * sizeof(D3DVERTEX);
    IDirect3DVertexBuffer8* buffer = nullptr;
    if (FAILED(device->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, kFrameFormat, D3DPOOL_MANAGED,
                                          &buffer))) {
        return nullptr;
    }
    BYTE* data = nullptr;
    if (FAILED(buffer->Lock(0, 0, &data, 0))) {
        buffer->Release();
        return nullptr;
    }
    std::memcpy(data, vertices, bytes);
    buffer->Unlock();
    return buffer;
}

}  // namespace

// Only forgets the pointers and releases nothing, so it must run while the slots own no frames.
void CLEAR_ANIMATION_TABLES() {
    for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
        for (int32_t s = 0; s < ANX_SLOT_COUNT; ++s) {
            g_anxFrames[f][s] = nullptr;
            g_anxFrameBuffers[f][s] = nullptr;
        }
    }
}

// Returns 1 when the slot is filled, else 0. A missing or refused file also empties the slot,
// whereas a null name or a bad slot number changes nothing.
int32_t LOAD_ANX(const char* fileName, int32_t meshResource, int32_t slot) {
    if (fileName == nullptr) return 0;
    if (slot < 0 || slot >= ANX_SLOT_COUNT) {
        Refuse(fileName, "animation slot outside 0..7");
        return 0;
    }
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> data = READ_WHOLE_FILE(fileName, &size);
    if (data == nullptr) {
        EmptySlot(slot);
        return 0;
    }
    const CMeshObject* mesh = GET_RESOURCE(meshResource);
    AnxHeader header;
    if (const char* why = CheckHeader(data.get(), size, mesh, &header)) {
        Refuse(fileName, why);
        EmptySlot(slot);
        return 0;
    }

    // The file has passed every check by now, so the old frames can go before their pointers are
    // overwritten.
    FREE_ANIMATION_SLOT(slot);
    g_anxVertexCount[slot] = header.vertexCount;
    g_anxReserved[slot] = header.reserved;
    g_anxFrameCount[slot] = header.frameCount;
    for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
        g_anxFrameDurations[f][slot] = f < header.frameCount ? header.durations[f] : 0;
    }
    for (int32_t f = 0; f < header.storedFrames; ++f) {
        g_anxFrames[f][slot] = MakeFrame(header, f, *mesh);
        if (g_anxFrames[f][slot] == nullptr) {
            // The header's values stay; the slot holds no frames.
            FREE_ANIMATION_SLOT(slot);
            return 0;
        }
    }
    for (int32_t f = 0; f < header.storedFrames; ++f) {
        g_anxFrameBuffers[f][slot] = MakeFrameBuffer(g_anxFrames[f][slot], header.vertexCount);
        if (g_anxFrameBuffers[f][slot] == nullptr) {
            FREE_ANIMATION_SLOT(slot);
            return 0;
        }
    }
    g_anxFrameTime[slot] = header.rate * ANX_TIME_UNIT_SECONDS;
    return 1;
}

// Nulling each pointer lets a slot be freed repeatedly. The header values stay, and EmptySlot
// clears those as well.
void FREE_ANIMATION_SLOT(int32_t slot) {
    if (slot < 0 || slot >= ANX_SLOT_COUNT) return;
    for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
        delete[] g_anxFrames[f][slot];
        g_anxFrames[f][slot] = nullptr;
        if (g_anxFrameBuffers[f][slot] != nullptr) {
            g_anxFrameBuffers[f][slot]->Release();
            g_anxFrameBuffers[f][slot] = nullptr;
        }
    }
}

void FREE_ANIMATIONS() {
    for (int32_t slot = 0; slot < ANX_SLOT_COUNT; ++slot) {
        FREE_ANIMATION_SLOT(slot);
    }
}

// Keeps the CPU frames and header values, which REBUILD_ANIMATION_BUFFERS needs to make the
// buffers again.
void RELEASE_ANIMATION_BUFFERS() {
    for (auto& row : g_anxFrameBuffers) {
        for (IDirect3DVertexBuffer8*& buffer : row) {
            if (buffer != nullptr) {
                buffer->Release();
                buffer = nullptr;
            }
        }
    }
}

void REBUILD_ANIMATION_BUFFERS() {
    for (int32_t slot = 0; slot < ANX_SLOT_COUNT; ++slot) {
        for (int32_t f = 0; f < ANX_MAX_FRAMES; ++f) {
            // Skips unused entries and buffers that still exist, so a second call makes only what
            // is absent.
            if (g_anxFrames[f][slot] == nullptr || g_anxFrameBuffers[f][slot] != nullptr) continue;
            g_anxFrameBuffers[f][slot] = MakeFrameBuffer(g_anxFrames[f][slot], g_anxVertexCount[slot]);
            if (g_anxFrameBuffers[f][slot] == nullptr) {
                // A slot with a missing frame cannot be stepped through.
                DEBUG_PRINT_LINE("Animation frames could not be made on the new device.");
                FREE_ANIMATION_SLOT(slot);
                break;
            }
        }
    }
}

void ADVANCE_SHADER_CLOCKS() {
    g_shaderTime += kShaderTimeStep;
    for (SceneObject& object : g_app.sceneObjects) {
        if (!object.inUse || !object.animated) continue;
        const int32_t s = object.animSlot;
        if (s < 0 || s >= ANX_SLOT_COUNT) continue;
        const int32_t count = g_anxFrameCount[s];
        if (count <= 0) continue;
        // A frame set by a reset or a saved game past the slot's frames is
        // taken modulo its count, so no table is read outside it.
        int32_t& frame = object.animFrame[s];
        int32_t& next = object.animNextFrame[s];
        // The second modulo handles negative values: with 4 frames, -1 becomes (-1 + 4) % 4 = 3.
        frame = ((frame % count) + count) % count;
        next = ((next % count) + count) % count;
        // An object resting on a frame of zero duration stays there, with its time and blend
        // unchanged.
        if (g_anxFrameDurations[frame][s] <= 0) continue;

        float& time = object.animTime[s];
        time += g_animDeltaTime;
        float span = static_cast<float>(g_anxFrameDurations[frame][s]) * g_anxFrameTime[s];
        // At most one full cycle a call: a long pause (or a rate of 0 put in
        // by hand) cannot keep the loop going; what is left is cut to the
        // frame reached.
        for (int32_t passed = 0; span < time; ++passed) {
            if (passed == count) {
                time = span;
                break;
            }
            time -= span;
            frame = frame + 1 == count ? 0 : frame + 1;
            next = next + 1 == count ? 0 : next + 1;
            span = static_cast<float>(g_anxFrameDurations[frame][s]) * g_anxFrameTime[s];
        }
        // The loop can stop on a frame of zero span, which must not be divided by. Otherwise the
        // blend falls from 1 at the frame's start to 0 at its end: 0.015 of 0.03 gives 0.5.
        if (span > 0.0f) {
            object.animBlend[s] = 1.0f - time / span;
        }
    }
}
