// One check of a layout file: the plug-in's own start, as far as it concerns the layout, on a
// window with a menu bar. The Lua plug-in's menu is looked for by "Kite Lua", the layout's
// lines, as the plug-in reads them (LayoutText), are applied by KiteLuaMenu::ProcessLayout with
// a LayoutReport observing it; the not-found message goes into the report in place of a box.
#pragma once

#include "FinPIPlatform.h"

#include <istream>
#include <string>

struct LayoutCheckResult {
    std::string tree;
    // One finding a line, "LAYOUT:LINE: ..." or "LAYOUT: ..."; LAYOUT is the name given.
    std::string findings;
    size_t findingCount;
};

LayoutCheckResult CheckLayout(HWND window, std::istream& layout, const std::string& layoutName);
