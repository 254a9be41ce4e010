#include "ScriptMenu.h"

#include "FinPIMenuUtil.h"
#include "FinPIVarStringUtf16.h"
#include "MenuItem.h"

#include <cstdio>

namespace ScriptMenu {

std::string ScriptText(int index) {
    char text[64];
    std::snprintf(text, sizeof text, "Script %05d: Beam Selected Region", index);
    return text;
}

// The first script's text up to its number's last digit: groups of ten.
std::string GroupText(int group) {
    const std::string first = ScriptText(group * kGroupSize);
    return first.substr(0, first.find(':') - 1);
}

HMENU Build(int scripts) {
    const HMENU lua = CreatePopupMenu();
    for (int index = 0; index < scripts; ++index) {
        const FinPIVarStringUtf16 text(ScriptText(index).c_str());
        AppendMenuW(lua, MF_STRING, kFirstScriptId + index, FinPIWide(text.GetText()));
    }
    const FinPIVarStringUtf16 ownCommand("Kite Lua...");
    AppendMenuW(lua, MF_STRING, kOwnCommandId, FinPIWide(ownCommand.GetText()));
    return lua;
}

void MoveEveryScript(HMENU lua, int scripts, HMENU destination) {
    unsigned short text[MenuItem::kTextBufferUnits];
    // Position 0 is read each time, because each move takes the first script out and the next one
    // slides up.
    for (int moved = 0; moved < scripts; ++moved) {
        text[0] = 0;
        GetMenuStringW(lua, 0, FinPIWide(text), MenuItem::kTextUnitsAsked, MF_BYPOSITION);
        const MenuLocation first = {lua, 0};
        FinPIMenuUtil::MoveItem(first, destination, text);
    }
}

void ReadAsReversedSearches(HMENU lua, int scripts) {
    unsigned short text[MenuItem::kTextBufferUnits];
    for (int last = scripts - 1; last >= 0; --last) {
        // The range shrinks by one item a round: 3 scripts take 3 + 2 + 1 = 6 reads, so the work
        // grows with the square of the count.
        for (int position = 0; position <= last; ++position) {
            if (GetSubMenu(lua, position))
                continue;
            GetMenuStringW(lua, position, FinPIWide(text), MenuItem::kTextUnitsAsked,
                           MF_BYPOSITION);
        }
    }
}

} // namespace ScriptMenu
