// KiteLuaMenuCheck --show: a window of its own whose menu bar is the one a check rearranged,
// so that its menus can be opened and seen as Windows draws them. Closing the window ends the
// checker's message loop (CheckerPlatform::RunTicks).
#pragma once

#include "FinPIPlatform.h"

#include <string>

namespace PreviewWindow {

// False where there is no screen to show a window on: the simulation.
bool Available();
// Opens the window the first time; gives it `bar` in place of the bar it had, which is
// destroyed. False if the window cannot be made or take the bar.
bool Show(HMENU bar, const std::string& title);
// The window's menu bar as read back from the window: two spaces of indentation per level,
// "---" for a separator, " >" after the title of a submenu.
std::string MenuBarText();
void Close();

} // namespace PreviewWindow
