#include "StaleScripts.h"

#include "CheckerPlatform.h"
#include "KiteLuaMenuVersion.h"
#include "LayoutText.h"
#include "ScriptsTemplate.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

// The version that a template's first line ends with ("// Kite Lua Menu Organizer 1.07", in
// either language); empty when the line does not end with one.
std::string WrittenByVersion(const std::string& lines) {
    // Without a line feed, find gives npos and substr takes the whole text as the first line.
    const std::string first = lines.substr(0, lines.find('\n'));
    const std::string::size_type space = first.rfind(' ');
    if (first.compare(0, 3, "// ") != 0 || space == std::string::npos)
        return std::string();
    const std::string version = first.substr(space + 1);
    // "// Kite Lua Menu Organizer 1.07" leaves "1.07" here. A line that ends with a space leaves
    // nothing and one that ends with a word leaves letters; both count as no version.
    if (version.empty() || version.find_first_not_of("0123456789.") != std::string::npos)
        return std::string();
    return version;
}

void NoteOtherVersion(const ScriptsSource& source, const std::string& lines, CheckReport& report) {
    const std::string version = WrittenByVersion(lines);
    // An unknown version is passed over like an equal one, so only a version that was read and
    // differs is told of.
    if (version.empty() || version == KITELUAMENU_VERSION_TEXT)
        return;
    report.AddNote(source.name, 0,
                   "written by KiteLuaMenu " + version + ", while this checker is " +
                       KITELUAMENU_VERSION_TEXT +
                       ": Finale has not started with the plug-in of this version since; start "
                       "it once to have the list written anew");
}

// The scripts that a bar read from a template holds, sorted: its items inside the Lua menu.
std::vector<std::u16string> Scripts(const std::vector<MenuFileLine>& items) {
    std::vector<std::u16string> scripts;
    for (const MenuFileLine& item : items) {
        // ReadScriptsTemplate puts the commands of the Finale-like menus at depth 1 and those of
        // the Lua menu at depth 2, so the depth alone keeps the former out.
        if (item.kind == MenuFileLine::Command && item.depth >= 2)
            scripts.push_back(item.text);
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// Both vectors must be sorted, as Scripts returns them, because set_difference walks them side by
// side. Equal texts are counted: one held twice in `from` and once in `in` is lacking once.
size_t Lacking(const std::vector<std::u16string>& from, const std::vector<std::u16string>& in) {
    std::vector<std::u16string> lacking;
    std::set_difference(from.begin(), from.end(), in.begin(), in.end(),
                        std::back_inserter(lacking));
    return lacking.size();
}

bool ReadListScripts(const std::string& path, std::vector<std::u16string>& scripts) {
    LayoutText text;
    if (!ReadLayoutText(CheckerPlatform::TextFilePath(path).GetText(), text))
        return false;
    std::istringstream lines(text.lines);
    std::vector<MenuFileLine> items;
    int line = 0;
    std::string error;
    if (!ReadScriptsTemplate(lines, items, line, error))
        return false;
    scripts = Scripts(items);
    return true;
}

void NoteNewerList(const ScriptsSource& source, const std::vector<MenuFileLine>& items,
                   CheckReport& report) {
    const std::string list = ScriptsListPath();
    const FileStamp listStamp = CheckerPlatform::StampFile(list);
    // The list must be strictly newer: with equal times nothing shows that it came after the
    // template.
    if (list.empty() || !listStamp.found ||
        listStamp.writeTime <= CheckerPlatform::StampFile(source.path).writeTime)
        return;
    std::vector<std::u16string> listed;
    if (!ReadListScripts(list, listed))
        return;
    const std::vector<std::u16string> templated = Scripts(items);
    // With A, B and D in the list and A, B and C in the template, D is new and C is gone: "1 new,
    // 1 gone". A renamed script counts on both sides.
    const size_t added = Lacking(listed, templated);
    const size_t gone = Lacking(templated, listed);
    if (added == 0 && gone == 0)
        return;
    std::string changes;
    if (added > 0)
        changes = std::to_string(added) + " new";
    if (gone > 0)
        changes += (changes.empty() ? "" : ", ") + std::to_string(gone) + " gone";
    report.AddNote(source.name, 0,
                   std::string("the scripts list that Finale wrote after this template, ") +
                       kScriptsListName + ", lists other scripts: " + changes + "; delete " +
                       source.name + " to check against the list, which Finale keeps up to date");
}

} // namespace

void NoteStaleScripts(const ScriptsSource& source, const std::string& lines,
                      const std::vector<MenuFileLine>& items, CheckReport& report) {
    if (source.found == ScriptsSource::Found::ScriptsList)
        NoteOtherVersion(source, lines, report);
    else if (source.found == ScriptsSource::Found::BesideLayout)
        NoteNewerList(source, items, report);
}
