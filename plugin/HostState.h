// The module-wide values that outlive a call: set once each, by the DLL entry point, the
// version handshake and initialisation.
#pragma once

#include "FinPIPlatform.h"

#include <cstdint>

namespace HostState {

typedef void (*StartRoutine)();

extern HINSTANCE moduleHandle;
extern uint32_t hostVersion;
extern HWND hostWindow;
extern UINT_PTR timerId;
extern StartRoutine pendingStart;

} // namespace HostState
