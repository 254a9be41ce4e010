// The test program on the simulated Windows: registered as a module under its Windows name,
// which carries the plug-in's string table like every module of the simulation.
#include "TestPlatform.h"

#include "HostState.h"
#include "SimControl.h"

#include <string>

namespace TestPlatform {

void UseTestModule() {
    WCHAR name[1024];
    const DWORD length = GetModuleFileNameW(nullptr, name, 1024);
    HostState::moduleHandle = SimWin::RegisterModule(std::u16string(FinPIChars(name), length));
    SetLanguage(LANG_ENGLISH);
}

void SetLanguage(LANGID primaryLanguage) {
    SimWin::SetUiLanguage(primaryLanguage);
}

HWND CreateTestWindow() {
    return SimWin::CreateHostWindow();
}

void DestroyTestWindow(HWND window) {
    DestroyWindow(window);
}

std::u16string FullPath(const std::string& relative) {
    const std::string full = SimWin::WindowsPath(relative);
    return std::u16string(full.begin(), full.end());
}

} // namespace TestPlatform
