// The intro on the null device, driven by its frames on the manual clock and
// by clicks and sound notifications: the way out with sound off and on a
// click, the countdown's pace, the chain of the three sounds, the flicker,
// the frame counts of the clapperboard and the camera flight, the disclaimer
// and its bars, and a missing model that stops nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lot_records.h"
#include "core/options.h"
#include "game/data_files.h"
#include "lot/camera.h"
#include "lot/scene_object.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/sound.h"
#include "support/screen_driver.h"
#include "ui/intro.h"
#include "ui/main_menu.h"
#include "ui/modes.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr char kFirstFilmTitle[] = "The Lighthouse Keeper";

// The pictures and models the intro loads, its sounds, and what the data
// files and the main menu read.
std::vector<std::string> IntroFiles() {
    std::vector<std::string> files;
    // One digit makes each path: 1 gives interface\intro\1.jpg and 9 gives interface\intro\9.jpg,
    // the pictures the countdown steps through from 9 down to 1.
    for (int digit = 1; digit <= 9; ++digit) {
        files.push_back("interface\\intro\\" + std::to_string(digit) + ".jpg");
    }
    for (const char* name :
         {"line.tga", "splodge1.tga", "splodge2.tga", "splodge3.tga", "splodge4.tga", "black.tga",
          "green.tga", "clap_tex.jpg", "clapbord.jpg", "clapper.x", "board.x", "clapbord.x"}) {
        files.push_back(std::string("interface\\intro\\") + name);
    }
    // These names carry their own folder or lie in the game's root, so they go in as they stand,
    // without the intro prefix.
    for (const char* name :
         {"wav\\PrStart.wav", "wav\\PrLoop.wav", "wav\\PrEnd.wav", "studio.txt", "inprod.txt"}) {
        files.push_back(name);
    }
    return files;
}

// Each test starts from an opened driver with the intro's files in place and sound on, but with no
// mode entered: the test makes the switch itself, so it can change options or files first. Time
// has two sources, the clock moved by Wait and the frame time given to Frame, and neither moves
// the other.
class IntroTest : public EmptyGame {
protected:
    void SetUp() override {
        EmptyGame::SetUp();
        for (const std::string& name : IntroFiles()) {
            // A failed copy ends SetUp, and googletest then skips the test body but still runs
            // TearDown.
            ASSERT_TRUE(CopyGameFile(name));
        }
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement. Binary mode keeps the \r\n as given on every platform.
        std::ofstream("films.txt", std::ios::binary) << kFirstFilmTitle << "\r\nSecond Title\r\n";
        ASSERT_TRUE(driver.Open());
        g_options.soundOn = 1;
        // Messages from the setup are dropped here, so a test that expects an empty text sees only
        // what the intro itself reported.
        debug.clear();
    }
    void TearDown() override {
        driver.Close();
        EmptyGame::TearDown();
    }

    // One frame step of the application: frame factor, then the frame handler.
    void Frame(float seconds = 0.04f) {
        // The frame time is set by hand and the manual clock stays where it is. Steps that go by
        // the clock, like the countdown, need a Wait before the frame, while the disclaimer's ten
        // seconds add up from this value.
        g_app.elapsedTime = seconds;
        g_app.AdvanceFrame();
    }
    // Milliseconds become nanoseconds. The product is made in 64 bits, since 32 bits would
    // overflow from 4295 ms on.
    static void Wait(uint32_t milliseconds) {
        PlatAdvanceManualClock(static_cast<uint64_t>(milliseconds) * 1'000'000ull);
    }
    // What the music poll sends when a sound is about to end.
    static void SoundAboutToEnd(int32_t slot) {
        // The message carries only the kind of the notification, so the slot must stand in the
        // global before the message is sent.
        g_lastSoundEventSlot = slot;
        SEND_TO_MESSAGE_HANDLER(MSG_SOUND_EVENT, DMUS_NOTIFICATION_SEGALMOSTEND);
    }
    // From the builder through the countdown: the first sound ends at once
    // and every picture stays its second.
    void RunCountdown() {
        SWITCH_MODE(MODE_INTRO);
        // The waiting phase needs one frame before the notification, because the countdown's
        // seconds are measured from that frame's ticks.
        Frame();
        SoundAboutToEnd(SOUND_PR_START);
        // Nine rounds are enough: eight bring the pictures 8 to 1 and the ninth leaves the phase.
        // The limit of 20 turns a stuck countdown into a failed check instead of an endless loop.
        for (int step = 0; step < 20 && g_introState.phase == INTRO_COUNTDOWN; ++step) {
            Wait(1000);
            Frame();
        }
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_EQ(g_introState.phase, INTRO_CLAPPER);
    }
    // Frames until the phase is left; their number.
    int FramesWhile(int32_t phase, float seconds = 0.04f) {
        // The frame that leaves the phase is counted too. The result is 0 if the phase is not the
        // current one at the call, and 1000 if it never ends.
        int frames = 0;
        while (g_introState.phase == phase && frames < 1000) {
            Frame(seconds);
            ++frames;
        }
        return frames;
    }
    // The index must be a real one, so tests compare it with SCENE_OBJECT_NONE first where a model
    // may be absent. The reference shows the live object, and later frames are seen through it.
    static const SceneObject& Object(int32_t index) { return g_app.sceneObjects[index]; }

