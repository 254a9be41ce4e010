#include "WrittenTitles.h"

#include "ProposalRules.h"
#include "WordFolding.h"

#include <algorithm>
#include <map>

namespace {

struct Form {
    size_t count = 0;
    bool plural = false;
};

// What may stand between a title's words as the script writes it: spaces, hyphens and joining
// signs. Anything else (a colon, a bracket) becomes one space.
bool IsTitleSeparator(const std::u16string& between) {
    if (between.find(u"//") != std::u16string::npos)
        return false;
    return std::all_of(between.begin(), between.end(), [](char16_t unit) {
        return unit == u' ' || unit == u'-' || unit == u'&' || unit == u'+' || unit == u'/' ||
               unit == u'\'' || unit == 0x2019 || WordFolding::IsWordUnit(unit);
    });
}

// The key's words as the script writes them; `plural` when its last word is written otherwise
// than its key.
bool WrittenForm(const ScriptIndex& index, size_t script, KeyId key, std::u16string& form,
                 bool& plural) {
    size_t first = 0;
    size_t end = 0;
    if (!index.Find(script, key, first, end))
        return false;
    const IndexedScript& indexed = index.Script(script);
    const std::vector<ScriptWord>& words = indexed.words.words;
    const std::u16string& shown = indexed.words.shown;
    form.clear();
    for (size_t word = first; word < end; ++word) {
        if (word > first) {
            const size_t from = words[word - 1].end;
            const std::u16string between = shown.substr(from, words[word].begin - from);
            form += IsTitleSeparator(between) ? between : u" ";
        }
        form += shown.substr(words[word].begin, words[word].end - words[word].begin);
    }
    plural = words[end - 1].folded != index.KeyText(indexed.wordKeys[end - 1]);
    return true;
}

struct Spelling {
    std::u16string lower;
    Form form;
};

bool SpellingBefore(const Spelling& a, const Spelling& b) {
    if (a.form.plural != b.form.plural)
        return a.form.plural;
    if (a.form.count != b.form.count)
        return a.form.count > b.form.count;
    return a.lower < b.lower;
}

// A long word in capitals throughout shouts; "MIDI" and "PDF" do not.
bool Shouts(const std::u16string& form) {
    size_t letters = 0;
    for (const char16_t unit : form) {
        if (WordFolding::IsLowerUnit(unit))
            return false;
        letters += WordFolding::IsUpperUnit(unit) ? 1 : 0;
    }
    return letters > kLongestAbbreviation;
}

bool FormBefore(const std::u16string& a, const Form& formA, const std::u16string& b,
                const Form& formB) {
    if (Shouts(a) != Shouts(b))
        return !Shouts(a);
    if (formA.count != formB.count)
        return formA.count > formB.count;
    return WordFolding::IsUpperUnit(a[0]) && !WordFolding::IsUpperUnit(b[0]);
}

// Of the forms spelt as `lower`: one that does not shout, then the one written most, then one
// with a capital first.
std::u16string WrittenAs(const std::map<std::u16string, Form>& forms, const std::u16string& lower) {
    const std::u16string* best = nullptr;
    for (const auto& entry : forms) {
        if (WordFolding::Lower(entry.first) != lower)
            continue;
        if (!best || FormBefore(entry.first, entry.second, *best, forms.at(*best)))
            best = &entry.first;
    }
    return *best;
}

} // namespace

std::vector<std::u16string> WrittenTitles(const ScriptIndex& index, KeyId key,
                                          const std::vector<size_t>& scripts) {
    std::map<std::u16string, Form> forms;
    for (const size_t script : scripts) {
        std::u16string form;
        bool plural = false;
        if (!WrittenForm(index, script, key, form, plural))
            continue;
        forms[form].count++;
        forms[form].plural = plural;
    }
    std::map<std::u16string, Form> byLower;
    for (const auto& entry : forms) {
        Form& spelling = byLower[WordFolding::Lower(entry.first)];
        spelling.count += entry.second.count;
        spelling.plural = spelling.plural || entry.second.plural;
    }
    std::vector<Spelling> spellings;
    for (const auto& entry : byLower)
        spellings.push_back(Spelling{entry.first, entry.second});
    std::sort(spellings.begin(), spellings.end(), SpellingBefore);
    std::vector<std::u16string> titles;
    for (const Spelling& spelling : spellings)
        titles.push_back(WordFolding::Capitalised(WrittenAs(forms, spelling.lower)));
    return titles;
}
