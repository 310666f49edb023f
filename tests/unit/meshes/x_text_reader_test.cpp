// The game's text .x reader: the CPU copy of a mesh in its three dialects,
// and clean failures on damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/mesh_object.h"
#include "platform/base/win_base.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// The four-vertex, two-face square of the plain dialect, with one normal per
// vertex and texture coordinates.
const char* const PLAIN_SQUARE =
    "xof 0302txt 0032\n"
    "Header {\n 1;\n 0;\n 1;\n}\n"
    "Mesh {\n"
    " 4;\n"
    "0.000000;0.000000;0.000000;,\n"
    "2.000000;0.000000;0.000000;,\n"
    "2.000000;3.000000;0.000000;,\n"
    "0.000000;3.000000;-1.500000;;\n"
    " 2;\n"
    "3;0,1,2;,\n"
    "3;0,2,3;;\n"
    "MeshNormals {\n"
    " 4;\n"
    "1.000000;0.000000;0.000000;,\n"
    "0.000000;1.000000;0.000000;,\n"
    "0.000000;0.000000;1.000000;,\n"
    "0.000000;-1.000000;0.000000;;\n"
    " 2;\n"
    "3;0,1,2;,\n"
    "3;3,2,1;;\n"
    "}\n"
    "MeshTextureCoords {\n"
    " 4;\n"
    "0.000000;1.000000;,\n"
    "1.000000;1.000000;,\n"
    "1.000000;0.000000;,\n"
    "0.000000;0.000000;;\n"
    "}\n"
    "}\n";

class XTextReaderTest : public ::testing::Test {
protected:
    // Binary mode keeps the bytes as given. In text mode Windows would write each \n as CR LF,
    // turn the \r\n of the LWS2X text into CR CR LF and shift the data away from its fixed
    // offsets. The stream's destructor closes the file, so it is complete before the parse opens
    // it.
    static void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(name, std::ios::binary);
        out << bytes;
    }

    // Writes the text and reads it into mesh_.
    int32_t Read(const std::string& text, const char* name = "mesh.x") {
        WriteFile(name, text);
        // Debug lines of an earlier read are dropped, so text() afterwards holds only what this
        // parse wrote. The mesh isn't reset here: emptying or replacing its old contents is left
        // to ParseXText.
        debug_.clear();
        return mesh_.ParseXText(name, &material_, &materialFound_);
    }

    void ExpectEmpty() const {
        EXPECT_EQ(mesh_.vertexCount, 0);
        EXPECT_EQ(mesh_.vertices, nullptr);
        EXPECT_EQ(mesh_.indexCount, 0);
        EXPECT_EQ(mesh_.indices, nullptr);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(mesh_.boundsMin[axis], 0.0f);
            EXPECT_EQ(mesh_.boundsMax[axis], 0.0f);
        }
    }

    TempFolder folder_{"x_text_reader"};
    DebugCapture debug_;
    CMeshObject mesh_{"CD3DFile_Mesh"};
    D3DMATERIAL8 material_{};
    // Starts at -1, a value neither outcome gives, so a 0 or 1 seen after the first read was
    // stored by the parser.
    int32_t materialFound_ = -1;
};

