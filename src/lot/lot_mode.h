// The lot mode (MODE_LOT), in which the game is played: the company's lot in
// 3D under the head-up display (in the flat variant the building map stands
// in for it), its one-time set-up and the release of its meshes.
#pragma once

#include <cstdint>

#include "core/lot_records.h"  // g_lot3dActive, g_gameVariant
#include "lot/carts.h"
#include "lot/lot_characters.h"

extern int32_t g_lotViewActive;  // the lot view takes mouse and key input
// 1 once LOAD_LOT has built the 3D lot; UNLOAD_LOT releases only then.
extern uint8_t g_lotMeshesLoaded;
// While set, every lot frame hides the side sprites; nothing sets it.
extern int32_t g_hideLotSideSprites;

// Resource slots of the seven clock faces interface\d1.jpg .. d7.jpg; the
// lot's set-up fills them, 1000 (no resource) until then.
constexpr int32_t CLOCK_FACE_PICTURE_COUNT = 7;
extern int32_t g_clockFaceTextures[CLOCK_FACE_PICTURE_COUNT];

// The characters in the order the set-up creates them.
inline constexpr int32_t LOT_CHARACTER_ORDER[] = {
    LOT_SLOT_PLAYER, LOT_SLOT_SCREENWRITER, LOT_SLOT_DIRECTOR, LOT_SLOT_DOP,     LOT_SLOT_MAKEUP,
    LOT_SLOT_ACTOR,  LOT_SLOT_ACTRESS,      LOT_SLOT_CASTING,  LOT_SLOT_COSTUME,
};

// A figure's standing and walking animations and the walking one's rate
// (seconds a time unit), loaded on its mesh after its first character.
struct LotFigureAnimations {
    int32_t firstSlot;  // the character whose creation loads them
    const char* standing;
    int32_t standingSlot;
    const char* walking;
    int32_t walkingSlot;
    float walkingRate;
};
inline constexpr LotFigureAnimations LOT_FIGURE_ANIMATIONS[] = {
    {LOT_SLOT_PLAYER, "xdata\\BStand.anx", 0, "xdata\\BosWalk.anx", 1, 0.02f},
    {LOT_SLOT_SCREENWRITER, "xdata\\maleS.anx", 2, "xdata\\maleW.anx", 3, 0.025f},
    {LOT_SLOT_ACTRESS, "xdata\\zokfems.anx", 4, "xdata\\zokfemw.anx", 5, 0.025f},
};

// The staff textures the carts' riders wear, in portrait order.
inline constexpr const char* LOT_PORTRAIT_TEXTURES[PORTRAIT_TEXTURE_COUNT] = {
    "textures\\mscre.jpg", "textures\\mdire.jpg", "textures\\mdofp.jpg", "textures\\mcast.jpg",
    "textures\\macto.jpg", "textures\\mactr.jpg", "textures\\mcost.jpg", "textures\\mmake.jpg",
};

// The builder of MODE_LOT: the week clock runs, the lot is built (3D) or
// the clock faces found (flat), the flat lot's figures prepared, both
// handlers installed, the welcome news on a new game's first visit, the
// head-up display drawn; the flat variant opens the building map.
void ENTER_LOT_SCREEN();
// The top bar first; what it leaves goes to the global keys.
void LOT_MESSAGE_CALLBACK(int32_t message);
// Frame factor and animation time from the frame, then characters, carts
// and animations.
void LOT_FRAME_CALLBACK(float elapsedSeconds);
// Builds the 3D lot: walk graph, camera, lights, land and level, the
// characters with their animations, the carts, the boards and the signs.
// A saved game keeps its camera and gets its characters, riders and boards
// back.
void LOAD_LOT();
// When the lot's meshes are loaded: frees the animations and the resources
// and marks the lot unloaded; nothing otherwise.
void UNLOAD_LOT();
// Marks every character slot free; nothing else is touched.
void CLEAR_LOT_CHARACTERS();

// The clock face 0..6 on the clock sprite (SLOT_CLOCK_FACE): its picture
// shows that face's resource; a face not yet loaded (or out of range) leaves
// the picture as it is.
void SHOW_LOT_CLOCK_FACE(int32_t face);
