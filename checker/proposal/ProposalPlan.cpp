/*
 * Groups script numbers into a tree of menus. Plan asks ChooseTopics for the top level's topics
 * and leftovers; Groups makes each topic a menu or part of a run, and SplitMenu goes through
 * ChooseTopics and Groups once more for a topic too large for one menu. The `top` flag ends this
 * after one split: below it, a list that is still too long is cut into alphabetical parts. Note
 * records each script's topics in plan_ on the way, and Plan moves plan_ out at the end, so a
 * Planner serves one call.
 */
#include "ProposalPlan.h"

#include "MenuOrder.h"
#include "TopicChoice.h"
#include "TopicRuns.h"
#include "WordFolding.h"

#include <algorithm>

namespace {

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
        // One of the fifteen places is held back for the submenu of scripts that share nothing,
        // which is added after the sorting so that it stays last whatever its title.
        plan_.menus = Groups(level.topics, kMostTopLevel - 1, true);
        if (!level.loose.empty()) {
            PlannedMenu shared = List(sharedNothingTitle, level.loose);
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

    // The submenus of one level: a topic each, or runs of topics when there are more than
    // `most`; at the top level the large topics keep their own.
    std::vector<PlannedMenu> Groups(const std::vector<Topic>& topics, size_t most, bool top) {
        std::vector<PlannedMenu> menus;
        std::vector<const Topic*> inRuns;
        for (const Topic& topic : topics) {
            // Noted before any menu of this level is built. SplitMenu calls Groups again from
            // inside TopicMenu, so a script's outer topic is always recorded before its inner one.
            Note(topic);
            inRuns.push_back(&topic);
        }
        if (topics.size() > most && top) {
            std::vector<const Topic*> large;
            for (const Topic* topic : inRuns) {
                if (topic->members.size() >= kOwnSubmenu)
                    large.push_back(topic);
            }
            // Strictly fewer, so that at least one place is left for the runs. With 20 topics, 5
            // of them large, and `most` at 14, the 5 get their own menus and the other 15 topics
            // share 9 places. With 14 or more large topics none is set apart, and all of them go
            // into the runs.
            if (large.size() < most) {
                for (const Topic* topic : large)
                    menus.push_back(TopicMenu(*topic, top));
                inRuns.erase(std::remove_if(inRuns.begin(), inRuns.end(),
                                            [](const Topic* topic) {
                                                return topic->members.size() >= kOwnSubmenu;
                                            }),
                             inRuns.end());
                most -= large.size();
            }
        }
        // Built only after the large topics are gone from inRuns: a run's `first` and `end` are
        // positions in these lists and are used on inRuns below, so all three must line up.
        std::vector<std::u16string> titles;
        std::vector<size_t> sizes;
        for (const Topic* topic : inRuns) {
            titles.push_back(topic->title);
            sizes.push_back(topic->members.size());
        }
        for (const TitleRun& run : TopicRuns(titles, sizes, kMostScripts, most)) {
            const std::vector<const Topic*> runTopics(
                inRuns.begin() + static_cast<std::ptrdiff_t>(run.first),
                inRuns.begin() + static_cast<std::ptrdiff_t>(run.end));
            menus.push_back(runTopics.size() == 1 ? TopicMenu(*runTopics[0], top)
                                                  : RunMenu(runTopics, RunTitle(titles, run), top));
        }
        SortMenus(menus);
        return menus;
    }

    PlannedMenu TopicMenu(const Topic& topic, bool top) {
        // Only a top-level topic is split by further topics. Below that, List cuts a long one into
        // alphabetical parts, which bounds the depth of the menus.
        if (topic.members.size() > kMostScripts && top)
            return SplitMenu(topic);
        PlannedMenu menu = List(topic.title, topic.members);
        menu.kind = PlannedMenu::Kind::Topic;
        menu.topics = {topic.key};
        return menu;
    }

    // One level down, by what the topic's scripts share next.
    PlannedMenu SplitMenu(const Topic& topic) {
        PlannedMenu menu;
        menu.title = topic.title;
        menu.topics = {topic.key};
        const LevelTopics level = ChooseTopics(index_, topic.members, {topic.key});
        menu.submenus = Groups(level.topics, kMostTopLevel, false);
        std::vector<size_t> loose = level.loose;
        // Alphabetical cuts its list where it stands and does not sort, so the order has to be
        // right before the call.
        Sort(loose);
        if (loose.size() <= kMostScripts) {
            menu.scripts = loose;
        } else {
            // The parts become submenus beside the topics' own and are sorted in among them by
            // title. With 30 leftover scripts that makes two parts of 15, and the menu lists no
            // scripts directly.
            for (PlannedMenu& part : Alphabetical(loose))
                menu.submenus.push_back(std::move(part));
            SortMenus(menu.submenus);
        }
        return menu;
    }

    PlannedMenu RunMenu(const std::vector<const Topic*>& topics, const std::u16string& title,
                        bool top) {
        std::vector<KeyId> keys;
        std::vector<size_t> scripts;
        for (const Topic* topic : topics) {
            keys.push_back(topic->key);
            scripts.insert(scripts.end(), topic->members.begin(), topic->members.end());
        }
        PlannedMenu menu;
        // Below the top level a long run is not divided by topic again; List cuts it into
        // alphabetical parts instead.
        if (scripts.size() <= kMostScripts || !top) {
            menu = List(title, scripts);
        } else {
            menu.title = title;
            for (const Topic* topic : topics)
                menu.submenus.push_back(TopicMenu(*topic, false));
            SortMenus(menu.submenus);
        }
        // Set last, because the assignment from List above replaces the whole menu, its kind and
        // topics included.
        menu.kind = PlannedMenu::Kind::Run;
        menu.topics = std::move(keys);
        return menu;
    }

    // The scripts themselves when they are few enough, else in alphabetical parts.
    PlannedMenu List(const std::u16string& title, std::vector<size_t> scripts) {
        PlannedMenu menu;
        menu.title = title;
        Sort(scripts);
        if (scripts.size() <= kMostScripts)
            menu.scripts = std::move(scripts);
        else
            menu.submenus = Alphabetical(scripts);
        return menu;
    }

    // `scripts` in order, into parts of at most kMostScripts, as even as may be.
    std::vector<PlannedMenu> Alphabetical(const std::vector<size_t>& scripts) const {
        // Rounded up: 53 scripts give (53 + 24) / 25 = 3 parts. The bounds below then fall at 0,
        // 17, 35 and 53, so the parts hold 17, 18 and 18. The callers pass only lists of more than
        // kMostScripts, so there are at least two parts and none is empty.
        const size_t parts = (scripts.size() + kMostScripts - 1) / kMostScripts;
        const size_t shared = SharedLeadingWords(scripts);
        std::vector<PlannedMenu> menus;
        for (size_t part = 0; part < parts; ++part) {
            const size_t first = scripts.size() * part / parts;
            const size_t end = scripts.size() * (part + 1) / parts;
            PlannedMenu menu;
            menu.kind = PlannedMenu::Kind::Alphabetical;
            menu.scripts.assign(scripts.begin() + static_cast<std::ptrdiff_t>(first),
                                scripts.begin() + static_cast<std::ptrdiff_t>(end));
            const std::u16string from = Label(scripts[first], shared);
            const std::u16string to = Label(scripts[end - 1], shared);
            // Compared folded, so that a part whose ends differ only in case gets one word as its
            // title and not a range from a word to itself.
            menu.title = WordFolding::Folded(from) == WordFolding::Folded(to)
                             ? from
                             : from + u" \u2013 " + to;
            menus.push_back(std::move(menu));
        }
        return menus;
    }

    // How many leading words all the scripts share, so that a part's title tells them apart.
    // Compared as the scripts are ordered, folded, so that the parts' titles come in order too.
    size_t SharedLeadingWords(const std::vector<size_t>& scripts) const {
        const std::vector<ScriptWord>& first = index_.Script(scripts.front()).words.words;
        // Starts at the first script's full length and can only shrink, so `same` never runs past
        // the end of `first`. A script without words brings it to 0.
        size_t shared = first.size();
        for (const size_t script : scripts) {
            const std::vector<ScriptWord>& words = index_.Script(script).words.words;
            size_t same = 0;
            while (same < shared && same < words.size() && words[same].folded == first[same].folded)
                ++same;
            shared = same;
        }
        return shared;
    }

    // The script's first word after the shared ones, capitalised; "#" for a text without one.
    std::u16string Label(size_t script, size_t shared) const {
        const ScriptWords& words = index_.Script(script).words;
        // Also reached by a text that is nothing but the shared words: beside "Move Note Up",
        // "Move Note" has no third word and is labelled "#".
        if (shared >= words.words.size())
            return u"#";
        const ScriptWord& word = words.words[shared];
        return WordFolding::Capitalised(words.shown.substr(word.begin, word.end - word.begin));
    }

    const ScriptIndex& index_;
    ProposalPlan plan_;
};

} // namespace

ProposalPlan PlanProposal(const ScriptIndex& index, const std::u16string& sharedNothingTitle) {
    return Planner(index).Plan(sharedNothingTitle);
}

bool ScriptBefore(const ScriptIndex& index, size_t a, size_t b) {
    const std::u16string& keyA = index.Script(a).orderKey;
    const std::u16string& keyB = index.Script(b).orderKey;
    if (keyA != keyB)
        return keyA < keyB;
    const std::u16string& shownA = index.Script(a).words.shown;
    const std::u16string& shownB = index.Script(b).words.shown;
    if (shownA != shownB)
        return TitleBefore(shownA, shownB);
    if (index.Text(a) != index.Text(b))
        return index.Text(a) < index.Text(b);
    // Identical texts fall back to their position in the index. That leaves no two scripts equal,
    // so std::sort, which is not stable, still gives one definite order.
    return a < b;
}
