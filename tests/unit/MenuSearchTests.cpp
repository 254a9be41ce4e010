// Finding menu items by the text the user sees, and finding the item that opens a submenu,
// below one menu and below a window's menu bar.
#include "FinPIMenuUtil.h"
#include "MenuFixture.h"
#include "MenuItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MenuFixture;

namespace {

// One comparison of an item's raw text with a search text. The two sides are read differently:
// markers are resolved in the item's text, while the search text is taken literally.
struct TextMatchCase {
    const char* name;
    const char16_t* itemText;
    const char16_t* search;
    bool matches;
};

TEST(MenuTextMatch, ItemTextsNamedByTheirBeginningWithMnemonicsPassedOver) {
    // The item text is walked with single markers skipped and "&&" read as one "&", and the search
    // has to run out before a mismatch. "Save &As" against "Save As" skips the marker and compares
    // "A" with "A"; against "Save &As" the search's "&" meets "A" and fails. In "Fish && Chips"
    // the pair matches one "&" of the search, so a second "&" there meets the blank and fails.
    const TextMatchCase cases[] = {
        {"whole text", u"Transpose", u"Transpose", true},
        {"leading part", u"Transpose Up", u"Trans", true},
        {"mnemonic passed over", u"&Transpose", u"Transpose", true},
        {"mnemonic inside a word", u"Save &As", u"Save As", true},
        {"leading part before the mnemonic", u"Save &As", u"Save ", true},
        {"an & in the search meets no passed-over marker", u"Save &As", u"Save &As", false},
        {"&& matched by a single &", u"Fish && Chips", u"Fish & Chips", true},
        {"search ending before &&", u"Fish && Chips", u"Fish", true},
        {"search without & cannot pass &&", u"Fish && Chips", u"Fish Chips", false},
        {"search with && does not match &&", u"Fish && Chips", u"Fish && Chips", false},
        {"trailing & passed over", u"Close&", u"Close", true},
        {"trailing & not matched by an &", u"Close&", u"Close&", false},
        {"letter case differs", u"Transpose", u"transpose", false},
        {"item shorter than the search", u"Trans", u"Transpose", false},
        {"no trimming", u" Transpose", u"Transpose", false},
        {"empty search matches any text", u"Transpose", u"", true},
        {"empty search matches an empty text", u"", u"", true},
        {"empty text matches no search", u"", u"T", false},
    };
    for (const TextMatchCase& c : cases)
        EXPECT_EQ(c.matches, MenuItem::TextMatches(FinPIUnits(c.itemText), FinPIUnits(c.search)))
            << c.name;
}

// Every search below one menu starts from this tree.
std::vector<Item> ScriptTree() {
    // "Transpose" and "Octave" each begin texts at two depths, and "Scripts" begins both a
    // submenu's text and a leaf's, so the position found tells which item the search reached
    // first.
    return {
        Popup(u"Scripts",
              {Separator(), Leaf(11, u"&Transpose"), Popup(u"Deep", {Leaf(21, u"Octave Up")})}),
        Leaf(12, u"Transpose Chromatic"),
        Leaf(13, u"Scripts folder"),
        Leaf(14, u"Octave Down"),
    };
}

// A search and the place where its match must be: the path leads to the menu that holds the item,
// and the position counts within that menu.
struct FindCase {
    const char* name;
    const char16_t* search;
    std::vector<int> menuPath; // from the searched menu to the menu holding the item
    int position;
};

// A submenu is searched at the point where it stands, before the items that follow it, and its own
// text is not compared.
TEST(FindItemInMenu, FindsTheFirstMatchingLeafDepthFirst) {
    // "Transpose" finds item 11 inside "Scripts" although item 12 also matches, because the
    // submenu at position 0 comes first. "Transpose C" is longer than item 11's text, so the
    // search goes on to item 12 at position 1. "Scripts" passes over the submenu of that name and
    // stops at "Scripts folder", position 2.
    const FindCase cases[] = {
        {"empty search finds the first leaf, a separator", u"", {0}, 0},
        {"match inside a submenu beats a later match", u"Transpose", {0}, 1},
        {"nested submenu searched where it stands", u"Octave", {0, 2}, 0},
        {"leaf after the submenus", u"Transpose C", {}, 1},
        {"submenu's own text never matches", u"Scripts", {}, 2},
        {"last item", u"Octave D", {}, 3},
    };
    // Searching leaves the menu unchanged, so one tree serves all the cases.
    const HMENU menu = BuildPopup(ScriptTree());
    for (const FindCase& c : cases) {
        // An empty path leaves the searched menu itself as the expected holder.
        HMENU expected = menu;
        for (int position : c.menuPath)
            expected = GetSubMenu(expected, position);
        const MenuLocation found = FinPIMenuUtil::FindItemInMenu(menu, FinPIUnits(c.search));
        EXPECT_EQ(expected, found.menu) << c.name;
        EXPECT_EQ(c.position, found.position) << c.name;
    }
    DestroyMenu(menu);
}

TEST(FindItemInMenu, ReportsNotFoundWithNullMenuAndPositionZero) {
    const HMENU menu = BuildPopup(ScriptTree());
    const HMENU empty = CreatePopupMenu();
    // A failed search gives position 0, which is also a valid position, so callers have to test
    // the menu for null to tell the two apart. A null or empty menu to search is an ordinary miss
    // as well.
    const struct {
        const char* name;
        HMENU menu;
        const char16_t* search;
    } cases[] = {
        {"no item has the text", menu, u"Missing"},
        {"submenu text alone", menu, u"Deep"},
        {"letter case differs", menu, u"transpose"},
        {"empty menu", empty, u""},
        {"no menu", nullptr, u""},
    };
    for (const auto& c : cases) {
        const MenuLocation found = FinPIMenuUtil::FindItemInMenu(c.menu, FinPIUnits(c.search));
        EXPECT_EQ(nullptr, found.menu) << c.name;
        EXPECT_EQ(0, found.position) << c.name;
    }
    DestroyMenu(empty);
    DestroyMenu(menu);
}

// Item texts are cut to 1022 characters before they are compared, so a longer search text runs
// past the end of the cut text even where the full item text would begin with it.
TEST(FindItemInMenu, ComparesOnlyTheFirst1022CharactersOfAnItem) {
    // The first item's text has 1024 characters. A search for the 1022 x's finds it, but adding
    // the "y" that really follows makes 1023 and finds nothing.
    const std::u16string head(1022, u'x');
    // With 1100 equal characters the item is longer than either search, so the different results
    // for 1022 and 1023 come from the cut alone.
    const std::u16string longA(1100, u'a');
    const HMENU menu = BuildPopup({Leaf(1, head + u"yz"), Leaf(2, longA)});
    const struct {
        const char* name;
        std::u16string search;
        int position; // -1: not found
    } cases[] = {
        {"the first 1022 characters", head, 0},
        {"the 1023rd character is cut off", head + u"y", -1},
        {"a search text of 1023 characters never matches", std::u16string(1023, u'a'), -1},
        {"a search text of 1022 characters can match", std::u16string(1022, u'a'), 1},
    };
    for (const auto& c : cases) {
        const MenuLocation found =
            FinPIMenuUtil::FindItemInMenu(menu, FinPIUnits(c.search.c_str()));
        // The value -1 exists only in this table; a miss is reported as a null menu with position
        // 0.
        EXPECT_EQ(c.position < 0 ? nullptr : menu, found.menu) << c.name;
        EXPECT_EQ(c.position < 0 ? 0 : c.position, found.position) << c.name;
    }
    DestroyMenu(menu);
}

// The result names the menu that holds the opening item and that item's position, not the menu
// where the search began: "Deep" is reported at position 2 of "Scripts".
TEST(FindSubmenuParent, GivesTheMenuThatDirectlyHoldsTheOpeningItem) {
    const HMENU menu = BuildPopup(ScriptTree());
    const HMENU scripts = GetSubMenu(menu, 0);
    const HMENU deep = GetSubMenu(scripts, 2);
    const MenuLocation ofDeep = FinPIMenuUtil::FindSubmenuParent(menu, deep);
    EXPECT_EQ(scripts, ofDeep.menu);
    EXPECT_EQ(2, ofDeep.position);
    const MenuLocation ofScripts = FinPIMenuUtil::FindSubmenuParent(menu, scripts);
    EXPECT_EQ(menu, ofScripts.menu);
    EXPECT_EQ(0, ofScripts.position);

    // This menu is attached nowhere, so no item opens it, and it has to be destroyed separately
    // from the tree.
    const HMENU elsewhere = CreatePopupMenu();
    const MenuLocation missing = FinPIMenuUtil::FindSubmenuParent(menu, elsewhere);
    EXPECT_EQ(nullptr, missing.menu);
    EXPECT_EQ(0, missing.position);
    // The starting menu is not its own child, so asking for its parent finds nothing.
    EXPECT_EQ(nullptr, FinPIMenuUtil::FindSubmenuParent(menu, menu).menu);
    DestroyMenu(elsewhere);
    DestroyMenu(menu);
}

// Five menus that main-menu searches pass over, then the plug-ins' menus from position 5.
std::vector<Item> FinaleBar() {
    // The fillers take positions 0 to 4, which puts "Five", "Six" and "Seven" at the bar positions
    // their names give. "Six sub" is at position 1 of "Six", hence the path {6, 1} in the tests.
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Five", {Leaf(501, u"In five")}));
    bar.push_back(
        Popup(u"Six", {Leaf(601, u"In six"), Popup(u"Six sub", {Leaf(602, u"Deep six")})}));
    bar.push_back(Popup(u"Seven", {Leaf(701, u"In seven")}));
    return bar;
}

// Nothing under "Five" begins with "Deep", so the search moves on to the next top-level menu and
// down into its submenu.
TEST(FindItemInMainMenu, FindsItemsBelowTheBarFromPositionFive) {
    MenuBarWindow host(FinaleBar());
    const MenuLocation found =
        FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"Deep"));
    EXPECT_EQ(host.Submenu({6, 1}), found.menu);
    EXPECT_EQ(0, found.position);
}

