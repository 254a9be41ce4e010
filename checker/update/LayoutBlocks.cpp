// The interpreter's levels replayed without menus: a stack of the levels open at each line, and
// for a block past the nesting bound the count of its ">" and "<" lines, as the interpreter
// skips it.
#include "LayoutBlocks.h"

#include "KiteLuaMenu.h"
#include "LayoutLine.h"
#include "LayoutReader.h"
#include "Utf16Text.h"

#include <algorithm>
#include <sstream>

namespace {

// `block` is an index into LayoutBlocks::blocks, or kOutermostLevel, and not a pointer, because
// that vector grows while levels are open. `menuChoice` belongs to the level: a block starts with
// its parent's and what it changes ends with it.
struct OpenLevel {
    size_t block;
    int depth;
    std::u16string menuChoice;
};

// Feeds one LayoutBlocks line by line, then needs one call of End. `levels_` is never empty: the
// constructor pushes the outermost level, and Close stops the reading there instead of popping it.
class BlockReader {
public:
    BlockReader(LayoutBlocks& blocks, const std::u16string& startChoice) : blocks_(blocks) {
        levels_.push_back(OpenLevel{kOutermostLevel, 0, startChoice});
    }

    // False once an outermost "<" ends the reading.
    bool Read(uint64_t line, const std::string& text);
    void End();

private:
    void Skip(uint64_t line, const std::string& text);
    void Open(uint64_t line, const LayoutLine& start);
    bool Close(uint64_t line);
    void AddItem(uint64_t line);

    LayoutBlocks& blocks_;
    std::vector<OpenLevel> levels_;
};

bool BlockReader::Read(uint64_t line, const std::string& text) {
    // Comes before the line is classified, so nothing inside a skipped block can change a menu
    // choice or count as an item.
    if (!blocks_.skippedOpen.empty()) {
        Skip(line, text);
        return true;
    }
    const LayoutLine kind = ClassifyLayoutLine(text);
    OpenLevel& level = levels_.back();
    switch (kind.kind) {
    case LayoutLineKind::MenuName: {
        const std::u16string name = Utf16(kind.argument);
        // A MENUNAME line without a name leaves the level's choice as it was.
        if (!name.empty())
            level.menuChoice = name;
        return true;
    }
    case LayoutLineKind::UseMainMenu:
        if (!Utf16(kind.argument).empty() && level.block != kOutermostLevel)
            blocks_.blocks[level.block].keepsDestination = false;
        return true;
    case LayoutLineKind::SubmenuStart:
        // A block at depth kMaxNestedLevels is still opened; a ">" inside it starts the skipping.
        if (level.depth == KiteLuaMenu::kMaxNestedLevels)
            blocks_.skippedOpen.push_back(line);
        else
            Open(line, kind);
        return true;
    case LayoutLineKind::SubmenuEnd:
        return Close(line);
    case LayoutLineKind::Item:
        AddItem(line);
        return true;
    default:
        return true;
    }
}

// A skipped block's lines count only by their first byte, whatever kind they are.
void BlockReader::Skip(uint64_t line, const std::string& text) {
    // For the lines ">", "<", "<" after the skipped block's own ">", the stack goes from 1 to 2, 1
    // and 0; at 0 the next line is read normally again.
    if (text[0] == '>')
        blocks_.skippedOpen.push_back(line);
    else if (text[0] == '<')
        blocks_.skippedOpen.pop_back();
}

void BlockReader::Open(uint64_t line, const LayoutLine& start) {
    // Built as a copy before either push_back: the index is that of the block about to be added,
    // and a reference into `levels_` would not survive its growth.
    const OpenLevel inner = {blocks_.blocks.size(), levels_.back().depth + 1,
                             levels_.back().menuChoice};
    const size_t parent = levels_.back().block;
    blocks_.blocks.push_back(LayoutBlock{Utf16(start.argument), parent, inner.depth, line, 0, 0,
                                         true, inner.menuChoice});
    if (parent == kOutermostLevel)
        blocks_.lastOutermostStart = line;
    levels_.push_back(inner);
}

bool BlockReader::Close(uint64_t line) {
    const OpenLevel& level = levels_.back();
    if (level.block == kOutermostLevel) {
        blocks_.outermostEnd = line;
        return false;
    }
    LayoutBlock& block = blocks_.blocks[level.block];
    // The choice is copied before the pop, since `level` refers to the element that the pop
    // destroys.
    block.endLine = line;
    block.menuChoice = level.menuChoice;
    levels_.pop_back();
    return true;
}

void BlockReader::AddItem(uint64_t line) {
    const OpenLevel& level = levels_.back();
    blocks_.items.push_back(LayoutItemLine{line, level.block, level.menuChoice});
    // Each later item overwrites the line, so the last one stays. Items of an inner block leave
    // the outer block's value alone.
    if (level.block == kOutermostLevel)
        blocks_.lastOutermostItem = line;
    else
        blocks_.blocks[level.block].lastItemLine = line;
}

// Closed blocks got their final choice in Close; this gives it to the levels still on the stack,
// the outermost always among them.
void BlockReader::End() {
    for (const OpenLevel& level : levels_) {
        if (level.block == kOutermostLevel)
            blocks_.outermostChoice = level.menuChoice;
        else
            blocks_.blocks[level.block].menuChoice = level.menuChoice;
    }
}

} // namespace

std::vector<size_t> LayoutBlocks::OpenAtEnd() const {
    std::vector<size_t> open;
    // Blocks are stored in the order they start, so of those still open a higher index lies
    // deeper, and counting down gives innermost first.
    for (size_t block = blocks.size(); block-- > 0;) {
        if (blocks[block].endLine == 0)
            open.push_back(block);
    }
    return open;
}

std::vector<std::u16string> LayoutBlocks::TitlePath(size_t block) const {
    std::vector<std::u16string> path;
    // A parent is always stored before its children, so the walk ends; kOutermostLevel itself
    // gives an empty path.
    for (; block != kOutermostLevel; block = blocks[block].parent)
        path.insert(path.begin(), blocks[block].title);
    return path;
}

LayoutBlocks ReadLayoutBlocks(const std::string& text, const std::u16string& startChoice) {
    LayoutBlocks blocks;
    BlockReader reader(blocks, startChoice);
    std::istringstream stream(text);
    LayoutReader lines(stream, nullptr);
    while (lines.Next()) {
        if (!reader.Read(lines.LineNumber(), lines.Line()))
            break;
    }
    reader.End();
    return blocks;
}
