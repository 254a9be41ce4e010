// The window a check runs on: it carries the menu bar that the check rearranges, as Finale's
// main window carries Finale's.
#pragma once

#include "FinPIPlatform.h"

#include <functional>

// Gives `bar` to a window that `createWindow` makes, and returns the window. When no window can
// be made, or the window does not take the bar, what was made is destroyed, the bar and every
// menu below it included, and the result is null: a check that fails there leaves no menu
// behind, however often a watch checks again.
HWND WindowWithMenuBar(HMENU bar, const std::function<HWND()>& createWindow,
                       const std::function<void(HWND)>& destroyWindow);
