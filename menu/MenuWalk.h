// The one depth-first walk over the items below a menu, in the order in which every search
// meets them: from the first item on, each submenu walked where its item stands, and every
// other item, separators included, shown to a visitor with its text as searches compare it.
// MenuAccess::FindItem, the observer's FindItemMatches and the checker's list of commands all
// walk through here, on the platform's menus or on a MenuSnapshot.
#pragma once

#include "MenuItem.h"
#include "MenuLocation.h"

namespace MenuWalk {

// The items of the platform's menus, read afresh at every step.
class PlatformItems {
public:
    // Calls step(position, submenu, text) for the items of `menu` in order until one answers
    // true: `submenu` for an item that opens one (then `text` is null), otherwise `text`. A
    // menu whose items cannot be counted has none. True when a step answered true.
    template <typename Step> bool ForEachItem(HMENU menu, Step& step) const {
        const int count = GetMenuItemCount(menu);
        for (int position = 0; position < count; ++position) {
            const HMENU submenu = GetSubMenu(menu, position);
            if (submenu) {
                if (step(position, submenu, nullptr))
                    return true;
                continue;
            }
            unsigned short text[MenuItem::kTextBufferUnits];
            MenuItem::ReadText(menu, position, text);
            if (step(position, nullptr, text))
                return true;
        }
        return false;
    }
};

// Shows visit(menu, position, text) every item below `menu` that opens no submenu, in search
// order, until it answers true; the location of that item, or not found.
template <typename Items, typename Visit>
MenuLocation WalkLeaves(Items& items, HMENU menu, Visit& visit) {
    MenuLocation found = MenuLocationNotFound();
    auto step = [&](int position, HMENU submenu, const unsigned short* text) {
        if (submenu) {
            found = WalkLeaves(items, submenu, visit);
            return found.menu != nullptr;
        }
        if (!visit(menu, position, text))
            return false;
        found.menu = menu;
        found.position = position;
        return true;
    };
    items.ForEachItem(menu, step);
    return found;
}

} // namespace MenuWalk
