// The Lua plug-in's menu as a layout template that KiteLuaMenu wrote describes it, placed in a
// Finale-like menu bar: five menus, then "Plug-&ins" holding the Lua plug-in's menu, named by
// the template's MENUNAME line. Its items are the template's item lines (a tab, then the line
// that names the script; a tab alone is a separator) between ">" and "<", each with the text
// that its line gives the script it moves, and then the template's last line, the plug-in's own
// command. Command identifiers are given in order, from 1.
#pragma once

#include "MenuFile.h"

#include <istream>
#include <string>
#include <vector>

// The bar as the lines of a menu file. False with what is wrong in `error` when the text is not
// such a template; `line` is then the number of the line at fault, 0 for the whole text.
bool ReadScriptsTemplate(std::istream& stream, std::vector<MenuFileLine>& items, int& line,
                         std::string& error);
