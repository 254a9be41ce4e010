// The scripts list as the plug-in writes it at every start, checked on Windows (Wine) and on the
// simulation alike: the template that the first-run check would write from the Lua menu as it
// stands, at the sizes users have, written again when that text changes; in the folder that
// LOCALAPPDATA names, in every form it may take, and nowhere when it names no full path; and,
// where it cannot be written, left as it was, without a temporary file beside it.
#include "KiteLuaMenu.h"
#include "MenuFixture.h"
#include "ScriptsListText.h"
#include "StringIds.h"
#include "TestPlatform.h"
#include "UsersScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The folder given as LOCALAPPDATA, beside the test program, of this run's own.
const std::string kLocalName = TestPlatform::RunName("ScriptsListTests-local");

using namespace MenuFixture;

const char16_t kVariable[] = u"LOCALAPPDATA";
const char16_t kExtendedPrefix[] = u"\\\\?\\";

LPCWSTR Wide(const std::u16string& text) {
    return FinPIWide(text.c_str());
}

std::optional<std::u16string> LocalAppData() {
    const DWORD size = GetEnvironmentVariableW(FinPIWide(kVariable), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::u16string value(size, u'\0');
    value.resize(GetEnvironmentVariableW(FinPIWide(kVariable), FinPIWide(&value[0]), size));
    return value;
}

void SetLocalAppData(const std::optional<std::u16string>& value) {
    SetEnvironmentVariableW(FinPIWide(kVariable), value ? Wide(*value) : nullptr);
}

bool Exists(const std::u16string& path) {
    return GetFileAttributesW(Wide(kExtendedPrefix + path)) != INVALID_FILE_ATTRIBUTES;
}

// Finale's menus, and the Lua plug-in's menu `name` under Plug-ins: `scripts`, then its own
// command.
std::vector<Item> LuaBar(const std::u16string& name, const std::vector<std::u16string>& scripts) {
    std::vector<Item> lua;
    UINT id = 1000;
    for (const std::u16string& text : scripts)
        lua.push_back(Leaf(id++, text));
    lua.push_back(Leaf(999, name + u"..."));
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Plug-ins", {Leaf(998, u"Other plug-in..."), Popup(name, lua)}));
    return bar;
}

// The last script of the Lua menu gets `text`.
void ModifyLongestScript(HMENU lua, const std::u16string& text) {
    const int last = GetMenuItemCount(lua) - 2;
    const UINT id = GetMenuItemID(lua, last);
    DeleteMenu(lua, last, MF_BYPOSITION);
    const int own = GetMenuItemCount(lua) - 1;
    const UINT ownId = GetMenuItemID(lua, own);
    DeleteMenu(lua, own, MF_BYPOSITION);
    AppendMenuW(lua, MF_STRING, id, Wide(text));
    AppendMenuW(lua, MF_STRING, ownId, FinPIWide(u"Kite Lua..."));
}

class ScriptsList : public ::testing::Test {
protected:
    void SetUp() override {
        TestPlatform::UseTestModule();
        saved_ = LocalAppData();
        ASSERT_TRUE(CreateDirectoryW(Wide(root_), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        SetLocalAppData(root_);
    }
    void TearDown() override {
        TestPlatform::SetLanguage(LANG_ENGLISH);
        SetLocalAppData(saved_);
        EXPECT_TRUE(RemoveWhatTheListLeft()) << "a file was left beside the list";
        EXPECT_TRUE(RemoveDirectoryW(Wide(root_))) << "something was left in LOCALAPPDATA";
    }

    // The list and its folder, or a file in the folder's place; false when the folder holds
    // anything else, such as a temporary file.
    bool RemoveWhatTheListLeft() const {
        SetFileAttributesW(Wide(List()), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(Wide(List()));
        DeleteFileW(Wide(Folder()));
        return RemoveDirectoryW(Wide(Folder())) || GetLastError() != ERROR_DIR_NOT_EMPTY;
    }

    std::u16string Folder() const { return root_ + u"\\KiteLuaMenu"; }
    std::u16string List() const { return Folder() + u"\\KiteLuaMenuScripts.txt"; }
    std::string ListBytes() const { return TestPlatform::ReadFileBytes(List()); }
    // The list without its own comment lines, which a template has not.
    std::string ListAsTemplate() const { return ::ListAsTemplate(ListBytes()); }

    // What the first-run check writes from the menu as it stands.
    static std::string Template() {
        const std::u16string path = TestPlatform::ScratchPath("KiteLuaMenuTemplate.txt");
        EXPECT_EQ(KiteLuaMenu::CreateLayoutTemplate(FinPIUnits(path.c_str()),
                                                    FinPIVarStringUtf16(IDS_MENU_NAME)),
                  1);
        return TestPlatform::ReadFileBytes(path);
    }

    // The folder of this test program's current folder that the tests give as LOCALAPPDATA, of
    // this run's own.
    const std::u16string root_ = TestPlatform::FullPath(kLocalName);

private:
    std::optional<std::u16string> saved_;
};

TEST_F(ScriptsList, IsTheTemplateThatTheFirstRunWouldWrite) {
    const struct {
        const char* what;
        LANGID language;
        std::u16string lua;
        std::vector<std::u16string> scripts;
    } cases[] = {
        {"241 scripts as users name them", LANG_ENGLISH, u"Kite Lua", UsersScripts()},
        {"the Tern Lua plug-in's menu",
         LANG_ENGLISH,
         u"Tern Lua",
         {u"Tern Flip Stems", u"Tern Beam Tool"}},
        {"a Spanish Windows", LANG_SPANISH, u"Kite Lua", {u"Transponer", u"Clave de fa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestPlatform::SetLanguage(c.language);
        MenuBarWindow window(LuaBar(c.lua, c.scripts));

        KiteLuaMenu::UpdateScriptsList();

        const std::string list = ListBytes();
        EXPECT_GT(list.size(), 100 + 10 * c.scripts.size());
        EXPECT_EQ(ListAsTemplate(), Template());
        EXPECT_EQ(list.size() - ListAsTemplate().size() > 60, true) << "the list's own lines";
        EXPECT_TRUE(RemoveWhatTheListLeft());
    }
}

TEST_F(ScriptsList, FollowsTheScriptsAndAnyChangeToItsFile) {
    MenuBarWindow window(LuaBar(u"Kite Lua", UsersScripts()));
    const HMENU lua = window.Submenu({5, 1});
    KiteLuaMenu::UpdateScriptsList();
    const std::string first = ListBytes();
    ASSERT_EQ(ListAsTemplate(), Template());

    AppendMenuW(lua, MF_STRING, 5000, FinPIWide(u"Articulation: Staccato"));
    KiteLuaMenu::UpdateScriptsList();
    EXPECT_EQ(ListAsTemplate(), Template()) << "a script added";
    EXPECT_NE(ListBytes(), first);
    DeleteMenu(lua, 0, MF_BYPOSITION);
    KiteLuaMenu::UpdateScriptsList();
    EXPECT_EQ(ListAsTemplate(), Template()) << "a script removed";
    TestPlatform::SetLanguage(LANG_SPANISH);
    KiteLuaMenu::UpdateScriptsList();
    EXPECT_EQ(ListAsTemplate(), Template()) << "Windows' language changed";
    TestPlatform::SetLanguage(LANG_ENGLISH);
    KiteLuaMenu::UpdateScriptsList();
    const std::u16string longText(1500, u'x');
    ModifyLongestScript(lua, longText + u"a");
    KiteLuaMenu::UpdateScriptsList();
    const std::string withLongText = ListBytes();
    ModifyLongestScript(lua, longText + u"b");
    KiteLuaMenu::UpdateScriptsList();
    EXPECT_EQ(ListAsTemplate(), Template()) << "a script's text changed past what a search reads";
    EXPECT_NE(ListBytes(), withLongText);

    const std::string current = ListBytes();
    std::string withLineFeeds = current;
    withLineFeeds.erase(std::remove(withLineFeeds.begin(), withLineFeeds.end(), '\r'),
                        withLineFeeds.end());
    const struct {
        const char* what;
        std::string bytes;
    } edits[] = {
        {"edited by hand", "// my notes\r\n"},
        {"empty", ""},
        {"with a line more at its end", current + "Extra\r\n"},
        {"without its last line end", current.substr(0, current.size() - 2)},
        {"saved again with LF line ends", withLineFeeds},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        TestPlatform::WriteFileBytes(List(), edit.bytes);
        KiteLuaMenu::UpdateScriptsList();
        EXPECT_EQ(ListBytes(), current);
    }

    MenuBarWindow withoutLua(FillerMenus());
    KiteLuaMenu::UpdateScriptsList();
    EXPECT_EQ(ListBytes(), current) << "without a Lua menu the list keeps the scripts it had";
}

std::u16string Slashed(std::u16string path) {
    std::replace(path.begin(), path.end(), u'\\', u'/');
    return path;
}

// The forms that name the test's folder, LOCALAPPDATA's, from this program's current folder:
// only a full path is taken, since any other form would be read from Finale's current folder or
// drive.
TEST_F(ScriptsList, IsWrittenWhereAFullPathSaysAndNowhereForAnyOtherForm) {
    const std::u16string name(kLocalName.begin(), kLocalName.end());
    const std::u16string drive = root_.substr(0, 2);
    ASSERT_EQ(drive[1], u':');
    const struct {
        const char* what;
        std::optional<std::u16string> value;
        bool written;
    } cases[] = {
        {"a full path", root_, true},
        {"a full path with a backslash at its end", root_ + u"\\", true},
        {"a full path with slashes", Slashed(root_), true},
        {"a name in the current folder", name, false},
        {"a name in the current folder of a drive", drive + name, false},
        {"a path from the root of the current drive", root_.substr(2), false},
        {"nothing but backslashes", u"\\\\\\", false},
        {"an empty value", std::u16string(), false},
        {"not set", std::nullopt, false},
    };
    MenuBarWindow window(LuaBar(u"Kite Lua", UsersScripts()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocalAppData(c.value);

        KiteLuaMenu::UpdateScriptsList();

        EXPECT_EQ(Exists(List()), c.written);
        EXPECT_EQ(*KiteLuaMenu::ScriptsListPath().GetText() != 0, c.written);
        if (c.written) {
            EXPECT_EQ(ListAsTemplate(), Template());
        }
        EXPECT_TRUE(RemoveWhatTheListLeft());
    }
}

// A profile folder deeper than MAX_PATH, as a redirected or synchronised one can be: the list's
// folder and file are made by the extended-length form of the path.
TEST_F(ScriptsList, AFolderPastMaxPathGetsItsListToo) {
    std::vector<std::u16string> folders{root_};
    for (const char16_t letter : {u'a', u'b'})
        folders.push_back(folders.back() + u"\\" + std::u16string(200, letter));
    for (size_t index = 1; index < folders.size(); ++index)
        ASSERT_TRUE(CreateDirectoryW(Wide(kExtendedPrefix + folders[index]), nullptr));
    const std::u16string deep = folders.back();
    const std::u16string list = deep + u"\\KiteLuaMenu\\KiteLuaMenuScripts.txt";
    ASSERT_GT(list.size(), size_t(MAX_PATH));
    SetLocalAppData(deep);
    MenuBarWindow window(LuaBar(u"Kite Lua", UsersScripts()));

    KiteLuaMenu::UpdateScriptsList();

    EXPECT_EQ(::ListAsTemplate(TestPlatform::ReadFileBytes(kExtendedPrefix + list)), Template());
    EXPECT_TRUE(DeleteFileW(Wide(kExtendedPrefix + list)));
    EXPECT_TRUE(RemoveDirectoryW(Wide(kExtendedPrefix + deep + u"\\KiteLuaMenu")));
    for (size_t index = folders.size() - 1; index > 0; --index)
        EXPECT_TRUE(RemoveDirectoryW(Wide(kExtendedPrefix + folders[index])));
}

enum class Obstacle { MissingFolder, FileInTheFoldersPlace, ReadOnlyList, HeldList };

// Wherever the list cannot be written, what was there stays byte for byte, nothing is made in
// its place and no temporary file is left (the folders are removed at the end, which fails for
// one that holds anything).
TEST_F(ScriptsList, WhatCannotBeWrittenStaysAsItWas) {
    const std::string earlier = "// the list of an earlier start\r\n";
    const struct {
        const char* what;
        Obstacle obstacle;
    } cases[] = {
        {"LOCALAPPDATA names a folder that is not there", Obstacle::MissingFolder},
        {"a file has the name of the list's folder", Obstacle::FileInTheFoldersPlace},
        {"the list is read-only", Obstacle::ReadOnlyList},
        {"another program holds the list open", Obstacle::HeldList},
    };
    MenuBarWindow window(LuaBar(u"Kite Lua", UsersScripts()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string missing = root_ + u"\\missing";
        std::u16string kept = List();
        HANDLE held = INVALID_HANDLE_VALUE;
        switch (c.obstacle) {
        case Obstacle::MissingFolder:
            SetLocalAppData(missing);
            break;
        case Obstacle::FileInTheFoldersPlace:
            kept = Folder();
            TestPlatform::WriteFileBytes(kept, earlier);
            break;
        case Obstacle::ReadOnlyList:
        case Obstacle::HeldList:
            ASSERT_TRUE(CreateDirectoryW(Wide(Folder()), nullptr));
            TestPlatform::WriteFileBytes(kept, earlier);
            if (c.obstacle == Obstacle::ReadOnlyList)
                ASSERT_TRUE(SetFileAttributesW(Wide(kept), FILE_ATTRIBUTE_READONLY));
            else
                held = CreateFileW(Wide(kept), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            break;
        }

        KiteLuaMenu::UpdateScriptsList();

        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        SetLocalAppData(root_);
        if (c.obstacle == Obstacle::MissingFolder) {
            EXPECT_FALSE(Exists(missing));
        } else {
            EXPECT_EQ(TestPlatform::ReadFileBytes(kept), earlier);
        }
        EXPECT_TRUE(RemoveWhatTheListLeft());
    }
}

} // namespace
