// The DirectMusic-shaped layer on virtual time: lengths, the notifications of
// each instance at their sample counts, and the path's volume.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/dmusic/dmusic.h"
#include "platform/dmusic/midi_synth.h"
#include "sound_fixtures.h"

using namespace sound_test;

namespace {

// A copy of the message fields the tests compare, since the message itself is freed once read. The
// user pointer takes no reference and serves only as an identity; the time is in units of 100 ns.
struct Notice {
    DWORD option;
    IUnknown* user;
    REFERENCE_TIME time;
};

// Sets up a loader, a performance and one audio path for each test. Time moves only when a test
// calls Render, so notifications can be pinned to a single frame.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { Open(PLAT_MUSIC_VIRTUAL); }

    void Open(PlatMusicOutput output) {
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC_SERVER, IID_IDirectMusicLoader8,
                                   reinterpret_cast<void**>(&loader_)),
                  S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IDirectMusicPerformance8, reinterpret_cast<void**>(&performance_)),
                  S_OK);
        // An auto-reset event, initially unset: a successful wait in Take clears it for the next
        // batch.
        event_ = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        ASSERT_EQ(performance_->AddNotificationType(GUID_NOTIFICATION_SEGMENT), S_OK);
        ASSERT_EQ(performance_->SetNotificationHandle(event_, 0), S_OK);
        // The output choice is a global setting that InitAudio picks up, so it must come first. It
        // goes back to the device afterwards, so that later performances do not inherit it.
        PlatSetMusicOutput(output);
        ASSERT_EQ(performance_->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64,
                                          DMUS_AUDIOF_ALL, nullptr),
                  S_OK);
        PlatSetMusicOutput(PLAT_MUSIC_DEVICE);
        ASSERT_EQ(performance_->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_STEREO, 64, TRUE, &path_), S_OK);
        // Load passes bare file names, which the loader resolves against this folder.
        const std::u16string folder = Wide(folder_.path().string());
        ASSERT_EQ(loader_->SetSearchDirectory(GUID_DirectMusicAllTypes, folder.c_str(), FALSE), S_OK);
    }

    // Also runs when Open stopped at a failed assertion, hence the null checks. The performance is
    // closed down and released before the event handle is closed, so it cannot signal a dead
    // handle, and COM goes last, after every object made through it.
    void TearDown() override {
        for (IDirectMusicSegment8* segment : segments_) {
            segment->Release();
        }
        if (performance_ != nullptr) {
            performance_->CloseDown();
            performance_->Release();
        }
        if (path_ != nullptr) {
            path_->Release();
        }
        if (loader_ != nullptr) {
            loader_->Release();
        }
        CloseHandle(event_);
        CoUninitialize();
    }

    // Writes the file, then loads it by name through the real loader. The fixture keeps the
    // reference and TearDown releases it, so callers must not release the result. With download
    // false the segment can be played but is not heard on the path.
    IDirectMusicSegment8* Load(const std::string& name, const std::vector<uint8_t>& bytes, bool download = true) {
        folder_.Write(name, bytes);
        IDirectMusicSegment8* segment = nullptr;
        const std::u16string wide = Wide(name);
        EXPECT_EQ(loader_->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, wide.c_str(),
                                              reinterpret_cast<void**>(&segment)),
                  S_OK);
        if (segment != nullptr) {
            segments_.push_back(segment);
            if (download) {
                segment->Download(path_);
            }
        }
        return segment;
    }

    // Starts the segment now, as a secondary one, so that several starts can overlap. The result
    // is good only for comparing with the user pointer of a notice.
    IDirectMusicSegmentState8* Play(IDirectMusicSegment8* segment) {
        IDirectMusicSegmentState8* state = nullptr;
        EXPECT_EQ(performance_->PlaySegmentEx(segment, nullptr, nullptr, DMUS_SEGF_SECONDARY | DMUS_SEGF_DEFAULT,
                                              0, &state, nullptr, path_),
                  S_OK);
        state->Release();  // the notifications hold it from here; only compared
        return state;
    }

    // Moves virtual time on by the given number of frames. A null buffer drops the sound;
    // otherwise it must hold two floats for each frame.
    void Render(DWORD frames, float* out = nullptr) { ASSERT_EQ(PlatRenderMusic(performance_, out, frames), S_OK); }

    // Everything queued, after the event said so; empty when it did not.
    std::vector<Notice> Take() {
        std::vector<Notice> taken;
        // A timeout of zero polls instead of waiting. Success resets the event, so the loop below
        // has to empty the queue: a message left behind would stay unseen until the next signal.
        if (WaitForSingleObject(event_, 0) != WAIT_OBJECT_0) {
            return taken;
        }
        DMUS_NOTIFICATION_PMSG* message = nullptr;
        while (performance_->GetNotificationPMsg(&message) == S_OK) {
            taken.push_back({message->dwNotificationOption, message->punkUser, message->rtTime});
            performance_->FreePMsg(message);
        }
        return taken;
    }

    SoundFolder folder_;
    IDirectMusicLoader8* loader_ = nullptr;
    IDirectMusicPerformance8* performance_ = nullptr;
    IDirectMusicAudioPath8* path_ = nullptr;
    HANDLE event_ = nullptr;
    // One reference for each loaded segment, given up in TearDown.
    std::vector<IDirectMusicSegment8*> segments_;
};

