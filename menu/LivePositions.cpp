/*
 * Maps between entry indexes and positions among the live entries. It starts with a mere offset,
 * first_, and builds the tree at the first removal elsewhere; only Reset goes back to the offset.
 */
#include "LivePositions.h"

namespace {

size_t LowBit(size_t cell) {
    // The lowest set bit alone: 6 gives 2.
    return cell & (~cell + 1);
}

} // namespace

void LivePositions::Reset(size_t count) {
    count_ = count;
    first_ = 0;
    counted_ = false;
    cells_.clear();
}

void LivePositions::Append() {
    ++count_;
    if (!counted_)
        return;
    const size_t cell = count_;
    // The new cell also covers earlier entries, so their live count is added: cell 4 holds 1 plus
    // the live ones among indexes 0 to 2.
    cells_.push_back(1 + Sum(cell - 1) - Sum(cell - LowBit(cell)));
}

void LivePositions::Remove(size_t index) {
    if (!counted_ && index == first_) {
        ++first_;
        return;
    }
    if (!counted_)
        Count();
    for (size_t cell = index + 1; cell <= count_; cell += LowBit(cell))
        --cells_[cell - 1];
}

int LivePositions::Before(size_t index) const {
    if (!counted_)
        return index > first_ ? static_cast<int>(index - first_) : 0;
    return Sum(index);
}

size_t LivePositions::At(int position) const {
    if (position < 0)
        return count_;
    if (!counted_) {
        const size_t index = first_ + static_cast<size_t>(position);
        return index < count_ ? index : count_;
    }
    int remaining = position + 1;
    size_t found = 0;
    size_t step = 1;
    while (step * 2 <= count_)
        step *= 2;
    for (; step > 0; step /= 2) {
        // Skips a block that ends before the wanted entry: with index 1 of 4 removed, position 1
        // skips cell 2, which holds 1, and ends at index 2.
        if (found + step <= count_ && cells_[found + step - 1] < remaining) {
            found += step;
            remaining -= cells_[found - 1];
        }
    }
    return found;
}

// The tree for entries of which those before first_ are removed.
void LivePositions::Count() {
    cells_.assign(count_, 1);
    for (size_t index = 0; index < first_; ++index)
        cells_[index] = 0;
    for (size_t cell = 1; cell <= count_; ++cell) {
        const size_t parent = cell + LowBit(cell);
        if (parent <= count_)
            cells_[parent - 1] += cells_[cell - 1];
    }
    counted_ = true;
}

int LivePositions::Sum(size_t cell) const {
    int sum = 0;
    for (; cell > 0; cell -= LowBit(cell))
        sum += cells_[cell - 1];
    return sum;
}
