// The handles open on files, and CreateFileW and CloseHandle for the handles that hold a file
// as another program does, or make a new one. Each handle keeps its access and the sharing it
// allows; a new open must allow what the open handles do and ask only what they allow, or Windows
// refuses it with ERROR_SHARING_VIOLATION. A file is known by its device and inode, however its
// path is written.
#include "SimInternal.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

struct OpenFile {
    FileIdentity file;
    DWORD access;
    DWORD share;
    // The file that closing the handle deletes (FILE_FLAG_DELETE_ON_CLOSE); empty for none.
    std::string deleteOnClose;
};

// Kernel handles are multiples of 4.
const uintptr_t kHandleStep = 4;

std::map<uintptr_t, OpenFile> openFiles;
uintptr_t lastNumber = 0;

bool IdentityOf(const std::string& hostPath, FileIdentity& identity) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0)
        return false;
    identity = FileIdentity{info.st_dev, info.st_ino};
    return true;
}

// Whether one handle's access is within what the other handle shares.
bool Allows(DWORD access, DWORD share) {
    if ((access & GENERIC_READ) && !(share & FILE_SHARE_READ))
        return false;
    if ((access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE))
        return false;
    return !(access & DELETE) || (share & FILE_SHARE_DELETE);
}

DWORD ErrorForMissing(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : hostPath.substr(0, slash));
    struct stat info;
    const bool folderThere = stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return folderThere ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Makes the empty file; false, with the last error, when it cannot be made.
bool CreateNewFile(const std::string& hostPath) {
    struct stat existing;
    if (stat(hostPath.c_str(), &existing) != 0 && SimWin::IsInReadOnlyFolder(hostPath)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const int file = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
        close(file);
        return true;
    }
    if (errno == EEXIST)
        SetLastError(ERROR_FILE_EXISTS);
    else if (errno == ENOENT || errno == ENOTDIR)
        SetLastError(ErrorForMissing(hostPath));
    else
        SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

} // namespace

namespace SimWin {

DWORD ShareConflict(const std::string& hostPath, DWORD access, DWORD share) {
    FileIdentity file;
    if (!IdentityOf(hostPath, file))
        return ERROR_SUCCESS;
    for (const auto& entry : openFiles) {
        const OpenFile& open = entry.second;
        if (open.file == file && (!Allows(access, open.share) || !Allows(open.access, share)))
            return ERROR_SHARING_VIOLATION;
    }
    return ERROR_SUCCESS;
}

uintptr_t RegisterOpenFile(const std::string& hostPath, DWORD access, DWORD share) {
    FileIdentity file = {};
    IdentityOf(hostPath, file);
    openFiles[++lastNumber] = OpenFile{file, access, share, std::string()};
    return lastNumber;
}

void IdentifyOpenFile(uintptr_t number, const std::string& hostPath) {
    const auto found = openFiles.find(number);
    if (found != openFiles.end())
        IdentityOf(hostPath, found->second.file);
}

bool UnregisterOpenFile(uintptr_t number) {
    return openFiles.erase(number) == 1;
}

bool IsFileOpen(const std::string& hostPath) {
    FileIdentity file;
    if (!IdentityOf(hostPath, file))
        return false;
    for (const auto& entry : openFiles)
        if (entry.second.file == file)
            return true;
    return false;
}

void ResetOpenFiles() {
    openFiles.clear();
    lastNumber = 0;
}

} // namespace SimWin

namespace {

HANDLE HandleOf(uintptr_t number) {
    return reinterpret_cast<HANDLE>(number * kHandleStep);
}

// The handle's place, and the name that closing it deletes, are made before the file, so that
// running out of memory leaves no file behind.
HANDLE CreateNewFileHandle(const std::string& path, DWORD desiredAccess, DWORD shareMode,
                           bool deleteOnClose) {
    const uintptr_t number = SimWin::RegisterOpenFile(std::string(), desiredAccess, shareMode);
    if (deleteOnClose)
        openFiles[number].deleteOnClose = path;
    if (!CreateNewFile(path)) {
        SimWin::UnregisterOpenFile(number);
        return INVALID_HANDLE_VALUE;
    }
    SimWin::IdentifyOpenFile(number, path);
    return HandleOf(number);
}

} // namespace

// A new file is made only where no file or folder has its name (ERROR_FILE_EXISTS), and a
// read-only file does not open for writing.
HANDLE WINAPI CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                          LPSECURITY_ATTRIBUTES, DWORD creationDisposition,
                          DWORD flagsAndAttributes, HANDLE) {
    std::string path;
    if (!SimWin::FileCallPath(fileName, path))
        return INVALID_HANDLE_VALUE;
    if (creationDisposition == CREATE_NEW)
        return CreateNewFileHandle(path, desiredAccess, shareMode,
                                   (flagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0);
    if (creationDisposition != OPEN_EXISTING) {
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return INVALID_HANDLE_VALUE;
    }
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0) {
        SetLastError(path.empty() ? ERROR_PATH_NOT_FOUND : ErrorForMissing(path));
        return INVALID_HANDLE_VALUE;
    }
    // A folder opens only for backup programs.
    if (S_ISDIR(info.st_mode) ||
        ((desiredAccess & GENERIC_WRITE) && SimWin::IsReadOnlyFile(path))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    if (const DWORD conflict = SimWin::ShareConflict(path, desiredAccess, shareMode)) {
        SetLastError(conflict);
        return INVALID_HANDLE_VALUE;
    }
    return HandleOf(SimWin::RegisterOpenFile(path, desiredAccess, shareMode));
}

BOOL WINAPI CloseHandle(HANDLE object) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(object);
    const auto found =
        value % kHandleStep == 0 ? openFiles.find(value / kHandleStep) : openFiles.end();
    if (found == openFiles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!found->second.deleteOnClose.empty())
        unlink(found->second.deleteOnClose.c_str());
    openFiles.erase(found);
    return TRUE;
}
