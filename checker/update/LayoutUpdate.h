// A user's layout with every script of the Lua menu that no line of it places added, each where
// NewScriptPlaces says, in the template's form (ScriptLine) and indented as the file indents
// (LayoutIndentation). Every byte of the file stays as it was: its lines, comments, blank lines,
// line ends and encoding; new lines use the file's line end and encoding. A level that the file
// ends inside gets its "<" when lines are added at the end of the text, into it or after it,
// which changes nothing of what the interpreter does there. The same file and scripts always
// give the same bytes.
#pragma once

#include "LayoutRecord.h"
#include "NewScriptPlaces.h"

#include <cstdint>
#include <string>
#include <vector>

struct AddedScript {
    UINT id;
    std::u16string text;
    // The titles of the submenus it went into, outermost first, as the layout's ">" lines write
    // them; empty for the outermost level.
    std::vector<std::u16string> submenus;
    // The number of its line in the new file, from 1, as the interpreter and the check count.
    uint64_t line;
    // The title that the proposal's rule gave it and the submenu bears; empty when it went into
    // "New scripts", the outermost level, or a place its order did not choose.
    std::u16string title;
};

// A line of the file that takes back the script whose whole text it spells.
struct TakenBack {
    // Its number in the new file.
    uint64_t line;
    UINT id;
    std::u16string script;
    // The script it took until now, which the update added a line for.
    std::u16string took;
};

struct LayoutUpdate {
    // Nothing is to be written: `message` says why, and what to do (lines of under 100
    // characters, each but the last ending in LF).
    bool refused = false;
    std::string message;
    // The new file; the old one when nothing was added.
    std::string bytes;
    // In menu order.
    std::vector<AddedScript> added;
    std::vector<TakenBack> takenBack;
    // The ">" line of the submenu "New scripts" that the update made, 0 for none.
    uint64_t newScriptsLine = 0;
    // The ">" lines of the blocks that the file ended inside and that the update closed with a
    // "<", innermost first (a block past the nesting bound, whose lines had no effect, too).
    std::vector<uint64_t> closedBlocks;
    // Scripts that no layout line can name (their text shows nothing), and scripts that no line
    // of the layout could take (another that stays in the menu before them would be taken),
    // which were left out.
    std::vector<std::u16string> unnamed;
    std::vector<std::u16string> unplaceable;
    // When refused for the file's encoding: the scripts whose texts it cannot hold.
    std::vector<std::u16string> unwritable;

    // The number in the new file of the file's own line `line`, both from 1.
    uint64_t NewLineNumber(uint64_t line) const;
    // The new number of each of the file's own lines, in order; empty when nothing was added.
    std::vector<uint64_t> newLineNumbers;
};

// `layout`: the file's bytes. `record`: a run of the layout, as the plug-in reads it, on the menu
// bar of the scripts. `scripts`: every item of the scripts' menu before that run, as
// PlaceNewScripts takes them.
LayoutUpdate UpdateLayout(const std::string& layout, const LayoutRecord& record,
                          const std::vector<MenuScript>& scripts);
