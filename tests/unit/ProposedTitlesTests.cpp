// The titles the proposal's rule gives a script, best first, for placing new scripts in a
// user's layout, and how titles are compared there.
#include "AccessKeys.h"
#include "BareSearchText.h"
#include "LayoutProposal.h"
#include "ProposalFixtures.h"
#include "ProposedTitles.h"
#include "ScriptWords.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The innermost submenu of each script, empty for those of the last submenu, whose title gives
// no rule.
void CollectInnermost(const std::vector<ProposedSubmenu>& menus, bool sharesNothing,
                      std::map<std::u16string, std::u16string>& innermost) {
    for (const ProposedSubmenu& menu : menus) {
        const std::u16string title = sharesNothing ? u"" : ShownText(menu.title);
        CollectInnermost(menu.submenus, sharesNothing, innermost);
        for (const std::u16string& script : menu.scripts)
            innermost[script] = title;
    }
}

TEST(ProposedTitles, TheFirstTitleIsTheSubmenuTheProposalGivesTheScript) {
    for (const std::vector<std::u16string>& fixture :
         {LuaScriptsFixture(), OtherStylesFixture(), CollectionHalfFixture()}) {
        const ProposedTree proposal = ProposeLayout(fixture);
        std::map<std::u16string, std::u16string> innermost;
        for (size_t index = 0; index < proposal.submenus.size(); ++index) {
            const bool sharesNothing =
                proposal.endsWithSharedNothing && index + 1 == proposal.submenus.size();
            CollectInnermost({proposal.submenus[index]}, sharesNothing, innermost);
        }
        const ProposedTitles rule(fixture);
        for (const std::u16string& script : fixture) {
            const std::vector<std::u16string> titles = rule.For(script);
            const std::u16string& expected = innermost.at(script);
            if (expected.empty()) {
                for (const std::u16string& title : titles)
                    EXPECT_FALSE(SameTitle(title, u"Other")) << Utf8FromUtf16(script);
                continue;
            }
            ASSERT_FALSE(titles.empty()) << Utf8FromUtf16(script);
            EXPECT_EQ(MarkedTitle(expected, std::u16string::npos), titles.front())
                << Utf8FromUtf16(script);
        }
    }
}

struct TitlesCase {
    const char16_t* script;
    std::vector<std::u16string> titles;
};

TEST(ProposedTitles, ThenTheTopicsFormsAndWhatElseItShares) {
    const std::vector<std::u16string> scripts = {
        u"Staves: Hide Empty",
        u"Staff Explode Pairs",
        u"STAFF: Show All",
        u"Hairpin: Create Swell",
        u"Hairpins: Align",
        u"Hairpin: Create Crescendo",
        u"Dynamics - Add Niente to Hairpins",
        u"Hello World",
    };
    const ProposedTitles rule(scripts);
    // The submenu, then its concept in each language, then what else the text names or holds.
    const TitlesCase cases[] = {
        {u"Staff Explode Pairs", {u"Staves", u"Pentagramas", u"Notenzeilen", u"Explode", u"Pairs"}},
        {u"Hairpin: Create Swell",
         {u"Dynamics && Hairpins", u"Hairpins", u"Reguladores", u"Gabeln", u"Swell", u"Create"}},
        {u"Dynamics - Add Niente to Hairpins",
         {u"Dynamics && Hairpins", u"Dynamics", u"Din\u00e1micas", u"Dynamik", u"Hairpins",
          u"Reguladores", u"Gabeln", u"Niente", u"Add"}},
        // Shares nothing: its own words alone.
        {u"Hello World", {u"Hello", u"World"}},
        // Not among the scripts: placed as if it were.
        {u"Staves: Reverse Order",
         {u"Staves", u"Pentagramas", u"Notenzeilen", u"Order", u"Reverse"}},
    };
    for (const TitlesCase& c : cases)
        EXPECT_EQ(c.titles, rule.For(c.script)) << Utf8FromUtf16(c.script);
}

// The title from the rule and the user's submenu need not be spelled alike: "S&taff" has a marker
// and may be the other form of the word.
TEST(ProposedTitles, ANewScriptFindsTheUsersSubmenuByAnyFormOfItsTitle) {
    const std::vector<std::u16string> scripts = {u"Staves: Hide Empty", u"Staff Explode Pairs",
                                                 u"Staves: Show All", u"Staff Rename..."};
    const std::vector<std::u16string> layout = {u"&Dynamics", u"S&taff", u"Other"};
    const ProposedTitles rule(scripts);
    std::u16string found;
    // The titles come best first and form the outer loop, so a better title wins over the position
    // of a submenu in the layout. Once `found` is set, later matches do not replace it.
    for (const std::u16string& title : rule.For(u"Staff Rename...")) {
        for (const std::u16string& submenu : layout) {
            if (found.empty() && SameTitle(title, submenu))
                found = submenu;
        }
    }
    EXPECT_EQ(u"S&taff", found);
}

TEST(ProposedTitles, ANewScriptFindsTheUsersSubmenuInTheLanguageTheUserTitledIt) {
    const std::vector<std::u16string> scripts = {u"Reguladores: crear crescendo",
                                                 u"Reguladores: alinear", u"Hairpin: Create Swell"};
    const std::vector<std::u16string> layout = {u"&Ligaduras", u"&Reguladores", u"Otros"};
    const ProposedTitles rule(scripts);
    std::u16string found;
    for (const std::u16string& title : rule.For(u"Hairpin: Create Swell")) {
        for (const std::u16string& submenu : layout) {
            if (found.empty() && SameTitle(title, submenu))
                found = submenu;
        }
    }
    EXPECT_EQ(u"&Reguladores", found);
}

struct SameCase {
    const char16_t* a;
    const char16_t* b;
    bool same;
};

TEST(ProposedTitles, TitlesAreComparedWithoutMarkersCaseAndPlurals) {
    // "&&" is a shown character, not a marker, so "Notes && Rests" differs from "Notes Rests".
    // Plurals cover "Glasses" and the irregular "Staves", but the final s of "Bass" is not one.
    // Accents and a trailing space do make titles different.
    const SameCase cases[] = {
        {u"&Staves", u"staves", true},
        {u"St&aves", u"STAVES", true},
        {u"Notes && Rests", u"notes && rests", true},
        {u"&Notes && Rests", u"Notes && Rests", true},
        {u"Notes && Rests", u"Notes Rests", false},
        {u"&Überbindungen", u"ÜBERBINDUNGEN", true},
        {u"Staves", u"Staff", true},
        {u"Hairpins", u"Hairpin", true},
        {u"Key Signatures", u"key signature", true},
        {u"Glasses", u"Glass", true},
        {u"Notes", u"Notas", false},
        {u"Bass", u"Bas", false},
        {u"Clé", u"Cle", false},
        {u"Staves ", u"Staves", false},
    };
    for (const SameCase& c : cases)
        EXPECT_EQ(c.same, SameTitle(c.a, c.b)) << Utf8FromUtf16(c.a) << " / " << Utf8FromUtf16(c.b);
}

} // namespace
