// What a portable test needs from the platform it runs on, real Windows or the simulation:
// the module whose string table is loaded, the user-interface language, a window that can
// carry a menu bar, and files that the product's file functions open. Each build supplies its own
// implementation (unit/win, unit/sim); what is made of those alone is here.
#pragma once

#include "FinPIPlatform.h"

#include <string>

namespace TestPlatform {

// Makes the test program's string table the module's (HostState::moduleHandle); English.
void UseTestModule();
// LANG_ENGLISH or LANG_SPANISH for the string table that LoadStringW reads.
void SetLanguage(LANGID primaryLanguage);
// A fresh top-level window without a menu bar; destroyed by DestroyTestWindow.
HWND CreateTestWindow();
void DestroyTestWindow(HWND window);
// The full Windows path of an ASCII name relative to the current folder.
std::u16string FullPath(const std::string& relative);

// The UTF-16 path, as the platform's file functions take it, of a file called `name` in a
// folder of the test program's own, removed with what it holds when the program ends.
std::u16string ScratchPath(const std::string& name);
// `name` with this run's process number: a name of this run's own beside the test program.
std::string RunName(const std::string& name);
// Makes the file at a scratch path hold `bytes`, and its bytes.
void WriteFileBytes(const std::u16string& path, const std::string& bytes);
std::string ReadFileBytes(const std::u16string& path);

// A new empty folder of that test program's own, named after `name`, that no earlier call and no
// earlier run made: a test that leaves files behind when it fails fails alone.
inline std::u16string FreshScratchFolder(const std::string& name) {
    static unsigned made = 0;
    const std::u16string folder = ScratchPath(name + "-" + std::to_string(++made));
    CreateDirectoryW(FinPIWide(folder.c_str()), nullptr);
    return folder;
}

} // namespace TestPlatform
