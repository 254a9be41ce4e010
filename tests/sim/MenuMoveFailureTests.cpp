// Moving a script item when the platform's menu calls fail: the item is never lost.
#include "FinPIMenuUtil.h"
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

TEST_F(MenuMoveFailure, FailedCallsNeverLoseTheItem) {
    const struct {
        const char* name;
        SimWin::Api api;
        bool moved;
        const char* source;
        const char* destination;
    } cases[] = {
        {"append fails: nothing deleted", SimWin::Api::AppendMenuW, false,
         "Script A(201), Script B(202)", "Existing(300)"},
        {"item query fails: nothing changed", SimWin::Api::GetMenuItemInfoW, false,
         "Script A(201), Script B(202)", "Existing(300)"},
        {"delete fails unnoticed: the item is in both menus", SimWin::Api::DeleteMenu, true,
         "Script A(201), Script B(202)", "Existing(300), A(201)"},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        const HMENU source = BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B")});
        const HMENU destination = BuildPopup({Leaf(300, u"Existing")});
        SimWin::FailCall(c.api, 0);
        EXPECT_EQ(c.moved, FinPIMenuUtil::MoveItemByText(destination, FinPIUnits(u"Script A"),
                                                         source, FinPIUnits(u"A")))
            << c.name;
        EXPECT_EQ(c.source, Dump(source)) << c.name;
        EXPECT_EQ(c.destination, Dump(destination)) << c.name;
    }
}

TEST_F(MenuMoveFailure, FailedAppendWithinTheSameMenuKeepsTheItemInPlace) {
    const HMENU menu = BuildPopup({Leaf(201, u"Script A"), Leaf(202, u"Script B")});
    SimWin::FailCall(SimWin::Api::AppendMenuW, 0);
    EXPECT_FALSE(FinPIMenuUtil::MoveItemByText(menu, FinPIUnits(u"Script A"), menu, nullptr));
    EXPECT_EQ("Script A(201), Script B(202)", Dump(menu));
}

} // namespace
