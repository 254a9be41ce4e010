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
                                         MenuAccess& menus, UINT* movedId) {
    const BareSearchText search(text);
    return MoveItem(menus.FindItem(source, search.Get()), destination,
                    replacement ? replacement : text, menus, movedId);
}

namespace {

// The command identifier of the item, which must open no submenu; false for none.
bool CommandAt(MenuLocation location, UINT& id) {
    if (!location.menu)
        return false;
    MENUITEMINFOW info = {};
    info.cbSize = MenuItem::kInfoSize;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(location.menu, location.position, TRUE, &info) || info.hSubMenu)
        return false;
    id = info.wID;
    return true;
}

// Once the new item stands at `added` of the destination, the old one goes; where the platform
// refuses, the new one is taken back, and only if that fails too do both stay.
MoveResult RemoveOld(MenuLocation old, HMENU destination, int added, MenuAccess& menus) {
    if (menus.Delete(old.menu, old.position))
        return MoveResult::Moved;
    if (menus.Delete(destination, added))
        return MoveResult::NotMoved;
    return MoveResult::OldItemKept;
}

} // namespace

MoveResult FinPIMenuUtil::MoveItem(MenuLocation location, HMENU destination,
                                   const unsigned short* newText, MenuAccess& menus,
                                   UINT* movedId) {
    UINT id = 0;
    if (!CommandAt(location, id))
        return MoveResult::NotMoved;
    // Appending first means a failed append loses nothing. It never shifts the items before
    // the end, so the old item is still at its position, even when the destination holds it.
    if (!menus.Append(destination, MF_STRING, id, newText))
        return MoveResult::NotMoved;
    if (movedId)
        *movedId = id;
    return RemoveOld(location, destination, GetMenuItemCount(destination) - 1, menus);
}

MoveResult FinPIMenuUtil::MoveItemTo(MenuLocation location, HMENU destination, int position,
                                     const unsigned short* newText, MenuAccess& menus,
                                     UINT* movedId) {
    UINT id = 0;
    if (!CommandAt(location, id))
        return MoveResult::NotMoved;
    // Inserting first loses nothing; an old item at or after the new one's place moves one down.
    const int count = GetMenuItemCount(destination);
    const int added = position < count ? position : count;
    if (!menus.Insert(destination, added, MF_STRING, id, newText))
        return MoveResult::NotMoved;
    if (movedId)
        *movedId = id;
    MenuLocation old = location;
    if (old.menu == destination && old.position >= added)
        ++old.position;
    return RemoveOld(old, destination, added, menus);
}
