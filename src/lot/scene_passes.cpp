// The per-frame passes over the scene objects.
#include "app/game_app.h"

int32_t CGameApp::DrawScenePass() { return 0; }

int32_t CGameApp::DrawEditorScenePass() { return 0; }
