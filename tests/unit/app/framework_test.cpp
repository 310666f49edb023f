// The framework's state machine on the null device with the manual clock: a
// recording application stands in for the game.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/framework.h"
#include "app_test_support.h"
#include "core/timer.h"
#include "platform/base/win_base.h"
#include "platform/win/controls.h"

namespace {

using Calls = std::vector<std::string>;

// Drives the framework through device creation, frames, resets, mode switches, suspensions and
// tear-down, and checks which overridable steps it calls and in what order. RecordingFramework
// logs a verb in each override; the fixture builds one on the null device with a clock that moves
// only when told to. Open creates the device and empties the log, Wait gives the next frame its
// elapsed time, and a test then triggers one action and compares the log. The timer, the suspend
// count and the frame counters are globals, so SetUp resets them for each test.
constexpr uint64_t kMillisecond = 1'000'000;
constexpr uint64_t kSecond = 1'000'000'000;

// Only ApplyWindowStyle calls on to the base class. The other overrides log and return 0, except
// that failAcquire turns the acquire step into an error. The logs and switches are public so that
// a test can clear or set them between actions.
class RecordingFramework : public CAppFramework {
public:
    HRESULT ApplyWindowStyle() override {
        calls.push_back("style");
        return CAppFramework::ApplyWindowStyle();
    }
    HRESULT LoadDeviceResources() override { return Record("load"); }
    HRESULT AcquireDeviceResources() override {
        // Logged before the failure is decided, so a failed acquire still shows up in the
        // sequence.
        Record("acquire");
        return failAcquire ? E_OUTOFMEMORY : 0;
    }
    HRESULT AdvanceFrame() override {
        // Keeps the elapsed time as it stood during the call, one entry per advanced frame, so a
        // test can check both how many frames advanced and by how much.
        advancedBy.push_back(elapsedTime);
        return Record("advance");
    }
    HRESULT DrawFrame() override { return Record("draw"); }
    HRESULT ReleaseDeviceResources() override {
        // Works once: the flag is cleared before the device is marked lost, so the release step of
        // the next attempt leaves the device alone.
        if (loseOnRelease) {
            // The device is lost again between the test and the reset.
            loseOnRelease = false;
            PlatSetDeviceLost(device, D3DERR_DEVICELOST);
        }
        return Record("release");
    }
    HRESULT UnloadDeviceResources() override { return Record("unload"); }
    HRESULT Shutdown() override { return Record("shutdown"); }

    // Returns 0 in every case, which lets an override log its verb and report success in one
    // expression.
    HRESULT Record(const char* verb) {
        calls.push_back(verb);
        return 0;
    }

