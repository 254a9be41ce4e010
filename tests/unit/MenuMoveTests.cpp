// Moving script items between menus by their text, keeping their command identifiers, and
// removing the source menus that a level of the layout emptied.
#include "FinPIMenuUtil.h"
#include "MenuAccess.h"
#include "MenuFixture.h"
#include "MenuItem.h"
#include "TouchedMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace MenuFixture;

namespace {

// The source menu for the MoveItemByText and MoveItem tests, rebuilt from this list for each menu
// because a move alters it. Positions count from 0, so "Sub" stands at 3 behind the separator.
// Identifiers tell the items apart once their texts have been replaced, the checked and greyed
// item shows what happens to state flags, and "Fish && Chips" shows how a doubled marker is read.
std::vector<Item> ScriptItems() {
    return {
        Leaf(201, u"&Transpose Up"),
        Leaf(202, u"Transpose Down", MF_CHECKED | MF_GRAYED),
        Separator(),
        Popup(u"Sub", {Leaf(203, u"Deep Script")}),
        Leaf(204, u"Fish && Chips"),
    };
}

struct MoveCase {
    const char* name;
    const char16_t* text;
    const char16_t* replacement; // null: none
    MoveResult moved;
    const char* source;
    const char* destination;
};

TEST(MoveItemByText, MovesTheNamedItemToTheEndWithItsIdentifierAndTheGivenText) {
    const char* untouched = "&Transpose Up(201), Transpose Down(202,checked,grayed), -, "
                            "Sub{Deep Script(203)}, Fish && Chips(204)";
    const MoveCase cases[] = {
        {"line equal to the beginning of the text", u"Transpose U", nullptr, MoveResult::Moved,
         "Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), Transpose U(201)"},
        {"mnemonic in the line gives the new mnemonic", u"T&ranspose Up", nullptr,
         MoveResult::Moved,
         "Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), T&ranspose Up(201)"},
        {"checked and greyed item arrives enabled and unchecked", u"Transpose Down", nullptr,
         MoveResult::Moved, "&Transpose Up(201), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), Transpose Down(202)"},
        {"line of only a marker moves the first leaf", u"&", nullptr, MoveResult::Moved,
         "Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), &(201)"},
        {"&& in the line is one &, as the item shows it", u"Fish && Chips", nullptr,
         MoveResult::Moved,
         "&Transpose Up(201), Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}",
         "Existing(300), Fish && Chips(204)"},
        {"&&& is one & and a marker", u"Fish &&& Chips", nullptr, MoveResult::Moved,
         "&Transpose Up(201), Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}",
         "Existing(300), Fish &&& Chips(204)"},
        {"a line of && names a text that shows an & first", u"&&", nullptr, MoveResult::NotMoved,
         untouched, "Existing(300)"},
        {"item inside a submenu of the source", u"Deep", nullptr, MoveResult::Moved,
         "&Transpose Up(201), Transpose Down(202,checked,grayed), -, Sub{}, Fish && Chips(204)",
         "Existing(300), Deep(203)"},
        {"line ending before &&", u"Fish", nullptr, MoveResult::Moved,
         "&Transpose Up(201), Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}",
         "Existing(300), Fish(204)"},
        {"replacement text", u"Transpose Down", u"Down a &step", MoveResult::Moved,
         "&Transpose Up(201), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), Down a &step(202)"},
        {"a single & is passed over, so it cannot stand for &&", u"Fish & Chips", nullptr,
         MoveResult::NotMoved, untouched, "Existing(300)"},
        {"no item has the text", u"Missing", nullptr, MoveResult::NotMoved, untouched,
         "Existing(300)"},
        {"the replacement is never searched for", u"Missing", u"Transpose Up", MoveResult::NotMoved,
         untouched, "Existing(300)"},
        {"a submenu is never moved", u"Sub", nullptr, MoveResult::NotMoved, untouched,
         "Existing(300)"},
    };
    for (const MoveCase& c : cases) {
        const HMENU source = BuildPopup(ScriptItems());
        const HMENU destination = BuildPopup({Leaf(300, u"Existing")});
        const MoveResult moved = FinPIMenuUtil::MoveItemByText(destination, FinPIUnits(c.text),
                                                               source, FinPIUnits(c.replacement));
        EXPECT_EQ(c.moved, moved) << c.name;
        EXPECT_EQ(c.source, Dump(source)) << c.name;
        EXPECT_EQ(c.destination, Dump(destination)) << c.name;
        DestroyMenu(destination);
        DestroyMenu(source);
    }
}

TEST(MoveItemByText, MoveWithinTheSameMenuGoesToItsEnd) {
    const HMENU source = BuildPopup(ScriptItems());
    EXPECT_EQ(MoveResult::Moved,
              FinPIMenuUtil::MoveItemByText(source, FinPIUnits(u"Transpose"), source, nullptr));
    EXPECT_EQ("Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}, Fish && Chips(204), "
              "Transpose(201)",
              Dump(source));
    const HMENU sub = GetSubMenu(source, 2);
    AppendMenuW(sub, MF_STRING, 205, FinPIWide(u"Second"));
    EXPECT_EQ(MoveResult::Moved,
              FinPIMenuUtil::MoveItemByText(sub, FinPIUnits(u"Deep Script"), source, nullptr));
    EXPECT_EQ("Sub{Second(205), Deep Script(203)}", DumpItem(source, 2));
    DestroyMenu(source);
}

TEST(MoveItemByText, ItemMovedIntoASubmenuOfTheSourceIsFoundAgain) {
    const HMENU source = BuildPopup(ScriptItems());
    const HMENU sub = GetSubMenu(source, 3);
    const HMENU destination = CreatePopupMenu();
    ASSERT_EQ(MoveResult::Moved,
              FinPIMenuUtil::MoveItemByText(sub, FinPIUnits(u"Fish"), source, nullptr));
    EXPECT_EQ(MoveResult::Moved, FinPIMenuUtil::MoveItemByText(destination, FinPIUnits(u"Fish"),
                                                               source, FinPIUnits(u"Chips")));
    EXPECT_EQ("Sub{Deep Script(203)}", DumpItem(source, 3));
    EXPECT_EQ("Chips(204)", Dump(destination));
    DestroyMenu(destination);
    DestroyMenu(source);
}

TEST(MoveItem, RefusesWhatIsNoLeafItem) {
    const HMENU source = BuildPopup(ScriptItems());
    const HMENU destination = CreatePopupMenu();
    const std::string before = Dump(source);
    const MenuLocation cases[] = {
        MenuLocationNotFound(),
        {source, 3},  // opens a submenu
        {source, 99}, // no such position
    };
    for (const MenuLocation& location : cases) {
        EXPECT_EQ(MoveResult::NotMoved,
                  FinPIMenuUtil::MoveItem(location, destination, FinPIUnits(u"New")))
            << "position " << location.position;
        EXPECT_EQ(before, Dump(source));
        EXPECT_EQ(0, GetMenuItemCount(destination));
    }
    DestroyMenu(destination);
    DestroyMenu(source);
}

// A move to a place: the item stands there afterwards, whether it came from before the place,
// after it, or from another menu.
TEST(MoveItemTo, TheItemStandsAtThePlaceWhereverItCameFrom) {
    const struct {
        const char* name;
        int from;      // position in the source menu
        bool sameMenu; // into the source menu itself, else into "Existing(300), Other(301)"
        int position;
        UINT id;
        const char* source;
        const char* destination;
    } cases[] = {
        {"from before the place in its own menu", 0, true, 3, 201,
         "Transpose Down(202,checked,grayed), -, &Transpose Up(201), Sub{Deep Script(203)}, "
         "Fish && Chips(204)",
         nullptr},
        {"from after the place in its own menu", 4, true, 1, 204,
         "&Transpose Up(201), Fish && Chips(204), Transpose Down(202,checked,grayed), -, "
         "Sub{Deep Script(203)}",
         nullptr},
        {"onto its own place", 1, true, 1, 202,
         "&Transpose Up(201), Transpose Down(202), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         nullptr},
        {"between the items of another menu", 0, false, 1, 201,
         "Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}, Fish && Chips(204)",
         "Existing(300), &Transpose Up(201), Other(301)"},
        {"past the end of another menu: at its end", 4, false, 99, 204,
         "&Transpose Up(201), Transpose Down(202,checked,grayed), -, Sub{Deep Script(203)}",
         "Existing(300), Other(301), Fish && Chips(204)"},
    };
    for (const auto& c : cases) {
        const HMENU source = BuildPopup(ScriptItems());
        const HMENU other = BuildPopup({Leaf(300, u"Existing"), Leaf(301, u"Other")});
        const HMENU destination = c.sameMenu ? source : other;
        MenuAccess direct;
        const MenuLocation location = {source, c.from};
        const FinPIVarStringUtf16 text = MenuItem::WholeText(source, c.from);
        UINT id = 0;
        EXPECT_EQ(MoveResult::Moved, FinPIMenuUtil::MoveItemTo(location, destination, c.position,
                                                               text.GetText(), direct, &id))
            << c.name;
        EXPECT_EQ(c.id, id) << c.name;
        EXPECT_EQ(c.source, Dump(source)) << c.name;
        if (c.destination) {
            EXPECT_EQ(c.destination, Dump(other)) << c.name;
        }
        DestroyMenu(other);
        DestroyMenu(source);
    }
}

// Bar positions 5 to 7 of a host window, with menus that moves could have emptied.
std::vector<Item> PruneBar() {
    // The filler menus take bar positions 0 to 4, so the three menus added below stand at 5, 6 and
    // 7, the numbers that the paths in the cases use.
    std::vector<Item> bar = FillerMenus();
    // An empty submenu under a menu that main-menu searches pass over. It follows the filler's own
    // item, which gives it the path {0, 1}.
    bar[0].items.push_back(Popup(u"Hidden", {}));
    bar.push_back(
        Popup(u"Plug-ins", {Popup(u"Emptied", {}), Popup(u"Separator only", {Separator()}),
                            Popup(u"Submenu only", {Popup(u"Inner", {})}), Leaf(100, u"Keep")}));
    bar.push_back(Popup(u"Top", {}));
    bar.push_back(Popup(u"Other", {Popup(u"Elsewhere", {})}));
    return bar;
}

// One menu to mark as touched, and whether it should be gone once the level ends.
struct PruneCase {
    const char* name;
    // Positions from the bar downwards: {5, 0} is the first submenu of the menu at bar position 5,
    // and {6} is a top-level menu itself.
    std::vector<int> menuPath;
    // The value stored for the menu; an entry holding false must leave even an empty menu alone.
    bool flag;
    bool pinToPlugins; // a main-menu search has remembered the "Plug-ins" menu first
    bool removed;
};

TEST(PruneEmptiedMenus, RemovesOnlyTouchedMenusLeftEmptyThatHaveAParentBelowTheBar) {
    // An empty menu goes only if the main-menu parent search can find the item that opens it. That
    // search gives no parent for {6}, which hangs on the bar itself, nor for {0, 1}, and once
    // "Plug-ins" is remembered it no longer reaches {7, 0}. The same {7, 0} is removed when
    // nothing is remembered.
    const PruneCase cases[] = {
        {"emptied source menu", {5, 0}, true, false, true},
        {"entry whose flag is false", {5, 0}, false, false, false},
        {"a separator left", {5, 1}, true, false, false},
        {"a submenu left", {5, 2}, true, false, false},
        {"top-level menu", {6}, true, false, false},
        {"below the first five bar menus", {0, 1}, true, false, false},
        {"outside the remembered top-level menu", {7, 0}, true, true, false},
        {"inside the remembered top-level menu", {5, 0}, true, true, true},
        {"another top-level menu while nothing is remembered", {7, 0}, true, false, true},
    };
    for (const PruneCase& c : cases) {
        // A new window for each case keeps a removal or a remembered top-level menu from carrying
        // over into the next one.
        MenuBarWindow host(PruneBar());
        if (c.pinToPlugins) {
            ASSERT_NE(nullptr,
                      FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"Keep")).menu);
        }
        HMENU menu = host.Bar();
        for (int position : c.menuPath)
            menu = GetSubMenu(menu, position);
        ASSERT_NE(nullptr, menu) << c.name;
        {
            // Pruning happens when this object is destroyed, so the braces decide when it runs;
            // the check has to come after them.
            TouchedMenus touched;
            touched[menu] = c.flag;
        }
        // This search starts at the bar itself and is bound neither by the skipped first five
        // menus nor by the remembered one, so it can still see the menus that pruning had to
        // leave.
        EXPECT_EQ(c.removed, FinPIMenuUtil::FindSubmenuParent(host.Bar(), menu).menu == nullptr)
            << c.name;
    }
}

