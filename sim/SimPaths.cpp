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
    std::string path = windowsPath ? windowsPath : "";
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
