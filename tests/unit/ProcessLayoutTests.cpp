// The layout interpreter on real (or simulated) menus: what a user sees in Finale's menu bar
// after a layout has been applied.
#include "KiteLuaMenu.h"
#include "MenuFixture.h"
#include "PluginsBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

// Finale's bar, its Kite Lua menu of four scripts and the plug-in's own command.
std::vector<Item> FinaleBar() {
    return PluginsBar({Leaf(101, u"Script A"), Leaf(102, u"Script B"), Leaf(103, u"&Convert Notes"),
                       Leaf(104, u"Make => Arrow"), Leaf(100, u"Kite Lua...")});
}

// The searched part of the bar once the Kite Lua menu has been removed.
std::string BarWithoutKiteLua(const std::string& added) {
    // Only the Kite Lua menu itself is gone: "Plug-ins" stays, because it still holds item 500 and
    // the Tern Lua menu.
    return "&Plug-ins{Other plug-in...(500), " + kTern + "}, " + kHelp + added;
}

const FinPIVarStringUtf16 kKiteLua(FinPIUnits(u"Kite Lua"));

// Applies `layout` to the Kite Lua menu, as the start routine does once it has found it.
short Apply(MenuBarWindow& window, const std::string& layout) {
    // The stream takes the whole std::string, not a C string, so NUL bytes in a layout reach the
    // interpreter.
    std::istringstream stream(layout);
    // Position 5 of the bar, then position 1 of "Plug-ins": an item added before either of them in
    // FinaleBar() would make this path point elsewhere.
    return KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 1}), nullptr, kKiteLua);
}

// One layout, the dump expected after it and the return value expected from ProcessLayout. The
// tables below fix that value: 1 once an item or separator line was read, even one that moved
// nothing, and 0 for comments, blank lines, or submenus and top-level menus without such lines.
struct LayoutCase {
    const char* what;
    std::string layout;
    std::string expected;
    short result;
};

// Runs a table of layouts. The checks are EXPECT, not ASSERT, so a failing case is reported with
// its `what` and the remaining ones still run.
void ExpectLayouts(const std::vector<LayoutCase>& cases) {
    for (const LayoutCase& c : cases) {
        // Applying a layout moves items for good, so a case needs a bar of its own; with a shared
        // one its result would depend on the cases before it.
        MenuBarWindow window(FinaleBar());
        // This line changes the menus as well as checking the return value, so it has to come
        // before the dump is taken.
        EXPECT_EQ(c.result, Apply(window, c.layout)) << c.what;
        EXPECT_EQ(c.expected, window.DumpSearched()) << c.what;
    }
}

// The complete path of a typical file. USEMAINMENU sends what follows to a new menu behind "Help",
// and the comments after the keywords are cut off. "Make => Arrow" keeps its full text because an
// item of that name exists. The lines name all five items, so the old Kite Lua menu ends up empty
// and is removed.
TEST(ProcessLayout, TemplateBuildsANewTopLevelMenu) {
    const std::string layout = "// Kite Lua Menu Organizer 1.07\n"
                               "// Use > to start a submenu and < to return to previous menu.\n"
                               "// \n"
                               "MENUNAME    Kite Lua // Optional keyword\n"
                               "USEMAINMENU &Kite Lua // Remove this line\n"
                               "\n"
                               ">Scripts\n"
                               "\tScript A\n"
                               "\tScript B\n"
                               "\t&Convert Notes\n"
                               "\tMake => Arrow\n"
                               "<\n"
                               "-\n"
                               "Kite Lua...\n";
    ExpectLayouts({{"template", layout,
                    BarWithoutKiteLua(", &Kite Lua{Scripts{Script A(101), Script B(102), "
                                      "&Convert Notes(103), Make => Arrow(104)}, -, "
                                      "Kite Lua...(100)}"),
                    1}});
}

