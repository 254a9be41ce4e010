// The topics at one level of a proposal: groups of scripts that act on one concept of notation,
// or share a category or a word.
//
// A script that names a concept (MusicVocabulary.h) goes under the first that it names ("Tie
// Notes" under Ties, "Copy Group Name To Staff" under Groups); at the top level every concept
// is a topic however few its scripts, since the plan gathers the small ones of a section. Any
// other script takes the first of these that at least three of the level's scripts share: a
// category its text holds (its own first, then the others in the order of the text), else the
// noun most scripts share, else the verb most scripts share. A group left with fewer than three
// scripts gives them up to their next choice, until every group holds three. A script that so
// shares nothing joins the topic of which the scripts that share its nouns make the largest
// part, when they are two at least and a third of its scripts ("Transpose Chromatic..." joins
// "Pitch", most of whose scripts transpose). The scripts of one family (ScriptFamilies.h) then
// go where most of them went. A topic of a phrase then joins the topic of one of its words
// ("Cross Staff" into "Staves"), or takes the name of a word that the collection uses as a
// category ("Measure Numbers" becomes "Measures" where texts begin with "Measures:", even when
// the phrase left too few scripts for a topic of that word alone).
//
// Only what the level's scripts share counts, and the order of the menu only where it makes a
// run of consecutive items.
#pragma once

#include "ProposalRules.h"
#include "ScriptIndex.h"

#include <string>
#include <vector>

struct Topic {
    KeyId key;
    // The concept of notation it stands for; -1 for a category's or a word's.
    int concept = -1;
    // The language in which most of its scripts write the concept.
    TitleLanguage language = TitleLanguage::English;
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

// `items`: the level's scripts, ascending. `excluded`: keys that name no topic here (those of
// the submenu being split).
LevelTopics ChooseTopics(const ScriptIndex& index, const std::vector<size_t>& items,
                         const std::vector<KeyId>& excluded);
