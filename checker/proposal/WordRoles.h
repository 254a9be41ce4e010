// What a word can do in a submenu's title. Articles, prepositions, pronouns and the words that
// say where or which ("Up", "Selected") never name a submenu; the verbs that every kind of
// script uses (Move, Reset, Create, Delete, Remove, Set, Show, Hide...) name one only when its
// scripts share no noun. English, Spanish, German and French, the languages of Finale's users
// whose scripts a collection mixes most often.
#pragma once

#include <string>

enum class WordRole {
    Noun,
    Verb,
    Function,
    Number,
};

// `folded`: the word as WordFolding::Folded gives it.
WordRole RoleOfWord(const std::u16string& folded);
