// The template that the plug-in writes from a Lua menu, applied at once as the layout file:
// each script lands in the "Scripts" submenu, in menu order, under the text it showed before,
// whatever that text holds, at the sizes that users' menus have. The checker, reading the same
// template for the scripts it lists, gives each script that very text.
#include "KiteLuaMenu.h"
#include "LayoutFiles.h"
#include "MenuFixture.h"
#include "ScriptsTemplate.h"
#include "UsersScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace LayoutFiles;
using namespace MenuFixture;

const UINT kOwnItemId = 100;

// The item's whole text, however long.
std::u16string WholeText(HMENU menu, int position) {
    const int length = GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return std::u16string();
    std::u16string text(size_t(length) + 1, u'\0');
    GetMenuStringW(menu, position, FinPIWide(&text[0]), length + 1, MF_BYPOSITION);
    text.resize(size_t(length));
    return text;
}

// A text as the platform shows it: an "&" passed over, the unit after it taken as itself.
std::u16string Shown(const std::u16string& text) {
    std::u16string shown;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == u'&' && ++index == text.size())
            break;
        shown += text[index];
    }
    return shown;
}

struct Placed {
    UINT id;
    std::u16string text;
};

class TemplateRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { TestPlatform::UseTestModule(); }

    // The Lua menu under "Plug-ins": `scripts`, then a submenu that the template leaves out,
    // then the plug-in's own command. The template is written, read back as the layout file
    // (saved again as `saved`, with CR LF or `lineEnd`), and applied as the next start of
    // Finale applies it. Answers the items of the "Scripts" submenu, in order, and leaves the
    // items that stayed in the Lua menu in `stayed`.
    std::vector<Placed> RoundTrip(const std::vector<Item>& scripts, Saved saved = Saved::Utf8,
                                  const char* lineEnd = "\r\n") {
        std::vector<Item> lua = scripts;
        lua.push_back(Popup(u"Utilities", {Leaf(99, u"Inner Script")}));
        lua.push_back(Leaf(kOwnItemId, u"Kite Lua..."));
        std::vector<Item> bar = FillerMenus();
        bar.push_back(Popup(u"Plug-ins", {Leaf(98, u"Other plug-in..."), Popup(u"Kite Lua", lua)}));
        MenuBarWindow window(bar);

        const std::u16string path = TestPlatform::ScratchPath("KiteLuaMenuLayout.txt");
        EXPECT_EQ(1, KiteLuaMenu::CreateLayoutTemplate(FinPIUnits(path.c_str()),
                                                       FinPIVarStringUtf16("Kite Lua")));
        TestPlatform::WriteFileBytes(path,
                                     Resaved(TestPlatform::ReadFileBytes(path), saved, lineEnd));
        const HMENU luaMenu = window.Submenu({5, 1});
        ApplyLayoutFile(path, luaMenu);

        stayed.clear();
        for (int position = 0; position < GetMenuItemCount(luaMenu); ++position) {
            if (!GetSubMenu(luaMenu, position))
                stayed.push_back(GetMenuItemID(luaMenu, position));
        }
        const HMENU added = window.Submenu({GetMenuItemCount(window.Bar()) - 1});
        EXPECT_EQ("&Kite Lua", ItemText(window.Bar(), GetMenuItemCount(window.Bar()) - 1));
        std::vector<Placed> placed;
        const HMENU scriptsMenu = GetSubMenu(added, 0);
        for (int position = 0; position < GetMenuItemCount(scriptsMenu); ++position)
            placed.push_back(
                {GetMenuItemID(scriptsMenu, position), WholeText(scriptsMenu, position)});
        return placed;
    }

    // The scripts of the Lua menu that the checker builds from the template RoundTrip wrote and
    // applied, read as the checker reads a template file: their texts, in order, without the
    // plug-in's own command.
    static std::vector<std::u16string> ScriptsTheCheckerReads() {
        LayoutText text;
        EXPECT_TRUE(ReadLayoutText(
            FinPIUnits(TestPlatform::ScratchPath("KiteLuaMenuLayout.txt").c_str()), text));
        std::istringstream lines(text.lines);
        std::vector<MenuFileLine> items;
        int line = 0;
        std::string error;
        EXPECT_TRUE(ReadScriptsTemplate(lines, items, line, error)) << error;
        std::vector<std::u16string> scripts;
        for (const MenuFileLine& item : items) {
            if (item.depth == 2)
                scripts.push_back(item.text);
        }
        if (!scripts.empty())
            scripts.pop_back();
        return scripts;
    }

    // The template's UTF-8 text saved again another way, as an editor saves it.
    static std::string Resaved(const std::string& utf8, Saved saved, const char* lineEnd) {
        std::string lines;
        for (size_t at = 0; at < utf8.size(); ++at) {
            if (utf8.compare(at, 2, "\r\n") == 0) {
                lines += lineEnd;
                ++at;
            } else {
                lines += utf8[at];
            }
        }
        if (saved == Saved::Utf8)
            return lines;
        const FinPIVarStringUtf16 wide(lines.c_str());
        return Encoded(std::u16string(FinPIChars(wide.GetText())), saved);
    }

    std::vector<UINT> stayed;
};