    // Declared before the other two members, so it is built before them and destroyed after them.
    TempFolder folder{"rostavell_intro"};
    DebugCapture debug;
    ScreenDriver driver;
};

// No frame runs in this test: everything checked here is the work of the mode switch alone.
TEST_F(IntroTest, BuildsItsPicturesModelsAndCameraAndStartsTheFirstSound) {
    SWITCH_MODE(MODE_INTRO);
    EXPECT_EQ(debug.text(), "") << "every picture and model of the intro loads";
    EXPECT_EQ(g_messageHandler, &INTRO_MESSAGE_CALLBACK);
    EXPECT_EQ(g_frameHandler, &INTRO_FRAME_CALLBACK);
    EXPECT_EQ(g_introState.phase, INTRO_WAITING);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 1);

    // Only the list's five resources, on the device.
    EXPECT_EQ(g_app.resourceCount, 5);
    for (const char* name : {INTRO_CLAPPER_MODEL, INTRO_BOARD_MODEL, INTRO_CLAPPERBOARD_MODEL,
                             INTRO_CLAPPER_TEXTURE, INTRO_CLAPPERBOARD_TEXTURE}) {
        EXPECT_LT(FIND_RESOURCE(name), RESOURCE_COUNT) << name;
    }
    EXPECT_EQ(g_loadFinished, 1);

    EXPECT_EQ(ScreenDriver::Position(200).x, 200.0f);
    EXPECT_EQ(ScreenDriver::Position(200).y, 150.0f);
    EXPECT_TRUE(ScreenDriver::Shown(200));
    // Start places of the four scratches in slots 201 to 204. The flicker test later expects them
    // between 200 and 590.
    const float scratchX[4] = {210.0f, 340.0f, 380.0f, 580.0f};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ScreenDriver::Position(201 + i).x, scratchX[i]);
        EXPECT_EQ(ScreenDriver::Position(201 + i).y, 150.0f);
    }
    // The fifteen specks of dust have no fixed places, so only the range is checked, with 220
    // included and 520 not. Slot 225 below proves that the row ends at 224.
    for (int32_t slot = 210; slot <= 224; ++slot) {
        ASSERT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_GE(ScreenDriver::Position(slot).x, 220.0f);
        EXPECT_LT(ScreenDriver::Position(slot).x, 520.0f);
    }
    EXPECT_FALSE(ScreenDriver::Loaded(225));
    // The builder already loads what the later phases need and keeps it hidden: 499 to 501 come up
    // after the clapper has shut, 502 to 508 with the disclaimer.
    for (int32_t slot : {499, 500, 501, 502, 503, 504, 505, 506, 507, 508}) {
        EXPECT_TRUE(ScreenDriver::Loaded(slot)) << slot;
        EXPECT_FALSE(ScreenDriver::Shown(slot)) << slot;
    }
    EXPECT_EQ(ScreenDriver::Text(500), VERSION_TEXT);
    EXPECT_EQ(ScreenDriver::TextColour(503), 0xFFFFFFFFu);
    // The bars start 100 away from their final places, y 0 and y 300, which gives the hundred
    // steps of 1 at the end of the intro.
    EXPECT_EQ(ScreenDriver::Position(507).y, -100.0f);
    EXPECT_EQ(ScreenDriver::Position(508).y, 400.0f);

    const SceneObject& clapper = Object(g_introState.clapper);
    EXPECT_FLOAT_EQ(clapper.position.x, -550.2f);
    EXPECT_EQ(clapper.position.y, 116.0f);
    EXPECT_EQ(clapper.position.z, -10.0f);
    EXPECT_FLOAT_EQ(clapper.rotation.y, kPi);
    // About -0.3927, the angle by which the clapper stands open. The number of closing frames in
    // the clapperboard test follows from it.
    EXPECT_FLOAT_EQ(clapper.rotation.z, -kPi / 8.0f);
    EXPECT_EQ(clapper.scale.x, 330.0f);
    const SceneObject& board = Object(g_introState.board);
    EXPECT_EQ(board.position.x, -410.0f);
    EXPECT_EQ(board.position.y, -120.0f);
    EXPECT_EQ(board.rotation.z, 0.0f);
    // The clapperboard's model is in the store by now, but its scene object is placed only for the
    // disclaimer.
    EXPECT_EQ(g_introState.clapperboard, SCENE_OBJECT_NONE);

    EXPECT_EQ(g_cameraEye.z, -500.0f);
    EXPECT_EQ(g_cameraLookAt.z, 0.0f);
    EXPECT_FLOAT_EQ(g_fieldOfView, kPi / 4.0f);
    EXPECT_EQ(g_ambientColour, 0xFFFFFFFFu);
    EXPECT_EQ(g_clearColour, 0u);
}

