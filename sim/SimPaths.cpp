// Wine's view of this machine's files: drive Z: is the root of the file system, so "Z:\a\b"
// is "/a/b", and either slash separates folders. Other drives have no folder here.
#include "SimInternal.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unistd.h>

namespace {

bool HasDrive(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// The C runtime's narrow paths are in the ANSI code page; this machine's are UTF-8.
std::string AnsiToUtf8(const std::string& ansi) {
    if (ansi.empty())
        return ansi;
    const int units = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    std::u16string wide(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, reinterpret_cast<LPWSTR>(&wide[0]), units);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(wide.c_str()), -1,
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(wide.c_str()), -1, &utf8[0], bytes,
                        nullptr, nullptr);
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

// A path without a drive, rooted or relative, is on drive Z: (the current directory's), and a
// relative one stays relative, so that it names the same file from the current directory.
std::string HostPath(const char* windowsPath) {
    std::string path = AnsiToUtf8(windowsPath ? windowsPath : "");
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!HasDrive(path))
        return path;
    if (std::toupper(static_cast<unsigned char>(path[0])) != 'Z')
        return std::string();
    path.erase(0, 2);
    return path.empty() ? "." : path;
}

std::string WindowsPath(const std::string& hostPath) {
    std::string path = hostPath;
    if (path.empty() || path[0] != '/')
        path = CurrentDirectory() + "/" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

} // namespace SimWin
