// The device's front end: lifetime, presentation parameters, Reset and the
// lost states, the frame, transforms, states, lights and draws. Every rule of
// Direct3D 8 lives here once; the backend only carries the result out.
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8_internal.h"

namespace {

// Present waits out the display's refresh unless tests or benchmarks say not to.
bool s_presentPacing = true;
// The refresh assumed when the display does not tell.
constexpr UINT kDefaultRefreshHz = 60;
// Whole-number division by the refresh rate gives the frame period: at 60 Hz, 16,666,666 ns, with
// the fraction dropped.
constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr uint64_t kNanosecondsPerMillisecond = 1'000'000;

// Turns a transform state into its index in the transforms array. Every other state gives -1, so
// callers must test the result before they index with it.
int TransformSlot(D3DTRANSFORMSTATETYPE state) {
    switch (state) {
    case D3DTS_WORLD:
        return PLAT_TS_WORLD;
    case D3DTS_VIEW:
        return PLAT_TS_VIEW;
    case D3DTS_PROJECTION:
        return PLAT_TS_PROJECTION;
    default:
        return -1;
    }
}

// Indexed by the slot that TransformSlot returns, so the entries must stay in the order of the
// PLAT_TS_ values.
constexpr uint32_t kTransformDirty[PLAT_TS_COUNT] = {PLAT_DIRTY_WORLD, PLAT_DIRTY_VIEW,
                                                     PLAT_DIRTY_PROJECTION};

// Compares bytes, not numbers: 0.0f and -0.0f count as different, and two NaNs with the same bits
// as equal. A false difference costs no more than a needless store and dirty bit.
bool SameBytes(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// The light StoreLightEnable gives a slot that was never set: white diffuse shining along +z. The
// empty braces zero everything else, so it adds no ambient or specular light.
D3DLIGHT8 DefaultLight() {
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 0.0f};
    light.Direction = D3DVECTOR{0.0f, 0.0f, 1.0f};
    return light;
}

}  // namespace

// The device takes ownership of the backend and holds a reference on the Direct3D object, given
// back as the last step of the destructor.
PlatDevice::PlatDevice(PlatDirect3D* direct3d, D3DDEVTYPE type, std::unique_ptr<PlatBackend> backend)
    : m_direct3d(direct3d), m_type(type), m_backend(std::move(backend)) {
    m_direct3d->AddRef();
}

// The order matters. Surfaces, state blocks, shaders and bindings go while m_backend still exists,
// because DeleteShader and UnregisterResource both call into it; only then are the backend and the
// Direct3D reference let go.
PlatDevice::~PlatDevice() {
    m_tearingDown = true;
    // No one else holds the back buffer now (a reference would hold the device).
    if (m_renderTarget) m_renderTarget->Drop();
    // The current targets have holds of their own, apart from those of m_backBuffer and
    // m_depthSurface, even when they point at the same surfaces. Each pointer therefore gets its
    // own Drop.
    if (m_depthTarget) m_depthTarget->Drop();
    m_renderTarget = m_depthTarget = nullptr;
    if (m_backBuffer) m_backBuffer->Drop();
    m_backBuffer = nullptr;
    if (m_depthSurface) m_depthSurface->Drop();
    m_depthSurface = nullptr;
    m_recording.reset();
    m_blocks.clear();
    // The backend's side of each shader is deleted while the map still owns the objects passed to
    // it; clear() then frees them.
    for (auto& entry : m_shaders) m_backend->DeleteShader(entry.second.get());
    m_shaders.clear();
    // Dropping the bindings frees the resources that were only bound.
    PlatDefaultState(&m_state, false, 0, 0);
    m_backend.reset();
    m_direct3d->Release();
}

// The count is copied first because the object is gone after the delete, so no member may be read
// from there on.
ULONG PlatDevice::Release() {
    ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
}

