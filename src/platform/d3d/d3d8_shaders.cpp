// Vertex shader objects: the declaration's stream layout (read here once),
// the assembled tokens (translated by the backend), handles and constants.
#include "platform/d3d/d3d8_internal.h"

namespace {

// Turns a shader declaration and its token stream into a device-owned shader object, and serves
// the constant registers from the device state. Creation runs in a fixed order: the declaration is
// parsed into per-stream layouts, the token stream is checked and copied, a handle is made, and
// the backend builds its side before the object enters m_shaders. Deletion runs the other way and
// first unhooks the shader if it is current. A refusal along the way returns before m_shaders or
// the caller's handle is touched.
constexpr size_t kMaxDeclarationTokens = 256;
// Bounds the search for the end token, which has to sit at index 65535 or lower.
constexpr size_t kMaxFunctionTokens = 65536;
constexpr DWORD kShaderEndToken = 0x0000FFFF;

// Bytes one element takes in its stream. Zero marks a type with no known size, which
// ParseDeclaration turns into a refusal.
UINT ElementSize(DWORD type) {
    switch (type) {
    case D3DVSDT_FLOAT1:
    case D3DVSDT_D3DCOLOR:
    case D3DVSDT_UBYTE4:
    case D3DVSDT_SHORT2:
        return 4;
    case D3DVSDT_FLOAT2:
    case D3DVSDT_SHORT4:
        return 8;
    case D3DVSDT_FLOAT3:
        return 12;
    case D3DVSDT_FLOAT4:
        return 16;
    default:
        return 0;
    }
}

// Reads the declaration into the shader; the reason for a refusal otherwise.
const char* ParseDeclaration(const DWORD* tokens, PlatVertexShader* shader) {
    // -1 means no stream token has been met yet, so a data token arriving now has nowhere to
    // belong.
    int stream = -1;
    UINT offset = 0;
    // One bit per input register across all streams: after registers 0 and 3 are loaded it holds
    // 0x9.
    DWORD registersSeen = 0;
    for (size_t i = 0; i < kMaxDeclarationTokens; ++i) {
        DWORD token = tokens[i];
        // The end marker is matched as a whole token before the kind is decoded, since its kind
        // bits would otherwise fall to the refusal in the default case.
        if (token == D3DVSD_END()) return nullptr;
        DWORD kind = (token & D3DVSD_TOKENTYPEMASK) >> D3DVSD_TOKENTYPESHIFT;
        switch (kind) {
        case D3DVSD_TOKEN_NOP:
            break;
        case D3DVSD_TOKEN_STREAM:
            if (token & D3DVSD_STREAMTESSMASK) return "tessellator streams";
            stream = static_cast<int>(token & D3DVSD_STREAMNUMBERMASK);
            if (stream >= static_cast<int>(PLAT_MAX_STREAMS)) return "stream number";
            // Offsets restart at 0 with a stream token, so coming back to an earlier stream would
            // lay new elements over its first ones.
            if (shader->usesStream[stream]) return "a stream declared twice";
            shader->usesStream[stream] = true;
            offset = 0;
            break;
        case D3DVSD_TOKEN_STREAMDATA: {
            if (stream < 0) return "stream data before a stream";
            if (token & D3DVSD_DATALOADTYPEMASK) {
                // A skip counts DWORDs, not bytes: a count of 2 moves the offset by 8 and adds no
                // element.
                offset += ((token & D3DVSD_SKIPCOUNTMASK) >> D3DVSD_SKIPCOUNTSHIFT) * 4;
            } else {
                DWORD type = (token & D3DVSD_DATATYPEMASK) >> D3DVSD_DATATYPESHIFT;
                DWORD reg = token & D3DVSD_VERTEXREGMASK;
                UINT size = ElementSize(type);
                if (size == 0) return "data type";
                if (reg >= PLAT_VS_INPUTS) return "input register";
                if (registersSeen & (1u << reg)) return "an input register loaded twice";
                registersSeen |= 1u << reg;
                // The offset is taken before the element's own size is added. FLOAT3, FLOAT3,
                // FLOAT2 land at 0, 12 and 24 and leave the offset at 32.
                shader->elements.push_back(PlatVertexElement{static_cast<DWORD>(stream), offset, type, reg});
                offset += size;
            }
            // Rewritten after each data token, so the last one leaves the full size, with trailing
            // skips counted in.
            shader->streamSize[stream] = offset;
            break;
        }
        case D3DVSD_TOKEN_CONSTMEM: {
            DWORD count = (token & D3DVSD_CONSTCOUNTMASK) >> D3DVSD_CONSTCOUNTSHIFT;
            DWORD address = token & D3DVSD_CONSTADDRESSMASK;
            // The values must fit the register file and also leave room for at least one more
            // token within the limit. With 96 registers, address 94 with count 2 passes and count
            // 3 does not.
            if (address + count > PLAT_VS_CONSTANTS || i + count * 4 >= kMaxDeclarationTokens) {
                return "constant registers";
            }
            for (DWORD c = 0; c < count; ++c) {
                std::array<float, 4> value;
                // The tokens after the header carry float bit patterns, four to a register, so
                // they are copied as bits and not converted.
                std::memcpy(value.data(), &tokens[i + 1 + c * 4], sizeof(value));
                shader->declConstants.emplace_back(address + c, value);
            }
            // Steps over the values; the loop's own ++i then steps over the header. With count 2,
            // i moves on by 9 in total.
            i += count * 4;
            break;
        }
        default:
            return "token kind";
        }
    }
    return "no end token";
}

}  // namespace

