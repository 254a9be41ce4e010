// How the fuzz target reports a broken invariant: on standard error, then by aborting, which
// libFuzzer takes for a crash and keeps the input of.
#pragma once

#include "FinPIPlatform.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Violation(const char* what, UINT id) {
    std::fprintf(stderr, "invariant broken: %s (command %u)\n", what, id);
    std::abort();
}