// Fills in the defaults inside params, then tests the fields in turn; the first one that fails
// names the reason on the debugger output. Both Open and ResetWith come through here before the
// backend sees any parameters, so the two accept the same settings.
HRESULT PlatDevice::CheckParams(HWND window, D3DPRESENT_PARAMETERS* params) {
    const char* bad = nullptr;
    // Only a windowed device may leave its size at zero and take the window's. If the backend
    // still leaves a zero, the size test below refuses it.
    if (params->Windowed && (params->BackBufferWidth == 0 || params->BackBufferHeight == 0)) {
        m_backend->WindowSize(window, &params->BackBufferWidth, &params->BackBufferHeight);
    }
    // Done before the count is tested, so the values accepted are 0 (stored as 1), 1 and 2.
    if (params->BackBufferCount == 0) params->BackBufferCount = 1;
    // The upper limit also keeps the byte sizes of the surface descriptions well inside a UINT:
    // 4096 x 4096 x 4 is 67,108,864.
    if (params->BackBufferWidth == 0 || params->BackBufferHeight == 0 || params->BackBufferWidth > 4096 ||
        params->BackBufferHeight > 4096) {
        bad = "back-buffer size";
    } else if (!params->Windowed && (params->BackBufferWidth != 800 || params->BackBufferHeight != 600)) {
        bad = "full-screen size (800x600 only)";
    } else if (!PlatIsDisplayFormat(params->BackBufferFormat)) {
        bad = "back-buffer format";
    } else if (params->BackBufferCount > 2) {
        bad = "back-buffer count";
    } else if (params->MultiSampleType != D3DMULTISAMPLE_NONE) {
        bad = "multisampling";
    } else if (params->SwapEffect < D3DSWAPEFFECT_DISCARD || params->SwapEffect > D3DSWAPEFFECT_COPY) {
        bad = "swap effect";
    } else if (params->EnableAutoDepthStencil && !PlatIsDepthFormat(params->AutoDepthStencilFormat)) {
        bad = "depth format";
    } else if (params->Flags != 0) {
        bad = "flags";
    } else if (params->FullScreen_RefreshRateInHz != D3DPRESENT_RATE_DEFAULT) {
        bad = "refresh rate";
    } else if (params->FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_DEFAULT &&
               params->FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_ONE) {
        bad = "presentation interval";
    }
    if (bad) {
        PlatD3DDebug("present parameters: %s not supported", bad);
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}

// Second stage of construction, which can fail. The window and parameters are stored only after
// the backend has opened; everything after that point reads m_params, so the assignment must stay
// ahead of ResetState and the two surface descriptions.
HRESULT PlatDevice::Open(HWND window, D3DPRESENT_PARAMETERS* params) {
    HRESULT hr = CheckParams(window, params);
    if (FAILED(hr)) return hr;
    hr = m_backend->Open(window, *params);
    if (FAILED(hr)) return hr;
    m_window = window;
    m_params = *params;
    ResetState();
    // The device keeps the back buffer by a hold alone, so that it does not
    // hold the device itself: its first reference goes back at once.
    m_backBuffer = new PlatSurface(this, BackBufferDesc());
    // The hold is taken before the reference is returned, so the surface is never without both.
    m_backBuffer->Hold();
    m_backBuffer->CoreRelease();
    // Created even when no depth buffer was asked for; ResetTargets then leaves it unbound.
    // ResetWith can thus use m_depthSurface without a null test.
    m_depthSurface = new PlatSurface(this, DepthSurfaceDesc());
    m_depthSurface->Hold();
    m_depthSurface->CoreRelease();
    ResetTargets();
    return D3D_OK;
}

// Starts from the back buffer's description and changes what differs. D16 takes two bytes a pixel
// and the other depth formats four, so 800x600 gives 960,000 or 1,920,000 bytes.
D3DSURFACE_DESC PlatDevice::DepthSurfaceDesc() const {
    D3DSURFACE_DESC desc = BackBufferDesc();
    desc.Format = m_params.AutoDepthStencilFormat;
    desc.Usage = D3DUSAGE_DEPTHSTENCIL;
    desc.Size = m_params.BackBufferWidth * m_params.BackBufferHeight *
                (m_params.AutoDepthStencilFormat == D3DFMT_D16 ? 2 : 4);
    return desc;
}

// Binds the device's own surfaces again, undoing any SetRenderTarget. Without an automatic depth
// buffer the depth target becomes null, which is what makes GetDepthStencilSurface answer
// D3DERR_NOTFOUND.
void PlatDevice::ResetTargets() {
    PlatRebind(m_renderTarget, m_backBuffer);
    PlatRebind(m_depthTarget, m_params.EnableAutoDepthStencil ? m_depthSurface : nullptr);
}

HRESULT PlatDevice::GetRenderTarget(IDirect3DSurface8** target) {
    if (!target) return D3DERR_INVALIDCALL;
    // No null test is needed: Open binds the back buffer, and SetRenderTarget keeps the current
    // target when given null. The caller must release this reference before a Reset, which refuses
    // while default-pool surfaces are referenced.
    m_renderTarget->AddRef();
    *target = m_renderTarget;
    return D3D_OK;
}

HRESULT PlatDevice::GetDepthStencilSurface(IDirect3DSurface8** depth) {
    // The result is nulled before the D3DERR_NOTFOUND return below, so a caller that ignores the
    // code is not left with a stale pointer.
    if (!depth) return D3DERR_INVALIDCALL;
    *depth = nullptr;
    if (!m_depthTarget) return D3DERR_NOTFOUND;
    m_depthTarget->AddRef();
    *depth = m_depthTarget;
    return D3D_OK;
}

// The two nulls mean different things: a null target keeps the current one, a null depth unbinds
// the depth surface. All tests come before the first rebind, so a refused call leaves both targets
// as they were.
HRESULT PlatDevice::SetRenderTarget(IDirect3DSurface8* target, IDirect3DSurface8* depth) {
    PlatSurface* t = target ? static_cast<PlatSurface*>(target) : m_renderTarget;
    PlatSurface* d = static_cast<PlatSurface*>(depth);
    const char* bad = nullptr;
    if (t->Device() != this || (d && d->Device() != this)) {
        bad = "surface of another device";
    } else if ((t->Desc().Usage & D3DUSAGE_RENDERTARGET) == 0) {
        bad = "the target is no render-target surface";
    } else if (d && (d->Desc().Usage & D3DUSAGE_DEPTHSTENCIL) == 0) {
        bad = "the depth surface is no depth-stencil surface";
    } else if (d && (d->Desc().Width < t->Desc().Width || d->Desc().Height < t->Desc().Height)) {
        bad = "the depth surface is smaller than the target";
    }
    if (bad) {
        PlatD3DDebug("SetRenderTarget: %s", bad);
        return D3DERR_INVALIDCALL;
    }
    // Only the back buffer is a render target, so the backend draws where it did.
    PlatRebind(m_renderTarget, t);
    // Null is passed on here and takes the depth target away until the next SetRenderTarget or
    // Reset.
    PlatRebind(m_depthTarget, d);
    return D3D_OK;
}

// Describes the back buffer from m_params, so it is right only once these hold the new values.
// R5G6B5 counts two bytes a pixel, other formats four: 640x480 gives 614,400 or 1,228,800 bytes.
D3DSURFACE_DESC PlatDevice::BackBufferDesc() const {
    D3DSURFACE_DESC desc{};
    desc.Format = m_params.BackBufferFormat;
    desc.Type = D3DRTYPE_SURFACE;
    desc.Usage = D3DUSAGE_RENDERTARGET;
    desc.Pool = D3DPOOL_DEFAULT;
    desc.Size = m_params.BackBufferWidth * m_params.BackBufferHeight *
                (m_params.BackBufferFormat == D3DFMT_R5G6B5 ? 2 : 4);
    desc.MultiSampleType = D3DMULTISAMPLE_NONE;
    desc.Width = m_params.BackBufferWidth;
    desc.Height = m_params.BackBufferHeight;
    return desc;
}

// Puts the whole state table back to its defaults, which depend on the depth setting and the
// back-buffer size; m_params must be up to date before the call.
void PlatDevice::ResetState() {
    PlatDefaultState(&m_state, m_params.EnableAutoDepthStencil != FALSE, m_params.BackBufferWidth,
                     m_params.BackBufferHeight);
    // This pointer caches the program that m_state.vertexShader names, so it is cleared together
    // with the table.
    m_currentShader = nullptr;
    // The backend may still have the old values in force; marking every group makes the next draw
    // pass them all on again.
    m_dirty = PLAT_DIRTY_ALL;
}

// The resource remembers its place in the list so that UnregisterResource can remove it without a
// search.
void PlatDevice::RegisterResource(PlatResourceCore* resource) {
    resource->registryIndex = m_resources.size();
    m_resources.push_back(resource);
}

// Fills the gap with the last entry instead of shifting the list. Removing A from [A, B, C] moves
// C to index 0, records that index in C and leaves [C, B]. The last entry is simply written onto
// itself first. The list has no lasting order, so nothing may rely on one.
void PlatDevice::UnregisterResource(PlatResourceCore* resource) {
    size_t index = resource->registryIndex;
    m_resources[index] = m_resources.back();
    // Without this the moved resource would keep its old index, and its own removal would later
    // take out the wrong entry.
    m_resources[index]->registryIndex = index;
    m_resources.pop_back();
    m_backend->DestroyResource(resource);
}

// Both lost levels make the backend drop its copies of every registered resource; D3D_OK only
// changes the level and leaves the copies alone.
void PlatDevice::SetLost(HRESULT level) {
    m_cooperative = level;
    if (level != D3D_OK) m_backend->DropCaches(m_resources);
}

HRESULT PlatDevice::TestCooperativeLevel() {
    return m_cooperative;
}

HRESULT PlatDevice::GetDeviceCaps(D3DCAPS8* caps) {
    if (!caps) return D3DERR_INVALIDCALL;
    PlatFillCaps(m_type, caps);
    return D3D_OK;
}

HRESULT PlatDevice::Reset(D3DPRESENT_PARAMETERS* presentParameters) {
    // Until the loss ends the device cannot be reset, and stays lost.
    if (m_cooperative == D3DERR_DEVICELOST) return D3DERR_DEVICELOST;
    HRESULT hr = ResetWith(presentParameters);
    // A failed Reset leaves the device waiting for one that succeeds: it draws
    // and presents nothing, and keeps its old size and states meanwhile.
    m_cooperative = SUCCEEDED(hr) ? D3D_OK : D3DERR_DEVICENOTRESET;
    return hr;
}

// Works on a copy of the parameters and commits late: the caller's structure, m_params, the
// surfaces and the states change only after the backend has resized. Every earlier return leaves
// them untouched.
HRESULT PlatDevice::ResetWith(D3DPRESENT_PARAMETERS* presentParameters) {
    if (!presentParameters) return D3DERR_INVALIDCALL;
    size_t alive = 0;
    for (PlatResourceCore* r : m_resources) {
        // Resources that are merely bound or held do not count, so the device's own back buffer
        // and depth surface do not block a Reset unless the caller still has a reference to one of
        // them.
        if (r->Alive() && r->Pool() == D3DPOOL_DEFAULT) ++alive;
    }
    if (alive > 0) {
        PlatD3DDebug("Reset: %zu default-pool resource(s) still alive%s", alive,
                     m_backBuffer->Alive()     ? ", the back buffer among them"
                     : m_depthSurface->Alive() ? ", the depth buffer among them"
                                               : "");
        // This is only the return value. Reset then records D3DERR_DEVICENOTRESET, so the caller
        // can release the resources and try again.
        return D3DERR_DEVICELOST;
    }
    D3DPRESENT_PARAMETERS params = *presentParameters;
    // Needed only to find the size of a windowed device that asks for zero; m_window itself stays
    // as Open set it.
    HWND window = params.hDeviceWindow ? params.hDeviceWindow : m_window;
    HRESULT hr = CheckParams(window, &params);
    if (FAILED(hr)) return hr;
    hr = m_backend->Resize(params);
    if (FAILED(hr)) return hr;
    *presentParameters = params;
    m_params = params;
    // The surface objects stay the same and only their descriptions change. No caller can be
    // holding one at this point, because the count above would have refused the Reset.
    m_backBuffer->SetDesc(BackBufferDesc());
    m_depthSurface->SetDesc(DepthSurfaceDesc());
    ResetTargets();
    // A scene or a state-block recording that was under way is abandoned, so the caller has to
    // begin both anew.
    m_inScene = false;
    m_recording.reset();
    ResetState();
    return D3D_OK;
}

HRESULT PlatDevice::Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                            const void* dirtyRegion) {
    if (sourceRect || destRect || destWindowOverride || dirtyRegion) {
        PlatD3DDebug("Present: only the whole back buffer onto the device window is supported");
        return D3DERR_INVALIDCALL;
    }
    // Tested before the lost state, so a misplaced Present is reported on a lost device too.
    if (m_inScene) {
        PlatD3DDebug("Present: called between BeginScene and EndScene");
        return D3DERR_INVALIDCALL;
    }
    // Clear and the draws return D3D_OK on a lost device; Present is where a frame loop learns of
    // the loss.
    if (Lost()) return D3DERR_DEVICELOST;
    HRESULT hr = m_backend->Present();
    // Pacing follows the swap and is skipped when it failed, so a failing Present does not wait or
    // move the deadline.
    if (SUCCEEDED(hr)) PacePresent();
    return hr;
}

