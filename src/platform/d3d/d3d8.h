// The Direct3D 8 interfaces the game draws through, in our own declarations.
//
// One front end keeps Direct3D 8's rules (state tables with their documented
// defaults, state blocks, system-memory copies of every resource, reference
// counts, pools, lost and not-reset states); a backend only applies them:
//  - GL: OpenGL 3.3 core. The device makes its context on the window's SDL
//    window and renders into a framebuffer object of the back-buffer size;
//    Present draws that image onto the window.
//  - null: no GL and no window; it keeps the list of draws with the states in
//    force (PlatGetNullDraws), for tests that need no pixels.
// The backend is chosen per process with PlatSetDeviceBackend before
// CreateDevice (the GL backend unless a test asks for the null one); the
// choice holds for every device created after it.
//
// Reference counts: every resource holds a reference on its device, so the
// device's Release reports what is still alive. Bindings (SetTexture,
// SetStreamSource, SetIndices) and state blocks keep a resource usable
// without adding to its count, so a released resource that is still bound
// never dangles and never holds the device.
//
// A call or a state value outside what the game uses returns
// D3DERR_INVALIDCALL with a line on the debugger output. What is carried out:
//  - formats: textures R5G6B5, A8R8G8B8, X8R8G8B8 (managed, powers of two up
//    to 2048, any mip count); 16-bit index buffers; vertex formats 0x112
//    (XYZ|NORMAL|TEX1) and 0x144 (XYZRHW|DIFFUSE|TEX1), or a vertex shader;
//    triangle lists only;
//  - stage 0: DISABLE, SELECTARG1/2 and MODULATE of TEXTURE with DIFFUSE or
//    CURRENT (an argument modulated by itself is refused when drawn); stage 1
//    can only be disabled; filters NONE/POINT/LINEAR, WRAP or CLAMP;
//  - the alpha test with NEVER, GREATER, GREATEREQUAL, ALWAYS, comparing the
//    8-bit alpha with ALPHAREF; ZBIAS n pulls polygons n depth steps nearer;
//  - fixed-function lighting with up to 8 directional lights (of 50 slots):
//    emissive + ambient x (AMBIENT + sum of light ambients) + diffuse x sum of
//    light diffuse x max(N.L, 0), saturated, alpha from the diffuse material;
//    normals go through the inverse transpose of world x view and are
//    renormalised only with NORMALIZENORMALS.
// The device is used from one thread (D3DCREATE_MULTITHREADED is accepted).
#pragma once

#include <vector>

#include "platform/d3d/d3d8types.h"
#include "platform/win/win32.h"

class IDirect3DDevice8;

class IDirect3DResource8 {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT GetDevice(IDirect3DDevice8** device) = 0;
    virtual D3DRESOURCETYPE GetType() = 0;

protected:
    virtual ~IDirect3DResource8() = default;
};

class IDirect3DSurface8 : public IDirect3DResource8 {
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
};

class IDirect3DBaseTexture8 : public IDirect3DResource8 {
public:
    virtual DWORD GetLevelCount() = 0;
};

class IDirect3DTexture8 : public IDirect3DBaseTexture8 {
public:
    virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
    // rect null: the whole level. Pitch is the level's width times its pixel size.
    virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    virtual HRESULT UnlockRect(UINT level) = 0;
    // The surface of one level; it holds a reference to the texture until it
    // is released. A managed texture's surface is no render target.
    virtual HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) = 0;
};

class IDirect3DVertexBuffer8 : public IDirect3DResource8 {
public:
    // size 0: from offset to the end.
    virtual HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) = 0;
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) = 0;
};

class IDirect3DIndexBuffer8 : public IDirect3DResource8 {
public:
    virtual HRESULT Lock(UINT offset, UINT size, BYTE** data, DWORD flags) = 0;
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) = 0;
};

