// Store objects on the device: what a loaded mesh and holder hold, putting
// the store on the device once per load pass, release and acquire across a
// device reset, unloading, the drawing calls, replacing a texture and the
// mesh buffers.
#include "unit/store/store_fixture.h"

TEST_F(StoreTest, LoadedMeshAndHolderContent) {
    // Slots are filled in list order, so the mesh is in slot 0, the holder in slot 1 and the mesh
    // without a material in slot 2.
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\nxdata\\bare.x\r\n"), 0);
    const CMeshObject* mesh = Slot(0);
    ASSERT_NE(mesh->systemMesh, nullptr);
    EXPECT_NE(mesh->clone, nullptr);
    ASSERT_EQ(mesh->materialCount, 1u);
    EXPECT_EQ(mesh->materials[0].Diffuse.g, 0.5f);
    EXPECT_EQ(mesh->materials[0].Ambient.b, 0.25f);  // ambient = diffuse
    EXPECT_EQ(mesh->materials[0].Power, 5.0f);
    ASSERT_NE(mesh->textures, nullptr);
    // A material without a texture still gets an entry, and the entry is null. Code must check the
    // entry as well as the array.
    EXPECT_EQ(mesh->textures[0], nullptr);
    EXPECT_EQ(mesh->vertexCount, 4);
    EXPECT_EQ(mesh->indexCount, 6);
    EXPECT_EQ(mesh->boundsMin[0], -1.0f);
    EXPECT_EQ(mesh->boundsMax[1], 1.0f);
    EXPECT_EQ(mesh->hasBuffers, 1);
    EXPECT_NE(mesh->vertexBuffer, nullptr);
    EXPECT_NE(mesh->indexBuffer, nullptr);

    const CMeshObject* holder = Slot(1);
    EXPECT_EQ(holder->kind, RESOURCE_KIND_TEXTURE_HOLDER);
    // A texture holder carries a small mesh too, but no CPU copy of it: its vertex count stays 0
    // and no buffers are made.
    EXPECT_NE(holder->systemMesh, nullptr);
    ASSERT_EQ(holder->materialCount, 1u);
    ASSERT_NE(holder->textures[0], nullptr);
    EXPECT_EQ(holder->ownLoader, 1);
    EXPECT_EQ(holder->textureWidth, 2);
    EXPECT_EQ(holder->vertexCount, 0);
    EXPECT_EQ(holder->vertexBuffer, nullptr);

    const CMeshObject* bare = Slot(2);
    EXPECT_EQ(bare->kind, RESOURCE_KIND_MESH);
    // Without materials neither array exists, so materialCount has to be checked before either is
    // indexed.
    EXPECT_EQ(bare->materialCount, 0u);
    EXPECT_EQ(bare->materials, nullptr);
    EXPECT_EQ(bare->textures, nullptr);
}

TEST_F(StoreTest, LoadPassOverSeveralListsPutsEachResourceOnTheDeviceOnce) {
    Write("level/a.txt", "xdata\\hq.x\r\ntextures\\sold1.tga\r\n");
    Write("level/b.txt", "xdata\\bare.x\r\n");
    const ULONG before = DeviceReferences();
    // As the loading screen does it: the lists-left counter is set once,
    // before the counting pass.
    g_loadTotal = 0;
    // Two lists are announced, and the counter must cover both: the resources go on the device
    // when the last list is done, not after each one.
    g_loadListsLeft = 2;
    ASSERT_EQ(g_app.LoadResourceList("level\\a.txt", 1, 0), 0);
    ASSERT_EQ(g_app.LoadResourceList("level\\b.txt", 1, 0), 0);
    // Three resources count for six, two steps each. The loading pass must make the same number of
    // steps, or the count would not reach the total.
    EXPECT_EQ(g_loadTotal, 6);
    g_loadCount = 0;
    g_loadFinished = 0;
    // Back to 0 so that the loading pass fills the store from its first slot.
    g_app.resourceCount = 0;
    ASSERT_EQ(g_app.LoadResourceList("level\\a.txt", 0, 0), 0);
    ASSERT_EQ(g_app.LoadResourceList("level\\b.txt", 0, 0), 0);
    EXPECT_EQ(g_app.resourceCount, 3);
    EXPECT_EQ(g_loadCount, g_loadTotal);
    EXPECT_EQ(g_loadFinished, 1);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(Slot(slot)->clone, nullptr) << slot;
    }
    EXPECT_EQ(Slot(3)->clone, nullptr);

    // Loading again over the filled slots without freeing them leaks nothing.
    g_app.resourceCount = 0;
    // The counter is used up by the earlier pass and has to be set again, this time for one list.
    g_loadListsLeft = 1;
    ASSERT_EQ(g_app.LoadResourceList("level\\a.txt", 0, 0), 0);
    // A reset fails while default-pool resources are still held, so a clone lost by the second
    // load would show here, and in the reference count below.
    EXPECT_EQ(g_app.ResetDevice(), 0);
    g_app.FreeResources();
    EXPECT_EQ(DeviceReferences(), before);
}

