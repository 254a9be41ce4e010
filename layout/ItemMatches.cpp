/*
 * Walks the menu once, keeping the first item that matches as the location and only counting later
 * ones: three matches give the first item and others = 2.
 */
#include "ItemMatches.h"

#include "BareSearchText.h"
#include "MenuItem.h"

ItemMatches FindItemMatches(MenuAccess& menus, HMENU menu, const unsigned short* search) {
    const BareSearchText bare(search);
    ItemMatches matches = {MenuLocationNotFound(), 0};
    auto collect = [&](HMENU itemMenu, int position, const unsigned short* text) {
        if (!MenuItem::TextMatches(text, bare.Get()))
            return false;
        if (matches.first.menu) {
            ++matches.others;
        } else {
            matches.first.menu = itemMenu;
            matches.first.position = position;
        }
        // A match also returns false, so that the walk reaches the later ones.
        return false;
    };
    menus.WalkLeaves(menu, collect);
    return matches;
}
