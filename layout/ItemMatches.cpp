#include "ItemMatches.h"

#include "FinPIMenuUtil.h"
#include "FinPIVarStringUtf16.h"

namespace {

void RemoveMnemonicMarkers(unsigned short* text) {
    unsigned short* kept = text;
    for (; *text; ++text) {
        if (*text != u'&')
            *kept++ = *text;
    }
    *kept = 0;
}

void CollectMatches(HMENU menu, const unsigned short* search, ItemMatches& matches) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            CollectMatches(submenu, search, matches);
            continue;
        }
        unsigned short text[FinPIMenuUtil::kItemTextUnits];
        text[0] = 0;
        GetMenuStringW(menu, position, FinPIWide(text), FinPIMenuUtil::kItemTextMaxCount,
                       MF_BYPOSITION);
        text[FinPIMenuUtil::kItemTextUnits - 1] = 0;
        if (!FinPIMenuUtil::TextMatches(text, search))
            continue;
        if (matches.first.menu) {
            ++matches.others;
        } else {
            matches.first.menu = menu;
            matches.first.position = position;
        }
    }
}

} // namespace

ItemMatches FindItemMatches(HMENU menu, const unsigned short* search) {
    FinPIVarStringUtf16 bare(search);
    RemoveMnemonicMarkers(bare.GetBlock());
    ItemMatches matches = {MenuLocationNotFound(), 0};
    CollectMatches(menu, bare.GetText(), matches);
    return matches;
}
