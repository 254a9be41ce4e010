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
