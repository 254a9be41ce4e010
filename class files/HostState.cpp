#include "HostState.h"

namespace HostState {

HINSTANCE moduleHandle = nullptr;
// A host that never announces its version passes every version test.
uint32_t hostVersion = 0x1A100000;
HWND hostWindow = nullptr;

} // namespace HostState
