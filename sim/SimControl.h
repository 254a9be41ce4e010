// How tests and the native host steer the simulated Windows: reset it, make windows with menu
// bars, fire timers, answer message boxes and the Save-As dialog, pick the user-interface
// language and the ANSI code page, name a module, and make chosen platform calls fail. Another
// program holding a file is a handle from CreateFileW whose sharing mode denies the access.
#pragma once

#include "windows.h"

#include <functional>
#include <string>

namespace SimWin {

// Forgets every menu, window, timer, module, handler, injected failure and environment variable;
// language English.
void Reset();

// A top-level window of the host, without a menu bar until SetMenu gives it one.
HWND CreateHostWindow();
// DrawMenuBar calls made for the window so far.
int RedrawCount(HWND window);
void SetDrawMenuBarHandler(std::function<void(HWND)> handler);

// Calls every timer that is due once, in the order in which they were set; no real waiting.
// Returns the number of timer routines called.
int PumpTimers();
int ActiveTimerCount();

// A message box as the plug-in showed it, and the answer it gets.
struct MessageBoxCall {
    HWND owner;
    std::u16string text;
    std::u16string caption;
    UINT type;
};
// Without a handler an OK box answers IDOK and a Yes/No box IDNO.
void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler);

// The Save-As dialog: the handler sees the record as passed; it returns false for Cancel, or
// true after writing the chosen path into record.lpstrFile. A path of more than nMaxFile - 1
// units (up to 32767 fit) is refused as the real dialog refuses it: the call fails and the
// caller's buffer stays untouched. Without a handler the dialog is cancelled.
void SetSaveAsHandler(std::function<BOOL(OPENFILENAMEW& record)> handler);

// The language whose string table LoadStringW reads: LANG_ENGLISH or LANG_SPANISH.
void SetUiLanguage(LANGID primaryLanguage);

// Registers a loaded module with its Windows file name and returns its handle.
HMODULE RegisterModule(const std::u16string& windowsFileName);

// Windows path to this machine's path (UTF-8), by Wine's convention: "Z:\a\b" is "/a/b".
// Empty for a path on another drive.
std::string HostPath(const std::u16string& windowsPath);
// This machine's absolute path to the Windows path that Wine would show: "/a/b" is "Z:\a\b",
// in UTF-8.
std::string WindowsPath(const std::string& hostPath);

// The system's ANSI code page, the one CP_ACP stands for: 1252 (Windows-1252, the default) or
// CP_UTF8, as Windows' "Beta: Use Unicode UTF-8 for worldwide language support" sets it. Then
// the conversions take CP_ACP with the rules of UTF-8: WC_NO_BEST_FIT_CHARS, for one, fails
// with ERROR_INVALID_FLAGS.
void SetAnsiCodePage(UINT codePage);

// Platform calls whose failure can be injected.
enum class Api {
    CreatePopupMenu,
    AppendMenuW,
    InsertMenuW,
    DeleteMenu,
    GetMenuItemInfoW,
    SetTimer,
    FileOpen,
    FileWrite,
    CreateDirectoryW,
    Count
};
// The call made `afterCalls` calls from now fails (0: the next one), and so do the `count` - 1
// calls that follow it; -1 clears the injection.
void FailCall(Api api, int afterCalls, int count = 1);
// Calls of the API made since the last Reset.
int CallCount(Api api);

} // namespace SimWin
