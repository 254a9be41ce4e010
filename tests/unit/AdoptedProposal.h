// A user's layout that began as the checker's proposal: the file that --propose writes for a Lua
// menu of some scripts, as the user adopts it. Header-only, for the tests that update a layout.
#pragma once

#include "MenuFixture.h"
#include "ProposalFixtures.h"
#include "ProposalText.h"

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
