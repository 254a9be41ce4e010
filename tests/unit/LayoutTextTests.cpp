// A layout file however a Windows editor saves it: UTF-8 with or without a byte-order mark,
// ANSI, or Notepad's "Unicode" and "Unicode big endian"; with LF, CR LF or CR alone at the ends
// of its lines, and a Ctrl-Z after which nothing counts. Each gives the same menu.
#include "LayoutFiles.h"
#include "LayoutText.h"
#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;
using namespace MenuFixture;

struct SavedLayout {
    const char* what;
    std::vector<std::u16string> lines;
    // A line after the Ctrl-Z, which would change the menu if it were read.
    std::u16string afterCtrlZ;
    std::vector<Saved> encodings;
    std::vector<Item> luaMenu;
    std::string expected;
};

std::vector<SavedLayout> SavedLayouts() {
    const std::vector<Saved> all = {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Ansi,
                                    Saved::Utf16LittleEndian, Saved::Utf16BigEndian};
    return {
        {"texts every encoding holds, a keyword on the first line",
         {u"MENUNAME Kite Lua", u"USEMAINMENU &Scripts", u">Pitch",
          u"\tTranspose Octave Up => Octave &Up", u"\tCl\u00e9 de fa", u"<", u"-",
          u"Notes && Rests: Swap // a comment", u"Kite Lua..."},
         u"Beam Selected Region",
         all,
         {Leaf(101, u"Transpose Octave Up"), Leaf(102, u"Cl\u00e9 de fa"),
          Leaf(103, u"Notes && Rests: Swap"), Leaf(104, u"Beam Selected Region"),
          Leaf(100, u"Kite Lua...")},
         "Kite Lua{Beam Selected Region(104)}, &Scripts{Pitch{Octave &Up(101), "
         "Cl\\u00e9 de fa(102)}, -, Notes && Rests: Swap(103), Kite Lua...(100)}"},
        // In UTF-16 LE, U+011A holds the byte 1A and U+0D15 U+010A the bytes 0D 0A; in UTF-16
        // BE, U+010D U+0A15 hold them: the C runtime's text mode ends or joins lines there.
        {"texts that only UTF-8 and UTF-16 hold, with the bytes of line ends and Ctrl-Z inside",
         {u"USEMAINMENU &Scripts", u"\u011a\u0161\u010d => Caron", u"\u0d15\u010a", u"\u010d\u0a15",
          u"\u97f3\u7b26 \U0001D11E => Notes"},
         u"Kite Lua...",
         {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Utf16LittleEndian, Saved::Utf16BigEndian},
         {Leaf(201, u"\u011a\u0161\u010d"), Leaf(202, u"\u0d15\u010a"), Leaf(203, u"\u010d\u0a15"),
          Leaf(204, u"\u97f3\u7b26 \U0001D11E"), Leaf(200, u"Kite Lua...")},
         "Kite Lua{Kite Lua...(200)}, &Scripts{Caron(201), \\u0d15\\u010a(202), "
         "\\u010d\\u0a15(203), Notes(204)}"},
    };
}

std::u16string Joined(const std::vector<std::u16string>& lines, const std::u16string& end) {
    std::u16string text;
    for (const std::u16string& line : lines)
        text += line + end;
    return text;
}

TEST(LayoutText, EveryEncodingAndLineEndGivesTheSameMenu) {
    const std::u16string path = TestPlatform::ScratchPath("KiteLuaMenuLayout.txt");
    const struct {
        const char* name;
        std::u16string end;
    } lineEnds[] = {{"LF", u"\n"}, {"CR LF", u"\r\n"}, {"CR", u"\r"}};
    for (const SavedLayout& layout : SavedLayouts()) {
        for (const Saved saved : layout.encodings) {
            for (const auto& lineEnd : lineEnds) {
                for (const bool ctrlZ : {false, true}) {
                    SCOPED_TRACE(std::string(layout.what) + ", " + SavedName(saved) + ", " +
                                 lineEnd.name + (ctrlZ ? ", then Ctrl-Z" : ""));
                    std::u16string text = Joined(layout.lines, lineEnd.end);
                    if (ctrlZ)
                        text += u"\x1A" + layout.afterCtrlZ + lineEnd.end;
                    TestPlatform::WriteFileBytes(path, Encoded(text, saved));
                    std::vector<Item> bar = FillerMenus();
                    bar.push_back(Popup(u"Kite Lua", layout.luaMenu));
                    MenuBarWindow window(bar);

                    EXPECT_EQ(Reported(saved), ApplyLayoutFile(path, window.Submenu({5})));
                    EXPECT_EQ(layout.expected, window.DumpSearched());
                }
            }
        }
    }
}

