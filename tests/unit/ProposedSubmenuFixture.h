// A proposed submenu written out by hand, for the tests of what is done to a proposal's tree
// once it is made. Header-only.
#pragma once

#include "LayoutProposal.h"

#include <string>
#include <utility>
#include <vector>

inline ProposedSubmenu Menu(const std::u16string& title, std::vector<std::u16string> scripts,
                            std::vector<ProposedSubmenu> submenus = {}) {
    ProposedSubmenu menu;
    menu.title = title;
    menu.scripts = std::move(scripts);
    menu.submenus = std::move(submenus);
    return menu;
}