    Calls calls;
    std::vector<float> advancedBy;
    bool loseOnRelease = false;
    // Unlike loseOnRelease it does not clear itself, so each acquire fails for as long as it is
    // set.
    bool failAcquire = false;
};

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Direct3DCreate8 below, so that the null backend is in force when the
        // Direct3D object is made.
        PlatSetDeviceBackend(PLAT_DEVICE_NULL);
        PlatUseManualClock(1024 * kSecond);
        // Started and read after the switch to the manual clock, so that elapsed time counts from
        // this instant and not from the clock of an earlier test.
        CONTROL_TIMER(TIMER_START);
        CONTROL_TIMER(TIMER_ELAPSED);
        // These globals outlive the fixture object; a suspension or a half-counted second left by
        // one test would otherwise carry over into the next.
        g_suspendCount = 0;
        g_fpsFrames = 0;
        g_fpsLastTime = 0.0f;
        // Made before the assertions, because googletest runs TearDown even after a fatal failure
        // in SetUp, and TearDown dereferences app_.
        app_ = std::make_unique<RecordingFramework>();
        app_->useDepthBuffer = 1;
        app_->direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        ASSERT_NE(app_->direct3d, nullptr);
        ASSERT_EQ(app_->ListAdaptersAndModes(), 0);
        // No window exists at this point, so the sizes are given by hand. MakeWindow overwrites
        // both rectangles with those of a real window.
        app_->clientRect = {0, 0, 800, 600};
        app_->windowRect = app_->clientRect;
    }

    void TearDown() override {
        // After a test that has torn the device down itself this is a second call, made with
        // device and direct3d already null.
        app_->TearDownDirect3D();
        app_.reset();
        // The forced creation results are kept by the platform layer, not by app_, so they have to
        // be taken back here or the next test would inherit them.
        PlatSetCreateDeviceFailure(D3DDEVTYPE_HAL, D3D_OK);
        PlatSetCreateDeviceFailure(D3DDEVTYPE_REF, D3D_OK);
        PlatShutdownWindows();
        PlatUseRealClock();
    }

    // The framework's window, on SDL's dummy driver (no GL).
    void MakeWindow() {
        // The last argument makes setenv replace a driver already named in the environment. It is
        // set ahead of the window calls because SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WNDCLASS windowClass = {};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "Framework Test";
        ASSERT_NE(RegisterClass(&windowClass), 0);
        // The class name has to match the one registered just above, or no window is created.
        app_->window = CreateWindow("Framework Test", "Rostavell", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                    nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(app_->window, nullptr);
        app_->focusWindow = app_->window;
        GetWindowRect(app_->window, &app_->windowRect);
        GetClientRect(app_->window, &app_->clientRect);
    }

    // A device in the window, frames allowed, the clock read once.
    void Open() {
        ASSERT_EQ(app_->OpenDevice(), 0);
        // Set by hand, since the tests call OpenDevice directly. SuspendFrames clears this flag
        // and sets it again when the last suspension ends.
        app_->ready = 1;
        // Restarts the elapsed time at zero, so a frame stepped straight after Open has nothing to
        // advance by.
        CONTROL_TIMER(TIMER_ELAPSED);
        // Drops the "style", "load" and "acquire" of the creation, so that later comparisons see
        // the calls of the tested action alone.
        app_->calls.clear();
    }

    // The clock stands still between these calls, so a frame's elapsed time is the sum of the
    // waits since the last reading: 40 * kMillisecond is 40,000,000 ns, or 0.04 s.
    static void Wait(uint64_t nanoseconds) { PlatAdvanceManualClock(nanoseconds); }

    std::unique_ptr<RecordingFramework> app_;
};

TEST_F(FrameworkTest, FrameWithZeroElapsedTimeIsSkippedWhole) {
    Open();
    // Nothing has waited since Open read the clock, so the elapsed time is 0. Such a frame returns
    // success but neither advances, draws nor counts towards the frame rate.
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_TRUE(app_->calls.empty());
    EXPECT_EQ(g_fpsFrames, 0);

    Wait(40 * kMillisecond);
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_EQ(app_->calls, (Calls{"advance", "draw"}));
    EXPECT_NEAR(app_->elapsedTime, 0.04f, 1e-4f);
}

TEST_F(FrameworkTest, FrameStandingStillIsDrawnButNotAdvanced) {
    Open();
    app_->frameMoving = 0;
    Wait(40 * kMillisecond);
    app_->StepFrame();
    EXPECT_EQ(app_->calls, (Calls{"draw"}));

    app_->calls.clear();
    // No wait comes before this frame, and frameMoving is still 0, yet it is expected to advance.
    // The request is good for one frame and is cleared by it.
    app_->singleStep = 1;
    app_->StepFrame();
    EXPECT_EQ(app_->calls, (Calls{"advance", "draw"}));
    EXPECT_EQ(app_->singleStep, 0);
}

