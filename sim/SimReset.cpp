// Back to the state of a freshly started process: no menus, windows, timers, modules, handlers
// or injected failures, English strings, no last error, Windows-1252 as the ANSI code page, no
// file open and no environment variable.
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
    ResetCodePages();
    ResetOpenFiles();
    ResetEnvironment();
}

} // namespace SimWin
