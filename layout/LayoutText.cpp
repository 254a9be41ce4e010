#include "LayoutText.h"

#include "FinPIPlatform.h"

#include <algorithm>
#include <iterator>

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
const char kCtrlZ = '\x1A';
// WideCharToMultiByte counts in int; the UTF-16 text is converted in pieces of this many units.
const size_t kConvertedUnits = 1 << 16;

bool BeginsWith(const std::string& bytes, const char* mark, size_t length) {
    return bytes.compare(0, length, mark, length) == 0;
}

// NUL bytes between characters: in one byte pair in eight or more, one byte is NUL and the
// other not, the NUL on the same side each time. Text in UTF-8 or a code page has no NUL bytes.
bool LooksLikeUtf16(const std::string& bytes) {
    const size_t pairs = bytes.size() / 2;
    size_t nulFirst = 0;
    size_t nulSecond = 0;
    for (size_t pair = 0; pair < pairs; ++pair) {
        const bool first = bytes[2 * pair] == 0;
        const bool second = bytes[2 * pair + 1] == 0;
        if (first && !second)
            ++nulFirst;
        else if (second && !first)
            ++nulSecond;
    }
    const size_t most = std::max(nulFirst, nulSecond);
    return most > 0 && most * 8 >= pairs;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// A piece never ends between the two halves of a surrogate pair. An unpaired half becomes
// U+FFFD, as the platform converts it.
void AppendUtf8(const char16_t* units, size_t count, std::string& text) {
    while (count > 0) {
        size_t piece = std::min(count, kConvertedUnits);
        if (piece < count && IsHighSurrogate(units[piece - 1]))
            --piece;
        const int size = WideCharToMultiByte(CP_UTF8, 0, FinPIWide(units), static_cast<int>(piece),
                                             nullptr, 0, nullptr, nullptr);
        if (size > 0) {
            const size_t at = text.size();
            text.resize(at + static_cast<size_t>(size));
            WideCharToMultiByte(CP_UTF8, 0, FinPIWide(units), static_cast<int>(piece), &text[at],
                                size, nullptr, nullptr);
        }
        units += piece;
        count -= piece;
    }
}

// The UTF-16 units after the two bytes of the mark; an odd last byte is no unit.
std::string Utf16AsUtf8(const std::string& bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const unsigned char first = static_cast<unsigned char>(bytes[at]);
        const unsigned char second = static_cast<unsigned char>(bytes[at + 1]);
        units += bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    std::string text;
    AppendUtf8(units.data(), units.size(), text);
    return text;
}

// In UTF-8 and in the ANSI code pages, CR, LF and 0x1A are never part of a longer character.
std::string LinesEndingInLf(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t at = 0; at < text.size() && text[at] != kCtrlZ; ++at) {
        if (text[at] != '\r') {
            lines += text[at];
            continue;
        }
        lines += '\n';
        if (at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
    }
    return lines;
}

} // namespace

std::string DecodeTextEncoding(const std::string& bytes, LayoutEncoding& encoding) {
    if (BeginsWith(bytes, kUtf8ByteOrderMark, 3)) {
        encoding = LayoutEncoding::Utf8ByteOrderMark;
        return bytes;
    }
    if (BeginsWith(bytes, "\xFF\xFE", 2)) {
        encoding = LayoutEncoding::Utf16LittleEndian;
        return Utf16AsUtf8(bytes, false);
    }
    if (BeginsWith(bytes, "\xFE\xFF", 2)) {
        encoding = LayoutEncoding::Utf16BigEndian;
        return Utf16AsUtf8(bytes, true);
    }
    if (LooksLikeUtf16(bytes)) {
        encoding = LayoutEncoding::Utf16WithoutMark;
        return std::string();
    }
    encoding = LayoutEncoding::Unmarked;
    return bytes;
}

LayoutText DecodeLayoutText(const std::string& bytes) {
    LayoutText text = {LayoutEncoding::Unmarked, std::string()};
    text.lines = LinesEndingInLf(DecodeTextEncoding(bytes, text.encoding));
    return text;
}

bool ReadLayoutText(const unsigned short* path, LayoutText& text) {
    FinPIPlatform::TextInputFile file(FinPIWide(path), std::ios_base::in | std::ios_base::binary);
    if (!file.is_open())
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    text = DecodeLayoutText(bytes);
    return true;
}
