#include "media/sound.h"

void INIT_DIRECTMUSIC() {}

void LOAD_SOUND_SLOTS() {}

bool POLL_SOUND_EVENTS() { return false; }

void APPLY_SOUND_VOLUME() {}

void SHUTDOWN_DIRECTMUSIC() {}
