// Moving a script item: a new plain text item with the old item's command identifier is
// appended to the destination, then the old item is deleted.
#include "FinPIMenuUtil.h"
#include "FinPIVarStringUtf16.h"

namespace {

// Removes every "&" in place, doubled ones included.
void RemoveMnemonicMarkers(unsigned short* text) {
    unsigned short* kept = text;
    for (; *text; ++text) {
        if (*text != u'&')
            *kept++ = *text;
    }
    *kept = 0;
}

bool HasMnemonicMarker(const unsigned short* text) {
    for (; *text; ++text) {
        if (*text == u'&')
            return true;
    }
    return false;
}

MenuLocation FindWithoutMarkers(HMENU source, const unsigned short* text) {
    FinPIVarStringUtf16 search(text);
    RemoveMnemonicMarkers(search.GetBlock());
    return FinPIMenuUtil::FindItemInMenu(source, search.GetText());
}

} // namespace

// Most lines hold no "&" and are searched for as they stand, without a copy.
bool FinPIMenuUtil::MoveItemByText(HMENU destination, const unsigned short* text, HMENU source,
                                   const unsigned short* replacement) {
    const MenuLocation location =
        HasMnemonicMarker(text) ? FindWithoutMarkers(source, text) : FindItemInMenu(source, text);
    return MoveItem(location, destination, replacement ? replacement : text);
}

bool FinPIMenuUtil::MoveItem(MenuLocation location, HMENU destination,
                             const unsigned short* newText) {
    if (!location.menu)
        return false;
    MENUITEMINFOW info = {};
    info.cbSize = FinPIMenuUtil::kMenuItemInfoSize;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(location.menu, location.position, TRUE, &info) || info.hSubMenu)
        return false;
    // Appending first means a failed append loses nothing. It never shifts the items before
    // the end, so the old item is still at its position, even when the destination holds it.
    if (!AppendMenuW(destination, MF_STRING, info.wID, FinPIWide(newText)))
        return false;
    DeleteMenu(location.menu, location.position, MF_BYPOSITION);
    return true;
}
