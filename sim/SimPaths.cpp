// Wine's view of this machine's files: drive Z: is the root of the file system, so "Z:\a\b"
// is "/a/b", and either slash separates folders. Other drives have no folder here. Paths reach
// the file calls in UTF-16 and this machine's file system in UTF-8.
//
// As on Windows (which Wine does not copy here), a path of MAX_PATH units or more names no file
// unless it has the extended-length form "\\?\" + a full path, which Windows hands to the file
// system as it stands, past MAX_PATH: without turning "/" into "\", resolving "." and ".." or
// taking out an empty name, which a plain path's call does (GetFullPathNameW shows how).
#include "SimInternal.h"

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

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

// An extended-length path is taken as it stands: "/" is a character no name may hold, ".", ".."
// and an empty name between two backslashes are names no file can have, and the path must be a
// full one. A backslash at the end names the folder before it.
bool IsValidExtendedPath(const std::u16string& path) {
    if (path.find(u'/') != std::u16string::npos)
        return false;
    const bool unc = StartsWith(path, u"\\\\");
    const bool full = (path.size() >= 3 && HasDrive(path) && path[2] == u'\\') || unc;
    if (!full)
        return false;
    for (size_t start = unc ? 2 : 0; start < path.size();) {
        const size_t end = std::min(path.find(u'\\', start), path.size());
        const size_t length = end - start;
        const bool dots =
            (length == 1 || length == 2) && path[start] == u'.' && path[end - 1] == u'.';
        if (dots || (length == 0 && end < path.size()))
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

std::u16string Utf16(const std::string& utf8) {
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::u16string text(static_cast<size_t>(units > 0 ? units : 1), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, reinterpret_cast<LPWSTR>(&text[0]), units);
    text.resize(text.find(u'\0'));
    return text;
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

namespace {

// The root of a full path ("Z:" or "\\server\share") and what follows it, as the plain path's
// calls resolve them.
struct RootedPath {
    std::u16string root;
    std::u16string rest;
    bool trailing = false;
};

// "\\server\share", or "\\server" alone, from a path that begins with two separators.
size_t ShareRootEnd(const std::u16string& path) {
    size_t end = path.find(u'\\', 2);
    if (end == std::u16string::npos)
        return path.size();
    end = path.find(u'\\', end + 1);
    return end == std::u16string::npos ? path.size() : end;
}

RootedPath Rooted(std::u16string path) {
    std::replace(path.begin(), path.end(), u'/', u'\\');
    RootedPath rooted;
    if (StartsWith(path, u"\\\\")) {
        const size_t end = ShareRootEnd(path);
        rooted.root = path.substr(0, end);
        rooted.rest = path.substr(end);
    } else if ((HasDrive(path) && path.size() >= 3 && path[2] == u'\\') ||
               (HasDrive(path) && path[0] != u'Z' && path[0] != u'z')) {
        // A full path, or one on another drive than the current folder's (Z:), whose current
        // folder is its root.
        rooted.root = path.substr(0, 2);
        rooted.rest = path.substr(2);
    } else {
        const std::u16string current = Utf16(SimWin::WindowsPath(CurrentDirectory()));
        // From the current folder: a rooted path from its drive only, a path on its drive
        // ("Z:name") or a relative one from the folder itself.
        rooted.root = current.substr(0, 2);
        if (!path.empty() && path[0] == u'\\') {
            rooted.rest = path;
        } else {
            const std::u16string relative = HasDrive(path) ? path.substr(2) : path;
            rooted.rest = current.substr(2) + u"\\" + relative;
            rooted.trailing = relative.empty();
        }
    }
    rooted.trailing = rooted.trailing || (!rooted.rest.empty() && rooted.rest.back() == u'\\');
    return rooted;
}

// The root and the names of the rest: empty names and "." go, ".." takes the name before it away
// (never the root), and the last name loses its trailing dots and spaces (one made of nothing
// else goes).
std::u16string Resolved(const RootedPath& rooted) {
    std::u16string full = rooted.root;
    full.reserve(rooted.root.size() + rooted.rest.size() + 1);
    std::vector<size_t> nameStarts;
    const std::u16string& rest = rooted.rest;
    for (size_t start = 0; start <= rest.size();) {
        const size_t end = std::min(rest.find(u'\\', start), rest.size());
        const size_t length = end - start;
        if (length == 2 && rest[start] == u'.' && rest[start + 1] == u'.') {
            if (!nameStarts.empty()) {
                full.resize(nameStarts.back() - 1);
                nameStarts.pop_back();
            }
        } else if (length > 0 && !(length == 1 && rest[start] == u'.')) {
            full += u'\\';
            nameStarts.push_back(full.size());
            full.append(rest, start, length);
        }
        start = end + 1;
    }
    if (!nameStarts.empty()) {
        const size_t kept = full.find_last_not_of(u". ");
        if (kept == std::u16string::npos || kept < nameStarts.back()) {
            full.resize(nameStarts.back() - 1);
            nameStarts.pop_back();
        } else {
            full.resize(kept + 1);
        }
    }
    if (nameStarts.empty() || rooted.trailing)
        full += u'\\';
    return full;
}

// A drive's full path that resolving would give back as it is: "\\" between its names, none of
// them empty, "." or "..", and no dot or space at the end.
bool IsResolvedAlready(const std::u16string& path) {
    if (path.size() < 3 || !HasDrive(path) || path[2] != u'\\' ||
        path.find(u'/') != std::u16string::npos || path.find(u"\\\\") != std::u16string::npos ||
        path.find(u"\\.") != std::u16string::npos)
        return false;
    const char16_t last = path.back();
    return last != u'.' && last != u' ';
}

} // namespace

// An extended-length path is not resolved, as Windows documents (Wine resolves it all the same).
DWORD WINAPI GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer,
                              LPWSTR* filePart) {
    const std::u16string path = SimWin::Units(fileName);
    if (path.empty())
        return 0;
    const std::u16string full =
        IsExtendedLength(path) || IsResolvedAlready(path) ? path : Resolved(Rooted(path));
    if (filePart)
        *filePart = nullptr;
    if (full.size() >= bufferLength)
        return static_cast<DWORD>(full.size() + 1);
    std::copy(full.begin(), full.end(), buffer);
    buffer[full.size()] = 0;
    const size_t lastName = full.find_last_of(u'\\');
    if (filePart && lastName + 1 < full.size())
        *filePart = buffer + lastName + 1;
    return static_cast<DWORD>(full.size());
}