// Without USEMAINMENU, named items are appended to the end of the menu they already live in. Items
// that no line names are not moved, so they end up in front of the rebuilt part.
TEST(ProcessLayout, BuildsInPlaceBehindTheItemsNoLineNames) {
    // In the second case Script B and Script A leave the front, 103 and 104 stay there, and
    // "Scripts", the separator and item 100 follow. In the third, the search also looks into
    // submenus built by the layout: Script A is pulled out of "Sub" again, which stays behind
    // empty.
    ExpectLayouts({
        {"only comments and blank lines", "// a\n\n \t \n    // b\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         0},
        {"submenu, separator and own item", ">Scripts\nScript B\nScript A\n<\n-\nKite Lua...\n",
         BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), "
                        "Scripts{Script B(102), Script A(101)}, -, Kite Lua...(100)"),
         1},
        {"an item already moved into a new submenu is found again",
         ">Sub\nScript A\n<\nScript A => Again\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), Sub{}, Again(101)"),
         1},
        {"a line that finds nothing still counts", "No such script\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
    });
}

// A line names an item by the beginning of its text, and the item found takes over the text of the
// line. The whole line is tried first; only if that names nothing is it split at "=>" into a name
// and a new text.
TEST(ProcessLayout, ItemLinesNameAndRenameItems) {
    // "Make => Arrow => Pointer" splits at the last arrow, so 104 is found as "Make => Arrow" and
    // becomes "Pointer". "Make => Arr" is itself the beginning of that item's text, so nothing is
    // split and the item becomes "Make => Arr". "Scr" takes Script A, the first match; the renamed
    // "Scr" no longer begins with "Script", so the next line gets Script B.
    ExpectLayouts({
        {"rename at =>", "Script A => First\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), First(101)"),
         1},
        {"split at the last =>", "Make => Arrow => Pointer\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Kite Lua...(100), Pointer(104)"),
         1},
        {"whole line with => names an item first", "Make => Arr\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Kite Lua...(100), Make => Arr(104)"),
         1},
        {"empty side of => does nothing", "=> First\nScript B =>\nScript B =>   // x\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
        {"first part of a text names the first match", "Scr\nScript\n",
         BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), "
                        "Scr(101), Script(102)"),
         1},
        {"case counts", "script a\nSCRIPT B\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
        {"text with // is named by its part before the slashes", "Make => Ar//row\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Kite Lua...(100), Make => Ar(104)"),
         1},
    });
}