TEST_F(XTextReaderTest, PlainSquareGivesItsVerticesFacesNormalsAndCoordinates) {
    ASSERT_EQ(Read(PLAIN_SQUARE), 1);
    EXPECT_EQ(debug_.text(), "");
    ASSERT_EQ(mesh_.vertexCount, 4);
    ASSERT_EQ(mesh_.indexCount, 6);
    const std::vector<uint16_t> indices(mesh_.indices, mesh_.indices + 6);
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    const D3DVERTEX& v3 = mesh_.vertices[3];
    EXPECT_EQ(v3.x, 0.0f);
    EXPECT_EQ(v3.y, 3.0f);
    EXPECT_EQ(v3.z, -1.5f);
    EXPECT_EQ(mesh_.vertices[1].tu, 1.0f);
    EXPECT_EQ(mesh_.vertices[1].tv, 1.0f);
    // Face 1 names vertices 0, 2, 3 with normals 3, 2, 1: the later face wins.
    EXPECT_EQ(mesh_.vertices[0].ny, -1.0f);
    // Vertex 1 is only in face 0 and keeps normal 1, (0, 1, 0). Vertex 2 is given normal 2 by both
    // faces. Vertex 3 is the last corner of face 1, whose last normal index is 1, so it gets (0,
    // 1, 0) and not normal 3.
    EXPECT_EQ(mesh_.vertices[1].ny, 1.0f);
    EXPECT_EQ(mesh_.vertices[2].nz, 1.0f);
    EXPECT_EQ(mesh_.vertices[3].ny, 1.0f);
    EXPECT_EQ(mesh_.boundsMin[2], -1.5f);
    EXPECT_EQ(mesh_.boundsMax[0], 2.0f);
    EXPECT_EQ(mesh_.boundsMax[1], 3.0f);
    EXPECT_EQ(mesh_.boundsMax[2], 0.0f);
    EXPECT_EQ(materialFound_, 0);
}

// All four vertices are moved to x >= 1, y >= 2 and z >= 3, so a box around them alone would start
// at (1, 2, 3). The expected minimum is 0 on each axis: the origin is part of the box, and only
// the maximum (4, 5, 6) comes from the vertices.
TEST_F(XTextReaderTest, BoundsAlwaysHoldTheOrigin) {
    std::string text = PLAIN_SQUARE;
    const std::string from = "0.000000;0.000000;0.000000;,\n2.000000;0.000000;0.000000;,\n"
                             "2.000000;3.000000;0.000000;,\n0.000000;3.000000;-1.500000;;";
    text.replace(text.find(from), from.size(),
                 "1.0;2.0;3.0;,\n4.0;2.0;3.0;,\n4.0;5.0;3.0;,\n1.0;5.0;6.0;;");
    ASSERT_EQ(Read(text), 1);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(mesh_.boundsMin[axis], 0.0f) << axis;
    }
    EXPECT_EQ(mesh_.boundsMax[0], 4.0f);
    EXPECT_EQ(mesh_.boundsMax[1], 5.0f);
    EXPECT_EQ(mesh_.boundsMax[2], 6.0f);
}

TEST_F(XTextReaderTest, VertexNamedByNoFaceKeepsTheDefaultNormal) {
    std::string text = PLAIN_SQUARE;
    // The second face becomes a copy of the first, leaving vertex 3 in no face. Its normal must
    // then be the default (0, 0, -1), although the normal list still has four entries: normals
    // reach vertices through face corners, not by matching positions in the two lists.
    text.replace(text.find("3;0,2,3;;"), 9, "3;0,1,2;;");
    ASSERT_EQ(Read(text), 1);
    EXPECT_EQ(mesh_.vertices[3].nx, 0.0f);
    EXPECT_EQ(mesh_.vertices[3].ny, 0.0f);
    EXPECT_EQ(mesh_.vertices[3].nz, -1.0f);
}

// The LWS2X exporter's fixed layout: data 4 characters after the count's
// ";", coordinates 28 characters after their marker, two Header objects.
std::string Lws2xSquare(size_t markerOffset, bool secondHeader) {
    std::string text = "xof 0302txt 0032\n";
    // The xof line is 17 characters long, so an offset of 20 adds 3 spaces. An offset below 17
    // would wrap the unsigned subtraction and make the string constructor throw.
    text += std::string(markerOffset - text.size(), ' ');
    text += "LWS2X\ntemplate Header {\n <3D82AB43-62DA-11cf-AB39-0020AF71E433>\n}\n";
    // The template line already contains the word Header once. The object added here is the second
    // occurrence, so leaving it out makes a file with one Header.
    if (secondHeader) {
        text += "Header {\n 1;\n 0;\n 1;\n}\n";
    }
    // The \r is needed for the fixed distance: counted from the ";" of the vertex count, \r, \n
    // and one space come first, and the first digit stands at 4. With a bare \n the reader would
    // start one character late, at the "." of 0.0.
    text +=
        "Mesh lw {\n"
        "   4;\r\n"
        " 0.0;0.0;0.0;,\n1.0;0.0;0.0;,\n1.0;1.0;0.0;,\n0.0;1.0;0.0;;\n"
        "   2;\r\n"
        " 3;0,1,2;,\n3;0,2,3;;\n"
        "MeshNormals {\n 1;\n0.0;0.0;-1.0;;\n 2;\n3;0,0,0;,\n3;0,0,0;;\n}\n"
        // 28 characters from the marker's start reach the first pair.
        "MeshTextureCoords {\n    4;\n  "
        "0.25;0.5;,\n1.0;1.0;,\n1.0;0.0;,\n0.0;0.0;;\n}\n}\n";
    return text;
}

