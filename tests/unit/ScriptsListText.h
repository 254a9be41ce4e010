// The scripts list as the template it holds: the list without its own comment lines, the
// layout that the start read or looked for and the menu the list was made from, which a
// template has not. Header-only, for the tests of the list and of the start's failures.
#pragma once

#include "KiteLuaMenu.h"

#include <algorithm>
#include <string>

inline std::string ListAsTemplate(const std::string& list) {
    const auto startsWith = [](const std::string& line, const std::string& start) {
        return line.compare(0, start.size(), start) == 0;
    };
    std::string kept;
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find('\n', start), list.size() - 1) + 1;
        const std::string line = list.substr(start, end - start);
        if (!startsWith(line, KiteLuaMenu::kListLayoutRead) &&
            !startsWith(line, KiteLuaMenu::kListLayoutLookedFor) &&
            !startsWith(line, "// Made from the menu "))
            kept += line;
        start = end;
    }
    return kept;
}
