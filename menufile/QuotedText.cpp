#include "QuotedText.h"

#include "Utf8.h"

#include <cstdio>

namespace QuotedText {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits after "\u" at line[pos]; pos moves past them.
bool ReadCodeUnit(const std::string& line, size_t& pos, char16_t& unit, std::string& error) {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = pos < line.size() ? HexDigitValue(line[pos]) : -1;
        if (digit < 0) {
            error = "\\u needs exactly 4 hex digits";
            return false;
        }
        value = value * 16 + static_cast<unsigned>(digit);
        ++pos;
    }
    if (value == 0) {
        error = "\\u0000 cannot be part of a menu text";
        return false;
    }
    unit = static_cast<char16_t>(value);
    return true;
}

// The escape whose backslash is at line[pos]; pos moves past it.
bool ReadEscape(const std::string& line, size_t& pos, std::u16string& text, std::string& error) {
    ++pos;
    if (pos >= line.size()) {
        error = "unterminated text: no closing double quote";
        return false;
    }
    const char kind = line[pos++];
    switch (kind) {
    case '\\':
        text += u'\\';
        return true;
    case '"':
        text += u'"';
        return true;
    case 't':
        text += u'\t';
        return true;
    case 'n':
        text += u'\n';
        return true;
    case 'r':
        text += u'\r';
        return true;
    case 'u': {
        char16_t unit;
        if (!ReadCodeUnit(line, pos, unit, error))
            return false;
        text += unit;
        return true;
    }
    default:
        error = std::string("unknown escape \\") + kind + " in text";
        return false;
    }
}

bool NeedsEscape(char16_t unit) {
    return unit < 0x20 || unit == 0x7F;
}

void AppendEscape(std::string& out, char16_t unit) {
    switch (unit) {
    case u'\t':
        out += "\\t";
        return;
    case u'\n':
        out += "\\n";
        return;
    case u'\r':
        out += "\\r";
        return;
    default: {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit));
        out += escape;
    }
    }
}

} // namespace

bool Read(const std::string& line, size_t& pos, std::u16string& text, std::string& error) {
    text.clear();
    if (pos >= line.size() || line[pos] != '"') {
        error = "missing text in double quotes";
        return false;
    }
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (!ReadEscape(line, pos, text, error))
                return false;
            continue;
        }
        char32_t codePoint;
        if (!Utf8::NextCodePoint(line, pos, codePoint)) {
            error = "text is not valid UTF-8";
            return false;
        }
        if (codePoint == 0) {
            error = "a menu text cannot hold a NUL character";
            return false;
        }
        Utf8::AppendUtf16(text, codePoint);
    }
    error = "unterminated text: no closing double quote";
    return false;
}

std::string Quote(const std::u16string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\\' || unit == u'"') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (NeedsEscape(unit)) {
            AppendEscape(out, unit);
        } else if (Utf8::IsHighSurrogate(unit) && i + 1 < text.size() &&
                   Utf8::IsLowSurrogate(text[i + 1])) {
            Utf8::AppendUtf8(out, Utf8::CombineSurrogates(unit, text[i + 1]));
            ++i;
        } else if (Utf8::IsHighSurrogate(unit) || Utf8::IsLowSurrogate(unit)) {
            AppendEscape(out, unit);
        } else {
            Utf8::AppendUtf8(out, unit);
        }
    }
    out += '"';
    return out;
}

} // namespace QuotedText