struct ScriptCase {
    const char* what;
    std::u16string text;
    // The text it shows in "Scripts", or null when it stays where it was.
    const char16_t* placedAs;
};

std::u16string Long(char16_t unit, size_t count) {
    return std::u16string(count, unit);
}

// One Lua menu holding all of them, in this order, as a user's menu holds them side by side.
std::vector<ScriptCase> ScriptCases() {
    static const std::u16string longText = Long(u'x', 1100);
    static const std::u16string longTricky = u" " + Long(u'y', 1030) + u" => Flip // a";
    static const std::u16string longTrickyPlaced = u"& " + Long(u'y', 1030) + u" =&> Flip /&/ a";
    static const std::u16string longPair = Long(u'z', 1021) + u"\U0001D11E tail";
    return {
        {"a plain text, byte for byte", u"Beam Selected Region", u"Beam Selected Region"},
        {"a text that begins with \"<\" would end the submenu", u"<Untitled>", u"&<Untitled>"},
        {"\">\" would open a submenu", u">Next Staff", u"&>Next Staff"},
        {"\"-\" would be a separator", u"- Dash", u"&- Dash"},
        {"\"//\" would be a comment", u"// Comment", u"/&/ Comment"},
        {"MENUNAME would switch the source menu", u"MENUNAME Finder", u"&MENUNAME Finder"},
        {"USEMAINMENU would add a menu", u"USEMAINMENU Tools", u"&USEMAINMENU Tools"},
        {"LEAVE would leave a script where it is", u"LEAVE Rehearsal Marks",
         u"&LEAVE Rehearsal Marks"},
        {"MOVEALL would take every script it begins", u"MOVEALL Tuplets", u"&MOVEALL Tuplets"},
        {"MOVEREST would take the rest", u"MOVEREST", u"&MOVEREST"},
        {"a leading space would be trimmed", u" Leading", u"& Leading"},
        {"a leading tab would be trimmed", u"\tTabbed", u"&\tTabbed"},
        {"a trailing space would be trimmed", u"Trailing ", u"Trailing &"},
        {"a text of one space", u" ", u"& &"},
        {"\"//\" inside would cut the line", u"Up // Down", u"Up /&/ Down"},
        {"three slashes", u"Path ///", u"Path /&/&/"},
        {"\"=>\" inside, named by the whole line first", u"Swap => Flip", u"Swap => Flip"},
        {"\"=>\" first", u"=> Arrow", u"=> Arrow"},
        {"\"=>\" last", u"Ends =>", u"Ends =>"},
        {"a mnemonic", u"&Beam Over Barlines", u"&Beam Over Barlines"},
        {"&& shows one &", u"Notes && Rests: Swap", u"Notes && Rests: Swap"},
        {"&&& is & and a mnemonic", u"Rock &&&Roll", u"Rock &&&Roll"},
        {"an & at the end", u"Close&", u"Close&"},
        {"a mnemonic on a leading space", u"& Marked", u"& Marked"},
        {"a mnemonic on a trailing space", u"Marked& ", u"Marked& &"},
        {"a tab inside", u"Hairpins\tCtrl+H", u"Hairpins\tCtrl+H"},
        {"a vertical tab and form feed inside", u"Odd\v\fSpace", u"Odd\v\fSpace"},
        {"accents, CJK and a character beyond the BMP", u"Cl\u00e9 \u97f3\u7b26 \U0001D11E",
         u"Cl\u00e9 \u97f3\u7b26 \U0001D11E"},
        {"a byte-order mark first", u"\uFEFFMarked", u"&\uFEFFMarked"},
        {"a CR inside: named by what comes before it", u"Two\rLines", u"Two"},
        {"an LF inside", u"Line\nFeed", u"Line"},
        {"a Ctrl-Z inside, which would end the file", u"Stop\x1AHere", u"Stop"},
        {"an unpaired surrogate, which UTF-8 cannot hold", u"Bad\xD800Half", u"Bad"},
        {"what stands before a CR is spelled as a text", u" Lead\rX", u"& Lead"},
        {"longer than a search compares: renamed to the whole text", longText, longText.c_str()},
        {"longer, with what the rename would misread", longTricky, longTrickyPlaced.c_str()},
        {"longer, a surrogate pair across the searched length", longPair, longPair.c_str()},
        {"the same text twice: first", u"Same", u"Same"},
        {"the same text twice: second", u"Same", u"Same"},
        {"a text that begins a later one", u"Transpose", u"Transpose"},
        {"the later one", u"Transpose Up", u"Transpose Up"},
        {"a text that a later one begins", u"Octave Down", u"Octave Down"},
        {"the later one", u"Octave", u"Octave"},
        {"a text that begins the own command's, which comes later", u"Kite", u"Kite"},
        {"an & alone shows nothing: no line names it", u"&", nullptr},
        {"an empty text: no line names it", u"", nullptr},
        {"a CR first: no line names it", u"\rHidden", nullptr},
    };
}

