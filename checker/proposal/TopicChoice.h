// The topics at one level of a proposal: groups of scripts that share a category or a word.
//
// Each script takes the first of these that at least three of the level's scripts share: a
// category its text holds (its own first, then the others in the order of the text), else the
// noun most scripts share, else the verb most scripts share. A group left with fewer than three
// scripts gives them up to their next choice, until every group holds three. A script that
// shares nothing so joins the topic in which the most of its nouns stand, when they stand in a
// third of its scripts and in two at least ("Transpose Chromatic..." joins "Pitch", most of whose
// scripts transpose). A topic of a phrase then joins the topic of one of its words ("Cross
// Staff" into "Staves"), or takes the name of a word that the collection uses as a category
// ("Measure Numbers" becomes "Measures" where texts begin with "Measures:", even when the
// phrase left too few scripts for a topic of that word alone).
//
// Only what the level's scripts share counts, never the order in which they come.
#pragma once

#include "ScriptIndex.h"

#include <string>
#include <vector>

struct Topic {
    KeyId key;
    // Ascending.
    std::vector<size_t> members;
    // The form in which its scripts write the key most: a plural where one is written, a
    // capital first.
    std::u16string title;
};

struct LevelTopics {
    // By title (TitleBefore).
    std::vector<Topic> topics;
    // The scripts that share nothing with enough others; ascending.
    std::vector<size_t> loose;
};

// The fewest scripts that a topic holds.
const size_t kFewestShared = 3;

// `items`: the level's scripts, ascending. `excluded`: keys that name no topic here (those of
// the submenu being split).
LevelTopics ChooseTopics(const ScriptIndex& index, const std::vector<size_t>& items,
                         const std::vector<KeyId>& excluded);