TEST_F(MixerTest, AboutToEndComesASecondBeforeTheEndAndTheEndAtTheLength) {
    IDirectMusicSegment8* segment = Load("two.wav", MakeWav(22050, 1, 16, 44100, 1000));
    uint64_t length = 0;
    ASSERT_EQ(PlatGetSegmentLength(segment, &length), S_OK);
    ASSERT_EQ(length, 88200u);  // two seconds at the mixer's rate
    IDirectMusicSegmentState8* state = Play(segment);

    // The length is 88200 and a second is 44100 frames, so the first notice is due at frame 44100.
    // Stopping one frame short and then rendering one more fails on an error of a single frame
    // either way.
    Render(44099);
    EXPECT_TRUE(Take().empty());
    Render(1);
    std::vector<Notice> notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGALMOSTEND);
    EXPECT_EQ(notices[0].user, state);
    Render(44099);
    EXPECT_TRUE(Take().empty());
    Render(1);
    notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGEND);
    EXPECT_EQ(notices[0].time, 20000000);  // two seconds in 100 ns
    // Runs far past the end, to show that the end is not reported again.
    Render(100000);
    EXPECT_TRUE(Take().empty());
}

// The starts are 1000 frames apart and the stop comes at frame 1010, long before either could be
// about to end. So the two stop notices are all that can be queued, in the order of the starts.
TEST_F(MixerTest, EachStartIsItsOwnInstanceAndEndsExactlyOnce) {
    IDirectMusicSegment8* segment = Load("two.wav", MakeWav(44100, 2, 16, 88200, 1000));
    IDirectMusicSegmentState8* first = Play(segment);
    Render(1000);
    IDirectMusicSegmentState8* second = Play(segment);
    Render(10);
    // Stopping the segment stops both starts: one stop notification each.
    ASSERT_EQ(performance_->StopEx(segment, 0, 0), S_OK);
    // The queue is read after a few more frames, so the notices need not appear inside StopEx
    // itself.
    Render(10);
    std::vector<Notice> notices = Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGABORT);
    EXPECT_EQ(notices[0].user, first);
    EXPECT_EQ(notices[1].option, DMUS_NOTIFICATION_SEGABORT);
    EXPECT_EQ(notices[1].user, second);
    // Nothing more, however long it runs; a late stop adds nothing either.
    Render(200000);
    ASSERT_EQ(performance_->StopEx(segment, 0, 0), S_OK);
    Render(10);
    EXPECT_TRUE(Take().empty());
}

