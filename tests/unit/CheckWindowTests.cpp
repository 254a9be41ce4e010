// The checker's window and the menu bar it carries: whether or not the window can be made, a
// check leaves no menu behind, so that a watch that checks on every save does not use up the
// menus Windows allows a program.
#include "CheckWindow.h"
#include "MenuBar.h"
#include "MenuFile.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Finale's five menus and a Lua menu of 400 scripts in ten submenus, as a menu file gives them.
std::vector<MenuFileLine> FinaleMenuBar() {
    std::string text;
    for (const char* title : {"&File", "&Edit", "&View", "&Document", "&Tools"})
        text += "menu \"" + std::string(title) + "\"\n  item 100 \"Item\"\n";
    text += "menu \"Plug-ins\"\n  menu \"Kite Lua\"\n";
    for (int group = 0; group < 10; ++group) {
        text += "    menu \"Group " + std::to_string(group) + "\"\n";
        for (int script = 0; script < 40; ++script)
            text += "      item " + std::to_string(2000 + 40 * group + script) +
                    " \"Hairpin: Create Crescendo " + std::to_string(script) + "\"\n";
    }
    text += "    item 1999 \"Kite Lua...\"\n";
    std::vector<MenuFileLine> items;
    MenuFileError error;
    EXPECT_TRUE(ParseMenuFile(text, items, error)) << error.message;
    return items;
}

// The bar and every menu below it.
void CollectMenus(HMENU menu, std::vector<HMENU>& menus) {
    menus.push_back(menu);
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (const HMENU submenu = GetSubMenu(menu, position))
            CollectMenus(submenu, menus);
    }
}

// Checked again and again, as a watch does on every save, with no window to be had.
TEST(CheckWindow, ABarThatNoWindowTakesIsDestroyedWithEveryMenuBelowIt) {
    const std::vector<MenuFileLine> items = FinaleMenuBar();
    for (int check = 0; check < 20; ++check) {
        int failedLine = 0;
        const HMENU bar = BuildMenuBar(items, failedLine);
        ASSERT_NE(bar, nullptr);
        std::vector<HMENU> menus;
        CollectMenus(bar, menus);
        ASSERT_EQ(menus.size(), 18u);
        int windowsDestroyed = 0;
        EXPECT_EQ(WindowWithMenuBar(
                      bar, [] { return HWND(nullptr); },
                      [&windowsDestroyed](HWND) { ++windowsDestroyed; }),
                  nullptr);
        for (const HMENU menu : menus)
            EXPECT_FALSE(IsMenu(menu)) << "check " << check;
        EXPECT_EQ(windowsDestroyed, 0);
    }
}

TEST(CheckWindow, AWindowThatIsMadeCarriesTheBar) {
    int failedLine = 0;
    const HMENU bar = BuildMenuBar(FinaleMenuBar(), failedLine);
    ASSERT_NE(bar, nullptr);
    const HWND window =
        WindowWithMenuBar(bar, TestPlatform::CreateTestWindow, TestPlatform::DestroyTestWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetMenu(window), bar);
    TestPlatform::DestroyTestWindow(window);
}

} // namespace
