// The Direct3D object: one fixed adapter table, answered before any window or
// GL context exists and the same on every machine, and device creation.
#include <cstdio>

#include "platform/d3d/d3d8_internal.h"

namespace {

// CreateDevice reads this once per call, so a change reaches only devices created afterwards;
// existing devices keep the backend they were given.
PlatDeviceBackend g_deviceBackend = PLAT_DEVICE_GL;

// What CreateDevice answers for each device type a test made fail (indexed by
// D3DDEVTYPE: HAL 1, REF 2); D3D_OK creates the device.
HRESULT g_createFailure[D3DDEVTYPE_REF + 1] = {};

// The modes offered: 800x600 in both display formats; the desktop is the
// 32-bit one. The back buffer is RGBA8 whatever format is reported.
constexpr D3DDISPLAYMODE kModes[] = {
    {800, 600, 60, D3DFMT_R5G6B5},
    {800, 600, 60, D3DFMT_X8R8G8B8},
};
// Kept equal to the second entry of kModes, so the desktop mode is also one that EnumAdapterModes
// reports.
constexpr D3DDISPLAYMODE kDesktopMode = {800, 600, 60, D3DFMT_X8R8G8B8};

// The caller's name goes in only for the log line. Callers that return an HRESULT turn false into
// D3DERR_INVALIDCALL.
bool CheckAdapter(UINT adapter, const char* call) {
    if (adapter == D3DADAPTER_DEFAULT) return true;
    PlatD3DDebug("%s: adapter %u does not exist", call, adapter);
    return false;
}

// Besides validating arguments, this is the bounds check for g_createFailure: only 1 and 2 pass,
// and both fit its three slots. Accepting another device type means enlarging that array too.
bool CheckType(D3DDEVTYPE type, const char* call) {
    if (type == D3DDEVTYPE_HAL || type == D3DDEVTYPE_REF) return true;
    PlatD3DDebug("%s: device type %u not supported", call, static_cast<unsigned>(type));
    return false;
}

}  // namespace

void PlatSetDeviceBackend(PlatDeviceBackend backend) {
    g_deviceBackend = backend;
}
PlatDeviceBackend PlatGetDeviceBackend() {
    return g_deviceBackend;
}

// The setting stays until it is overwritten; passing D3D_OK lifts it. CreateDevice tests it with
// FAILED, so a success code other than D3D_OK has no effect either.
void PlatSetCreateDeviceFailure(D3DDEVTYPE type, HRESULT result) {
    if (!CheckType(type, "PlatSetCreateDeviceFailure")) return;
    g_createFailure[type] = result;
}

// These are the formats that occur in kModes. A mode added there with a new format must be added
// here as well, or the Check methods would refuse a mode that is enumerated.
bool PlatIsDisplayFormat(D3DFORMAT format) {
    return format == D3DFMT_R5G6B5 || format == D3DFMT_X8R8G8B8;
}

bool PlatIsDepthFormat(D3DFORMAT format) {
    return format == D3DFMT_D16 || format == D3DFMT_D24S8 || format == D3DFMT_D24X8 || format == D3DFMT_D32;
}

