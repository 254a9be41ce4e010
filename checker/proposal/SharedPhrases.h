// The MOVEALL lines that end a proposed submenu, so that a script added to the Lua menu later
// lands beside the scripts whose text it begins as theirs do: a new "Meter - 11/8" beside "Meter -
// 4/4". Each is a phrase that the submenu's own scripts begin with:
// - the leading words of a script's text, or its category with the ":" or dash after it
//   ("Meter -"), ending where a word ends, never inside one;
// - that at least kFewestSharingAPhrase of the submenu's own scripts, of different texts, begin
//   with: one script's words say nothing of its kin;
// - that name what the scripts act on, a noun or a concept of notation ("Transpose"): a verb
//   ("Reset"), a number or a short word ("Up", "a") begins scripts of every kind;
// - that no other item of the Lua menu begins with, as a line's search compares them: no script
//   of another submenu, before or after it in the file, no item of the menu's own submenus and
//   not the plug-in's own command. Written after the submenu's lines, the MOVEALL then takes
//   nothing of today's menu, and never a script that a later line places;
// - that a line holds as it is: no control unit and no lone half of a surrogate pair, which end
//   or cut a line, and neither "=>" nor more units than a search compares (a line of either
//   renames, and a MOVEALL that renames does nothing).
// Of two such phrases where one begins the other only the shorter stands, which takes all that
// the longer would.
#pragma once

#include "LayoutProposal.h"

#include <string>
#include <vector>

// `menuItems`: the texts of every command item of the Lua menu and of its submenus, duplicates
// and all, the plug-in's own command among them; the scripts of `proposal` are some of them.
void ChooseSharedPhrases(ProposedTree& proposal, const std::vector<std::u16string>& menuItems);
