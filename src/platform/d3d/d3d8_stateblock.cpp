// State blocks: BeginStateBlock/EndStateBlock record exactly the states set
// between them (the device's own states stay as they were meanwhile, as in
// Direct3D 8); CaptureStateBlock refreshes those states from the device and
// ApplyStateBlock sets them on it.
#include "platform/d3d/d3d8_internal.h"

// Keeps numbered snapshots of chosen device states. A block pairs a set of flags, saying which
// states it covers, with a PlatState holding their values. While m_recording is set a block is
// being filled; ending the recording moves it into m_blocks under a new token, and capture, apply
// and delete then find it by that token. Capture copies flagged values from m_state into the
// block, and apply sends them back through the device's Store methods. Bound resources are let go
// through PlatRebind when a block is destroyed.
PlatStateBlock::~PlatStateBlock() {
    for (PlatTexture*& t : values.textures) PlatRebind(t, static_cast<PlatTexture*>(nullptr));
    for (PlatVertexBuffer*& b : values.streams) PlatRebind(b, static_cast<PlatVertexBuffer*>(nullptr));
    PlatRebind(values.indices, static_cast<PlatIndexBuffer*>(nullptr));
}

HRESULT PlatDevice::BeginStateBlock() {
    // Recordings do not nest: a second begin is refused and the first one carries on undisturbed.
    if (m_recording) {
        PlatD3DDebug("BeginStateBlock: already recording");
        return D3DERR_INVALIDCALL;
    }
    m_recording = std::make_unique<PlatStateBlock>();
    return D3D_OK;
}

HRESULT PlatDevice::EndStateBlock(DWORD* token) {
    // A null token is refused too, and m_recording is left in place, so the recording can still be
    // ended by a later call.
    if (!m_recording || !token) {
        PlatD3DDebug("EndStateBlock: not recording");
        return D3DERR_INVALIDCALL;
    }
    DWORD id = m_nextBlock++;
    // The move leaves m_recording null, and that is what ends the recording for BeginStateBlock
    // and FindBlock.
    m_blocks[id] = std::move(m_recording);
    *token = id;
    return D3D_OK;
}

// Shared entry check for capture, apply and delete; call merely names the caller in the debug
// line. The pointer is borrowed from m_blocks and is good until that block is erased.
PlatStateBlock* PlatDevice::FindBlock(DWORD token, const char* call) {
    if (m_recording) {
        PlatD3DDebug("%s: not allowed while recording", call);
        return nullptr;
    }
    auto found = m_blocks.find(token);
    if (found == m_blocks.end()) {
        PlatD3DDebug("%s(%u): no such state block", call, token);
        return nullptr;
    }
    return found->second.get();
}

