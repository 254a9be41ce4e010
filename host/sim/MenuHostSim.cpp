// menuhost on the simulated Windows: the same run as menuhost.exe on real Win32, with the
// plug-in linked in and called only through its entry points. The simulation stands in for
// the user: its message-box and Save-As handlers answer as the options say, and its timers
// are pumped until the plug-in's deferred start has run.

#include "HeldFile.h"
#include "HostEvents.h"
#include "HostOptions.h"
#include "HostOutput.h"
#include "MenuBar.h"
#include "MenuBarLoad.h"
#include "PluginEntryPoints.h"
#include "SimControl.h"
#include "Utf8.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The deferred start needs one round; the bound only stops a plug-in whose timer never ends.
const int kMaxTimerRounds = 1000;

// Only the colon in second place counts, so "C:\menus" and "C:" pass, and a path that starts with
// "/" passes only if its second character is a colon.
bool IsWindowsPath(const std::string& path) {
    return path.size() >= 2 && path[1] == ':';
}

// The result of the conversion is not checked: malformed UTF-8 yields the text up to the first bad
// sequence.
std::u16string Utf16(const std::string& text) {
    std::u16string result;
    Utf8::ToUtf16(text, result);
    return result;
}

// A path given either way, as this machine's path and as the Windows path Wine would show.
struct HostFile {
    explicit HostFile(std::string path) {
        // Trailing separators of both kinds go before the conversion, so "C:\menus\" and
        // "C:\menus" give the same two forms. The size check keeps the root "/" from becoming
        // empty.
        while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
            path.pop_back();
        // Whichever form was given is kept as it is, and only the other one is asked of the
        // simulation.
        host = IsWindowsPath(path) ? SimWin::HostPath(Utf16(path)) : path;
        windows = IsWindowsPath(path) ? path : SimWin::WindowsPath(path);
    }
    std::string host;
    std::string windows;
};

// A null pointer reads as empty text, so optional fields of the dialog record can be passed
// without a check.
std::u16string Text(LPCWSTR text) {
    return text ? std::u16string(FinPIChars(text)) : std::u16string();
}

bool IsFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Binary mode hands the bytes over unchanged, line endings included. If the file cannot be opened,
// content is left alone.
bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// As the real dialog does, a chosen name without an extension gets the default one.
void AddDefaultExtension(std::u16string& path, LPCWSTR defaultExtension) {
    // A dot counts as an extension only after the last backslash: "C:\v1.2\layout" still gets the
    // default one, "C:\v1.2\layout.txt" does not. With no backslash, any dot counts.
    const size_t name = path.find_last_of(u'\\');
    const size_t dot = path.find_last_of(u'.');
    const bool hasExtension =
        dot != std::u16string::npos && (name == std::u16string::npos || dot > name);
    if (hasExtension || !defaultExtension || !*defaultExtension)
        return;
    path += u'.';
    path += Text(defaultExtension);
}

// Installs the three handlers before the plug-in starts. They run long after this function has
// returned, so they capture copies of the answers and the window handle, never a reference to a
// local.
void AnswerDialogs(const HostOptions& options, HWND window) {
    const bool answerYes = options.answerYes;
    SimWin::SetMessageBoxHandler([answerYes](const SimWin::MessageBoxCall& call) {
        HostOutput::WriteEvent(HostEvents::MessageBoxLine(
            call.type, FinPIWide(call.caption.c_str()), FinPIWide(call.text.c_str())));
        // A box without Yes and No is answered OK whatever the options say; answerYes matters only
        // for the others.
        if (!HostEvents::IsYesNoBox(call.type))
            return IDOK;
        return answerYes ? IDYES : IDNO;
    });

    const HostOptions::SaveAs saveAs = options.saveAs;
    // The path is converted once, here. It stays empty for the other two outcomes, which do not
    // use it.
    const std::u16string typed = saveAs == HostOptions::SaveAs::ChosenPath
                                     ? Utf16(HostFile(options.saveAsPath).windows)
                                     : std::u16string();
    SimWin::SetSaveAsHandler([saveAs, typed](OPENFILENAMEW& record) -> BOOL {
        // The event is written before the answer is worked out, so it shows the record as the
        // plug-in filled it in, even when the dialog is then cancelled.
        HostOutput::WriteEvent(HostEvents::SaveAsLine(record));
        if (saveAs == HostOptions::SaveAs::Cancel)
            return FALSE;
        // The proposed path is joined from the record: folder "C:\Docs" and file name "layout"
        // give "C:\Docs\layout", to which the default extension is then added.
        std::u16string chosen = saveAs == HostOptions::SaveAs::ChosenPath
                                    ? typed
                                    : Text(record.lpstrInitialDir) + u"\\" + Text(record.lpstrFile);
        AddDefaultExtension(chosen, record.lpstrDefExt);
        // nMaxFile counts the terminating zero too: a buffer of 260 takes at most 259 characters.
        // A longer name is reported to the plug-in like a cancelled dialog, and its buffer is not
        // touched.
        if (chosen.size() >= record.nMaxFile)
            return FALSE;
        std::copy(chosen.begin(), chosen.end(), record.lpstrFile);
        record.lpstrFile[chosen.size()] = 0;
        return TRUE;
    });

    // Redraws of other windows are not reported.
    SimWin::SetDrawMenuBarHandler([window](HWND drawn) {
        if (drawn == window)
            HostOutput::WriteEvent(HostEvents::RedrawLine());
    });
}

