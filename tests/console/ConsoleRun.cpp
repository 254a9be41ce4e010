// console_run.exe: runs a program in this process's console, as a user runs it in a console
// window, and reports what the console holds afterwards: the program's exit status, the
// console's output code page before and after (the one given is set first, as the user's own),
// and the console's lines as they show, in UTF-8.
//
//   console_run REPORT CODEPAGE PROGRAM [ARGUMENTS...]
//
// It needs a console; under Wine one comes with a terminal (script(1) gives one).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return std::string();
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string utf8(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), &utf8[0], bytes, nullptr,
                        nullptr);
    return utf8;
}

// A command-line word as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t unit : word) {
        if (unit == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(unit == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += unit;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// The console's rows up to the cursor's, without their trailing blanks.
std::vector<std::wstring> ConsoleLines(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    std::vector<std::wstring> lines;
    if (!GetConsoleScreenBufferInfo(console, &info))
        return lines;
    std::vector<wchar_t> row(size_t(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        DWORD read = 0;
        const COORD start = {0, y};
        ReadConsoleOutputCharacterW(console, row.data(), DWORD(row.size()), start, &read);
        std::wstring line(row.data(), read);
        line.erase(line.find_last_not_of(L' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

void Clear(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(console, &info))
        return;
    const COORD origin = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterW(console, L' ', DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), origin,
                                &written);
    SetConsoleCursorPosition(console, origin);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: console_run REPORT CODEPAGE PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) {
        std::fputs("console_run: no console (under Wine, run it in a terminal)\n", stderr);
        return 2;
    }
    if (!SetConsoleOutputCP(UINT(std::wcstoul(argv[2], nullptr, 10)))) {
        std::fputs("console_run: the code page cannot be set\n", stderr);
        return 2;
    }
    Clear(console);
    const UINT before = GetConsoleOutputCP();

    std::wstring command = Quoted(argv[3]);
    for (int index = 4; index < argc; ++index)
        command += L" " + Quoted(argv[index]);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fputs("console_run: the program cannot be started\n", stderr);
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::string report = "exit " + std::to_string(status) + "\ncode page before " +
                         std::to_string(before) + ", after " +
                         std::to_string(GetConsoleOutputCP()) + "\n";
    for (const std::wstring& line : ConsoleLines(console))
        report += Utf8(line) + "\n";
    FILE* const file = _wfopen(argv[1], L"wb");
    if (!file)
        return 2;
    std::fwrite(report.data(), 1, report.size(), file);
    std::fclose(file);
    return 0;
}
