/*
 * Plays sound effects and music through DirectMusic. INIT_DIRECTMUSIC creates the loader, the
 * performance and the audio path, LOAD_SOUND_SLOTS fills the slots, and PLAY_SOUND and PLAY_MUSIC
 * both start a slot through StartSlot, which sets its playing mark. POLL_SOUND_EVENTS later reads
 * the end or stop notification and clears the mark, so without regular polling a finished sound
 * effect cannot be started again. STOP_MUSIC is the exception and clears the marks itself.
 */
#include "media/sound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/debug_output.h"
#include "core/options.h"
#include "ui/modes.h"

char g_soundFiles[SOUND_SLOT_COUNT][260] = {
    "wav\\PrStart.wav", "wav\\PrLoop.wav", "wav\\PrEnd.wav", "wav\\ZOK06.mid", "wav\\ZOK05.mid",
    "wav\\ZOK03.mid",   "wav\\ZOK04.mid",  "wav\\ZOK02.mid", "",               "",
};
IDirectMusicSegment8* g_soundSegments[SOUND_SLOT_COUNT] = {};
uint8_t g_soundPlaying[SOUND_SLOT_COUNT] = {};
IDirectMusicSegmentState8* g_soundLatestStart[SOUND_SLOT_COUNT] = {};
IDirectMusicLoader8* g_musicLoader = nullptr;
IDirectMusicPerformance8* g_musicPerformance = nullptr;
IDirectMusicAudioPath8* g_audioPath = nullptr;
HANDLE g_soundEvent = nullptr;
int32_t g_lastSoundEventSlot = SOUND_SLOT_NONE;

namespace {

constexpr int PERFORMANCE_CHANNELS = 64;
// A secondary segment plays alongside those already running instead of replacing them, so effects
// and music can overlap.
constexpr DWORD PLAY_FLAGS = DMUS_SEGF_SECONDARY | DMUS_SEGF_DEFAULT;

// Single-byte names to UTF-16, byte for byte (the layer turns them back).
void Widen(const char* text, WCHAR* out, size_t outCount) {
    // The bound i + 1 < outCount keeps one place for the terminator, so a longer name is cut. The
    // cast to unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    size_t i = 0;
    for (; text[i] != '\0' && i + 1 < outCount; ++i) {
        out[i] = static_cast<unsigned char>(text[i]);
    }
    out[i] = 0;
}

bool InRange(int slot) { return slot >= 0 && slot < SOUND_SLOT_COUNT; }

// Gives back the reference that StartSlot received from PlaySegmentEx; a slot without a start is
// left alone.
void ForgetLatestStart(int slot) {
    if (g_soundLatestStart[slot] != nullptr) {
        g_soundLatestStart[slot]->Release();
        g_soundLatestStart[slot] = nullptr;
    }
}

// Starts the slot's segment and marks it playing. The mark is set only for a
// start the performance took, so that its end or stop will clear it again.
void StartSlot(int slot) {
    if (g_musicPerformance == nullptr) {
        return;
    }
    IDirectMusicSegmentState8* state = nullptr;
    const HRESULT result = g_musicPerformance->PlaySegmentEx(g_soundSegments[slot], nullptr, nullptr,
                                                             PLAY_FLAGS, 0, &state, nullptr, g_audioPath);
    if (FAILED(result)) {
        return;
    }
    // The earlier start's state is released only after the new start succeeded. From then on a
    // late notification of the earlier start no longer matches g_soundLatestStart.
    ForgetLatestStart(slot);
    g_soundLatestStart[slot] = state;
    g_soundPlaying[slot] = 1;
}

void StopSegment(int slot) {
    if (g_musicPerformance != nullptr) {
        g_musicPerformance->StopEx(g_soundSegments[slot], 0, 0);
    }
}

// Saturated, so that no wrap-around turns a wild volume into a valid one
// (the path refuses what is out of its range).
void SetPathVolume(int64_t attenuation) {
    if (g_audioPath != nullptr) {
        g_audioPath->SetVolume(static_cast<LONG>(std::clamp<int64_t>(attenuation, INT32_MIN, INT32_MAX)), 0);
    }
}

}  // namespace

