// The one-shot start: initialisation arms a 10 ms timer, and its first notification runs the
// start routine once, on the host's user-interface thread, after the host finished its menus.
#pragma once

#include "HostState.h"

namespace DeferredStart {

// Starts the timer; the routine becomes pending only if the timer could be started.
void Arm(HostState::StartRoutine routine);

void CALLBACK TimerRoutine(HWND window, UINT message, UINT_PTR id, DWORD time);

} // namespace DeferredStart
