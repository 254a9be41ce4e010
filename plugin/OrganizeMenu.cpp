#include "OrganizeMenu.h"

#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "StringIds.h"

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

    const FinPIVarStringUtf16 path =
        FinPIUtil::ExtendedLengthPath(KiteLuaMenu::LayoutFilePath().GetText());
    FinPIPlatform::TextInputFile layout(FinPIWide(path.GetText()));
    if (!layout.is_open())
        return;
    KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName, nullptr);
    DrawMenuBar(HostState::hostWindow);
}
