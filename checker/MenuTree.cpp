#include "MenuTree.h"

#include <algorithm>

namespace {

std::string LineNote(uint64_t line) {
    return line == 0 ? std::string() : "  (line " + std::to_string(line) + ")";
}

std::string CommandLine(HMENU menu, int position, const LayoutReport& report) {
    const UINT id = GetMenuItemID(menu, position);
    const std::u16string text = MenuText::ItemText(menu, position);
    std::string printed = MenuText::Quoted(text);
    const uint64_t line = report.PlacedBy(id);
    const uint64_t left = report.LeftBy(id);
    if (left != 0)
        return printed + "  (left by line " + std::to_string(left) + ")";
    if (line == 0)
        return printed;
    printed += "  (line " + std::to_string(line);
    const std::u16string original = report.OriginalText(id);
    if (original != text)
        printed += ", was " + MenuText::Quoted(original);
    return printed + ")";
}

void PrintItems(HMENU menu, int depth, const LayoutReport& report, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        // Roots start their items at depth 1, so these are indented by 2 spaces, and those of a
        // submenu at depth 2 by 4.
        out.append(2 * depth, ' ');
        if (const HMENU submenu = GetSubMenu(menu, position)) {
            out += MenuText::Quoted(MenuText::ItemText(menu, position)) + " >" +
                   LineNote(report.MadeBy(submenu)) + "\n";
            // The recursion covers roots nested in this one as well, which is why PrintRoots does
            // not look below a root.
            PrintItems(submenu, depth + 1, report, out);
        } else if (MenuText::IsSeparator(menu, position)) {
            out += "---\n";
        } else {
            out += CommandLine(menu, position, report) + "\n";
        }
    }
}

bool IsRoot(HMENU menu, const LayoutReport& report) {
    const std::vector<HMENU>& roots = report.Roots();
    return std::find(roots.begin(), roots.end(), menu) != roots.end();
}

// In the bar's order; a root inside a root that is printed already is part of its tree.
void PrintRoots(HMENU menu, std::vector<std::u16string>& titles, const LayoutReport& report,
                std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (!submenu)
            continue;
        titles.push_back(MenuText::ItemText(menu, position));
        if (IsRoot(submenu, report)) {
            out += "menu bar > " + MenuText::QuotedPath(titles) + LineNote(report.MadeBy(submenu)) +
                   "\n";
            PrintItems(submenu, 1, report, out);
        } else {
            // Only a menu that is no root is searched further. Going on below a root too would
            // print a nested root twice, once in its parent's tree and once by itself.
            PrintRoots(submenu, titles, report, out);
        }
        // Popped on both ways through, so that the next item of this menu starts from the path of
        // the menu itself.
        titles.pop_back();
    }
}

} // namespace

std::string PrintMenuTree(HMENU bar, const LayoutReport& report) {
    std::vector<std::u16string> titles;
    std::string out;
    PrintRoots(bar, titles, report, out);
    return out;
}
