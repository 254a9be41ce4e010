// One menu's items as a MenuSnapshot keeps them: for each, the submenu it opens, or its text as
// a search compares it (at most MenuItem::kComparedUnits units). A removed item stays in place,
// no longer live, until the removed ones outnumber the live ones. Once searches have passed many
// more items than the menu holds, the texts are also put in the order in which searches compare
// them, so that the first item a search text names is found without passing every item before
// it.
#pragma once

#include "FinPIPlatform.h"
#include "LivePositions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class MenuRecord {
public:
    static const size_t kNone = SIZE_MAX;

    // The items of `menu` as the platform reports them now, read as a search reads them. With
    // `textOrderAtOnce`, every search goes through the texts in order, however it could have
    // gone cheaper: to try that way on small menus.
    MenuRecord(HMENU menu, bool textOrderAtOnce);

    // step(position, submenu, text) for every live item in order, as MenuWalk::PlatformItems
    // gives them, until one answers true. True when a step answered true.
    template <typename Step> bool ForEachItem(Step& step) const {
        int position = 0;
        for (size_t index = 0; index < entries_.size(); ++index) {
            const Entry& entry = entries_[index];
            if (!entry.live)
                continue;
            if (step(position++, entry.submenu, entry.submenu ? nullptr : Text(index)))
                return true;
        }
        return false;
    }

    // The index of the first live item that opens no submenu and whose text `search` names;
    // kNone when there is none.
    size_t FirstLeafMatch(const unsigned short* search);
    // The indexes of the live items that open no submenu and whose texts `search` names, in
    // menu order; the texts are put in order for it, so that only those items are passed.
    std::vector<size_t> LeafMatchIndexes(const unsigned short* search);
    // The indexes of the items that open submenus, live or not, in order.
    const std::vector<uint32_t>& SubmenuIndexes() const { return submenus_; }
    // The submenu that the item at `index` opens; null when it is no longer live.
    HMENU LiveSubmenu(size_t index) const {
        return entries_[index].live ? entries_[index].submenu : nullptr;
    }
    int PositionOf(size_t index) const { return positions_.Before(index); }
    // The submenu that the item at `position` opens; null for one that opens none.
    HMENU SubmenuAt(int position) const;

    // A new last item: one that opens `submenu`, or else one with `text`.
    void Append(HMENU submenu, const unsigned short* text);
    // Removes the item at `position`; false when there is none.
    bool Remove(int position);

    size_t Bytes() const;

private:
    struct Entry {
        HMENU submenu;
        uint32_t text;
        bool live;
    };

    const unsigned short* Text(size_t index) const { return &texts_[entries_[index].text]; }
    size_t FirstMatchInMenuOrder(const unsigned short* search);
    size_t FirstMatchOfTwoInStep(const unsigned short* search) const;
    bool Matches(size_t index, const unsigned short* search) const;
    uint32_t KeepText(const unsigned short* text);
    void InsertByText(uint32_t index);
    void BuildTextOrder();
    void Compact();

    std::vector<Entry> entries_;
    // Every item's text with its terminator, one after the other.
    std::vector<unsigned short> texts_;
    // Once built, the items that open no submenu, live or not, in the order of their texts as
    // searches compare them, and in menu order among equal ones.
    const bool textOrderAtOnce_;
    bool textOrderBuilt_;
    // Items passed by searches in menu order before the texts were put in order.
    size_t passedInOrder_;
    std::vector<uint32_t> byText_;
    std::vector<uint32_t> submenus_;
    LivePositions positions_;
    size_t live_;
    // Every item before this one has been removed.
    size_t firstLive_;
};
