// Fuzzes the layout interpreter on the simulated Windows. The first two input bytes choose the
// shape of the Lua plug-in's menu and the way the snapshot searches, the rest is the layout file,
// read as the plug-in reads the file's bytes, but for one byte (kRuleLine) that, with the byte
// after it, begins a line of MOVEALL, MOVEREST or LEAVE with a text that names some of the
// scripts, which the bytes after it may go on with. Each input runs twice on the same new menu
// bar: with the plug-in's snapshot of the menus and with the direct search of the platform's
// menus. Both runs must leave the same menu bar, item for item, and every search must give the
// same result in both, and the same as the direct search of the menus as they stand when it is
// made. The shape can also have each message box change the Lua menu, as other code may while a
// box runs its message loop, and can make one append or insertion, or one deletion, fail. The Lua
// menu can hold hundreds of scripts (kManyScripts), so that layouts reach the compaction of the
// snapshot's records, which only menus of many items meet. After every run without a failure the
// menu bar must still hold every command of the original menu exactly once, every moved item must
// be enabled and unchecked, a Lua menu that the moves emptied must be gone, and the MOVEALL and
// MOVEREST lines must have taken what they name (RuleChecks). The simulation stores texts as
// Windows does, so a layout that renames an item to a text the platform changes on appending it
// (one with a leading backspace) shows whether the snapshot keeps what the platform stores.
//
// With kTemplateOfTheMenu in the first byte, the rest of the input describes the Lua menu instead
// (TemplateMenu), with texts from a small alphabet rich in what the layout format reads, its
// keywords among it: the template is written from that menu and applied at once, twice as above.
// Then every script must land in the "Scripts" submenu, in menu order, under the text it showed
// as far as a line can hold it, byte for byte where the format needs nothing put in; a script
// that shows nothing stays.

#include "BareSearchText.h"
#include "ComparedSnapshot.h"
#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutLine.h"
#include "LayoutObserver.h"
#include "LayoutText.h"
#include "MenuItem.h"
#include "MenuSnapshot.h"
#include "RuleChecks.h"
#include "SimControl.h"
#include "Violation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kScriptNames[] = {
    "Beam Selected Region", "Hairpin: Create Crescendo", "Hairpin: Create Diminuendo",
    "Transpose Octave Up",  "Transpose Octave Down",     "Tuplet: Make Triplet",
    "Kite Lua Settings",    "Articulation: Staccato",    "Barline: Double",
    "Tern Lua Helper",      "&Copy Layer 1 to 2",        "Rests && Spaces",
};
const int kScriptNameCount = sizeof kScriptNames / sizeof kScriptNames[0];
const UINT kFirstScriptId = 10000;
const UINT kOwnItemId = 9999;
const UINT kNestedFirstId = 20000;
const UINT kOriginalState = MF_CHECKED | MF_GRAYED;

// The beginnings of the rule lines that kRuleLine writes: MOVEALL texts that name a few scripts
// (of the numbered ones too, of the nested submenu's, of the Tern Lua menu's, "&" passed over and
// "&&" one "&"), one that renames, one of nothing but a marker and one of nothing, MOVEREST, and
// LEAVE lines for scripts that the MOVEALL texts name too.
const char kRuleLine = '\xF8';
const char* const kRuleLines[] = {
    "MOVEALL Hairpin",
    "MOVEALL Transpose Octave ",
    "MOVEALL T",
    "MOVEALL &Copy",
    "MOVEALL Rests &&",
    "MOVEALL Kite Lua",
    "MOVEALL Nested",
    "MOVEALL Beam Selected Region 1",
    "MOVEALL Tern",
    "MOVEALL Hairpin: Create => Swells",
    "MOVEALL &",
    "MOVEALL",
    "MOVEREST",
    "LEAVE Tuplet",
    "LEAVE Kite Lua...",
    "LEAVE &Copy",
    "LEAVE Hairpin: Create D",
    "LEAVE Beam",
};
const int kRuleLineCount = sizeof kRuleLines / sizeof kRuleLines[0];

enum ShapeBits : uint8_t {
    kNestedSubmenu = 1,
    kSeparator = 2,
    kTernLuaMenu = 4,
    kLuaMenuOnBar = 8,
    kBoxChangesMenus = 16,
    // The three high bits: 0, or which append or insertion (odd) or deletion (even) fails,
    // 1 + 2 x calls from the start of the layout.
    kFailureShift = 5,
};

