// KiteLuaMenuCheck --update: adds to the layout file every script that no line of it places,
// where UpdateLayout puts it. A check of the layout on the window's menu bar tells which scripts
// no line places and which lines move nothing. The old file is kept beside it as its name with
// ".bak", then the new one takes its place; each is written whole or not at all
// (AllOrNothingFile), byte for byte, so that the layout's encoding and line ends stay. When the
// update is refused, or the copy cannot be written, nothing is changed.
#pragma once

#include "FinPIPlatform.h"

#include <string>

struct UpdateCommandResult {
    enum class Outcome {
        // The new layout was written, the old one kept as the copy.
        Updated,
        // Every script that a line can name is placed: no file was written.
        NothingToAdd,
        // The file was not changed: `error` says why and what to do.
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    // For standard output: what was added where, and the lines that move nothing, which stay.
    std::string report;
    // For standard error when Failed, one line.
    std::string error;
};

// `window`: the check's window, with the menu bar of the scripts; the check rearranges it.
// `layoutPath`: the layout's path as the C runtime's streams open it; `layoutName`: the layout
// as the report names it.
UpdateCommandResult RunUpdateCommand(HWND window, const unsigned short* layoutPath,
                                     const std::string& layoutName);
