// The Lua plug-in's menu as the benchmarks build it, and the floor that they measure against:
// the least that any rearrangement of that menu does.
#pragma once

#include "FinPIPlatform.h"

#include <string>

namespace ScriptMenu {

// Command identifiers: the scripts from kFirstScriptId on, then the plug-in's own command.
enum { kFirstScriptId = 10000, kOwnCommandId = 9999 };

// "Script 00042: Beam Selected Region"; scripts/bench.sh writes the same texts.
std::string ScriptText(int index);

// The scripts in groups of kGroupSize, from the first on, as a collection groups its scripts by
// a phrase: GroupText(4), "Script 0004", begins the texts of the scripts 40 to 49 and of no
// other.
const int kGroupSize = 10;
std::string GroupText(int group);

// A popup holding `scripts` script items in order, then "Kite Lua...".
HMENU Build(int scripts);

// The floor: each script's text read once and the script moved once, as a move of the layout
// interpreter moves it, to the end of `destination`.
void MoveEveryScript(HMENU lua, int scripts, HMENU destination);

// The reads that the searches of the reversed layout cannot avoid: for each script from the
// last, every item from the first up to it, read as a search reads an item. Nothing moves.
void ReadAsReversedSearches(HMENU lua, int scripts);

} // namespace ScriptMenu
