// The scene passes on the null device: which objects are drawn, in which
// states, and the few device calls the list saves between neighbours.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "lot/scene_passes.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/vertex_shaders.h"
#include "platform/d3dx/d3dx8math.h"
#include "scene_fixture.h"
#include "ui/modes.h"
#include "unit/store/store_fixture.h"

namespace {

// Runs the world pass and the editor pass over small textured quads and judges them by the draws
// that the null device records. The fixture writes a model and two textures to disk, loads them
// through a resource list, opens a scene and clears the recorded draws; a test then places quads,
// runs a pass and reads Draws(). Where the number of device calls matters, the pass runs through
// CountingDevice, which stands in for g_app.device for that time. The passes also read and write
// globals such as the mode, the camera and the blend mode, so the fixture sets these before each
// test.
constexpr const char* kQuad = "xdata\\quad.x";
constexpr const char* kTextureA = "textures\\a.tga";
constexpr const char* kTextureB = "textures\\b.tga";
// These slots follow the order of the lines in level\list.txt: the model first, then the two
// textures. Changing that list means changing these numbers.
constexpr int32_t kQuadSlot = 0;
constexpr int32_t kSlotA = 1;
constexpr int32_t kSlotB = 2;

// The device calls the passes make, counted, on the way to the test's null
// device (which records the draws with the states in force).
class CountingDevice final : public IDirect3DDevice8 {
public:
    // Takes no reference, so the count of references that the base fixture checks at the end is
    // unaffected. The real device must outlive this object.
    explicit CountingDevice(IDirect3DDevice8* real) : real_(real) {}

    // Serves both kinds of state; a render state has no stage and is stored with stage 0.
    struct StateCall {
        DWORD stage;
        DWORD type;
        DWORD value;
    };
    std::vector<IDirect3DBaseTexture8*> textureCalls;  // stage 0 only
    std::vector<StateCall> renderStateCalls;
    std::vector<StateCall> stageStateCalls;

    // Counts calls whatever their value, so setting a state to the value it already has counts
    // too. That is what makes redundant calls visible.
    int CountRenderState(DWORD state) const {
        int n = 0;
        for (const StateCall& c : renderStateCalls) n += c.type == state ? 1 : 0;
        return n;
    }
    // Counts exact matches of stage, state and value.
    int CountStageState(DWORD stage, DWORD type, DWORD value) const {
        int n = 0;
        for (const StateCall& c : stageStateCalls) {
            n += (c.stage == stage && c.type == type && c.value == value) ? 1 : 0;
        }
        return n;
    }

