#include "ScriptIndex.h"

#include "MenuOrder.h"
#include "ScriptFamilies.h"
#include "WordFolding.h"
#include "WordKeys.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool IsContent(const ScriptWord& word) {
    return word.role == WordRole::Noun || word.role == WordRole::Verb;
}

// The positions, in the script's words, of its nouns and verbs.
std::vector<size_t> ContentWords(const IndexedScript& script) {
    std::vector<size_t> positions;
    for (size_t index = 0; index < script.wordKeys.size(); ++index) {
        if (script.wordKeys[index] >= 0)
            positions.push_back(index);
    }
    return positions;
}

// `at` counts in `content`, not in the script's words. With word keys {5, -1, 8}, `content` is {0,
// 2} and the phrase {5, 8} matches at 0, although a function word or number stands between.
bool PhraseAt(const IndexedScript& script, const std::vector<size_t>& content, size_t at,
              const std::vector<KeyId>& phrase) {
    if (at + phrase.size() > content.size())
        return false;
    for (size_t index = 0; index < phrase.size(); ++index) {
        if (script.wordKeys[content[at + index]] != phrase[index])
            return false;
    }
    return true;
}

void AddOnce(std::vector<KeyId>& keys, KeyId key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

} // namespace

ScriptIndex::ScriptIndex(const std::vector<std::u16string>& texts) : texts_(texts) {
    std::vector<ScriptWords> read;
    read.reserve(texts.size());
    for (const std::u16string& text : texts)
        read.push_back(ReadScriptWords(text));
    ReadKeys(read);
    LearnCategories();
    for (IndexedScript& script : scripts_) {
        FindCategories(script);
        FindConcepts(script);
    }
    FindFamilies();
}

KeyId ScriptIndex::Intern(const std::vector<KeyId>& words) {
    std::u16string text;
    for (const KeyId word : words) {
        if (!text.empty())
            text += u' ';
        text += keyTexts_[word];
    }
    // A phrase of one word has that word's own text, so Key returns the word's existing number: a
    // one-word category and the plain word are the same key.
    return Key(text, words, false);
}

KeyId ScriptIndex::Key(const std::u16string& text, const std::vector<KeyId>& words, bool verb) {
    const auto found = keys_.find(text);
    if (found != keys_.end())
        return found->second;
    const KeyId key = static_cast<KeyId>(keyTexts_.size());
    keys_.emplace(text, key);
    keyTexts_.push_back(text);
    keyWords_.push_back(words.empty() ? std::vector<KeyId>{key} : words);
    verbs_.push_back(verb);
    categories_.push_back(false);
    concepts_.push_back(-1);
    conceptWords_.emplace_back();
    return key;
}

void ScriptIndex::ReadKeys(const std::vector<ScriptWords>& read) {
    // A first pass over all texts, because WordKeys is given the whole collection's words before
    // it is asked for any key.
    std::unordered_set<std::u16string> words;
    for (const ScriptWords& script : read) {
        for (const ScriptWord& word : script.words) {
            if (IsContent(word))
                words.insert(word.folded);
        }
    }
    const WordKeys wordKeys(words);
    for (const ScriptWords& script : read) {
        IndexedScript indexed;
        indexed.words = script;
        indexed.orderKey = OrderKey(script);
        for (const ScriptWord& word : script.words) {
            if (!IsContent(word)) {
                // Skipped words still take a place, so that wordKeys and the script's words share
                // their positions.
                indexed.wordKeys.push_back(-1);
                continue;
            }
            const std::u16string lower =
                WordFolding::Lower(script.shown.substr(word.begin, word.end - word.begin));
            const std::u16string keyText = wordKeys.KeyOf(word.folded, lower);
            // The verb flag is judged from the key's text, so it does not depend on which form of
            // the word was met first.
            const KeyId key = Key(keyText, {}, RoleOfWord(keyText) == WordRole::Verb);
            indexed.wordKeys.push_back(key);
            AddOnce(word.role == WordRole::Verb ? indexed.verbs : indexed.nouns, key);
        }
        scripts_.push_back(std::move(indexed));
    }
}

