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

FinPIVarStringUtf16 TextFilePath(const std::string& argument) {
    const std::filesystem::path path = std::filesystem::absolute(argument).lexically_normal();
    return FinPIVarStringUtf16(SimWin::WindowsPath(path.string()).c_str());
}

void Finish() {}

} // namespace CheckerPlatform
