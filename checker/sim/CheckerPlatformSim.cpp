// The checker on the simulated Windows: a module of its own carries the string table, and
// paths of this machine are handed to the simulated file calls as Wine shows them, in the
// extended-length form, so that the simulation's limits on paths apply as Windows' do. The
// simulated process gets this process's LOCALAPPDATA, so that the scripts list is looked for where
// this machine says. Watching and file times use this machine's own clock and signals.
#include "CheckerPlatform.h"

#include "FinPIUtil.h"
#include "HostState.h"
#include "SimControl.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace CheckerPlatform {

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void OnStopSignal(int) {
    stopAsked = 1;
}

// Ctrl+C, a closed terminal and a plain kill end the watch between two checks.
void CatchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGHUP, SIGTERM})
        sigaction(signal, &action, nullptr);
}

// Opens as the C runtime's streams open a file for reading: a writer that shares nothing
// keeps it closed.
bool Opens(const std::string& path) {
    return FinPIPlatform::TextInputFile(FinPIWide(TextFilePath(path).GetText()),
                                        std::ios_base::in | std::ios_base::binary)
        .is_open();
}

} // namespace

void Start() {
    SimWin::Reset();
    HostState::moduleHandle = SimWin::RegisterModule(u"C:\\KiteLuaMenu\\KiteLuaMenuCheck.exe");
    if (const char* const localAppData = std::getenv("LOCALAPPDATA"))
        SetLocalAppData(localAppData);
}

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void SetLanguage(bool spanish) {
    SimWin::SetUiLanguage(spanish ? LANG_SPANISH : LANG_ENGLISH);
}

HWND CreateHostWindow() {
    return SimWin::CreateHostWindow();
}

// The window's menu bar goes with it.
void DestroyHostWindow(HWND window) {
    DestroyWindow(window);
}

FinPIVarStringUtf16 TextFilePath(const std::string& argument) {
    const std::filesystem::path path = std::filesystem::absolute(argument).lexically_normal();
    const FinPIVarStringUtf16 windows(SimWin::WindowsPath(path.string()).c_str());
    return FinPIUtil::ExtendedLengthPath(windows.GetText());
}

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    FinPIPlatform::TextInputFile file(FinPIWide(TextFilePath(path).GetText()),
                                      std::ios_base::in | std::ios_base::binary);
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file.is_open() && !file.bad();
}

std::string ArgumentPath(const unsigned short* platformPath) {
    return SimWin::HostPath(FinPIChars(platformPath));
}

bool LocalWriteTime(const std::string& path, LocalTime& time) {
    struct stat status;
    std::tm local;
    if (stat(path.c_str(), &status) != 0 || !localtime_r(&status.st_mtime, &local))
        return false;
    time = LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min};
    return true;
}

void SetLocalAppData(const std::string& folder) {
    if (folder.empty()) {
        SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), nullptr);
        return;
    }
    const std::string windows = folder[0] == '/' ? SimWin::WindowsPath(folder) : folder;
    const FinPIVarStringUtf16 value(windows.c_str());
    SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), FinPIWide(value.GetText()));
}

void Finish() {}

FileStamp StampFile(const std::string& path) {
    FileStamp stamp;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExW(FinPIWide(TextFilePath(path).GetText()),
                                              GetFileExInfoStandard, &data))
        return stamp;
    stamp.found = true;
    stamp.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.writeTime = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                      data.ftLastWriteTime.dwLowDateTime;
    stamp.opens = Opens(path);
    return stamp;
}

// A signal cuts the pause short.
void RunTicks(unsigned milliseconds, const std::function<bool()>& tick) {
    CatchStopSignals();
    while (!stopAsked) {
        const timespec pause = {static_cast<time_t>(milliseconds / 1000),
                                static_cast<long>(milliseconds % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
        if (stopAsked || !tick())
            return;
    }
}

void ClearConsole() {
    if (!isatty(STDOUT_FILENO))
        return;
    std::fputs("\x1b[H\x1b[2J\x1b[3J", stdout);
    std::fflush(stdout);
}

} // namespace CheckerPlatform
