// A reader for the text form of .x files: a tokenizer, then a recursive
// walk over data objects that keeps Frames, Meshes and their Materials and
// skips everything else. Commas and semicolons only separate values, so the
// different exporters' punctuation all reads the same.
#include "platform/d3dx/d3dx_xfile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/base/win_base.h"

namespace {

// Bounds the recursion through nested Frames, so a deeply nested file fails with a message and
// does not exhaust the stack.
constexpr int kMaxDepth = 64;
// The limit holds for all meshes of a file together, as they share one vertex list. The highest
// index in use is therefore 65534.
constexpr size_t kMaxVertices = 65535;  // the indices are 16-bit

// TOKEN_END also stands for a string or GUID that is never closed, so callers treat a cut-off
// token like the end of the text.
enum TokenKind {
    TOKEN_END,
    TOKEN_NAME,
    TOKEN_NUMBER,
    TOKEN_STRING,
    TOKEN_OPEN,
    TOKEN_CLOSE,
    TOKEN_GUID
};

// The text is a view into the reader's input and owns nothing. For a string it leaves out the
// quotes. A default token is an end token.
struct Token {
    TokenKind kind = TOKEN_END;
    std::string_view text;
};

// Row-vector layout: a point is multiplied from the left and the translation sits in row 3.
struct Matrix {
    float m[4][4];
};

const Matrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// With row vectors the result applies a first and b second. If a moves by 1 along x and b scales
// by 2, r.m[3][0] is 1 * 2 = 2, so the move is scaled too.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                        a.m[i][3] * b.m[3][j];
        }
    }
    return r;
}

// Holds the read position and the output shared by the parse methods. Each of them starts where
// the last token ended and, on success, leaves the position just after its object's closing brace.
// A false result means the failure has been reported and the whole parse must stop.
class XReader {
public:
    XReader(const char* text, size_t size, const char* name)
        : text_(text, size), name_(name != nullptr ? name : "(x file)") {}

    bool Run(PlatXMeshData* out);

private:
    bool Fail(const char* why);
    Token Next();
    Token Peek();
    bool Expect(TokenKind kind, const char* what);
    bool ReadFloat(float* out);
    bool ReadCount(size_t* out);
    bool SkipBody();
    bool OpenObject(std::string* objectName);
    bool ParseObject(const std::string& type, const Matrix& world, int depth);
    bool ParseFrame(const Matrix& parent, int depth);
    bool ParseMesh(const Matrix& world, int depth);
    bool ParseMaterial(PlatXMaterial* out);
    bool ParseMaterialList(size_t faceCount, std::vector<DWORD>* faceMaterials,
                           std::vector<PlatXMaterial>* materials, int depth);

    // A view of the caller's buffer, which must outlive the reader. Reads are bounded by its size,
    // so no terminator is needed.
    std::string_view text_;
    size_t at_ = 0;
    const char* name_;
    bool failed_ = false;
    PlatXMeshData* out_ = nullptr;
    // Materials defined as objects of their own, for later references by name. The transparent
    // comparison lets a token's text be looked up without building a string.
    std::map<std::string, PlatXMaterial, std::less<>> namedMaterials_;
};

// Logs only the first failure, which is the most precise one. Callers further out may fail again
// with a broader message, and it stays silent. Returning false lets them write "return Fail(...)".
bool XReader::Fail(const char* why) {
    if (!failed_) {
        const std::string line = std::string("D3DX: ") + name_ + ": " + why + "\n";
        OutputDebugString(line.c_str());
    }
    failed_ = true;
    return false;
}