std::u16string Utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A text of the plug-in's string class, to compare with the tests' texts.
std::u16string Units(const FinPIVarStringUtf16& text) {
    return std::u16string(FinPIChars(text.GetText()));
}

void Append(HMENU menu, UINT flags, UINT id, const std::string& text) {
    const std::u16string wide = Utf16(text);
    AppendMenuW(menu, flags, id, FinPIWide(wide.c_str()));
}

void AppendPopup(HMENU menu, HMENU popup, const std::string& text) {
    Append(menu, MF_POPUP, static_cast<UINT>(reinterpret_cast<UINT_PTR>(popup)), text);
}

std::string ScriptName(int index) {
    std::string name = kScriptNames[index % kScriptNameCount];
    if (index >= kScriptNameCount)
        name += " " + std::to_string(index);
    return name;
}

struct Bar {
    HMENU bar;
    HMENU lua;
    // Where each original command item stands before the layout runs.
    std::map<UINT, HMENU> homes;
};

Bar BuildBar(int scripts, uint8_t shape) {
    Bar built = {CreateMenu(), CreatePopupMenu(), {}};
    for (int index = 0; index < 5; ++index) {
        const HMENU filler = CreatePopupMenu();
        Append(filler, MF_STRING, 1 + index, "Filler " + std::to_string(index));
        built.homes[1 + index] = filler;
        AppendPopup(built.bar, filler, "Menu " + std::to_string(index));
    }
    for (int index = 0; index < scripts; ++index) {
        Append(built.lua, MF_STRING | kOriginalState, kFirstScriptId + index, ScriptName(index));
        built.homes[kFirstScriptId + index] = built.lua;
        if (index == 1 && (shape & kSeparator))
            Append(built.lua, MF_SEPARATOR, 0, "");
    }
    if (shape & kNestedSubmenu) {
        const HMENU nested = CreatePopupMenu();
        for (int index = 0; index < 3; ++index) {
            Append(nested, MF_STRING | kOriginalState, kNestedFirstId + index,
                   "Nested " + ScriptName(index));
            built.homes[kNestedFirstId + index] = nested;
        }
        AppendPopup(built.lua, nested, "More Scripts");
    }
    Append(built.lua, MF_STRING | kOriginalState, kOwnItemId, "Kite Lua...");
    built.homes[kOwnItemId] = built.lua;

    if (shape & kLuaMenuOnBar) {
        AppendPopup(built.bar, built.lua, "Kite Lua");
    } else {
        const HMENU plugins = CreatePopupMenu();
        AppendPopup(plugins, built.lua, "Kite Lua");
        AppendPopup(built.bar, plugins, "Plug-ins");
    }
    if (shape & kTernLuaMenu) {
        const HMENU tern = CreatePopupMenu();
        Append(tern, MF_STRING | kOriginalState, 30000, "Tern Lua...");
        built.homes[30000] = tern;
        AppendPopup(built.bar, tern, "Tern Lua");
    }
    return built;
}

// The Lua menu of the template mode: `scripts` scripts named as in the other mode, then items and
// one level of submenus from the input's bytes. 0xF0 ends an item's text, 0xF1 is a separator, 0xF2
// and 0xF3 open and close a submenu, 0xF4 adds 1020 units to the text, so that it passes what a
// search compares, 0xF5 puts the plug-in's own command here instead of last, and from 0xF6 on each
// byte adds a keyword of the format (kLayoutKeywords), which a text may begin with; every other
// byte adds one of kTokens.
const char16_t* const kTokens[] = {
    u"&",      u"&",          u"&&",          u"<",           u">",      u"-",
    u"/",      u"//",         u"=",           u"=>",          u" ",      u" ",
    u"\t",     u"\r",         u"\n",          u"\x1A",        u"\v",     u"a",
    u"b",      u"MENUNAME",   u"USEMAINMENU", u"\u00e9",      u"\uFEFF", u"\xD800",
    u"\xDC00", u"\U0001D11E", u"Kite",        u"Kite Lua...", u"Beam",   u"Beam Selected Region"};
const int kTokenCount = sizeof kTokens / sizeof kTokens[0];
const uint8_t kFirstKeywordByte = 0xF6;
const int kKeywordCount = sizeof kLayoutKeywords / sizeof kLayoutKeywords[0];
const size_t kMostTemplateItems = 200;
const char16_t kOwnItem[] = u"Kite Lua...";

struct TemplateItem {
    enum Kind { Script, Separator, OwnItem };
    Kind kind;
    std::u16string text;
    bool inSubmenu;
};

