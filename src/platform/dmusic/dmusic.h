// The DirectMusic 8 interfaces the game plays its sounds and music through,
// in our own declarations, with the few COM and Win32 event calls around them.
//
// What is carried out:
//  - the loader reads WAV files (PCM, 8 or 16 bits, mono or stereo, decoded
//    once and resampled to the mixer's rate), standard MIDI files (format 0
//    and 1) and RIFF MIDI files; a malformed file is refused with a line on
//    the debugger output;
//  - the performance has one standard audio path; segments play as secondary
//    segments, once, from the next mixer block; StopEx and Stop end them at
//    once; the path's volume (attenuation in hundredths of a decibel) applies
//    to WAV and MIDI alike;
//  - every start is an instance with its own segment state; the mixer counts
//    each instance in samples and reports, per instance, about to end (one
//    second before its end, or at once when it is shorter), ended, or stopped
//    early; every instance gets exactly one of ended or stopped early.
//    Notifications are queued under a lock and signal the notification event
//    (auto-reset); the game takes them on its own thread.
//  - MIDI plays on one FluidSynth synthesizer for the whole process (the
//    General MIDI SoundFont is loaded once, on the first MIDI download), 16
//    channels per playing instance, up to four at a time; a segment that is
//    not downloaded, or finds no free channels, runs silently with the same
//    notifications.
// Output (PlatSetMusicOutput, before InitAudio): an SDL audio device, which
// falls back to silence when it cannot open; silence keeps time by the game
// thread's clock (GetTickCount's, so a test's manual clock drives it),
// advanced whenever the game waits on the notification event, starts or
// stops; or virtual time, where a test renders samples itself
// (PlatRenderMusic). One performance at a time.
// Calls outside what the game uses return an error with a debugger line.
#pragma once

#include "platform/base/win_types.h"
#include "platform/win/win32.h"

typedef char16_t WCHAR;
typedef int64_t REFERENCE_TIME;  // 100-nanosecond units
typedef LONG MUSIC_TIME;
typedef void* HANDLE;

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef const GUID& REFGUID;
typedef const GUID& REFIID;
typedef const GUID& REFCLSID;

inline bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i]) {
            return false;
        }
    }
    return true;
}

// Identifiers of this layer (values of our own; only their identity counts).
constexpr GUID MakePlatGuid(DWORD n) { return GUID{0x52564D00u + n, 0x5256, 0x4D55, {0x53, 0x49, 0x43, 0, 0, 0, 0, 1}}; }
inline constexpr GUID IID_IUnknown = MakePlatGuid(1);
inline constexpr GUID CLSID_DirectMusicLoader = MakePlatGuid(2);
inline constexpr GUID CLSID_DirectMusicPerformance = MakePlatGuid(3);
inline constexpr GUID CLSID_DirectMusicSegment = MakePlatGuid(4);
inline constexpr GUID IID_IDirectMusicLoader8 = MakePlatGuid(5);
inline constexpr GUID IID_IDirectMusicPerformance8 = MakePlatGuid(6);
inline constexpr GUID IID_IDirectMusicSegment8 = MakePlatGuid(7);
inline constexpr GUID IID_IDirectMusicSegmentState8 = MakePlatGuid(8);
inline constexpr GUID IID_IDirectMusicAudioPath8 = MakePlatGuid(9);
inline constexpr GUID GUID_DirectMusicAllTypes = MakePlatGuid(10);
inline constexpr GUID GUID_NOTIFICATION_SEGMENT = MakePlatGuid(11);
inline constexpr GUID GUID_StandardMIDIFile = MakePlatGuid(12);

// ---- COM ---------------------------------------------------------------------
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// Counted per thread: S_OK the first time, S_FALSE when already initialised.
HRESULT CoInitialize(LPVOID reserved);
void CoUninitialize();
// The loader and the performance; the thread must have called CoInitialize.
HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object);

// ---- Events --------------------------------------------------------------------
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD INFINITE = 0xFFFFFFFFu;

