#include "ScriptLine.h"

#include "FinPIVarStringUtf16.h"
#include "LayoutLine.h"
#include "MenuItem.h"
#include "MnemonicMarkers.h"

#include <cstring>

namespace {

const size_t kComparedUnits = MenuItem::kComparedUnits;
const char16_t kMarker = static_cast<char16_t>(MnemonicMarkers::kMarker);
const char16_t kByteOrderMark = 0xFEFF;

bool IsWhitespace(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string LineableBeginning(const char16_t* text) {
    size_t length = 0;
    for (; text[length]; ++length) {
        const char16_t unit = text[length];
        if (unit == u'\r' || unit == u'\n' || unit == u'\x1A')
            break;
        if (IsLowSurrogate(unit))
            break;
        if (IsHighSurrogate(unit)) {
            if (!IsLowSurrogate(text[length + 1]))
                break;
            ++length;
        }
    }
    return std::u16string(text, length);
}

namespace {

bool BeginsWithAscii(const std::u16string& text, const char* ascii) {
    const size_t length = std::strlen(ascii);
    if (text.size() < length)
        return false;
    for (size_t index = 0; index < length; ++index) {
        if (text[index] != static_cast<char16_t>(ascii[index]))
            return false;
    }
    return true;
}

// The line would begin otherwise than with the text: a marker or keyword makes it another kind
// of line, whitespace is trimmed, a byte-order mark is passed over at the file's start.
bool NeedsLeadingMarker(const std::u16string& text) {
    const char16_t first = text[0];
    if (IsWhitespace(first) || first == u'>' || first == u'<' || first == u'-' ||
        first == kByteOrderMark)
        return true;
    for (const LayoutKeyword& keyword : kLayoutKeywords) {
        if (BeginsWithAscii(text, keyword.word))
            return true;
    }
    return false;
}

// `text` with an "&" put before each unit where the line would read it otherwise: the first
// (see NeedsLeadingMarker; a rename's new text is only trimmed), the second of two slashes and,
// in a rename's new text, the ">" of "=>"; and one after whitespace at the end. Every unit that
// gets one follows a unit that is not "&" (or none), so the "&" put in pairs with it alone, and
// the text shows as before.
std::u16string Spelled(const std::u16string& text, bool renameSide) {
    if (text.empty())
        return text;
    std::u16string spelled;
    if (renameSide ? IsWhitespace(text[0]) : NeedsLeadingMarker(text))
        spelled += kMarker;
    for (size_t index = 0; index < text.size(); ++index) {
        const char16_t before = index > 0 ? text[index - 1] : 0;
        const char16_t unit = text[index];
        if ((before == u'/' && unit == u'/') || (renameSide && before == u'=' && unit == u'>'))
            spelled += kMarker;
        spelled += unit;
    }
    if (IsWhitespace(text.back()))
        spelled += kMarker;
    return spelled;
}

std::string Utf8(const std::u16string& text) {
    return FinPIVarStringUtf16(FinPIUnits(text.c_str())).ToUtf8().GetText();
}

} // namespace

std::string ScriptLine(const unsigned short* text) {
    const std::u16string lineable = LineableBeginning(FinPIChars(text));
    if (lineable.size() <= kComparedUnits)
        return Utf8(Spelled(lineable, false));
    size_t searched = kComparedUnits;
    if (IsHighSurrogate(lineable[searched - 1]))
        --searched;
    return Utf8(Spelled(lineable.substr(0, searched), false)) + " => " +
           Utf8(Spelled(lineable, true));
}
