// Plural and singular of a word meet under one key, by the collection's own words where it
// holds both, else by the English rules.
#include "ProposalFixtures.h"
#include "WordFolding.h"
#include "WordKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char16_t* word;
    // The expected key is in folded form, without capitals or accents: "Dinámicas" must give
    // "dinamica".
    const char16_t* key;
};

std::u16string KeyOf(const WordKeys& keys, const std::u16string& word) {
    return keys.KeyOf(WordFolding::Folded(word), WordFolding::Lower(word));
}

TEST(WordKeys, PluralsMeetTheirSingulars) {
    // The collection's words are given already folded, "compas" and not "Compás". Staves, ties,
    // entries and clefs are left out on purpose of the list, so their rows must pass without help
    // from the collection.
    const WordKeys keys({u"note", u"notes", u"noten", u"compas", u"compases", u"gliss", u"glisses",
                         u"canciones", u"cancion"});
    // "stave" and "staves" both meet "staff", yet "Octaves" must stop at "octave", so the ending
    // alone does not decide the key.
    const KeyCase cases[] = {
        {u"Staves", u"staff"},
        {u"Staff", u"staff"},
        {u"stave", u"staff"},
        {u"Notes", u"note"},
        {u"Note", u"note"},
        {u"Noten", u"note"},
        {u"Ties", u"tie"},
        {u"Entries", u"entry"},
        {u"Boxes", u"box"},
        {u"Glisses", u"gliss"},
        {u"Clefs", u"clef"},
        {u"Octaves", u"octave"},
        {u"Compás", u"compas"},
        {u"Compases", u"compas"},
        {u"Canciones", u"cancion"},
        {u"Dinámicas", u"dinamica"},
        // Not plurals.
        {u"Bass", u"bass"},
        {u"Chorus", u"chorus"},
        {u"Analysis", u"analysis"},
        {u"Bus", u"bus"},
        {u"Tempo", u"tempo"},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(c.key, KeyOf(keys, c.word)) << Utf8FromUtf16(c.word);
}

TEST(WordKeys, AGermanPluralMeetsItsSingularOnlyWhereTheCollectionHoldsIt) {
    EXPECT_EQ(u"note", KeyOf(WordKeys({u"note", u"noten"}), u"Noten"));
    // Without "note" in the collection, "noten" stays its own key, since no English rule takes off
    // its ending.
    EXPECT_EQ(u"noten", KeyOf(WordKeys({u"noten"}), u"Noten"));
}

} // namespace