TEST(FindItemInMainMenu, NeverLooksBelowTheFirstFiveBarMenus) {
    // Each of the five positions is tried on a bar of its own, so a wrong boundary at either end
    // would show.
    for (int hidden = 0; hidden < 5; ++hidden) {
        std::vector<Item> bar = FinaleBar();
        // The submenu is added after the filler's one item, so its path is {hidden, 1}.
        bar[hidden].items.push_back(Popup(u"Hidden sub", {Leaf(42, u"Hidden item")}));
        MenuBarWindow host(bar);
        EXPECT_EQ(nullptr,
                  FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"Hidden")).menu)
            << "bar position " << hidden;
        // The parent search has to skip the same menus as the item search.
        EXPECT_EQ(nullptr, FinPIMenuUtil::FindSubmenuParentInMainMenu(host.Window(),
                                                                      host.Submenu({hidden, 1}))
                               .menu)
            << "bar position " << hidden;
    }
}

// An empty search text matches the first leaf it meets, so finding nothing shows that no leaf was
// looked at.
TEST(FindItemInMainMenu, BarOfFiveMenusOrNoBarFindsNothing) {
    MenuBarWindow five(FillerMenus());
    EXPECT_EQ(nullptr, FinPIMenuUtil::FindItemInMainMenu(five.Window(), FinPIUnits(u"")).menu);

    // A window without a menu bar is an ordinary miss.
    const HWND bare = TestPlatform::CreateTestWindow();
    EXPECT_EQ(nullptr, FinPIMenuUtil::FindItemInMainMenu(bare, FinPIUnits(u"")).menu);
    TestPlatform::DestroyTestWindow(bare);
}

