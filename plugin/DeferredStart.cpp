#include "DeferredStart.h"

namespace DeferredStart {

UINT_PTR timerId = 0;
Routine pendingStart = nullptr;

void Arm(Routine routine) {
    timerId = SetTimer(nullptr, 0, 10, TimerRoutine);
    if (timerId != 0)
        pendingStart = routine;
}

void CALLBACK TimerRoutine(HWND, UINT, UINT_PTR, DWORD) {
    const Routine routine = pendingStart;
    if (!routine)
        return;
    // Stopped before anything else: the routine shows modal boxes whose loops dispatch timers.
    KillTimer(nullptr, timerId);
    timerId = 0;
    // An exception must not unwind into the host's message loop, which would end the host.
    try {
        routine();
    } catch (...) {
    }
    pendingStart = nullptr;
}

} // namespace DeferredStart
