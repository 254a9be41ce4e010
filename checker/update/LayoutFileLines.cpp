/*
 * Turns a file's bytes into lines with their offsets, and spells new text in the same encoding.
 * The constructor settles the encoding first, because the splitting, the reading of units and the
 * encoding of text all depend on it. Split then walks the code units once, recording lines and
 * counting line ends, and finally passes the commonest line end through Encode. After construction
 * nothing changes, so Encode can be called at any time and in any order.
 */
#include "LayoutFileLines.h"

#include "FinPIPlatform.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutText.h"
#include "Utf16Text.h"

#include <algorithm>
#include <array>

namespace {

const size_t kUtf8ByteOrderMarkBytes = 3;
const unsigned kCarriageReturn = 0x0D;
const unsigned kLineFeed = 0x0A;
const unsigned kCtrlZ = 0x1A;

// The three line ends, in the order LineEndKind numbers them.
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
    : encoding_(LayoutFileEncoding::Utf8), textBegin_(0), textEnd_(0) {
    LayoutEncoding marked = LayoutEncoding::Unmarked;
    DecodeTextEncoding(bytes, marked);
    switch (marked) {
    case LayoutEncoding::Utf8ByteOrderMark:
        encoding_ = LayoutFileEncoding::Utf8ByteOrderMark;
        // Starts at 0 and not after the mark, so that the first line's text keeps the mark; Split
        // corrects that line's offset afterwards.
        Split(bytes, 0, 1);
        break;
    case LayoutEncoding::Utf16LittleEndian:
        encoding_ = LayoutFileEncoding::Utf16LittleEndian;
        Split(bytes, 2, 2);
        break;
    case LayoutEncoding::Utf16BigEndian:
        encoding_ = LayoutFileEncoding::Utf16BigEndian;
        Split(bytes, 2, 2);
        break;
    case LayoutEncoding::Utf16WithoutMark:
        // There are no lines and both offsets stay 0. The line end is set directly, since Encode
        // refuses this encoding.
        encoding_ = LayoutFileEncoding::Utf16WithoutMark;
        lineEnd_ = kLineEnds[0];
        break;
    case LayoutEncoding::Unmarked:
        encoding_ = IsAllUtf8(bytes) ? LayoutFileEncoding::Utf8 : LayoutFileEncoding::Ansi;
        Split(bytes, 0, 1);
        break;
    }
}

// `unitBytes` 1 or 2: the file's code units, from offset `first` on.
void LayoutFileLines::Split(const std::string& bytes, size_t first, size_t unitBytes) {
    // Rounds down to whole units, so that Unit can read two bytes at any offset below `end`: a
    // UTF-16 file of 7 bytes with `first` 2 gives 2 + 5 / 2 * 2 = 6, and the odd last byte is left
    // out. `first` must not exceed the file's size.
    const size_t end = first + (bytes.size() - first) / unitBytes * unitBytes;
    std::array<size_t, 3> counts = {0, 0, 0};
    std::array<size_t, 3> firstSeen = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    textBegin_ =
        encoding_ == LayoutFileEncoding::Utf8ByteOrderMark ? kUtf8ByteOrderMarkBytes : first;
    size_t lineBegin = first;
    size_t at = first;
    for (; at < end; at += unitBytes) {
        const unsigned unit = Unit(bytes, at);
        // What precedes the Ctrl-Z on its line still becomes a line below, without a line end.
        if (unit == kCtrlZ)
            break;
        if (unit != kCarriageReturn && unit != kLineFeed)
            continue;
        size_t kind = unit == kLineFeed ? 1 : 2;
        const size_t next = at + unitBytes;
        if (unit == kCarriageReturn && next < end && Unit(bytes, next) == kLineFeed)
            kind = 0;
        // Taken before `at` moves on to the LF of a pair. In "a\r\nb" the CR at 1 gives the line
        // "a" with begin 0; `at` becomes 2 and the next line begins at 3.
        lines_.push_back({LineText(bytes, lineBegin, at), lineBegin, true});
        // The line's number counted from 1; a kind not seen keeps SIZE_MAX and so loses every tie.
        firstSeen[kind] = std::min(firstSeen[kind], lines_.size());
        ++counts[kind];
        if (kind == 0)
            at = next;
        lineBegin = at + unitBytes;
    }
    textEnd_ = at;
    // A text that ends with a line end gets no empty line after it.
    if (lineBegin < textEnd_)
        lines_.push_back({LineText(bytes, lineBegin, textEnd_), lineBegin, false});
    // Only the offset moves past the mark, so that text inserted before the first line lands
    // behind it.
    if (encoding_ == LayoutFileEncoding::Utf8ByteOrderMark && !lines_.empty())
        lines_[0].begin = textBegin_;

    size_t most = 0;
    for (size_t kind = 1; kind < counts.size(); ++kind) {
        // With two CR LF and two LF, of which an LF came first, the counts tie and LF wins. With
        // no line ends at all, `most` stays 0.
        if (counts[kind] > counts[most] ||
            (counts[kind] == counts[most] && firstSeen[kind] < firstSeen[most]))
            most = kind;
    }
    std::string lineEnd;
    // A line end is ASCII, so every encoding that gets here can spell it; in UTF-16 little endian
    // CR LF becomes 0D 00 0A 00.
    Encode(counts[most] > 0 ? kLineEnds[most] : kLineEnds[0], lineEnd);
    lineEnd_ = lineEnd;
}

// `at` must be the start of a whole unit. The bytes pass through unsigned char so that one from
// 0x80 up does not spread its sign into the upper bits.
unsigned LayoutFileLines::Unit(const std::string& bytes, size_t at) const {
    const unsigned first = static_cast<unsigned char>(bytes[at]);
    if (encoding_ == LayoutFileEncoding::Utf16LittleEndian)
        return first | static_cast<unsigned char>(bytes[at + 1]) << 8;
    if (encoding_ == LayoutFileEncoding::Utf16BigEndian)
        return first << 8 | static_cast<unsigned char>(bytes[at + 1]);
    return first;
}

// A UTF-16 line converted by itself gives what converting the whole text gives there: lines
// part at CR and LF, never inside a surrogate pair. An unpaired half becomes U+FFFD alike.
std::string LayoutFileLines::LineText(const std::string& bytes, size_t begin, size_t end) const {
    if (encoding_ != LayoutFileEncoding::Utf16LittleEndian &&
        encoding_ != LayoutFileEncoding::Utf16BigEndian)
        return bytes.substr(begin, end - begin);
    std::u16string units;
    for (size_t at = begin; at < end; at += 2)
        units += static_cast<char16_t>(Unit(bytes, at));
    // WideCharToMultiByte fails on a length of 0, so an empty line is answered without it.
    if (units.empty())
        return std::string();
    const int length = static_cast<int>(units.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, FinPIWide(units.c_str()), length, nullptr, 0,
                                         nullptr, nullptr);
    // A failed conversion gives an empty text.
    std::string text(static_cast<size_t>(std::max(size, 0)), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, FinPIWide(units.c_str()), length, &text[0], size, nullptr,
                            nullptr);
    return text;
}

// `bytes` is written only on success; when the result is false it keeps what it held.
bool LayoutFileLines::Encode(const std::string& utf8, std::string& bytes) const {
    switch (encoding_) {
    case LayoutFileEncoding::Utf8:
    case LayoutFileEncoding::Utf8ByteOrderMark:
        bytes = utf8;
        return true;
    case LayoutFileEncoding::Utf16LittleEndian:
    case LayoutFileEncoding::Utf16BigEndian:
        bytes = Utf16Bytes(Utf16(utf8), encoding_ == LayoutFileEncoding::Utf16BigEndian);
        return true;
    case LayoutFileEncoding::Ansi:
        break;
    case LayoutFileEncoding::Utf16WithoutMark:
        return false;
    }
    if (IsAscii(utf8)) {
        bytes = utf8;
        return true;
    }
    const std::u16string text = Utf16(utf8);
    std::string ansi;
    // The read-back catches bytes that mean something else as UTF-8: in code page 1252 "Ã©" is C3
    // A9, which is also the UTF-8 for "é".
    if (!AnsiBytes(text, ansi) || Utf16(ansi) != text)
        return false;
    bytes = ansi;
    return true;
}