    // Reference counts go to the real device. This object lives on a test's stack and must not be
    // destroyed by a Release.
    ULONG AddRef() override { return real_->AddRef(); }
    ULONG Release() override { return real_->Release(); }
    HRESULT TestCooperativeLevel() override { return real_->TestCooperativeLevel(); }
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override { return real_->GetDeviceCaps(caps); }
    HRESULT Reset(D3DPRESENT_PARAMETERS* p) override { return real_->Reset(p); }
    HRESULT Present(const RECT* s, const RECT* d, HWND w, const void* r) override {
        return real_->Present(s, d, w, r);
    }
    HRESULT GetBackBuffer(UINT i, D3DBACKBUFFER_TYPE t, IDirect3DSurface8** b) override {
        return real_->GetBackBuffer(i, t, b);
    }
    HRESULT CreateTexture(UINT w, UINT h, UINT l, DWORD u, D3DFORMAT f, D3DPOOL p,
                          IDirect3DTexture8** t) override {
        return real_->CreateTexture(w, h, l, u, f, p, t);
    }
    HRESULT CreateVertexBuffer(UINT l, DWORD u, DWORD f, D3DPOOL p, IDirect3DVertexBuffer8** b) override {
        return real_->CreateVertexBuffer(l, u, f, p, b);
    }
    HRESULT CreateIndexBuffer(UINT l, DWORD u, D3DFORMAT f, D3DPOOL p, IDirect3DIndexBuffer8** b) override {
        return real_->CreateIndexBuffer(l, u, f, p, b);
    }
    HRESULT GetRenderTarget(IDirect3DSurface8** t) override { return real_->GetRenderTarget(t); }
    HRESULT GetDepthStencilSurface(IDirect3DSurface8** d) override {
        return real_->GetDepthStencilSurface(d);
    }
    HRESULT SetRenderTarget(IDirect3DSurface8* t, IDirect3DSurface8* d) override {
        return real_->SetRenderTarget(t, d);
    }
    HRESULT BeginScene() override { return real_->BeginScene(); }
    HRESULT EndScene() override { return real_->EndScene(); }
    HRESULT Clear(DWORD c, const D3DRECT* r, DWORD f, D3DCOLOR k, float z, DWORD s) override {
        return real_->Clear(c, r, f, k, z, s);
    }
    HRESULT SetViewport(const D3DVIEWPORT8* v) override { return real_->SetViewport(v); }
    HRESULT GetViewport(D3DVIEWPORT8* v) override { return real_->GetViewport(v); }
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE s, const D3DMATRIX* m) override {
        return real_->SetTransform(s, m);
    }
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE s, D3DMATRIX* m) override { return real_->GetTransform(s, m); }
    HRESULT SetRenderState(D3DRENDERSTATETYPE s, DWORD v) override {
        // Noted before it is passed on, so a call is counted even if the device rejects it.
        renderStateCalls.push_back({0, static_cast<DWORD>(s), v});
        return real_->SetRenderState(s, v);
    }
    HRESULT GetRenderState(D3DRENDERSTATETYPE s, DWORD* v) override { return real_->GetRenderState(s, v); }
    HRESULT SetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD v) override {
        stageStateCalls.push_back({st, static_cast<DWORD>(t), v});
        return real_->SetTextureStageState(st, t, v);
    }
    HRESULT GetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD* v) override {
        return real_->GetTextureStageState(st, t, v);
    }
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* t) override {
        // A null texture is noted as well, so an unbinding would show up as an extra entry in the
        // list.
        if (stage == 0) textureCalls.push_back(t);
        return real_->SetTexture(stage, t);
    }
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** t) override {
        return real_->GetTexture(stage, t);
    }
    HRESULT SetMaterial(const D3DMATERIAL8* m) override { return real_->SetMaterial(m); }
    HRESULT GetMaterial(D3DMATERIAL8* m) override { return real_->GetMaterial(m); }
    HRESULT SetLight(DWORD i, const D3DLIGHT8* l) override { return real_->SetLight(i, l); }
    HRESULT GetLight(DWORD i, D3DLIGHT8* l) override { return real_->GetLight(i, l); }
    HRESULT LightEnable(DWORD i, BOOL e) override { return real_->LightEnable(i, e); }
    HRESULT GetLightEnable(DWORD i, BOOL* e) override { return real_->GetLightEnable(i, e); }
    HRESULT BeginStateBlock() override { return real_->BeginStateBlock(); }
    HRESULT EndStateBlock(DWORD* t) override { return real_->EndStateBlock(t); }
    HRESULT ApplyStateBlock(DWORD t) override { return real_->ApplyStateBlock(t); }
    HRESULT CaptureStateBlock(DWORD t) override { return real_->CaptureStateBlock(t); }
    HRESULT DeleteStateBlock(DWORD t) override { return real_->DeleteStateBlock(t); }
    HRESULT SetStreamSource(UINT s, IDirect3DVertexBuffer8* b, UINT stride) override {
        return real_->SetStreamSource(s, b, stride);
    }
    HRESULT SetIndices(IDirect3DIndexBuffer8* b, UINT base) override { return real_->SetIndices(b, base); }
    HRESULT SetVertexShader(DWORD h) override { return real_->SetVertexShader(h); }
    HRESULT GetVertexShader(DWORD* h) override { return real_->GetVertexShader(h); }
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE t, UINT s, UINT c) override {
        return real_->DrawPrimitive(t, s, c);
    }
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE t, UINT m, UINT n, UINT s, UINT c) override {
        return real_->DrawIndexedPrimitive(t, m, n, s, c);
    }
    HRESULT CreateVertexShader(const DWORD* d, const DWORD* f, DWORD* h, DWORD u) override {
        return real_->CreateVertexShader(d, f, h, u);
    }
    HRESULT DeleteVertexShader(DWORD h) override { return real_->DeleteVertexShader(h); }
    HRESULT SetVertexShaderConstant(DWORD r, const void* d, DWORD c) override {
        return real_->SetVertexShaderConstant(r, d, c);
    }
    HRESULT GetVertexShaderConstant(DWORD r, void* d, DWORD c) override {
        return real_->GetVertexShaderConstant(r, d, c);
    }

