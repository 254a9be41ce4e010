#include "WordKeys.h"

#include "ProposalRules.h"

namespace {

struct Irregular {
    const char16_t* plural;
    const char16_t* singular;
};

const Irregular kIrregulars[] = {
    {u"staves", u"staff"},  {u"stave", u"staff"},     {u"halves", u"half"}, {u"leaves", u"leaf"},
    {u"indices", u"index"}, {u"matrices", u"matrix"}, {u"men", u"man"},     {u"children", u"child"},
};

// Endings that are taken off when the collection holds the word without them, most likely
// first; "ies" becomes "y".
struct Ending {
    const char16_t* ending;
    const char16_t* replacement;
};

const Ending kEndings[] = {
    {u"s", u""}, {u"es", u""}, {u"ies", u"y"}, {u"n", u""}, {u"en", u""},
};

bool EndsWith(const std::u16string& word, const std::u16string& ending) {
    return word.size() >= ending.size() &&
           word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsAccentedVowel(char16_t unit) {
    return unit == 0x00E1 || unit == 0x00E9 || unit == 0x00ED || unit == 0x00F3 || unit == 0x00FA;
}

// "compás", "inglés": an accent on the last vowel before a final "s" marks a singular.
bool IsAccentedSingular(const std::u16string& lower) {
    return lower.size() >= 2 && lower.back() == u's' && IsAccentedVowel(lower[lower.size() - 2]);
}

// English (and Spanish) plural endings, for a word whose singular the collection does not hold.
std::u16string EnglishSingular(const std::u16string& word) {
    if (word.size() < kShortestPlural || word.back() != u's')
        return word;
    if (EndsWith(word, u"ies") && word.size() > kShortestPlural)
        return word.substr(0, word.size() - 3) + u"y";
    for (const char16_t* sibilant : {u"sses", u"shes", u"ches", u"xes", u"zes"}) {
        if (EndsWith(word, sibilant))
            return word.substr(0, word.size() - 2);
    }
    if (EndsWith(word, u"ss") || EndsWith(word, u"us") || EndsWith(word, u"is"))
        return word;
    return word.substr(0, word.size() - 1);
}

} // namespace

WordKeys::WordKeys(std::unordered_set<std::u16string> words) : words_(std::move(words)) {}

std::u16string WordKeys::KeyOf(const std::u16string& folded, const std::u16string& lower) const {
    for (const Irregular& irregular : kIrregulars) {
        if (folded == irregular.plural)
            return irregular.singular;
    }
    if (folded.size() < kShortestPlural || IsAccentedSingular(lower))
        return folded;
    const std::u16string held = Held(folded);
    return held.empty() ? EnglishSingular(folded) : held;
}

std::u16string WordKeys::Held(const std::u16string& folded) const {
    for (const Ending& ending : kEndings) {
        const std::u16string cut = ending.ending;
        if (!EndsWith(folded, cut) || folded.size() - cut.size() < kShortestPlural - 1)
            continue;
        if (cut == u"s" && EndsWith(folded, u"ss"))
            continue;
        const std::u16string singular =
            folded.substr(0, folded.size() - cut.size()) + ending.replacement;
        if (singular != folded && words_.count(singular))
            return singular;
    }
    return std::u16string();
}
