// The positions of live entries among removed ones, against a plain list of which entries live,
// over a long run of appends and removals at the front, at the back and in between.
#include "LivePositions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(LivePositions, PositionsAndEntriesAgreeWithAListOfLiveEntries) {
    LivePositions positions;
    positions.Reset(8);
    std::vector<bool> live(8, true);
    uint32_t state = 7;
    for (int step = 0; step < 2000; ++step) {
        state = state * 1664525u + 1013904223u;
        std::vector<size_t> liveIndexes;
        for (size_t index = 0; index < live.size(); ++index) {
            if (live[index])
                liveIndexes.push_back(index);
        }
        // Removals at the front for a while, as a layout in menu order makes them, then anywhere.
        const bool append = liveIndexes.empty() || (state >> 28) < 10;
        if (append) {
            positions.Append();
            live.push_back(true);
        } else {
            const size_t chosen = step < 500 ? 0 : (state >> 8) % liveIndexes.size();
            positions.Remove(liveIndexes[chosen]);
            live[liveIndexes[chosen]] = false;
        }
        ASSERT_EQ(live.size(), positions.Size());
        int position = 0;
        for (size_t index = 0; index < live.size(); ++index) {
            if (!live[index])
                continue;
            ASSERT_EQ(position, positions.Before(index)) << "step " << step;
            ASSERT_EQ(index, positions.At(position)) << "step " << step;
            ++position;
        }
        ASSERT_EQ(positions.Size(), positions.At(position)) << "step " << step;
        ASSERT_EQ(positions.Size(), positions.At(-1));
    }
}

} // namespace