TEST_F(XTextReaderTest, Lws2xLayoutIsRead) {
    ASSERT_EQ(Read(Lws2xSquare(20, true)), 1);
    EXPECT_EQ(debug_.text(), "");
    ASSERT_EQ(mesh_.vertexCount, 4);
    ASSERT_EQ(mesh_.indexCount, 6);
    EXPECT_EQ(mesh_.indices[5], 3);
    EXPECT_EQ(mesh_.vertices[0].tu, 0.25f);
    EXPECT_EQ(mesh_.vertices[0].tv, 0.5f);
    EXPECT_EQ(mesh_.vertices[2].y, 1.0f);
}

TEST_F(XTextReaderTest, PolyTransLayoutIsRead) {
    const std::string text =
        "xof 0302txt 0032\n// exported by PolyTrans\n"
        "template Header {\n <3D82AB43-62DA-11cf-AB39-0020AF71E433>\n}\n"
        "Header {\n 1;\n 0;\n 1;\n}\n"
        "Mesh pt {\n"
        " 3; // vertices\n"
        "0.0;0.0;0.0;,\n1.0;0.0;0.0;,\n1.0;2.0;0.0;;\n"
        " 1; // faces\n"
        "3;2,1,0;;\n"
        "MeshNormals {\n"
        " 1; // normals\n"
        "0.0;1.0;0.0;;\n"
        " 1; // face normals\n"
        "3;0,0,0;;\n}\n"
        "MeshTextureCoords {\n"
        " 3; // texture coords\n"
        "0.5;0.75;,\n1.0;1.0;,\n1.0;0.0;;\n}\n}\n";
    // Each count is followed by a // remark, so the values start on the line below it. One normal
    // serves all three corners, and the face runs 2, 1, 0 so that a changed corner order would be
    // noticed.
    ASSERT_EQ(Read(text), 1);
    EXPECT_EQ(debug_.text(), "");
    ASSERT_EQ(mesh_.vertexCount, 3);
    ASSERT_EQ(mesh_.indexCount, 3);
    EXPECT_EQ(mesh_.indices[0], 2);
    EXPECT_EQ(mesh_.vertices[2].y, 2.0f);
    EXPECT_EQ(mesh_.vertices[0].tu, 0.5f);
    EXPECT_EQ(mesh_.vertices[0].tv, 0.75f);
    EXPECT_EQ(mesh_.vertices[1].ny, 1.0f);
}

// Dialect choice: a marked file needs its second Header, so a file with one
// Header reads only when it is taken as plain.
struct DialectCase {
    const char* what;
    std::string text;
    int32_t result;
    const char* message;
};