// Unnamed events only; the handle may be signalled from any thread.
HANDLE CreateEvent(void* security, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// An auto-reset event is consumed by a wait that finds it signalled.
DWORD WaitForSingleObject(HANDLE event, DWORD milliseconds);
BOOL CloseHandle(HANDLE event);

// ---- DirectMusic ---------------------------------------------------------------------
constexpr HRESULT DMUS_E_NOT_INIT = static_cast<HRESULT>(0x88781A01u);
constexpr HRESULT DMUS_E_ALREADY_INITED = static_cast<HRESULT>(0x88781A02u);
constexpr HRESULT DMUS_E_LOADER_FAILEDOPEN = static_cast<HRESULT>(0x88781A03u);
constexpr HRESULT DMUS_E_UNSUPPORTED_STREAM = static_cast<HRESULT>(0x88781A04u);
constexpr HRESULT DMUS_E_NOT_DOWNLOADED = static_cast<HRESULT>(0x88781A05u);
constexpr HRESULT DMUS_E_TRACK_NOT_FOUND = static_cast<HRESULT>(0x88781A06u);

constexpr DWORD DMUS_APATH_SHARED_STEREOPLUSREVERB = 1;
constexpr DWORD DMUS_APATH_DYNAMIC_STEREO = 8;
constexpr DWORD DMUS_AUDIOF_ALL = 0x3F;

constexpr DWORD DMUS_SEGF_SECONDARY = 0x80;
constexpr DWORD DMUS_SEGF_DEFAULT = 0x4000;

constexpr DWORD DMUS_NOTIFICATION_SEGSTART = 0;
constexpr DWORD DMUS_NOTIFICATION_SEGEND = 1;
constexpr DWORD DMUS_NOTIFICATION_SEGALMOSTEND = 2;
constexpr DWORD DMUS_NOTIFICATION_SEGLOOP = 3;
constexpr DWORD DMUS_NOTIFICATION_SEGABORT = 4;

constexpr DWORD DMUS_PMSGT_NOTIFICATION = 3;
constexpr LONG PLAT_PATH_VOLUME_MIN = -9600;  // the path's attenuation range
constexpr LONG PLAT_PATH_VOLUME_MAX = 0;

class IDirectMusic;
class IDirectSound;
struct DMUS_AUDIOPARAMS;

struct DMUS_PMSG {
    DWORD dwSize;
    REFERENCE_TIME rtTime;  // when the event happened on the mixer's clock
    DWORD dwType;
    IUnknown* punkUser;  // holds a reference, given back by FreePMsg
};

struct DMUS_NOTIFICATION_PMSG : DMUS_PMSG {
    GUID guidNotificationType;
    DWORD dwNotificationOption;
    DWORD dwField1;
    DWORD dwField2;
};

class IDirectMusicSegment8 : public IUnknown {
public:
    // GUID_StandardMIDIFile (any group, index 0, time 0, no data) on a MIDI
    // segment; anything else is refused.
    virtual HRESULT SetParam(REFGUID type, DWORD group, DWORD index, MUSIC_TIME time, void* data) = 0;
    // Puts the segment's data on the audio path (MIDI: loads the SoundFont
    // once) / takes it off. A segment off the path plays silently.
    virtual HRESULT Download(IUnknown* audioPath) = 0;
    virtual HRESULT Unload(IUnknown* audioPath) = 0;
};

class IDirectMusicSegmentState8 : public IUnknown {
public:
    virtual HRESULT GetSegment(IDirectMusicSegment8** segment) = 0;
};

class IDirectMusicAudioPath8 : public IUnknown {
public:
    // volume PLAT_PATH_VOLUME_MIN..PLAT_PATH_VOLUME_MAX; duration 0 only (at once).
    virtual HRESULT SetVolume(LONG volume, DWORD duration) = 0;
};

class IDirectMusicLoader8 : public IUnknown {
public:
    // GUID_DirectMusicAllTypes only; relative file names are found there.
    virtual HRESULT SetSearchDirectory(REFGUID classId, const WCHAR* path, BOOL clearCache) = 0;
    // CLSID_DirectMusicSegment as IID_IDirectMusicSegment8; every call reads
    // the file anew.
    virtual HRESULT LoadObjectFromFile(REFGUID classId, REFIID iid, const WCHAR* fileName,
                                       void** object) = 0;
};

class IDirectMusicPerformance8 : public IUnknown {
public:
    // Opens the output chosen by PlatSetMusicOutput; the default path type is
    // not used (everything plays on the one standard path).
    virtual HRESULT InitAudio(IDirectMusic** music, IDirectSound** sound, HWND window,
                              DWORD defaultPathType, DWORD performanceChannels, DWORD flags,
                              DMUS_AUDIOPARAMS* params) = 0;
    // The one standard path; a second call fails.
    virtual HRESULT CreateStandardAudioPath(DWORD type, DWORD performanceChannels, BOOL activate,
                                            IDirectMusicAudioPath8** path) = 0;
    // GUID_NOTIFICATION_SEGMENT only: from then on ended, about to end and
    // stopped early are queued.
    virtual HRESULT AddNotificationType(REFGUID type) = 0;
    virtual HRESULT SetNotificationHandle(HANDLE event, REFERENCE_TIME minimum) = 0;
    // S_OK with the oldest queued notification, S_FALSE when none is queued.
    virtual HRESULT GetNotificationPMsg(DMUS_NOTIFICATION_PMSG** message) = 0;
    virtual HRESULT FreePMsg(DMUS_PMSG* message) = 0;
    // source: a segment; flags DMUS_SEGF_SECONDARY, with or without
    // DMUS_SEGF_DEFAULT; start time 0; no name, transition or segment to
    // replace; path null or the standard path. state (may be null) receives
    // the new instance's segment state.
    virtual HRESULT PlaySegmentEx(IUnknown* source, WCHAR* segmentName, IUnknown* transition,
                                  DWORD flags, int64_t startTime,
                                  IDirectMusicSegmentState8** state, IUnknown* from,
                                  IUnknown* audioPath) = 0;
    // object: a segment (all its instances) or a segment state (that one);
    // time 0 and flags 0 only.
    virtual HRESULT StopEx(IUnknown* object, int64_t stopTime, DWORD flags) = 0;
    // Both null: everything; else as StopEx on the one given.
    virtual HRESULT Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState8* state,
                         MUSIC_TIME stopTime, DWORD flags) = 0;
    // Closes the output and drops what is playing and queued.
    virtual HRESULT CloseDown() = 0;
};

