// The game's application object: the one CGameApp, g_app. It owns the fixed
// pools every media part works on (three bitmap fonts, 2000 screen sprites
// and two cursor sprites, 1000 resource objects, 1250 scene objects), the
// view and projection matrices and the per-frame drawing counters, and gives
// the game's answers to the framework's virtual operations: which devices are
// acceptable, what goes on and off the device in which order, what a frame
// step does, how each mode draws and how keys and the mouse reach the
// current screen.
#pragma once

#include <cstdint>

#include "app/framework.h"
#include "lot/scene_object.h"
#include "media/sprite_object.h"

class CBitmapFont;
class CMeshObject;

constexpr int32_t FONT_COUNT = 3;
constexpr int32_t RESOURCE_COUNT = 1000;
constexpr int32_t CURSOR_COUNT = 2;
constexpr int32_t CURSOR_ARROW = 0;
constexpr int32_t CURSOR_POINT = 1;

// The frame factor's unit: 25 frames a second.
constexpr float FRAME_FACTOR_SECONDS = 0.04f;
// The reference rasterizer's fixed frame time.
constexpr float REFERENCE_FRAME_SECONDS = 0.05f;

class CGameApp : public CAppFramework {
public:
    CGameApp();
    ~CGameApp() override;

    // ---- Overrides of the framework ----
    HRESULT CheckDeviceCaps(const D3DCAPS8* caps, DWORD behaviour, D3DFORMAT format) override;
    HRESULT PrepareScene() override;
    HRESULT LoadDeviceResources() override;
    HRESULT AcquireDeviceResources() override;
    HRESULT AdvanceFrame() override;
    HRESULT DrawFrame() override;
    HRESULT ReleaseDeviceResources() override;
    HRESULT UnloadDeviceResources() override;
    HRESULT Shutdown() override;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // viewMatrix and projectionMatrix from the camera and the aspect ratio.
    void UpdateCameraMatrices();
    // The full viewport (every caller passes 0) and the aspect ratio.
    void SetViewport(int32_t narrow);
    // The lowest slot whose sprite is loaded and clickable and whose hit
    // rectangle holds the mouse (edges included), else SPRITE_NONE.
    int32_t HitTestSprites();
    // Loads the two cursor sprites (once, when the loop starts).
    void MakeCursorSprites();
    // The mouse position into g_mouseX and g_mouseY; in full screen the
    // current cursor sprite follows it.
    void TrackMouse();
    // Makes cursor sprite index (CURSOR_ARROW or CURSOR_POINT) the shown one
    // and returns it; any other index changes nothing and returns the current.
    CSpriteObject* SelectCursor(int32_t index);

    // ---- Device change (device_change.cpp) ----
    // Before the device is released for a re-creation: notes every loaded
    // sprite and cursor sprite with the geometry it built, and every loaded
    // slot of the resource store.
    void KeepPictureForDeviceChange() override;
    // After a successful re-creation: the noted store slots, sprites and
    // cursor sprites loaded again on the new device as they were, and the
    // current cursor selected.
    void RestorePictureAfterDeviceChange() override;

    // ---- Sprite passes (media/sprite_passes.cpp) ----
    // Clears all 2000 slots; the cursor sprites are not touched.
    int32_t ClearSprites();
    int32_t DrawSpritePass();
    int32_t DrawWorldTextPass();
    // The loading picture: sprite 0, 800 x 600 at (0, 0), shown, not clickable.
    int32_t ShowFullScreenPicture(const char* fileName);
    // ---- Resource store (media/resource_store.cpp) ----
    // Unloads all 1000 resources; the store refills from slot 0.
    int32_t FreeResources();
    // Counts (countOnly 1) or loads the names of a resource list: 0, or
    // APPERR_MEDIA_NOT_FOUND when the list cannot be read.
    HRESULT LoadResourceList(const char* listFile, uint8_t countOnly, uint8_t drawFrames);
    // The device buffers of a mesh resource from its CPU copy; the third
    // argument is not read.
    HRESULT BuildMeshBuffers(int32_t slot, uint8_t rebuild, int32_t unused = 0);
    // ---- Scene passes (lot/scene_passes.cpp) ----
    // The world pass: 1, drawing nothing, while the mode is not ready, else 0.
    int32_t DrawScenePass();
    // The level editor's pass: always 0.
    int32_t DrawEditorScenePass();
    void AddToDrawList(int32_t index);
    void DrawObjectList();
    // The same with the selection marker in wireframe and the rest solid.
    void DrawEditorObjectList();
    // One object by its render type, with its transform, material and texture set.
    void DrawSceneObject(SceneObject* object);
    // BuildMeshBuffers for the object's model; on success it draws from them.
    HRESULT BuildObjectBuffers(int32_t index, uint8_t rebuild);