// The caps depend on nothing but compile-time constants and the type, which is merely echoed in
// DeviceType, so HAL and REF report the same abilities. The caller must pass a valid pointer;
// GetDeviceCaps tests for null before calling.
void PlatFillCaps(D3DDEVTYPE type, D3DCAPS8* caps) {
    // Clearing first makes every capability not named below read as absent or zero, whatever the
    // caller's memory held.
    std::memset(caps, 0, sizeof(*caps));
    caps->DeviceType = type;
    caps->AdapterOrdinal = 0;
    caps->Caps2 = D3DCAPS2_CANRENDERWINDOWED;
    caps->PresentationIntervals = D3DPRESENT_INTERVAL_ONE;
    caps->DevCaps = D3DDEVCAPS_EXECUTESYSTEMMEMORY | D3DDEVCAPS_TLVERTEXSYSTEMMEMORY |
                    D3DDEVCAPS_TEXTUREVIDEOMEMORY | D3DDEVCAPS_DRAWPRIMTLVERTEX |
                    D3DDEVCAPS_CANRENDERAFTERFLIP | D3DDEVCAPS_HWTRANSFORMANDLIGHT |
                    D3DDEVCAPS_HWRASTERIZATION | D3DDEVCAPS_PUREDEVICE;
    caps->PrimitiveMiscCaps =
        D3DPMISCCAPS_MASKZ | D3DPMISCCAPS_CULLNONE | D3DPMISCCAPS_CULLCW | D3DPMISCCAPS_CULLCCW;
    caps->RasterCaps = D3DPRASTERCAPS_DITHER | D3DPRASTERCAPS_ZTEST | D3DPRASTERCAPS_ZBIAS;
    constexpr DWORD allCompares = D3DPCMPCAPS_NEVER | D3DPCMPCAPS_LESS | D3DPCMPCAPS_EQUAL |
                                  D3DPCMPCAPS_LESSEQUAL | D3DPCMPCAPS_GREATER | D3DPCMPCAPS_NOTEQUAL |
                                  D3DPCMPCAPS_GREATEREQUAL | D3DPCMPCAPS_ALWAYS;
    caps->ZCmpCaps = allCompares;
    // Narrower than the depth comparisons: the less, equal, less-equal and not-equal alpha tests
    // are not advertised.
    caps->AlphaCmpCaps =
        D3DPCMPCAPS_NEVER | D3DPCMPCAPS_GREATER | D3DPCMPCAPS_GREATEREQUAL | D3DPCMPCAPS_ALWAYS;
    constexpr DWORD blends = D3DPBLENDCAPS_ZERO | D3DPBLENDCAPS_ONE | D3DPBLENDCAPS_SRCCOLOR |
                             D3DPBLENDCAPS_INVSRCCOLOR | D3DPBLENDCAPS_SRCALPHA | D3DPBLENDCAPS_INVSRCALPHA |
                             D3DPBLENDCAPS_DESTALPHA | D3DPBLENDCAPS_INVDESTALPHA | D3DPBLENDCAPS_DESTCOLOR |
                             D3DPBLENDCAPS_INVDESTCOLOR;
    caps->SrcBlendCaps = blends;
    caps->DestBlendCaps = blends;
    caps->ShadeCaps = D3DPSHADECAPS_COLORGOURAUDRGB | D3DPSHADECAPS_ALPHAGOURAUDBLEND;
    // POW2 without the conditional non-power-of-two bit tells callers that texture sides must be
    // powers of two.
    caps->TextureCaps =
        D3DPTEXTURECAPS_PERSPECTIVE | D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_ALPHA | D3DPTEXTURECAPS_MIPMAP;
    caps->TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR |
                              D3DPTFILTERCAPS_MIPFPOINT | D3DPTFILTERCAPS_MIPFLINEAR |
                              D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR;
    caps->TextureAddressCaps = D3DPTADDRESSCAPS_WRAP | D3DPTADDRESSCAPS_CLAMP;
    caps->MaxTextureWidth = PLAT_MAX_TEXTURE_SIZE;
    caps->MaxTextureHeight = PLAT_MAX_TEXTURE_SIZE;
    caps->MaxTextureRepeat = 8192;
    // A ratio limit equal to the largest side rules out no shape: even a texture of full width and
    // height 1 stays within it.
    caps->MaxTextureAspectRatio = PLAT_MAX_TEXTURE_SIZE;
    caps->MaxAnisotropy = 1;
    caps->MaxVertexW = 1.0e10f;
    caps->GuardBandLeft = -8192.0f;
    caps->GuardBandTop = -8192.0f;
    caps->GuardBandRight = 8192.0f;
    caps->GuardBandBottom = 8192.0f;
    // The low bits of FVFCaps hold the number of texture coordinate sets. The mask keeps the 2
    // inside that field, so no flag bit above it is set.
    caps->FVFCaps = 2 & D3DFVFCAPS_TEXCOORDCOUNTMASK;
    caps->TextureOpCaps =
        D3DTEXOPCAPS_DISABLE | D3DTEXOPCAPS_SELECTARG1 | D3DTEXOPCAPS_SELECTARG2 | D3DTEXOPCAPS_MODULATE;
    caps->MaxTextureBlendStages = PLAT_MAX_STAGES;
    caps->MaxSimultaneousTextures = PLAT_MAX_STAGES;
    caps->VertexProcessingCaps = D3DVTXPCAPS_DIRECTIONALLIGHTS;
    caps->MaxActiveLights = PLAT_MAX_ACTIVE_LIGHTS;
    caps->MaxPointSize = 1.0f;
    caps->MaxPrimitiveCount = 0xFFFFF;
    // The largest index is 65535, which under Direct3D 8 rules means that 32-bit index buffers are
    // not offered.
    caps->MaxVertexIndex = 0xFFFF;
    caps->MaxStreams = PLAT_MAX_STREAMS;
    caps->MaxStreamStride = 255;
    caps->VertexShaderVersion = D3DVS_VERSION(1, 1);
    caps->MaxVertexShaderConst = PLAT_VS_CONSTANTS;
    // Zero means no pixel shaders, so callers have to use the texture stage operations listed
    // above.
    caps->PixelShaderVersion = 0;
}