std::vector<TemplateItem> TemplateMenu(int scripts, const uint8_t* data, size_t size) {
    std::vector<TemplateItem> items;
    for (int index = 0; index < scripts; ++index) {
        const std::string name = ScriptName(index);
        items.push_back({TemplateItem::Script, std::u16string(name.begin(), name.end()), false});
    }
    std::u16string text;
    bool inSubmenu = false;
    bool ownItem = false;
    const auto endItem = [&] {
        items.push_back({TemplateItem::Script, text, inSubmenu});
        text.clear();
    };
    for (size_t at = 0; at < size && items.size() < size_t(scripts) + kMostTemplateItems; ++at) {
        switch (data[at]) {
        case 0xF0:
            endItem();
            break;
        case 0xF1:
            items.push_back({TemplateItem::Separator, u"", inSubmenu});
            break;
        case 0xF2:
        case 0xF3:
            if (!text.empty())
                endItem();
            inSubmenu = data[at] == 0xF2;
            break;
        case 0xF4:
            text += std::u16string(1020, u'x');
            break;
        case 0xF5:
            if (ownItem || inSubmenu)
                break;
            items.push_back({TemplateItem::OwnItem, kOwnItem, false});
            ownItem = true;
            break;
        default:
            if (data[at] >= kFirstKeywordByte)
                text += Utf16(kLayoutKeywords[(data[at] - kFirstKeywordByte) % kKeywordCount].word);
            else
                text += kTokens[data[at] % kTokenCount];
        }
    }
    if (!text.empty())
        endItem();
    if (!ownItem)
        items.push_back({TemplateItem::OwnItem, kOwnItem, false});
    return items;
}

// The menu of TemplateMenu under "Plug-ins"; scripts are numbered in the order of the items.
Bar BuildTemplateBar(const std::vector<TemplateItem>& items) {
    Bar built = {CreateMenu(), CreatePopupMenu(), {}};
    for (int index = 0; index < 5; ++index) {
        const HMENU filler = CreatePopupMenu();
        Append(filler, MF_STRING, 1 + index, "Filler " + std::to_string(index));
        built.homes[1 + index] = filler;
        AppendPopup(built.bar, filler, "Menu " + std::to_string(index));
    }
    HMENU submenu = nullptr;
    for (size_t index = 0; index < items.size(); ++index) {
        const TemplateItem& item = items[index];
        if (!item.inSubmenu) {
            submenu = nullptr;
        } else if (!submenu) {
            submenu = CreatePopupMenu();
            AppendPopup(built.lua, submenu, "More");
        }
        const HMENU menu = item.inSubmenu ? submenu : built.lua;
        if (item.kind == TemplateItem::Separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT id =
            item.kind == TemplateItem::OwnItem ? kOwnItemId : kFirstScriptId + UINT(index);
        AppendMenuW(menu, MF_STRING | kOriginalState, id, FinPIWide(item.text.c_str()));
        built.homes[id] = menu;
    }
    const HMENU plugins = CreatePopupMenu();
    AppendPopup(plugins, built.lua, "Kite Lua");
    AppendPopup(built.bar, plugins, "Plug-ins");
    return built;
}

// Every command item below `menu`, with the menu that holds it.
void CollectCommands(HMENU menu, std::multimap<UINT, HMENU>& found) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            CollectCommands(submenu, found);
            continue;
        }
        const UINT id = GetMenuItemID(menu, position);
        if (id == 0)
            continue;
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        found.emplace(id, menu);
        const bool moved = (state & kOriginalState) != kOriginalState;
        if (moved && (state & (MF_CHECKED | MF_GRAYED | MF_DISABLED)))
            Violation("a moved item kept a check mark or grey", id);
    }
}

void CheckInvariants(const Bar& bar, bool layoutChoosesMenus, bool luaOnBar) {
    std::multimap<UINT, HMENU> found;
    CollectCommands(bar.bar, found);
    for (const auto& home : bar.homes) {
        if (found.count(home.first) != 1)
            Violation(found.count(home.first) ? "a command appears twice" : "a command was lost",
                      home.first);
    }
    if (found.size() != bar.homes.size())
        Violation("the menu holds a command that was not there before", 0);

    bool movedOutOfLua = false;
    for (const auto& home : bar.homes) {
        if (home.second == bar.lua && found.find(home.first)->second != bar.lua)
            movedOutOfLua = true;
    }
    const bool emptyLuaLeft = GetMenuItemCount(bar.lua) == 0;
    if (movedOutOfLua && emptyLuaLeft && !layoutChoosesMenus && !luaOnBar)
        Violation("the emptied Lua menu was not removed", 0);
}