// A category is the nouns and verbs of a text's leading words; a verb alone is none.
void ScriptIndex::LearnCategories() {
    for (const IndexedScript& script : scripts_) {
        std::vector<KeyId> phrase;
        for (size_t index = 0; index < script.words.categoryWords; ++index) {
            if (script.wordKeys[index] >= 0)
                phrase.push_back(script.wordKeys[index]);
        }
        if (phrase.empty() || (phrase.size() == 1 && verbs_[phrase[0]]))
            continue;
        const KeyId key = Intern(phrase);
        // Many texts may begin with the same category; the flag keeps it from being listed again
        // under its first word.
        if (categories_[key])
            continue;
        categories_[key] = true;
        categoriesByFirstWord_[phrase[0]].push_back(key);
    }
    // Length and then text decide the order, so it does not depend on the order in which the
    // scripts were read.
    for (auto& entry : categoriesByFirstWord_) {
        std::sort(entry.second.begin(), entry.second.end(), [this](KeyId a, KeyId b) {
            if (keyWords_[a].size() != keyWords_[b].size())
                return keyWords_[a].size() > keyWords_[b].size();
            return keyTexts_[a] < keyTexts_[b];
        });
    }
}

void ScriptIndex::FindCategories(IndexedScript& script) const {
    const std::vector<size_t> content = ContentWords(script);
    // Tried from every noun and verb, not just the first, so a category is also found in the
    // middle of a text. Where "Measure" and "Measure Numbers" are both categories, "Show Measure
    // Numbers" gets the longer one first and then the other.
    for (size_t at = 0; at < content.size(); ++at) {
        const auto found = categoriesByFirstWord_.find(script.wordKeys[content[at]]);
        if (found == categoriesByFirstWord_.end())
            continue;
        for (const KeyId category : found->second) {
            if (PhraseAt(script, content, at, keyWords_[category]))
                AddOnce(script.categories, category);
        }
    }
}

bool ScriptIndex::Find(size_t scriptIndex, KeyId key, size_t& firstWord, size_t& endWord) const {
    const IndexedScript& script = scripts_[scriptIndex];
    const std::vector<size_t> content = ContentWords(script);
    const std::vector<KeyId>& phrase = keyWords_[key];
    for (size_t at = 0; at < content.size(); ++at) {
        if (PhraseAt(script, content, at, phrase)) {
            firstWord = content[at];
            // One past the phrase's last word, so the range also covers any skipped words inside
            // it: for word keys {5, -1, 8} and the phrase {5, 8} it is 0 to 3. When nothing
            // matches, both outputs are left as they were.
            endWord = content[at + phrase.size() - 1] + 1;
            return true;
        }
    }
    return false;
}

void ScriptIndex::FindConcepts(IndexedScript& script) {
    for (const ConceptMatch& match : ConceptsIn(script.words)) {
        // No text holds "\x01": the concepts' keys meet no word's.
        const std::u16string text = u"\x01" + ConceptTitle(match.concept, TitleLanguage::English);
        const KeyId key = Key(text, {}, false);
        concepts_[key] = match.concept;
        for (size_t word = match.firstWord; word < match.endWord; ++word) {
            if (script.wordKeys[word] >= 0)
                AddOnce(conceptWords_[key], script.wordKeys[word]);
        }
        script.concepts.push_back(key);
        script.conceptLanguages.push_back(match.language);
        script.conceptInCategory.push_back(match.firstWord < script.words.categoryWords);
    }
}

void ScriptIndex::FindFamilies() {
    std::vector<FamilyText> texts;
    for (const IndexedScript& script : scripts_) {
        FamilyText text;
        text.categoryWords = script.words.categoryWords;
        for (size_t word = 0; word < script.words.words.size(); ++word) {
            const KeyId key = script.wordKeys[word];
            text.words.push_back(
                FamilyWord{key >= 0 ? keyTexts_[key] : script.words.words[word].folded,
                           script.words.words[word].role == WordRole::Noun});
        }
        texts.push_back(std::move(text));
    }
    const ScriptFamilies families = ::FindFamilies(texts);
    for (size_t script = 0; script < scripts_.size(); ++script) {
        scripts_[script].family = families.family[script];
        scripts_[script].pairFamily = families.pair[script];
        scripts_[script].run = families.run[script];
    }
    for (IndexedScript& script : scripts_) {
        std::u16string& key = scripts_[script.run].runKey;
        if (key.empty() || script.orderKey < key)
            key = script.orderKey;
    }
    for (IndexedScript& script : scripts_)
        script.runKey = scripts_[script.run].runKey;
}
