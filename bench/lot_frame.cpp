// The default lot at 800x600 on the GL device, in two forms, each from the
// start camera and from the widest zoom, beside a baseline measured in the
// same run: the device drawing the same triangles (the meshes and the
// shadows the frame drew, at their world transforms, with their textures) in
// a plain loop, without the passes' logic (no draw list over the object
// table, no transform refresh, no state caching, no per-frame object step).
// The counters give the frame's milliseconds and frames a second, the
// objects and triangles it drew (shadows included, as the pass counts them),
// the baseline's milliseconds and the ratio frame / baseline. No time fails
// a run.
//
// The placed lot: the four lists into the store as the loading screen loads
// them, the ground pieces through the strip list and the buildings and props
// through level\zok.obj, one frame through the world pass. No characters.
//
// The lot as it is played: a new game's lot entered through the lot mode's
// builder (level, figures, carts, boards, head-up display), each iteration
// one lot frame: the mode's frame step of 0.04 s (characters, carts,
// animations; the carts start their trips after ten seconds of them) and
// the renderer's frame (scene pass with shadows, world texts, sprites),
// finished on the device. Its baseline is taken from each frame it follows,
// the animated figures drawn plain from their meshes' own buffers; step_ms is
// the frame step's share of the frame.
//
// Everything is read from the runtime folder beside this program's folder
// (build/game).
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/game_app.h"
#include "bench_support.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/save_state.h"
#include "core/screen_state.h"
#include "core/services.h"
#include "editor/editor_globals.h"
#include "editor/level_editor.h"
#include "game/data_files.h"
#include "game/film_lists.h"
#include "game/tables.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "lot/picking.h"
#include "lot/scene_object.h"
#include "lot/scene_passes.h"
#include "lot/shadows.h"
#include "lot/strip_lists.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "platform/base/files.h"
#include "platform/base/win_base.h"
#include "platform/d3d/d3d8.h"
#include "platform/win/win32.h"
#include "ui/modes.h"

namespace {

constexpr char kWindowClass[] = "Lot Frame Bench";

// The lists the loading screen reads for the 3D lot, in its order.
constexpr const char* kLotLists[] = {"level\\mesh3D.txt", "level\\e_mesh.txt", "level\\e_tex.txt",
                                     "level\\strip_x.txt"};
constexpr uint32_t kLotClearColour = 0x009BC3C9;
constexpr DWORD kMeshFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr UINT kMeshStride = sizeof(D3DVERTEX);

// One draw of the baseline: what the pass bound and drew for one object.
struct PlainDraw {
    D3DMATRIX world;
    IDirect3DVertexBuffer8* vertices;
    IDirect3DIndexBuffer8* indices;
    IDirect3DTexture8* texture;
    const D3DMATERIAL8* material;
    UINT vertexCount;
    UINT triangles;
    bool blended;
};

IDirect3DTexture8* TextureOf(int32_t slot) {
    const CMeshObject* holder = GET_RESOURCE(slot);
    if (holder == nullptr || holder->textures == nullptr || holder->materialCount == 0) {
        return nullptr;
    }
    return holder->textures[0];
}

// Which lot the scene objects hold.
enum class LotScene {
    kNone,
    kPlaced,
    kPlayed
};

// The switched models as a new game shows them with no film.
constexpr const char* kSwitchedOff[] = {
    "xdata\\z2door.x",  "xdata\\z2statusS.x", "xdata\\z2statusD.x", "xdata\\z4sign1.x",
    "xdata\\z4sign3.x", "xdata\\z3actow.x",   "xdata\\z3actrw.x"};
// One lot frame at 25 frames a second.
constexpr float kLotFrameSeconds = 0.04f;

class LotFrameBench {
public:
    bool Open() {
        if (!host_.OpenFolder("/tmp/rostavell_lot_frame_XXXXXX") ||
            !host_.OpenWindow(kWindowClass, "lot frame")) {
            return false;
        }
        host_.ConstructApp();
        CONSTRUCT_EDITOR_GLOBALS();
        g_options.shadows = 1;
        if (!host_.OpenDevice()) {
            return false;
        }
        LOAD_TEXT_FILE("english.txt");
        INSTALL_MODEL_SERVICES();

        if (!FillStore()) {
            return false;
        }
        g_clearColour = kLotClearColour;
        g_fieldOfView = 0.7853982f;
        g_mode = MODE_LOT;
        g_lot3dActive = 1;
        g_modeReady = 1;
        return true;
    }

