// Resources: every byte lives in system memory, locks work on that copy, and
// the backend keeps its own objects as caches of it, told what changed.
#include "platform/d3d/d3d8_internal.h"

namespace {

// Creates textures and buffers after checking the arguments, and lends pointers into their byte
// arrays through locks. References and holds are counted apart, and a resource is deleted once
// both are zero. A write lock leaves a mark of what changed: a texture level gets a dirty flag
// when it is locked, a buffer gets one merged byte range at its last unlock. A surface carries a
// description and, when it comes from a texture, a reference that keeps that texture alive.
bool IsPowerOfTwo(UINT v) {
    return v != 0 && (v & (v - 1)) == 0;
}

// Counts the levels down to 1 x 1, holding the shorter side at 1 once it gets there: 8 x 2 goes 8
// x 2, 4 x 1, 2 x 1, 1 x 1, so 4 levels.
UINT FullChain(UINT width, UINT height) {
    UINT levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1u, width / 2);
        height = std::max(1u, height / 2);
        ++levels;
    }
    return levels;
}

// A lock with a flag outside this set fails. NOSYSLOCK and NOOVERWRITE are accepted but change
// nothing in the locks below.
constexpr DWORD kLockFlags =
    D3DLOCK_READONLY | D3DLOCK_NOSYSLOCK | D3DLOCK_NOOVERWRITE | D3DLOCK_DISCARD | D3DLOCK_NO_DIRTY_UPDATE;

}  // namespace

// ---- Counts ----------------------------------------------------------------------------------

PlatResourceCore::PlatResourceCore(PlatDevice* device, D3DRESOURCETYPE type, D3DPOOL pool, DWORD usage)
    : m_device(device), m_type(type), m_pool(pool), m_usage(usage) {
    // This device reference is given back in CoreRelease when the resource's own count reaches
    // zero, not in the destructor.
    m_device->AddRef();
    m_device->RegisterResource(this);
}

// Needs a live device, which is why CoreRelease deletes the resource before it releases the
// device.
PlatResourceCore::~PlatResourceCore() {
    m_device->UnregisterResource(this);
}

ULONG PlatResourceCore::CoreAddRef() {
    // A resource with no references can still be alive through a hold. Its device reference went
    // with the last release, so coming back from zero has to take a new one.
    if (m_refs == 0) m_device->AddRef();
    return ++m_refs;
}

ULONG PlatResourceCore::CoreRelease() {
    if (m_refs == 0) {
        PlatD3DDebug("Release of a resource with no references left");
        return 0;
    }
    ULONG left = --m_refs;
    if (left == 0) {
        // Copied out first because the delete below would take m_device with it; the count is
        // returned from a local for the same reason.
        PlatDevice* device = m_device;
        // With holds left the object outlives its last reference, and Drop deletes it later.
        if (m_holds == 0) delete this;
        // The device may go with its last reference; the resource is done with it.
        device->Release();
    }
    return left;
}

// Gives up one hold. Each call must match a hold taken earlier, since the count is lowered without
// a check for zero.
void PlatResourceCore::Drop() {
    --m_holds;
    if (m_holds == 0 && m_refs == 0) delete this;
}

// ---- Textures --------------------------------------------------------------------------------

PlatTexture::PlatTexture(PlatDevice* device, UINT width, UINT height, UINT levelCount,
                         D3DFORMAT textureFormat, D3DPOOL pool, DWORD usage)
    : PlatResource(device, D3DRTYPE_TEXTURE, pool, usage), format(textureFormat) {
    bytesPerPixel = format == D3DFMT_R5G6B5 ? 2 : 4;
    size_t offset = 0;
    for (UINT i = 0; i < levelCount; ++i) {
        // Levels lie one after another in a single array. A 4 x 4 texture at 2 bytes per pixel
        // puts its levels at offsets 0, 32 and 40, 42 bytes in all.
        UINT w = std::max(1u, width >> i);
        UINT h = std::max(1u, height >> i);
        levels.push_back(PlatTextureLevel{w, h, w * bytesPerPixel, offset, true, false});
        offset += static_cast<size_t>(w) * h * bytesPerPixel;
    }
    bytes.assign(offset, 0);
}

