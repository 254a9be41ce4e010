// The one-shot start: initialisation arms a 10 ms timer, and its first notification runs the
// start routine once, on the host's user-interface thread, after the host finished its menus.
#pragma once

#include "FinPIPlatform.h"

namespace DeferredStart {

typedef void (*Routine)();

// The armed timer (0 for none) and the routine its notification runs (null for none).
extern UINT_PTR timerId;
extern Routine pendingStart;

// Starts the timer; the routine becomes pending only if the timer could be started.
void Arm(Routine routine);

void CALLBACK TimerRoutine(HWND window, UINT message, UINT_PTR id, DWORD time);

} // namespace DeferredStart
