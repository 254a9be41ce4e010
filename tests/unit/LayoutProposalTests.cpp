// Proposed layouts: submenus named for the concepts of notation their scripts act on, or for
// what they share, of 3 to 25 scripts, at most 15 at the top and two levels deep, every script
// exactly once under its own text, in an order a reader follows, with access keys; on the
// fixture collections of tests/fixtures (a real one among them), on variations of them and on
// small collections that show one rule each.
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
    // The path grows on the way down, so a script in a nested submenu gets a place such as "Notes
    // > Stems". The map holds one place for each text, so a script that occurs twice keeps the
    // place visited last.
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

// Appends every occurrence and keeps duplicates, unlike the map of places. ExpectRules relies on
// this to notice a script that is lost or listed twice.
void CollectScripts(const std::vector<ProposedSubmenu>& menus, std::vector<std::u16string>& all) {
    for (const ProposedSubmenu& menu : menus) {
        CollectScripts(menu.submenus, all);
        all.insert(all.end(), menu.scripts.begin(), menu.scripts.end());
    }
}

// Strict equality: titles are compared with their access-key marks, and submenus and scripts by
// position, at every level. The size check must come first, because the loop indexes `b` by the
// size of `a`.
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

// What a ">" line keeps of a title: nothing before "//", nothing the line's trimming takes off,
// no control character.
void ExpectLineSafe(const std::u16string& title, const std::string& where) {
    // These are expectations that let the test go on after a failure, which is why the ends are
    // looked at only inside the check for an empty title further down: front() and back() of an
    // empty string are undefined.
    EXPECT_FALSE(title.empty()) << where;
    EXPECT_EQ(std::u16string::npos, title.find(u"//")) << where;
    // Tabs, CR and LF are caught here wherever they stand, so the check of the title's two ends
    // only has to look for the plain space.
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
    // Keys of the scripts are gathered first and not checked against each other: a script's text
    // is shown as it was given, so two scripts may mark the same letter. The submenu titles are
    // what the proposal chooses, and they have to avoid all of those keys as well as one another.
    std::u16string taken;
    for (const std::u16string& script : scripts) {
        if (const char16_t key = MarkedAccessKey(script))
            taken += key;
    }
    for (const ProposedSubmenu& menu : menus) {
        const char16_t key = MarkedAccessKey(menu.title);
        // A zero means that the title marks no key. That is allowed here and has to be justified
        // in the second loop.
        if (key == 0)
            continue;
        EXPECT_EQ(std::u16string::npos, taken.find(key)) << where << Utf8FromUtf16(menu.title);
        taken += key;
    }
    // A second pass, because `taken` must hold the keys of all the titles first. A title without a
    // key may have lost its last free letter to a submenu listed after it.
    for (const ProposedSubmenu& menu : menus) {
        if (MarkedAccessKey(menu.title) != 0)
            continue;
        for (const char16_t unit : ShownText(menu.title)) {
            // Spaces and punctuation are no candidates for a key. A letter is looked up in lower
            // case, so the keys gathered in `taken` have to be in lower case too, or a letter that
            // is in use would be reported as free.
            if (WordFolding::IsWordUnit(unit)) {
                EXPECT_NE(std::u16string::npos, taken.find(WordFolding::LowerUnit(unit)))
                    << where << Utf8FromUtf16(menu.title) << " could have " << int(unit);
            }
        }
    }
}

// How long a list may be: 25 scripts, but for the last submenu and, in collections larger than
// fifteen submenus of fifteen can hold, the lists that no level below takes.
enum class Lists { AtMost25, LongWhereNoLevelIsLeft };

// The rules every submenu keeps below the top level, `depth` levels down.
void ExpectSubmenu(const ProposedSubmenu& menu, bool sharesNothing, size_t depth, Lists lists,
                   const std::string& where) {
    const std::string here = where + " > " + Utf8FromUtf16(menu.title);
    ExpectLineSafe(menu.title, here);
    EXPECT_EQ(std::u16string::npos, menu.title.find(u" \u2013 ")) << here << ": a range";
    if (!sharesNothing && lists == Lists::AtMost25) {
        EXPECT_LE(menu.scripts.size(), 25u) << here;
    }
    EXPECT_LE(menu.submenus.size(), 15u) << here;
    if (!sharesNothing) {
        EXPECT_GE(CountScripts(menu), 3u) << here;
    } else {
        EXPECT_TRUE(menu.submenus.empty()) << here << ": the last submenu is one list";
    }
    EXPECT_LE(depth, 2u) << here;
    EXPECT_FALSE(menu.submenus.empty() && menu.scripts.empty()) << here;
    ExpectAccessKeys(menu.submenus, menu.scripts, here);
    for (const ProposedSubmenu& submenu : menu.submenus)
        ExpectSubmenu(submenu, sharesNothing, depth + 1, lists, where);
}

