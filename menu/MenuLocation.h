// Where a menu search found an item: the menu that directly holds it and its position there.
// A null menu means nothing was found.
#pragma once

#include "FinPIPlatform.h"

struct MenuLocation {
    HMENU menu;
    int position;
};

inline MenuLocation MenuLocationNotFound() {
    MenuLocation location = {nullptr, 0};
    return location;
}

inline bool operator==(const MenuLocation& a, const MenuLocation& b) {
    return a.menu == b.menu && a.position == b.position;
}

inline bool operator!=(const MenuLocation& a, const MenuLocation& b) {
    return !(a == b);
}
