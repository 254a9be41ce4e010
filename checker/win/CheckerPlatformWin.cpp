// The checker on real Win32: the string table is linked into the program, the window is a
// message-only one, and a console window that opened for the program alone stays until a key.
// Every file is opened by the extended-length form of its path, so that a path of any length
// reaches it.
//
// A console is written as UTF-16 (WriteConsoleW), files and pipes get UTF-8 bytes. Setting the
// console's output code page to UTF-8 instead would change it for every program run later in the
// same console window, unless it were set back on every way out, closing the window and being
// ended from outside included; writing UTF-16 changes nothing and shows every character.
//
// Watching polls each file's size and last-write time (GetFileAttributesExW) from a timer of
// the message loop. Change notifications (FindFirstChangeNotification) would tell of every file
// of the folder and still need the same check of the file itself, and an editor that saves by
// renaming can leave a notification on the old file; polling two files is cheap, behaves the
// same under Wine, and the loop that waits for the timer is also the preview window's.
#include "CheckerPlatform.h"

#include "FinPIUtil.h"
#include "HostState.h"

#include <atomic>
#include <conio.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <vector>

namespace CheckerPlatform {

namespace {

// A path from the command line, in UTF-8 as Arguments gives it, in the extended-length form by
// which Windows' file calls reach it however long it is.
std::wstring WidePath(const std::string& path) {
    return FinPIWide(TextFilePath(path).GetText());
}

// Opens as the C runtime's streams open a file for reading: a writer that shares nothing
// keeps it closed.
bool Opens(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

uint64_t Combine(DWORD high, DWORD low) {
    return (static_cast<uint64_t>(high) << 32) | low;
}

// WriteConsoleW takes this many units at a time; older consoles refuse much larger writes.
const size_t kConsoleChunkUnits = 8192;

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// In pieces that never part the two units of a surrogate pair.
void WriteConsoleText(HANDLE console, const std::string& text) {
    const FinPIVarStringUtf16 units(text.c_str());
    const unsigned short* next = units.GetText();
    size_t left = 0;
    while (next[left] != 0)
        ++left;
    while (left > 0) {
        size_t count = left < kConsoleChunkUnits ? left : kConsoleChunkUnits;
        if (count < left && next[count - 1] >= 0xD800 && next[count - 1] <= 0xDBFF)
            --count;
        DWORD written = 0;
        if (!WriteConsoleW(console, FinPIWide(next), DWORD(count), &written, nullptr) ||
            written == 0)
            return;
        next += written;
        left -= written;
    }
}

// Set from the thread on which the console handler runs.
std::atomic<bool> stopAsked(false);
DWORD loopThread = 0;
HANDLE loopEnded = nullptr;

// Closing the console window ends the process once the handler returns, so the handler waits
// (within the time Windows allows) for the loop to end between two checks.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    stopAsked = true;
    PostThreadMessageW(loopThread, WM_NULL, 0, 0);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(loopEnded, 3000);
    return TRUE;
}

} // namespace

void Start() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    HostState::moduleHandle = GetModuleHandleW(nullptr);
}

void Write(std::FILE* stream, const std::string& text) {
    std::fflush(stream);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (IsConsole(handle)) {
        WriteConsoleText(handle, text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// The thread locale picks the string table's language on Wine, the thread's user-interface
// language on Windows.
void SetLanguage(bool spanish) {
    const LANGID language = spanish ? MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)
                                    : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    SetThreadUILanguage(language);
}

// A message-only window: it carries a menu bar as Finale's window does, and needs no display,
// which Wine without one refuses every other window (the preview window alone shows anything).
HWND CreateHostWindow() {
    return CreateWindowW(FinPIWide(u"STATIC"), FinPIWide(u"Finale"), WS_OVERLAPPEDWINDOW, 0, 0, 640,
                         480, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The window's menu bar goes with it.
void DestroyHostWindow(HWND window) {
    DestroyWindow(window);
}

FinPIVarStringUtf16 TextFilePath(const std::string& argument) {
    return FinPIUtil::ExtendedLengthPath(FinPIVarStringUtf16(argument.c_str()).GetText());
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    FILE* const file = _wfopen(WidePath(path).c_str(), L"rb");
    if (!file)
        return false;
    char block[4096];
    size_t bytes;
    while ((bytes = std::fread(block, 1, sizeof block, file)) > 0)
        content.append(block, bytes);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// The C runtime's narrow arguments are in the ANSI code page, which may lack a name's letters.
std::vector<std::string> Arguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(bytes > 0 ? static_cast<size_t>(bytes) : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, &argument[0], bytes, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(argument);
    }
    LocalFree(wide);
    return arguments;
}

std::string ArgumentPath(const unsigned short* platformPath) {
    return FinPIVarStringUtf16(platformPath).ToUtf8().GetText();
}

// FileTimeToLocalFileTime would apply today's offset from UTC, an hour off for a file of the
// other half of the year; SystemTimeToTzSpecificLocalTime applies the one of the file's day.
bool LocalWriteTime(const std::string& path, LocalTime& time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    SYSTEMTIME utc;
    SYSTEMTIME local;
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data) ||
        !FileTimeToSystemTime(&data.ftLastWriteTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return false;
    time = LocalTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute};
    return true;
}

void SetLocalAppData(const std::string& folder) {
    SetEnvironmentVariableW(
        L"LOCALAPPDATA",
        folder.empty() ? nullptr : FinPIWide(FinPIVarStringUtf16(folder.c_str()).GetText()));
}

// A console of its own lists this process alone.
void Finish() {
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1)
        return;
    Write(stdout, "\nPress any key to close this window.\n");
    _getch();
}

FileStamp StampFile(const std::string& path) {
    const std::wstring wide = WidePath(path);
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (wide.empty() || !GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
        return stamp;
    stamp.found = true;
    stamp.size = Combine(data.nFileSizeHigh, data.nFileSizeLow);
    stamp.writeTime =
        Combine(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    stamp.opens = Opens(wide);
    return stamp;
}

// A thread timer: while a menu of the preview is open, its own loop takes the timer messages,
// so no check rebuilds the menus under the user's pointer.
void RunTicks(unsigned milliseconds, const std::function<bool()>& tick) {
    loopThread = GetCurrentThreadId();
    loopEnded = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    const UINT_PTR timer = SetTimer(nullptr, 0, milliseconds, nullptr);
    MSG message;
    while (!stopAsked && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == timer) {
            if (stopAsked || !tick())
                break;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    SetEvent(loopEnded);
}

void ClearConsole() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info))
        return;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD origin = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterW(out, L' ', cells, origin, &written);
    FillConsoleOutputAttribute(out, info.wAttributes, cells, origin, &written);
    SetConsoleCursorPosition(out, origin);
}

} // namespace CheckerPlatform
