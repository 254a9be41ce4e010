// A script's text read as words: what the menu shows of it, where its words begin and end, and
// the category it begins with.
#include "ProposalFixtures.h"
#include "ScriptWords.h"

#include <gtest/gtest.h>

namespace {

// Joins the folded words with single spaces, so that a table can state them as one readable
// string.
std::string Words(const ScriptWords& script) {
    std::string words;
    for (const ScriptWord& word : script.words) {
        if (!words.empty())
            words += " ";
        words += Utf8FromUtf16(word.folded);
    }
    return words;
}

// A text, what the menu shows of it, its folded words, and how many of the leading words form its
// category; 0 means that it has none.
struct WordsCase {
    const char16_t* text;
    const char16_t* shown;
    const char* words;
    size_t categoryWords;
};

TEST(ScriptWords, TextsAreReadAsTheirWordsAndCategory) {
    const WordsCase cases[] = {
        {u"Hairpin: Create Crescendo", u"Hairpin: Create Crescendo", "hairpin create crescendo", 1},
        {u"Meter - 7/8 (2+2+3)", u"Meter - 7/8 (2+2+3)", "meter 7 8 2 2 3", 1},
        {u"Lyrics \u2013 Align Verses", u"Lyrics \u2013 Align Verses", "lyrics align verses", 1},
        {u"Measure Numbers: Reset", u"Measure Numbers: Reset", "measure numbers reset", 2},
        {u"Notes && Rests: Swap", u"Notes & Rests: Swap", "notes rests swap", 2},
        {u"&Quick Export PDF...", u"Quick Export PDF...", "quick export pdf", 0},
        {u"Move Expression Baseline Up", u"Move Expression Baseline Up",
         "move expression baseline up", 0},
        {u"Cross-Staff Beams: Reset", u"Cross-Staff Beams: Reset", "cross staff beams reset", 3},
        {u"Dinámicas: alinear", u"Dinámicas: alinear", "dinamicas alinear", 1},
        {u"ÜBERBINDUNGEN TRENNEN", u"ÜBERBINDUNGEN TRENNEN", "uberbindungen trennen", 0},
        {u"BeamOverBarlines", u"BeamOverBarlines", "beam over barlines", 0},
        {u"MIDIChannelAssign", u"MIDIChannelAssign", "midi channel assign", 0},
        {u"staff_explode_pairs", u"staff_explode_pairs", "staff explode pairs", 0},
        // Names of products and formats stay whole, and so do capitals with a plural "s".
        {u"Export to MuseScore...", u"Export to MuseScore...", "export to musescore", 0},
        {u"Massage MusicXML Folder", u"Massage MusicXML Folder", "massage musicxml folder", 0},
        {u"Map Legacy Fonts to SMuFL", u"Map Legacy Fonts to SMuFL", "map legacy fonts to smufl",
         0},
        {u"Rename PDFs...", u"Rename PDFs...", "rename pdfs", 0},
        {u"ExportMuseScoreFiles", u"ExportMuseScoreFiles", "export musescore files", 0},
        {u"Don't Beam Rests", u"Don't Beam Rests", "don't beam rests", 0},
        {u"Tempo:120", u"Tempo:120", "tempo 120", 0},
        {u"Tempo:", u"Tempo:", "tempo", 1},
        {u"Key Signature：Hide", u"Key Signature：Hide", "key signature hide", 2},
        // A verb, articles or more than three words make no category.
        {u"Delete: Empty Measures", u"Delete: Empty Measures", "delete empty measures", 0},
        {u"Up - Down", u"Up - Down", "up down", 0},
        {u"How to use these scripts: a guide", u"How to use these scripts: a guide",
         "how to use these scripts a guide", 0},
        {u"\U0001F3B5 Music", u"\U0001F3B5 Music", "music", 0},
        {u"&", u"", "", 0},
    };
    for (const WordsCase& c : cases) {
        const ScriptWords script = ReadScriptWords(c.text);
        EXPECT_EQ(c.shown, script.shown) << Utf8FromUtf16(c.text);
        EXPECT_EQ(c.words, Words(script)) << Utf8FromUtf16(c.text);
        EXPECT_EQ(c.categoryWords, script.categoryWords) << Utf8FromUtf16(c.text);
    }
}

TEST(ScriptWords, EachWordIsWhereTheShownTextHoldsIt) {
    // The positions count in the shown text, where the leading marker is gone. "Clé" begins at 0
    // and "Bass" covers 11 up to, but not including, 15; in the original text it would begin at
    // 12.
    const ScriptWords script = ReadScriptWords(u"&Clé de fa (Bass Clef)");
    // An ASSERT, because the loop uses the number of words as the limit for the five expected
    // entries.
    ASSERT_EQ(5u, script.words.size());
    const char16_t* const expected[] = {u"Clé", u"de", u"fa", u"Bass", u"Clef"};
    for (size_t index = 0; index < script.words.size(); ++index) {
        const ScriptWord& word = script.words[index];
        EXPECT_EQ(expected[index], script.shown.substr(word.begin, word.end - word.begin));
    }
}

struct RoleCase {
    const char16_t* folded;
    WordRole role;
};

TEST(ScriptWords, CommonVerbsAndFunctionWordsAreKnownInFourLanguages) {
    // Words are looked up in folded form, hence "loschen" without its umlaut. "transpose" and
    // "beam" count as nouns although they can also be verbs, so they can serve as topics. Digits
    // have a role of their own, and a word in another script is a noun.
    const RoleCase cases[] = {
        {u"move", WordRole::Verb},    {u"reset", WordRole::Verb},
        {u"hide", WordRole::Verb},    {u"borrar", WordRole::Verb},
        {u"loschen", WordRole::Verb}, {u"supprimer", WordRole::Verb},
        {u"the", WordRole::Function}, {u"selected", WordRole::Function},
        {u"de", WordRole::Function},  {u"der", WordRole::Function},
        {u"up", WordRole::Function},  {u"12", WordRole::Number},
        {u"staff", WordRole::Noun},   {u"transpose", WordRole::Noun},
        {u"beam", WordRole::Noun},    {u"音", WordRole::Noun},
    };
    for (const RoleCase& c : cases)
        EXPECT_EQ(c.role, RoleOfWord(c.folded)) << Utf8FromUtf16(c.folded);
}

} // namespace
