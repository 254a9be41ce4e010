// The menus as one run of the interpreter changes them, through the MenuAccess it is given, with
// one place in one menu kept in step with every change, as an item standing there would be: a
// deletion before it moves it up, an insertion before it moves it down, an append after it does
// not move it. A MOVEREST line marks the place where the scripts left at the end go.
#pragma once

#include "MenuAccess.h"

class MarkedMenus : public MenuAccess {
public:
    explicit MarkedMenus(MenuAccess& menus) : menus_(menus), mark_(MenuLocationNotFound()) {}

    // The place before the item at `position` of `menu`; at its end for its item count.
    void Mark(HMENU menu, int position) { mark_ = MenuLocation{menu, position}; }
    // Where the place is now; not found when none was marked or its menu was destroyed.
    MenuLocation Marked() const { return mark_; }

    MenuLocation FindItem(HMENU menu, const unsigned short* search) override {
        return menus_.FindItem(menu, search);
    }
    MenuLocation WalkLeaves(HMENU menu, const LeafVisit& visit) override {
        return menus_.WalkLeaves(menu, visit);
    }
    uint64_t CountLeafMatches(HMENU menu, const unsigned short* search) override {
        return menus_.CountLeafMatches(menu, search);
    }
    std::vector<MenuLocation> LeafMatches(HMENU menu, const unsigned short* search) override {
        return menus_.LeafMatches(menu, search);
    }
    bool Append(HMENU menu, UINT flags, UINT_PTR id, const unsigned short* text) override {
        return menus_.Append(menu, flags, id, text);
    }
    bool Insert(HMENU menu, int position, UINT flags, UINT_PTR id,
                const unsigned short* text) override;
    bool Delete(HMENU menu, int position) override;
    bool Destroy(HMENU menu) override;
    void MessageLoopAhead() override { menus_.MessageLoopAhead(); }

private:
    MenuAccess& menus_;
    MenuLocation mark_;
};
