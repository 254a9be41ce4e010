// A user's layout with every script of the Lua menu that no line of it places added, each where
// NewScriptPlaces says, in the template's form (ScriptLine) and indented as the file indents
// (LayoutIndentation). Every byte of the file stays as it was: its lines, comments, blank lines,
// line ends and encoding; new lines use the file's line end and encoding. The lines of a block
// go just before its "<", after what the block holds, in menu order. A block that the file ends
// inside gets its "<" when lines are added at the end of the text, into it or after it, which
// changes nothing of what the interpreter does there; a "New scripts" made for the outermost
// level goes before an outermost "<", or at the end of the text. The same file and scripts
// always give the same bytes.
#pragma once

#include "NewScriptPlaces.h"

#include <cstdint>
#include <string>
#include <vector>

struct AddedScript {
    std::u16string text;
    // The titles of the submenus it went into, outermost first, as the layout's ">" lines write
    // them; empty for the outermost level.
    std::vector<std::u16string> submenus;
    // The number of its line in the new file, from 1, as the interpreter and the check count.
    uint64_t line;
    // The title that the proposal's rule gave it and the submenu bears; empty when it went into
    // "New scripts" or the outermost level.
    std::u16string title;
};

struct LayoutUpdate {
    // Nothing is to be written: `message` says why, and what to do.
    bool refused = false;
    std::string message;
    // The new file; the old one when nothing was added.
    std::string bytes;
    // In menu order.
    std::vector<AddedScript> added;
    // The ">" line of the submenu "New scripts" that the update made, 0 for none.
    uint64_t newScriptsLine = 0;
    // The ">" lines of the blocks that the file ended inside and that the update closed with a
    // "<", innermost first (those past the nesting bound too, whose lines had no effect).
    std::vector<uint64_t> closedBlocks;
    // Scripts that no layout line can name (their text shows nothing), which were left out.
    std::vector<std::u16string> unnamed;
    // When refused for the file's encoding: the scripts whose texts it cannot hold.
    std::vector<std::u16string> unwritable;

    // The number in the new file of the file's own line `line`, both from 1.
    uint64_t NewLineNumber(uint64_t line) const;
    // The new number of each of the file's own lines, in order; empty when nothing was added.
    std::vector<uint64_t> newLineNumbers;
};

// `layout`: the file's bytes. `scripts`: every item of the scripts' menu, as PlaceNewScripts
// takes them, with the lines of the check that placed them. The outermost level starts with the
// menu that the start-up search looks for (string IDS_MENU_NAME).
LayoutUpdate UpdateLayout(const std::string& layout, const std::vector<MenuScript>& scripts);
