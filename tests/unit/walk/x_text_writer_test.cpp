// The text .x writer's layout, its one-face case and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lot/x_text_writer.h"
#include "support/test_folder.h"

namespace {

// Columns are position, normal and texture coordinates, as the expected text below shows. The
// third corner differs in its normal and has a negative, fractional z, so a mixed-up column or a
// lost sign changes the text.
const D3DVERTEX TRIANGLE[3] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
    {2.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 0.5f, -3.25f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f},
};
const uint16_t TRIANGLE_INDICES[3] = {0, 1, 2};

// Tied to the values in TRIANGLE: change one and this must follow. Entries of a list end in ";,"
// and the last in ";;", and line ends are spelled out as CR LF. The face list "3;0,1,2" comes
// twice, once for the positions and once for the normals.
const char* const TRIANGLE_TEXT =
    "xof 0302txt 0032\r\nHeader {\r\n 1;\r\n 0;\r\n 1;\r\n}\r\nMesh {\r\n"
    " 3;\r\n"
    "0.000000;0.000000;0.000000;,\r\n"
    "2.000000;0.000000;0.000000;,\r\n"
    "0.000000;0.500000;-3.250000;;\r\n \r\n"
    " 1;\r\n"
    "3;0,1,2;;\r\n"
    "MeshMaterialList {\r\n 1;\r\n 1;\r\n"
    " 0;;\r\nMaterial {\r\n 1.000000;1.000000;1.000000;1.000000;;\r\n6.000000;\r\n"
    " 0.500000;0.500000;0.500000;;\r\n 0.023529;0.023529;0.023529;;\r\n }\r\n}\r\n \r\n"
    "MeshNormals {\r\n"
    " 3;\r\n"
    "0.000000;1.000000;0.000000;,\r\n"
    "0.000000;1.000000;0.000000;,\r\n"
    "0.000000;0.000000;-1.000000;;\r\n \r\n"
    " 1;\r\n"
    "3;0,1,2;;\r\n"
    "}\r\n"
    "MeshTextureCoords {\r\n"
    " 3;\r\n"
    "0.000000;1.000000;,\r\n"
    "1.000000;1.000000;,\r\n"
    "0.000000;0.000000;;\r\n"
    "}\r\n"
    "}\r\n";

// Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened gives an
// empty string, which then fails the comparison.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(XTextWriter, OneTriangleIsWrittenByteForByte) {
    TempFolder folder("x_text_writer");
    // The relative name must land in the temporary folder, since the next line reads it back from
    // there.
    ASSERT_EQ(WRITE_X_TEXT_FILE("tri.x", 3, TRIANGLE, 3, TRIANGLE_INDICES), 1);
    EXPECT_EQ(ReadBytes(folder.path() / "tri.x"), TRIANGLE_TEXT);
}

TEST(XTextWriter, MaterialListNamesEveryFaceButTheLastWithAComma) {
    // Six indices make two faces, the second with its corners reversed so that the two can be told
    // apart in the text.
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 0};
    const std::string text = FORMAT_X_TEXT(3, TRIANGLE, 6, indices);
    EXPECT_NE(text.find("MeshMaterialList {\r\n 1;\r\n 2;\r\n 0,\r\n 0;;\r\nMaterial {"), std::string::npos);
    // The face list follows the same rule: the first face closes with ";,", the last with ";;".
    EXPECT_NE(text.find(" 2;\r\n3;0,1,2;,\r\n3;2,1,0;;\r\nMeshMaterialList"), std::string::npos);
    // One face: no " 0," line at all, only the closing " 0;;".
    EXPECT_EQ(FORMAT_X_TEXT(3, TRIANGLE, 3, TRIANGLE_INDICES).find(" 0,\r\n"), std::string::npos);
}

TEST(XTextWriter, AFileThatCannotBeCreatedGivesZero) {
    TempFolder folder("x_text_writer");
    DebugCapture debug;
    // The folders in this name do not exist, and the writer must fail rather than make them. The
    // name has to turn up in the debug output.
    EXPECT_EQ(WRITE_X_TEXT_FILE("xdata\\land\\l00_0.x", 3, TRIANGLE, 3, TRIANGLE_INDICES), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "xdata"));
    EXPECT_NE(debug.text().find("xdata\\land\\l00_0.x"), std::string::npos);
}

TEST(XTextWriter, AMeshWithoutAFaceOrWithABadIndexIsNotWritten) {
    TempFolder folder("x_text_writer");
    DebugCapture debug;
    // With three vertices the valid indices are 0 to 2, so 3 is the first one out of range.
    const uint16_t pastTheEnd[3] = {0, 1, 3};
    struct Case {
        int32_t vertexCount;
        int32_t indexCount;
        const uint16_t* indices;
    } const cases[] = {
        {0, 3, TRIANGLE_INDICES},
        {3, 2, TRIANGLE_INDICES},
        {3, 3, nullptr},
        {3, 3, pastTheEnd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WRITE_X_TEXT_FILE("bad.x", c.vertexCount, TRIANGLE, c.indexCount, c.indices), 0);
    }
    // All the cases share one file name, so a single look after the loop covers each of them.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bad.x"));
}

}  // namespace
