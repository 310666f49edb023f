/*
 * Plays the opening sequence before the main menu: a film countdown, a clapper that slides in and
 * shuts, a camera flight, then a disclaimer closed off by two black bars. ENTER_INTRO_MODE creates
 * nearly everything up front, hides what belongs to later phases and installs two callbacks that
 * share g_introState. The message callback starts the countdown when the first sound is ending;
 * the frame callback runs the current phase's step, which sets the next phase itself. The done
 * flag, set by a click, the last step or sound being off, makes the next frame load the data files
 * and switch mode.
 */
#include "ui/intro.h"

#include <algorithm>
#include <cstdio>

#include "app/game_app.h"
#include "core/debug_output.h"
#include "core/lot_records.h"
#include "core/options.h"
#include "core/random.h"
#include "game/data_files.h"
#include "lot/camera.h"
#include "lot/lot_mode.h"
#include "lot/scene_object.h"
#include "media/bitmap_font.h"
#include "media/render_states.h"
#include "media/resource_store.h"
#include "media/sound.h"
#include "platform/base/win_base.h"
#include "platform/d3dx/d3dx8math.h"
#include "ui/main_menu.h"
#include "ui/modes.h"
#include "ui/slots.h"
#include "ui/widgets.h"

IntroState g_introState = {};

namespace {

// ---- Slots, in table order --------------------------------------------------------------
constexpr int32_t kCountdownPicture = 200;  // the numbered leader picture
constexpr int32_t kFirstScratch = 201;      // four scratch lines, 201..204
constexpr int32_t kScratchCount = 4;
constexpr int32_t kFirstDust = 210;  // fifteen dust spots, 210..224
constexpr int32_t kDustCount = 15;
constexpr int32_t kLastFlickerSlot = 239;  // the flicker runs over 210..239
constexpr int32_t kWebsiteLine = 499;      // the project's name, below the credits
constexpr int32_t kCreditsLine = 501;      // the year and the rights holder
constexpr int32_t kGreenBand = 502;
constexpr int32_t kFirstDisclaimer = 503;  // four disclaimer lines, 503..506
constexpr int32_t kDisclaimerCount = 4;
constexpr int32_t kUpperBar = 507;  // black, closing downwards
constexpr int32_t kLowerBar = 508;  // black, closing upwards
static_assert(kCountdownPicture == SLOT_BACKGROUND, "the countdown is the page's background");
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kFirstScratch, kLastFlickerSlot));
static_assert(SLOT_RANGE_FREE_FOR_SCREEN(kWebsiteLine, kLowerBar));
// The version text has to fall strictly between 499 and 501, so its slot is 500, in the middle of
// the three credit lines shown together.
static_assert(SLOT_VERSION_TEXT > kWebsiteLine && SLOT_VERSION_TEXT < kCreditsLine);

// ---- Pictures ---------------------------------------------------------------------------
constexpr char kFirstPicture[] = "interface\\intro\\9.jpg";
constexpr char kPictureFormat[] = "interface\\intro\\%d.jpg";
constexpr char kScratchPicture[] = "interface\\intro\\line.tga";
constexpr const char* kDustPictures[4] = {
    "interface\\intro\\splodge1.tga", "interface\\intro\\splodge2.tga",
    "interface\\intro\\splodge3.tga", "interface\\intro\\splodge4.tga"};
// Matches kDustPictures entry by entry; LoadPictures uses one random index for both.
constexpr int32_t kDustSizes[4] = {32, 16, 16, 16};
constexpr char kBlackPicture[] = "interface\\intro\\black.tga";
constexpr char kGreenPicture[] = "interface\\intro\\green.tga";
// The bars' and the band's textures are this small; stage 0's wrap fills them out.
constexpr int32_t kBarTextureSize = 32;

