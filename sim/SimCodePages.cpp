// MultiByteToWideChar and WideCharToMultiByte for the code pages the plug-in meets: UTF-8 and
// the ANSI code page, which is Windows-1252 (GetACP() is 1252) unless a test sets the system to
// use UTF-8 as its ANSI code page, as Windows' "Beta: Use Unicode UTF-8" setting does.
#include "SimInternal.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const UINT kWindows1252 = 1252;
const char32_t kInvalidSequence = 0xFFFFFFFF;
const char16_t kReplacementCharacter = 0xFFFD;

const DWORD kMultiByteFlags = 0x0000000F; // precomposed, composite, glyph chars, invalid chars
const DWORD kWideCharFlags = 0x00000670;  // discard, separate, default char, composite, best fit

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined stand for the C1
// control of the same value, in both directions.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Best fit for Latin Extended-A, U+0100..U+017F: mostly the letter without its diacritic (Đ
// becomes Ð, octal 320). A '.' marks a character without best fit; the block's letters that 1252
// has never get here.
const char kLatinExtendedABestFit[] = "AaAaAaCcCcCcCcDd"
                                      "\320dEeEeEeEeEeGgGg"
                                      "GgGgHhHhIiIiIiIi"
                                      "Ii..JjKk.LlLlLl."
                                      ".LlNnNnNn...OoOo"
                                      "Oo..RrRrRrSsSsSs"
                                      "..TtTtTtUuUuUuUu"
                                      "UuUuWwYy.ZzZz...";
static_assert(sizeof(kLatinExtendedABestFit) == 0x80 + 1, "one entry per character of the block");

UINT ansiCodePage = kWindows1252;

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

// CP_ACP stands for the system's ANSI code page, with all of that code page's rules.
UINT Resolved(UINT codePage) {
    return codePage == CP_ACP ? ansiCodePage : codePage;
}

bool IsUtf8(UINT codePage) {
    return codePage == CP_UTF8;
}

bool IsKnownCodePage(UINT codePage) {
    return codePage == CP_ACP || codePage == kWindows1252 || codePage == CP_UTF8;
}

// Windows takes only the invalid-characters flag with UTF-8 (Wine is laxer).
bool MultiByteFlagsValid(UINT codePage, DWORD flags) {
    const DWORD allowed = IsUtf8(codePage) ? MB_ERR_INVALID_CHARS : kMultiByteFlags;
    return (flags & ~allowed) == 0;
}

bool WideCharFlagsValid(UINT codePage, DWORD flags) {
    const DWORD allowed = IsUtf8(codePage) ? WC_ERR_INVALID_CHARS : kWideCharFlags;
    return (flags & ~allowed) == 0;
}

// Reads UTF-8 one sequence at a time. An invalid sequence ends at the first byte that cannot
// continue it, and that byte starts the next one, in the order in which Windows checks a
// sequence: a continuation byte that makes it overlong or a surrogate is taken with it, one that
// takes it above U+10FFFF is not.
class Utf8Reader {
public:
    Utf8Reader(const unsigned char* bytes, size_t length) : bytes_(bytes), length_(length) {}

    bool AtEnd() const { return position_ == length_; }

    char32_t Next() {
        const unsigned char lead = bytes_[position_++];
        if (lead < 0x80)
            return lead;
        const int continuations = ContinuationCount(lead);
        if (continuations == 0)
            return kInvalidSequence;
        char32_t value = lead & (0x3F >> continuations);
        if (continuations == 3) {
            if (!TakeContinuation(value) || value < 0x10)
                return kInvalidSequence;
        }
        if (continuations >= 2) {
            if (!NextIsContinuation())
                return kInvalidSequence;
            const char32_t extended = (value << 6) | (bytes_[position_] & 0x3F);
            if (extended >= (0x110000 >> 6))
                return kInvalidSequence;
            value = extended;
            ++position_;
            if (value < 0x20 || (value >= (0xD800 >> 6) && value <= (0xDFFF >> 6)))
                return kInvalidSequence;
        }
        if (!TakeContinuation(value))
            return kInvalidSequence;
        return value;
    }

private:
    // Continuation bytes that a lead byte announces; 0 for bytes that cannot start a sequence
    // (continuation bytes, C0 and C1, F5 to FF).
    static int ContinuationCount(unsigned char lead) {
        if (lead >= 0xC2 && lead <= 0xDF)
            return 1;
        if (lead >= 0xE0 && lead <= 0xEF)
            return 2;
        if (lead >= 0xF0 && lead <= 0xF4)
            return 3;
        return 0;
    }