// Markers are dropped on both sides for the comparison, but the moved item gets the text of the
// line with its markers. "Convert" therefore finds "&Convert Notes" and leaves it without a
// mnemonic, while "Script &B" gives Script B one.
TEST(ProcessLayout, AmpersandsMarkMnemonicsAndAreIgnoredInSearches) {
    // A line of only "&" has no text left to search for, and an empty text would be the beginning
    // of any item. The seven such lines outnumber the five items, so the case would also show
    // items being taken one by one. On the right of "=>" a lone "&" does count as a text, and 101
    // takes it.
    ExpectLayouts({
        {"item's own & passed over, line's kept", "Convert\nScript &B\n",
         BarWithKiteLua("Script A(101), Make => Arrow(104), Kite Lua...(100), Convert(103), "
                        "Script &B(102)"),
         1},
        {"& in a rename", "C&onv => &Transpose\n",
         BarWithKiteLua("Script A(101), Script B(102), Make => Arrow(104), Kite Lua...(100), "
                        "&Transpose(103)"),
         1},
        {"lines of nothing but markers name no item, however many", "&\n&\n&\n&\n&\n&\n&\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
        {"a rename whose left side is nothing but a marker does nothing", "& => First\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
        {"a rename to nothing but & renames", "Script A => &\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), &(101)"),
         1},
    });
}

// "&&" in a line is the one "&" that the platform shows for "&&" in a text.
TEST(ProcessLayout, DoubledAmpersandsInLinesStandForOneAmpersand) {
    // This bar has the Kite Lua menu directly at top level, so its path is {5} rather than {5, 1},
    // and there is no "Help" in the dump.
    std::vector<Item> bar = FillerMenus();
    // Shown in a menu, these texts read "Notes & Rests: Swap", "& Co" and "Rock & Roll". In the
    // last, the third "&" is a marker on the space.
    bar.push_back(Popup(u"Kite Lua", {Leaf(101, u"Notes && Rests: Swap"), Leaf(102, u"&& Co"),
                                      Leaf(103, u"Rock &&& Roll"), Leaf(104, u"Kite Lua...")}));
    // "&&" as a line means a shown "&", and only "&& Co" begins with one, so 102 is renamed.
    // "Notes & Rests: Swap" holds just a marker, which drops out, and the remaining text matches
    // no item. "Notes &&& Rests" reads as "Notes & Rests" plus a marker, so it finds 101.
    const struct {
        const char* what;
        std::string layout;
        std::string expected;
    } cases[] = {
        {"a text with && named by itself", "Notes && Rests: Swap\n",
         "&& Co(102), Rock &&& Roll(103), Kite Lua...(104), Notes && Rests: Swap(101)"},
        {"a single & stands for no &", "Notes & Rests: Swap\nNotes Rests\n",
         "Notes && Rests: Swap(101), && Co(102), Rock &&& Roll(103), Kite Lua...(104)"},
        {"a line of && names the text that shows & first", "&& => Company\n",
         "Notes && Rests: Swap(101), Rock &&& Roll(103), Kite Lua...(104), Company(102)"},
        {"&&& is an & and a marker, as in a text", "Rock &&& Roll\nNotes &&& Rests\n",
         "&& Co(102), Kite Lua...(104), Rock &&& Roll(103), Notes &&& Rests(101)"},
    };
    // This table has its own bar and no expected return value, so it cannot go through
    // ExpectLayouts().
    for (const auto& c : cases) {
        MenuBarWindow window(bar);
        std::istringstream stream(c.layout);
        KiteLuaMenu::ProcessLayout(stream, window.Submenu({5}), nullptr, kKiteLua);
        EXPECT_EQ("Kite Lua{" + c.expected + "}", window.DumpSearched()) << c.what;
    }
}

// A line starting with "-" makes a separator whatever comes after, and the rest of it is dropped.
// The title behind ">" is taken with its leading spaces, so ">  Two spaces" keeps both, and a bare
// ">" makes a submenu with an empty text.
TEST(ProcessLayout, SeparatorsAndSubmenuTitles) {
    // The last two cases leave the same menu but differ in the result: "Nothing here" is an item
    // line and counts although it finds nothing, while ">" and "<" alone do not. In both, the new
    // submenu stays although it is empty; pruning is for menus that items were taken from.
    ExpectLayouts({
        {"separators whatever follows the hyphen", "-\n---\n- text\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100), -, -, -"),
         1},
        {"empty and space-led titles", ">\nScript A\n<\n>  Two spaces\n<\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), {Script A(101)},   Two spaces{}"),
         1},
        {"a block that finds nothing leaves an empty submenu", ">Empty\nNothing here\n<\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100), Empty{}"),
         1},
        {"a block without lines reports nothing", ">Empty\n<\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100), Empty{}"),
         0},
    });
}

// Tabs, vertical tabs, form feeds and carriage returns around a line are stripped like spaces, so
// "\v\f\r" is a blank line. The end of the file closes whatever blocks are open, and a last line
// without a line end is still read.
TEST(ProcessLayout, CommentsWhitespaceAndTheEndOfReading) {
    // With no block open, "<" ends the reading: Script B keeps its place and the "-" after it
    // makes no separator. In the last case the CR joins both names into one text, which names no
    // item, yet the line counts and the result is 1.
    ExpectLayouts({
        {"indented lines with comments",
         "   \tScript A   // moves A\n\t// only a comment\n"
         " Script B//x\n\v\f\r\n",
         BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), "
                        "Script A(101), Script B(102)"),
         1},
        {"< at the outermost level stops reading", "Script A\n<\nScript B\n-\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), Script A(101)"),
         1},
        {"a file ending inside open blocks", ">One\nScript A\n>Two\nScript B",
         BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), "
                        "One{Script A(101), Two{Script B(102)}}"),
         1},
        {"a CR inside a line of the stream is part of it (reading the file ends lines there)",
         "Script A\rScript B\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
    });
}

