// Loaded modules by their Windows file names; the null handle is the host program itself,
// named as Wine names a program started from this machine's file system.
#include "SimInternal.h"

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Module handles are base addresses; these are spaced like DLL images.
const uintptr_t kFirstModuleBase = 0x180000000;
const uintptr_t kModuleSpacing = 0x10000000;
const DWORD kErrorModuleNotFound = 126;

std::vector<std::u16string> modules;

char16_t FoldAsciiCase(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

// Windows file names compare without regard to letter case.
bool SameFileName(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

HMODULE HandleAt(size_t index) {
    return reinterpret_cast<HMODULE>(kFirstModuleBase + index * kModuleSpacing);
}

// The index of a registered module, or modules.size() for any other handle.
size_t IndexOf(HMODULE module) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(module);
    if (address < kFirstModuleBase || (address - kFirstModuleBase) % kModuleSpacing != 0)
        return modules.size();
    return std::min<size_t>((address - kFirstModuleBase) / kModuleSpacing, modules.size());
}

std::u16string HostProgramName() {
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", &program[0], program.size() - 1);
    program.resize(length > 0 ? size_t(length) : 0);
    const std::string windowsName = SimWin::WindowsPath(program);
    std::u16string name(windowsName.size(), u'\0');
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, windowsName.data(), static_cast<int>(windowsName.size()),
                            reinterpret_cast<LPWSTR>(&name[0]), static_cast<int>(name.size()));
    name.resize(units > 0 ? size_t(units) : 0);
    return name;
}

} // namespace

namespace SimWin {

HMODULE RegisterModule(const std::u16string& windowsFileName) {
    for (size_t i = 0; i < modules.size(); ++i) {
        if (SameFileName(modules[i], windowsFileName))
            return HandleAt(i);
    }
    modules.push_back(windowsFileName);
    return HandleAt(modules.size() - 1);
}

bool IsModule(HMODULE module) {
    return !module || IndexOf(module) < modules.size();
}

void ResetModules() {
    modules.clear();
}

} // namespace SimWin

// As Windows documents it: a name that does not fit is cut to `size` - 1 units and a
// terminator, the result is `size` and the last error ERROR_INSUFFICIENT_BUFFER. (Wine returns
// and reports the same, but copies `size` units without a terminator; callers that tell a cut
// name by the result being `size` are right on both.)
DWORD WINAPI GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    if (!SimWin::IsModule(module)) {
        SetLastError(kErrorModuleNotFound);
        return 0;
    }
    const std::u16string name = module ? modules[IndexOf(module)] : HostProgramName();
    if (name.size() < size) {
        std::copy(name.begin(), name.end(), fileName);
        fileName[name.size()] = 0;
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(name.size());
    }
    if (size > 0) {
        std::copy_n(name.begin(), size - 1, fileName);
        fileName[size - 1] = 0;
    }
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}
