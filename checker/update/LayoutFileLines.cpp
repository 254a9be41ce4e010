#include "LayoutFileLines.h"

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"
#include "Utf16Text.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// The three line ends, the most common first.
const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass for
// ASCII.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// Checked a line at a time: MultiByteToWideChar counts in int.
bool IsAllUtf8(const std::string& bytes) {
    size_t begin = 0;
    while (begin < bytes.size()) {
        const size_t lineFeed = bytes.find('\n', begin);
        // The LF stays with its line, so no call gets a length of 0, which MultiByteToWideChar
        // answers with 0 as it does a failure. Cutting after LF cannot split a UTF-8 sequence, as
        // 0x0A never occurs inside one. An empty file counts as UTF-8.
        const size_t end = lineFeed == std::string::npos ? bytes.size() : lineFeed + 1;
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data() + begin,
                                static_cast<int>(end - begin), nullptr, 0) == 0)
            return false;
        begin = end;
    }
    return true;
}

// Writes the bytes one by one, whatever this machine's own order: U+00E9 becomes E9 00, or 00 E9
// when `bigEndian`.
std::string Utf16Bytes(const std::u16string& units, bool bigEndian) {
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// In the ANSI code page with no best fit, which would read back as another character.
bool AnsiBytes(const std::u16string& text, std::string& bytes) {
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // The first call only measures and the second writes. `usedDefault` tells of a character the
    // code page lacks, which would otherwise turn silently into a substitute.
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, FinPIWide(text.c_str()),
                                         length, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, FinPIWide(text.c_str()), length,
                               &bytes[0], size, nullptr, &usedDefault) == size &&
           !usedDefault;
}

} // namespace

LayoutFileLines::LayoutFileLines(const std::string& bytes)
    : text_(DecodeLayoutText(bytes)),
      ansi_(text_.encoding == LayoutEncoding::Unmarked && !IsAllUtf8(bytes)) {
    std::istringstream lines(text_.lines);
    for (std::string line; std::getline(lines, line);)
        lines_.push_back(line);
    LearnLineEnd(bytes);
}

bool LayoutFileLines::EndsWithLineEnd() const {
    return !text_.places.empty() && text_.places.back().next > text_.places.back().end;
}

void LayoutFileLines::LearnLineEnd(const std::string& bytes) {
    std::array<size_t, 3> counts = {0, 0, 0};
    std::array<size_t, 3> firstSeen = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    std::array<std::string, 3> spelled;
    for (size_t kind = 0; kind < counts.size(); ++kind)
        Encode(kLineEnds[kind], spelled[kind]);
    for (size_t index = 0; index < text_.places.size(); ++index) {
        const LayoutLinePlace& place = text_.places[index];
        const std::string end = bytes.substr(place.end, place.next - place.end);
        for (size_t kind = 0; kind < counts.size(); ++kind) {
            if (end.empty() || end != spelled[kind])
                continue;
            ++counts[kind];
            firstSeen[kind] = std::min(firstSeen[kind], index);
        }
    }
    size_t most = 0;
    for (size_t kind = 1; kind < counts.size(); ++kind) {
        if (counts[kind] > counts[most] ||
            (counts[kind] == counts[most] && firstSeen[kind] < firstSeen[most]))
            most = kind;
    }
    lineEnd_ = spelled[most];
}

bool LayoutFileLines::Encode(const std::string& utf8, std::string& bytes) const {
    switch (text_.encoding) {
    case LayoutEncoding::Utf8ByteOrderMark:
        bytes = utf8;
        return true;
    case LayoutEncoding::Utf16LittleEndian:
    case LayoutEncoding::Utf16BigEndian:
        bytes = Utf16Bytes(Utf16(utf8), text_.encoding == LayoutEncoding::Utf16BigEndian);
        return true;
    case LayoutEncoding::Utf16WithoutMark:
        return false;
    case LayoutEncoding::Unmarked:
        break;
    }
    if (!ansi_ || IsAscii(utf8)) {
        bytes = utf8;
        return true;
    }
    const std::u16string text = Utf16(utf8);
    std::string ansi;
    if (!AnsiBytes(text, ansi) || Utf16(ansi) != text)
        return false;
    bytes = ansi;
    return true;
}
