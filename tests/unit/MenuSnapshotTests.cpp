// The layout interpreter's snapshot of the menus against the direct search of the platform's
// menus, in the cases where a snapshot most easily falls out of step: each layout runs both ways
// on a new bar, both must leave the expected bar, and every search of the snapshot must find
// what the direct search of the menus, as they stand at that moment, finds; both the cheapest
// way, which on menus this small passes the items in order, and through the texts in order.
#include "ComparedSnapshot.h"
#include "KiteLuaMenu.h"
#include "LayoutObserver.h"
#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

// Finale's bar: five menus that searches never look at, then "Plug-ins" with the Lua plug-in's
// menu, which holds a submenu of its own, and another plug-in's menu; then "Tools", whose items
// are a third plug-in's, and "Help".
std::vector<Item> FinaleBar() {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(
        Popup(u"Plug-ins",
              {Leaf(500, u"Other plug-in..."),
               Popup(u"Kite Lua", {Leaf(101, u"Script A"),
                                   Popup(u"More", {Leaf(111, u"Deep A"), Leaf(112, u"Deep B")}),
                                   Leaf(102, u"Script B"), Leaf(103, u"&Convert Notes"),
                                   Leaf(100, u"Kite Lua...")}),
               Popup(u"Tern Lua", {Leaf(201, u"Tern Script"), Leaf(200, u"Tern Lua...")})}));
    bar.push_back(Popup(u"Tools", {Leaf(301, u"Tern Tool"), Leaf(302, u"Kite Tool")}));
    bar.push_back(Popup(u"Help", {Leaf(600, u"About")}));
    return bar;
}

const std::string kMore = "More{Deep A(111), Deep B(112)}";
const std::string kTern = "Tern Lua{Tern Script(201), Tern Lua...(200)}";
const std::string kTools = "Tools{Tern Tool(301), Kite Tool(302)}";
const std::string kHelp = "Help{About(600)}";

std::string Bar(const std::string& kiteLua, const std::string& ternLua = kTern,
                const std::string& tools = kTools, const std::string& added = "") {
    return "Plug-ins{Other plug-in...(500), Kite Lua{" + kiteLua + "}" +
           (ternLua.empty() ? "" : ", " + ternLua) + "}, " + tools + ", " + kHelp + added;
}

std::string Repeated(const std::string& lines, int count) {
    std::string repeated;
    for (int index = 0; index < count; ++index)
        repeated += lines;
    return repeated;
}

