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

TEST(ModuleFolder, APathLongerThanTheBufferIsCutAtItsLastBackslashThatFits) {
    SimWin::Reset();
    const std::u16string deepFolder = u"C:\\" + std::u16string(1000, u'd') + u"\\sub";
    HostState::moduleHandle =
        SimWin::RegisterModule(deepFolder + u"\\" + std::u16string(100, u'f') + u".fxt");
    EXPECT_EQ(Folder(), deepFolder);
}

} // namespace