void ExpectRules(const std::vector<std::u16string>& scripts, const std::string& name,
                 Lists lists = Lists::AtMost25) {
    const ProposedTree proposal = ProposeLayout(scripts);
    EXPECT_LE(proposal.submenus.size(), 15u) << name;
    std::vector<std::u16string> placed;
    CollectScripts(proposal.submenus, placed);
    std::vector<std::u16string> given = scripts;
    std::sort(placed.begin(), placed.end());
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, placed) << name << ": not every script exactly once";
    const size_t topics = proposal.submenus.size() - (proposal.endsWithSharedNothing ? 1 : 0);
    ExpectAccessKeys(proposal.submenus, {}, name);
    for (size_t index = 0; index < proposal.submenus.size(); ++index)
        ExpectSubmenu(proposal.submenus[index], index == topics, 1, lists, name);
}

// Works on its own copy, so one fixture can serve for several styles. A change may make two texts
// equal, which ExpectRules allows because it counts each occurrence.
std::vector<std::u16string> Changed(std::vector<std::u16string> scripts,
                                    std::u16string (*change)(const std::u16string&)) {
    for (std::u16string& script : scripts)
        script = change(script);
    return scripts;
}

// Changes unit by unit, so the text keeps its length and no letter becomes two: "ß" cannot turn
// into "SS" here.
std::u16string Upper(const std::u16string& text) {
    std::u16string upper = text;
    for (char16_t& unit : upper)
        unit = WordFolding::UpperUnit(unit);
    return upper;
}

// Imitates scripts named after files. Each unit that is no letter or digit becomes its own
// underscore, so "Hairpin: Create Crescendo" turns into "hairpin__create_crescendo" and the colon
// no longer marks a category.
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

// The order is all of `a`, then all of `b`. Adding a single script with this puts it at the end of
// the collection.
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
        {"lower case", Changed(fixture, WordFolding::Lower)},
        {"upper case", Changed(fixture, Upper)},
        {"file names", Changed(fixture, FileName)},
        {"first forty", std::vector<std::u16string>(fixture.begin(), fixture.begin() + 40)},
        {"a real collection", CollectionHalfFixture()},
        {"a real collection in reverse", Reversed(CollectionHalfFixture())},
        {"a real collection in capitals", Changed(CollectionHalfFixture(), Upper)},
    };
    for (const auto& collection : collections)
        ExpectRules(collection.scripts, collection.name);
    // Beyond what fifteen submenus of fifteen hold: still two levels, with longer lists.
    ExpectRules(Joined(fixture, other), "both", Lists::LongWhereNoLevelIsLeft);
    ExpectRules(GeneratedScripts(fixture, 1000), "1000 made", Lists::LongWhereNoLevelIsLeft);
    ExpectRules(GeneratedScripts(other, 3000), "3000 made", Lists::LongWhereNoLevelIsLeft);
}

TEST(LayoutProposal, FewOrNoScripts) {
    EXPECT_TRUE(ProposeLayout({}).submenus.empty());
    const ProposedTree two = ProposeLayout({u"Beam Selected Region", u"Hello World"});
    ASSERT_EQ(1u, two.submenus.size());
    EXPECT_TRUE(two.endsWithSharedNothing);
    EXPECT_EQ(u"Other", ShownText(two.submenus[0].title));
    // Texts without a word, the same script thrice.
    ExpectRules({u"", u"&", u"...", u"Beam", u"Beam", u"Beam"}, "odd texts");
}

// One script and the place expected for it. The script's text is the key by which its place is
// looked up, so each text may occur only once in the table.
struct Placement {
    const char16_t* script;
    // Compared with the full place, without an access-key mark. A plain title therefore also
    // demands that the script stands directly in a top-level submenu: "Notes > Stems" would not
    // equal "Notes".
    const char16_t* submenu;
};

