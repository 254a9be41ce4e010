// menuhost.exe: a stand-in for Finale on real Win32. It builds the menu bar of a menu file on a
// real window, loads the plug-in from the plug-in folder as Finale loads it, initialises it,
// runs the message loop until the plug-in's deferred start has run (answering its message
// boxes and Save-As dialog as the options say), then prints the menu bar.

#include "DialogAnswers.h"
#include "HeldFile.h"
#include "HostEvents.h"
#include "HostOptions.h"
#include "HostOutput.h"
#include "MenuBar.h"
#include "MenuBarLoad.h"
#include "PluginCalls.h"
#include "PluginEntryPoints.h"
#include "Utf8.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const UINT_PTR kTimeoutTimer = 1;
// Each real dialog takes a few seconds to answer; a start that takes this long has hung.
const UINT kTimeoutMilliseconds = 60000;
const UINT_PTR kShowTimer = 2;
const wchar_t kPluginName[] = L"KiteLuaMenuWin.fxt";

std::wstring Wide(const std::string& utf8) {
    std::u16string text;
    Utf8::ToUtf16(utf8, text);
    return std::wstring(text.begin(), text.end());
}

std::string Narrow(const wchar_t* text) {
    return Utf8::FromUtf16(std::u16string(FinPIChars(text)));
}

// A path of this machine ("/tmp/x") as Wine shows it to programs ("Z:\tmp\x"); any other as
// it is given.
std::wstring WineForm(const std::string& path) {
    if (path.empty() || path[0] != '/')
        return Wide(path);
    std::wstring given = Wide("Z:" + path);
    std::replace(given.begin(), given.end(), L'/', L'\\');
    return given;
}

// A path of this machine, or a Windows path, made full and without a trailing backslash.
std::wstring WindowsPath(const std::string& path) {
    std::wstring given = WineForm(path);
    std::replace(given.begin(), given.end(), L'/', L'\\');
    const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::vector<wchar_t> full(size + 1);
    if (size == 0 || GetFullPathNameW(given.c_str(), size, full.data(), nullptr) >= size)
        return given;
    std::wstring result = full.data();
    if (result.size() > 3 && result.back() == L'\\')
        result.pop_back();
    return result;
}

std::wstring FolderOfHost() {
    std::vector<wchar_t> name(MAX_PATH);
    while (GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())) == name.size())
        name.resize(name.size() * 2);
    std::wstring path = name.data();
    return path.substr(0, path.find_last_of(L'\\'));
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ReadFile(const std::wstring& path, std::string& content) {
    struct Closer {
        void operator()(FILE* file) const { fclose(file); }
    };
    const std::unique_ptr<FILE, Closer> file(_wfopen(path.c_str(), L"rb"));
    if (!file)
        return false;
    char buffer[65536];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    return !ferror(file.get());
}

void UseLanguage(bool spanish) {
    const LANGID language = spanish ? MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)
                                    : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    // Wine picks string tables by the thread locale; Windows by the UI language.
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    SetThreadUILanguage(language);
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimeoutTimer) {
        HostOutput::Fail(1, "the plug-in's deferred start did not finish in time");
        ExitProcess(1);
    }
    // A menu that is open at the time is closed first: its own loop would not end for the
    // quit message on Wine.
    if (message == WM_TIMER && wParam == kShowTimer) {
        KillTimer(window, kShowTimer);
        EndMenu();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateHostWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KiteLuaMenuHost";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    if (!RegisterClassW(&windowClass))
        return nullptr;
    const HWND window =
        CreateWindowW(windowClass.lpszClassName, L"Finale", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

double MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// Until the plug-in's own timer message has been dispatched: its routine is the deferred start.
// Returns how long dispatching that message took, in milliseconds.
double RunUntilStarted(HWND window) {
    SetTimer(window, kTimeoutTimer, kTimeoutMilliseconds, nullptr);
    double milliseconds = 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const bool pluginTimer = message.message == WM_TIMER && message.hwnd == nullptr &&
                                 !DialogAnswers::IsOwnTimer(message);
        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        DispatchMessageW(&message);
        if (pluginTimer) {
            milliseconds = MillisecondsSince(start);
            break;
        }
    }
    KillTimer(window, kTimeoutTimer);
    return milliseconds;
}

// With --show: the rearranged menu bar stays on screen, its menus usable, until the time is up.
void ShowFor(HWND window, unsigned seconds) {
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetTimer(window, kShowTimer, seconds * 1000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The plug-in, loaded into this process, reads its environment: LOCALAPPDATA is the option's
// value, a path of this machine as Wine shows it, or none at all, never the Wine prefix's own.
bool SetLocalAppData(const HostOptions& options) {
    if (!options.localAppData)
        return SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr) != FALSE;
    return SetEnvironmentVariableW(L"LOCALAPPDATA", WineForm(*options.localAppData).c_str()) !=
           FALSE;
}

DialogAnswers::SaveAsScope::Outcome SaveAsOutcome(HostOptions::SaveAs saveAs) {
    switch (saveAs) {
    case HostOptions::SaveAs::ChosenPath:
        return DialogAnswers::SaveAsScope::TypePath;
    case HostOptions::SaveAs::Proposed:
        return DialogAnswers::SaveAsScope::AcceptProposed;
    default:
        return DialogAnswers::SaveAsScope::Cancel;
    }
}

HMENU ReadMenuBar(const HostOptions& options, int& status) {
    std::string content;
    if (!ReadFile(WindowsPath(options.menuFile), content)) {
        status = HostOutput::Fail(2, options.menuFile + ": cannot read the menu file");
        return nullptr;
    }
    return LoadMenuBar(options.menuFile, content, status);
}

bool SameBytes(const std::wstring& first, const std::wstring& second) {
    std::string firstBytes;
    std::string secondBytes;
    return ReadFile(first, firstBytes) && ReadFile(second, secondBytes) &&
           firstBytes == secondBytes;
}

// The plug-in loaded from the plug-in folder, where it looks for its layout file. A copy that
// the host put there for the run is taken away again once the plug-in is unloaded.
class LoadedPlugin {
public:
    LoadedPlugin() = default;
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;
    ~LoadedPlugin() {
        if (module_)
            FreeLibrary(module_);
        if (!placed_.empty())
            DeleteFileW(placed_.c_str());
    }

    HMODULE Module() const { return module_; }
    // `placedByHost`: the file was copied there for this run.
    bool Load(const std::wstring& path, bool placedByHost) {
        if (placedByHost)
            placed_ = path;
        module_ = LoadLibraryW(path.c_str());
        return module_ != nullptr;
    }

private:
    HMODULE module_ = nullptr;
    std::wstring placed_;
};

// A KiteLuaMenuWin.fxt in the plug-in folder that the host did not put there is the user's: it
// is loaded as it is, or, when --plugin names another file, the host stops; it is never
// replaced. Without one, the host's own plug-in (the one beside it, or --plugin FILE) is put
// there for the run.
bool LoadPlugin(const HostOptions& options, const std::wstring& pluginDir, LoadedPlugin& plugin,
                int& status) {
    const std::wstring source = options.pluginFile.empty() ? FolderOfHost() + L"\\" + kPluginName
                                                           : WindowsPath(options.pluginFile);
    const std::wstring placed = pluginDir + L"\\" + kPluginName;
    const bool present = GetFileAttributesW(placed.c_str()) != INVALID_FILE_ATTRIBUTES;
    const bool same = lstrcmpiW(source.c_str(), placed.c_str()) == 0;
    if (present && !same && !SameBytes(source, placed)) {
        if (!options.pluginFile.empty()) {
            status = HostOutput::Fail(2, Narrow(placed.c_str()) + " is there already and is not " +
                                             options.pluginFile +
                                             ": menuhost does not replace a plug-in that it did "
                                             "not put there; remove it, or leave out --plugin to "
                                             "load it");
            return false;
        }
        HostOutput::WriteEvent("menuhost: loads the " + Narrow(kPluginName) +
                               " that is in the plug-in folder already, not its own\n");
    }
    if (!present && !CopyFileW(source.c_str(), placed.c_str(), TRUE)) {
        status = HostOutput::Fail(2, "cannot copy the plug-in " + Narrow(source.c_str()) + " to " +
                                         Narrow(placed.c_str()));
        return false;
    }
    if (!plugin.Load(placed, !present)) {
        status = HostOutput::Fail(1, "cannot load " + Narrow(placed.c_str()));
        return false;
    }
    return true;
}

template <typename Proc> Proc EntryPoint(HMODULE plugin, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(plugin, name)));
}

