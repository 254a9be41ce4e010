#include "RuleChecks.h"

#include "BareSearchText.h"
#include "MenuItem.h"
#include "MenuLocation.h"
#include "Violation.h"

namespace {

std::u16string Text(const unsigned short* text) {
    return std::u16string(FinPIChars(text));
}

// A submenu by its handle, any other item by its identifier (0 for a separator).
uintptr_t ItemKey(HMENU menu, int position) {
    if (const HMENU submenu = GetSubMenu(menu, position))
        return reinterpret_cast<uintptr_t>(submenu);
    return GetMenuItemID(menu, position);
}

// The command items below `menu`, in the order of the walk, separators aside.
void CollectLeaves(HMENU menu, std::vector<MenuLocation>& leaves) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            CollectLeaves(submenu, leaves);
        else if (GetMenuItemID(menu, position) != 0)
            leaves.push_back(MenuLocation{menu, position});
    }
}

std::vector<MenuLocation> LeavesBelow(HMENU menu) {
    std::vector<MenuLocation> leaves;
    CollectLeaves(menu, leaves);
    return leaves;
}

bool MenuStands(HMENU menu) {
    return menu && GetMenuItemCount(menu) >= 0;
}

} // namespace

BarCommands CommandsOf(HMENU bar) {
    BarCommands commands;
    for (const MenuLocation leaf : LeavesBelow(bar)) {
        const UINT id = GetMenuItemID(leaf.menu, leaf.position);
        const FinPIVarStringUtf16 text = MenuItem::WholeText(leaf.menu, leaf.position);
        commands[id] = BarCommand{Text(text.GetText()), commands.size()};
    }
    return commands;
}

void RuleChecks::RunStarted(HMENU source, const unsigned short*) {
    levels_.assign(1, Level{source, source});
}

void RuleChecks::MenuChosen(uint64_t, const unsigned short*, HMENU menu) {
    Level& level = levels_.back();
    level.source = menu;
    if (!level.destination)
        level.destination = menu;
}

void RuleChecks::MainMenuAdded(uint64_t, HMENU popup) {
    levels_.back().destination = popup ? popup : levels_.back().source;
}

void RuleChecks::SubmenuOpened(uint64_t, const LayoutLine&, HMENU submenu) {
    const HMENU source = levels_.back().source;
    levels_.push_back(Level{source, submenu ? submenu : source});
}

void RuleChecks::SubmenuClosed(uint64_t, uint64_t, HMENU) {
    levels_.pop_back();
}

void RuleChecks::ItemMoved(uint64_t line, const MovedItem& item) {
    if (item.byRule) {
        if (Taken(item.id))
            Violation("a rule took a script that a line placed or a LEAVE line keeps", item.id);
        pending_.push_back(RuleMove{line, item.id, Text(item.search), item.to, item.source});
    }
    placed_.insert(item.id);
}

void RuleChecks::ItemLeft(uint64_t, const LeftItem& item) {
    if (item.id != 0)
        left_.insert(item.id);
}

void RuleChecks::AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                          uint64_t moved) {
    const std::u16string text = Text(search);
    const std::u16string bare = Text(BareSearchText(search).Get());
    if (bare.empty() || text.find(u"=>") != std::u16string::npos)
        Violation("a MOVEALL ran whose text is only markers or renames", 0);
    if (pending_.size() != moved)
        Violation("a MOVEALL reported another count than the scripts it moved", 0);
    const RuleMove* previous = nullptr;
    for (const RuleMove& move : pending_) {
        if (move.line != line || move.search != text || move.source != source)
            Violation("a MOVEALL moved a script that its line does not report", move.id);
        const BarCommand& command = Command(move.id);
        if (ShownText(command.text).compare(0, bare.size(), bare) != 0)
            Violation("a MOVEALL took a script whose text does not begin with its text", move.id);
        if (inOrder_ && previous && command.walkIndex <= Command(previous->id).walkIndex)
            Violation("a MOVEALL took its scripts out of the menu's order", move.id);
        previous = &move;
    }
    pending_.clear();
    CheckNoneLeft(source, text, "a MOVEALL left a script that its text names");
}

