// KiteLuaMenuCheck's command line, the same for both builds:
//
//   KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] [--language en|es] [--quiet] [LAYOUT]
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
    bool quiet = false;
    std::string layoutPath = "KiteLuaMenuLayout.txt";
};

extern const char kCheckUsage[];

// Reads the arguments after the program name. False for bad arguments, with a one-line
// description in `error`.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options,
                       std::string& error);
