// Inside the device: the front end's tables and resources, and the backend
// interface that GL and null implement. Nothing above platform/d3d includes this.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/d3d/d3d8.h"

constexpr DWORD PLAT_MAX_STAGES = 2;
constexpr DWORD PLAT_MAX_STREAMS = 2;
constexpr DWORD PLAT_MAX_LIGHTS = 50;
constexpr DWORD PLAT_MAX_ACTIVE_LIGHTS = 8;
constexpr DWORD PLAT_VS_CONSTANTS = 96;
constexpr DWORD PLAT_VS_INPUTS = 16;
constexpr DWORD PLAT_MAX_TEXTURE_SIZE = 2048;

// Transform slots of the state table.
enum PlatTransformSlot { PLAT_TS_WORLD = 0, PLAT_TS_VIEW = 1, PLAT_TS_PROJECTION = 2, PLAT_TS_COUNT = 3 };

// What changed since the backend last drew; lets it skip whole groups.
enum PlatDirty : uint32_t {
    PLAT_DIRTY_RENDER = 1u << 0,
    PLAT_DIRTY_STAGE = 1u << 1,
    PLAT_DIRTY_WORLD = 1u << 3,
    PLAT_DIRTY_VIEW = 1u << 4,
    PLAT_DIRTY_PROJECTION = 1u << 5,
    PLAT_DIRTY_LIGHTS = 1u << 6,
    PLAT_DIRTY_MATERIAL = 1u << 7,
    PLAT_DIRTY_VIEWPORT = 1u << 8,
    PLAT_DIRTY_SHADER = 1u << 9,
    PLAT_DIRTY_STREAMS = 1u << 10,
    PLAT_DIRTY_CONSTANTS = 1u << 12,
    PLAT_DIRTY_ALL = (1u << 13) - 1,
};

class PlatDevice;
class PlatTexture;
class PlatVertexBuffer;
class PlatIndexBuffer;

// The common part of every resource: its device, its two counts and its pool.
// refs is the public count (AddRef/Release); holds are the device's own uses
// (bindings, state blocks). The device's reference goes with the last public
// one; the object goes when both are 0.
class PlatResourceCore {
public:
    PlatResourceCore(PlatDevice* device, D3DRESOURCETYPE type, D3DPOOL pool, DWORD usage);
    virtual ~PlatResourceCore();

    // The first public reference after none takes the device's again.
    ULONG CoreAddRef();
    ULONG CoreRelease();
    void Hold() { ++m_holds; }
    void Drop();

    PlatDevice* Device() const { return m_device; }
    D3DRESOURCETYPE Type() const { return m_type; }
    D3DPOOL Pool() const { return m_pool; }
    DWORD Usage() const { return m_usage; }
    bool Alive() const { return m_refs > 0; }

    // The backend's object for this resource (a GL name); 0 = none yet.
    unsigned backendName = 0;
    unsigned backendMode = 0;  // the backend's own note on that object
    size_t registryIndex = 0;  // place in the device's resource list

private:
    PlatDevice* m_device;
    D3DRESOURCETYPE m_type;
    D3DPOOL m_pool;
    DWORD m_usage;
    ULONG m_refs = 1;
    ULONG m_holds = 0;
};

// Implements the IDirect3DResource8 part of an interface over the core.
template <class Interface>
class PlatResource : public Interface, public PlatResourceCore {
public:
    PlatResource(PlatDevice* device, D3DRESOURCETYPE type, D3DPOOL pool, DWORD usage)
        : PlatResourceCore(device, type, pool, usage) {}
    ULONG AddRef() override { return CoreAddRef(); }
    ULONG Release() override { return CoreRelease(); }
    HRESULT GetDevice(IDirect3DDevice8** device) override;
    D3DRESOURCETYPE GetType() override { return Type(); }
};

struct PlatTextureLevel {
    UINT width;
    UINT height;
    UINT pitch;
    size_t offset;  // into the texture's bytes
    bool dirty;     // changed since the backend last uploaded it
    bool locked;
};

