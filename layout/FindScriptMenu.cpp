#include "KiteLuaMenu.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "StringIds.h"

// The Lua plug-in is looked for by its two known names, whatever name the caller works with;
// only finding "Tern Lua" changes that name, so that the template names the menu it came from.
HMENU KiteLuaMenu::FindScriptMenu(FinPIVarStringUtf16& workingName) {
    MenuAccess direct;
    return FindScriptMenu(workingName, direct);
}

HMENU KiteLuaMenu::FindScriptMenu(FinPIVarStringUtf16& workingName, MenuAccess& menus) {
    const FinPIVarStringUtf16 kiteLua(IDS_MENU_NAME);
    const MenuLocation kite =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, kiteLua.GetText(), menus);
    if (kite.menu)
        return kite.menu;

    const FinPIVarStringUtf16 ternLua(IDS_ALTERNATIVE_MENU_NAME);
    const MenuLocation tern =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, ternLua.GetText(), menus);
    if (!tern.menu)
        return nullptr;
    workingName = ternLua;
    return tern.menu;
}
