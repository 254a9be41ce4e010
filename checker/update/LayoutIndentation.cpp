/*
 * Learns one indentation unit from the item lines when constructed, then answers which whitespace
 * a new line should begin with. ForItem copies the last item line of a level and falls back on
 * ForLevel, which repeats the unit. The lines and blocks are held by reference, so both must
 * outlive the object.
 */
#include "LayoutIndentation.h"

#include <map>

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

std::string Repeated(const std::string& unit, int times) {
    std::string text;
    for (int time = 0; time < times; ++time)
        text += unit;
    return text;
}

} // namespace

// The unit is the one that most item lines repeat once per level, the first one seen on a tie;
// an empty one when the file does not indent its item lines.
LayoutIndentation::LayoutIndentation(const std::vector<LayoutFileLine>& lines,
                                     const LayoutBlocks& blocks)
    : lines_(lines), blocks_(blocks), learnt_(false) {
    std::map<std::string, size_t> counts;
    std::vector<std::string> seen;
    for (const LayoutItemLine& item : blocks.items) {
        if (item.block == kOutermostLevel)
            continue;
        const int depth = blocks.blocks[item.block].depth;
        const std::string indentation = OfLine(item.line);
        if (indentation.size() % size_t(depth) != 0)
            continue;
        const std::string unit = indentation.substr(0, indentation.size() / size_t(depth));
        // Six spaces at depth 2 give three spaces; a tab and a space divide evenly too, but the
        // tab repeated is two tabs, so that line does not count.
        if (Repeated(unit, depth) != indentation)
            continue;
        if (counts[unit]++ == 0)
            seen.push_back(unit);
    }
    for (const std::string& unit : seen) {
        if (!learnt_ || counts[unit] > counts[unit_]) {
            unit_ = unit;
            learnt_ = true;
        }
    }
}

std::string LayoutIndentation::ForItem(size_t block) const {
    const bool outermost = block == kOutermostLevel;
    const uint64_t last =
        outermost ? blocks_.lastOutermostItem : blocks_.blocks[block].lastItemLine;
    if (last != 0)
        return OfLine(last);
    return ForLevel(outermost ? 0 : blocks_.blocks[block].depth);
}

std::string LayoutIndentation::ForLevel(int depth) const {
    // Item lines without indentation teach an empty unit, so learnt_ and not an empty unit_
    // decides on the tab.
    return Repeated(learnt_ ? unit_ : std::string("\t"), depth);
}

// `line` must be a line of the file: 0 would wrap round as an index.
std::string LayoutIndentation::OfLine(uint64_t line) const {
    const std::string& text = lines_[line - 1].text;
    size_t begin = 0;
    if (line == 1 && text.compare(0, sizeof kUtf8ByteOrderMark - 1, kUtf8ByteOrderMark) == 0)
        begin = sizeof kUtf8ByteOrderMark - 1;
    size_t end = begin;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
        ++end;
    return text.substr(begin, end - begin);
}
