// Making D3DX buffers inside the platform layer.
#pragma once

#include <cstddef>

#include "platform/d3dx/d3dx8core.h"

// A zero-filled buffer of size bytes with one reference; null when memory runs out.
ID3DXBuffer* PlatCreateD3DXBuffer(size_t size);
// A buffer holding a copy of size bytes.
ID3DXBuffer* PlatCreateD3DXBuffer(const void* data, size_t size);
