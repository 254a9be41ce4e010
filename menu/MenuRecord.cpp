#include "MenuRecord.h"

#include "MenuItem.h"
#include "MnemonicMarkers.h"

#include <algorithm>

namespace {

// Removed items are compacted away only past this many, so that small menus never are.
const size_t kFewestToCompact = 64;
// The texts are put in order once searches in menu order have passed this many times as many
// items as the menu holds: until then, passing the items costs less than sorting them would.
// Lines in the menu's own order, as in the template, find their item at once.
const size_t kPassesBeforeTextOrder = 4;

// The order of item texts by their units as shown, which is how searches compare them (a search
// text names an item exactly when it is a leading part of them); a text before every longer one
// it begins.
bool TextBefore(const unsigned short* a, const unsigned short* b) {
    for (;;) {
        const unsigned short unitA = MnemonicMarkers::NextShownUnit(a);
        const unsigned short unitB = MnemonicMarkers::NextShownUnit(b);
        if (unitA != unitB)
            return unitA < unitB;
        if (!unitA)
            return false;
    }
}

// True when the item text comes before `search`, a plain sequence of units, in that order.
bool TextBeforeSearch(const unsigned short* text, const unsigned short* search) {
    for (;; ++search) {
        const unsigned short unit = MnemonicMarkers::NextShownUnit(text);
        if (unit != *search)
            return unit < *search;
        if (!unit)
            return false;
    }
}

} // namespace

MenuRecord::MenuRecord(HMENU menu, bool textOrderAtOnce)
    : textOrderAtOnce_(textOrderAtOnce), textOrderBuilt_(false), passedInOrder_(0), live_(0),
      firstLive_(0) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            submenus_.push_back(static_cast<uint32_t>(entries_.size()));
            entries_.push_back(Entry{submenu, 0, true});
            continue;
        }
        unsigned short text[MenuItem::kTextBufferUnits];
        MenuItem::ReadText(menu, position, text);
        entries_.push_back(Entry{nullptr, KeepText(text), true});
    }
    positions_.Reset(entries_.size());
    live_ = entries_.size();
}

// In menu order, as the platform's search goes, until the searches in menu order have passed so
// many items that putting the texts in order costs less; from then on, two searches in step.
size_t MenuRecord::FirstLeafMatch(const unsigned short* search) {
    if (!textOrderBuilt_) {
        if (!textOrderAtOnce_ && passedInOrder_ < kPassesBeforeTextOrder * entries_.size())
            return FirstMatchInMenuOrder(search);
        BuildTextOrder();
    }
    return FirstMatchOfTwoInStep(search);
}

