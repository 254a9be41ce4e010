// A script's text as the Lua menu shows it, read as words: where each word stands, how it is
// compared, what it can do in a title, and whether the text begins with a category
// ("Hairpin: Create Crescendo", "Meter - 4/4").
#pragma once

#include "WordRoles.h"

#include <string>
#include <vector>

struct ScriptWord {
    // The word is shown[begin, end).
    size_t begin;
    size_t end;
    std::u16string folded;
    WordRole role;
};

struct ScriptWords {
    // The text without its access-key markers: a single "&" dropped, "&&" shown as "&".
    std::u16string shown;
    std::vector<ScriptWord> words;
    // How many of the leading words name the text's category, 0 for none: one to three words,
    // a noun among them, before the first ": " or " - " (or an en or em dash between spaces).
    size_t categoryWords = 0;
    // Where the category's ":" or dash ends in `shown` ("Meter -" of "Meter - 4/4"); 0 for none.
    size_t categoryEnd = 0;
};

// Words are runs of letters and digits; an apostrophe between letters belongs to its word, and
// a capital after a small letter begins a new one ("BeamOverBarlines" is three words).
ScriptWords ReadScriptWords(const std::u16string& menuText);