TEST_F(IntroTest, WithSoundOffTheFirstFrameLoadsTheDataFilesAndOpensTheMainMenu) {
    // Set before the switch, because the builder is what starts the first sound.
    g_options.soundOn = 0;
    SWITCH_MODE(MODE_INTRO);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
    // The builder does not leave the intro by itself even without sound: the change of mode is
    // left to the first frame.
    EXPECT_EQ(g_mode, MODE_INTRO);
    Frame();
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_EQ(g_messageHandler, &MAIN_MENU_MESSAGE_CALLBACK);
    EXPECT_STREQ(g_filmTitles[0], kFirstFilmTitle);
}

TEST_F(IntroTest, AClickStopsTheSoundAndEndsTheIntroOnTheNextFrame) {
    SWITCH_MODE(MODE_INTRO);
    Frame();
    ASSERT_EQ(g_soundPlaying[SOUND_PR_START], 1);
    driver.Click(400, 300);
    EXPECT_EQ(g_introState.done, 1);
    EXPECT_EQ(g_mode, MODE_INTRO) << "nothing changes until the next frame";
    // The stop's notification clears the sound's mark.
    Wait(100);
    POLL_SOUND_EVENTS();
    EXPECT_EQ(g_soundPlaying[SOUND_PR_START], 0);
    Frame();
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
    EXPECT_STREQ(g_filmTitles[0], kFirstFilmTitle);
}

TEST_F(IntroTest, TheCountdownStepsOncePerSecondFromTheFirstFrame) {
    SWITCH_MODE(MODE_INTRO);
    Frame();  // the first frame takes the ticks
    Wait(3000);
    Frame();
    // Three seconds went by, enough for three steps, and the number is still the starting one.
    EXPECT_EQ(g_introState.number, 9) << "no countdown before the first sound ends";

    // A second and more has passed since the first frame: the first step
    // comes with the phase's first frame.
    SoundAboutToEnd(SOUND_PR_START);
    ASSERT_EQ(g_introState.phase, INTRO_COUNTDOWN);
    Frame();
    // One step only, although 3000 ms have passed: a late frame does not catch up. The next second
    // runs from this frame, so 999 ms later the number is still 8 and 1 ms more makes it 7.
    EXPECT_EQ(g_introState.number, 8);
    Wait(999);
    Frame();
    EXPECT_EQ(g_introState.number, 8);
    Wait(1);
    Frame();
    EXPECT_EQ(g_introState.number, 7);
    // A further frame without a Wait must not step, since the step before it started a new second.
    Frame();
    EXPECT_EQ(g_introState.number, 7);
    for (int32_t expected = 6; expected >= 1; --expected) {
        Wait(1000);
        Frame();
        EXPECT_EQ(g_introState.number, expected);
        EXPECT_EQ(g_introState.phase, INTRO_COUNTDOWN);
    }
    // Picture 1 stays up: the clapperboard starts on the next frame.
    Frame();
    // There was no Wait before this frame, so leaving the countdown does not take another second.
    EXPECT_EQ(g_introState.phase, INTRO_CLAPPER);
    EXPECT_EQ(debug.text(), "") << "every numbered picture loads";
}

