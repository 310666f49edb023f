// Textures from image files: size and format checks against the device,
// stretching to the texture's size, and the box-filtered mip chain.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8tex.h"
#include "platform/d3dx/d3dx_image.h"

namespace {

// Side used when a caller passes no size, zero or D3DX_DEFAULT to the requirements check. File
// loading puts the image's own size in before that check, so it does not reach this value that
// way.
constexpr UINT kDefaultSide = 256;

// Decides which 32-bit format replaces one the device is not given: true leads to A8R8G8B8, false
// to X8R8G8B8. D3DFMT_UNKNOWN counts as having alpha, so a direct caller who names no format loses
// no transparency.
bool HasAlpha(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8:
    case D3DFMT_A8R3G3B2:
    case D3DFMT_A8P8:
    case D3DFMT_A8L8:
    case D3DFMT_A4L4:
    case D3DFMT_UNKNOWN:
        return true;
    default:
        return false;
    }
}

// Counts levels by halving the longer side down to 1, since the shorter side stays at 1 once it
// gets there. For 256 by 64 the side runs 256, 128, 64, 32, 16, 8, 4, 2, 1, which gives 9 levels.
UINT FullChain(UINT width, UINT height) {
    UINT levels = 1;
    for (UINT side = std::max(width, height); side > 1; side /= 2) {
        ++levels;
    }
    return levels;
}

// Averages the source area under each destination pixel, weighting the
// partly covered source pixels by how much of them lies inside it. The same
// filter serves stretching up and down, and halving for the mip chain.
std::vector<uint32_t> Resample(const std::vector<uint32_t>& src, UINT sw, UINT sh, UINT dw,
                               UINT dh) {
    // Equal sizes need no filtering. Past this point the destination sides must not be zero,
    // because both steps below divide by them, and src must hold sw * sh pixels.
    if (sw == dw && sh == dh) {
        return src;
    }
    std::vector<uint32_t> out(static_cast<size_t>(dw) * dh);
    // Source pixels per destination pixel. Shrinking 3 to 2 gives 1.5, so destination 0 covers 0
    // to 1.5: source 0 weighs 1 and source 1 weighs 0.5. Channel values 30 and 60 then average to
    // (30 + 30) / 1.5 = 40.
    const double sx = static_cast<double>(sw) / dw;
    const double sy = static_cast<double>(sh) / dh;
    for (UINT y = 0; y < dh; ++y) {
        const double y0 = y * sy;
        const double y1 = y0 + sy;
        for (UINT x = 0; x < dw; ++x) {
            const double x0 = x * sx;
            const double x1 = x0 + sx;
            double sum[4] = {0, 0, 0, 0};
            double total = 0;
            // The cast rounds down to the first source row the area touches. The test against sh
            // keeps a rounding error in y1 from reading past the last row.
            for (UINT yy = static_cast<UINT>(y0); yy < sh && yy < y1; ++yy) {
                const double wy = std::min<double>(yy + 1, y1) - std::max<double>(yy, y0);
                for (UINT xx = static_cast<UINT>(x0); xx < sw && xx < x1; ++xx) {
                    const double w = wy * (std::min<double>(xx + 1, x1) - std::max<double>(xx, x0));
                    if (w <= 0) {
                        continue;
                    }
                    const uint32_t p = src[static_cast<size_t>(yy) * sw + xx];
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += w * ((p >> (8 * c)) & 0xFF);
                    }
                    total += w;
                }
            }
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                // Dividing by the weight really gathered keeps the average right when the area is
                // cut off at the image edge. The cast below truncates, so adding 0.5 first rounds
                // to the nearest value: 40.6 becomes 41.1 and then 41.
                const double v = total > 0 ? sum[c] / total + 0.5 : 0;
                p |= static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << (8 * c);
            }
            out[static_cast<size_t>(y) * dw + x] = p;
        }
    }
    return out;
}