TEST(PruneEmptiedMenus, LevelThatMovesEverythingOutRemovesItsSourceMenu) {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(
        Popup(u"Plug-ins", {Popup(u"Kite Lua", {Leaf(201, u"Script A"), Leaf(202, u"Script B")}),
                            Leaf(100, u"Other")}));
    bar.push_back(Popup(u"Scripts", {}));
    MenuBarWindow host(bar);
    const HMENU source = host.Submenu({5, 0});
    const HMENU destination = host.Submenu({6});
    {
        TouchedMenus touched;
        for (const char16_t* line : {u"Script A", u"Script B"}) {
            ASSERT_EQ(MoveResult::Moved, FinPIMenuUtil::MoveItemByText(
                                             destination, FinPIUnits(line), source, nullptr));
            touched[source] = true;
        }
        EXPECT_EQ("Plug-ins{Kite Lua{}, Other(100)}, Scripts{Script A(201), Script B(202)}",
                  host.DumpSearched());
    }
    EXPECT_EQ("Plug-ins{Other(100)}, Scripts{Script A(201), Script B(202)}", host.DumpSearched());
}

// Touched menus are visited once, in ascending handle order. If the child comes first, its removal
// empties the parent, which is then removed on its own turn. If the parent comes first, it still
// holds the child and stays, and the pass does not return to it after the child has gone.
TEST(PruneEmptiedMenus, OnePassInHandleOrderRemovesAnEmptiedParentOnlyWhenItComesLater) {
    const struct {
        const char* name;
        bool childHandleLower;
        const char* after;
    } cases[] = {
        {"parent after the child", true, "Plug-ins{Keep(100)}"},
        {"parent before the child", false, "Plug-ins{Keep(100), Parent{}}"},
    };
    for (const auto& c : cases) {
        std::vector<Item> bar = FillerMenus();
        bar.push_back(Popup(u"Plug-ins", {Leaf(100, u"Keep")}));
        MenuBarWindow host(bar);
        // The system picks the handle values, so two menus are made first and their roles are
        // given out afterwards according to which handle is lower.
        const HMENU first = CreatePopupMenu();
        const HMENU second = CreatePopupMenu();
        // The handles are compared as integers because C++ leaves the order of unrelated pointers
        // unspecified.
        const bool firstLower =
            reinterpret_cast<uintptr_t>(first) < reinterpret_cast<uintptr_t>(second);
        const HMENU lower = firstLower ? first : second;
        const HMENU higher = firstLower ? second : first;
        const HMENU child = c.childHandleLower ? lower : higher;
        const HMENU parent = c.childHandleLower ? higher : lower;
        AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(child), FinPIWide(u"Child"));
        AppendMenuW(host.Submenu({5}), MF_POPUP, reinterpret_cast<UINT_PTR>(parent),
                    FinPIWide(u"Parent"));
        {
            // The entries go in child first in both cases, so only the handle order can account
            // for the different results.
            TouchedMenus touched;
            touched[child] = true;
            touched[parent] = true;
        }
        EXPECT_EQ(c.after, host.DumpSearched()) << c.name;
    }
}

// Levels nest, and an inner one may destroy a menu that the outer one has also marked. The outer
// level then finds no parent for that handle and passes over it.
TEST(PruneEmptiedMenus, MenuThatAnInnerLevelRemovedIsSkipped) {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Plug-ins", {Popup(u"Outer", {Popup(u"Inner", {})}), Leaf(100, u"Keep")}));
    MenuBarWindow host(bar);
    const HMENU outer = host.Submenu({5, 0});
    const HMENU inner = host.Submenu({5, 0, 0});
    {
        TouchedMenus outerLevel;
        outerLevel[inner] = true;
        // The outer menu goes whichever handle is lower, because its only item has already been
        // removed by the time this level ends.
        outerLevel[outer] = true;
        {
            TouchedMenus innerLevel;
            innerLevel[inner] = true;
        }
        // Only the inner level has ended, so "Outer" is empty but still there.
        EXPECT_EQ("Plug-ins{Outer{}, Keep(100)}", host.DumpSearched());
    }
    EXPECT_EQ("Plug-ins{Keep(100)}", host.DumpSearched());
}

} // namespace
