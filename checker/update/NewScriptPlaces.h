// Where each script that no line of a layout places goes in it: into the submenu whose title
// the proposal's rule gives the script (ProposedTitles, best first), else into a submenu
// "New scripts" at the end of the outermost level, reused when the layout has one there. A
// submenu whose title lists several ("Layers & Lyrics", "Measures, Meter & MIDI") bears each of
// them too. A
// submenu counts when lines added at its end land in it and take scripts from the scripts' menu.
// Where one title names several, the shallowest is taken, the first in the file among equals:
// the broadest of them, and the first the user meets in the menu.
//
// A script's new line must take that script and no other. The interpreter's search takes the
// first item left in the menu whose text begins with the line's, so every item before the script
// in the menu that the line also names (a script of the same text, or a longer text that begins
// with it) must be gone when the line is read: a line that placed it must come before the new
// line, and a new line for it must come first. A submenu that would break this is passed over.
#pragma once

#include "LayoutBlocks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MenuScript {
    // The item's text, "&" markers and all.
    std::u16string text;
    // The line of the layout that placed the item, as the check found; 0 when no line does.
    uint64_t placedBy;
};

struct NewScriptPlace {
    enum class Kind {
        // At the end of a submenu block of the layout.
        Block,
        // In the submenu "New scripts" that the update makes at the end of the outermost level.
        NewScripts,
        // At the end of the outermost level: when the layout's own "New scripts" comes too
        // early in the file for the script's line to take the script.
        Outermost,
    };
    size_t script;
    Kind kind;
    // Kind::Block: the block.
    size_t block;
    // The title the rule gave, by which the block was chosen; empty for the other kinds.
    std::u16string title;
    // The script's line (ScriptLine), UTF-8, without indentation.
    std::string line;
};

struct NewScriptPlaces {
    // In menu order.
    std::vector<NewScriptPlace> places;
    // Scripts that no line can name (their text shows nothing), by their index.
    std::vector<size_t> unnamed;
    // The menu choice that the scripts' lines are in effect under (where a line placed one).
    std::vector<std::u16string> scriptsChoices;
};

const char16_t* const kNewScriptsTitle = u"New scripts";

// `scripts`: every item of the scripts' menu in the order that the interpreter's search walks
// it (menu order, a submenu's items in its place).
NewScriptPlaces PlaceNewScripts(const LayoutBlocks& blocks, const std::vector<MenuScript>& scripts);