// MENUNAME changes where items are searched, not where they go: Tern Script lands in the Kite Lua
// menu. Tern Lua stays in the bar because item 200 is still in it.
TEST(ProcessLayout, MenuNameChoosesWhereItemsComeFrom) {
    // In the second case the search is in Tern Lua only until "<". Then it is back in Kite Lua, so
    // the following "Script A" is found there. A keyword with nothing but a comment behind it
    // leaves the search where it was.
    ExpectLayouts({
        {"another plug-in's items moved into Kite Lua", "MENUNAME Tern Lua\nTern Script\n",
         "&Plug-ins{Other plug-in...(500), Kite Lua{Script A(101), Script B(102), "
         "&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), Tern Script(201)}, "
         "Tern Lua{Tern Lua...(200)}}, " +
             kHelp,
         1},
        {"a choice inside a block ends with the block",
         ">Tern\nMENUNAME Tern Lua\nTern Script\n<\nScript A\n",
         "&Plug-ins{Other plug-in...(500), Kite Lua{Script B(102), &Convert Notes(103), "
         "Make => Arrow(104), Kite Lua...(100), Tern{Tern Script(201)}, Script A(101)}, "
         "Tern Lua{Tern Lua...(200)}}, " +
             kHelp,
         1},
        {"MENUNAME without a name does nothing", "MENUNAME\nMENUNAME // c\nScript A\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), Script A(101)"),
         1},
    });
}

// A LEAVE line moves nothing: the script it names stays where it stands, and no item line is
// read in it.
TEST(ProcessLayout, LeaveKeepsAScriptWhereItStands) {
    ExpectLayouts({
        {"the script stays, the next line moves another", "LEAVE Script A\nScript B => Second\n",
         BarWithKiteLua("Script A(101), &Convert Notes(103), Make => Arrow(104), Kite Lua...(100), "
                        "Second(102)"),
         1},
        {"in a new menu the script stays in Kite Lua", "USEMAINMENU K\nLEAVE Script A\nScript B\n",
         BarWithKiteLua("Script A(101), &Convert Notes(103), Make => Arrow(104), Kite Lua...(100)",
                        ", K{Script B(102)}"),
         1},
        {"a LEAVE line is no item line that names a script", "LEAVE\nLEAVE Script\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100)"),
         0},
    });
}

// USEMAINMENU changes where items go, not where they are searched. Inside a block it holds until
// the block ends: Script B goes to "New", and after "<" the next item is appended to the Kite Lua
// menu again.
TEST(ProcessLayout, UseMainMenuAppendsATopLevelMenu) {
    ExpectLayouts({
        {"inside a block the rest of the block goes to the new menu",
         ">Sub\nScript A\nUSEMAINMENU New\nScript B\n<\nKite Lua...\n",
         BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), Sub{Script A(101)}, "
                        "Kite Lua...(100)",
                        ", New{Script B(102)}"),
         1},
        {"without a title it does nothing", "USEMAINMENU\nUSEMAINMENU   // c\nScript A\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), Script A(101)"),
         1},
        {"the menu is made even when nothing follows", "USEMAINMENU &Empty\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)",
                        ", &Empty{}"),
         0},
    });
}

// A menu that items were taken from is removed once it is empty, and this happens at the end of a
// level rather than after the last item leaves. New menus such as "K" are filled, not pruned.
TEST(ProcessLayout, EmptiedSourceMenusArePrunedWhenTheirLevelEnds) {
    // In the first case "<" ends level S and removes the emptied Kite Lua menu. The outer "Script
    // A" then has nowhere to search and must not fetch 101 back out of S, while "-" still works.
    // In the second, no "<" follows at all, yet both Tern Lua and Kite Lua go when the end of the
    // file closes their levels.
    ExpectLayouts({
        {"a nested level that empties the source removes it before the outer level goes on",
         "USEMAINMENU K\n>S\nScript A\nScript B\nConvert\nMake\nKite Lua...\n<\nScript A\n-\n",
         BarWithoutKiteLua(", K{S{Script A(101), Script B(102), Convert(103), Make(104), "
                           "Kite Lua...(100)}, -}"),
         1},
        {"a file ending inside two blocks prunes every level",
         "USEMAINMENU K\n>One\nMENUNAME Tern Lua\nTern Script\nTern Lua...\n>Two\n"
         "MENUNAME Kite Lua\nScript A\nScript B\nConvert\nMake\nKite Lua...",
         "&Plug-ins{Other plug-in...(500)}, " + kHelp +
             ", K{One{Tern Script(201), Tern Lua...(200), Two{Script A(101), Script B(102), "
             "Convert(103), Make(104), Kite Lua...(100)}}}",
         1},
        {"a source menu that still holds an item stays",
         "USEMAINMENU K\nScript A\nScript B\nConvert\nMake\n",
         BarWithKiteLua("Kite Lua...(100)",
                        ", K{Script A(101), Script B(102), Convert(103), Make(104)}"),
         1},
    });
}

