/*
 * Converts text in two passes: a measuring call sizes a temporary buffer, and the converted text
 * is then cut to the caller's capacity, so long text is shortened rather than refused. CopyNarrow
 * bounds the narrow result and UniChar_copy the wide one. A capacity of 0 leaves the destination
 * untouched.
 */
#include "FinPIUniStringUtil.h"

#include "FinPIPlatform.h"
#include "FinPITextBlock.h"

#include <cstring>
#include <vector>

namespace {

// Bytes up to capacity - 1 from a terminated source, zeros behind the text, and the last byte 0.
void CopyNarrow(char* destination, const std::vector<char>& source, uint64_t capacity) {
    // Capacity must be at least 1, since capacity - 1 would wrap at 0. With capacity 4, "abcdef"
    // becomes "abc" and a zero.
    uint64_t index = 0;
    while (index < capacity - 1 && index < source.size() && source[index] != 0) {
        destination[index] = source[index];
        ++index;
    }
    while (index < capacity - 1)
        destination[index++] = 0;
    destination[capacity - 1] = 0;
}

int MeasureUtf16(UINT codePage, const char* source) {
    // The strict flag makes invalid input return 0, which triggers the code page fallback. Length
    // -1 counts the terminator, so empty text measures 1 and is no failure.
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, source, -1, nullptr, 0);
}

} // namespace

char* FinPIUniStringUtil::UniChar_Utf8encode(char* destination, const unsigned short* source,
                                             uint64_t capacity) {
    if (capacity == 0)
        return destination;
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, FinPIWide(source), -1, nullptr, 0, nullptr, nullptr);
    if (needed >= 1) {
        std::vector<char> converted(static_cast<size_t>(needed));
        const int written = WideCharToMultiByte(CP_UTF8, 0, FinPIWide(source), -1, converted.data(),
                                                needed, nullptr, nullptr);
        CopyNarrow(destination, converted, capacity);
        if (written != 0)
            return destination;
    }
    // Reached when measuring or converting failed; it also blanks whatever CopyNarrow had already
    // written.
    destination[0] = 0;
    return destination;
}

unsigned short* FinPIUniStringUtil::UniChar_Utf16encode(unsigned short* destination,
                                                        const char* source, uint64_t capacity) {
    if (capacity == 0)
        return destination;
    // The whole text is read as UTF-8 only when all of it is valid UTF-8.
    UINT codePage = CP_UTF8;
    int needed = MeasureUtf16(codePage, source);
    if (needed == 0) {
        codePage = CP_ACP;
        needed = MeasureUtf16(codePage, source);
    }
    if (needed >= 1) {
        std::vector<unsigned short> converted(static_cast<size_t>(needed));
        const int written =
            MultiByteToWideChar(codePage, 0, source, -1, FinPIWide(converted.data()), needed);
        UniChar_copy(destination, converted.data(), capacity);
        if (written != 0)
            return destination;
    }
    destination[0] = 0;
    return destination;
}

unsigned short* FinPIUniStringUtil::UniChar_copy(unsigned short* destination,
                                                 const unsigned short* source, uint64_t count) {
    if (count == 0)
        return destination;
    uint64_t copied = 0;
    while (copied < count - 1 && source[copied] != 0)
        ++copied;
    std::memcpy(destination, source, static_cast<size_t>(copied) * sizeof *destination);
    // The fill covers at least one unit and so supplies the terminator: count 8 with "abc" copies
    // 3 units and clears 5.
    std::memset(destination + copied, 0, static_cast<size_t>(count - copied) * sizeof *destination);
    return destination;
}

uint64_t FinPIUniStringUtil::UniChar_length(const unsigned short* text) {
    return FinPITextBlock::Length(text);
}
