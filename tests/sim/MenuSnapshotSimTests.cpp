// The snapshot of the menus where the simulation steers Windows: a message box whose message
// loop lets other code change the menus, and menu calls that fail.
#include "KiteLuaMenu.h"
#include "MenuFixture.h"
#include "MenuSnapshot.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

class MenuSnapshotSim : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        TestPlatform::UseTestModule();
    }
    void TearDown() override { SimWin::Reset(); }
};

std::vector<Item> KiteLuaBar() {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(
        u"Kite Lua", {Leaf(101, u"Script A"), Leaf(102, u"Script B"), Leaf(100, u"Kite Lua...")}));
    return bar;
}

// While the not-found message is shown, another plug-in moves the first item of the Kite Lua
// menu to its end; the lines after the box must see the menu as it is then.
std::string AppliedWithABoxThatMovesAnItem(MenuAccess& menus) {
    MenuBarWindow window(KiteLuaBar());
    const HMENU kiteLua = window.Submenu({5});
    int boxes = 0;
    SimWin::SetMessageBoxHandler([&](const SimWin::MessageBoxCall&) {
        ++boxes;
        WCHAR text[64] = {};
        GetMenuStringW(kiteLua, 0, text, 64, MF_BYPOSITION);
        AppendMenuW(kiteLua, MF_STRING, GetMenuItemID(kiteLua, 0), text);
        DeleteMenu(kiteLua, 0, MF_BYPOSITION);
        return IDOK;
    });
    std::istringstream stream(
        "Script A\nMENUNAME Nothing of the kind\nScript B\nMENUNAME Kite Lua\nScript\n");
    KiteLuaMenu::ProcessLayout(stream, kiteLua, nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")), menus);
    EXPECT_EQ(1, boxes);
    return window.DumpSearched();
}

TEST_F(MenuSnapshotSim, WhatOtherCodeChangesWhileAMessageBoxIsShownIsReadAgain) {
    const std::string expected = "Kite Lua{Kite Lua...(100), Script B(102), Script(101)}";
    MenuAccess direct;
    EXPECT_EQ(expected, AppliedWithABoxThatMovesAnItem(direct));
    MenuSnapshot snapshot;
    EXPECT_EQ(expected, AppliedWithABoxThatMovesAnItem(snapshot));
}

TEST_F(MenuSnapshotSim, AFailedChangeLeavesNothingKept) {
    const size_t empty = MenuSnapshot().Bytes();
    const struct {
        SimWin::Api api;
        bool (*change)(MenuSnapshot& snapshot, HMENU menu);
    } cases[] = {
        {SimWin::Api::AppendMenuW,
         [](MenuSnapshot& snapshot, HMENU menu) {
             return snapshot.Append(menu, MF_STRING, 103, FinPIUnits(u"Script C"));
         }},
        {SimWin::Api::DeleteMenu,
         [](MenuSnapshot& snapshot, HMENU menu) { return snapshot.Delete(menu, 0); }},
    };
    for (const auto& c : cases) {
        const HMENU menu = BuildPopup({Leaf(101, u"Script A"), Leaf(102, u"Script B")});
        MenuSnapshot snapshot;
        ASSERT_EQ(menu, snapshot.FindItem(menu, FinPIUnits(u"Script B")).menu);
        ASSERT_GT(snapshot.Bytes(), empty);
        SimWin::FailCall(c.api, 0);
        EXPECT_FALSE(c.change(snapshot, menu));
        EXPECT_EQ(empty, snapshot.Bytes());
        EXPECT_EQ(1, snapshot.FindItem(menu, FinPIUnits(u"Script B")).position);
        DestroyMenu(menu);
    }
}

// Deleting an item that opens a submenu destroys the submenu: what was kept of it goes too,
// whatever menu its handle may name later.
TEST_F(MenuSnapshotSim, WhatWasKeptOfADestroyedSubmenuGoesWithIt) {
    const HMENU menu = BuildPopup({Popup(u"Sub", {Leaf(101, u"Script A")}), Leaf(102, u"Other")});
    const HMENU sub = GetSubMenu(menu, 0);
    MenuSnapshot snapshot;
    ASSERT_EQ(sub, snapshot.FindItem(menu, FinPIUnits(u"Script A")).menu);
    const size_t withSub = snapshot.Bytes();
    ASSERT_TRUE(snapshot.Delete(menu, 0));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_LT(snapshot.Bytes(), withSub);
    EXPECT_EQ(nullptr, snapshot.FindItem(sub, FinPIUnits(u"Script A")).menu);
    EXPECT_EQ(0, snapshot.FindItem(menu, FinPIUnits(u"Other")).position);
    DestroyMenu(menu);
}

} // namespace
