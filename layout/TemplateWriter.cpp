#include "TemplateWriter.h"

#include <cerrno>

namespace {

// The folder part of a path, its last separator kept; a bare file name lives in the current
// folder.
std::u16string FolderOf(const std::u16string& path) {
    const std::u16string::size_type separator = path.find_last_of(u"\\/");
    if (separator == std::u16string::npos)
        return u".";
    return path.substr(0, separator + 1);
}

// Windows' reasons for refusing a file that another program holds open or locked.
bool IsHeldByAnotherProgram(DWORD win32Error) {
    return win32Error == ERROR_SHARING_VIOLATION || win32Error == ERROR_LOCK_VIOLATION;
}

// The C runtime's error number for a failed Win32 file call, so that the message reads as it
// does when the C runtime itself fails. GetTempFileNameW reports a missing folder as an
// invalid directory name.
int CRuntimeErrorOf(DWORD win32Error) {
    switch (win32Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

// A file that any program holds open cannot be replaced, and Windows says only that access
// was denied. Opening it for deletion, as the replacement must, tells a hold that shares no
// deletion from a file that cannot be replaced for other reasons.
DWORD WhyNotReplaced(const std::u16string& target, DWORD win32Error) {
    if (win32Error != ERROR_ACCESS_DENIED)
        return win32Error;
    const HANDLE file = CreateFileW(FinPIWide(target.c_str()), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return win32Error;
    }
    const DWORD openError = GetLastError();
    return IsHeldByAnotherProgram(openError) ? openError : win32Error;
}

} // namespace

TemplateWriter::TemplateWriter(const unsigned short* targetPath)
    : targetPath_(FinPIChars(targetPath)), errorNumber_(0), fileInUse_(false) {}

TemplateWriter::~TemplateWriter() {
    RemoveTemporary();
}

bool TemplateWriter::Open() {
    // Room for the name is made first: once the temporary file exists, nothing may fail
    // before the writer owns it and removes it again on failure.
    temporaryPath_.reserve(MAX_PATH);
    char16_t temporaryPath[MAX_PATH] = {};
    if (GetTempFileNameW(FinPIWide(FolderOf(targetPath_).c_str()), FinPIWide(u"klm"), 0,
                         FinPIWide(temporaryPath)) == 0) {
        const DWORD error = GetLastError();
        return Fail(CRuntimeErrorOf(error), error);
    }
    temporaryPath_ = temporaryPath;

    errno = 0;
    SetLastError(ERROR_SUCCESS);
    file_.open(FinPIWide(temporaryPath_.c_str()));
    if (!file_.is_open())
        return Fail(errno, GetLastError());
    return true;
}

void TemplateWriter::WriteLine(std::initializer_list<const char*> pieces) {
    if (errorNumber_ != 0)
        return;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    for (const char* piece : pieces)
        file_ << piece;
    file_ << '\n';
    if (!file_)
        Fail(errno, GetLastError());
}

bool TemplateWriter::Commit() {
    if (errorNumber_ != 0)
        return false;
    errno = 0;
    SetLastError(ERROR_SUCCESS);
    file_.close();
    if (file_.fail())
        return Fail(errno, GetLastError());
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
bool TemplateWriter::Fail(int errorNumber, DWORD win32Error) {
    fileInUse_ = IsHeldByAnotherProgram(win32Error);
    errorNumber_ = fileInUse_ ? EACCES : (errorNumber != 0 ? errorNumber : EIO);
    RemoveTemporary();
    return false;
}

void TemplateWriter::RemoveTemporary() {
    if (temporaryPath_.empty())
        return;
    if (file_.is_open())
        file_.close();
    DeleteFileW(FinPIWide(temporaryPath_.c_str()));
    temporaryPath_.clear();
}
