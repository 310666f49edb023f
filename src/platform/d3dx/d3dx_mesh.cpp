// D3DX meshes: a CPU copy of the vertices, indices and face attributes, with
// a vertex and an index buffer on the device made from it.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8mesh.h"
#include "platform/d3dx/d3dx_buffer.h"
#include "platform/d3dx/d3dx_xfile.h"

namespace {

// Loads meshes from text .x files, copies them into other vertex layouts and draws them by
// material number. D3DXLoadMeshFromX reads and parses the file, packs the materials into one
// buffer and passes the geometry to Mesh::Create, which fills the device buffers. The geometry
// also stays in memory: drawing finds its runs of faces there, and cloning builds new buffers from
// it without reading the old ones back.
constexpr DWORD kSupportedFvfBits = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;

// Position is required and bits outside the mask are refused, because Stride and MakeBuffers know
// only these three parts.
bool FvfSupported(DWORD fvf) {
    return (fvf & D3DFVF_XYZ) != 0 && (fvf & ~kSupportedFvfBits) == 0;
}

// Bytes per vertex: three floats each for position and normal, two for texture coordinates, so
// 0x112 gives 12 + 12 + 8 = 32. It must agree with what MakeBuffers writes.
DWORD Stride(DWORD fvf) {
    return 12 + ((fvf & D3DFVF_NORMAL) != 0 ? 12 : 0) + ((fvf & D3DFVF_TEX1) != 0 ? 8 : 0);
}

D3DPOOL PoolOf(DWORD options) {
    // Each option has two bits set, so the test asks for both of them. Managed wins when both
    // options are given.
    if ((options & D3DXMESH_MANAGED) == D3DXMESH_MANAGED) {
        return D3DPOOL_MANAGED;
    }
    if ((options & D3DXMESH_SYSTEMMEM) == D3DXMESH_SYSTEMMEM) {
        return D3DPOOL_SYSTEMMEM;
    }
    return D3DPOOL_DEFAULT;
}

// Vertices as separate parts, so that any supported layout can be written.
struct MeshParts {
    // Three floats per vertex in positions and normals, two in texCoords. MakeBuffers reads the
    // latter two whenever the layout names them, so they must cover as many vertices as positions
    // does, with zeros if need be.
    std::vector<float> positions, normals, texCoords;
    std::vector<uint16_t> indices;
    // One entry per face; face f has its corners at indices 3f to 3f + 2.
    std::vector<DWORD> attributes;
};

class Mesh final : public ID3DXMesh {
public:
    static HRESULT Create(IDirect3DDevice8* device, DWORD options, DWORD fvf, MeshParts parts,
                          ID3DXMesh** out);

    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    DWORD GetFVF() override { return fvf_; }
    DWORD GetNumVertices() override { return static_cast<DWORD>(parts_.positions.size() / 3); }
    DWORD GetNumFaces() override { return static_cast<DWORD>(parts_.attributes.size()); }
    HRESULT DrawSubset(DWORD attribId) override;
    HRESULT CloneMeshFVF(DWORD options, DWORD fvf, IDirect3DDevice8* device,
                         ID3DXMesh** cloneMesh) override {
        if (cloneMesh == nullptr || device == nullptr || !FvfSupported(fvf)) {
            return D3DERR_INVALIDCALL;
        }
        // parts_ is passed by value, so the clone gets its own copy and does not depend on this
        // mesh staying alive. Parts left out of a layout remain in the copy and can return in a
        // later clone.
        return Create(device, options, fvf, parts_, cloneMesh);
    }

private:
    Mesh(IDirect3DDevice8* device, DWORD fvf, MeshParts parts)
        : device_(device), fvf_(fvf), parts_(std::move(parts)) {
        // The mesh holds its own reference to the device, given back in the destructor after the
        // buffers are released.
        device_->AddRef();
    }
    ~Mesh() override {
        // Either buffer is still null when MakeBuffers failed before creating it.
        if (vertexBuffer_ != nullptr) {
            vertexBuffer_->Release();
        }
        if (indexBuffer_ != nullptr) {
            indexBuffer_->Release();
        }
        device_->Release();
    }
    HRESULT MakeBuffers(DWORD options);

