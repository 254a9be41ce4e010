#include "LayoutChoice.h"

#include "BesideLayout.h"
#include "CheckerPlatform.h"
#include "FinPIUtil.h"
#include "KiteLuaMenu.h"
#include "ScriptsSource.h"

#include <vector>

const char kLayoutName[] = "KiteLuaMenuLayout.txt";

namespace {

bool IsThere(const std::string& path) {
    return !path.empty() && CheckerPlatform::StampFile(path).found;
}

std::string CheckerForm(const FinPIVarStringUtf16& platformPath) {
    if (!*platformPath.GetText())
        return std::string();
    return CheckerPlatform::ArgumentPath(platformPath.GetText());
}

// The layout that the scripts list names, read at its start or looked for beside the plug-in, in
// the platform's form; empty when there is no list or it names none.
std::string LayoutTheListNames() {
    std::string bytes;
    const std::string list = ScriptsListPath();
    if (list.empty() || !CheckerPlatform::ReadWholeFile(list, bytes))
        return std::string();
    for (const char* const lead :
         {KiteLuaMenu::kListLayoutRead, KiteLuaMenu::kListLayoutLookedFor}) {
        const std::string line = std::string("\n") + lead;
        const size_t start = bytes.find(line);
        if (start == std::string::npos)
            continue;
        const size_t path = start + line.size();
        const size_t end = bytes.find_first_of("\r\n", path);
        return bytes.substr(path, end == std::string::npos ? std::string::npos : end - path);
    }
    return std::string();
}

// A path of the list, UTF-8 as the plug-in writes it, in the checker's form.
std::string FromList(const std::string& platformPath) {
    if (platformPath.empty())
        return std::string();
    return CheckerForm(FinPIVarStringUtf16(platformPath.c_str()));
}

LayoutChoice Chosen(LayoutChoice choice, LayoutChoice::Why why, const std::string& path) {
    choice.why = why;
    choice.path = path;
    return choice;
}

// The places looked in, in the order of the choice, each as the user knows it.
std::vector<std::string> PlacesLookedIn(const LayoutChoice& choice) {
    std::vector<std::string> places;
    if (!choice.userLayout.empty())
        places.push_back("in your own folder (" + FolderOf(choice.userLayout) + ")");
    if (!choice.pluginLayout.empty())
        places.push_back("beside the plug-in (" + FolderOf(choice.pluginLayout) + ")");
    places.push_back("in the current folder");
    return places;
}

// "a", "a or b", "a, b or c".
std::string Either(const std::vector<std::string>& places) {
    std::string text;
    for (size_t index = 0; index < places.size(); ++index) {
        if (index > 0)
            text += index + 1 == places.size() ? " or " : ", ";
        text += places[index];
    }
    return text;
}

// A KiteLuaMenuLayout.txt.txt where the layout was looked for; empty when there is none.
std::string Misnamed(const LayoutChoice& choice) {
    const std::vector<std::string> paths =
        choice.why == LayoutChoice::Why::Named
            ? std::vector<std::string>{choice.path}
            : std::vector<std::string>{choice.userLayout, choice.pluginLayout, kLayoutName};
    for (const std::string& path : paths) {
        if (!path.empty() && IsThere(path + ".txt"))
            return path + ".txt";
    }
    return std::string();
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::string beside = BesideLayout(path, "");
    if (beside.empty())
        return ".";
    if (beside.size() > 1 && (beside.back() == '\\' || beside.back() == '/') &&
        beside[beside.size() - 2] != ':')
        return beside.substr(0, beside.size() - 1);
    return beside;
}

bool FolderTakesNewFiles(const std::string& folder) {
    return FinPIUtil::FolderTakesNewFiles(CheckerPlatform::TextFilePath(folder).GetText());
}

LayoutChoice ChooseLayout(const CheckOptions& options) {
    LayoutChoice choice;
    choice.userFolder = CheckerForm(KiteLuaMenu::UserFolder());
    choice.userLayout = CheckerForm(KiteLuaMenu::UserLayoutPath());
    choice.pluginLayout = FromList(LayoutTheListNames());
    if (choice.pluginLayout == choice.userLayout)
        choice.pluginLayout.clear();
    if (options.layoutGiven)
        return Chosen(choice, LayoutChoice::Why::Named, options.layoutPath);
    if (IsThere(choice.userLayout))
        return Chosen(choice, LayoutChoice::Why::UsersFolder, choice.userLayout);
    if (IsThere(choice.pluginLayout))
        return Chosen(choice, LayoutChoice::Why::BesidePlugin, choice.pluginLayout);
    if (IsThere(kLayoutName))
        return Chosen(choice, LayoutChoice::Why::CurrentFolder, kLayoutName);
    return Chosen(choice, LayoutChoice::Why::Nowhere, kLayoutName);
}

std::string LayoutChoiceLine(const LayoutChoice& choice) {
    switch (choice.why) {
    case LayoutChoice::Why::UsersFolder:
        return "Checked " + choice.path +
               ", the layout in your own folder, which KiteLuaMenu reads first.\n";
    case LayoutChoice::Why::BesidePlugin:
        return "Checked " + choice.path +
               ", the layout beside the plug-in, which KiteLuaMenu reads while your own folder "
               "has none.\n";
    case LayoutChoice::Why::CurrentFolder:
        return "Checked " + choice.path +
               " in the current folder: there is none in your own folder, and the scripts list "
               "names none beside the plug-in.\n";
    default:
        return std::string();
    }
}

std::string MissingLayoutMessage(const LayoutChoice& choice) {
    std::string message = choice.why == LayoutChoice::Why::Named
                              ? choice.path + ": the layout file does not exist"
                              : "no layout to check: there is no KiteLuaMenuLayout.txt " +
                                    Either(PlacesLookedIn(choice));
    const std::string misnamed = Misnamed(choice);
    if (!misnamed.empty())
        return message + ". " + misnamed +
               " is there: Windows hides the extensions it knows, so that it shows as " +
               BesideLayout(misnamed, kLayoutName) + "; rename it to " + kLayoutName;
    if (choice.why != LayoutChoice::Why::Named)
        message += ". Start Finale and answer Yes when KiteLuaMenu offers to write a template of "
                   "your menu, or have KiteLuaMenuCheck --propose write a layout";
    return message;
}
