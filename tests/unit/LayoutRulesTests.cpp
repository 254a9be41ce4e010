// MOVEALL and MOVEREST on real (or simulated) menus: what the menu bar holds once a layout of
// rules has been applied, with the plug-in's snapshot of the menus and with the direct search of
// the platform's menus alike.
#include "BareSearchText.h"
#include "KiteLuaMenu.h"
#include "MenuAccess.h"
#include "MenuFixture.h"
#include "PluginsBar.h"
#include "ProposalFixtures.h"
#include "ScriptsBars.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

// A Lua menu of scripts as a collection names them, with a submenu that a user's earlier menu
// left there, before the plug-in's own command.
std::vector<Item> BarWithRules() {
    return PluginsBar({Leaf(101, u"Meter - 4/4"), Leaf(102, u"Hairpin Create Crescendo"),
                       Leaf(103, u"Meter - 3/4"), Leaf(104, u"&Beam Selected Region"),
                       Popup(u"Old", {Leaf(110, u"Meter - 2/2")}),
                       Leaf(105, u"Hairpin Create Diminuendo"), Leaf(107, u"Notes && Rests: Swap"),
                       Leaf(100, u"Kite Lua...")});
}

const std::string kOldEmptied = "Old{}";

const FinPIVarStringUtf16 kKiteLua(FinPIUnits(u"Kite Lua"));

struct RuleCase {
    const char* what;
    std::string layout;
    std::string expected;
};

// The searched part of `bar` once `layout` has been applied to its Kite Lua menu.
std::string Applied(const std::vector<Item>& bar, const std::string& layout, bool withSnapshot) {
    MenuBarWindow window(bar);
    std::istringstream stream(layout);
    MenuAccess direct;
    if (withSnapshot)
        KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 1}), nullptr, kKiteLua);
    else
        KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 1}), nullptr, kKiteLua, direct);
    return window.DumpSearched();
}

void ExpectRules(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        EXPECT_EQ(c.expected, Applied(BarWithRules(), c.layout, true))
            << c.what << " (with the snapshot)";
        EXPECT_EQ(c.expected, Applied(BarWithRules(), c.layout, false))
            << c.what << " (searching directly)";
    }
}

TEST(LayoutRules, MoveAllTakesEveryScriptItsTextBeginsInTheMenusOrder) {
    ExpectRules({
        {"each under its own text, the submenu's script too",
         "USEMAINMENU K\n>Meter\nMOVEALL Meter -\n<\n",
         BarWithKiteLua(
             "Hairpin Create Crescendo(102), &Beam Selected Region(104), " + kOldEmptied +
                 ", Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), Kite Lua...(100)",
             ", K{Meter{Meter - 4/4(101), Meter - 3/4(103), Meter - 2/2(110)}}")},
        {"after the lines that name scripts of its kind, in place",
         ">Meter\nMeter - 3/4\nMOVEALL Meter\n<\n",
         BarWithKiteLua(
             "Hairpin Create Crescendo(102), &Beam Selected Region(104), " + kOldEmptied +
                 ", Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), Kite Lua...(100), "
                 "Meter{Meter - 3/4(103), Meter - 4/4(101), Meter - 2/2(110)}",
             "")},
        {"\"&\" is passed over, \"&&\" is one \"&\"",
         "USEMAINMENU K\nMOVEALL Beam\nMOVEALL Notes && Rests\n",
         BarWithKiteLua("Meter - 4/4(101), Hairpin Create Crescendo(102), Meter - 3/4(103), "
                        "Old{Meter - 2/2(110)}, Hairpin Create Diminuendo(105), Kite Lua...(100)",
                        ", K{&Beam Selected Region(104), Notes && Rests: Swap(107)}")},
        {"a script it took is gone for the lines after it",
         "USEMAINMENU K\nMOVEALL Hairpin\n>Later\nHairpin Create Crescendo\n<\n",
         BarWithKiteLua(
             "Meter - 4/4(101), Meter - 3/4(103), &Beam Selected Region(104), "
             "Old{Meter - 2/2(110)}, Notes && Rests: Swap(107), Kite Lua...(100)",
             ", K{Hairpin Create Crescendo(102), Hairpin Create Diminuendo(105), Later{}}")},
        {"a script that a LEAVE line names stays",
         "USEMAINMENU K\nLEAVE Meter - 3/4\nMOVEALL Meter\n",
         BarWithKiteLua(
             "Hairpin Create Crescendo(102), Meter - 3/4(103), &Beam Selected Region(104), " +
                 kOldEmptied +
                 ", Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), Kite Lua...(100)",
             ", K{Meter - 4/4(101), Meter - 2/2(110)}")},
    });
}

