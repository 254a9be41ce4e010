#include "MenuAccess.h"

#include "MenuItem.h"
#include "MenuWalk.h"

// The platform's menus walked directly, never through the virtual WalkLeaves: the search that
// a snapshot's answers must equal.
MenuLocation MenuAccess::FindItem(HMENU menu, const unsigned short* search) {
    MenuWalk::PlatformItems items;
    auto matches = [search](HMENU, int, const unsigned short* text) {
        return MenuItem::TextMatches(text, search);
    };
    return MenuWalk::WalkLeaves(items, menu, matches);
}

std::vector<MenuLocation> MenuAccess::LeafMatches(HMENU menu, const unsigned short* search) {
    MenuWalk::PlatformItems items;
    std::vector<MenuLocation> found;
    auto matches = [search, &found](HMENU itemMenu, int position, const unsigned short* text) {
        if (MenuItem::TextMatches(text, search))
            found.push_back(MenuLocation{itemMenu, position});
        return false;
    };
    MenuWalk::WalkLeaves(items, menu, matches);
    return found;
}

// The direct walk's own matches, whatever a subclass makes of LeafMatches.
uint64_t MenuAccess::CountLeafMatches(HMENU menu, const unsigned short* search) {
    return MenuAccess::LeafMatches(menu, search).size();
}

MenuLocation MenuAccess::WalkLeaves(HMENU menu, const LeafVisit& visit) {
    MenuWalk::PlatformItems items;
    return MenuWalk::WalkLeaves(items, menu, visit);
}

bool MenuAccess::Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text) {
    return AppendMenuW(menu, flags, id, text ? FinPIWide(text) : nullptr) != FALSE;
}

bool MenuAccess::Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                        const unsigned short* text) {
    return InsertMenuW(menu, UINT(position), MF_BYPOSITION | flags, id,
                       text ? FinPIWide(text) : nullptr) != FALSE;
}

bool MenuAccess::Delete(HMENU menu, int position) {
    // DeleteMenu also destroys a submenu that the item opens, and the items behind it move up one
    // position.
    return DeleteMenu(menu, position, MF_BYPOSITION) != FALSE;
}

bool MenuAccess::Destroy(HMENU menu) {
    // DestroyMenu takes the menu's submenus with it.
    return DestroyMenu(menu) != FALSE;
}
