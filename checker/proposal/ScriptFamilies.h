// Scripts that a musician keeps together whatever else they share, in a menu given in its own
// order:
//   - a dialog and its "Repeat" item ("Barline Chooser..." and "Barline Chooser Repeat");
//   - opposites, texts that differ only in words of opposite sense (Beam and Unbeam, Add and
//     Remove, Tie and Untie, Show and Hide, Up and Down, Lock and Unlock, Mute and Unmute);
//   - the consecutive items of one script: items in a row of one category ("Meter - 4/4",
//     "Meter - 1/2"...), or whose two leading words or more, a noun among them, are the same
//     ("Octave Doubling Up", "Octave Doubling Down"). These also keep the menu's order among
//     themselves.
#pragma once

#include <string>
#include <vector>

struct FamilyWord {
    // Folded; for a noun or verb its key (plural and singular as one).
    std::u16string key;
    bool noun;
};

struct FamilyText {
    std::vector<FamilyWord> words;
    // How many of its leading words name its category (ScriptWords.h).
    size_t categoryWords = 0;
};

struct ScriptFamilies {
    // For each script, the first script of its family (itself when it has none).
    std::vector<size_t> family;
    // The same of the families of dialogs and opposites alone: within one submenu, the items of
    // one script may go into the submenus of what they act on.
    std::vector<size_t> pair;
    // For each script, the first script of its run of consecutive items; itself when it stands
    // in none.
    std::vector<size_t> run;
};

// `texts`: each script's words, in menu order.
ScriptFamilies FindFamilies(const std::vector<FamilyText>& texts);