// The encoding is decided for a piece of text, not for the file or the line, so both sides of one
// "=>" may differ.
TEST(ProcessLayout, AnsiAndUtf8TextsAreReadPieceByPiece) {
    // Five filler menus again, which puts the Kite Lua menu at {5}.
    const std::vector<Item> bar = {
        FillerMenus()[0],
        FillerMenus()[1],
        FillerMenus()[2],
        FillerMenus()[3],
        FillerMenus()[4],
        Popup(u"Kite Lua",
              {Leaf(301, u"Caf\u00e9"), Leaf(302, u"R\u00e9sum\u00e9"), Leaf(303, u"Na\u00efve")})};
    MenuBarWindow window(bar);
    // A byte E9 starts a three-byte sequence in UTF-8, but here a line end or a "t" follows, so
    // the piece is not valid UTF-8 and is read as ANSI. C3 A9 and C3 AF are valid pairs and are
    // read as one letter each.
    const std::string layout = "Caf\xE9\n"                           // ANSI
                               "R\xC3\xA9sum\xC3\xA9 => \xE9t\xE9\n" // UTF-8 => ANSI
                               "Na\xC3\xAF => Na\xEF\n";             // UTF-8 => ANSI
    std::istringstream stream(layout);
    KiteLuaMenu::ProcessLayout(stream, window.Submenu({5}), nullptr, kKiteLua);
    EXPECT_EQ("Kite Lua{Caf\\u00e9(301), \\u00e9t\\u00e9(302), Na\\u00ef(303)}",
              window.DumpSearched());
}

std::string WithNul(const std::string& before, const std::string& after) {
    // The NUL is added as a char, because a literal containing it would be cut there on its way
    // into a std::string. WithNul("", "Script B\n") has ten bytes, the first of them NUL.
    return before + '\0' + after;
}