// Presents keep to one per retrace. A driver that ignores the swap interval
// (a virtual or offscreen display) returns at once, so a frame that comes
// sooner than the display's refresh waits out the rest of it; behind a driver
// that does wait, frames never come sooner and nothing more waits. Deadlines
// advance by whole periods, so millisecond sleeps keep the rate on average.
void PlatDevice::PacePresent() {
    // Forgetting the count here makes the first frame after pacing is switched on again start a
    // new one, instead of measuring against an old deadline.
    if (!s_presentPacing) {
        m_paced = false;
        return;
    }
    UINT hz = m_backend->RefreshRate();
    // A rate of zero means the display gave none; the fallback also prevents a division by zero.
    const uint64_t period = kNanosecondsPerSecond / (hz != 0 ? hz : kDefaultRefreshHz);
    const uint64_t now = PlatNowNanoseconds();
    // The first frame, one later than a whole period, or a clock set back (a
    // test's): the count starts afresh, so frames never catch up and no wait
    // grows beyond the period and the millisecond a short sleep leaves.
    if (!m_paced || now >= m_nextPresent + period || m_nextPresent > now + 2 * period) {
        m_paced = true;
        m_nextPresent = now + period;
        return;
    }
    if (now < m_nextPresent) {
        // Rounded down to whole milliseconds: 5,900,000 ns left gives a wait of 5. Less than one
        // millisecond left gives 0, and the sleep is skipped.
        const DWORD wait = static_cast<DWORD>((m_nextPresent - now) / kNanosecondsPerMillisecond);
        if (wait > 0) Sleep(wait);
    }
    // Advances from the old deadline, not from the present time. A frame 3 ms late therefore has 3
    // ms less to wait next time, and what the rounding cuts off does not add up.
    m_nextPresent += period;
}

