// Proposed layouts: submenus named after what their scripts share, of 3 to 25 scripts, at most
// 15 at the top, every script exactly once under its own text, sorted, with access keys, the
// same for the same scripts in any order; on the fixture collections of tests/fixtures, on
// variations of them and on small collections that show one rule each.
#include "AccessKeys.h"
#include "BareSearchText.h"
#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ScriptWords.h"
#include "WordFolding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The shown titles of the submenus that hold each script, outermost first, " > " between.
void CollectPlaces(const std::vector<ProposedSubmenu>& menus, const std::u16string& path,
                   std::map<std::u16string, std::u16string>& places) {
    for (const ProposedSubmenu& menu : menus) {
        const std::u16string inner =
            path.empty() ? ShownText(menu.title) : path + u" > " + ShownText(menu.title);
        CollectPlaces(menu.submenus, inner, places);
        for (const std::u16string& script : menu.scripts)
            places[script] = inner;
    }
}

std::map<std::u16string, std::u16string> Places(const ProposedTree& proposal) {
    std::map<std::u16string, std::u16string> places;
    CollectPlaces(proposal.submenus, u"", places);
    return places;
}

void CollectScripts(const std::vector<ProposedSubmenu>& menus, std::vector<std::u16string>& all) {
    for (const ProposedSubmenu& menu : menus) {
        CollectScripts(menu.submenus, all);
        all.insert(all.end(), menu.scripts.begin(), menu.scripts.end());
    }
}

bool SameMenus(const std::vector<ProposedSubmenu>& a, const std::vector<ProposedSubmenu>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t index = 0; index < a.size(); ++index) {
        if (a[index].title != b[index].title || a[index].scripts != b[index].scripts ||
            !SameMenus(a[index].submenus, b[index].submenus))
            return false;
    }
    return true;
}

bool SameProposal(const ProposedTree& a, const ProposedTree& b) {
    return SameMenus(a.submenus, b.submenus) && a.endsWithSharedNothing == b.endsWithSharedNothing;
}

// Menus list by words, case, accents and punctuation passed over.
bool InOrder(const std::u16string& a, const std::u16string& b) {
    const auto words = [](const std::u16string& text) {
        std::u16string joined;
        for (const ScriptWord& word : ReadScriptWords(text).words)
            joined += word.folded + u" ";
        return joined;
    };
    return words(a) <= words(b);
}

// What a ">" line keeps of a title: nothing before "//", nothing the line's trimming takes off,
// no control character.
void ExpectLineSafe(const std::u16string& title, const std::string& where) {
    EXPECT_FALSE(title.empty()) << where;
    EXPECT_EQ(std::u16string::npos, title.find(u"//")) << where;
    EXPECT_TRUE(std::none_of(title.begin(), title.end(), [](char16_t unit) {
        return unit < 0x20 || unit == 0x7F;
    })) << where;
    if (!title.empty()) {
        EXPECT_NE(u' ', title.front()) << where;
        EXPECT_NE(u' ', title.back()) << where;
    }
}

// Every key the menu's items mark is theirs alone, and a title without one has no letter or
// digit left that no other item of the menu marks.
void ExpectAccessKeys(const std::vector<ProposedSubmenu>& menus,
                      const std::vector<std::u16string>& scripts, const std::string& where) {
    std::u16string taken;
    for (const std::u16string& script : scripts) {
        if (const char16_t key = MarkedAccessKey(script))
            taken += key;
    }
    for (const ProposedSubmenu& menu : menus) {
        const char16_t key = MarkedAccessKey(menu.title);
        if (key == 0)
            continue;
        EXPECT_EQ(std::u16string::npos, taken.find(key)) << where << Utf8FromUtf16(menu.title);
        taken += key;
    }
    for (const ProposedSubmenu& menu : menus) {
        if (MarkedAccessKey(menu.title) != 0)
            continue;
        for (const char16_t unit : ShownText(menu.title)) {
            if (WordFolding::IsWordUnit(unit)) {
                EXPECT_NE(std::u16string::npos, taken.find(WordFolding::LowerUnit(unit)))
                    << where << Utf8FromUtf16(menu.title) << " could have " << int(unit);
            }
        }
    }
}

