// One run of a layout through the plug-in's own start, as far as it concerns the layout, on a
// window with a menu bar. The Lua plug-in's menu is looked for by "Kite Lua", the layout's
// lines, as the plug-in reads them (LayoutText), are applied by KiteLuaMenu::ProcessLayout with
// a LayoutReport observing it; the not-found message goes into the report in place of a box.
// (KiteLuaMenu::CheckLayoutFile is another thing: the plug-in's first-run offer of a template.)
#pragma once

#include "CheckReport.h"
#include "FinPIPlatform.h"
#include "NewScriptPlaces.h"

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

// What a run tells an update of the layout.
struct LayoutRunScripts {
    // Every item of the scripts' menu, as the update takes them.
    std::vector<MenuScript> scripts;
    // The item lines that moved nothing, with what the check says of each.
    std::map<uint64_t, std::string> unmatchedLines;
};

// The rearranged menus as a tree (empty when no menu was organised); the findings and notes
// about the layout, named `layoutName`, go into `report` after what it holds. `listUnplaced`:
// the note on the scripts that no line places lists them. `scripts`, unless null, gets the scripts
// and the lines that moved nothing.
std::string RunLayoutCheck(HWND window, std::istream& layout, const std::string& layoutName,
                           bool listUnplaced, CheckReport& report,
                           LayoutRunScripts* scripts = nullptr);
