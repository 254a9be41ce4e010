// The test program on Windows: it links the plug-in's resource script, so its own module holds
// the string table. The thread locale chooses the table's language (Wine looks only at it), the
// thread's user-interface language does on Windows.
#include "TestPlatform.h"

#include "HostState.h"

namespace TestPlatform {

void UseTestModule() {
    HostState::moduleHandle = GetModuleHandleW(nullptr);
    SetLanguage(LANG_ENGLISH);
}

void SetLanguage(LANGID primaryLanguage) {
    const LANGID language = primaryLanguage == LANG_SPANISH
                                ? MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)
                                : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    SetThreadUILanguage(language);
}

HWND CreateTestWindow() {
    return CreateWindowW(L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

void DestroyTestWindow(HWND window) {
    DestroyWindow(window);
}

std::u16string FullPath(const std::string& relative) {
    const std::wstring name(relative.begin(), relative.end());
    const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(name.c_str(), size, &full[0], nullptr);
    full.resize(length < size ? length : 0);
    return std::u16string(full.begin(), full.end());
}

} // namespace TestPlatform
