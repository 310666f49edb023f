// The loader, segments, segment states and the COM entry points.
#include <cstring>

#include "platform/base/files.h"
#include "platform/dmusic/dmusic_internal.h"
#include "platform/dmusic/midi_synth.h"

namespace {

// Counted per thread, so a thread that has not called CoInitialize is refused by CoCreateInstance
// even when another thread has.
thread_local int t_comInitialised = 0;

// Names reach us as UTF-16 from the game's single-byte names: each unit
// below 256 is that byte again.
bool Narrow(const WCHAR* wide, std::string* out) {
    // Cleared first, since callers may pass a used string. On false it holds the units before the
    // bad one: 0x00E9 goes back to byte 0xE9, while 0x0152 stops the conversion.
    out->clear();
    for (const WCHAR* p = wide; *p != 0; ++p) {
        if (*p > 0xFF) {
            return false;
        }
        out->push_back(static_cast<char>(*p));
    }
    return true;
}

// Holds one search folder and turns a file name into a segment that owns its decoded data.
// Decoding is finished before the segment is made, so a refused file never yields a half-filled
// object.
class CPlatLoader : public CPlatObject<IDirectMusicLoader8> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return Answer(iid, IID_IDirectMusicLoader8, object);
    }

    HRESULT SetSearchDirectory(REFGUID classId, const WCHAR* path, BOOL) override {
        if (!(classId == GUID_DirectMusicAllTypes)) {
            PlatMusicDebug("SetSearchDirectory: only for all object types");
            return E_INVALIDARG;
        }
        if (path == nullptr) {
            return E_POINTER;
        }
        std::string folder;
        if (!Narrow(path, &folder)) {
            PlatMusicDebug("SetSearchDirectory: the folder name has characters we cannot open");
            return E_INVALIDARG;
        }
        // Stored after the conversion has succeeded, so a refused call keeps the former folder.
        folder_ = folder;
        return S_OK;
    }

    HRESULT LoadObjectFromFile(REFGUID classId, REFIID iid, const WCHAR* fileName, void** object) override {
        if (object == nullptr || fileName == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        // The object made below is a segment, so another class or interface is turned away before
        // the disk is touched.
        if (!(classId == CLSID_DirectMusicSegment) ||
            !(iid == IID_IDirectMusicSegment8 || iid == IID_IUnknown)) {
            PlatMusicDebug("LoadObjectFromFile: only segments can be loaded");
            return E_INVALIDARG;
        }
        std::string name;
        if (!Narrow(fileName, &name) || name.empty()) {
            return DMUS_E_LOADER_FAILEDOPEN;
        }
        // A name starting with a slash, or one asked for before a folder is set, is opened as it
        // stands. Otherwise folder "music" and name "a.mid" give "music/a.mid".
        const std::string path = (name[0] == '/' || folder_.empty()) ? name : folder_ + "/" + name;
        std::vector<uint8_t> bytes;
        if (!PlatReadWholeFile(path.c_str(), &bytes)) {
            return DMUS_E_LOADER_FAILEDOPEN;
        }
        // An empty file gives 0 here, fails the size tests below and is refused as an unknown
        // kind.
        const size_t size = bytes.size() - 1;  // the reader adds a terminating zero
        auto data = std::make_shared<PlatSegmentData>();
        std::string error;
        bool read = false;
        // The kind is judged by the leading bytes, not by the name's extension. Each size test
        // comes before its memcmp so that a short file is not read past its end.
        if (size >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
            std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
            read = PlatReadWaveFile(bytes.data(), size, PLAT_MUSIC_RATE, &data->wave, &error);
        } else if ((size >= 4 && std::memcmp(bytes.data(), "MThd", 4) == 0) ||
                   (size >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
                    std::memcmp(bytes.data() + 8, "RMID", 4) == 0)) {
            // Later steps choose by this flag: Download needs the synthesizer for it, and the
            // mixer schedules events instead of copying samples.
            data->midi = true;
            read = PlatReadMidiFile(bytes.data(), size, PLAT_MUSIC_RATE, &data->song, &error);
        } else {
            error = "neither a WAV nor a MIDI file";
        }
        if (!read) {
            PlatMusicDebug("Refused " + name + ": " + error);
            return DMUS_E_UNSUPPORTED_STREAM;
        }
        *object = static_cast<IDirectMusicSegment8*>(new CPlatSegment(std::move(data)));
        return S_OK;
    }

private:
    std::string folder_;
};

