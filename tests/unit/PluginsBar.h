// Finale's menu bar as the interpreter's tests build it around a Kite Lua menu of their own: five
// menus that searches never look at, then "&Plug-ins" with another plug-in's command, the Kite
// Lua menu and the Tern Lua plug-in's menu, then "&Help"; and its searched part as
// MenuBarWindow::DumpSearched writes it. Header-only.
#pragma once

#include "MenuFixture.h"

#include <string>
#include <utility>
#include <vector>

inline std::vector<MenuFixture::Item> PluginsBar(std::vector<MenuFixture::Item> kiteLua) {
    using namespace MenuFixture;
    std::vector<Item> bar = FillerMenus();
    bar.push_back(
        Popup(u"&Plug-ins",
              {Leaf(500, u"Other plug-in..."), Popup(u"Kite Lua", std::move(kiteLua)),
               Popup(u"Tern Lua", {Leaf(201, u"Tern Script"), Leaf(200, u"Tern Lua...")})}));
    bar.push_back(Popup(u"&Help", {Leaf(600, u"About")}));
    return bar;
}

const std::string kTern = "Tern Lua{Tern Script(201), Tern Lua...(200)}";
const std::string kHelp = "&Help{About(600)}";

// The searched part of the bar with the Kite Lua menu's items as `kiteLua`, and `added` after
// "&Help".
inline std::string BarWithKiteLua(const std::string& kiteLua, const std::string& added = "") {
    return "&Plug-ins{Other plug-in...(500), Kite Lua{" + kiteLua + "}, " + kTern + "}, " + kHelp +
           added;
}
