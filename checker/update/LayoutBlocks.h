// The submenu blocks of a layout as the interpreter reads them: only those it really opens count.
// Lines are read as the plug-in's reader reads them (LayoutReader), so comments, blank lines and
// lines that convert to no text are passed over; a ">" at the nesting bound skips its block up to
// the matching "<"; an outermost "<" leaves the rest unread; a block still open when the text
// ends is closed there. Every MENUNAME line is taken to find its menu (the check reports one
// that does not, and its level would then pass its "<" over).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

const size_t kOutermostLevel = SIZE_MAX;

struct LayoutBlock {
    // As its ">" line writes it, "&" markers and all.
    std::u16string title;
    // The enclosing block, kOutermostLevel for a block at the outermost level.
    size_t parent;
    // 1 for a block at the outermost level.
    int depth;
    uint64_t startLine;
    // Its "<", 0 when the text ends inside the block.
    uint64_t endLine;
    // The last item line of the block's own level, 0 for none.
    uint64_t lastItemLine;
    // False once a USEMAINMENU line of its own level has sent the rest of its lines to another
    // menu: lines added at its end would not land in its submenu.
    bool keepsDestination;
    // The name of the MENUNAME line in effect at its end: the menu that its lines take scripts
    // from.
    std::u16string menuChoice;
};

struct LayoutItemLine {
    uint64_t line;
    size_t block;
    std::u16string menuChoice;
};

struct LayoutBlocks {
    // In the order of their ">" lines.
    std::vector<LayoutBlock> blocks;
    // Every item line read, in order.
    std::vector<LayoutItemLine> items;
    // The outermost "<", 0 when the outermost level reads on to the end of the text.
    uint64_t outermostEnd = 0;
    std::u16string outermostChoice;
    uint64_t lastOutermostItem = 0;
    uint64_t lastOutermostStart = 0;
    // The ">" lines of the blocks past the nesting bound that the text ends inside (a skipped
    // block and those in it), outermost first.
    std::vector<uint64_t> skippedOpen;

    // The blocks the text ends inside, innermost first: each holds the one before it.
    std::vector<size_t> OpenAtEnd() const;
    // The titles of `block` and the blocks around it, outermost first.
    std::vector<std::u16string> TitlePath(size_t block) const;
};

// `text`: the layout's lines, each ended by LF, as LayoutText gives them. `startChoice`: the
// name that the start-up search looks for, the outermost level's menu until a MENUNAME line.
LayoutBlocks ReadLayoutBlocks(const std::string& text, const std::u16string& startChoice);
