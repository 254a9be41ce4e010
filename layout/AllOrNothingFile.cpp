#include "AllOrNothingFile.h"

#include "FinPIUtil.h"

#include <cerrno>

namespace {

// Names taken by other files are passed over; so many in a row means something else is wrong.
const int kTemporaryNameTries = 1000;

std::u16string ExtendedLength(const std::u16string& path) {
    return FinPIChars(FinPIUtil::ExtendedLengthPath(FinPIUnits(path.c_str())).GetText());
}

// The folder part of a path, its last separator kept; a bare file name lives in the current
// folder.
std::u16string FolderOf(const std::u16string& path) {
    const std::u16string::size_type separator = path.find_last_of(u"\\/");
    if (separator == std::u16string::npos)
        return std::u16string();
    return path.substr(0, separator + 1);
}

// Windows' reasons for refusing a file that another program holds open or locked.
bool IsHeldByAnotherProgram(DWORD win32Error) {
    return win32Error == ERROR_SHARING_VIOLATION || win32Error == ERROR_LOCK_VIOLATION;
}

// The C runtime's error number for a failed Win32 file call, so that the message reads as it
// does when the C runtime itself fails.
int CRuntimeErrorOf(DWORD win32Error) {
    switch (win32Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

// Windows refuses to replace a read-only file, Wine replaces it and drops the mark; asked first,
// the file that the user marked stays as it is on both.
bool IsReadOnlyFile(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(FinPIWide(path.c_str()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A file that any program holds open cannot be replaced, and Windows says only that access was
// denied, whatever that program shares. Opening the file for deletion while sharing nothing
// fails exactly while another handle can read, write or delete it, so it tells such a hold,
// sharing deletion or not, from a file that cannot be replaced for other reasons.
DWORD WhyNotReplaced(const std::u16string& target, DWORD win32Error) {
    if (win32Error != ERROR_ACCESS_DENIED)
        return win32Error;
    const HANDLE file =
        CreateFileW(FinPIWide(target.c_str()), DELETE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return win32Error;
    }
    const DWORD openError = GetLastError();
    return IsHeldByAnotherProgram(openError) ? openError : win32Error;
}

} // namespace

AllOrNothingFile::AllOrNothingFile(const unsigned short* targetPath, Mode mode)
    : targetPath_(ExtendedLength(FinPIChars(targetPath))), mode_(mode), errorNumber_(0),
      fileInUse_(false), readOnly_(false), folderRefused_(false), ready_(false) {}

AllOrNothingFile::~AllOrNothingFile() {
    RemoveTemporary();
}

bool AllOrNothingFile::Open() {
    if (!CreateTemporary())
        return false;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    const std::ios_base::openmode openMode =
        mode_ == Mode::Binary ? std::ios_base::out | std::ios_base::binary : std::ios_base::out;
    file_.open(FinPIWide(temporaryPath_.c_str()), openMode);
    if (!file_.is_open())
        return Fail(errno, GetLastError());
    return true;
}

// A new empty file under a name no file has yet, in the target's folder, so that the move
// that replaces the target stays on its drive. Its name is made before the file, so that once
// the file exists nothing can fail before this writer owns it and removes it again on failure.
bool AllOrNothingFile::CreateTemporary() {
    const std::u16string folder = FolderOf(targetPath_);
    unsigned number = FinPIUtil::FirstTemporaryNumber();
    DWORD error = ERROR_FILE_EXISTS;
    for (int tries = 0; tries < kTemporaryNameTries && error == ERROR_FILE_EXISTS; ++tries) {
        std::u16string name = FinPIUtil::TemporaryFileName(folder, number++);
        const HANDLE file = CreateFileW(FinPIWide(name.c_str()), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            temporaryPath_.swap(name);
            CloseHandle(file);
            return true;
        }
        error = GetLastError();
    }
    Fail(CRuntimeErrorOf(error), error);
    folderRefused_ = error == ERROR_ACCESS_DENIED;
    return false;
}

void AllOrNothingFile::Write(const std::string& text) {
    if (errorNumber_ != 0)
        return;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    file_ << text;
    if (!file_)
        Fail(errno, GetLastError());
}

bool AllOrNothingFile::Ready() {
    if (errorNumber_ != 0)
        return false;
    if (ready_)
        return true;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    file_.close();
    if (file_.fail())
        return Fail(errno, GetLastError());
    if (IsReadOnlyFile(targetPath_)) {
        Fail(EACCES, ERROR_ACCESS_DENIED);
        readOnly_ = true;
        return false;
    }
    ready_ = true;
    return true;
}

bool AllOrNothingFile::Commit() {
    if (!Ready())
        return false;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    if (!MoveFileExW(FinPIWide(temporaryPath_.c_str()), FinPIWide(targetPath_.c_str()),
                     MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = WhyNotReplaced(targetPath_, GetLastError());
        return Fail(CRuntimeErrorOf(error), error);
    }
    temporaryPath_.clear();
    return true;
}

// A failure that left no error number of its own counts as an input/output error; one that
// Windows put down to another program's hold is a refused access, as the C runtime numbers it.
bool AllOrNothingFile::Fail(int errorNumber, DWORD win32Error) {
    fileInUse_ = IsHeldByAnotherProgram(win32Error);
    errorNumber_ = fileInUse_ ? EACCES : (errorNumber != 0 ? errorNumber : EIO);
    RemoveTemporary();
    return false;
}

void AllOrNothingFile::RemoveTemporary() {
    if (temporaryPath_.empty())
        return;
    if (file_.is_open())
        file_.close();
    DeleteFileW(FinPIWide(temporaryPath_.c_str()));
    temporaryPath_.clear();
}
