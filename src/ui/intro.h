// The intro, the first mode of every run: a cinema-style opening in four
// phases. A countdown of numbered leader pictures with flickering scratches
// and dust, a clapperboard that slides in and snaps shut while the credits
// appear, a camera flight through it, and a disclaimer page that black bars
// close over. Its three sounds play one after another; the end of the first
// starts the countdown. A click ends it at once, and with sound off it ends
// on its first frame; either way the model's data files are loaded and the
// main menu follows.
#pragma once

#include <cstdint>

#include "platform/base/d3d_records.h"

// Phases of the intro.
constexpr int32_t INTRO_WAITING = -1;    // for the first sound to end
constexpr int32_t INTRO_COUNTDOWN = 0;   // numbered pictures 9 .. 1
constexpr int32_t INTRO_CLAPPER = 1;     // the board slides in, the clapper shuts
constexpr int32_t INTRO_FLIGHT = 2;      // the camera flies through the board
constexpr int32_t INTRO_DISCLAIMER = 3;  // the disclaimer; the bars close over it

// The intro's scene objects as they are placed first.
inline constexpr char INTRO_CLAPPER_MODEL[] = "interface\\intro\\clapper.x";
inline constexpr char INTRO_BOARD_MODEL[] = "interface\\intro\\board.x";
inline constexpr char INTRO_CLAPPERBOARD_MODEL[] = "interface\\intro\\clapbord.x";
inline constexpr char INTRO_CLAPPER_TEXTURE[] = "interface\\intro\\clap_tex.jpg";
inline constexpr char INTRO_CLAPPERBOARD_TEXTURE[] = "interface\\intro\\clapbord.jpg";
// The list that puts the five on the device.
inline constexpr char INTRO_MESH_LIST[] = "level\\intromsh.txt";

// The intro's own state: one record, cleared by the builder.
struct IntroState {
    int32_t phase;
    int32_t number;         // the countdown picture shown, 9 .. 1
    uint8_t ticksTaken;     // the two ticks below are taken at the first frame
    uint32_t stepTick;      // GetTickCount of the last countdown step
    uint32_t flickerTick;   // and of the last flicker
    float timer;            // frame factors in phase 1, seconds in phase 3
    int32_t upperBarSteps;  // pixels bar 507 has moved down
    int32_t lowerBarSteps;  // pixels bar 508 has moved up
    uint8_t boardLanded;
    uint8_t done;          // the next frame leaves for the main menu
    int32_t soundPlaying;  // the intro sound slot now playing
    // Scene objects; SCENE_OBJECT_NONE when their model is not in the store.
    int32_t clapper;
    int32_t board;
    int32_t clapperboard;
    // The clapper's and the board's placement, kept here and written to
    // their objects only when they exist.
    D3DVECTOR clapperPosition;
    D3DVECTOR clapperRotation;
    D3DVECTOR boardPosition;
    D3DVECTOR boardRotation;
};
extern IntroState g_introState;

// Builder of MODE_INTRO: music at full volume, the camera and lights, the
// five resources of INTRO_MESH_LIST on the device, the pictures, texts and
// bars, the clapper and the board, both handlers, then the first sound.
void ENTER_INTRO_MODE();
// A click ends the intro; the sounds' about-to-end notifications chain them.
void INTRO_MESSAGE_CALLBACK(int32_t message);
// One frame of the current phase; once the intro is done, the data files
// and the main menu.
void INTRO_FRAME_CALLBACK(float frameTime);