// ---- Texts ------------------------------------------------------------------------------
constexpr char kCredits[] = "Copyright 2026 the Rostavell developers";
constexpr char kWebsite[] = "Rostavell";
constexpr const char* kDisclaimerLines[kDisclaimerCount] = {
    "Events, characters and films portrayed in this computer",
    "software game are fictitious and any similarity with persons",
    "living or dead or actual film titles are purely coincidental.",
    "No Animals were harmed in the making of this game."};
constexpr float kDisclaimerY[kDisclaimerCount] = {250.0f, 270.0f, 290.0f, 330.0f};

// ---- Placement and timing ---------------------------------------------------------------
constexpr float kScratchX[kScratchCount] = {210.0f, 340.0f, 380.0f, 580.0f};
constexpr float kScratchMinX = 200.0f;
constexpr float kScratchMaxX = 590.0f;
constexpr float kScratchJitter = 3.0f;
constexpr float kPi = 3.14159265f;
constexpr float kModelScale = 330.0f;
constexpr D3DVECTOR kClapperStart = {-550.2f, 116.0f, -10.0f};
constexpr D3DVECTOR kBoardStart = {-410.0f, -120.0f, -10.0f};
constexpr D3DVECTOR kClapperboardPlace = {230.0f, 135.0f, 0.0f};
constexpr float kClapperboardScale = 20.0f;
constexpr D3DVECTOR kEyeStart = {0.0f, 0.0f, -500.0f};
constexpr uint32_t kCountdownStepMs = 1000;
constexpr uint32_t kFlickerStepMs = 70;
// At a frame factor of 1 the board needs 21 frames from -410: 20 steps reach -10 and the next
// gives 10, which is set back to 0.
constexpr float kSlideStep = 20.0f;        // x g_frameFactor, while the board is short of x 0
constexpr float kClapperCloseStep = 0.1f;  // radians a frame
constexpr float kCreditsAfter = 5.0f;      // frame factors after the clapper shut
constexpr float kFlightAfter = 60.0f;
constexpr float kEyeFlightStep = 10.0f;  // a frame
constexpr float kEyeFlightEnd = 10.0f;
constexpr float kBarsAfterSeconds = 10.0f;
constexpr int32_t kBarSteps = 100;

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// A white text of font F centred on x, hidden until its phase.
void DrawHiddenWhiteText(int32_t slot, float x, float y, const char* text) {
    DRAW_SPRITE_TEXT(slot, x, y, FONT_F, text, ALIGN_CENTRE);
    SET_SPRITE_TEXT_COLOUR(slot, 255, 255, 255);
    HIDE_SPRITE(slot);
}

// A black bar or the green band: a small flat texture spread over
// width x height by the wrap, hidden until the disclaimer.
void LoadHiddenBar(int32_t slot, float y, float height, const char* file) {
    g_imageWidth = kBarTextureSize;
    g_imageHeight = kBarTextureSize;
    LOAD_SPRITE_IMAGE(slot, 0.0f, y, 800.0f, height, file,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, 800.0f, height), 0);
    HIDE_SPRITE(slot);
}

void LoadPictures() {
    g_imageWidth = 400;
    g_imageHeight = 300;
    LOAD_SPRITE_IMAGE(kCountdownPicture, 200.0f, 150.0f, 400.0f, 300.0f, kFirstPicture,
                      MAKE_SOURCE_RECT(0.0f, 0.0f, 400.0f, 300.0f), 0);
    for (int32_t i = 0; i < kScratchCount; ++i) {
        g_imageWidth = 8;
        g_imageHeight = 400;
        LOAD_SPRITE_IMAGE(kFirstScratch + i, kScratchX[i], 150.0f, 8.0f, 400.0f, kScratchPicture,
                          MAKE_SOURCE_RECT(0.0f, 0.0f, 8.0f, 300.0f), 0);
    }
    for (int32_t i = 0; i < kDustCount; ++i) {
        const int32_t kind = RANDOM_BELOW(4);
        const float x = 220.0f + static_cast<float>(RANDOM_BELOW(300));
        const float y = 170.0f + static_cast<float>(RANDOM_BELOW(250));
        // A draw of 0 to 4 gives scales from 0.5 to 2.5 in steps of 0.5.
        const float scale = 0.5f * static_cast<float>(RANDOM_BELOW(5) + 1);
        const int32_t size = kDustSizes[kind];
        g_imageWidth = size;
        g_imageHeight = size;
        LOAD_SCALED_SPRITE_IMAGE(
            kFirstDust + i, x, y, 0.0f, 0.0f, kDustPictures[kind],
            MAKE_SOURCE_RECT(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)), 0,
            scale);
    }
}

