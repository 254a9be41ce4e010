// Depth-first searches below one menu: for a leaf item by its text, and for the item that
// opens a given submenu.
#include "FinPIMenuUtil.h"

MenuLocation FinPIMenuUtil::FindItemInMenu(HMENU menu, const unsigned short* search) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            const MenuLocation inner = FindItemInMenu(submenu, search);
            if (inner.menu)
                return inner;
            continue;
        }
        unsigned short text[kItemTextUnits];
        text[0] = 0;
        GetMenuStringW(menu, position, FinPIWide(text), kItemTextMaxCount, MF_BYPOSITION);
        text[kItemTextUnits - 1] = 0;
        if (TextMatches(text, search)) {
            const MenuLocation found = {menu, position};
            return found;
        }
    }
    return MenuLocationNotFound();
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
