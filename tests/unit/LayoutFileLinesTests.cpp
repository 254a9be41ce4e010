// What the update learns of a layout file beside the lines the interpreter reads in it: whether
// it is in the ANSI code page, the line end its new lines get, and how a new line is spelled in
// its encoding.
#include "LayoutFileLines.h"
#include "LayoutFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace LayoutFiles;

TEST(LayoutFileLines, NewLinesEndAsMostOfTheFilesLinesEnd) {
    const struct {
        const char* what;
        std::u16string text;
        const char* lineEnd;
    } cases[] = {
        {"CR LF", u">Beams\r\n\tBeams: Flatten\r\n<\r\n", "\r\n"},
        {"LF, and no line end at the end", u">Beams\n\tBeams: Flatten\n<", "\n"},
        {"CR alone", u">Dyn\u00E1micas\r\tDin\u00E1micas: alinear\r<\r", "\r"},
        {"the most of mixed line ends", u"a\r\nb\nc\rd\n", "\n"},
        {"of as many of each, the first line's", u"a\rb\nc", "\r"},
        {"a line end after a Ctrl-Z does not count", u"a\n\x1A\r\n\r\n\r\n", "\n"},
        {"no line end: CR LF, as Notepad writes", u"a", "\r\n"},
        {"nothing", u"", "\r\n"},
    };
    for (const auto& c : cases) {
        for (const Saved saved : {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Ansi,
                                  Saved::Utf16LittleEndian, Saved::Utf16BigEndian}) {
            const std::string what = std::string(c.what) + ", " + SavedName(saved);
            const LayoutFileLines file(Encoded(c.text, saved));
            std::string lineEnd;
            ASSERT_TRUE(file.Encode(c.lineEnd, lineEnd)) << what;
            EXPECT_EQ(lineEnd, file.LineEnd()) << what;
        }
    }
}

TEST(LayoutFileLines, SpellNewLinesInTheFilesEncoding) {
    const struct {
        const char* what;
        std::string bytes;
        bool ansi;
        // What "Din\u00E1micas: alinear" is spelled as; empty when it cannot be.
        std::string spelled;
    } cases[] = {
        {"ASCII", ">Beams\r\n", false, "Din\xC3\xA1micas: alinear"},
        {"UTF-8 without a mark", ">Din\xC3\xA1micas\r\n", false, "Din\xC3\xA1micas: alinear"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF>Beams\r\n", false, "Din\xC3\xA1micas: alinear"},
        {"one line that is not UTF-8", "a\r\n>Din\xE1micas\r\n", true, "Din\xE1micas: alinear"},
        {"a byte that is not UTF-8 after a Ctrl-Z, which an editor shows too", "a\r\n\x1A\xE1",
         true, "Din\xE1micas: alinear"},
        {"UTF-16 little endian",
         "\xFF\xFE"
         "a\0",
         false, std::string("D\0i\0n\0\xE1\0m\0i\0c\0a\0s\0:\0 \0a\0l\0i\0n\0e\0a\0r\0", 36)},
        {"UTF-16 without a mark, of which nothing is read", std::string(">\0B\0\r\0\n\0", 8), false,
         ""},
    };
    for (const auto& c : cases) {
        const LayoutFileLines file(c.bytes);
        EXPECT_EQ(c.ansi, file.Ansi()) << c.what;
        std::string spelled;
        EXPECT_EQ(!c.spelled.empty(), file.Encode("Din\xC3\xA1micas: alinear", spelled)) << c.what;
        if (!c.spelled.empty()) {
            EXPECT_EQ(c.spelled, spelled) << c.what;
        }
    }
}

// ANSI bytes that happen to be valid UTF-8 would be read back as another text, and a letter the
// code page lacks cannot be spelled at all.
TEST(LayoutFileLines, AnAnsiFileSpellsOnlyWhatReadsBackAsItself) {
    const LayoutFileLines file("Din\xE1micas\r\n");
    std::string spelled;
    EXPECT_TRUE(file.Encode("Crescendo \xC3\xA0 niente", spelled));
    EXPECT_EQ("Crescendo \xE0 niente", spelled);
    EXPECT_FALSE(file.Encode("Tempo \xE2\x99\xA9 = 60", spelled));
    EXPECT_FALSE(file.Encode("\xC3\x83\xC2\xA9tude", spelled));
}

} // namespace
