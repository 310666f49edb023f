// A store mesh on the GL device: loaded from a resource list with a texture
// holder, drawn once through its device clone and once from its own buffers,
// lit by its material and textured by the holder.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "gl/d3d/gl_device_fixture.h"
#include "media/mesh_object.h"
#include "media/resource_store.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8.h"
#include "support/test_folder.h"
#include "unit/images/image_files.h"
#include "store_app.h"

namespace {

// A 2 x 2 quad facing -z with a yellow material.
const char* const YELLOW_QUAD =
    "xof 0302txt 0032\n"
    "Mesh {\n 4;\n -1.0;-1.0;0.0;,\n -1.0;1.0;0.0;,\n 1.0;1.0;0.0;,\n 1.0;-1.0;0.0;;\n"
    " 2;\n 3;0,1,2;,\n 3;0,2,3;;\n"
    " MeshMaterialList {\n  1;\n  2;\n  0,\n  0;;\n"
    "  Material {\n   1.0;1.0;0.0;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n   0.0;0.0;0.0;;\n  }\n }\n"
    " MeshNormals {\n  1;\n  0.0;0.0;-1.0;;\n  2;\n  3;0,0,0;,\n  3;0,0,0;;\n }\n"
    " MeshTextureCoords {\n  4;\n  0.0;1.0;,\n  0.0;0.0;,\n  1.0;0.0;,\n  1.0;1.0;;\n }\n"
    "}\n";

// Writes a mesh, a texture and a list naming both, then opens the store on the base fixture's
// device. A test must fill view and projection before it calls ScreenOf.
class StorePixelsTest : public GLDeviceTest {
protected:
    void SetUp() override {
        GLDeviceTest::SetUp();
        std::filesystem::create_directories("xdata");
        std::filesystem::create_directories("textures");
        std::filesystem::create_directories("level");
        std::filesystem::copy_file(std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "data/xdata/dummy.x",
                                   "xdata/dummy.x");
        // The quad's texture coordinates put (0, 0) at corner (-1, 1) and (1, 1) at corner (1,
        // -1), so the picture stands upright and each quadrant of the quad shows one texel.
        std::ofstream("xdata/quad.x", std::ios::binary) << YELLOW_QUAD;
        // White, red / green, blue, top row first, as 32-bit BGRA.
        const Bytes texels = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                              0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF};
        // Blue is the first byte of a texel, so 00 00 FF FF is opaque red and FF 00 00 FF opaque
        // blue.
        const Bytes tga = Tga(2, 32, 2, 2, true, texels);
        std::ofstream("textures/four.tga", std::ios::binary)
            .write(reinterpret_cast<const char*>(tga.data()), static_cast<std::streamsize>(tga.size()));
        // The two lines here are the count the test expects from the load; dummy.x lies on disk
        // but is not listed.
        std::ofstream("level/list.txt", std::ios::binary) << "xdata\\quad.x\r\ntextures\\four.tga\r\n";

        OPEN_TEST_STORE(device);
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp, so the store lets go of its resources before the
        // base fixture ends.
        CLOSE_TEST_STORE();
        GLDeviceTest::TearDown();
    }

