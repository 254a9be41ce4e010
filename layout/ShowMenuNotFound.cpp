#include "KiteLuaMenu.h"

#include "FinPIUtil.h"
#include "HostState.h"
#include "StringIds.h"

// Both placeholders take the menu's name, in UTF-8 like the format text.
void KiteLuaMenu::ShowMenuNotFound(const FinPIVarStringUtf16& name) {
    const FinPIVarString utf8Name = name.ToUtf8();
    const FinPIVarStringUtf16 text = FinPIVarStringUtf16::FormatFromString(
        IDS_MENU_NOT_FOUND, utf8Name.GetText(), utf8Name.GetText());
    FinPIUtil::MessageFromText(HostState::hostWindow, MB_OK, text.GetText());
}
