// Scripts that come after a proposal was adopted land without an edit: each submenu ends with a
// MOVEALL for the beginnings its scripts share and no other item has, the last with a MOVEREST.
// The phrases on small proposals that show one rule each; on the real collections, the written
// proposal whose rules take nothing of today's menu, and new scripts with real names that land
// beside their kin once it is adopted.
#include "AdoptedProposal.h"
#include "BareSearchText.h"
#include "CheckReport.h"
#include "KiteLuaMenu.h"
#include "MenuFixture.h"
#include "ProposalFixtures.h"
#include "ProposedSubmenuFixture.h"
#include "RunLayoutCheck.h"
#include "ScriptsBars.h"
#include "SharedPhrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace MenuFixture;

const std::u16string kOwnCommand = u"Kite Lua...";

void CollectTexts(const std::vector<ProposedSubmenu>& menus, std::vector<std::u16string>& texts) {
    for (const ProposedSubmenu& menu : menus) {
        CollectTexts(menu.submenus, texts);
        texts.insert(texts.end(), menu.scripts.begin(), menu.scripts.end());
    }
}

// Each submenu's phrases, "title: phrase | phrase", in file order.
void Describe(const std::vector<ProposedSubmenu>& menus, std::vector<std::u16string>& out) {
    for (const ProposedSubmenu& menu : menus) {
        std::u16string line = menu.title + u":";
        for (const std::u16string& phrase : menu.sharedPhrases)
            line += (line.back() == u':' ? u" " : u" | ") + phrase;
        out.push_back(line);
        Describe(menu.submenus, out);
    }
}

// Notes and a word of 1,100 letters.
const std::u16string kLongNotes = u"Notes " + std::u16string(1100, u'a');

struct PhraseCase {
    const char* what;
    std::vector<ProposedSubmenu> proposal;
    // Items of the menu that no line of the proposal places, beside its own command.
    std::vector<std::u16string> otherItems;
    std::vector<std::u16string> phrases;
};

