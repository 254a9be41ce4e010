#include "TemplateWriter.h"

#include <cerrno>

namespace {

// The folder part of a path, its last separator kept; a bare file name lives in the current
// folder.
std::string FolderOf(const std::string& path) {
    const std::string::size_type separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return ".";
    return path.substr(0, separator + 1);
}

// The C runtime's error number for a failed Win32 file call, so that the message reads as it
// does when the C runtime itself fails. GetTempFileNameA reports a missing folder as an
// invalid directory name.
int CRuntimeErrorOf(DWORD win32Error) {
    switch (win32Error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

} // namespace

TemplateWriter::TemplateWriter(const char* targetPath) : targetPath_(targetPath), errorNumber_(0) {}

TemplateWriter::~TemplateWriter() {
    RemoveTemporary();
}

bool TemplateWriter::Open() {
    // Room for the name is made first: once the temporary file exists, nothing may fail
    // before the writer owns it and removes it again on failure.
    temporaryPath_.reserve(MAX_PATH);
    char temporaryPath[MAX_PATH] = {};
    if (GetTempFileNameA(FolderOf(targetPath_).c_str(), "klm", 0, temporaryPath) == 0)
        return Fail(CRuntimeErrorOf(GetLastError()));
    temporaryPath_ = temporaryPath;

    errno = 0;
    file_.open(temporaryPath_.c_str());
    if (!file_.is_open())
        return Fail(errno);
    return true;
}

void TemplateWriter::WriteLine(std::initializer_list<const char*> pieces) {
    if (errorNumber_ != 0)
        return;
    errno = 0;
    for (const char* piece : pieces)
        file_ << piece;
    file_ << '\n';
    if (!file_)
        Fail(errno);
}

bool TemplateWriter::Commit() {
    if (errorNumber_ != 0)
        return false;
    errno = 0;
    file_.close();
    if (file_.fail())
        return Fail(errno);
    if (!MoveFileExA(temporaryPath_.c_str(), targetPath_.c_str(), MOVEFILE_REPLACE_EXISTING))
        return Fail(CRuntimeErrorOf(GetLastError()));
    temporaryPath_.clear();
    return true;
}

// A failure that left no error number of its own counts as an input/output error.
bool TemplateWriter::Fail(int errorNumber) {
    errorNumber_ = errorNumber != 0 ? errorNumber : EIO;
    RemoveTemporary();
    return false;
}

void TemplateWriter::RemoveTemporary() {
    if (temporaryPath_.empty())
        return;
    if (file_.is_open())
        file_.close();
    DeleteFileA(temporaryPath_.c_str());
    temporaryPath_.clear();
}
