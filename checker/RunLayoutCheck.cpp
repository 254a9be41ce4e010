/*
 * Applies a layout to the window's menus and gathers what there is to say about it. The plug-in's
 * own ProcessLayout does the work while a LayoutReport observes it; the notes that need the
 * finished result are added afterwards, and then the entries go to the caller's report. The order
 * matters, because the stream and the menus are both changed by the run and read again after it.
 */
#include "RunLayoutCheck.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutReport.h"
#include "MenuTree.h"
#include "StringIds.h"

namespace {

// The lines that hold something among those the interpreter left unread.
uint64_t CountUnreadLines(std::istream& layout) {
    // Starts where the interpreter stopped in the stream, so a layout read to its end gives 0.
    // Lines are trimmed first, and those with only blanks do not count.
    uint64_t count = 0;
    for (std::string line; std::getline(layout, line);) {
        KiteLuaMenu::TrimLayoutLine(line);
        if (!line.empty())
            ++count;
    }
    return count;
}

void TakeRunScripts(const LayoutReport& layoutReport, LayoutRunScripts& scripts) {
    // Emptied first, so that a structure used for an earlier run does not keep its scripts.
    scripts.scripts.clear();
    for (const MenuText::Command& command : layoutReport.Scripts())
        scripts.scripts.push_back(MenuScript{command.text, layoutReport.PlacedBy(command.id)});
    scripts.unmatchedLines = layoutReport.UnmatchedLines();
}

} // namespace

std::string RunLayoutCheck(HWND window, std::istream& layout, const std::string& layoutName,
                           bool listUnplaced, CheckReport& report, LayoutRunScripts* scripts) {
    // Set before the menus are touched, and the remembered top menu is dropped with it, so that
    // nothing remembered from an earlier run's window is used for this one.
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem = FinPIMenuUtil::FindItemInMainMenu(window, menuName.GetText());

    LayoutReport layoutReport(window, luaItem.menu, layoutName);
    KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName, &layoutReport);
    // Has to follow ProcessLayout, as both read the same stream; counting first would leave the
    // interpreter no lines.
    layoutReport.NoteUnreadLines(CountUnreadLines(layout));
    layoutReport.NoteEmptyMainMenus();
    layoutReport.NoteUnplacedScripts(listUnplaced);
    // Copied only after all the notes have been taken, or the later ones would be missing from the
    // report.
    for (const CheckReport::Entry& entry : layoutReport.Entries())
        report.Add(entry);
    if (scripts)
        TakeRunScripts(layoutReport, *scripts);
    return PrintMenuTree(GetMenu(window), layoutReport);
}
