// The performance: its output (an SDL device, silence on the game thread's
// clock, or virtual time), its one standard path and its notifications.
#include <algorithm>

#include "platform/dmusic/dmusic_internal.h"
#include "platform/dmusic/sync_event.h"

namespace {

// One callback of this size asks for 1024 frames, 8192 bytes of stereo floats. The mixer applies
// posted starts and stops at the beginning of a block, so this is also the step in which they take
// effect on a device.
constexpr Uint16 DEVICE_BLOCK_FRAMES = 1024;

// Read once, by InitAudio. A later change reaches only performances that are initialised after it.
std::atomic<PlatMusicOutput> g_requestedOutput{PLAT_MUSIC_DEVICE};

// After either of these the instance's entry in live_ is dropped. SEGALMOSTEND is not among them,
// since the end is still to come.
bool IsTerminal(uint32_t option) {
    return option == DMUS_NOTIFICATION_SEGEND || option == DMUS_NOTIFICATION_SEGABORT;
}

}  // namespace

// ---- The path --------------------------------------------------------------------

CPlatAudioPath::CPlatAudioPath(CPlatPerformance* performance) : performance_(performance) {
    // The path keeps its performance alive, while the performance holds only a plain pointer back.
    // Counting both ways would leave neither ever released.
    performance_->AddRef();
}

CPlatAudioPath::~CPlatAudioPath() {
    // Must come before the Release, which may destroy the performance along with path_.
    performance_->ForgetPath(this);
    performance_->Release();
}

HRESULT CPlatAudioPath::SetVolume(LONG volume, DWORD duration) {
    if (duration != 0) {
        PlatMusicDebug("SetVolume: only at once (duration 0)");
        return E_INVALIDARG;
    }
    // Hundredths of a decibel: -600 is 6 dB down and 0 is full level. Anything outside is refused
    // rather than clamped, and the old volume stays.
    if (volume < PLAT_PATH_VOLUME_MIN || volume > PLAT_PATH_VOLUME_MAX) {
        PlatMusicDebug("SetVolume: " + std::to_string(volume) + " is outside -9600..0");
        return E_INVALIDARG;
    }
    performance_->Mixer().SetAttenuation(volume);
    return S_OK;
}

// ---- The performance ----------------------------------------------------------------

CPlatPerformance::~CPlatPerformance() {
    // The device callback and the event's pump hold this object as a bare pointer, so both must be
    // gone before the members are destroyed.
    if (Playing()) {
        CloseDown();
    }
}

void CPlatPerformance::ForgetPath(CPlatAudioPath* path) {
    if (path_ == path) {
        path_ = nullptr;
    }
}

void CPlatPerformance::OnDeviceFrames(void* user, Uint8* stream, int length) {
    CPlatPerformance* self = static_cast<CPlatPerformance*>(user);
    // SDL gives the length in bytes and a stereo frame takes 8, so 8192 bytes make 1024 frames.
    // This runs on SDL's audio thread, not the game's.
    self->mixer_.Render(reinterpret_cast<float*>(stream), static_cast<uint64_t>(length) / (2 * sizeof(float)));
}

bool CPlatPerformance::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatMusicDebug(std::string("No sound (") + SDL_GetError() + "): the game goes on silently");
        return false;
    }
    SDL_AudioSpec want = {};
    want.freq = static_cast<int>(PLAT_MUSIC_RATE);
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DEVICE_BLOCK_FRAMES;
    want.callback = OnDeviceFrames;
    want.userdata = this;
    SDL_AudioSpec have = {};
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        PlatMusicDebug(std::string("No sound device (") + SDL_GetError() + "): the game goes on silently");
        // Pairs with the SDL_InitSubSystem above. CloseDown quits the subsystem only when device_
        // is not 0, so a failed open has to do it here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callbacks begin with this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

