// D3DX 8 textures from files, in our own declarations.
#pragma once

#include "platform/d3d/d3d8.h"
#include "platform/d3dx/d3dx8core.h"

// "Take it from the file" / "the whole chain" for sizes, levels and formats.
constexpr UINT D3DX_DEFAULT = 0xFFFFFFFFu;

constexpr DWORD D3DX_FILTER_NONE = 1;
constexpr DWORD D3DX_FILTER_POINT = 2;
constexpr DWORD D3DX_FILTER_LINEAR = 3;
constexpr DWORD D3DX_FILTER_TRIANGLE = 4;
constexpr DWORD D3DX_FILTER_BOX = 5;

struct D3DXIMAGE_INFO {
    UINT Width;
    UINT Height;
    UINT Depth;
    UINT MipLevels;
    D3DFORMAT Format;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// Adjusts the four values in place to what the device can create: sizes
// (0 or D3DX_DEFAULT: 256) rounded up to powers of two when the device needs
// them and limited to its largest texture; levels (0 or D3DX_DEFAULT: the
// full chain) limited to the chain; the format replaced by the nearest one
// the device's textures take (R5G6B5, X8R8G8B8, A8R8G8B8), keeping alpha.
// Any pointer may be null.
HRESULT D3DXCheckTextureRequirements(IDirect3DDevice8* device, UINT* width, UINT* height,
                                     UINT* numMipLevels, DWORD usage, D3DFORMAT* format,
                                     D3DPOOL pool);

// TGA (types 2 and 10, 24 and 32 bits, either row order), JPEG, PNG and BMP
// (24 and 32 bits, uncompressed), recognised by content. With defaults the
// size comes from the file rounded up to powers of two (the image stretched
// over the whole texture), the format from the file (A8R8G8B8 when it has
// alpha, else X8R8G8B8), a full mip chain, each level a box filter of the one
// above. Filters other than the default are accepted and treated as box.
// colorKey, when not 0, turns pixels of exactly that ARGB colour into
// transparent black. palette is not used. A missing, bad or truncated file
// gives a negative result, a debug line and no texture.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8* device, LPCSTR srcFile, UINT width,
                                     UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                     D3DPOOL pool, DWORD filter, DWORD mipFilter,
                                     D3DCOLOR colorKey, D3DXIMAGE_INFO* srcInfo,
                                     PALETTEENTRY* palette, IDirect3DTexture8** texture);
// The same with every default, in the managed pool.
HRESULT D3DXCreateTextureFromFileA(IDirect3DDevice8* device, LPCSTR srcFile,
                                   IDirect3DTexture8** texture);

#define D3DXCreateTextureFromFile D3DXCreateTextureFromFileA
#define D3DXCreateTextureFromFileEx D3DXCreateTextureFromFileExA
