// A real menu bar from the items of a menu file, and the bar printed back in the file's
// canonical form. Only platform menu calls, so both builds share it.
#pragma once

#include "MenuFile.h"

#include "FinPIPlatform.h"

#include <string>
#include <vector>

// A new menu bar holding `items`; null if the platform refused a menu or an item, with the
// number of the line whose item could not be made in `failedLine`.
HMENU BuildMenuBar(const std::vector<MenuFileLine>& items, int& failedLine);

// Two spaces per depth, LF line ends, flags only as the platform reports them set.
std::string PrintMenuBar(HMENU bar);