// The rules every submenu keeps below the top level, `depth` levels down.
void ExpectSubmenu(const ProposedSubmenu& menu, bool sharesNothing, size_t depth, size_t deepest,
                   const std::string& where) {
    const std::string here = where + " > " + Utf8FromUtf16(menu.title);
    ExpectLineSafe(menu.title, here);
    EXPECT_LE(menu.scripts.size(), 25u) << here;
    EXPECT_LE(menu.submenus.size(), 15u) << here;
    if (!sharesNothing) {
        EXPECT_GE(CountScripts(menu), 3u) << here;
    }
    EXPECT_LE(depth, deepest) << here;
    EXPECT_FALSE(menu.submenus.empty() && menu.scripts.empty()) << here;
    for (size_t index = 1; index < menu.submenus.size(); ++index)
        EXPECT_TRUE(InOrder(menu.submenus[index - 1].title, menu.submenus[index].title)) << here;
    for (size_t index = 1; index < menu.scripts.size(); ++index)
        EXPECT_TRUE(InOrder(menu.scripts[index - 1], menu.scripts[index])) << here;
    ExpectAccessKeys(menu.submenus, menu.scripts, here);
    for (const ProposedSubmenu& submenu : menu.submenus)
        ExpectSubmenu(submenu, sharesNothing, depth + 1, deepest, where);
}

void ExpectRules(const std::vector<std::u16string>& scripts, const std::string& name,
                 size_t deepest) {
    const ProposedTree proposal = ProposeLayout(scripts);
    EXPECT_LE(proposal.submenus.size(), 15u) << name;
    std::vector<std::u16string> placed;
    CollectScripts(proposal.submenus, placed);
    std::vector<std::u16string> given = scripts;
    std::sort(placed.begin(), placed.end());
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, placed) << name << ": not every script exactly once";
    const size_t topics = proposal.submenus.size() - (proposal.endsWithSharedNothing ? 1 : 0);
    for (size_t index = 1; index < topics; ++index)
        EXPECT_TRUE(InOrder(proposal.submenus[index - 1].title, proposal.submenus[index].title))
            << name;
    ExpectAccessKeys(proposal.submenus, {}, name);
    for (size_t index = 0; index < proposal.submenus.size(); ++index)
        ExpectSubmenu(proposal.submenus[index], index == topics, 1, deepest, name);
}

std::vector<std::u16string> Changed(std::vector<std::u16string> scripts,
                                    std::u16string (*change)(const std::u16string&)) {
    for (std::u16string& script : scripts)
        script = change(script);
    return scripts;
}

std::u16string Upper(const std::u16string& text) {
    std::u16string upper = text;
    for (char16_t& unit : upper)
        unit = WordFolding::UpperUnit(unit);
    return upper;
}

std::u16string FileName(const std::u16string& text) {
    std::u16string name = WordFolding::Lower(ShownText(text));
    for (char16_t& unit : name) {
        if (!WordFolding::IsWordUnit(unit))
            unit = u'_';
    }
    return name;
}

std::vector<std::u16string> Reversed(std::vector<std::u16string> scripts) {
    std::reverse(scripts.begin(), scripts.end());
    return scripts;
}

std::vector<std::u16string> Joined(std::vector<std::u16string> a,
                                   const std::vector<std::u16string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LayoutProposal, TheRulesHoldForCollectionsOfEveryStyle) {
    const std::vector<std::u16string> fixture = LuaScriptsFixture();
    const std::vector<std::u16string> other = OtherStylesFixture();
    const struct {
        const char* name;
        std::vector<std::u16string> scripts;
    } collections[] = {
        {"lua-scripts", fixture},
        {"other styles", other},
        {"both", Joined(fixture, other)},
        {"lower case", Changed(fixture, WordFolding::Lower)},
        {"upper case", Changed(fixture, Upper)},
        {"file names", Changed(fixture, FileName)},
        {"first forty", std::vector<std::u16string>(fixture.begin(), fixture.begin() + 40)},
    };
    for (const auto& collection : collections)
        ExpectRules(collection.scripts, collection.name, 2);
    // Made collections beyond what users have: the bounds hold, a third level where a nested
    // topic outgrows its submenu.
    ExpectRules(GeneratedScripts(fixture, 1000), "1000 made", 3);
    ExpectRules(GeneratedScripts(other, 3000), "3000 made", 3);
}

