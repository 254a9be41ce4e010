// KiteLuaMenuCheck's command line, the same for both builds:
//
//   KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] [--language en|es] [--quiet]
//                    [--unplaced] [--watch] [--show] [LAYOUT]
//   KiteLuaMenuCheck --help
//
// --test-reports N, for the tests alone, ends a watch after N reports and prints the preview
// window's menu bar as read back from the window after each rebuild.
#pragma once

#include <string>
#include <vector>

struct CheckOptions {
    enum class MenuSource { MenuFile, ScriptsTemplate };

    MenuSource menuSource = MenuSource::ScriptsTemplate;
    // Without --menu or --scripts: a template saved under this name in the current folder.
    std::string menuPath = "KiteLuaMenuTemplate.txt";
    bool menuPathGiven = false;
    bool spanish = false;
    // Only the findings and notes: neither the menus nor the summary.
    bool quiet = false;
    // The note on the scripts that no line places lists them.
    bool listUnplaced = false;
    std::string layoutPath = "KiteLuaMenuLayout.txt";
    // Check again on each change of the layout or the menu source, until Ctrl+C.
    bool watch = false;
    // Also show the rearranged menu bar in a window of its own, until it is closed.
    bool show = false;
    // 0: no limit.
    unsigned testReports = 0;
    // Print the usage and what each option does, and check nothing.
    bool help = false;
};

extern const char kCheckUsage[];
// The usage, what the checker does and each option, for --help.
extern const char kCheckHelp[];

// Reads the arguments after the program name. False for bad arguments, with a one-line
// description in `error`.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options,
                       std::string& error);
