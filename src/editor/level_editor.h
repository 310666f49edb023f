// The level editor's object: its settings, the selection, the clipboard and
// the handles of its three tool windows. One global instance, built with the
// application object at the top of main (editor/editor_globals.h).
#pragma once

#include <cstdint>

#include "lot/scene_object.h"
#include "platform/win/win32.h"

// One degree in radians: the rotation step the editor starts with.
constexpr float EDITOR_DEGREE = 0.017453292f;
// How far the editor's scene pass shows objects from the eye at first.
constexpr float EDITOR_VISION_RANGE = 500.0f;
// The land grid "Create Land" asks for at first.
constexpr int32_t EDITOR_TILES_WIDE = 10;
constexpr int32_t EDITOR_TILES_DEEP = 10;

class CLevelEditor {
public:
    CLevelEditor();
    ~CLevelEditor() = default;
    CLevelEditor(const CLevelEditor&) = delete;
    CLevelEditor& operator=(const CLevelEditor&) = delete;

    // ---- Level files (editor/level_files.cpp) ----
    // Writes every placed object but the marker, the objects of one texture
    // together in the order the textures first appear in the table: true
    // when written. The path goes to the project record.
    bool SaveObjectFile(const char* path);
    // Replaces the placed objects by those of the file: true when read.
    bool LoadObjectFile(const char* path);
    // Writes every land tile but the marker in table order.
    bool SaveLandFile(const char* path);
    // Replaces the land tiles by those of the file and recounts the grid.
    bool LoadLandFile(const char* path);
    // Deletes every placed object in use.
    void DeletePlacedObjects();
    // Whether the strip under the object's x was drawn at the last culling;
    // false for no object. Nothing calls it; kept for completeness.
    bool IsObjectStripVisible(int32_t index);

    // ---- Land (editor/land_grid.cpp) ----
    // The in-use, visible land tile whose position (y taken as 0) lies nearest
    // to (x, 0, z); of equally near tiles the lowest index. SCENE_OBJECT_NONE
    // when there is no land.
    int32_t FindNearestLandTile(float x, float z);

    // ---- Shadows (lot/shadows.cpp) ----
    // Marks for rebuilding the shadow of every visible placed object in use
    // that casts one.
    void MarkShadowsDirty();

    // ---- Picking (lot/picking.cpp) ----
    // The ground point under the screen point into *groundX and *groundZ
    // (either may be null); sets the device's projection and view transforms.
    // false when the ray never comes down to the ground (the out values are
    // where its bounded march stopped).
    bool ScreenToGround(int32_t screenX, int32_t screenY, float* groundX, float* groundZ);
    // The visible object nearest to the ground point under the mouse, else
    // SCENE_OBJECT_NONE.
    int32_t PickNearestObject();

    // ---- Fields, in their order ----
    uint8_t clipboardFull;  // Ctrl+C copied an object into clipboard
    SceneObject clipboard;
    uint8_t yLock;        // Y lock (box 2089)
    uint8_t modelLock;    // model lock (box 2088)
    uint8_t textureLock;  // texture lock (box 2087)
    float visionRange;    // how far from the eye the editor's scene pass shows objects
    int32_t lastLandSelection;    // tile selected when land mode was last left
    int32_t lastObjectSelection;  // object selected when land mode was last entered
    uint8_t renderShadows;        // "Render Shadows" (box 2077)
    int32_t ambientRed;  // the ambient light's colour, 0..255 each
    int32_t ambientGreen;
    int32_t ambientBlue;
    int32_t ambientAlpha;
    uint8_t autoGround;  // "Auto Ground Models" (box 2056)
    int32_t tilesWide;   // land grid size for "Create Land"
    int32_t tilesDeep;
    uint8_t landMode;     // "Highlight Land Models" (box 2039)
    float rotationNudge;  // radians
    float locationNudge;
    float scaleNudge;
    int32_t markerObject;  // scene object of the selection marker; SCENE_OBJECT_NONE before the entry
    HGDIOBJ controlFont;   // font of every control; made at the entry
    HWND editorWindow;
    HWND landSettingsWindow;
    HWND lightSettingsWindow;
    uint32_t editorWindowStyle;
    int32_t selection;  // selected scene object; SCENE_OBJECT_NONE = nothing
};

extern CLevelEditor& g_levelEditor;

// The building screen each model of the lot opens when picked, by exact
// (case-sensitive) model name; the first match wins.
struct BuildingModelScreen {
    const char* model;
    int32_t screen;
};
constexpr int32_t BUILDING_MODEL_SCREEN_COUNT = 25;
extern const BuildingModelScreen BUILDING_MODEL_SCREENS[BUILDING_MODEL_SCREEN_COUNT];
// The screen of the model in BUILDING_MODEL_SCREENS, 0 when none.
int32_t FIND_BUILDING_MODEL_SCREEN(const char* modelName);

// 1 while key Q has switched the whole device to wireframe; the editor's
// object drawing then leaves the fill mode alone.
extern int32_t g_editorWireframe;