    ULONG references_ = 1;
    IDirect3DDevice8* device_;
    DWORD fvf_;
    MeshParts parts_;
    IDirect3DVertexBuffer8* vertexBuffer_ = nullptr;
    IDirect3DIndexBuffer8* indexBuffer_ = nullptr;
};

HRESULT Mesh::Create(IDirect3DDevice8* device, DWORD options, DWORD fvf, MeshParts parts,
                     ID3DXMesh** out) {
    *out = nullptr;
    Mesh* mesh = new (std::nothrow) Mesh(device, fvf, std::move(parts));
    if (mesh == nullptr) {
        return E_OUTOFMEMORY;
    }
    const HRESULT hr = mesh->MakeBuffers(options);
    if (FAILED(hr)) {
        // Drops the only reference, so the destructor frees whatever MakeBuffers had created; that
        // is why its error paths can simply return.
        mesh->Release();
        return hr;
    }
    *out = mesh;
    return D3D_OK;
}

HRESULT Mesh::MakeBuffers(DWORD options) {
    const D3DPOOL pool = PoolOf(options);
    const DWORD stride = Stride(fvf_);
    const DWORD vertexCount = GetNumVertices();
    // A plain buffer: the layout is given when drawing, and the device
    // knows only the vertex formats the game draws with.
    HRESULT hr = device_->CreateVertexBuffer(vertexCount * stride, 0, 0, pool, &vertexBuffer_);
    if (FAILED(hr)) {
        return hr;
    }
    BYTE* data = nullptr;
    hr = vertexBuffer_->Lock(0, 0, &data, 0);
    if (FAILED(hr)) {
        return hr;
    }
    // Interleaves the parts in the order an FVF layout prescribes. With 0x112, vertex 2 starts at
    // byte 64, its normal at 76 and its texture coordinates at 88.
    for (DWORD v = 0; v < vertexCount; ++v) {
        BYTE* at = data + static_cast<size_t>(v) * stride;
        std::memcpy(at, &parts_.positions[v * 3], 12);
        at += 12;
        if ((fvf_ & D3DFVF_NORMAL) != 0) {
            std::memcpy(at, &parts_.normals[v * 3], 12);
            at += 12;
        }
        if ((fvf_ & D3DFVF_TEX1) != 0) {
            std::memcpy(at, &parts_.texCoords[v * 2], 8);
        }
    }
    vertexBuffer_->Unlock();
    const UINT indexBytes = static_cast<UINT>(parts_.indices.size() * sizeof(uint16_t));
    hr = device_->CreateIndexBuffer(indexBytes, 0, D3DFMT_INDEX16, pool, &indexBuffer_);
    if (FAILED(hr)) {
        return hr;
    }
    hr = indexBuffer_->Lock(0, 0, &data, 0);
    if (FAILED(hr)) {
        return hr;
    }
    std::memcpy(data, parts_.indices.data(), indexBytes);
    indexBuffer_->Unlock();
    return D3D_OK;
}

HRESULT Mesh::DrawSubset(DWORD attribId) {
    // In Direct3D 8 an FVF code in place of a shader handle selects fixed-function vertex
    // processing with that layout.
    HRESULT hr = device_->SetVertexShader(fvf_);
    if (SUCCEEDED(hr)) {
        hr = device_->SetStreamSource(0, vertexBuffer_, Stride(fvf_));
    }
    if (SUCCEEDED(hr)) {
        hr = device_->SetIndices(indexBuffer_, 0);
    }
    const size_t faces = parts_.attributes.size();
    // The loop header has no step: the body moves first on by one face or to the end of the run
    // just drawn. For attributes 0, 0, 1, 0 and attribId 0 there are two draws, faces 0 to 1 and
    // face 3. A number no face has draws nothing.
    for (size_t first = 0; first < faces && SUCCEEDED(hr);) {
        if (parts_.attributes[first] != attribId) {
            ++first;
            continue;
        }
        size_t end = first;
        // The extremes start reversed so that the run's first index replaces both.
        uint16_t low = 0xFFFF;
        uint16_t high = 0;
        while (end < faces && parts_.attributes[end] == attribId) {
            for (int k = 0; k < 3; ++k) {
                low = std::min(low, parts_.indices[end * 3 + k]);
                high = std::max(high, parts_.indices[end * 3 + k]);
            }
            ++end;
        }
        // The device is told which vertices the run touches: indices from 4 to 9 give a start of 4
        // and a count of 6. The start position counts indices, hence first * 3, while the last
        // argument counts triangles.
        hr = device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, low, high - low + 1u,
                                           static_cast<UINT>(first * 3),
                                           static_cast<UINT>(end - first));
        first = end;
    }
    return hr;
}

