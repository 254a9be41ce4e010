// With --hold-file: a file that the host keeps open for reading, as another program can, sharing
// what --hold-sharing says, until the host ends.
#pragma once

#include "FinPIPlatform.h"

class HeldFile {
public:
    HeldFile() : handle_(INVALID_HANDLE_VALUE) {}
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Opens the file at the Windows path `path`, sharing `sharing` (HostOptions' kShare bits);
    // false when it cannot be opened.
    bool Hold(LPCWSTR path, DWORD sharing);

private:
    HANDLE handle_;
};
