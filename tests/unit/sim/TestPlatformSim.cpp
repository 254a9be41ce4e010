// The test program on the simulated Windows: registered as a module under its Windows name,
// which carries the plug-in's string table like every module of the simulation.
#include "TestPlatform.h"

#include "HostState.h"
#include "SimControl.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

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

namespace {

// A folder of this machine, which the simulation reaches by its Windows name.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/klm-unit-XXXXXX";
        if (mkdtemp(pattern))
            path_ = pattern;
    }
    ~ScratchFolder() {
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace

std::u16string ScratchPath(const std::string& name) {
    static const ScratchFolder folder;
    const std::string windows = SimWin::WindowsPath(folder.Path() + "/" + name);
    return std::u16string(windows.begin(), windows.end());
}

std::string RunName(const std::string& name) {
    return name + "-" + std::to_string(getpid());
}

void WriteFileBytes(const std::u16string& path, const std::string& bytes) {
    std::ofstream file(SimWin::HostPath(path), std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::string ReadFileBytes(const std::u16string& path) {
    std::ifstream file(SimWin::HostPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace TestPlatform