TEST_F(IntroTest, TheSoundsChainOnTheirAboutToEndNotifications) {
    struct Case {
        int32_t slot;
        DWORD kind;
    };
    // Only the about-to-end of the first two sounds act.
    const Case ignored[] = {
        {SOUND_PR_START, DMUS_NOTIFICATION_SEGEND},
        {SOUND_PR_START, DMUS_NOTIFICATION_SEGABORT},
        {SOUND_PR_END, DMUS_NOTIFICATION_SEGALMOSTEND},
        {SOUND_SLOT_NONE, DMUS_NOTIFICATION_SEGALMOSTEND},
        {SOUND_MUSIC_DEFAULT, DMUS_NOTIFICATION_SEGALMOSTEND},
    };
    SWITCH_MODE(MODE_INTRO);
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.slot);
        // Slot and kind are set by hand here because SoundAboutToEnd can send only one kind.
        g_lastSoundEventSlot = c.slot;
        SEND_TO_MESSAGE_HANDLER(MSG_SOUND_EVENT, static_cast<int32_t>(c.kind));
        // An ignored notification leaves the state as it was, which lets all the cases run one
        // after the other in the same intro.
        EXPECT_EQ(g_introState.phase, INTRO_WAITING);
        EXPECT_EQ(g_introState.soundPlaying, SOUND_PR_START);
        EXPECT_EQ(g_soundPlaying[SOUND_PR_LOOP], 0);
    }

    SoundAboutToEnd(SOUND_PR_START);
    EXPECT_EQ(g_introState.phase, INTRO_COUNTDOWN);
    EXPECT_EQ(g_introState.soundPlaying, SOUND_PR_LOOP);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_LOOP], 1);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_END], 0);

    g_lastSoundEventSlot = SOUND_PR_LOOP;
    SEND_TO_MESSAGE_HANDLER(MSG_SOUND_EVENT, DMUS_NOTIFICATION_SEGEND);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_END], 0) << "the loop's end is not its about-to-end";

    SoundAboutToEnd(SOUND_PR_LOOP);
    EXPECT_EQ(g_introState.soundPlaying, SOUND_PR_END);
    EXPECT_EQ(g_soundPlaying[SOUND_PR_END], 1);
    // The second hand-over changes only the sound. The phase moved with the first one and from
    // then on goes by the countdown.
    EXPECT_EQ(g_introState.phase, INTRO_COUNTDOWN);

    // A click now stops the third sound.
    driver.Click(100, 100);
    Wait(100);
    POLL_SOUND_EVENTS();
    EXPECT_EQ(g_soundPlaying[SOUND_PR_END], 0);
}

TEST_F(IntroTest, ScratchesAndDustFlickerOnlyDuringTheCountdown) {
    // Entry i belongs to slot 201 + i, so entries 0 to 3 are the scratches and 9 to 23 the dust of
    // slots 210 to 224.
    const auto positions = [] {
        std::vector<float> xs;
        for (int32_t slot = 201; slot <= 224; ++slot) {
            xs.push_back(ScreenDriver::Position(slot).x);
        }
        return xs;
    };
    SWITCH_MODE(MODE_INTRO);
    Frame();
    std::vector<float> before = positions();
    // Far more than the 70 ms between two flickers, so only the phase can be holding the flicker
    // back.
    Wait(500);
    Frame();
    EXPECT_EQ(positions(), before) << "no flicker while waiting for the first sound";

    // The countdown's first frame flickers at once: the flicker's tick is
    // the first frame's.
    SoundAboutToEnd(SOUND_PR_START);
    Frame();
    EXPECT_NE(positions(), before);
    before = positions();
    Wait(69);
    Frame();
    EXPECT_EQ(positions(), before) << "70 ms have not passed since the last flicker";
    // Taken after the 69 ms frame, which changed no position, to be compared with the state after
    // the next flicker.
    const bool dustShown = ScreenDriver::Shown(210);
    Wait(1);
    Frame();
    for (int32_t i = 0; i < 4; ++i) {
        const float x = ScreenDriver::Position(201 + i).x;
        // A scratch goes 3 to the left or to the right. The places are whole numbers, which a
        // float holds exactly, so the plain comparison is enough.
        EXPECT_EQ(std::fabs(x - before[i]), 3.0f) << "scratch " << 201 + i;
        EXPECT_GE(x, 200.0f);
        EXPECT_LE(x, 590.0f);
    }
    // The flicker also turns the dust on or off, not just moves it.
    EXPECT_NE(ScreenDriver::Shown(210), dustShown);
    for (int32_t slot = 210; slot <= 224; ++slot) {
        EXPECT_GE(ScreenDriver::Position(slot).x, 220.0f);
        EXPECT_LT(ScreenDriver::Position(slot).x, 580.0f);
        EXPECT_GE(ScreenDriver::Position(slot).y, 170.0f);
        EXPECT_LT(ScreenDriver::Position(slot).y, 430.0f);
    }

    // The loop of RunCountdown is repeated here because calling that helper would build the intro
    // anew.
    for (int step = 0; step < 20 && g_introState.phase == INTRO_COUNTDOWN; ++step) {
        Wait(1000);
        Frame();
    }
    ASSERT_EQ(g_introState.phase, INTRO_CLAPPER);
    before = positions();
    Wait(500);
    Frame();
    EXPECT_EQ(positions(), before) << "the flicker stops with the countdown";
}

