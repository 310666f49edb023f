// Lines to the debugger output: the only report of a loading failure (such as
// "Unable to load" followed by the file name); nothing is shown to the player.
#pragma once

// The text and a line feed.
void DEBUG_PRINT_LINE(const char* text);

// "text detail" cut to 255 characters, then a line feed.
void DEBUG_PRINT_PAIR(const char* text, const char* detail);
