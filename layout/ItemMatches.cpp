#include "ItemMatches.h"

#include "BareSearchText.h"

ItemMatches FindItemMatches(MenuAccess& menus, HMENU menu, const unsigned short* search) {
    const BareSearchText bare(search);
    const MenuLocation first = menus.FindItem(menu, bare.Get());
    const uint64_t all = first.menu ? menus.CountLeafMatches(menu, bare.Get()) : 0;
    return ItemMatches{first, all > 0 ? all - 1 : 0};
}
