#include "ScriptsSource.h"

#include "BesideLayout.h"
#include "CheckerPlatform.h"
#include "KiteLuaMenu.h"

#include <cstdio>

const char kTemplateName[] = "KiteLuaMenuTemplate.txt";
const char kScriptsListName[] = "%LOCALAPPDATA%\\KiteLuaMenu\\KiteLuaMenuScripts.txt";

namespace {

// The list's path can be empty, so that is tested before the file system is asked.
bool IsThere(const std::string& path) {
    return !path.empty() && CheckerPlatform::StampFile(path).found;
}

// Leaves the kind at its default, ScriptsTemplate, which is what both files found by the checker
// itself are taken as.
ScriptsSource Found(ScriptsSource::Found found, const std::string& path, const std::string& name) {
    ScriptsSource source;
    source.found = found;
    source.path = path;
    source.name = name;
    return source;
}

// Pads dates and times: 7 becomes "07".
std::string TwoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

} // namespace

std::string ScriptsListPath() {
    return CheckerPlatform::ArgumentPath(KiteLuaMenu::ScriptsListPath().GetText());
}

ScriptsSource FindScriptsSource(const CheckOptions& options) {
    // Taken without looking whether the file exists, so a mistyped path does not quietly fall
    // through to another list. Only here can the kind differ from the default, as the option says
    // which sort of file was named.
    if (options.menuPathGiven) {
        ScriptsSource source =
            Found(ScriptsSource::Found::Given, options.menuPath, options.menuPath);
        source.kind = options.menuSource;
        return source;
    }
    const std::string beside = BesideLayout(options.layoutPath, kTemplateName);
    if (IsThere(beside))
        return Found(ScriptsSource::Found::BesideLayout, beside, beside);
    // The path is used to open the file, while the report gets the short name with the variable in
    // it, which is the same for each user.
    const std::string list = ScriptsListPath();
    if (IsThere(list))
        return Found(ScriptsSource::Found::ScriptsList, list, kScriptsListName);
    // Found stays Nowhere and the path empty, by which a caller can tell that there is nothing to
    // read.
    return ScriptsSource();
}

std::vector<std::string> ScriptsPaths(const CheckOptions& options) {
    if (options.menuPathGiven)
        return {options.menuPath};
    // Both places are listed whether or not a file is there yet, so that one which appears later
    // is noticed. The list is left out only when it has no path.
    std::vector<std::string> paths = {BesideLayout(options.layoutPath, kTemplateName)};
    const std::string list = ScriptsListPath();
    if (!list.empty())
        paths.push_back(list);
    return paths;
}

std::string ScriptsSourceLine(const ScriptsSource& source) {
    CheckerPlatform::LocalTime time;
    // No line for a file the user named, for no file at all, or when the write time cannot be
    // read. The time is filled in by the last test, so it is used only after that has succeeded.
    if (source.found == ScriptsSource::Found::Given || source.path.empty() ||
        !CheckerPlatform::LocalWriteTime(source.path, time))
        return std::string();
    return "Scripts from " + source.name + ", which Finale wrote on " + std::to_string(time.year) +
           "-" + TwoDigits(time.month) + "-" + TwoDigits(time.day) + " at " + TwoDigits(time.hour) +
           ":" + TwoDigits(time.minute) + ".\n";
}

// What each command wants the scripts for, in its own words.
const char* Purpose(const CheckOptions& options) {
    if (options.propose)
        return "to propose a layout for";
    if (options.update)
        return "to find those that the layout does not place yet";
    return "to check the layout against";
}

// The list by its real folder, which the user can find; by the variable where there is none.
std::string NoScriptsMessage(const CheckOptions& options) {
    const std::string beside = BesideLayout(options.layoutPath, kTemplateName);
    const std::string list = ScriptsListPath();
    return std::string("no list of your scripts ") + Purpose(options) + ": neither " + beside +
           " (a template saved beside the layout) nor " +
           (list.empty() ? std::string(kScriptsListName) : list) +
           " (the list that KiteLuaMenu writes at each start of Finale) is there. Start Finale "
           "once with KiteLuaMenuWin.fxt in its plug-in folder, which writes the list, or save "
           "the template that KiteLuaMenu offers to write as " +
           beside + "; or give --menu MENUFILE or --scripts TEMPLATE";
}