class PlatTexture final : public PlatResource<IDirect3DTexture8> {
public:
    PlatTexture(PlatDevice* device, UINT width, UINT height, UINT levels, D3DFORMAT format, D3DPOOL pool,
                DWORD usage);
    DWORD GetLevelCount() override { return static_cast<DWORD>(levels.size()); }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) override;

    D3DFORMAT format;
    UINT bytesPerPixel;
    std::vector<PlatTextureLevel> levels;
    std::vector<BYTE> bytes;
    bool anyDirty = true;  // some level awaits upload (all do at creation)
};

// Vertex and index buffers share their byte store and lock rules.
struct PlatBufferBytes {
    std::vector<BYTE> bytes;
    UINT dirtyBegin = 0;  // byte range changed since the backend last uploaded it
    UINT dirtyEnd = 0;
    bool discarded = false;  // a DISCARD lock happened since the last upload
    UINT lockCount = 0;
    UINT lockBegin = 0;
    UINT lockEnd = 0;
    bool lockWrites = false;

    HRESULT Lock(const char* what, UINT offset, UINT size, BYTE** data, DWORD flags);
    HRESULT Unlock(const char* what);
    void MarkUploaded() {
        dirtyBegin = dirtyEnd = 0;
        discarded = false;
    }
};

class PlatVertexBuffer final : public PlatResource<IDirect3DVertexBuffer8> {
public:
    PlatVertexBuffer(PlatDevice* device, UINT length, DWORD usage, DWORD fvf, D3DPOOL pool);
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override;

    DWORD fvf;
    PlatBufferBytes store;
};

class PlatIndexBuffer final : public PlatResource<IDirect3DIndexBuffer8> {
public:
    PlatIndexBuffer(PlatDevice* device, UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool);
    HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) override;
    HRESULT Unlock() override;
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override;
    // The largest index the buffer holds, recomputed once after each write.
    UINT MaxIndex();

    D3DFORMAT format;
    PlatBufferBytes store;

private:
    UINT m_maxIndex = 0;
    bool m_maxStale = true;
};

// The back buffer as GetBackBuffer hands it out: a description only. The
// device keeps its one back buffer by a hold, so the buffer holds the device
// only while someone else has a reference; such a reference counts as a live
// default-pool resource, so Reset waits for its release, as on Windows.
// The automatic depth buffer is handed out the same way. A texture level's
// surface is a description too, in the texture's pool; it keeps a reference
// to its texture while it lives.
class PlatSurface final : public PlatResource<IDirect3DSurface8> {
public:
    PlatSurface(PlatDevice* device, const D3DSURFACE_DESC& desc);
    PlatSurface(PlatTexture* container, const D3DSURFACE_DESC& desc);
    ~PlatSurface() override;
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    void SetDesc(const D3DSURFACE_DESC& desc) { m_desc = desc; }
    const D3DSURFACE_DESC& Desc() const { return m_desc; }

private:
    D3DSURFACE_DESC m_desc;
    PlatTexture* m_container = nullptr;
};

struct PlatLightSlot {
    D3DLIGHT8 light;
    bool set;
    bool enabled;
};

// Everything a draw depends on. Resource pointers are held (PlatResourceCore::Hold).
struct PlatState {
    DWORD renderStates[D3DRS_TABLE_SIZE];
    DWORD stageStates[PLAT_MAX_STAGES][D3DTSS_TABLE_SIZE];
    PlatTexture* textures[PLAT_MAX_STAGES];
    D3DMATRIX transforms[PLAT_TS_COUNT];
    D3DMATERIAL8 material;
    PlatLightSlot lights[PLAT_MAX_LIGHTS];
    D3DVIEWPORT8 viewport;
    DWORD vertexShader;
    PlatVertexBuffer* streams[PLAT_MAX_STREAMS];
    UINT strides[PLAT_MAX_STREAMS];
    PlatIndexBuffer* indices;
    UINT baseVertexIndex;
    float constants[PLAT_VS_CONSTANTS][4];
};

