// The device list: every adapter's HAL and REF devices with the 800x600
// full-screen modes each accepts, the vertex processing and depth format of
// every accepted format, and the choice of the device the game starts with.
#include "app/device_list.h"

#include <algorithm>

#include "app/framework.h"
#include "app/game_app.h"
#include "core/files.h"

namespace {

// What the enumeration learnt of the hardware, over all adapters; it picks
// the warning when the reference rasterizer has to be used.
struct HardwareNotes {
    // These flags are only ever set, never cleared, so one HAL device on one adapter is enough to
    // make each of them true.
    bool exists = false;
    bool acceptsMode = false;
    bool rendersWindowed = false;
    bool rendersOnDesktop = false;
};

struct DepthCandidate {
    D3DFORMAT format;
    uint32_t depthBits;
    uint32_t stencilBits;
};

// Tried in this order. PickDepthFormat starts at index 2 for the low setting, so D16 has to stay
// last.
constexpr D3DFORMAT kPreferredDepth[] = {D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D16};
constexpr DepthCandidate kFallbackDepth[] = {
    {D3DFMT_D15S1, 15, 1}, {D3DFMT_D24X8, 24, 0}, {D3DFMT_D24S8, 24, 8},
    {D3DFMT_D24X4S4, 24, 4}, {D3DFMT_D32, 32, 0},
};

// Reports the first condition that no HAL device met, from the most basic to the most specific. A
// HAL device that has a mode but cannot draw in a window gives APPERR_NO_WINDOWED_HAL.
HRESULT ReferenceWarning(const HardwareNotes& notes) {
    if (!notes.exists) {
        return APPERR_NO_HARDWARE_DEVICE;
    }
    if (!notes.acceptsMode) {
        return APPERR_HAL_NOT_COMPATIBLE;
    }
    if (!notes.rendersWindowed) {
        return APPERR_NO_WINDOWED_HAL;
    }
    if (!notes.rendersOnDesktop) {
        return APPERR_NO_DESKTOP_HAL;
    }
    return APPERR_NO_HAL_THIS_MODE;
}

}  // namespace

// Sorts higher format numbers first, then smaller sizes: R5G6B5 (23) comes before X8R8G8B8 (22).
// Gives 0 only for equal format, width and height, as std::sort needs for a consistent order.
int32_t COMPARE_DISPLAY_MODES(const D3DDISPLAYMODE* a, const D3DDISPLAYMODE* b) {
    if (a->Format != b->Format) {
        return a->Format > b->Format ? -1 : 1;
    }
    if (a->Width != b->Width) {
        return a->Width < b->Width ? -1 : 1;
    }
    if (a->Height != b->Height) {
        return a->Height < b->Height ? -1 : 1;
    }
    return 0;
}

// Returns 1 with *depthFormat set to the first candidate that passes, or 0 with it untouched.
int32_t CAppFramework::PickDepthFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                       D3DFORMAT* depthFormat) {
    // Both checks are needed: the first asks whether the format can be a depth surface in this
    // display format, the second whether it works with a render target of that same format.
    auto passes = [&](D3DFORMAT candidate) {
        return SUCCEEDED(direct3d->CheckDeviceFormat(adapter, type, adapterFormat, D3DUSAGE_DEPTHSTENCIL,
                                                     D3DRTYPE_SURFACE, candidate)) &&
               SUCCEEDED(direct3d->CheckDepthStencilMatch(adapter, type, adapterFormat, adapterFormat,
                                                          candidate));
    };
    // Every preferred format has at least 16 depth bits but not all have stencil bits, so this
    // list serves only requests that it meets as a whole.
    if (minDepthBits <= 16 && minStencilBits == 0) {
        const bool low = FILE_EXISTS("dat\\low.dat") || FILE_EXISTS("low.dat");
        // With either low.dat present only D16 is tried here; if it fails, the fallback table
        // still follows.
        const D3DFORMAT* first = low ? &kPreferredDepth[2] : &kPreferredDepth[0];
        for (const D3DFORMAT* candidate = first; candidate != std::end(kPreferredDepth); ++candidate) {
            if (passes(*candidate)) {
                *depthFormat = *candidate;
                // The cast gives null for a framework object that is not a CGameApp; then only the
                // caller's value is set.
                if (CGameApp* game = dynamic_cast<CGameApp*>(this)) {
                    game->depthFormat = *candidate;
                }
                return 1;
            }
        }
    }
    // The first entry that meets both minimums wins. For 16 depth and 8 stencil bits, D15S1 fails
    // on depth and D24X8 on stencil, so D24S8 is the first one put to the device.
    for (const DepthCandidate& candidate : kFallbackDepth) {
        if (candidate.depthBits >= minDepthBits && candidate.stencilBits >= minStencilBits &&
            passes(candidate.format)) {
            *depthFormat = candidate.format;
            return 1;
        }
    }
    return 0;
}

