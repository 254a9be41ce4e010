/*
 * Stores, loads and formats narrow text in the block that the base class holds. Assigning and
 * appending go through the shared FinPITextBlock templates, while string-table texts arrive as
 * UTF-16 and are converted before they are appended. Formatting builds its result in a scratch
 * buffer and returns it as a new object.
 */
#include "FinPIVarString.h"

#include "FinPIStringTable.h"
#include "FinPITextBlock.h"
#include "FinPIUniStringUtil.h"

#include <cstdio>
#include <vector>

FinPIVarString::FinPIVarString(const char* text) {
    Assign(text);
}

FinPIVarString::FinPIVarString(int stringId) {
    AppendFromString(stringId);
}

const char* FinPIVarString::Assign(const char* text) {
    return FinPITextBlock::Assign<char>(*this, text);
}

const char* FinPIVarString::Append(const char* text) {
    return FinPITextBlock::Append<char>(*this, text);
}

// The UTF-8 form is cut at 4095 bytes, possibly inside a character.
const char* FinPIVarString::AppendFromString(int stringId) {
    std::vector<unsigned short> loaded(FinPIStringTable::bufferUnits);
    FinPIStringTable::Load(stringId, loaded.data());
    // The same constant counts UTF-16 units above and bytes here, so 2000 characters of three
    // bytes each, 6000 bytes, do not fit.
    char utf8[FinPIStringTable::bufferUnits];
    FinPIUniStringUtil::UniChar_Utf8encode(utf8, loaded.data(), sizeof utf8);
    return Append(utf8);
}

const char* FinPIVarString::GetText() const {
    return GetBlock() ? GetBlock() : "";
}

FinPIVarString FinPIVarString::FormatV(const char* format, va_list arguments) {
    // A va_list can be walked only once: the measuring pass gets its own copy.
    va_list measuring;
    va_copy(measuring, arguments);
    const int characters = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (characters < 0)
        return FinPIVarString(static_cast<const char*>(nullptr));
    // The measured count leaves out the terminator: "%d" with 42 measures 2 and needs 3 chars.
    std::vector<char> formatted(static_cast<size_t>(characters) + 1);
    std::vsnprintf(formatted.data(), formatted.size(), format, arguments);
    return FinPIVarString(formatted.data());
}