HRESULT PlatDevice::GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** backBuffer) {
    // Cleared before the arguments are tested, so a refused call also leaves null in the caller's
    // pointer.
    if (backBuffer) *backBuffer = nullptr;
    if (!backBuffer || index != 0 || type != D3DBACKBUFFER_TYPE_MONO) {
        PlatD3DDebug("GetBackBuffer(%u): only back buffer 0 exists", index);
        return D3DERR_INVALIDCALL;
    }
    m_backBuffer->AddRef();
    *backBuffer = m_backBuffer;
    return D3D_OK;
}

HRESULT PlatDevice::BeginScene() {
    if (m_inScene) {
        PlatD3DDebug("BeginScene: already in a scene");
        return D3DERR_INVALIDCALL;
    }
    // The lost state plays no part here, so a program can run a whole frame on a lost device and
    // hear of it from Present.
    m_inScene = true;
    return D3D_OK;
}

HRESULT PlatDevice::EndScene() {
    if (!m_inScene) {
        PlatD3DDebug("EndScene: not in a scene");
        return D3DERR_INVALIDCALL;
    }
    m_inScene = false;
    return D3D_OK;
}

// The arguments are checked even on a lost device, so a wrong call gives the same error in either
// state.
HRESULT PlatDevice::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z,
                          DWORD stencil) {
    const char* bad = nullptr;
    if (flags == 0 || (flags & ~(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0) {
        bad = "flags";
    } else if ((flags & D3DCLEAR_ZBUFFER) && !m_params.EnableAutoDepthStencil) {
        bad = "depth without a depth buffer";
    } else if ((flags & D3DCLEAR_STENCIL) &&
               (!m_params.EnableAutoDepthStencil || m_params.AutoDepthStencilFormat != D3DFMT_D24S8)) {
        bad = "stencil without a stencil buffer";
    } else if (!(z >= 0.0f && z <= 1.0f)) {
        // NaN ends up here as well, since both comparisons with it are false. The value is tested
        // even when the depth buffer is not among the flags.
        bad = "depth value";
    }
    if (bad) {
        PlatD3DDebug("Clear: %s", bad);
        return D3DERR_INVALIDCALL;
    }
    // A valid clear on a lost device does nothing and counts as done.
    if (Lost()) return D3D_OK;
    // No rectangles clear the whole viewport, whatever the count says, as the
    // reference runtime does.
    if (!rects) count = 0;
    m_backend->Clear(m_state, count, rects, flags, colour, z, stencil);
    return D3D_OK;
}

HRESULT PlatDevice::SetViewport(const D3DVIEWPORT8* viewport) {
    if (!viewport || viewport->Width == 0 || viewport->Height == 0 ||
        viewport->X + viewport->Width > m_params.BackBufferWidth ||
        viewport->Y + viewport->Height > m_params.BackBufferHeight ||
        !(viewport->MinZ >= 0.0f && viewport->MinZ <= 1.0f) ||
        !(viewport->MaxZ >= 0.0f && viewport->MaxZ <= 1.0f)) {
        PlatD3DDebug("SetViewport: viewport outside the back buffer");
        return D3DERR_INVALIDCALL;
    }
    StoreViewport(*viewport);
    return D3D_OK;
}

HRESULT PlatDevice::GetViewport(D3DVIEWPORT8* viewport) {
    if (!viewport) return D3DERR_INVALIDCALL;
    *viewport = m_state.viewport;
    return D3D_OK;
}

HRESULT PlatDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    int slot = TransformSlot(state);
    // Both tests come before the slot is used: -1 would index in front of the transforms array.
    if (slot < 0 || !matrix) {
        PlatD3DDebug("SetTransform(%u): transform not supported", static_cast<unsigned>(state));
        return D3DERR_INVALIDCALL;
    }
    StoreTransform(slot, *matrix);
    return D3D_OK;
}

// Reads the device's own table even while a state block records, so a value just set into the
// block is not what comes back. The other getters of states behave the same way.
HRESULT PlatDevice::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
    int slot = TransformSlot(state);
    if (slot < 0 || !matrix) {
        PlatD3DDebug("GetTransform(%u): transform not supported", static_cast<unsigned>(state));
        return D3DERR_INVALIDCALL;
    }
    *matrix = m_state.transforms[slot];
    return D3D_OK;
}