// The placements are kept in g_introState because StepClapperboard changes them there and copies
// them onto the objects through PlaceObject. The clapper starts turned by -pi / 8 about z, the
// open position that is later closed to 0.
void CreateClapperAndBoard() {
    IntroState& s = g_introState;
    s.clapperPosition = kClapperStart;
    s.clapperRotation = {0.0f, kPi, -kPi / 8.0f};
    s.boardPosition = kBoardStart;
    s.boardRotation = {0.0f, kPi, 0.0f};
    s.clapper = CREATE_SCENE_OBJECT(INTRO_CLAPPER_MODEL, INTRO_CLAPPER_TEXTURE, s.clapperPosition.x,
                                    s.clapperPosition.y, s.clapperPosition.z, s.clapperRotation.x,
                                    s.clapperRotation.y, s.clapperRotation.z, kModelScale);
    s.board = CREATE_SCENE_OBJECT(INTRO_BOARD_MODEL, INTRO_CLAPPER_TEXTURE, s.boardPosition.x,
                                  s.boardPosition.y, s.boardPosition.z, s.boardRotation.x,
                                  s.boardRotation.y, s.boardRotation.z, kModelScale);
}

// The kept placement onto the object, its world transform rebuilt; an object
// whose model the store lacks (SCENE_OBJECT_NONE) has nothing to write.
void PlaceObject(int32_t index, const D3DVECTOR& position, const D3DVECTOR& rotation) {
    if (index < 0 || index >= SCENE_OBJECT_COUNT) {
        return;
    }
    SceneObject& object = g_app.sceneObjects[index];
    object.position = position;
    SET_OBJECT_ROTATION(&object, rotation.x, rotation.y, rotation.z);
    object.worldValid = 0;
    UPDATE_WORLD_TRANSFORM_BY_INDEX(index, 0);
}

// Counts from 9 down to 1, which takes eight steps. Once the number is 1, the next frame changes
// phase without waiting another second, but the picture stays on the screen until the board lands.
void StepCountdown(uint32_t now) {
    IntroState& s = g_introState;
    if (s.number <= 1) {
        s.phase = INTRO_CLAPPER;
        return;
    }
    // Unsigned subtraction gives the right interval even when the tick counter wraps: 5 -
    // 0xFFFFFFFB is 10.
    if (now - s.stepTick < kCountdownStepMs) {
        return;
    }
    s.stepTick = now;
    --s.number;
    char file[64];
    std::snprintf(file, sizeof(file), kPictureFormat, s.number);
    REPLACE_SPRITE_IMAGE(kCountdownPicture, file);
}

