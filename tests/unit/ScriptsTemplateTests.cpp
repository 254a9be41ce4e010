// The checker's reading of a layout template that the plug-in wrote: the Lua plug-in's menu
// that it describes, placed in a Finale-like bar, or the reason it is not such a template.
#include "ScriptsTemplate.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char kTemplate[] = "// Kite Lua Menu Organizer 1.07\n"
                         "// \n"
                         "MENUNAME    Tern Lua // Optional keyword\n"
                         "USEMAINMENU &Tern Lua // Remove this line\n"
                         "\n"
                         ">Scripts\n"
                         "\tAdd Measure Numbers\n"
                         "\tTranspose &Selection\n"
                         "\t\n"
                         "\tCl\xC3\xA9 de fa\n"
                         "<\n"
                         "-\n"
                         "Tern Lua...\n";

// "  " per level, then the kind and the text: "menu", "item" or "sep".
std::string Describe(const std::vector<MenuFileLine>& items) {
    static const char* const kKinds[] = {"menu", "item", "sep"};
    std::string out;
    for (const MenuFileLine& item : items) {
        out += std::string(2 * item.depth, ' ') + kKinds[item.kind];
        if (item.kind != MenuFileLine::Separator)
            out += " " + std::string(item.text.begin(), item.text.end());
        out += "\n";
    }
    return out;
}

TEST(ScriptsTemplate, TheTemplatesItemsBecomeTheLuaMenuUnderPlugIns) {
    std::istringstream stream(kTemplate);
    std::vector<MenuFileLine> items;
    int line = -1;
    std::string error;
    ASSERT_TRUE(ReadScriptsTemplate(stream, items, line, error)) << error;
    // The text of "Clé" is compared as UTF-16; its unit for é does not fit a char, so the
    // description shows it cut to its low byte.
    EXPECT_EQ("menu &File\n  item &New\nmenu &Edit\n  item &Undo\n"
              "menu &Utilities\n  item &Transpose...\nmenu &View\n  item &Page View\n"
              "menu &Document\n  item Document &Options...\n"
              "menu Plug-&ins\n  menu Tern Lua\n"
              "    item Add Measure Numbers\n    item Transpose &Selection\n    sep\n"
              "    item Cl\xE9 de fa\n    item Tern Lua...\n",
              Describe(items));
    EXPECT_EQ(u"Cl\u00E9 de fa", items[items.size() - 2].text);
    // Identifiers are distinct, so that every script can be followed.
    EXPECT_NE(items[items.size() - 1].id, items[items.size() - 2].id);
}

struct RefusedCase {
    const char* text;
    int line;
    const char* error;
};

TEST(ScriptsTemplate, TextsThatNoTemplateWouldHoldAreRefused) {
    const RefusedCase cases[] = {
        {"", 0, "empty, not a template that KiteLuaMenu wrote"},
        {">Scripts\n\tBeam\n<\nKite Lua...\n", 0,
         "no MENUNAME line naming the Lua plug-in: not a template that KiteLuaMenu wrote"},
        {"MENUNAME // no name\n>Scripts\n<\nKite Lua...\n", 1,
         "no MENUNAME line naming the Lua plug-in: not a template that KiteLuaMenu wrote"},
        {"MENUNAME Kite Lua\n>Scripts\n\tBeam\n<\n", 4,
         "the last line is not the Lua plug-in's own command: not a template that KiteLuaMenu "
         "wrote"},
    };
    for (const RefusedCase& c : cases) {
        std::istringstream stream(c.text);
        std::vector<MenuFileLine> items;
        int line = -1;
        std::string error;
        EXPECT_FALSE(ReadScriptsTemplate(stream, items, line, error)) << c.text;
        EXPECT_EQ(c.line, line) << c.text;
        EXPECT_EQ(c.error, error) << c.text;
    }
}

} // namespace
