// Searches over a window's menu bar. The bar's first five menus are never searched, and the
// first scan that succeeds pins every later search to the top-level menu it succeeded in.
#include "FinPIMenuUtil.h"

#include "MenuAccess.h"
#include "MenuItem.h"

namespace {

const int kFirstSearchedBarPosition = 5;

// The command identifier of the bar item whose menu the last successful scan searched; 0 for
// none. A bar item whose identifier is 0 therefore leaves nothing remembered.
UINT rememberedTopId = 0;

// Remembers the bar item at `position`; false when its identifier cannot be read.
bool RememberBarItem(HMENU bar, int position) {
    MENUITEMINFOA info = {};
    info.cbSize = MenuItem::kInfoSize;
    info.fMask = MIIM_ID;
    if (!GetMenuItemInfoA(bar, position, TRUE, &info))
        return false;
    rememberedTopId = info.wID;
    return true;
}

// search(top-level menu) is the search below one menu.
template <typename Search> MenuLocation SearchMainMenu(HWND window, Search search) {
    const HMENU bar = GetMenu(window);
    const HMENU pinned = FinPIMenuUtil::RememberedTopMenu(bar);
    if (pinned)
        return search(pinned);

    MenuLocation result = MenuLocationNotFound();
    const int count = GetMenuItemCount(bar);
    for (int position = kFirstSearchedBarPosition; position < count; ++position) {
        const HMENU topMenu = GetSubMenu(bar, position);
        if (!topMenu)
            continue;
        result = search(topMenu);
        if (result.menu && RememberBarItem(bar, position))
            break;
    }
    return result;
}

} // namespace

HMENU FinPIMenuUtil::RememberedTopMenu(HMENU bar) {
    if (rememberedTopId == 0)
        return nullptr;
    MENUITEMINFOA info = {};
    info.cbSize = MenuItem::kInfoSize;
    info.fMask = MIIM_SUBMENU;
    if (!GetMenuItemInfoA(bar, rememberedTopId, FALSE, &info))
        return nullptr;
    return info.hSubMenu;
}

void FinPIMenuUtil::ForgetRememberedTopMenu() {
    rememberedTopId = 0;
}

UINT FinPIMenuUtil::RememberedTopId() {
    return rememberedTopId;
}

void FinPIMenuUtil::RestoreRememberedTopId(UINT id) {
    rememberedTopId = id;
}

MenuLocation FinPIMenuUtil::FindItemInMainMenu(HWND window, const unsigned short* search) {
    MenuAccess direct;
    return FindItemInMainMenu(window, search, direct);
}

MenuLocation FinPIMenuUtil::FindItemInMainMenu(HWND window, const unsigned short* search,
                                               MenuAccess& menus) {
    return SearchMainMenu(window, [&](HMENU menu) { return menus.FindItem(menu, search); });
}

MenuLocation FinPIMenuUtil::FindSubmenuParentInMainMenu(HWND window, HMENU target) {
    return SearchMainMenu(window, [target](HMENU menu) { return FindSubmenuParent(menu, target); });
}
