#include "lot/shadows.h"

#include "lot/scene_object.h"

void FREE_SHADOW_SCRATCH() {}

void RELEASE_OBJECT_SHADOW(SceneObject* object) {
    if (object->shadowBuffer != nullptr) {
        object->shadowBuffer->Release();
        object->shadowBuffer = nullptr;
    }
}