TEST(LayoutProposal, FewOrNoScripts) {
    EXPECT_TRUE(ProposeLayout({}).submenus.empty());
    const ProposedTree two = ProposeLayout({u"Beam Selected Region", u"Hello World"});
    ASSERT_EQ(1u, two.submenus.size());
    EXPECT_TRUE(two.endsWithSharedNothing);
    EXPECT_EQ(u"Other", ShownText(two.submenus[0].title));
    // Texts without a word, the same script thrice.
    ExpectRules({u"", u"&", u"...", u"Beam", u"Beam", u"Beam"}, "odd texts", 2);
}

struct Placement {
    const char16_t* script;
    const char16_t* submenu;
};

// Each topic's own submenu, fewer than fifteen of them: a category, a shared word, plural and
// singular, case and accents folded, "Move" never a title while a noun is shared, a verb where
// none is.
const Placement kPlacements[] = {
    {u"Hairpin: Create Crescendo", u"Hairpins"},
    {u"Hairpin: Create Diminuendo", u"Hairpins"},
    {u"Hairpins: Align Selected", u"Hairpins"},
    {u"Staves: Hide Empty", u"Staves"},
    {u"STAFF: Show All", u"Staves"},
    {u"Staff Explode Pairs", u"Staves"},
    {u"Hide empty staves in selected region", u"Staves"},
    {u"Cross Staff: Move Notes Up", u"Staves"},
    {u"Move Expression Baseline Up", u"Expressions"},
    {u"Expression: Set to Parts Only", u"Expressions"},
    {u"Remove all expressions", u"Expressions"},
    {u"Meter - 3/4", u"Meter"},
    {u"Meter - 4/4", u"Meter"},
    {u"Meter: Set Numeric...", u"Meter"},
    // A phrase that three scripts share joins the topic of one of its words.
    {u"Measure Numbers: Reset", u"Measures"},
    {u"Measure Numbers: Hide", u"Measures"},
    {u"Show Measure Numbers", u"Measures"},
    {u"Delete Empty Measures", u"Measures"},
    {u"Measures: Insert Pickup...", u"Measures"},
    {u"Move Layer 2 to Layer 1", u"Layers"},
    {u"Layer: Swap 1-2", u"Layers"},
    {u"Layers: Copy 1 to 2", u"Layers"},
    {u"Move Lyrics Baseline Up", u"Lyrics"},
    {u"Move Lyrics Baseline Down", u"Lyrics"},
    {u"Lyrics: Clear Syllables", u"Lyrics"},
    {u"Compás - 3/4", u"Compases"},
    {u"Compás - 6/8", u"Compases"},
    {u"Compases: insertar al final", u"Compases"},
    {u"Schlüssel: Violinschlüssel", u"Schlüssel"},
    {u"SCHLÜSSEL: BASSSCHLÜSSEL", u"Schlüssel"},
    {u"Schlüssel - Altschlüssel", u"Schlüssel"},
    // "Move" is the word most of these share, but no title while they share a noun.
    {u"Move slurs up", u"Slurs"},
    {u"Move slurs down", u"Slurs"},
    {u"Flip slurs", u"Slurs"},
    {u"Move ties up", u"Ties"},
    {u"Move ties down", u"Ties"},
    {u"Flip ties", u"Ties"},
    {u"Check for collisions", u"Check"},
    {u"Check range of instruments", u"Check"},
    {u"Check parallel fifths", u"Check"},
    {u"Pitch: Transpose Octave Up", u"Pitch"},
    {u"Pitch: Transpose Octave Down", u"Pitch"},
    {u"Pitch: Enharmonic Transpose Up", u"Pitch"},
    // Shares only "Transpose", with all of Pitch's scripts.
    {u"Transpose Chromatic...", u"Pitch"},
    {u"Notes: Delete Top Note", u"Notes"},
    {u"Notes: Tie to Next", u"Notes"},
    {u"Noten: Oktave tiefer", u"Notes"},
    {u"Select every other note", u"Notes"},
    {u"Hello World", u"Other"},
    {u"About Lua Scripts...", u"Other"},
};