TEST(SharedPhrases, APhraseIsTheBeginningASubmenusScriptsShareAndNoOtherItemHas) {
    const PhraseCase cases[] = {
        {"a category that the scripts write alike, with its mark",
         {Menu(u"&Meters", {u"Meter - 4/4", u"Meter - 2/2", u"Meter - 6/8 (3+3)"})},
         {},
         {u"&Meters: Meter -"}},
        {"singular and plural: the word they both begin with",
         {Menu(u"&Hairpins",
               {u"Hairpin: Create Crescendo", u"Hairpin: Create Swell", u"Hairpins: Align"})},
         {},
         {u"&Hairpins: Hairpin"}},
        {"words of a real collection: the shortest that names what they act on",
         {Menu(u"&Hairpins", {u"Hairpin and Dynamic Adjustments", u"Hairpin Create Crescendo",
                              u"Hairpin Create Diminuendo", u"Hairpin Creator Configuration..."}),
          Menu(u"&Systems", {u"Lock Systems (All)", u"Lock Systems (Score)", u"Move System Up",
                             u"Move System Down"})},
         {},
         {u"&Hairpins: Hairpin", u"&Systems: Lock Systems | Move System"}},
        {"a verb alone begins scripts of every kind",
         {Menu(u"&Beams", {u"Reset Beams", u"Reset Beam Angles"}),
          Menu(u"&Stems", {u"Flip Stems Up", u"Flip Stems Down"})},
         {},
         {u"&Beams: Reset Beam", u"&Stems: Flip Stems"}},
        {"a number or a short word is no phrase",
         {Menu(u"&Layers", {u"2 Layers: Swap", u"2 Layers: Merge"}),
          Menu(u"&Xs", {u"X Up", u"X Down"})},
         {},
         {u"&Layers: 2 Layers:", u"&Xs:"}},
        {"a script of another submenu, earlier or later, that begins with it",
         {Menu(u"&Noteheads", {u"Notehead Size...", u"Noteheads: Change to X"}),
          Menu(u"&Notes", {u"Note Spacing: Reset", u"Note Ends Eighths"}),
          Menu(u"&Stems", {u"Stems: Flip", u"Stems: Reset"}),
          Menu(u"&Staves", {u"Stems Hidden Staves", u"Staves: Show All", u"Staves: Hide"})},
         {},
         {u"&Noteheads: Notehead", u"&Notes:", u"&Stems: Stems:", u"&Staves: Staves:"}},
        {"an item of the menu's own submenus, and the plug-in's own command",
         {Menu(u"&Beams", {u"Beam Over Barlines", u"Beam Over Rests", u"Beams: Flatten"}),
          Menu(u"&Tools", {u"Kite Lua Tools: Export", u"Kite Lua Tools: Import"})},
         {u"Beams: Old Style"},
         {u"&Beams: Beam Over", u"&Tools: Kite Lua Tools:"}},
        {"the same text twice is one script",
         {Menu(u"&Staves", {u"Staff Explode Pairs", u"Staff Explode Pairs"})},
         {},
         {u"&Staves:"}},
        {"no cut inside a word: the category's mark where every script goes on with it",
         {Menu(u"&Noten", {u"Noten: Oktave h\u00f6her", u"Noten: Oktave tiefer"}),
          Menu(u"&Rests", {u"Rest Offsets...", u"Rests: Reset Position", u"Rests: Hide"})},
         {},
         {u"&Noten: Noten:", u"&Rests: Rest"}},
        {"as the scripts write it, access keys and \"&&\" and all",
         {Menu(u"&Layers", {u"Notes: Split into Layers"}),
          Menu(u"&Notes", {u"Notes && Rests: Swap", u"Notes && Rests: Flip"}),
          Menu(u"&Documents", {u"&Quick Export PDF...", u"Quick Export MusicXML..."})},
         {},
         {u"&Layers:", u"&Notes: Notes && Rests:", u"&Documents: &Quick"}},
        {"none that a line cannot hold as it is: \"=>\", with which a MOVEALL does nothing",
         {Menu(u"&Tempo", {u"Go => Tempo Up", u"Go => Tempo Down"})},
         {},
         {u"&Tempo:"}},
        {"nor one longer than a search compares, which a line writes as a rename",
         {Menu(u"&Notes", {kLongNotes + u" Up", kLongNotes + u" Down"}),
          Menu(u"&Other", {u"Notes Other"})},
         {},
         {u"&Notes:", u"&Other:"}},
        {"a submenu's own scripts are not those of the submenus in it",
         {Menu(u"Notes && &Rhythm", {u"Tuplets: Flatten", u"Tuplets: Hide", u"Beam Groups: Reset"},
               {Menu(u"&Beams", {u"Beams: Flatten", u"Beams: Extend"})})},
         {},
         {u"Notes && &Rhythm: Tuplets:", u"&Beams: Beams:"}},
    };
    for (const PhraseCase& c : cases) {
        ProposedTree proposal;
        proposal.submenus = c.proposal;
        std::vector<std::u16string> items = c.otherItems;
        CollectTexts(proposal.submenus, items);
        items.push_back(kOwnCommand);
        ChooseSharedPhrases(proposal, items);
        std::vector<std::u16string> phrases;
        Describe(proposal.submenus, phrases);
        EXPECT_EQ(c.phrases, phrases) << c.what;
    }
}

// The proposal that --propose writes for a Lua menu of `scripts`, as a check runs it on that
// menu: what it reports, and how many scripts its MOVEALL and MOVEREST lines moved.
struct CheckedProposal {
    std::string text;
    CheckReport report;
    size_t movedByRules = 0;
};

class RuleMoves : public LayoutObserver {
public:
    void ItemMoved(uint64_t, const MovedItem& item) override { moved += item.byRule ? 1 : 0; }
    size_t moved = 0;
};

