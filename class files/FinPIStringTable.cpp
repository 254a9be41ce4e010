/*
 * Loads a string of HostState's module into a caller's buffer of bufferUnits units, terminating it
 * at the returned count.
 */
#include "FinPIStringTable.h"

#include "FinPIPlatform.h"
#include "HostState.h"

unsigned short* FinPIStringTable::Load(int stringId, unsigned short* buffer) {
    buffer[0] = 0;
    const int units = LoadStringW(HostState::moduleHandle, static_cast<UINT>(stringId),
                                  FinPIWide(buffer), bufferUnits - 1);
    buffer[units > 0 ? units : 0] = 0;
    return buffer;
}