HRESULT PlatTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level >= levels.size() || !desc) {
        PlatD3DDebug("GetLevelDesc(%u): no such level", level);
        return D3DERR_INVALIDCALL;
    }
    const PlatTextureLevel& l = levels[level];
    desc->Format = format;
    desc->Type = D3DRTYPE_SURFACE;
    desc->Usage = Usage();
    desc->Pool = Pool();
    desc->Size = l.pitch * l.height;
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = l.width;
    desc->Height = l.height;
    return D3D_OK;
}

// A level takes one lock at a time, but different levels can be locked together. A refused call
// leaves the level's state as it was.
HRESULT PlatTexture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    if (level >= levels.size() || !locked || (flags & ~kLockFlags) != 0) {
        PlatD3DDebug("LockRect(%u, flags 0x%x): not supported", level, flags);
        return D3DERR_INVALIDCALL;
    }
    PlatTextureLevel& l = levels[level];
    if (l.locked) {
        PlatD3DDebug("LockRect(%u): level already locked", level);
        return D3DERR_INVALIDCALL;
    }
    size_t offset = l.offset;
    if (rect) {
        // Right and bottom are exclusive, so a rectangle may end exactly at the level's edge, but
        // an empty one is refused. The signs are tested first, which makes the casts to UINT
        // sound.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            static_cast<UINT>(rect->right) > l.width || static_cast<UINT>(rect->bottom) > l.height) {
            PlatD3DDebug("LockRect(%u): rectangle outside the level", level);
            return D3DERR_INVALIDCALL;
        }
        // With a pitch of 8 and 2 bytes per pixel, left 2 and top 1 give 1 * 8 + 2 * 2 = 12 bytes
        // into the level.
        offset += static_cast<size_t>(rect->top) * l.pitch + static_cast<size_t>(rect->left) * bytesPerPixel;
    }
    l.locked = true;
    // The mark covers the whole level even when a rectangle was given, and it is set here because
    // UnlockRect doesn't know the flags.
    if (!(flags & (D3DLOCK_READONLY | D3DLOCK_NO_DIRTY_UPDATE))) {
        l.dirty = true;
        anyDirty = true;
    }
    // The pitch is that of the full level, also for a rectangle, so the caller must step rows by
    // it and not by the rectangle's width.
    locked->Pitch = static_cast<INT>(l.pitch);
    locked->pBits = bytes.data() + offset;
    return D3D_OK;
}

HRESULT PlatTexture::UnlockRect(UINT level) {
    if (level >= levels.size() || !levels[level].locked) {
        PlatD3DDebug("UnlockRect(%u): level not locked", level);
        return D3DERR_INVALIDCALL;
    }
    levels[level].locked = false;
    return D3D_OK;
}

// Each call makes a new surface object, so asking twice for one level gives two different
// pointers. The output is nulled first, so a failed call leaves no stale pointer.
HRESULT PlatTexture::GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) {
    if (surface) *surface = nullptr;
    D3DSURFACE_DESC desc{};
    if (!surface || level >= levels.size()) {
        PlatD3DDebug("GetSurfaceLevel(%u): no such level", level);
        return D3DERR_INVALIDCALL;
    }
    GetLevelDesc(level, &desc);
    *surface = new PlatSurface(this, desc);
    return D3D_OK;
}

// ---- Buffers ---------------------------------------------------------------------------------

HRESULT PlatBufferBytes::Lock(const char* what, UINT offset, UINT size, BYTE** data, DWORD flags) {
    UINT length = static_cast<UINT>(bytes.size());
    // Comparing size with length - offset avoids the overflow that offset + size could have, and
    // the offset test before it keeps the subtraction from wrapping. For 100 bytes, offset 90 and
    // size 20 fail because 20 > 10.
    if (!data || (flags & ~kLockFlags) != 0 || offset > length || (size != 0 && size > length - offset)) {
        PlatD3DDebug("%s Lock(%u, %u, flags 0x%x): outside the buffer or not supported", what, offset, size,
                     flags);
        return D3DERR_INVALIDCALL;
    }
    // Size 0 means up to the end of the buffer; with offset equal to the length that is an empty
    // range.
    UINT end = size == 0 ? length : offset + size;
    bool writes = (flags & D3DLOCK_READONLY) == 0;
    // Locks may nest, and the open ones share one range spanning them all: 0 to 16 and 64 to 80
    // become 0 to 80. A single writing lock makes that whole span count as written.
    if (lockCount == 0) {
        lockBegin = offset;
        lockEnd = end;
        lockWrites = writes;
    } else {
        lockBegin = std::min(lockBegin, offset);
        lockEnd = std::max(lockEnd, end);
        lockWrites = lockWrites || writes;
    }
    // Only a note is left here: the old bytes stay in place, and unlocking doesn't clear it.
    if (flags & D3DLOCK_DISCARD) discarded = true;
    ++lockCount;
    *data = bytes.data() + offset;
    return D3D_OK;
}

