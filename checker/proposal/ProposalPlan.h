// Where a proposed layout puts each script.
//
// The top level holds a submenu for each concept of notation with kOwnSubmenu scripts or more
// (TopicChoice), one for the smaller concepts of each section together, named for each of them
// ("Slurs & Ties"), or for the section when they are more than kMostNamedConcepts, and one for
// each group of scripts that share a word; last, one for the scripts that share nothing. A
// section's small concepts that are fewer than kFewestShared scripts together join its smallest
// concept of its own, else the scripts that share nothing. While that makes more than
// kMostTopLevel submenus, a concept needs one script more to keep its own; past kMostScripts,
// neighbouring submenus (sections in their order, then the groups by title) share one, the two
// smallest first.
//
// A top-level submenu of more than kMostScripts scripts is split one level down: a concept's by
// what its scripts name or share next, the scripts that share nothing more staying in it after
// its submenus; one of several concepts into a submenu for each. That is the deepest level
// (kDeepestLevel): a list there, and the last submenu, stay whole however long.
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
