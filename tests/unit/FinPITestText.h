// UTF-16 and narrow texts for the support library's tests: literals as the framework's units,
// and the framework's units back as std::u16string for readable comparisons.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarString.h"
#include "FinPIVarStringUtf16.h"

#include <cstdarg>
#include <string>
#include <vector>

namespace FinPITestText {

inline std::u16string Text(const unsigned short* text) {
    return std::u16string(FinPIChars(text));
}
inline std::u16string Text(const FinPIVarStringUtf16& string) {
    return Text(string.GetText());
}
// Every unit of a buffer, the terminator and whatever follows it included.
inline std::u16string Units(const unsigned short* buffer, size_t count) {
    return std::u16string(FinPIChars(buffer), count);
}
inline std::vector<unsigned char> Bytes(const char* text) {
    return std::vector<unsigned char>(text, text + std::char_traits<char>::length(text));
}

inline FinPIVarString FormatNarrow(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FinPIVarString formatted = FinPIVarString::FormatV(format, arguments);
    va_end(arguments);
    return formatted;
}
inline FinPIVarStringUtf16 FormatUtf16(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FinPIVarStringUtf16 formatted = FinPIVarStringUtf16::FormatV(format, arguments);
    va_end(arguments);
    return formatted;
}

} // namespace FinPITestText