// Refreshes the values but leaves the flags alone, so a block covers the same states for its whole
// life.
HRESULT PlatDevice::CaptureStateBlock(DWORD token) {
    PlatStateBlock* block = FindBlock(token, "CaptureStateBlock");
    if (!block) return D3DERR_INVALIDCALL;
    PlatState& v = block->values;
    const PlatState& s = m_state;
    for (DWORD i = 0; i < D3DRS_TABLE_SIZE; ++i) {
        if (block->renderStates[i]) v.renderStates[i] = s.renderStates[i];
    }
    for (DWORD stage = 0; stage < PLAT_MAX_STAGES; ++stage) {
        for (DWORD i = 0; i < D3DTSS_TABLE_SIZE; ++i) {
            if (block->stageStates[stage][i]) v.stageStates[stage][i] = s.stageStates[stage][i];
        }
        // Resource pointers go through PlatRebind and not plain assignment, matching the
        // destructor, which releases them the same way.
        if (block->textures[stage]) PlatRebind(v.textures[stage], s.textures[stage]);
    }
    for (int i = 0; i < PLAT_TS_COUNT; ++i) {
        if (block->transforms[i]) v.transforms[i] = s.transforms[i];
    }
    if (block->material) v.material = s.material;
    if (block->viewport) v.viewport = s.viewport;
    if (block->vertexShader) v.vertexShader = s.vertexShader;
    for (DWORD i = 0; i < PLAT_MAX_STREAMS; ++i) {
        // One flag covers both the buffer and its stride, so the pair is captured together.
        if (!block->streams[i]) continue;
        PlatRebind(v.streams[i], s.streams[i]);
        v.strides[i] = s.strides[i];
    }
    if (block->indices) {
        PlatRebind(v.indices, s.indices);
        v.baseVertexIndex = s.baseVertexIndex;
    }
    for (DWORD i = 0; i < PLAT_MAX_LIGHTS; ++i) {
        // A light's definition and its on/off switch have separate flags; a block that recorded
        // just the switch must not overwrite the definition.
        if (block->lightSet[i]) {
            v.lights[i].light = s.lights[i].light;
            v.lights[i].set = s.lights[i].set;
        }
        if (block->lightEnable[i]) v.lights[i].enabled = s.lights[i].enabled;
    }
    for (DWORD i = 0; i < PLAT_VS_CONSTANTS; ++i) {
        if (block->constants[i]) std::memcpy(v.constants[i], s.constants[i], sizeof(v.constants[i]));
    }
    return D3D_OK;
}

// Goes through the Store methods instead of copying into m_state, so a state takes the same path
// as in calls such as SetVertexShaderConstant.
HRESULT PlatDevice::ApplyStateBlock(DWORD token) {
    PlatStateBlock* block = FindBlock(token, "ApplyStateBlock");
    if (!block) return D3DERR_INVALIDCALL;
    const PlatState& v = block->values;
    for (DWORD i = 0; i < D3DRS_TABLE_SIZE; ++i) {
        if (block->renderStates[i]) StoreRenderState(i, v.renderStates[i]);
    }
    for (DWORD stage = 0; stage < PLAT_MAX_STAGES; ++stage) {
        for (DWORD i = 0; i < D3DTSS_TABLE_SIZE; ++i) {
            if (block->stageStates[stage][i]) StoreStageState(stage, i, v.stageStates[stage][i]);
        }
        if (block->textures[stage]) StoreTexture(stage, v.textures[stage]);
    }
    for (int i = 0; i < PLAT_TS_COUNT; ++i) {
        if (block->transforms[i]) StoreTransform(i, v.transforms[i]);
    }
    if (block->material) StoreMaterial(v.material);
    if (block->viewport) StoreViewport(v.viewport);
    if (block->vertexShader) {
        // A shader deleted since the block recorded it is left out.
        if (KnownVertexShader(v.vertexShader)) StoreVertexShader(v.vertexShader);
    }
    for (DWORD i = 0; i < PLAT_MAX_STREAMS; ++i) {
        if (block->streams[i]) StoreStream(i, v.streams[i], v.strides[i]);
    }
    if (block->indices) StoreIndices(v.indices, v.baseVertexIndex);
    for (DWORD i = 0; i < PLAT_MAX_LIGHTS; ++i) {
        // Capture may have copied a light the device had never been given, with set false; there
        // is then no definition to store.
        if (block->lightSet[i] && v.lights[i].set) StoreLight(i, v.lights[i].light);
        if (block->lightEnable[i]) StoreLightEnable(i, v.lights[i].enabled);
    }
    for (DWORD i = 0; i < PLAT_VS_CONSTANTS; ++i) {
        // Constants are flagged one register at a time, hence a count of 1 per call.
        if (block->constants[i]) StoreConstants(i, v.constants[i], 1);
    }
    return D3D_OK;
}

HRESULT PlatDevice::DeleteStateBlock(DWORD token) {
    if (!FindBlock(token, "DeleteStateBlock")) return D3DERR_INVALIDCALL;
    // Erasing destroys the block, and its destructor gives up the resources it was holding.
    m_blocks.erase(token);
    return D3D_OK;
}
