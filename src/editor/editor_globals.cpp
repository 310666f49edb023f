// Storage and building of the level editor's three globals.
#include "editor/editor_globals.h"

#include <new>

#include "editor/land_grid.h"
#include "editor/level_editor.h"
#include "editor/level_project.h"

namespace {

// Raw bytes keep the constructors from running before main; alignas makes the arrays fit for
// placement new.
alignas(CLevelEditor) unsigned char s_editorStorage[sizeof(CLevelEditor)];
alignas(CLandGrid) unsigned char s_landGridStorage[sizeof(CLandGrid)];
alignas(CLevelProject) unsigned char s_projectStorage[sizeof(CLevelProject)];
bool s_editorGlobalsBuilt = false;

}  // namespace

// Bound to the storage, not to a finished object: the references stay valid across a rebuild, but
// must not be used before CONSTRUCT_EDITOR_GLOBALS or after DESTROY_EDITOR_GLOBALS.
CLevelEditor& g_levelEditor = *reinterpret_cast<CLevelEditor*>(s_editorStorage);
CLandGrid& g_landGrid = *reinterpret_cast<CLandGrid*>(s_landGridStorage);
CLevelProject& g_levelProject = *reinterpret_cast<CLevelProject*>(s_projectStorage);

void CONSTRUCT_EDITOR_GLOBALS() {
    DESTROY_EDITOR_GLOBALS();
    new (s_editorStorage) CLevelEditor();
    new (s_landGridStorage) CLandGrid();
    new (s_projectStorage) CLevelProject();
    s_editorGlobalsBuilt = true;
}

void DESTROY_EDITOR_GLOBALS() {
    // Destructors may run only on built objects, so the first construction passes through here
    // without effect.
    if (!s_editorGlobalsBuilt) {
        return;
    }
    g_levelProject.~CLevelProject();
    g_landGrid.~CLandGrid();
    g_levelEditor.~CLevelEditor();
    s_editorGlobalsBuilt = false;
}
