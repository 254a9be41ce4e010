// Moving a script item: a new plain text item with the old item's command identifier is
// appended to the destination, then the old item is deleted. Whatever the platform refuses, the
// script stays in the menus, and where it can, exactly once.
#include "FinPIMenuUtil.h"

#include "BareSearchText.h"
#include "MenuAccess.h"
#include "MenuItem.h"

MoveResult FinPIMenuUtil::MoveItemByText(HMENU destination, const unsigned short* text,
                                         HMENU source, const unsigned short* replacement) {
    MenuAccess direct;
    return MoveItemByText(destination, text, source, replacement, direct);
}

MoveResult FinPIMenuUtil::MoveItem(MenuLocation location, HMENU destination,
                                   const unsigned short* newText) {
    MenuAccess direct;
    return MoveItem(location, destination, newText, direct);
}

MoveResult FinPIMenuUtil::MoveItemByText(HMENU destination, const unsigned short* text,
                                         HMENU source, const unsigned short* replacement,
                                         MenuAccess& menus) {
    const BareSearchText search(text);
    return MoveItem(menus.FindItem(source, search.Get()), destination,
                    replacement ? replacement : text, menus);
}

MoveResult FinPIMenuUtil::MoveItem(MenuLocation location, HMENU destination,
                                   const unsigned short* newText, MenuAccess& menus) {
    if (!location.menu)
        return MoveResult::NotMoved;
    MENUITEMINFOW info = {};
    info.cbSize = MenuItem::kInfoSize;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(location.menu, location.position, TRUE, &info) || info.hSubMenu)
        return MoveResult::NotMoved;
    // Appending first means a failed append loses nothing. It never shifts the items before
    // the end, so the old item is still at its position, even when the destination holds it.
    if (!menus.Append(destination, MF_STRING, info.wID, newText))
        return MoveResult::NotMoved;
    if (menus.Delete(location.menu, location.position))
        return MoveResult::Moved;
    // The old item stays, so the new one, the destination's last item, is taken back.
    if (menus.Delete(destination, GetMenuItemCount(destination) - 1))
        return MoveResult::NotMoved;
    return MoveResult::OldItemKept;
}
