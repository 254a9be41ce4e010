// Normalising a layout line, the first step of reading one: at the bottom of layout/, since the
// reader, the kinds of line and the interpreter all normalise lines, and declared apart from the
// other operations of KiteLuaMenu (KiteLuaMenu.h), which use them.
#pragma once

#include <string>

namespace KiteLuaMenu {

// Removes the comment, from the first "//" to the end, and the six C whitespace bytes around
// the rest. Every other byte, 0x80 and up and NUL included, is content.
void TrimLayoutLine(std::string& line);

} // namespace KiteLuaMenu
