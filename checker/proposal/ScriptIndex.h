// A collection of script texts read once for grouping: each script's words under the keys at
// which they meet the other scripts' words, the concepts of notation that it names
// (MusicVocabulary.h), the categories that the collection's texts begin with ("Hairpin: ...",
// "Measure Numbers - ..."), where each category stands in each text, also in texts that do not
// begin with it ("Show Measure Numbers"), and the families of scripts that stay together
// (ScriptFamilies.h).
#pragma once

#include "MusicVocabulary.h"
#include "ScriptWords.h"

#include <string>
#include <unordered_map>
#include <vector>

// A word's key, or a phrase's: the keys of its nouns and verbs in order.
using KeyId = int;

struct IndexedScript {
    ScriptWords words;
    // Its place in a menu's order (MenuOrder.h).
    std::u16string orderKey;
    // The key of each word; -1 for function words and numbers.
    std::vector<KeyId> wordKeys;
    // Distinct, in the order of the text.
    std::vector<KeyId> nouns;
    std::vector<KeyId> verbs;
    // The collection's categories that the text holds, in the order of the text and the longest
    // first where two begin at one word.
    std::vector<KeyId> categories;
    // The concepts it names, as keys, in the order of the text, and the language of each form.
    std::vector<KeyId> concepts;
    std::vector<TitleLanguage> conceptLanguages;
    // Whether each stands within the text's own category ("Noteheads" in "Bravura: Large
    // Noteheads" does not; "Harp Pedals: Update from Key" names no concept in its category).
    std::vector<bool> conceptInCategory;
    // The first script of its family, of its family of a dialog or opposites alone, and of its
    // run of consecutive items (ScriptFamilies.h).
    size_t family = 0;
    size_t pairFamily = 0;
    size_t run = 0;
    // Where its run stands in a menu's order: the least order key of the run's scripts.
    std::u16string runKey;
};

class ScriptIndex {
public:
    explicit ScriptIndex(const std::vector<std::u16string>& texts);

    size_t Size() const { return scripts_.size(); }
    const IndexedScript& Script(size_t index) const { return scripts_[index]; }
    // As given, with its markers.
    const std::u16string& Text(size_t index) const { return texts_[index]; }

    size_t KeyCount() const { return keyWords_.size(); }
    // Word keys joined by spaces: it orders keys where nothing else does.
    const std::u16string& KeyText(KeyId key) const { return keyTexts_[key]; }
    // Its word keys: one for a word.
    const std::vector<KeyId>& KeyWords(KeyId key) const { return keyWords_[key]; }
    bool IsVerb(KeyId key) const { return verbs_[key]; }
    bool IsCategory(KeyId key) const { return categories_[key]; }
    // The concept that a key stands for; -1 for the key of a word or phrase.
    int ConceptOf(KeyId key) const { return concepts_[key]; }
    // The keys of the words that name a concept in the collection's texts.
    const std::vector<KeyId>& ConceptWords(KeyId key) const { return conceptWords_[key]; }

    // Where the key first stands in the script's text, as a range of its words; false when it
    // does not.
    bool Find(size_t script, KeyId key, size_t& firstWord, size_t& endWord) const;

private:
    KeyId Intern(const std::vector<KeyId>& words);
    // The key of `text`, made when new: of `words`, or a word's own when they are none.
    KeyId Key(const std::u16string& text, const std::vector<KeyId>& words, bool verb);
    void ReadKeys(const std::vector<ScriptWords>& read);
    void LearnCategories();
    void FindCategories(IndexedScript& script) const;
    void FindConcepts(IndexedScript& script);
    void FindFamilies();

    std::vector<std::u16string> texts_;
    std::vector<IndexedScript> scripts_;
    std::unordered_map<std::u16string, KeyId> keys_;
    std::vector<std::u16string> keyTexts_;
    std::vector<std::vector<KeyId>> keyWords_;
    std::vector<bool> verbs_;
    std::vector<bool> categories_;
    std::vector<int> concepts_;
    std::vector<std::vector<KeyId>> conceptWords_;
    // The categories by their first word's key, the longest first.
    std::unordered_map<KeyId, std::vector<KeyId>> categoriesByFirstWord_;
};