// At 300 frames there is no point a full second before the end. The notice must still come, and by
// frame 299, so that a listener sees both in the usual order.
TEST_F(MixerTest, ShortSegmentsSayAboutToEndBeforeTheyEnd) {
    IDirectMusicSegment8* segment = Load("short.wav", MakeWav(44100, 1, 16, 300, 1000));
    Play(segment);
    Render(299);
    std::vector<Notice> notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGALMOSTEND);
    Render(1);
    notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGEND);
}

TEST_F(MixerTest, ThePathVolumeScalesWhatIsHeard) {
    // The sample 16384 is half of full scale, heard as 0.5 at volume 0. Three seconds are ample
    // for the four blocks of 256 frames.
    IDirectMusicSegment8* segment = Load("half.wav", MakeWav(44100, 2, 16, 44100 * 3, 16384));
    Play(segment);
    // Volumes are hundredths of a decibel, and the factor is 10 to the power of volume / 2000. So
    // -2000 gives 0.1 and 0.5 becomes 0.05, while -600 gives about 0.501 and so about 0.251.
    const struct {
        LONG volume;
        float expected;
    } cases[] = {{0, 0.5f}, {-2000, 0.05f}, {-600, 0.5f * std::pow(10.0f, -0.3f)}, {-9600, 0.5f * 1.5849e-5f}};
    std::vector<float> out(2 * 256);
    for (const auto& c : cases) {
        ASSERT_EQ(path_->SetVolume(c.volume, 0), S_OK);
        Render(256, out.data());
        // The first left and the last right sample are both checked, so a new volume must hold for
        // the whole block, on both channels, without a fade.
        EXPECT_NEAR(out[0], c.expected, 1e-5f) << c.volume;
        EXPECT_NEAR(out[511], c.expected, 1e-5f) << c.volume;
    }
    LONG volume = 0;
    ASSERT_EQ(PlatGetAudioPathVolume(path_, &volume), S_OK);
    EXPECT_EQ(volume, -9600);
    // The range runs from -9600 to 0, and the values just outside are refused at both ends.
    EXPECT_EQ(path_->SetVolume(1, 0), E_INVALIDARG);
    EXPECT_EQ(path_->SetVolume(-9601, 0), E_INVALIDARG);
}

TEST_F(MixerTest, ASegmentOffThePathRunsSilentlyWithItsNotifications) {
    IDirectMusicSegment8* segment = Load("quiet.wav", MakeWav(44100, 1, 16, 500, 16384), false);
    Play(segment);
    // Filled with ones, so that zeros afterwards prove silence was written and not that the buffer
    // was left alone.
    std::vector<float> out(2 * 500, 1.0f);
    Render(500, out.data());
    for (float sample : out) {
        ASSERT_EQ(sample, 0.0f);
    }
    const std::vector<Notice> notices = Take();
    // Both notices fall within one render call and must wait in the queue together, the end last.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].option, DMUS_NOTIFICATION_SEGEND);
}

TEST_F(MixerTest, AMidiSegmentEndsAtItsLength) {
    IDirectMusicSegment8* segment = Load("one.mid", OneSecondMidi());
    ASSERT_EQ(segment->SetParam(GUID_StandardMIDIFile, 0xFFFFFFFFu, 0, 0, nullptr), S_OK);
    uint64_t length = 0;
    ASSERT_EQ(PlatGetSegmentLength(segment, &length), S_OK);
    ASSERT_EQ(length, 44100u);
    Play(segment);
    std::vector<float> out(2 * 4410);
    // Nine blocks of 4410 frames and one of 4409 make 44099, one frame before the end. The length
    // must hold however the time is cut into blocks.
    for (int block = 0; block < 9; ++block) {
        Render(4410, out.data());
    }
    Render(4409, out.data());
    std::vector<Notice> notices = Take();
    ASSERT_EQ(notices.size(), 1u);  // about to end came at once: it is one second long
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGALMOSTEND);
    Render(1, out.data());
    notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGEND);
    EXPECT_EQ(notices[0].time, 10000000);
}

