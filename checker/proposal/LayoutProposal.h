// A proposed layout for the Lua menu's scripts: submenus named for what their scripts act on, in
// the words musicians use ("Slurs & Ties", "Notes & Rhythm"), or for what they share where they
// name no concept of notation; at most 15 at the top, 3 to 25 scripts each, two levels deep at
// most, the last for the scripts that share nothing.
//
// The steps, in the order they are called:
//   1. ScriptWords: each text read as words, with its category ("Hairpin: ...", "Meter - ..."),
//      product names kept whole ("MuseScore"); WordFolding compares them as a reader does, and
//      WordRoles tells nouns from verbs and function words.
//   2. WordKeys: plural and singular meet under one key, by the collection's own words.
//   3. ScriptIndex: every script's keys, the categories the collection uses, the concepts of
//      notation each text names (MusicVocabulary, in English, Spanish and German), and the
//      families that stay together (ScriptFamilies: a dialog and its Repeat, opposites, the
//      consecutive items of one script).
//   4. TopicChoice: at each level, the topic of each script: the concept it acts on, else the
//      category or word it shares with others; loose scripts join a topic that shares their
//      nouns; families go where most of them went.
//   5. ProposalPlan and TopicRuns: the submenus, a section of notation each at the top, named
//      for its concepts (WrittenTitles names a group of words as its scripts write them),
//      divided one level down where they outgrow their title or 25 scripts; MenuOrder lists
//      them.
//   6. AccessKeys: each title's access key, then the tree as ProposedTree.
// Every number by which the proposal is shaped stands in ProposalRules.h, with its reason.
//
// The same menu gives the same proposal. The order of the menu counts only for the consecutive
// items of one script, which keep it. Each submenu depends on its own section's scripts, so that
// a script added or taken away moves few others (docs/proposal.md measures how few).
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
    // In the order a reader looks for them (MenuOrder.h), each exactly as given, access-key
    // markers and all.
    std::vector<std::u16string> scripts;
    // The beginnings that its scripts share and no other item of the menu has, as its MOVEALL
    // lines give them, in the order of their texts; ChooseSharedPhrases (SharedPhrases.h) fills
    // them in once the tree is final.
    std::vector<std::u16string> sharedPhrases;
};

// The scripts of the submenu and of its submenus at every level.
size_t CountScripts(const ProposedSubmenu& submenu);

// The proposal as a tree; ProposalText.h writes it as a layout file's text.
struct ProposedTree {
    // By title, and last the one for the scripts that share nothing, when some do.
    std::vector<ProposedSubmenu> submenus;
    bool endsWithSharedNothing = false;
};

// `scripts`: the Lua menu's texts in menu order, duplicates and all; each is placed exactly
// once. `sharedNothingTitle`: the last submenu's title, in the user's language.
ProposedTree ProposeLayout(const std::vector<std::u16string>& scripts,
                           const std::u16string& sharedNothingTitle = u"Other");