HRESULT PlatBufferBytes::Unlock(const char* what) {
    if (lockCount == 0) {
        PlatD3DDebug("%s Unlock: not locked", what);
        return D3DERR_INVALIDCALL;
    }
    // The pointers of the other open locks may still be written through, so the range is published
    // only by the last unlock.
    if (--lockCount > 0) return D3D_OK;
    if (lockWrites && lockEnd > lockBegin) {
        // Equal ends mean nothing is dirty yet. The range is then copied, not merged, as a minimum
        // with an empty range at 0 would drag the start down to 0.
        if (dirtyEnd == dirtyBegin) {
            dirtyBegin = lockBegin;
            dirtyEnd = lockEnd;
        } else {
            dirtyBegin = std::min(dirtyBegin, lockBegin);
            dirtyEnd = std::max(dirtyEnd, lockEnd);
        }
    }
    return D3D_OK;
}

PlatVertexBuffer::PlatVertexBuffer(PlatDevice* device, UINT length, DWORD usage, DWORD vertexFvf,
                                   D3DPOOL pool)
    : PlatResource(device, D3DRTYPE_VERTEXBUFFER, pool, usage), fvf(vertexFvf) {
    store.bytes.assign(length, 0);
}

HRESULT PlatVertexBuffer::Lock(UINT offset, UINT size, BYTE** data, DWORD flags) {
    return store.Lock("vertex buffer", offset, size, data, flags);
}

HRESULT PlatVertexBuffer::Unlock() {
    return store.Unlock("vertex buffer");
}

HRESULT PlatVertexBuffer::GetDesc(D3DVERTEXBUFFER_DESC* desc) {
    if (!desc) return D3DERR_INVALIDCALL;
    *desc = D3DVERTEXBUFFER_DESC{D3DFMT_VERTEXDATA,
                                 D3DRTYPE_VERTEXBUFFER,
                                 Usage(),
                                 Pool(),
                                 static_cast<UINT>(store.bytes.size()),
                                 fvf};
    return D3D_OK;
}

PlatIndexBuffer::PlatIndexBuffer(PlatDevice* device, UINT length, DWORD usage, D3DFORMAT indexFormat,
                                 D3DPOOL pool)
    : PlatResource(device, D3DRTYPE_INDEXBUFFER, pool, usage), format(indexFormat) {
    store.bytes.assign(length, 0);
}

HRESULT PlatIndexBuffer::Lock(UINT offset, UINT size, BYTE** data, DWORD flags) {
    HRESULT hr = store.Lock("index buffer", offset, size, data, flags);
    // Any successful lock that may write makes the cached maximum unusable, whatever part of the
    // buffer it covers.
    if (SUCCEEDED(hr) && !(flags & D3DLOCK_READONLY)) m_maxStale = true;
    return hr;
}

HRESULT PlatIndexBuffer::Unlock() {
    return store.Unlock("index buffer");
}

HRESULT PlatIndexBuffer::GetDesc(D3DINDEXBUFFER_DESC* desc) {
    if (!desc) return D3DERR_INVALIDCALL;
    *desc = D3DINDEXBUFFER_DESC{format, D3DRTYPE_INDEXBUFFER, Usage(), Pool(),
                                static_cast<UINT>(store.bytes.size())};
    return D3D_OK;
}

// Scans the entire buffer, not just the part a draw uses, and keeps the result until the next
// writing lock. Call it after the writing is done: a scan during a lock clears the flag, and later
// writes through that pointer wouldn't set it again.
UINT PlatIndexBuffer::MaxIndex() {
    if (m_maxStale) {
        const uint16_t* idx = reinterpret_cast<const uint16_t*>(store.bytes.data());
        size_t count = store.bytes.size() / 2;
        UINT most = 0;
        for (size_t i = 0; i < count; ++i) most = std::max<UINT>(most, idx[i]);
        m_maxIndex = most;
        m_maxStale = false;
    }
    return m_maxIndex;
}