    void Close() {
        if (host_.Built()) {
            UNLOAD_LOT();
            for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
                DELETE_SCENE_OBJECT(index);
            }
            CBenchHost::CloseDevice();
            g_modelServices = {};
            DESTROY_EDITOR_GLOBALS();
            DESTROY_GAME_APP();
            host_.Forget();
        }
        host_.CloseWindowAndFolder();
    }

    // The lot's set-up as far as the buildings, props and ground go, with
    // no characters and no screen sprites.
    bool UsePlacedLot() {
        if (scene_ == LotScene::kPlaced) {
            return true;
        }
        if (!ClearScene()) {
            return false;
        }
        g_levelEditor.renderShadows = 1;
        g_shadowTexture = FIND_RESOURCE("textures\\shadow.tga");
        if (!LOAD_STRIP_TEXTURE_LIST() || !g_levelEditor.LoadObjectFile("level\\zok.obj")) {
            std::fprintf(stderr, "lot_frame: no ground pieces or no level file\n");
            return false;
        }
        for (const char* model : kSwitchedOff) {
            ENABLE_SCENE_OBJECT(FIND_OBJECT_BY_MODEL(model), 0);
        }
        g_clearColour = kLotClearColour;
        g_fieldOfView = 0.7853982f;
        scene_ = LotScene::kPlaced;
        return true;
    }

    // A new game's first entry into the lot mode, as the loading screen
    // switches into it: its builder sets the whole lot up.
    bool UsePlayedLot() {
        if (scene_ == LotScene::kPlayed) {
            return true;
        }
        if (!ClearScene()) {
            return false;
        }
        g_companies[0].cash = 1000000000;
        g_week = 0;
        g_year = 1;
        g_gameVariant = 0;
        g_lot3dActive = 1;
        g_lotVisited = 0;
        g_loadedFromSave = 0;
        g_selectedLotArea = 0;
        SWITCH_MODE(MODE_LOT);
        if (g_lotMeshesLoaded != 1 || g_frameHandler != LOT_FRAME_CALLBACK) {
            std::fprintf(stderr, "lot_frame: the lot mode did not build the lot\n");
            return false;
        }
        scene_ = LotScene::kPlayed;
        return true;
    }

    // The lot set-up's camera: tilt 45, heading 5, 420 from the look-at
    // (the player's home).
    static void PlaceStartCamera() {
        g_cameraLookAt = {608.0f, 0.0f, 320.0f};
        g_cameraDistance = 420.0f;
        g_cameraTargetDistance = 420.0f;
        SET_CAMERA_TILT(45.0f);
        SET_CAMERA_HEADING(CAMERA_HEADING_MINUS_Z);
        RESET_GROUND_CHECK_LIMIT();
        ZOOM_CAMERA_TO_DISTANCE();
        PLACE_EYE_FROM_LOOK_AT();
    }
    // The eye as high above the look-at as the zoom lets it go, at 45
    // degrees, over the middle of the lot.
    static void PlaceWidestCamera() {
        g_cameraLookAt = {2240.0f, 0.0f, 768.0f};
        g_cameraEye = {2240.0f, 2000.0f, 768.0f - 2000.0f};
    }

    // One frame of the placed lot, finished.
    static void DrawLotFrame() {
        g_app.DrawFrame();
        glFinish();
    }
    // The lot mode's frame step.
    static void StepLotFrame() { g_frameHandler(kLotFrameSeconds); }

