#include "MenuItem.h"

#include "MnemonicMarkers.h"

void MenuItem::ReadText(HMENU menu, int position, unsigned short (&text)[kTextBufferUnits]) {
    text[0] = 0;
    GetMenuStringW(menu, position, FinPIWide(text), kTextUnitsAsked, MF_BYPOSITION);
    text[kTextBufferUnits - 1] = 0;
}

// A leading part of the item's text as the platform shows it. The item's end shows as 0, which
// equals no unit of the search text, so the walk stops there.
bool MenuItem::TextMatches(const unsigned short* text, const unsigned short* search) {
    for (; *search; ++search) {
        if (MnemonicMarkers::NextShownUnit(text) != *search)
            return false;
    }
    return true;
}
