// The checker on real Win32: the string table is linked into the program, the window is a
// hidden one, and a console window that opened for the program alone stays until a key.
#include "CheckerPlatform.h"

#include "HostState.h"

#include <conio.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace CheckerPlatform {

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
    return CreateWindowW(FinPIWide(u"STATIC"), FinPIWide(u"Finale"), WS_OVERLAPPEDWINDOW, 0, 0, 640,
                         480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::string TextFilePath(const std::string& argument) {
    return argument;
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
