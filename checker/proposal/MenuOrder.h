// The order in which a proposal lists its submenus and scripts: by their words, as a reader
// reads them, with case, accents and punctuation passed over ("Meter - 4/4" beside "Meter: Set
// Numeric...", "Clé" beside "Clef"), numbers by their value ("2/4" before "12/8"); then by the
// folded text, then as written. The consecutive items of one script keep the menu's order
// among themselves (ScriptBefore, ProposalPlan.h).
#pragma once

#include "ScriptWords.h"

#include <string>

// The folded words of a text, one space between them, each number written with as many digits
// as any.
std::u16string OrderKey(const ScriptWords& words);

// For titles as the menu shows them, without markers.
bool TitleBefore(const std::u16string& a, const std::u16string& b);
