/*
 * Suggests titles of submenus for one script, the closest fit first. The constructor indexes the
 * known scripts and plans a proposal for them once, and For answers from that plan or, for a
 * script it does not know, from a new one that includes it. ForScript then collects titles from
 * the planned menus, the script's topics, its categories, its nouns and its verbs, in that order.
 * AddTitle drops repeats, so a title keeps the place of its first and strongest source.
 */
#include "ProposedTitles.h"

#include "AccessKeys.h"
#include "ScriptWords.h"
#include "TopicTitle.h"
#include "WordFolding.h"

#include <algorithm>

namespace {

// The titles of the menus that hold `script`, outermost first; false when none does.
bool MenusHolding(const std::vector<PlannedMenu>& menus, size_t script,
                  std::vector<const PlannedMenu*>& path) {
    // Depth-first, with the menus on the way kept in the path. A menu that does not hold the
    // script, directly or below, is popped again, so the path is empty when the result is false.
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
    // Compared with SameTitle and not unit by unit, so a title that differs only in case from an
    // earlier one is not offered again. The lists are short enough for a linear search.
    for (const std::u16string& known : titles) {
        if (SameTitle(known, title))
            return;
    }
    titles.push_back(title);
}

// Goes through the scripts in index order, so the positions returned are ascending. The range that
// Find fills in is not needed here, only whether the key occurs.
std::vector<size_t> Holding(const ScriptIndex& index, KeyId key) {
    std::vector<size_t> scripts;
    for (size_t script = 0; script < index.Size(); ++script) {
        size_t first = 0;
        size_t end = 0;
        if (index.Find(script, key, first, end))
            scripts.push_back(script);
    }
    return scripts;
}

// One key can give several titles, one for each form in which the scripts that hold it write it.
void AddForms(std::vector<std::u16string>& titles, const ScriptIndex& index, KeyId key) {
    for (const std::u16string& title : WrittenTitles(index, key, Holding(index, key)))
        AddTitle(titles, title);
}

// How many scripts hold each key: the rule's order among nouns, and among verbs.
std::vector<KeyId> MostSharedFirst(const ScriptIndex& index, std::vector<KeyId> keys) {
    // Counted once per key before the sort, since each count goes through the whole index and the
    // comparison runs many times.
    std::vector<size_t> support;
    for (const KeyId key : keys)
        support.push_back(Holding(index, key).size());
    std::vector<size_t> order(keys.size());
    for (size_t position = 0; position < order.size(); ++position)
        order[position] = position;
    // Sorts positions and not the keys, so that counts and keys stay matched. Keys held by 3, 5
    // and 3 scripts come out with the second one first, then the other two by their text, which
    // keeps the order the same from run to run.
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

} // namespace

// The plan is made from the index, so index_ has to be declared before plan_ in the class: members
// are initialised in the order of their declaration.
ProposedTitles::ProposedTitles(const std::vector<std::u16string>& scripts)
    : scripts_(scripts), index_(scripts), plan_(PlanProposal(index_, u"")) {
    // For a text that occurs twice, emplace keeps the first position.
    for (size_t script = 0; script < scripts.size(); ++script)
        positions_.emplace(scripts[script], script);
}

std::vector<std::u16string> ProposedTitles::For(const std::u16string& script) const {
    const auto found = positions_.find(script);
    if (found != positions_.end())
        return ForScript(index_, plan_, found->second);
    // An unknown script is added at the end of a copy and everything is planned anew, so the
    // titles are those it would get as one of the scripts. Its position is therefore the last, and
    // the object itself stays unchanged. This costs a full plan for each such call.
    std::vector<std::u16string> scripts = scripts_;
    scripts.push_back(script);
    const ScriptIndex index(scripts);
    return ForScript(index, PlanProposal(index, u""), scripts.size() - 1);
}

std::vector<std::u16string>
ProposedTitles::ForScript(const ScriptIndex& index, const ProposalPlan& plan, size_t script) const {
    std::vector<std::u16string> titles;
    std::vector<const PlannedMenu*> path;
    MenusHolding(plan.menus, script, path);
    // The path runs from the outermost menu inwards; read backwards, it offers the most specific
    // menu first. Menus of kinds other than Topic and Run give no title.
    for (auto menu = path.rbegin(); menu != path.rend(); ++menu) {
        const PlannedMenu::Kind kind = (*menu)->kind;
        if (kind == PlannedMenu::Kind::Topic || kind == PlannedMenu::Kind::Run)
            AddTitle(titles, (*menu)->title);
    }
    const std::vector<KeyId>& topics = plan.topics[script];
    // Also read backwards, so the last topic planned for the script comes before the earlier ones.
    for (auto topic = topics.rbegin(); topic != topics.rend(); ++topic)
        AddForms(titles, index, *topic);
    const IndexedScript& indexed = index.Script(script);
    for (const KeyId key : indexed.categories)
        AddForms(titles, index, key);
    for (const KeyId key : MostSharedFirst(index, indexed.nouns))
        AddForms(titles, index, key);
    for (const KeyId key : MostSharedFirst(index, indexed.verbs))
        AddForms(titles, index, key);
    return titles;
}

// Ignores case and whatever ShownText leaves out, so two titles that look alike in the menu count
// as one.
bool SameTitle(const std::u16string& a, const std::u16string& b) {
    return WordFolding::Lower(ShownText(a)) == WordFolding::Lower(ShownText(b));
}