TEST(LayoutRules, AMoveAllThatNamesNothingOrRenamesMovesNothing) {
    const std::string untouched = BarWithKiteLua(
        "Meter - 4/4(101), Hairpin Create Crescendo(102), Meter - 3/4(103), "
        "&Beam Selected Region(104), Old{Meter - 2/2(110)}, Hairpin Create Diminuendo(105), "
        "Notes && Rests: Swap(107), Kite Lua...(100)",
        ", K{}");
    ExpectRules({
        {"capitals count", "USEMAINMENU K\nMOVEALL meter\n", untouched},
        {"a rename", "USEMAINMENU K\nMOVEALL Meter => Time\n", untouched},
        {"no text, or only markers", "USEMAINMENU K\nMOVEALL\nMOVEALL &\nMOVEALL // c\n",
         untouched},
    });
}

TEST(LayoutRules, MoveRestTakesWhatNoLinePlacesToItsPlaceOnceTheFileIsRead) {
    ExpectRules({
        {"among the lines around it, the own command with the rest",
         "USEMAINMENU K\n&Beam Selected Region\nMOVEREST\n-\nHairpin Create Crescendo\n",
         BarWithKiteLua(kOldEmptied,
                        ", K{&Beam Selected Region(104), Meter - 4/4(101), Meter - 3/4(103), "
                        "Meter - 2/2(110), Hairpin Create Diminuendo(105), Notes && Rests: "
                        "Swap(107), Kite Lua...(100), -, Hairpin Create Crescendo(102)}")},
        {"in a submenu, the own command named by a line after it",
         "USEMAINMENU K\n>Other\nMOVEREST\n<\n-\nKite Lua...\n",
         BarWithKiteLua(kOldEmptied,
                        ", K{Other{Meter - 4/4(101), Hairpin Create Crescendo(102), "
                        "Meter - 3/4(103), &Beam Selected Region(104), Meter - 2/2(110), "
                        "Hairpin Create Diminuendo(105), Notes && Rests: Swap(107)}, -, "
                        "Kite Lua...(100)}")},
        {"in place, before the lines after it",
         "Hairpin Create Crescendo\nMOVEREST\n-\nKite Lua...\n",
         BarWithKiteLua(kOldEmptied +
                            ", Hairpin Create Crescendo(102), Meter - 4/4(101), Meter - 3/4(103), "
                            "&Beam Selected Region(104), Meter - 2/2(110), "
                            "Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), -, "
                            "Kite Lua...(100)",
                        "")},
        {"after a MOVEALL, each script once", "USEMAINMENU K\nMOVEREST\n>Meter\nMOVEALL Meter\n<\n",
         BarWithKiteLua(kOldEmptied,
                        ", K{Hairpin Create Crescendo(102), &Beam Selected Region(104), "
                        "Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), "
                        "Kite Lua...(100), Meter{Meter - 4/4(101), Meter - 3/4(103), "
                        "Meter - 2/2(110)}}")},
        {"a script that a LEAVE line names stays", "USEMAINMENU K\nLEAVE Kite Lua...\nMOVEREST\n",
         BarWithKiteLua(
             kOldEmptied + ", Kite Lua...(100)",
             ", K{Meter - 4/4(101), Hairpin Create Crescendo(102), Meter - 3/4(103), "
             "&Beam Selected Region(104), Meter - 2/2(110), Hairpin Create Diminuendo(105), "
             "Notes && Rests: Swap(107)}")},
        {"only the first counts",
         "USEMAINMENU K\n>First\nMOVEREST\n<\n>Second\nMOVEREST\n<\nKite Lua...\n",
         BarWithKiteLua(kOldEmptied,
                        ", K{First{Meter - 4/4(101), Hairpin Create Crescendo(102), "
                        "Meter - 3/4(103), &Beam Selected Region(104), Meter - 2/2(110), "
                        "Hairpin Create Diminuendo(105), Notes && Rests: Swap(107)}, "
                        "Second{}, Kite Lua...(100)}")},
    });
}