void INIT_DIRECTMUSIC() {
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        g_soundSegments[slot] = nullptr;
        g_soundPlaying[slot] = 0;
        g_soundLatestStart[slot] = nullptr;
    }
    // COM has to be initialised before the two objects can be created; SHUTDOWN_DIRECTMUSIC makes
    // the matching CoUninitialize call. A failed creation leaves its pointer null, which the
    // functions below test for.
    CoInitialize(nullptr);
    CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicLoader8,
                     reinterpret_cast<void**>(&g_musicLoader));
    CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicPerformance8,
                     reinterpret_cast<void**>(&g_musicPerformance));
    g_soundEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    if (g_musicPerformance != nullptr) {
        // Asks for segment notifications and names the event that announces them;
        // POLL_SOUND_EVENTS depends on both.
        g_musicPerformance->AddNotificationType(GUID_NOTIFICATION_SEGMENT);
        g_musicPerformance->SetNotificationHandle(g_soundEvent, 0);
        g_musicPerformance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB,
                                      PERFORMANCE_CHANNELS, DMUS_AUDIOF_ALL, nullptr);
        g_musicPerformance->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, PERFORMANCE_CHANNELS, TRUE,
                                                    &g_audioPath);
    }
    if (g_musicLoader != nullptr) {
        char folder[MAX_PATH] = {};
        const DWORD length = GetCurrentDirectory(MAX_PATH, folder);
        // When the buffer is too small, GetCurrentDirectory returns the size it needs instead of
        // the length, so a result of MAX_PATH or more means that the folder was not written.
        if (length > 0 && length < MAX_PATH) {
            WCHAR wide[MAX_PATH];
            Widen(folder, wide, MAX_PATH);
            g_musicLoader->SetSearchDirectory(GUID_DirectMusicAllTypes, wide, FALSE);
        }
    }
}

// A slot that fails to load stays null and the loop goes on, so one missing file does not silence
// the others.
void LOAD_SOUND_SLOTS() {
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        const char* name = g_soundFiles[slot];
        if (name[0] == '\0') {
            continue;
        }
        WCHAR wide[260];
        Widen(name, wide, 260);
        // The search is case-sensitive and looks anywhere in the name: \"ZOK06.mid\" counts as
        // MIDI, \"ZOK06.MID\" would not.
        const bool midi = std::strstr(name, ".mid") != nullptr || std::strstr(name, ".rmi") != nullptr;
        IDirectMusicSegment8* segment = nullptr;
        if (g_musicLoader == nullptr ||
            FAILED(g_musicLoader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, wide,
                                                     reinterpret_cast<void**>(&segment)))) {
            DEBUG_PRINT_PAIR("Unable to load", name);
            continue;
        }
        g_soundSegments[slot] = segment;
        // Marks the segment as a standard MIDI file on all its tracks, so that its instruments are
        // chosen accordingly. This has to come before Download, which sends those instruments to
        // the path.
        if (midi && FAILED(segment->SetParam(GUID_StandardMIDIFile, 0xFFFFFFFFu, 0, 0, nullptr))) {
            continue;  // kept in its slot, but not put on the path
        }
        if (g_audioPath != nullptr) {
            segment->Download(g_audioPath);
        }
    }
}

void PLAY_SOUND(int slot) {
    if (!InRange(slot) || g_options.soundOn == 0 || g_soundSegments[slot] == nullptr ||
        g_soundPlaying[slot] != 0) {
        return;
    }
    StartSlot(slot);
}

void PLAY_MUSIC(int slot) {
    if (!InRange(slot) || g_options.musicOn == 0 || g_soundSegments[slot] == nullptr ||
        g_soundPlaying[slot] != 0) {
        return;
    }
    // Only one music slot may play at a time. A request made while another track runs is dropped,
    // not queued, so a change of track needs STOP_MUSIC first.
    for (int music = SOUND_MUSIC_FIRST; music <= SOUND_MUSIC_LAST; ++music) {
        if (g_soundSegments[music] != nullptr && g_soundPlaying[music] != 0) {
            return;
        }
    }
    // The volume is set after the start, in hundredths of a decibel, with the division cut toward
    // zero: volume 100 gives 0, volume 50 gives -5000 / 3 = -1666 and volume 0 gives -3333.
    StartSlot(slot);
    // 64-bit: a volume from a damaged options file must not overflow.
    SetPathVolume((100 * static_cast<int64_t>(g_options.volume) - 10000) / 3);
}

bool STOP_SOUND(int slot) {
    if (!InRange(slot) || g_soundSegments[slot] == nullptr) {
        return false;
    }
    StopSegment(slot);
    return true;
}

// Clearing the mark at once lets PLAY_MUSIC start a track right after this call, without waiting
// for the stop notification. The latest start is kept until that notification arrives or a new
// start replaces it.
void STOP_MUSIC() {
    for (int slot = SOUND_MUSIC_FIRST; slot <= SOUND_MUSIC_LAST; ++slot) {
        if (g_soundSegments[slot] != nullptr && g_soundPlaying[slot] != 0) {
            StopSegment(slot);
            g_soundPlaying[slot] = 0;
        }
    }
}

void UNLOAD_SOUND(int slot) {
    if (!InRange(slot) || g_soundSegments[slot] == nullptr || g_audioPath == nullptr) {
        return;
    }
    g_soundSegments[slot]->Unload(g_audioPath);
}

bool SET_MUSIC_VOLUME(int volume) {
    // The scale is linear, with 25 hundredths of a decibel per step: 100 gives 0, 50 gives -1250
    // and 0 gives -2500. PLAY_MUSIC uses a steeper one, so the same volume is quieter after a
    // track start.
    const int clamped = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    SetPathVolume(-25 * (100 - clamped));
    return true;
}