// Skips separators and comments, then cuts one token. At the end of the text it returns an end
// token each time it is called, so loops can rely on seeing it.
Token XReader::Next() {
    Token t;
    for (;;) {
        while (at_ < text_.size() &&
               (std::strchr(" \t\r\n,;", text_[at_]) != nullptr || text_[at_] == '\0')) {
            ++at_;
        }
        if (at_ < text_.size() &&
            (text_[at_] == '#' ||
             (text_[at_] == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/'))) {
            while (at_ < text_.size() && text_[at_] != '\n') {
                ++at_;
            }
            // More blanks or another comment may follow this one, so skipping starts over.
            continue;
        }
        break;
    }
    if (at_ >= text_.size()) {
        return t;
    }
    const size_t start = at_;
    const char c = text_[at_];
    if (c == '{' || c == '}') {
        ++at_;
        t.kind = c == '{' ? TOKEN_OPEN : TOKEN_CLOSE;
    } else if (c == '<') {
        // An unclosed GUID uses up the rest of the text and comes back as an end token, which
        // makes the caller fail instead of reading on from inside it.
        const size_t close = text_.find('>', at_);
        at_ = close == std::string_view::npos ? text_.size() : close + 1;
        t.kind = close == std::string_view::npos ? TOKEN_END : TOKEN_GUID;
    } else if (c == '"') {
        const size_t close = text_.find('"', at_ + 1);
        if (close == std::string_view::npos) {
            at_ = text_.size();
            return t;
        }
        t.kind = TOKEN_STRING;
        t.text = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        return t;
    } else {
        // A word runs up to a separator, a brace, a quote or '<'. Comment signs do not end it, so
        // '#' or '//' starts a comment only where a new token would begin.
        while (at_ < text_.size() && std::strchr(" \t\r\n,;{}\"<", text_[at_]) == nullptr &&
               text_[at_] != '\0') {
            ++at_;
        }
        // Only the first character decides, so a name such as "2Box" comes out as a number. The
        // number readers check the full text themselves.
        const bool number = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
        t.kind = number ? TOKEN_NUMBER : TOKEN_NAME;
    }
    t.text = text_.substr(start, at_ - start);
    return t;
}

// Reads a token and puts the position back. The token stays usable, as its text points into the
// input and not at the position.
Token XReader::Peek() {
    const size_t saved = at_;
    const Token t = Next();
    at_ = saved;
    return t;
}

bool XReader::Expect(TokenKind kind, const char* what) {
    return Next().kind == kind || Fail(what);
}

bool XReader::ReadFloat(float* out) {
    const Token t = Next();
    if (t.kind != TOKEN_NUMBER) {
        return Fail(t.kind == TOKEN_END ? "the file ends inside a mesh" : "a number was expected");
    }
    std::string_view s = t.text;
    // std::from_chars does not accept a leading plus sign, though the tokenizer lets one through.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), *out);
    // The whole token must be used up, so "1.5x" fails. The finite test turns away "-inf" and
    // "-nan", which std::from_chars would parse without an error.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(*out)) {
        return Fail("a number is malformed or out of range");
    }
    return true;
}

// Reads a whole number. Parsing into an unsigned type and demanding that the whole token is used
// refuses "-1" and "3.5" alike.
bool XReader::ReadCount(size_t* out) {
    const Token t = Next();
    size_t value = 0;
    const auto [end, error] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
    if (t.kind != TOKEN_NUMBER || error != std::errc() || end != t.text.data() + t.text.size()) {
        return Fail(t.kind == TOKEN_END ? "the file ends inside a mesh" : "a count was expected");
    }
    // Every counted value takes at least one character, so a count beyond the
    // text left is a lie; refusing it keeps allocations to the file's size.
    if (value > text_.size() - at_) {
        return Fail("a count is larger than the file");
    }
    *out = value;
    return true;
}

// After the opening brace: skips to the matching closing one.
bool XReader::SkipBody() {
    // Counts open braces without recursion, so skipped objects may nest to whatever depth. For "a
    // { b } c }" the depth goes 1, 2, 1, 0. Braces inside strings and comments do not count,
    // because the tokenizer never returns them as brace tokens.
    int depth = 1;
    while (depth > 0) {
        const Token t = Next();
        if (t.kind == TOKEN_END) {
            return Fail("the file ends inside an object");
        }
        depth += t.kind == TOKEN_OPEN ? 1 : (t.kind == TOKEN_CLOSE ? -1 : 0);
    }
    return true;
}

// After the type name: the optional object name, the brace, the optional GUID.
bool XReader::OpenObject(std::string* objectName) {
    Token t = Next();
    // Object names that begin with a digit arrive as number tokens, so both kinds are taken as a
    // name.
    if (t.kind == TOKEN_NAME || t.kind == TOKEN_NUMBER) {
        if (objectName != nullptr) {
            *objectName = std::string(t.text);
        }
        t = Next();
    }
    if (t.kind != TOKEN_OPEN) {
        return Fail("'{' was expected after an object's type");
    }
    // The GUID is optional, so the next token is only looked at; taking it outright would swallow
    // the first value of an object that has none.
    if (Peek().kind == TOKEN_GUID) {
        Next();
    }
    return true;
}

bool XReader::Run(PlatXMeshData* out) {
    out_ = out;
    // The header is 16 characters, and the parts checked are the signature at 0 and the text
    // marker at 8. The size test comes first because substr throws when its start lies beyond the
    // end. Binary and compressed files carry another marker and stop here.
    if (text_.size() < 16 || text_.substr(0, 4) != "xof " || text_.substr(8, 4) != "txt ") {
        return Fail("not a text .x file");
    }
    at_ = 16;
    for (;;) {
        const Token t = Next();
        if (t.kind == TOKEN_END) {
            break;
        }
        if (t.kind != TOKEN_NAME) {
            return Fail("an object was expected");
        }
        // Top-level objects start from the identity, so a Mesh outside a Frame keeps its
        // coordinates.
        if (!ParseObject(std::string(t.text), kIdentity, 0)) {
            return false;
        }
    }
    // A file with only materials or empty frames parses cleanly but gives nothing to draw, and
    // counts as a failure.
    if (out->indices.empty()) {
        return Fail("the file holds no mesh with faces");
    }
    return true;
}

// Handles one object whose type name has already been read. Run calls it for the top level and
// ParseFrame for children, which is how a Mesh gets the transform of the Frames around it.
bool XReader::ParseObject(const std::string& type, const Matrix& world, int depth) {
    if (depth > kMaxDepth) {
        return Fail("objects are nested too deeply");
    }
    // A template must have a name, so it does not go through OpenObject, where the name is
    // optional. Its GUID lies inside the braces and is skipped with the rest of the body.
    if (type == "template") {
        return Expect(TOKEN_NAME, "a template needs a name") &&
               Expect(TOKEN_OPEN, "'{' expected") && SkipBody();
    }
    if (type == "Frame") {
        return ParseFrame(world, depth);
    }
    if (type == "Mesh") {
        return ParseMesh(world, depth);
    }
    if (type == "Material") {
        std::string objectName;
        PlatXMaterial material;
        if (!OpenObject(&objectName) || !ParseMaterial(&material)) {
            return false;
        }
        // A material without a name cannot be referenced, so it is dropped. A repeated name
        // replaces the earlier material for the references that follow.
        if (!objectName.empty()) {
            namedMaterials_[objectName] = material;
        }
        return true;
    }
    return OpenObject(nullptr) && SkipBody();
}

bool XReader::ParseFrame(const Matrix& parent, int depth) {
    if (!OpenObject(nullptr)) {
        return false;
    }
    // Until a FrameTransformMatrix is read, children are placed by the parent's transform alone.
    // The matrix affects only the objects that come after it in the Frame.
    Matrix world = parent;
    for (;;) {
        const Token t = Next();
        if (t.kind == TOKEN_CLOSE) {
            return true;
        }
        if (t.kind == TOKEN_OPEN) {  // a reference to an object by name
            if (!SkipBody()) {
                return false;
            }
            continue;
        }
        if (t.kind != TOKEN_NAME) {
            return Fail(t.kind == TOKEN_END ? "the file ends inside a Frame"
                                            : "an object was expected");
        }
        if (t.text == "FrameTransformMatrix") {
            Matrix local;
            if (!OpenObject(nullptr)) {
                return false;
            }
            // Sixteen numbers fill the matrix row by row: number 13 goes to row 3, column 1, which
            // is the y translation.
            for (int i = 0; i < 16; ++i) {
                if (!ReadFloat(&local.m[i / 4][i % 4])) {
                    return false;
                }
            }
            if (!Expect(TOKEN_CLOSE, "FrameTransformMatrix holds 16 numbers")) {
                return false;
            }
            // The Frame's own matrix applies first and the parent's after it. Building on parent
            // and not on world means a second matrix in the same Frame replaces the first instead
            // of adding to it.
            world = Multiply(local, parent);
        } else if (!ParseObject(std::string(t.text), world, depth + 1)) {
            return false;
        }
    }
}

// Reads from just after the opening brace through the closing one. The caller opens the object,
// since it may want the name.
bool XReader::ParseMaterial(PlatXMaterial* out) {
    D3DMATERIAL8& m = out->material;
    // The file gives no ambient colour, so Ambient keeps the zeros set here.
    std::memset(&m, 0, sizeof(m));
    // The pointers stand in the order the file stores the numbers: diffuse with alpha, power, then
    // specular and emissive without alpha. Changing the order would mix up the values without an
    // error.
    float* fields[] = {&m.Diffuse.r, &m.Diffuse.g, &m.Diffuse.b, &m.Diffuse.a, &m.Power,
                       &m.Specular.r, &m.Specular.g, &m.Specular.b, &m.Emissive.r, &m.Emissive.g,
                       &m.Emissive.b};
    for (float* f : fields) {
        if (!ReadFloat(f)) {
            return false;
        }
    }
    m.Specular.a = 1.0f;
    m.Emissive.a = 1.0f;
    for (;;) {
        const Token t = Next();
        if (t.kind == TOKEN_CLOSE) {
            return true;
        }
        if (t.kind != TOKEN_NAME) {
            return Fail("a Material holds 11 numbers, then objects");
        }
        if (t.text == "TextureFilename") {
            // If opening fails, the empty token has the wrong kind and leads to the failure below,
            // where the message already logged by OpenObject stands.
            const Token file = (OpenObject(nullptr) ? Next() : Token());
            if (file.kind != TOKEN_STRING ||
                !Expect(TOKEN_CLOSE, "TextureFilename holds one name")) {
                return Fail("TextureFilename holds one quoted name");
            }
            out->textureFile = std::string(file.text);
        } else if (!OpenObject(nullptr) || !SkipBody()) {
            return false;
        }
    }
}

// Reads which material each face uses, then the materials. On success faceMaterials has one entry
// per face, each below the size of materials, which ParseMesh relies on when it writes the
// attributes.
bool XReader::ParseMaterialList(size_t faceCount, std::vector<DWORD>* faceMaterials,
                                std::vector<PlatXMaterial>* materials, int depth) {
    size_t materialCount = 0;
    size_t indexCount = 0;
    if (!OpenObject(nullptr) || !ReadCount(&materialCount) || !ReadCount(&indexCount)) {
        return false;
    }
    // Fewer indices than faces are allowed, but a mesh with faces needs at least one, because the
    // filling below repeats the last entry and back() on an empty vector is undefined.
    if (indexCount > faceCount || (faceCount > 0 && indexCount == 0)) {
        return Fail("MeshMaterialList names more or fewer faces than the mesh has");
    }
    // The caller passes a vector already filled with zeros. Without clearing it, the indices would
    // be added after them.
    faceMaterials->clear();
    for (size_t i = 0; i < indexCount; ++i) {
        size_t index = 0;
        if (!ReadCount(&index)) {
            return false;
        }
        if (index >= materialCount) {
            return Fail("a face names a material beyond the list");
        }
        faceMaterials->push_back(static_cast<DWORD>(index));
    }
    // Faces beyond the list take its last material.
    while (faceMaterials->size() < faceCount) {
        // With 5 faces and the indices 0, 1, 2 the result is 0, 1, 2, 2, 2. A single index thus
        // covers the whole mesh.
        faceMaterials->push_back(faceMaterials->back());
    }
    materials->clear();
    for (;;) {
        const Token t = Next();
        if (t.kind == TOKEN_CLOSE) {
            break;
        }
        if (t.kind == TOKEN_OPEN) {
            const Token ref = Next();
            if (ref.kind != TOKEN_NAME || !Expect(TOKEN_CLOSE, "a reference is '{ Name }'")) {
                return Fail("a reference is '{ Name }'");
            }
            // Looked up at once, so the Material must come earlier in the file than the reference.
            // The entry is copied, and a later Material of the same name does not change it.
            const auto found = namedMaterials_.find(ref.text);
            if (found == namedMaterials_.end()) {
                return Fail("a material reference names no Material");
            }
            materials->push_back(found->second);
        } else if (t.kind == TOKEN_NAME && t.text == "Material") {
            std::string objectName;
            PlatXMaterial material;
            if (!OpenObject(&objectName) || !ParseMaterial(&material)) {
                return false;
            }
            materials->push_back(material);
        } else if (t.kind == TOKEN_NAME) {
            if (depth > kMaxDepth || !OpenObject(nullptr) || !SkipBody()) {
                return false;
            }
        } else {
            return Fail(t.kind == TOKEN_END ? "the file ends inside MeshMaterialList"
                                            : "MeshMaterialList holds materials");
        }
    }
    // The face indices were checked against the announced count, so the materials really read must
    // match it or an index could point past them.
    if (materials->size() != materialCount) {
        return Fail("MeshMaterialList holds a different number of materials than it counts");
    }
    return true;
}

// Works in two stages. First it gathers positions, faces and the optional child objects, which may
// come in any order; then it splits vertices by normal, transforms them and appends everything to
// the shared output. Nothing is added to the output until the whole Mesh has been read and
// checked.
bool XReader::ParseMesh(const Matrix& world, int depth) {
    if (!OpenObject(nullptr)) {
        return false;
    }
    size_t vertexCount = 0;
    if (!ReadCount(&vertexCount)) {
        return false;
    }
    std::vector<float> positions(vertexCount * 3);
    for (float& f : positions) {
        if (!ReadFloat(&f)) {
            return false;
        }
    }
    size_t faceCount = 0;
    if (!ReadCount(&faceCount)) {
        return false;
    }
    std::vector<std::vector<uint32_t>> faces(faceCount);
    for (std::vector<uint32_t>& face : faces) {
        size_t corners = 0;
        if (!ReadCount(&corners)) {
            return false;
        }
        // The triangle fan at the end needs three corners to make one triangle.
        if (corners < 3) {
            return Fail("a face has fewer than three corners");
        }
        face.resize(corners);
        for (uint32_t& index : face) {
            size_t value = 0;
            if (!ReadCount(&value)) {
                return false;
            }
            // Checked once here, so the later steps can index positions and coordinates by corner
            // without testing again.
            if (value >= vertexCount) {
                return Fail("a face names a vertex beyond the mesh");
            }
            index = static_cast<uint32_t>(value);
        }
    }

    bool haveNormals = false;
    bool haveCoords = false;
    std::vector<float> normals;
    std::vector<std::vector<uint32_t>> faceNormals;
    std::vector<float> coords;
    std::vector<DWORD> faceMaterials(faceCount, 0);
    std::vector<PlatXMaterial> materials;
    for (;;) {
        const Token t = Next();
        if (t.kind == TOKEN_CLOSE) {
            break;
        }
        // A reference by name inside a Mesh is skipped, so objects it points to add nothing to the
        // mesh.
        if (t.kind == TOKEN_OPEN) {
            if (!SkipBody()) {
                return false;
            }
            continue;
        }
        if (t.kind != TOKEN_NAME) {
            return Fail(t.kind == TOKEN_END ? "the file ends inside a Mesh"
                                            : "a Mesh holds more numbers than it counts");
        }
        if (t.text == "MeshNormals") {
            size_t normalCount = 0;
            size_t faceNormalCount = 0;
            if (!OpenObject(nullptr) || !ReadCount(&normalCount)) {
                return false;
            }
            // Assigning replaces the contents, so a second MeshNormals overrides the first and
            // does not extend it.
            normals.assign(normalCount * 3, 0.0f);
            for (float& f : normals) {
                if (!ReadFloat(&f)) {
                    return false;
                }
            }
            if (!ReadCount(&faceNormalCount)) {
                return false;
            }
            if (faceNormalCount != faceCount) {
                return Fail("MeshNormals has a different number of faces than the Mesh");
            }
            faceNormals.assign(faceCount, {});
            for (size_t f = 0; f < faceCount; ++f) {
                size_t corners = 0;
                if (!ReadCount(&corners)) {
                    return false;
                }
                // The normals are matched to the mesh corner by corner, so both faces need the
                // same number of corners for the shared index k to be valid in each.
                if (corners != faces[f].size()) {
                    return Fail("a face of MeshNormals has a different number of corners");
                }
                for (size_t k = 0; k < corners; ++k) {
                    size_t value = 0;
                    if (!ReadCount(&value)) {
                        return false;
                    }
                    if (value >= normalCount) {
                        return Fail("a face names a normal beyond MeshNormals");
                    }
                    faceNormals[f].push_back(static_cast<uint32_t>(value));
                }
            }
            if (!Expect(TOKEN_CLOSE, "MeshNormals holds more numbers than it counts")) {
                return false;
            }
            haveNormals = true;
        } else if (t.text == "MeshTextureCoords") {
            size_t coordCount = 0;
            if (!OpenObject(nullptr) || !ReadCount(&coordCount)) {
                return false;
            }
            // Texture coordinates belong to positions, not to corners, so the counts must agree. A
            // vertex split for its normal takes the coordinates of its source position.
            if (coordCount != vertexCount) {
                return Fail("MeshTextureCoords has a different number of vertices than the Mesh");
            }
            coords.assign(coordCount * 2, 0.0f);
            for (float& f : coords) {
                if (!ReadFloat(&f)) {
                    return false;
                }
            }
            if (!Expect(TOKEN_CLOSE, "MeshTextureCoords holds more numbers than it counts")) {
                return false;
            }
            haveCoords = true;
        } else if (t.text == "MeshMaterialList") {
            if (!ParseMaterialList(faceCount, &faceMaterials, &materials, depth + 1)) {
                return false;
            }
        } else if (!OpenObject(nullptr) || !SkipBody()) {
            return false;
        }
    }

    // One vertex per distinct (position, normal) corner; a position keeps its
    // own number for the first normal it meets.
    PlatXMeshData& out = *out_;
    // Number of vertices already written by earlier meshes, and the offset added to this mesh's
    // indices.
    const size_t base = out.positions.size() / 3;
    // UINT32_MAX marks a position that no face has given a normal yet.
    std::vector<uint32_t> firstNormal(vertexCount, UINT32_MAX);
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> split;
    std::vector<uint32_t> sourceOf(vertexCount);
    std::vector<uint32_t> normalOf(vertexCount, 0);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        sourceOf[v] = v;
    }
    // The split numbers go into a copy because the loop still reads the original position numbers
    // from faces.
    std::vector<std::vector<uint32_t>> corners = faces;
    if (haveNormals) {
        for (size_t f = 0; f < faceCount; ++f) {
            for (size_t k = 0; k < faces[f].size(); ++k) {
                const uint32_t p = faces[f][k];
                const uint32_t n = faceNormals[f][k];
                if (firstNormal[p] == UINT32_MAX) {
                    firstNormal[p] = n;
                    normalOf[p] = n;
                } else if (firstNormal[p] != n) {
                    // A new vertex takes the next free number, and emplace keeps the old one if
                    // the pair is known. With 4 positions, say position 2 meets normals 0, 5, 0,
                    // 5: the first and third corners stay at 2, the second creates vertex 4, and
                    // the fourth finds vertex 4 again. Normals are compared by index, not by
                    // value.
                    auto [it, added] = split.emplace(std::make_pair(p, n),
                                                     static_cast<uint32_t>(sourceOf.size()));
                    if (added) {
                        sourceOf.push_back(p);
                        normalOf.push_back(n);
                    }
                    corners[f][k] = it->second;
                }
            }
        }
    }
    // Tested after splitting, which can add vertices, and before the casts to 16 bits below, which
    // would otherwise wrap without notice.
    if (base + sourceOf.size() > kMaxVertices) {
        return Fail("the mesh has more vertices than 16-bit indices reach");
    }
    for (size_t v = 0; v < sourceOf.size(); ++v) {
        const uint32_t p = sourceOf[v];
        const float x = positions[p * 3], y = positions[p * 3 + 1], z = positions[p * 3 + 2];
        // A position takes row 3, the translation, along with the rotation and scale. A normal is
        // a direction, so the loop further down leaves that row out.
        for (int c = 0; c < 3; ++c) {
            out.positions.push_back(x * world.m[0][c] + y * world.m[1][c] + z * world.m[2][c] +
                                    world.m[3][c]);
        }
        float n[3] = {0, 0, 0};
        // Split vertices have a normal by construction, but an original position has one only if a
        // face uses it. Unused positions, and meshes without normals, get a zero normal, so the
        // three output arrays stay in step.
        if (haveNormals && (v >= vertexCount || firstNormal[p] != UINT32_MAX)) {
            const float* src = &normals[normalOf[v] * 3];
            float length = 0;
            for (int c = 0; c < 3; ++c) {
                n[c] = src[0] * world.m[0][c] + src[1] * world.m[1][c] + src[2] * world.m[2][c];
                length += n[c] * n[c];
            }
            // Frames may scale; normals stay unit length.
            if (length > 0 && std::fabs(length - 1.0f) > 1e-6f) {
                const float inv = 1.0f / std::sqrt(length);
                for (float& c : n) {
                    c *= inv;
                }
            }
        }
        out.normals.insert(out.normals.end(), n, n + 3);
        out.texCoords.push_back(haveCoords ? coords[p * 2] : 0.0f);
        out.texCoords.push_back(haveCoords ? coords[p * 2 + 1] : 0.0f);
    }
    // Material numbers in the file start at 0 for each mesh, so they are shifted past those of
    // earlier meshes. After a mesh with 2 materials, index 1 becomes attribute 3. The size must be
    // read before this mesh's own materials are appended below.
    const DWORD materialBase = static_cast<DWORD>(out.materials.size());
    for (size_t f = 0; f < faceCount; ++f) {
        // Splits each face into a fan around its first corner: a, b, c, d gives a b c and a c d. A
        // face with n corners makes n - 2 triangles, each with three indices and one attribute.
        // This is right for convex faces.
        for (size_t k = 1; k + 1 < corners[f].size(); ++k) {
            out.indices.push_back(static_cast<uint16_t>(base + corners[f][0]));
            out.indices.push_back(static_cast<uint16_t>(base + corners[f][k]));
            out.indices.push_back(static_cast<uint16_t>(base + corners[f][k + 1]));
            out.attributes.push_back(materialBase + faceMaterials[f]);
        }
    }
    out.materials.insert(out.materials.end(), materials.begin(), materials.end());
    return true;
}

}  // namespace

bool PlatParseXText(const char* text, size_t size, const char* name, PlatXMeshData* out) {
    // Parsing fills a local object that is moved out only on success, so a failed parse leaves the
    // caller's data as it was.
    PlatXMeshData data;
    XReader reader(text, size, name);
    if (!reader.Run(&data)) {
        return false;
    }
    *out = std::move(data);
    return true;
}