// Builds one block: the D3DXMATERIAL array, then the texture names it points to. A single Release
// frees it all, so the name pointers are valid only as long as the buffer.
ID3DXBuffer* MaterialsBuffer(const std::vector<PlatXMaterial>& materials) {
    size_t size = materials.size() * sizeof(D3DXMATERIAL);
    for (const PlatXMaterial& m : materials) {
        // One more byte for the terminator, matching the copy below; a material without a texture
        // takes no name space.
        size += m.textureFile.empty() ? 0 : m.textureFile.size() + 1;
    }
    ID3DXBuffer* buffer = PlatCreateD3DXBuffer(size);
    if (buffer == nullptr) {
        return nullptr;
    }
    BYTE* bytes = static_cast<BYTE*>(buffer->GetBufferPointer());
    D3DXMATERIAL* out = reinterpret_cast<D3DXMATERIAL*>(bytes);
    char* names = reinterpret_cast<char*>(bytes + materials.size() * sizeof(D3DXMATERIAL));
    for (size_t i = 0; i < materials.size(); ++i) {
        out[i].MatD3D = materials[i].material;
        out[i].pTextureFilename = nullptr;
        if (!materials[i].textureFile.empty()) {
            std::memcpy(names, materials[i].textureFile.c_str(),
                        materials[i].textureFile.size() + 1);
            out[i].pTextureFilename = names;
            names += materials[i].textureFile.size() + 1;
        }
    }
    return buffer;
}

}  // namespace

HRESULT D3DXLoadMeshFromX(LPCSTR filename, DWORD options, IDirect3DDevice8* device,
                          LPD3DXBUFFER* adjacency, LPD3DXBUFFER* materials, DWORD* numMaterials,
                          LPD3DXMESH* mesh) {
    // Outputs are cleared before any check, so a failing return leaves them null or 0.
    if (mesh != nullptr) {
        *mesh = nullptr;
    }
    if (adjacency != nullptr) {
        *adjacency = nullptr;
    }
    if (materials != nullptr) {
        *materials = nullptr;
    }
    if (numMaterials != nullptr) {
        *numMaterials = 0;
    }
    if (filename == nullptr || device == nullptr || mesh == nullptr) {
        return D3DERR_INVALIDCALL;
    }
    std::vector<uint8_t> file;
    if (!PlatReadWholeFile(filename, &file)) {
        const std::string line = std::string("D3DX: ") + filename + ": cannot read the file\n";
        OutputDebugString(line.c_str());
        return D3DERR_NOTFOUND;
    }
    PlatXMeshData data;
    // The vector's last byte is left out of the length, so the vector must hold at least one byte
    // here.
    if (!PlatParseXText(reinterpret_cast<const char*>(file.data()), file.size() - 1, filename,
                        &data)) {
        return D3DXERR_INVALIDDATA;
    }
    ID3DXBuffer* materialBuffer = nullptr;
    // Made before the mesh, so running out of memory here leaves no mesh to undo; if the mesh then
    // fails, this buffer is released below.
    if (materials != nullptr && !data.materials.empty()) {
        materialBuffer = MaterialsBuffer(data.materials);
        if (materialBuffer == nullptr) {
            return E_OUTOFMEMORY;
        }
    }
    // The one layout the device draws meshes in, whatever parts the file
    // has: a mesh cloned in its own format then always draws.
    const DWORD fvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
    // Only the geometry is moved out of data; data.materials stays intact because its size is
    // still needed at the end.
    MeshParts parts{std::move(data.positions), std::move(data.normals), std::move(data.texCoords),
                    std::move(data.indices), std::move(data.attributes)};
    const HRESULT hr = Mesh::Create(device, options, fvf, std::move(parts), mesh);
    if (FAILED(hr)) {
        if (materialBuffer != nullptr) {
            materialBuffer->Release();
        }
        return hr;
    }
    if (materials != nullptr) {
        *materials = materialBuffer;
    }
    // The count is reported even if the caller did not ask for the materials themselves.
    if (numMaterials != nullptr) {
        *numMaterials = static_cast<DWORD>(data.materials.size());
    }
    return D3D_OK;
}
