// The test program on Windows: it links the plug-in's resource script, so its own module holds
// the string table. The thread locale chooses the table's language (Wine looks only at it), the
// thread's user-interface language does on Windows.
#include "TestPlatform.h"

#include "HostState.h"

#include <string>
#include <vector>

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

namespace {

// A new folder under the user's temporary folder; Windows removes no folder that holds files,
// so the files go first.
class ScratchFolder {
public:
    ScratchFolder() {
        wchar_t temporary[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temporary);
        path_ = reinterpret_cast<const char16_t*>(temporary);
        path_ += u"klm-unit-" + Decimal(GetCurrentProcessId());
        CreateDirectoryW(FinPIWide(path_.c_str()), nullptr);
    }
    ~ScratchFolder() {
        for (const std::u16string& file : files_)
            DeleteFileW(FinPIWide(file.c_str()));
        RemoveDirectoryW(FinPIWide(path_.c_str()));
    }
    std::u16string File(const std::string& name) {
        const std::u16string file = path_ + u"\\" + std::u16string(name.begin(), name.end());
        files_.push_back(file);
        return file;
    }

private:
    static std::u16string Decimal(DWORD number) {
        const std::string digits = std::to_string(number);
        return std::u16string(digits.begin(), digits.end());
    }

    std::u16string path_;
    std::vector<std::u16string> files_;
};

} // namespace

std::u16string ScratchPath(const std::string& name) {
    static ScratchFolder folder;
    return folder.File(name);
}

std::string RunName(const std::string& name) {
    return name + "-" + std::to_string(GetCurrentProcessId());
}

void WriteFileBytes(const std::u16string& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(FinPIWide(path.c_str()), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadFileBytes(const std::u16string& path) {
    const HANDLE file = CreateFileW(FinPIWide(path.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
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
