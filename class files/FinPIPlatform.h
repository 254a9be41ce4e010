// The one place that chooses the platform. On Windows the toolchain's own headers and the C
// runtime's text-mode file streams, opened by UTF-16 paths (the C++ library's wchar_t open,
// which goes through _wfopen), and opened in binary mode where every byte counts; elsewhere the
// simulated Windows of sim/, with the same names.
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

// UTF-16 texts travel as unsigned short units; the platform's wide characters and char16_t have
// the same size and representation on every build. These are the casts between them, for the
// product and for every program and test built with it.
inline LPCWSTR FinPIWide(const unsigned short* text) {
    return reinterpret_cast<LPCWSTR>(text);
}
inline LPWSTR FinPIWide(unsigned short* text) {
    return reinterpret_cast<LPWSTR>(text);
}
inline LPCWSTR FinPIWide(const char16_t* text) {
    return reinterpret_cast<LPCWSTR>(text);
}
inline LPWSTR FinPIWide(char16_t* text) {
    return reinterpret_cast<LPWSTR>(text);
}
inline const unsigned short* FinPIUnits(const char16_t* text) {
    return reinterpret_cast<const unsigned short*>(text);
}
// Units or the platform's wide characters as char16_t, as std::u16string holds them.
template <typename Unit> const char16_t* FinPIChars(const Unit* text) {
    static_assert(sizeof(Unit) == sizeof(char16_t), "UTF-16 code units are 16 bits");
    return reinterpret_cast<const char16_t*>(text);
}
static_assert(sizeof(WCHAR) == sizeof(unsigned short), "UTF-16 code units are 16 bits");