// ---- Our own helpers -----------------------------------------------------------------
constexpr DWORD PLAT_MUSIC_RATE = 44100;  // the mixer's frames per second (stereo)

enum PlatMusicOutput {
    PLAT_MUSIC_DEVICE,   // an SDL audio device; silence on the game's clock when none opens
    PLAT_MUSIC_SILENT,   // no device: silence on the game's clock
    PLAT_MUSIC_VIRTUAL,  // no device: samples only through PlatRenderMusic
};
// For performances initialised after the call (the device unless a test asks).
void PlatSetMusicOutput(PlatMusicOutput output);
// What the performance plays on (after InitAudio: a device that did not open
// reads PLAT_MUSIC_SILENT).
PlatMusicOutput PlatGetMusicOutput(IDirectMusicPerformance8* performance);
// Virtual time: mixes the next frames into out (interleaved stereo floats,
// 2 x frames); out null only advances the clock, without sound.
HRESULT PlatRenderMusic(IDirectMusicPerformance8* performance, float* out, DWORD frames);
// A segment's length in mixer frames.
HRESULT PlatGetSegmentLength(IDirectMusicSegment8* segment, uint64_t* frames);
// The path's current attenuation in hundredths of a decibel.
HRESULT PlatGetAudioPathVolume(IDirectMusicAudioPath8* path, LONG* volume);
