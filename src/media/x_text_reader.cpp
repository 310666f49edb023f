// The game's own reader of text .x files: the CPU copy of a mesh (positions,
// normals, texture coordinates, triangle indices, bounds) for picking,
// shadows, animation, the baked land and the device buffers.
//
// It is not a general .x parser: it finds a few markers and reads numbers in
// place, in three dialects chosen from the file's text (files marked
// "LWS2X" near their start, files marked "PolyTrans", and plain files such
// as the ones the land baker writes). Every scan stops at the end of the
// data, every count is weighed against the bytes left before anything is
// allocated, and every index is checked against its array (a mesh of more
// vertices than 16-bit indices can name is refused); a failed read leaves an
// empty copy, never a mix of the old and the new.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/debug_output.h"
#include "core/files.h"
#include "media/mesh_object.h"

namespace {

enum class XDialect { Lws2x, PolyTrans, Plain };

// "LWS2X" counts only when it starts at one of the offsets 0 to 50.
constexpr size_t LWS2X_LAST_START = 50;
// Offsets the LWS2X exporter's fixed layout puts between a marker and its data.
constexpr size_t LWS2X_DATA_OFFSET = 4;
constexpr size_t LWS2X_COORDS_OFFSET = 28;
// Longest number text converted; anything longer is not a number of a mesh.
constexpr size_t TOKEN_SIZE = 64;
// The fewest bytes one entry can take ("0;0;0;" for a vector, "3;0,1,2;" for
// a face), to refuse counts the rest of the file cannot hold.
constexpr size_t MIN_VECTOR_BYTES = 6;
constexpr size_t MIN_FACE_BYTES = 8;
constexpr int32_t MAX_NORMAL_COUNT = 65535;
// Indices are stored in 16 bits, so a mesh of more vertices cannot be indexed.
constexpr int32_t MAX_VERTEX_COUNT = 65536;
constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

// The file's text with its length; no position at or past size is read.
struct XText {
    const char* data;
    size_t size;
};

size_t FindText(const XText& text, size_t from, const char* what) {
    const size_t length = std::strlen(what);
    if (from == NOT_FOUND || length > text.size) {
        return NOT_FOUND;
    }
    for (size_t at = from; at + length <= text.size; ++at) {
        if (std::memcmp(text.data + at, what, length) == 0) {
            return at;
        }
    }
    return NOT_FOUND;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The next digit or '-' from `from` on.
size_t SkipToValue(const XText& text, size_t from) {
    for (size_t at = from; at < text.size; ++at) {
        if (IsDigit(text.data[at]) || text.data[at] == '-') {
            return at;
        }
    }
    return NOT_FOUND;
}

// The next digit from `from` on ('-' does not stop it).
size_t SkipToCount(const XText& text, size_t from) {
    for (size_t at = from; at < text.size; ++at) {
        if (IsDigit(text.data[at])) {
            return at;
        }
    }
    return NOT_FOUND;
}

enum class TokenResult { Read, Truncated, TooLong };

// Copies the characters from *cursor up to the first of the enders into
// token and moves *cursor past that ender.
TokenResult ReadToken(const XText& text, size_t* cursor, const char* enders,
                      char (&token)[TOKEN_SIZE]) {
    size_t length = 0;
    for (size_t at = *cursor; at < text.size; ++at) {
        if (std::strchr(enders, text.data[at]) != nullptr && text.data[at] != '\0') {
            token[length] = '\0';
            *cursor = at + 1;
            return TokenResult::Read;
        }
        if (length + 1 >= TOKEN_SIZE) {
            return TokenResult::TooLong;
        }
        token[length++] = text.data[at];
    }
    return TokenResult::Truncated;
}

// Reads the mesh's numbers, remembering the first problem for its message.
class CXScanner {
public:
    explicit CXScanner(const XText& text) : text_(text) {}

    const char* Problem() const { return problem_; }

    // Skip to a value from *cursor and read it up to its ';'.
    bool ReadValue(size_t* cursor, float* out) {
        char token[TOKEN_SIZE];
        if (!Take(SkipToValue(text_, *cursor), cursor, ";", token)) {
            return false;
        }
        *out = std::strtof(token, nullptr);
        return true;
    }

    // Reads a count (held to at most `limit`) up to its ';'.
    bool ReadCount(size_t start, size_t* cursor, int64_t limit, int32_t* out) {
        char token[TOKEN_SIZE];
        if (!Take(start, cursor, ";", token)) {
            return false;
        }
        const long long value = std::strtoll(token, nullptr, 10);
        if (value < 0 || value > limit) {
            Fail("Bad count in");
            return false;
        }
        *out = static_cast<int32_t>(value);
        return true;
    }

    // A face entry's number, ended by ',' or ';'.
    bool ReadFaceNumber(size_t* cursor, int32_t* out) {
        char token[TOKEN_SIZE];
        if (!Take(*cursor, cursor, ",;", token)) {
            return false;
        }
        const long long value = std::strtoll(token, nullptr, 10);
        *out = (value < INT32_MIN || value > INT32_MAX) ? -1 : static_cast<int32_t>(value);
        return true;
    }

    // One face entry: skip to its count, then the count and three indices.
    bool ReadFace(size_t* cursor, int32_t (&entry)[4]) {
        *cursor = SkipToValue(text_, *cursor);
        if (*cursor == NOT_FOUND) {
            Fail("Truncated mesh data in");
            return false;
        }
        for (int32_t& number : entry) {
            if (!ReadFaceNumber(cursor, &number)) {
                return false;
            }
        }
        return true;
    }

    // The bytes left from `at`, to weigh a count against.
    size_t Left(size_t at) const { return at < text_.size ? text_.size - at : 0; }

private:
    void Fail(const char* message) {
        if (problem_ == nullptr) {
            problem_ = message;
        }
    }

    bool Take(size_t start, size_t* cursor, const char* enders, char (&token)[TOKEN_SIZE]) {
        if (start == NOT_FOUND) {
            Fail("Truncated mesh data in");
            return false;
        }
        *cursor = start;
        switch (ReadToken(text_, cursor, enders, token)) {
            case TokenResult::Read:
                return true;
            case TokenResult::TooLong:
                Fail("Bad number in");
                return false;
            case TokenResult::Truncated:
                break;
        }
        Fail("Truncated mesh data in");
        return false;
    }

    XText text_;
    const char* problem_ = nullptr;
};

XDialect ChooseDialect(const XText& text) {
    const size_t reach = std::min(text.size, LWS2X_LAST_START + std::strlen("LWS2X"));
    if (FindText(XText{text.data, reach}, 0, "LWS2X") != NOT_FOUND) {
        return XDialect::Lws2x;
    }
    return FindText(text, 0, "PolyTrans") != NOT_FOUND ? XDialect::PolyTrans : XDialect::Plain;
}

// `at` moved on by `offset`, or NOT_FOUND past the end of the data.
size_t Advance(const XText& text, size_t at, size_t offset) {
    return (at == NOT_FOUND || at + offset >= text.size) ? NOT_FOUND : at + offset;
}

// A character of a Material's optional name.
bool IsNameChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c == '-' || c == '.';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first Material object of the file (face colour, power, specular,
// emissive); its numbers must all lie before the object's first '}'.
bool ReadFirstMaterial(const XText& text, D3DMATERIAL8* out) {
    for (size_t at = FindText(text, 0, "Material"); at != NOT_FOUND;
         at = FindText(text, at + 1, "Material")) {
        if (at > 0 && IsNameChar(text.data[at - 1])) {
            continue;  // "MeshMaterialList" and the like
        }
        size_t open = at + 8;
        if (open >= text.size || (!IsBlank(text.data[open]) && text.data[open] != '{')) {
            continue;
        }
        while (open < text.size && (IsBlank(text.data[open]) || IsNameChar(text.data[open]))) {
            ++open;
        }
        if (open >= text.size || text.data[open] != '{') {
            continue;
        }
        const size_t close = FindText(text, open, "}");
        if (close == NOT_FOUND) {
            return false;
        }
        CXScanner scanner(XText{text.data, close});
        float values[11];
        size_t cursor = open;
        for (float& value : values) {
            if (!scanner.ReadValue(&cursor, &value)) {
                return false;
            }
        }
        D3DMATERIAL8 material{};
        material.Diffuse = D3DCOLORVALUE{values[0], values[1], values[2], values[3]};
        material.Ambient = material.Diffuse;
        material.Power = values[4];
        material.Specular = D3DCOLORVALUE{values[5], values[6], values[7], 1.0f};
        material.Emissive = D3DCOLORVALUE{values[8], values[9], values[10], 1.0f};
        *out = material;
        return true;
    }
    return false;
}

struct CpuCopy {
    int32_t vertexCount = 0;
    std::unique_ptr<D3DVERTEX[]> vertices;
    int32_t indexCount = 0;
    std::unique_ptr<uint16_t[]> indices;
};

// The whole mesh into copy, or the message of what went wrong.
const char* ReadMesh(const XText& text, const char* fileName, CpuCopy* copy) {
    CXScanner scan(text);
    const XDialect dialect = ChooseDialect(text);

    size_t start = 0;
    if (dialect != XDialect::Plain) {
        const size_t header = FindText(text, 0, "Header");
        if (header == NOT_FOUND) {
            return "Failed to find Header in";
        }
        start = FindText(text, header + 1, "Header");
        if (start == NOT_FOUND) {
            return "Failed to find 2nd Header in";
        }
    }
    const size_t mesh = FindText(text, FindText(text, start, "Mesh "), "{");
    if (mesh == NOT_FOUND) {
        return "Failed to find Mesh in";
    }

    size_t afterCount = 0;
    int32_t vertexCount = 0;
    if (!scan.ReadCount(SkipToCount(text, mesh), &afterCount, MAX_VERTEX_COUNT, &vertexCount)) {
        return scan.Problem();
    }
    if (static_cast<size_t>(vertexCount) > scan.Left(afterCount) / MIN_VECTOR_BYTES) {
        return "Bad count in";
    }
    std::unique_ptr<D3DVERTEX[]> vertices(new (std::nothrow) D3DVERTEX[vertexCount]());
    if (vertices == nullptr) {
        return "Failed malloc of D3DVERTEX in";
    }

    size_t vertexCursor = NOT_FOUND;
    size_t coords = NOT_FOUND;
    switch (dialect) {
        case XDialect::Lws2x:
            vertexCursor = Advance(text, afterCount - 1, LWS2X_DATA_OFFSET);
            coords = Advance(text, FindText(text, vertexCursor, "MeshTextureCoords"),
                             LWS2X_COORDS_OFFSET);
            break;
        case XDialect::PolyTrans:
            vertexCursor = FindText(text, afterCount, "vertices");
            coords = FindText(text, vertexCursor, "texture coords");
            break;
        case XDialect::Plain:
            vertexCursor = afterCount - 1;
            coords = FindText(text, FindText(text, vertexCursor, "MeshTextureCoords"), ";");
            break;
    }
    if (vertexCursor == NOT_FOUND) {
        return "Failed to find vertices in";
    }
    if (coords == NOT_FOUND) {
        return "Failed to find Coords in";
    }

    for (int32_t v = 0; v < vertexCount; ++v) {
        D3DVERTEX& vertex = vertices[v];
        if (!scan.ReadValue(&vertexCursor, &vertex.x) || !scan.ReadValue(&vertexCursor, &vertex.y) ||
            !scan.ReadValue(&vertexCursor, &vertex.z) || !scan.ReadValue(&coords, &vertex.tu) ||
            !scan.ReadValue(&coords, &vertex.tv)) {
            return scan.Problem();
        }
        vertex.nx = 0.0f;
        vertex.ny = 0.0f;
        vertex.nz = -1.0f;
    }

    int32_t faceCount = 0;
    if (!scan.ReadCount(SkipToCount(text, vertexCursor), &afterCount,
                        INT32_MAX / 3, &faceCount)) {
        return scan.Problem();
    }
    if (static_cast<size_t>(faceCount) > scan.Left(afterCount) / MIN_FACE_BYTES) {
        return "Bad count in";
    }
    const int32_t indexCount = faceCount * 3;
    std::unique_ptr<uint16_t[]> indices(new (std::nothrow) uint16_t[indexCount]());
    if (indices == nullptr) {
        return "Failed malloc of INDICIES in";
    }
    size_t faceCursor = dialect == XDialect::Lws2x ? Advance(text, afterCount - 1, LWS2X_DATA_OFFSET)
                        : dialect == XDialect::PolyTrans ? FindText(text, afterCount, "faces")
                                                         : afterCount - 1;
    if (faceCursor == NOT_FOUND) {
        return "Failed to find faces in";
    }

    size_t normalCursor = FindText(text, faceCursor, "MeshNormals {");
    if (normalCursor == NOT_FOUND) {
        return "Failed to find normals in";
    }
    int32_t normalCount = 0;
    if (!scan.ReadCount(SkipToValue(text, normalCursor), &normalCursor, MAX_NORMAL_COUNT,
                        &normalCount)) {
        return scan.Problem();
    }
    if (static_cast<size_t>(normalCount) > scan.Left(normalCursor) / MIN_VECTOR_BYTES) {
        return "Bad count in";
    }
    std::unique_ptr<D3DVECTOR[]> normals(new (std::nothrow) D3DVECTOR[normalCount]());
    if (normals == nullptr) {
        return "Failed malloc of D3DVERTEX in";
    }
    if (dialect == XDialect::PolyTrans) {
        normalCursor = FindText(text, normalCursor, "s");
        if (normalCursor == NOT_FOUND) {
            return "Failed to find normals in";
        }
    }
    for (int32_t n = 0; n < normalCount; ++n) {
        if (!scan.ReadValue(&normalCursor, &normals[n].x) ||
            !scan.ReadValue(&normalCursor, &normals[n].y) ||
            !scan.ReadValue(&normalCursor, &normals[n].z)) {
            return scan.Problem();
        }
    }
    // The face normals are optional: without their marker the vertices keep
    // the default normal.
    normalCursor = SkipToValue(text, normalCursor);
    size_t faceNormalCursor = dialect == XDialect::PolyTrans ? FindText(text, normalCursor, "s")
                                                             : FindText(text, normalCursor, ";");

    for (int32_t f = 0; f < faceCount; ++f) {
        int32_t face[4];
        if (!scan.ReadFace(&faceCursor, face)) {
            return scan.Problem();
        }
        if (face[0] != 3) {
            DEBUG_PRINT_PAIR("Warning: non triangle in", fileName);
        }
        for (int k = 0; k < 3; ++k) {
            if (face[k + 1] < 0 || face[k + 1] >= vertexCount) {
                return "Bad index in";
            }
            indices[f * 3 + k] = static_cast<uint16_t>(face[k + 1]);
        }
        if (faceNormalCursor == NOT_FOUND) {
            continue;
        }
        int32_t faceNormal[4];
        if (!scan.ReadFace(&faceNormalCursor, faceNormal)) {
            return scan.Problem();
        }
        if (faceNormal[0] != 3) {
            DEBUG_PRINT_PAIR("Warning: non triangle n in", fileName);
        }
        for (int k = 0; k < 3; ++k) {
            if (faceNormal[k + 1] < 0 || faceNormal[k + 1] >= normalCount) {
                return "Bad index in";
            }
            const D3DVECTOR& normal = normals[faceNormal[k + 1]];
            D3DVERTEX& vertex = vertices[face[k + 1]];
            vertex.nx = normal.x;
            vertex.ny = normal.y;
            vertex.nz = normal.z;
        }
    }
    copy->vertexCount = vertexCount;
    copy->vertices = std::move(vertices);
    copy->indexCount = indexCount;
    copy->indices = std::move(indices);
    return nullptr;
}

}  // namespace

int32_t CMeshObject::ParseXText(const char* fileName, D3DMATERIAL8* firstMaterial,
                                int32_t* materialFound) {
    if (materialFound != nullptr) {
        *materialFound = 0;
    }
    FreeCpuCopy(true);
    int32_t size = 0;
    const std::unique_ptr<uint8_t[]> file = READ_WHOLE_FILE(fileName, &size);
    if (file == nullptr || size <= 0) {
        return 0;
    }
    const XText text{reinterpret_cast<const char*>(file.get()), static_cast<size_t>(size)};
    CpuCopy copy;
    const char* problem = ReadMesh(text, fileName, &copy);
    if (problem != nullptr) {
        DEBUG_PRINT_PAIR(problem, fileName);
        return 0;
    }
    vertexCount = copy.vertexCount;
    vertices = copy.vertices.release();
    indexCount = copy.indexCount;
    indices = copy.indices.release();
    for (int32_t v = 0; v < vertexCount; ++v) {
        const float position[3] = {vertices[v].x, vertices[v].y, vertices[v].z};
        for (int axis = 0; axis < 3; ++axis) {
            boundsMin[axis] = std::min(boundsMin[axis], position[axis]);
            boundsMax[axis] = std::max(boundsMax[axis], position[axis]);
        }
    }
    D3DMATERIAL8 material{};
    if (firstMaterial != nullptr && ReadFirstMaterial(text, &material)) {
        *firstMaterial = material;
        if (materialFound != nullptr) {
            *materialFound = 1;
        }
    }
    return 1;
}
