// The texts of a Lua menu as users name their scripts, for tests at the sizes users have.
// Header-only, so every test program can use it.
#pragma once

#include <string>
#include <vector>

// 241 texts: categories and actions, accents, CJK, "&", "&&", shared beginnings and
// duplicates, with a few that the layout format would read otherwise among them, and one of
// 1,500 characters.
inline std::vector<std::u16string> UsersScripts() {
    const std::vector<std::u16string> categories = {u"Pitch: ",        u"Beam: ",
                                                    u"Clef: ",         u"Hairpin: ",
                                                    u"Tuplet: ",       u"Rests && Spaces: ",
                                                    u"Articulation: ", u"Cl\u00e9: ",
                                                    u"\u97f3\u7b26: ", u"",
                                                    u"Layer &",        u"- "};
    const std::vector<std::u16string> actions = {u"Transpose Octave Up",
                                                 u"Transpose Octave Down",
                                                 u"Transpose",
                                                 u"Flip Stems",
                                                 u"Flip",
                                                 u"Select Region",
                                                 u"Make Triplet",
                                                 u"Swap => Flip",
                                                 u"Up // Down",
                                                 u"Ench\u00e2n\u00e9 ",
                                                 u"Sort &Alphabetically",
                                                 u"Delete...",
                                                 u"<Untitled>",
                                                 u"MENUNAME Finder",
                                                 u"Copy 1 to 2",
                                                 u"Copy 1 to 2",
                                                 u" Indented",
                                                 u"Tempo\rmark",
                                                 u"Stem Direction: Up",
                                                 u"Stem Direction"};
    std::vector<std::u16string> scripts;
    for (const std::u16string& category : categories) {
        for (const std::u16string& action : actions)
            scripts.push_back(category + action);
    }
    scripts.push_back(std::u16string(1500, u'L'));
    return scripts;
}
