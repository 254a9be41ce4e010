// Depth-first searches below one menu: for a leaf item by its text, and for the item that
// opens a given submenu.
#include "FinPIMenuUtil.h"

#include "MenuAccess.h"

MenuLocation FinPIMenuUtil::FindItemInMenu(HMENU menu, const unsigned short* search) {
    MenuAccess direct;
    return direct.FindItem(menu, search);
}

MenuLocation FinPIMenuUtil::FindSubmenuParent(HMENU menu, HMENU target) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (!submenu)
            continue;
        if (submenu == target) {
            const MenuLocation found = {menu, position};
            return found;
        }
        const MenuLocation inner = FindSubmenuParent(submenu, target);
        if (inner.menu)
            return inner;
    }
    return MenuLocationNotFound();
}