TEST_F(FrameworkTest, LifecycleVerbsComeInTheirOrder) {
    // The rows are one life of one application: each starts from the state the row before has
    // left, so they can be neither reordered nor run alone.
    struct Step {
        const char* what;
        HRESULT (CAppFramework::*operation)();
        Calls expected;
    };
    const Step steps[] = {
        {"create", &CAppFramework::OpenDevice, {"style", "load", "acquire"}},
        {"reset", &CAppFramework::ResetDevice, {"release", "acquire"}},
        {"to full screen", &CAppFramework::SwitchScreenMode, {"style", "release", "acquire"}},
        {"back to the window", &CAppFramework::SwitchScreenMode, {"style", "release", "acquire"}},
        {"tear-down", &CAppFramework::TearDownDirect3D, {"release", "unload", "shutdown"}},
    };
    for (const Step& step : steps) {
        app_->calls.clear();
        // unique_ptr has no ->* operator, hence get(). The pointer names a base class member, but
        // the steps it calls are virtual and still reach the recording overrides.
        EXPECT_EQ((app_.get()->*step.operation)(), 0) << step.what;
        EXPECT_EQ(app_->calls, step.expected) << step.what;
    }
    // After the tear-down the framework must hold neither Direct3D object, and both frame flags
    // must be off.
    EXPECT_EQ(app_->device, nullptr);
    EXPECT_EQ(app_->direct3d, nullptr);
    EXPECT_EQ(app_->active, 0);
    EXPECT_EQ(app_->ready, 0);
}

