// Bounded conversions between narrow text and UTF-16 into caller-supplied buffers. Every result
// is terminated inside its capacity; a failed conversion leaves the empty text.
#pragma once

#include <cstdint>

class FinPIUniStringUtil {
public:
    // UTF-16 to UTF-8, cut to capacity - 1 bytes (possibly inside a character).
    static char* UniChar_Utf8encode(char* destination, const unsigned short* source,
                                    uint64_t capacity);
    // Narrow text to UTF-16: UTF-8 when the whole text is valid UTF-8, else the ANSI code page.
    static unsigned short* UniChar_Utf16encode(unsigned short* destination, const char* source,
                                               uint64_t capacity);
    // Copies at most count - 1 units, zero-fills the rest, and always terminates at count - 1.
    static unsigned short* UniChar_copy(unsigned short* destination, const unsigned short* source,
                                        uint64_t count);
    // Units before the terminator.
    static uint64_t UniChar_length(const unsigned short* text);
};
