// The touched menus of a level and their end of life, FinPIMenuUtil::PruneEmptiedMenus: kept
// together, on top of menu/, so that FinPIMenuUtil.h needs no more of TouchedMenus than its name.
#include "TouchedMenus.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"

TouchedMenus::~TouchedMenus() {
    FinPIMenuUtil::PruneEmptiedMenus(*this);
}

// One pass in handle order: a parent emptied by a removal here goes too only when its entry
// comes later. A menu that no longer exists has a negative count and is left alone.
void FinPIMenuUtil::PruneEmptiedMenus(TouchedMenus& touched) {
    for (const TouchedMenus::value_type& entry : touched) {
        if (!entry.second || GetMenuItemCount(entry.first) != 0)
            continue;
        const MenuLocation parent = FindSubmenuParentInMainMenu(HostState::hostWindow, entry.first);
        if (parent.menu)
            touched.Menus().Delete(parent.menu, parent.position);
    }
}
