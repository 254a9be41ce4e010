// A layout line names the first item, in the order a search meets the menu's items, whose shown
// text begins with the line's. A proposal sorts scripts by text, so the line of "Transpose"
// would come before that of "Transpose Chromatic..."; where the menu lists the longer text
// first, the shorter line would take the longer script, and the longer line would then name
// nothing. So each line whose text begins a longer one that the menu lists before its own
// script comes after that longer one's line: it moves to just below it, into its submenu (the
// two share their beginning), leaving the order of the proposal as it was everywhere else.
// A submenu that this leaves empty goes.
#pragma once

#include "LayoutProposal.h"

#include <string>
#include <vector>

// `searchOrder`: the texts of the Lua menu's command items in the order a search meets them.
void PlaceLongerTextsFirst(ProposedTree& proposal, const std::vector<std::u16string>& searchOrder);
