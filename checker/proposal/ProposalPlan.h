// Where a proposed layout puts each script.
//
// The top level holds a submenu for each topic the scripts share (TopicChoice), and last one
// for the scripts that share nothing. Beyond fourteen topics, neighbouring topics share a
// submenu (TopicRuns), all but those of thirteen scripts or more, which keep their own. A
// submenu of more than 25 scripts is split one level down: a topic's by what its scripts share
// next, the scripts that share nothing more staying in it after its submenus; a run's into one
// submenu per topic. A list that nothing can split further (the scripts that share nothing, or
// too many left in a split submenu) goes into submenus of up to 25 scripts each, in the order of
// their texts, titled by the words where they begin and end.
#pragma once

#include "ScriptIndex.h"

#include <string>
#include <vector>

const size_t kMostScripts = 25;
const size_t kMostTopLevel = 15;
// A topic of so many scripts keeps a submenu of its own however many topics there are.
const size_t kOwnSubmenu = 13;

struct PlannedMenu {
    enum class Kind { Topic, Run, Alphabetical, SharedNothing };

    Kind kind = Kind::Topic;
    // As the menu shows it: without markers.
    std::u16string title;
    // Its topics: one for a topic's, several for a run's.
    std::vector<KeyId> topics;
    // By title.
    std::vector<PlannedMenu> submenus;
    // Its own scripts, by text.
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

// Orders scripts as the menus list them (MenuOrder.h).
bool ScriptBefore(const ScriptIndex& index, size_t a, size_t b);
