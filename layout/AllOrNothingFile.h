// An output file that is written whole or not at all, in text mode or byte for byte: it takes the
// place of its target only once it is complete. The lines go to a new temporary file in the
// target's folder; Commit closes it and moves it over the target when every write and the close
// succeeded. Until then the target stays as it was, and on any failure the temporary file is
// removed at once. A read-only target is never replaced. Paths are UTF-16 from end to end, and
// every file call takes them in the form that reaches past MAX_PATH, so that any path a Save-As
// dialog returns can be written. The first failure is kept as the C runtime's error number, and
// whether it was another program holding the file, for the message that names the target.
#pragma once

#include "FinPIPlatform.h"

#include <string>

class AllOrNothingFile {
public:
    // How the written text reaches the file: each LF as CR LF, as text mode writes it, or every
    // byte as it is, for a file whose line ends and encoding are to stay as its text has them.
    enum class Mode { Text, Binary };

    explicit AllOrNothingFile(const unsigned short* targetPath, Mode mode = Mode::Text);
    ~AllOrNothingFile();
    AllOrNothingFile(const AllOrNothingFile&) = delete;
    AllOrNothingFile& operator=(const AllOrNothingFile&) = delete;

    // Creates the temporary file and opens it for writing; false when it cannot be made.
    bool Open();
    // Writes the text as the mode says; nothing once a step has failed.
    void Write(const std::string& text);
    // Closes the temporary file and asks whether the target may be replaced: it is not
    // read-only. False when a step failed or it may not.
    bool Ready();
    // Replaces the target with the temporary file, once Ready; false when any step failed.
    bool Commit();

    int ErrorNumber() const { return errorNumber_; }
    // The failure was another program's hold on the file (the error number is then EACCES).
    bool FileInUse() const { return fileInUse_; }
    // The target is read-only (the error number is then EACCES).
    bool ReadOnly() const { return readOnly_; }
    // The target's folder takes no new file, as in a folder that only administrators may write
    // to (the error number is then EACCES).
    bool FolderRefused() const { return folderRefused_; }

private:
    bool CreateTemporary();
    bool Fail(int errorNumber, DWORD win32Error);
    void RemoveTemporary();

    std::u16string targetPath_;
    const Mode mode_;
    std::u16string temporaryPath_;
    FinPIPlatform::TextOutputFile file_;
    int errorNumber_;
    bool fileInUse_;
    bool readOnly_;
    bool folderRefused_;
    bool ready_;
};