// A collection as a user's menu mixes them, in its order: each script under the section of
// notation it acts on, named for the concepts there, in English, Spanish and German forms; a
// dialog with its "Repeat" and opposites together; a category that names no concept under its
// own words; what names nothing and shares nothing last.
const Placement kPlacements[] = {
    {u"Hairpin: Create Crescendo", u"Dynamics & Hairpins"},
    {u"Hairpin: Create Diminuendo", u"Dynamics & Hairpins"},
    {u"Reguladores: alinear", u"Dynamics & Hairpins"},
    {u"Dynamic Levels...", u"Dynamics & Hairpins"},
    {u"Staves: Hide Empty", u"Staves"},
    {u"STAFF: Show All", u"Staves"},
    {u"Staff Explode Pairs", u"Staves"},
    {u"Hide empty staves in selected region", u"Staves"},
    {u"Cross Staff: Move Notes Up", u"Staves"},
    {u"Meter - 3/4", u"Meters"},
    {u"Meter - 12/8", u"Meters"},
    {u"Meter - 4/4", u"Meters"},
    {u"Taktart - 6/8", u"Meters"},
    {u"Meter: Set Numeric...", u"Meters"},
    {u"Measure Numbers: Reset", u"Measures & Barlines"},
    {u"Show Measure Numbers", u"Measures & Barlines"},
    {u"Compases: insertar al final", u"Measures & Barlines"},
    {u"Barline Chooser...", u"Measures & Barlines"},
    {u"Barline Chooser Repeat", u"Measures & Barlines"},
    // More concepts than a title names: the section's name.
    {u"Layer: Swap 1-2", u"Notes & Rhythm"},
    {u"Layers: Copy 1 to 2", u"Notes & Rhythm"},
    {u"Beam Selected Region", u"Notes & Rhythm"},
    {u"Unbeam Selected Region", u"Notes & Rhythm"},
    {u"Gracenote Slash", u"Notes & Rhythm"},
    {u"Tuplet Chooser...", u"Notes & Rhythm"},
    {u"Noten: Oktave tiefer", u"Notes & Rhythm"},
    // "Move" is what most of these share, but they act on slurs and ties.
    {u"Move slurs up", u"Slurs & Ties"},
    {u"Move slurs down", u"Slurs & Ties"},
    {u"Flip slurs", u"Slurs & Ties"},
    {u"Tie Notes", u"Slurs & Ties"},
    {u"Untie Notes", u"Slurs & Ties"},
    {u"Export Document Options to MuseScore...", u"Documents"},
    {u"Massage MusicXML Folder...", u"Documents"},
    {u"Rename PDFs...", u"Documents"},
    // Their category names them, not the key signature the last one reads.
    {u"Harp Pedals: Show as Diagram", u"Harp Pedals"},
    {u"Harp Pedals: Update from Key", u"Harp Pedals"},
    {u"Harp Pedal Wizard...", u"Harp Pedals"},
    // Two scripts of a section with no kin here are too few for a submenu.
    {u"Pitch: Transpose Octave Up", u"Other"},
    {u"Transpose Chromatic...", u"Other"},
    {u"Hello World", u"Other"},
    {u"About Lua Scripts...", u"Other"},
};

std::vector<std::u16string> Scripts(const Placement* placements, size_t count) {
    std::vector<std::u16string> scripts;
    for (size_t index = 0; index < count; ++index)
        scripts.push_back(placements[index].script);
    return scripts;
}

std::vector<std::u16string> Titles(const std::vector<ProposedSubmenu>& menus) {
    std::vector<std::u16string> titles;
    for (const ProposedSubmenu& menu : menus)
        titles.push_back(menu.title);
    return titles;
}

TEST(LayoutProposal, ScriptsGoUnderWhatTheyActOn) {
    const size_t count = sizeof kPlacements / sizeof *kPlacements;
    const ProposedTree proposal = ProposeLayout(Scripts(kPlacements, count));
    const std::map<std::u16string, std::u16string> places = Places(proposal);
    for (const Placement& placement : kPlacements)
        EXPECT_EQ(placement.submenu, places.at(placement.script))
            << Utf8FromUtf16(placement.script);
    EXPECT_EQ(
        (std::vector<std::u16string>{u"&Documents", u"Dynamics && &Hairpins", u"Harp &Pedals",
                                     u"&Measures && Barlines", u"M&eters", u"&Notes && Rhythm",
                                     u"&Slurs && Ties", u"S&taves", u"&Other"}),
        Titles(proposal.submenus));
}

// The scripts of one submenu as the proposal lists them.
std::vector<std::u16string> Listed(const std::vector<std::u16string>& menu) {
    const ProposedTree proposal = ProposeLayout(menu);
    return proposal.submenus.empty() ? std::vector<std::u16string>()
                                     : proposal.submenus.front().scripts;
}

