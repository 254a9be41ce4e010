// What a script acts on, in the words musicians use: the concepts of notation (clefs, key
// signatures, meters, measures, notes, rests, tuplets, slurs, dynamics, staves, playback...),
// each with the forms that menu texts write in English, Spanish and German: singular and plural,
// the verb where one names it ("Beam", "Unbeam", "Tie", "Transpose", "Mute"), and one-word
// compounds ("Gracenote", "Notehead", "Taktart"). Product and format names count whole
// ("MusicXML", "MuseScore" and "PDF" are documents).
//
// Concepts stand in sections of related ones, in the order a musician reads a score: the
// staff's signs, its measures, the staves, the page, the notes and their rhythm, their pitch,
// chords, lyrics, the markings, text, playback, the document. Small concepts of one section share
// a submenu, named for them all ("Slurs & Ties").
#pragma once

#include "ScriptWords.h"

#include <cstddef>
#include <string>
#include <vector>

enum class TitleLanguage { English, Spanish, German };

// How many scripts write each language, for the language of a title: the one that most of them
// write, English where as many write two, and Spanish before German.
class LanguageCounts {
public:
    void Add(TitleLanguage language, size_t scripts) {
        counts_[static_cast<int>(language)] += scripts;
    }
    TitleLanguage Most() const;

private:
    size_t counts_[3] = {0, 0, 0};
};

struct ConceptMatch {
    int concept;
    // The language of the form that the text writes: a submenu is titled in the language most of
    // its scripts write.
    TitleLanguage language;
    // Where the form stands, as a range of the text's words.
    size_t firstWord;
    size_t endWord;
};

// The concepts that the text names, each once, in the order of the text (the first place where
// each stands).
std::vector<ConceptMatch> ConceptsIn(const ScriptWords& words);

size_t ConceptCount();
// The concept's section: concepts of one section are related and neighbour in the menu.
int ConceptSection(int concept);
// The section whose submenu takes a section's scripts when they are too few for one of their own:
// lyrics and text join expressions, pitch joins accidentals, a lone chord joins pitch.
int KinSection(int section);
// Its name as a submenu's title in the language.
std::u16string ConceptTitle(int concept, TitleLanguage language);
// The section's name, for a submenu that holds more of its concepts than a title can list.
std::u16string SectionTitle(int section, TitleLanguage language);