// The whole menu bar, every item with its text, identifier and state.
std::string Dump(HMENU menu) {
    std::string dump = "{";
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        WCHAR text[4096] = {};
        GetMenuStringW(menu, position, text, 4096, MF_BYPOSITION);
        for (const WCHAR* unit = text; *unit; ++unit)
            dump += std::to_string(unsigned(*unit)) + ".";
        const HMENU submenu = GetSubMenu(menu, position);
        if (submenu) {
            dump += Dump(submenu);
        } else {
            dump += "(" + std::to_string(GetMenuItemID(menu, position)) + "," +
                    std::to_string(GetMenuState(menu, position, MF_BYPOSITION)) + ")";
        }
        dump += ";";
    }
    return dump + "}";
}

// Every search of the direct run, as its result; a list of matches as every item in it.
class LoggedSearch : public MenuAccess {
public:
    MenuLocation FindItem(HMENU menu, const unsigned short* search) override {
        const MenuLocation found = MenuAccess::FindItem(menu, search);
        results.push_back(found);
        return found;
    }
    std::vector<MenuLocation> LeafMatches(HMENU menu, const unsigned short* search) override {
        const std::vector<MenuLocation> found = MenuAccess::LeafMatches(menu, search);
        results.insert(results.end(), found.begin(), found.end());
        return found;
    }

    std::vector<MenuLocation> results;
};

struct Run {
    std::string bar;
    std::vector<MenuLocation> searches;
};

// The layout in the input's bytes: each kRuleLine and the byte after it become a line break and
// the beginning of one of kRuleLines.
std::string LayoutOfInput(const uint8_t* data, size_t size) {
    std::string layout;
    for (size_t at = 0; at < size; ++at) {
        if (char(data[at]) != kRuleLine || at + 1 == size) {
            layout += char(data[at]);
            continue;
        }
        layout += "\n";
        layout += kRuleLines[data[++at] % kRuleLineCount];
    }
    return layout;
}

// The first leaf item of the Lua menu moves to its end, as another plug-in might move it.
void MoveFirstLuaItem(HMENU lua) {
    if (GetMenuItemCount(lua) <= 0 || GetSubMenu(lua, 0))
        return;
    WCHAR text[4096] = {};
    GetMenuStringW(lua, 0, text, 4096, MF_BYPOSITION);
    const UINT id = GetMenuItemID(lua, 0);
    if (AppendMenuW(lua, MF_STRING, id, text))
        DeleteMenu(lua, 0, MF_BYPOSITION);
}

// The first input byte: the number of scripts; whether the snapshot searches through the texts in
// order from the first search on, as it otherwise does only in larger menus; the template mode;
// and whether the menu holds many scripts (ScriptCount).
const uint8_t kScriptCountMask = 31;
const uint8_t kSearchInTextOrder = 32;
const uint8_t kTemplateOfTheMenu = 64;
const uint8_t kManyScripts = 128;

// The count, or with kManyScripts 64 + 8 x the count, up to 312 as users' menus hold: enough that
// a layout that moves most of them out of the Lua menu, or moves as many within it, leaves more
// removed items than live ones in the snapshot's record of the menu, which it then compacts.
int ScriptCount(uint8_t first) {
    const int count = first & kScriptCountMask;
    return (first & kManyScripts) ? 64 + 8 * count : count;
}

// The layout that a run applies, given the run's menu bar.
typedef std::function<std::string(const Bar&)> LayoutOf;

