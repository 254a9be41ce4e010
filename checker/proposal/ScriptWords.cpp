#include "ScriptWords.h"

#include "BareSearchText.h"
#include "ProposalRules.h"
#include "WordFolding.h"

namespace {

using WordFolding::IsLowerUnit;
using WordFolding::IsUpperUnit;
using WordFolding::IsWordUnit;

bool IsApostrophe(char16_t unit) {
    return unit == u'\'' || unit == 0x2019;
}

// A plural "s" at `position` that ends the word.
bool IsPluralEnd(const std::u16string& text, size_t position) {
    return text[position] == u's' &&
           (position + 1 == text.size() || !IsWordUnit(text[position + 1]));
}

// A capital after a small letter, or the last capital of a run before a small letter
// ("MIDIChannel"), begins a word.
bool BeginsCamelCaseWord(const std::u16string& text, size_t position) {
    const char16_t previous = text[position - 1];
    const char16_t unit = text[position];
    if (!IsUpperUnit(unit))
        return false;
    if (IsLowerUnit(previous))
        return true;
    // "PDFs", "URLs": capitals and a plural "s" that ends the word are one word.
    return IsUpperUnit(previous) && position + 1 < text.size() && IsLowerUnit(text[position + 1]) &&
           !IsPluralEnd(text, position + 1);
}

// Names of products and formats that are written in mixed case but are one word each.
const char16_t* const kWholeNames[] = {
    u"MuseScore", u"MusicXML", u"SMuFL",     u"SmartShape", u"FinaleScript",
    u"JetStream", u"LilyPond", u"MakeMusic", u"TGTools",
};

// The end of a whole name, or of its plural, that begins the word at `begin`; 0 for none.
size_t WholeNameEnd(const std::u16string& text, size_t begin) {
    for (const char16_t* name : kWholeNames) {
        const size_t length = std::char_traits<char16_t>::length(name);
        if (WordFolding::LowerUnit(text[begin]) != WordFolding::LowerUnit(name[0]) ||
            text.size() - begin < length ||
            WordFolding::Lower(text.substr(begin, length)) != WordFolding::Lower(name))
            continue;
        const size_t end = begin + length;
        if (end == text.size() || !WordFolding::IsLowerUnit(text[end]))
            return end;
        if (IsPluralEnd(text, end))
            return end + 1;
    }
    return 0;
}

size_t WordEnd(const std::u16string& text, size_t begin) {
    if (const size_t whole = WholeNameEnd(text, begin))
        return whole;
    size_t end = begin + 1;
    while (end < text.size()) {
        if (IsWordUnit(text[end]) && !BeginsCamelCaseWord(text, end)) {
            ++end;
        } else if (IsApostrophe(text[end]) && end + 1 < text.size() && IsWordUnit(text[end + 1]) &&
                   !WordFolding::IsDigitUnit(text[end + 1])) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

bool StartsWith(const std::u16string& text, size_t position, const char16_t* part) {
    // compare() stops at the end of the text, so a tail shorter than `part` is simply unequal.
    return text.compare(position, std::char_traits<char16_t>::length(part), part) == 0;
}

// Where the category ends: the first ": " (or a colon that ends the text, or a full-width
// colon), or the first dash between spaces; `markEnd`: where its colon or dash ends.
size_t CategoryEnd(const std::u16string& shown, size_t& markEnd) {
    for (size_t position = 0; position < shown.size(); ++position) {
        const char16_t unit = shown[position];
        markEnd = position + 1;
        if (unit == 0xFF1A)
            return position;
        if (unit == u':' && (position + 1 == shown.size() || shown[position + 1] == u' '))
            return position;
        markEnd = position + 2;
        if (StartsWith(shown, position, u" - ") || StartsWith(shown, position, u" \u2013 ") ||
            StartsWith(shown, position, u" \u2014 "))
            return position;
    }
    return std::u16string::npos;
}

// Its words, and where its mark ends, in `markEnd`.
size_t CategoryWords(const ScriptWords& script, size_t& markEnd) {
    const size_t end = CategoryEnd(script.shown, markEnd);
    if (end == std::u16string::npos)
        return 0;
    size_t count = 0;
    bool noun = false;
    while (count < script.words.size() && script.words[count].end <= end) {
        noun = noun || script.words[count].role == WordRole::Noun;
        ++count;
    }
    return count <= kLongestCategory && noun ? count : 0;
}

} // namespace

ScriptWords ReadScriptWords(const std::u16string& menuText) {
    ScriptWords script;
    script.shown = ShownText(menuText);
    const std::u16string& shown = script.shown;
    size_t position = 0;
    while (position < shown.size()) {
        if (!IsWordUnit(shown[position]) || WordFolding::IsCombiningAccent(shown[position])) {
            ++position;
            continue;
        }
        const size_t end = WordEnd(shown, position);
        const std::u16string folded = WordFolding::Folded(shown.substr(position, end - position));
        if (!folded.empty())
            script.words.push_back(ScriptWord{position, end, folded, RoleOfWord(folded)});
        position = end;
    }
    size_t markEnd = 0;
    script.categoryWords = CategoryWords(script, markEnd);
    if (script.categoryWords > 0)
        script.categoryEnd = markEnd;
    return script;
}
