// Wine's view of this machine's files: drive Z: is the root of the file system, so "Z:\a\b"
// is "/a/b", and either slash separates folders. Other drives have no folder here. Paths reach
// the file calls in UTF-16 and this machine's file system in UTF-8.
#include "SimInternal.h"

#include <algorithm>
#include <string>
#include <unistd.h>

namespace {

bool IsDriveLetter(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

bool HasDrive(const std::u16string& path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':';
}

// Characters that no file or folder name may hold on Windows; a colon only follows the drive.
bool IsRefusedInNames(char16_t unit) {
    return unit < 0x20 || unit == u'<' || unit == u'>' || unit == u'"' || unit == u'|' ||
           unit == u'?' || unit == u'*' || unit == u':';
}

bool IsValidWindowsPath(const std::u16string& path) {
    const size_t namesStart = HasDrive(path) ? 2 : 0;
    return std::none_of(path.begin() + namesStart, path.end(), IsRefusedInNames);
}

std::string Utf8(const std::u16string& units) {
    if (units.empty())
        return std::string();
    const LPCWSTR text = reinterpret_cast<LPCWSTR>(units.c_str());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], bytes, nullptr, nullptr);
    utf8.resize(utf8.find('\0'));
    return utf8;
}

std::string CurrentDirectory() {
    std::string folder(4096, '\0');
    if (!getcwd(&folder[0], folder.size()))
        return "/";
    folder.resize(folder.find('\0'));
    return folder;
}

} // namespace

namespace SimWin {

std::u16string Units(LPCWSTR text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}

bool FileCallPath(LPCWSTR windowsPath, std::string& hostPath) {
    const std::u16string path = Units(windowsPath);
    if (!IsValidWindowsPath(path)) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    hostPath = HostPath(path);
    return true;
}

// A path without a drive, rooted or relative, is on drive Z: (the current directory's), and a
// relative one stays relative, so that it names the same file from the current directory.
std::string HostPath(const std::u16string& windowsPath) {
    std::u16string path = windowsPath;
    std::replace(path.begin(), path.end(), u'\\', u'/');
    if (!HasDrive(path))
        return Utf8(path);
    if (path[0] != u'Z' && path[0] != u'z')
        return std::string();
    path.erase(0, 2);
    return path.empty() ? "." : Utf8(path);
}

std::string WindowsPath(const std::string& hostPath) {
    std::string path = hostPath;
    if (path.empty() || path[0] != '/')
        path = CurrentDirectory() + "/" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

} // namespace SimWin
