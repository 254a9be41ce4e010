// Every item of a menu that a search text of an item line names, for an observer of the
// interpreter: the one that FinPIMenuUtil::MoveItemByText takes and how many others there are.
#pragma once

#include "MenuAccess.h"
#include "MenuLocation.h"

#include <cstdint>

struct ItemMatches {
    MenuLocation first;
    uint64_t others;
};

// The move's own walk (MenuWalk) through `menus`, and its search text, `search` as it would be
// shown (BareSearchText); but it goes on to the end of the menu.
ItemMatches FindItemMatches(MenuAccess& menus, HMENU menu, const unsigned short* search);
