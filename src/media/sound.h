// Sound effects and music: ten slots of segments loaded once at start and
// played through one audio path; segment notifications reach the current
// message handler as MSG_SOUND_EVENT.
#pragma once

#include <cstdint>

#include "platform/dmusic/dmusic.h"

constexpr int MSG_SOUND_EVENT = 1124;

constexpr int32_t SOUND_SLOT_COUNT = 10;
constexpr int32_t SOUND_SLOT_NONE = 10;
constexpr int32_t SOUND_PR_START = 0;  // the intro's three sounds, in order
constexpr int32_t SOUND_PR_LOOP = 1;
constexpr int32_t SOUND_PR_END = 2;
constexpr int32_t SOUND_MUSIC_FIRST = 3;  // music slots 3..7
constexpr int32_t SOUND_MUSIC_DEFAULT = 6;
constexpr int32_t SOUND_MUSIC_LAST = 7;

// The file of each slot, relative to the working folder at start; empty: none.
extern char g_soundFiles[SOUND_SLOT_COUNT][260];
// The loaded segment of each slot; null when empty or not loaded.
extern IDirectMusicSegment8* g_soundSegments[SOUND_SLOT_COUNT];
// 1 from a start of the slot until that start's end or stop is handled (or
// STOP_MUSIC clears it): the only guard against starting a slot twice.
extern uint8_t g_soundPlaying[SOUND_SLOT_COUNT];
// The slot's latest start; only its end or stop clears the playing mark.
extern IDirectMusicSegmentState8* g_soundLatestStart[SOUND_SLOT_COUNT];
extern IDirectMusicLoader8* g_musicLoader;
extern IDirectMusicPerformance8* g_musicPerformance;
extern IDirectMusicAudioPath8* g_audioPath;
// Auto-reset; signalled when notifications are queued.
extern HANDLE g_soundEvent;
// The slot of the notification being forwarded; SOUND_SLOT_NONE for none.
extern int32_t g_lastSoundEventSlot;

// Starts the music system (once, from the application object's constructor);
// when it cannot start, every operation does nothing.
void INIT_DIRECTMUSIC();
// Loads every non-empty sound and music slot (right after INIT_DIRECTMUSIC).
void LOAD_SOUND_SLOTS();
// Plays the slot once when sound is on, the slot is loaded and not playing.
void PLAY_SOUND(int slot);
// Plays the slot once when music is on, the slot is loaded and not playing
// and no music slot plays; then sets the track-start volume.
void PLAY_MUSIC(int slot);
// Stops the slot at once; its mark is cleared by the stop notification.
// False for a slot out of range or not loaded.
bool STOP_SOUND(int slot);
// Stops every playing music slot and clears its mark at once.
void STOP_MUSIC();
// Takes the slot's data off the audio path; the slot keeps its segment.
void UNLOAD_SOUND(int slot);
// The volume slider's volume (0..100, clamped) on the path at once; true.
bool SET_MUSIC_VOLUME(int volume);
// A changed volume reaches the path at the next PLAY_MUSIC or SET_MUSIC_VOLUME.
void APPLY_SOUND_VOLUME();
// After the music option changed: the default track on, or the music off.
void APPLY_MUSIC_OPTION();
// Forwards the queued segment notifications without waiting: true when the
// event was signalled. Once per pass of the main loop.
bool POLL_SOUND_EVENTS();
// The first slot holding the segment; SOUND_SLOT_NONE when none.
int FIND_SOUND_SLOT(IDirectMusicSegment8* segment);
// Stops and releases everything (the application object's shutdown).
void SHUTDOWN_DIRECTMUSIC();
