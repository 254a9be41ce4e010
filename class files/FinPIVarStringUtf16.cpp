/*
 * Holds UTF-16 text and converts it to and from narrow text. Narrow input is widened in a
 * temporary buffer and then takes the same path as UTF-16 input, through the FinPITextBlock
 * templates. The conversions back read through GetText, so an object without a block converts as
 * an empty text. Formatting is done entirely in narrow text and widened once at the end.
 */
#include "FinPIVarStringUtf16.h"

#include "FinPIPlatform.h"
#include "FinPIStringTable.h"
#include "FinPITextBlock.h"
#include "FinPIUniStringUtil.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Gives GetText something to point to when there is no block; a u"" literal would have the type
// char16_t, not unsigned short.
const unsigned short emptyText[1] = {0};

// No narrow text needs more UTF-16 units than it has bytes, so nothing is cut.
std::vector<unsigned short> ToUtf16(const char* narrowText) {
    // The text must not be null here: the constructor tests for it and Append substitutes an empty
    // text.
    const uint64_t bytes = std::strlen(narrowText);
    std::vector<unsigned short> converted(static_cast<size_t>(bytes) + 1);
    FinPIUniStringUtil::UniChar_Utf16encode(converted.data(), narrowText, bytes + 1);
    return converted;
}

// Four bytes per UTF-16 unit always suffice for either conversion.
uint64_t NarrowCapacity(const unsigned short* text) {
    // In bytes, with one for the terminator: 10 units give 41.
    return 4 * FinPIUniStringUtil::UniChar_length(text) + 1;
}

} // namespace

FinPIVarStringUtf16::FinPIVarStringUtf16(const char* narrowText) {
    if (narrowText)
        Assign(ToUtf16(narrowText).data());
}

FinPIVarStringUtf16::FinPIVarStringUtf16(int stringId) {
    AppendFromString(stringId);
}

FinPIVarStringUtf16::FinPIVarStringUtf16(const unsigned short* text) {
    Assign(text);
}

FinPIVarStringUtf16::FinPIVarStringUtf16(uint64_t byteCount)
    : FinPIVarLenStruct<unsigned short>(byteCount) {}

const unsigned short* FinPIVarStringUtf16::Assign(const unsigned short* text) {
    return FinPITextBlock::Assign<unsigned short>(*this, text);
}

const unsigned short* FinPIVarStringUtf16::Append(const char* narrowText) {
    // The temporary vector lives until the inner call returns. Its unsigned short pointer selects
    // the UTF-16 overload, so this does not call itself.
    return Append(ToUtf16(narrowText ? narrowText : "").data());
}

const unsigned short* FinPIVarStringUtf16::Append(const unsigned short* text) {
    return FinPITextBlock::Append<unsigned short>(*this, text);
}

const unsigned short* FinPIVarStringUtf16::AppendFromString(int stringId) {
    unsigned short loaded[FinPIStringTable::bufferUnits];
    // The text is appended without conversion, so the byte limit of the narrow class's
    // AppendFromString does not apply.
    return Append(FinPIStringTable::Load(stringId, loaded));
}

const unsigned short* FinPIVarStringUtf16::GetText() const {
    return GetBlock() ? GetBlock() : emptyText;
}

FinPIVarString FinPIVarStringUtf16::ToUtf8() const {
    const unsigned short* source = GetText();
    const uint64_t capacity = NarrowCapacity(source);
    std::vector<char> converted(static_cast<size_t>(capacity));
    FinPIUniStringUtil::UniChar_Utf8encode(converted.data(), source, capacity);
    return FinPIVarString(converted.data());
}

// Characters without an exact equivalent become the code page's default character, never a
// look-alike.
FinPIVarString FinPIVarStringUtf16::ToAnsi() const {
    const unsigned short* source = GetText();
    const uint64_t capacity = NarrowCapacity(source);
    std::vector<char> converted(static_cast<size_t>(capacity));
    // The platform call takes an int, and the capacity passes INT_MAX from 536,870,912 units on.
    const int bytes = capacity < INT_MAX ? static_cast<int>(capacity) : INT_MAX;
    // The length -1 makes the call convert up to and including the terminator. Zero means failure,
    // which yields an empty text; the capacity is at least 1, so the first element exists.
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, FinPIWide(source), -1, converted.data(),
                            bytes, nullptr, nullptr) == 0)
        converted[0] = 0;
    return FinPIVarString(converted.data());
}

bool FinPIVarStringUtf16::operator==(const FinPIVarStringUtf16& other) const {
    const unsigned short* mine = GetText();
    const unsigned short* theirs = other.GetText();
    // Testing one side for the end is enough, since a shorter other text differs there. "ab"
    // against "abc" stops at 0 and 'c', which are unequal.
    while (*mine != 0 && *mine == *theirs) {
        ++mine;
        ++theirs;
    }
    return *mine == *theirs;
}

FinPIVarStringUtf16 FinPIVarStringUtf16::FormatV(const char* format, va_list arguments) {
    // Arguments for %s must be narrow text, since widening happens after formatting.
    return FinPIVarStringUtf16(FinPIVarString::FormatV(format, arguments).GetText());
}

FinPIVarStringUtf16 FinPIVarStringUtf16::FormatFromString(int stringId, ...) {
    // The format passes through the narrow class, so its cut at 4095 bytes applies to it, though
    // not to the formatted result.
    const FinPIVarString format(stringId);
    va_list arguments;
    va_start(arguments, stringId);
    // Kept in a local so that va_end runs before the return.
    FinPIVarStringUtf16 formatted = FormatV(format.GetText(), arguments);
    va_end(arguments);
    return formatted;
}
