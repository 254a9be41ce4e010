// menuhost's command line, the same for both builds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    enum class SaveAs { Cancel, ChosenPath, Proposed };
    // What a held file shares, with the values of Windows' FILE_SHARE_ flags.
    enum HoldSharing : uint32_t { kShareRead = 1, kShareWrite = 2, kShareDelete = 4 };

    std::string menuFile;
    std::string pluginDir;
    // menuhost.exe only: the DLL to load instead of the one beside the host.
    std::string pluginFile;
    uint32_t hostVersion = 0x1B000000;
    bool callVersion = true;
    bool spanish = false;
    bool answerYes = false;
    SaveAs saveAs = SaveAs::Cancel;
    std::string saveAsPath;
    // --hold-file PATH: the host holds the file open for reading while the plug-in runs, as
    // another program that has the file open can, sharing what --hold-sharing says:
    // "none", or some of read, write and delete, joined by commas (default: read).
    std::string holdFile;
    uint32_t holdSharing = kShareRead;
    // --local-app-data VALUE: the user's local application data folder, LOCALAPPDATA, as the
    // plug-in sees it: a path of this machine ("/tmp/x") as Wine shows it ("Z:\tmp\x"), any
    // other value as it stands. Without it the plug-in sees no LOCALAPPDATA, on both builds.
    std::optional<std::string> localAppData;
    // --time: report on standard error how long the plug-in's deferred start took.
    bool time = false;
    // --show SECONDS, menuhost.exe only: the window stays on screen with its menu bar for so
    // long after the start, for a screenshot. The simulation has no screen to show it on.
    unsigned showSeconds = 0;
};

// Reads the arguments after the program name. False for bad arguments, with a one-line
// description in `error`. Whether the paths exist is left to the caller.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error);
