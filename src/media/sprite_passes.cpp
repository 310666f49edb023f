// The application object's passes over the screen sprites.
#include "app/game_app.h"

int32_t CGameApp::ClearSprites() {
    for (CSpriteObject* sprite : sprites) {
        if (sprite != nullptr) {
            sprite->Clear();
        }
    }
    return 0;
}

int32_t CGameApp::DrawSpritePass() { return 0; }

int32_t CGameApp::DrawWorldTextPass() { return 0; }
