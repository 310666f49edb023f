// The text .x writer: a fixed layout of one unnamed Mesh with one white
// material for every face, its normals and its texture coordinates.
#include "lot/x_text_writer.h"

#include <cstdarg>
#include <cstdio>

#include "core/debug_output.h"
#include "platform/base/files.h"

namespace {

// The Mesh brace opened here stays open until the end of FORMAT_X_TEXT, so each later section is
// nested inside the mesh.
constexpr char HEADER[] = "xof 0302txt 0032\r\nHeader {\r\n 1;\r\n 0;\r\n 1;\r\n}\r\nMesh {\r\n";
// Every face uses material 0: white with alpha 1, power 6, grey specular and
// a faint grey emissive, no texture file.
constexpr char MATERIAL[] =
    " 0;;\r\nMaterial {\r\n 1.000000;1.000000;1.000000;1.000000;;\r\n6.000000;\r\n"
    " 0.500000;0.500000;0.500000;;\r\n 0.023529;0.023529;0.023529;;\r\n }\r\n}\r\n \r\n";

// The attribute has the compiler check each call's arguments against its format, counting text as
// parameter 1.
void Append(std::string* text, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Append(std::string* text, const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length < 0) {
        return;
    }
    // The returned length leaves out the terminator, so 255 characters still fit in line, while
    // 256 would have lost the last one.
    if (static_cast<size_t>(length) < sizeof(line)) {
        text->append(line, static_cast<size_t>(length));
        return;
    }
    // Only a float of enormous size makes a longer line.
    std::string longer(static_cast<size_t>(length) + 1, '\0');
    // The first vsnprintf used up the argument list, so it has to be started again before the
    // second pass.
    va_start(args, format);
    std::vsnprintf(longer.data(), longer.size(), format, args);
    va_end(args);
    text->append(longer.data(), static_cast<size_t>(length));
}

// Writes the count and then one line per vertex, taking either normals or positions. The last line
// ends in ";;" instead of ";,", which closes the list: three vectors end in ";,", ";," and ";;".
void AppendVectors(std::string* text, int32_t count, const D3DVERTEX* vertices, bool normals) {
    Append(text, " %d;\r\n", count);
    for (int32_t v = 0; v < count; ++v) {
        const D3DVERTEX& vertex = vertices[v];
        const double a = normals ? vertex.nx : vertex.x;
        const double b = normals ? vertex.ny : vertex.y;
        const double c = normals ? vertex.nz : vertex.z;
        Append(text, v + 1 < count ? "%f;%f;%f;,\r\n" : "%f;%f;%f;;\r\n \r\n", a, b, c);
    }
}

// Face f takes indices 3f to 3f + 2, so face 2 reads entries 6, 7 and 8. The indices are not
// checked here; FORMAT_X_TEXT has done so beforehand.
void AppendFaces(std::string* text, int32_t faceCount, const uint16_t* indices) {
    Append(text, " %d;\r\n", faceCount);
    for (int32_t f = 0; f < faceCount; ++f) {
        const uint16_t* face = indices + 3 * f;
        Append(text, f + 1 < faceCount ? "3;%d,%d,%d;,\r\n" : "3;%d,%d,%d;;\r\n", face[0], face[1],
               face[2]);
    }
}

}  // namespace

std::string FORMAT_X_TEXT(int32_t vertexCount, const D3DVERTEX* vertices, int32_t indexCount,
                          const uint16_t* indices) {
    // Integer division drops an incomplete last triangle: 7 indices give 2 faces, and the seventh
    // is neither checked nor written.
    const int32_t faceCount = indexCount / 3;
    if (vertexCount < 1 || vertices == nullptr || faceCount < 1 || indices == nullptr) {
        return std::string();
    }
    // All indices are checked before any text is built, so a bad one gives an empty result and not
    // half a mesh. With 3 vertices, index 3 is already refused.
    for (int32_t i = 0; i < faceCount * 3; ++i) {
        if (indices[i] >= vertexCount) {
            return std::string();
        }
    }
    std::string text = HEADER;
    AppendVectors(&text, vertexCount, vertices, false);
    AppendFaces(&text, faceCount, indices);

    text += "MeshMaterialList {\r\n 1;\r\n";
    Append(&text, " %d;\r\n", faceCount);
    // Starts at 1 because MATERIAL itself begins with the last face's entry, the one ending in
    // ";;". Three faces give two lines here and the third from MATERIAL.
    for (int32_t f = 1; f < faceCount; ++f) {
        text += " 0,\r\n";
    }
    text += MATERIAL;

    text += "MeshNormals {\r\n";
    AppendVectors(&text, vertexCount, vertices, true);
    // The same indices serve the normals, since each vertex carries its own normal at the same
    // position in the array.
    AppendFaces(&text, faceCount, indices);
    text += "}\r\n";

    text += "MeshTextureCoords {\r\n";
    Append(&text, " %d;\r\n", vertexCount);
    for (int32_t v = 0; v < vertexCount; ++v) {
        Append(&text, v + 1 < vertexCount ? "%f;%f;,\r\n" : "%f;%f;;\r\n",
               static_cast<double>(vertices[v].tu), static_cast<double>(vertices[v].tv));
    }
    // The first brace closes the texture coordinates, the second the Mesh opened in HEADER.
    text += "}\r\n}\r\n";
    return text;
}

int32_t WRITE_X_TEXT_FILE(const char* fileName, int32_t vertexCount, const D3DVERTEX* vertices,
                          int32_t indexCount, const uint16_t* indices) {
    if (fileName == nullptr) {
        return 0;
    }
    const std::string text = FORMAT_X_TEXT(vertexCount, vertices, indexCount, indices);
    // Empty text can only mean a refused mesh, as an accepted one has at least the header.
    if (text.empty()) {
        DEBUG_PRINT_PAIR("Text .x writer: no vertex, no face or an index past the vertices in", fileName);
        return 0;
    }
    if (!PlatWriteFileAtomic(fileName, text.data(), text.size())) {
        DEBUG_PRINT_PAIR("Text .x writer: cannot create", fileName);
        return 0;
    }
    return 1;
}
