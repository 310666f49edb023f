// The text entry field: while it has focus every key message goes to it.
#pragma once

#include <cstdint>

extern uint8_t g_textEntryActive;  // a text field has focus

// Edits the focused field on WM_KEYDOWN from g_inputMessage and g_inputKey.
void TEXT_ENTRY_KEY();
