// Where a proposed layout puts each script.
//
// The top level holds a submenu for each section of notation whose concepts the scripts name
// (TopicChoice, MusicVocabulary.h), named for the concepts it holds ("Slurs & Ties"), or for the
// section when they are more than kMostNamedConcepts; then one for each group of scripts that
// share a word, neighbouring groups sharing one (TopicRuns) where there is no room for each;
// last, one for the scripts that share nothing. A section of fewer than kFewestShared scripts
// joins the submenu of its kin, else the scripts that share nothing. Each submenu stands for
// itself: a script added or taken away changes its own submenu, and at most the one its section
// joins or leaves.
//
// A top-level submenu of more than kMostScripts scripts, or of more concepts than its title can
// name, is divided one level down: a section's into a submenu for each of its concepts of
// kFewestShared scripts or more, the scripts of the smaller ones staying in it after its
// submenus; a concept's or a group's by what its scripts name or share next, the scripts that
// share nothing more staying in it. That is the
// deepest level (kDeepestLevel): a list there, and the last submenu, stay whole however long.
#pragma once

#include "ProposalRules.h"
#include "ScriptIndex.h"

#include <string>
#include <vector>

struct PlannedMenu {
    enum class Kind { Topic, Run, SharedNothing };

    Kind kind = Kind::Topic;
    // As the menu shows it: without markers.
    std::u16string title;
    // Its topics: one for a topic's, several for a run's.
    std::vector<KeyId> topics;
    // By title.
    std::vector<PlannedMenu> submenus;
    // Its own scripts, in menu order (ScriptBefore).
    std::vector<size_t> scripts;
};

struct ProposalPlan {
    // By title, the one for scripts that share nothing last.
    std::vector<PlannedMenu> menus;
    // For each script, the topics it was grouped under, outermost first; none when it shares
    // nothing.
    std::vector<std::vector<KeyId>> topics;
};

ProposalPlan PlanProposal(const ScriptIndex& index, const std::u16string& sharedNothingTitle);

// Orders scripts as the menus list them (MenuOrder.h): by their words, numbers by value; the
// consecutive items of one script (ScriptFamilies.h) together where the first of them stands,
// in the menu's order.
bool ScriptBefore(const ScriptIndex& index, size_t a, size_t b);