// Bar items serve only as ways into their menus. The leaf at position 5 begins with "Target" too,
// yet the search passes over it and finds the one inside the menu at position 6.
TEST(FindItemInMainMenu, LeafItemsOfTheBarAreNotCompared) {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Leaf(500, u"Target on the bar"));
    bar.push_back(Popup(u"Six", {Leaf(601, u"Target in six")}));
    MenuBarWindow host(bar);
    const MenuLocation found =
        FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"Target"));
    EXPECT_EQ(host.Submenu({6}), found.menu);
    EXPECT_EQ(0, found.position);
}

// The parent search looks inside the top-level menus and not at the bar's own items, so the menu
// at position 7 has no parent to report although the bar opens it.
TEST(FindSubmenuParentInMainMenu, FindsParentsBelowTheBarButNeverATopLevelMenu) {
    MenuBarWindow host(FinaleBar());
    const MenuLocation found =
        FinPIMenuUtil::FindSubmenuParentInMainMenu(host.Window(), host.Submenu({6, 1}));
    EXPECT_EQ(host.Submenu({6}), found.menu);
    EXPECT_EQ(1, found.position);
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindSubmenuParentInMainMenu(host.Window(), host.Submenu({7})).menu);
}

// The first main-menu search that succeeds ties later ones on this bar to the top-level menu where
// it succeeded. Items elsewhere then count as missing even though they exist.
TEST(RememberedTopMenu, FirstSuccessPinsEveryLaterMainMenuSearch) {
    MenuBarWindow host(FinaleBar());
    EXPECT_EQ(nullptr, FinPIMenuUtil::RememberedTopMenu(host.Bar()));
    // A failed search leaves nothing remembered, so the next one still scans every menu from
    // position 5.
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"Missing")).menu);
    EXPECT_EQ(nullptr, FinPIMenuUtil::RememberedTopMenu(host.Bar()));

    EXPECT_EQ(host.Submenu({7}),
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In seven")).menu);
    EXPECT_EQ(host.Submenu({7}), FinPIMenuUtil::RememberedTopMenu(host.Bar()));

    // "In six" is on the bar but outside the remembered menu; the parent search below is held to
    // the same limit.
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In six")).menu);
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindSubmenuParentInMainMenu(host.Window(), host.Submenu({6, 1})).menu);
    EXPECT_EQ(host.Submenu({7}),
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In seven")).menu);
}

