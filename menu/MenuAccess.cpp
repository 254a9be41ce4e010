#include "MenuAccess.h"

#include "FinPIMenuUtil.h"
#include "MenuWalk.h"

MenuLocation MenuAccess::FindItem(HMENU menu, const unsigned short* search) {
    return FinPIMenuUtil::FindItemInMenu(menu, search);
}

MenuLocation MenuAccess::WalkLeaves(HMENU menu, const LeafVisit& visit) {
    MenuWalk::PlatformItems items;
    return MenuWalk::WalkLeaves(items, menu, visit);
}

bool MenuAccess::Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text) {
    return AppendMenuW(menu, flags, id, text ? FinPIWide(text) : nullptr) != FALSE;
}

bool MenuAccess::Delete(HMENU menu, int position) {
    return DeleteMenu(menu, position, MF_BYPOSITION) != FALSE;
}

bool MenuAccess::Destroy(HMENU menu) {
    return DestroyMenu(menu) != FALSE;
}
