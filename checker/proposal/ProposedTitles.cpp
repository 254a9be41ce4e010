#include "ProposedTitles.h"

#include "AccessKeys.h"
#include "BareSearchText.h"
#include "MusicVocabulary.h"
#include "ScriptWords.h"
#include "WrittenTitles.h"
#include "WordFolding.h"
#include "WordKeys.h"

#include <algorithm>

namespace {

// For each script, the menus that hold it, outermost first: one walk of the plan.
void CollectPaths(const std::vector<PlannedMenu>& menus, std::vector<const PlannedMenu*>& path,
                  std::vector<std::vector<const PlannedMenu*>>& paths) {
    for (const PlannedMenu& menu : menus) {
        path.push_back(&menu);
        CollectPaths(menu.submenus, path, paths);
        for (const size_t script : menu.scripts)
            paths[script] = path;
        path.pop_back();
    }
}

// `shown` as a layout line writes it, without an access key.
void AddTitle(std::vector<std::u16string>& titles, const std::u16string& shown) {
    const std::u16string title = MarkedTitle(shown, std::u16string::npos);
    for (const std::u16string& known : titles) {
        if (SameTitle(known, title))
            return;
    }
    titles.push_back(title);
}

// The forms of a key: a concept's title in each language, English first; a word's or phrase's
// as the scripts write it.
std::vector<std::u16string> Forms(const ScriptIndex& index, KeyId key, KeyHolders& holders) {
    const int concept = index.ConceptOf(key);
    if (concept < 0)
        return WrittenTitles(index, key, holders.Of(key));
    std::vector<std::u16string> forms;
    for (const TitleLanguage language :
         {TitleLanguage::English, TitleLanguage::Spanish, TitleLanguage::German})
        forms.push_back(ConceptTitle(concept, language));
    return forms;
}

// How many scripts hold each key: the rule's order among nouns, and among verbs.
std::vector<KeyId> MostSharedFirst(const ScriptIndex& index, std::vector<KeyId> keys,
                                   KeyTitles& keyTitles) {
    std::vector<size_t> support;
    for (const KeyId key : keys)
        support.push_back(keyTitles.Holders(key));
    std::vector<size_t> order(keys.size());
    for (size_t position = 0; position < order.size(); ++position)
        order[position] = position;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (support[a] != support[b])
            return support[a] > support[b];
        return index.KeyText(keys[a]) < index.KeyText(keys[b]);
    });
    std::vector<KeyId> sorted;
    for (const size_t position : order)
        sorted.push_back(keys[position]);
    return sorted;
}

void AddForms(std::vector<std::u16string>& titles, KeyId key, KeyTitles& keyTitles) {
    for (const std::u16string& title : keyTitles.Of(key))
        AddTitle(titles, title);
}

// The titles for `script` of `index`, planned as `plan`, which holds it in the menus `path`.
std::vector<std::u16string> TitlesFor(const ScriptIndex& index, const ProposalPlan& plan,
                                      size_t script, const std::vector<const PlannedMenu*>& path,
                                      KeyTitles& keyTitles) {
    std::vector<std::u16string> titles;
    for (auto menu = path.rbegin(); menu != path.rend(); ++menu) {
        const PlannedMenu::Kind kind = (*menu)->kind;
        if (kind == PlannedMenu::Kind::Topic || kind == PlannedMenu::Kind::Run)
            AddTitle(titles, (*menu)->title);
    }
    const std::vector<KeyId>& topics = plan.topics[script];
    for (auto topic = topics.rbegin(); topic != topics.rend(); ++topic)
        AddForms(titles, *topic, keyTitles);
    const IndexedScript& indexed = index.Script(script);
    for (const KeyId key : indexed.concepts)
        AddForms(titles, key, keyTitles);
    for (const KeyId key : indexed.categories)
        AddForms(titles, key, keyTitles);
    for (const KeyId key : MostSharedFirst(index, indexed.nouns, keyTitles))
        AddForms(titles, key, keyTitles);
    for (const KeyId key : MostSharedFirst(index, indexed.verbs, keyTitles))
        AddForms(titles, key, keyTitles);
    return titles;
}

} // namespace

KeyHolders::KeyHolders(const ScriptIndex& index) : index_(index) {
    for (size_t script = 0; script < index.Size(); ++script) {
        for (const KeyId word : index.Script(script).wordKeys) {
            if (word < 0)
                continue;
            std::vector<size_t>& holding = byWord_[word];
            // Scripts are visited in rising order, so a word that a script repeats can only match
            // the last entry; looking there is enough to keep the list free of duplicates.
            if (holding.empty() || holding.back() != script)
                holding.push_back(script);
        }
    }
}

const std::vector<size_t>& KeyHolders::Of(KeyId key) {
    const auto known = byKey_.find(key);
    if (known != byKey_.end())
        return known->second;
    // The entry is made before the search, so a key that no script holds is remembered as well.
    // References into an unordered_map outlast later insertions, so a returned list stays valid
    // while other keys are added.
    std::vector<size_t>& scripts = byKey_[key];
    for (const size_t script : byWord_[index_.KeyWords(key).front()]) {
        size_t first = 0;
        size_t end = 0;
        // Holding the first word is not enough for a phrase: a script with "measure" need not hold
        // "measure number".
        if (index_.Find(script, key, first, end))
            scripts.push_back(script);
    }
    return scripts;
}

KeyTitles::KeyTitles(const ScriptIndex& index) : index_(index), holders_(index) {}

const std::vector<std::u16string>& KeyTitles::Of(KeyId key) {
    const auto known = titles_.find(key);
    if (known != titles_.end())
        return known->second;
    return titles_[key] = Forms(index_, key, holders_);
}

size_t KeyTitles::Holders(KeyId key) {
    return holders_.Of(key).size();
}

ProposedTitles::ProposedTitles(const std::vector<std::u16string>& scripts)
    : scripts_(scripts), index_(scripts), plan_(PlanProposal(index_, u"")), titles_(index_),
      paths_(scripts.size()) {
    std::vector<const PlannedMenu*> path;
    CollectPaths(plan_.menus, path, paths_);
    for (size_t script = 0; script < scripts.size(); ++script)
        positions_.emplace(scripts[script], script);
}

std::vector<std::u16string> ProposedTitles::For(const std::u16string& script) const {
    const auto found = positions_.find(script);
    if (found != positions_.end())
        return TitlesFor(index_, plan_, found->second, paths_[found->second], titles_);
    std::vector<std::u16string> scripts = scripts_;
    scripts.push_back(script);
    const ProposedTitles withIt(scripts);
    return withIt.For(script);
}

bool SameTitle(const std::u16string& a, const std::u16string& b) {
    return TitleKey(a) == TitleKey(b);
}

std::u16string TitleKey(const std::u16string& title) {
    // Built over no words, so that a title's key does not depend on the scripts of any menu.
    static const WordKeys englishRules{std::unordered_set<std::u16string>()};
    const std::u16string lower = WordFolding::Lower(ShownText(title));
    std::u16string key;
    size_t unit = 0;
    while (unit < lower.size()) {
        size_t end = unit;
        while (end < lower.size() && WordFolding::IsWordUnit(lower[end]))
            ++end;
        if (end == unit) {
            // Spaces and punctuation go into the key as they are, so "Meter - 4/4" and "Meter:
            // 4/4" are different titles.
            key += lower[unit++];
            continue;
        }
        const std::u16string word = lower.substr(unit, end - unit);
        // The lowercased word is given in both places, where ReadKeys passes the folded form
        // first; this is how accents remain in the key.
        key += englishRules.KeyOf(word, word);
        unit = end;
    }
    return key;
}
