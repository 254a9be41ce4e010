// Narrow text in an owned block: UTF-8 (string-table texts, formatting) or ANSI (file paths).
#pragma once

#include "FinPIVarLenStruct.h"

#include <cstdarg>

class FinPIVarString : private FinPIVarLenStruct<char, 0> {
public:
    FinPIVarString() {}
    FinPIVarString(const char* text);
    explicit FinPIVarString(int stringId);

    using FinPIVarLenStruct<char, 0>::SetSize;
    using FinPIVarLenStruct<char, 0>::Clear;
    using FinPIVarLenStruct<char, 0>::Reallocate;
    using FinPIVarLenStruct<char, 0>::GetBlock;
    using FinPIVarLenStruct<char, 0>::GetLength;
    using FinPIVarLenStruct<char, 0>::GetCount;

    const char* Assign(const char* text);
    const char* Append(const char* text);
    const char* AppendFromString(int stringId);
    const char* GetText() const;

    static FinPIVarString FormatV(const char* format, va_list arguments);
};
