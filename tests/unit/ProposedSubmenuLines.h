// A proposed submenu written as a user's layout holds it after adopting the proposal: its ">"
// line, its submenus, its scripts in the template's form, each level one tab deeper, and "<".
// Header-only, for the tests that start from an adopted proposal.
#pragma once

#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ScriptLine.h"

#include <string>

inline void WriteProposedSubmenu(const ProposedSubmenu& submenu, const std::string& indentation,
                                 std::string& layout) {
    layout += indentation + ">" + Utf8FromUtf16(submenu.title) + "\n";
    for (const ProposedSubmenu& inner : submenu.submenus)
        WriteProposedSubmenu(inner, indentation + "\t", layout);
    for (const std::u16string& script : submenu.scripts)
        layout += indentation + "\t" + ScriptLine(FinPIUnits(script.c_str())) + "\n";
    layout += indentation + "<\n";
}
