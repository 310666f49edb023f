// The options file, read over the defaults at the end of start-up; then what
// acts on the options at once: the music option and the volume slider.
#include "core/options.h"
#include "media/sound.h"
#include "ui/options_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start("options");
    // The default track, so that the music option has something to play.
    fuzz::CopyFrom(fuzz::GameFile("wav/ZOK04.mid"), "wav\\ZOK04.mid");
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        if (slot != SOUND_MUSIC_DEFAULT) {
            g_soundFiles[slot][0] = '\0';
        }
    }
    fuzz::StartGameApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(OPTIONS_FILE_NAME, data, size);
    INIT_OPTIONS();
    APPLY_MUSIC_OPTION();
    SET_MUSIC_VOLUME(g_options.volume);
    STOP_MUSIC();
    return 0;
}
