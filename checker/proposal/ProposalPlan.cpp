#include "ProposalPlan.h"

#include "MenuOrder.h"
#include "TopicChoice.h"
#include "TopicRuns.h"

#include <algorithm>
#include <map>

namespace {

// Topics that share one submenu.
using Unit = std::vector<const Topic*>;

size_t ScriptsOf(const Unit& unit) {
    size_t scripts = 0;
    for (const Topic* topic : unit)
        scripts += topic->members.size();
    return scripts;
}

// The language in which most of a unit's scripts are titled.
TitleLanguage LanguageOf(const Unit& unit) {
    LanguageCounts counts;
    for (const Topic* topic : unit)
        counts.Add(topic->language, topic->members.size());
    return counts.Most();
}

// Neighbouring topics that share a submenu where more than `most` would stand (TopicRuns), and
// the title that names them all.
struct RunOfTopics {
    Unit topics;
    std::u16string title;
};

std::vector<RunOfTopics> Runs(const std::vector<const Topic*>& topics, size_t most) {
    std::vector<std::u16string> titles;
    std::vector<size_t> sizes;
    for (const Topic* topic : topics) {
        titles.push_back(topic->title);
        sizes.push_back(topic->members.size());
    }
    std::vector<RunOfTopics> runs;
    for (const TitleRun& run : TopicRuns(titles, sizes, kMostScripts, most)) {
        runs.push_back(RunOfTopics{Unit(topics.begin() + static_cast<std::ptrdiff_t>(run.first),
                                        topics.begin() + static_cast<std::ptrdiff_t>(run.end)),
                                   RunTitle(titles, run)});
    }
    return runs;
}

bool ConceptBefore(const Topic* a, const Topic* b) {
    if (ConceptSection(a->concept) != ConceptSection(b->concept))
        return ConceptSection(a->concept) < ConceptSection(b->concept);
    return a->concept < b->concept;
}

// "Slurs", "Slurs & Ties", "Rests, Tuplets, Grace Notes & Beams", in the language most of its
// scripts write; groups of words by all of theirs; a section's submenu of more concepts than a
// title lists by the section's name, and the concepts of a kin section that joined it after it
// ("Articulations & Expressions, Lyrics").
std::u16string UnitTitle(const Unit& unit) {
    const TitleLanguage language = LanguageOf(unit);
    std::vector<std::u16string> names;
    if (unit.size() <= kMostNamedConcepts || unit.front()->concept < 0) {
        for (const Topic* topic : unit)
            names.push_back(topic->concept >= 0 ? ConceptTitle(topic->concept, language)
                                                : topic->title);
        return ListedTitle(names);
    }
    const int host = ConceptSection(unit.front()->concept);
    std::u16string title = SectionTitle(host, language);
    for (const Topic* topic : unit) {
        if (ConceptSection(topic->concept) != host)
            title += u", " + ConceptTitle(topic->concept, language);
    }
    return title;
}

class Planner {
public:
    explicit Planner(const ScriptIndex& index) : index_(index) {
        // One entry per script from the start, since Note indexes by script number and a script
        // without a topic must still have an empty list.
        plan_.topics.resize(index.Size());
    }

    ProposalPlan Plan(const std::u16string& sharedNothingTitle) {
        std::vector<size_t> all(index_.Size());
        for (size_t script = 0; script < all.size(); ++script)
            all[script] = script;
        const LevelTopics level = ChooseTopics(index_, all, {});
        std::vector<size_t> loose = level.loose;
        std::vector<Unit> units = TopUnits(level.topics, loose);
        for (const Unit& unit : units) {
            for (const Topic* topic : unit)
                Note(*topic);
        }
        for (const Unit& unit : units)
            plan_.menus.push_back(unit.size() == 1 ? TopicMenu(*unit[0], 1)
                                                   : RunMenu(unit, UnitTitle(unit), 1));
        SortMenus(plan_.menus);
        if (!loose.empty()) {
            PlannedMenu shared = List(sharedNothingTitle, loose);
            shared.kind = PlannedMenu::Kind::SharedNothing;
            plan_.menus.push_back(std::move(shared));
        }
        return std::move(plan_);
    }

private:
    void Sort(std::vector<size_t>& scripts) const {
        std::sort(scripts.begin(), scripts.end(),
                  [this](size_t a, size_t b) { return ScriptBefore(index_, a, b); });
    }

    static void SortMenus(std::vector<PlannedMenu>& menus) {
        // Stable, so that menus whose titles compare equal keep the order in which they were
        // built.
        std::stable_sort(menus.begin(), menus.end(),
                         [](const PlannedMenu& a, const PlannedMenu& b) {
                             return TitleBefore(a.title, b.title);
                         });
    }

    void Note(const Topic& topic) {
        for (const size_t script : topic.members)
            plan_.topics[script].push_back(topic.key);
    }

    // The top level's submenus: one for each section of notation whose concepts its scripts
    // name, then one for each group of scripts that share a word, as many as room leaves beside
    // the last; `loose` gains the scripts of sections too small for a submenu.
    std::vector<Unit> TopUnits(const std::vector<Topic>& topics, std::vector<size_t>& loose) const {
        std::vector<Unit> units = SectionUnits(topics, loose);
        std::vector<const Topic*> groups;
        for (const Topic& topic : topics) {
            if (topic.concept < 0)
                groups.push_back(&topic);
        }
        const size_t room = kMostTopLevel - 1;
        const size_t left = units.size() < room ? room - units.size() : 1;
        for (RunOfTopics& run : Runs(groups, left))
            units.push_back(std::move(run.topics));
        std::sort(loose.begin(), loose.end());
        return units;
    }