// Goes through three stages: the slide until the board lands, the closing of the clapper, then a
// wait counted in frame factors that shows the credits after 5 and starts the flight after 60.
void StepClapperboard() {
    IntroState& s = g_introState;
    if (!s.boardLanded) {
        if (s.boardPosition.x < 0.0f) {
            s.clapperPosition.x += kSlideStep * g_frameFactor;
            s.boardPosition.x += kSlideStep * g_frameFactor;
            PlaceObject(s.clapper, s.clapperPosition, s.clapperRotation);
        }
        if (s.boardPosition.x >= 0.0f) {
            // The board stops exactly at the centre; the clapper keeps its overshoot.
            s.boardPosition.x = 0.0f;
            s.boardLanded = 1;
            // The countdown picture and its dirt remain during the slide and go when the board
            // lands. The dirt stands still meanwhile, since Flicker runs in the countdown phase
            // alone.
            HIDE_SPRITE(kCountdownPicture);
            for (int32_t i = 0; i < kScratchCount; ++i) {
                HIDE_SPRITE(kFirstScratch + i);
            }
            for (int32_t slot = kFirstDust; slot <= kLastFlickerSlot; ++slot) {
                HIDE_SPRITE(slot);
            }
        }
        PlaceObject(s.board, s.boardPosition, s.boardRotation);
    } else if (s.clapperRotation.z < 0.0f) {
        // From -0.393 the angle goes to -0.293, -0.193, -0.093 and then 0, so closing takes four
        // frames; the minimum stops it from turning past shut.
        s.clapperRotation.z = std::min(s.clapperRotation.z + kClapperCloseStep, 0.0f);
        PlaceObject(s.clapper, s.clapperPosition, s.clapperRotation);
    } else {
        s.timer += g_frameFactor;
        if (s.timer > kCreditsAfter) {
            SHOW_SPRITE(SLOT_VERSION_TEXT);
            SHOW_SPRITE(kCreditsLine);
            SHOW_SPRITE(kWebsiteLine);
        }
        if (s.timer > kFlightAfter) {
            s.phase = INTRO_FLIGHT;
        }
    }
}

// Moves the eye 10 a frame from -500 to 10, which takes 51 frames, and sets up the disclaimer in
// the frame where it arrives.
void StepFlight() {
    IntroState& s = g_introState;
    if (g_cameraEye.z < kEyeFlightEnd) {
        g_cameraEye.z += kEyeFlightStep;
    }
    if (g_cameraEye.z < kEyeFlightEnd) {
        return;
    }
    // The eye returns to its starting place, so the clapperboard created below is not viewed from
    // the end of the flight.
    g_cameraEye.z = kEyeStart.z;
    HIDE_SCENE_OBJECT(s.clapper);
    HIDE_SCENE_OBJECT(s.board);
    SHOW_SPRITE(kUpperBar);
    SHOW_SPRITE(kLowerBar);
    SHOW_SPRITE(kGreenBand);
    for (int32_t i = 0; i < kDisclaimerCount; ++i) {
        SHOW_SPRITE(kFirstDisclaimer + i);
    }
    s.phase = INTRO_DISCLAIMER;
    // The timer held frame factors in the clapper phase and now sums frame times, so it has to
    // restart from 0.
    s.timer = 0.0f;
    s.upperBarSteps = 0;
    s.lowerBarSteps = 0;
    s.clapperboard = CREATE_SCENE_OBJECT(
        INTRO_CLAPPERBOARD_MODEL, INTRO_CLAPPERBOARD_TEXTURE, kClapperboardPlace.x,
        kClapperboardPlace.y, kClapperboardPlace.z, 0.0f, 0.0f, 0.0f, kClapperboardScale);
}

void StepDisclaimer(float frameTime) {
    IntroState& s = g_introState;
    s.timer += frameTime;
    if (s.timer <= kBarsAfterSeconds) {
        return;
    }
    if (s.upperBarSteps < kBarSteps) {
        // Over 100 frames the upper bar's lower edge goes from 200 to 300 and the lower bar's
        // upper edge from 400 to 300, so they meet in the middle of the green band.
        MOVE_SPRITE_BY(kUpperBar, 0.0f, 1.0f);
        ++s.upperBarSteps;
    }
    if (s.lowerBarSteps < kBarSteps) {
        MOVE_SPRITE_BY(kLowerBar, 0.0f, -1.0f);
        ++s.lowerBarSteps;
    }
    if (s.upperBarSteps >= kBarSteps && s.lowerBarSteps >= kBarSteps) {
        HIDE_SCENE_OBJECT(s.clapperboard);
        s.done = 1;
    }
}

