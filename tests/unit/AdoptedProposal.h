// A user's layout that began as the checker's proposal: the file that --propose writes for a Lua
// menu of some scripts, as the user adopts it. Header-only, for the tests that update a layout.
#pragma once

#include "MenuFixture.h"
#include "ProposalText.h"

#include <sstream>
#include <string>
#include <vector>

// The proposal for a Lua menu of `scripts` and its own command, UTF-8 with LF.
inline std::string AdoptedProposal(const std::vector<std::u16string>& scripts) {
    using namespace MenuFixture;
    std::vector<Item> lua;
    for (size_t index = 0; index < scripts.size(); ++index)
        lua.push_back(Leaf(UINT(20000 + index), scripts[index]));
    lua.push_back(Leaf(19999, u"Kite Lua..."));
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Kite Lua", lua));
    const MenuBarWindow window(bar);
    return ProposeLayoutFile(window.Submenu({5}), FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")))
        .text;
}

// The layout without its MOVEALL and MOVEREST lines, as a user who wants to place new scripts
// line by line keeps a proposal: its scripts are then the update's to add.
inline std::string WithoutRules(const std::string& layout) {
    std::istringstream lines(layout);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of('\t');
        const bool rule = first != std::string::npos && (line.compare(first, 7, "MOVEALL") == 0 ||
                                                         line.compare(first, 8, "MOVEREST") == 0);
        if (!rule)
            kept += line + "\n";
    }
    return kept;
}
