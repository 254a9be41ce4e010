#include "OrganizeMenu.h"

#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "MenuSnapshot.h"
#include "StringIds.h"

#include <sstream>

namespace {

// The scripts list comes first, before any message or dialog, so that every start brings it up
// to date, whatever the check of the layout file finds and whatever the user answers; the menu
// is as Finale made it at that point either way. The start's search for the Lua menu, the list
// and the layout run go through one snapshot, so that the menu is read and searched once.
void Organize(MenuSnapshot& menus) {
    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    MenuLocation luaItem =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText(), menus);
    KiteLuaMenu::UpdateScriptsList(menus, luaItem.menu);
    if (!KiteLuaMenu::CheckLayoutFile(menus))
        return;
    // The snapshot drops its reading before a message box or dialog runs its message loop, in
    // which the menus may change: the Lua menu is looked for again then.
    if (menus.Bytes() == 0)
        luaItem =
            FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText(), menus);

    const FinPIVarStringUtf16 path =
        FinPIUtil::ExtendedLengthPath(KiteLuaMenu::LayoutFilePath().GetText());
    LayoutText layout;
    if (!ReadLayoutText(path.GetText(), layout))
        return;
    std::istringstream lines(layout.lines);
    KiteLuaMenu::ProcessLayout(lines, luaItem.menu, nullptr, menuName, menus, nullptr);
    DrawMenuBar(HostState::hostWindow);
}

} // namespace

// Runs once: a later entry returns at once.
void OrganizeMenu() {
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    MenuSnapshot menus;
    Organize(menus);
}
