// Updating a user's layout with the scripts that no line of it places: each lands where the
// update says when the new layout is applied to the same Lua menu, every script placed before
// stays where it was, and every byte of the file is kept; at the size of a real collection, in
// every encoding and line end, and on small layouts that show one rule each.
#include "AdoptedProposal.h"
#include "KiteLuaMenu.h"
#include "LayoutFiles.h"
#include "LayoutRecord.h"
#include "LayoutProposal.h"
#include "LayoutUpdate.h"
#include "MenuFixture.h"
#include "ProposalFixtures.h"
#include "ScriptLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;
using namespace MenuFixture;

// Script number `index` in a list has the id 1000 + index, so subtracting this gives the index
// back, as ExpectUpdated does. Every other item that Apply puts into the menu itself has an id
// below 1000, which is how Collect tells scripts from the rest.
const UINT kFirstScriptId = 1000;
// Must stay below kFirstScriptId, or Collect would count the plug-in's own command as a script.
const UINT kOwnCommandId = 100;

// Menu titles from the menu bar inwards, in UTF-8 and with their "&" markers as the menu holds
// them. Paths are compared exactly, so "&Beams" and "Beams" are two different menus here.
typedef std::vector<std::string> MenuPath;

// The Lua menu in place: its submenus lie under it.
const MenuPath kInPlace = {"Plug-&ins", "Kite Lua"};

// Collect fills in the path and Apply the line. Lines count from 1, so a line of 0 means that no
// line of the layout placed the script.
struct Placed {
    MenuPath path;
    uint64_t line;
};

// What a start of Finale made of a layout: where each script stands and the line that placed
// it, the scripts of each menu in order, and the run as the update reads it.
struct Outcome {
    std::map<UINT, Placed> scripts;
    std::map<MenuPath, std::vector<UINT>> menus;
    LayoutRecord record;
    // Every item of the Lua menu before the run, its own command included.
    std::vector<MenuScript> luaMenu;
};

std::string Text(HMENU menu, int position) {
    unsigned short text[MenuItem::kTextBufferUnits] = {};
    GetMenuStringW(menu, position, FinPIWide(text), MenuItem::kTextBufferUnits, MF_BYPOSITION);
    return Utf8FromUtf16(FinPIChars(text));
}

// Walks the menu depth first in display order, so each list in `menus` has the order a user sees.
// The path is copied for each submenu, which leaves the caller's path as it was for the items that
// follow.
void Collect(HMENU menu, const MenuPath& path, Outcome& outcome) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        // Submenus have to be dealt with before the id is read: GetMenuItemID gives -1 for an item
        // that opens a submenu, and as a UINT that would pass the test for a script id below.
        if (const HMENU submenu = GetSubMenu(menu, position)) {
            MenuPath inner = path;
            inner.push_back(Text(menu, position));
            Collect(submenu, inner, outcome);
            continue;
        }
        const UINT id = GetMenuItemID(menu, position);
        if (id >= kFirstScriptId) {
            // Only the path is known here. The line stays unset until Apply looks the id up among
            // the moves.
            outcome.scripts[id].path = path;
            outcome.menus[path].push_back(id);
        }
    }
}

// `layout` applied to a Lua menu of `scripts` and its own command, as the plug-in applies the
// layout file.
Outcome Apply(const std::string& layout, const std::vector<std::u16string>& scripts) {
    std::vector<Item> lua;
    Outcome outcome;
    for (size_t index = 0; index < scripts.size(); ++index) {
        lua.push_back(Leaf(kFirstScriptId + UINT(index), scripts[index]));
        outcome.luaMenu.push_back(MenuScript{kFirstScriptId + UINT(index), scripts[index]});
    }
    lua.push_back(Leaf(kOwnCommandId, u"Kite Lua..."));
    outcome.luaMenu.push_back(MenuScript{kOwnCommandId, u"Kite Lua..."});
    std::vector<Item> bar = FillerMenus();
    bar.push_back(Popup(u"Plug-&ins", {Leaf(98, u"Other plug-in..."), Popup(u"Kite Lua", lua),
                                       Popup(u"Tern Lua", {Leaf(201, u"Tern Script"),
                                                           Leaf(200, u"Tern Lua...")})}));
    MenuBarWindow window(bar);

    std::istringstream lines(DecodeLayoutText(layout).lines);
    KiteLuaMenu::ProcessLayout(lines, window.Submenu({5, 1}), nullptr,
                               FinPIVarStringUtf16(FinPIUnits(u"Kite Lua")), &outcome.record);
    for (int position = 5; position < GetMenuItemCount(window.Bar()); ++position)
        Collect(GetSubMenu(window.Bar(), position), {Text(window.Bar(), position)}, outcome);
    std::map<UINT, uint64_t> placedBy;
    for (const RecordedLevel& level : outcome.record.Levels()) {
        for (const RecordedLine& line : level.lines) {
            if (line.kind == RecordedLine::Kind::Item && line.id != 0)
                placedBy[line.id] = std::max(placedBy[line.id], line.number);
            for (const UINT id : line.ids)
                placedBy[id] = line.number;
        }
    }
    for (auto& script : outcome.scripts)
        script.second.line = placedBy.count(script.first) ? placedBy[script.first] : 0;
    return outcome;
}