// `text` in the encoding of `saved`, without the byte-order mark that a file begins with.
std::string WithoutMark(const std::u16string& text, Saved saved) {
    const size_t mark = saved == Saved::Utf8ByteOrderMark                                     ? 3
                        : saved == Saved::Utf16LittleEndian || saved == Saved::Utf16BigEndian ? 2
                                                                                              : 0;
    return Encoded(text, saved).substr(mark);
}

// Each line stands in the file where its place says, its line end after it, so that a tool that
// copies the places and puts lines between them keeps every byte of the file.
TEST(LayoutText, EachLineIsWhereItsPlaceSays) {
    const std::vector<std::u16string> lines = {u"MENUNAME Kite Lua", u"", u"\tCl\u00e9 de fa",
                                               u"\u97f3\u7b26 \U0001D11E", u"<"};
    const std::u16string lineEnds[] = {u"\n", u"\r\n", u"\r"};
    for (const Saved saved :
         {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Utf16LittleEndian, Saved::Utf16BigEndian}) {
        for (const std::u16string& lineEnd : lineEnds) {
            for (const bool lastEnded : {false, true}) {
                for (const bool ctrlZ : {false, true}) {
                    SCOPED_TRACE(std::string(SavedName(saved)) + ", line end of " +
                                 std::to_string(lineEnd.size()) + (lastEnded ? "" : ", none last") +
                                 (ctrlZ ? ", Ctrl-Z" : ""));
                    std::u16string text = Joined(lines, lineEnd);
                    if (!lastEnded)
                        text.resize(text.size() - lineEnd.size());
                    if (ctrlZ)
                        text += u"\x1A after";
                    const std::string bytes = Encoded(text, saved);
                    const LayoutText decoded = DecodeLayoutText(bytes);

                    ASSERT_EQ(lines.size(), decoded.places.size());
                    std::string copied = bytes.substr(0, decoded.textBegin);
                    for (size_t index = 0; index < lines.size(); ++index) {
                        const LayoutLinePlace& place = decoded.places[index];
                        const bool ended = index + 1 < lines.size() || lastEnded;
                        EXPECT_EQ(WithoutMark(lines[index], saved),
                                  bytes.substr(place.begin, place.end - place.begin));
                        EXPECT_EQ(ended ? WithoutMark(lineEnd, saved) : std::string(),
                                  bytes.substr(place.end, place.next - place.end));
                        copied += bytes.substr(place.begin, place.next - place.begin);
                    }
                    EXPECT_EQ(bytes, copied + bytes.substr(decoded.textEnd));
                }
            }
        }
    }
}

// Line numbers count the lines that a lone CR ends, as they count the others.
TEST(LayoutText, ALoneCrEndsALineForTheLineNumbers) {
    const LayoutText text = DecodeLayoutText("one\rtwo\r\n\rfour\n\r\rseven");
    std::istringstream lines(text.lines);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);)
        read.push_back(line);
    EXPECT_EQ((std::vector<std::string>{"one", "two", "", "four", "", "", "seven"}), read);
}

// The bytes of a literal, NUL bytes included.
template <size_t N> std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

