// A JPT picture made by the image loaders, drawn through the GL device on a
// pre-transformed quad: its alpha from the TGA, only its image part addressed.
#include "gl/d3d/gl_device_fixture.h"

#include <filesystem>
#include <fstream>

#include "media/image_loaders.h"
#include "platform/base/win_base.h"
#include "support/test_folder.h"
#include "unit/images/image_files.h"

namespace {

class JptTexturePixels : public GLDeviceTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory("interface");
        GLDeviceTest::SetUp();
    }
    void TearDown() override {
        if (texture != nullptr) {
            device->SetTexture(0, nullptr);
            texture->Release();
        }
        GLDeviceTest::TearDown();
    }
    static void Write(const char* path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder_{"rostavell_jpt"};
    IDirect3DTexture8* texture = nullptr;
};

TEST_F(JptTexturePixels, AlphaFromTheTgaBlendsAndTestsOverTheBackground) {
    // 6 x 4 red picture in an 8 x 4 texture. Alpha by row, stored top-down:
    // 255, 255, 128, 0; the texels right of the image are transparent black.
    Write("interface/pic.jpg", SolidJpeg(6, 4, {255, 0, 0}));
    Write("interface/pic.tga", Tga(10, 24, 6, 4, true,
                                   {0x8B, 0, 0, 255,   // rows 0 and 1
                                    0x85, 0, 0, 128,   // row 2
                                    0x85, 0, 0, 0}));  // row 3
    TextureRecord record{};
    ASSERT_EQ(LOAD_IMAGE_INTO_TEXTURE(device, "interface\\pic.jpt", &texture, record, 0), IMAGE_LOAD_OK);
    ASSERT_EQ(record.textureWidth, 8);
    ASSERT_FLOAT_EQ(record.uScale, 0.75f);
    ASSERT_FLOAT_EQ(record.vScale, 1.0f);

    const D3DCOLOR background = 0xFF0000FF;
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    device->BeginScene();
    SpriteStates();
    device->SetTexture(0, texture);
    // Each texel covers 16 x 16 pixels.
    DrawScreenQuad(32, 32, 96, 64, 0xFFFFFFFF, 0.9f, 0.0f, 0.0f, record.uScale, record.vScale);
    device->EndScene();
    ReadBack();

    for (int column : {0, 5}) {
        const int x = 32 + column * 16 + 8;
        EXPECT_TRUE(Near(Pixel(x, 32 + 8), 0xFFFF0000, 8)) << "column " << column;
        EXPECT_TRUE(Near(Pixel(x, 32 + 16 + 8), 0xFFFF0000, 8)) << "column " << column;
        // Half and half; the back buffer's own alpha is blended too and not looked at.
        EXPECT_TRUE(Near(Pixel(x, 32 + 32 + 8) & 0x00FFFFFF, 0x0080007F, 8)) << "column " << column;
        EXPECT_EQ(Pixel(x, 32 + 48 + 8), background) << "column " << column;
    }
    // Beyond the quad the background stands.
    EXPECT_EQ(Pixel(32 + 96 + 8, 40), background);
}

}  // namespace