// Splits the decoded text as the interpreter gets it, so a Ctrl-Z and what follows it are not
// among the lines. A line end at the very end of the text gives no extra empty line.
std::vector<std::string> ReadLines(const std::string& layout) {
    std::vector<std::string> lines;
    std::istringstream stream(DecodeLayoutText(layout).lines);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Without the byte-order mark that the first line shows, which stays at the file's start.
std::string WithoutMark(const std::string& line) {
    // compare() looks at no more than the characters there are, so a line shorter than the mark,
    // or an empty one, is returned unchanged.
    return line.compare(0, 3, "\xEF\xBB\xBF") == 0 ? line.substr(3) : line;
}

// Tells whether `before` is a subsequence of `after`, by moving on one line at each match. With
// {a, c} before and {a, b, c} after, `next` goes 1, 1, 2 and the answer is true. Taking the first
// match is enough, since it leaves the most lines for the rest.
bool KeptInOrder(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    size_t next = 0;
    for (const std::string& line : after) {
        // The mark is ignored on both sides because a line added at the very start takes it over:
        // "<" with a mark becomes a plain "<" once ">New scripts" goes in before it.
        if (next < before.size() && WithoutMark(line) == WithoutMark(before[next]))
            ++next;
    }
    return next == before.size();
}

// A script added directly to the outermost level has no submenus, and its path is then `outermost`
// itself.
MenuPath Joined(const MenuPath& outermost, const std::vector<std::u16string>& submenus) {
    MenuPath path = outermost;
    for (const std::u16string& title : submenus)
        path.push_back(Utf8FromUtf16(title));
    return path;
}

// The scripts that an update of a layout with the outcome `before` should add, in menu order:
// those that no line placed, but for those that a line takes back; and those that a line took
// in their place.
std::vector<UINT> ToBeAdded(const Outcome& before, const LayoutUpdate& update,
                            const std::vector<std::u16string>& scripts) {
    std::vector<UINT> ids;
    for (size_t index = 0; index < scripts.size(); ++index) {
        const UINT id = kFirstScriptId + UINT(index);
        const auto taken = [&](const TakenBack& back) { return back.id == id; };
        const auto took = [&](const TakenBack& back) { return back.took == scripts[index]; };
        const bool unplaced = before.scripts.at(id).line == 0;
        const bool takenBack = std::any_of(update.takenBack.begin(), update.takenBack.end(), taken);
        const bool tookInstead =
            std::any_of(update.takenBack.begin(), update.takenBack.end(), took);
        const auto left = [&](const std::vector<std::u16string>& texts) {
            return std::find(texts.begin(), texts.end(), scripts[index]) != texts.end();
        };
        if ((unplaced && !takenBack && !left(update.unnamed) && !left(update.unplaceable)) ||
            tookInstead)
            ids.push_back(id);
    }
    return ids;
}

// The scripts of each menu that were placed before, in their order.
std::map<MenuPath, std::vector<UINT>> PlacedBefore(const Outcome& outcome, const Outcome& before) {
    std::map<MenuPath, std::vector<UINT>> menus;
    for (const auto& menu : outcome.menus) {
        for (const UINT id : menu.second) {
            if (before.scripts.at(id).line != 0)
                menus[menu.first].push_back(id);
        }
    }
    return menus;
}

// Updates `layout` with the scripts that it leaves where they were, as a run of it on this menu
// finds them, and applies the new layout to the same menu: every script lands where the update
// says, at the line it names; every script placed before stays in its menu, in the same order
// among them; the file's own lines are all kept, in order. `outermost`: the menu that the
// layout's outermost level builds.
LayoutUpdate ExpectUpdated(const std::string& what, const std::string& layout,
                           const std::vector<std::u16string>& scripts,
                           const MenuPath& outermost = kInPlace) {
    const Outcome before = Apply(layout, scripts);
    const LayoutUpdate update = UpdateLayout(layout, before.record, before.luaMenu);
    EXPECT_FALSE(update.refused) << what << ": " << update.message;
    EXPECT_EQ(update.bytes, UpdateLayout(layout, before.record, before.luaMenu).bytes)
        << what << ": not deterministic";
    const std::vector<UINT> expected = ToBeAdded(before, update, scripts);
    EXPECT_EQ(expected.size(), update.added.size()) << what;
    if (update.refused || expected.size() != update.added.size())
        return update;

    const Outcome after = Apply(update.bytes, scripts);
    for (size_t index = 0; index < update.added.size(); ++index) {
        const AddedScript& script = update.added[index];
        EXPECT_EQ(expected[index], script.id) << what;
        EXPECT_EQ(scripts[script.id - kFirstScriptId], script.text) << what;
        const Placed& placed = after.scripts.at(script.id);
        EXPECT_EQ(Joined(outermost, script.submenus), placed.path)
            << what << ": " << Utf8FromUtf16(script.text);
        EXPECT_EQ(script.line, placed.line) << what << ": " << Utf8FromUtf16(script.text);
    }
    for (const TakenBack& back : update.takenBack)
        EXPECT_EQ(back.line, after.scripts.at(back.id).line) << what;
    EXPECT_EQ(PlacedBefore(before, before), PlacedBefore(after, before)) << what;
    const std::vector<std::string> linesBefore = ReadLines(layout);
    const std::vector<std::string> linesAfter = ReadLines(update.bytes);
    EXPECT_TRUE(KeptInOrder(linesBefore, linesAfter)) << what;
    const size_t madeLines = update.newScriptsLine ? 2 : 0;
    EXPECT_LE(linesBefore.size() + update.added.size() + madeLines + update.closedBlocks.size(),
              linesAfter.size())
        << what;
    return update;
}

// --- The realistic collection -------------------------------------------------------------

std::vector<std::u16string> Fixture() {
    return LuaScriptsFixture();
}

bool Holds(const std::u16string& text, const char16_t* part) {
    return text.find(part) != std::u16string::npos;
}

// Left out of the layouts below: one script in seven, two groups the proposal then has no
// submenu for, the second of each pair of duplicates, and the texts with "&" markers.
bool LeftOut(const std::vector<std::u16string>& scripts, size_t index) {
    const std::u16string& text = scripts[index];
    // The search for an equal text covers just the scripts before `index` and gives begin() +
    // index when it finds none, so the first of two duplicates stays in the layout and the second
    // is left for the update to add.
    return index % 7 == 3 || Holds(text, u"Tremolo") || Holds(text, u"Harp") ||
           std::find(scripts.begin(), scripts.begin() + long(index), text) !=
               scripts.begin() + long(index) ||
           Holds(text, u"&");
}

// The proposal for the scripts that are not left out, as the user adopted it.
std::string ProposedLayout(const std::vector<std::u16string>& scripts) {
    std::vector<std::u16string> kept;
    for (size_t index = 0; index < scripts.size(); ++index) {
        if (!LeftOut(scripts, index))
            kept.push_back(scripts[index]);
    }
    return AdoptedProposal(kept);
}

void AddLines(const std::vector<std::u16string>& scripts, const char16_t* part,
              const std::string& indentation, std::string& layout) {
    for (size_t index = 0; index < scripts.size(); ++index) {
        // A match at position 0 means that the text begins with `part`: "Beam" takes both "Beams:
        // Flatten" and "Beam Selected Region". Left-out scripts are passed over here too, so the
        // group's submenu exists but is incomplete.
        if (scripts[index].find(part) == 0 && !LeftOut(scripts, index))
            layout += indentation + ScriptLine(FinPIUnits(scripts[index].c_str())) + "\n";
    }
}

// A layout arranged by hand, in place, for a few groups: most scripts are new to it, and it
// ends at an outermost "<" before lines it keeps for later.
std::string HandWrittenLayout(const std::vector<std::u16string>& scripts) {
    std::string layout = "// Arranged by hand: notation first, then playback.\n"
                         ">Notation\n"
                         "    >&Beams\n";
    AddLines(scripts, u"Beam", "        ", layout);
    layout += "    <\n"
              "    >Clef // clef changes\n";
    AddLines(scripts, u"Clef", "        ", layout);
    layout += "    <\n"
              "<\n"
              "\n"
              "-\n"
              ">Playback\n";
    AddLines(scripts, u"Playback", "    ", layout);
    // The first "<" closes "Playback"; the second is the outermost one that ends the reading.
    // "Hello World" under "Drafts" therefore counts as unplaced, and new lines have to go in
    // before that second "<" to have any effect.
    return layout + "<\n"
                    "Kite Lua...\n"
                    "<\n"
                    ">Drafts\n"
                    "    Hello World\n"
                    "<\n";
}

// The text of a file saved as `saved`, as UTF-8 with LF. The fixture's ANSI is Latin-1.
std::string Utf8Lines(const std::string& bytes, Saved saved) {
    // The reverse of Resaved: saving the result again with the same encoding and line end must
    // give the original bytes. The test of the large layouts uses this to show that the added
    // lines match the rest of the file in both.
    std::string lines = DecodeLayoutText(bytes).lines;
    // Decoding keeps the three bytes of the UTF-8 mark at the start, and Resaved would add a
    // second mark if they stayed.
    if (saved == Saved::Utf8ByteOrderMark)
        lines.erase(0, 3);
    if (saved != Saved::Ansi)
        return lines;
    std::u16string latin1;
    // ANSI bytes come out of the decoder unchanged, so each is widened to the character of the
    // same number: E9 becomes U+00E9 and then C3 A9 in UTF-8. Without the cast to unsigned char, a
    // signed char would turn E9 into U+FFE9.
    for (const char byte : lines)
        latin1 += char16_t(static_cast<unsigned char>(byte));
    return Utf8FromUtf16(latin1);
}

bool IsAscii(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

class LayoutUpdateTest : public ::testing::Test {
protected:
    // The start-up search's name, which the outermost level begins with, is a string.
    void SetUp() override { TestPlatform::UseTestModule(); }
};

TEST_F(LayoutUpdateTest, EveryScriptLandsWhereTheUpdateSaysInEveryEncodingAndLineEnd) {
    const std::vector<std::u16string> scripts = Fixture();
    const struct {
        const char* what;
        std::string layout;
        MenuPath outermost;
    } layouts[] = {
        {"the proposal for part of the scripts, without its MOVEALL and MOVEREST lines",
         WithoutRules(ProposedLayout(scripts)),
         {"&Kite Lua"}},
        {"a hand-written layout in place", HandWrittenLayout(scripts), kInPlace},
    };
    const Saved saves[] = {Saved::Utf8, Saved::Utf8ByteOrderMark, Saved::Ansi,
                           Saved::Utf16LittleEndian, Saved::Utf16BigEndian};
    const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    for (const auto& layout : layouts) {
        for (const Saved saved : saves) {
            for (const char* lineEnd : lineEnds) {
                const std::string what = std::string(layout.what) + ", " + SavedName(saved) +
                                         (lineEnd[0] == '\n' ? ", LF"
                                          : lineEnd[1]       ? ", CR LF"
                                                             : ", CR");
                const std::string before = SavedAs(layout.layout, saved, lineEnd);
                const LayoutUpdate update = ExpectUpdated(what, before, scripts, layout.outermost);
                // The new lines are spelled like the file's own, accents and all.
                EXPECT_EQ(SavedAs(Utf8Lines(update.bytes, saved), saved, lineEnd), update.bytes)
                    << what;
                EXPECT_GT(update.added.size(), 40u) << what;
                EXPECT_TRUE(
                    std::any_of(update.added.begin(), update.added.end(),
                                [](const AddedScript& added) { return !IsAscii(added.text); }))
                    << what;
            }
        }
    }
}

// --- Small layouts that show one rule each ------------------------------------------------

// A Lua menu small enough to read whole layouts of, in menu order.
const std::vector<std::u16string> kScripts = {
    u"Beams: Flatten",       u"Beams: Extend Over Rests",
    u"Beam Selected Region", u"Clef: Change to Treble",
    u"Clef: Change to Bass", u"Hairpin: Create Crescendo",
    u"Hello World",          u"Tempo: Insert Metronome Marking...",
};

// `layout` is the file before and `updated` its exact bytes after, so indentation, line ends and
// the place of each new line are all compared.
struct UpdateCase {
    const char* what;
    std::string layout;
    std::string updated;
};

// ExpectUpdated first checks that the new layout works on the menu; the comparison here then fixes
// its bytes. The layouts are applied in place, since no outermost menu is passed on.
void ExpectUpdates(const std::vector<UpdateCase>& cases,
                   const std::vector<std::u16string>& scripts = kScripts) {
    for (const UpdateCase& c : cases)
        EXPECT_EQ(c.updated, ExpectUpdated(c.what, c.layout, scripts).bytes) << c.what;
}

// Lines of kScripts after the first `placed` that a layout below places, tab-indented.
const std::string kBeamsAdded = "\tBeams: Extend Over Rests\n"
                                "\tBeam Selected Region\n";
// The block for the scripts of kScripts whose groups have no submenu in most of the layouts below.
// It is right just where the beam and clef scripts find a place of their own; where they do not,
// the expected text spells the block out.
const std::string kOthersInNewScripts = ">New scripts\n"
                                        "\tHairpin: Create Crescendo\n"
                                        "\tHello World\n"
                                        "\tTempo: Insert Metronome Marking...\n"
                                        "<\n";

// "Beam Selected Region" shows the choice: both "Region" and "Beams" fit it, and it goes to
// "Beams" although "Region" stands first in the file. In the last case "Beam, Ties, Tuplets" takes
// all three beam scripts, since "Beam" in the list matches "Beams", and "Clefs && Hairpins" takes
// the clef and the hairpin script.
TEST_F(LayoutUpdateTest, AScriptGoesIntoTheSubmenuTheRuleNamesAfterWhatItHolds) {
    ExpectUpdates({
        {"before the submenu's \"<\", after its scripts and submenus, in menu order",
         ">Beams\n\tBeams: Flatten\n\t>Old\n\t<\n<\n>Clef\n\tClef: Change to Treble\n<\n",
         ">Beams\n\tBeams: Flatten\n\t>Old\n\t<\n" + kBeamsAdded +
             "<\n>Clef\n\tClef: Change to Treble\n\tClef: Change to Bass\n<\n" +
             kOthersInNewScripts},
        {"titles are compared without \"&\", case and a leading space",
         ">&beams\n\tBeams: Flatten\n<\n> CLEF\n\tClef: Change to Treble\n<\n",
         ">&beams\n\tBeams: Flatten\n" + kBeamsAdded +
             "<\n> CLEF\n\tClef: Change to Treble\n\tClef: Change to Bass\n<\n" +
             kOthersInNewScripts},
        {"the rule's best title first, wherever its submenu stands",
         ">Region\n<\n>Beams\n\tBeams: Flatten\n<\n",
         ">Region\n<\n>Beams\n\tBeams: Flatten\n" + kBeamsAdded + "<\n" +
             ">New scripts\n\tClef: Change to Treble\n\tClef: Change to Bass\n"
             "\tHairpin: Create Crescendo\n\tHello World\n"
             "\tTempo: Insert Metronome Marking...\n<\n"},
        {"of several submenus with the title, the shallowest, then the first in the file",
         ">Old\n\t>Beams\n\t\tBeams: Flatten\n\t<\n<\n>Beams\n<\n>Beams\n<\n"
         ">Clef\n\tClef: Change to Treble\n\tClef: Change to Bass\n<\n",
         ">Old\n\t>Beams\n\t\tBeams: Flatten\n\t<\n<\n>Beams\n" + kBeamsAdded +
             "<\n>Beams\n<\n>Clef\n\tClef: Change to Treble\n\tClef: Change to Bass\n<\n" +
             kOthersInNewScripts},
        {"a title that lists several, as a proposal's run does, bears each, and a plural its "
         "singular",
         ">Clefs && Hairpins\n\tClef: Change to Treble\n<\n>Beam, Ties, Tuplets\n<\n",
         ">Clefs && Hairpins\n\tClef: Change to Treble\n\tClef: Change to Bass\n"
         "\tHairpin: Create Crescendo\n<\n>Beam, Ties, Tuplets\n\tBeams: Flatten\n" +
             kBeamsAdded +
             "<\n>New scripts\n\tHello World\n\tTempo: Insert Metronome Marking...\n<\n"},
    });
}

TEST_F(LayoutUpdateTest, OtherScriptsGoIntoNewScriptsAtTheEndOfTheOutermostLevel) {
    // Places every beam and clef script, so that exactly the three scripts of kOthersInNewScripts
    // are left over and each case is about where their submenu goes.
    const std::string placed = ">Beams\n\tBeams: Flatten\n" + kBeamsAdded + "<\n" +
                               ">Clef\n\tClef: Change to Treble\n\tClef: Change to Bass\n<\n";
    ExpectUpdates({
        {"made at the end of the file", placed, placed + kOthersInNewScripts},
        {"made before an outermost \"<\", which leaves the lines after it unread",
         placed + "<\n>Drafts\n\tHello World\n<\n",
         placed + kOthersInNewScripts + "<\n>Drafts\n\tHello World\n<\n"},
        {"reused from an earlier update, at its end",
         ">New Scripts\n\tHairpin: Create Crescendo\n<\n" + placed + "-\n",
         ">New Scripts\n\tHairpin: Create Crescendo\n\tHello World\n"
         "\tTempo: Insert Metronome Marking...\n<\n" +
             placed + "-\n"},
        {"one inside another submenu is not the outermost level's",
         ">Drafts\n\t>&New scripts\n\t\tHairpin: Create Crescendo\n\t<\n<\n" + placed,
         ">Drafts\n\t>&New scripts\n\t\tHairpin: Create Crescendo\n\t<\n<\n" + placed +
             ">New scripts\n\tHello World\n\tTempo: Insert Metronome Marking...\n<\n"},
    });
}

TEST_F(LayoutUpdateTest, AnUpdatedLayoutUpdatedAgainReusesItsNewScripts) {
    // Without the last script, the tempo one, which the second update then finds as new.
    const std::vector<std::u16string> fewer(kScripts.begin(), kScripts.end() - 1);
    const std::string first =
        ExpectUpdated("the first update", ">Beams\n\tBeams: Flatten\n<\n", fewer).bytes;
    const LayoutUpdate second = ExpectUpdated("after a script was added", first, kScripts);
    // The last two characters of the first result are the "<" and LF that close "New scripts".
    // Cutting them off and writing them again after the new line shows that it went in at the end
    // of that block and changed nothing else.
    EXPECT_EQ(first.substr(0, first.size() - 2) + "\tTempo: Insert Metronome Marking...\n<\n",
              second.bytes);
    // 0 means that no submenu was made, as the existing one was used. The check after it shows
    // that an update with nothing to add gives back the same bytes, so repeating one does no harm
    // to the file.
    EXPECT_EQ(0u, second.newScriptsLine);
    EXPECT_EQ(first, ExpectUpdated("with nothing to add", first, fewer).bytes);
}

// One line of text for each added script, so that a failure is easy to read: "5: Beams: Extend
// Over Rests in > Notation > Beams by Beams". The "by" part names the title that led to the
// submenu and is missing for scripts in "New scripts", which no title chose.
std::string Described(const AddedScript& added) {
    std::string path;
    for (const std::u16string& title : added.submenus)
        path += " > " + Utf8FromUtf16(title);
    return std::to_string(added.line) + ": " + Utf8FromUtf16(added.text) + " in" + path +
           (added.title.empty() ? "" : " by " + Utf8FromUtf16(added.title));
}

TEST_F(LayoutUpdateTest, TheUpdateSaysWhatItAddedWhere) {
    std::vector<std::u16string> scripts = kScripts;
    scripts.push_back(u"&");
    const LayoutUpdate update =
        ExpectUpdated("a layout that ends inside two blocks",
                      "// mine\n>Notation\n\t>Beams\n\t\tBeams: Flatten\n", scripts);
    std::vector<std::string> added;
    for (const AddedScript& script : update.added)
        added.push_back(Described(script));
    EXPECT_EQ((std::vector<std::string>{
                  "5: Beams: Extend Over Rests in > Notation > Beams by Beams",
                  "6: Beam Selected Region in > Notation > Beams by Beams",
                  "10: Clef: Change to Treble in > New scripts",
                  "11: Clef: Change to Bass in > New scripts",
                  "12: Hairpin: Create Crescendo in > New scripts",
                  "13: Hello World in > New scripts",
                  "14: Tempo: Insert Metronome Marking... in > New scripts",
              }),
              added);
    EXPECT_EQ(9u, update.newScriptsLine);
    EXPECT_EQ((std::vector<uint64_t>{3, 2}), update.closedBlocks);
    // A text that shows nothing can be named by no line.
    EXPECT_EQ(std::vector<std::u16string>{u"&"}, update.unnamed);
}

// A report names the file's own lines by their numbers in the new file.
TEST_F(LayoutUpdateTest, TheFilesOwnLinesAreNumberedAsInTheNewFile) {
    const LayoutUpdate update = ExpectUpdated(
        "lines added inside a block and at the end",
        ">Beams\n\tBeams: Flatten\n<\nClef: Change to Bass\nNo Such Script\n", kScripts);
    EXPECT_EQ((std::vector<uint64_t>{1, 2, 5, 6, 7}), update.newLineNumbers);
    EXPECT_EQ(7u, update.NewLineNumber(5));
    EXPECT_EQ(3u, update.added[0].line);
    EXPECT_EQ(4u, update.added[1].line);
}

// Puts `inner` inside `levels` blocks, each with its "<". With 32 levels around it, a ">Beams" in
// `inner` opens the 33rd level, which is one more than the interpreter opens.
std::string Nested(int levels, const std::string& inner) {
    std::string layout;
    for (int level = 0; level < levels; ++level)
        layout += ">Level\n";
    layout += inner;
    for (int level = 0; level < levels; ++level)
        layout += "<\n";
    return layout;
}

TEST_F(LayoutUpdateTest, OnlySubmenusThatTheInterpreterOpensCount) {
    const std::string beams = "\tBeams: Flatten\n" + kBeamsAdded;
    const std::string clefAndOthers =
        ">New scripts\n\tClef: Change to Treble\n\tClef: Change to Bass\n"
        "\tHairpin: Create Crescendo\n\tHello World\n"
        "\tTempo: Insert Metronome Marking...\n<\n";
    ExpectUpdates({
        {"a \">\" in a comment opens none", "// >Beams\nBeams: Flatten\n",
         "// >Beams\nBeams: Flatten\n>New scripts\n" + kBeamsAdded +
             clefAndOthers.substr(std::string(">New scripts\n").size())},
        {"one after an outermost \"<\" is not read", "Beams: Flatten\n<\n>Beams\n<\n",
         "Beams: Flatten\n>New scripts\n" + kBeamsAdded +
             clefAndOthers.substr(std::string(">New scripts\n").size()) + "<\n>Beams\n<\n"},
        {"one nested past the bound is skipped with its block",
         "Beams: Flatten\n" + Nested(32, ">Beams\n<\n"),
         "Beams: Flatten\n" + Nested(32, ">Beams\n<\n") + ">New scripts\n" + kBeamsAdded +
             clefAndOthers.substr(std::string(">New scripts\n").size())},
        {"one whose level goes on into a USEMAINMENU menu, up to that line",
         ">Beams\n\tBeams: Flatten\nUSEMAINMENU Extra\n<\n",
         ">Beams\n\tBeams: Flatten\n" + kBeamsAdded + "USEMAINMENU Extra\n<\n" + clefAndOthers},
        {"one that goes on taking its scripts from another menu, up to that line",
         "Beams: Flatten\n>Beams\nMENUNAME Tern Lua\n\tTern Script\n<\n",
         "Beams: Flatten\n>Beams\n" + kBeamsAdded + "MENUNAME Tern Lua\n\tTern Script\n<\n" +
             clefAndOthers},
        {"an outermost level that ends in another menu names the scripts' menu again",
         ">Beams\n\tBeams: Flatten\n<\nMENUNAME Tern Lua\nTern Script\n",
         ">Beams\n\tBeams: Flatten\n" + kBeamsAdded +
             "<\nMENUNAME Tern Lua\nTern Script\nMENUNAME Kite Lua\n" + clefAndOthers},
        {"a block that the file ends inside gets its \"<\"",
         ">Notation\n\t>Beams\n\t\tBeams: Flatten\n",
         ">Notation\n\t>Beams\n\t\tBeams: Flatten\n\t\tBeams: Extend Over Rests\n"
         "\t\tBeam Selected Region\n\t<\n<\n" +
             clefAndOthers},
        {"and so do the blocks past the bound that it ends inside",
         "Beams: Flatten\n" + Nested(32, ">Deep\n>Deeper\n"),
         "Beams: Flatten\n" + Nested(32, ">Deep\n>Deeper\n<\n<\n") + ">New scripts\n" +
             kBeamsAdded + clefAndOthers.substr(std::string(">New scripts\n").size())},
    });
    (void)beams;
}

// Where a submenu has no item lines, the indentation is worked out: "Clef" at level 1 has items
// after two spaces, so "Beams" at level 2 gets four. If no item line in the file shows a width, a
// level counts as one tab, which gives two tabs at level 2 even though the ">" lines themselves
// are not indented.
TEST_F(LayoutUpdateTest, NewLinesAreIndentedAsTheFileIndents) {
    ExpectUpdates({
        {"as the submenu's own item lines, however the others are",
         ">Beams\n    Beams: Flatten\n<\n>Clef\n\tClef: Change to Treble\n<\n"
         ">Tempo\n\tTempo: Insert Metronome Marking...\n<\n",
         ">Beams\n    Beams: Flatten\n    Beams: Extend Over Rests\n"
         "    Beam Selected Region\n<\n>Clef\n\tClef: Change to Treble\n"
         "\tClef: Change to Bass\n<\n>Tempo\n\tTempo: Insert Metronome Marking...\n<\n"
         ">New scripts\n\tHairpin: Create Crescendo\n\tHello World\n<\n"},
        {"as the file indents a level, times the submenu's level",
         ">Notes\n  >Beams\n  <\n<\n>Clef\n  Clef: Change to Treble\n"
         "  Clef: Change to Bass\n<\nBeams: Flatten\n",
         ">Notes\n  >Beams\n    Beams: Extend Over Rests\n    Beam Selected Region\n"
         "  <\n<\n>Clef\n  Clef: Change to Treble\n  Clef: Change to Bass\n<\n"
         "Beams: Flatten\n>New scripts\n  Hairpin: Create Crescendo\n  Hello World\n"
         "  Tempo: Insert Metronome Marking...\n<\n"},
        {"the submenu \"New scripts\" as the outermost level's last \">\"",
         "  >Beams\n    Beams: Flatten\n  <\n",
         "  >Beams\n    Beams: Flatten\n    Beams: Extend Over Rests\n    Beam Selected Region\n"
         "  <\n  >New scripts\n    Clef: Change to Treble\n    Clef: Change to Bass\n"
         "    Hairpin: Create Crescendo\n    Hello World\n"
         "    Tempo: Insert Metronome Marking...\n  <\n"},
        {"not at all when the file does not indent",
         ">Clef\nClef: Change to Treble\n<\n>Beams\n<\n",
         ">Clef\nClef: Change to Treble\nClef: Change to Bass\n<\n>Beams\nBeams: Flatten\n" +
             std::string("Beams: Extend Over Rests\nBeam Selected Region\n<\n") +
             ">New scripts\nHairpin: Create Crescendo\nHello World\n"
             "Tempo: Insert Metronome Marking...\n<\n"},
        {"a tab a level when no item line shows it", ">Old\n>Beams\n<\n<\n",
         ">Old\n>Beams\n\t\tBeams: Flatten\n\t\tBeams: Extend Over Rests\n"
         "\t\tBeam Selected Region\n<\n<\n>New scripts\n\tClef: Change to Treble\n"
         "\tClef: Change to Bass\n\tHairpin: Create Crescendo\n\tHello World\n"
         "\tTempo: Insert Metronome Marking...\n<\n"},
    });
}

TEST_F(LayoutUpdateTest, EveryOtherByteOfTheFileIsKept) {
    // Has a comment after ">", one after "<", a commented-out script, blank lines and spaces at
    // line ends. The new lines are expected directly before the "<", after the comment and the
    // blank line that belong to the block.
    const std::string commented = "// My layout\r\n"
                                  "\r\n"
                                  "   \t \r\n"
                                  ">Beams   // the beam scripts \r\n"
                                  "\tBeams: Flatten\t \r\n"
                                  "\t// Beam Selected Region, later\r\n"
                                  "\r\n"
                                  "<  // end of beams\r\n"
                                  "// the rest\r\n";
    const std::string beamsAdded = "\tBeams: Extend Over Rests\r\n\tBeam Selected Region\r\n";
    const std::string others = "\tClef: Change to Treble\r\n\tClef: Change to Bass\r\n"
                               "\tHairpin: Create Crescendo\r\n\tHello World\r\n"
                               "\tTempo: Insert Metronome Marking...\r\n";
    // New lines take the line end that occurs most: two LF against one CR give LF, and with one CR
    // LF and one LF the first line's CR LF decides. A file whose last line has no line end still
    // has none after the update: the old last line gets one, and the new last line goes without.
    // With a Ctrl-Z, new lines go in before it and the bytes from it on stay as they are.
    ExpectUpdates({
        {"comments, blank lines and spaces", commented,
         commented.substr(0, commented.find("<  //")) + beamsAdded +
             commented.substr(commented.find("<  //")) + ">New scripts\r\n" + others + "<\r\n"},
        {"a last line without a line end, before which lines go", ">Beams\r\n\tBeams: Flatten\r\n<",
         ">Beams\r\n\tBeams: Flatten\r\n" + beamsAdded + "<\r\n>New scripts\r\n" + others + "<"},
        {"a last line without a line end, after which lines go",
         ">Beams\r\r\tBeams: Flatten\r<\rBeams: Flatten",
         ">Beams\r\r\tBeams: Flatten\r\tBeams: Extend Over Rests\r\tBeam Selected Region\r<\r"
         "Beams: Flatten\r>New scripts\r\tClef: Change to Treble\r\tClef: Change to Bass\r"
         "\tHairpin: Create Crescendo\r\tHello World\r\tTempo: Insert Metronome Marking...\r<"},
        {"a Ctrl-Z that ends the text, and what follows it", "Beams: Flatten\r\n\x1A<\r\njunk",
         "Beams: Flatten\r\n>New scripts\r\n" + beamsAdded + others + "<\r\n\x1A<\r\njunk"},
        {"a Ctrl-Z that ends the last line", "Beams: Flatten\n\tBeams: Flatten\x1A\r\n",
         "Beams: Flatten\n\tBeams: Flatten\n>New scripts\n\tBeams: Extend Over Rests\n"
         "\tBeam Selected Region\n\tClef: Change to Treble\n\tClef: Change to Bass\n"
         "\tHairpin: Create Crescendo\n\tHello World\n"
         "\tTempo: Insert Metronome Marking...\n<\x1A\r\n"},
        {"the line end that most lines have", ">Beams\n\tBeams: Flatten\r<\n",
         ">Beams\n\tBeams: Flatten\r\tBeams: Extend Over Rests\n\tBeam Selected Region\n<\n"
         ">New scripts\n" +
             std::string("\tClef: Change to Treble\n\tClef: Change to Bass\n"
                         "\tHairpin: Create Crescendo\n\tHello World\n"
                         "\tTempo: Insert Metronome Marking...\n<\n")},
        {"of as many of each, the first line's", ">Beams\r\n\tBeams: Flatten\n<",
         ">Beams\r\n\tBeams: Flatten\n" + beamsAdded + "<\r\n>New scripts\r\n" + others + "<"},
        {"an empty file, with CR LF as Notepad writes", "",
         ">New scripts\r\n\tBeams: Flatten\r\n" + beamsAdded + others + "<\r\n"},
        {"a byte-order mark before an outermost \"<\" on the first line", "\xEF\xBB\xBF<\n>Beams\n",
         "\xEF\xBB\xBF>New scripts\n\tBeams: Flatten\n\tBeams: Extend Over Rests\n"
         "\tBeam Selected Region\n\tClef: Change to Treble\n\tClef: Change to Bass\n"
         "\tHairpin: Create Crescendo\n\tHello World\n"
         "\tTempo: Insert Metronome Marking...\n<\n<\n>Beams\n"},
    });
}

// What the file's encoding cannot hold makes the update refuse; an ANSI line that would read
// back as other text (its bytes valid UTF-8) too.
TEST_F(LayoutUpdateTest, AnAnsiLayoutThatCannotHoldAScriptIsLeftAlone) {
    const std::string ansi = ">Din\xE1micas\n\tDin\xE1micas: alinear\n<\n";
    const struct {
        const char16_t* script;
        // Empty: refused.
        std::string updated;
    } cases[] = {
        {u"Crescendo \u00E0 niente", ansi + ">New scripts\n\tCrescendo \xE0 niente\n<\n"},
        {u"Din\u00E1micas \u2013 Tuplets", ">Din\xE1micas\n\tDin\xE1micas: alinear\n"
                                           "\tDin\xE1micas \x96 Tuplets\n<\n"},
        {u"Tempo \u2669 = 60", ""},
        {u"\u0141uk: Reset", ""},
        {u"\u00C3\u00A9tude Export", ""},
    };
    for (const auto& c : cases) {
        const std::vector<std::u16string> scripts = {u"Din\u00E1micas: alinear", c.script};
        const Outcome before = Apply(ansi, scripts);
        ASSERT_NE(0u, before.scripts.at(kFirstScriptId).line);
        const LayoutUpdate update = UpdateLayout(ansi, before.record, before.luaMenu);
        const std::string what = Utf8FromUtf16(c.script);
        if (!c.updated.empty()) {
            EXPECT_EQ(c.updated, ExpectUpdated(what, ansi, scripts).bytes) << what;
            continue;
        }
        EXPECT_TRUE(update.refused) << what;
        EXPECT_EQ("", update.bytes) << what;
        EXPECT_TRUE(update.added.empty()) << what;
        EXPECT_EQ(std::vector<std::u16string>{c.script}, update.unwritable) << what;
        EXPECT_NE(std::string::npos, update.message.find("\"" + what + "\"")) << update.message;
        EXPECT_NE(std::string::npos, update.message.find("save it as UTF-8")) << update.message;
    }
    // In UTF-8 the same layout holds every script.
    const std::string utf8 = ">Din\xC3\xA1micas\n\tDin\xC3\xA1micas: alinear\n<\n";
    const std::vector<std::u16string> scripts = {u"Din\u00E1micas: alinear", u"Tempo \u2669 = 60"};
    const Outcome before = Apply(utf8, scripts);
    EXPECT_FALSE(UpdateLayout(utf8, before.record, before.luaMenu).refused);
}

TEST_F(LayoutUpdateTest, ALayoutReadAsNothingIsLeftAlone) {
    const std::string noMark =
        Encoded(u">Beams\r\n\tBeams: Flatten\r\n<\r\n", Saved::Utf16LittleEndian).substr(2);
    const Outcome before = Apply(noMark, {u"Beams: Flatten"});
    const LayoutUpdate update = UpdateLayout(noMark, before.record, before.luaMenu);
    EXPECT_TRUE(update.refused);
    EXPECT_EQ("", update.bytes);
    EXPECT_NE(std::string::npos, update.message.find("save it as UTF-8")) << update.message;
}

// The search takes the first item left whose text begins with the line's, so a new line must
// come after every line that takes an earlier item it also names.
TEST_F(LayoutUpdateTest, ANewLineComesAfterTheLinesOfTheItemsItAlsoNames) {
    ExpectUpdates(
        {
            {"a longer text placed by a later submenu",
             ">Beams\n<\n>Layers\n\tBeam Selected Region in All Layers\n<\n",
             ">Beams\n<\n>Layers\n\tBeam Selected Region in All Layers\n<\n"
             ">New scripts\n\tBeam Selected Region\n<\n"},
            {"one placed earlier is gone",
             ">Layers\n\tBeam Selected Region in All Layers\n<\n"
             ">Beam\n<\n",
             ">Layers\n\tBeam Selected Region in All Layers\n<\n>Beam\n"
             "\tBeam Selected Region\n<\n"},
            {"its \"New scripts\" comes too early: the end of the outermost level",
             ">New scripts\n<\n>Layers\n\tBeam Selected Region in All Layers\n<\n",
             ">New scripts\n<\n>Layers\n\tBeam Selected Region in All Layers\n<\n"
             "Beam Selected Region\n"},
        },
        {u"Beam Selected Region in All Layers", u"Beam Selected Region"});
    ExpectUpdates(
        {
            {"a script of the same text placed later: the next title",
             ">Staves\n<\n>Explode\n\tStaff Explode Pairs\n<\n",
             ">Staves\n\tStaves: Hide Empty\n<\n>Explode\n\tStaff Explode Pairs\n"
             "\tStaff Explode Pairs\n<\n"},
        },
        {u"Staff Explode Pairs", u"Staff Explode Pairs", u"Staves: Hide Empty"});
    ExpectUpdates(
        {
            {"in a submenu in the order of texts, a longer text the menu lists first goes first",
             ">Pitch\n\tPitch: Alto\n\tPitch: Zero\n<\n",
             ">Pitch\n\tPitch: Alto\n\tPitch: Transpose Chromatic\n\tPitch: Transpose\n"
             "\tPitch: Zero\n<\n"},
        },
        {u"Pitch: Alto", u"Pitch: Transpose Chromatic", u"Pitch: Transpose", u"Pitch: Zero"});
    ExpectUpdates(
        {
            {"a longer text that a later new line places, in a submenu in menu order",
             ">Hide\n<\n>Region\n\tRegion Reset\n\tRegion Copy\n<\n",
             ">Hide\n<\n>Region\n\tHide Selected Region\n\tRegion Reset\n\tRegion Copy\n<\n"
             ">New scripts\n\tHide Selected\n<\n"},
        },
        {u"Hide Selected Region", u"Hide Selected", u"Region Reset", u"Region Copy"});
}

} // namespace