TEST_F(StoreTest, AcquireAndReleaseAcrossADeviceReset) {
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\n"), 0);
    IDirect3DVertexBuffer8* buffer = Slot(0)->vertexBuffer;
    IDirect3DTexture8* texture = Slot(1)->textures[0];
    // Acquiring twice keeps one clone: the reset would fail on a leaked one.
    ASSERT_EQ(Slot(0)->AcquireDeviceResources(device), 0);
    ASSERT_EQ(g_app.ResetDevice(), 0);
    EXPECT_NE(Slot(0)->clone, nullptr);
    EXPECT_NE(Slot(1)->clone, nullptr);
    // Managed buffers and textures survive the reset as they are.
    EXPECT_EQ(Slot(0)->vertexBuffer, buffer);
    EXPECT_EQ(Slot(1)->textures[0], texture);

    // Releasing drops the clone but keeps the system-memory mesh, from which the clone can be made
    // again.
    Slot(0)->ReleaseDeviceResources();
    EXPECT_EQ(Slot(0)->clone, nullptr);
    EXPECT_NE(Slot(0)->systemMesh, nullptr);
    struct AcquireCase {
        const char* what;
        IDirect3DDevice8* device;
        int32_t slot;
        HRESULT result;
    };
    // The loaded slot comes last and gets back the clone released above. The two refusals before
    // it lack a device and a mesh to clone.
    const AcquireCase cases[] = {
        {"no device", nullptr, 0, E_FAIL},
        {"an empty slot", device, 5, E_FAIL},
        {"a loaded slot", device, 0, 0},
    };
    for (const AcquireCase& acquire : cases) {
        EXPECT_EQ(Slot(acquire.slot)->AcquireDeviceResources(acquire.device), acquire.result) << acquire.what;
    }
}

TEST_F(StoreTest, UnloadKeepsCountsButNothingReadsTheGoneCopy) {
    const ULONG before = DeviceReferences();
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\n"), 0);
    CMeshObject* mesh = Slot(0);
    mesh->UnloadDeviceResources();
    // The counts outlive the arrays they describe. A loop over vertexCount must therefore check
    // the vertices pointer first; materialCount, by contrast, goes to 0.
    EXPECT_EQ(mesh->vertexCount, 4);
    EXPECT_EQ(mesh->indexCount, 6);
    EXPECT_EQ(mesh->vertices, nullptr);
    EXPECT_EQ(mesh->indices, nullptr);
    EXPECT_EQ(mesh->materialCount, 0u);
    EXPECT_EQ(mesh->hasBuffers, 1);
    EXPECT_EQ(mesh->kind, RESOURCE_KIND_MESH);
    EXPECT_STREQ(mesh->name, "xdata\\hq.x");
    // Buffers cannot be rebuilt from a copy that is gone.
    EXPECT_EQ(g_app.BuildMeshBuffers(0, 1), E_FAIL);
    // A refused rebuild leaves no vertex buffer behind, even though hasBuffers still says 1.
    EXPECT_EQ(mesh->vertexBuffer, nullptr);
    EXPECT_EQ(mesh->DrawClone(), E_FAIL);
    EXPECT_EQ(mesh->ApplyMaterial(device), E_FAIL);
    // Slot 1 still has its texture; the call fails because the mesh it is made on is unloaded.
    EXPECT_EQ(mesh->BindTextureOf(device, Slot(1)), E_FAIL);
    EXPECT_EQ(mesh->AcquireDeviceResources(device), E_FAIL);
    g_app.FreeResources();
    EXPECT_EQ(DeviceReferences(), before);
}

