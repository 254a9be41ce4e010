// The quoted texts of the menu file and of the host's event lines: UTF-8 between double quotes,
// with backslash escapes for what cannot stand for itself.
#pragma once

#include <cstddef>
#include <string>

namespace QuotedText {

// Reads the text whose opening quote is at line[pos] and moves pos past its closing quote.
// On failure says what is wrong in `error`.
bool Read(const std::string& line, size_t& pos, std::u16string& text, std::string& error);

// The text in quotes, escaping backslash, quote, tab, LF, CR, the other control characters
// and unpaired surrogates; everything else as UTF-8.
std::string Quote(const std::u16string& text);

} // namespace QuotedText
