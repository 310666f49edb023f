// The application object: its pools, its device lifecycle and its frame.
#include "app/game_app.h"

#include <new>

#include "core/files.h"
#include "core/language.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "game/week_clock.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "lot/shadows.h"
#include "media/bitmap_font.h"
#include "media/mesh_object.h"
#include "media/render_states.h"
#include "media/sound.h"
#include "media/vertex_shaders.h"
#include "platform/d3dx/d3dx8.h"
#include "ui/building_map.h"
#include "ui/modes.h"
#include "ui/screen_widgets.h"

namespace {

// Distances in front of the eye. The near one must stay above zero, since a perspective projection
// has no usable depth at the eye itself.
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 10000.0f;

// Raw bytes with the class's size and alignment: no constructor runs for them at program start,
// and the large pools stay off the stack and the heap.
alignas(CGameApp) unsigned char g_appStorage[sizeof(CGameApp)];
bool g_appBuilt = false;

}  // namespace

// Bound to the storage, not to a built object, so it stays good across a rebuild at the same
// address. Until CONSTRUCT_GAME_APP has run, its fields must not be used.
CGameApp& g_app = *reinterpret_cast<CGameApp*>(g_appStorage);

char g_workingDirectory[MAX_PATH] = {};
uint8_t g_debugMode = 0;
uint8_t g_devMode = 0;
uint8_t g_leftButton = 0;
uint8_t g_rightButton = 0;
uint32_t g_inputKey = 0;
uint32_t g_inputMessage = 0;
float g_frameFactor = 1.0f;
D3DVIEWPORT8 g_viewport = {};
// Width over height once SetViewport has run; the starting value holds only until then.
float g_aspectRatio = 0.75f;
uint8_t g_redrawSpritesPending = 0;
uint8_t g_hasLotPicture = 0;

void CONSTRUCT_GAME_APP() {
    if (g_appBuilt) {
        // A second call ends the old object first; building over it would leak every pool entry it
        // owns.
        DESTROY_GAME_APP();
    }
    new (g_appStorage) CGameApp();
    g_appBuilt = true;
}

void DESTROY_GAME_APP() {
    if (g_appBuilt) {
        // The program's close handler stops the music; a test's rebuild of
        // the application object must not leave a performance running.
        SHUTDOWN_DIRECTMUSIC();
        // Placement new took no memory, so the destructor is called directly and nothing is
        // deleted. Clearing the flag afterwards makes a repeated call do nothing.
        g_app.~CGameApp();
        g_appBuilt = false;
    }
}

CGameApp::CGameApp()
    : objectsDrawn(0),
      polysDrawn(0),
      fonts{},
      sprites{},
      cursorSprites{},
      currentCursor(0),
      viewMatrix{},
      projectionMatrix{},
      resources{},
      resourceCount(0),
      sceneObjects{},
      multiTexture(0),
      depthFormat(0) {
    title = "Rostavell";
    useDepthBuffer = 1;
    minStencilBits = 0;
    // The loop variable is a reference to the pointer, so the new object lands in the array
    // itself. From here until Shutdown every pool slot holds an object, loaded or not, which is
    // why the device methods call through the slots without a null check.
    for (CMeshObject*& resource : resources) {
        resource = new CMeshObject("CD3DFile_Mesh");
    }
    for (CBitmapFont*& font : fonts) {
        font = new CBitmapFont();
    }
    for (CSpriteObject*& sprite : sprites) {
        sprite = new CSpriteObject();
    }
    for (CSpriteObject*& cursor : cursorSprites) {
        cursor = new CSpriteObject();
    }
    CLEAR_TEXT_TABLE();
    // The mere presence of the Polish file picks the language. The path is relative, so the
    // working directory must already be right when the object is built.
    LOAD_LANGUAGE(FILE_EXISTS("dat\\polish.dat") ? LANGUAGE_POLISH : LANGUAGE_ENGLISH);
    INIT_DIRECTMUSIC();
    LOAD_SOUND_SLOTS();
}

CGameApp::~CGameApp() {
    // The close handler normally deleted the pools already (Shutdown).
    for (CBitmapFont* font : fonts) {
        // Shutdown leaves null in each slot and deleting null does nothing, so the destructor may
        // follow it.
        delete font;
    }
    for (CSpriteObject* sprite : sprites) {
        delete sprite;
    }
    for (CSpriteObject* cursor : cursorSprites) {
        delete cursor;
    }
    for (CMeshObject* resource : resources) {
        delete resource;
    }
}

HRESULT CGameApp::CheckDeviceCaps(const D3DCAPS8* deviceCaps, DWORD behaviour, D3DFORMAT) {
    // Only hardware and mixed processing depend on the card's own vertex shaders. With software
    // processing the runtime executes them on the CPU, so a card reporting version 0.0 is refused
    // for the first two and accepted for the third.
    const bool hardware =
        (behaviour & (D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING)) != 0;
    if (hardware && deviceCaps->VertexShaderVersion < D3DVS_VERSION(1, 0)) {
        return E_FAIL;
    }
    return 0;
}