HRESULT CPlatPerformance::InitAudio(IDirectMusic** music, IDirectSound** sound, HWND, DWORD, DWORD, DWORD,
                                    DMUS_AUDIOPARAMS* params) {
    // CloseDown leaves initialised_ set, so a performance that has been closed is refused here
    // too.
    if (initialised_) {
        return DMUS_E_ALREADY_INITED;
    }
    if ((music != nullptr && *music != nullptr) || (sound != nullptr && *sound != nullptr) || params != nullptr) {
        PlatMusicDebug("InitAudio: our own DirectMusic, DirectSound or parameters are not supported");
        return E_INVALIDARG;
    }
    output_ = g_requestedOutput.load();
    // A missing device is no error for the caller: the performance falls back to silence, where
    // segments still run their length and send notices.
    if (output_ == PLAT_MUSIC_DEVICE && !OpenDevice()) {
        output_ = PLAT_MUSIC_SILENT;
    }
    silentStart_ = PlatNowNanoseconds();
    silentFrames_ = 0;
    mixer_.SetListener(OnNotices, this);
    initialised_ = true;
    // The handle may have been set before InitAudio, when the output was not yet known.
    // SetNotificationHandle covers the opposite order.
    if (HANDLE event = event_.load(); event != nullptr && output_ == PLAT_MUSIC_SILENT) {
        PlatSetEventPump(event, OnPump, this);
    }
    return S_OK;
}

HRESULT CPlatPerformance::CreateStandardAudioPath(DWORD type, DWORD, BOOL, IDirectMusicAudioPath8** path) {
    if (path == nullptr) {
        return E_POINTER;
    }
    *path = nullptr;
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    if (type != DMUS_APATH_DYNAMIC_STEREO || path_ != nullptr) {
        PlatMusicDebug("CreateStandardAudioPath: one dynamic stereo path only");
        return E_INVALIDARG;
    }
    // path_ takes no reference of its own. When the caller lets the path go, its destructor clears
    // path_ through ForgetPath and another can be created.
    path_ = new CPlatAudioPath(this);
    *path = path_;
    return S_OK;
}

HRESULT CPlatPerformance::AddNotificationType(REFGUID type) {
    if (!(type == GUID_NOTIFICATION_SEGMENT)) {
        PlatMusicDebug("AddNotificationType: segment notifications only");
        return E_INVALIDARG;
    }
    // Atomic because OnNotices reads it on the rendering thread.
    notifying_.store(true);
    return S_OK;
}

HRESULT CPlatPerformance::SetNotificationHandle(HANDLE event, REFERENCE_TIME) {
    // The new event is retained before it is published in event_, so OnNotices can't pick up one
    // without a reference. On failure the previous handle stays in use.
    if (event != nullptr && !PlatRetainEvent(event)) {
        return E_INVALIDARG;
    }
    HANDLE previous = event_.exchange(event);
    if (previous != nullptr) {
        // Setting the same handle twice removes its pump here and drops the extra reference. That
        // is why the pump is installed after this block and not before it.
        PlatSetEventPump(previous, nullptr, nullptr);
        PlatReleaseEvent(previous);
    }
    if (event != nullptr && Playing() && output_ == PLAT_MUSIC_SILENT) {
        PlatSetEventPump(event, OnPump, this);
    }
    return S_OK;
}

// Only signals; the notices themselves wait in the mixer until Collect takes them on the game
// thread. Until AddNotificationType has been called, the event is left alone.
void CPlatPerformance::OnNotices(void* user) {
    CPlatPerformance* self = static_cast<CPlatPerformance*>(user);
    if (!self->notifying_.load()) {
        return;
    }
    if (HANDLE event = self->event_.load()) {
        SetEvent(event);
    }
}

void CPlatPerformance::OnPump(void* user) { static_cast<CPlatPerformance*>(user)->Pump(); }

// Silence keeps the time of the game thread's clock, advanced when the game
// looks at the music (a wait on the event, a start, a stop).
void CPlatPerformance::Pump() {
    // With a device the callback advances the mixer, and in virtual time PlatRenderMusic does.
    // Rendering here as well would run the music too fast.
    if (!Playing() || output_ != PLAT_MUSIC_SILENT) {
        return;
    }
    const uint64_t now = PlatNowNanoseconds();
    // A clock reading before the start counts as 0 instead of wrapping to a huge unsigned value.
    const uint64_t elapsed = now > silentStart_ ? now - silentStart_ : 0;
    // Frames are counted from the start, not summed per call, so rounding never builds up: 1.5
    // seconds always give one and a half times PLAT_MUSIC_RATE. The 128-bit product keeps
    // nanoseconds times rate from overflowing.
    const uint64_t due = static_cast<uint64_t>(static_cast<unsigned __int128>(elapsed) * PLAT_MUSIC_RATE /
                                               1000000000u);
    if (due > silentFrames_) {
        // Null output counts frames without mixing, and still queues the notices that fall due.
        mixer_.Render(nullptr, due - silentFrames_);
        silentFrames_ = due;
    }
}

