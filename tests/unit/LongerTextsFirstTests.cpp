// A line takes the first item, in search order, whose text begins with its own: where the menu
// lists a longer text first, the proposal puts the line of the longer text first, so that the
// shorter line still takes its own script.
#include "LongerTextsFirst.h"
#include "ProposedSubmenuFixture.h"

#include <gtest/gtest.h>

namespace {

// The file's lines: ">title" and "<" around each submenu, scripts as they stand.
void Describe(const std::vector<ProposedSubmenu>& menus, std::u16string& out) {
    // Text is only appended to `out`, which the recursion shares, so the caller has to start with
    // an empty string.
    for (const ProposedSubmenu& menu : menus) {
        out += u">" + menu.title + u" ";
        // Nested submenus go before the menu's own scripts because that is their order in the
        // file. The "&Pitch" case depends on it: "Pitch: Up" in the submenu already precedes
        // "Pitch", so nothing has to move.
        Describe(menu.submenus, out);
        for (const std::u16string& script : menu.scripts)
            out += script + u" | ";
        out += u"< ";
    }
}

struct OrderCase {
    const char* what;
    std::vector<ProposedSubmenu> proposal;
    // Texts in the order a search meets them, flattened across menus; this can differ from the
    // order of the proposal's lines.
    std::vector<std::u16string> searchOrder;
    std::u16string file;
};

TEST(LongerTextsFirst, ALineComesAfterTheLongerTextsItWouldTake) {
    const std::u16string own = u"Kite Lua...";
    const OrderCase cases[] = {
        {"the menu lists the shorter text first: nothing moves",
         {Menu(u"&Transpose", {u"Transpose", u"Transpose Chromatic...", u"Transpose Octave"})},
         {own, u"Transpose", u"Transpose Chromatic...", u"Transpose Octave"},
         u">&Transpose Transpose | Transpose Chromatic... | Transpose Octave | < "},
        {"the menu lists the longer text first: the shorter comes right after it",
         {Menu(u"&Transpose", {u"Transpose", u"Transpose Chromatic...", u"Transpose Octave"})},
         {own, u"Transpose Chromatic...", u"Transpose", u"Transpose Octave"},
         u">&Transpose Transpose Chromatic... | Transpose | Transpose Octave | < "},
        {"in a later submenu: the shorter text goes into it, and its emptied submenu goes",
         {Menu(u"&Alpha", {u"Beam"}), Menu(u"&Beams", {u"Beam Selected Region", u"Beams: Flatten"}),
          Menu(u"&Clefs", {u"Clef: Treble"})},
         {own, u"Beam Selected Region", u"Beams: Flatten", u"Beam", u"Clef: Treble"},
         u">&Beams Beam Selected Region | Beams: Flatten | Beam | < >&Clefs Clef: Treble | < "},
        {"a chain of beginnings: longest first",
         {Menu(u"&Notes", {u"Note", u"Note Spacing", u"Note Spacing Wide"})},
         {u"Note Spacing Wide", u"Note Spacing", u"Note", own},
         u">&Notes Note Spacing Wide | Note Spacing | Note | < "},
        {"twins follow the longer text together",
         {Menu(u"&Stems", {u"Stems: Flip", u"Stems: Flip", u"Stems: Flip Selected"})},
         {own, u"Stems: Flip", u"Stems: Flip Selected", u"Stems: Flip"},
         u">&Stems Stems: Flip Selected | Stems: Flip | Stems: Flip | < "},
        {"texts are compared as shown, markers passed over",
         {Menu(u"&Rests", {u"&Notes && Rests", u"Notes && Rests: Swap"})},
         {own, u"Notes && Rests: S&wap", u"&Notes && Rests"},
         u">&Rests Notes && Rests: Swap | &Notes && Rests | < "},
        {"capital and small letters count, as in a search",
         {Menu(u"&Beams", {u"Beam", u"beam selected"})},
         {own, u"beam selected", u"Beam"},
         u">&Beams Beam | beam selected | < "},
        {"a submenu's own scripts come after its submenus in the file",
         {Menu(u"&Pitch", {u"Pitch"}, {Menu(u"&Transpose", {u"Pitch: Up", u"Pitch: Down"})})},
         {own, u"Pitch: Up", u"Pitch", u"Pitch: Down"},
         u">&Pitch >&Transpose Pitch: Up | Pitch: Down | < Pitch | < "},
        {"a nested line moves out to the later longer text",
         {Menu(u"&Beams", {}, {Menu(u"&Short", {u"Beam", u"Beams: Flatten", u"Beams: Join"})}),
          Menu(u"&Regions", {u"Beam Region", u"Region: Select", u"Region: Clear"})},
         {own, u"Beam Region", u"Beam", u"Beams: Flatten", u"Beams: Join", u"Region: Select",
          u"Region: Clear"},
         u">&Beams >&Short Beams: Flatten | Beams: Join | < < "
         u">&Regions Beam Region | Beam | Region: Select | Region: Clear | < "},
        {"an item that no line places is no reason to move",
         {Menu(u"&Kite", {u"Kite", u"Kites: Fly"})},
         {u"Kite Lua...", u"Kite", u"Kites: Fly"},
         u">&Kite Kite | Kites: Fly | < "},
    };
    for (const OrderCase& c : cases) {
        ProposedTree proposal;
        proposal.submenus = c.proposal;
        PlaceLongerTextsFirst(proposal, c.searchOrder);
        std::u16string file;
        Describe(proposal.submenus, file);
        EXPECT_EQ(file, c.file) << c.what;
    }
}

} // namespace
