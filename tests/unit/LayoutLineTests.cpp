// How a layout line reads once normalised, and which kind of line it then is.
#include "KiteLuaMenu.h"
#include "LayoutLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// TrimLayoutLine changes the string it is given. Taking the line by value gives it a copy to work
// on, so the constant case tables stay as written.
std::string Trimmed(std::string line) {
    KiteLuaMenu::TrimLayoutLine(line);
    return line;
}

// The texts are std::string and not char pointers, because the NUL case needs its length given:
// read as a C string, "\0a\0" would be empty.
struct TrimCase {
    const char* what;
    std::string line;
    std::string expected;
};

// The comment has to go before the white space at the end. "MENUNAME    Kite Lua // Optional
// keyword" cut at "//" still ends in a space, which only a later trim takes off. Only the six
// ASCII white space bytes count; 0xA0 and 0x85, which some locales class as space, must stay,
// since they can be part of a script's name in an ANSI file.
TEST(TrimLayoutLine, CommentsAndWhitespaceAreRemoved) {
    const TrimCase cases[] = {
        {"empty line", "", ""},
        {"spaces and tabs only", " \t \t ", ""},
        {"all six whitespace bytes around text", " \t\n\v\f\rScript A \t\n\v\f\r", "Script A"},
        {"inner whitespace kept", "\tScript  A\tB  ", "Script  A\tB"},
        {"comment line", "// Kite Lua Menu Organizer 1.07", ""},
        {"comment after spaces", "    // a hint", ""},
        {"comment after text", "MENUNAME    Kite Lua // Optional keyword", "MENUNAME    Kite Lua"},
        {"slashes inside an item text", "Open http://example", "Open http:"},
        {"first // wins", "a // b // c", "a"},
        {"single slash is content", "Up/Down", "Up/Down"},
        {"lone CR inside is content", "a\rb", "a\rb"},
        {"CR-only line ends: everything after the first // is lost", "a\rb // x\rc", "a\rb"},
        {"non-breaking space is content",
         "\xA0"
         "x\xA0",
         "\xA0"
         "x\xA0"},
        {"byte 0x85 is content", "\x85", "\x85"},
        {"NUL is content", std::string("\0a\0", 3), std::string("\0a\0", 3)},
        {"byte-order mark is content", "\xEF\xBB\xBF// comment", "\xEF\xBB\xBF"},
    };
    for (const TrimCase& c : cases)
        EXPECT_EQ(c.expected, Trimmed(c.line)) << c.what;
}

// `argument` is filled for the kinds that carry a text of their own: the menu choice, the new
// top-level menu and the submenu start. For the other kinds it stays empty, even where text
// follows, as in "< back" or "-Script".
struct KindCase {
    const char* what;
    std::string normalised;
    LayoutLineKind kind;
    std::string argument;
};

TEST(LayoutLineKinds, FirstMatchingRuleDecides) {
    const KindCase cases[] = {
        {"empty", "", LayoutLineKind::Blank, ""},
        {"menu choice", "MENUNAME    Kite Lua", LayoutLineKind::MenuName, "Kite Lua"},
        {"menu choice without space", "MENUNAMETern Lua", LayoutLineKind::MenuName, "Tern Lua"},
        {"menu choice without a name", "MENUNAME", LayoutLineKind::MenuName, ""},
        {"menu choice argument normalised again", "MENUNAME \t Tern Lua", LayoutLineKind::MenuName,
         "Tern Lua"},
        {"lower-case keyword is an item", "menuname Kite Lua", LayoutLineKind::Item, ""},
        {"new top-level menu", "USEMAINMENU &Kite Lua", LayoutLineKind::UseMainMenu, "&Kite Lua"},
        {"new top-level menu without a title", "USEMAINMENU", LayoutLineKind::UseMainMenu, ""},
        {"USEMAIN alone is an item", "USEMAIN", LayoutLineKind::Item, ""},
        {"a script left where it is", "LEAVE  Rename PDFs", LayoutLineKind::Leave, "Rename PDFs"},
        {"LEAVE with only a comment", "LEAVE // c", LayoutLineKind::Leave, ""},
        {"a lower-case leave is an item", "Leave Rename PDFs", LayoutLineKind::Item, ""},
        {"submenu start", ">Scripts", LayoutLineKind::SubmenuStart, "Scripts"},
        {"submenu title keeps its leading space", "> Scripts", LayoutLineKind::SubmenuStart,
         " Scripts"},
        {"submenu without a title", ">", LayoutLineKind::SubmenuStart, ""},
        {"submenu start before keyword text", ">MENUNAME", LayoutLineKind::SubmenuStart,
         "MENUNAME"},
        {"submenu end", "<", LayoutLineKind::SubmenuEnd, ""},
        {"submenu end with text", "< back", LayoutLineKind::SubmenuEnd, ""},
        {"separator", "-", LayoutLineKind::Separator, ""},
        {"three hyphens", "---", LayoutLineKind::Separator, ""},
        {"hyphen-led text", "-Script", LayoutLineKind::Separator, ""},
        {"item", "Script A", LayoutLineKind::Item, ""},
        {"rename", "Script A => First", LayoutLineKind::Item, ""},
        {"ampersand item", "&&", LayoutLineKind::Item, ""},
        {"keyword after a byte-order mark", "\xEF\xBB\xBFMENUNAME Tern Lua", LayoutLineKind::Item,
         ""},
    };
    for (const KindCase& c : cases) {
        const LayoutLine line = ClassifyLayoutLine(c.normalised);
        EXPECT_EQ(c.kind, line.kind) << c.what;
        EXPECT_EQ(c.argument, line.argument) << c.what;
    }
}

} // namespace
