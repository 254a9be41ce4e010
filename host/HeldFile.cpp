/*
 * Opens an existing file read-only and owns its handle. The handle is closed on destruction or
 * before the next open, so one object holds at most one file; INVALID_HANDLE_VALUE marks it as
 * empty.
 */
#include "HeldFile.h"

#include "HostOptions.h"

static_assert(HostOptions::kShareRead == FILE_SHARE_READ &&
                  HostOptions::kShareWrite == FILE_SHARE_WRITE &&
                  HostOptions::kShareDelete == FILE_SHARE_DELETE,
              "the options' sharing is Windows' own");

HeldFile::~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE)
        CloseHandle(handle_);
}

bool HeldFile::Hold(LPCWSTR path, DWORD sharing) {
    if (handle_ != INVALID_HANDLE_VALUE)
        CloseHandle(handle_);
    handle_ = CreateFileW(path, GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle_ != INVALID_HANDLE_VALUE;
}