// The path (or the performance) that a segment is downloaded to.
bool IsOurPath(IUnknown* target) {
    // A null target fails both casts, so it is refused like a foreign object.
    return dynamic_cast<CPlatAudioPath*>(target) != nullptr ||
           dynamic_cast<CPlatPerformance*>(target) != nullptr;
}

}  // namespace

void PlatMusicDebug(const std::string& text) { OutputDebugString((text + "\n").c_str()); }

// Changes nothing in the segment: the answer just tells whether it holds MIDI, and a call with
// data is refused.
HRESULT CPlatSegment::SetParam(REFGUID type, DWORD, DWORD index, MUSIC_TIME time, void* data) {
    if (!(type == GUID_StandardMIDIFile) || index != 0 || time != 0 || data != nullptr) {
        PlatMusicDebug("SetParam: only the standard MIDI file parameter is supported");
        return E_INVALIDARG;
    }
    return data_->midi ? S_OK : DMUS_E_TRACK_NOT_FOUND;
}

// The target is checked but not kept. A wave needs nothing more, while MIDI needs a working
// synthesizer; when that fails, downloaded_ keeps its former value.
HRESULT CPlatSegment::Download(IUnknown* audioPath) {
    if (!IsOurPath(audioPath)) {
        PlatMusicDebug("Download: not to an audio path of ours");
        return E_INVALIDARG;
    }
    if (data_->midi) {
        std::string error;
        if (!PlatSynthLoad(&error)) {
            PlatMusicDebug("No MIDI synthesizer (" + error + "): MIDI plays silently");
            return DMUS_E_NOT_DOWNLOADED;
        }
    }
    downloaded_ = true;
    return S_OK;
}

HRESULT CPlatSegment::Unload(IUnknown* audioPath) {
    if (!IsOurPath(audioPath)) {
        PlatMusicDebug("Unload: not from an audio path of ours");
        return E_INVALIDARG;
    }
    // Clears the flag alone; the decoded data and the synthesizer stay, so a new Download is
    // cheap.
    downloaded_ = false;
    return S_OK;
}

HRESULT CPlatSegmentState::GetSegment(IDirectMusicSegment8** segment) {
    if (segment == nullptr) {
        return E_POINTER;
    }
    // The caller gets a reference of its own and must release it.
    segment_->AddRef();
    *segment = segment_;
    return S_OK;
}

// The first call on a thread gets S_OK, nested ones S_FALSE. Both count, so each needs its own
// CoUninitialize.
HRESULT CoInitialize(LPVOID) { return ++t_comInitialised == 1 ? S_OK : S_FALSE; }

void CoUninitialize() {
    // Surplus calls are ignored; a count below zero would make the next CoInitialize miss its
    // S_OK.
    if (t_comInitialised > 0) {
        --t_comInitialised;
    }
}

HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD context, REFIID iid, LPVOID* object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (t_comInitialised == 0) {
        return CO_E_NOTINITIALIZED;
    }
    // Aggregation is not offered, and the context must include the in-process bit, alone or among
    // others.
    if (outer != nullptr || (context & CLSCTX_INPROC_SERVER) == 0) {
        return E_INVALIDARG;
    }
    IUnknown* made = nullptr;
    if (classId == CLSID_DirectMusicLoader) {
        made = new CPlatLoader();
    } else if (classId == CLSID_DirectMusicPerformance) {
        made = new CPlatPerformance();
    } else {
        return REGDB_E_CLASSNOTREG;
    }
    // By COM's counting, a successful query adds the caller's reference and the Release drops the
    // one from creation. When the interface is refused, that Release frees the object.
    const HRESULT result = made->QueryInterface(iid, object);
    made->Release();
    return result;
}

HRESULT PlatGetSegmentLength(IDirectMusicSegment8* segment, uint64_t* frames) {
    // The cast yields null for a null segment as well as for a foreign one, so one test covers
    // both.
    CPlatSegment* ours = dynamic_cast<CPlatSegment*>(segment);
    if (ours == nullptr || frames == nullptr) {
        return E_INVALIDARG;
    }
    *frames = ours->Data()->LengthFrames();
    return S_OK;
}