private:
    IDirect3DDevice8* real_;
};

class ScenePasses : public SceneFixture {
protected:
    // The base comes first for g_app and the device. Loading needs the files on disk, and the
    // recorded draws are cleared last so that a test starts from an empty list.
    void SetUp() override {
        SceneFixture::SetUp();
        savedMode_ = g_mode;
        savedReady_ = g_modeReady;
        savedLookAt_ = g_cameraLookAt;
        g_mode = MODE_LOT;
        // DrawScenePass returns 1 and draws nothing while this is 0.
        g_modeReady = 1;
        // Shadows add draws of their own; with them off, the number of draws equals the number of
        // objects drawn. The shadow test turns them on again.
        g_options.shadows = 0;
        g_blendMode = BLEND_OFF;  // as a fresh device is
        g_editorWireframe = 0;
        g_shaderLighting = 0;
        g_cameraEye = {0.0f, 100.0f, -300.0f};
        g_cameraLookAt = {0.0f, 0.0f, 0.0f};
        // The world pass ends with a viewport of this size, which the last test checks.
        g_app.backBufferDesc.Width = 800;
        g_app.backBufferDesc.Height = 600;
        ASSERT_EQ(null_.device->GetDeviceCaps(&g_app.caps), D3D_OK);
        // With multi-texturing on, the passes make one more stage call after the list; the test
        // for that sets it itself.
        g_app.multiTexture = 0;

        std::filesystem::create_directories("xdata");
        std::filesystem::create_directories("textures");
        std::filesystem::create_directories("level");
        std::filesystem::copy_file(std::filesystem::path(ROSTAVELL_SOURCE_DIR) / "data/xdata/dummy.x",
                                   "xdata/dummy.x");
        std::ofstream("xdata/quad.x", std::ios::binary) << QuadX(true, 1.0f, 0.5f, 0.25f);
        // Opaque red for one and opaque blue for the other, as alpha, red, green and blue bytes.
        WriteTexture("textures/a.tga", 0xFFFF0000);
        WriteTexture("textures/b.tga", 0xFF0000FF);
        // Opened as binary so that the line ends reach the file exactly as written.
        std::ofstream("level/list.txt", std::ios::binary)
            << "xdata\\quad.x\r\ntextures\\a.tga\r\ntextures\\b.tga\r\n";
        // The count must be 0 for the list to fill the store from slot 0, where kQuadSlot expects
        // the model.
        g_app.resourceCount = 0;
        g_loadListsLeft = 1;
        ASSERT_EQ(g_app.LoadResourceList("level\\list.txt", 0, 0), 0);
        ASSERT_EQ(g_app.resourceCount, 3);
        // The tests compare bound textures by pointer, so a texture that failed to load would make
        // those comparisons meaningless; better to stop here.
        ASSERT_NE(Texture(kSlotA), nullptr);
        ASSERT_NE(Texture(kSlotB), nullptr);
        CONSTRUCT_EDITOR_GLOBALS();
        // The passes draw inside the frame's scene, as the renderer runs them.
        ASSERT_EQ(null_.device->BeginScene(), D3D_OK);
        PlatClearNullDraws(null_.device);
    }

    // Undoes SetUp from the inside out. The scene is closed and the editor globals are destroyed
    // while the device still exists; the base then releases the device and destroys g_app.
    void TearDown() override {
        // If a test ended while the counting device was in place, this pointer would lead to an
        // object that is gone from the stack.
        g_app.device = null_.device;
        null_.device->EndScene();
        DESTROY_EDITOR_GLOBALS();
        g_editorWireframe = 0;
        g_shaderLighting = 0;
        g_mode = savedMode_;
        g_modeReady = savedReady_;
        g_cameraLookAt = savedLookAt_;
        SceneFixture::TearDown();
    }

