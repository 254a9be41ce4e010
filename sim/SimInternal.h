// Shared between the parts of the simulation; not for product code, tests or hosts.
#pragma once

#include "SimControl.h"

#include <string>

namespace SimWin {

// Each part of the simulation forgets its state here; SimWin::Reset calls them all.
void ResetMenus();
void ResetWindows();
void ResetTimers();
void ResetDialogs();
void ResetStrings();
void ResetModules();
void ResetFailures();
void ResetLastError();
void ResetCodePages();
void ResetOpenFiles();
void ResetEnvironment();

// The host program (the null handle) or a module that RegisterModule has named.
bool IsModule(HMODULE module);

// The UTF-16 text of a zero-terminated platform text; null is the empty text.
std::u16string Units(LPCWSTR text);
// This machine's path for a file call's Windows path. False, with the last error Windows
// gives, when a name in the path holds a character that Windows refuses in file names: < > " |
// ? * or a control character, or a colon other than the drive's (ERROR_INVALID_NAME); or when
// the full path is `limit` units or longer (ERROR_PATH_NOT_FOUND) and not in the
// extended-length form, "\\?\" and a full path, which has no such limit.
bool FileCallPath(LPCWSTR windowsPath, std::string& hostPath, size_t limit = MAX_PATH);
// The length of the full path that a path names, a relative one from the current folder.
size_t FullLength(const std::u16string& path);
// A file that exists and that no one may write to: its mode has no write permission.
bool IsReadOnlyFile(const std::string& hostPath);
// Whether the folder that holds `hostPath` is one that no one may write to, by its mode: as the
// user under a folder only administrators can write (Program Files), Windows then refuses to
// make, move or delete a name in it (ERROR_ACCESS_DENIED). This process may run as root, whom
// the mode would not stop, so it is read rather than left to the file system.
bool IsInReadOnlyFolder(const std::string& hostPath);

// The files that handles are open on, and how each handle shares its file, so that opens,
// moves and deletions meet Windows' sharing rules. An open that an open handle's sharing
// refuses gives ERROR_SHARING_VIOLATION; a file that is not there conflicts with nothing.
DWORD ShareConflict(const std::string& hostPath, DWORD access, DWORD share);
// Registers an open handle on the existing file; returns its number, from 1.
uintptr_t RegisterOpenFile(const std::string& hostPath, DWORD access, DWORD share);
// Ties a handle registered before its file existed to the file.
void IdentifyOpenFile(uintptr_t number, const std::string& hostPath);
// False when no handle of that number is open.
bool UnregisterOpenFile(uintptr_t number);
// Whether any handle is open on the file.
bool IsFileOpen(const std::string& hostPath);

// Counts a call of the API and tells whether an injected failure is due for it.
bool ShouldFail(Api api);

// The handle table that menus and windows share, as Wine's does: slots go up by 2 from
// 0x10044, and a freed slot is reused last-freed-first with its generation (upper 16 bits)
// one higher.
uintptr_t AllocateHandle();
void FreeHandle(uintptr_t handle);
// Forgets every slot: the next handle is 0x10044 again.
void ResetHandles();

} // namespace SimWin
