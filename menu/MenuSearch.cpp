// Depth-first searches below one menu: for a leaf item by its text, and for the item that
// opens a given submenu.
#include "FinPIMenuUtil.h"
#include "MenuWalk.h"

MenuLocation FinPIMenuUtil::FindItemInMenu(HMENU menu, const unsigned short* search) {
    MenuWalk::PlatformItems items;
    auto matches = [search](HMENU, int, const unsigned short* text) {
        return TextMatches(text, search);
    };
    return MenuWalk::WalkLeaves(items, menu, matches);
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
