#include "LayoutRules.h"

#include "FinPIMenuUtil.h"
#include "LayoutObserver.h"
#include "MenuItem.h"
#include "TouchedMenus.h"

#include <map>
#include <vector>

namespace {

bool IsSeparator(MenuLocation location) {
    return (GetMenuState(location.menu, UINT(location.position), MF_BYPOSITION) & MF_SEPARATOR) !=
           0;
}

} // namespace

// The matches are found once, in the walk's order; each move takes one item out of its menu, so
// the later matches of that menu stand one position higher for each one moved before them.
uint64_t LayoutRules::MoveAll(HMENU source, HMENU destination, const unsigned short* search,
                              const unsigned short* bare, uint64_t line, bool& touched,
                              LayoutObserver* observer) {
    std::map<HMENU, int> removed;
    uint64_t moved = 0;
    for (MenuLocation location : menus_.LeafMatches(source, bare)) {
        location.position -= removed[location.menu];
        const UINT id = GetMenuItemID(location.menu, location.position);
        if (Taken(id))
            continue;
        const FinPIVarStringUtf16 text = MenuItem::WholeText(location.menu, location.position);
        const MoveResult result =
            FinPIMenuUtil::MoveItem(location, destination, text.GetText(), menus_);
        if (result == MoveResult::NotMoved)
            continue;
        touched = true;
        if (result == MoveResult::Moved)
            ++removed[location.menu];
        Placed(id);
        ++moved;
        if (observer)
            observer->ItemMoved(line,
                                MovedItem{id, location.menu, destination, search, text.GetText(), 0,
                                          source, result == MoveResult::OldItemKept, true});
    }
    return moved;
}

bool LayoutRules::MarkRest(HMENU source, HMENU destination, uint64_t line) {
    if (restLine_ != 0)
        return false;
    restLine_ = line;
    restSource_ = source;
    menus_.Mark(destination, GetMenuItemCount(destination));
    return true;
}

// From the last script to the first, each inserted at the place, so that they stand there in the
// menu's order; an item taken out of the place's menu before the place moves the place up, which
// MarkedMenus keeps in step. A script still to move stands one further on for each script
// inserted before it, which is only one that stands after the place in its menu (other code may
// have put it there while a message box was open).
void LayoutRules::MoveRest(LayoutObserver* observer) {
    const MenuLocation place = menus_.Marked();
    if (restLine_ == 0 || !place.menu || GetMenuItemCount(place.menu) < 0 ||
        GetMenuItemCount(restSource_) < 0)
        return;
    std::vector<MenuLocation> rest;
    menus_.WalkLeaves(restSource_, [&](HMENU menu, int position, const unsigned short*) {
        const MenuLocation location = {menu, position};
        if (!IsSeparator(location) && !Taken(GetMenuItemID(menu, position)))
            rest.push_back(location);
        return false;
    });
    // The entry is made before the moves: making it can fail for want of memory.
    TouchedMenus touched(menus_);
    bool& emptied = touched[restSource_];
    uint64_t moved = 0;
    int inserted = 0;
    for (auto walked = rest.rbegin(); walked != rest.rend(); ++walked) {
        MenuLocation location = *walked;
        if (location.menu == place.menu && location.position >= place.position)
            location.position += inserted;
        const UINT id = GetMenuItemID(location.menu, location.position);
        const FinPIVarStringUtf16 text = MenuItem::WholeText(location.menu, location.position);
        const MenuLocation at = menus_.Marked();
        const MoveResult result =
            FinPIMenuUtil::MoveItemTo(location, at.menu, at.position, text.GetText(), menus_);
        if (result == MoveResult::NotMoved)
            continue;
        ++inserted;
        emptied = true;
        Placed(id);
        ++moved;
        if (observer)
            observer->ItemMoved(restLine_, MovedItem{id, location.menu, at.menu, text.GetText(),
                                                     text.GetText(), 0, restSource_,
                                                     result == MoveResult::OldItemKept, true});
    }
    if (observer)
        observer->RestMoved(restLine_, moved);
}