// Copies one level into the texture, converting to its format row by row. Pixels must hold width *
// height entries in A8R8G8B8 order, and the format must be one of the three the requirements check
// lets through, since whatever is not R5G6B5 is written as four bytes a pixel.
bool WriteLevel(IDirect3DTexture8* texture, UINT level, D3DFORMAT format,
                const std::vector<uint32_t>& pixels, UINT width, UINT height) {
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(level, &locked, nullptr, 0))) {
        return false;
    }
    for (UINT y = 0; y < height; ++y) {
        // Rows are stepped by the locked pitch, which may be larger than the bytes the pixels of a
        // row take up.
        uint8_t* row = static_cast<uint8_t*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch;
        const uint32_t* src = &pixels[static_cast<size_t>(y) * width];
        if (format == D3DFMT_R5G6B5) {
            for (UINT x = 0; x < width; ++x) {
                const uint32_t p = src[x];
                // Keeps the top 5, 6 and 5 bits of red, green and blue and drops alpha. For
                // 0xFFFF8040 the parts are 0xF800, 0x0400 and 0x0008, packed as 0xFC08.
                const uint16_t packed = static_cast<uint16_t>(
                    ((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
                std::memcpy(row + x * 2, &packed, 2);
            }
        } else {
            // X8R8G8B8 has no alpha, so its spare byte is filled with 0xFF instead of carrying
            // over what the source pixel held there.
            const uint32_t forceAlpha = format == D3DFMT_X8R8G8B8 ? 0xFF000000u : 0;
            for (UINT x = 0; x < width; ++x) {
                const uint32_t p = src[x] | forceAlpha;
                std::memcpy(row + x * 4, &p, 4);
            }
        }
    }
    texture->UnlockRect(level);
    return true;
}

// Logs the reason and hands the result straight back, so a caller can report and return in one
// statement.
HRESULT Refuse(const char* file, const char* why, HRESULT result) {
    const std::string line = std::string("D3DX: ") + (file != nullptr ? file : "(null)") + ": " +
                             why + "\n";
    OutputDebugString(line.c_str());
    return result;
}

}  // namespace

// Adjusts the caller's wishes in place to what the device takes. Each pointer but the device may
// be null, and a null one is worked out with a default or skipped. The size is settled first,
// because the number of mip levels depends on it.
HRESULT D3DXCheckTextureRequirements(IDirect3DDevice8* device, UINT* width, UINT* height,
                                     UINT* numMipLevels, DWORD /*usage*/, D3DFORMAT* format,
                                     D3DPOOL /*pool*/) {
    if (device == nullptr) {
        return D3DERR_INVALIDCALL;
    }
    D3DCAPS8 caps;
    if (FAILED(device->GetDeviceCaps(&caps))) {
        return D3DERR_INVALIDCALL;
    }
    UINT w = (width == nullptr || *width == 0 || *width == D3DX_DEFAULT) ? kDefaultSide : *width;
    UINT h =
        (height == nullptr || *height == 0 || *height == D3DX_DEFAULT) ? kDefaultSide : *height;
    // Sizes go up to the next power of two, so 300 becomes 512 and 256 stays as it is. Going up
    // before limiting means image detail is dropped only where the device's maximum demands it.
    if ((caps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0) {
        w = std::bit_ceil(w);
        h = std::bit_ceil(h);
    }
    // Limits are powers of two on every device, so limiting keeps the sizes so.
    w = std::min<UINT>(w, std::max<DWORD>(caps.MaxTextureWidth, 1));
    // The inner maximum keeps the side at 1 or more even if the device reports a limit of 0.
    h = std::min<UINT>(h, std::max<DWORD>(caps.MaxTextureHeight, 1));
    if (width != nullptr) {
        *width = w;
    }
    if (height != nullptr) {
        *height = h;
    }
    if (numMipLevels != nullptr) {
        // A device without mipmap support gets a single level. Otherwise zero, the default, or a
        // request longer than the full chain all become the full chain, and a shorter request is
        // kept.
        const UINT chain = (caps.TextureCaps & D3DPTEXTURECAPS_MIPMAP) != 0 ? FullChain(w, h) : 1;
        if (*numMipLevels == 0 || *numMipLevels == D3DX_DEFAULT || *numMipLevels > chain) {
            *numMipLevels = chain;
        }
    }
    if (format != nullptr && *format != D3DFMT_R5G6B5 && *format != D3DFMT_X8R8G8B8 &&
        *format != D3DFMT_A8R8G8B8) {
        // The device's textures come in these three formats only (it has no
        // way to ask it which others it takes).
        *format = HasAlpha(*format) ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    }
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8* device, LPCSTR srcFile, UINT width,
                                     UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                     D3DPOOL pool, DWORD /*filter*/, DWORD /*mipFilter*/,
                                     D3DCOLOR colorKey, D3DXIMAGE_INFO* srcInfo,
                                     PALETTEENTRY* /*palette*/, IDirect3DTexture8** texture) {
    // Cleared before the checks, so the caller finds a null texture after each failure that
    // follows.
    if (texture != nullptr) {
        *texture = nullptr;
    }
    if (device == nullptr || srcFile == nullptr || texture == nullptr) {
        return D3DERR_INVALIDCALL;
    }
    std::vector<uint8_t> file;
    if (!PlatReadWholeFile(srcFile, &file)) {
        return Refuse(srcFile, "cannot read the file", D3DERR_NOTFOUND);
    }
    PlatImage image;
    if (!PlatDecodeImage(file.data(), file.size() - 1, srcFile, &image)) {
        return D3DXERR_INVALIDDATA;
    }
    // Filled in before colour keying and resizing, so it describes the image as decoded. It is
    // also set when creating the texture fails later on.
    if (srcInfo != nullptr) {
        *srcInfo = D3DXIMAGE_INFO{image.width, image.height, 1, 1,
                                  image.hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_R8G8B8};
    }
    // A key of 0 turns keying off. The whole 32-bit value is compared, alpha included, so
    // 0xFF000000 matches opaque black only. Keying has to come before the resampling, which would
    // blend key pixels with their neighbours until they no longer match.
    if (colorKey != 0) {
        for (uint32_t& p : image.pixels) {
            if (p == colorKey) {
                p = 0;
            }
        }
        // Makes the default format below one with alpha, without which the cleared pixels would
        // show as black.
        image.hasAlpha = true;
    }

    UINT w = (width == 0 || width == D3DX_DEFAULT) ? image.width : width;
    UINT h = (height == 0 || height == D3DX_DEFAULT) ? image.height : height;
    UINT levels = mipLevels;
    D3DFORMAT chosen = (format == D3DFMT_UNKNOWN || format == static_cast<D3DFORMAT>(D3DX_DEFAULT))
                           ? (image.hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8)
                           : format;
    // Replaces size, level count and format with what the device accepts. Everything below must
    // use these adjusted values, as the loop needs a real level count and not 0 or D3DX_DEFAULT.
    HRESULT hr = D3DXCheckTextureRequirements(device, &w, &h, &levels, usage, &chosen, pool);
    if (FAILED(hr)) {
        return hr;
    }
    IDirect3DTexture8* made = nullptr;
    hr = device->CreateTexture(w, h, levels, usage, chosen, pool, &made);
    if (FAILED(hr)) {
        return Refuse(srcFile, "the device refused the texture", hr);
    }
    std::vector<uint32_t> level = Resample(image.pixels, image.width, image.height, w, h);
    UINT lw = w;
    UINT lh = h;
    for (UINT i = 0; i < levels; ++i) {
        if (i > 0) {
            // Each level is filtered from the one before it, and a side that has reached 1 stays
            // there: 4 by 1 goes to 2 by 1, then 1 by 1.
            const UINT nw = std::max<UINT>(lw / 2, 1);
            const UINT nh = std::max<UINT>(lh / 2, 1);
            level = Resample(level, lw, lh, nw, nh);
            lw = nw;
            lh = nh;
        }
        if (!WriteLevel(made, i, chosen, level, lw, lh)) {
            // The texture has not been handed over yet, so it is released here and the caller's
            // pointer stays null.
            made->Release();
            return Refuse(srcFile, "the texture could not be locked", D3DERR_INVALIDCALL);
        }
    }
    *texture = made;
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileA(IDirect3DDevice8* device, LPCSTR srcFile,
                                   IDirect3DTexture8** texture) {
    // The defaults stand for the image's own size, a full mip chain and a format picked by the
    // image's alpha. The 0 after the filters turns colour keying off.
    return D3DXCreateTextureFromFileExA(device, srcFile, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT,
                                        0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT,
                                        D3DX_DEFAULT, 0, nullptr, nullptr, texture);
}
