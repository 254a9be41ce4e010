// The module's folder for any place the module can be loaded from.
#include "FinPIUtil.h"
#include "HostState.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Folder() {
    unsigned short buffer[FinPIUtil::kPathUnits];
    return std::u16string(FinPIChars(FinPIUtil::ModuleFolder(buffer)));
}

TEST(ModuleFolder, IsTheModulePathWithoutItsLastComponent) {
    const struct {
        std::u16string moduleFile;
        std::u16string folder;
    } cases[] = {
        {u"C:\\Program Files\\Finale\\Plug-ins\\KiteLuaMenuWin.fxt",
         u"C:\\Program Files\\Finale\\Plug-ins"},
        {u"C:\\KiteLuaMenuWin.fxt", u"C:"},
        {u"\\\\server\\share\\KiteLuaMenuWin.fxt", u"\\\\server\\share"},
        {u"D:\\Men\u00FAs\\Plug-ins\\KiteLuaMenuWin.fxt", u"D:\\Men\u00FAs\\Plug-ins"},
        {u"KiteLuaMenuWin.fxt", u"KiteLuaMenuWin.fxt"},
    };
    for (const auto& testCase : cases) {
        SimWin::Reset();
        HostState::moduleHandle = SimWin::RegisterModule(testCase.moduleFile);
        EXPECT_EQ(Folder(), testCase.folder);
    }
}

TEST(ModuleFolder, AnUnknownModuleGivesTheEmptyFolder) {
    SimWin::Reset();
    HostState::moduleHandle = reinterpret_cast<HMODULE>(0x1234);
    EXPECT_EQ(Folder(), u"");
}

// A module path longer than the folder's buffer is read in full, so its folder is the module's
// own however long the path is: where the folder itself does not fit the buffer, the folder is
// left empty, as one that cannot be found, and never cut to a folder above it.
TEST(ModuleFolder, APathLongerThanTheBufferGivesTheModulesOwnFolderOrNone) {
    const std::u16string deepFolder = u"C:\\" + std::u16string(1000, u'd') + u"\\sub";
    const std::u16string folderOf1104 =
        u"C:\\Users\\" + std::u16string(600, u'a') + u"\\" + std::u16string(494, u'b');
    const struct {
        const char* what;
        std::u16string moduleFile;
        std::u16string folder;
    } cases[] = {
        {"the cut falls in the file name", deepFolder + u"\\" + std::u16string(100, u'f') + u".fxt",
         deepFolder},
        {"a folder of 1,023 units", u"C:\\" + std::u16string(1020, u'e') + u"\\KiteLuaMenuWin.fxt",
         u"C:\\" + std::u16string(1020, u'e')},
        {"a folder of 1,104 units, the cut in a folder name",
         folderOf1104 + u"\\KiteLuaMenuWin.fxt", u""},
        {"a path of 20,000 units", u"C:\\" + std::u16string(20000, u'g') + u"\\KiteLuaMenuWin.fxt",
         u""},
    };
    ASSERT_EQ(folderOf1104.size(), 1104u);
    for (const auto& c : cases) {
        SimWin::Reset();
        HostState::moduleHandle = SimWin::RegisterModule(c.moduleFile);
        EXPECT_EQ(Folder(), c.folder) << c.what;
        EXPECT_EQ(std::u16string(FinPIChars(FinPIUtil::ModuleFileName().GetText())), c.moduleFile)
            << c.what;
    }
}

} // namespace
