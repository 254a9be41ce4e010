// Where the plug-in looks for its layout file: beside its own module file, as an ANSI path.
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LayoutFilePath, LiesBesideTheModule) {
    const struct {
        const char* what;
        std::u16string moduleFile;
        std::string expected;
    } cases[] = {
        {"plug-in folder", u"C:\\Program Files\\Finale\\Plug-ins\\KiteLuaMenuWin.fxt",
         "C:\\Program Files\\Finale\\Plug-ins\\KiteLuaMenuLayout.txt"},
        {"root of a drive", u"D:\\KiteLuaMenuWin.fxt", "D:\\KiteLuaMenuLayout.txt"},
        {"Western letters in ANSI", u"C:\\M\u00fasica\\KiteLuaMenuWin.fxt",
         "C:\\M\xFAsica\\KiteLuaMenuLayout.txt"},
        {"letters outside ANSI become ? without a look-alike",
         u"C:\\\u0141\u00f3d\u017a \u4e2d\\KiteLuaMenuWin.fxt",
         "C:\\?\xF3"
         "d? ?\\KiteLuaMenuLayout.txt"},
        {"a name without a backslash is kept whole", u"KiteLuaMenuWin.fxt",
         "KiteLuaMenuWin.fxt\\KiteLuaMenuLayout.txt"},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        HostState::moduleHandle = SimWin::RegisterModule(c.moduleFile);
        EXPECT_EQ(c.expected, KiteLuaMenu::LayoutFilePath().GetText()) << c.what;
    }
    SimWin::Reset();
}

} // namespace