    static void WriteTexture(const char* path, uint32_t argb) {
        // Four equal texels, so the image has one colour throughout.
        const Bytes tga = Tga32(2, 2, std::vector<uint32_t>(4, argb));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(tga.data()), static_cast<std::streamsize>(tga.size()));
    }
    // The pointer belongs to the store; no reference is added. The slot must be loaded.
    static IDirect3DBaseTexture8* Texture(int32_t slot) { return g_app.resources[slot]->textures[0]; }

    // A quad at (x, y, z) with the texture ("" for none).
    static int32_t Quad(const char* texture, float x, float y, float z) {
        const int32_t index = CREATE_SCENE_OBJECT(kQuad, texture, x, y, z, 0, 0, 0, 1);
        // An ASSERT cannot stand here, because it returns without a value and this function has to
        // return one.
        EXPECT_NE(index, SCENE_OBJECT_NONE);
        return index;
    }
    static SceneObject& Object(int32_t index) { return g_app.sceneObjects[index]; }

    // A reference to the device's own list: it grows with later draws and empties on
    // PlatClearNullDraws.
    const std::vector<PlatNullDraw>& Draws() const { return *PlatGetNullDraws(null_.device); }

    // The pass through the counting device.
    template <typename Pass>
    void ThroughCounter(CountingDevice& counter, Pass pass) {
        // Swapped for the length of the pass alone. The draws still reach the null device, so
        // Draws() works as usual afterwards.
        g_app.device = &counter;
        pass();
        g_app.device = null_.device;
    }

    int32_t savedMode_ = 0;
    uint8_t savedReady_ = 0;
    D3DVECTOR savedLookAt_{};
};