TEST_F(TemplateRoundTrip, EveryScriptLandsUnderTheTextItShowed) {
    std::vector<Item> scripts;
    const std::vector<ScriptCase> cases = ScriptCases();
    for (size_t index = 0; index < cases.size(); ++index)
        scripts.push_back(Leaf(UINT(1000 + index), cases[index].text));
    const std::vector<Placed> placed = RoundTrip(scripts);

    size_t next = 0;
    std::vector<UINT> stays;
    for (size_t index = 0; index < cases.size(); ++index) {
        const ScriptCase& c = cases[index];
        if (!c.placedAs) {
            stays.push_back(UINT(1000 + index));
            continue;
        }
        ASSERT_LT(next, placed.size()) << c.what;
        EXPECT_EQ(UINT(1000 + index), placed[next].id) << c.what;
        EXPECT_TRUE(placed[next].text == c.placedAs)
            << c.what << ": " << Utf8::FromUtf16(placed[next].text);
        ++next;
    }
    EXPECT_EQ(next, placed.size());
    EXPECT_EQ(stays, stayed);
}

TEST_F(TemplateRoundTrip, TheCheckerReadsEveryScriptBackAsTheTextThatPlacingItShows) {
    std::vector<ScriptCase> cases;
    for (const ScriptCase& c : ScriptCases()) {
        if (c.placedAs)
            cases.push_back(c);
    }
    std::vector<Item> scripts;
    for (size_t index = 0; index < cases.size(); ++index)
        scripts.push_back(Leaf(UINT(1000 + index), cases[index].text));
    const std::vector<Placed> placed = RoundTrip(scripts);
    const std::vector<std::u16string> read = ScriptsTheCheckerReads();

    ASSERT_EQ(cases.size(), placed.size());
    ASSERT_EQ(cases.size(), read.size());
    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_TRUE(read[index] == cases[index].placedAs)
            << cases[index].what << ": " << Utf8::FromUtf16(read[index]);
        EXPECT_TRUE(read[index] == placed[index].text) << cases[index].what;
    }
}

// Its shown text, as far as a line can hold it.
std::u16string ShownBeforeLineEnd(const std::u16string& text) {
    return Shown(text.substr(0, text.find_first_of(u"\r\n\x1A")));
}

TEST_F(TemplateRoundTrip, HundredsOfScriptsLandInOrderUnderTheirTextsHoweverTheFileIsSaved) {
    const std::vector<std::u16string> texts = UsersScripts();
    ASSERT_GT(texts.size(), 200u);
    std::vector<Item> scripts;
    for (size_t index = 0; index < texts.size(); ++index)
        scripts.push_back(Leaf(UINT(1000 + index), texts[index]));
    const struct {
        const char* what;
        Saved saved;
        const char* lineEnd;
    } savings[] = {
        {"as written", Saved::Utf8, "\r\n"},
        {"saved again as Unicode", Saved::Utf16LittleEndian, "\r\n"},
        {"saved again as Unicode big endian with CR line ends", Saved::Utf16BigEndian, "\r"},
    };
    for (const auto& saving : savings) {
        SCOPED_TRACE(saving.what);
        const std::vector<Placed> placed = RoundTrip(scripts, saving.saved, saving.lineEnd);
        ASSERT_EQ(texts.size(), placed.size());
        for (size_t index = 0; index < texts.size(); ++index) {
            EXPECT_EQ(UINT(1000 + index), placed[index].id) << index;
            EXPECT_TRUE(Shown(placed[index].text) == ShownBeforeLineEnd(texts[index]))
                << Utf8::FromUtf16(texts[index]) << " became "
                << Utf8::FromUtf16(placed[index].text);
        }
        EXPECT_TRUE(stayed.empty());

        const std::vector<std::u16string> read = ScriptsTheCheckerReads();
        ASSERT_EQ(placed.size(), read.size());
        for (size_t index = 0; index < placed.size(); ++index)
            EXPECT_TRUE(read[index] == placed[index].text)
                << Utf8::FromUtf16(texts[index]) << ": the checker reads "
                << Utf8::FromUtf16(read[index]);
    }
}

} // namespace
