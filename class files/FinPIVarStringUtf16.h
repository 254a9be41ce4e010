// UTF-16 text in an owned block: everything that goes to the platform's menus, dialogs and
// message boxes. The length counts bytes, two per code unit.
#pragma once

#include "FinPIVarLenStruct.h"
#include "FinPIVarString.h"

#include <cstdarg>

// The element type is unsigned short, so platform calls that take wide text need a cast such as
// FinPIWide. As in the narrow class, the base is private and only the members named below are
// reachable from outside.
class FinPIVarStringUtf16 : private FinPIVarLenStruct<unsigned short> {
public:
    FinPIVarStringUtf16() {}
    FinPIVarStringUtf16(const char* narrowText);
    explicit FinPIVarStringUtf16(int stringId);
    FinPIVarStringUtf16(const unsigned short* text);
    // The argument's type decides the meaning: an int 20 loads string 20, while a uint64_t 20 is a
    // size in bytes, equal to ten units.
    explicit FinPIVarStringUtf16(uint64_t byteCount);

    using FinPIVarLenStruct<unsigned short>::SetSize;
    using FinPIVarLenStruct<unsigned short>::Clear;
    using FinPIVarLenStruct<unsigned short>::Reallocate;
    using FinPIVarLenStruct<unsigned short>::GetBlock;
    using FinPIVarLenStruct<unsigned short>::GetLength;
    using FinPIVarLenStruct<unsigned short>::GetCount;

    const unsigned short* Assign(const unsigned short* text);
    const unsigned short* Append(const char* narrowText);
    const unsigned short* Append(const unsigned short* text);
    const unsigned short* AppendFromString(int stringId);
    const unsigned short* GetText() const;

    FinPIVarString ToUtf8() const;
    FinPIVarString ToAnsi() const;

    // Compares unit by unit up to the terminator, so case matters and an object without a block
    // equals one holding an empty text.
    bool operator==(const FinPIVarStringUtf16& other) const;
    bool operator!=(const FinPIVarStringUtf16& other) const { return !(*this == other); }

    static FinPIVarStringUtf16 FormatV(const char* format, va_list arguments);
    // The compiler cannot check the arguments against a format loaded at run time; their types and
    // order must match the conversions in the table's text.
    static FinPIVarStringUtf16 FormatFromString(int stringId, ...);
};
