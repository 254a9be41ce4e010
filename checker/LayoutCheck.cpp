/*
 * Applies a layout to the menu bar of a window and returns the resulting menu tree and the
 * findings as text. The interpreter and the count of unread lines share one stream, so the count
 * must come second. Tree and findings are made last, once the report has its closing notes.
 */
#include "LayoutCheck.h"

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutReport.h"
#include "MenuTree.h"
#include "StringIds.h"

namespace {

// The lines that hold something among those the interpreter left unread.
uint64_t CountUnreadLines(std::istream& layout) {
    uint64_t count = 0;
    for (std::string line; std::getline(layout, line);) {
        KiteLuaMenu::TrimLayoutLine(line);
        if (!line.empty())
            ++count;
    }
    return count;
}

std::string FormatFindings(const LayoutReport& report, const std::string& layoutName) {
    std::string out;
    for (const LayoutReport::Finding& finding : report.Findings()) {
        out += layoutName;
        if (finding.line != 0)
            out += ":" + std::to_string(finding.line);
        out += ": " + finding.text + "\n";
    }
    return out;
}

} // namespace

LayoutCheckResult CheckLayout(HWND window, std::istream& layout, const std::string& layoutName) {
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
    const FinPIVarStringUtf16 menuName(IDS_MENU_NAME);
    const MenuLocation luaItem = FinPIMenuUtil::FindItemInMainMenu(window, menuName.GetText());

    // Must exist before the layout runs: it records the commands' texts and the scripts while
    // nothing has moved yet.
    LayoutReport report(window, luaItem.menu);
    KiteLuaMenu::ProcessLayout(layout, luaItem.menu, nullptr, menuName, &report);
    report.NoteUnreadLines(CountUnreadLines(layout));
    report.NoteUnplacedScripts();

    LayoutCheckResult result;
    result.tree = PrintMenuTree(GetMenu(window), report);
    result.findings = FormatFindings(report, layoutName);
    result.findingCount = report.Findings().size();
    return result;
}