// Direct3D 8's documented defaults; ZENABLE follows the automatic depth buffer.
void PlatDefaultState(PlatState* state, bool autoDepth, UINT width, UINT height);
// Validation of the values the game uses; false (with a debug line) otherwise.
bool PlatCheckRenderState(DWORD state, DWORD value);
bool PlatCheckStageState(DWORD stage, DWORD type, DWORD value);
bool PlatKnownRenderState(DWORD state);
bool PlatKnownStageState(DWORD type);
// What stage 0 makes of texture and diffuse, per channel group: every
// operation the device carries out is texture^a x diffuse^b (a, b 0 or 1).
struct PlatStageTerms {
    bool colourTexture, colourDiffuse, alphaTexture, alphaDiffuse;
    bool supported;  // false for an argument modulated by itself
};
PlatStageTerms PlatStageZeroTerms(const PlatState& state);
// Vertex size of an FVF the device draws with, 0 for any other.
UINT PlatFvfSize(DWORD fvf);
// One debug line "Direct3D: <text>" (with a newline).
void PlatD3DDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Holds the new pointer and drops the old one.
template <class T>
void PlatRebind(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->Hold();
    T* old = slot;
    slot = value;
    if (old) old->Drop();
}

// A state block: the values it holds and which of them it holds.
struct PlatStateBlock {
    PlatState values{};
    std::bitset<D3DRS_TABLE_SIZE> renderStates;
    std::bitset<D3DTSS_TABLE_SIZE> stageStates[PLAT_MAX_STAGES];
    bool textures[PLAT_MAX_STAGES] = {};
    bool transforms[PLAT_TS_COUNT] = {};
    bool material = false;
    bool viewport = false;
    bool vertexShader = false;
    bool streams[PLAT_MAX_STREAMS] = {};
    bool indices = false;
    std::bitset<PLAT_MAX_LIGHTS> lightSet;
    std::bitset<PLAT_MAX_LIGHTS> lightEnable;
    std::bitset<PLAT_VS_CONSTANTS> constants;

    ~PlatStateBlock();
};

// One input of a vertex declaration.
struct PlatVertexElement {
    DWORD stream;
    DWORD offset;  // bytes into the stream's vertex
    DWORD type;    // D3DVSDT_*
    DWORD reg;     // input register vN
};

struct PlatVertexShader {
    DWORD handle;
    std::vector<PlatVertexElement> elements;
    UINT streamSize[PLAT_MAX_STREAMS];  // bytes the declaration reads per vertex
    bool usesStream[PLAT_MAX_STREAMS];
    std::vector<DWORD> tokens;
    std::vector<std::pair<DWORD, std::array<float, 4>>> declConstants;
    void* backendData = nullptr;  // the backend's program for it
};

struct PlatDrawCall {
    D3DPRIMITIVETYPE type;
    bool indexed;
    UINT startVertex;
    UINT minIndex;
    UINT numVertices;
    UINT startIndex;
    UINT primitiveCount;
};