// The caller's handle is written on success alone. On an earlier return the unique_ptr frees the
// half-built shader.
HRESULT PlatDevice::CreateVertexShader(const DWORD* declaration, const DWORD* function, DWORD* handle,
                                       DWORD usage) {
    if (!declaration || !function || !handle || usage != 0) {
        PlatD3DDebug("CreateVertexShader: a declaration, tokens and usage 0 are required");
        return D3DERR_INVALIDCALL;
    }
    auto shader = std::make_unique<PlatVertexShader>();
    // ParseDeclaration tests usesStream before setting it and writes streamSize just for streams
    // with data, so both must start at zero.
    std::memset(shader->streamSize, 0, sizeof(shader->streamSize));
    std::memset(shader->usesStream, 0, sizeof(shader->usesStream));
    if (const char* bad = ParseDeclaration(declaration, shader.get())) {
        PlatD3DDebug("CreateVertexShader: declaration refused (%s)", bad);
        return D3DERR_INVALIDCALL;
    }
    // The upper half marks the stream as a vertex shader and the lower half holds the version,
    // which is not looked at here: 0xFFFE0101 passes, 0xFFFF0101 does not.
    if ((function[0] & 0xFFFF0000u) != 0xFFFE0000u) {
        PlatD3DDebug("CreateVertexShader: tokens do not start with a vertex shader version");
        return D3DERR_INVALIDCALL;
    }
    // Ends up as the index of the end token, hence the + 1 when the tokens are copied with their
    // terminator.
    size_t count = 0;
    while (count < kMaxFunctionTokens && function[count] != kShaderEndToken) ++count;
    if (count == kMaxFunctionTokens) {
        PlatD3DDebug("CreateVertexShader: tokens have no end token");
        return D3DERR_INVALIDCALL;
    }
    shader->tokens.assign(function, function + count + 1);
    // The low bit is set in a shader handle and clear in an FVF code, which keeps the two apart
    // where one DWORD may hold either. Number 5 becomes handle 11. The number is used up even if
    // the backend then refuses.
    shader->handle = (m_nextShader++ << 1) | D3DFVF_RESERVED0;
    HRESULT hr = m_backend->CreateShader(shader.get());
    if (FAILED(hr)) return hr;
    *handle = shader->handle;
    // std::move is just a cast here, so shader->handle can still be read for the key; ownership
    // passes when the assignment runs.
    m_shaders[shader->handle] = std::move(shader);
    return D3D_OK;
}

HRESULT PlatDevice::DeleteVertexShader(DWORD handle) {
    auto found = m_shaders.find(handle);
    if (found == m_shaders.end()) {
        PlatD3DDebug("DeleteVertexShader(0x%x): no such shader", handle);
        return D3DERR_INVALIDCALL;
    }
    // The current-shader pointer borrows from m_shaders and would dangle after the erase. The
    // state's handle goes to 0 with it, and the dirty bit records the change.
    if (m_currentShader == found->second.get()) {
        m_currentShader = nullptr;
        m_state.vertexShader = 0;
        m_dirty |= PLAT_DIRTY_SHADER;
    }
    // The backend is handed the object while it still exists; the erase below destroys it.
    m_backend->DeleteShader(found->second.get());
    m_shaders.erase(found);
    return D3D_OK;
}

HRESULT PlatDevice::SetVertexShaderConstant(DWORD startRegister, const void* data, DWORD registerCount) {
    // The count is compared with what is left after startRegister, so a huge count cannot wrap a
    // sum back into range. From register 90, at most 6 pass. The middle test keeps the subtraction
    // from going below zero, and a count of 0 is accepted.
    if (!data || startRegister >= PLAT_VS_CONSTANTS || registerCount > PLAT_VS_CONSTANTS - startRegister) {
        PlatD3DDebug("SetVertexShaderConstant(%u, %u): registers c0..c95 only", startRegister, registerCount);
        return D3DERR_INVALIDCALL;
    }
    StoreConstants(startRegister, static_cast<const float*>(data), registerCount);
    return D3D_OK;
}

HRESULT PlatDevice::GetVertexShaderConstant(DWORD startRegister, void* data, DWORD registerCount) {
    if (!data || startRegister >= PLAT_VS_CONSTANTS || registerCount > PLAT_VS_CONSTANTS - startRegister) {
        return D3DERR_INVALIDCALL;
    }
    // Registers lie back to back at 16 bytes each, so one copy spans them: 3 registers are 48
    // bytes. The caller's buffer must hold that much.
    std::memcpy(data, m_state.constants[startRegister], registerCount * 4 * sizeof(float));
    return D3D_OK;
}
