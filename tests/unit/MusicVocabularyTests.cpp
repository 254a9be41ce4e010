// The concepts of notation that a script's text names, in the words and languages that real
// menus write, and the families of scripts that stay together.
#include "MusicVocabulary.h"
#include "ProposalFixtures.h"
#include "ScriptFamilies.h"
#include "ScriptIndex.h"

#include <gtest/gtest.h>

namespace {

// The English titles of the concepts the text names, in its order.
std::string Concepts(const char16_t* text) {
    std::string names;
    for (const ConceptMatch& match : ConceptsIn(ReadScriptWords(text))) {
        if (!names.empty())
            names += ", ";
        names += Utf8FromUtf16(ConceptTitle(match.concept, TitleLanguage::English));
    }
    return names;
}

struct ConceptCase {
    const char16_t* text;
    const char* concepts;
};

TEST(MusicVocabulary, TextsNameWhatTheyActOnInTheFormsMenusWrite) {
    const ConceptCase cases[] = {
        // Plural, verb and one-word compound forms.
        {u"Beam Selected Region", "Beams"},
        {u"Unbeam Selected Region", "Beams"},
        {u"Tie Notes", "Ties, Notes"},
        {u"Untie Notes", "Ties, Notes"},
        {u"Gracenote Slash", "Grace Notes"},
        {u"Delete Duplicate Noteheads", "Noteheads"},
        {u"Mute selected staves", "Playback, Staves"},
        {u"Enharmonic Transpose Down", "Pitch, Transposition"},
        // A phrase is read whole before its words: a grace note is no note, a key signature no
        // key, multimeasure rests no measures.
        {u"Add Grace Notes", "Grace Notes"},
        {u"Nonstandard Key Signatures...", "Key Signatures"},
        {u"Widen Multimeasure Rests to Tempo Mark", "Rests, Tempo"},
        {u"Notes Cross-Staff...", "Notes, Staves"},
        {u"Time Signature: 3/4", "Meters"},
        // Product and format names are documents.
        {u"Export Document Options to MuseScore...", "Documents"},
        {u"Massage MusicXML Single File...", "Documents"},
        {u"Rename PDFs...", "Documents"},
        {u"Map Legacy Fonts to SMuFL...", "Fonts"},
        // Spanish and German, with or without their accents and in capitals.
        {u"Ligaduras: invertir", "Slurs"},
        {u"Ligaduras de prolongaci\u00f3n: borrar", "Ties"},
        {u"Reguladores: crear crescendo", "Hairpins"},
        {u"Compases: insertar al final", "Measures"},
        {u"B\u00f6gen: umkehren", "Slurs"},
        {u"\u00dcBERBINDUNGEN TRENNEN", "Ties"},
        {u"Notenh\u00e4lse umkehren", "Stems"},
        {u"Taktart - 6/8", "Meters"},
        // Words of no concept, and the singular "Repeat" of a dialog's second item.
        {u"Hello World", ""},
        {u"Barline Chooser Repeat", "Barlines"},
        {u"Selection Refiner Repeat", ""},
        {u"Repeats: Create Volta...", "Repeats"},
    };
    for (const ConceptCase& c : cases)
        EXPECT_EQ(c.concepts, Concepts(c.text)) << Utf8FromUtf16(c.text);
}

TEST(MusicVocabulary, EveryConceptHasATitleInEachLanguageAndASectionWithKin) {
    for (size_t concept = 0; concept < ConceptCount(); ++concept) {
        const int section = ConceptSection(static_cast<int>(concept));
        for (const TitleLanguage language :
             {TitleLanguage::English, TitleLanguage::Spanish, TitleLanguage::German}) {
            EXPECT_FALSE(ConceptTitle(static_cast<int>(concept), language).empty()) << concept;
            EXPECT_FALSE(SectionTitle(section, language).empty()) << concept;
        }
        EXPECT_NE(section, KinSection(section)) << concept;
    }
}

struct FamilyCase {
    const char* what;
    std::vector<std::u16string> menu;
    // For each script, the first script of its family.
    std::vector<size_t> family;
    // For each script, the first script of its run of consecutive items.
    std::vector<size_t> run;
};

TEST(ScriptFamilies, DialogsOppositesAndTheItemsOfOneScriptStayTogether) {
    const FamilyCase cases[] = {
        {"a dialog and its Repeat, apart in the menu",
         {u"Pitch Changer...", u"Hello World", u"Pitch Changer Repeat"},
         {0, 1, 0},
         {0, 1, 2}},
        {"opposites",
         {u"Beam Selected Region", u"Tie Notes", u"Unbeam Selected Region", u"Untie Notes"},
         {0, 1, 0, 1},
         {0, 1, 2, 3}},
        {"up and down, show and hide",
         {u"Move Staff Down", u"Hide Staff Names", u"Show Staff Names", u"Move Staff Up"},
         {0, 1, 1, 0},
         {0, 1, 2, 3}},
        {"the items of one script: one category, or two leading words",
         {u"Meter - 4/4", u"Meter - 1/2", u"Octave Doubling Up", u"Octave Doubling Down",
          u"Harp Gliss", u"Harp Pedal Wizard..."},
         {0, 0, 2, 2, 4, 5},
         {0, 0, 2, 2, 4, 5}},
        {"a verb alone makes no run",
         {u"Reset Abbreviated Group Name Fonts", u"Reset Full Group Name Fonts"},
         {0, 1},
         {0, 1}},
    };
    for (const FamilyCase& c : cases) {
        const ScriptIndex index(c.menu);
        for (size_t script = 0; script < c.menu.size(); ++script) {
            EXPECT_EQ(c.family[script], index.Script(script).family) << c.what << " " << script;
            EXPECT_EQ(c.run[script], index.Script(script).run) << c.what << " " << script;
        }
    }
}

} // namespace