// Sums the squares in double, so that thousands of small terms are not lost to float rounding.
double Energy(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) {
        sum += double{s} * s;
    }
    return sum;
}

TEST_F(MixerTest, ThePathVolumeAppliesToMidiToo) {
    std::string error;
    // Notes need the synthesizer, so the test is skipped, with the reason, where it cannot be
    // loaded.
    if (!PlatSynthLoad(&error)) {
        GTEST_SKIP() << error;
    }
    IDirectMusicSegment8* segment = Load("one.mid", OneSecondMidi());
    std::vector<float> loud(2 * 8820);
    Play(segment);
    Render(8820, loud.data());
    ASSERT_EQ(performance_->StopEx(segment, 0, 0), S_OK);
    std::vector<float> tail(2 * 44100);
    // Anything still sounding would add to the quiet take and spoil the ratio, so a full second
    // passes before the volume changes.
    Render(44100, tail.data());  // the stopped note dies away
    ASSERT_EQ(path_->SetVolume(-2000, 0), S_OK);
    std::vector<float> quiet(2 * 8820);
    Play(segment);
    Render(8820, quiet.data());
    // Guards the division below: a silent first take would make the ratio meaningless.
    ASSERT_GT(Energy(loud), 0.0);
    // A tenth of the amplitude is a hundredth of the energy.
    EXPECT_NEAR(Energy(quiet) / Energy(loud), 0.01, 0.002);
}

TEST_F(MixerTest, TheLoaderRefusesMalformedFilesWithADebugLine) {
    // Has to exist before the load, to catch the line written during it.
    DebugCapture lines;
    folder_.Write("bad.mid", MakeMidi(2, 96, {TrackBytes().End(0)}));
    IDirectMusicSegment8* segment = nullptr;
    const std::u16string wide = Wide("bad.mid");
    EXPECT_TRUE(FAILED(loader_->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8,
                                                   wide.c_str(), reinterpret_cast<void**>(&segment))));
    EXPECT_EQ(segment, nullptr);
    // The debug line must name the file, as the result code alone does not say which one was bad.
    EXPECT_NE(lines.text().find("bad.mid"), std::string::npos);
    const std::u16string missing = Wide("none.wav");
    EXPECT_EQ(loader_->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, missing.c_str(),
                                          reinterpret_cast<void**>(&segment)),
              DMUS_E_LOADER_FAILEDOPEN);
}

// The same fixture on the silent output, with a clock the test moves by hand. The clock is in
// place before the performance is made and is given back only after it has gone, so the
// performance never sees the time jump between clocks.
class SilentMixerTest : public MixerTest {
protected:
    void SetUp() override {
        PlatUseManualClock(1000000000u);
        Open(PLAT_MUSIC_SILENT);
    }
    void TearDown() override {
        MixerTest::TearDown();
        PlatUseRealClock();
    }
};

TEST_F(SilentMixerTest, WithoutADeviceTheGameClockDrivesTheNotifications) {
    // Open has already set the global choice back to the device, so this shows that the
    // performance keeps the one it was initialized with.
    ASSERT_EQ(PlatGetMusicOutput(performance_), PLAT_MUSIC_SILENT);
    IDirectMusicSegment8* segment = Load("two.wav", MakeWav(44100, 1, 16, 88200, 1000));
    IDirectMusicSegmentState8* state = Play(segment);
    // The clock counts nanoseconds. After 0.999 s the two-second segment is a millisecond short of
    // its first notice; the next step completes the second. Nothing is rendered here, so the clock
    // alone must bring the notices.
    PlatAdvanceManualClock(999000000u);
    EXPECT_TRUE(Take().empty());
    PlatAdvanceManualClock(1000000u);
    std::vector<Notice> notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGALMOSTEND);
    EXPECT_EQ(notices[0].user, state);
    PlatAdvanceManualClock(1000000000u);
    notices = Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].option, DMUS_NOTIFICATION_SEGEND);
}

}  // namespace