class IDirect3DDevice8 {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    // ---- Device ----
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual HRESULT GetDeviceCaps(D3DCAPS8* caps) = 0;
    virtual HRESULT Reset(D3DPRESENT_PARAMETERS* presentParameters) = 0;
    // Only (NULL, NULL, NULL, NULL).
    virtual HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                            const void* dirtyRegion) = 0;
    virtual HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) = 0;

    // ---- Resources ----
    virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture8** texture) = 0;
    virtual HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer8** buffer) = 0;
    virtual HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DIndexBuffer8** buffer) = 0;

    // ---- Render target ----
    // The current target and depth surfaces, each with a reference added;
    // GetDepthStencilSurface gives D3DERR_NOTFOUND on a device without depth.
    // SetRenderTarget takes only a render-target surface (a null target keeps
    // the current one) and a depth-stencil surface at least as large, or null.
    virtual HRESULT GetRenderTarget(IDirect3DSurface8** target) = 0;
    virtual HRESULT GetDepthStencilSurface(IDirect3DSurface8** depth) = 0;
    virtual HRESULT SetRenderTarget(IDirect3DSurface8* target, IDirect3DSurface8* depth) = 0;

    // ---- Frame ----
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z,
                          DWORD stencil) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT8* viewport) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT8* viewport) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) = 0;

    // ---- States ----
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
    virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
    virtual HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) = 0;
    // Adds a reference to the texture given back, as Direct3D does.
    virtual HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL8* material) = 0;
    virtual HRESULT GetMaterial(D3DMATERIAL8* material) = 0;
    virtual HRESULT SetLight(DWORD index, const D3DLIGHT8* light) = 0;
    virtual HRESULT GetLight(DWORD index, D3DLIGHT8* light) = 0;
    virtual HRESULT LightEnable(DWORD index, BOOL enable) = 0;
    virtual HRESULT GetLightEnable(DWORD index, BOOL* enable) = 0;

    // ---- State blocks ----
    virtual HRESULT BeginStateBlock() = 0;
    virtual HRESULT EndStateBlock(DWORD* token) = 0;
    virtual HRESULT ApplyStateBlock(DWORD token) = 0;
    virtual HRESULT CaptureStateBlock(DWORD token) = 0;
    virtual HRESULT DeleteStateBlock(DWORD token) = 0;

    // ---- Geometry ----
    virtual HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) = 0;
    virtual HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) = 0;
    // FVF code (0x112, 0x144) or a handle from CreateVertexShader (bit 0 set).
    virtual HRESULT SetVertexShader(DWORD handle) = 0;
    virtual HRESULT GetVertexShader(DWORD* handle) = 0;
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) = 0;
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT numVertices,
                                         UINT startIndex, UINT primitiveCount) = 0;

    // ---- Vertex shaders ----
    // declaration: D3DVSD tokens ended by D3DVSD_END(); tokens: the assembled
    // program (D3DXAssembleShader), translated to GLSL by the GL backend.
    virtual HRESULT CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle,
                                       DWORD usage) = 0;
    virtual HRESULT DeleteVertexShader(DWORD handle) = 0;
    // Registers c0..c95, four floats each.
    virtual HRESULT SetVertexShaderConstant(DWORD startRegister, const void* data, DWORD registerCount) = 0;
    virtual HRESULT GetVertexShaderConstant(DWORD startRegister, void* data, DWORD registerCount) = 0;

protected:
    virtual ~IDirect3DDevice8() = default;
};

class IDirect3D8 {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual UINT GetAdapterCount() = 0;
    virtual HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER8* identifier) = 0;
    virtual UINT GetAdapterModeCount(UINT adapter) = 0;
    virtual HRESULT EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) = 0;
    virtual HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                    D3DFORMAT backBufferFormat, BOOL windowed) = 0;
    virtual HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                                      D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) = 0;
    virtual HRESULT CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                           D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) = 0;
    virtual HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) = 0;
    virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                                 D3DPRESENT_PARAMETERS* presentParameters, IDirect3DDevice8** device) = 0;

protected:
    virtual ~IDirect3D8() = default;
};

// sdkVersion 120 (the game's) or D3D_SDK_VERSION; any other gives null.
IDirect3D8* Direct3DCreate8(UINT sdkVersion);

