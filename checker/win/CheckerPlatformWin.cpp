// The checker on real Win32: the string table is linked into the program, the window is a
// hidden one, and a console window that opened for the program alone stays until a key.
#include "CheckerPlatform.h"

#include "HostState.h"

#include <conio.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <vector>

namespace CheckerPlatform {

namespace {

LPCWSTR Wide(const char16_t* text) {
    return reinterpret_cast<LPCWSTR>(text);
}

} // namespace

void Start() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    HostState::moduleHandle = GetModuleHandleW(nullptr);
}

// The thread locale picks the string table's language on Wine, the thread's user-interface
// language on Windows.
void SetLanguage(bool spanish) {
    const LANGID language = spanish ? MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)
                                    : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    SetThreadUILanguage(language);
}

HWND CreateHostWindow() {
    return CreateWindowW(Wide(u"STATIC"), Wide(u"Finale"), WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The program's narrow arguments are in the ANSI code page.
FinPIVarStringUtf16 TextFilePath(const std::string& argument) {
    const int units = MultiByteToWideChar(CP_ACP, 0, argument.c_str(), -1, nullptr, 0);
    std::vector<unsigned short> path(units > 0 ? static_cast<size_t>(units) : 1);
    MultiByteToWideChar(CP_ACP, 0, argument.c_str(), -1, FinPIWide(path.data()), units);
    return FinPIVarStringUtf16(path.data());
}

// A console of its own lists this process alone.
void Finish() {
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1)
        return;
    std::fputs("\nPress any key to close this window.\n", stdout);
    std::fflush(stdout);
    _getch();
}

} // namespace CheckerPlatform
