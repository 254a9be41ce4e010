// Layout files as editors save them, for tests: a text in the encodings a Windows user can
// choose, written to a scratch file and applied as the start routine applies the layout file.
// Header-only, so every test program can use it.
#pragma once

#include "KiteLuaMenu.h"
#include "LayoutText.h"
#include "TestPlatform.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace LayoutFiles {

enum class Saved { Utf8, Utf8ByteOrderMark, Ansi, Utf16LittleEndian, Utf16BigEndian };

inline const char* SavedName(Saved saved) {
    switch (saved) {
    case Saved::Utf8:
        return "UTF-8";
    case Saved::Utf8ByteOrderMark:
        return "UTF-8 with BOM";
    case Saved::Ansi:
        return "ANSI";
    case Saved::Utf16LittleEndian:
        return "UTF-16 LE";
    default:
        return "UTF-16 BE";
    }
}

// The encoding that reading the file reports.
inline LayoutEncoding Reported(Saved saved) {
    switch (saved) {
    case Saved::Utf8ByteOrderMark:
        return LayoutEncoding::Utf8ByteOrderMark;
    case Saved::Utf16LittleEndian:
        return LayoutEncoding::Utf16LittleEndian;
    case Saved::Utf16BigEndian:
        return LayoutEncoding::Utf16BigEndian;
    default:
        return LayoutEncoding::Unmarked;
    }
}

// The bytes of `text` saved the given way, with its byte-order mark. ANSI is Windows-1252, of
// which the tests use only the characters that Latin-1 shares with it.
inline std::string Encoded(const std::u16string& text, Saved saved) {
    switch (saved) {
    case Saved::Utf8:
        return ::Utf8::FromUtf16(text);
    case Saved::Utf8ByteOrderMark:
        return "\xEF\xBB\xBF" + ::Utf8::FromUtf16(text);
    case Saved::Ansi:
        return std::string(text.begin(), text.end());
    default:
        break;
    }
    const bool bigEndian = saved == Saved::Utf16BigEndian;
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The UTF-8 text with LF saved as an editor saves it, with `lineEnd` for LF.
inline std::string SavedAs(const std::string& utf8, Saved saved, const std::string& lineEnd) {
    std::string lines;
    for (const char byte : utf8)
        lines += byte == '\n' ? lineEnd : std::string(1, byte);
    std::u16string text;
    if (!::Utf8::ToUtf16(lines, text))
        ADD_FAILURE() << "not UTF-8: " << lines;
    return saved == Saved::Utf8 ? lines : Encoded(text, saved);
}

// The file at `path` applied to `luaMenu` as the start routine applies the layout file, through
// the reading that both the plug-in and the checker use. Answers the encoding it reported.
inline LayoutEncoding ApplyLayoutFile(const std::u16string& path, HMENU luaMenu) {
    LayoutText text;
    if (!ReadLayoutText(FinPIUnits(path.c_str()), text))
        ADD_FAILURE() << "the layout file does not open";
    std::istringstream lines(text.lines);
    KiteLuaMenu::ProcessLayout(lines, luaMenu, nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")));
    return text.encoding;
}

} // namespace LayoutFiles
