// The sound slots on a real SDL audio device (CTest picks SDL's dummy
// driver): a WAV and a MIDI file play in real time and their end
// notifications come back through the main loop's poll.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_app.h"
#include "core/options.h"
#include "media/sound.h"
#include "platform/base/win_base.h"
#include "ui/modes.h"
#include "unit/sound/sound_fixtures.h"

using namespace sound_test;

namespace {

struct Heard {
    uint32_t option;
    int32_t slot;
};

std::vector<Heard> g_heard;

void RECORD_MESSAGE(int32_t message) {
    if (message == MSG_SOUND_EVENT) {
        g_heard.push_back({g_inputKey, g_lastSoundEventSlot});
    }
}

bool Ended(int32_t slot) {
    for (const Heard& h : g_heard) {
        if (h.slot == slot && h.option == DMUS_NOTIFICATION_SEGEND) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(SoundDevice, AWavAndAMidiFilePlayAndSayTheyEnded) {
    SoundFolder files;
    files.Write("wav/PrStart.wav", MakeWav(22050, 2, 16, 22050 / 5, 1000));  // 0.2 s
    files.Write("wav/ZOK04.mid", MakeMidi(0, 96, {TrackBytes()
                                                      .Event(0, {0xC0, 0})
                                                      .Event(0, {0x90, 60, 100})
                                                      .Event(48, {0x80, 60, 0})
                                                      .End(0)}));  // a quarter second
    g_options = OPTIONS_DEFAULTS;
    g_heard.clear();
    PlatSetMusicOutput(PLAT_MUSIC_DEVICE);
    INIT_DIRECTMUSIC();
    LOAD_SOUND_SLOTS();
    SET_MESSAGE_HANDLER(RECORD_MESSAGE);
    ASSERT_NE(g_soundSegments[SOUND_PR_START], nullptr);
    ASSERT_NE(g_soundSegments[SOUND_MUSIC_DEFAULT], nullptr);

    PLAY_SOUND(SOUND_PR_START);
    PLAY_MUSIC(SOUND_MUSIC_DEFAULT);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 1);
    // The main loop polls once a pass; give the device up to five seconds.
    const DWORD start = GetTickCount();
    while ((!Ended(SOUND_PR_START) || !Ended(SOUND_MUSIC_DEFAULT)) &&
           GetTickCount() - start < 5000) {
        POLL_SOUND_EVENTS();
        Sleep(5);
    }
    EXPECT_TRUE(Ended(SOUND_PR_START));
    EXPECT_TRUE(Ended(SOUND_MUSIC_DEFAULT));
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
    EXPECT_EQ(g_soundPlaying[SOUND_MUSIC_DEFAULT], 0);

    SHUTDOWN_DIRECTMUSIC();
    SET_MESSAGE_HANDLER(nullptr);
}
