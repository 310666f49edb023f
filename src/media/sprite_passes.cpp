// The application object's passes over the screen sprites: the 2D pass in
// slot order (a higher slot covers a lower one), the world texts of the lot,
// and the loading picture.
#include "app/game_app.h"
#include "core/geometry.h"
#include "media/render_states.h"

int32_t CGameApp::ClearSprites() {
    for (CSpriteObject* sprite : sprites) {
        if (sprite != nullptr) {
            sprite->Clear();
        }
    }
    return 0;
}

int32_t CGameApp::DrawSpritePass() {
    // One batch: the first shown sprite switches the states in and out, and
    // a texture is bound only when it differs from the last one. A sprite
    // that could not record its states (no vertex buffer) draws nothing and
    // cannot start the batch.
    CSpriteObject* batchStart = nullptr;
    for (CSpriteObject* sprite : sprites) {
        if (sprite == nullptr || sprite->device == nullptr || !sprite->shown) {
            continue;
        }
        if (batchStart == nullptr && sprite->spriteStates != 0) {
            batchStart = sprite;
            sprite->BeginBatch();
        }
        if (sprite->primitiveCount > 0) {
            sprite->DrawInBatch();
        }
    }
    if (batchStart != nullptr) {
        batchStart->EndBatch();
    }
    return 0;
}

int32_t CGameApp::DrawWorldTextPass() {
    bool any = false;
    for (CSpriteObject* sprite : sprites) {
        if (sprite == nullptr || sprite->device == nullptr || !sprite->worldText || !sprite->worldTextOn) {
            continue;
        }
        if (!any) {
            any = true;
            g_lastSpriteTexture = nullptr;
            SET_BLEND_MODE(device, &caps, BLEND_ALPHA);
        }
        // Rotated about z, then x, then y, scaled, then moved into place.
        D3DMATRIX rotationX, rotationY, rotationZ;
        MAKE_ROTATION_X(&rotationX, sprite->worldRotation[0]);
        MAKE_ROTATION_Y(&rotationY, sprite->worldRotation[1]);
        MAKE_ROTATION_Z(&rotationZ, sprite->worldRotation[2]);
        D3DMATRIX place{};
        place._11 = sprite->worldScale;
        place._22 = sprite->worldScale;
        place._33 = sprite->worldScale;
        place._41 = sprite->worldPosition[0];
        place._42 = sprite->worldPosition[1];
        place._43 = sprite->worldPosition[2];
        place._44 = 1.0f;
        D3DMATRIX world = rotationZ;
        MULTIPLY_MATRIX(&world, &rotationX, &world);
        MULTIPLY_MATRIX(&world, &rotationY, &world);
        MULTIPLY_MATRIX(&world, &place, &world);
        device->SetTransform(D3DTS_WORLD, &world);
        if (sprite->primitiveCount > 0) {
            sprite->DrawWorldText();
        }
    }
    if (any) {
        SET_BLEND_MODE(device, &caps, BLEND_OFF);
    }
    return 0;
}

int32_t CGameApp::ShowFullScreenPicture(const char* fileName) {
    CSpriteObject* picture = sprites[0];
    picture->LoadImage(device, &caps, fileName, 0, g_fullScreenRect, 800, 600, 0, 1);
    return picture->PlaceAt(0.0f, 0.0f);
}
