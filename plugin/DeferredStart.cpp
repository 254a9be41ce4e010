#include "DeferredStart.h"

namespace DeferredStart {

void Arm(HostState::StartRoutine routine) {
    HostState::timerId = SetTimer(nullptr, 0, 10, TimerRoutine);
    if (HostState::timerId != 0)
        HostState::pendingStart = routine;
}

void CALLBACK TimerRoutine(HWND, UINT, UINT_PTR, DWORD) {
    const HostState::StartRoutine routine = HostState::pendingStart;
    if (!routine)
        return;
    // Stopped before anything else: the routine shows modal boxes whose loops dispatch timers.
    KillTimer(nullptr, HostState::timerId);
    HostState::timerId = 0;
    // An exception must not unwind into the host's message loop, which would end the host.
    try {
        routine();
    } catch (...) {
    }
    HostState::pendingStart = nullptr;
}

} // namespace DeferredStart