struct OrderCase {
    const char* what;
    std::vector<std::u16string> menu;
    std::vector<std::u16string> listed;
};

TEST(LayoutProposal, ScriptsAreListedAsAReaderLooksForThem) {
    const OrderCase cases[] = {
        {"numbers by their value, where the menu has them apart",
         {u"Meter - 12/8", u"Hello", u"Meter - 2/4", u"World", u"Meter - 3/4"},
         {u"Meter - 2/4", u"Meter - 3/4", u"Meter - 12/8"}},
        {"the items of one script in the script's own order",
         {u"Meter - 4/4", u"Meter - 1/2", u"Meter - 12/8", u"Meter - 2/4"},
         {u"Meter - 4/4", u"Meter - 1/2", u"Meter - 12/8", u"Meter - 2/4"}},
        {"and where the first of them stands among the others",
         {u"Slurs: Reset", u"Octave Doubling Up", u"Octave Doubling Down", u"Transpose Chromatic",
          u"Enharmonic Flip"},
         {u"Enharmonic Flip", u"Octave Doubling Up", u"Octave Doubling Down",
          u"Transpose Chromatic"}},
        {"by words, case and punctuation passed over",
         {u"Clef: Bass", u"Hello", u"clefs hide redundant", u"World", u"CLEF - ALTO"},
         {u"CLEF - ALTO", u"Clef: Bass", u"clefs hide redundant"}},
    };
    for (const OrderCase& c : cases)
        EXPECT_EQ(c.listed, Listed(c.menu)) << c.what;
}

struct BoundCase {
    const char* what;
    size_t first;
    size_t second;
    // The submenus of the one top-level submenu, none when it is one list.
    std::vector<std::u16string> submenus;
};

// `first` scripts of slurs and `second` of ties, each two kinds of action.
std::vector<std::u16string> SlursAndTies(size_t first, size_t second) {
    std::vector<std::u16string> scripts;
    for (size_t index = 0; index < first; ++index)
        scripts.push_back((index % 2 ? u"Slurs: Flip " : u"Slurs: Reset ") +
                          Utf16FromUtf8(std::to_string(index)));
    for (size_t index = 0; index < second; ++index)
        scripts.push_back((index % 2 ? u"Ties: Flip " : u"Ties: Reset ") +
                          Utf16FromUtf8(std::to_string(index)));
    return scripts;
}

TEST(LayoutProposal, TwentyFiveScriptsAreOneListAndTwentySixAreDivided) {
    const BoundCase cases[] = {
        {"one concept of 25", 25, 0, {}},
        {"one concept of 26: by what its scripts share next", 26, 0, {u"&Flip", u"&Reset"}},
        {"two concepts of 25 together", 13, 12, {}},
        {"two concepts of 26 together: one submenu each", 13, 13, {u"&Slurs", u"&Ties"}},
    };
    for (const BoundCase& c : cases) {
        const ProposedTree proposal = ProposeLayout(SlursAndTies(c.first, c.second));
        ASSERT_EQ(1u, proposal.submenus.size()) << c.what;
        const ProposedSubmenu& menu = proposal.submenus.front();
        EXPECT_EQ(c.first + c.second, CountScripts(menu)) << c.what;
        EXPECT_EQ(c.submenus, Titles(menu.submenus)) << c.what;
        EXPECT_EQ(c.submenus.empty() ? c.first + c.second : 0, menu.scripts.size()) << c.what;
    }
}

TEST(LayoutProposal, ASectionOfFewerThanThreeJoinsItsKinOrTheLastSubmenu) {
    const std::vector<std::u16string> two = {u"Tie Notes", u"Untie Notes", u"Hello World"};
    EXPECT_EQ((std::vector<std::u16string>{u"&Other"}), Titles(ProposeLayout(two).submenus));
    const std::vector<std::u16string> three = {u"Tie Notes", u"Untie Notes", u"Flip Slurs",
                                               u"Hello World"};
    EXPECT_EQ((std::vector<std::u16string>{u"&Slurs && Ties", u"&Other"}),
              Titles(ProposeLayout(three).submenus));
    // Expressions are the kin of slurs: two slurs join them and are named.
    const std::vector<std::u16string> kin = {u"Tie Notes", u"Untie Notes",
                                             u"Expression: Align Left", u"Expression: Align Right",
                                             u"Expressions: Reset"};
    EXPECT_EQ((std::vector<std::u16string>{u"&Expressions && Ties"}),
              Titles(ProposeLayout(kin).submenus));
}

