#include "MenuOrder.h"

#include "WordFolding.h"

namespace {

// Numbers compare by value: each run of digits as so many digits, with zeros before it.
const size_t kNumberDigits = 10;

std::u16string ByValue(const std::u16string& word) {
    std::u16string key;
    size_t unit = 0;
    while (unit < word.size()) {
        if (!WordFolding::IsDigitUnit(word[unit])) {
            key += word[unit++];
            continue;
        }
        size_t end = unit;
        while (end < word.size() && WordFolding::IsDigitUnit(word[end]))
            ++end;
        if (end - unit < kNumberDigits)
            key.append(kNumberDigits - (end - unit), u'0');
        key.append(word, unit, end - unit);
        unit = end;
    }
    return key;
}

} // namespace

std::u16string OrderKey(const ScriptWords& words) {
    std::u16string key;
    for (const ScriptWord& word : words.words) {
        if (!key.empty())
            key += u' ';
        key += ByValue(word.folded);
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
