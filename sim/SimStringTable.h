// The module's string table as the resource script defines it, generated at build time
// (cmake/GenerateStringTable.cmake) so that the simulated LoadStringW reads the same texts
// that windres compiles into the plug-in.
#pragma once

#include "windows.h"

#include <cstddef>

namespace SimWin {

struct StringResource {
    LANGID language;
    UINT id;
    const char16_t* text;
    unsigned length;
};

template <std::size_t N>
constexpr StringResource StringEntry(LANGID language, UINT id, const char16_t (&text)[N]) {
    return StringResource{language, id, text, static_cast<unsigned>(N - 1)};
}

extern const StringResource kModuleStrings[];
extern const unsigned kModuleStringCount;

} // namespace SimWin
