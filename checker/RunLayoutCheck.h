// One run of a layout through the plug-in's own start, as far as it concerns the layout, on a
// window with a menu bar. The Lua plug-in's menu is looked for by "Kite Lua", the layout's
// lines, as the plug-in reads them (LayoutText), are applied by KiteLuaMenu::ProcessLayout with
// a LayoutReport observing it; the not-found message goes into the report in place of a box.
// (KiteLuaMenu::CheckLayoutFile is another thing: the plug-in's first-run offer of a template.)
#pragma once

#include "CheckReport.h"
#include "FinPIPlatform.h"
#include "LayoutObserver.h"
#include "NewScriptPlaces.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// What a run tells a tool beyond the report.
struct LayoutRunScripts {
    // Every item of the scripts' menu before the run, in the order the interpreter's search
    // walks them.
    std::vector<MenuScript> scripts;
    // How many item lines moved nothing.
    size_t unmatchedLines = 0;
};

// The rearranged menus as a tree (empty when no menu was organised); the findings and notes
// about the layout, named `layoutName`, go into `report` after what it holds. `listUnplaced`:
// the note on the scripts that no line places lists them. `scripts`, unless null, gets the
// scripts and the count of lines that moved nothing; `also`, unless null, hears the run too.
std::string RunLayoutCheck(HWND window, std::istream& layout, const std::string& layoutName,
                           bool listUnplaced, CheckReport& report,
                           LayoutRunScripts* scripts = nullptr, LayoutObserver* also = nullptr);
