// The ten sound slots over the layer on virtual time: the guards, the marks,
// the notifications as MSG_SOUND_EVENT and the two volume formulas.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "core/options.h"
#include "media/sound.h"
#include "sound_fixtures.h"
#include "ui/modes.h"

using namespace sound_test;

namespace {

// Plays sounds through the slots with no real clock: time moves only when Pass renders frames, and
// the poll that follows hands the due notifications to RECORD_MESSAGE. That handler copies each
// one into g_heard, which the tests compare with the playing marks in g_soundPlaying. Start has to
// come first in a test, after any change to the files it loads. The options, marks and g_heard are
// globals, so SetUp resets the options and the record, and TearDown shuts the sound layer down.
constexpr DWORD SECOND = 44100;

struct Heard {
    int32_t message;
    uint32_t option;
    int32_t slot;
    uint8_t markDuringHandler;  // the slot's playing mark while the handler ran
};

std::vector<Heard> g_heard;

// Copies the event's globals at once, since the next event may overwrite them: g_inputKey carries
// the notification type and g_lastSoundEventSlot the slot.
void RECORD_MESSAGE(int32_t message) {
    const int32_t slot = g_lastSoundEventSlot;
    // An event of a segment outside the slots arrives with SOUND_SLOT_NONE, so the range check
    // keeps it from indexing the marks; it is recorded with mark 0.
    g_heard.push_back({message, g_inputKey, slot,
                       slot >= 0 && slot < SOUND_SLOT_COUNT ? g_soundPlaying[slot] : uint8_t{0}});
}

class SoundSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.Write("wav/PrStart.wav", MakeWav(44100, 1, 16, 2 * SECOND, 1000));  // two seconds
        // 2205 frames at 22050 a second last a tenth of a second, as do the 4410 frames at 44100
        // of PrEnd.
        folder_.Write("wav/PrLoop.wav", MakeWav(22050, 2, 16, 2205, 1000));
        folder_.Write("wav/PrEnd.wav", MakeWav(44100, 1, 8, 4410, 200));
        for (const char* track : {"ZOK02", "ZOK03", "ZOK04", "ZOK05", "ZOK06"}) {
            folder_.Write(std::string("wav/") + track + ".mid", OneSecondMidi());
        }
        g_options = OPTIONS_DEFAULTS;
        g_heard.clear();
    }

    // Kept out of SetUp so that a test can first remove or damage files. The virtual output has to
    // be chosen before INIT_DIRECTMUSIC; setting the device output back afterwards does not affect
    // the performance already made, which Pass goes on driving.
    void Start() {
        PlatSetMusicOutput(PLAT_MUSIC_VIRTUAL);
        INIT_DIRECTMUSIC();
        LOAD_SOUND_SLOTS();
        PlatSetMusicOutput(PLAT_MUSIC_DEVICE);
        SET_MESSAGE_HANDLER(RECORD_MESSAGE);
    }

    // Also runs after the test that has already shut down, so SHUTDOWN_DIRECTMUSIC has to bear a
    // second call.
    void TearDown() override {
        SHUTDOWN_DIRECTMUSIC();
        SET_MESSAGE_HANDLER(nullptr);
    }

    // Time passes for the music, then the main loop's poll runs once.
    bool Pass(DWORD frames) {
        // With no buffer given, the frames only move the music's time on: SECOND frames are one
        // second. The result is true when the poll handled an event.
        EXPECT_EQ(PlatRenderMusic(g_musicPerformance, nullptr, frames), S_OK);
        return POLL_SOUND_EVENTS();
    }

    int Count(int32_t slot, uint32_t option) const {
        int count = 0;
        for (const Heard& heard : g_heard) {
            count += heard.message == MSG_SOUND_EVENT && heard.slot == slot && heard.option == option ? 1 : 0;
        }
        return count;
    }

    LONG PathVolume() const {
        // Starts at 1, which no test expects, so a call that leaves the volume unwritten shows up.
        LONG volume = 1;
        EXPECT_EQ(PlatGetAudioPathVolume(g_audioPath, &volume), S_OK);
        return volume;
    }

    SoundFolder folder_;
};

TEST_F(SoundSlotsTest, EverySlotLoadsOnce) {
    Start();
    // Three WAV files and five MIDI tracks fill slots 0 to 7.
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_NE(g_soundSegments[slot], nullptr) << slot;
    }
    EXPECT_EQ(g_soundSegments[8], nullptr);
    EXPECT_EQ(g_soundSegments[9], nullptr);
    EXPECT_EQ(FIND_SOUND_SLOT(g_soundSegments[6]), 6);
    // Slots 8 and 9 hold null themselves, so a plain search for null would wrongly find slot 8.
    EXPECT_EQ(FIND_SOUND_SLOT(nullptr), SOUND_SLOT_NONE);
}