// A text ends at its first NUL when it is converted, so one that begins with NUL is empty, and an
// empty text must neither name an item nor replace one.
TEST(ProcessLayout, LinesThatConvertToNoTextMoveNothing) {
    // The blank line gives 0, but the rename with an empty right side is an item line and gives 1.
    // In the third case the search must stay in the Kite Lua menu: had the empty name led it to
    // "Plug-ins", the next line would have moved item 500.
    ExpectLayouts({
        {"a line led by NUL is blank", WithNul("", "Script B\n"),
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         0},
        {"a rename to a NUL-led text does nothing", WithNul("Script A => ", "x\n"),
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
        {"a NUL-led menu name changes nothing", WithNul("MENUNAME ", "x\nOther plug-in...\n"),
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
    });
}

// The three bytes EF BB BF are dropped only as the first bytes of the stream. Left in place, they
// would hide a keyword or a "//" on the first line. Further down they belong to the text, so the
// marked "Script B" names nothing, even where only an empty line comes before it.
TEST(ProcessLayout, ByteOrderMarkAtTheStartIsSkipped) {
    ExpectLayouts({
        {"keyword on the first line", "\xEF\xBB\xBFMENUNAME Tern Lua\nTern Script\n",
         "&Plug-ins{Other plug-in...(500), Kite Lua{Script A(101), Script B(102), "
         "&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), Tern Script(201)}, "
         "Tern Lua{Tern Lua...(200)}}, " +
             kHelp,
         1},
        {"comment on the first line", "\xEF\xBB\xBF// comment\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         0},
        {"only at the very start", "Script A\n\xEF\xBB\xBFScript B\n",
         BarWithKiteLua("Script B(102), &Convert Notes(103), Make => Arrow(104), "
                        "Kite Lua...(100), Script A(101)"),
         1},
        {"not on an empty first line", "\n\xEF\xBB\xBFScript B\n",
         BarWithKiteLua("Script A(101), Script B(102), &Convert Notes(103), "
                        "Make => Arrow(104), Kite Lua...(100)"),
         1},
    });
}

// Used for nesting: a `line` of ">L\n" opens `count` blocks, and "<\n" closes them. A count of 0
// gives an empty string.
std::string Repeated(const std::string& line, int count) {
    std::string lines;
    for (int index = 0; index < count; ++index)
        lines += line;
    return lines;
}

HMENU FirstSubmenu(HMENU menu) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        // GetSubMenu() returns null for a plain item or separator, so the loop passes these over;
        // null after the loop means that the menu has no submenu at all.
        if (GetSubMenu(menu, position))
            return GetSubMenu(menu, position);
    }
    return nullptr;
}

// How many submenus deep the chain of first submenus below `menu` goes.
int SubmenuDepth(HMENU menu) {
    int depth = 0;
    // The assignment is the step down: `menu` becomes its own first submenu until there is none.
    // The starting menu is not counted, so one submenu without further submenus gives 1.
    while ((menu = FirstSubmenu(menu)))
        ++depth;
    return depth;
}

// Beyond 32 levels a block is read but not built, and its contents are skipped. The cases lie on
// both sides of the limit.
TEST(ProcessLayout, NestingStopsAt32SubmenuLevels) {
    struct DepthCase {
        int depth;
        // Whether Script A, which stands in the innermost block, is still within the limit and
        // leaves the front of the menu.
        bool scriptMoved;
    } const cases[] = {{31, true}, {32, true}, {33, false}, {40, false}};
    for (const DepthCase& c : cases) {
        MenuBarWindow window(FinaleBar());
        // The handle stays usable after the layout is applied: the menu is rebuilt in place and
        // never becomes empty, so it is not removed.
        const HMENU kiteLua = window.Submenu({5, 1});
        Apply(window,
              Repeated(">L\n", c.depth) + "Script A\n" + Repeated("<\n", c.depth) + "Script B\n");
        EXPECT_EQ(std::min(c.depth, 32), SubmenuDepth(kiteLua)) << c.depth;
        // Position 0 tells whether Script A moved: if it did, "&Convert Notes" is first, since
        // Script B is moved as well.
        EXPECT_EQ(c.scriptMoved ? "&Convert Notes" : "Script A", ItemText(kiteLua, 0)) << c.depth;
        // The "<" of skipped blocks must be counted too. At depth 33 only 32 submenus exist; if
        // the skipped ">" had no partner, the last "<" would hit the outermost level and stop the
        // reading before Script B.
        EXPECT_EQ("Script B", ItemText(kiteLua, GetMenuItemCount(kiteLua) - 1)) << c.depth;
    }
}

// Nesting far beyond the limit must cost neither a level of menus nor a crash, and the end of the
// file has to close whatever is open.
TEST(ProcessLayout, TenThousandUnclosedSubmenusRunToTheEnd) {
    MenuBarWindow window(FinaleBar());
    const HMENU kiteLua = window.Submenu({5, 1});
    // The result is 0 because "Script A" lies in a skipped block and does not count as an item
    // line.
    EXPECT_EQ(0, Apply(window, Repeated(">L\n", 10000) + "Script A\n"));
    EXPECT_EQ(32, SubmenuDepth(kiteLua));
    // The five original items plus the outermost "L"; the other 31 submenus are inside it.
    EXPECT_EQ(6, GetMenuItemCount(kiteLua));
    EXPECT_EQ("Script A", ItemText(kiteLua, 0));
}

// A stream that fails hard after `good` bytes, as a disk read error surfaces with exceptions on.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(const std::string& good) : good_(good) {
        // The get area points into the buffer's own copy, so the text lives as long as the stream
        // reads from it. The members are initialized before this body runs, which makes good_
        // ready here.
        setg(&good_[0], &good_[0], &good_[0] + good_.size());
    }

protected:
    // Called once the get area is used up, so the complete text is delivered before the error
    // strikes.
    int_type underflow() override { throw std::runtime_error("read error"); }

private:
    std::string good_;
};

