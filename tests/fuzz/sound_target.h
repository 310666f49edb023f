// The body shared by the sound targets: one sound slot named, the others
// empty, loaded as the application object's constructor loads the slots,
// then the segment released so the next input starts from an empty slot.
#pragma once

#include "media/sound.h"
#include "fuzz_support.h"

namespace fuzz {

inline void StartSoundTarget(const char* target, int slot, const char* gameName) {
    Start(target);
    for (int s = 0; s < SOUND_SLOT_COUNT; ++s) {
        g_soundFiles[s][0] = '\0';
    }
    std::snprintf(g_soundFiles[slot], sizeof(g_soundFiles[slot]), "%s", gameName);
    // The music system starts from the working folder, as the constructor starts it.
    INIT_DIRECTMUSIC();
}

inline void LoadSoundSlot(int slot, const uint8_t* data, size_t size) {
    WriteFile(g_soundFiles[slot], data, size);
    LOAD_SOUND_SLOTS();
    if (IDirectMusicSegment8* segment = g_soundSegments[slot]) {
        if (g_audioPath != nullptr) {
            segment->Unload(g_audioPath);
        }
        segment->Release();
        g_soundSegments[slot] = nullptr;
    }
}

}  // namespace fuzz