// The edge cases of the two passes, each on a fresh scene.
TEST_F(ScenePasses, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // An ASSERT that fails inside one of these functions leaves that function alone, so the
    // remaining cases still run.
    const std::vector<Case> cases = {
        {"the world pass draws nothing while the mode is not ready",
         [this] {
             Quad(kTextureA, 0, 0, 0);
             // The same scene is drawn twice with readiness as the only difference: no draw and a
             // result of 1, then one draw and a result of 0.
             g_modeReady = 0;
             EXPECT_EQ(g_app.DrawScenePass(), 1);
             EXPECT_TRUE(Draws().empty());
             // The loop below does not reset this global, so it has to be 1 again for the cases
             // that follow.
             g_modeReady = 1;
             EXPECT_EQ(g_app.DrawScenePass(), 0);
             EXPECT_EQ(Draws().size(), 1u);
         }},
        {"a visible object of the hidden kind is not drawn, its world matrix is refreshed",
         [this] {
             const int32_t hidden = Quad(kTextureA, 0, 0, 0);
             Object(hidden).kind = OBJECT_KIND_HIDDEN;
             // Moved without updating the matrix, as worldValid 0 says. The 42 found in _41
             // afterwards proves that the pass rebuilt the matrix although it did not list the
             // object.
             Object(hidden).position.x = 42.0f;
             Object(hidden).worldValid = 0;
             EXPECT_EQ(g_app.DrawScenePass(), 0);
             EXPECT_TRUE(Draws().empty());
             EXPECT_EQ(Object(hidden).worldValid, 1);
             EXPECT_FLOAT_EQ(Object(hidden).world._41, 42.0f);
             EXPECT_EQ(g_drawListCount, 0);
         }},
        {"neighbours of one texture bind it once; an object without one keeps it bound",
         [this] {
             Quad(kTextureA, 0, 0, 0);
             Quad("", 10, 0, 0);
             Quad(kTextureA, 20, 0, 0);
             Quad(kTextureB, 30, 0, 0);
             CountingDevice counter(null_.device);
             ThroughCounter(counter, [] { g_app.DrawScenePass(); });
             // Four objects, two binds: A for the first, none for the untextured second, none for
             // the third because A is still bound, then B. The untextured object is therefore
             // drawn with A.
             const std::vector<IDirect3DBaseTexture8*> binds = {Texture(kSlotA), Texture(kSlotB)};
             EXPECT_EQ(counter.textureCalls, binds);
             ASSERT_EQ(Draws().size(), 4u);
             const IDirect3DBaseTexture8* drawn[4] = {Texture(kSlotA), Texture(kSlotA), Texture(kSlotA),
                                                      Texture(kSlotB)};
             for (int i = 0; i < 4; ++i) {
                 EXPECT_EQ(Draws()[i].textures[0], drawn[i]) << "draw " << i;
             }
             // The pass remembers the slot it bound last, and it is by this that repeated binds
             // are saved.
             EXPECT_EQ(g_passTextureSlot, kSlotB);
         }},
        {"the editor shows objects up to the vision range and none nearer than the eye",
         [this] {
             // With the eye at the origin, an object's z is its distance along the tested axis:
             // 500 is still in range, 500.1 is not, and -1 lies on the wrong side of the eye.
             g_cameraEye = {0.0f, 0.0f, 0.0f};
             const int32_t atRange = Quad(kTextureA, 0, 0, 500.0f);
             const int32_t beyond = Quad(kTextureA, 0, 0, 500.1f);
             const int32_t behind = Quad(kTextureA, 0, 0, -1.0f);
             const int32_t hiddenBefore = Quad(kTextureA, 0, 0, 10.0f);
             // Visibility is worked out anew in both directions, so an object hidden earlier but
             // within range is shown again.
             Object(hiddenBefore).visible = 0;
             // Far outside the range on purpose: the marker is exempt from the test and must still
             // be listed.
             const int32_t marker = Quad(kTextureA, 0, 0, -2000.0f);
             Object(marker).isEditorMarker = 1;
             g_levelEditor.markerObject = marker;
             EXPECT_EQ(g_app.DrawEditorScenePass(), 0);
             EXPECT_EQ(Object(atRange).visible, 1);
             EXPECT_EQ(Object(beyond).visible, 0);
             EXPECT_EQ(Object(behind).visible, 0);
             EXPECT_EQ(Object(hiddenBefore).visible, 1);
             EXPECT_EQ(Object(marker).visible, 1) << "the marker keeps its own";
             // The list is valid up to g_drawListCount, and its entries follow the order of the
             // table.
             const std::vector<int32_t> listed(g_drawList, g_drawList + g_drawListCount);
             EXPECT_EQ(listed, (std::vector<int32_t>{atRange, hiddenBefore, marker}));
             EXPECT_EQ(Draws().size(), 3u);
         }},
        {"the marker is drawn in wireframe and the rest solid",
         [this] {
             // Created first so that it is drawn first: the solid second object then proves that
             // the fill mode is put back after the marker.
             const int32_t marker = Quad(kTextureA, 0, 0, 0);
             Object(marker).isEditorMarker = 1;
             g_levelEditor.markerObject = marker;
             Quad(kTextureA, 10, 0, 0);
             g_app.DrawEditorScenePass();
             ASSERT_EQ(Draws().size(), 2u);
             EXPECT_EQ(Draws()[0].renderStates[D3DRS_FILLMODE], static_cast<DWORD>(D3DFILL_WIREFRAME));
             EXPECT_EQ(Draws()[1].renderStates[D3DRS_FILLMODE], static_cast<DWORD>(D3DFILL_SOLID));
         }},
        {"with the device in wireframe from the editor's key every object stays wireframe",
         [this] {
             const int32_t marker = Quad(kTextureA, 0, 0, 0);
             Object(marker).isEditorMarker = 1;
             g_levelEditor.markerObject = marker;
             Quad(kTextureA, 10, 0, 0);
             // The flag and the device state go together here. The ordinary object follows the
             // marker, so a pass that went back to solid after the marker would fail on the second
             // draw.
             g_editorWireframe = 1;
             null_.device->SetRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME);
             g_app.DrawEditorScenePass();
             ASSERT_EQ(Draws().size(), 2u);
             for (const PlatNullDraw& d : Draws()) {
                 EXPECT_EQ(d.renderStates[D3DRS_FILLMODE], static_cast<DWORD>(D3DFILL_WIREFRAME));
             }
         }},
        {"building the buffers of a built model again without rebuild changes nothing",
         [] {
             CMeshObject* model = g_app.resources[kQuadSlot];
             IDirect3DVertexBuffer8* vertices = model->vertexBuffer;
             IDirect3DIndexBuffer8* indices = model->indexBuffer;
             ASSERT_NE(vertices, nullptr);
             ASSERT_NE(indices, nullptr);
             // The array changes but the buffer does not, so the -1 read from the buffer below
             // shows that nothing was copied again.
             model->vertices[0].x = 99.0f;  // a rebuild would copy this
             // Still returns 0: having nothing to do counts as success.
             EXPECT_EQ(g_app.BuildMeshBuffers(kQuadSlot, 0), 0);
             EXPECT_EQ(model->vertexBuffer, vertices);
             EXPECT_EQ(model->indexBuffer, indices);
             BYTE* data = nullptr;
             // Zero offset and zero size lock the whole buffer.
             ASSERT_EQ(vertices->Lock(0, 0, &data, 0), D3D_OK);
             EXPECT_FLOAT_EQ(reinterpret_cast<const D3DVERTEX*>(data)[0].x, -1.0f);
             vertices->Unlock();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one device and one table, so what a case may have left behind is undone
        // before the next: objects, marker, wireframe, eye and recorded draws. Deleting a slot
        // that is not in use does no harm to the rest.
        for (int32_t i = 0; i < SCENE_OBJECT_COUNT; ++i) {
            DELETE_SCENE_OBJECT(i);
        }
        g_levelEditor.markerObject = SCENE_OBJECT_NONE;
        g_editorWireframe = 0;
        // The wireframe case sets this on the device itself, so clearing the global flag would not
        // be enough.
        null_.device->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
        g_cameraEye = {0.0f, 100.0f, -300.0f};
        PlatClearNullDraws(null_.device);
        c.run();
    }
}

TEST_F(ScenePasses, TheBlendModeFollowsTheListChangingOnlyBetweenNeighboursThatDiffer) {
    // The values change three times along the list: 0 to 1, 1 to 0 after the third object, and 0
    // to 1 at the last.
    const uint8_t alpha[5] = {0, 1, 1, 0, 1};
    for (int i = 0; i < 5; ++i) {
        Object(Quad(kTextureA, 10.0f * i, 0, 0)).alphaBlend = alpha[i];
    }
    g_blendMode = BLEND_ALPHA;  // left so by the last frame's shadows
    CountingDevice counter(null_.device);
    ThroughCounter(counter, [] { g_app.DrawScenePass(); });
    ASSERT_EQ(Draws().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Read from each draw, so this checks the state in force at that moment; the count below
        // checks that no call was wasted.
        EXPECT_EQ(Draws()[i].renderStates[D3DRS_ALPHABLENDENABLE], alpha[i] ? TRUE : FALSE) << i;
    }
    // Opaque at the start, then three changes along the list.
    EXPECT_EQ(counter.CountRenderState(D3DRS_ALPHABLENDENABLE), 4);
    // The pass leaves the mode of the last object, here a blended one.
    EXPECT_EQ(g_passBlendMode, BLEND_ALPHA);
}

TEST_F(ScenePasses, StageOneIsDisabledAfterTheListOnlyOnAMultiTextureDevice) {
    Quad(kTextureA, 0, 0, 0);
    // The value doubles as the number of disabling calls expected: 0 without multi-texturing, 1
    // with it.
    for (uint8_t multi : {uint8_t{0}, uint8_t{1}}) {
        g_app.multiTexture = multi;
        for (bool editor : {false, true}) {
            // A new counter for each of the four runs, so that counts do not add up across them.
            CountingDevice counter(null_.device);
            ThroughCounter(counter, [editor] {
                if (editor) {
                    g_app.DrawEditorScenePass();
                } else {
                    g_app.DrawScenePass();
                }
            });
            EXPECT_EQ(counter.CountStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE), multi)
                << "multiTexture " << int(multi) << (editor ? ", editor" : ", world");
        }
    }
}

