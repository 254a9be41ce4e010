#include "MenuItem.h"

#include "MnemonicMarkers.h"

void MenuItem::ReadText(HMENU menu, int position, unsigned short (&text)[kTextBufferUnits]) {
    text[0] = 0;
    GetMenuStringW(menu, position, FinPIWide(text), kTextUnitsAsked, MF_BYPOSITION);
    text[kTextBufferUnits - 1] = 0;
}

FinPIVarStringUtf16 MenuItem::WholeText(HMENU menu, int position) {
    const int length = GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return FinPIVarStringUtf16();
    FinPIVarStringUtf16 text(static_cast<uint64_t>(length + 1) * sizeof(unsigned short));
    GetMenuStringW(menu, position, FinPIWide(text.GetBlock()), length + 1, MF_BYPOSITION);
    return text;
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