TEST_F(FrameworkTest, ScreenModeSwitchChangesOnlyTheModeParameters) {
    Open();
    EXPECT_EQ(app_->presentParams.BackBufferCount, 2u);
    ASSERT_EQ(app_->SwitchScreenMode(), 0);
    // The mode is kept in three places, the framework, its current device entry and the
    // presentation parameters, and all three have to agree after the switch.
    EXPECT_EQ(app_->windowed, 0);
    EXPECT_EQ(app_->CurrentDevice().windowed, 0);
    EXPECT_EQ(app_->presentParams.Windowed, FALSE);
    EXPECT_EQ(app_->presentParams.BackBufferFormat, app_->CurrentMode().format);
    // Kept from the creation in the window.
    EXPECT_EQ(app_->presentParams.BackBufferCount, 2u);
    EXPECT_EQ(app_->presentParams.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_EQ(app_->ready, 1);
}

TEST_F(FrameworkTest, SuspensionsNestAndStopTheClock) {
    Open();
    // The count goes 1, 2, 1, 0 over the two suspensions and two resumes, and ready comes back
    // only when it reaches 0.
    app_->SuspendFrames(true);
    app_->SuspendFrames(true);
    EXPECT_EQ(app_->ready, 0);
    app_->SuspendFrames(false);
    EXPECT_EQ(app_->ready, 0);
    EXPECT_EQ(g_suspendCount, 1);
    Wait(5 * kSecond);  // a dialog stays up: the game does not see this time
    app_->SuspendFrames(false);
    EXPECT_EQ(app_->ready, 1);
    EXPECT_EQ(g_suspendCount, 0);

    Wait(40 * kMillisecond);
    app_->StepFrame();
    // The 5 s passed while one suspension was still open, so the frame must see 0.04 s and not
    // 5.04 s.
    ASSERT_EQ(app_->advancedBy.size(), 1u);
    EXPECT_NEAR(app_->advancedBy[0], 0.04f, 1e-4f);
}

TEST_F(FrameworkTest, ResumeWithoutSuspendChangesNothing) {
    Open();
    Wait(40 * kMillisecond);
    // With the count at 0 a resume is ignored as a whole: the count does not go below 0, and the
    // 40 ms already waited are not taken from the next frame.
    app_->SuspendFrames(false);
    EXPECT_EQ(g_suspendCount, 0);
    EXPECT_EQ(app_->ready, 1);
    // The frame still sees its time.
    app_->StepFrame();
    ASSERT_EQ(app_->advancedBy.size(), 1u);
    EXPECT_NEAR(app_->advancedBy[0], 0.04f, 1e-4f);

    // And a later suspension still counts from 0.
    app_->SuspendFrames(true);
    // Had the stray resume brought the count to -1, this suspension would only bring it to 0.
    EXPECT_EQ(g_suspendCount, 1);
    EXPECT_EQ(app_->ready, 0);
}

TEST_F(FrameworkTest, AltEnterOnDeviceThatCannotRenderWindowedMovesToOneThatCan) {
    // A reference, so the edits below change the framework's own table, and the device chosen by
    // the switch can be read from it afterwards.
    AdapterInfo& adapter = app_->adapters[0];
    ASSERT_EQ(adapter.deviceCount, 2u);
    ASSERT_EQ(adapter.devices[0].deviceType, D3DDEVTYPE_HAL);
    // Done before Open, so that the hardware device is opened in full screen and the toggle has to
    // look for another entry that can render in a window.
    adapter.devices[0].canRenderWindowed = 0;
    adapter.devices[0].windowed = 0;
    adapter.currentDevice = 0;
    app_->windowed = 0;
    Open();
    ASSERT_EQ(app_->presentParams.Windowed, FALSE);

    EXPECT_EQ(app_->HandleMessage(nullptr, WM_COMMAND, MAKEWPARAM(IDM_TOGGLE_FULLSCREEN, 1), 0), 0);
    // This is a change of device and not a reset: the resources are unloaded and loaded again,
    // where an ordinary mode switch gets by with release and acquire.
    EXPECT_EQ(app_->calls, (Calls{"release", "unload", "style", "load", "acquire"}));
    EXPECT_EQ(adapter.currentDevice, 1u);
    EXPECT_EQ(app_->windowed, 1);
    EXPECT_EQ(app_->caps.DeviceType, D3DDEVTYPE_REF);
    EXPECT_EQ(app_->presentParams.Windowed, TRUE);
    EXPECT_EQ(app_->ready, 1);
}

TEST_F(FrameworkTest, DeviceDialogInFullScreenFirstGoesToTheWindowAndCancelLeavesItThere) {
    Open();
    ASSERT_EQ(app_->SwitchScreenMode(), 0);
    ASSERT_EQ(app_->windowed, 0);
    app_->calls.clear();
    // The player cancels the dialog as soon as it is up.
    PlatSetDialogScript([](HWND dialog, void*) { PlatClickControl(GetDlgItem(dialog, IDCANCEL)); },
                        nullptr);
    EXPECT_EQ(app_->HandleMessage(nullptr, WM_COMMAND, MAKEWPARAM(IDM_CHANGE_DEVICE, 1), 0), 0);
    PlatSetDialogScript(nullptr, nullptr);
    // These calls belong to the switch that comes before the dialog; the cancelled dialog itself
    // adds none.
    EXPECT_EQ(app_->calls, (Calls{"style", "release", "acquire"}));
    EXPECT_EQ(app_->windowed, 1);
    EXPECT_EQ(app_->presentParams.Windowed, TRUE);
    // Every suspension made on the way through the dialog has to be matched by a resume, or frames
    // would stay stopped after it closes.
    EXPECT_EQ(g_suspendCount, 0);
    EXPECT_EQ(app_->ready, 1);
}

TEST_F(FrameworkTest, DeviceStillReferencedWhenReplacedIsFatalAndForgotten) {
    Open();
    // A Direct3D resource holds a reference to its device, so while this buffer lives the
    // framework's own release cannot bring the device's count to 0.
    IDirect3DVertexBuffer8* leaked = nullptr;
    ASSERT_EQ(app_->device->CreateVertexBuffer(64, D3DUSAGE_WRITEONLY, 0x112, D3DPOOL_MANAGED, &leaked), D3D_OK);
    MessageBoxRecorder recorder;
    EXPECT_EQ(app_->FallBackToWindowed(), APPERR_NON_ZERO_REF_COUNT);
    // The device is not the framework's to release any more.
    EXPECT_EQ(app_->device, nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these words; the rest is not compared.
    EXPECT_EQ(recorder.boxes[0].text.rfind("A D3D object has a non-zero reference\ncount", 0), 0u);
    // Bits 4 to 7 of a message box type hold the icon; the mask drops the button and other flags.
    EXPECT_EQ(recorder.boxes[0].type & 0xF0u, MB_ICONERROR);
    // Released only after the checks, since the buffer has to be alive while the framework tries
    // to let go of the device.
    leaked->Release();
}

TEST_F(FrameworkTest, LostDeviceSkipsFramesAndRecoversByReset) {
    Open();
    PlatSetDeviceLost(app_->device, D3DERR_DEVICELOST);
    Wait(40 * kMillisecond);
    // A device that is lost but not yet ready for a reset makes the frame return success without a
    // single call, so the game loop simply comes round again.
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_TRUE(app_->calls.empty());

    PlatSetDeviceLost(app_->device, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(app_->StepFrame(), 0);
    // The frame that resets does no more than that; advancing and drawing start again with the
    // next one.
    EXPECT_EQ(app_->calls, (Calls{"release", "acquire"}));
    EXPECT_EQ(app_->device->TestCooperativeLevel(), D3D_OK);

    app_->calls.clear();
    Wait(40 * kMillisecond);
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_EQ(app_->calls, (Calls{"advance", "draw"}));
}

TEST_F(FrameworkTest, ResetThatFindsTheDeviceLostAgainIsRetriedNextFrame) {
    Open();
    // The frame finds a device ready for reset and releases its resources; the release step then
    // marks the device lost, the reset fails, and the acquire step is not reached.
    app_->loseOnRelease = true;
    PlatSetDeviceLost(app_->device, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(app_->StepFrame(), 0);  // not a failure: the loop would close the game
    EXPECT_EQ(app_->calls, (Calls{"release"}));

    app_->calls.clear();
    // The first release has used up loseOnRelease, so once the device asks for a reset again the
    // whole sequence goes through.
    PlatSetDeviceLost(app_->device, D3DERR_DEVICENOTRESET);
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_EQ(app_->calls, (Calls{"release", "acquire"}));
}

TEST_F(FrameworkTest, HardwareDeviceThatCannotBeMadeGivesWayToTheReferenceDevice) {
    struct CreateCase {
        const char* what;
        HRESULT halFailure;
        HRESULT refFailure;
        HRESULT result;
        const char* boxText;
    };
    const CreateCase cases[] = {
        {"the hardware device refused", E_OUTOFMEMORY, D3D_OK, 0, "Not enough memory."},
        {"both refused", D3DERR_OUTOFVIDEOMEMORY, D3DERR_NOTAVAILABLE, D3DERR_NOTAVAILABLE,
         "Not enough video memory."},
    };
    for (const CreateCase& create : cases) {
        SCOPED_TRACE(create.what);
        // A fallback leaves the choice on entry 1, so each row has to start from the hardware
        // device again.
        app_->adapters[0].currentDevice = 0;
        // D3D_OK stands for no forced failure, so in the first row only the hardware device is
        // refused.
        PlatSetCreateDeviceFailure(D3DDEVTYPE_HAL, create.halFailure);
        PlatSetCreateDeviceFailure(D3DDEVTYPE_REF, create.refFailure);
        MessageBoxRecorder recorder;
        EXPECT_EQ(app_->OpenDevice(), create.result);
        // One warning box: the reference device's own failure goes to the caller.
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text.rfind(std::string(create.boxText) +
                                                    "\n\nSwitching to the reference rasterizer,", 0),
                  0u);
        EXPECT_EQ(recorder.boxes[0].type & 0xF0u, MB_ICONWARNING);
        EXPECT_EQ(app_->adapters[0].currentDevice, 1u);
        if (create.result == 0) {
            ASSERT_NE(app_->device, nullptr);
            EXPECT_EQ(app_->caps.DeviceType, D3DDEVTYPE_REF);
            EXPECT_EQ(app_->active, 1);
            // The tear-down also drops the Direct3D object, so a new one is made for the next row;
            // the adapter list stays as SetUp made it.
            app_->TearDownDirect3D();
            app_->direct3d = Direct3DCreate8(FRAMEWORK_SDK_VERSION);
        } else {
            EXPECT_EQ(app_->device, nullptr);
        }
    }
}

TEST_F(FrameworkTest, WindowResizeResetsTheDeviceToTheNewClientSize) {
    MakeWindow();
    Open();
    // The rows share one window and run in order. A reset is due only when the size differs from
    // that of the row before, which for the first row is the 800 by 600 of the creation.
    struct SizeCase {
        const char* what;
        int width;
        int height;
        Calls calls;
    };
    const SizeCase cases[] = {
        {"moved only", 800, 600, {}},
        {"made smaller", 640, 480, {"release", "acquire"}},
        {"back to its size", 800, 600, {"release", "acquire"}},
    };
    for (const SizeCase& size : cases) {
        SCOPED_TRACE(size.what);
        app_->calls.clear();
        // A popup window has no frame, so the size given here is also the client size that the
        // back buffer has to take.
        SetWindowPos(app_->window, HWND_NOTOPMOST, 20, 30, size.width, size.height, 0);
        EXPECT_EQ(app_->HandleMessage(app_->window, WM_EXITSIZEMOVE, 0, 0), 0);
        EXPECT_EQ(app_->calls, size.calls);
        EXPECT_EQ(app_->presentParams.BackBufferWidth, static_cast<UINT>(size.width));
        EXPECT_EQ(app_->presentParams.BackBufferHeight, static_cast<UINT>(size.height));
        EXPECT_EQ(app_->backBufferDesc.Width, static_cast<UINT>(size.width));
        EXPECT_EQ(app_->backBufferDesc.Height, static_cast<UINT>(size.height));
        EXPECT_EQ(app_->ready, 1);
    }
}

TEST_F(FrameworkTest, RefusedResetIsTriedAgainWhileTheDeviceAsksForIt) {
    // Whatever the device answered the refused reset, it asks for another.
    struct RefusalCase {
        const char* what;
        // std::function and not a plain function pointer, because the lambdas of the first row
        // capture a variable.
        std::function<void(RecordingFramework&)> refuse;
        std::function<void(RecordingFramework&)> mend;
    };
    // Shared by the two lambdas of the first row through a reference: refuse fills it and mend
    // releases it. It has to be declared ahead of the table.
    IDirect3DVertexBuffer8* blocking = nullptr;
    const RefusalCase cases[] = {
        {"a default-pool resource alive",
         [&blocking](RecordingFramework& app) {
             ASSERT_EQ(app.device->CreateVertexBuffer(64, D3DUSAGE_WRITEONLY, 0x112, D3DPOOL_DEFAULT, &blocking),
                       D3D_OK);
         },
         [&blocking](RecordingFramework&) { blocking->Release(); }},
        {"parameters the device does not take",
         [](RecordingFramework& app) { app.presentParams.Flags = 1; },
         [](RecordingFramework& app) { app.presentParams.Flags = 0; }},
    };
    Open();
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        refusal.refuse(*app_);
        PlatSetDeviceLost(app_->device, D3DERR_DEVICENOTRESET);
        // The second attempt shows that a refusal settles nothing: the device still asks for a
        // reset, and the frame tries again, getting as far as the release step each time.
        for (int attempt = 0; attempt < 2; ++attempt) {
            app_->calls.clear();
            EXPECT_EQ(app_->StepFrame(), 0) << attempt;  // not a failure: the loop would close the game
            EXPECT_EQ(app_->calls, (Calls{"release"})) << attempt;
            EXPECT_EQ(app_->device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
        }

        // The device is not marked again here. The refused resets have left it asking, so removing
        // the cause is enough for the next frame to succeed.
        refusal.mend(*app_);
        app_->calls.clear();
        EXPECT_EQ(app_->StepFrame(), 0);
        EXPECT_EQ(app_->calls, (Calls{"release", "acquire"}));
        EXPECT_EQ(app_->device->TestCooperativeLevel(), D3D_OK);

        app_->calls.clear();
        Wait(40 * kMillisecond);
        EXPECT_EQ(app_->StepFrame(), 0);
        EXPECT_EQ(app_->calls, (Calls{"advance", "draw"}));
    }
}

TEST_F(FrameworkTest, ResetThatTookButCouldNotAcquireEndsTheGame) {
    Open();
    app_->failAcquire = true;
    PlatSetDeviceLost(app_->device, D3DERR_DEVICENOTRESET);
    // Here the reset itself succeeds and the acquire step fails, so its error comes back as the
    // frame's result. The device no longer asks for a reset, so no retry would follow.
    EXPECT_EQ(app_->StepFrame(), E_OUTOFMEMORY);
    EXPECT_EQ(app_->calls, (Calls{"release", "acquire"}));
    EXPECT_EQ(app_->device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(FrameworkTest, FramesPerSecondAreCountedOnceASecond) {
    Open();
    Wait(kSecond / 8);
    app_->StepFrame();  // the first frame starts the count
    // The value is not checked, only kept to show that it does not change during the next second.
    const float first = app_->fps;
    EXPECT_EQ(g_fpsFrames, 0);

    // Eighths of a second are exact in binary floating point, so eight of them make 1.0 s with no
    // rounding to blur the limit.
    for (int frame = 1; frame <= 8; ++frame) {
        Wait(kSecond / 8);
        app_->StepFrame();
    }
    EXPECT_EQ(app_->fps, first);  // exactly 1.0 s is not more than a second
    EXPECT_EQ(g_fpsFrames, 8);

    Wait(kSecond / 8);
    app_->StepFrame();
    EXPECT_FLOAT_EQ(app_->fps, 8.0f);  // 9 frames in 1.125 s
    EXPECT_EQ(g_fpsFrames, 0);
}

TEST_F(FrameworkTest, StepFrameWithoutDeviceDoesNothing) {
    // OpenDevice is not called in this test. Time is let pass so that a zero elapsed time cannot
    // be the reason for the empty log.
    Wait(40 * kMillisecond);
    EXPECT_EQ(app_->StepFrame(), 0);
    EXPECT_TRUE(app_->calls.empty());
}

TEST_F(FrameworkTest, MinimisingStopsFrames) {
    Open();
    app_->HandleMessage(nullptr, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(app_->active, 0);
    app_->HandleMessage(nullptr, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(app_->active, 1);
    // Sent when another window is maximised over this one. The restore in between puts active back
    // to 1, so this message has to clear it by itself.
    app_->HandleMessage(nullptr, WM_SIZE, SIZE_MAXHIDE, 0);
    EXPECT_EQ(app_->active, 0);
}

TEST_F(FrameworkTest, ErrorBoxesByKind) {
    struct BoxCase {
        HRESULT code;
        int32_t kind;
        const char* text;
        UINT icon;
    };
    // The kind decides what follows the error's own text: the fatal kind adds the exit line and
    // the error icon, the reference kind adds the notice of the switch, and 0 and 3 add nothing.
    const BoxCase cases[] = {
        {APPERR_NO_COMPATIBLE_DEVICES, ERROR_BOX_FATAL,
         "Could not find any compatible Direct3D\ndevices.\n\nThis game will now exit.", MB_ICONERROR},
        {D3DERR_INVALIDCALL, ERROR_BOX_REFERENCE,
         "Generic application error. Enable\ndebug output for detailed information.\n\nSwitching to "
         "the reference rasterizer,\na software device that implements the entire\nDirect3D feature "
         "set, but runs very slowly.",
         MB_ICONWARNING},
        {E_OUTOFMEMORY, 0, "Not enough memory.", MB_ICONWARNING},
        {APPERR_RESIZE_FAILED, 3, "Could not reset the Direct3D device.", MB_ICONWARNING},
    };
    app_->title = "Rostavell";
    for (const BoxCase& box : cases) {
        MessageBoxRecorder recorder;
        // The code comes back unchanged, so a caller can show the box and return the error in one
        // statement.
        EXPECT_EQ(app_->ShowError(box.code, box.kind), box.code);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, box.text);
        EXPECT_EQ(recorder.boxes[0].caption, "Rostavell");
        EXPECT_EQ(recorder.boxes[0].type & 0xF0u, box.icon);
    }
}

}  // namespace