TEST_F(SoundSlotsTest, ASoundPlayedTwiceStartsOnce) {
    Start();
    PLAY_SOUND(SOUND_PR_START);
    PLAY_SOUND(SOUND_PR_START);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    // Three seconds outlast the two-second sound, so both its notifications arrive in one poll.
    // The quiet pass at the end shows that the second call was dropped, not queued.
    EXPECT_TRUE(Pass(3 * SECOND));
    EXPECT_EQ(Count(SOUND_PR_START, DMUS_NOTIFICATION_SEGALMOSTEND), 1);
    EXPECT_EQ(Count(SOUND_PR_START, DMUS_NOTIFICATION_SEGEND), 1);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
    EXPECT_FALSE(Pass(SECOND));
}

TEST_F(SoundSlotsTest, AboutToEndKeepsTheMarkAndTheEndClearsIt) {
    Start();
    PLAY_SOUND(SOUND_PR_START);
    // Halfway through the two-second sound only the warning is due; the next second reaches its
    // last frame.
    EXPECT_TRUE(Pass(SECOND));
    ASSERT_EQ(g_heard.size(), 1u);
    EXPECT_EQ(g_heard[0].message, MSG_SOUND_EVENT);
    EXPECT_EQ(g_heard[0].option, DMUS_NOTIFICATION_SEGALMOSTEND);
    EXPECT_EQ(g_heard[0].slot, SOUND_PR_START);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    EXPECT_TRUE(Pass(SECOND));
    ASSERT_EQ(g_heard.size(), 2u);
    EXPECT_EQ(g_heard[1].option, DMUS_NOTIFICATION_SEGEND);
    EXPECT_EQ(g_heard[1].markDuringHandler, 1);  // cleared only after the handler
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
}

TEST_F(SoundSlotsTest, StopLeavesTheMarkUntilTheStopNotification) {
    Start();
    PLAY_SOUND(SOUND_PR_START);
    EXPECT_TRUE(STOP_SOUND(SOUND_PR_START));
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    // Ten frames are enough: the stop is reported by the next poll, not by STOP_SOUND itself.
    EXPECT_TRUE(Pass(10));
    ASSERT_EQ(g_heard.size(), 1u);
    EXPECT_EQ(g_heard[0].option, DMUS_NOTIFICATION_SEGABORT);
    EXPECT_EQ(g_heard[0].slot, SOUND_PR_START);
    EXPECT_EQ(g_heard[0].markDuringHandler, 1);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
}

TEST_F(SoundSlotsTest, OneMusicTrackAtATime) {
    Start();
    PLAY_MUSIC(4);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    EXPECT_EQ(g_soundPlaying[4], 1);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
    // Runs track 4 to its end, which frees the music for another track.
    EXPECT_TRUE(Pass(SECOND));
    EXPECT_EQ(Count(4, DMUS_NOTIFICATION_SEGEND), 1);
    EXPECT_EQ(g_soundPlaying[4], 0);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
}

TEST_F(SoundSlotsTest, ALateStopOfAnEarlierStartKeepsTheNewStartsMark) {
    Start();
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    EXPECT_TRUE(Pass(100));  // about to end comes with the first block of a one-second track
    g_heard.clear();
    // A new game: the music stops and the same track starts in one pass.
    STOP_MUSIC();
    // Unlike STOP_SOUND, STOP_MUSIC clears the mark at once. Without that the restart below would
    // be refused, as the track would still count as playing.
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    // This poll delivers the abort of the first start while the second is already running, so
    // clearing the mark by slot number alone would be wrong here.
    EXPECT_TRUE(Pass(100));
    EXPECT_EQ(Count(SOUND_MUSIC_DEFAULT, DMUS_NOTIFICATION_SEGABORT), 1);  // still forwarded
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
    EXPECT_TRUE(Pass(SECOND));
    EXPECT_EQ(Count(SOUND_MUSIC_DEFAULT, DMUS_NOTIFICATION_SEGEND), 1);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
}

TEST_F(SoundSlotsTest, TrackStartAndSliderVolumes) {
    Start();
    const struct {
        int32_t volume;
        LONG expected;
    } trackStart[] = {{0, -3333}, {1, -3300}, {50, -1666}, {100, 0}};
    for (const auto& c : trackStart) {
        // A track still marked as playing would make PLAY_MUSIC do nothing, and its volume would
        // not be set.
        STOP_MUSIC();
        g_options.volume = c.volume;
        PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
        EXPECT_EQ(PathVolume(), c.expected) << c.volume;
    }
    const struct {
        int volume;
        LONG expected;
    } slider[] = {{0, -2500}, {50, -1250}, {100, 0}, {150, 0}, {-5, -2500}};
    for (const auto& c : slider) {
        EXPECT_TRUE(SET_MUSIC_VOLUME(c.volume));
        EXPECT_EQ(PathVolume(), c.expected) << c.volume;
    }
    // The options' volume waits for the next track or slider move.
    g_options.volume = 100;
    APPLY_SOUND_VOLUME();
    EXPECT_EQ(PathVolume(), -2500);
}

