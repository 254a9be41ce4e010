#include "OrganizeMenu.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "StringIds.h"

#include <sstream>

// The result of the layout file's check is kept from the first entry and cleared by it, so
// that a later entry returns at once.
void OrganizeMenu() {
    static short layoutFileReady = KiteLuaMenu::CheckLayoutFile();
    if (!layoutFileReady)
        return;
    layoutFileReady = 0;

    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText());

    const FinPIVarStringUtf16 path = KiteLuaMenu::LayoutFilePath();
    LayoutText layout;
    if (!ReadLayoutText(path.GetText(), layout))
        return;
    std::istringstream lines(layout.lines);
    KiteLuaMenu::ProcessLayout(lines, luaItem.menu, nullptr, menuName, nullptr);
    DrawMenuBar(HostState::hostWindow);
}
