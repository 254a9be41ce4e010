// Where a script that a user's layout does not place yet belongs in it: the submenu whose title
// the proposal's rule gives the script. The rule gives titles best first, so that the caller
// can take the first that one of the layout's submenus bears (SameTitle):
//   1. the submenus that a proposal for all the scripts puts the script in, innermost first
//      (a run's title too: "Tempo – Tuplets");
//   2. the topics it was grouped under there, innermost first: a concept's title in each
//      language ("Slurs", "Ligaduras", "Bögen"), a word in every form the scripts write it
//      ("Staves", then "Staff");
//   3. what else it could be grouped under, in the order the rule tries it: the concepts its
//      text names (in each language), the categories it holds, its nouns, then its verbs, the
//      most shared first.
// A script that shares nothing with the others gets its own nouns and verbs alone, which a
// submenu of the layout may still bear.
#pragma once

#include "ProposalPlan.h"
#include "ScriptIndex.h"

#include <string>
#include <unordered_map>
#include <vector>

// The scripts of an index that hold each key, each found once, the first time it is asked for,
// among the scripts that hold the key's first word.
class KeyHolders {
public:
    explicit KeyHolders(const ScriptIndex& index);
    KeyHolders(const KeyHolders&) = delete;
    KeyHolders& operator=(const KeyHolders&) = delete;
    const std::vector<size_t>& Of(KeyId key);

private:
    const ScriptIndex& index_;
    std::unordered_map<KeyId, std::vector<size_t>> byWord_;
    std::unordered_map<KeyId, std::vector<size_t>> byKey_;
};

// The titles that each key of an index gives, each found once, the first time it is asked for:
// a layout's update asks for the titles of many scripts, which share their keys.
class KeyTitles {
public:
    explicit KeyTitles(const ScriptIndex& index);
    KeyTitles(const KeyTitles&) = delete;
    KeyTitles& operator=(const KeyTitles&) = delete;
    const std::vector<std::u16string>& Of(KeyId key);
    // How many scripts hold the key.
    size_t Holders(KeyId key);

private:
    const ScriptIndex& index_;
    KeyHolders holders_;
    std::unordered_map<KeyId, std::vector<std::u16string>> titles_;
};

// Made once for all the scripts, it gives each script's titles without looking at the others
// again: the menus that hold each script are found in one walk of the plan, and each key's
// titles once, so that the titles of every script of a collection take about as long as its
// proposal.
class ProposedTitles {
public:
    // `scripts`: every script of the menu, the new ones too, as ProposeLayout takes them.
    explicit ProposedTitles(const std::vector<std::u16string>& scripts);
    ProposedTitles(const ProposedTitles&) = delete;
    ProposedTitles& operator=(const ProposedTitles&) = delete;

    // As a layout's ">" line writes them, without an access key (a literal "&" as "&&"); none
    // repeated (as SameTitle compares them). A text that is not among the scripts is placed as
    // if it were.
    std::vector<std::u16string> For(const std::u16string& script) const;
    // The scripts as the proposal reads them, by their place among `scripts`, for the order in
    // which it lists them (ScriptBefore).
    const ScriptIndex& Index() const { return index_; }

private:
    std::vector<std::u16string> scripts_;
    ScriptIndex index_;
    ProposalPlan plan_;
    std::unordered_map<std::u16string, size_t> positions_;
    mutable KeyTitles titles_;
    // For each script, the menus of the plan that hold it, outermost first.
    std::vector<std::vector<const PlannedMenu*>> paths_;
};

// Whether two submenu titles, as layout lines write them, are the same to a user: compared as
// the menu shows them (without access-key markers), without case, and with plural and singular
// taken as one by the English rules, since users title a submenu "Hairpins" for scripts that
// write "Hairpin: ...". Accents count: "Clé" is not "Cle".
bool SameTitle(const std::u16string& a, const std::u16string& b);
// What SameTitle compares of a title: the same for titles that are the same.
std::u16string TitleKey(const std::u16string& title);