TEST(LayoutText, WhatTheFileBeginsWithTellsHowItIsRead) {
    const struct {
        const char* what;
        std::string bytes;
        LayoutEncoding encoding;
        std::string lines;
    } cases[] = {
        {"an empty file", "", LayoutEncoding::Unmarked, ""},
        {"ANSI bytes as they are", "Cl\xE9\r\n", LayoutEncoding::Unmarked, "Cl\xE9\n"},
        {"the UTF-8 mark stays for the reader to pass over", "\xEF\xBB\xBFMENUNAME x\r\n",
         LayoutEncoding::Utf8ByteOrderMark, "\xEF\xBB\xBFMENUNAME x\n"},
        {"a UTF-16 mark and nothing after it", "\xFF\xFE", LayoutEncoding::Utf16LittleEndian, ""},
        {"an unpaired surrogate becomes U+FFFD, an odd last byte nothing",
         Bytes("\xFF\xFE"
               "A\0\x00\xD8"
               "B\0"
               "C"),
         LayoutEncoding::Utf16LittleEndian,
         "A\xEF\xBF\xBD"
         "B"},
        {"U+001A ends a UTF-16 text", Bytes("\xFE\xFF\0A\0\x1A\0B"), LayoutEncoding::Utf16BigEndian,
         "A"},
        {"a UTF-16 mark only at the very start", Bytes("x\xFF\xFE"), LayoutEncoding::Unmarked,
         "x\xFF\xFE"},
        {"UTF-16 LE without a mark is not read", Bytes("M\0E\0N\0U\0N\0A\0M\0E\0 \0K\0\r\0\n\0A\0"),
         LayoutEncoding::Utf16WithoutMark, ""},
        {"UTF-16 BE without a mark is not read", Bytes("\0A\0\r\0\n\0B"),
         LayoutEncoding::Utf16WithoutMark, ""},
        {"a stray NUL in a UTF-8 file is a byte like the others",
         Bytes("Beam Selected Region\0\nTranspose Octave Up\n"), LayoutEncoding::Unmarked,
         Bytes("Beam Selected Region\0\nTranspose Octave Up\n")},
        {"NUL bytes only", std::string(64, '\0'), LayoutEncoding::Unmarked, std::string(64, '\0')},
    };
    for (const auto& c : cases) {
        const LayoutText text = DecodeLayoutText(c.bytes);
        EXPECT_EQ(static_cast<int>(c.encoding), static_cast<int>(text.encoding)) << c.what;
        EXPECT_EQ(c.lines, text.lines) << c.what;
    }
}

// A file of a format with line rules of its own (the checker's menu file) is decoded alike, but
// keeps its line ends and Ctrl-Z bytes where they stand.
TEST(LayoutText, AnotherFormatKeepsItsLineEndsAndCtrlZ) {
    const struct {
        const char* what;
        std::string bytes;
        LayoutEncoding encoding;
        std::string text;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBFx\ry\r\nz\x1Az", LayoutEncoding::Utf8ByteOrderMark,
         "\xEF\xBB\xBFx\ry\r\nz\x1Az"},
        {"UTF-16 LE", Bytes("\xFF\xFEx\0\r\0y\0\r\0\n\0\xE9\0\x1A\0z\0"),
         LayoutEncoding::Utf16LittleEndian, "x\ry\r\n\xC3\xA9\x1Az"},
        {"UTF-16 BE", Bytes("\xFE\xFF\0x\0\n\xD8\x34\xDD\x1E"), LayoutEncoding::Utf16BigEndian,
         "x\n\xF0\x9D\x84\x9E"},
        {"UTF-16 without a mark", Bytes("x\0\r\0\n\0y\0"), LayoutEncoding::Utf16WithoutMark, ""},
    };
    for (const auto& c : cases) {
        LayoutEncoding encoding = LayoutEncoding::Unmarked;
        EXPECT_EQ(c.text, DecodeTextEncoding(c.bytes, encoding)) << c.what;
        EXPECT_EQ(static_cast<int>(c.encoding), static_cast<int>(encoding)) << c.what;
    }
}

TEST(LayoutText, AFileThatDoesNotOpenIsNotRead) {
    LayoutText text;
    text.lines = "kept";
    const std::u16string path = TestPlatform::ScratchPath("missing\\KiteLuaMenuLayout.txt");
    EXPECT_FALSE(ReadLayoutText(FinPIUnits(path.c_str()), text));
    EXPECT_EQ("kept", text.lines);
}

} // namespace