// What a backend does; the front end has checked every argument before.
class PlatBackend {
public:
    virtual ~PlatBackend() = default;
    // window is null for the null backend.
    virtual HRESULT Open(HWND window, const D3DPRESENT_PARAMETERS& params) = 0;
    // The back-buffer size a windowed device takes when it is given 0 x 0.
    virtual void WindowSize(HWND window, UINT* width, UINT* height) = 0;
    // Reset: new back-buffer size or depth format.
    virtual HRESULT Resize(const D3DPRESENT_PARAMETERS& params) = 0;
    virtual void Clear(const PlatState& state, DWORD count, const D3DRECT* rects, DWORD flags,
                       D3DCOLOR colour, float z, DWORD stencil) = 0;
    virtual void Draw(const PlatState& state, uint32_t dirty, const PlatVertexShader* shader,
                      const PlatDrawCall& call, bool inScene) = 0;
    virtual HRESULT Present() = 0;
    // The refresh rate of the display the device presents on, in Hz; 0 when unknown.
    virtual UINT RefreshRate() = 0;
    virtual HRESULT CreateShader(PlatVertexShader* shader) = 0;
    virtual void DeleteShader(PlatVertexShader* shader) = 0;
    virtual void DestroyResource(PlatResourceCore* resource) = 0;
    // Forgets every backend copy of the resources (a simulated loss).
    virtual void DropCaches(const std::vector<PlatResourceCore*>& resources) = 0;
    virtual bool ReadBackBuffer(std::vector<uint32_t>* pixels, UINT* width, UINT* height) = 0;
    virtual bool ReadPresented(std::vector<uint32_t>* pixels, UINT* width, UINT* height) = 0;
    virtual const std::vector<PlatNullDraw>* NullDraws() { return nullptr; }
    virtual void ClearNullDraws() {}
};

std::unique_ptr<PlatBackend> PlatCreateNullBackend();
std::unique_ptr<PlatBackend> PlatCreateGLBackend();

class PlatDirect3D;

class PlatDevice final : public IDirect3DDevice8 {
public:
    PlatDevice(PlatDirect3D* direct3d, D3DDEVTYPE type, std::unique_ptr<PlatBackend> backend);
    HRESULT Open(HWND window, D3DPRESENT_PARAMETERS* params);

    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;

    HRESULT TestCooperativeLevel() override;
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* presentParameters) override;
    HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                    const void* dirtyRegion) override;
    HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) override;

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture8** texture) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer8** buffer) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer8** buffer) override;

    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z,
                  DWORD stencil) override;
    HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT8* viewport) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
    HRESULT SetMaterial(const D3DMATERIAL8* material) override;
    HRESULT GetMaterial(D3DMATERIAL8* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT8* light) override;
    HRESULT GetLight(DWORD index, D3DLIGHT8* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT GetLightEnable(DWORD index, BOOL* enable) override;

    HRESULT BeginStateBlock() override;
    HRESULT EndStateBlock(DWORD* token) override;
    HRESULT ApplyStateBlock(DWORD token) override;
    HRESULT CaptureStateBlock(DWORD token) override;
    HRESULT DeleteStateBlock(DWORD token) override;

    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) override;
    HRESULT SetVertexShader(DWORD handle) override;
    HRESULT GetVertexShader(DWORD* handle) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT numVertices, UINT startIndex,
                                 UINT primitiveCount) override;

    HRESULT GetRenderTarget(IDirect3DSurface8** target) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface8** depth) override;
    HRESULT SetRenderTarget(IDirect3DSurface8* target, IDirect3DSurface8* depth) override;

    HRESULT CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle,
                               DWORD usage) override;
    HRESULT DeleteVertexShader(DWORD handle) override;
    HRESULT SetVertexShaderConstant(DWORD startRegister, const void* data, DWORD registerCount) override;
    HRESULT GetVertexShaderConstant(DWORD startRegister, void* data, DWORD registerCount) override;

    // ---- For resources, the backends and the test hooks ----
    PlatBackend* Backend() { return m_backend.get(); }
    void RegisterResource(PlatResourceCore* resource);
    void UnregisterResource(PlatResourceCore* resource);
    void SetLost(HRESULT level);
    const D3DPRESENT_PARAMETERS& Params() const { return m_params; }