HRESULT PlatDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    // The value is checked before it is stored, also while recording, so a block cannot pick up
    // through here a state the device would refuse.
    if (!PlatCheckRenderState(state, value)) return D3DERR_INVALIDCALL;
    StoreRenderState(state, value);
    return D3D_OK;
}

HRESULT PlatDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
    // The known-state test also guards the table lookup below against an index outside it.
    if (!value || !PlatKnownRenderState(state)) {
        PlatD3DDebug("GetRenderState(%u): no such state", static_cast<unsigned>(state));
        return D3DERR_INVALIDCALL;
    }
    *value = m_state.renderStates[state];
    return D3D_OK;
}

HRESULT PlatDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    if (!PlatCheckStageState(stage, type, value)) return D3DERR_INVALIDCALL;
    StoreStageState(stage, type, value);
    return D3D_OK;
}

HRESULT PlatDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    // The stage and the type are both array indices below, so each must be tested first.
    if (!value || stage >= PLAT_MAX_STAGES || !PlatKnownStageState(type)) {
        PlatD3DDebug("GetTextureStageState(%u, %u): no such state", stage, static_cast<unsigned>(type));
        return D3DERR_INVALIDCALL;
    }
    *value = m_state.stageStates[stage][type];
    return D3D_OK;
}

HRESULT PlatDevice::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
    PlatTexture* t = static_cast<PlatTexture*>(texture);
    // Null passes and unbinds the stage. A texture of another device is refused, since its
    // contents are registered with that device's backend.
    if (stage >= PLAT_MAX_STAGES || (t && t->Device() != this)) {
        PlatD3DDebug("SetTexture(%u): stage or texture not supported", stage);
        return D3DERR_INVALIDCALL;
    }
    StoreTexture(stage, t);
    return D3D_OK;
}

HRESULT PlatDevice::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
    if (!texture || stage >= PLAT_MAX_STAGES) return D3DERR_INVALIDCALL;
    PlatTexture* t = m_state.textures[stage];
    // A texture released while bound has no public reference left to hand out.
    if (t && !t->Alive()) t = nullptr;
    if (t) t->AddRef();
    *texture = t;
    return D3D_OK;
}

HRESULT PlatDevice::SetMaterial(const D3DMATERIAL8* material) {
    if (!material) return D3DERR_INVALIDCALL;
    StoreMaterial(*material);
    return D3D_OK;
}

HRESULT PlatDevice::GetMaterial(D3DMATERIAL8* material) {
    if (!material) return D3DERR_INVALIDCALL;
    *material = m_state.material;
    return D3D_OK;
}

HRESULT PlatDevice::SetLight(DWORD index, const D3DLIGHT8* light) {
    // A direction of zero length is refused because it cannot be normalised for the lighting sum.
    if (index >= PLAT_MAX_LIGHTS || !light || light->Type != D3DLIGHT_DIRECTIONAL ||
        (light->Direction.x == 0.0f && light->Direction.y == 0.0f && light->Direction.z == 0.0f)) {
        PlatD3DDebug("SetLight(%u): only directional lights with a direction, 0..49", index);
        return D3DERR_INVALIDCALL;
    }
    StoreLight(index, *light);
    return D3D_OK;
}

HRESULT PlatDevice::GetLight(DWORD index, D3DLIGHT8* light) {
    // A slot has a light to report once SetLight or LightEnable has filled it; before that the
    // call fails.
    if (index >= PLAT_MAX_LIGHTS || !light || !m_state.lights[index].set) return D3DERR_INVALIDCALL;
    *light = m_state.lights[index].light;
    return D3D_OK;
}

HRESULT PlatDevice::LightEnable(DWORD index, BOOL enable) {
    if (index >= PLAT_MAX_LIGHTS) {
        PlatD3DDebug("LightEnable(%u): lights 0..49 only", index);
        return D3DERR_INVALIDCALL;
    }
    // Only a light that is about to be switched on in the device's table needs the count.
    // Switching one off, or on a second time, cannot raise the number, and while a block records
    // the device's lights stay as they are.
    if (enable && !m_recording && !m_state.lights[index].enabled) {
        DWORD active = 0;
        for (const PlatLightSlot& slot : m_state.lights) active += slot.enabled ? 1 : 0;
        // With eight enabled, a ninth is refused until one of them is switched off.
        if (active >= PLAT_MAX_ACTIVE_LIGHTS) {
            PlatD3DDebug("LightEnable(%u): %u lights are enabled already", index, active);
            return D3DERR_INVALIDCALL;
        }
    }
    StoreLightEnable(index, enable != FALSE);
    return D3D_OK;
}