    // What the last lot frame drew, in its order: the draw list's meshes
    // (an animated figure from its mesh's own buffer), then the shadows of
    // the visible casters.
    void CaptureLastFrame() {
        meshes_.clear();
        shadows_.clear();
        for (int32_t i = 0; i < g_drawListCount; ++i) {
            const SceneObject& object = g_app.sceneObjects[g_drawList[i]];
            const CMeshObject* model = GET_RESOURCE(object.meshSlot);
            if ((object.renderType != RENDER_BUFFERS && object.renderType != RENDER_MORPH) ||
                model == nullptr || model->vertexBuffer == nullptr ||
                model->indexBuffer == nullptr || model->indexCount < 3) {
                continue;
            }
            const UINT vertexCount = static_cast<UINT>(model->vertexCount);
            const UINT triangles = static_cast<UINT>(model->indexCount / 3);
            meshes_.push_back({object.world, model->vertexBuffer, model->indexBuffer,
                               TextureOf(object.textureSlot), model->materials, vertexCount,
                               triangles, object.alphaBlend == 1});
        }
        for (const SceneObject& object : g_app.sceneObjects) {
            const CMeshObject* model = GET_RESOURCE(object.meshSlot);
            if (object.inUse == 0 || object.visible != 1 || object.kind == OBJECT_KIND_HIDDEN ||
                object.castsShadow == 0 || object.shadowBuffer == nullptr || model == nullptr ||
                model->indexBuffer == nullptr || model->indexCount < 3) {
                continue;
            }
            PlainDraw draw{};
            SHADOW_WORLD_MATRIX(object, &draw.world);
            draw.vertices = object.shadowBuffer;
            draw.indices = model->indexBuffer;
            draw.texture = TextureOf(g_shadowTexture);
            draw.vertexCount = static_cast<UINT>(model->vertexCount);
            draw.triangles = static_cast<UINT>(model->indexCount / 3);
            draw.blended = true;
            shadows_.push_back(draw);
        }
    }

    // The captured draws again, one after another, with the frame's camera.
    void DrawPlainFrame() const {
        IDirect3DDevice8* device = g_app.device;
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, g_clearColour, 1.0f, 0);
        device->BeginScene();
        device->SetTransform(D3DTS_PROJECTION, &g_app.projectionMatrix);
        device->SetTransform(D3DTS_VIEW, &g_app.viewMatrix);
        device->SetVertexShader(kMeshFvf);
        SET_BLEND_MODE(device, &g_app.caps, BLEND_OFF);
        for (const PlainDraw& draw : meshes_) {
            SET_BLEND_MODE(device, &g_app.caps, draw.blended ? BLEND_ALPHA : BLEND_OFF);
            device->SetTexture(0, draw.texture);
            device->SetTransform(D3DTS_WORLD, &draw.world);
            if (draw.material != nullptr) {
                device->SetMaterial(draw.material);
            }
            device->SetStreamSource(0, draw.vertices, kMeshStride);
            device->SetIndices(draw.indices, 0);
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, draw.vertexCount, 0,
                                         draw.triangles);
        }
        device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
        device->SetRenderState(D3DRS_ZBIAS, 1);
        SET_BLEND_MODE(device, &g_app.caps, BLEND_ALPHA);
        for (const PlainDraw& draw : shadows_) {
            device->SetTexture(0, draw.texture);
            device->SetTransform(D3DTS_WORLD, &draw.world);
            device->SetStreamSource(0, draw.vertices, kMeshStride);
            device->SetIndices(draw.indices, 0);
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, draw.vertexCount, 0,
                                         draw.triangles);
        }
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        device->SetRenderState(D3DRS_ZBIAS, 0);
        device->EndScene();
        glFinish();
    }

private:
    // The loading screen's load pass: the store from its first slot.
    static bool FillStore() {
        g_app.FreeResources();
        g_loadListsLeft = static_cast<int32_t>(std::size(kLotLists));
        g_app.resourceCount = 0;
        for (const char* list : kLotLists) {
            if (g_app.LoadResourceList(list, 0, 0) != 0) {
                std::fprintf(stderr, "lot_frame: %s cannot be read\n", list);
                return false;
            }
        }
        return true;
    }

    // Every scene object and screen sprite of the lot held now released, as
    // a mode switch releases them.
    // Leaving the played lot frees the store with its animations; it is
    // filled again.
    bool ClearScene() {
        if (scene_ == LotScene::kPlayed) {
            UNLOAD_LOT();
            if (!FillStore()) {
                return false;
            }
        }
        for (int32_t index = 0; index < SCENE_OBJECT_COUNT; ++index) {
            DELETE_SCENE_OBJECT(index);
        }
        g_app.ClearSprites();
        g_stripSpansReady = 0;
        scene_ = LotScene::kNone;
        return true;
    }

    CBenchHost host_;
    LotScene scene_ = LotScene::kNone;
    std::vector<PlainDraw> meshes_;
    std::vector<PlainDraw> shadows_;
};

LotFrameBench* g_bench = nullptr;

