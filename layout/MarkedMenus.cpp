#include "MarkedMenus.h"

bool MarkedMenus::Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                         const unsigned short* text) {
    if (!menus_.Insert(menu, position, flags, id, text))
        return false;
    if (menu == mark_.menu && position < mark_.position)
        ++mark_.position;
    return true;
}

bool MarkedMenus::Delete(HMENU menu, int position) {
    if (!menus_.Delete(menu, position))
        return false;
    if (menu == mark_.menu && position < mark_.position)
        --mark_.position;
    return true;
}

bool MarkedMenus::Destroy(HMENU menu) {
    if (menu == mark_.menu)
        mark_ = MenuLocationNotFound();
    return menus_.Destroy(menu);
}
