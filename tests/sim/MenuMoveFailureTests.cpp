// Moving a script item when the platform's menu calls fail: the item is never lost.
#include "FinPIMenuUtil.h"
#include "MenuAccess.h"
#include "MenuFixture.h"
#include "SimControl.h"

#include <gtest/gtest.h>

using namespace MenuFixture;

namespace {

class MenuMoveFailure : public ::testing::Test {
protected:
    void SetUp() override { SimWin::Reset(); }
    void TearDown() override { SimWin::Reset(); }
};

// A move appends the new item before it deletes the old one, so no failure loses the script;
// when the old item cannot be deleted the new one is taken back, and only when that fails too
// does the script stand twice, which the move's result says.
TEST_F(MenuMoveFailure, FailedCallsNeverLoseTheItem) {
    const struct {
        const char* name;
        SimWin::Api api;
        int failures;
        MoveResult moved;
        const char* source;
        const char* destination;
    } cases[] = {
        {"append fails: nothing deleted", SimWin::Api::AppendMenuW, 1, MoveResult::NotMoved,
         "Script A(201), Script B(202)", "Existing(300)"},
        {"item query fails: nothing changed", SimWin::Api::GetMenuItemInfoW, 1,
         MoveResult::NotMoved, "Script A(201), Script B(202)", "Existing(300)"},
        {"the old item is not deleted: the new one is taken back", SimWin::Api::DeleteMenu, 1,
         MoveResult::NotMoved, "Script A(201), Script B(202)", "Existing(300)"},
        {"neither the old item nor the new one is deleted: both stand, and the move says so",
         SimWin::Api::DeleteMenu, 2, MoveResult::OldItemKept, "Script A(201), Script B(202)",
         "Existing(300), A(201)"},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        const HMENU source = BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B")});
        const HMENU destination = BuildPopup({Leaf(300, u"Existing")});
        SimWin::FailCall(c.api, 0, c.failures);
        EXPECT_EQ(c.moved, FinPIMenuUtil::MoveItemByText(destination, FinPIUnits(u"Script A"),
                                                         source, FinPIUnits(u"A")))
            << c.name;
        EXPECT_EQ(c.source, Dump(source)) << c.name;
        EXPECT_EQ(c.destination, Dump(destination)) << c.name;
    }
}

// Within the one menu, too: the item taken back is the new last one, never the old item.
TEST_F(MenuMoveFailure, FailedDeleteWithinTheSameMenuTakesBackTheNewItem) {
    const HMENU menu = BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B")});
    SimWin::FailCall(SimWin::Api::DeleteMenu, 0);
    EXPECT_EQ(MoveResult::NotMoved,
              FinPIMenuUtil::MoveItemByText(menu, FinPIUnits(u"Script A"), menu, FinPIUnits(u"A")));
    EXPECT_EQ("Script A(201), Script B(202)", Dump(menu));
}

TEST_F(MenuMoveFailure, FailedAppendWithinTheSameMenuKeepsTheItemInPlace) {
    const HMENU menu = BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B")});
    SimWin::FailCall(SimWin::Api::AppendMenuW, 0);
    EXPECT_EQ(MoveResult::NotMoved,
              FinPIMenuUtil::MoveItemByText(menu, FinPIUnits(u"Script A"), menu, nullptr));
    EXPECT_EQ("Script A(201), Script B(202)", Dump(menu));
}

// A move to a place inserts the new item first: a failed insertion loses nothing, and a new item
// taken back is the one at the place, never the old one, even when the place is before it in
// the same menu.
TEST_F(MenuMoveFailure, FailedCallsOfAMoveToAPlaceNeverLoseTheItem) {
    const struct {
        const char* name;
        SimWin::Api api;
        int failures;
        MoveResult moved;
        const char* menu;
    } cases[] = {
        {"the insertion fails: nothing changed", SimWin::Api::InsertMenuW, 1, MoveResult::NotMoved,
         "Script A(201), Script B(202), Script C(203)"},
        {"the old item is not deleted: the new one is taken back", SimWin::Api::DeleteMenu, 1,
         MoveResult::NotMoved, "Script A(201), Script B(202), Script C(203)"},
        {"neither is deleted: both stand, and the move says so", SimWin::Api::DeleteMenu, 2,
         MoveResult::OldItemKept, "C(203), Script A(201), Script B(202), Script C(203)"},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        const HMENU menu =
            BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B"), Leaf(203, u"Script C")});
        MenuAccess direct;
        SimWin::FailCall(c.api, 0, c.failures);
        EXPECT_EQ(c.moved, FinPIMenuUtil::MoveItemTo({menu, 2}, menu, 0, FinPIUnits(u"C"), direct))
            << c.name;
        EXPECT_EQ(c.menu, Dump(menu)) << c.name;
    }
}

} // namespace