TEST_F(StoreTest, DrawingCallsOnTheNullDevice) {
    // The texture that cannot be found still takes slot 3 as a holder with an empty entry, so
    // later slots keep their numbers.
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\nxdata\\bare.x\r\ntextures\\none.tga\r\n"), 0);
    struct DrawCase {
        const char* what;
        int32_t model;
        int32_t texture;
        bool bindsTexture;
        float diffuseGreen;  // of the material in force
        float ambientGreen;
    };
    const DrawCase cases[] = {
        {"mesh with its material and a texture", 0, 1, true, 0.5f, 0.5f},
        {"mesh without a material draws white", 2, 1, true, 1.0f, 1.0f},
        {"a holder without a texture binds none", 0, 3, false, 0.5f, 0.5f},
        {"a texture slot without a texture list binds none", 0, 2, false, 0.5f, 0.5f},
    };
    for (const DrawCase& draw : cases) {
        SCOPED_TRACE(draw.what);
        PlatClearNullDraws(device);
        CMeshObject* model = Slot(draw.model);
        ASSERT_EQ(device->BeginScene(), D3D_OK);
        // Texture and material go first because the null device records the states in force when
        // the draw is made. Having no texture to bind is no error: the call returns 0.
        EXPECT_EQ(model->BindTextureOf(device, Slot(draw.texture)), 0);
        EXPECT_EQ(model->ApplyMaterial(device), 0);
        EXPECT_EQ(model->DrawClone(), 0);
        device->EndScene();
        const std::vector<PlatNullDraw>* draws = PlatGetNullDraws(device);
        ASSERT_EQ(draws->size(), 1u);
        const PlatNullDraw& made = draws->front();
        EXPECT_TRUE(made.indexed);
        EXPECT_EQ(made.primitiveCount, 2u);
        EXPECT_EQ(made.vertexShader, static_cast<DWORD>(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1));
        // The earlier cases leave slot 1's texture bound, so expecting null proves that the
        // binding is cleared and not just left alone.
        const IDirect3DBaseTexture8* bound = draw.bindsTexture ? Slot(draw.texture)->textures[0] : nullptr;
        EXPECT_EQ(made.textures[0], bound);
        EXPECT_EQ(made.material.Diffuse.g, draw.diffuseGreen);
        EXPECT_EQ(made.material.Ambient.g, draw.ambientGreen);
    }
}

TEST_F(StoreTest, ReplacingATexture) {
    ASSERT_EQ(LoadList("textures\\sold1.tga\r\nxdata\\bare.x\r\n"), 0);
    CMeshObject* holder = Slot(0);
    ASSERT_EQ(holder->ownLoader, 1);
    // A null name empties the entry but keeps the array, so a later call can fill it again.
    EXPECT_EQ(holder->ReplaceTexture(device, nullptr), 0);
    ASSERT_NE(holder->textures, nullptr);
    EXPECT_EQ(holder->textures[0], nullptr);
    EXPECT_EQ(holder->ReplaceTexture(device, "texture2\\sold1.tga"), 0);
    EXPECT_NE(holder->textures[0], nullptr);
    // The flag follows the texture now held: it was 1 for the one from the list and is 0 for this
    // replacement.
    EXPECT_EQ(holder->ownLoader, 0);
    // A missing file leaves the entry empty.
    EXPECT_EQ(holder->ReplaceTexture(device, "textures\\none.tga"), 0);
    EXPECT_EQ(holder->textures[0], nullptr);
    // A slot without a material has no entry to fill.
    CMeshObject* bare = Slot(1);
    // The result is 0 here too, so the debug message is the one sign that nothing was replaced.
    EXPECT_EQ(bare->ReplaceTexture(device, "textures\\sold1.tga"), 0);
    EXPECT_EQ(bare->textures, nullptr);
    EXPECT_NE(debug.text().find("No texture slot for textures\\sold1.tga"), std::string::npos) << debug.text();
}

