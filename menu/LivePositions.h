// The positions of a menu's items among entries of which some were removed. While the removed
// entries are all at the front, as when items are taken in menu order, a position is an offset
// from the first live entry; after the first removal behind it, whether each entry is live is
// counted in a Fenwick tree, so that the position of an entry and the entry at a position are
// found in O(log n) steps however many entries there are.
#pragma once

#include <cstddef>
#include <vector>

class LivePositions {
public:
    LivePositions() : count_(0), first_(0), counted_(false) {}

    // `count` entries, all live.
    void Reset(size_t count);
    // One more live entry at the end.
    void Append();
    // The entry at `index`, which is live, is no longer.
    void Remove(size_t index);
    // How many live entries come before `index`: its position when it is live.
    int Before(size_t index) const;
    // The index of the live entry at `position`; Size() when there is none.
    size_t At(int position) const;
    size_t Size() const { return count_; }
    size_t Bytes() const { return cells_.capacity() * sizeof(int); }

private:
    void Count();
    int Sum(size_t cell) const;

    size_t count_;
    // Until counted_, the entries before this one are the removed ones.
    size_t first_;
    bool counted_;
    // cells_[i - 1] holds Fenwick cell i: the live entries among indexes (i - lowbit(i), i].
    std::vector<int> cells_;
};
