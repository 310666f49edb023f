// The null backend: no GL and no window. It keeps every draw with the states
// in force, so tests can ask what was drawn and how without any pixels.
#include "platform/d3d/d3d8_internal.h"

namespace {

// Answers each backend call without a device behind it: opening, resizing and presenting succeed
// at once, while reading pixels back reports failure. Draw does the real work, copying the call
// and the state into a record appended to m_draws. A test reads that list through NullDraws and
// empties it with ClearNullDraws; no other call empties it, so it grows across frames until then.
class NullBackend final : public PlatBackend {
public:
    HRESULT Open(HWND, const D3DPRESENT_PARAMETERS&) override { return D3D_OK; }
    // The size is fixed whatever the window, and both pointers are written unchecked, so neither
    // may be null.
    void WindowSize(HWND, UINT* width, UINT* height) override {
        *width = 800;
        *height = 600;
    }
    HRESULT Resize(const D3DPRESENT_PARAMETERS&) override { return D3D_OK; }
    void Clear(const PlatState&, DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD) override {}
    void Draw(const PlatState& state, uint32_t, const PlatVertexShader*, const PlatDrawCall& call,
              bool inScene) override;
    HRESULT Present() override { return D3D_OK; }
    // No display: the device's default refresh stands in for one.
    UINT RefreshRate() override { return 0; }
    HRESULT CreateShader(PlatVertexShader*) override { return D3D_OK; }
    void DeleteShader(PlatVertexShader*) override {}
    void DestroyResource(PlatResourceCore*) override {}
    void DropCaches(const std::vector<PlatResourceCore*>&) override {}
    bool ReadBackBuffer(std::vector<uint32_t>*, UINT*, UINT*) override { return false; }
    bool ReadPresented(std::vector<uint32_t>*, UINT*, UINT*) override { return false; }
    // This points at the live list: a later Draw can move its records and ClearNullDraws destroys
    // them, so references to elements must not be kept across either.
    const std::vector<PlatNullDraw>* NullDraws() override { return &m_draws; }
    void ClearNullDraws() override { m_draws.clear(); }

private:
    std::vector<PlatNullDraw> m_draws;
};

void NullBackend::Draw(const PlatState& s, uint32_t, const PlatVertexShader*, const PlatDrawCall& call,
                       bool inScene) {
    PlatNullDraw d{};
    d.type = call.type;
    d.indexed = call.indexed;
    d.startVertex = call.startVertex;
    d.minIndex = call.minIndex;
    d.numVertices = call.numVertices;
    d.startIndex = call.startIndex;
    d.primitiveCount = call.primitiveCount;
    d.vertexShader = s.vertexShader;
    for (DWORD i = 0; i < PLAT_MAX_STREAMS; ++i) {
        d.streams[i] = s.streams[i];
        d.strides[i] = s.strides[i];
    }
    d.indices = s.indices;
    d.baseVertexIndex = s.baseVertexIndex;
    for (DWORD i = 0; i < PLAT_MAX_STAGES; ++i) d.textures[i] = s.textures[i];
    // The byte count comes from the record's array, so the state's array must match its layout and
    // be at least as long.
    std::memcpy(d.renderStates, s.renderStates, sizeof(d.renderStates));
    std::memcpy(d.stageStates, s.stageStates, sizeof(d.stageStates));
    d.world = s.transforms[PLAT_TS_WORLD];
    d.view = s.transforms[PLAT_TS_VIEW];
    d.projection = s.transforms[PLAT_TS_PROJECTION];
    d.material = s.material;
    d.viewport = s.viewport;
    for (DWORD i = 0; i < PLAT_MAX_LIGHTS; ++i) {
        // Only indexes are kept: with lights 0 and 2 on, the list is 0, 2.
        if (s.lights[i].enabled) d.enabledLights.push_back(i);
    }
    d.inScene = inScene;
    m_draws.push_back(std::move(d));
}

}  // namespace

std::unique_ptr<PlatBackend> PlatCreateNullBackend() {
    return std::make_unique<NullBackend>();
}
