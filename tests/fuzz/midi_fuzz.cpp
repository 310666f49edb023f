// A MIDI track, loaded into the default music slot (our reader of the file
// gives the events and the exact length) and put on the audio path.
#include "sound_target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartSoundTarget("midi", SOUND_MUSIC_DEFAULT, "wav\\ZOK04.mid");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadSoundSlot(SOUND_MUSIC_DEFAULT, data, size);
    return 0;
}