HRESULT CGameApp::PrepareScene() {
    SEED_RANDOM(timeGetTime());
    for (SceneObject& object : sceneObjects) {
        // Clearing the flag alone frees the slot; the object's other fields keep their contents.
        object.inUse = 0;
    }
    return 0;
}

HRESULT CGameApp::LoadDeviceResources() {
    // A font that fails to load draws nothing.
    fonts[FONT_E]->Load(device, &caps, "interface\\Font1E.tga", FONT_E);
    fonts[FONT_F]->Load(device, &caps, "interface\\Font1F.tga", FONT_F);
    fonts[FONT_G]->Load(device, &caps, "interface\\Font1G.tga", FONT_G);
    return 0;
}

// Only fills the two fields; DrawFrame hands them to the device. The eye and the look-at point
// must differ and the up vector must not lie along the line between them, or the view matrix
// degenerates.
void CGameApp::UpdateCameraMatrices() {
    const D3DXVECTOR3 eye(g_cameraEye);
    const D3DXVECTOR3 lookAt(g_cameraLookAt);
    const D3DXVECTOR3 up(g_cameraUp);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &lookAt, &up);
    viewMatrix = view;
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, g_fieldOfView, g_aspectRatio, kNearPlane, kFarPlane);
    projectionMatrix = projection;
}

HRESULT CGameApp::AcquireDeviceResources() {
    for (CBitmapFont* font : fonts) {
        font->AcquireDeviceResources();
    }
    for (CSpriteObject* sprite : sprites) {
        sprite->AcquireDeviceResources();
    }
    for (CSpriteObject* cursor : cursorSprites) {
        cursor->AcquireDeviceResources();
    }
    for (CMeshObject* resource : resources) {
        resource->AcquireDeviceResources(device);
    }
    LOAD_VERTEX_SHADERS();

    UpdateCameraMatrices();

    RESET_LIGHTS();
    // A device reset puts render and texture stage states back to their defaults, so they are set
    // here with the other device resources and not once at start.
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_DITHERENABLE, TRUE);
    device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP);
    device->SetTextureStageState(0, D3DTSS_ADDRESSV, D3DTADDRESS_WRAP);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_LINEAR);
    return 0;
}

HRESULT CGameApp::AdvanceFrame() {
    // The reference rasterizer is too slow for real time: it steps 0.05 s.
    const float frameTime = caps.DeviceType == D3DDEVTYPE_REF ? REFERENCE_FRAME_SECONDS : elapsedTime;
    // A 0.02 s frame gives 0.5 and the reference rasterizer's 0.05 s gives 1.25. Set before the
    // clock and the frame handler run, so both can read this frame's value.
    g_frameFactor = frameTime / FRAME_FACTOR_SECONDS;
    if (g_clockRunning) {
        UPDATE_WEEK_CLOCK();
    }
    if (g_frameHandler != nullptr) {
        g_frameHandler(frameTime);
    }
    return 0;
}

void CGameApp::SetViewport(int32_t) {
    g_viewport.X = 0;
    g_viewport.Y = 0;
    g_viewport.Width = backBufferDesc.Width;
    g_viewport.Height = backBufferDesc.Height;
    g_viewport.MinZ = 0.0f;
    g_viewport.MaxZ = 1.0f;
    // With a height of zero the last ratio is kept instead of dividing by zero. 800 x 600 gives
    // 1.333.
    if (backBufferDesc.Height != 0) {
        g_aspectRatio = static_cast<float>(backBufferDesc.Width) / static_cast<float>(backBufferDesc.Height);
    }
    if (device != nullptr) {
        device->SetViewport(&g_viewport);
    }
}

// Reads only globals and needs no device. The caller's array must have room for FRAME_PASS_MOST
// entries, a number the lot mode reaches with scene, world text and sprites.
int32_t FRAME_PASSES(FramePass passes[FRAME_PASS_MOST]) {
    int32_t count = 0;
    switch (g_mode) {
        case MODE_EDITOR:
            passes[count++] = FRAME_PASS_EDITOR_SCENE;
            passes[count++] = FRAME_PASS_SPRITES;
            break;
        case MODE_INTRO:
        case MODE_MAIN_MENU:
        case MODE_NEW_GAME:
            // The models lie over the pictures here.
            passes[count++] = FRAME_PASS_SPRITES;
            passes[count++] = FRAME_PASS_SCENE;
            break;
        case MODE_LOT:
            if (g_lot3dActive && !g_buildingMapOpen) {
                // An open screen with the screens-only option drops the scene but keeps the world
                // text, leaving two passes. An open building map skips this whole block and leaves
                // the sprites alone.
                if (!(g_screenOpen && g_options.screensOnly)) {
                    passes[count++] = FRAME_PASS_SCENE;
                }
                passes[count++] = FRAME_PASS_WORLD_TEXT;
            }
            passes[count++] = FRAME_PASS_SPRITES;
            break;
        default:
            passes[count++] = FRAME_PASS_SPRITES;
            break;
    }
    return count;
}

