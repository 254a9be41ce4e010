// Fuzzes the layout interpreter on the simulated Windows. The first two input bytes choose the
// shape of the Lua plug-in's menu and the way the snapshot searches, the rest is the layout file.
// Each input runs twice on the same new menu bar: with the plug-in's snapshot of the menus and with
// the direct search of the platform's menus. Both runs must leave the same menu bar, item for item,
// and every search must give the same result in both, and the same as the direct search of the
// menus as they stand when it is made. The shape can also have each message box change the Lua
// menu, as other code may while a box runs its message loop, and can make one append or deletion
// fail. After every run without a failure the menu bar must still hold every command of the
// original menu exactly once, every moved item must be enabled and unchecked, and a Lua menu that
// the moves emptied must be gone. The simulation stores texts as Windows does, so a layout that
// renames an item to a text the platform changes on appending it (one with a leading
// backspace) shows whether the snapshot keeps what the platform stores.

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "MenuSnapshot.h"
#include "SimControl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

enum ShapeBits : uint8_t {
    kNestedSubmenu = 1,
    kSeparator = 2,
    kTernLuaMenu = 4,
    kLuaMenuOnBar = 8,
    kBoxChangesMenus = 16,
    // The three high bits: 0, or which append (odd) or deletion (even) fails, 1 + 2 x calls
    // from the start of the layout.
    kFailureShift = 5,
};

std::u16string Utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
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

Bar BuildBar(uint8_t scripts, uint8_t shape) {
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

[[noreturn]] void Violation(const char* what, UINT id) {
    std::fprintf(stderr, "invariant broken: %s (command %u)\n", what, id);
    std::abort();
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

// Every search, as its result.
typedef std::vector<std::pair<HMENU, int>> SearchLog;

class LoggedSearch : public MenuAccess {
public:
    explicit LoggedSearch(SearchLog& log) : log_(log) {}
    MenuLocation FindItem(HMENU menu, const unsigned short* search) override {
        const MenuLocation found = MenuAccess::FindItem(menu, search);
        log_.emplace_back(found.menu, found.position);
        return found;
    }

private:
    SearchLog& log_;
};

bool SameLocation(const MenuLocation& a, const MenuLocation& b) {
    return a.menu == b.menu && a.position == b.position;
}

// The snapshot, each of whose searches, and its walk, must find what the direct search of the
// menus as they stand finds.
class CheckedSnapshot : public MenuSnapshot {
public:
    CheckedSnapshot(SearchLog& log, Searches way) : MenuSnapshot(way), log_(log) {}
    MenuLocation FindItem(HMENU menu, const unsigned short* search) override {
        const MenuLocation direct = FinPIMenuUtil::FindItemInMenu(menu, search);
        const MenuLocation found = MenuSnapshot::FindItem(menu, search);
        const MenuLocation walked =
            MenuSnapshot::WalkLeaves(menu, [search](HMENU, int, const unsigned short* text) {
                return FinPIMenuUtil::TextMatches(text, search);
            });
        if (!SameLocation(found, direct))
            Violation("the snapshot's search found another item than the direct search", 0);
        if (!SameLocation(walked, direct))
            Violation("the walk of the snapshot found another item than the direct search", 0);
        log_.emplace_back(found.menu, found.position);
        return found;
    }

private:
    SearchLog& log_;
};

struct Run {
    std::string bar;
    SearchLog searches;
};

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

// The first input byte: the number of scripts, and whether the snapshot searches through the
// texts in order from the first search on, as it otherwise does only in larger menus.
const uint8_t kScriptCountMask = 31;
const uint8_t kSearchInTextOrder = 32;

Run RunLayout(const std::string& layout, uint8_t scripts, uint8_t shape, bool snapshot,
              MenuSnapshot::Searches way) {
    SimWin::Reset();
    const HWND window = SimWin::CreateHostWindow();
    const Bar bar = BuildBar(scripts, shape);
    SetMenu(window, bar.bar);
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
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
    if (failure)
        SimWin::FailCall(failure % 2 ? SimWin::Api::AppendMenuW : SimWin::Api::DeleteMenu,
                         failure / 2);
    Run run;
    std::istringstream stream(layout);
    if (snapshot) {
        CheckedSnapshot menus(run.searches, way);
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name, menus);
    } else {
        LoggedSearch menus(run.searches);
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name, menus);
    }
    SimWin::FailCall(SimWin::Api::AppendMenuW, -1);
    SimWin::FailCall(SimWin::Api::DeleteMenu, -1);
    run.bar = Dump(bar.bar);
    if (!failure)
        CheckInvariants(bar, layout.find("MENUNAME") != std::string::npos,
                        (shape & kLuaMenuOnBar) != 0);
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t scripts = data[0] & kScriptCountMask;
    const MenuSnapshot::Searches way = (data[0] & kSearchInTextOrder)
                                           ? MenuSnapshot::Searches::InTextOrder
                                           : MenuSnapshot::Searches::Cheapest;
    const uint8_t shape = data[1];
    const std::string layout(reinterpret_cast<const char*>(data + 2), size - 2);

    const Run direct = RunLayout(layout, scripts, shape, false, way);
    const Run kept = RunLayout(layout, scripts, shape, true, way);
    if (kept.bar != direct.bar)
        Violation("the snapshot's run left another menu bar than the direct search's", 0);
    if (kept.searches != direct.searches)
        Violation("the snapshot's run made other searches than the direct search's", 0);
    return 0;
}