std::vector<std::u16string> Scripts(const Placement* placements, size_t count) {
    std::vector<std::u16string> scripts;
    for (size_t index = 0; index < count; ++index)
        scripts.push_back(placements[index].script);
    return scripts;
}

TEST(LayoutProposal, ScriptsGoUnderWhatTheyShare) {
    const size_t count = sizeof kPlacements / sizeof *kPlacements;
    const ProposedTree proposal = ProposeLayout(Scripts(kPlacements, count));
    const std::map<std::u16string, std::u16string> places = Places(proposal);
    for (const Placement& placement : kPlacements)
        EXPECT_EQ(placement.submenu, places.at(placement.script))
            << Utf8FromUtf16(placement.script);
    std::vector<std::u16string> titles;
    for (const ProposedSubmenu& menu : proposal.submenus)
        titles.push_back(menu.title);
    EXPECT_EQ((std::vector<std::u16string>{u"&Check", u"C&ompases", u"&Expressions", u"&Hairpins",
                                           u"&Layers", u"L&yrics", u"&Measures", u"Me&ter",
                                           u"&Notes", u"&Pitch", u"&Schlüssel", u"Sl&urs",
                                           u"St&aves", u"T&ies", u"Othe&r"}),
              titles);
}

TEST(LayoutProposal, TheLastSubmenuTakesTheTitleItIsGivenMadeFitForALayoutLine) {
    const std::vector<std::u16string> scripts = {u"Hello World", u"About Lua Scripts..."};
    EXPECT_EQ(u"&Otros", ProposeLayout(scripts, u"Otros").submenus.back().title);
    EXPECT_EQ(u"&Other / scripts",
              ProposeLayout(scripts, u"  Other // scripts\t").submenus.back().title);
    EXPECT_EQ(u"&Other", ProposeLayout(scripts, u"\r\n").submenus.back().title);
}

TEST(LayoutProposal, TitlesSurviveBeingWrittenAsLayoutLines) {
    std::vector<std::u16string> scripts;
    for (const char16_t* action : {u"One", u"Two", u"Three"}) {
        for (const char16_t* category :
             {u"Notes//Rests: ", u"Tab\tStop: ", u"Line\u2028Break: ", u"Mixed&&Amp: "})
            scripts.push_back(std::u16string(category) + action);
    }
    const ProposedTree proposal = ProposeLayout(scripts);
    std::vector<std::u16string> titles;
    for (const ProposedSubmenu& menu : proposal.submenus)
        titles.push_back(menu.title);
    EXPECT_EQ((std::vector<std::u16string>{u"&Line Break", u"&Mixed&&Amp", u"&Notes Rests",
                                           u"&Tab Stop"}),
              titles);
    ExpectRules(scripts, "hostile texts", 2);
}

