// The loading screen before the lot (MODE_LOADING): a full-screen picture and
// a progress line while the lot's meshes and textures are read from the
// preload lists into the resource store, then the pending game load and the
// switch to the lot. The loading runs inside one frame handler; the resource
// loader draws a whole frame after each resource, so the progress line moves
// on while the loop is held.
#pragma once

#include <cstdint>

// The preload lists, in loading order: the 3D lot loads all four, the flat
// lot the first alone.
constexpr int32_t LOADING_LIST_COUNT = 4;
inline constexpr const char* LOADING_LISTS[LOADING_LIST_COUNT] = {
    "level\\mesh3D.txt", "level\\e_mesh.txt", "level\\e_tex.txt", "level\\strip_x.txt"};
inline constexpr char LOADING_PICTURE[] = "interface\\loading.jpg";

// The mode-layer slots the screen draws in.
constexpr int32_t SLOT_LOADING_PROGRESS = 1;  // text 854, then the percentage and its dots
constexpr int32_t SLOT_LOADING_CAPTION = 3;   // text 853

// Seconds the first loading screen of a run waits before and after loading.
constexpr float LOADING_FIRST_WAIT = 2.0f;
constexpr float LOADING_LAST_WAIT = 1.0f;

extern uint8_t g_loadPending;        // the load page asked for a slot to be loaded at the end
extern int32_t g_loadSlot;           // that slot: 0..9 or SAVE_SLOT_AUTO
extern uint8_t g_loadingFinished;    // the wait after loading ran out; FINISH_LOADING takes it
extern uint8_t g_loadingHandedOver;  // FINISH_LOADING ran; the builder clears it
extern float g_loadingWait;          // seconds summed before the first load; never reset
extern float g_loadingDelay;         // seconds still to wait after loading; never reset
extern int32_t g_loadListsInWork;    // load passes begun and not yet ended
extern uint8_t g_loadStartSignal;    // set before the load pass, which looks for it

// Builder of MODE_LOADING: the variant of a pending load from its save's
// header, both handlers, the picture and the two lines; the arrow cursor
// hidden until the store is loaded.
void ENTER_LOADING_MODE();
// Input is ignored throughout.
void LOADING_MESSAGE_CALLBACK(int32_t message);
// The first frame handler: the first wait, the counting pass over the lists,
// then the load pass under the progress handler.
void LOADING_FRAME_CALLBACK(float frameTime);
// The second frame handler, also run in the frames the loader draws: the
// progress line; once the store is loaded and no load pass runs, the wait
// after loading and the hand-over.
void LOADING_PROGRESS_FRAME(float frameTime);
// The load pass over the variant's lists into the store refilled from slot 0,
// a frame drawn after each resource. When the loader did not put the store
// on the device (fewer lists could be read than its count expects), the pass
// does it itself, naming every list it could not read on the debug output.
// The argument is not read; the result is always 0.
int32_t LOAD_LEVEL_RESOURCES(int32_t unused);

// One step of every main-loop pass, also called by the progress handler:
// when the loading screen has finished, loads the pending slot and enters
// the lot. A slot the loader refuses leads back to the load page instead,
// with the tables as they were.
void FINISH_LOADING();

// The 3D byte of a slot's save header (1 the 3D lot, 0 the flat lot), read
// into g_saveHeader; 0 when the slot holds no file of a saved game's size.
uint8_t READ_SAVE_VARIANT(int32_t slot);