TEST_F(ScenePasses, OneObjectIsDrawnByItsRenderType) {
    const int32_t index = Quad(kTextureA, 0, 0, 0);
    SceneObject& object = Object(index);
    const CMeshObject* model = g_app.resources[kQuadSlot];
    // Loading the list has already built the model's buffers, so creation chose this type by
    // itself.
    ASSERT_EQ(object.renderType, RENDER_BUFFERS);

    // From the model's own buffers, counted.
    g_app.objectsDrawn = 0;
    g_app.polysDrawn = 0;
    g_app.DrawSceneObject(&object);
    ASSERT_EQ(Draws().size(), 1u);
    // This reference points into the list of draws. It is read before the next draw, since a
    // growing vector may move its elements.
    const PlatNullDraw& buffers = Draws()[0];
    EXPECT_EQ(buffers.streams[0], model->vertexBuffer);
    // 32 bytes are three floats of position, three of normal and two of texture coordinates: 12 +
    // 12 + 8.
    EXPECT_EQ(buffers.strides[0], 32u);
    EXPECT_EQ(buffers.indices, model->indexBuffer);
    // The vertex format for the same layout: position 0x002, normal 0x010 and one texture set
    // 0x100.
    EXPECT_EQ(buffers.vertexShader, 0x112u);
    EXPECT_EQ(buffers.numVertices, 4u);
    EXPECT_EQ(buffers.primitiveCount, 2u);
    EXPECT_EQ(g_app.objectsDrawn, 1);
    EXPECT_EQ(g_app.polysDrawn, 2);

    // Through the device mesh: not from the model's buffers.
    object.renderType = RENDER_MESH;
    g_app.DrawSceneObject(&object);
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_NE(Draws()[1].streams[0], model->vertexBuffer);
    EXPECT_EQ(Draws()[1].primitiveCount, 2u);

    // With shader lighting the stand shader takes it (it draws nothing here),
    // after the shaders' view is taken for the frame's first object.
    object.renderType = RENDER_BUFFERS;
    g_shaderLighting = 1;
    // A count of 0 marks the next object as the frame's first, and that is when the shaders' view
    // is taken.
    g_app.objectsDrawn = 0;
    // Cleared so that the value checked below can come from this draw alone.
    g_shaderViewProjection = {};
    // The translation puts 1, 2 and 3 into the fourth row, and the identity projection leaves the
    // product unchanged, so _42 must be 2.
    D3DXMatrixTranslation(reinterpret_cast<D3DXMATRIX*>(&g_app.viewMatrix), 1.0f, 2.0f, 3.0f);
    D3DXMatrixIdentity(reinterpret_cast<D3DXMATRIX*>(&g_app.projectionMatrix));
    g_app.DrawSceneObject(&object);
    EXPECT_EQ(Draws().size(), 2u);
    EXPECT_EQ(object.renderType, RENDER_BUFFERS) << "restored after the shader";
    EXPECT_FLOAT_EQ(g_shaderViewProjection._42, 2.0f);

    // A model without a vertex buffer draws nothing from buffers.
    g_shaderLighting = 0;
    CMeshObject* mutableModel = g_app.resources[kQuadSlot];
    // Kept and put back after the draw: with the pointer lost, the buffer could not be released
    // and TearDown would find the device still referenced.
    IDirect3DVertexBuffer8* kept = mutableModel->vertexBuffer;
    mutableModel->vertexBuffer = nullptr;
    g_app.DrawSceneObject(&object);
    mutableModel->vertexBuffer = kept;
    EXPECT_EQ(Draws().size(), 2u);

    // BuildObjectBuffers gives the object its model's buffers.
    object.renderType = RENDER_MESH;
    // The object was switched to RENDER_MESH just before, so the type found afterwards is the work
    // of this call.
    EXPECT_EQ(g_app.BuildObjectBuffers(index, 1), 0);
    EXPECT_EQ(object.renderType, RENDER_BUFFERS);
}