TEST(LayoutProposal, AGroupOfMoreThan25IsSplitByWhatItsScriptsShareNext) {
    const std::vector<std::u16string> scripts = {
        u"Notes: Noteheads to X",
        u"Notes: Noteheads to Diamond",
        u"Notes: Noteheads to Slash",
        u"Notes: Noteheads Reset",
        u"Notes: Respell Accidentals",
        u"Notes: Hide Accidentals",
        u"Notes: Cautionary Accidentals",
        u"Notes: Accidentals Above",
        u"Notes: Flip Stems",
        u"Notes: Hide Stems",
        u"Notes: Stems Length...",
        u"Notes: Double Duration",
        u"Notes: Halve Duration",
        u"Notes: Duration Statistics",
        u"Notes: Delete Top",
        u"Notes: Delete Bottom",
        u"Notes: Delete Middle",
        u"Notes: Tie to Next",
        u"Notes: Deal to Staves",
        u"Notes: Split into Layers",
        u"Notes: Make Cue Size",
        u"Notes: Ends Eighths",
        u"Notes: Transpose Octave",
        u"Notes: Explode Chord",
        u"Notes: Randomize Velocity",
        u"Notes: Cluster",
        u"Notes: Harmonics",
        u"Notes: Ghost",
        u"Notes: Round Durations",
        u"Notes: Fill with Rests",
        u"Notes: Quantize...",
        u"Notes: Humanize...",
        u"Hello World",
    };
    const ProposedTree proposal = ProposeLayout(scripts);
    ASSERT_EQ(2u, proposal.submenus.size());
    const ProposedSubmenu& notes = proposal.submenus[0];
    EXPECT_EQ(u"Notes", ShownText(notes.title));
    EXPECT_EQ(32u, CountScripts(notes));
    std::vector<std::u16string> nested;
    for (const ProposedSubmenu& submenu : notes.submenus) {
        nested.push_back(ShownText(submenu.title));
        EXPECT_TRUE(submenu.submenus.empty());
    }
    // "Delete" is a verb, a title here because its scripts share no noun; "Round Durations"
    // joins "Duration" and gives it its plural.
    EXPECT_EQ((std::vector<std::u16string>{u"Accidentals", u"Delete", u"Durations", u"Noteheads",
                                           u"Stems"}),
              nested);
    EXPECT_EQ(14u, notes.scripts.size());
    EXPECT_EQ(u"Notes: Cluster", notes.scripts.front());
    ExpectRules(scripts, "split", 2);
}

TEST(LayoutProposal, TheSameScriptsInAnyOrderGiveTheSameProposal) {
    const std::vector<std::u16string> collections[] = {
        LuaScriptsFixture(),
        OtherStylesFixture(),
        GeneratedScripts(OtherStylesFixture(), 600),
        // "slurs" and "ties" tie for the first script, which makes one of them a topic.
        {u"Flip slurs and ties", u"Reset slurs", u"Hide slurs", u"Reset ties", u"Hide ties"},
        // The last script shares "Transpose" with all of Pitch and "Enharmonic" with all of
        // Keys: it joins one of them, the same whatever the order.
        {u"Pitch: Transpose Up", u"Pitch: Transpose Down", u"Pitch: Transpose Chromatic",
         u"Keys: Enharmonic Up", u"Keys: Enharmonic Down", u"Keys: Enharmonic Flip",
         u"Transpose Enharmonic"},
    };
    for (const std::vector<std::u16string>& scripts : collections) {
        const ProposedTree proposal = ProposeLayout(scripts);
        EXPECT_TRUE(SameProposal(proposal, ProposeLayout(scripts))) << Utf8FromUtf16(scripts[0]);
        EXPECT_TRUE(SameProposal(proposal, ProposeLayout(Reversed(scripts))))
            << Utf8FromUtf16(scripts[0]);
        std::vector<std::u16string> rotated = scripts;
        std::rotate(rotated.begin(), rotated.begin() + rotated.size() / 3, rotated.end());
        EXPECT_TRUE(SameProposal(proposal, ProposeLayout(rotated))) << Utf8FromUtf16(scripts[0]);
    }
}

TEST(LayoutProposal, AScriptAddedToATopicOrSharingNothingMovesNoOther) {
    const std::vector<std::u16string> fixture = LuaScriptsFixture();
    const std::map<std::u16string, std::u16string> before = Places(ProposeLayout(fixture));
    for (const char16_t* added :
         {u"Hairpin: Create Fortepiano", u"Staff: Reverse Order", u"Zebra Crossing"}) {
        const std::map<std::u16string, std::u16string> after =
            Places(ProposeLayout(Joined(fixture, {added})));
        for (const auto& place : before)
            EXPECT_EQ(place.second, after.at(place.first))
                << Utf8FromUtf16(place.first) << " after " << Utf8FromUtf16(added);
    }
}

} // namespace
