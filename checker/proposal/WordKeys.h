// The key under which a collection's words meet: plural and singular of a noun share one
// ("Staves" and "Staff", "Notes" and "Note", "Compases" and "Compás"). A plural ending is taken
// off where the collection holds the word without it, so that the rule follows the languages
// the collection is written in (the German "Noten" meets "Note"); otherwise by the English
// rules, which Spanish plurals in -s and -es also follow.
#pragma once

#include <string>
#include <unordered_set>

class WordKeys {
public:
    // Every word of the collection, folded (WordFolding::Folded).
    explicit WordKeys(std::unordered_set<std::u16string> words);

    // `lower`: the word in lower case with its accents, which tell a singular such as "compás"
    // from a plural.
    std::u16string KeyOf(const std::u16string& folded, const std::u16string& lower) const;

private:
    std::u16string Held(const std::u16string& folded) const;

    std::unordered_set<std::u16string> words_;
};
