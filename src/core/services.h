// The model's calls upward: effects on what is shown or heard, which the
// engine carries out. The engine fills g_modelServices at start; tests install
// recording fakes. Every entry may be null: its SERVICE_ call then does
// nothing. Values the model computes with are never services.
#pragma once

struct ModelServices {
    void (*unloadLot)();       // UNLOAD_LOT: free the lot's meshes and animations
    void (*loadHandCursor)();  // load the pointing-hand cursor shown over clickable items
};

extern ModelServices g_modelServices;

void SERVICE_UNLOAD_LOT();
void SERVICE_LOAD_HAND_CURSOR();