// Finale's start-up: announce the version, initialise, then run the message loop.
int StartPlugin(const HostOptions& options, HMODULE plugin, HWND window) {
    const auto version = EntryPoint<FinaleExtensionVersionProc>(plugin, "FinaleExtensionVersion");
    const auto init = EntryPoint<FinaleExtensionInitProc>(plugin, "FinaleExtensionInit");
    if (!version || !init)
        return HostOutput::Fail(1,
                                "the plug-in lacks FinaleExtensionVersion or FinaleExtensionInit");
    const std::wstring typed =
        options.saveAs == HostOptions::SaveAs::ChosenPath ? WindowsPath(options.saveAsPath) : L"";
    if (const char* missing =
            PluginCalls::Observe(plugin, window, SaveAsOutcome(options.saveAs), typed))
        return HostOutput::Fail(1, std::string("cannot observe the plug-in's calls of ") + missing);
    if (!DialogAnswers::Install(options.answerYes))
        return HostOutput::Fail(1, "cannot hook the dialogs");

    if (options.callVersion)
        version(options.hostVersion);
    uint32_t flags = 0;
    const uint32_t result = init(window, &flags);
    HostOutput::WriteEvent(HostEvents::InitLine(result, flags));
    const double milliseconds = RunUntilStarted(window);
    if (options.time)
        HostOutput::WriteEvent(HostEvents::TimeLine(milliseconds));
    return 0;
}

int Run(const HostOptions& options) {
    const std::wstring pluginDir = WindowsPath(options.pluginDir);
    if (!IsFolder(pluginDir))
        return HostOutput::Fail(2, "--plugin-dir: no such folder: " + options.pluginDir);

    int status = 0;
    const HMENU bar = ReadMenuBar(options, status);
    if (!bar)
        return status;
    UseLanguage(options.spanish);
    const HWND window = CreateHostWindow();
    if (!window)
        return HostOutput::Fail(1, "cannot create the host window");
    SetMenu(window, bar);
    if (!SetLocalAppData(options))
        return HostOutput::Fail(2, "--local-app-data: cannot set LOCALAPPDATA");
    LoadedPlugin plugin;
    if (!LoadPlugin(options, pluginDir, plugin, status))
        return status;
    HeldFile held;
    if (!options.holdFile.empty() &&
        !held.Hold(WindowsPath(options.holdFile).c_str(), options.holdSharing))
        return HostOutput::Fail(2, "--hold-file: cannot open " + options.holdFile);
    status = StartPlugin(options, plugin.Module(), window);
    if (status != 0)
        return status;
    if (options.showSeconds > 0)
        ShowFor(window, options.showSeconds);
    HostOutput::WriteMenu(PrintMenuBar(GetMenu(window)));
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Narrow(argv[i]));
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(args, options, error))
        return HostOutput::Fail(2, error);
    return Run(options);
}