HRESULT PlatDevice::GetLightEnable(DWORD index, BOOL* enable) {
    if (index >= PLAT_MAX_LIGHTS || !enable || !m_state.lights[index].set) return D3DERR_INVALIDCALL;
    *enable = m_state.lights[index].enabled ? TRUE : FALSE;
    return D3D_OK;
}

HRESULT PlatDevice::SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) {
    PlatVertexBuffer* b = static_cast<PlatVertexBuffer*>(buffer);
    // A null buffer unbinds the stream, and its stride is then not tested. With a buffer the
    // stride must be 1 to 255; CheckDraw later compares it with the size of the vertex and divides
    // by it, so zero must not get through.
    if (stream >= PLAT_MAX_STREAMS || (b && (b->Device() != this || stride == 0 || stride > 255))) {
        PlatD3DDebug("SetStreamSource(%u, stride %u): not supported", stream, stride);
        return D3DERR_INVALIDCALL;
    }
    StoreStream(stream, b, stride);
    return D3D_OK;
}

HRESULT PlatDevice::SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) {
    PlatIndexBuffer* b = static_cast<PlatIndexBuffer*>(buffer);
    // A null buffer is allowed and unbinds the indices; an indexed draw is then refused by
    // CheckDraw.
    if (b && b->Device() != this) return D3DERR_INVALIDCALL;
    StoreIndices(b, baseVertexIndex);
    return D3D_OK;
}

// Bit 0 decides how the number is read. 0x112 and 0x144 have it clear and are looked up as vertex
// formats; a number with it set must be a shader in m_shaders. The lookup uses count, which,
// unlike operator[], adds no entry for an unknown handle.
bool PlatDevice::KnownVertexShader(DWORD handle) const {
    return (handle & D3DFVF_RESERVED0) ? m_shaders.count(handle) != 0 : PlatFvfSize(handle) != 0;
}

HRESULT PlatDevice::SetVertexShader(DWORD handle) {
    if (!KnownVertexShader(handle)) {
        PlatD3DDebug("SetVertexShader(0x%x): neither a supported format nor a shader", handle);
        return D3DERR_INVALIDCALL;
    }
    StoreVertexShader(handle);
    return D3D_OK;
}

HRESULT PlatDevice::GetVertexShader(DWORD* handle) {
    if (!handle) return D3DERR_INVALIDCALL;
    *handle = m_state.vertexShader;
    return D3D_OK;
}

// Decides whether a draw may go ahead, in three stages: the state it needs, how many vertices the
// streams hold, then whether the vertices or indices it reads lie inside the buffers. The first
// failure is reported and later stages are skipped. It changes no state, so a refused draw leaves
// the device as it was.
HRESULT PlatDevice::CheckDraw(const PlatDrawCall& call) {
    const char* bad = nullptr;
    const PlatState& s = m_state;
    UINT vertexLimit = 0xFFFFFFFF;  // vertices every used stream holds
    if (!m_inScene) {
        bad = "outside BeginScene/EndScene";
    } else if (call.type != D3DPT_TRIANGLELIST) {
        bad = "only triangle lists are supported";
    } else if (call.primitiveCount == 0) {
        bad = "no primitives";
    } else if (s.vertexShader == 0) {
        bad = "no vertex shader or format set";
    } else if (!PlatStageZeroTerms(s).supported) {
        bad = "stage 0 modulates an argument by itself";
    }
    // Skipped after a failure, so that the first reason found is the one reported.
    if (!bad) {
        for (DWORD i = 0; i < PLAT_MAX_STREAMS && !bad; ++i) {
            UINT need = 0;
            // A shader says for each stream whether it is read and how many bytes a vertex takes
            // there. A fixed format reads stream 0 alone, so whatever is bound to the others is
            // ignored.
            if (m_currentShader) {
                need = m_currentShader->usesStream[i] ? m_currentShader->streamSize[i] : 0;
            } else if (i == 0) {
                need = PlatFvfSize(s.vertexShader);
            }
            if (need == 0) continue;
            if (!s.streams[i]) {
                bad = "a stream the vertex format reads is not set";
            } else if (s.strides[i] < need) {
                bad = "stream stride smaller than the vertex";
            } else {
                UINT size = static_cast<UINT>(s.streams[i]->store.bytes.size());
                // The last vertex needs only its own bytes, not a full stride. With 152 bytes, a
                // stride of 40 and a vertex of 32 this gives (152 - 32) / 40 + 1 = 4, where 152 /
                // 40 would give 3. The size test comes first because the unsigned subtraction
                // would wrap for a buffer shorter than one vertex.
                UINT count = size >= need ? (size - need) / s.strides[i] + 1 : 0;
                // The stream with the fewest vertices sets the limit for the whole draw.
                vertexLimit = std::min(vertexLimit, count);
            }
        }
    }
    if (!bad) {
        // Three vertices a triangle, counted in 64 bits, so that a huge primitive count cannot
        // wrap to a small number and pass the tests below.
        uint64_t primitiveVertices = static_cast<uint64_t>(call.primitiveCount) * 3;
        if (!call.indexed) {
            if (call.startVertex + primitiveVertices > vertexLimit) bad = "vertices beyond the buffer";
        } else if (!s.indices) {
            bad = "no index buffer set";
        } else {
            // Indices are 16 bits wide, hence two bytes each.
            uint64_t indexCount = s.indices->store.bytes.size() / 2;
            uint64_t base = s.baseVertexIndex;
            // Must pass before the loop below reads the indices, or the loop could run past the
            // end of the index buffer.
            if (call.startIndex + primitiveVertices > indexCount) {
                bad = "indices beyond the index buffer";
            } else if (base + call.minIndex + call.numVertices > vertexLimit) {
                bad = "vertex range beyond the buffer";
            } else if (base + s.indices->MaxIndex() >= vertexLimit) {
                // Only the indices this draw reads must stay inside.
                const uint16_t* idx =
                    reinterpret_cast<const uint16_t*>(s.indices->store.bytes.data()) + call.startIndex;
                // Reached only when the largest index in the whole buffer is too big. With a limit
                // of 100, a base of 0 and a largest index of 120, the draw still passes if its own
                // indices stay at 99 or below. Most of the cost is avoided when the whole buffer
                // fits, since no index is then read here.
                for (uint64_t i = 0; i < primitiveVertices && !bad; ++i) {
                    if (base + idx[i] >= vertexLimit) bad = "an index points beyond the vertex buffer";
                }
            }
        }
    }
    if (bad) {
        PlatD3DDebug("%s: %s", call.indexed ? "DrawIndexedPrimitive" : "DrawPrimitive", bad);
        return D3DERR_INVALIDCALL;
    }
    return D3D_OK;
}

