// What the MOVEALL and MOVEREST lines of one run may take, checked as the interpreter's observer
// hears of each move: a rule takes only a script that no earlier line placed (an item line, or a
// rule) and that no LEAVE line keeps, and takes it once; a MOVEALL only scripts whose text, as
// shown, begins with its text bare of its markers, and after it none that its text names is left
// in the source menu; the MOVEREST of the first such line only, every script left in the source
// menu of its level, to the destination that level had when the line was read, and after it
// none is left there. Each rule's count of scripts is the number it was heard to move. Where
// nothing but the run changes the menus, the scripts that no line placed keep the order in which
// a walk of the bar meets them: a MOVEALL moves them in that order, and the rest stands in it,
// together, at its place, after nothing but what the place's menu held before its line.
//
// The observer follows the levels of the file as the interpreter reads them (source and
// destination menus), so that the MOVEREST's menus are known without asking the interpreter.
#pragma once

#include "LayoutObserver.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// A command of the menu bar before the layout runs: its whole text, and where a walk of the bar
// meets it.
struct BarCommand {
    std::u16string text;
    size_t walkIndex;
};
typedef std::map<UINT, BarCommand> BarCommands;

// Every command item below `bar`, separators aside.
BarCommands CommandsOf(HMENU bar);

class RuleChecks : public LayoutObserver {
public:
    // `inOrder`: nothing but the run changes the menus, so that the order can be checked.
    RuleChecks(const BarCommands& commands, bool inOrder)
        : commands_(commands), inOrder_(inOrder) {}

    void RunStarted(HMENU source, const unsigned short* name) override;
    void MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) override;
    void MainMenuAdded(uint64_t line, HMENU popup) override;
    void SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) override;
    void SubmenuClosed(uint64_t openLine, uint64_t closeLine, HMENU submenu) override;
    void ItemMoved(uint64_t line, const MovedItem& item) override;
    void ItemLeft(uint64_t line, const LeftItem& item) override;
    void AllMoved(uint64_t line, const unsigned short* search, HMENU source,
                  uint64_t moved) override;
    void RestMarked(uint64_t line, bool counts) override;
    void RestMoved(uint64_t line, uint64_t moved) override;

    // Once the run has ended: what the MOVEREST left, and where the rest stands.
    void CheckRunEnded() const;

private:
    struct Level {
        HMENU source;
        HMENU destination;
    };
    struct RuleMove {
        uint64_t line;
        UINT id;
        std::u16string search;
        HMENU to;
        HMENU source;
    };

    bool Taken(UINT id) const { return placed_.count(id) || left_.count(id); }
    const BarCommand& Command(UINT id) const;
    void CheckNoneLeft(HMENU source, const std::u16string& bare, const char* what) const;
    void CheckRestPlace() const;

    const BarCommands& commands_;
    const bool inOrder_;
    std::vector<Level> levels_;
    std::set<UINT> placed_;
    std::set<UINT> left_;
    // The rule's moves heard since its line last reported.
    std::vector<RuleMove> pending_;
    uint64_t restLine_ = 0;
    Level rest_ = {nullptr, nullptr};
    // What the place's menu held when the MOVEREST was read: submenu handles or identifiers.
    std::multiset<uintptr_t> beforeRest_;
    bool restMoved_ = false;
    // The scripts the MOVEREST moved.
    std::set<UINT> restIds_;
};
