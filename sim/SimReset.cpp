// Back to the state of a freshly started process: no menus, windows, timers, modules, handlers
// or injected failures, English strings, no last error.
#include "SimInternal.h"

namespace SimWin {

void Reset() {
    ResetMenus();
    ResetWindows();
    ResetHandles();
    ResetTimers();
    ResetDialogs();
    ResetStrings();
    ResetModules();
    ResetFailures();
    ResetLastError();
}

} // namespace SimWin
