// KiteLuaMenuCheck's command line, the same for both builds:
//
//   KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] [--propose | --update]
//                    [--language en|es] [--quiet] [--unplaced] [--watch] [--show] [LAYOUT]
//   KiteLuaMenuCheck --help
//
// For the tests alone: --test-reports N ends a watch after N reports and prints the preview
// window's menu bar as read back from the window after each rebuild; --test-local-app-data
// FOLDER is the checker's LOCALAPPDATA, or none when FOLDER is empty, since Wine gives every
// program the one of its prefix.
#pragma once

#include <string>
#include <vector>

struct CheckOptions {
    enum class MenuSource { MenuFile, ScriptsTemplate };

    MenuSource menuSource = MenuSource::ScriptsTemplate;
    // Without --menu or --scripts the scripts are found beside the layout or in the list that
    // the plug-in writes (ScriptsSource).
    std::string menuPath;
    bool menuPathGiven = false;
    // Write a proposed layout beside the layout, then check it.
    bool propose = false;
    // Add the scripts that no line places to the layout, then check it.
    bool update = false;
    bool spanish = false;
    // Only the findings and notes: neither the menus nor the summary.
    bool quiet = false;
    // The note on the scripts that no line places lists them.
    bool listUnplaced = false;
    // Without a layout named, the one the plug-in reads (LayoutChoice).
    std::string layoutPath = "KiteLuaMenuLayout.txt";
    bool layoutGiven = false;
    // Check again on each change of the layout or the menu source, until Ctrl+C.
    bool watch = false;
    // Also show the rearranged menu bar in a window of its own, until it is closed.
    bool show = false;
    // 0: no limit.
    unsigned testReports = 0;
    bool testLocalAppDataGiven = false;
    std::string testLocalAppData;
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
