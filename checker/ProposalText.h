// The proposed layout file for the Lua plug-in's menu, as text (the tree it writes is
// ProposedTree, LayoutProposal.h): what it is, how to adopt it, what "&" does in its titles and
// what its MOVEALL and MOVEREST lines do, the template's own header (its hints on the format, its
// MENUNAME and USEMAINMENU lines), then a submenu block for each submenu of the proposal, nested
// ones indented a tab deeper, every script once under its own text as the template writes its
// line (ScriptLine), and, as the template ends, a separator and the Lua plug-in's own command.
// Its first line marks it as the checker's own (ProposalMark). The scripts are those the template
// lists: the menu's items but for its submenus, its separators and the plug-in's own command.
// Scripts added to the menu later need no new line: after its lines, each submenu has a MOVEALL
// line for each beginning that its scripts share (SharedPhrases.h), and the last one, in place of
// those, a MOVEREST line, which takes every other script that no line names.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

#include <string>

struct ProposedLayoutText {
    // UTF-8, each line ending in LF.
    std::string text;
    size_t scripts = 0;
    // At the top, as the README and the user's guide count them; submenus nested in them not.
    size_t topLevelSubmenus = 0;
};

// `menu`: the Lua plug-in's menu, found under `workingName` (KiteLuaMenu::FindScriptMenu). The
// texts that the file adds (what it is, the title of the submenu of scripts that share nothing)
// are in the string table's language.
ProposedLayoutText ProposeLayoutFile(HMENU menu, const FinPIVarStringUtf16& workingName);