std::vector<size_t> MenuRecord::LeafMatchIndexes(const unsigned short* search) {
    if (!textOrderBuilt_)
        BuildTextOrder();
    std::vector<uint32_t>::const_iterator byText = std::lower_bound(
        byText_.begin(), byText_.end(), search, [this](uint32_t index, const unsigned short* text) {
            return TextBeforeSearch(Text(index), text);
        });
    std::vector<size_t> indexes;
    for (; byText != byText_.end() && MenuItem::TextMatches(Text(*byText), search); ++byText) {
        if (entries_[*byText].live)
            indexes.push_back(*byText);
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// Every live item from the first on, until one matches; the items passed are counted.
size_t MenuRecord::FirstMatchInMenuOrder(const unsigned short* search) {
    size_t index = firstLive_;
    while (index < entries_.size() && !Matches(index, search))
        ++index;
    passedInOrder_ += index - firstLive_;
    return index == entries_.size() ? kNone : index;
}

// Two searches, one item each per round, and whichever ends first answers: through the items in
// menu order for the first that matches, and through the texts that begin with `search`, in
// text order, for the lowest live index among them. The first ends soon when an early item
// matches, the second when few texts begin with `search`.
size_t MenuRecord::FirstMatchOfTwoInStep(const unsigned short* search) const {
    size_t inOrder = firstLive_;
    std::vector<uint32_t>::const_iterator byText = std::lower_bound(
        byText_.begin(), byText_.end(), search, [this](uint32_t index, const unsigned short* text) {
            return TextBeforeSearch(Text(index), text);
        });
    size_t lowest = kNone;
    for (;; ++inOrder, ++byText) {
        if (byText == byText_.end() || !MenuItem::TextMatches(Text(*byText), search))
            return lowest;
        if (entries_[*byText].live)
            lowest = std::min<size_t>(lowest, *byText);
        if (inOrder == entries_.size())
            return kNone;
        if (Matches(inOrder, search))
            return inOrder;
    }
}

void MenuRecord::Append(HMENU submenu, const unsigned short* text) {
    const uint32_t index = static_cast<uint32_t>(entries_.size());
    if (submenu) {
        entries_.push_back(Entry{submenu, 0, true});
        submenus_.push_back(index);
    } else {
        entries_.push_back(Entry{nullptr, KeepText(text), true});
        if (textOrderBuilt_)
            InsertByText(index);
    }
    positions_.Append();
    ++live_;
}

HMENU MenuRecord::SubmenuAt(int position) const {
    const size_t index = positions_.At(position);
    return index == positions_.Size() ? nullptr : entries_[index].submenu;
}

bool MenuRecord::Remove(int position) {
    const size_t index = positions_.At(position);
    if (index == positions_.Size())
        return false;
    entries_[index].live = false;
    positions_.Remove(index);
    --live_;
    while (firstLive_ < entries_.size() && !entries_[firstLive_].live)
        ++firstLive_;
    const size_t removed = entries_.size() - live_;
    if (removed > live_ && removed >= kFewestToCompact)
        Compact();
    return true;
}

size_t MenuRecord::Bytes() const {
    return sizeof(*this) + entries_.capacity() * sizeof(Entry) +
           texts_.capacity() * sizeof(unsigned short) +
           (byText_.capacity() + submenus_.capacity()) * sizeof(uint32_t) + positions_.Bytes();
}

bool MenuRecord::Matches(size_t index, const unsigned short* search) const {
    const Entry& entry = entries_[index];
    return entry.live && !entry.submenu && MenuItem::TextMatches(Text(index), search);
}

// Only the first kComparedUnits units of `text` are kept, as a search reads them back.
uint32_t MenuRecord::KeepText(const unsigned short* text) {
    const uint32_t start = static_cast<uint32_t>(texts_.size());
    size_t length = 0;
    while (text[length] && length < MenuItem::kComparedUnits)
        ++length;
    texts_.insert(texts_.end(), text, text + length);
    texts_.push_back(0);
    return start;
}

void MenuRecord::InsertByText(uint32_t index) {
    const std::vector<uint32_t>::iterator place =
        std::upper_bound(byText_.begin(), byText_.end(), index,
                         [this](uint32_t a, uint32_t b) { return TextBefore(Text(a), Text(b)); });
    byText_.insert(place, index);
}

// Only live items that open no submenu take part: removed ones need no place in it.
void MenuRecord::BuildTextOrder() {
    byText_.clear();
    for (size_t index = firstLive_; index < entries_.size(); ++index) {
        if (entries_[index].live && !entries_[index].submenu)
            byText_.push_back(static_cast<uint32_t>(index));
    }
    std::stable_sort(byText_.begin(), byText_.end(),
                     [this](uint32_t a, uint32_t b) { return TextBefore(Text(a), Text(b)); });
    textOrderBuilt_ = true;
}

// Drops the removed items, keeping the order of the live ones in every list.
void MenuRecord::Compact() {
    std::vector<uint32_t> moved(entries_.size(), UINT32_MAX);
    std::vector<Entry> entries;
    std::vector<unsigned short> texts;
    entries.reserve(live_);
    for (size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!entry.live)
            continue;
        moved[index] = static_cast<uint32_t>(entries.size());
        const uint32_t text = static_cast<uint32_t>(texts.size());
        if (!entry.submenu) {
            const unsigned short* unit = Text(index);
            do
                texts.push_back(*unit);
            while (*unit++);
        }
        entries.push_back(Entry{entry.submenu, text, true});
    }
    const auto keepLive = [&moved](std::vector<uint32_t>& indexes) {
        std::vector<uint32_t> kept;
        for (const uint32_t index : indexes) {
            if (moved[index] != UINT32_MAX)
                kept.push_back(moved[index]);
        }
        indexes.swap(kept);
    };
    keepLive(byText_);
    keepLive(submenus_);
    entries_.swap(entries);
    texts_.swap(texts);
    positions_.Reset(entries_.size());
    firstLive_ = 0;
}
