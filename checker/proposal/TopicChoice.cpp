#include "TopicChoice.h"

#include "MenuOrder.h"
#include "WrittenTitles.h"
#include "WordFolding.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace {

class TopicChooser {
public:
    TopicChooser(const ScriptIndex& index, const std::vector<size_t>& items,
                 const std::vector<KeyId>& excluded)
        : index_(index), items_(items), excluded_(index.KeyCount(), false),
          support_(index.KeyCount(), 0), assigned_(items.size(), -1),
          everyConcept_(excluded.empty()) {
        for (const KeyId key : excluded) {
            for (const KeyId word : index.KeyWords(key))
                excluded_[word] = true;
            for (const KeyId word : index.ConceptWords(key))
                excluded_[word] = true;
            excluded_[key] = true;
        }
    }

    LevelTopics Topics() {
        CountSupport();
        OrderCandidates();
        Assign();
        JoinLooseScripts();
        KeepFamiliesTogether();
        MergePhrases();
        return Result();
    }

private:
    const IndexedScript& ScriptAt(size_t position) const { return index_.Script(items_[position]); }

    // The keys of `lists` that may name a topic here, each once, in order.
    std::vector<KeyId> Allowed(std::initializer_list<const std::vector<KeyId>*> lists) const {
        std::vector<KeyId> keys;
        for (const std::vector<KeyId>* list : lists) {
            for (const KeyId key : *list) {
                // Dropping repeats matters to the callers: CountSupport must count a script once
                // for a key that is both its category and its noun, and Rescue must list it once
                // under that key.
                if (!excluded_[key] && std::find(keys.begin(), keys.end(), key) == keys.end())
                    keys.push_back(key);
            }
        }
        return keys;
    }

    // Every key a script can be grouped under here.
    std::vector<KeyId> Keys(size_t position) const {
        const IndexedScript& script = ScriptAt(position);
        return Allowed({&script.concepts, &script.categories, &script.nouns, &script.verbs});
    }

    void CountSupport() {
        for (size_t position = 0; position < items_.size(); ++position) {
            for (const KeyId key : Keys(position))
                ++support_[key];
        }
    }

    std::vector<KeyId> BySupport(const std::vector<KeyId>& keys) const {
        std::vector<KeyId> ordered;
        for (const KeyId key : keys) {
            if (!excluded_[key])
                ordered.push_back(key);
        }
        std::sort(ordered.begin(), ordered.end(), [this](KeyId a, KeyId b) {
            if (support_[a] != support_[b])
                return support_[a] > support_[b];
            // Without this tie-break, equally shared keys would come in an order unrelated to
            // their text.
            return index_.KeyText(a) < index_.KeyText(b);
        });
        return ordered;
    }

    // A script's choices, best first: the concepts it names and its categories, each in the
    // order of its text, then its nouns and then its verbs, each the most shared first.
    void OrderCandidates() {
        candidates_.resize(items_.size());
        for (size_t position = 0; position < items_.size(); ++position) {
            const IndexedScript& script = ScriptAt(position);
            std::vector<KeyId>& choices = candidates_[position];
            // The concepts its own category names, then that category, then the concepts the
            // rest of its text names: the category says what the script is about.
            for (const bool inCategory : {true, false}) {
                for (size_t concept = 0; concept < script.concepts.size(); ++concept) {
                    const KeyId key = script.concepts[concept];
                    if (!excluded_[key] && script.conceptInCategory[concept] == inCategory)
                        choices.push_back(key);
                }
                if (inCategory && script.words.categoryWords > 0 && !script.categories.empty() &&
                    !excluded_[script.categories.front()])
                    choices.push_back(script.categories.front());
            }
            for (const KeyId key : script.categories) {
                if (!excluded_[key] &&
                    std::find(choices.begin(), choices.end(), key) == choices.end())
                    choices.push_back(key);
            }
            for (const KeyId key : BySupport(script.nouns)) {
                if (std::find(choices.begin(), choices.end(), key) == choices.end())
                    choices.push_back(key);
            }
            for (const KeyId key : BySupport(script.verbs))
                choices.push_back(key);
        }
    }

