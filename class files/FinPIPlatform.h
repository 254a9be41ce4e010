// The one place that chooses the platform. On Windows the toolchain's own headers and the C
// runtime's text-mode file streams, opened by UTF-16 paths (the C++ library's wchar_t open,
// which goes through _wfopen); elsewhere the simulated Windows of sim/, with the same names.
// Product code includes this header and nothing platform-specific.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#include <commdlg.h>
#include <fstream>
namespace FinPIPlatform {
typedef std::ifstream TextInputFile;
typedef std::ofstream TextOutputFile;
} // namespace FinPIPlatform
#else
#include "windows.h"
#include "SimTextFile.h"
namespace FinPIPlatform {
typedef SimTextFile::Input TextInputFile;
typedef SimTextFile::Output TextOutputFile;
} // namespace FinPIPlatform
#endif

// UTF-16 texts travel as unsigned short units; the platform's wide-character type has the same
// size and representation on every build.
inline LPCWSTR FinPIWide(const unsigned short* text) {
    return reinterpret_cast<LPCWSTR>(text);
}
inline LPWSTR FinPIWide(unsigned short* text) {
    return reinterpret_cast<LPWSTR>(text);
}
static_assert(sizeof(WCHAR) == sizeof(unsigned short), "UTF-16 code units are 16 bits");
