// Sound effects and music: ten slots of segments played through one audio
// path; segment notifications reach the current message handler as
// MSG_SOUND_EVENT.
#pragma once

constexpr int MSG_SOUND_EVENT = 1124;

// Starts the music system (once, from the application object's constructor).
void INIT_DIRECTMUSIC();
// Loads every non-empty sound and music slot (right after INIT_DIRECTMUSIC).
void LOAD_SOUND_SLOTS();
// Forwards the queued segment notifications without waiting: true when there
// were some. Once per pass of the main loop.
bool POLL_SOUND_EVENTS();
// Keeps the options' volume for the sound paths.
void APPLY_SOUND_VOLUME();
// Stops and releases everything (the application object's shutdown).
void SHUTDOWN_DIRECTMUSIC();
