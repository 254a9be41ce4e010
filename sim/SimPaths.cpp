// Wine's view of this machine's files: drive Z: is the root of the file system, so "Z:\a\b"
// is "/a/b", and either slash separates folders. Other drives have no folder here. Paths reach
// the file calls in UTF-16 and this machine's file system in UTF-8.
//
// As on Windows (which Wine does not copy here), a path of MAX_PATH units or more names no file
// unless it has the extended-length form "\\?\" + a full path, which Windows hands to the file
// system as it stands, past MAX_PATH: without turning "/" into "\" or resolving "." and "..".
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

const char16_t kExtendedPrefix[] = u"\\\\?\\";
const char16_t kExtendedUncPrefix[] = u"\\\\?\\UNC\\";

bool StartsWith(const std::u16string& text, const std::u16string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool IsExtendedLength(const std::u16string& path) {
    return StartsWith(path, kExtendedPrefix);
}

// The path that an extended-length path stands for; a UNC path keeps its two backslashes.
std::u16string WithoutExtendedPrefix(const std::u16string& path) {
    if (StartsWith(path, kExtendedUncPrefix))
        return u"\\\\" + path.substr(std::u16string(kExtendedUncPrefix).size());
    return path.substr(std::u16string(kExtendedPrefix).size());
}

// An extended-length path is taken as it stands: "/" is a character no name may hold, "." and
// ".." are names no file can have, and the path must be a full one.
bool IsValidExtendedPath(const std::u16string& path) {
    if (path.find(u'/') != std::u16string::npos)
        return false;
    const bool full =
        (path.size() >= 3 && HasDrive(path) && path[2] == u'\\') || StartsWith(path, u"\\\\");
    if (!full)
        return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find(u'\\', start), path.size());
        const std::u16string name = path.substr(start, end - start);
        if (name == u"." || name == u"..")
            return false;
        start = end + 1;
    }
    return true;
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

bool FileCallPath(LPCWSTR windowsPath, std::string& hostPath, size_t limit) {
    std::u16string path = Units(windowsPath);
    if (IsExtendedLength(path)) {
        path = WithoutExtendedPrefix(path);
        if (!IsValidExtendedPath(path)) {
            SetLastError(ERROR_INVALID_NAME);
            return false;
        }
    } else if (FullLength(path) >= limit) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    if (!IsValidWindowsPath(path)) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    hostPath = HostPath(path);
    return true;
}

// A relative path counts as the full path it names from the current folder.
size_t FullLength(const std::u16string& path) {
    const bool full = HasDrive(path) || (!path.empty() && (path[0] == u'\\' || path[0] == u'/'));
    return full ? path.size() : WindowsPath(CurrentDirectory()).size() + 1 + path.size();
}

// A path without a drive, rooted or relative, is on drive Z: (the current directory's), and a
// relative one stays relative, so that it names the same file from the current directory.
std::string HostPath(const std::u16string& windowsPath) {
    std::u16string path =
        IsExtendedLength(windowsPath) ? WithoutExtendedPrefix(windowsPath) : windowsPath;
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
