// The lines that place many scripts at once, and what one run of the interpreter keeps across
// its levels for them: the scripts that its lines have placed, and those that LEAVE lines keep
// where they stand, which neither rule takes again; and the place that the first MOVEREST line
// marked.
//
// MOVEALL text moves, at once and in the menu's order, every script still in the source menu
// whose text begins with the text (as an item line's search names it), each under its own text,
// to the end of the destination. MOVEREST marks a place in the destination: once the whole file
// has been read, every script still in the source menu that the MOVEREST line's level had goes
// there, in the menu's order; submenus stay, and a source menu left empty is removed.
#pragma once

#include "MarkedMenus.h"

#include <cstdint>
#include <unordered_set>

class LayoutObserver;

class LayoutRules {
public:
    // Every search and change goes through `menus`, which keeps the MOVEREST place in step.
    explicit LayoutRules(MarkedMenus& menus) : menus_(menus), restSource_(nullptr), restLine_(0) {}
    LayoutRules(const LayoutRules&) = delete;
    LayoutRules& operator=(const LayoutRules&) = delete;

    void Placed(UINT id) { placed_.insert(id); }
    void Left(UINT id) { left_.insert(id); }

    // The MOVEALL of line `line` with the text `search` ("&" markers and all), bare of its
    // markers `bare`; how many scripts it moved. `touched` is set once one has moved, before
    // anything else can fail. The observer, unless null, hears of each.
    uint64_t MoveAll(HMENU source, HMENU destination, const unsigned short* search,
                     const unsigned short* bare, uint64_t line, bool& touched,
                     LayoutObserver* observer);
    // The MOVEREST of line `line`; false when an earlier one counts, and this one does nothing.
    bool MarkRest(HMENU source, HMENU destination, uint64_t line);
    // Once the file has been read: the rest goes to the marked place; the observer, unless null,
    // hears of each script.
    void MoveRest(LayoutObserver* observer);

private:
    bool Taken(UINT id) const { return placed_.count(id) || left_.count(id); }

    MarkedMenus& menus_;
    std::unordered_set<UINT> placed_;
    std::unordered_set<UINT> left_;
    HMENU restSource_;
    uint64_t restLine_;
};
