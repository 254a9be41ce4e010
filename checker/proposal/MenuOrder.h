// The order in which a proposal lists its submenus and scripts: by their words, as a reader
// reads them, with case, accents and punctuation passed over ("Meter - 4/4" beside "Meter: Set
// Numeric...", "Clé" beside "Clef"); then by the folded text, then as written.
#pragma once

#include "ScriptWords.h"

#include <string>

// The folded words of a text, one space between them.
std::u16string OrderKey(const ScriptWords& words);

// For titles as the menu shows them, without markers.
bool TitleBefore(const std::u16string& a, const std::u16string& b);
