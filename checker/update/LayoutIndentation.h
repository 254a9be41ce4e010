// How a layout indents its lines, learnt from the file, so that the lines an update adds line up
// with the user's own.
#pragma once

#include "LayoutRecord.h"

#include <string>
#include <vector>

class LayoutIndentation {
public:
    // `lines`: the file's lines as the interpreter reads them, from line 1 on.
    LayoutIndentation(const std::vector<std::string>& lines, const LayoutRecord& record);

    // For an item line added at the end of `level`: as the last item line of that level is
    // indented; failing one, as ForLevel says.
    std::string ForItem(size_t level) const;
    // For an item line `depth` levels in: the file's indentation of one level, taken from its
    // item lines that are indented that many times alike, `depth` times; a tab per level when no
    // item line shows it.
    std::string ForLevel(int depth) const;
    // The spaces and tabs that begin line `line` (from 1), after a byte-order mark.
    std::string OfLine(uint64_t line) const;

private:
    const std::vector<std::string>& lines_;
    const LayoutRecord& record_;
    bool learnt_;
    std::string unit_;
};
