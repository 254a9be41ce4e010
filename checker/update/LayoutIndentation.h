// How a layout indents its lines, learnt from the file, so that the lines an update adds line up
// with the user's own.
#pragma once

#include "LayoutBlocks.h"
#include "LayoutFileLines.h"

#include <string>
#include <vector>

class LayoutIndentation {
public:
    LayoutIndentation(const std::vector<LayoutFileLine>& lines, const LayoutBlocks& blocks);

    // For an item line added at the end of `block` (kOutermostLevel for the outermost level):
    // as the last item line of that level is indented; failing one, as ForLevel says.
    std::string ForItem(size_t block) const;
    // For an item line `depth` levels in: the file's indentation of one level, taken from its
    // item lines that are indented that many times alike, `depth` times; a tab per level when no
    // item line shows it.
    std::string ForLevel(int depth) const;
    // The spaces and tabs that begin line `line` (from 1), after a byte-order mark.
    std::string OfLine(uint64_t line) const;

private:
    const std::vector<LayoutFileLine>& lines_;
    const LayoutBlocks& blocks_;
    bool learnt_;
    std::string unit_;
};
