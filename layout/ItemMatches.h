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

// The move's own search through `menus`, with its search text, `search` as it would be shown
// (BareSearchText), and the count of every other item it names.
ItemMatches FindItemMatches(MenuAccess& menus, HMENU menu, const unsigned short* search);
