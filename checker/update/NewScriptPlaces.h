// Where each script that no line of a layout places goes in it, so that the layout's check finds
// nothing that the new lines made.
//
// A line takes the first item left in its source menu whose text begins with the line's, so a
// line is read as meaning the script whose whole text it spells, where that script is still in
// the menu, even when it took a longer one that comes first ("Beam Selected Region" took "Beam
// Selected Region (Flat)"): the longer one then counts as new, and its line goes before that
// line, which so takes its own script again. A script's line must take that script and no other:
// every item before it in the menu that its line also names must be gone when the line is read,
// so its line comes after the lines that place them, and after the new lines for them.
//
// The place: the submenu whose title the proposal's rule gives the script (ProposedTitles, best
// first; a title that lists several, "Layers & Lyrics", bears each), of those that bear it one
// titled by it alone before one that lists it among others, then the shallowest, the first in
// the file among equals; else a submenu "New scripts" at the end of
// the outermost level, reused when the layout has one there. A submenu counts where lines put
// in it land in it and take scripts from the scripts' menu. In a submenu whose lines stand in
// the order a proposal lists scripts in (by their words, numbers by value, the consecutive items
// of one script together: ScriptBefore), or in the menu's order, the line goes to its place in
// that order;
// elsewhere at the submenu's end, before the separators that end it. At the outermost level,
// what the template and the proposal end with, a separator and the Lua plug-in's own command,
// stays last. Where the rules' place is too early or too late for the line to take its script,
// the nearest place in that submenu that is right is taken; failing every submenu, just before
// the line that needs the script gone.
#pragma once

#include "LayoutRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MenuScript {
    UINT id;
    // The item's whole text, "&" markers and all.
    std::u16string text;
};

struct NewScriptPlace {
    enum class Kind {
        // A line of an existing level of the layout.
        Level,
        // A line of the submenu "New scripts" that the update makes at the end of the outermost
        // level.
        NewScripts,
    };
    size_t script;
    Kind kind;
    // Kind::Level: the level, and the file's line that the new line goes just before (0: at
    // the level's end).
    size_t level;
    uint64_t before;
    // The title the rule gave, by which the submenu was chosen; empty for the other places.
    std::u16string title;
    // The script's line (ScriptLine), UTF-8, without indentation.
    std::string line;
};

// A line of the layout that took a longer script and, once that one has a line of its own before
// it, takes the script whose whole text it spells.
struct LineTakenBack {
    uint64_t line;
    size_t script;
    // The script it took until now.
    size_t took;
};

struct NewScriptPlaces {
    // In menu order.
    std::vector<NewScriptPlace> places;
    // The places, by their index, in the order their lines are written: at each place in the
    // order of its level, each line after the new lines of the items it would take before its
    // own.
    std::vector<size_t> written;
    // Where the new "New scripts" goes: just before this line of the outermost level, 0 at its
    // end; and the MENUNAME line's name to put before it when the outermost level takes scripts
    // from another menu there (empty for none).
    uint64_t newScriptsBefore = 0;
    std::u16string newScriptsMenuName;
    std::vector<LineTakenBack> takenBack;
    // By their index: scripts that no line can name (their text shows nothing), and scripts
    // whose line would take another that stays in the menu before them, or that no place in the
    // layout lets their line take.
    std::vector<size_t> unnamed;
    std::vector<size_t> unplaceable;
};

const char16_t* const kNewScriptsTitle = u"New scripts";

// `scripts`: every item of the scripts' menu (record.ScriptsMenu()) before the run, in the order
// that the interpreter's search walks it (menu order, a submenu's items in its place). A script
// is new when no line of the run placed it, a LEAVE line does not name it, and it is not the Lua
// plug-in's own command ("Kite Lua...", "Tern Lua...").
NewScriptPlaces PlaceNewScripts(const LayoutRecord& record, const std::vector<MenuScript>& scripts);