CheckedProposal CheckProposal(const std::vector<std::u16string>& scripts) {
    CheckedProposal checked;
    checked.text = AdoptedProposal(scripts);
    const MenuBarWindow window(BarWithScripts(scripts));
    std::istringstream lines(checked.text);
    RuleMoves moves;
    RunLayoutCheck(window.Window(), lines, "KiteLuaMenuLayout.proposed.txt", false, checked.report,
                   nullptr, &moves);
    checked.movedByRules = moves.moved;
    return checked;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The rules take nothing from today's menu, so the proposal's check finds what it found before
// them: nothing, not even a MOVEALL that takes nothing.
TEST(SharedPhrases, TheRulesOfAProposalTakeNothingOfTodaysScripts) {
    const struct {
        const char* name;
        std::vector<std::u16string> scripts;
        size_t fewestMoveAlls;
    } collections[] = {
        {"lua-scripts.txt", LuaScriptsFixture(), 20},
        {"lua-scripts-other-styles.txt", OtherStylesFixture(), 10},
        {"collection-half.tsv", CollectionHalfFixture(), 8},
    };
    for (const auto& collection : collections) {
        SCOPED_TRACE(collection.name);
        TestPlatform::UseTestModule();
        const CheckedProposal checked = CheckProposal(collection.scripts);
        EXPECT_EQ(0u, checked.report.Count(CheckReport::Kind::Finding)) << checked.report.Text();
        EXPECT_EQ(0u, checked.movedByRules);
        EXPECT_GE(Count(checked.text, "\tMOVEALL "), collection.fewestMoveAlls) << checked.text;
        // One MOVEREST, at the end of the last submenu, before the plug-in's own command.
        EXPECT_EQ(1u, Count(checked.text, "\tMOVEREST\n"));
        EXPECT_NE(std::string::npos, checked.text.find("\tMOVEREST\n<\n-\nKite Lua...\n"));
    }
}

// Where each script of `scripts` stands once `layout` was applied to a Lua menu of them: the
// shown titles of its menus from the menu bar on, " > " between.
std::map<std::u16string, std::u16string> Applied(const std::string& layout,
                                                 const std::vector<std::u16string>& scripts) {
    const MenuBarWindow window(BarWithScripts(scripts));
    std::istringstream lines(layout);
    KiteLuaMenu::ProcessLayout(lines, window.Submenu({5, 1}), nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")));
    std::map<std::u16string, std::u16string> places;
    std::vector<std::pair<HMENU, std::u16string>> menus = {{window.Bar(), u""}};
    while (!menus.empty()) {
        const auto menu = menus.back();
        menus.pop_back();
        for (int position = 0; position < GetMenuItemCount(menu.first); ++position) {
            unsigned short text[MenuItem::kTextBufferUnits] = {};
            GetMenuStringW(menu.first, position, FinPIWide(text), MenuItem::kTextBufferUnits,
                           MF_BYPOSITION);
            const std::u16string shown = ShownText(FinPIChars(text));
            if (const HMENU submenu = GetSubMenu(menu.first, position))
                menus.push_back({submenu, menu.second + u" > " + shown});
            else
                places[FinPIChars(text)] = menu.second;
        }
    }
    return places;
}

// The proposal of the real collection adopted as written, then new scripts installed: each one
// that begins as a submenu's scripts do lands in it, beside the script named with it; the others
// in the last submenu.
TEST(SharedPhrases, ANewScriptLandsBesideTheScriptsItBeginsLike) {
    TestPlatform::UseTestModule();
    const std::vector<std::u16string> collection = CollectionHalfFixture();
    // Scripts of the collection held out of the proposal, and new ones.
    const std::vector<std::pair<std::u16string, std::u16string>> arrivals = {
        {u"Meter - 7/4", u"Meter - 4/4"},
        {u"Meter - 11/8", u"Meter - 4/4"},
        {u"Hairpin Create Niente", u"Hairpin Create Crescendo"},
        {u"Cue Notes Remove", u"Cue Notes Create..."},
        {u"Measure Span Divide", u"Measure Span Join"},
        {u"Measure Numbers Reset", u"Measure Span Join"},
        {u"Lock Systems (Selected)", u"Lock Systems (All)"},
        {u"Chord Line - Keep Top Note", u"Chord Line - Delete Top Note"},
        {u"Bowing Wizard...", u"Bariolage"},
        {u"Select Every Other Note", u"Bariolage"},
    };
    std::vector<std::u16string> adopted;
    for (const std::u16string& script : collection) {
        if (script != u"Meter - 7/4" && script != u"Measure Span Divide")
            adopted.push_back(script);
    }
    const std::string layout = AdoptedProposal(adopted);
    std::vector<std::u16string> installed = collection;
    for (const auto& arrival : arrivals) {
        if (std::find(installed.begin(), installed.end(), arrival.first) == installed.end())
            installed.push_back(arrival.first);
    }
    const std::map<std::u16string, std::u16string> places = Applied(layout, installed);
    const std::u16string last = places.at(u"Bariolage");
    EXPECT_EQ(u" > Kite Lua > Other", last);
    for (const auto& arrival : arrivals) {
        EXPECT_EQ(places.at(arrival.second), places.at(arrival.first))
            << Utf8FromUtf16(arrival.first);
    }
    // Without its rules, the adopted proposal leaves them all in the Lua plug-in's menu.
    const std::map<std::u16string, std::u16string> before =
        Applied(WithoutRules(layout), installed);
    for (const auto& arrival : arrivals)
        EXPECT_EQ(u" > Plug-ins > Kite Lua", before.at(arrival.first))
            << Utf8FromUtf16(arrival.first);
}

} // namespace
