// Updating a layout saved in the ANSI code page on a Windows whose ANSI code page is UTF-8 (the
// "Beta: Use Unicode UTF-8" setting), where converting to the ANSI code page without best fit
// fails: the ASCII lines an update adds are the same in every code page; any other is refused.
#include "LayoutUpdate.h"
#include "SimControl.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

namespace {

class LayoutUpdateSim : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        TestPlatform::UseTestModule();
        SimWin::SetAnsiCodePage(CP_UTF8);
    }
    void TearDown() override { SimWin::Reset(); }
};

TEST_F(LayoutUpdateSim, WithUtf8AsTheAnsiCodePageOnlyAsciiLinesAreAdded) {
    const std::string ansi = ">Hello\n\tDin\xE1micas: alinear\n<\n";
    const LayoutUpdate ascii =
        UpdateLayout(ansi, {{u"Din\u00E1micas: alinear", 2}, {u"Hello World", 0}});
    EXPECT_FALSE(ascii.refused) << ascii.message;
    EXPECT_EQ(">Hello\n\tDin\xE1micas: alinear\n\tHello World\n<\n", ascii.bytes);

    const LayoutUpdate accented =
        UpdateLayout(ansi, {{u"Din\u00E1micas: alinear", 2}, {u"Crescendo \u00E0 niente", 0}});
    EXPECT_TRUE(accented.refused);
    EXPECT_EQ("", accented.bytes);
    EXPECT_NE(std::string::npos, accented.message.find("save it as UTF-8")) << accented.message;
}

} // namespace