TEST_F(ScenePasses, TheCameraCountsAsMovedOnAnyExactDifference) {
    g_cameraEye = {1.0f, 2.0f, 3.0f};
    g_cameraLookAt = {4.0f, 5.0f, 6.0f};
    g_lastCameraEye = g_cameraEye;
    g_lastCameraLookAt = g_cameraLookAt;
    EXPECT_EQ(CAMERA_MOVED_SINCE_LAST_PASS(), 0);

    // The smallest step a float can make from 2 towards 3. Any tolerance in the comparison would
    // miss it.
    g_cameraEye.y = std::nextafter(2.0f, 3.0f);
    EXPECT_EQ(CAMERA_MOVED_SINCE_LAST_PASS(), 1);
    EXPECT_EQ(g_lastCameraEye.y, g_cameraEye.y) << "the pass takes the new eye";
    // Asking also stores the current camera, so a second question about the same move answers 0.
    // Within a frame the answer has to be kept, not asked for again.
    EXPECT_EQ(CAMERA_MOVED_SINCE_LAST_PASS(), 0);

    // The eye stays still here, so the target alone is enough to count as a move.
    g_cameraLookAt.z = std::nextafter(6.0f, 0.0f);
    EXPECT_EQ(CAMERA_MOVED_SINCE_LAST_PASS(), 1);
    EXPECT_EQ(CAMERA_MOVED_SINCE_LAST_PASS(), 0);
}

