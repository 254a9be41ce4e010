// The module-wide values that every layer reads: set once each, by the DLL entry point, the
// version handshake and initialisation (or by a program that runs the layers itself).
#pragma once

#include "FinPIPlatform.h"

#include <cstdint>

namespace HostState {

extern HINSTANCE moduleHandle;
extern uint32_t hostVersion;
extern HWND hostWindow;

} // namespace HostState