    // The first choice that may still name a topic: so a verb only when no noun may.
    KeyId FirstViable(size_t position, const std::vector<bool>& viable) const {
        const std::vector<KeyId>& choices = candidates_[position];
        for (size_t choice = 0; choice < choices.size(); ++choice) {
            if (viable[choices[choice]])
                return choices[choice];
        }
        return -1;
    }

    // Whether the key names a topic however few its scripts: a concept's, at the top level.
    bool KeptHoweverFew(KeyId key) const { return everyConcept_ && index_.ConceptOf(key) >= 0; }

    void Assign() {
        std::vector<bool> viable(index_.KeyCount(), false);
        for (size_t key = 0; key < support_.size(); ++key) {
            viable[key] = KeptHoweverFew(static_cast<KeyId>(key)) ||
                          support_[key] >= static_cast<int>(kFewestShared);
        }
        for (;;) {
            std::map<KeyId, size_t> sizes;
            for (size_t position = 0; position < items_.size(); ++position) {
                assigned_[position] = FirstViable(position, viable);
                if (assigned_[position] >= 0)
                    ++sizes[assigned_[position]];
            }
            bool dissolved = false;
            for (const auto& entry : sizes) {
                if (entry.second < kFewestShared && !KeptHoweverFew(entry.first)) {
                    viable[entry.first] = false;
                    dissolved = true;
                }
            }
            if (!dissolved)
                return;
        }
    }

    // The nouns and categories by which a script that shares nothing may join a topic.
    std::vector<KeyId> JoiningKeys(size_t position) const {
        const IndexedScript& script = ScriptAt(position);
        return Allowed({&script.categories, &script.nouns});
    }

    void JoinLooseScripts() {
        std::map<KeyId, size_t> sizes;
        std::vector<std::vector<size_t>> postings(index_.KeyCount());
        for (size_t position = 0; position < items_.size(); ++position) {
            if (assigned_[position] >= 0)
                ++sizes[assigned_[position]];
            for (const KeyId key : JoiningKeys(position))
                postings[key].push_back(position);
        }
        const std::vector<KeyId> before = assigned_;
        std::vector<size_t> stamp(items_.size(), items_.size());
        for (size_t position = 0; position < items_.size(); ++position) {
            if (before[position] >= 0)
                continue;
            std::map<KeyId, size_t> shares;
            for (const KeyId key : JoiningKeys(position)) {
                for (const size_t other : postings[key]) {
                    if (before[other] >= 0 && stamp[other] != position) {
                        stamp[other] = position;
                        ++shares[before[other]];
                    }
                }
            }
            assigned_[position] = BestShare(shares, sizes);
        }
    }

    KeyId BestShare(const std::map<KeyId, size_t>& shares,
                    const std::map<KeyId, size_t>& sizes) const {
        KeyId best = -1;
        size_t bestShare = 0;
        size_t bestSize = 1;
        for (const auto& entry : shares) {
            const size_t share = entry.second;
            const size_t size = sizes.at(entry.first);
            if (share < kFewestSharingToJoin || kJoinedPartOneIn * share < size)
                continue;
            // The larger part of its topic first, then the more scripts, then the key's text: the
            // keys' numbers follow the order of the texts, which must not decide.
            const bool better =
                best < 0 || share * bestSize > bestShare * size ||
                (share * bestSize == bestShare * size &&
                 (share > bestShare ||
                  (share == bestShare && index_.KeyText(entry.first) < index_.KeyText(best))));
            if (better) {
                best = entry.first;
                bestShare = share;
                bestSize = size;
            }
        }
        return best;
    }

    // Each family where most of its scripts at this level went; where as many went two ways,
    // where its first script went; a topic before none. Below the top level, where the items of
    // one script are together already, they may part by what they act on, a dialog and its
    // "Repeat" and opposites not.
    size_t FamilyOf(size_t position) const {
        const IndexedScript& script = ScriptAt(position);
        return everyConcept_ ? script.family : script.pairFamily;
    }