TEST_F(ScenePasses, BillboardsTurnToTheEyeOnlyWhenVisibleAndOnlyWhenTheCameraMoved) {
    g_cameraEye = {-100.0f, 50.0f, 0.0f};  // due -x of the objects
    const int32_t facing = Quad(kTextureA, 0, 0, 0);
    const int32_t plain = Quad(kTextureA, 0, 0, 10);
    const int32_t hidden = Quad(kTextureA, 0, 0, 20);
    Object(facing).faceCamera = 1;
    Object(hidden).faceCamera = 1;
    Object(hidden).visible = 0;

    // The argument says whether the camera moved; with 0 even a visible billboard stays as it is.
    TURN_BILLBOARDS_TO_CAMERA(0);
    EXPECT_FLOAT_EQ(Object(facing).rotation.y, 0.0f);

    TURN_BILLBOARDS_TO_CAMERA(1);
    // The eye lies towards -x, and a quarter turn brings the model's -z axis there.
    EXPECT_NEAR(Object(facing).rotation.y, 1.5707964f, 1e-5);
    EXPECT_EQ(Object(facing).worldValid, 0);
    EXPECT_FLOAT_EQ(Object(plain).rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(Object(hidden).rotation.y, 0.0f);

    // Through the world pass: a still camera turns nothing.
    Object(facing).rotation.y = 0.0f;
    g_lastCameraEye = g_cameraEye;
    g_lastCameraLookAt = g_cameraLookAt;
    g_app.DrawScenePass();
    EXPECT_FLOAT_EQ(Object(facing).rotation.y, 0.0f);
    // Raising the eye does not change the direction on the ground, so the yaw expected is the same
    // as before; the move merely sets off the turn.
    g_cameraEye.y += 1.0f;
    g_app.DrawScenePass();
    EXPECT_NEAR(Object(facing).rotation.y, 1.5707964f, 1e-5);
}

TEST_F(ScenePasses, TheWorldPassEndsWithTheShadowsAndTheFullViewport) {
    const int32_t caster = Quad(kTextureA, 0, 0, 0);
    Object(caster).castsShadow = 1;
    g_options.shadows = 1;
    g_app.DrawScenePass();
    // The object itself comes first and its shadow second, drawn from the object's own shadow
    // buffer.
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[1].streams[0], Object(caster).shadowBuffer);
    D3DVIEWPORT8 viewport{};
    ASSERT_EQ(null_.device->GetViewport(&viewport), D3D_OK);
    // Checked after the shadows, so that whatever is drawn next has the whole back buffer.
    EXPECT_EQ(viewport.Width, 800u);
    EXPECT_EQ(viewport.Height, 600u);

    // Cleared so that the indexes 0 and 1 below refer to the editor pass, which also ends with the
    // shadow.
    PlatClearNullDraws(null_.device);
    g_app.DrawEditorScenePass();
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[1].streams[0], Object(caster).shadowBuffer);
}

}  // namespace