TEST_F(SoundSlotsTest, AWildOptionsVolumeLeavesThePathAsItWas) {
    Start();
    EXPECT_TRUE(SET_MUSIC_VOLUME(50));
    DebugCapture lines;
    // By the track-start formula 101 gives 33, above the path's maximum of 0, and -100000 falls
    // far below its minimum. The refused volume leaves the slider's -1250 in place, and the track
    // starts all the same.
    for (int32_t volume : {101, INT32_MAX, INT32_MIN, -100000}) {
        STOP_MUSIC();
        g_options.volume = volume;
        PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
        EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1) << volume;
        EXPECT_EQ(PathVolume(), -1250) << volume;
    }
    EXPECT_NE(lines.text().find("SetVolume"), std::string::npos);
}

TEST_F(SoundSlotsTest, OptionsOffPlayNothing) {
    Start();
    g_options.soundOn = 0;
    g_options.musicOn = 0;
    PLAY_SOUND(SOUND_PR_START);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    APPLY_MUSIC_OPTION();
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
    EXPECT_FALSE(Pass(3 * SECOND));
    g_options.musicOn = 1;
    // The option takes effect without a poll in both directions: on starts the default track and
    // marks it, off clears the mark at once.
    APPLY_MUSIC_OPTION();
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
    g_options.musicOn = 0;
    APPLY_MUSIC_OPTION();
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);
}

TEST_F(SoundSlotsTest, ASegmentOfNoSlotClearsNoMark) {
    Start();
    folder_.Write("other.wav", MakeWav(44100, 1, 16, 100, 0));
    IDirectMusicSegment8* other = nullptr;
    const std::u16string name = Wide("other.wav");
    ASSERT_EQ(g_musicLoader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, name.c_str(),
                                                reinterpret_cast<void**>(&other)),
              S_OK);
    // Gives the stray segment's end a mark that it could wrongly clear.
    PLAY_SOUND(SOUND_PR_START);
    ASSERT_EQ(g_musicPerformance->PlaySegmentEx(other, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr, nullptr,
                                                g_audioPath),
              S_OK);
    // The stray WAV is exactly 100 frames long, so it ends within this pass.
    EXPECT_TRUE(Pass(100));
    EXPECT_EQ(Count(SOUND_SLOT_NONE, DMUS_NOTIFICATION_SEGEND), 1);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    // The load handed this reference to the test, which has to give it back.
    other->Release();
}

TEST_F(SoundSlotsTest, SlotsOutOfRangeAreIgnored) {
    Start();
    for (int slot : {-1, 10, 11}) {
        PLAY_SOUND(slot);
        PLAY_MUSIC(slot);
        UNLOAD_SOUND(slot);
        EXPECT_FALSE(STOP_SOUND(slot)) << slot;
    }
    EXPECT_FALSE(Pass(3 * SECOND));
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(SoundSlotsTest, AMissingOrBrokenFileLeavesItsSlotEmpty) {
    std::filesystem::remove(folder_.path() / "wav/PrLoop.wav");
    // A well-formed RIFF header whose size of 4 covers just the WAVE tag: there is no format and
    // no data.
    folder_.Write("wav/PrEnd.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'});
    DebugCapture lines;
    Start();
    EXPECT_EQ(g_soundSegments[SOUND_PR_LOOP], nullptr);
    EXPECT_EQ(g_soundSegments[SOUND_PR_END], nullptr);
    EXPECT_NE(g_soundSegments[SOUND_PR_START], nullptr);
    EXPECT_NE(lines.text().find("Unable to load wav\\PrLoop.wav"), std::string::npos);
    EXPECT_NE(lines.text().find("Unable to load wav\\PrEnd.wav"), std::string::npos);
    EXPECT_FALSE(STOP_SOUND(SOUND_PR_LOOP));
    PLAY_SOUND(SOUND_PR_LOOP);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_LOOP], 0);
}

TEST_F(SoundSlotsTest, AnUnloadedSoundStillEndsWithItsNotifications) {
    Start();
    // Unloading does not empty the slot: the segment can still be started, and its mark still
    // clears at the end.
    UNLOAD_SOUND(SOUND_PR_LOOP);
    PLAY_SOUND(SOUND_PR_LOOP);
    EXPECT_TRUE(Pass(SECOND));
    EXPECT_EQ(Count(SOUND_PR_LOOP, DMUS_NOTIFICATION_SEGEND), 1);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_LOOP], 0);
}

TEST_F(SoundSlotsTest, ShutdownReleasesEverything) {
    Start();
    PLAY_SOUND(SOUND_PR_START);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    // Called with a sound and a track still playing, so shutdown cannot count on their end
    // notifications having been handled.
    SHUTDOWN_DIRECTMUSIC();
    EXPECT_EQ(g_musicPerformance, nullptr);
    EXPECT_EQ(g_musicLoader, nullptr);
    EXPECT_EQ(g_audioPath, nullptr);
    EXPECT_EQ(g_soundEvent, nullptr);
    for (int slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        EXPECT_EQ(g_soundSegments[slot], nullptr);
        EXPECT_EQ(g_soundLatestStart[slot], nullptr);
    }
    // Nothing is left to touch afterwards.
    EXPECT_FALSE(POLL_SOUND_EVENTS());
    PLAY_SOUND(SOUND_PR_START);
    EXPECT_FALSE(STOP_SOUND(SOUND_PR_START));
}

}  // namespace
