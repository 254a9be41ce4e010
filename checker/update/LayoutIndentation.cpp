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
LayoutIndentation::LayoutIndentation(const std::vector<std::string>& lines,
                                     const LayoutRecord& record)
    : lines_(lines), record_(record), learnt_(false) {
    std::map<std::string, size_t> counts;
    std::vector<std::string> seen;
    for (const RecordedLevel& level : record.Levels()) {
        if (level.depth == 0)
            continue;
        for (const RecordedLine& line : level.lines) {
            if (line.kind != RecordedLine::Kind::Item)
                continue;
            const std::string indentation = OfLine(line.number);
            const size_t depth = size_t(level.depth);
            if (indentation.size() % depth != 0)
                continue;
            const std::string unit = indentation.substr(0, indentation.size() / depth);
            if (Repeated(unit, level.depth) != indentation)
                continue;
            if (counts[unit]++ == 0)
                seen.push_back(unit);
        }
    }
    for (const std::string& unit : seen) {
        if (!learnt_ || counts[unit] > counts[unit_]) {
            unit_ = unit;
            learnt_ = true;
        }
    }
}

std::string LayoutIndentation::ForItem(size_t level) const {
    const RecordedLevel& found = record_.Levels()[level];
    for (auto line = found.lines.rbegin(); line != found.lines.rend(); ++line) {
        if (line->kind == RecordedLine::Kind::Item)
            return OfLine(line->number);
    }
    return ForLevel(found.depth);
}

std::string LayoutIndentation::ForLevel(int depth) const {
    // Item lines without indentation teach an empty unit, so learnt_ and not an empty unit_
    // decides on the tab.
    return Repeated(learnt_ ? unit_ : std::string("\t"), depth);
}

std::string LayoutIndentation::OfLine(uint64_t line) const {
    const std::string& text = lines_[line - 1];
    size_t begin = 0;
    if (line == 1 && text.compare(0, sizeof kUtf8ByteOrderMark - 1, kUtf8ByteOrderMark) == 0)
        begin = sizeof kUtf8ByteOrderMark - 1;
    size_t end = begin;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
        ++end;
    return text.substr(begin, end - begin);
}