// The error strikes after the last line, with three levels open: the outermost, S and T. Leaving
// them by an exception must prune as a normal end does, so Kite Lua, emptied in S, and Tern Lua,
// emptied in T, are both gone.
TEST(ProcessLayout, EveryLevelIsPrunedWhenAnErrorLeavesIt) {
    MenuBarWindow window(FinaleBar());
    FailingBuffer buffer("USEMAINMENU K\n>S\nScript A\nScript B\nConvert\nMake\nKite Lua...\n"
                         ">T\nMENUNAME Tern Lua\nTern Script\nTern Lua...\n");
    std::istream stream(&buffer);
    // Without this the stream would catch the exception, set badbit and simply stop delivering,
    // which looks like an ordinary end of the file. With badbit in the mask it passes the original
    // exception on.
    stream.exceptions(std::ios::badbit);
    EXPECT_THROW(KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 1}), nullptr, kKiteLua),
                 std::runtime_error);
    EXPECT_EQ("&Plug-ins{Other plug-in...(500)}, " + kHelp +
                  ", K{S{Script A(101), Script B(102), Convert(103), Make(104), "
                  "Kite Lua...(100), T{Tern Script(201), Tern Lua...(200)}}}",
              window.DumpSearched());
}

// Walks the menu tree and gathers the command numbers of its plain items. Separators have the
// number 0 and are left out, because a layout may add as many as it likes.
void CollectCommands(HMENU menu, std::vector<UINT>& commands) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        // Submenus have to be sorted out first: GetMenuItemID() gives -1 for them, which would
        // pass the test for 0 below and be recorded as a command.
        if (submenu)
            CollectCommands(submenu, commands);
        else if (GetMenuItemID(menu, position) != 0)
            commands.push_back(GetMenuItemID(menu, position));
    }
}

std::vector<UINT> Commands(HMENU bar) {
    std::vector<UINT> commands;
    CollectCommands(bar, commands);
    // Sorting makes the comparison independent of where a layout put the items. Duplicates are
    // kept, so a command present twice is noticed just like a lost one.
    std::sort(commands.begin(), commands.end());
    return commands;
}

// Hostile files: whatever a layout holds, every command stays in the bar exactly once.
TEST(ProcessLayout, HostileFilesLoseNoCommand) {
    std::string randomBytes;
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int index = 0; index < 256 * 1024; ++index) {
        // The unsigned 32-bit product wraps around, which is well defined. The byte is taken from
        // the top because the low bits of such a generator repeat after short periods.
        state = state * 1103515245u + 12345u;
        randomBytes += char(state >> 24);
    }
    const std::string megabyte(1 << 20, 'x');
    // The second case puts the random bytes where items are really being moved to another menu, so
    // pruning and closing of levels are exercised as well as the reading of lines.
    const struct {
        const char* what;
        std::string layout;
    } cases[] = {
        {"random bytes", randomBytes},
        {"random bytes in place of a template's items",
         "USEMAINMENU K\n>S\n" + randomBytes + "\n<\nKite Lua...\n"},
        {"NUL bytes", std::string(64 * 1024, '\0') + "\n" + std::string(100, '\0')},
        {"1 MB lines", megabyte + "\nScript A" + megabyte + "\n" + megabyte + "=>" + megabyte +
                           "\n>" + megabyte + "\n" + "Script B //" + megabyte + "\n"},
        {"a 10 MB file of one line", "Script A => " + std::string(10 << 20, 'x')},
    };
    for (const auto& c : cases) {
        MenuBarWindow window(FinaleBar());
        // Taken before the layout is applied; the return value does not matter here, only that the
        // same commands are there afterwards.
        const std::vector<UINT> before = Commands(window.Bar());
        Apply(window, c.layout);
        EXPECT_EQ(before, Commands(window.Bar())) << c.what;
    }
}

// Neither a name in the middle of a line of two megabytes nor a megabyte of comment may be cut or
// split: a split line would turn its remainder into lines of their own.
TEST(ProcessLayout, MegabyteLinesAreReadWhole) {
    MenuBarWindow window(FinaleBar());
    const std::string spaces(1 << 20, ' ');
    Apply(window, spaces + "Script A" + spaces + "\nScript B //" + std::string(1 << 20, 'x'));
    EXPECT_EQ(BarWithKiteLua("&Convert Notes(103), Make => Arrow(104), Kite Lua...(100), "
                             "Script A(101), Script B(102)"),
              window.DumpSearched());
}

} // namespace