// Works adapter by adapter: collects the modes of the game's size, finds which formats each device
// type can use, then joins the two into the device's mode list. Returns 0 once a windowed device
// is selected, else an APPERR code.
HRESULT CAppFramework::ListAdaptersAndModes() {
    static constexpr D3DDEVTYPE kDeviceTypes[] = {D3DDEVTYPE_HAL, D3DDEVTYPE_REF};
    static constexpr const char* kDeviceNames[] = {"HAL", "REF"};
    HardwareNotes notes;
    adapterCount = 0;

    const UINT count = direct3d->GetAdapterCount();
    // The ordinal is Direct3D's number and adapterCount the place in the list. They part when an
    // adapter has no usable device, as its entry is then reused for the next one.
    for (UINT ordinal = 0; ordinal < count && adapterCount < ADAPTER_CAPACITY; ++ordinal) {
        AdapterInfo& adapter = adapters[adapterCount];
        adapter.identifier = {};
        adapter.desktopMode = {};
        direct3d->GetAdapterIdentifier(ordinal, 0, &adapter.identifier);
        direct3d->GetAdapterDisplayMode(ordinal, &adapter.desktopMode);
        adapter.deviceCount = 0;
        adapter.currentDevice = 0;

        D3DFORMAT formats[FORMAT_SCAN_CAPACITY];
        uint32_t formatCount = 0;
        // The desktop format must stay at index 0: the windowed tests below rely on it.
        formats[formatCount++] = adapter.desktopMode.Format;
        D3DDISPLAYMODE modes[DISPLAY_MODE_SCAN_CAPACITY];
        uint32_t modeCount = 0;
        const UINT available = direct3d->GetAdapterModeCount(ordinal);
        for (UINT m = 0; m < available; ++m) {
            D3DDISPLAYMODE mode = {};
            if (FAILED(direct3d->EnumAdapterModes(ordinal, m, &mode)) || mode.Width != GAME_MODE_WIDTH ||
                mode.Height != GAME_MODE_HEIGHT) {
                continue;
            }
            const bool known = std::any_of(modes, modes + modeCount, [&](const D3DDISPLAYMODE& kept) {
                return kept.Width == mode.Width && kept.Height == mode.Height && kept.Format == mode.Format;
            });
            // Refresh rates are not compared, so 800x600 at 60, 75 and 85 Hz in one format is kept
            // once, with its rate stored as 0.
            if (known || modeCount == DISPLAY_MODE_SCAN_CAPACITY) {
                continue;
            }
            modes[modeCount++] = {mode.Width, mode.Height, 0, mode.Format};
            // Formats are kept unique so that a mode matches exactly one of them later and is
            // listed once.
            if (formatCount < FORMAT_SCAN_CAPACITY &&
                std::find(formats, formats + formatCount, mode.Format) == formats + formatCount) {
                formats[formatCount++] = mode.Format;
            }
        }
        std::sort(modes, modes + modeCount, [](const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
            return COMPARE_DISPLAY_MODES(&a, &b) < 0;
        });

        // HAL comes before REF, so the final search meets an adapter's hardware device first.
        for (size_t t = 0; t < std::size(kDeviceTypes) && adapter.deviceCount < DEVICE_CAPACITY; ++t) {
            const D3DDEVTYPE type = kDeviceTypes[t];
            DeviceInfo& info = adapter.devices[adapter.deviceCount];
            // The entry may still hold a type that ended with no modes, so it is cleared before
            // use.
            info = {};
            info.deviceType = type;
            direct3d->GetDeviceCaps(ordinal, type, &info.caps);
            info.name = kDeviceNames[t];

            // These three arrays run parallel to formats and share its index.
            bool confirmed[FORMAT_SCAN_CAPACITY] = {};
            DWORD behaviour[FORMAT_SCAN_CAPACITY] = {};
            D3DFORMAT depth[FORMAT_SCAN_CAPACITY] = {};
            const bool windowedCaps = (info.caps.Caps2 & D3DCAPS2_CANRENDERWINDOWED) != 0;
            for (uint32_t i = 0; i < formatCount; ++i) {
                const D3DFORMAT format = formats[i];
                // FALSE asks about full screen, with the same format for the display and the back
                // buffer.
                if (FAILED(direct3d->CheckDeviceType(ordinal, type, format, format, FALSE))) {
                    continue;
                }
                if (type == D3DDEVTYPE_HAL) {
                    notes.exists = true;
                    if (windowedCaps) {
                        notes.rendersWindowed = true;
                        if (i == 0) {
                            notes.rendersOnDesktop = true;
                        }
                    }
                }
                // A success overwrites the flags stored before, so each later attempt is made only
                // while the format is unconfirmed.
                auto accepts = [&](DWORD flags) {
                    if (CheckDeviceCaps(&info.caps, flags, format) >= 0) {
                        behaviour[i] = flags;
                        confirmed[i] = true;
                    }
                };
                // Goes from the most hardware work to the least: pure device, hardware, mixed,
                // then software. A device without hardware transform and lighting goes straight to
                // software.
                if ((info.caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) != 0) {
                    if ((info.caps.DevCaps & D3DDEVCAPS_PUREDEVICE) != 0) {
                        accepts(D3DCREATE_PUREDEVICE | D3DCREATE_HARDWARE_VERTEXPROCESSING);
                    }
                    if (!confirmed[i]) {
                        accepts(D3DCREATE_HARDWARE_VERTEXPROCESSING);
                    }
                    if (!confirmed[i]) {
                        accepts(D3DCREATE_MIXED_VERTEXPROCESSING);
                    }
                }
                if (!confirmed[i]) {
                    accepts(D3DCREATE_SOFTWARE_VERTEXPROCESSING);
                }
                // A format without a fitting depth buffer is dropped, even though the device
                // accepted it. When no depth buffer is wanted, the depth entry stays zero.
                if (confirmed[i] && useDepthBuffer &&
                    !PickDepthFormat(ordinal, type, format, &depth[i])) {
                    confirmed[i] = false;
                }
            }

            // Modes form the outer loop so that the device's list keeps their sorted order.
            for (uint32_t m = 0; m < modeCount; ++m) {
                for (uint32_t i = 0; i < formatCount; ++i) {
                    if (modes[m].Format != formats[i] || !confirmed[i] || info.modeCount == MODE_CAPACITY) {
                        continue;
                    }
                    info.modes[info.modeCount++] = {modes[m].Width, modes[m].Height, modes[m].Format,
                                                    behaviour[i], depth[i]};
                    if (type == D3DDEVTYPE_HAL) {
                        notes.acceptsMode = true;
                    }
                }
            }
            // The first mode in sorted order is the default: with both R5G6B5 and X8R8G8B8
            // accepted, that is the R5G6B5 one.
            info.currentMode = 0;
            // A window shares the desktop's format, so only format 0 decides this.
            if (confirmed[0] && windowedCaps) {
                info.canRenderWindowed = 1;
                info.windowed = 1;
            }
            // A device with no mode is overwritten by the next type.
            if (info.modeCount > 0) {
                ++adapter.deviceCount;
            }
        }
        if (adapter.deviceCount > 0) {
            ++adapterCount;
        }
    }

    if (adapterCount == 0) {
        return APPERR_NO_COMPATIBLE_DEVICES;
    }
    // Takes the first windowed device in list order, adapter before type: a REF device on the
    // first adapter is chosen ahead of a HAL device on the second.
    for (uint32_t a = 0; a < adapterCount; ++a) {
        for (uint32_t d = 0; d < adapters[a].deviceCount; ++d) {
            if (!adapters[a].devices[d].windowed) {
                continue;
            }
            currentAdapter = a;
            adapters[a].currentDevice = d;
            windowed = 1;
            if (adapters[a].devices[d].deviceType == D3DDEVTYPE_REF) {
                // Only a warning: the start goes on with the reference device.
                ShowError(ReferenceWarning(notes), ERROR_BOX_REFERENCE);
            }
            return 0;
        }
    }
    // Devices were found, but none can draw in a window on the present desktop, and the game
    // starts windowed.
    return APPERR_NO_WINDOWABLE_DEVICES;
}
