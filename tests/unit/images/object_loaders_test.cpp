#include "core/options.h"
#include "media/mesh_object.h"
#include "media/sprite_object.h"
#include "unit/images/image_fixture.h"

// The mesh object's and the sprite's loads are the shared loader on their own
// texture slot and record, with the options' screens-only flag.
TEST_F(ImageLoaderTest, SpriteAndMeshObjectLoadIntoTheirOwnSlotAndRecord) {
    Write("interface\\b.tga", Tga(2, 24, 2, 2, true, Bgr({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 2, true)));

    CSpriteObject sprite;
    ASSERT_EQ(sprite.LOAD_SPRITE_IMAGE_INTO_BUFFER(device, "interface\\b.tga"), IMAGE_LOAD_OK)
        << debug.text();
    EXPECT_NE(sprite.texture, nullptr);
    EXPECT_EQ(sprite.ownLoader, 1);
    EXPECT_EQ(sprite.textureWidth, 2);
    sprite.texture->Release();
    sprite.texture = nullptr;

    CMeshObject mesh("CD3DFile_Mesh");
    EXPECT_EQ(mesh.LOAD_IMAGE_INTO_BUFFER(device, "interface\\b.tga"), IMAGE_LOAD_FAILED);  // no slot yet
    IDirect3DTexture8* slot[1] = {nullptr};
    mesh.textures = slot;
    ASSERT_EQ(mesh.LOAD_IMAGE_INTO_BUFFER(device, "interface\\b.tga"), IMAGE_LOAD_OK) << debug.text();
    EXPECT_NE(slot[0], nullptr);
    EXPECT_EQ(mesh.ownLoader, 1);
    slot[0]->Release();
    mesh.textures = nullptr;
}
