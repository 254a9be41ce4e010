// Where the plug-in looks for its layout file: in the user's folder of KiteLuaMenu when a file
// is there, else beside its own module file, by the module's UTF-16 path, whatever the ANSI code
// page can hold.
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "SimControl.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Registers a module under each path of the table and compares the complete UTF-16 path that
// LayoutFilePath returns. The function takes no argument, so HostState::moduleHandle has to be set
// before it is called.
TEST(LayoutFilePath, LiesBesideTheModule) {
    const struct {
        const char* what;
        std::u16string moduleFile;
        // The module's folder up to its last backslash, then the layout file's name. The folder of
        // the longest case has 3 + 600 + 1 + 499 + 1 = 1,104 units, and not one may be cut.
        std::u16string expected;
    } cases[] = {
        {"plug-in folder", u"C:\\Program Files\\Finale\\Plug-ins\\KiteLuaMenuWin.fxt",
         u"C:\\Program Files\\Finale\\Plug-ins\\KiteLuaMenuLayout.txt"},
        {"root of a drive", u"D:\\KiteLuaMenuWin.fxt", u"D:\\KiteLuaMenuLayout.txt"},
        {"letters outside the ANSI code page are kept",
         u"C:\\\u0141\u00f3d\u017a \u97f3\u697d\\KiteLuaMenuWin.fxt",
         u"C:\\\u0141\u00f3d\u017a \u97f3\u697d\\KiteLuaMenuLayout.txt"},
        {"a name without a backslash is kept whole", u"KiteLuaMenuWin.fxt",
         u"KiteLuaMenuWin.fxt\\KiteLuaMenuLayout.txt"},
        {"a folder of 1,104 units, longer than any buffer of a path",
         u"C:\\" + std::u16string(600, u'a') + u"\\" + std::u16string(499, u'b') +
             u"\\KiteLuaMenuWin.fxt",
         u"C:\\" + std::u16string(600, u'a') + u"\\" + std::u16string(499, u'b') +
             u"\\KiteLuaMenuLayout.txt"},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        HostState::moduleHandle = SimWin::RegisterModule(c.moduleFile);
        const FinPIVarStringUtf16 path = KiteLuaMenu::LayoutFilePath();
        // The case's description goes with a mismatch, since the loop carries on after one.
        EXPECT_EQ(c.expected, std::u16string(FinPIChars(path.GetText()))) << c.what;
    }
    SimWin::Reset();
}

std::u16string Windows(const std::filesystem::path& path) {
    const std::string windows = SimWin::WindowsPath(path.string());
    return std::u16string(windows.begin(), windows.end());
}

// The first layout that exists is read; LOCALAPPDATA counts only when it is a full path, as for
// the scripts list, and a folder of the layout's name is no layout.
TEST(LayoutFilePath, IsTheUsersWhenThereIsOneThereElseTheModules) {
    const std::filesystem::path root =
        std::filesystem::absolute(TestPlatform::RunName("LayoutFilePathTests"));
    const std::filesystem::path local = root / "local";
    const std::filesystem::path users = local / "KiteLuaMenu" / "KiteLuaMenuLayout.txt";
    const std::u16string moduleLayout = Windows(root / "plugin" / "KiteLuaMenuLayout.txt");
    const std::u16string usersLayout = Windows(users);
    enum class Users { Missing, File, Folder };
    const struct {
        const char* what;
        Users users;
        std::u16string localAppData;
        std::u16string expected;
    } cases[] = {
        {"a layout in the user's folder", Users::File, Windows(local), usersLayout},
        {"none there", Users::Missing, Windows(local), moduleLayout},
        {"a folder of that name", Users::Folder, Windows(local), moduleLayout},
        {"LOCALAPPDATA with a doubled backslash", Users::File, Windows(root) + u"\\\\local",
         Windows(root) + u"\\\\local\\KiteLuaMenu\\KiteLuaMenuLayout.txt"},
        {"LOCALAPPDATA that is no full path", Users::File, u"local", moduleLayout},
        {"no LOCALAPPDATA", Users::File, u"", moduleLayout},
    };
    for (const auto& c : cases) {
        SimWin::Reset();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(local / "KiteLuaMenu");
        if (c.users == Users::File)
            std::ofstream(users) << "Kite Lua...\n";
        if (c.users == Users::Folder)
            std::filesystem::create_directory(users);
        HostState::moduleHandle =
            SimWin::RegisterModule(Windows(root / "plugin" / "KiteLuaMenuWin.fxt"));
        if (!c.localAppData.empty())
            SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), FinPIWide(c.localAppData.c_str()));
        EXPECT_EQ(std::u16string(FinPIChars(KiteLuaMenu::LayoutFilePath().GetText())), c.expected)
            << c.what;
    }
    SimWin::Reset();
    std::filesystem::remove_all(root);
}

} // namespace
