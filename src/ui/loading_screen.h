// The loading screen before the lot: it loads the lot's resource lists with a
// progress bar and then carries out a pending game load.
#pragma once

// One step of every main-loop pass: when the loading screen has finished,
// loads the requested slot (when a load is pending) and enters the lot.
void FINISH_LOADING();
