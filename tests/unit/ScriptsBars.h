// The menu bar of a Finale whose Lua menu holds a collection of scripts, given to the checker's
// update as it gives it: a fresh window with that bar for each run of a layout. Header-only, for
// the tests of the update on both builds.
#pragma once

#include "MenuFixture.h"
#include "UpdateCommand.h"

#include <string>
#include <vector>

// The scripts take the identifiers from 1000 on; a separator and the plug-in's own command
// (100) end the menu.
inline std::vector<MenuFixture::Item> BarWithScripts(const std::vector<std::u16string>& scripts) {
    using namespace MenuFixture;
    std::vector<Item> lua;
    for (size_t index = 0; index < scripts.size(); ++index)
        lua.push_back(Leaf(1000 + UINT(index), scripts[index]));
    lua.push_back(Separator());
    lua.push_back(Leaf(100, u"Kite Lua..."));
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Plug-&ins", {Leaf(98, u"Other plug-in..."), Popup(u"Kite Lua", lua)}));
    return bar;
}

inline ScriptsBar FreshBars(const std::vector<std::u16string>& scripts) {
    const std::vector<MenuFixture::Item> items = BarWithScripts(scripts);
    return ScriptsBar{[items]() {
                          const HWND window = TestPlatform::CreateTestWindow();
                          const HMENU bar = CreateMenu();
                          MenuFixture::AppendItems(bar, items);
                          SetMenu(window, bar);
                          return window;
                      },
                      [](HWND window) {
                          const HMENU bar = GetMenu(window);
                          SetMenu(window, nullptr);
                          DestroyMenu(bar);
                          TestPlatform::DestroyTestWindow(window);
                      }};
}
