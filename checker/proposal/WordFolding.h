// Words compared as a reader compares them: "Staves", "STAVES" and "staves" are one word, and so
// are "Clé" and "Cle". Case is folded in the Latin, Greek and Cyrillic letters of European
// languages and in the full-width Latin letters of East Asian input; accents are dropped from
// Latin letters and Greek tonos. Other scripts compare unit for unit.
#pragma once

#include <string>

namespace WordFolding {

// Letters and digits of any script, and combining accents: the units a word is made of.
// Punctuation, symbols, spaces, controls and the halves of surrogate pairs (emoji, mostly) are
// not.
bool IsWordUnit(char16_t unit);
bool IsDigitUnit(char16_t unit);
// U+0300 to U+036F: a word unit, but neither a letter of its own nor the start of a word.
bool IsCombiningAccent(char16_t unit);
bool IsUpperUnit(char16_t unit);
bool IsLowerUnit(char16_t unit);
char16_t LowerUnit(char16_t unit);
char16_t UpperUnit(char16_t unit);

std::u16string Lower(const std::u16string& text);
// Lower case without accents, "ß" as "ss", "æ" as "ae": the form in which words are compared.
std::u16string Folded(const std::u16string& text);
// The first unit in upper case: titles begin with a capital.
std::u16string Capitalised(const std::u16string& text);

} // namespace WordFolding
