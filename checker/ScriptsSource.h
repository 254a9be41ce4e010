// Where a check takes its scripts from. --menu and --scripts name the file. Without them the
// checker finds the scripts itself: in a template saved as KiteLuaMenuTemplate.txt beside the
// layout, which the user put there on purpose and so comes first, else in the scripts list that
// the plug-in writes at each start of Finale, KiteLuaMenuScripts.txt in the folder KiteLuaMenu
// of the user's LOCALAPPDATA. A file that is there is the one taken, readable or not, so that
// what is wrong with it is said rather than passed over for the other.
#pragma once

#include "CheckOptions.h"

#include <string>
#include <vector>

struct ScriptsSource {
    enum class Found { Given, BesideLayout, ScriptsList, Nowhere };

    Found found = Found::Nowhere;
    CheckOptions::MenuSource kind = CheckOptions::MenuSource::ScriptsTemplate;
    // As the checker's file functions take it (CheckerPlatform); empty for Nowhere.
    std::string path;
    // As the report names it: the list by the variable that finds it on every computer.
    std::string name;
};

extern const char kTemplateName[];
extern const char kScriptsListName[];

ScriptsSource FindScriptsSource(const CheckOptions& options);
// The scripts list's path, in the checker's form; empty without a LOCALAPPDATA.
std::string ScriptsListPath();
// What a watch watches for the scripts: the file given, or both places where they are found.
std::vector<std::string> ScriptsPaths(const CheckOptions& options);

// The report's first line for scripts found by the checker itself, "Scripts from NAME, which
// Finale wrote on 2025-03-14 at 14:02.", with the file's last-write time in local time; empty
// for a file that the command line gave.
std::string ScriptsSourceLine(const ScriptsSource& source);
// Why there is nothing to check against, and what to do.
std::string NoScriptsMessage(const CheckOptions& options);
