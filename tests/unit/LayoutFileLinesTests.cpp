// A layout file's lines with the places of their bytes: the same lines as the interpreter reads
// (LayoutText), however the file was saved, and places that put each line's bytes back where
// they were.
#include "LayoutFileLines.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;

// Gives what the interpreter's own reading makes of the bytes, as the yardstick for
// LayoutFileLines. The text is decoded as a whole and then split at LF. getline yields no extra
// line after a final LF, so "a\n" is one line and an empty text is none, and the line count
// compared in the tests follows that rule.
std::vector<std::string> ReaderLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream stream(DecodeLayoutText(bytes).lines);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

LayoutFileEncoding Expected(Saved saved, bool ascii) {
    switch (saved) {
    case Saved::Utf8:
        return LayoutFileEncoding::Utf8;
    case Saved::Utf8ByteOrderMark:
        return LayoutFileEncoding::Utf8ByteOrderMark;
    case Saved::Ansi:
        return ascii ? LayoutFileEncoding::Utf8 : LayoutFileEncoding::Ansi;
    case Saved::Utf16LittleEndian:
        return LayoutFileEncoding::Utf16LittleEndian;
    default:
        return LayoutFileEncoding::Utf16BigEndian;
    }
}

// Runs each text through all five encodings and compares line by line with ReaderLines. Where the
// text has one kind of line end, it also rebuilds each line's bytes from its text and finds them
// at the line's place in the file.
TEST(LayoutFileLines, AreTheLinesTheInterpreterReadsWhereTheyStand) {
    const struct {
        const char* what;
        std::u16string text;
        // Every line but the last ends so; null for mixed line ends.
        const char* lineEnd;
    } cases[] = {
        {"CR LF", u">Beams\r\n\tBeams: Flatten\r\n<\r\n", "\r\n"},
        {"LF, and no line end at the end", u">Beams\n\tBeams: Flatten\n<", "\n"},
        {"CR alone", u">Dyn\u00E1micas\r\tDin\u00E1micas: alinear\r<\r", "\r"},
        {"blank lines, and lines of white space", u"\r\n\r\n  \t\r\n// x\r\n\r\n", "\r\n"},
        {"mixed line ends", u"a\r\nb\nc\rd\r\r\ne", nullptr},
        {"a Ctrl-Z ends the text",
         u"a\r\nb\r\n\x1A"
         u"c\r\nd",
         "\r\n"},
        {"a Ctrl-Z ends a line", u"a\r\nb\x1A\r\nc", nullptr},
        {"a CR just before a Ctrl-Z", u"a\r\x1A\n", "\r"},
        {"nothing", u"", "\r\n"},
    };
    const Saved saves[] = {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Ansi,
                           Saved::Utf16LittleEndian, Saved::Utf16BigEndian};
    for (const auto& c : cases) {
        for (const Saved saved : saves) {
            const std::string what = std::string(c.what) + ", " + SavedName(saved);
            const std::string bytes = Encoded(c.text, saved);
            const LayoutFileLines file(bytes);
            // Computed from the text and not from the bytes, because the UTF-16 saves hold bytes
            // from 0x80 up in their marks even when the text is plain ASCII.
            bool ascii = true;
            for (const char16_t unit : c.text)
                ascii = ascii && unit < 0x80;
            EXPECT_EQ(Expected(saved, ascii), file.Encoding()) << what;

            const std::vector<std::string> expected = ReaderLines(bytes);
            // An assertion, not an expectation, because the loop below indexes both lists by the
            // same number and would run past the shorter one.
            ASSERT_EQ(expected.size(), file.Lines().size()) << what;
            for (size_t index = 0; index < expected.size(); ++index) {
                const LayoutFileLine& line = file.Lines()[index];
                EXPECT_EQ(expected[index], line.text) << what << ", line " << index + 1;
                // LineEnd() answers a single spelling for the whole file, so with mixed line ends
                // the bytes of a line cannot be rebuilt from it. Those cases compare the line
                // texts only.
                if (!c.lineEnd)
                    continue;
                // The line's own bytes, and its line end, stand from its place to the next.
                const size_t end =
                    index + 1 < expected.size() ? file.Lines()[index + 1].begin : file.TextEnd();
                std::string spelled;
                // The reader keeps the UTF-8 mark as the first three bytes of the first line,
                // while the line's place in the file starts after the mark. The three bytes are
                // taken off here, or the spelled text would be longer than the bytes it is
                // compared with.
                const std::string text = index == 0 && saved == Saved::Utf8ByteOrderMark
                                             ? line.text.substr(3)
                                             : line.text;
                const std::string utf8 = FinPIVarStringUtf16(text.c_str()).ToUtf8().GetText();
                ASSERT_TRUE(file.Encode(utf8, spelled)) << what;
                // For "LF, and no line end at the end" in UTF-16 LE, the first line begins at byte
                // 2, after the mark. ">Beams" takes 12 bytes and the LF 2, so the next line begins
                // at 16. The last line, "<", has no line end and reaches TextEnd().
                EXPECT_EQ(spelled + (line.hasLineEnd ? file.LineEnd() : ""),
                          bytes.substr(line.begin, end - line.begin))
                    << what << ", line " << index + 1;
            }
            if (c.lineEnd) {
                // LineEnd() holds bytes in the file's own encoding, so CR LF is four bytes in a
                // UTF-16 file. The empty text has no line end to copy, and its case expects CR LF.
                std::string lineEnd;
                file.Encode(c.lineEnd, lineEnd);
                EXPECT_EQ(lineEnd, file.LineEnd()) << what;
            }
        }
    }
}

