// Words compared as readers compare them: case and accents folded in the letters of European
// languages, so that the scripts of one collection meet whatever case or accents they use.
#include "ProposalFixtures.h"
#include "WordFolding.h"

#include <gtest/gtest.h>

namespace {

struct FoldCase {
    const char16_t* a;
    const char16_t* b;
    bool same;
};

TEST(WordFolding, WordsMeetWhateverTheirCaseAndAccents) {
    const FoldCase cases[] = {
        {u"STAVES", u"staves", true},
        {u"Clé de fa", u"CLE DE FA", true},
        {u"Dinámicas", u"DINAMICAS", true},
        {u"Überbindungen", u"ÜBERBINDUNGEN", true},
        {u"Straße", u"STRASSE", true},
        {u"Œuvre", u"oeuvre", true},
        {u"Dvořák", u"DVORAK", true},
        {u"Łódź", u"lodz", true},
        {u"Ελληνικά", u"ΕΛΛΗΝΙΚΑ", true},
        {u"Ёлка", u"ЕЛКА", true},
        {u"ＡＢＣ", u"abc", true},
        // A decomposed accent folds as the composed one does.
        {u"Cle\u0301", u"Clé", true},
        {u"Clef", u"Cleft", false},
        {u"Noten", u"Notes", false},
        {u"音符", u"音符", true},
    };
    for (const FoldCase& c : cases)
        EXPECT_EQ(c.same, WordFolding::Folded(c.a) == WordFolding::Folded(c.b))
            << Utf8FromUtf16(c.a) << " / " << Utf8FromUtf16(c.b);
}

struct UnitCase {
    char16_t lower;
    char16_t upper;
};

TEST(WordFolding, TitlesBeginWithTheCapitalOfTheirLetter) {
    const UnitCase cases[] = {
        {u'a', u'A'}, {u'é', u'É'}, {u'ÿ', u'Ÿ'}, {u'ő', u'Ő'}, {u'ł', u'Ł'},     {u'ž', u'Ž'},
        {u'ά', u'Ά'}, {u'ω', u'Ω'}, {u'я', u'Я'}, {u'ё', u'Ё'}, {0xFF41, 0xFF21},
    };
    for (const UnitCase& c : cases) {
        EXPECT_EQ(c.upper, WordFolding::UpperUnit(c.lower)) << int(c.lower);
        EXPECT_EQ(c.lower, WordFolding::LowerUnit(c.upper)) << int(c.upper);
    }
    // Letters without a capital, and signs, stay as they are.
    for (const char16_t unit : {u'ß', u'×', u'÷', u'1', u'-', char16_t(0x3042)}) {
        EXPECT_EQ(unit, WordFolding::UpperUnit(unit)) << int(unit);
        EXPECT_EQ(unit, WordFolding::LowerUnit(unit)) << int(unit);
    }
    EXPECT_EQ(u"Überbindungen", WordFolding::Capitalised(u"überbindungen"));
}

TEST(WordFolding, WordsAreLettersAndDigitsOfAnyScript) {
    for (const char16_t unit : {u'a', u'Z', u'7', u'é', u'ß', u'ł', u'Ω', u'Ж', char16_t(0x0301),
                                char16_t(0x3042), char16_t(0x97F3), char16_t(0xFF21)})
        EXPECT_TRUE(WordFolding::IsWordUnit(unit)) << int(unit);
    for (const char16_t unit :
         {u' ', u'\t', u':', u'-', u'&', u'/', u'.', u'(', u'×', u'÷', char16_t(0x2013),
          char16_t(0x2026), char16_t(0x3001), char16_t(0xD83C), char16_t(0xDFB5), char16_t(0xFF1A),
          char16_t(0xFEFF)})
        EXPECT_FALSE(WordFolding::IsWordUnit(unit)) << int(unit);
}

} // namespace