void ReportFrame(benchmark::State& state, double frameTotal, double stepTotal, double baselineTotal,
                 double objects, double triangles) {
    const double n = static_cast<double>(state.iterations());
    const double frameMs = frameTotal / n * 1000.0;
    state.counters["frame_ms"] = frameMs;
    state.counters["fps"] = frameMs > 0.0 ? 1000.0 / frameMs : 0.0;
    if (stepTotal > 0.0) {
        state.counters["step_ms"] = stepTotal / n * 1000.0;
    }
    state.counters["objectsDrawn"] = objects;
    state.counters["polysDrawn"] = triangles;
    state.counters["baseline_ms"] = baselineTotal / n * 1000.0;
    state.counters["ratio"] = baselineTotal > 0.0 ? frameTotal / baselineTotal : 0.0;
}

void TimeLotFrame(benchmark::State& state, void (*placeCamera)()) {
    if (g_bench == nullptr || !g_bench->UsePlacedLot()) {
        state.SkipWithError("no GL device or no lot to draw");
        return;
    }
    placeCamera();
    // Two frames first: the culling and the shadow buffers settle, uploads
    // and shader compiles stay out of the timing.
    LotFrameBench::DrawLotFrame();
    LotFrameBench::DrawLotFrame();
    const int32_t objects = g_app.objectsDrawn;
    const int32_t triangles = g_app.polysDrawn;
    g_bench->CaptureLastFrame();
    g_bench->DrawPlainFrame();
    double frameTotal = 0.0;
    double baselineTotal = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        LotFrameBench::DrawLotFrame();
        const double frameTime = BENCH_SECONDS(start);
        start = std::chrono::steady_clock::now();
        g_bench->DrawPlainFrame();
        const double baselineTime = BENCH_SECONDS(start);
        state.SetIterationTime(frameTime);
        frameTotal += frameTime;
        baselineTotal += baselineTime;
    }
    ReportFrame(state, frameTotal, 0.0, baselineTotal, objects, triangles);
}

void TimePlayedLotFrame(benchmark::State& state, void (*placeCamera)()) {
    if (g_bench == nullptr || !g_bench->UsePlayedLot()) {
        state.SkipWithError("no GL device or no lot mode to play");
        return;
    }
    placeCamera();
    // Two lot frames first, as above.
    for (int k = 0; k < 2; ++k) {
        LotFrameBench::StepLotFrame();
        LotFrameBench::DrawLotFrame();
    }
    g_bench->CaptureLastFrame();
    g_bench->DrawPlainFrame();
    double frameTotal = 0.0;
    double stepTotal = 0.0;
    double baselineTotal = 0.0;
    double objects = 0.0;
    double triangles = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        LotFrameBench::StepLotFrame();
        const double stepTime = BENCH_SECONDS(start);
        LotFrameBench::DrawLotFrame();
        const double frameTime = BENCH_SECONDS(start);
        objects += g_app.objectsDrawn;
        triangles += g_app.polysDrawn;
        // The frame's own draws, which change as the carts come and go.
        g_bench->CaptureLastFrame();
        start = std::chrono::steady_clock::now();
        g_bench->DrawPlainFrame();
        const double baselineTime = BENCH_SECONDS(start);
        state.SetIterationTime(frameTime);
        frameTotal += frameTime;
        stepTotal += stepTime;
        baselineTotal += baselineTime;
    }
    const double n = static_cast<double>(state.iterations());
    ReportFrame(state, frameTotal, stepTotal, baselineTotal, objects / n, triangles / n);
}

void BM_LotFrameStartCamera(benchmark::State& state) {
    TimeLotFrame(state, LotFrameBench::PlaceStartCamera);
}
BENCHMARK(BM_LotFrameStartCamera)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LotFrameWidestZoom(benchmark::State& state) {
    TimeLotFrame(state, LotFrameBench::PlaceWidestCamera);
}
BENCHMARK(BM_LotFrameWidestZoom)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LotModeFrameStartCamera(benchmark::State& state) {
    TimePlayedLotFrame(state, LotFrameBench::PlaceStartCamera);
}
BENCHMARK(BM_LotModeFrameStartCamera)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LotModeFrameWidestZoom(benchmark::State& state) {
    TimePlayedLotFrame(state, LotFrameBench::PlaceWidestCamera);
}
BENCHMARK(BM_LotModeFrameWidestZoom)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RUN_BENCH_MAIN(argc, argv, &g_bench, "lot_frame: no GL device or no lot to draw");
}
