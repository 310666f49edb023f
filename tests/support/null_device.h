// A Direct3D device on the null backend, for tests that need a device but no
// pixels.
#pragma once

#include <gtest/gtest.h>

#include "platform/d3d/d3d8.h"

// The windowed 800x600 parameters the null-device tests start from; with a
// depth format, an automatic depth buffer of that format.
inline D3DPRESENT_PARAMETERS NullDeviceParams(D3DFORMAT depth = D3DFMT_UNKNOWN) {
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = 800;
    p.BackBufferHeight = 600;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.Windowed = TRUE;
    if (depth != D3DFMT_UNKNOWN) {
        p.EnableAutoDepthStencil = TRUE;
        p.AutoDepthStencilFormat = depth;
    }
    return p;
}

// Holds the interface and one device made on the null backend. Tests check
// the device's last reference count through ReleaseDevice; whatever is still
// held on destruction is released there, and the backend in use before Create
// is put back.
class NullDeviceHolder {
public:
    NullDeviceHolder() = default;
    ~NullDeviceHolder() {
        if (device != nullptr) {
            device->Release();
        }
        if (d3d != nullptr) {
            d3d->Release();
        }
        if (switched_) {
            PlatSetDeviceBackend(previousBackend_);
        }
    }
    NullDeviceHolder(const NullDeviceHolder&) = delete;
    NullDeviceHolder& operator=(const NullDeviceHolder&) = delete;

    ::testing::AssertionResult Create(D3DPRESENT_PARAMETERS params = NullDeviceParams(),
                                      DWORD behaviour = D3DCREATE_HARDWARE_VERTEXPROCESSING) {
        if (!switched_) {
            previousBackend_ = PlatGetDeviceBackend();
            switched_ = true;
        }
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        if (d3d == nullptr) {
            d3d = Direct3DCreate8(120);
        }
        if (d3d == nullptr) {
            return ::testing::AssertionFailure() << "Direct3DCreate8 gave no interface";
        }
        const HRESULT result = d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, behaviour, &params, &device);
        if (result != D3D_OK) {
            return ::testing::AssertionFailure() << "CreateDevice failed with " << result;
        }
        return ::testing::AssertionSuccess();
    }

    // Releases the device and gives the count it had left: 0 when nothing
    // made through it is still alive.
    ULONG ReleaseDevice() {
        if (device == nullptr) {
            return 0;
        }
        const ULONG left = device->Release();
        device = nullptr;
        return left;
    }

    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;

private:
    PlatDeviceBackend previousBackend_ = PLAT_DEVICE_GL;
    bool switched_ = false;
};