// The single path of both draw calls: check, then the lost state, then the backend.
HRESULT PlatDevice::SubmitDraw(const PlatDrawCall& call) {
    HRESULT hr = CheckDraw(call);
    if (FAILED(hr)) return hr;
    // Returns before m_dirty is cleared, so state changes made while the device is lost still
    // reach the backend with the first draw that goes through.
    if (Lost()) return D3D_OK;
    m_backend->Draw(m_state, m_dirty, m_currentShader, call, m_inScene);
    // From here the bits collect only what changes after this draw. Clearing them before the call
    // would lose those changes.
    m_dirty = 0;
    return D3D_OK;
}

HRESULT PlatDevice::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) {
    // The zeros fill the fields that only an indexed draw uses.
    return SubmitDraw(PlatDrawCall{type, false, startVertex, 0, 0, 0, primitiveCount});
}

HRESULT PlatDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT numVertices,
                                         UINT startIndex, UINT primitiveCount) {
    // The start vertex stays 0: an indexed draw is shifted by the base vertex index given to
    // SetIndices.
    return SubmitDraw(PlatDrawCall{type, true, 0, minIndex, numVertices, startIndex, primitiveCount});
}

// ---- The setters' shared path ---------------------------------------------------------------
// While a state block records, a setter writes into the block and leaves the
// device as it was; otherwise it changes the device's table and marks the
// group dirty only when the value really changed.

void PlatDevice::StoreRenderState(DWORD state, DWORD value) {
    if (m_recording) {
        m_recording->values.renderStates[state] = value;
        // The block has room for every state, so this bit is what tells a recorded value from one
        // that was never set.
        m_recording->renderStates.set(state);
        return;
    }
    // Setting the same value again leaves the dirty bits alone, which saves the backend from
    // applying the group anew.
    if (m_state.renderStates[state] == value) return;
    m_state.renderStates[state] = value;
    m_dirty |= PLAT_DIRTY_RENDER;
}

void PlatDevice::StoreStageState(DWORD stage, DWORD type, DWORD value) {
    if (m_recording) {
        m_recording->values.stageStates[stage][type] = value;
        m_recording->stageStates[stage].set(type);
        return;
    }
    if (m_state.stageStates[stage][type] == value) return;
    m_state.stageStates[stage][type] = value;
    m_dirty |= PLAT_DIRTY_STAGE;
}

void PlatDevice::StoreTexture(DWORD stage, PlatTexture* texture) {
    if (m_recording) {
        // PlatRebind rather than a plain assignment, because the block keeps its own hold on the
        // texture.
        PlatRebind(m_recording->values.textures[stage], texture);
        m_recording->textures[stage] = true;
        return;
    }
    if (m_state.textures[stage] == texture) return;
    // No dirty bit is raised here. The backend is given the whole of m_state with each draw, and
    // the binding is read from there.
    PlatRebind(m_state.textures[stage], texture);
}

void PlatDevice::StoreTransform(int slot, const D3DMATRIX& matrix) {
    if (m_recording) {
        m_recording->values.transforms[slot] = matrix;
        m_recording->transforms[slot] = true;
        return;
    }
    if (SameBytes(&m_state.transforms[slot], &matrix, sizeof(matrix))) return;
    m_state.transforms[slot] = matrix;
    // Each transform has its own bit, so a new world matrix does not mark view or projection as
    // changed.
    m_dirty |= kTransformDirty[slot];
}

void PlatDevice::StoreMaterial(const D3DMATERIAL8& material) {
    if (m_recording) {
        m_recording->values.material = material;
        m_recording->material = true;
        return;
    }
    if (SameBytes(&m_state.material, &material, sizeof(material))) return;
    m_state.material = material;
    m_dirty |= PLAT_DIRTY_MATERIAL;
}

void PlatDevice::StoreLight(DWORD index, const D3DLIGHT8& light) {
    // One reference stands for the slot in the block or in the device, so the writes below serve
    // both cases.
    PlatLightSlot& slot = m_recording ? m_recording->values.lights[index] : m_state.lights[index];
    slot.light = light;
    slot.set = true;
    if (m_recording) {
        m_recording->lightSet.set(index);
    } else {
        // Marked without a comparison, unlike the material: setting an identical light again still
        // counts as a change.
        m_dirty |= PLAT_DIRTY_LIGHTS;
    }
}

