// Inside the layer: the event behind a HANDLE can carry a pump, run by the
// waiting thread before each test of the event. The silent performance uses
// it to advance its mixer on the game thread's clock.
#pragma once

#include "platform/dmusic/dmusic.h"

typedef void (*PlatEventPump)(void* user);

// Keeps the event alive until PlatReleaseEvent, even past CloseHandle.
bool PlatRetainEvent(HANDLE event);
void PlatReleaseEvent(HANDLE event);
// One pump per event; null removes it. False for a handle that is no event.
bool PlatSetEventPump(HANDLE event, PlatEventPump pump, void* user);
