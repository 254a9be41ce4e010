#include "FinPIUtil.h"

#include "HostState.h"

namespace {

// The longest path Windows has, in units with its terminator.
const uint64_t kLongestPathUnits = 32768;

// The index of the last backslash, or the text's length when it holds none.
uint64_t FolderEnd(const unsigned short* text) {
    uint64_t length = 0;
    while (text[length] != 0)
        ++length;
    for (uint64_t index = length; index > 0; --index) {
        if (text[index - 1] == '\\')
            return index - 1;
    }
    return length;
}

} // namespace

// A name cut to its buffer would give a folder above the module's own, so a name as long as the
// buffer counts as cut (Windows terminates it one unit short, Wine not at all) and the buffer
// grows until the name fits.
FinPIVarStringUtf16 FinPIUtil::ModuleFileName() {
    for (uint64_t units = kPathUnits; units <= kLongestPathUnits; units *= 2) {
        FinPIVarStringUtf16 buffer(units * sizeof(unsigned short));
        const DWORD length =
            GetModuleFileNameW(HostState::moduleHandle, FinPIWide(buffer.GetBlock()), DWORD(units));
        if (length == 0)
            return FinPIVarStringUtf16();
        if (length < units) {
            buffer.GetBlock()[length] = 0;
            return FinPIVarStringUtf16(buffer.GetText());
        }
    }
    return FinPIVarStringUtf16();
}

// Cuts the module's path at its last backslash; a path without one stays whole.
unsigned short* FinPIUtil::ModuleFolder(unsigned short* buffer) {
    buffer[0] = 0;
    const FinPIVarStringUtf16 name = ModuleFileName();
    const unsigned short* const text = name.GetText();
    const uint64_t end = FolderEnd(text);
    if (end >= kPathUnits)
        return buffer;
    for (uint64_t index = 0; index < end; ++index)
        buffer[index] = text[index];
    buffer[end] = 0;
    return buffer;
}
