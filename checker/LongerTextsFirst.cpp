#include "LongerTextsFirst.h"

#include "BareSearchText.h"
#include "MenuText.h"

#include <algorithm>
#include <map>

namespace {

struct Line {
    // The submenu that holds the line, as an index into the proposal's submenus in file order.
    size_t menu;
    std::u16string text;
    std::u16string shown;
};

bool BeginsLonger(const std::u16string& longer, const std::u16string& text) {
    return longer.size() > text.size() && longer.compare(0, text.size(), text) == 0;
}

// The submenus in file order, each before the submenus it holds, and the script lines in the
// order the file gives them: a submenu's submenus before its own scripts.
class FileOrder {
public:
    explicit FileOrder(ProposedTree& proposal) {
        for (ProposedSubmenu& menu : proposal.submenus)
            Visit(menu);
    }

    std::vector<ProposedSubmenu*> menus;
    std::vector<Line> lines;

private:
    void Visit(ProposedSubmenu& menu) {
        const size_t index = menus.size();
        menus.push_back(&menu);
        for (ProposedSubmenu& submenu : menu.submenus)
            Visit(submenu);
        for (const std::u16string& script : menu.scripts)
            lines.push_back(Line{index, script, ShownText(script)});
    }
};

// Where a search first and last meets an item of each shown text.
struct SearchPositions {
    std::map<std::u16string, size_t> first;
    std::map<std::u16string, size_t> last;
};

SearchPositions Positions(const std::vector<std::u16string>& searchOrder) {
    SearchPositions positions;
    for (size_t index = 0; index < searchOrder.size(); ++index) {
        const std::u16string shown = ShownText(searchOrder[index]);
        positions.first.emplace(shown, index);
        positions.last[shown] = index;
    }
    return positions;
}

// The longer texts of lines that begin with `shown` and whose scripts a search meets before
// the last script of `shown`: each of their lines must come before every line of `shown`.
std::vector<std::u16string> MustComeFirst(const std::u16string& shown,
                                          const std::vector<std::u16string>& sortedTexts,
                                          const SearchPositions& positions) {
    std::vector<std::u16string> longer;
    const auto last = positions.last.find(shown);
    if (last == positions.last.end())
        return longer;
    for (auto text = std::upper_bound(sortedTexts.begin(), sortedTexts.end(), shown);
         text != sortedTexts.end() && BeginsLonger(*text, shown); ++text) {
        const auto first = positions.first.find(*text);
        if (first != positions.first.end() && first->second < last->second)
            longer.push_back(*text);
    }
    return longer;
}

// Moves the lines of `shown` that stand before the last line of `longer` to just after it.
void MoveBelow(std::vector<Line>& lines, const std::u16string& shown,
               const std::vector<std::u16string>& longer) {
    size_t anchor = lines.size();
    for (size_t index = lines.size(); index-- > 0;) {
        if (std::find(longer.begin(), longer.end(), lines[index].shown) != longer.end()) {
            anchor = index;
            break;
        }
    }
    if (anchor == lines.size())
        return;
    std::vector<Line> moved;
    std::vector<Line> kept;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index < anchor && lines[index].shown == shown) {
            moved.push_back(lines[index]);
            moved.back().menu = lines[anchor].menu;
        } else {
            kept.push_back(lines[index]);
        }
        if (index == anchor) {
            kept.insert(kept.end(), moved.begin(), moved.end());
            moved.clear();
        }
    }
    lines = kept;
}

void DropEmptySubmenus(std::vector<ProposedSubmenu>& menus) {
    for (ProposedSubmenu& menu : menus)
        DropEmptySubmenus(menu.submenus);
    menus.erase(std::remove_if(menus.begin(), menus.end(),
                               [](const ProposedSubmenu& menu) {
                                   return menu.submenus.empty() && menu.scripts.empty();
                               }),
                menus.end());
}

} // namespace

void PlaceLongerTextsFirst(ProposedTree& proposal, const std::vector<std::u16string>& searchOrder) {
    FileOrder order(proposal);
    const SearchPositions positions = Positions(searchOrder);
    std::vector<std::u16string> sortedTexts;
    for (const Line& line : order.lines)
        sortedTexts.push_back(line.shown);
    std::sort(sortedTexts.begin(), sortedTexts.end());
    sortedTexts.erase(std::unique(sortedTexts.begin(), sortedTexts.end()), sortedTexts.end());

    // Longest first: a move only ever changes where shorter texts must go, which come later.
    std::vector<std::u16string> byLength = sortedTexts;
    std::stable_sort(
        byLength.begin(), byLength.end(),
        [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
    bool moved = false;
    for (const std::u16string& shown : byLength) {
        const std::vector<std::u16string> longer = MustComeFirst(shown, sortedTexts, positions);
        if (longer.empty())
            continue;
        MoveBelow(order.lines, shown, longer);
        moved = true;
    }
    if (!moved)
        return;
    for (ProposedSubmenu* menu : order.menus)
        menu->scripts.clear();
    for (const Line& line : order.lines)
        order.menus[line.menu]->scripts.push_back(line.text);
    DropEmptySubmenus(proposal.submenus);
}