void CPlatPerformance::Collect() {
    // Brings silent time up to now first, so that ends already reached are among the notices
    // taken.
    Pump();
    std::vector<PlatMusicNotice> notices;
    mixer_.TakeNotices(&notices);
    for (const PlatMusicNotice& notice : notices) {
        // With notifications on, an instance stays in live_ until GetNotificationPMsg hands out
        // its last notice. With them off nobody would fetch that message, so the state is released
        // right here.
        if (notifying_.load()) {
            queue_.push_back(notice);
        } else if (IsTerminal(notice.option)) {
            DropLive(notice.instance);
        }
    }
}

void CPlatPerformance::DropLive(uint32_t instance) {
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i].instance == instance) {
            // Gives back the reference live_ has held since PlaySegmentEx. The state may be
            // destroyed by this unless the game or a message holds it too.
            live_[i].state->Release();
            live_.erase(live_.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

// Hands out one message per call and S_FALSE once none is left. One signal of the event can stand
// for several notices, so the caller should repeat until S_FALSE.
HRESULT CPlatPerformance::GetNotificationPMsg(DMUS_NOTIFICATION_PMSG** message) {
    if (message == nullptr) {
        return E_POINTER;
    }
    *message = nullptr;
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    Collect();
    while (!queue_.empty()) {
        const PlatMusicNotice notice = queue_.front();
        queue_.pop_front();
        auto found = std::find_if(live_.begin(), live_.end(),
                                  [&](const Live& live) { return live.instance == notice.instance; });
        // Without an entry there is no state to attach, so the notice is skipped and the next one
        // tried.
        if (found == live_.end()) {
            continue;
        }
        DMUS_NOTIFICATION_PMSG* made = new DMUS_NOTIFICATION_PMSG();
        made->dwSize = sizeof(DMUS_NOTIFICATION_PMSG);
        // From frames to units of 100 ns: PLAT_MUSIC_RATE frames, one second, become 10000000.
        made->rtTime = static_cast<REFERENCE_TIME>(notice.frame * 10000000u / PLAT_MUSIC_RATE);
        made->dwType = DMUS_PMSGT_NOTIFICATION;
        // The message takes its own reference before DropLive below releases the one in live_;
        // otherwise punkUser could point to a destroyed state. FreePMsg gives it back.
        found->state->AddRef();
        made->punkUser = found->state;
        made->guidNotificationType = GUID_NOTIFICATION_SEGMENT;
        made->dwNotificationOption = notice.option;
        made->dwField1 = 0;
        made->dwField2 = 0;
        if (IsTerminal(notice.option)) {
            DropLive(notice.instance);
        }
        *message = made;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CPlatPerformance::FreePMsg(DMUS_PMSG* message) {
    if (message == nullptr) {
        return E_POINTER;
    }
    if (message->punkUser != nullptr) {
        message->punkUser->Release();
    }
    // Cast back to the type GetNotificationPMsg allocated, so only messages from there may be
    // passed in.
    delete static_cast<DMUS_NOTIFICATION_PMSG*>(message);
    return S_OK;
}

HRESULT CPlatPerformance::PlaySegmentEx(IUnknown* source, WCHAR* segmentName, IUnknown* transition,
                                        DWORD flags, int64_t startTime, IDirectMusicSegmentState8** state,
                                        IUnknown* from, IUnknown* audioPath) {
    if (state != nullptr) {
        *state = nullptr;
    }
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    // A null source or a foreign object gives null here and is refused.
    CPlatSegment* segment = dynamic_cast<CPlatSegment*>(source);
    if (segment == nullptr) {
        return E_INVALIDARG;
    }
    // The secondary flag is required and the default flag tolerated; any other is refused. The
    // path may be null or the one standard path.
    if (segmentName != nullptr || transition != nullptr || from != nullptr || startTime != 0 ||
        (flags & DMUS_SEGF_SECONDARY) == 0 || (flags & ~(DMUS_SEGF_SECONDARY | DMUS_SEGF_DEFAULT)) != 0 ||
        (audioPath != nullptr && audioPath != static_cast<IUnknown*>(path_))) {
        PlatMusicDebug("PlaySegmentEx: only secondary segments, now, on the standard path");
        return E_INVALIDARG;
    }
    Collect();  // the start counts from now, not from the last look at the clock
    const uint32_t instance = ++nextInstance_;
    CPlatSegmentState* made = new CPlatSegmentState(segment, instance);
    // live_ takes over the reference the new state was created with, and the caller gets a
    // separate one below. Dropping the returned state therefore does not stop the music.
    live_.push_back({instance, made});
    // A segment that is not downloaded still starts, but inaudibly: it runs its length and reports
    // its end as usual.
    mixer_.Start(instance, segment->Data(), segment->Downloaded());
    if (state != nullptr) {
        made->AddRef();
        *state = made;
    }
    return S_OK;
}

// One segment may be playing several times, and each of its instances is stopped. The entries stay
// in live_ until the mixer's final notice comes through.
void CPlatPerformance::StopSegment(CPlatSegment* segment) {
    for (const Live& live : live_) {
        if (live.state->Segment() == segment) {
            mixer_.Stop(live.instance);
        }
    }
}

HRESULT CPlatPerformance::StopEx(IUnknown* object, int64_t stopTime, DWORD flags) {
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    if (stopTime != 0 || flags != 0) {
        PlatMusicDebug("StopEx: only at once, with no flags");
        return E_INVALIDARG;
    }
    // In silence the clock may lag behind. Catching up first lets a segment that has already run
    // out end normally instead of being reported as stopped early.
    Pump();
    // A segment stops all its instances, a state just its own, and the path everything. Null
    // matches none of them and is refused.
    if (CPlatSegment* segment = dynamic_cast<CPlatSegment*>(object)) {
        StopSegment(segment);
    } else if (CPlatSegmentState* state = dynamic_cast<CPlatSegmentState*>(object)) {
        mixer_.Stop(state->Instance());
    } else if (object != nullptr && object == static_cast<IUnknown*>(path_)) {
        mixer_.StopAll();
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT CPlatPerformance::Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState8* state,
                               MUSIC_TIME stopTime, DWORD flags) {
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    if (stopTime != 0 || flags != 0) {
        PlatMusicDebug("Stop: only at once, with no flags");
        return E_INVALIDARG;
    }
    if (segment == nullptr && state == nullptr) {
        Pump();
        mixer_.StopAll();
        return S_OK;
    }
    // If both are given, the state wins and only that one instance stops.
    return StopEx(state != nullptr ? static_cast<IUnknown*>(state) : segment, 0, 0);
}

HRESULT CPlatPerformance::CloseDown() {
    if (!Playing()) {
        return DMUS_E_NOT_INIT;
    }
    // The device goes first because Reset may run only once rendering has stopped.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    closed_ = true;
    mixer_.SetListener(nullptr, nullptr);
    mixer_.Reset();
    queue_.clear();
    // Instances whose final notice was never handed out still hold a reference here.
    for (const Live& live : live_) {
        live.state->Release();
    }
    live_.clear();
    // Null removes the pump from the old event and releases it.
    SetNotificationHandle(nullptr, 0);
    return S_OK;
}

// ---- Our own helpers ------------------------------------------------------------------

void PlatSetMusicOutput(PlatMusicOutput output) { g_requestedOutput.store(output); }

// Reports the output really in use, so a device that failed to open shows as silent. A foreign or
// null performance does too.
PlatMusicOutput PlatGetMusicOutput(IDirectMusicPerformance8* performance) {
    CPlatPerformance* ours = dynamic_cast<CPlatPerformance*>(performance);
    return ours != nullptr ? ours->Output() : PLAT_MUSIC_SILENT;
}

HRESULT PlatRenderMusic(IDirectMusicPerformance8* performance, float* out, DWORD frames) {
    CPlatPerformance* ours = dynamic_cast<CPlatPerformance*>(performance);
    // Virtual time only: in the other modes the callback or Pump already drives the mixer. A null
    // out advances the time without sound.
    if (ours == nullptr || !ours->Playing() || ours->Output() != PLAT_MUSIC_VIRTUAL) {
        return E_INVALIDARG;
    }
    ours->Mixer().Render(out, frames);
    return S_OK;
}

HRESULT PlatGetAudioPathVolume(IDirectMusicAudioPath8* path, LONG* volume) {
    CPlatAudioPath* ours = dynamic_cast<CPlatAudioPath*>(path);
    if (ours == nullptr || volume == nullptr) {
        return E_INVALIDARG;
    }
    *volume = ours->Performance()->Mixer().Attenuation();
    return S_OK;
}