TEST_F(StoreTest, HolderQuadWithoutMaterialLeavesTheSlotAsItWas) {
    ASSERT_EQ(LoadList("xdata\\hq.x\r\n"), 0);
    // A holder takes its mesh from this file. Rewritten without a material, it leaves the holder
    // no entry to put a texture in.
    Write("xdata/dummy.x", QuadX(false));
    // Aims the next load at slot 0, which is already filled, so the test can see whether a failed
    // entry damages it.
    g_app.resourceCount = 0;
    g_loadListsLeft = 1;
    Write("level/list.txt", "textures\\sold1.tga\r\n");
    ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 0, 0), 0);
    // The list as a whole still succeeds, but the failed entry is not counted and its slot stays
    // free for the next one.
    EXPECT_EQ(g_app.resourceCount, 0);
    EXPECT_STREQ(Slot(0)->name, "xdata\\hq.x");
    EXPECT_NE(Slot(0)->systemMesh, nullptr);
    EXPECT_NE(debug.text().find("Unable to load textures\\sold1.tga"), std::string::npos) << debug.text();
}

TEST_F(StoreTest, MeshBuffersFromTheCpuCopy) {
    ASSERT_EQ(LoadList("xdata\\hq.x\r\ntextures\\sold1.tga\r\n"), 0);
    CMeshObject* mesh = Slot(0);
    IDirect3DVertexBuffer8* vertexBuffer = mesh->vertexBuffer;
    IDirect3DIndexBuffer8* indexBuffer = mesh->indexBuffer;
    ASSERT_NE(vertexBuffer, nullptr);
    // Without rebuild, existing buffers stay as they are.
    EXPECT_EQ(g_app.BuildMeshBuffers(0, 0), 0);
    EXPECT_EQ(mesh->vertexBuffer, vertexBuffer);
    EXPECT_EQ(mesh->indexBuffer, indexBuffer);
    // With the rebuild flag the buffers are made again from the CPU copy, so pointers taken
    // earlier must not be used from here on.
    EXPECT_EQ(g_app.BuildMeshBuffers(0, 1), 0);
    ASSERT_NE(mesh->vertexBuffer, nullptr);
    D3DVERTEXBUFFER_DESC vertexDesc{};
    mesh->vertexBuffer->GetDesc(&vertexDesc);
    // Four vertices of 32 bytes; below, six indices of 2 bytes.
    EXPECT_EQ(vertexDesc.Size, 4u * 32u);
    EXPECT_EQ(vertexDesc.Pool, D3DPOOL_MANAGED);
    EXPECT_EQ(vertexDesc.FVF, static_cast<DWORD>(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1));
    EXPECT_EQ(vertexDesc.Usage, static_cast<DWORD>(D3DUSAGE_WRITEONLY));
    D3DINDEXBUFFER_DESC indexDesc{};
    mesh->indexBuffer->GetDesc(&indexDesc);
    EXPECT_EQ(indexDesc.Size, 6u * 2u);
    EXPECT_EQ(indexDesc.Format, D3DFMT_INDEX16);

    struct RefusedCase {
        const char* what;
        int32_t slot;
    };
    const RefusedCase refused[] = {
        {"a holder has no CPU copy", 1},
        {"an empty slot", 7},
        {"below the store", -1},
        {"past the store", 1000},
    };
    for (const RefusedCase& slot : refused) {
        EXPECT_EQ(g_app.BuildMeshBuffers(slot.slot, 1), E_FAIL) << slot.what;
        // The wrapper returns 1 whether the build was refused or done, so its result says nothing
        // about success. Code that needs to know has to call BuildMeshBuffers.
        EXPECT_EQ(BUILD_RESOURCE_BUFFERS(slot.slot, 1), 1) << slot.what;
    }
    EXPECT_EQ(BUILD_RESOURCE_BUFFERS(0, 0), 1);
    EXPECT_NE(mesh->vertexBuffer, nullptr);
}