TEST_F(XTextReaderTest, DialectMarkers) {
    // 17 is the length of the xof line with its newline, so the remark becomes the second line of
    // the file.
    const std::string plainWithPolyTrans =
        std::string(PLAIN_SQUARE).insert(17, "// PolyTrans\n");
    std::string noHeader = Lws2xSquare(20, false);
    noHeader.replace(noHeader.find("Header"), 6, "Headxr");
    // Offsets 50 and 51 stand on both sides of the limit: a marker starting at 50 still counts,
    // one starting at 51 doesn't. The text is otherwise the same and has one Header, so the first
    // fails for want of a second and the other reads as plain.
    const DialectCase cases[] = {
        {"LWS2X at offset 50", Lws2xSquare(50, false), 0, "Failed to find 2nd Header in mesh.x\n"},
        {"LWS2X at offset 51 is plain", Lws2xSquare(51, false), 1, ""},
        {"LWS2X without any Header", noHeader, 0, "Failed to find Header in mesh.x\n"},
        {"PolyTrans anywhere", plainWithPolyTrans, 0, "Failed to find 2nd Header in mesh.x\n"},
        {"plain", PLAIN_SQUARE, 1, ""},
    };
    for (const DialectCase& c : cases) {
        EXPECT_EQ(Read(c.text), c.result) << c.what;
        EXPECT_EQ(debug_.text(), c.message) << c.what;
    }
}

TEST_F(XTextReaderTest, QuadFaceWarnsAndKeepsOneTriangle) {
    std::string text = PLAIN_SQUARE;
    // The 23 characters are the face count and both faces. In their place comes one face with four
    // corners, of which the first three, 0, 1 and 2, are kept and corner 3 is dropped. That is a
    // warning, not a failure, so the result is still 1.
    text.replace(text.find(" 2;\n3;0,1,2;,\n3;0,2,3;;"), 23, " 1;\n4;0,1,2,3;;");
    ASSERT_EQ(Read(text), 1);
    EXPECT_EQ(debug_.text(), "Warning: non triangle in mesh.x\n");
    ASSERT_EQ(mesh_.indexCount, 3);
    EXPECT_EQ(mesh_.indices[0], 0);
    EXPECT_EQ(mesh_.indices[1], 1);
    EXPECT_EQ(mesh_.indices[2], 2);
}

TEST_F(XTextReaderTest, QuadFaceNormalWarns) {
    std::string text = PLAIN_SQUARE;
    text.replace(text.find(" 2;\n3;0,1,2;,\n3;3,2,1;;"), 23, " 2;\n4;0,1,2,3;,\n3;3,2,1;;");
    ASSERT_EQ(Read(text), 1);
    EXPECT_NE(debug_.text().find("Warning: non triangle n in mesh.x\n"), std::string::npos);
}

// Every damaged file fails with its line and leaves an empty copy, even after
// an earlier good read.
struct FailureCase {
    const char* what;
    // The first occurrence is replaced, so the text has to be long enough to pick its spot: "
    // 4;\n1.000000" can only be the normal count, since the other two lists of four begin with
    // 0.000000.
    const char* from;  // replaced in the square's text
    const char* to;  // null: the file ends where `from` starts
    const char* message;
};

