// D3DX buffers: a reference-counted block of bytes.
#include "platform/d3dx/d3dx_buffer.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

// A block of bytes, sized and zeroed at construction, that stays alive until its last reference is
// released; callers obtain one through the two creation functions below, which start it with a
// single reference and give null when memory runs out.
class Buffer final : public ID3DXBuffer {
public:
    explicit Buffer(size_t size) : bytes_(size, 0) {}

    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    void* GetBufferPointer() override { return bytes_.empty() ? nullptr : bytes_.data(); }
    DWORD GetBufferSize() override { return static_cast<DWORD>(bytes_.size()); }

private:
    ~Buffer() override = default;

    ULONG references_ = 1;
    std::vector<unsigned char> bytes_;
};

}  // namespace

ID3DXBuffer* PlatCreateD3DXBuffer(size_t size) {
    // GetBufferSize reports a DWORD, so a larger block would come back with its size cut.
    if (size > 0xFFFFFFFFu) {
        return nullptr;
    }
    try {
        return new Buffer(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

ID3DXBuffer* PlatCreateD3DXBuffer(const void* data, size_t size) {
    ID3DXBuffer* buffer = PlatCreateD3DXBuffer(size);
    if (buffer != nullptr && size > 0) {
        std::memcpy(buffer->GetBufferPointer(), data, size);
    }
    return buffer;
}