TEST(RememberedTopMenu, RemovedBarItemMakesTheNextSearchScanAndRememberAnew) {
    MenuBarWindow host(FinaleBar());
    ASSERT_NE(nullptr,
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In seven")).menu);
    // DeleteMenu takes the item off the bar and destroys the menu it opens, so what was remembered
    // no longer leads to a menu.
    DeleteMenu(host.Bar(), 7, MF_BYPOSITION);
    // A remembered menu that has gone reads as nothing remembered, which is what lets the next
    // search scan the whole bar again.
    EXPECT_EQ(nullptr, FinPIMenuUtil::RememberedTopMenu(host.Bar()));

    EXPECT_EQ(host.Submenu({6}),
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In six")).menu);
    EXPECT_EQ(host.Submenu({6}), FinPIMenuUtil::RememberedTopMenu(host.Bar()));
    // The new scan has tied searches to "Six", so "Five" is now out of reach.
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In five")).menu);
}

// Item searches and parent searches share one remembered menu, so a success of either kind narrows
// both.
TEST(RememberedTopMenu, ParentSearchPinsItemSearchesToo) {
    MenuBarWindow host(FinaleBar());
    ASSERT_NE(nullptr,
              FinPIMenuUtil::FindSubmenuParentInMainMenu(host.Window(), host.Submenu({6, 1})).menu);
    EXPECT_EQ(host.Submenu({6}), FinPIMenuUtil::RememberedTopMenu(host.Bar()));
    EXPECT_EQ(nullptr,
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In seven")).menu);
}

// A bar item with identifier 0 can still be searched through, but a success below it ties nothing
// down.
TEST(RememberedTopMenu, BarItemWithIdentifierZeroIsNeverRemembered) {
    MenuBarWindow host(FinaleBar());
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    info.wID = 0;
    // TRUE makes the 7 a position instead of an identifier, and MIIM_ID limits the change to the
    // identifier.
    ASSERT_TRUE(SetMenuItemInfoW(host.Bar(), 7, TRUE, &info));
    // Makes sure that the item still opens its menu, so the checks below depend only on the
    // changed identifier.
    ASSERT_EQ(host.Submenu({7}), GetSubMenu(host.Bar(), 7));

    EXPECT_EQ(host.Submenu({7}),
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In seven")).menu);
    EXPECT_EQ(nullptr, FinPIMenuUtil::RememberedTopMenu(host.Bar()));
    // Every later search scans the bar again, so the other top-level menus stay searchable.
    EXPECT_EQ(host.Submenu({6}),
              FinPIMenuUtil::FindItemInMainMenu(host.Window(), FinPIUnits(u"In six")).menu);
    // The bar item at position 6 keeps its own identifier, so this success is remembered as usual.
    EXPECT_EQ(host.Submenu({6}), FinPIMenuUtil::RememberedTopMenu(host.Bar()));
}

} // namespace
