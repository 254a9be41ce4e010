// The scripts list's calls, counted on the simulation: a start with nothing changed reads the
// list once and writes nothing, not even its folder, however many scripts the list holds; one
// with a change writes it through a new temporary file. Neither shows anything.
#include "FirstRunFixture.h"

#include "KiteLuaMenu.h"
#include "UsersScripts.h"

#include <gtest/gtest.h>

namespace {

using FirstRunFixture::FolderEntries;
using FirstRunFixture::ReadBytes;
using FirstRunFixture::Utf16;
using MenuFixture::Item;
using MenuFixture::Leaf;
using SimWin::Api;

class ScriptsListCalls : public FirstRunFixture::FirstRunTest {
protected:
    void SetUp() override {
        FirstRunTest::SetUp();
        const std::u16string local = Utf16(WindowsFolder());
        SetEnvironmentVariableW(FinPIWide(u"LOCALAPPDATA"), FinPIWide(local.c_str()));
    }

    // The calls of each kind that the list makes from here on.
    struct Calls {
        int opens;
        int writes;
        int folders;
    };
    static Calls Counted() {
        return {SimWin::CallCount(Api::FileOpen), SimWin::CallCount(Api::FileWrite),
                SimWin::CallCount(Api::CreateDirectoryW)};
    }
    static Calls Update() {
        const Calls before = Counted();
        KiteLuaMenu::UpdateScriptsList();
        const Calls after = Counted();
        return {after.opens - before.opens, after.writes - before.writes,
                after.folders - before.folders};
    }
};

TEST_F(ScriptsListCalls, AStartWithNothingChangedOnlyReadsTheList) {
    std::vector<Item> lua;
    UINT id = 1000;
    for (const std::u16string& text : UsersScripts())
        lua.push_back(Leaf(id++, text));
    lua.push_back(Leaf(999, u"Kite Lua..."));
    MenuFixture::MenuBarWindow window(FirstRunFixture::BarWithLuaMenu(u"Kite Lua", lua));

    const Calls first = Update();
    EXPECT_EQ(first.opens, 2) << "the list looked for, and its temporary file";
    EXPECT_GT(first.writes, 0);
    EXPECT_EQ(first.folders, 1);
    const std::string list = ReadBytes(Folder() / "KiteLuaMenu" / "KiteLuaMenuScripts.txt");
    ASSERT_GT(list.size(), 8000u);

    const Calls unchanged = Update();
    EXPECT_EQ(unchanged.opens, 1);
    EXPECT_EQ(unchanged.writes, 0);
    EXPECT_EQ(unchanged.folders, 0);

    AppendMenuW(window.Submenu({5, 1}), MF_STRING, 5000, FinPIWide(u"Articulation: Staccato"));
    const Calls added = Update();
    EXPECT_EQ(added.opens, 2);
    EXPECT_GT(added.writes, 0);
    EXPECT_EQ(added.folders, 1) << "a folder that is there already is no failure";
    EXPECT_NE(ReadBytes(Folder() / "KiteLuaMenu" / "KiteLuaMenuScripts.txt"), list);
    EXPECT_EQ(FolderEntries(Folder() / "KiteLuaMenu"),
              std::set<std::string>{"KiteLuaMenuScripts.txt"});
    EXPECT_TRUE(messages_.empty());
}

} // namespace
