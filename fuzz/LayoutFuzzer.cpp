// Fuzzes the layout interpreter on the simulated Windows. The first two input bytes choose the
// shape of the Lua plug-in's menu, the rest is the layout file. After every run the menu bar
// must still hold every command of the original menu exactly once, every moved item must be
// enabled and unchecked, and a Lua menu that the moves emptied must be gone.

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "SimControl.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t scripts = data[0] % 32;
    const uint8_t shape = data[1];
    const std::string layout(reinterpret_cast<const char*>(data + 2), size - 2);

    SimWin::Reset();
    const HWND window = SimWin::CreateHostWindow();
    const Bar bar = BuildBar(scripts, shape);
    SetMenu(window, bar.bar);
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();

    const FinPIVarStringUtf16 name("Kite Lua");
    const HMENU source = FinPIMenuUtil::FindItemInMainMenu(window, name.GetText()).menu;
    std::istringstream stream(layout);
    KiteLuaMenu::ProcessLayout(stream, source, nullptr, name);

    CheckInvariants(bar, layout.find("MENUNAME") != std::string::npos,
                    (shape & kLuaMenuOnBar) != 0);
    return 0;
}
