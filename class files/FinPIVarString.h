// Narrow text in an owned block: UTF-8 (string-table texts, formatting) or ANSI (file paths).
#pragma once

#include "FinPIVarLenStruct.h"

#include <cstdarg>

// The private base stays hidden except for the members republished below. GetBlock can return
// null, where GetText gives an empty text instead.
class FinPIVarString : private FinPIVarLenStruct<char> {
public:
    FinPIVarString() {}
    FinPIVarString(const char* text);
    // Explicit, so that an integer does not silently become a text. FinPIVarString(0) picks this
    // overload, as an exact match, over the null pointer.
    explicit FinPIVarString(int stringId);

    using FinPIVarLenStruct<char>::SetSize;
    using FinPIVarLenStruct<char>::Clear;
    using FinPIVarLenStruct<char>::Reallocate;
    using FinPIVarLenStruct<char>::GetBlock;
    using FinPIVarLenStruct<char>::GetLength;
    using FinPIVarLenStruct<char>::GetCount;

    const char* Assign(const char* text);
    const char* Append(const char* text);
    const char* AppendFromString(int stringId);
    const char* GetText() const;

    static FinPIVarString FormatV(const char* format, va_list arguments);
};
