// Injected failures: a chosen call of a platform function fails, counted from the moment the
// failure is asked for.
#include "SimInternal.h"

#include <array>

namespace {

const int kNoFailure = -1;

struct Injection {
    // Calls still to let through: 0 makes the next one fail, kNoFailure leaves the function alone.
    int callsBeforeFailure = kNoFailure;
    int failures = 0;
    int calls = 0;
};

std::array<Injection, size_t(SimWin::Api::Count)> injections;

// Guards the array index; Count itself is one past the end.
bool Known(SimWin::Api api) {
    return api >= SimWin::Api(0) && api < SimWin::Api::Count;
}

} // namespace

namespace SimWin {

void FailCall(Api api, int afterCalls, int count) {
    if (!Known(api))
        return;
    Injection& injection = injections[size_t(api)];
    // A count of 0 must clear too: ShouldFail decrements before comparing with 0, so it would miss
    // the end.
    const bool cleared = afterCalls < 0 || count < 1;
    injection.callsBeforeFailure = cleared ? kNoFailure : afterCalls;
    injection.failures = cleared ? 0 : count;
}

int CallCount(Api api) {
    return Known(api) ? injections[size_t(api)].calls : 0;
}

// Counts the call even when it fails. After FailCall(api, 2, 2), calls 1 and 2 pass, 3 and 4 fail,
// 5 passes.
bool ShouldFail(Api api) {
    if (!Known(api))
        return false;
    Injection& injection = injections[size_t(api)];
    ++injection.calls;
    if (injection.callsBeforeFailure == kNoFailure)
        return false;
    if (injection.callsBeforeFailure > 0) {
        --injection.callsBeforeFailure;
        return false;
    }
    if (--injection.failures == 0)
        injection.callsBeforeFailure = kNoFailure;
    return true;
}

void ResetFailures() {
    injections.fill(Injection());
}

} // namespace SimWin
