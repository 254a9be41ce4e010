// Reading the platform's menus for the checker's report: item texts of any length, the command
// items of a menu, and the way from the menu bar to a menu or an item.
#pragma once

#include "FinPIPlatform.h"

#include <map>
#include <string>
#include <vector>

namespace MenuText {

struct Command {
    UINT id;
    std::u16string text;
};

std::u16string Units(const unsigned short* text);
std::u16string ItemText(HMENU menu, int position);
bool IsSeparator(HMENU menu, int position);
// The text in double quotes, UTF-8, with the escapes of the host's menu file.
std::string Quoted(const std::u16string& text);

// The command items below `menu`, depth-first: the order in which a search meets them.
std::vector<Command> Commands(HMENU menu);

// The titles of the items that open the menus from `bar` down to `menu`; false when `menu` is
// not in the bar.
bool PathToMenu(HMENU bar, HMENU menu, std::vector<std::u16string>& titles);
// For each command item below `bar`, by its identifier, the titles of the menus that hold its
// first item; in one walk.
std::map<UINT, std::vector<std::u16string>> PathsToCommands(HMENU bar);
// "\"Plug-&ins\" > \"Kite Lua\"".
std::string QuotedPath(const std::vector<std::u16string>& titles);

} // namespace MenuText