// The scratches jitter sideways and the dust spots blink to new places.
void Flicker() {
    for (int32_t i = 0; i < kScratchCount; ++i) {
        const int32_t slot = kFirstScratch + i;
        const float step = RANDOM_BELOW(10) < 5 ? kScratchJitter : -kScratchJitter;
        const CSpriteObject* sprite = g_app.sprites[slot];
        // The countdown picture spans x 200 to 600 and a scratch is 8 wide, so the limit of 590
        // keeps its right edge at 598.
        const float x = std::clamp(sprite->x + step, kScratchMinX, kScratchMaxX);
        MOVE_SPRITE(slot, x, sprite->y);
    }
    for (int32_t slot = kFirstDust; slot <= kLastFlickerSlot; ++slot) {
        // Toggling makes a spot visible on every second run; it also moves while hidden, so it
        // comes back somewhere else.
        if (g_app.sprites[slot]->shown) {
            HIDE_SPRITE(slot);
        } else {
            SHOW_SPRITE(slot);
        }
        const float x = 220.0f + static_cast<float>(RANDOM_BELOW(360));
        const float y = 170.0f + static_cast<float>(RANDOM_BELOW(260));
        MOVE_SPRITE(slot, x, y);
    }
}

}  // namespace

void ENTER_INTRO_MODE() {
    IntroState& s = g_introState;
    s = IntroState{};
    s.phase = INTRO_WAITING;
    s.number = 9;
    s.soundPlaying = SOUND_PR_START;
    // PlaceObject accepts 0 as an object index, so these three must hold SCENE_OBJECT_NONE until
    // something is created.
    s.clapper = SCENE_OBJECT_NONE;
    s.board = SCENE_OBJECT_NONE;
    s.clapperboard = SCENE_OBJECT_NONE;

    SET_MUSIC_VOLUME(100);
    // The intro's five resources go with the lot's when the store is freed.
    g_lotMeshesLoaded = 1;
    g_fieldOfView = kPi / 4.0f;
    g_app.SetViewport(0);

    g_cameraLookAt = {0.0f, 0.0f, 0.0f};
    g_cameraEye = kEyeStart;
    const D3DXVECTOR3 eye(g_cameraEye);
    const D3DXVECTOR3 lookAt(g_cameraLookAt);
    const D3DXVECTOR3 up(g_cameraUp);
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &lookAt, &up);
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, kPi / 4.0f, g_aspectRatio, 0.0f, 1.0f);
    if (g_app.device != nullptr) {
        g_app.device->SetTransform(D3DTS_VIEW, &view);
        g_app.device->SetTransform(D3DTS_PROJECTION, &projection);
    }

    RESET_LIGHTS();
    g_ambientColour = kOpaqueWhite;
    if (g_app.device != nullptr) {
        g_app.device->SetRenderState(D3DRS_AMBIENT, g_ambientColour);
    }
    g_clearColour = 0;

    g_loadListsLeft = 1;
    // A failed load is reported and the intro goes on: PlaceObject ignores objects whose model is
    // missing. The load has to come before CreateClapperAndBoard, which needs the models in the
    // store.
    if (g_app.LoadResourceList(INTRO_MESH_LIST, 0, 0) != 0) {
        DEBUG_PRINT_PAIR("The intro's models are missing: cannot read", INTRO_MESH_LIST);
    }

    LoadPictures();
    CreateClapperAndBoard();

    // Both handlers are in place before the first sound starts, because its event is what moves
    // the intro out of INTRO_WAITING.
    SET_MESSAGE_HANDLER(INTRO_MESSAGE_CALLBACK);
    SET_FRAME_HANDLER(INTRO_FRAME_CALLBACK);
    DRAW_VERSION_TEXT();
    HIDE_SPRITE(SLOT_VERSION_TEXT);
    DrawHiddenWhiteText(kCreditsLine, 400.0f, 500.0f, kCredits);
    DrawHiddenWhiteText(kWebsiteLine, 400.0f, 525.0f, kWebsite);
    LoadHiddenBar(kUpperBar, -100.0f, 300.0f, kBlackPicture);
    LoadHiddenBar(kGreenBand, 200.0f, 200.0f, kGreenPicture);
    for (int32_t i = 0; i < kDisclaimerCount; ++i) {
        DrawHiddenWhiteText(kFirstDisclaimer + i, 400.0f, kDisclaimerY[i], kDisclaimerLines[i]);
    }
    LoadHiddenBar(kLowerBar, 400.0f, 300.0f, kBlackPicture);

    PLAY_SOUND(SOUND_PR_START);
    // The waiting phase ends on an event of the start sound, so with sound off the intro is marked
    // done and the first frame leaves it.
    if (g_options.soundOn == 0) {
        s.done = 1;
    }
}

