#include "LongerTextsFirst.h"

#include "BareSearchText.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace {

// Where a line stands: lines in the order of their keys, compared part by part, a key before
// every longer key it begins. A line that moves to just after another takes that line's key
// and two parts more: the number of the move, negated, so that a later move to the same line
// stands closer to it, and the line's rank among those that move with it.
typedef std::vector<int64_t> LineKey;

struct Line {
    // The submenu that holds the line, as an index into the proposal's submenus in file order.
    size_t menu;
    std::u16string text;
    std::u16string shown;
    LineKey key;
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
            lines.push_back(Line{index, script, ShownText(script), {int64_t(lines.size())}});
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

// The lines of each shown text, in file order.
class LinesByText {
public:
    explicit LinesByText(const std::vector<Line>& lines) {
        for (size_t index = 0; index < lines.size(); ++index)
            lines_[lines[index].shown].push_back(index);
    }
    const std::vector<size_t>& Of(const std::u16string& shown) const {
        static const std::vector<size_t> none;
        const auto found = lines_.find(shown);
        return found == lines_.end() ? none : found->second;
    }

private:
    std::unordered_map<std::u16string, std::vector<size_t>> lines_;
};

// Moves the lines of `shown` that stand before the last line of `longer` to just after it, into
// its submenu, as move number `move`. False when none stood before it.
bool MoveBelow(std::vector<Line>& lines, const LinesByText& byText, const std::u16string& shown,
               const std::vector<std::u16string>& longer, int64_t move) {
    size_t anchor = lines.size();
    for (const std::u16string& text : longer) {
        for (const size_t index : byText.Of(text)) {
            if (anchor == lines.size() || lines[anchor].key < lines[index].key)
                anchor = index;
        }
    }
    if (anchor == lines.size())
        return false;
    const LineKey below = lines[anchor].key;
    int64_t rank = 0;
    for (const size_t index : byText.Of(shown)) {
        Line& line = lines[index];
        if (!(line.key < below))
            continue;
        line.key = below;
        line.key.push_back(-move);
        line.key.push_back(rank++);
        line.menu = lines[anchor].menu;
    }
    return rank > 0;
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
    // The lines of one text keep their order among themselves throughout: they move together.
    const LinesByText byText(order.lines);
    int64_t moves = 0;
    for (const std::u16string& shown : byLength) {
        const std::vector<std::u16string> longer = MustComeFirst(shown, sortedTexts, positions);
        if (!longer.empty() && MoveBelow(order.lines, byText, shown, longer, moves + 1))
            ++moves;
    }
    if (moves == 0)
        return;
    std::stable_sort(order.lines.begin(), order.lines.end(),
                     [](const Line& a, const Line& b) { return a.key < b.key; });
    for (ProposedSubmenu* menu : order.menus)
        menu->scripts.clear();
    for (const Line& line : order.lines)
        order.menus[line.menu]->scripts.push_back(line.text);
    DropEmptySubmenus(proposal.submenus);
}