    // A unit for each section whose scripts are kFewestShared at least; a section of fewer joins
    // its kin's unit (MusicVocabulary.h), else the scripts that share nothing.
    static std::vector<Unit> SectionUnits(const std::vector<Topic>& topics,
                                          std::vector<size_t>& loose) {
        std::vector<const Topic*> concepts;
        for (const Topic& topic : topics) {
            if (topic.concept >= 0)
                concepts.push_back(&topic);
        }
        std::sort(concepts.begin(), concepts.end(), ConceptBefore);
        std::map<int, Unit> sections;
        for (const Topic* topic : concepts)
            sections[ConceptSection(topic->concept)].push_back(topic);
        std::map<int, Unit> units;
        for (const auto& section : sections) {
            if (ScriptsOf(section.second) >= kFewestShared)
                units[section.first] = section.second;
        }
        for (const auto& section : sections) {
            if (ScriptsOf(section.second) >= kFewestShared)
                continue;
            const auto kin = units.find(KinSection(section.first));
            if (kin != units.end()) {
                kin->second.insert(kin->second.end(), section.second.begin(), section.second.end());
                continue;
            }
            for (const Topic* topic : section.second)
                loose.insert(loose.end(), topic->members.begin(), topic->members.end());
        }
        std::vector<Unit> result;
        for (auto& unit : units)
            result.push_back(std::move(unit.second));
        return result;
    }

    // `depth`: 1 for a submenu of the top level.
    PlannedMenu TopicMenu(const Topic& topic, size_t depth) {
        if (topic.members.size() > kMostScripts && depth < kDeepestLevel)
            return SplitMenu(topic, depth);
        PlannedMenu menu = List(topic.title, topic.members);
        menu.kind = PlannedMenu::Kind::Topic;
        menu.topics = {topic.key};
        return menu;
    }

    // One level down, by what the topic's scripts name or share next.
    PlannedMenu SplitMenu(const Topic& topic, size_t depth) {
        PlannedMenu menu;
        menu.title = topic.title;
        menu.topics = {topic.key};
        const LevelTopics level = ChooseTopics(index_, topic.members, {topic.key});
        std::vector<const Topic*> inner;
        for (const Topic& innerTopic : level.topics) {
            Note(innerTopic);
            inner.push_back(&innerTopic);
        }
        for (const RunOfTopics& run : Runs(inner, kMostTopLevel)) {
            menu.submenus.push_back(run.topics.size() == 1
                                        ? TopicMenu(*run.topics[0], depth + 1)
                                        : RunMenu(run.topics, run.title, depth + 1));
        }
        SortMenus(menu.submenus);
        menu.scripts = level.loose;
        Sort(menu.scripts);
        return menu;
    }

    PlannedMenu RunMenu(const Unit& topics, const std::u16string& title, size_t depth) {
        std::vector<KeyId> keys;
        std::vector<size_t> scripts;
        for (const Topic* topic : topics) {
            keys.push_back(topic->key);
            scripts.insert(scripts.end(), topic->members.begin(), topic->members.end());
        }
        PlannedMenu menu;
        const bool divided = scripts.size() > kMostScripts || topics.size() > kMostNamedConcepts;
        if (!divided || depth >= kDeepestLevel) {
            menu = List(title, scripts);
        } else {
            menu.title = title;
            for (const Topic* topic : topics) {
                if (topic->members.size() >= kFewestShared)
                    menu.submenus.push_back(TopicMenu(*topic, depth + 1));
                else
                    menu.scripts.insert(menu.scripts.end(), topic->members.begin(),
                                        topic->members.end());
            }
            SortMenus(menu.submenus);
            Sort(menu.scripts);
        }
        menu.kind = PlannedMenu::Kind::Run;
        menu.topics = std::move(keys);
        return menu;
    }

    // One list, however long: no level below holds it.
    PlannedMenu List(const std::u16string& title, std::vector<size_t> scripts) const {
        PlannedMenu menu;
        menu.title = title;
        Sort(scripts);
        menu.scripts = std::move(scripts);
        return menu;
    }

    const ScriptIndex& index_;
    ProposalPlan plan_;
};

} // namespace

ProposalPlan PlanProposal(const ScriptIndex& index, const std::u16string& sharedNothingTitle) {
    return Planner(index).Plan(sharedNothingTitle);
}

bool ScriptBefore(const ScriptIndex& index, size_t a, size_t b) {
    const IndexedScript& scriptA = index.Script(a);
    const IndexedScript& scriptB = index.Script(b);
    if (scriptA.runKey != scriptB.runKey)
        return scriptA.runKey < scriptB.runKey;
    if (scriptA.run == scriptB.run)
        return a < b;
    const std::u16string& keyA = scriptA.orderKey;
    const std::u16string& keyB = scriptB.orderKey;
    if (keyA != keyB)
        return keyA < keyB;
    const std::u16string& shownA = scriptA.words.shown;
    const std::u16string& shownB = scriptB.words.shown;
    if (shownA != shownB)
        return TitleBefore(shownA, shownB);
    if (index.Text(a) != index.Text(b))
        return index.Text(a) < index.Text(b);
    return a < b;
}