IDirect3D8* Direct3DCreate8(UINT sdkVersion) {
    if (sdkVersion != 120 && sdkVersion != D3D_SDK_VERSION) {
        PlatD3DDebug("Direct3DCreate8(%u): SDK version not supported", sdkVersion);
        return nullptr;
    }
    return new PlatDirect3D();
}

ULONG PlatDirect3D::Release() {
    // The count is copied to a local because m_refs no longer exists once the object has deleted
    // itself.
    ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
}

UINT PlatDirect3D::GetAdapterCount() {
    return 1;
}

HRESULT PlatDirect3D::GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER8* identifier) {
    if (!CheckAdapter(adapter, "GetAdapterIdentifier")) return D3DERR_INVALIDCALL;
    // The WHQL flag is accepted but changes nothing in the answer; any other bit fails the call.
    if (!identifier || (flags & ~D3DENUM_NO_WHQL_LEVEL) != 0) {
        PlatD3DDebug("GetAdapterIdentifier: bad arguments");
        return D3DERR_INVALIDCALL;
    }
    std::memset(identifier, 0, sizeof(*identifier));
    std::snprintf(identifier->Driver, sizeof(identifier->Driver), "rostavell-gl");
    std::snprintf(identifier->Description, sizeof(identifier->Description),
                  "Rostavell OpenGL 3.3 Display Device");
    // Four 16-bit parts, highest first: 0x0008, 0x0001, 0, 0, which reads as version 8.1.0.0.
    identifier->DriverVersion.QuadPart = 0x0008000100000000LL;
    return D3D_OK;
}

// The return type has no room for an error, so an unknown adapter simply has zero modes and
// nothing is logged.
UINT PlatDirect3D::GetAdapterModeCount(UINT adapter) {
    return adapter == D3DADAPTER_DEFAULT ? static_cast<UINT>(std::size(kModes)) : 0;
}

HRESULT PlatDirect3D::EnumAdapterModes(UINT adapter, UINT mode, D3DDISPLAYMODE* displayMode) {
    if (!CheckAdapter(adapter, "EnumAdapterModes")) return D3DERR_INVALIDCALL;
    // Valid indices run from 0 to one below GetAdapterModeCount; with two modes, index 2 is the
    // first refused.
    if (!displayMode || mode >= std::size(kModes)) {
        PlatD3DDebug("EnumAdapterModes: mode %u does not exist", mode);
        return D3DERR_INVALIDCALL;
    }
    *displayMode = kModes[mode];
    return D3D_OK;
}

HRESULT PlatDirect3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* displayMode) {
    if (!CheckAdapter(adapter, "GetAdapterDisplayMode")) return D3DERR_INVALIDCALL;
    if (!displayMode) return D3DERR_INVALIDCALL;
    *displayMode = kDesktopMode;
    return D3D_OK;
}

// The unnamed last argument is the windowed flag; the answer is the same for both values. An
// unknown adapter or type is an invalid call, while a well-formed question with a negative answer
// gives D3DERR_NOTAVAILABLE.
HRESULT PlatDirect3D::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                      D3DFORMAT backBufferFormat, BOOL) {
    if (!CheckAdapter(adapter, "CheckDeviceType") || !CheckType(type, "CheckDeviceType")) {
        return D3DERR_INVALIDCALL;
    }
    // No conversion between formats is offered: an A8R8G8B8 back buffer on an X8R8G8B8 display is
    // refused although only the alpha differs.
    if (PlatIsDisplayFormat(displayFormat) && backBufferFormat == displayFormat) return D3D_OK;
    return D3DERR_NOTAVAILABLE;
}

