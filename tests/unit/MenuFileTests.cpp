// The menu file: what a user may write, the one-line errors for what is malformed, and
// the menu bar built from it printed back in the canonical form.
#include "MenuBar.h"
#include "MenuFile.h"
#include "QuotedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Menu file text is run through parsing, quoting, and building and printing a menu bar, mostly
// from tables of named cases. ParseMenuFile turns the text into a flat list of MenuFileLine
// entries whose depth carries the nesting, BuildMenuBar makes a real menu from that list, and
// PrintMenuBar turns the menu back into text. Malformed input is checked directly against the
// parser, while well-formed input goes through the Parse helper, which BuildAndPrint also uses for
// the full round trip.
struct ErrorCase {
    const char* name;
    // A std::string rather than a C string, because the raw NUL case has to keep the bytes behind
    // the NUL; it passes its length of 11 explicitly for the same reason.
    std::string content;
    int line;
    const char* message;
};

TEST(MenuFile, MalformedLinesAreNamedWithWhatIsWrong) {
    const ErrorCase cases[] = {
        {"odd indentation", "menu \"A\"\n   item 1 \"x\"\n", 2,
         "indentation of 3 spaces is odd (2 per level)"},
        {"first item indented", "  item 1 \"x\"\n", 1,
         "indented more than one level deeper than the item before"},
        {"two levels deeper", "menu \"A\"\n    item 1 \"x\"\n", 2,
         "indented more than one level deeper than the item before"},
        {"under a command item", "menu \"A\"\n  item 1 \"x\"\n    item 2 \"y\"\n", 3,
         "indented under an item that is not a menu"},
        {"under a separator", "menu \"A\"\n  sep\n    item 2 \"y\"\n", 3,
         "indented under an item that is not a menu"},
        {"tab indentation", "menu \"A\"\n\titem 1 \"x\"\n", 2, "indent with spaces, not tabs"},
        {"unknown kind", "itme 1 \"x\"\n", 1,
         "unknown kind of line \"itme\" (expected menu, item or sep)"},
        {"keyword in capitals", "MENU \"A\"\n", 1,
         "unknown kind of line \"MENU\" (expected menu, item or sep)"},
        {"missing identifier", "item \"x\"\n", 1,
         "item needs a decimal command identifier, not \"\""},
        {"negative identifier", "item -1 \"x\"\n", 1,
         "item needs a decimal command identifier, not \"-1\""},
        {"hexadecimal identifier", "item 0x10 \"x\"\n", 1,
         "item needs a decimal command identifier, not \"0x10\""},
        {"identifier too large", "item 4294967296 \"x\"\n", 1,
         "command identifier 4294967296 is larger than 4294967295"},
        {"unknown flag", "item 1 bold \"x\"\n", 1,
         "unknown flag \"bold\" (expected checked, grayed or disabled)"},
        {"flag repeated", "item 1 grayed grayed \"x\"\n", 1,
         "flag \"grayed\" is repeated or out of order (checked, grayed, disabled)"},
        {"flags out of order", "item 1 disabled checked \"x\"\n", 1,
         "flag \"checked\" is repeated or out of order (checked, grayed, disabled)"},
        {"flags on a menu", "menu checked \"A\"\n", 1, "missing text in double quotes"},
        {"text without quotes", "menu File\n", 1, "missing text in double quotes"},
        {"no text at all", "item 1\n", 1, "missing text in double quotes"},
        {"unterminated text", "menu \"A\n", 1, "unterminated text: no closing double quote"},
        {"escaped closing quote", "menu \"A\\\"\n", 1,
         "unterminated text: no closing double quote"},
        {"backslash at the end", "menu \"A\\", 1, "unterminated text: no closing double quote"},
        {"unknown escape", "menu \"A\\x41\"\n", 1, "unknown escape \\x in text"},
        {"short \\u escape", "menu \"\\u12\"\n", 1, "\\u needs exactly 4 hex digits"},
        {"\\u escape with a non-hex digit", "menu \"\\u12G4\"\n", 1,
         "\\u needs exactly 4 hex digits"},
        {"\\u0000", "menu \"a\\u0000b\"\n", 1, "\\u0000 cannot be part of a menu text"},
        {"raw NUL byte", std::string("menu \"a\0b\"\n", 11), 1,
         "a menu text cannot hold a NUL character"},
        {"invalid UTF-8", "menu \"caf\xE9\"\n", 1, "text is not valid UTF-8"},
        {"overlong UTF-8", "menu \"\xC0\xAF\"\n", 1, "text is not valid UTF-8"},
        {"encoded surrogate", "menu \"\xED\xA0\x80\"\n", 1, "text is not valid UTF-8"},
        {"text after the text", "menu \"A\" \"B\"\n", 1,
         "unexpected \"\"B\"\" after the closing quote"},
        {"comment after the text", "menu \"A\" # note\n", 1,
         "unexpected \"# note\" after the closing quote"},
        {"sep with a text", "menu \"A\"\n  sep \"x\"\n", 2, "sep takes nothing after it"},
        {"line counted past blanks, comments and CR LF", "# c\r\n\r\nmenu \"A\"\r\n  bad\r\n", 4,
         "unknown kind of line \"bad\" (expected menu, item or sep)"},
    };
    for (const ErrorCase& c : cases) {
        std::vector<MenuFileLine> items;
        // Fresh for each case, so that a line or message left from the previous case cannot
        // satisfy the checks.
        MenuFileError error = {};
        EXPECT_FALSE(ParseMenuFile(c.content, items, error)) << c.name;
        EXPECT_EQ(c.line, error.line) << c.name;
        EXPECT_EQ(c.message, error.message) << c.name;
        // A failed parse must not leave a partial list. In "under a command item" the first two
        // lines are well formed and only the third fails, yet no entry may remain.
        EXPECT_TRUE(items.empty()) << c.name;
    }
}

// Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
// After a failure the caller therefore carries on with whatever list it gets, and has to check its
// size before indexing.
std::vector<MenuFileLine> Parse(const std::string& content) {
    std::vector<MenuFileLine> items;
    MenuFileError error = {};
    EXPECT_TRUE(ParseMenuFile(content, items, error)) << error.line << ": " << error.message;
    return items;
}

TEST(MenuFile, ItemsKeepKindDepthIdentifierFlagsAndTextInFileOrder) {
    // Covers both ends of the identifier range, empty texts, a popup with and without items, a
    // drop from depth 2 straight to 0, and a last line without a line end.
    const std::vector<MenuFileLine> items =
        Parse("menu \"&File\"\n"
              "  item 4294967295 checked grayed disabled \"All\"\n"
              "  sep\n"
              "  menu \"\"\n"
              "    item 0 \"\"\n"
              "item 7 grayed \"Bar item\"");
    const unsigned all = MF_CHECKED | MF_GRAYED | MF_DISABLED;
    const MenuFileLine expected[] = {
        {1, 0, MenuFileLine::Popup, 0, 0, u"&File"},
        {2, 1, MenuFileLine::Command, 4294967295u, all, u"All"},
        {3, 1, MenuFileLine::Separator, 0, 0, u""},
        {4, 1, MenuFileLine::Popup, 0, 0, u""},
        {5, 2, MenuFileLine::Command, 0, 0, u""},
        {6, 0, MenuFileLine::Command, 7, MF_GRAYED, u"Bar item"},
    };
    // Fatal, because the loop runs to items.size() and would read past the end of `expected` if
    // the parser returned more entries.
    ASSERT_EQ(sizeof expected / sizeof expected[0], items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(expected[index].number, items[index].number) << index;
        EXPECT_EQ(expected[index].depth, items[index].depth) << index;
        EXPECT_EQ(expected[index].kind, items[index].kind) << index;
        EXPECT_EQ(expected[index].id, items[index].id) << index;
        EXPECT_EQ(expected[index].flags, items[index].flags) << index;
        EXPECT_EQ(expected[index].text, items[index].text) << index;
    }
}

struct TextCase {
    const char* name;
    // The text as it stands in the file, with its double quotes; the test puts "item 1 " in front
    // to make a complete line.
    const char* written;
    std::u16string text;
};

TEST(MenuFile, TextsReadWithTheirEscapes) {
    const TextCase cases[] = {
        {"plain ASCII with & and tab", "\"&Open\tCtrl+O\"", u"&Open\tCtrl+O"},
        {"escaped backslash and quote", "\"a\\\\b\\\"c\"", u"a\\b\"c"},
        {"escaped tab, LF and CR", "\"\\t\\n\\r\"", u"\t\n\r"},
        {"\\u in either case", "\"\\u00e9\\u00E9\"", u"\u00e9\u00e9"},
        {"\\u for an unpaired surrogate", "\"\\uD800x\"",
         std::u16string(1, char16_t(0xD800)) + u"x"},
        {"two-byte UTF-8", "\"men\xC3\xBA\"", u"men\u00fa"},
        {"three-byte UTF-8", "\"\xE4\xB8\xAD\"", u"\u4e2d"},
        {"four-byte UTF-8 becomes a pair", "\"\xF0\x9F\x98\x80\"", u"\U0001F600"},
        {"# inside a text", "\"# no comment\"", u"# no comment"},
        {"empty", "\"\"", u""},
    };
    for (const TextCase& c : cases) {
        const std::vector<MenuFileLine> items = Parse(std::string("item 1 ") + c.written);
        ASSERT_EQ(1u, items.size()) << c.name;
        EXPECT_EQ(c.text, items[0].text) << c.name;
    }
}

