// The item text that a search text that matched nothing most likely meant: a typo in it, or a
// leading part of the item's text left out. Texts are compared without their "&".
#pragma once

#include <string>
#include <vector>

// The least number of single-unit insertions, deletions and substitutions that turn `search`
// into a leading part of `text`, or into any other part of it at the cost of one edit more.
size_t NamingDistance(const std::u16string& search, const std::u16string& text);

// The index in `texts` of the closest one, or -1 when none is close enough to be meant: at most
// one edit per four units of the search text, and at least one. Ties go to the earlier text.
int ClosestText(const std::u16string& search, const std::vector<std::u16string>& texts);