// A null return means that the run ends with the exit code in status. The message names the file
// as the user gave it, not its converted form.
HMENU ReadMenuBar(const HostOptions& options, int& status) {
    std::string content;
    if (!ReadFile(HostFile(options.menuFile).host, content)) {
        status = HostOutput::Fail(2, options.menuFile + ": cannot read the menu file");
        return nullptr;
    }
    return LoadMenuBar(options.menuFile, content, status);
}

// The plug-in's LOCALAPPDATA, which the simulated process otherwise does not have.
void SetLocalAppData(const HostOptions& options) {
    // An option that was not given leaves the variable unset, which differs from giving an empty
    // value.
    if (!options.localAppData)
        return;
    const std::string& value = *options.localAppData;
    // Only a value that starts with "/" is converted; anything else, even a relative path, reaches
    // the plug-in as it was given.
    const std::u16string windows =
        Utf16(value.compare(0, 1, "/") == 0 ? SimWin::WindowsPath(value) : value);
    SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), FinPIWide(windows.c_str()));
}

// Finale's start-up: load, announce the version, initialise, then run the message loop.
void StartPlugin(const HostOptions& options, const HostFile& pluginDir, HWND window) {
    // The plug-in is linked in, so no loader runs its DllMain. The module is registered under a
    // path in the plug-in folder and the attach call is made by hand, before any other entry
    // point.
    const HMODULE module =
        SimWin::RegisterModule(Utf16(pluginDir.windows + "\\KiteLuaMenuWin.fxt"));
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    if (options.callVersion)
        FinaleExtensionVersion(options.hostVersion);
    // Starts at zero so that the event line prints a defined value even if the plug-in does not
    // write its flags.
    uint32_t flags = 0;
    const uint32_t result = FinaleExtensionInit(window, &flags);
    HostOutput::WriteEvent(HostEvents::InitLine(result, flags));
    // The clock starts after the initialisation, so the time printed covers the timer rounds
    // alone.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    for (int round = 0; round < kMaxTimerRounds && SimWin::ActiveTimerCount() > 0; ++round)
        SimWin::PumpTimers();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (options.time)
        HostOutput::WriteEvent(HostEvents::TimeLine(elapsed.count()));
}

// Returns the process's exit code: 2 for options or files that cannot be used, 1 for a deferred
// start that does not end, 0 once the menu has been printed.
int Run(const HostOptions& options) {
    if (!options.pluginFile.empty())
        return HostOutput::Fail(2, "--plugin is for menuhost.exe only");
    const HostFile pluginDir(options.pluginDir);
    if (!IsFolder(pluginDir.host))
        return HostOutput::Fail(2, "--plugin-dir: no such folder: " + options.pluginDir);

    // The reset comes before the language, the window, the menu bar and the handlers are set up,
    // so that it cannot undo them.
    SimWin::Reset();
    SimWin::SetUiLanguage(options.spanish ? LANG_SPANISH : LANG_ENGLISH);
    int status = 0;
    const HMENU bar = ReadMenuBar(options, status);
    if (!bar)
        return status;
    const HWND window = SimWin::CreateHostWindow();
    SetMenu(window, bar);
    AnswerDialogs(options, window);
    SetLocalAppData(options);
    // Declared here so that it lives until Run returns, and with it through the plug-in's whole
    // start.
    HeldFile held;
    if (!options.holdFile.empty() &&
        !held.Hold(FinPIWide(Utf16(HostFile(options.holdFile).windows).c_str()),
                   options.holdSharing))
        return HostOutput::Fail(2, "--hold-file: cannot open " + options.holdFile);

    StartPlugin(options, pluginDir, window);
    // Timers still active here mean that StartPlugin used up its rounds; the menu is then not
    // printed, as it may be half rearranged.
    if (SimWin::ActiveTimerCount() > 0)
        return HostOutput::Fail(1, "the plug-in's deferred start did not finish in time");
    // The menu is asked of the window again instead of using bar, so the output shows whatever
    // menu bar the window has after the start.
    HostOutput::WriteMenu(PrintMenuBar(GetMenu(window)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(args, options, error))
        return HostOutput::Fail(2, error);
    return Run(options);
}
