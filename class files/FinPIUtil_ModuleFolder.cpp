#include "FinPIUtil.h"

#include "HostState.h"

// Cuts the module's path at its last backslash; a path without one stays whole.
unsigned short* FinPIUtil::ModuleFolder(unsigned short* buffer) {
    buffer[0] = 0;
    GetModuleFileNameW(HostState::moduleHandle, FinPIWide(buffer), kPathUnits);
    // Wine and older Windows leave a name that does not fit without a terminator.
    buffer[kPathUnits - 1] = 0;
    uint64_t length = 0;
    while (buffer[length] != 0)
        ++length;
    for (uint64_t index = length; index > 0; --index) {
        if (buffer[index - 1] == '\\') {
            buffer[index - 1] = 0;
            break;
        }
    }
    return buffer;
}
