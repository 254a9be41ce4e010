// The calling thread's last-error code.
#include "SimInternal.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD WINAPI GetLastError() {
    return lastError;
}

void WINAPI SetLastError(DWORD error) {
    lastError = error;
}

namespace SimWin {

void ResetLastError() {
    lastError = ERROR_SUCCESS;
}

} // namespace SimWin
