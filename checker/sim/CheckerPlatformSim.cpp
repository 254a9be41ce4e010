// The checker on the simulated Windows: a module of its own carries the string table, and
// paths of this machine are handed to the C runtime as Wine shows them.
#include "CheckerPlatform.h"

#include "HostState.h"
#include "SimControl.h"

#include <filesystem>

namespace CheckerPlatform {

void Start() {
    SimWin::Reset();
    HostState::moduleHandle = SimWin::RegisterModule(u"C:\\KiteLuaMenu\\KiteLuaMenuCheck.exe");
}

void SetLanguage(bool spanish) {
    SimWin::SetUiLanguage(spanish ? LANG_SPANISH : LANG_ENGLISH);
}

HWND CreateHostWindow() {
    return SimWin::CreateHostWindow();
}

std::string TextFilePath(const std::string& argument) {
    return SimWin::WindowsPath(std::filesystem::absolute(argument).lexically_normal().string());
}

void Finish() {}

} // namespace CheckerPlatform