Run RunLayout(const std::function<Bar()>& build, const LayoutOf& layoutOf, uint8_t shape,
              bool snapshot, MenuSnapshot::Searches way) {
    SimWin::Reset();
    const HWND window = SimWin::CreateHostWindow();
    const Bar bar = build();
    SetMenu(window, bar.bar);
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
    const LayoutText layout = DecodeLayoutText(layoutOf(bar));
    if (shape & kBoxChangesMenus) {
        const HMENU lua = bar.lua;
        SimWin::SetMessageBoxHandler([lua](const SimWin::MessageBoxCall&) {
            MoveFirstLuaItem(lua);
            return IDOK;
        });
    }

    const FinPIVarStringUtf16 name("Kite Lua");
    const HMENU source = FinPIMenuUtil::FindItemInMainMenu(window, name.GetText()).menu;
    const int failure = shape >> kFailureShift;
    if (failure % 2) {
        SimWin::FailCall(SimWin::Api::AppendMenuW, failure / 2);
        SimWin::FailCall(SimWin::Api::InsertMenuW, failure / 2);
    } else if (failure) {
        SimWin::FailCall(SimWin::Api::DeleteMenu, failure / 2);
    }
    Run run;
    std::istringstream stream(layout.lines);
    // Observed, as the checker runs it: each move also counts what else its text names. The
    // rules are checked where no call fails; the message boxes' changes reorder the scripts.
    const BarCommands commands = CommandsOf(bar.bar);
    RuleChecks checks(commands, (shape & kBoxChangesMenus) == 0);
    LayoutObserver unchecked;
    LayoutObserver& observed = failure ? unchecked : checks;
    if (snapshot) {
        ComparedSnapshot menus(way);
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name, menus, &observed);
        if (!menus.differences.empty())
            Violation(menus.differences.front().c_str(), 0);
        run.searches = menus.results;
    } else {
        LoggedSearch menus;
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name, menus, &observed);
        run.searches = menus.results;
    }
    SimWin::FailCall(SimWin::Api::AppendMenuW, -1);
    SimWin::FailCall(SimWin::Api::InsertMenuW, -1);
    SimWin::FailCall(SimWin::Api::DeleteMenu, -1);
    run.bar = Dump(bar.bar);
    if (failure)
        return run;
    CheckInvariants(bar, layout.lines.find("MENUNAME") != std::string::npos,
                    (shape & kLuaMenuOnBar) != 0);
    checks.CheckRunEnded();
    return run;
}

// The template written from the bar's Lua menu, as the first-run check has the plug-in write it;
// empty when it was not written.
std::string TemplateOf(const Bar&) {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/klm-fuzz-XXXXXX";
        if (!mkdtemp(pattern))
            Violation("no scratch folder for the template", 0);
        folder = pattern;
    }
    const std::string module = SimWin::WindowsPath(folder + "/KiteLuaMenuWin.fxt");
    HostState::moduleHandle = SimWin::RegisterModule(std::u16string(module.begin(), module.end()));
    const std::string windows = SimWin::WindowsPath(folder + "/KiteLuaMenuLayout.txt");
    const std::u16string path(windows.begin(), windows.end());
    if (!KiteLuaMenu::CreateLayoutTemplate(FinPIUnits(path.c_str()),
                                           FinPIVarStringUtf16("Kite Lua")))
        return std::string();
    std::ifstream file(SimWin::HostPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool IsSurrogate(char16_t unit, char16_t first) {
    return unit >= first && unit < first + 0x400;
}

// As far as a line can hold the text: up to CR, LF, Ctrl-Z or an unpaired surrogate.
std::u16string Lineable(const std::u16string& text) {
    for (size_t index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index];
        if (unit == u'\r' || unit == u'\n' || unit == u'\x1A' || IsSurrogate(unit, 0xDC00))
            return text.substr(0, index);
        if (IsSurrogate(unit, 0xD800)) {
            if (index + 1 == text.size() || !IsSurrogate(text[index + 1], 0xDC00))
                return text.substr(0, index);
            ++index;
        }
    }
    return text;
}

// A text that the format reads as it stands: its own line, with nothing put in.
bool SpelledAsItStands(const std::u16string& text) {
    const auto isSpace = [](char16_t unit) { return unit == u' ' || (unit >= 9 && unit <= 13); };
    if (text.size() > MenuItem::kComparedUnits || Lineable(text) != text ||
        text.find(u"//") != std::u16string::npos)
        return false;
    if (text.empty())
        return true;
    const char16_t first = text[0];
    if (isSpace(first) || isSpace(text.back()) || first == u'<' || first == u'>' || first == u'-' ||
        first == 0xFEFF)
        return false;
    for (const LayoutKeyword& keyword : kLayoutKeywords) {
        const std::u16string word = Utf16(keyword.word);
        if (text.compare(0, word.size(), word) == 0)
            return false;
    }
    return true;
}

