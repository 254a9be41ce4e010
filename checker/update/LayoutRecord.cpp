#include "LayoutRecord.h"

#include "Utf16Text.h"

#include <algorithm>

LayoutRecord::LayoutRecord() : scriptsMenu_(nullptr), skippedOpenLine_(0), skippedLeftOpen_(0) {
    levels_.push_back(RecordedLevel{kOutermostLevel,
                                    0,
                                    std::u16string(),
                                    nullptr,
                                    0,
                                    0,
                                    {},
                                    {RecordedSource{0, nullptr, std::u16string()}},
                                    0});
    open_.push_back(kOutermostLevel);
}

void LayoutRecord::RunStarted(HMENU source, const unsigned short* name) {
    scriptsMenu_ = source;
    levels_[kOutermostLevel].sources.front() = RecordedSource{0, source, FinPIChars(name)};
}

std::vector<size_t> LayoutRecord::OpenAtEnd() const {
    std::vector<size_t> open;
    for (size_t level = 1; level < levels_.size(); ++level) {
        if (levels_[level].closeLine == 0)
            open.push_back(level);
    }
    std::stable_sort(open.begin(), open.end(),
                     [this](size_t a, size_t b) { return levels_[a].depth > levels_[b].depth; });
    return open;
}

size_t LayoutRecord::LevelOf(uint64_t line) const {
    return line >= 1 && line <= levelOfLine_.size() ? levelOfLine_[line - 1] : kOutermostLevel;
}

const RecordedSource& LayoutRecord::SourceBefore(size_t level, uint64_t line) const {
    const std::vector<RecordedSource>& sources = levels_[level].sources;
    size_t current = 0;
    for (size_t index = 1; index < sources.size(); ++index) {
        if (line == 0 || sources[index].line < line)
            current = index;
    }
    return sources[current];
}

// The outermost level builds wherever its lines go; a block fills its submenu until a
// USEMAINMENU line of its own sends its lines elsewhere.
bool LayoutRecord::FillsOwnMenu(size_t level, uint64_t line) const {
    if (level == kOutermostLevel)
        return true;
    const RecordedLevel& found = levels_[level];
    return found.submenu && (found.mainMenuLine == 0 || (line != 0 && line <= found.mainMenuLine));
}

void LayoutRecord::LineRead(uint64_t, const std::string&) {
    levelOfLine_.push_back(open_.back());
}

void LayoutRecord::MenuChosen(uint64_t line, const unsigned short* name, HMENU menu) {
    const std::u16string text = FinPIChars(name);
    Current().sources.push_back(RecordedSource{line, menu, text});
    Add(line, RecordedLine::Kind::MenuName, 0);
    if (!menu)
        notFound_.push_back(RecordedSource{line, menu, text});
    else if (!scriptsMenu_)
        scriptsMenu_ = menu;
}

void LayoutRecord::MainMenuAdded(uint64_t line, HMENU) {
    RecordedLevel& level = Current();
    if (level.mainMenuLine == 0)
        level.mainMenuLine = line;
    Add(line, RecordedLine::Kind::UseMainMenu, 0);
}

void LayoutRecord::SubmenuOpened(uint64_t line, const LayoutLine& start, HMENU submenu) {
    const size_t parent = open_.back();
    const RecordedSource source = SourceBefore(parent, 0);
    const size_t opened = levels_.size();
    levels_.push_back(RecordedLevel{parent,
                                    levels_[parent].depth + 1,
                                    Utf16(start.argument),
                                    submenu,
                                    line,
                                    0,
                                    {},
                                    {RecordedSource{line, source.menu, source.name}},
                                    0});
    levels_[parent].lines.push_back(RecordedLine{
        line, RecordedLine::Kind::SubmenuStart, 0, std::u16string(), std::u16string(), {}});
    open_.push_back(opened);
}

void LayoutRecord::SubmenuClosed(uint64_t, uint64_t closeLine, HMENU) {
    Current().closeLine = closeLine;
    open_.pop_back();
}

void LayoutRecord::NestingCut(uint64_t firstLine, uint64_t, uint64_t leftOpen) {
    if (leftOpen == 0)
        return;
    skippedOpenLine_ = firstLine;
    skippedLeftOpen_ = leftOpen;
}

void LayoutRecord::ReadingEnded(uint64_t line) {
    levels_[kOutermostLevel].closeLine = line;
}

void LayoutRecord::SeparatorAppended(uint64_t line) {
    Add(line, RecordedLine::Kind::Separator, 0);
}

void LayoutRecord::ItemMoved(uint64_t line, const MovedItem& item) {
    // The MOVEREST's line was recorded when it marked its place; a MOVEALL's is at its first
    // script.
    if (item.byRule) {
        RuleLine(line, RecordedLine::Kind::MoveAll).ids.push_back(item.id);
        return;
    }
    RecordedLine& recorded = ItemLine(line);
    recorded.id = item.id;
    recorded.search = FinPIChars(item.search);
    recorded.newText = FinPIChars(item.newText);
}

void LayoutRecord::ItemLeft(uint64_t line, const LeftItem& item) {
    Add(line, RecordedLine::Kind::Leave, item.id);
}

void LayoutRecord::AllMoved(uint64_t line, const unsigned short*, HMENU, uint64_t) {
    RuleLine(line, RecordedLine::Kind::MoveAll);
}

void LayoutRecord::RestMarked(uint64_t line, bool counts) {
    if (counts)
        RuleLine(line, RecordedLine::Kind::MoveRest);
}

// A MOVEALL's scripts come while its level reads it, the rest once the file has been read: each
// to the line recorded in the level that read it, made of `kind` when it is not there yet.
RecordedLine& LayoutRecord::RuleLine(uint64_t line, RecordedLine::Kind kind) {
    const auto known = rules_.find(line);
    if (known != rules_.end())
        return levels_[known->second.first].lines[known->second.second];
    RecordedLevel& level = Current();
    rules_[line] = std::make_pair(open_.back(), level.lines.size());
    Add(line, kind, 0);
    return level.lines.back();
}

void LayoutRecord::NothingFound(uint64_t line, const unsigned short*, HMENU) {
    ItemLine(line);
}

// An item line with a rename side can be searched twice; it is one line.
RecordedLine& LayoutRecord::ItemLine(uint64_t line) {
    std::vector<RecordedLine>& lines = Current().lines;
    if (lines.empty() || lines.back().number != line ||
        lines.back().kind != RecordedLine::Kind::Item)
        Add(line, RecordedLine::Kind::Item, 0);
    return lines.back();
}

void LayoutRecord::Add(uint64_t line, RecordedLine::Kind kind, UINT id) {
    Current().lines.push_back(RecordedLine{line, kind, id, std::u16string(), std::u16string(), {}});
}
