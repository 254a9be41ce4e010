// MoveFileExW, DeleteFileW, GetTempFileNameW, the folder calls and the attributes on this
// machine's files through Wine's path mapping, with the error codes Windows gives, sharing with
// the open handles included. A file is read-only, as Wine shows it, when its mode lets no one
// write to it; Windows then refuses to replace or delete it (Wine does both). A folder whose
// mode lets no one write to it takes no new name and gives none away, as one that the user may
// not write to on Windows.
#include "SimInternal.h"

#include <cerrno>
#include <cstdio>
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
// A new folder needs room for a file name of 8.3 characters below it.
const size_t kFolderPathLimit = MAX_PATH - 12;
const mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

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

// Moving or deleting a file opens it for deletion, which every handle open on it must share.
DWORD DeletionConflict(const std::string& hostPath) {
    return SimWin::ShareConflict(hostPath, DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
}

// Wine starts each search for a free name at a number from the clock.
unsigned NextTempNumber() {
    static unsigned number = static_cast<unsigned>(std::time(nullptr));
    do {
        number = (number + 1) & 0xFFFF;
    } while (number == 0);
    return number;
}

std::u16string TempFileName(const std::u16string& folder, const std::u16string& prefix,
                            unsigned number) {
    std::u16string name = folder;
    if (name.empty() || name.back() != u'\\')
        name += u'\\';
    name += prefix.substr(0, kPrefixLength);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%x", number & 0xFFFF);
    for (const char* digit = digits; *digit; ++digit)
        name += char16_t(*digit);
    return name + u".tmp";
}

// Creates the file only if no file has the name yet; false with errno set otherwise.
bool CreateNewFile(const std::string& hostPath) {
    const int file = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    close(file);
    return true;
}

UINT StoreName(const std::u16string& name, LPWSTR tempFileName, unsigned number) {
    std::copy(name.begin(), name.end(), tempFileName);
    tempFileName[name.size()] = 0;
    return number;
}

} // namespace

namespace SimWin {

bool IsReadOnlyFile(const std::string& hostPath) {
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           !(info.st_mode & kWriteBits);
}

bool IsInReadOnlyFolder(const std::string& hostPath) {
    struct stat info;
    return stat(ParentFolder(hostPath).c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           !(info.st_mode & kWriteBits);
}

} // namespace SimWin

// A file that any handle holds open cannot be replaced, whatever that handle shares, and
// neither can a read-only one.
BOOL WINAPI MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags) {
    std::string from;
    std::string to;
    if (!SimWin::FileCallPath(existingFileName, from))
        return FALSE;
    if (!Exists(from))
        return Fail(ErrorFor(errno, from));
    if (const DWORD conflict = DeletionConflict(from))
        return Fail(conflict);
    if (!SimWin::FileCallPath(newFileName, to))
        return FALSE;
    if (IsDirectory(to))
        return Fail(ERROR_ACCESS_DENIED);
    if (!(flags & MOVEFILE_REPLACE_EXISTING) && Exists(to))
        return Fail(ERROR_ALREADY_EXISTS);
    if (SimWin::IsFileOpen(to) || SimWin::IsReadOnlyFile(to) || SimWin::IsInReadOnlyFolder(from) ||
        SimWin::IsInReadOnlyFolder(to))
        return Fail(ERROR_ACCESS_DENIED);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Fail(ErrorFor(errno, to));
    return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR fileName) {
    std::string path;
    if (!SimWin::FileCallPath(fileName, path))
        return FALSE;
    if (!Exists(path))
        return Fail(ErrorFor(ENOENT, path));
    if (IsDirectory(path) || SimWin::IsReadOnlyFile(path) || SimWin::IsInReadOnlyFolder(path))
        return Fail(ERROR_ACCESS_DENIED);
    if (const DWORD conflict = DeletionConflict(path))
        return Fail(conflict);
    if (unlink(path.c_str()) != 0)
        return Fail(ErrorFor(errno, path));
    return TRUE;
}

