#include "OrganizeMenu.h"

#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "MenuSnapshot.h"
#include "StringIds.h"

#include <sstream>

namespace {

bool ReadLayout(const FinPIVarStringUtf16& path, LayoutText& layout) {
    return ReadLayoutText(FinPIUtil::ExtendedLengthPath(path.GetText()).GetText(), layout);
}

// The layout is read first, and the scripts list then, before any message or dialog, so that
// every start brings it up to date, whatever the check of the layout file finds and whatever the
// user answers, and the list names the layout that the start read; the menu is as Finale made
// it at that point either way. The start's search for the Lua menu, the list and the layout run
// go through one snapshot, so that the menu is read and searched once. A layout that cannot be
// read is the first-run check's to handle: it may write the template and make it the layout,
// after a message loop in which the menus may have changed, so that both are looked for again
// then.
void Organize(MenuSnapshot& menus) {
    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    MenuLocation luaItem =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText(), menus);
    const FinPIVarStringUtf16 layoutPath = KiteLuaMenu::LayoutFilePath();
    LayoutText layout;
    const bool read = ReadLayout(layoutPath, layout);
    KiteLuaMenu::UpdateScriptsList(menus, luaItem.menu, layoutPath, read);

    if (!read) {
        if (!KiteLuaMenu::CheckLayoutFile(menus))
            return;
        luaItem =
            FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText(), menus);
        if (!ReadLayout(KiteLuaMenu::LayoutFilePath(), layout))
            return;
    }
    std::istringstream lines(layout.lines);
    KiteLuaMenu::ProcessLayout(lines, luaItem.menu, nullptr, menuName, menus, nullptr);
    DrawMenuBar(HostState::hostWindow);
}

} // namespace

// Runs once: a later entry returns at once.
void OrganizeMenu() {
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    MenuSnapshot menus;
    Organize(menus);
}
