// How a text names a menu item: a leading part of the item's text as the platform shows it, the
// "&" mnemonic markers of the item passed over.
#include "FinPIMenuUtil.h"
#include "MnemonicMarkers.h"

bool FinPIMenuUtil::TextMatches(const unsigned short* text, const unsigned short* search) {
    // The item's end shows as 0, which equals no unit of the search text, so the walk stops there.
    for (; *search; ++search) {
        if (MnemonicMarkers::NextShownUnit(text) != *search)
            return false;
    }
    return true;
}