void APPLY_SOUND_VOLUME() {
    // Nothing to do at once: the volume of g_options is applied by the next
    // PLAY_MUSIC or SET_MUSIC_VOLUME.
}

// Switching on while a track already plays changes nothing, because PLAY_MUSIC refuses a second
// one.
void APPLY_MUSIC_OPTION() {
    if (g_options.musicOn != 0) {
        PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    } else {
        STOP_MUSIC();
    }
}

int FIND_SOUND_SLOT(IDirectMusicSegment8* segment) {
    // Without this test a null segment would match the first empty slot.
    if (segment == nullptr) {
        return SOUND_SLOT_NONE;
    }
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        if (g_soundSegments[slot] == segment) {
            return slot;
        }
    }
    return SOUND_SLOT_NONE;
}

bool POLL_SOUND_EVENTS() {
    // A timeout of 0 only tests the event. A successful wait also resets it, so the loop below has
    // to drain the queue on this one signal.
    if (g_soundEvent == nullptr || g_musicPerformance == nullptr ||
        WaitForSingleObject(g_soundEvent, 0) != WAIT_OBJECT_0) {
        return false;
    }
    DMUS_NOTIFICATION_PMSG* message = nullptr;
    while (g_musicPerformance->GetNotificationPMsg(&message) == S_OK) {
        const DWORD option = message->dwNotificationOption;
        // Other notifications, such as a segment's start, are dropped here. Each message taken
        // from the queue has to be handed back with FreePMsg on whichever path leaves this pass.
        if ((option != DMUS_NOTIFICATION_SEGEND && option != DMUS_NOTIFICATION_SEGALMOSTEND &&
             option != DMUS_NOTIFICATION_SEGABORT) ||
            message->punkUser == nullptr) {
            g_musicPerformance->FreePMsg(message);
            continue;
        }
        IDirectMusicSegmentState8* state = nullptr;
        IDirectMusicSegment8* segment = nullptr;
        // For a segment notification punkUser is the segment state, that is, one particular start
        // of the segment. QueryInterface and GetSegment each add a reference, released at the end
        // of the pass.
        if (FAILED(message->punkUser->QueryInterface(IID_IDirectMusicSegmentState8,
                                                     reinterpret_cast<void**>(&state)))) {
            g_musicPerformance->FreePMsg(message);
            return true;  // the rest wait for the next signal
        }
        if (FAILED(state->GetSegment(&segment))) {
            state->Release();
            g_musicPerformance->FreePMsg(message);
            return true;
        }
        // Set before the message goes out, so that the handler can read which slot it concerns. A
        // segment that no slot holds gives SOUND_SLOT_NONE.
        g_lastSoundEventSlot = FIND_SOUND_SLOT(segment);
        SEND_TO_MESSAGE_HANDLER(MSG_SOUND_EVENT, static_cast<int32_t>(option));
        // The handler ran with the mark still set. Only the slot's latest
        // start clears it: the late stop of an earlier start must not.
        const int slot = g_lastSoundEventSlot;
        // SEGALMOSTEND is forwarded but leaves the mark, since the segment is still sounding.
        // InRange keeps SOUND_SLOT_NONE, which is 10, from indexing past the ten slots.
        if ((option == DMUS_NOTIFICATION_SEGEND || option == DMUS_NOTIFICATION_SEGABORT) && InRange(slot) &&
            g_soundLatestStart[slot] == state) {
            g_soundPlaying[slot] = 0;
            ForgetLatestStart(slot);
        }
        segment->Release();
        state->Release();
        g_musicPerformance->FreePMsg(message);
    }
    return true;
}

// The performance is stopped and closed down before anything is released, because CloseDown has to
// precede its last Release. The event goes after the performance that signals it, and COM is
// closed last, once the interfaces are gone.
void SHUTDOWN_DIRECTMUSIC() {
    if (g_musicPerformance != nullptr) {
        g_musicPerformance->Stop(nullptr, nullptr, 0, 0);
        g_musicPerformance->CloseDown();
    }
    if (g_musicLoader != nullptr) {
        g_musicLoader->Release();
        g_musicLoader = nullptr;
    }
    if (g_musicPerformance != nullptr) {
        g_musicPerformance->Release();
        g_musicPerformance = nullptr;
    }
    if (g_audioPath != nullptr) {
        g_audioPath->Release();
        g_audioPath = nullptr;
    }
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        ForgetLatestStart(slot);
        if (g_soundSegments[slot] != nullptr) {
            g_soundSegments[slot]->Release();
            g_soundSegments[slot] = nullptr;
        }
    }
    if (g_soundEvent != nullptr) {
        CloseHandle(g_soundEvent);
        g_soundEvent = nullptr;
    }
    CoUninitialize();
}
