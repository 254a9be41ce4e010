// How scripts write a key: the forms a submenu's title can take, best first. A plural comes
// first where one is written ("Staves" before "Staff"), then the form written most; forms that
// differ only in case count together and are written as most of them are, though not in
// capitals throughout ("STAFF"), and with a capital first.
#pragma once

#include "ScriptIndex.h"

#include <string>
#include <vector>

// The forms in `scripts` (those that do not hold the key are passed over), each capitalised;
// empty when no script holds it.
std::vector<std::u16string> WrittenTitles(const ScriptIndex& index, KeyId key,
                                          const std::vector<size_t>& scripts);