HRESULT CGameApp::DrawFrame() {
    objectsDrawn = 0;
    polysDrawn = 0;
    // Leaves before the clear, with both counters already at zero.
    if (!g_modeReady) {
        return 0;
    }
    if (g_redrawSpritesPending) {
        REDRAW_VISIBLE_SPRITES();
        g_redrawSpritesPending = 0;
    }
    // Must come before UpdateCameraMatrices, which reads the aspect ratio set here, and before
    // Clear, which without rectangles covers the current viewport.
    SetViewport(0);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, g_clearColour, 1.0f, 0);

    UpdateCameraMatrices();
    device->SetTransform(D3DTS_PROJECTION, &projectionMatrix);
    device->SetTransform(D3DTS_VIEW, &viewMatrix);

    if (FAILED(device->BeginScene())) {
        // The frame is dropped without reporting an error. EndScene must not be called for a scene
        // that never began.
        return 0;
    }
    FramePass passes[FRAME_PASS_MOST];
    const int32_t count = FRAME_PASSES(passes);
    for (int32_t i = 0; i < count; ++i) {
        switch (passes[i]) {
            case FRAME_PASS_EDITOR_SCENE:
                DrawEditorScenePass();
                break;
            case FRAME_PASS_SCENE:
                DrawScenePass();
                break;
            case FRAME_PASS_WORLD_TEXT:
                DrawWorldTextPass();
                break;
            case FRAME_PASS_SPRITES:
                DrawSpritePass();
                break;
        }
    }
    if (g_debugMode) {
        CBitmapFont* font = fonts[FONT_G];
        // Colours are alpha, red, green, blue: opaque yellow over opaque black. They stay set on
        // the shared font after this line is drawn.
        font->textColour = 0xFFFFFF00;
        font->shadowColour = 0xFF000000;
        font->PrintWithShadow(4.0f, 2.0f, frameStats);
    }
    if (!windowed) {
        // The software cursor goes last, above everything.
        TrackMouse();
        cursorSprites[currentCursor]->DrawNow();
    }
    device->EndScene();
    return 0;
}

// Undoes AcquireDeviceResources but keeps the pool objects themselves, so the same slots can be
// acquired again. Direct3D 8 refuses a reset while resources in the default pool are still held.
HRESULT CGameApp::ReleaseDeviceResources() {
    RELEASE_VERTEX_SHADERS();
    for (CSpriteObject* sprite : sprites) {
        sprite->ReleaseDeviceResources();
    }
    for (CSpriteObject* cursor : cursorSprites) {
        cursor->ReleaseDeviceResources();
    }
    for (CMeshObject* resource : resources) {
        resource->ReleaseDeviceResources();
    }
    for (CBitmapFont* font : fonts) {
        font->ReleaseDeviceResources();
    }
    return 0;
}

HRESULT CGameApp::UnloadDeviceResources() {
    for (CBitmapFont* font : fonts) {
        font->UnloadDeviceResources();
    }
    for (CSpriteObject* sprite : sprites) {
        sprite->UnloadDeviceResources();
    }
    for (CSpriteObject* cursor : cursorSprites) {
        cursor->UnloadDeviceResources();
    }
    for (CMeshObject* resource : resources) {
        resource->UnloadDeviceResources();
    }
    FREE_SHADOW_SCRATCH();
    return 0;
}

HRESULT CGameApp::Shutdown() {
    for (CBitmapFont*& font : fonts) {
        delete font;
        // Nulled so that the destructor does not delete it again. After this the methods that call
        // through the slots unchecked, such as DrawFrame, must not run.
        font = nullptr;
    }
    for (CSpriteObject*& sprite : sprites) {
        delete sprite;
        sprite = nullptr;
    }
    for (CSpriteObject*& cursor : cursorSprites) {
        delete cursor;
        cursor = nullptr;
    }
    for (CMeshObject*& resource : resources) {
        delete resource;
        resource = nullptr;
    }
    for (SceneObject& object : sceneObjects) {
        if (object.shadowBuffer != nullptr) {
            // Gives up this object's reference to the buffer; the null check and the reset to null
            // keep a second Shutdown from releasing it twice.
            object.shadowBuffer->Release();
            object.shadowBuffer = nullptr;
        }
    }
    // DESTROY_GAME_APP makes this call too, so it has to bear being made twice.
    SHUTDOWN_DIRECTMUSIC();
    return 0;
}
