// A tool's texts between the narrow strings of layout lines and reports and the UTF-16 strings of
// menu items, converted by FinPIVarStringUtf16 as the interpreter converts a line's text (UTF-8,
// else the ANSI code page), so that they compare as its texts do.
#pragma once

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"

#include <string>

inline std::u16string Utf16(const std::string& narrow) {
    return std::u16string(FinPIChars(FinPIVarStringUtf16(narrow.c_str()).GetText()));
}

inline std::string Utf8(const std::u16string& text) {
    return FinPIVarStringUtf16(FinPIUnits(text.c_str())).ToUtf8().GetText();
}