// "<folder>\<up to 3 prefix characters><hex number>.tmp" in a MAX_PATH buffer. A nonzero
// `unique` only names the file; 0 creates a new empty file with a number not yet taken. A
// folder that is not there, or whose name Windows refuses, is not a folder (267).
UINT WINAPI GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefixString, UINT unique,
                             LPWSTR tempFileName) {
    if (!pathName || !tempFileName)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::u16string folder = SimWin::Units(pathName);
    const std::u16string prefix = SimWin::Units(prefixString);
    if (TempFileName(folder, prefix, 0xFFFF).size() >= MAX_PATH)
        return Fail(kErrorBufferOverflow);
    if (unique != 0)
        return StoreName(TempFileName(folder, prefix, unique), tempFileName, unique);
    std::string hostFolder;
    if (!SimWin::FileCallPath(pathName, hostFolder) || !IsDirectory(hostFolder))
        return Fail(ERROR_DIRECTORY);

    for (unsigned tries = 0; tries < 0xFFFF; ++tries) {
        const unsigned number = NextTempNumber();
        const std::u16string name = TempFileName(folder, prefix, number);
        const std::string hostPath = SimWin::HostPath(name);
        if (SimWin::IsInReadOnlyFolder(hostPath))
            return Fail(ERROR_ACCESS_DENIED);
        if (CreateNewFile(hostPath))
            return StoreName(name, tempFileName, number);
        if (errno != EEXIST)
            return Fail(ErrorFor(errno, hostPath));
    }
    return Fail(kErrorFileExists);
}

// An injected failure is a refused access, as a folder whose permissions deny it gives.
BOOL WINAPI CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES) {
    if (SimWin::ShouldFail(SimWin::Api::CreateDirectoryW))
        return Fail(ERROR_ACCESS_DENIED);
    std::string path;
    if (!SimWin::FileCallPath(pathName, path, kFolderPathLimit))
        return FALSE;
    if (!Exists(path) && SimWin::IsInReadOnlyFolder(path))
        return Fail(ERROR_ACCESS_DENIED);
    if (mkdir(path.c_str(), 0777) != 0)
        return Fail(ErrorFor(errno, path));
    return TRUE;
}

BOOL WINAPI RemoveDirectoryW(LPCWSTR pathName) {
    std::string path;
    if (!SimWin::FileCallPath(pathName, path))
        return FALSE;
    if (!IsDirectory(path))
        return Fail(Exists(path) ? ERROR_DIRECTORY : ErrorFor(ENOENT, path));
    if (SimWin::IsInReadOnlyFolder(path))
        return Fail(ERROR_ACCESS_DENIED);
    if (rmdir(path.c_str()) != 0)
        return Fail(errno == ENOTEMPTY || errno == EEXIST ? ERROR_DIR_NOT_EMPTY
                                                          : ErrorFor(errno, path));
    return TRUE;
}

namespace {

// A folder or a file, with the archive mark that Wine gives every file; read-only from the mode.
DWORD AttributesOf(const struct stat& info) {
    DWORD attributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(info.st_mode & kWriteBits))
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes;
}

// Windows counts 100-nanosecond units from 1601, this machine seconds from 1970.
FILETIME FileTimeOf(const struct timespec& time) {
    const uint64_t kUnitsFrom1601To1970 = 116444736000000000ull;
    const uint64_t units = kUnitsFrom1601To1970 + static_cast<uint64_t>(time.tv_sec) * 10000000u +
                           static_cast<uint64_t>(time.tv_nsec) / 100u;
    return FILETIME{static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
}

bool StatOf(LPCWSTR fileName, struct stat& info) {
    std::string path;
    if (!SimWin::FileCallPath(fileName, path))
        return false;
    if (stat(path.c_str(), &info) != 0) {
        SetLastError(ErrorFor(errno, path));
        return false;
    }
    return true;
}

} // namespace

DWORD WINAPI GetFileAttributesW(LPCWSTR fileName) {
    struct stat info;
    return StatOf(fileName, info) ? AttributesOf(info) : INVALID_FILE_ATTRIBUTES;
}

BOOL WINAPI GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS, LPVOID fileInformation) {
    struct stat info;
    if (!StatOf(fileName, info))
        return FALSE;
    WIN32_FILE_ATTRIBUTE_DATA& data = *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(fileInformation);
    data.dwFileAttributes = AttributesOf(info);
    data.ftCreationTime = FileTimeOf(info.st_ctim);
    data.ftLastAccessTime = FileTimeOf(info.st_atim);
    data.ftLastWriteTime = FileTimeOf(info.st_mtim);
    const uint64_t size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

// As Wine keeps the read-only mark: in the mode, every write permission taken away, or given
// back wherever reading is allowed, as the process's umask lets it.
BOOL WINAPI SetFileAttributesW(LPCWSTR fileName, DWORD attributes) {
    std::string path;
    if (!SimWin::FileCallPath(fileName, path))
        return FALSE;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return Fail(ErrorFor(errno, path));
    mode_t mode = info.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        mode &= ~kWriteBits;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode |= ((mode & (S_IRUSR | S_IRGRP | S_IROTH)) >> 1) & ~mask;
    }
    if (chmod(path.c_str(), mode) != 0)
        return Fail(ErrorFor(errno, path));
    return TRUE;
}