HRESULT PlatDirect3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                                        D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
    if (!CheckAdapter(adapter, "CheckDeviceFormat") || !CheckType(type, "CheckDeviceFormat")) {
        return D3DERR_INVALIDCALL;
    }
    if (!PlatIsDisplayFormat(adapterFormat)) return D3DERR_NOTAVAILABLE;
    // Usage is compared whole, not bit by bit, so depth-stencil combined with another usage flag
    // drops through to the final refusal.
    if (usage == D3DUSAGE_DEPTHSTENCIL && resourceType == D3DRTYPE_SURFACE) {
        return PlatIsDepthFormat(checkFormat) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    // Only plain textures are offered. Render-target textures, cube textures and volumes all end
    // at the last return.
    if (usage == 0 && resourceType == D3DRTYPE_TEXTURE) {
        bool texture =
            checkFormat == D3DFMT_R5G6B5 || checkFormat == D3DFMT_A8R8G8B8 || checkFormat == D3DFMT_X8R8G8B8;
        return texture ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    return D3DERR_NOTAVAILABLE;
}

HRESULT PlatDirect3D::CheckDepthStencilMatch(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                             D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) {
    if (!CheckAdapter(adapter, "CheckDepthStencilMatch") || !CheckType(type, "CheckDepthStencilMatch")) {
        return D3DERR_INVALIDCALL;
    }
    // Colour and depth sizes need not agree: R5G6B5 with D24S8 is accepted. Each format is tested
    // on its own.
    if (PlatIsDisplayFormat(adapterFormat) && PlatIsDisplayFormat(renderTargetFormat) &&
        PlatIsDepthFormat(depthStencilFormat)) {
        return D3D_OK;
    }
    return D3DERR_NOTAVAILABLE;
}

HRESULT PlatDirect3D::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) {
    if (!CheckAdapter(adapter, "GetDeviceCaps") || !CheckType(type, "GetDeviceCaps") || !caps) {
        return D3DERR_INVALIDCALL;
    }
    PlatFillCaps(type, caps);
    return D3D_OK;
}

HRESULT PlatDirect3D::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviourFlags,
                                   D3DPRESENT_PARAMETERS* presentParameters, IDirect3DDevice8** device) {
    if (!CheckAdapter(adapter, "CreateDevice") || !CheckType(type, "CreateDevice")) {
        return D3DERR_INVALIDCALL;
    }
    if (!device || !presentParameters) {
        PlatD3DDebug("CreateDevice: null argument");
        return D3DERR_INVALIDCALL;
    }
    *device = nullptr;
    // These two flags may accompany any mode, so they are removed before the comparison. Hardware
    // plus multithreaded leaves hardware and passes; no vertex processing flag leaves 0 and fails,
    // as does software combined with pure device.
    DWORD processing = behaviourFlags & ~(D3DCREATE_MULTITHREADED | D3DCREATE_FPU_PRESERVE);
    if (processing != D3DCREATE_SOFTWARE_VERTEXPROCESSING &&
        processing != D3DCREATE_HARDWARE_VERTEXPROCESSING &&
        processing != (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE) &&
        processing != D3DCREATE_MIXED_VERTEXPROCESSING) {
        PlatD3DDebug("CreateDevice: behaviour flags 0x%x not supported", behaviourFlags);
        return D3DERR_INVALIDCALL;
    }
    // Tested after the arguments, so a bad call still gets D3DERR_INVALIDCALL, and before anything
    // is built, so there is nothing to undo.
    if (FAILED(g_createFailure[type])) {
        PlatD3DDebug("CreateDevice: device type %u refused (0x%08x)", static_cast<unsigned>(type),
                     static_cast<unsigned>(g_createFailure[type]));
        return g_createFailure[type];
    }
    // Any setting other than PLAT_DEVICE_NULL selects the GL backend.
    std::unique_ptr<PlatBackend> backend =
        g_deviceBackend == PLAT_DEVICE_NULL ? PlatCreateNullBackend() : PlatCreateGLBackend();
    PlatDevice* created = new PlatDevice(this, type, std::move(backend));
    // The device window takes precedence over the focus window. If both are null, Open receives
    // null.
    HWND window = presentParameters->hDeviceWindow ? presentParameters->hDeviceWindow : focusWindow;
    HRESULT hr = created->Open(window, presentParameters);
    if (FAILED(hr)) {
        // The half-opened device is given up through its reference count, like any COM object. The
        // caller's pointer is still null from the reset above, so a failed call never hands out a
        // device.
        created->Release();
        return hr;
    }
    *device = created;
    return D3D_OK;
}