// The searched part of the bar after `layout` has been applied to the Kite Lua menu through
// `menus`, on a new bar; observed, so that each move also counts what else its text names.
std::string Applied(const std::string& layout, MenuAccess& menus) {
    MenuBarWindow window(FinaleBar());
    std::istringstream stream(layout);
    LayoutObserver observed;
    KiteLuaMenu::ProcessLayout(stream, window.Submenu({5, 1}), nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")), menus, &observed);
    return window.DumpSearched();
}

TEST(MenuSnapshot, AnswersEverySearchAsTheDirectSearchInTheCasesThatChangeWhatIsKept) {
    const struct {
        const char* what;
        std::string layout;
        std::string expected;
    } cases[] = {
        {"a move in place lands at the end of the menu searched, and later lines find it there",
         "Script B => Script A2\nScript A\nScript\nScript A\n",
         Bar(kMore + ", &Convert Notes(103), Kite Lua...(100), Script(102), Script A(101)")},
        {"items moved out of a nested submenu and into a new one, and out of that again",
         ">Sub\nDeep B\nScript A\n<\nDeep\nScript A => Again\nDeep => Out\n",
         Bar("More{}, Script B(102), &Convert Notes(103), Kite Lua...(100), Sub{}, Deep(111), "
             "Again(101), Out(112)")},
        {"after a submenu block in place, a line takes the first script left in menu order, not "
         "the one that the block put in its submenu at the end",
         ">Sub\nScript A\n<\nScript\n",
         Bar(kMore + ", &Convert Notes(103), Kite Lua...(100), Sub{Script A(101)}, Script(102)")},
        {"MENUNAME switches to another source menu and back",
         "MENUNAME Tern Lua\nTern Script\nMENUNAME Kite Lua\nScript B\nMENUNAME Tern Lua\n"
         "Tern\n",
         Bar("Script A(101), " + kMore +
                 ", &Convert Notes(103), Kite Lua...(100), Tern Script(201), Script B(102), "
                 "Tern(200)",
             "")},
        {"source menus emptied and pruned, inside a block and at the end, with searches of "
         "their parents between",
         "MENUNAME Tern\n>T\nMENUNAME Tern Lua\nTern Script\nTern Lua...\n<\nMENUNAME Tern\n"
         "Tern Lua... => Back\nTern\n",
         Bar("Script A(101), " + kMore +
                 ", Script B(102), &Convert Notes(103), Kite Lua...(100), Back(200), Tern(201)",
             "")},
        {"the remembered top-level menu: a later MENUNAME looks only in the menu of the first",
         "MENUNAME Tern Tool\nTern\nMENUNAME Kite\nKite\n",
         Bar("Script A(101), " + kMore +
                 ", Script B(102), &Convert Notes(103), Kite Lua...(100), Tern(301), Kite(302)",
             kTern, "Tools{}")},
        {"a submenu made by the layout, searched, filled, then the source until it is pruned",
         ">Box\nScript A\nNo such item\nScript B\n<\nMENUNAME Script B\nScript A => First\n"
         "Script B\n",
         Bar(kMore + ", &Convert Notes(103), Kite Lua...(100), First(101), Script B(102)")},
        {"a top-level menu made by the layout, then the source",
         "USEMAINMENU New\nScript A\nScript B\nMENUNAME Script\nScript B => Second\n"
         "Script A => First\n",
         Bar(kMore + ", &Convert Notes(103), Kite Lua...(100)", kTern, kTools,
             ", New{Second(102), First(101)}")},
        {"many moves in place, so that the removed items are compacted away, then a submenu",
         Repeated("Script A\nScript B\n", 40) + "Deep B\nDeep => Last\n",
         Bar("More{}, &Convert Notes(103), Kite Lua...(100), Script A(101), Script B(102), "
             "Deep B(112), Last(111)")},
        {"mnemonic markers, passed over in an item's text and matched by a MENUNAME's, and "
         "&& in lines as the & that texts show",
         "C&onvert => &Fish && Chips\nMENUNAME Fish & Chips\n&Fish && C => Chips &&& Peas\n"
         "Chips & Peas\nChips && Peas\n",
         Bar("Script A(101), " + kMore + ", Script B(102), Kite Lua...(100), Chips && Peas(103)")},
        {"texts the platform changes as it appends them: one leading backspace goes",
         "Script A => \bRight\nRight => Moved\nScript B => \b\bTwo\n\bTwo => Back\n",
         Bar(kMore + ", &Convert Notes(103), Kite Lua...(100), Moved(101), Back(102)")},
        {"texts longer than a search compares",
         "Script A => " + std::string(1100, 'x') + "\n" + std::string(1023, 'x') + "\n" +
             std::string(1022, 'x') + " => Long\n",
         Bar(kMore + ", Script B(102), &Convert Notes(103), Kite Lua...(100), Long(101)")},
    };
    for (const auto& c : cases) {
        MenuAccess direct;
        EXPECT_EQ(c.expected, Applied(c.layout, direct)) << c.what;
        for (const MenuSnapshot::Searches way :
             {MenuSnapshot::Searches::Cheapest, MenuSnapshot::Searches::InTextOrder}) {
            ComparedSnapshot snapshot(way);
            EXPECT_EQ(c.expected, Applied(c.layout, snapshot)) << c.what;
            EXPECT_FALSE(snapshot.results.empty()) << c.what;
            EXPECT_EQ(std::vector<std::string>(), snapshot.differences) << c.what;
        }
    }
}

} // namespace