TEST(MenuFile, BlankLinesCommentsByteOrderMarkAndLineEndsIgnored) {
    // The ignored lines would be errors if they held an item: the third has three spaces and a
    // tab, and the fifth is indented by three levels right under a top-level menu.
    const std::vector<MenuFileLine> items = Parse("\xEF\xBB\xBF# comment\r\n"
                                                  "\r\n"
                                                  "   \t \n"
                                                  "menu \"A\"\r\n"
                                                  "      # comment at any depth\n"
                                                  "  item   1 \t checked  \"x\"  \r\n");
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(4, items[0].number);
    EXPECT_EQ(u"A", items[0].text);
    EXPECT_EQ(6, items[1].number);
    EXPECT_EQ(static_cast<unsigned>(MF_CHECKED), items[1].flags);
    EXPECT_EQ(u"x", items[1].text);
}

struct QuoteCase {
    const char* name;
    std::u16string text;
    const char* printed;
};

TEST(MenuFile, TextsPrintedWithEscapesForWhatCannotStandForItself) {
    const QuoteCase cases[] = {
        {"backslash and quote", u"a\\b\"c", "\"a\\\\b\\\"c\""},
        {"tab, LF and CR", u"\t\n\r", "\"\\t\\n\\r\""},
        {"other controls and DEL in upper-case hex", u"\u0001\u001b\u007f",
         "\"\\u0001\\u001B\\u007F\""},
        {"unpaired surrogates", std::u16string{0xD800, u'x', 0xDFFF}, "\"\\uD800x\\uDFFF\""},
        {"reversed pair", std::u16string{0xDE00, 0xD83D}, "\"\\uDE00\\uD83D\""},
        {"pair as UTF-8", u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
        {"non-ASCII and C1 controls as UTF-8", u"\u00fa\u0085\u4e2d",
         "\"\xC3\xBA\xC2\x85\xE4\xB8\xAD\""},
        {"& kept", u"&&a&", "\"&&a&\""},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(c.printed, QuotedText::Quote(c.text)) << c.name;
}

std::string BuildAndPrint(const std::string& content) {
    // Stays 0 on success, which no real line can be mistaken for, as lines count from 1.
    int failedLine = 0;
    const HMENU bar = BuildMenuBar(Parse(content), failedLine);
    EXPECT_NE(nullptr, bar);
    EXPECT_EQ(0, failedLine);
    // Printed before the menu is destroyed, since the printer reads from the live menu.
    // DestroyMenu also frees the submenus, so one call on the bar is enough.
    const std::string printed = PrintMenuBar(bar);
    DestroyMenu(bar);
    return printed;
}

TEST(MenuBar, CanonicalMenuFilePrintedBackUnchanged) {
    const std::string canonical = "menu \"&File\"\n"
                                  "  item 100 \"&New\\tCtrl+N\"\n"
                                  "  item 101 checked \"C\"\n"
                                  "  item 102 grayed \"G\"\n"
                                  "  item 103 disabled \"D\"\n"
                                  "  item 104 checked grayed disabled \"CGD\"\n"
                                  "  sep\n"
                                  "  item 0 \"\"\n"
                                  "menu \"Empty popup\"\n"
                                  "menu \"\"\n"
                                  "  menu \"Level 2\"\n"
                                  "    menu \"Level 3\"\n"
                                  "      item 4294967295 \"\\uD800 \\\" \\\\ \xC3\xBA\"\n"
                                  "  item 200 \"Back at level 1\"\n"
                                  "item 300 \"Bar item\"\n";
    EXPECT_EQ(canonical, BuildAndPrint(canonical));
}

TEST(MenuBar, LooseMenuFilePrintedInCanonicalForm) {
    EXPECT_EQ(
        "menu \"A\"\n  item 7 checked \"\xC3\xA9\"\n  sep\n",
        BuildAndPrint("# c\r\nmenu   \"A\"\r\n\r\n  item 007\tchecked \"\\u00e9\" \r\n  sep  "));
}

TEST(MenuBar, EmptyMenuFileGivesAnEmptyBar) {
    // No entries is still a valid file: BuildAndPrint expects a non-null bar here too, and it
    // prints as an empty string.
    EXPECT_EQ("", BuildAndPrint("# only a comment\n\n"));
}

} // namespace
