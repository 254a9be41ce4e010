// How a text names a menu item: a leading part of the item's text, with the "&"
// mnemonic markers of the item passed over.
#include "FinPIMenuUtil.h"

bool FinPIMenuUtil::TextMatches(const unsigned short* text, const unsigned short* search) {
    const unsigned short kMnemonicMarker = u'&';
    for (; *search; ++search, ++text) {
        // Only one marker is passed over, so the second "&" of "&&" is compared as itself.
        if (*text == kMnemonicMarker)
            ++text;
        // The item's terminator equals no unit of the search text, so the walk stops there.
        if (*text != *search)
            return false;
    }
    return true;
}