// The two scripts share nothing, so the only submenu is the last one, and its title is the one
// handed in.
TEST(LayoutProposal, TheLastSubmenuTakesTheTitleItIsGivenMadeFitForALayoutLine) {
    const std::vector<std::u16string> scripts = {u"Hello World", u"About Lua Scripts..."};
    EXPECT_EQ(u"&Otros", ProposeLayout(scripts, u"Otros").submenus.back().title);
    // A "//" would start a comment in the layout file and cut the title short, so one slash
    // remains. The spaces and the tab at the ends go, because trimming the line would drop them
    // anyway.
    EXPECT_EQ(u"&Other / scripts",
              ProposeLayout(scripts, u"  Other // scripts\t").submenus.back().title);
    // Nothing is left of this title once the line end is gone, and a submenu must have a title, so
    // the built-in "Other" is used.
    EXPECT_EQ(u"&Other", ProposeLayout(scripts, u"\r\n").submenus.back().title);
}

TEST(LayoutProposal, TitlesSurviveBeingWrittenAsLayoutLines) {
    std::vector<std::u16string> scripts;
    for (const char16_t* action : {u"One", u"Two", u"Three"}) {
        for (const char16_t* category :
             {u"Alpha//Beta: ", u"Tab\tStop: ", u"Line\u2028Break: ", u"Mixed&&Amp: "})
            scripts.push_back(std::u16string(category) + action);
    }
    EXPECT_EQ(
        (std::vector<std::u16string>{u"&Alpha Beta", u"&Line Break", u"&Mixed&&Amp", u"&Tab Stop"}),
        Titles(ProposeLayout(scripts).submenus));
    ExpectRules(scripts, "hostile texts");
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
    // By the concepts their texts name next, then by their words: "Delete" is a verb, a title
    // here because its scripts share no noun; "Round Durations" joins "Duration" and gives it its
    // plural.
    EXPECT_EQ((std::vector<std::u16string>{u"Accidentals", u"Delete", u"Durations", u"Noteheads",
                                           u"Stems"}),
              nested);
    // The rest in the script's own order, its items being consecutive in the menu.
    ASSERT_EQ(14u, notes.scripts.size());
    EXPECT_EQ(u"Notes: Tie to Next", notes.scripts.front());
    EXPECT_EQ(u"Notes: Humanize...", notes.scripts.back());
    ExpectRules(scripts, "split");
}

TEST(LayoutProposal, TheSameMenuGivesTheSameProposalAndItsOrderMovesNoScript) {
    const std::vector<std::u16string> collections[] = {
        LuaScriptsFixture(),
        OtherStylesFixture(),
        CollectionHalfFixture(),
        GeneratedScripts(OtherStylesFixture(), 600),
        // The last script shares "Flip" with the slurs and the clefs alike: it joins the same
        // submenu whatever the order.
        {u"Slurs: Flip", u"Slurs: Reset", u"Slurs: Hide", u"Clefs: Flip", u"Clefs: Reset",
         u"Clefs: Hide", u"Flip Everything"},
    };
    for (const std::vector<std::u16string>& scripts : collections) {
        const ProposedTree proposal = ProposeLayout(scripts);
        EXPECT_TRUE(SameProposal(proposal, ProposeLayout(scripts))) << Utf8FromUtf16(scripts[0]);
        // In reverse the items of one script stay consecutive, in the other order.
        EXPECT_EQ(Places(proposal), Places(ProposeLayout(Reversed(scripts))))
            << Utf8FromUtf16(scripts[0]);
    }
}

// Users learn where a script stands, so one new script must not move the others. Places are
// compared by shown titles, so a topic that is renamed or nested differently fails as well, while
// a changed access key does not.
TEST(LayoutProposal, AScriptAddedToATopicOrSharingNothingMovesNoOther) {
    const std::vector<std::u16string> fixture = LuaScriptsFixture();
    const std::map<std::u16string, std::u16string> before = Places(ProposeLayout(fixture));
    for (const char16_t* added :
         {u"Hairpin: Create Fortepiano", u"Staff: Reverse Order", u"Zebra Crossing"}) {
        // The new script is added at the end and its own place is not checked, since the loop goes
        // over the places from before. at() throws if one of the old scripts is gone.
        const std::map<std::u16string, std::u16string> after =
            Places(ProposeLayout(Joined(fixture, {added})));
        for (const auto& place : before)
            EXPECT_EQ(place.second, after.at(place.first))
                << Utf8FromUtf16(place.first) << " after " << Utf8FromUtf16(added);
    }
}

} // namespace