void PlatDevice::StoreLightEnable(DWORD index, bool enable) {
    PlatLightSlot& slot = m_recording ? m_recording->values.lights[index] : m_state.lights[index];
    // Applies to the device's table only. A block records the enable flag by itself and leaves the
    // light's values unmarked. Disabling a light never set fills the slot too, after which
    // GetLight and GetLightEnable succeed for it.
    if (!m_state.lights[index].set && !m_recording) {
        // Enabling a light never set gives it Direct3D's default light.
        slot.light = DefaultLight();
        slot.set = true;
    }
    slot.enabled = enable;
    if (m_recording) {
        m_recording->lightEnable.set(index);
    } else {
        m_dirty |= PLAT_DIRTY_LIGHTS;
    }
}

void PlatDevice::StoreViewport(const D3DVIEWPORT8& viewport) {
    if (m_recording) {
        m_recording->values.viewport = viewport;
        m_recording->viewport = true;
        return;
    }
    if (SameBytes(&m_state.viewport, &viewport, sizeof(viewport))) return;
    m_state.viewport = viewport;
    m_dirty |= PLAT_DIRTY_VIEWPORT;
}

void PlatDevice::StoreVertexShader(DWORD handle) {
    if (m_recording) {
        m_recording->values.vertexShader = handle;
        m_recording->vertexShader = true;
        return;
    }
    PlatVertexShader* shader = nullptr;
    if (handle & D3DFVF_RESERVED0) {
        // The handle must have passed KnownVertexShader: operator[] would add an empty entry for
        // an unknown one, and the loop below would follow a null pointer.
        shader = m_shaders[handle].get();
        // Constants given in the shader's declaration are loaded before the early return below, so
        // setting the current shader again restores them after SetVertexShaderConstant has changed
        // them.
        for (const auto& constant : shader->declConstants) {
            StoreConstants(constant.first, constant.second.data(), 1);
        }
    }
    if (m_state.vertexShader == handle) return;
    m_state.vertexShader = handle;
    // Null for a vertex format, which is how CheckDraw and the backend tell the fixed pipeline
    // from a shader.
    m_currentShader = shader;
    // The streams are marked too, because the shader or format decides how their bytes are read.
    m_dirty |= PLAT_DIRTY_SHADER | PLAT_DIRTY_STREAMS;
}

void PlatDevice::StoreStream(UINT stream, PlatVertexBuffer* buffer, UINT stride) {
    if (m_recording) {
        PlatRebind(m_recording->values.streams[stream], buffer);
        m_recording->values.strides[stream] = stride;
        m_recording->streams[stream] = true;
        return;
    }
    // Both must match: the same buffer with another stride is a different layout and has to be
    // passed on.
    if (m_state.streams[stream] == buffer && m_state.strides[stream] == stride) return;
    PlatRebind(m_state.streams[stream], buffer);
    m_state.strides[stream] = stride;
    m_dirty |= PLAT_DIRTY_STREAMS;
}

void PlatDevice::StoreIndices(PlatIndexBuffer* buffer, UINT base) {
    if (m_recording) {
        PlatRebind(m_recording->values.indices, buffer);
        m_recording->values.baseVertexIndex = base;
        m_recording->indices = true;
        return;
    }
    if (m_state.indices == buffer && m_state.baseVertexIndex == base) return;
    PlatRebind(m_state.indices, buffer);
    // The base goes unmarked like the index buffer itself; both travel to the backend inside
    // m_state.
    m_state.baseVertexIndex = base;
}

// Copies count registers of four floats each, so start 4 and count 2 write 32 bytes into c4 and
// c5. There is no range test here: the caller must keep start + count within the 96 registers.
void PlatDevice::StoreConstants(DWORD start, const float* data, DWORD count) {
    float(*target)[4] = m_recording ? m_recording->values.constants : m_state.constants;
    std::memcpy(target[start], data, count * 4 * sizeof(float));
    if (m_recording) {
        // Each register has its own bit, so a block records just the registers that were set.
        for (DWORD i = 0; i < count; ++i) m_recording->constants.set(start + i);
    } else {
        m_dirty |= PLAT_DIRTY_CONSTANTS;
    }
}

// ---- Hooks for tests ----------------------------------------------------------------------------

void PlatSetPresentPacing(bool on) {
    // One flag for the whole process, read at each successful Present, so a change takes effect on
    // all devices from their next one.
    s_presentPacing = on;
}

void PlatSetDeviceLost(IDirect3DDevice8* device, HRESULT cooperativeLevel) {
    // The cast relies on every device interface being a PlatDevice. Passing D3D_OK ends the loss
    // at once, without the state defaults a Reset would bring back.
    if (device) static_cast<PlatDevice*>(device)->SetLost(cooperativeLevel);
}

const std::vector<PlatNullDraw>* PlatGetNullDraws(IDirect3DDevice8* device) {
    return device ? static_cast<PlatDevice*>(device)->Backend()->NullDraws() : nullptr;
}

void PlatClearNullDraws(IDirect3DDevice8* device) {
    if (device) static_cast<PlatDevice*>(device)->Backend()->ClearNullDraws();
}

bool PlatReadBackBuffer(IDirect3DDevice8* device, std::vector<uint32_t>* pixels, UINT* width, UINT* height) {
    // A null device gives false and leaves the outputs untouched, because the backend is then not
    // called.
    return device && static_cast<PlatDevice*>(device)->Backend()->ReadBackBuffer(pixels, width, height);
}

bool PlatReadPresentedPixels(IDirect3DDevice8* device, std::vector<uint32_t>* pixels, UINT* width,
                             UINT* height) {
    return device && static_cast<PlatDevice*>(device)->Backend()->ReadPresented(pixels, width, height);
}
