// The device's render target: the surfaces it hands out and their counts, and
// its refusal of a surface that is no render target.
#include <gtest/gtest.h>

#include "platform/d3d/d3d8.h"
#include "support/null_device.h"
#include "support/test_folder.h"

namespace {

// Reads a count that the interface has no getter for: Release returns what is left once the AddRef
// is undone, so a surface held twice goes 2, 3, 2 and gives 2. The caller must hold a reference of
// its own, or the Release would bring the count to 0.
ULONG Count(IDirect3DResource8* resource) {
    resource->AddRef();
    return resource->Release();
}

class RenderTargetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(null_.Create(NullDeviceParams(D3DFMT_D24S8))); }
    // A test has to release the surfaces and textures it took before it ends, since the device's
    // final count must come out as 0 here.
    void TearDown() override { EXPECT_EQ(null_.ReleaseDevice(), 0u) << "a surface outlived the test"; }

    DebugCapture debug_;
    NullDeviceHolder null_;
};

TEST_F(RenderTargetTest, SurfacesCountTheirReferences) {
    IDirect3DDevice8* device = null_.device;
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(64, 32, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);

    IDirect3DSurface8* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(1, &level), D3D_OK);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(level->GetDesc(&desc), D3D_OK);
    // Level 1 halves both sides of the 64 x 32 texture, and the surface reports the pool its
    // texture was created in.
    EXPECT_EQ(desc.Width, 32u);
    EXPECT_EQ(desc.Height, 16u);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(Count(texture), 2u) << "the level's surface holds its texture";
    // Starts as a live pointer, so the null check below proves that the failing call cleared it.
    // The texture has levels 0 and 1, which makes 2 the first index past the end.
    IDirect3DSurface8* missing = level;
    EXPECT_EQ(texture->GetSurfaceLevel(2, &missing), D3DERR_INVALIDCALL);
    EXPECT_EQ(missing, nullptr);

    IDirect3DSurface8* target = nullptr;
    IDirect3DSurface8* depth = nullptr;
    ASSERT_EQ(device->GetRenderTarget(&target), D3D_OK);
    ASSERT_EQ(device->GetDepthStencilSurface(&depth), D3D_OK);
    IDirect3DSurface8* backBuffer = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
    EXPECT_EQ(target, backBuffer);
    // GetRenderTarget and GetBackBuffer gave the same surface and added one reference apiece. The
    // device's own hold must not show in these counts, so the depth surface reads 1.
    EXPECT_EQ(Count(target), 2u);
    EXPECT_EQ(Count(depth), 1u);
    ASSERT_EQ(depth->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Usage, D3DUSAGE_DEPTHSTENCIL);
    EXPECT_EQ(desc.Format, D3DFMT_D24S8);

    // Setting the same pair again leaves the counts as they were.
    EXPECT_EQ(device->SetRenderTarget(target, depth), D3D_OK);
    EXPECT_EQ(Count(target), 2u);
    EXPECT_EQ(Count(depth), 1u);
    backBuffer->Release();
    EXPECT_EQ(target->Release(), 0u);
    EXPECT_EQ(depth->Release(), 0u);
    EXPECT_EQ(level->Release(), 0u);
    EXPECT_EQ(texture->Release(), 0u);
}

TEST_F(RenderTargetTest, AManagedTexturesSurfaceIsRefused) {
    IDirect3DDevice8* device = null_.device;
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(256, 256, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    IDirect3DSurface8* level = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    IDirect3DSurface8* depth = nullptr;
    ASSERT_EQ(device->GetDepthStencilSurface(&depth), D3D_OK);

    debug_.clear();
    // The depth surface is a valid one, so the managed colour surface is the sole ground for
    // refusal.
    EXPECT_EQ(device->SetRenderTarget(level, depth), D3DERR_INVALIDCALL);
    EXPECT_NE(debug_.text().find("SetRenderTarget"), std::string::npos) << debug_.text();
    // Nor may a colour surface stand in for the depth.
    EXPECT_EQ(device->SetRenderTarget(nullptr, level), D3DERR_INVALIDCALL);

    IDirect3DSurface8* target = nullptr;
    ASSERT_EQ(device->GetRenderTarget(&target), D3D_OK);
    D3DSURFACE_DESC desc{};
    ASSERT_EQ(target->GetDesc(&desc), D3D_OK);
    EXPECT_EQ(desc.Usage, D3DUSAGE_RENDERTARGET) << "the back buffer stays the target";
    EXPECT_EQ(Count(texture), 2u) << "a refused surface is not kept";
    target->Release();
    depth->Release();
    level->Release();
    texture->Release();
}

TEST(RenderTargetNoDepth, ADeviceWithoutDepthHasNoDepthSurface) {
    NullDeviceHolder holder;
    ASSERT_TRUE(holder.Create(NullDeviceParams()));
    // A non-null start value that is never dereferenced: it shows that the call itself writes null
    // when it finds no depth surface.
    IDirect3DSurface8* depth = reinterpret_cast<IDirect3DSurface8*>(1);
    EXPECT_EQ(holder.device->GetDepthStencilSurface(&depth), D3DERR_NOTFOUND);
    EXPECT_EQ(depth, nullptr);
    EXPECT_EQ(holder.ReleaseDevice(), 0u);
}

}  // namespace
