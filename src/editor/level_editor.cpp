// The level editor's object as it is built, before the editor is entered.
#include "editor/level_editor.h"

int32_t g_editorWireframe = 0;

// Object indices start at SCENE_OBJECT_NONE, as 0 would name a real scene object. The tile counts
// here are only the size to ask for; g_landGrid holds the size of the actual grid and starts at 0.
// Window and font handles stay null until the editor is entered.
CLevelEditor::CLevelEditor()
    : clipboardFull(0),
      clipboard{},
      yLock(0),
      modelLock(1),
      textureLock(1),
      visionRange(EDITOR_VISION_RANGE),
      lastLandSelection(SCENE_OBJECT_NONE),
      lastObjectSelection(SCENE_OBJECT_NONE),
      renderShadows(0),
      ambientRed(0),
      ambientGreen(0),
      ambientBlue(0),
      ambientAlpha(0),
      autoGround(1),
      tilesWide(EDITOR_TILES_WIDE),
      tilesDeep(EDITOR_TILES_DEEP),
      landMode(1),
      rotationNudge(1.0f * EDITOR_DEGREE),
      locationNudge(1.0f),
      scaleNudge(1.0f),
      markerObject(SCENE_OBJECT_NONE),
      controlFont(nullptr),
      editorWindow(nullptr),
      landSettingsWindow(nullptr),
      lightSettingsWindow(nullptr),
      editorWindowStyle(0),
      selection(SCENE_OBJECT_NONE) {}