    void KeepFamiliesTogether() {
        std::map<size_t, std::map<KeyId, size_t>> votes;
        std::map<size_t, KeyId> firsts;
        for (size_t position = 0; position < items_.size(); ++position) {
            const size_t family = FamilyOf(position);
            if (assigned_[position] >= 0)
                ++votes[family][assigned_[position]];
            firsts.emplace(family, assigned_[position]);
        }
        for (size_t position = 0; position < items_.size(); ++position) {
            const size_t family = FamilyOf(position);
            const auto found = votes.find(family);
            if (found == votes.end())
                continue;
            KeyId best = firsts[family];
            size_t most = best >= 0 ? found->second[best] : 0;
            for (const auto& vote : found->second) {
                if (vote.second > most) {
                    best = vote.first;
                    most = vote.second;
                }
            }
            assigned_[position] = best;
        }
    }

    // Collects the renamings before applying any, so whether a word is a topic is judged by the
    // groups as they stood at the start. The first fitting word in the phrase's order wins, and
    // several phrases may end up under the same word.
    void MergePhrases() {
        std::map<KeyId, bool> isTopic;
        for (const KeyId key : assigned_) {
            if (key >= 0)
                isTopic[key] = true;
        }
        std::map<KeyId, KeyId> into;
        for (const auto& entry : isTopic) {
            const std::vector<KeyId>& words = index_.KeyWords(entry.first);
            if (words.size() < 2)
                continue;
            for (const KeyId word : words) {
                if (isTopic.count(word) || index_.IsCategory(word)) {
                    into[entry.first] = word;
                    break;
                }
            }
        }
        for (KeyId& key : assigned_) {
            // Loose scripts hold -1 and are passed by.
            const auto merged = key >= 0 ? into.find(key) : into.end();
            if (merged != into.end())
                key = merged->second;
        }
    }

    LevelTopics Result() const {
        std::map<KeyId, Topic> topics;
        LevelTopics level;
        for (size_t position = 0; position < items_.size(); ++position) {
            const KeyId key = assigned_[position];
            if (key < 0) {
                level.loose.push_back(items_[position]);
                continue;
            }
            Topic& topic = topics[key];
            topic.key = key;
            topic.members.push_back(items_[position]);
        }
        for (auto& entry : topics) {
            Topic& topic = entry.second;
            topic.concept = index_.ConceptOf(entry.first);
            if (topic.concept >= 0) {
                topic.language = LanguageOf(topic);
                topic.title = ConceptTitle(topic.concept, topic.language);
            } else {
                const std::vector<std::u16string> titles =
                    WrittenTitles(index_, entry.first, topic.members);
                topic.title = titles.empty() ? WordFolding::Capitalised(index_.KeyText(entry.first))
                                             : titles.front();
            }
            level.topics.push_back(std::move(topic));
        }
        std::sort(level.topics.begin(), level.topics.end(), [this](const Topic& a, const Topic& b) {
            if (a.title != b.title)
                return TitleBefore(a.title, b.title);
            return index_.KeyText(a.key) < index_.KeyText(b.key);
        });
        return level;
    }

    // The language in which most of the topic's scripts write its concept.
    TitleLanguage LanguageOf(const Topic& topic) const {
        LanguageCounts counts;
        for (const size_t script : topic.members) {
            const IndexedScript& indexed = index_.Script(script);
            for (size_t concept = 0; concept < indexed.concepts.size(); ++concept) {
                if (indexed.concepts[concept] == topic.key)
                    counts.Add(indexed.conceptLanguages[concept], 1);
            }
        }
        return counts.Most();
    }

    const ScriptIndex& index_;
    const std::vector<size_t>& items_;
    std::vector<bool> excluded_;
    std::vector<int> support_;
    std::vector<std::vector<KeyId>> candidates_;
    std::vector<KeyId> assigned_;
    // At the top level every concept names a topic, however few its scripts.
    const bool everyConcept_;
};

} // namespace

LevelTopics ChooseTopics(const ScriptIndex& index, const std::vector<size_t>& items,
                         const std::vector<KeyId>& excluded) {
    return TopicChooser(index, items, excluded).Topics();
}