TEST_F(XTextReaderTest, DamagedFilesFailCleanly) {
    const std::string square = PLAIN_SQUARE;
    // The square has four vertices and four normals, so 4 is the first index out of range and 3
    // the last good one. A file cut inside the vertices has neither MeshNormals nor
    // MeshTextureCoords; the message expected there names Coords, which fixes the order: the
    // coordinate marker is looked for before the normals and before the vertex values are read.
    const FailureCase cases[] = {
        {"no MeshNormals", "MeshNormals {", "MeshNormalz {", "Failed to find normals in"},
        {"no Mesh", "Mesh {", "Mesx {", "Failed to find Mesh in"},
        {"no texture coordinates", "MeshTextureCoords", "MeshTextureCoordz",
         "Failed to find Coords in"},
        {"vertex index past the vertices", "3;0,2,3;;", "3;0,2,4;;", "Bad index in"},
        {"negative vertex index", "3;0,1,2;,", "3;-1,1,2;,", "Bad index in"},
        {"normal index past the normals", "3;3,2,1;;", "3;3,2,4;;", "Bad index in"},
        {"more vertices than the file can hold", " 4;\n0.000000", " 400;\n0.000000",
         "Bad count in"},
        {"more faces than the file can hold", " 2;\n3;0,1,2;,\n3;0,2", " 90;\n3;0,1,2;,\n3;0,2",
         "Bad count in"},
        {"negative normal count", " 4;\n1.000000", " -4;\n1.000000", "Bad count in"},
        {"over-long number", "2.000000;0.000000;0.000000;,",
         "2.00000000000000000000000000000000000000000000000000000000000000000000;0;0;,",
         "Bad number in"},
        {"truncated in the vertices", "3.000000;-1.5", nullptr, "Failed to find Coords in"},
        {"truncated in the texture coordinates", "0.000000;0.000000;;\n}\n}\n", "0.000000;0.0",
         "Truncated mesh data in"},
        {"no terminator after the last value", "0.000000;0.000000;;\n}\n}\n",
         "0.000000;0.000000", "Truncated mesh data in"},
    };
    for (const FailureCase& c : cases) {
        // A good read before each row puts real arrays into mesh_, so ExpectEmpty shows that the
        // failure cleared them. It also shows that the previous row's failure left the object
        // usable.
        ASSERT_EQ(Read(square), 1);
        std::string text = square;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        if (c.to == nullptr) {
            text.resize(at);
        } else {
            text.replace(at, std::strlen(c.from), c.to);
        }
        EXPECT_EQ(Read(text), 0) << c.what;
        EXPECT_EQ(debug_.text(), std::string(c.message) + " mesh.x\n") << c.what;
        ExpectEmpty();
        EXPECT_EQ(materialFound_, 0) << c.what;
    }
}

// A plain mesh of `count` vertices and one face naming the first two and the
// vertex `last`.
std::string ManyVertices(int32_t count, int32_t last) {
    std::string text = "xof 0302txt 0032\nMesh {\n " + std::to_string(count) + ";\n";
    for (int32_t v = 0; v < count; ++v) {
        // The last vertex is the only one away from the origin, so a maximum z of 3 proves that
        // the reader got to the end of the list. Separators follow the format: ";," between
        // entries and ";;" after the last.
        text += v + 1 < count ? "0;0;0;,\n" : "1;2;3;;\n";
    }
    text += " 1;\n3;0,1," + std::to_string(last) + ";;\n";
    text += "MeshNormals {\n 1;\n0;0;-1;;\n 1;\n3;0,0,0;;\n}\nMeshTextureCoords {\n " +
            std::to_string(count) + ";\n";
    for (int32_t v = 0; v < count; ++v) {
        text += v + 1 < count ? "0;0;,\n" : "0;0;;\n";
    }
    return text + "}\n}\n";
}

// Indices are 16 bits: 65,536 vertices can all be named, one more cannot (its
// index 65,536 would be stored as 0).
TEST_F(XTextReaderTest, VertexCountIsHeldToWhatSixteenBitIndicesReach) {
    ASSERT_EQ(Read(ManyVertices(65536, 65535)), 1) << debug_.text();
    EXPECT_EQ(mesh_.vertexCount, 65536);
    ASSERT_EQ(mesh_.indexCount, 3);
    EXPECT_EQ(mesh_.indices[2], 65535);
    EXPECT_EQ(mesh_.boundsMax[2], 3.0f);

    // Here the index 65,536 is within the count of 65,537, so checking indices against the count
    // would let it through. The message expected is therefore the one for the count.
    EXPECT_EQ(Read(ManyVertices(65537, 65536)), 0);
    EXPECT_EQ(debug_.text(), "Bad count in mesh.x\n");
    ExpectEmpty();
}

TEST_F(XTextReaderTest, UnreadableFileFailsSilentlyWithAnEmptyCopy) {
    ASSERT_EQ(Read(PLAIN_SQUARE), 1);
    // ParseXText is called directly below, without Read, so the clear has to be done by hand. The
    // good read above gives ExpectEmpty its meaning: a missing file must also drop the old mesh.
    debug_.clear();
    EXPECT_EQ(mesh_.ParseXText("missing.x", &material_, &materialFound_), 0);
    EXPECT_EQ(debug_.text(), "");
    ExpectEmpty();
    EXPECT_EQ(Read(""), 0);
    ExpectEmpty();
}

