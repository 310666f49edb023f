// The top bar over the lot and the lot view's input.
#pragma once

// F6: shows or hides the small lot map and its marker.
void TOGGLE_LOT_MAP();
