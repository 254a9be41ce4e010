// The module's whole run, started once by the deferred start: make sure a layout file exists,
// find the Lua plug-in's menu, apply the layout file to Finale's menu bar and redraw it.
#include "KiteLuaMenu.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "StringIds.h"

void KiteLuaMenu::OrganizeMenu() {
    static short layoutFileReady = KiteLuaMenu::CheckLayoutFile();
    if (!layoutFileReady)
        return;
    layoutFileReady = 0;

    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText());

    const FinPIVarStringUtf16 path = KiteLuaMenu::LayoutFilePath();
    FinPIPlatform::TextInputFile layout(FinPIWide(path.GetText()));
    if (!layout.is_open())
        return;
    KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName);
    DrawMenuBar(HostState::hostWindow);
}