// Chains the three sounds: the start sound's event begins the countdown and the loop, the loop's
// event begins the end sound, and the end sound's event matches neither branch.
void INTRO_MESSAGE_CALLBACK(int32_t message) {
    IntroState& s = g_introState;
    if (message == static_cast<int32_t>(WM_LBUTTONDOWN)) {
        // A click just sets the flag and stops the sound; the next frame callback does the
        // leaving.
        s.done = 1;
        STOP_SOUND(s.soundPlaying);
        return;
    }
    // For a sound event g_inputKey carries the DirectMusic notification code. The one for a
    // segment almost at its end is used, so the next sound is started before the current one has
    // run out.
    if (message != MSG_SOUND_EVENT || g_inputKey != DMUS_NOTIFICATION_SEGALMOSTEND) {
        return;
    }
    if (g_lastSoundEventSlot == SOUND_PR_START) {
        UNLOAD_SOUND(SOUND_PR_START);
        s.phase = INTRO_COUNTDOWN;
        PLAY_SOUND(SOUND_PR_LOOP);
        s.soundPlaying = SOUND_PR_LOOP;
    } else if (g_lastSoundEventSlot == SOUND_PR_LOOP) {
        UNLOAD_SOUND(SOUND_PR_LOOP);
        PLAY_SOUND(SOUND_PR_END);
        s.soundPlaying = SOUND_PR_END;
    }
}

void INTRO_FRAME_CALLBACK(float frameTime) {
    IntroState& s = g_introState;
    const uint32_t now = GetTickCount();
    // The ticks are taken on the first frame and not in ENTER_INTRO_MODE, so the time spent
    // loading does not count towards a step.
    if (!s.ticksTaken) {
        s.stepTick = now;
        s.flickerTick = now;
        s.ticksTaken = 1;
    }
    // Tested before the phases, so no step runs once the intro is done. The frame handler is
    // cleared before SWITCH_MODE, so a handler set during the switch is not wiped afterwards.
    if (s.done) {
        LOAD_DATA_FILES();
        SET_FRAME_HANDLER(nullptr);
        SWITCH_MODE(MODE_MAIN_MENU);
        return;
    }
    switch (s.phase) {
    case INTRO_COUNTDOWN:
        StepCountdown(now);
        break;
    case INTRO_CLAPPER:
        StepClapperboard();
        break;
    case INTRO_FLIGHT:
        StepFlight();
        break;
    case INTRO_DISCLAIMER:
        StepDisclaimer(frameTime);
        break;
    default:
        break;  // waiting for the first sound to end
    }
    // The phase is read again after the step, so the frame that leaves the countdown does not
    // flicker any more.
    if (s.phase == INTRO_COUNTDOWN && now - s.flickerTick >= kFlickerStepMs) {
        s.flickerTick = now;
        Flicker();
    }
}