// The land baker's file layout, written here with the baker's exact strings.
std::string WriterFile(const std::vector<D3DVERTEX>& vertices, const std::vector<uint16_t>& indices) {
    std::string out;
    char line[256];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    const int v = static_cast<int>(vertices.size());
    const int f = static_cast<int>(indices.size() / 3);
    out += "xof 0302txt 0032\nHeader {\n 1;\n 0;\n 1;\n}\nMesh {\n";
    auto vectors = [&](auto pick) {
        add(" %d;\n", v);
        for (int i = 0; i < v; ++i) {
            const D3DVECTOR p = pick(vertices[i]);
            add(i + 1 < v ? "%f;%f;%f;,\n" : "%f;%f;%f;;\n \n", p.x, p.y, p.z);
        }
    };
    // Called twice with the same indices. The normal faces thus repeat the vertex faces, and
    // vertex i is given normal i, which is what lets the read-back compare normals one to one.
    auto faces = [&] {
        add(" %d;\n", f);
        for (int i = 0; i < f; ++i) {
            add(i + 1 < f ? "3;%d,%d,%d;,\n" : "3;%d,%d,%d;;\n", indices[i * 3], indices[i * 3 + 1],
                indices[i * 3 + 2]);
        }
    };
    vectors([](const D3DVERTEX& p) { return D3DVECTOR{p.x, p.y, p.z}; });
    faces();
    out += "MeshMaterialList {\n 1;\n";
    add(" %d;\n", f);
    for (int i = 0; i + 1 < f; ++i) {
        out += " 0,\n";
    }
    out += " 0;;\nMaterial {\n 1.000000;1.000000;1.000000;1.000000;;\n6.000000;\n"
           " 0.500000;0.500000;0.500000;;\n 0.023529;0.023529;0.023529;;\n }\n}\n \n";
    out += "MeshNormals {\n";
    vectors([](const D3DVERTEX& p) { return D3DVECTOR{p.nx, p.ny, p.nz}; });
    faces();
    out += "}\nMeshTextureCoords {\n";
    add(" %d;\n", v);
    for (int i = 0; i < v; ++i) {
        add(i + 1 < v ? "%f;%f;,\n" : "%f;%f;;\n", vertices[i].tu, vertices[i].tv);
    }
    out += "}\n}\n";
    // The baker writes in text mode: every line ends in CR LF.
    std::string crlf;
    for (char c : out) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

TEST_F(XTextReaderTest, WriterFileReadsBack) {
    const std::vector<D3DVERTEX> vertices = {
        {160.0f, 0.0f, 32.5f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {192.0f, 0.0f, 32.5f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        {192.0f, -2.25f, 64.5f, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f},
        {160.0f, 0.0f, 64.5f, 0.6f, 0.8f, 0.0f, 0.0f, 1.0f},
        {176.0f, 4.0f, 48.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f},
    };
    const std::vector<uint16_t> indices = {0, 1, 4, 1, 2, 4, 2, 3, 4};
    ASSERT_EQ(Read(WriterFile(vertices, indices), "l00_0.x"), 1);
    EXPECT_EQ(debug_.text(), "");
    ASSERT_EQ(mesh_.vertexCount, 5);
    ASSERT_EQ(mesh_.indexCount, 9);
    EXPECT_EQ(std::vector<uint16_t>(mesh_.indices, mesh_.indices + 9), indices);
    // Values go through %f with six decimals. 0.6 and 0.8 have no exact binary form, hence the
    // float comparison that allows a few units in the last place.
    for (size_t i = 0; i < vertices.size(); ++i) {
        const D3DVERTEX& got = mesh_.vertices[i];
        const D3DVERTEX& want = vertices[i];
        EXPECT_FLOAT_EQ(got.x, want.x) << i;
        EXPECT_FLOAT_EQ(got.y, want.y) << i;
        EXPECT_FLOAT_EQ(got.z, want.z) << i;
        EXPECT_FLOAT_EQ(got.nx, want.nx) << i;
        EXPECT_FLOAT_EQ(got.ny, want.ny) << i;
        EXPECT_FLOAT_EQ(got.nz, want.nz) << i;
        EXPECT_FLOAT_EQ(got.tu, want.tu) << i;
        EXPECT_FLOAT_EQ(got.tv, want.tv) << i;
    }
    EXPECT_EQ(mesh_.boundsMin[1], -2.25f);
    // The smallest x in the list is 160; the 0 is the origin's, as in BoundsAlwaysHoldTheOrigin.
    EXPECT_EQ(mesh_.boundsMin[0], 0.0f);
    EXPECT_EQ(mesh_.boundsMax[0], 192.0f);
    EXPECT_EQ(mesh_.boundsMax[2], 64.5f);
    ASSERT_EQ(materialFound_, 1);
    EXPECT_EQ(material_.Diffuse.r, 1.0f);
    EXPECT_EQ(material_.Diffuse.a, 1.0f);
    EXPECT_EQ(material_.Ambient.g, 1.0f);
    EXPECT_EQ(material_.Power, 6.0f);
    EXPECT_EQ(material_.Specular.b, 0.5f);
    EXPECT_FLOAT_EQ(material_.Emissive.r, 0.023529f);
}

TEST_F(XTextReaderTest, NamedMaterialWithTextureIsTheFirstMaterial) {
    std::string text = PLAIN_SQUARE;
    text.replace(text.find("MeshNormals {"), 13,
                 "MeshMaterialList {\n 1;\n 2;\n 0,\n 0;;\n"
                 "Material wood {\n 0.5;0.25;1.0;0.75;;\n 12.0;\n 0.1;0.2;0.3;;\n 0.0;0.0;0.0;;\n"
                 " TextureFilename {\n  \"textures\\\\wood.tga\";\n }\n }\n}\nMeshNormals {");
    ASSERT_EQ(Read(text), 1);
    ASSERT_EQ(materialFound_, 1);
    EXPECT_EQ(material_.Diffuse.g, 0.25f);
    // The material text has four diffuse numbers, the power, then specular and emissive, and no
    // ambient. The expected 0.75 is the diffuse alpha: ambient is filled from diffuse.
    EXPECT_EQ(material_.Ambient.a, 0.75f);
    EXPECT_EQ(material_.Power, 12.0f);
    EXPECT_FLOAT_EQ(material_.Specular.g, 0.2f);
}

}  // namespace

namespace {

// The graphics library's loader reads the same files as meshes of the same
// shape, so the store's device mesh and its CPU copy agree.
class XTextAgreementTest : public XTextReaderTest {
protected:
    void SetUp() override { ASSERT_TRUE(null_.Create()); }
    // ReleaseDevice must give 0, so the test has to release the mesh and the materials first; a
    // D3DX mesh holds a reference to its device.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u); }
    NullDeviceHolder null_;
};

TEST_F(XTextAgreementTest, BothReadersAcceptTheSquareAndTheWriterFile) {
    const std::vector<D3DVERTEX> vertices = {
        {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
    };
    // One file without a material and one with, so the material count is compared at 0 and at 1.
    const std::string files[] = {PLAIN_SQUARE, WriterFile(vertices, {0, 1, 2})};
    for (const std::string& text : files) {
        ASSERT_EQ(Read(text), 1);
        LPD3DXMESH mesh = nullptr;
        LPD3DXBUFFER materials = nullptr;
        DWORD count = 0;
        ASSERT_EQ(D3DXLoadMeshFromX("mesh.x", D3DXMESH_SYSTEMMEM, null_.device, nullptr, &materials,
                                    &count, &mesh),
                  D3D_OK)
            << debug_.text();
        EXPECT_EQ(mesh->GetNumFaces() * 3, static_cast<DWORD>(mesh_.indexCount));
        EXPECT_EQ(count, static_cast<DWORD>(materialFound_));
        mesh->Release();
        if (materials != nullptr) {
            materials->Release();
        }
    }
}

}  // namespace