PlatSurface::PlatSurface(PlatDevice* device, const D3DSURFACE_DESC& desc)
    : PlatResource(device, D3DRTYPE_SURFACE, D3DPOOL_DEFAULT, desc.Usage), m_desc(desc) {}

PlatSurface::PlatSurface(PlatTexture* container, const D3DSURFACE_DESC& desc)
    : PlatResource(container->Device(), D3DRTYPE_SURFACE, desc.Pool, desc.Usage), m_desc(desc),
      m_container(container) {
    // Keeps the texture alive as long as this surface object exists; the destructor gives the
    // reference back.
    m_container->AddRef();
}

PlatSurface::~PlatSurface() {
    if (m_container) m_container->Release();
}

HRESULT PlatSurface::GetDesc(D3DSURFACE_DESC* desc) {
    if (!desc) return D3DERR_INVALIDCALL;
    *desc = m_desc;
    return D3D_OK;
}

// ---- Creation ----------------------------------------------------------------------------------

HRESULT PlatDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture8** texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    const char* bad = nullptr;
    // The first failing test names the reason. The order matters, as FullChain is reached only
    // with sizes already known to be nonzero powers of two.
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height) || width > PLAT_MAX_TEXTURE_SIZE ||
        height > PLAT_MAX_TEXTURE_SIZE) {
        bad = "size (powers of two up to 2048)";
    } else if (levels > FullChain(width, height)) {
        bad = "level count";
    } else if (usage != 0) {
        bad = "usage";
    } else if (format != D3DFMT_R5G6B5 && format != D3DFMT_A8R8G8B8 && format != D3DFMT_X8R8G8B8) {
        bad = "format";
    } else if (pool != D3DPOOL_MANAGED) {
        bad = "pool (managed only)";
    }
    if (bad) {
        PlatD3DDebug("CreateTexture(%u x %u, %u levels, format %u, pool %u): %s not supported", width, height,
                     levels, static_cast<unsigned>(format), static_cast<unsigned>(pool), bad);
        return D3DERR_INVALIDCALL;
    }
    // Zero passes the level check above and asks for the full chain, so 8 x 2 gets 4 levels.
    if (levels == 0) levels = FullChain(width, height);
    *texture = new PlatTexture(this, width, height, levels, format, pool, usage);
    return D3D_OK;
}

HRESULT PlatDevice::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer8** buffer) {
    if (!buffer) return D3DERR_INVALIDCALL;
    *buffer = nullptr;
    // An FVF of 0 is allowed and leaves the vertex layout unstated; any other must be one
    // PlatFvfSize can measure.
    if (length == 0 || (usage & ~D3DUSAGE_WRITEONLY) != 0 || (fvf != 0 && PlatFvfSize(fvf) == 0) ||
        pool > D3DPOOL_SYSTEMMEM) {
        PlatD3DDebug("CreateVertexBuffer(%u, usage 0x%x, FVF 0x%x, pool %u): not supported", length, usage,
                     fvf, static_cast<unsigned>(pool));
        return D3DERR_INVALIDCALL;
    }
    *buffer = new PlatVertexBuffer(this, length, usage, fvf, pool);
    return D3D_OK;
}

HRESULT PlatDevice::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DIndexBuffer8** buffer) {
    if (!buffer) return D3DERR_INVALIDCALL;
    *buffer = nullptr;
    // Only 16-bit indexes get through, which MaxIndex relies on when it reads the bytes as
    // uint16_t.
    if (length == 0 || (usage & ~D3DUSAGE_WRITEONLY) != 0 || format != D3DFMT_INDEX16 ||
        pool > D3DPOOL_SYSTEMMEM) {
        PlatD3DDebug("CreateIndexBuffer(%u, usage 0x%x, format %u, pool %u): not supported", length, usage,
                     static_cast<unsigned>(format), static_cast<unsigned>(pool));
        return D3DERR_INVALIDCALL;
    }
    *buffer = new PlatIndexBuffer(this, length, usage, format, pool);
    return D3D_OK;
}
