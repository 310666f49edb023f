#include "ui/text_entry.h"

uint8_t g_textEntryActive = 0;

void TEXT_ENTRY_KEY() {}
