#include "ProposedTitles.h"

#include "AccessKeys.h"
#include "BareSearchText.h"
#include "ScriptWords.h"
#include "TopicTitle.h"
#include "WordFolding.h"
#include "WordKeys.h"

#include <algorithm>

namespace {

// The titles of the menus that hold `script`, outermost first; false when none does.
bool MenusHolding(const std::vector<PlannedMenu>& menus, size_t script,
                  std::vector<const PlannedMenu*>& path) {
    for (const PlannedMenu& menu : menus) {
        path.push_back(&menu);
        if (std::find(menu.scripts.begin(), menu.scripts.end(), script) != menu.scripts.end() ||
            MenusHolding(menu.submenus, script, path))
            return true;
        path.pop_back();
    }
    return false;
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

void AddForms(std::vector<std::u16string>& titles, const ScriptIndex& index, KeyId key,
              KeyHolders& holders) {
    for (const std::u16string& title : WrittenTitles(index, key, holders.Of(key)))
        AddTitle(titles, title);
}

// How many scripts hold each key: the rule's order among nouns, and among verbs.
std::vector<KeyId> MostSharedFirst(const ScriptIndex& index, std::vector<KeyId> keys,
                                   KeyHolders& holders) {
    std::vector<size_t> support;
    for (const KeyId key : keys)
        support.push_back(holders.Of(key).size());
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

// The titles for `script` of `index`, planned as `plan`.
std::vector<std::u16string> TitlesFor(const ScriptIndex& index, const ProposalPlan& plan,
                                      size_t script, KeyHolders& holders) {
    std::vector<std::u16string> titles;
    std::vector<const PlannedMenu*> path;
    MenusHolding(plan.menus, script, path);
    for (auto menu = path.rbegin(); menu != path.rend(); ++menu) {
        const PlannedMenu::Kind kind = (*menu)->kind;
        if (kind == PlannedMenu::Kind::Topic || kind == PlannedMenu::Kind::Run)
            AddTitle(titles, (*menu)->title);
    }
    const std::vector<KeyId>& topics = plan.topics[script];
    for (auto topic = topics.rbegin(); topic != topics.rend(); ++topic)
        AddForms(titles, index, *topic, holders);
    const IndexedScript& indexed = index.Script(script);
    for (const KeyId key : indexed.categories)
        AddForms(titles, index, key, holders);
    for (const KeyId key : MostSharedFirst(index, indexed.nouns, holders))
        AddForms(titles, index, key, holders);
    for (const KeyId key : MostSharedFirst(index, indexed.verbs, holders))
        AddForms(titles, index, key, holders);
    return titles;
}

} // namespace

KeyHolders::KeyHolders(const ScriptIndex& index) : index_(index) {
    for (size_t script = 0; script < index.Size(); ++script) {
        for (const KeyId word : index.Script(script).wordKeys) {
            if (word < 0)
                continue;
            std::vector<size_t>& holding = byWord_[word];
            if (holding.empty() || holding.back() != script)
                holding.push_back(script);
        }
    }
}

const std::vector<size_t>& KeyHolders::Of(KeyId key) {
    const auto known = byKey_.find(key);
    if (known != byKey_.end())
        return known->second;
    std::vector<size_t>& scripts = byKey_[key];
    for (const size_t script : byWord_[index_.KeyWords(key).front()]) {
        size_t first = 0;
        size_t end = 0;
        if (index_.Find(script, key, first, end))
            scripts.push_back(script);
    }
    return scripts;
}

ProposedTitles::ProposedTitles(const std::vector<std::u16string>& scripts)
    : scripts_(scripts), index_(scripts), plan_(PlanProposal(index_, u"")), holders_(index_) {
    for (size_t script = 0; script < scripts.size(); ++script)
        positions_.emplace(scripts[script], script);
}

std::vector<std::u16string> ProposedTitles::For(const std::u16string& script) const {
    const auto found = positions_.find(script);
    if (found != positions_.end())
        return TitlesFor(index_, plan_, found->second, holders_);
    std::vector<std::u16string> scripts = scripts_;
    scripts.push_back(script);
    const ScriptIndex index(scripts);
    KeyHolders holders(index);
    return TitlesFor(index, PlanProposal(index, u""), scripts.size() - 1, holders);
}

bool SameTitle(const std::u16string& a, const std::u16string& b) {
    return TitleKey(a) == TitleKey(b);
}

std::u16string TitleKey(const std::u16string& title) {
    static const WordKeys englishRules{std::unordered_set<std::u16string>()};
    const std::u16string lower = WordFolding::Lower(ShownText(title));
    std::u16string key;
    size_t unit = 0;
    while (unit < lower.size()) {
        size_t end = unit;
        while (end < lower.size() && WordFolding::IsWordUnit(lower[end]))
            ++end;
        if (end == unit) {
            key += lower[unit++];
            continue;
        }
        const std::u16string word = lower.substr(unit, end - unit);
        key += englishRules.KeyOf(word, word);
        unit = end;
    }
    return key;
}
