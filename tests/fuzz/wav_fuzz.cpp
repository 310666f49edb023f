// A WAV sound, loaded into the first intro sound's slot (the music loader
// decodes it into the mixer's format).
#include "sound_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartSoundTarget("wav", SOUND_PR_START, "wav\\PrStart.wav");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadSoundSlot(SOUND_PR_START, data, size);
    return 0;
}