    bool NextIsContinuation() const {
        return position_ < length_ && (bytes_[position_] & 0xC0) == 0x80;
    }

    bool TakeContinuation(char32_t& value) {
        if (!NextIsContinuation())
            return false;
        value = (value << 6) | (bytes_[position_++] & 0x3F);
        return true;
    }

    const unsigned char* bytes_;
    size_t length_;
    size_t position_ = 0;
};

// Decoded units go straight into the caller's buffer, as Windows converts, without a buffer of
// its own: every unit is counted and those that fit are stored.
class UnitSink {
public:
    UnitSink(LPWSTR out, int capacity) : out_(out), capacity_(size_t(capacity)) {}

    void push_back(char16_t unit) {
        if (size_ < capacity_)
            out_[size_] = WCHAR(unit);
        ++size_;
    }
    size_t size() const { return size_; }

private:
    LPWSTR out_;
    size_t capacity_;
    size_t size_ = 0;
};

template <typename Units> void AppendUtf16(Units& units, char32_t character) {
    if (character < 0x10000) {
        units.push_back(static_cast<char16_t>(character));
        return;
    }
    character -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
}

// False when a sequence is invalid and `strict` asks to fail on it; otherwise each invalid
// sequence becomes U+FFFD.
template <typename Units>
bool DecodeUtf8(const unsigned char* bytes, size_t length, bool strict, Units& units) {
    Utf8Reader reader(bytes, length);
    while (!reader.AtEnd()) {
        const char32_t character = reader.Next();
        if (character != kInvalidSequence) {
            AppendUtf16(units, character);
            continue;
        }
        if (strict)
            return false;
        units.push_back(kReplacementCharacter);
    }
    return true;
}

std::u16string DecodeWindows1252(const unsigned char* bytes, size_t length) {
    std::u16string units;
    units.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char byte = bytes[i];
        units.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
    return units;
}