// The encoding is judged over the whole file. In the third case 0xE1 is followed by "m", which no
// UTF-8 sequence allows, and that makes the file ANSI although its last line holds a valid C3 A1.
// The UTF-16 case cuts off the two mark bytes that Encoded puts first.
TEST(LayoutFileLines, TellUtf8FromAnsiAndUtf16WithoutAMark) {
    const struct {
        const char* what;
        std::string bytes;
        LayoutFileEncoding encoding;
    } cases[] = {
        {"ASCII", ">Beams\r\n", LayoutFileEncoding::Utf8},
        {"UTF-8 without a mark", ">Din\xC3\xA1micas\r\n", LayoutFileEncoding::Utf8},
        {"one line that is not UTF-8", "a\r\n>Din\xE1micas\r\nb\xC3\xA1\r\n",
         LayoutFileEncoding::Ansi},
        {"a byte that is not UTF-8 after a Ctrl-Z, which an editor shows too", "a\r\n\x1A\xE1",
         LayoutFileEncoding::Ansi},
        {"UTF-16 without a mark", Encoded(u">Beams\r\n", Saved::Utf16LittleEndian).substr(2),
         LayoutFileEncoding::Utf16WithoutMark},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.encoding, LayoutFileLines(c.bytes).Encoding()) << c.what;
}

// An odd last byte is no character, and a lone surrogate reads as U+FFFD, as the interpreter
// reads them.
TEST(LayoutFileLines, ReadUtf16AsTheInterpreterDoes) {
    // The high surrogate is followed by a CR and so has no partner. The mark and seven units make
    // 16 bytes, and the added "x" is a seventeenth that cannot form a unit, so the text must end
    // at 16.
    const std::string bytes = Encoded(u"a\xD834\r\nb\r\n", Saved::Utf16LittleEndian) + "x";
    const LayoutFileLines file(bytes);
    const std::vector<std::string> expected = ReaderLines(bytes);
    ASSERT_EQ(2u, file.Lines().size());
    EXPECT_EQ(expected[0], file.Lines()[0].text);
    // The literal pins the replacement character's three UTF-8 bytes. The comparison with the
    // reader alone would also pass if both sides changed together.
    EXPECT_EQ("a\xEF\xBF\xBD", file.Lines()[0].text);
    EXPECT_EQ(bytes.size() - 1, file.TextEnd());
}

} // namespace
