/*
 * Reads one item's text by position; the 0 stored first leaves an empty text when the read fails.
 */
#include "MenuWalk.h"

void MenuWalk::ReadItemText(HMENU menu, int position,
                            unsigned short (&text)[FinPIMenuUtil::kItemTextUnits]) {
    text[0] = 0;
    GetMenuStringW(menu, position, FinPIWide(text), FinPIMenuUtil::kItemTextMaxCount,
                   MF_BYPOSITION);
    text[FinPIMenuUtil::kItemTextUnits - 1] = 0;
}
