// The game menu over the lot (saving into the ten slots, the options page,
// the people editor, the main menu, quitting), the load page of the main
// menu, and the common way from a screen back to the lot view.
#pragma once

// Leaves a screen for the lot view: the week clock runs again, the lot view
// takes input, the head-up display and the lot's boards and signs are drawn
// anew, then the screen closes.
void RETURN_TO_LOT();