TEST_F(IntroTest, TheClapperboardAndTheFlightCountTheirFrames) {
    struct Case {
        float seconds;     // the frame time
        int slideFrames;   // until the board lands
        int timerFrames;   // after the clapper shut, until the flight
        int creditsFrame;  // the timer frame that shows the credits
    };
    // The timer grows by the frame factor. For the flight, 61 x 1 and 31 x 2 are the first sums
    // past 60, and for the credits 6 x 1 and 3 x 2 both come to 6.
    const Case cases[] = {
        {0.04f, 21, 61, 6},  // factor 1
        {0.08f, 11, 31, 3},  // factor 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The intro is built once per case, and emptying the store lets each round load its models
        // from the start.
        g_app.FreeResources();
        RunCountdown();
        const float factor = c.seconds / 0.04f;

        Frame(c.seconds);
        EXPECT_FLOAT_EQ(g_introState.boardPosition.x, -410.0f + 20.0f * factor);
        EXPECT_FLOAT_EQ(Object(g_introState.board).position.x, -410.0f + 20.0f * factor);
        // Begins at 1 for the frame just run. At factor 1 the board is at -10 after 20 frames and
        // the 21st would take it to 10; at factor 2 it is at -10 after 10 and the 11th would take
        // it to 30. Both times it is set to 0.
        int slide = 1;
        while (!g_introState.boardLanded && slide < 100) {
            Frame(c.seconds);
            ++slide;
        }
        EXPECT_EQ(slide, c.slideFrames);
        EXPECT_EQ(Object(g_introState.board).position.x, 0.0f) << "the board lands exactly at 0";
        EXPECT_FLOAT_EQ(Object(g_introState.clapper).position.x,
                        -550.2f + 20.0f * factor * static_cast<float>(c.slideFrames))
            << "the clapper keeps its overshoot";
        // The landing clears away what the countdown showed: the picture in slot 200, the
        // scratches and the dust.
        EXPECT_FALSE(ScreenDriver::Shown(200));
        EXPECT_FALSE(ScreenDriver::Shown(201));
        EXPECT_FALSE(ScreenDriver::Shown(215));

        // The clapper shuts by 0.1 a frame, whatever the factor.
        int closing = 0;
        while (g_introState.clapperRotation.z < 0.0f && closing < 100) {
            Frame(c.seconds);
            ++closing;
        }
        // From about -0.3927 the angle goes to -0.2927, -0.1927 and -0.0927. The fourth step would
        // pass zero and is held at exactly 0.
        EXPECT_EQ(closing, 4);
        EXPECT_EQ(Object(g_introState.clapper).rotation.z, 0.0f);

        int timer = 0;
        while (g_introState.phase == INTRO_CLAPPER && timer < 1000) {
            Frame(c.seconds);
            ++timer;
            // Checked on every timer frame, so credits that come too early fail as well as credits
            // that come late or vanish again.
            EXPECT_EQ(ScreenDriver::Shown(501), timer >= c.creditsFrame) << "timer frame " << timer;
        }
        EXPECT_EQ(timer, c.timerFrames);
        EXPECT_TRUE(ScreenDriver::Shown(500));
        EXPECT_TRUE(ScreenDriver::Shown(499));

        // The eye flies 10 a frame from -500 to 10, then goes back.
        EXPECT_EQ(FramesWhile(INTRO_FLIGHT, c.seconds), 51);
        EXPECT_EQ(g_introState.phase, INTRO_DISCLAIMER);
        EXPECT_EQ(g_cameraEye.z, -500.0f);
        EXPECT_EQ(Object(g_introState.clapper).visible, 0);
        EXPECT_EQ(Object(g_introState.board).visible, 0);
    }
}

