// MoveFileExA, DeleteFileA and GetTempFileNameA on this machine's files through Wine's path
// mapping, with the error codes Wine gives.
#include "SimInternal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const DWORD kErrorFileExists = 80;
const DWORD kErrorNotSameDevice = 17;
const DWORD kErrorBufferOverflow = 111;
const size_t kPrefixLength = 3;

bool IsDirectory(const std::string& hostPath) {
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& hostPath) {
    struct stat info;
    return lstat(hostPath.c_str(), &info) == 0;
}

std::string ParentFolder(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// Windows tells a missing file (2) from a missing folder on the way to it (3).
DWORD ErrorFor(int hostError, const std::string& hostPath) {
    switch (hostError) {
    case ENOENT:
        return IsDirectory(ParentFolder(hostPath)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
    case ENOTEMPTY:
        return ERROR_ALREADY_EXISTS;
    case EXDEV:
        return kErrorNotSameDevice;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Wine starts each search for a free name at a number from the clock.
unsigned NextTempNumber() {
    static unsigned number = static_cast<unsigned>(std::time(nullptr));
    do {
        number = (number + 1) & 0xFFFF;
    } while (number == 0);
    return number;
}

std::string TempFileName(const std::string& folder, const char* prefix, unsigned number) {
    std::string name = folder;
    if (name.empty() || name.back() != '\\')
        name += '\\';
    if (prefix)
        name.append(prefix, strnlen(prefix, kPrefixLength));
    char digits[8];
    std::snprintf(digits, sizeof digits, "%x", number & 0xFFFF);
    return name + digits + ".tmp";
}

// Creates the file only if no file has the name yet; false with errno set otherwise.
bool CreateNewFile(const std::string& hostPath) {
    const int file = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    close(file);
    return true;
}

UINT StoreName(const std::string& name, LPSTR tempFileName, unsigned number) {
    std::memcpy(tempFileName, name.c_str(), name.size() + 1);
    return number;
}

} // namespace

BOOL WINAPI MoveFileExA(LPCSTR existingFileName, LPCSTR newFileName, DWORD flags) {
    const std::string from = SimWin::HostPath(existingFileName);
    const std::string to = SimWin::HostPath(newFileName);
    if (!Exists(from))
        return Fail(ErrorFor(errno, from));
    if (IsDirectory(to))
        return Fail(ERROR_ACCESS_DENIED);
    if (!(flags & MOVEFILE_REPLACE_EXISTING) && Exists(to))
        return Fail(ERROR_ALREADY_EXISTS);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Fail(ErrorFor(errno, to));
    return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR fileName) {
    const std::string path = SimWin::HostPath(fileName);
    if (IsDirectory(path))
        return Fail(ERROR_ACCESS_DENIED);
    if (unlink(path.c_str()) != 0)
        return Fail(ErrorFor(errno, path));
    return TRUE;
}

// "<folder>\<up to 3 prefix characters><hex number>.tmp" in a MAX_PATH buffer. A nonzero
// `unique` only names the file; 0 creates a new empty file with a number not yet taken.
UINT WINAPI GetTempFileNameA(LPCSTR pathName, LPCSTR prefixString, UINT unique,
                             LPSTR tempFileName) {
    if (!pathName || !tempFileName)
        return Fail(ERROR_INVALID_PARAMETER);
    if (TempFileName(pathName, prefixString, 0xFFFF).size() >= MAX_PATH)
        return Fail(kErrorBufferOverflow);
    if (unique != 0)
        return StoreName(TempFileName(pathName, prefixString, unique), tempFileName, unique);
    if (!IsDirectory(SimWin::HostPath(pathName)))
        return Fail(ERROR_DIRECTORY);

    for (unsigned tries = 0; tries < 0xFFFF; ++tries) {
        const unsigned number = NextTempNumber();
        const std::string name = TempFileName(pathName, prefixString, number);
        const std::string hostPath = SimWin::HostPath(name.c_str());
        if (CreateNewFile(hostPath))
            return StoreName(name, tempFileName, number);
        if (errno != EEXIST)
            return Fail(ErrorFor(errno, hostPath));
    }
    return Fail(kErrorFileExists);
}
