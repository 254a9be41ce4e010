// Timers without real time: PumpTimers stands for the message loop and calls every live timer
// once. Timers without a window get identifiers counting down from 0x7FFF, as Wine gives them.
#include "SimInternal.h"

#include <algorithm>
#include <vector>

namespace {

const UINT_PTR kFirstThreadTimerId = 0x7FFF;
const UINT_PTR kLastThreadTimerId = 0x101;
const UINT kMinimumElapse = 10;

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC routine;
};

std::vector<Timer> timers; // in the order in which they were set
UINT_PTR nextThreadTimerId = kFirstThreadTimerId;
DWORD elapsedTime = 0; // milliseconds, as the routines receive them

std::vector<Timer>::iterator FindTimer(HWND window, UINT_PTR id) {
    return std::find_if(timers.begin(), timers.end(), [window, id](const Timer& timer) {
        return timer.window == window && timer.id == id;
    });
}

// The next identifier in the countdown that no live timer holds; killed identifiers come back
// only after the countdown wraps. 0 when every identifier is taken.
UINT_PTR NewThreadTimerId() {
    for (UINT_PTR tries = kFirstThreadTimerId - kLastThreadTimerId + 1; tries > 0; --tries) {
        const UINT_PTR id = nextThreadTimerId;
        nextThreadTimerId = id == kLastThreadTimerId ? kFirstThreadTimerId : id - 1;
        if (FindTimer(nullptr, id) == timers.end())
            return id;
    }
    return 0;
}

UINT LongestElapse(const std::vector<Timer>& list) {
    UINT longest = 0;
    for (const Timer& timer : list)
        longest = std::max(longest, timer.elapse);
    return longest;
}

} // namespace

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR idEvent, UINT elapse, TIMERPROC timerFunc) {
    if (SimWin::ShouldFail(SimWin::Api::SetTimer)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    UINT_PTR id = idEvent;
    const auto existing = FindTimer(window, idEvent);
    // Setting a live timer again replaces it, and it becomes the last one set. Without a
    // window any other identifier passed in is ignored.
    if (existing != timers.end()) {
        timers.erase(existing);
    } else if (!window) {
        id = NewThreadTimerId();
        if (!id)
            return 0;
    }
    timers.push_back(Timer{window, id, std::max(elapse, kMinimumElapse), timerFunc});
    // A window's timer keeps the caller's identifier, reported as non-zero even when it is 0.
    return window && id == 0 ? 1 : id;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR idEvent) {
    const auto found = FindTimer(window, idEvent);
    if (found == timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    timers.erase(found);
    return TRUE;
}

namespace SimWin {

// The clock moves on far enough for every timer to be due. Timers set during the pass wait
// for the next one; a timer without a routine would post WM_TIMER, which nothing here reads.
int PumpTimers() {
    const std::vector<Timer> due = timers;
    elapsedTime += LongestElapse(due);
    int called = 0;
    for (const Timer& timer : due) {
        // A routine that ran earlier in this pass may have killed this timer.
        const auto live = FindTimer(timer.window, timer.id);
        if (live == timers.end() || !live->routine)
            continue;
        const TIMERPROC routine = live->routine;
        routine(timer.window, WM_TIMER, timer.id, elapsedTime);
        ++called;
    }
    return called;
}

int ActiveTimerCount() {
    return int(timers.size());
}

void ResetTimers() {
    timers.clear();
    nextThreadTimerId = kFirstThreadTimerId;
    elapsedTime = 0;
}

} // namespace SimWin