    // Finds the pixel that shows a point of the quad's z = 0 plane, using the same matrices as the
    // draw. The transform divides by w, which leaves x and y from -1 to 1 on screen; x = 0 lands
    // at kWidth / 2, and y is flipped because pixel rows count downwards.
    void ScreenOf(const D3DXMATRIX& world, float x, float y, int* px, int* py) const {
        D3DXMATRIX all = world * view * projection;
        const D3DXVECTOR3 point(x, y, 0.0f);
        D3DXVECTOR3 out;
        D3DXVec3TransformCoord(&out, &point, &all);
        *px = static_cast<int>(std::floor((out.x + 1) * 0.5f * kWidth));
        *py = static_cast<int>(std::floor((1 - out.y) * 0.5f * kHeight));
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the open
    // store.
    TempFolder folder_{"rostavell_store_pixels"};
    D3DXMATRIX view, projection;
};

TEST_F(StorePixelsTest, StoreMeshDrawsThroughItsCloneAndItsBuffers) {
    ASSERT_EQ(LOAD_TEST_LIST("level\\list.txt"), 2);
    CMeshObject* mesh = GET_RESOURCE(FIND_RESOURCE("xdata\\quad.x"));
    CMeshObject* holder = GET_RESOURCE(FIND_RESOURCE("textures\\four.tga"));
    // These stop the test at once, since both draws and the texture binding rely on the pointers.
    ASSERT_NE(mesh->clone, nullptr);
    ASSERT_NE(mesh->vertexBuffer, nullptr);
    ASSERT_NE(holder->textures[0], nullptr);

    const D3DXVECTOR3 eye(0, 0, -3), at(0, 0, 0), up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    // The angle is a quarter turn, so at the eye's distance of 3 the view reaches 3 units up and
    // down, and the quad fills a third of the height.
    D3DXMatrixPerspectiveFovLH(&projection, 1.5707964f, static_cast<float>(kWidth) / kHeight, 1.0f, 10.0f);
    D3DXMATRIX left, right;
    // The left quad spans x from -2.2 to -0.2 and the right one from 0.2 to 2.2, leaving a gap of
    // 0.4 in the middle for the clear colour check.
    D3DXMatrixTranslation(&left, -1.2f, 0.0f, 0.0f);
    D3DXMatrixTranslation(&right, 1.2f, 0.0f, 0.0f);

    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF404040, 1.0f, 0), D3D_OK);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    device->SetTransform(D3DTS_VIEW, &view);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    // No lights: the colour is the material's ambient (its diffuse) times
    // white ambient light, times the texel.
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    // Point sampling keeps each quadrant one flat colour up to its edge, so a sample that lands a
    // pixel off still reads the same texel.
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);

    // Texture and material are set once for both draws; before the second, only the world matrix,
    // vertex format and buffers are set again.
    ASSERT_EQ(mesh->BindTextureOf(device, holder), 0);
    ASSERT_EQ(mesh->ApplyMaterial(device), 0);
    device->SetTransform(D3DTS_WORLD, &left);
    ASSERT_EQ(mesh->DrawClone(), 0);
    device->SetTransform(D3DTS_WORLD, &right);
    device->SetVertexShader(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
    // The stride must match the vertex format: 12 bytes of position, 12 of normal and 8 of texture
    // coordinates make 32.
    device->SetStreamSource(0, mesh->vertexBuffer, 32);
    device->SetIndices(mesh->indexBuffer, 0);
    // The call takes a number of triangles, not indices: the quad's two faces have 6 indices, so 6
    // / 3 = 2.
    ASSERT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(mesh->vertexCount), 0,
                                           static_cast<UINT>(mesh->indexCount / 3)),
              D3D_OK);
    device->EndScene();
    ReadBack();

    struct Quadrant {
        float x, y;
        uint32_t colour;
    };
    // Each point is the middle of a quadrant: (-0.5, 0.5) has texture coordinates (0.25, 0.25),
    // the centre of the white texel.
    const Quadrant quadrants[] = {
        {-0.5f, 0.5f, 0xFFFFFF00},   // white texel x yellow
        {0.5f, 0.5f, 0xFFFF0000},    // red
        {-0.5f, -0.5f, 0xFF00FF00},  // green
        {0.5f, -0.5f, 0xFF000000},   // blue x yellow
    };
    for (const D3DXMATRIX* world : {&left, &right}) {
        for (const Quadrant& q : quadrants) {
            int x = 0, y = 0;
            ScreenOf(*world, q.x, q.y, &x, &y);
            // The alpha bits are forced on, so only red, green and blue decide, each compared with
            // a small tolerance.
            EXPECT_TRUE(Near(Pixel(x, y) | 0xFF000000, q.colour, 2))
                << (world == &left ? "clone" : "buffers") << " at " << q.x << ", " << q.y;
        }
    }
    // Between the two quads the clear colour remains.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2) | 0xFF000000, 0xFF404040, 2));
}

}  // namespace
