// KiteLuaMenuCheck --update: adds to the layout file every script that no line of it places,
// where UpdateLayout puts it. A check of the layout on the scripts' menu bar tells which scripts
// no line places, and how the interpreter reads the layout's levels. The new layout is checked in
// the same way before anything is written: each added line must take its script, each of the
// file's lines the script it took (or the one whose whole text it spells), and the check must
// find nothing that it did not find before. Only then is the old file kept beside it as its name
// with ".bak" and the new one put in its place, each written whole or not at all
// (AllOrNothingFile), byte for byte, so that the layout's encoding and line ends stay. When the
// update is refused, or a file cannot be written, the layout and its copy stay as they were.
#pragma once

#include "FinPIPlatform.h"

#include <functional>
#include <string>

extern const char kBackupSuffix[];

// A window that carries a fresh menu bar of the scripts, as it was read, for one run of a
// layout; `destroy` takes it down with its bar. `make` gives null when no window can be made.
struct ScriptsBar {
    std::function<HWND()> make;
    std::function<void(HWND)> destroy;
};

struct UpdateCommandResult {
    enum class Outcome {
        // The new layout was written, the old one kept as the copy.
        Updated,
        // Every script that a line can name is placed: no file was written.
        NothingToAdd,
        // The files were not changed: `error` says why and what to do.
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    // For standard output: what was added where, and what stays as it is.
    std::string report;
    // For standard error when Failed: lines of under 100 characters, each ending in LF but the
    // last.
    std::string error;
};

// `layoutPath`: the layout's path as the C runtime's streams open it; `layoutName`: the layout
// as the report names it; `userFolder`: the user's folder of KiteLuaMenu, whose layout the
// plug-in reads first, for a layout elsewhere in a folder that cannot be written (empty for one
// in that folder).
UpdateCommandResult RunUpdateCommand(const ScriptsBar& bar, const unsigned short* layoutPath,
                                     const std::string& layoutName,
                                     const std::string& userFolder = std::string());