// No item that the template leaves out (inside a submenu, or the own command's text) comes before
// a script in the search's order and shows a text that begins with the script's: else the line
// of the script may move that item, which the format cannot tell apart. The prefix compared is
// shorter than what the line searches for, so that no such menu is taken for one without.
bool NoItemLeftOutGoesFirst(const std::vector<TemplateItem>& items) {
    const size_t kCompared = 500;
    std::vector<std::u16string> leftOut;
    for (const TemplateItem& item : items) {
        if (item.kind == TemplateItem::Separator)
            continue;
        const std::u16string shown = ShownText(item.text.substr(0, MenuItem::kComparedUnits));
        if (item.inSubmenu || item.text == kOwnItem) {
            leftOut.push_back(shown);
            continue;
        }
        const std::u16string search = ShownText(Lineable(item.text)).substr(0, kCompared);
        if (search.empty())
            continue;
        for (const std::u16string& earlier : leftOut) {
            if (earlier.compare(0, search.size(), search) == 0)
                return false;
        }
    }
    return true;
}

// The first item that the template's search for the plug-in meets must be in the Lua menu
// itself, for the template to be written from that menu.
bool FoundAsTheLuaMenu(const std::vector<TemplateItem>& items) {
    for (const TemplateItem& item : items) {
        if (ShownText(item.text).compare(0, 8, u"Kite Lua") == 0)
            return !item.inSubmenu;
    }
    return true;
}

// Where each script of the template's menu landed: every one whose text shows something, in the
// new menu's "Scripts" submenu, in order, under its text.
void CheckTemplatePlacedEveryScript(const std::vector<TemplateItem>& items) {
    const HMENU bar = GetMenu(HostState::hostWindow);
    const int count = GetMenuItemCount(bar);
    const HMENU added = GetSubMenu(bar, count - 1);
    if (Units(MenuItem::WholeText(bar, count - 1)) != u"&Kite Lua")
        Violation("the template made no menu of its own", 0);
    const HMENU scripts = GetSubMenu(added, 0);
    int position = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const TemplateItem& item = items[index];
        if (item.kind != TemplateItem::Script || item.inSubmenu || item.text == kOwnItem)
            continue;
        const UINT id = kFirstScriptId + UINT(index);
        const std::u16string shown = ShownText(Lineable(item.text));
        if (shown.empty())
            continue;
        if (!scripts || position >= GetMenuItemCount(scripts) ||
            GetMenuItemID(scripts, position) != id)
            Violation("the template did not place a script in its place", id);
        const std::u16string placed = Units(MenuItem::WholeText(scripts, position++));
        if (ShownText(placed) != shown)
            Violation("a script placed by the template shows another text", id);
        if (SpelledAsItStands(item.text) && placed != item.text)
            Violation("the template changed a text that the format reads as it stands", id);
    }
    if (scripts && position != GetMenuItemCount(scripts))
        Violation("the template placed more than the scripts", 0);
}

int TemplateOfTheMenu(int scripts, const uint8_t* data, size_t size, MenuSnapshot::Searches way) {
    const std::vector<TemplateItem> items = TemplateMenu(scripts, data, size);
    const auto build = [&items] { return BuildTemplateBar(items); };
    std::string written;
    const Run direct = RunLayout(
        build, [&written](const Bar& bar) { return written = TemplateOf(bar); }, 0, false, way);
    if (NoItemLeftOutGoesFirst(items) && FoundAsTheLuaMenu(items))
        CheckTemplatePlacedEveryScript(items);
    // The same menu gives the same template.
    const Run kept = RunLayout(
        build, [&written](const Bar&) { return written; }, 0, true, way);
    if (kept.bar != direct.bar)
        Violation("the snapshot's run of the template left another menu bar", 0);
    if (kept.searches != direct.searches)
        Violation("the snapshot's run of the template made other searches", 0);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int scripts = ScriptCount(data[0]);
    const MenuSnapshot::Searches way = (data[0] & kSearchInTextOrder)
                                           ? MenuSnapshot::Searches::InTextOrder
                                           : MenuSnapshot::Searches::Cheapest;
    if (data[0] & kTemplateOfTheMenu)
        return TemplateOfTheMenu(scripts, data + 1, size - 1, way);
    const uint8_t shape = data[1];
    const std::string layout = LayoutOfInput(data + 2, size - 2);
    const auto build = [scripts, shape] { return BuildBar(scripts, shape); };
    const auto layoutOf = [&layout](const Bar&) { return layout; };

    const Run direct = RunLayout(build, layoutOf, shape, false, way);
    const Run kept = RunLayout(build, layoutOf, shape, true, way);
    if (kept.bar != direct.bar)
        Violation("the snapshot's run left another menu bar than the direct search's", 0);
    if (kept.searches != direct.searches)
        Violation("the snapshot's run made other searches than the direct search's", 0);
    return 0;
}
