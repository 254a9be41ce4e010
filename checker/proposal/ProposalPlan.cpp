#include "ProposalPlan.h"

#include "MenuOrder.h"
#include "TopicChoice.h"
#include "TopicRuns.h"

#include <algorithm>
#include <map>

namespace {

// Topics that share one top-level submenu.
using Unit = std::vector<const Topic*>;

size_t ScriptsOf(const Unit& unit) {
    size_t scripts = 0;
    for (const Topic* topic : unit)
        scripts += topic->members.size();
    return scripts;
}

// The language in which most of a unit's scripts are titled.
TitleLanguage LanguageOf(const Unit& unit) {
    size_t counts[3] = {0, 0, 0};
    for (const Topic* topic : unit)
        counts[static_cast<int>(topic->language)] += topic->members.size();
    int best = 0;
    for (int language = 1; language < 3; ++language) {
        if (counts[language] > counts[best])
            best = language;
    }
    return static_cast<TitleLanguage>(best);
}

// "Slurs", "Slurs & Ties", "Rests, Tuplets & Beams"; and a unit of more than can be named, by
// its sections: "Notes & Rhythm".
std::u16string UnitTitle(const Unit& unit) {
    std::vector<std::u16string> names;
    const TitleLanguage language = LanguageOf(unit);
    if (unit.size() <= kMostNamedConcepts) {
        for (const Topic* topic : unit)
            names.push_back(topic->concept >= 0 ? ConceptTitle(topic->concept, language)
                                                : topic->title);
    } else {
        int section = -1;
        for (const Topic* topic : unit) {
            if (topic->concept < 0) {
                names.push_back(topic->title);
            } else if (ConceptSection(topic->concept) != section) {
                section = ConceptSection(topic->concept);
                names.push_back(SectionTitle(section, language));
            }
        }
    }
    return ListedTitle(names);
}

class Planner {
public:
    explicit Planner(const ScriptIndex& index) : index_(index) {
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
            plan_.menus.push_back(unit.size() == 1 ? TopicMenu(*unit[0], true)
                                                   : RunMenu(unit, UnitTitle(unit), true));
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
        std::stable_sort(menus.begin(), menus.end(),
                         [](const PlannedMenu& a, const PlannedMenu& b) {
                             return TitleBefore(a.title, b.title);
                         });
    }

    void Note(const Topic& topic) {
        for (const size_t script : topic.members)
            plan_.topics[script].push_back(topic.key);
    }

    // The top level's submenus, no more than room leaves beside the last; `loose` gains the
    // scripts of sections too small for a submenu.
    std::vector<Unit> TopUnits(const std::vector<Topic>& topics, std::vector<size_t>& loose) const {
        const size_t room = kMostTopLevel - 1;
        std::vector<size_t> dropped;
        std::vector<Unit> units;
        for (size_t own = kOwnSubmenu; own <= kMostScripts + 1; ++own) {
            dropped.clear();
            units = Units(topics, own, dropped);
            if (units.size() <= room)
                break;
        }
        while (units.size() > room) {
            size_t best = 0;
            for (size_t index = 1; index + 1 < units.size(); ++index) {
                if (ScriptsOf(units[index]) + ScriptsOf(units[index + 1]) <
                    ScriptsOf(units[best]) + ScriptsOf(units[best + 1]))
                    best = index;
            }
            units[best].insert(units[best].end(), units[best + 1].begin(), units[best + 1].end());
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        }
        loose.insert(loose.end(), dropped.begin(), dropped.end());
        std::sort(loose.begin(), loose.end());
        return units;
    }