private:
    ~PlatDevice() override;
    bool Lost() const { return m_cooperative != D3D_OK; }
    HRESULT CheckParams(HWND window, D3DPRESENT_PARAMETERS* params);
    HRESULT ResetWith(D3DPRESENT_PARAMETERS* presentParameters);
    D3DSURFACE_DESC BackBufferDesc() const;
    D3DSURFACE_DESC DepthSurfaceDesc() const;
    // Target and depth back on the back buffer and the automatic depth buffer.
    void ResetTargets();
    void PacePresent();
    void ResetState();
    HRESULT CheckDraw(const PlatDrawCall& call);
    HRESULT SubmitDraw(const PlatDrawCall& call);
    // The setters' shared path: writes into the recording block or the device.
    void StoreRenderState(DWORD state, DWORD value);
    void StoreStageState(DWORD stage, DWORD type, DWORD value);
    void StoreTexture(DWORD stage, PlatTexture* texture);
    void StoreTransform(int slot, const D3DMATRIX& matrix);
    void StoreMaterial(const D3DMATERIAL8& material);
    void StoreLight(DWORD index, const D3DLIGHT8& light);
    void StoreLightEnable(DWORD index, bool enable);
    void StoreViewport(const D3DVIEWPORT8& viewport);
    void StoreVertexShader(DWORD handle);
    // A format with a known vertex size, or a shader made on this device.
    bool KnownVertexShader(DWORD handle) const;
    void StoreStream(UINT stream, PlatVertexBuffer* buffer, UINT stride);
    void StoreIndices(PlatIndexBuffer* buffer, UINT base);
    void StoreConstants(DWORD start, const float* data, DWORD count);
    PlatStateBlock* FindBlock(DWORD token, const char* call);

    PlatDirect3D* m_direct3d;
    D3DDEVTYPE m_type;
    std::unique_ptr<PlatBackend> m_backend;
    ULONG m_refs = 1;
    D3DPRESENT_PARAMETERS m_params{};
    HWND m_window = nullptr;
    HRESULT m_cooperative = D3D_OK;
    PlatSurface* m_backBuffer = nullptr;  // held by the device; see PlatSurface
    PlatSurface* m_depthSurface = nullptr;  // the automatic depth buffer, held the same way
    PlatSurface* m_renderTarget = nullptr;  // held; the back buffer, the only render target
    PlatSurface* m_depthTarget = nullptr;   // held; null = no depth surface set
    bool m_paced = false;                 // m_nextPresent is set
    uint64_t m_nextPresent = 0;           // when the next Present may return, in ns
    bool m_inScene = false;
    PlatState m_state{};
    uint32_t m_dirty = PLAT_DIRTY_ALL;
    std::vector<PlatResourceCore*> m_resources;
    std::unordered_map<DWORD, std::unique_ptr<PlatStateBlock>> m_blocks;
    std::unique_ptr<PlatStateBlock> m_recording;
    DWORD m_nextBlock = 1;
    std::unordered_map<DWORD, std::unique_ptr<PlatVertexShader>> m_shaders;
    DWORD m_nextShader = 1;
    PlatVertexShader* m_currentShader = nullptr;  // when m_state.vertexShader is a handle
    bool m_tearingDown = false;
};

class PlatDirect3D final : public IDirect3D8 {
public:
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;
    UINT GetAdapterCount() override;
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER8* identifier) override;
    UINT GetAdapterModeCount(UINT adapter) override;
    HRESULT EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* displayMode) override;
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) override;
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                            D3DFORMAT backBufferFormat, BOOL windowed) override;
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                   D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) override;
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) override;
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                         D3DPRESENT_PARAMETERS* presentParameters, IDirect3DDevice8** device) override;

private:
    ~PlatDirect3D() override = default;
    ULONG m_refs = 1;
};

// The fixed capability table, the same for HAL and REF but for DeviceType.
void PlatFillCaps(D3DDEVTYPE type, D3DCAPS8* caps);
bool PlatIsDisplayFormat(D3DFORMAT format);
bool PlatIsDepthFormat(D3DFORMAT format);

template <class Interface>
HRESULT PlatResource<Interface>::GetDevice(IDirect3DDevice8** device) {
    if (!device) return D3DERR_INVALIDCALL;
    IDirect3DDevice8* d = static_cast<IDirect3DDevice8*>(Device());
    d->AddRef();
    *device = d;
    return D3D_OK;
}
