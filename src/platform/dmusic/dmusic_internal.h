// Inside the layer: the objects behind the interfaces of dmusic.h.
#pragma once

#include <SDL.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/dmusic/dmusic.h"
#include "platform/dmusic/music_mixer.h"

// Reference counting shared by every object of the layer.
template <class Interface>
class CPlatObject : public Interface {
public:
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        // The decremented value is kept in a local because another thread may release, and even
        // destroy, the object right after. Only the call that takes the count from 1 to 0 sees
        // zero, so the delete runs once.
        const ULONG left = --references_;
        if (left == 0) {
            // The virtual destructor declared in IUnknown makes this run the most derived
            // destructor, so the references held by states and paths are given back here. No
            // member may be touched afterwards; the return below uses only the local.
            delete this;
        }
        return left;
    }

protected:
    // Answers IUnknown and the object's own interface.
    HRESULT Answer(REFIID iid, REFIID own, void** object) {
        if (object == nullptr) {
            return E_POINTER;
        }
        // Each class passes its own identifier as own, so a segment answers two identifiers and
        // refuses, for example, the audio path's with a null result.
        if (iid == IID_IUnknown || iid == own) {
            *object = static_cast<Interface*>(this);
            // The caller receives a reference of its own and must balance it with Release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

private:
    // Starts at 1, so whoever creates the object already owns a reference: new followed by one
    // Release destroys it.
    std::atomic<ULONG> references_{1};
};

// A line on the debugger output, ended here.
void PlatMusicDebug(const std::string& text);

class CPlatSegment : public CPlatObject<IDirectMusicSegment8> {
public:
    explicit CPlatSegment(std::shared_ptr<const PlatSegmentData> data) : data_(std::move(data)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        return Answer(iid, IID_IDirectMusicSegment8, object);
    }
    HRESULT SetParam(REFGUID type, DWORD group, DWORD index, MUSIC_TIME time, void* data) override;
    HRESULT Download(IUnknown* audioPath) override;
    HRESULT Unload(IUnknown* audioPath) override;

    // Returns a reference to the member; copy the shared_ptr to keep the data beyond the segment's
    // life.
    const std::shared_ptr<const PlatSegmentData>& Data() const { return data_; }
    bool Downloaded() const { return downloaded_; }

private:
    std::shared_ptr<const PlatSegmentData> data_;
    bool downloaded_ = false;
};

// One start of a segment; holds its segment.
class CPlatSegmentState : public CPlatObject<IDirectMusicSegmentState8> {
public:
    CPlatSegmentState(CPlatSegment* segment, uint32_t instance) : segment_(segment), instance_(instance) {
        // Taken in addition to the caller's reference and returned in the destructor, so the
        // segment outlives each of its states.
        segment_->AddRef();
    }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        return Answer(iid, IID_IDirectMusicSegmentState8, object);
    }
    HRESULT GetSegment(IDirectMusicSegment8** segment) override;

    // Borrowed pointer: no reference is added, so it is good only while the state, or another
    // holder, keeps the segment alive.
    CPlatSegment* Segment() const { return segment_; }
    uint32_t Instance() const { return instance_; }

protected:
    ~CPlatSegmentState() override { segment_->Release(); }

private:
    CPlatSegment* segment_;
    uint32_t instance_;
};

// Declared ahead because the path and the performance point at each other.
class CPlatPerformance;

// The standard path: holds its performance, which forgets it when it goes.
class CPlatAudioPath : public CPlatObject<IDirectMusicAudioPath8> {
public:
    explicit CPlatAudioPath(CPlatPerformance* performance);

    HRESULT QueryInterface(REFIID iid, void** object) override {
        return Answer(iid, IID_IDirectMusicAudioPath8, object);
    }
    HRESULT SetVolume(LONG volume, DWORD duration) override;

    CPlatPerformance* Performance() const { return performance_; }

protected:
    ~CPlatAudioPath() override;

private:
    CPlatPerformance* performance_;
};

class CPlatPerformance : public CPlatObject<IDirectMusicPerformance8> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return Answer(iid, IID_IDirectMusicPerformance8, object);
    }
    HRESULT InitAudio(IDirectMusic** music, IDirectSound** sound, HWND window, DWORD defaultPathType,
                      DWORD performanceChannels, DWORD flags, DMUS_AUDIOPARAMS* params) override;
    HRESULT CreateStandardAudioPath(DWORD type, DWORD performanceChannels, BOOL activate,
                                    IDirectMusicAudioPath8** path) override;
    HRESULT AddNotificationType(REFGUID type) override;
    HRESULT SetNotificationHandle(HANDLE event, REFERENCE_TIME minimum) override;
    HRESULT GetNotificationPMsg(DMUS_NOTIFICATION_PMSG** message) override;
    HRESULT FreePMsg(DMUS_PMSG* message) override;
    HRESULT PlaySegmentEx(IUnknown* source, WCHAR* segmentName, IUnknown* transition, DWORD flags,
                          int64_t startTime, IDirectMusicSegmentState8** state, IUnknown* from,
                          IUnknown* audioPath) override;
    HRESULT StopEx(IUnknown* object, int64_t stopTime, DWORD flags) override;
    HRESULT Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState8* state, MUSIC_TIME stopTime,
                 DWORD flags) override;
    HRESULT CloseDown() override;

    CMusicMixer& Mixer() { return mixer_; }
    PlatMusicOutput Output() const { return output_; }
    // False both before initialisation and after closing.
    bool Playing() const { return initialised_ && !closed_; }
    // Clears the way for the path's destruction: path_ is not counted and would otherwise dangle.
    void ForgetPath(CPlatAudioPath* path);

protected:
    // Reached through the last Release, which cannot come while a path still holds its reference.
    ~CPlatPerformance() override;

private:
    struct Live {
        uint32_t instance;
        CPlatSegmentState* state;  // holds one reference until the instance's last notice
    };

    bool OpenDevice();
    void Pump();
    void Collect();
    void DropLive(uint32_t instance);
    void StopSegment(CPlatSegment* segment);
    // Static, so that they fit plain function pointers; the object has to travel in user.
    static void OnNotices(void* user);
    static void OnPump(void* user);
    // Has the signature of SDL's audio callback, which SDL normally runs on its own thread; length
    // is in bytes, not frames.
    static void OnDeviceFrames(void* user, Uint8* stream, int length);

    CMusicMixer mixer_;
    PlatMusicOutput output_ = PLAT_MUSIC_VIRTUAL;
    bool initialised_ = false;
    bool closed_ = false;
    // SDL never gives 0 to an opened device, so 0 can stand for none.
    SDL_AudioDeviceID device_ = 0;
    std::atomic<HANDLE> event_{nullptr};
    std::atomic<bool> notifying_{false};
    // A counted pointer here would form a cycle in which neither count could reach zero.
    CPlatAudioPath* path_ = nullptr;  // not held: the path holds us
    uint32_t nextInstance_ = 0;
    // The state pointers are raw, so erasing an entry does not release its reference; that has to
    // be done explicitly.
    std::vector<Live> live_;
    std::deque<PlatMusicNotice> queue_;
    // Comparing this with silentFrames_ needs PLAT_MUSIC_RATE: 500,000,000 nanoseconds at 44100
    // frames a second are 22050 frames.
    uint64_t silentStart_ = 0;  // nanoseconds
    uint64_t silentFrames_ = 0;
};
