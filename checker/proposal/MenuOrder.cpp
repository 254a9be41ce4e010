/*
 * Compares titles in stages, each reached only when the one before ties: folded words, folded
 * text, raw units.
 */
#include "MenuOrder.h"

#include "WordFolding.h"

std::u16string OrderKey(const ScriptWords& words) {
    std::u16string key;
    for (const ScriptWord& word : words.words) {
        if (!key.empty())
            key += u' ';
        key += word.folded;
    }
    return key;
}

bool TitleBefore(const std::u16string& a, const std::u16string& b) {
    const std::u16string keyA = OrderKey(ReadScriptWords(a));
    const std::u16string keyB = OrderKey(ReadScriptWords(b));
    if (keyA != keyB)
        return keyA < keyB;
    // "Meter - Set" and "Meter: Set" have the same words, so their punctuation decides here.
    const std::u16string foldedA = WordFolding::Folded(a);
    const std::u16string foldedB = WordFolding::Folded(b);
    if (foldedA != foldedB)
        return foldedA < foldedB;
    return a < b;
}
