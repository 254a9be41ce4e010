#include "LayoutText.h"

#include "FinPIPlatform.h"

#include <algorithm>
#include <iterator>

namespace {

const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
const unsigned kCtrlZ = 0x1A;
const unsigned kCarriageReturn = 0x0D;
const unsigned kLineFeed = 0x0A;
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

// The code units of a file's text: its bytes, or after a UTF-16 mark its pairs of bytes. In
// UTF-8, in the ANSI code pages and in UTF-16, CR, LF and Ctrl-Z are units of their own, never
// part of a longer character.
class TextUnits {
public:
    TextUnits(const std::string& bytes, LayoutEncoding encoding)
        : bytes_(bytes), bigEndian_(encoding == LayoutEncoding::Utf16BigEndian),
          utf16_(bigEndian_ || encoding == LayoutEncoding::Utf16LittleEndian),
          first_(utf16_ ? 2 : 0), size_(utf16_ ? 2 : 1),
          end_(first_ + (bytes.size() - std::min(first_, bytes.size())) / size_ * size_) {}

    size_t First() const { return first_; }
    size_t Size() const { return size_; }
    size_t End() const { return end_; }
    unsigned At(size_t offset) const {
        const unsigned first = static_cast<unsigned char>(bytes_[offset]);
        if (!utf16_)
            return first;
        const unsigned second = static_cast<unsigned char>(bytes_[offset + 1]);
        return bigEndian_ ? first << 8 | second : second << 8 | first;
    }
    // The text of the units from `begin` to `end` as the reader takes it: UTF-16 as UTF-8, any
    // other text as its bytes.
    void AppendText(size_t begin, size_t end, std::string& text) const {
        if (!utf16_) {
            text.append(bytes_, begin, end - begin);
            return;
        }
        std::u16string units;
        units.reserve((end - begin) / 2);
        for (size_t at = begin; at < end; at += 2)
            units += static_cast<char16_t>(At(at));
        AppendUtf8(units.data(), units.size(), text);
    }

private:
    const std::string& bytes_;
    const bool bigEndian_;
    const bool utf16_;
    const size_t first_;
    const size_t size_;
    const size_t end_;
};

// The line from `begin` to `end`, its line end running on to `next`. The first line of a file
// with a UTF-8 byte-order mark keeps the mark, for the reader to pass over.
void AddLine(const TextUnits& units, size_t begin, size_t end, size_t next, LayoutText& text) {
    const size_t from = text.places.empty() ? units.First() : begin;
    units.AppendText(from, end, text.lines);
    if (next > end)
        text.lines += '\n';
    text.places.push_back(LayoutLinePlace{begin, end, next});
}

void SplitLines(const std::string& bytes, LayoutText& text) {
    const TextUnits units(bytes, text.encoding);
    text.textBegin = text.encoding == LayoutEncoding::Utf8ByteOrderMark ? 3 : units.First();
    size_t lineBegin = text.textBegin;
    size_t at = units.First();
    for (; at < units.End(); at += units.Size()) {
        const unsigned unit = units.At(at);
        if (unit == kCtrlZ)
            break;
        if (unit != kCarriageReturn && unit != kLineFeed)
            continue;
        size_t next = at + units.Size();
        if (unit == kCarriageReturn && next < units.End() && units.At(next) == kLineFeed)
            next += units.Size();
        AddLine(units, lineBegin, at, next, text);
        lineBegin = next;
        at = next - units.Size();
    }
    text.textEnd = std::max(at, text.textBegin);
    if (lineBegin < text.textEnd)
        AddLine(units, lineBegin, text.textEnd, text.textEnd, text);
}

LayoutEncoding EncodingOf(const std::string& bytes) {
    if (BeginsWith(bytes, kUtf8ByteOrderMark, 3))
        return LayoutEncoding::Utf8ByteOrderMark;
    if (BeginsWith(bytes, "\xFF\xFE", 2))
        return LayoutEncoding::Utf16LittleEndian;
    if (BeginsWith(bytes, "\xFE\xFF", 2))
        return LayoutEncoding::Utf16BigEndian;
    if (LooksLikeUtf16(bytes))
        return LayoutEncoding::Utf16WithoutMark;
    return LayoutEncoding::Unmarked;
}

// False when the file cannot be opened; a read that fails part of the way leaves what was read
// before it and clears `whole`.
bool ReadBytes(const unsigned short* path, std::string& bytes, bool& whole) {
    FinPIPlatform::TextInputFile file(FinPIWide(path), std::ios_base::in | std::ios_base::binary);
    if (!file.is_open())
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    whole = !file.bad();
    return true;
}

} // namespace

std::string DecodeTextEncoding(const std::string& bytes, LayoutEncoding& encoding) {
    encoding = EncodingOf(bytes);
    switch (encoding) {
    case LayoutEncoding::Utf16LittleEndian:
    case LayoutEncoding::Utf16BigEndian: {
        const TextUnits units(bytes, encoding);
        std::string text;
        units.AppendText(units.First(), units.End(), text);
        return text;
    }
    case LayoutEncoding::Utf16WithoutMark:
        return std::string();
    default:
        return bytes;
    }
}

LayoutText DecodeLayoutText(const std::string& bytes) {
    LayoutText text;
    text.encoding = EncodingOf(bytes);
    if (text.encoding != LayoutEncoding::Utf16WithoutMark)
        SplitLines(bytes, text);
    return text;
}

bool ReadLayoutBytes(const unsigned short* path, std::string& bytes) {
    bool whole = false;
    return ReadBytes(path, bytes, whole) && whole;
}

bool ReadLayoutText(const unsigned short* path, LayoutText& text) {
    std::string bytes;
    bool whole = false;
    if (!ReadBytes(path, bytes, whole))
        return false;
    text = DecodeLayoutText(bytes);
    return true;
}