    // The sections' units in their order, then the groups by title. A concept of `own` scripts
    // or more has one of its own.
    static std::vector<Unit> Units(const std::vector<Topic>& topics, size_t own,
                                   std::vector<size_t>& dropped) {
        std::vector<const Topic*> concepts;
        std::vector<Unit> units;
        for (const Topic& topic : topics) {
            if (topic.concept >= 0)
                concepts.push_back(&topic);
        }
        std::stable_sort(concepts.begin(), concepts.end(),
                         [](const Topic* a, const Topic* b) { return a->concept < b->concept; });
        std::map<int, size_t> sectionUnits;
        std::vector<Unit> tooFew;
        for (size_t first = 0; first < concepts.size();) {
            const int section = ConceptSection(concepts[first]->concept);
            size_t end = first;
            while (end < concepts.size() && ConceptSection(concepts[end]->concept) == section)
                ++end;
            const size_t before = units.size();
            const Unit small =
                SectionUnits(Unit(concepts.begin() + static_cast<std::ptrdiff_t>(first),
                                  concepts.begin() + static_cast<std::ptrdiff_t>(end)),
                             own, units);
            if (units.size() > before)
                sectionUnits[section] = before;
            if (!small.empty())
                tooFew.push_back(small);
            first = end;
        }
        for (const Unit& small : tooFew) {
            const auto kin = sectionUnits.find(KinSection(ConceptSection(small.front()->concept)));
            if (kin == sectionUnits.end()) {
                for (const Topic* topic : small)
                    dropped.insert(dropped.end(), topic->members.begin(), topic->members.end());
                continue;
            }
            Unit& joined = units[kin->second];
            joined.insert(joined.end(), small.begin(), small.end());
            std::stable_sort(joined.begin(), joined.end(), [](const Topic* a, const Topic* b) {
                return a->concept < b->concept;
            });
        }
        for (const Topic& topic : topics) {
            if (topic.concept < 0)
                units.push_back({&topic});
        }
        return units;
    }

    // The section's units added to `units`, its own first; the small concepts that are too few
    // for a unit returned, when the section has no unit for them to join.
    static Unit SectionUnits(const Unit& section, size_t own, std::vector<Unit>& units) {
        Unit small;
        const size_t first = units.size();
        for (const Topic* topic : section) {
            if (topic->members.size() >= own)
                units.push_back({topic});
            else
                small.push_back(topic);
        }
        if (small.empty())
            return small;
        if (ScriptsOf(small) >= kFewestShared) {
            units.push_back(small);
            return Unit();
        }
        if (units.size() == first)
            return small;
        auto smallest = std::min_element(
            units.begin() + static_cast<std::ptrdiff_t>(first), units.end(),
            [](const Unit& a, const Unit& b) { return ScriptsOf(a) < ScriptsOf(b); });
        smallest->insert(smallest->end(), small.begin(), small.end());
        std::stable_sort(smallest->begin(), smallest->end(),
                         [](const Topic* a, const Topic* b) { return a->concept < b->concept; });
        return Unit();
    }

    PlannedMenu TopicMenu(const Topic& topic, bool top) {
        if (topic.members.size() > kMostScripts && top)
            return SplitMenu(topic);
        PlannedMenu menu = List(topic.title, topic.members);
        menu.kind = PlannedMenu::Kind::Topic;
        menu.topics = {topic.key};
        return menu;
    }

    // One level down, by what the topic's scripts name or share next.
    PlannedMenu SplitMenu(const Topic& topic) {
        PlannedMenu menu;
        menu.title = topic.title;
        menu.topics = {topic.key};
        const LevelTopics level = ChooseTopics(index_, topic.members, {topic.key});
        for (const Topic& inner : level.topics)
            Note(inner);
        std::vector<std::u16string> titles;
        std::vector<size_t> sizes;
        for (const Topic& inner : level.topics) {
            titles.push_back(inner.title);
            sizes.push_back(inner.members.size());
        }
        for (const TitleRun& run : TopicRuns(titles, sizes, kMostScripts, kMostTopLevel)) {
            Unit unit;
            for (size_t index = run.first; index < run.end; ++index)
                unit.push_back(&level.topics[index]);
            menu.submenus.push_back(unit.size() == 1 ? TopicMenu(*unit[0], false)
                                                     : RunMenu(unit, RunTitle(titles, run), false));
        }
        SortMenus(menu.submenus);
        menu.scripts = level.loose;
        Sort(menu.scripts);
        return menu;
    }

    PlannedMenu RunMenu(const Unit& topics, const std::u16string& title, bool top) {
        std::vector<KeyId> keys;
        std::vector<size_t> scripts;
        for (const Topic* topic : topics) {
            keys.push_back(topic->key);
            scripts.insert(scripts.end(), topic->members.begin(), topic->members.end());
        }
        PlannedMenu menu;
        if (scripts.size() <= kMostScripts || !top) {
            menu = List(title, scripts);
        } else {
            menu.title = title;
            for (const Topic* topic : topics)
                menu.submenus.push_back(TopicMenu(*topic, false));
            SortMenus(menu.submenus);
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