    // ---- Fields ----
    int32_t objectsDrawn;  // draw calls this frame
    int32_t polysDrawn;    // primitives this frame
    CBitmapFont* fonts[FONT_COUNT];  // FONT_E, FONT_F, FONT_G
    CSpriteObject* sprites[SPRITE_COUNT];
    CSpriteObject* cursorSprites[CURSOR_COUNT];
    int32_t currentCursor;
    D3DMATRIX viewMatrix;
    D3DMATRIX projectionMatrix;
    CMeshObject* resources[RESOURCE_COUNT];
    int32_t resourceCount;  // resources in use: the next slot a list fills
    SceneObject sceneObjects[SCENE_OBJECT_COUNT];
    uint8_t multiTexture;  // the device has more than one texture blend stage
    int32_t depthFormat;   // D3DFMT_D32, D3DFMT_D24S8 or D3DFMT_D16 from the preferred list; 0 before
};

// The application object. It lives in static storage but is built only by
// CONSTRUCT_GAME_APP, at the top of main, so that nothing runs before main.
extern CGameApp& g_app;
// Builds g_app (loading the language file and starting the music on the way).
void CONSTRUCT_GAME_APP();
// Ends g_app's life so that tests can build it afresh; the program never
// calls it (the close handler cleans up instead).
void DESTROY_GAME_APP();

// ---- Globals of the application object ----
extern char g_workingDirectory[MAX_PATH];  // without a trailing backslash
extern uint8_t g_debugMode;  // dat\debug.dat: statistics line, editor key, lot debug keys
extern uint8_t g_devMode;    // dat\dev.dat: the statistics line is filled
extern uint8_t g_leftButton;   // held since its press
extern uint8_t g_rightButton;  // held since its press
extern uint32_t g_inputKey;      // wParam of the last key or mouse message
extern uint32_t g_inputMessage;  // its message id
extern float g_frameFactor;      // frame time / 0.04 s
extern D3DVIEWPORT8 g_viewport;  // last set by CGameApp::SetViewport
extern float g_aspectRatio;
extern uint8_t g_redrawSpritesPending;  // activated in full screen: redraw at the next frame
extern uint8_t g_hasLotPicture;         // lot.jpg exists

// The passes a frame draws, in drawing order.
enum FramePass : int32_t {
    FRAME_PASS_EDITOR_SCENE = 0,  // CGameApp::DrawEditorScenePass
    FRAME_PASS_SCENE,             // CGameApp::DrawScenePass
    FRAME_PASS_WORLD_TEXT,        // CGameApp::DrawWorldTextPass
    FRAME_PASS_SPRITES,           // CGameApp::DrawSpritePass
};
constexpr int32_t FRAME_PASS_MOST = 3;
// The passes a frame of the current mode draws, from the lot's flags (3D lot
// shown, building map open, screen open, screens-only option): their number,
// the passes in order in passes.
int32_t FRAME_PASSES(FramePass passes[FRAME_PASS_MOST]);

// What a key message does before it reaches the current screen, from the
// debug marker, the mode, the building map and the lot variant.
enum GameKeyAction : int32_t {
    GAME_KEY_NONE = 0,
    GAME_KEY_ENTER_EDITOR,    // E, down or up, on the main menu with dat\debug.dat
    GAME_KEY_LOT_DEBUG,       // F2, F3, F4 released, with dat\debug.dat
    GAME_KEY_LOT_MAP,         // F6 released, building map closed
    GAME_KEY_HINTS,           // F7 released, building map closed
    // F8 released, in the 3D lot variant, over the lot view or the map itself,
    // not under the confirm dialog
    GAME_KEY_BUILDING_MAP,
};
GameKeyAction GAME_KEY_ACTION(UINT message, WPARAM key);

// 1 while the key is held now, else 0.
int32_t IS_KEY_DOWN(uint32_t virtualKey);
// Stores g_workingDirectory as the registry value "Path": 1 when stored.
int32_t STORE_INSTALL_PATH();
