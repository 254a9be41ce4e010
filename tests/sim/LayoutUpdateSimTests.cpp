// Updating a layout saved in the ANSI code page on a Windows whose ANSI code page is UTF-8 (the
// "Beta: Use Unicode UTF-8" setting), where converting to the ANSI code page without best fit
// fails: the ASCII lines an update adds are the same in every code page; any other is refused.
#include "KiteLuaMenu.h"
#include "LayoutRecord.h"
#include "LayoutText.h"
#include "LayoutUpdate.h"
#include "MenuFixture.h"
#include "SimControl.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace MenuFixture;

class LayoutUpdateSim : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        TestPlatform::UseTestModule();
        SimWin::SetAnsiCodePage(CP_UTF8);
    }
    void TearDown() override { SimWin::Reset(); }
};

// The update of `layout` for a Lua menu of "Hello World" and `script`.
LayoutUpdate Updated(const std::string& layout, const std::u16string& script) {
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Kite Lua",
                        {Leaf(101, u"Hello World"), Leaf(102, script), Leaf(100, u"Kite Lua...")}));
    MenuBarWindow window(bar);
    LayoutRecord record;
    std::istringstream lines(DecodeLayoutText(layout).lines);
    KiteLuaMenu::ProcessLayout(lines, window.Submenu({5}), nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")), &record);
    return UpdateLayout(layout, record,
                        {{101, u"Hello World"}, {102, script}, {100, u"Kite Lua..."}});
}

TEST_F(LayoutUpdateSim, WithUtf8AsTheAnsiCodePageOnlyAsciiLinesAreAdded) {
    const std::string ansi = ">Hello\n\tHello World\n<\n// Din\xE1micas\n";
    const LayoutUpdate ascii = Updated(ansi, u"Hello Again");
    EXPECT_FALSE(ascii.refused) << ascii.message;
    EXPECT_EQ(">Hello\n\tHello World\n\tHello Again\n<\n// Din\xE1micas\n", ascii.bytes);

    const LayoutUpdate accented = Updated(ansi, u"Hello \u00E0 niente");
    EXPECT_TRUE(accented.refused);
    EXPECT_EQ("", accented.bytes);
    EXPECT_NE(std::string::npos, accented.message.find("save it as UTF-8")) << accented.message;
}

} // namespace