// ---- Our own helpers for tests and tools ----------------------------------------------

enum PlatDeviceBackend { PLAT_DEVICE_GL, PLAT_DEVICE_NULL };
// For devices created from now on (the GL backend by default). The null
// backend needs no window: CreateDevice accepts a null window with it.
void PlatSetDeviceBackend(PlatDeviceBackend backend);
PlatDeviceBackend PlatGetDeviceBackend();

// Makes every CreateDevice of one device type fail with result from now on,
// as a driver that refuses the hardware device would; D3D_OK lifts it.
void PlatSetCreateDeviceFailure(D3DDEVTYPE type, HRESULT result);

// Present waits for the display's refresh when the driver does not (a virtual
// or offscreen display ignores the swap interval). On by default; tests and
// benchmarks switch it off so that nothing they run waits for a display.
void PlatSetPresentPacing(bool on);

// Makes the device lost (D3DERR_DEVICELOST) or lost and ready to be reset
// (D3DERR_DEVICENOTRESET), as a display change would on Windows; D3D_OK is
// what a successful Reset leaves. Losing the device also drops the GL copies
// of every resource, so that what is drawn after Reset comes from the
// system-memory copies. Nothing else ever loses the device.
void PlatSetDeviceLost(IDirect3DDevice8* device, HRESULT cooperativeLevel);

// What the null backend recorded of one draw call, with the states in force.
// Resource pointers are for identity only: the resource may have gone since.
struct PlatNullDraw {
    D3DPRIMITIVETYPE type;
    bool indexed;
    UINT startVertex;  // DrawPrimitive
    UINT minIndex;     // DrawIndexedPrimitive
    UINT numVertices;
    UINT startIndex;
    UINT primitiveCount;
    DWORD vertexShader;  // FVF or handle
    IDirect3DVertexBuffer8* streams[2];
    UINT strides[2];
    IDirect3DIndexBuffer8* indices;
    UINT baseVertexIndex;
    IDirect3DBaseTexture8* textures[2];
    DWORD renderStates[D3DRS_TABLE_SIZE];
    DWORD stageStates[2][D3DTSS_TABLE_SIZE];
    D3DMATRIX world;
    D3DMATRIX view;
    D3DMATRIX projection;
    D3DMATERIAL8 material;
    D3DVIEWPORT8 viewport;
    std::vector<DWORD> enabledLights;
    bool inScene;  // drawn between BeginScene and EndScene
};
// The draws since the device was created or the list was last cleared;
// null for a device of the GL backend.
const std::vector<PlatNullDraw>* PlatGetNullDraws(IDirect3DDevice8* device);
void PlatClearNullDraws(IDirect3DDevice8* device);

// The back buffer's pixels as 0xAARRGGBB, row 0 at the top (GL backend; the
// null backend gives nothing). False when the device has no image.
bool PlatReadBackBuffer(IDirect3DDevice8* device, std::vector<uint32_t>* pixels, UINT* width, UINT* height);
// What the last Present left in the window's drawable, as above (valid where
// the drawable keeps its contents after a swap, as the offscreen driver's does).
bool PlatReadPresentedPixels(IDirect3DDevice8* device, std::vector<uint32_t>* pixels, UINT* width,
                             UINT* height);

// Something drawn over the picture on a window (the platform's dialogs). The
// GL device presenting into the window calls draw inside Present, after the
// picture is on the window and before the swap, with its context current and
// the window's framebuffer bound; the device sets its own GL state afresh
// after it. Once draw has run on a device, release runs once, with that
// device's context current (no context when its window has gone), when the
// overlay is removed or the device goes.
struct PlatPresentOverlay {
    void (*draw)(void* user, int drawableWidth, int drawableHeight);
    void (*release)(void* user);
    void* user;
};
// One overlay per window; null removes it.
void PlatSetPresentOverlay(HWND window, const PlatPresentOverlay* overlay);
// Presents the picture last drawn by the GL device on the window once more,
// with the overlay, while the program's frames are suspended. False when no
// GL device draws into the window.
bool PlatPresentAgain(HWND window);