void AppendUtf8(std::string& bytes, char32_t character) {
    if (character < 0x80) {
        bytes.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (character >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (character >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (character >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

bool IsHighSurrogate(WCHAR unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// False when a surrogate is unpaired and `strict` asks to fail on it; otherwise it becomes
// U+FFFD.
bool EncodeUtf8(const WCHAR* units, size_t length, bool strict, std::string& bytes) {
    for (size_t i = 0; i < length; ++i) {
        const WCHAR unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            AppendUtf8(bytes, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
            continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            if (strict)
                return false;
            AppendUtf8(bytes, kReplacementCharacter);
            continue;
        }
        AppendUtf8(bytes, unit);
    }
    return true;
}

// The code page's byte for a character, or -1 when it has none.
int Windows1252Byte(WCHAR unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    const char16_t* const end = kWindows1252High + 32;
    const char16_t* const found = std::find(kWindows1252High, end, unit);
    return found == end ? -1 : 0x80 + static_cast<int>(found - kWindows1252High);
}

int Windows1252BestFit(WCHAR unit) {
    if (unit < 0x100 || unit >= 0x180 || kLatinExtendedABestFit[unit - 0x100] == '.')
        return -1;
    return static_cast<unsigned char>(kLatinExtendedABestFit[unit - 0x100]);
}

std::string EncodeWindows1252(const WCHAR* units, size_t length, bool bestFit, char defaultChar,
                              bool& usedDefaultChar) {
    std::string bytes;
    bytes.reserve(length);
    usedDefaultChar = false;
    for (size_t i = 0; i < length; ++i) {
        int byte = Windows1252Byte(units[i]);
        if (byte < 0 && bestFit)
            byte = Windows1252BestFit(units[i]);
        if (byte < 0) {
            byte = static_cast<unsigned char>(defaultChar);
            usedDefaultChar = true;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

size_t UnitCount(const WCHAR* text) {
    size_t count = 0;
    while (text[count] != 0)
        ++count;
    return count;
}

// Hands a result over as Windows does: its size for a size query, else as much as fits, which
// is a failure when it is not all of it.
template <typename Result, typename Element>
int Deliver(const Result& result, Element* out, int capacity) {
    const int size = static_cast<int>(result.size());
    if (capacity == 0)
        return size;
    const int copied = std::min(size, capacity);
    std::copy_n(result.begin(), copied, out);
    if (copied < size)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

// ASCII reads the same in every code page simulated here, one unit per byte; most texts are
// ASCII, and Windows converts them without decoding.
bool IsAscii(const unsigned char* bytes, size_t length) {
    return std::all_of(bytes, bytes + length, [](unsigned char byte) { return byte < 0x80; });
}

int WidenAscii(const unsigned char* bytes, size_t length, LPWSTR out, int capacity) {
    const int size = static_cast<int>(length);
    if (capacity == 0)
        return size;
    std::copy_n(bytes, std::min(size, capacity), out);
    return size > capacity ? Fail(ERROR_INSUFFICIENT_BUFFER) : size;
}

} // namespace

int WINAPI MultiByteToWideChar(UINT givenCodePage, DWORD flags, LPCSTR multiByteStr, int multiByte,
                               LPWSTR wideCharStr, int wideChar) {
    const UINT codePage = Resolved(givenCodePage);
    if (!multiByteStr || multiByte == 0 || wideChar < 0 || (wideChar > 0 && !wideCharStr))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!IsKnownCodePage(codePage))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!MultiByteFlagsValid(codePage, flags))
        return Fail(ERROR_INVALID_FLAGS);

    const auto* bytes = reinterpret_cast<const unsigned char*>(multiByteStr);
    const size_t length = multiByte < 0 ? std::strlen(multiByteStr) + 1 : size_t(multiByte);
    if (IsAscii(bytes, length))
        return WidenAscii(bytes, length, wideCharStr, wideChar);
    if (!IsUtf8(codePage))
        return Deliver(DecodeWindows1252(bytes, length), wideCharStr, wideChar);

    // A text that fails the strict check leaves the buffer untouched: it is checked first.
    const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
    UnitSink counted(nullptr, 0);
    if (!DecodeUtf8(bytes, length, strict, counted))
        return Fail(ERROR_NO_UNICODE_TRANSLATION);
    const int size = int(counted.size());
    if (wideChar == 0)
        return size;
    UnitSink units(wideCharStr, wideChar);
    DecodeUtf8(bytes, length, strict, units);
    return size > wideChar ? Fail(ERROR_INSUFFICIENT_BUFFER) : size;
}

int WINAPI WideCharToMultiByte(UINT givenCodePage, DWORD flags, LPCWSTR wideCharStr, int wideChar,
                               LPSTR multiByteStr, int multiByte, LPCSTR defaultChar,
                               LPBOOL usedDefaultChar) {
    const UINT codePage = Resolved(givenCodePage);
    if (!wideCharStr || wideChar == 0 || multiByte < 0 || (multiByte > 0 && !multiByteStr))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!IsKnownCodePage(codePage))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!WideCharFlagsValid(codePage, flags))
        return Fail(ERROR_INVALID_FLAGS);

    const size_t length = wideChar < 0 ? UnitCount(wideCharStr) + 1 : size_t(wideChar);
    if (IsUtf8(codePage)) {
        // Windows refuses a default character, and a report of its use, for UTF-8.
        if (defaultChar || usedDefaultChar)
            return Fail(ERROR_INVALID_PARAMETER);
        std::string bytes;
        if (!EncodeUtf8(wideCharStr, length, (flags & WC_ERR_INVALID_CHARS) != 0, bytes))
            return Fail(ERROR_NO_UNICODE_TRANSLATION);
        return Deliver(bytes, multiByteStr, multiByte);
    }

    bool used = false;
    const std::string bytes =
        EncodeWindows1252(wideCharStr, length, (flags & WC_NO_BEST_FIT_CHARS) == 0,
                          defaultChar ? *defaultChar : '?', used);
    if (usedDefaultChar)
        *usedDefaultChar = used ? TRUE : FALSE;
    return Deliver(bytes, multiByteStr, multiByte);
}

namespace SimWin {

void SetAnsiCodePage(UINT codePage) {
    ansiCodePage = codePage == CP_UTF8 ? UINT(CP_UTF8) : kWindows1252;
}

void ResetCodePages() {
    ansiCodePage = kWindows1252;
}

} // namespace SimWin