// The rest comes from the menu that the MOVEREST line's level took its scripts from; a menu
// that it empties is removed.
TEST(LayoutRules, MoveRestTakesTheRestOfItsOwnLevelsMenu) {
    ExpectRules({
        {"the Tern Lua menu's rest, in a block of its own",
         "USEMAINMENU K\n>Tern\nMENUNAME Tern Lua\nMOVEREST\n<\nMeter - 4/4\n",
         "&Plug-ins{Other plug-in...(500), Kite Lua{Hairpin Create Crescendo(102), "
         "Meter - 3/4(103), &Beam Selected Region(104), Old{Meter - 2/2(110)}, "
         "Hairpin Create Diminuendo(105), Notes && Rests: Swap(107), Kite Lua...(100)}}, " +
             kHelp + ", K{Tern{Tern Script(201), Tern Lua...(200)}, Meter - 4/4(101)}"},
    });
}

// The part of a script's text up to the ":" of ": " or the "-" of " - ", where a collection
// names its kind.
std::u16string Kind(const std::u16string& text) {
    const size_t colon = text.find(u": ");
    const size_t dash = text.find(u" - ");
    if (colon == std::u16string::npos && dash == std::u16string::npos)
        return std::u16string();
    return text.substr(0, colon < dash ? colon + 1 : dash + 2);
}

// The kinds that three scripts or more share, in the order of their first script, written as a
// line writes them: none holds "&", so each stands for itself.
std::vector<std::u16string> SharedKinds(const std::vector<std::u16string>& scripts) {
    std::map<std::u16string, int> counts;
    std::vector<std::u16string> kinds;
    for (const std::u16string& script : scripts) {
        const std::u16string kind = Kind(ShownText(script));
        if (!kind.empty() && kind.find(u'&') == std::u16string::npos && ++counts[kind] == 3)
            kinds.push_back(kind);
    }
    return kinds;
}

// A layout of rules alone over a collection of hundreds: a submenu per kind with its MOVEALL,
// then one for the rest. Each script lands once, in the first submenu whose kind begins its
// text, in the menu's order and under its own text; every other script, and the plug-in's own
// command, in the rest's.
TEST(LayoutRules, EveryScriptOfACollectionLandsOnceWhereItsRuleSays) {
    const std::vector<std::u16string> scripts = LuaScriptsFixture();
    const std::vector<std::u16string> kinds = SharedKinds(scripts);
    ASSERT_GE(kinds.size(), 10u);
    std::string layout = "USEMAINMENU K\n";
    std::vector<std::string> submenus(kinds.size() + 1);
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        const std::string title = Utf8FromUtf16(kinds[kind]);
        layout += ">" + title + "\nMOVEALL " + title + "\n<\n";
    }
    layout += ">Other\nMOVEREST\n<\n";
    for (size_t index = 0; index < scripts.size(); ++index) {
        size_t kind = 0;
        while (kind < kinds.size() && !SearchNamesText(kinds[kind], scripts[index]))
            ++kind;
        std::string& items = submenus[kind];
        items += (items.empty() ? "" : ", ") + Narrow(FinPIUnits(scripts[index].c_str())) + "(" +
                 std::to_string(1000 + index) + ")";
    }
    submenus.back() += ", Kite Lua...(100)";
    std::string expected;
    for (size_t kind = 0; kind <= kinds.size(); ++kind) {
        const std::string title =
            kind < kinds.size() ? Narrow(FinPIUnits(kinds[kind].c_str())) : "Other";
        expected += (expected.empty() ? "" : ", ") + title + "{" + submenus[kind] + "}";
    }

    for (const bool withSnapshot : {true, false}) {
        EXPECT_EQ("Plug-&ins{Other plug-in...(98), Kite Lua{-}}, K{" + expected + "}",
                  Applied(BarWithScripts(scripts), layout, withSnapshot))
            << (withSnapshot ? "with the snapshot" : "searching directly");
    }
}

} // namespace
