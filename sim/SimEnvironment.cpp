// The process's environment variables, as kernel32 keeps them: names compared without regard
// to case, a value read back in full or not at all. A simulated process starts with none, so
// that a test or the host sets what the plug-in is to see (LOCALAPPDATA, for one).
#include "SimInternal.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

const DWORD kErrorEnvironmentVariableNotFound = 203;

// Windows compares names as upper case.
std::u16string Folded(const std::u16string& name) {
    std::u16string folded = name;
    for (char16_t& unit : folded) {
        if (unit >= u'a' && unit <= u'z')
            unit = char16_t(unit - u'a' + u'A');
    }
    return folded;
}

std::map<std::u16string, std::u16string> variables;

} // namespace

// The value's length when it fits with its terminator, else the units it needs with the
// terminator; the last error is left as it was then, as it is for an empty value, which gives
// 0 like a missing one.
DWORD WINAPI GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) {
    const auto found = variables.find(Folded(SimWin::Units(name)));
    if (found == variables.end()) {
        SetLastError(kErrorEnvironmentVariableNotFound);
        return 0;
    }
    const std::u16string& value = found->second;
    if (!buffer || size <= value.size())
        return DWORD(value.size() + 1);
    std::copy(value.begin(), value.end(), buffer);
    buffer[value.size()] = 0;
    return DWORD(value.size());
}

// A null value removes the variable, which succeeds whether it was there or not. A name must
// hold a unit and no "=".
BOOL WINAPI SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value) {
    const std::u16string key = SimWin::Units(name);
    if (key.empty() || key.find(u'=') != std::u16string::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!value)
        variables.erase(Folded(key));
    else
        variables[Folded(key)] = SimWin::Units(value);
    return TRUE;
}

namespace SimWin {

void ResetEnvironment() {
    variables.clear();
}

} // namespace SimWin