void RuleChecks::RestMarked(uint64_t line, bool counts) {
    if (counts != (restLine_ == 0))
        Violation(counts ? "a second MOVEREST counts" : "the first MOVEREST does not count", 0);
    if (!counts)
        return;
    restLine_ = line;
    rest_ = levels_.back();
    for (int position = 0; position < GetMenuItemCount(rest_.destination); ++position)
        beforeRest_.insert(ItemKey(rest_.destination, position));
}

void RuleChecks::RestMoved(uint64_t line, uint64_t moved) {
    if (line != restLine_ || restMoved_)
        Violation("the rest was moved for another line than the first MOVEREST", 0);
    if (pending_.size() != moved)
        Violation("the MOVEREST reported another count than the scripts it moved", 0);
    for (const RuleMove& move : pending_) {
        if (move.line != line || move.to != rest_.destination || move.source != rest_.source)
            Violation("the rest went elsewhere than to its line's place", move.id);
        restIds_.insert(move.id);
    }
    pending_.clear();
    restMoved_ = true;
}

void RuleChecks::CheckRunEnded() const {
    if (!pending_.empty())
        Violation("a rule moved a script that no MOVEALL or MOVEREST line reports",
                  pending_.front().id);
    if (restLine_ == 0)
        return;
    if (!restMoved_) {
        if (MenuStands(rest_.source) && MenuStands(rest_.destination))
            Violation("the MOVEREST moved nothing, though its menu and its place stand", 0);
        return;
    }
    if (MenuStands(rest_.source)) {
        for (const MenuLocation leaf : LeavesBelow(rest_.source)) {
            const UINT id = GetMenuItemID(leaf.menu, leaf.position);
            if (!Taken(id))
                Violation("the MOVEREST left a script that no line placed", id);
        }
    }
    if (inOrder_ && !restIds_.empty())
        CheckRestPlace();
}

// The rest stands together, in the walk's order, after nothing but what the place's menu held
// when the MOVEREST was read: what later lines put there went after the place.
void RuleChecks::CheckRestPlace() const {
    const HMENU place = rest_.destination;
    std::multiset<uintptr_t> before = beforeRest_;
    size_t standing = 0;
    size_t walked = 0;
    for (int position = 0; position < GetMenuItemCount(place); ++position) {
        const uintptr_t key = ItemKey(place, position);
        if (GetSubMenu(place, position) || !restIds_.count(UINT(key))) {
            if (standing > 0 && standing < restIds_.size())
                Violation("the rest does not stand together", UINT(key));
            if (standing > 0)
                continue;
            const auto found = before.find(key);
            if (found == before.end())
                Violation("the rest stands after an item that came after the MOVEREST line",
                          UINT(key));
            before.erase(found);
            continue;
        }
        const BarCommand& command = Command(UINT(key));
        if (standing > 0 && command.walkIndex <= walked)
            Violation("the rest stands out of the menu's order", UINT(key));
        walked = command.walkIndex;
        ++standing;
    }
    if (standing != restIds_.size())
        Violation("the rest is not all at its place", 0);
}

const BarCommand& RuleChecks::Command(UINT id) const {
    const auto found = commands_.find(id);
    if (found == commands_.end())
        Violation("a rule took an item that was no command of the bar", id);
    return found->second;
}

void RuleChecks::CheckNoneLeft(HMENU source, const std::u16string& search, const char* what) const {
    for (const MenuLocation leaf : LeavesBelow(source)) {
        const UINT id = GetMenuItemID(leaf.menu, leaf.position);
        const FinPIVarStringUtf16 text = MenuItem::WholeText(leaf.menu, leaf.position);
        if (!Taken(id) && SearchNamesText(search, Text(text.GetText())))
            Violation(what, id);
    }
}