TEST_F(IntroTest, TheDisclaimerWaitsTenSecondsThenTheBarsCloseInAHundredSteps) {
    RunCountdown();
    // The frame counts do not matter here; the two calls only drive the intro on to the
    // disclaimer.
    FramesWhile(INTRO_CLAPPER);
    FramesWhile(INTRO_FLIGHT);
    ASSERT_EQ(g_introState.phase, INTRO_DISCLAIMER);

    // Must hold before the index is used on the object array in the next line.
    ASSERT_NE(g_introState.clapperboard, SCENE_OBJECT_NONE);
    const SceneObject& emblem = Object(g_introState.clapperboard);
    EXPECT_EQ(emblem.position.x, 230.0f);
    EXPECT_EQ(emblem.position.y, 135.0f);
    EXPECT_EQ(emblem.position.z, 0.0f);
    EXPECT_EQ(emblem.rotation.y, 0.0f);
    EXPECT_EQ(emblem.scale.x, 20.0f);
    EXPECT_EQ(emblem.visible, 1);
    EXPECT_EQ(emblem.modelName, std::string(INTRO_CLAPPERBOARD_MODEL));
    for (int32_t slot : {502, 503, 504, 505, 506, 507, 508}) {
        EXPECT_TRUE(ScreenDriver::Shown(slot)) << slot;
    }

    // Twenty times 0.5 is exactly 10 in binary floats, and the wait ends only once ten seconds are
    // passed. The 21st frame therefore makes the bars' first step.
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0.5f);
    }
    EXPECT_EQ(ScreenDriver::Position(507).y, -100.0f) << "ten seconds are not yet past";
    EXPECT_EQ(ScreenDriver::Position(508).y, 400.0f);
    Frame(0.5f);
    EXPECT_EQ(ScreenDriver::Position(507).y, -99.0f);
    EXPECT_EQ(ScreenDriver::Position(508).y, 399.0f);
    // These 98 frames bring the steps to 99, which leaves the bars 1 short of their places. A step
    // stays 1 even at half a second a frame, so it does not scale with the frame time.
    for (int frame = 1; frame < 99; ++frame) {
        Frame(0.5f);
    }
    EXPECT_EQ(g_introState.done, 0);
    EXPECT_EQ(emblem.visible, 1);
    Frame(0.5f);
    EXPECT_EQ(ScreenDriver::Position(507).y, 0.0f);
    EXPECT_EQ(ScreenDriver::Position(508).y, 300.0f);
    EXPECT_EQ(g_introState.done, 1);
    EXPECT_EQ(emblem.visible, 0) << "the emblem goes with the last step";

    // As after a click, the mark is acted upon by the following frame, which opens the main menu.
    Frame(0.5f);
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
}

TEST_F(IntroTest, AMissingClapperModelStopsNoPhase) {
    std::filesystem::remove("interface/intro/clapper.x");
    // The folder cache is dropped so that the lookup finds the file gone.
    PlatForgetFolderCache();
    RunCountdown();
    EXPECT_NE(debug.text().find("clapper.x"), std::string::npos) << debug.text();
    EXPECT_EQ(g_introState.clapper, SCENE_OBJECT_NONE);
    ASSERT_NE(g_introState.board, SCENE_OBJECT_NONE);

    // Only that the phase ran is checked here. Had it got stuck at the limit of 1000 frames, the
    // flight's count below would be 0 instead of 51.
    EXPECT_GT(FramesWhile(INTRO_CLAPPER), 0);
    EXPECT_EQ(Object(g_introState.board).position.x, 0.0f);
    EXPECT_EQ(FramesWhile(INTRO_FLIGHT), 51);
    int disclaimer = 0;
    while (!g_introState.done && disclaimer < 1000) {
        Frame(0.5f);
        ++disclaimer;
    }
    // Twenty frames of 0.5 s for the wait and one for each of the bars' hundred steps, the same as
    // with all models present.
    EXPECT_EQ(disclaimer, 20 + 100);
    Frame();
    EXPECT_EQ(g_mode, MODE_MAIN_MENU);
}

}  // namespace
