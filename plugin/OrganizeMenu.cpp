#include "OrganizeMenu.h"

#include "FinPIMenuUtil.h"
#include "FinPIUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "StringIds.h"

#include <sstream>

namespace {

// The scripts list comes first, before any message or dialog, so that every start brings it up
// to date, whatever the check of the layout file finds and whatever the user answers; the menu
// is as Finale made it at that point either way.
short PrepareStart() {
    KiteLuaMenu::UpdateScriptsList();
    return KiteLuaMenu::CheckLayoutFile();
}

} // namespace

// What the start's preparation found is kept from the first entry and cleared by it, so that a
// later entry returns at once.
void OrganizeMenu() {
    static short layoutFileReady = PrepareStart();
    if (!layoutFileReady)
        return;
    layoutFileReady = 0;

    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem =
        FinPIMenuUtil::FindItemInMainMenu(HostState::hostWindow, menuName.GetText());

    const FinPIVarStringUtf16 path =
        FinPIUtil::ExtendedLengthPath(KiteLuaMenu::LayoutFilePath().GetText());
    LayoutText layout;
    if (!ReadLayoutText(path.GetText(), layout))
        return;
    std::istringstream lines(layout.lines);
    KiteLuaMenu::ProcessLayout(lines, luaItem.menu, nullptr, menuName, nullptr);
    DrawMenuBar(HostState::hostWindow);
}
