// UTF-8 and UTF-16 code points for the menu file's texts: the file is UTF-8 and the platform's
// menus hold UTF-16.
#pragma once

#include <cstddef>
#include <string>

namespace Utf8 {

inline bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

inline char32_t CombineSurrogates(char16_t high, char16_t low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00);
}

// Decodes the code point that starts at text[pos] and moves pos past it. Refuses what is not
// well-formed UTF-8: stray continuation bytes, truncated and overlong sequences, encoded
// surrogates and values above U+10FFFF.
bool NextCodePoint(const std::string& text, size_t& pos, char32_t& codePoint);

void AppendUtf16(std::u16string& text, char32_t codePoint);
void AppendUtf8(std::string& text, char32_t codePoint);

// The whole text, or false if any of it is not well-formed UTF-8.
bool ToUtf16(const std::string& text, std::u16string& result);
// Unpaired surrogates become U+FFFD, as the platform's own conversion does.
std::string FromUtf16(const std::u16string& text);

} // namespace Utf8
