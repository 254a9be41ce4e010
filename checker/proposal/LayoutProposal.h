// A proposed layout for the Lua menu's scripts: submenus named after what their scripts share,
// a leading category ("Hairpin: Create Crescendo", "Meter - 4/4") or a word that many of them
// hold ("Move Expression Baseline Up"), plural and singular folded, the common verbs named only
// where no noun is shared. ProposalPlan.h says how the submenus are formed and bounded.
//
// The same scripts give the same proposal whatever their order; a script added moves few
// others, most often none.
#pragma once

#include <string>
#include <vector>

struct ProposedSubmenu {
    // As a layout's ">" line writes it: "&" before its access key, which no other submenu of
    // its menu has where the letters allow, and a literal "&" as "&&". No title holds "//",
    // begins or ends with white space or holds a control character.
    std::u16string title;
    // By title; a submenu's submenus come before its scripts.
    std::vector<ProposedSubmenu> submenus;
    // By their shown text, each exactly as given, access-key markers and all.
    std::vector<std::u16string> scripts;
};

// The scripts of the submenu and of its submenus at every level.
size_t CountScripts(const ProposedSubmenu& submenu);

struct ProposedTree {
    // By title, and last the one for the scripts that share nothing, when some do.
    std::vector<ProposedSubmenu> submenus;
    bool endsWithSharedNothing = false;
};

// `scripts`: the Lua menu's texts in menu order, duplicates and all; each is placed exactly
// once. `sharedNothingTitle`: the last submenu's title, in the user's language.
ProposedTree ProposeLayout(const std::vector<std::u16string>& scripts,
                           const std::u16string& sharedNothingTitle = u"Other");
