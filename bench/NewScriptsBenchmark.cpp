// Where a script that comes after the proposal was adopted lands. For each collection of
// tests/fixtures (or those named on the command line, one text a line), each script in turn is
// held out, and then each tenth of the scripts (every tenth script, from the first to the tenth):
// the proposal for the others is written as --propose writes it, adopted as it is, the scripts
// held out are put back in the Lua menu where they stood, and the layout is applied as the
// plug-in applies it at Finale's start, on the simulation. A script lands in its submenu when it
// stands with most of the scripts that the proposal for the whole collection puts beside it (so
// that a submenu retitled because the script was missing still counts). Counted: by what it
// lands there (a MOVEALL, or the MOVEREST of the last submenu when that is where it belongs), or
// where else it went: into the last submenu, or another one, or taken by the line of another
// script whose text begins its own, or left in the Lua plug-in's menu. The same for the proposal
// without its MOVEALL and MOVEREST lines, as it was before them. Not a test: it asserts nothing,
// and its figures go into docs/proposal.md.
//
//   new_scripts_benchmark [COLLECTION...]

#include "FinPIMenuUtil.h"
#include "FinPIVarStringUtf16.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutObserver.h"
#include "ProposalFixtures.h"
#include "ProposalText.h"
#include "SimControl.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const UINT kFirstScriptId = 20000;
const UINT kOwnCommandId = 19999;

typedef std::vector<std::u16string> MenuPath;

std::u16string ItemText(HMENU menu, int position) {
    unsigned short text[1024] = {};
    GetMenuStringW(menu, position, FinPIWide(text), 1024, MF_BYPOSITION);
    return FinPIChars(text);
}

// Finale's bar, shortened: the five menus that searches pass over, then Plug-ins with the Lua
// plug-in's menu of the scripts (those of `present` alone) and its own command. The window and its
// bar go with it.
class LuaBar {
public:
    LuaBar(const std::vector<std::u16string>& scripts, const std::vector<bool>& present)
        : window_(SimWin::CreateHostWindow()), bar_(CreateMenu()), lua_(CreatePopupMenu()) {
        for (size_t index = 0; index < scripts.size(); ++index) {
            if (present[index])
                AppendMenuW(lua_, MF_STRING, kFirstScriptId + UINT(index),
                            FinPIWide(scripts[index].c_str()));
        }
        AppendMenuW(lua_, MF_STRING, kOwnCommandId, FinPIWide(u"Kite Lua..."));
        for (const char16_t* name : {u"&File", u"&Edit", u"&Utilities", u"&View", u"&Document"}) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1, FinPIWide(u"Item"));
            AppendMenuW(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), FinPIWide(name));
        }
        const HMENU plugins = CreatePopupMenu();
        AppendMenuW(plugins, MF_POPUP, reinterpret_cast<UINT_PTR>(lua_), FinPIWide(u"Kite Lua"));
        AppendMenuW(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(plugins), FinPIWide(u"Plug-&ins"));
        SetMenu(window_, bar_);
        HostState::hostWindow = window_;
        FinPIMenuUtil::ForgetRememberedTopMenu();
    }
    ~LuaBar() {
        HostState::hostWindow = nullptr;
        SetMenu(window_, nullptr);
        DestroyMenu(bar_);
        DestroyWindow(window_);
    }
    LuaBar(const LuaBar&) = delete;
    LuaBar& operator=(const LuaBar&) = delete;

    HMENU Bar() const { return bar_; }
    HMENU Lua() const { return lua_; }

private:
    HWND window_;
    HMENU bar_;
    HMENU lua_;
};

const FinPIVarStringUtf16 kMenuName(FinPIUnits(u"Kite Lua"));

std::string Proposal(const std::vector<std::u16string>& scripts, const std::vector<bool>& present) {
    const LuaBar bar(scripts, present);
    return ProposeLayoutFile(bar.Lua(), kMenuName).text;
}

// What placed each script: its line, and whether that was a MOVEALL or the MOVEREST.
struct Placing {
    uint64_t line = 0;
    bool byRule = false;
};

class Placings : public LayoutObserver {
public:
    void ItemMoved(uint64_t line, const MovedItem& item) override {
        placings[item.id] = Placing{line, item.byRule};
    }
    void RestMarked(uint64_t line, bool counts) override {
        if (counts)
            restLine = line;
    }

    std::map<UINT, Placing> placings;
    uint64_t restLine = 0;
};

// Where each script stood once the layout was applied, and what placed it.
struct Outcome {
    std::map<UINT, MenuPath> paths;
    std::map<UINT, Placing> placings;
    uint64_t restLine = 0;
};

void Collect(HMENU menu, const MenuPath& path, Outcome& outcome) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MenuPath inner = path;
        inner.push_back(ItemText(menu, position));
        if (const HMENU submenu = GetSubMenu(menu, position))
            Collect(submenu, inner, outcome);
        else if (GetMenuItemID(menu, position) >= kFirstScriptId)
            outcome.paths[GetMenuItemID(menu, position)] = path;
    }
}

Outcome Apply(const std::string& layout, const std::vector<std::u16string>& scripts) {
    const LuaBar bar(scripts, std::vector<bool>(scripts.size(), true));
    std::istringstream lines(layout);
    Placings placings;
    KiteLuaMenu::ProcessLayout(lines, bar.Lua(), nullptr, kMenuName, &placings);
    Outcome outcome;
    Collect(bar.Bar(), {}, outcome);
    outcome.placings = placings.placings;
    outcome.restLine = placings.restLine;
    return outcome;
}

enum Landing {
    kByMoveAll,
    kByMoveRest,
    kInTheLast,
    kInAnother,
    kTakenByALine,
    kLeftBehind,
    kLandings
};

const char* const kLandingNames[] = {
    "in its submenu by a MOVEALL",
    "in its submenu, the last, by the MOVEREST",
    "in the last submenu, by the MOVEREST, though its place is another",
    "in another submenu, by a MOVEALL",
    "taken by the line of another script",
    "left in the Lua plug-in's menu",
};

// The scripts that stand beside each in the whole collection's proposal, in their menu.
std::map<UINT, std::vector<UINT>> Mates(const Outcome& whole) {
    std::map<MenuPath, std::vector<UINT>> byPath;
    for (const auto& script : whole.paths)
        byPath[script.second].push_back(script.first);
    std::map<UINT, std::vector<UINT>> mates;
    for (const auto& script : whole.paths) {
        for (const UINT mate : byPath[script.second]) {
            if (mate != script.first)
                mates[script.first].push_back(mate);
        }
    }
    return mates;
}

// Whether `id` stands where most of its mates that the adopted proposal placed stand now; with
// none, in a submenu of the titles it had.
bool WithItsMates(UINT id, const Outcome& now, const Outcome& whole,
                  const std::map<UINT, std::vector<UINT>>& mates,
                  const std::vector<bool>& present) {
    std::map<MenuPath, size_t> where;
    const auto known = mates.find(id);
    for (const UINT mate : known == mates.end() ? std::vector<UINT>() : known->second) {
        if (present[mate - kFirstScriptId])
            ++where[now.paths.at(mate)];
    }
    if (where.empty())
        return now.paths.at(id) == whole.paths.at(id);
    const auto most =
        std::max_element(where.begin(), where.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most->first == now.paths.at(id);
}

Landing LandingOf(UINT id, const Outcome& now, const Outcome& whole,
                  const std::map<UINT, std::vector<UINT>>& mates,
                  const std::vector<bool>& present) {
    const auto placed = now.placings.find(id);
    if (placed == now.placings.end())
        return kLeftBehind;
    if (!placed->second.byRule)
        return kTakenByALine;
    const bool rest = placed->second.line == now.restLine;
    if (WithItsMates(id, now, whole, mates, present))
        return rest ? kByMoveRest : kByMoveAll;
    return rest ? kInTheLast : kInAnother;
}

bool gListScripts = false;

struct Counts {
    size_t landed[kLandings] = {};
    size_t all = 0;
};

// `heldOut`: the sets of scripts held out at once.
void Measure(const std::vector<std::u16string>& scripts,
             const std::vector<std::vector<size_t>>& heldOut, Counts& withRules,
             Counts& withoutRules) {
    const Outcome whole =
        Apply(Proposal(scripts, std::vector<bool>(scripts.size(), true)), scripts);
    const std::map<UINT, std::vector<UINT>> mates = Mates(whole);
    for (const std::vector<size_t>& held : heldOut) {
        std::vector<bool> present(scripts.size(), true);
        for (const size_t index : held)
            present[index] = false;
        const std::string adopted = Proposal(scripts, present);
        const Outcome now = Apply(adopted, scripts);
        const Outcome before = Apply(WithoutRules(adopted), scripts);
        for (const size_t index : held) {
            const UINT id = kFirstScriptId + UINT(index);
            const Landing landing = LandingOf(id, now, whole, mates, present);
            if (gListScripts)
                std::printf("    %d %s\n", int(landing), Utf8FromUtf16(scripts[index]).c_str());
            ++withRules.landed[landing];
            ++withoutRules.landed[LandingOf(id, before, whole, mates, present)];
            ++withRules.all;
            ++withoutRules.all;
        }
    }
}

void Print(const char* what, const Counts& counts) {
    std::printf("  %s, %zu scripts:\n", what, counts.all);
    for (int landing = 0; landing < kLandings; ++landing) {
        if (counts.landed[landing] == 0)
            continue;
        std::printf("    %5.1f%%  %4zu  %s\n",
                    100.0 * double(counts.landed[landing]) / double(counts.all),
                    counts.landed[landing], kLandingNames[landing]);
    }
}

void PrintCollection(const std::string& name, const std::vector<std::u16string>& scripts) {
    std::printf("== %s, %zu scripts\n", name.c_str(), scripts.size());
    std::vector<std::vector<size_t>> ones;
    std::vector<std::vector<size_t>> tenths(10);
    for (size_t index = 0; index < scripts.size(); ++index) {
        ones.push_back({index});
        tenths[index * 10 / scripts.size()].push_back(index);
    }
    for (const auto& held : {std::make_pair("each script held out", ones),
                             std::make_pair("each tenth of the menu held out", tenths)}) {
        Counts withRules;
        Counts withoutRules;
        Measure(scripts, held.second, withRules, withoutRules);
        std::printf("%s\n", held.first);
        Print("with MOVEALL and MOVEREST", withRules);
        Print("without them", withoutRules);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    SimWin::Reset();
    HostState::moduleHandle = SimWin::RegisterModule(u"C:\\bench\\new_scripts_benchmark.exe");
    SimWin::SetUiLanguage(LANG_ENGLISH);
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--scripts") {
        gListScripts = true;
        ++first;
    }
    if (argc == first) {
        PrintCollection("tests/fixtures/lua-scripts.txt", LuaScriptsFixture());
        PrintCollection("tests/fixtures/lua-scripts-other-styles.txt", OtherStylesFixture());
        PrintCollection("tests/fixtures/collection-half.tsv", CollectionHalfFixture());
        return 0;
    }
    for (int arg = first; arg < argc; ++arg) {
        std::ifstream file(argv[arg], std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::vector<std::u16string> scripts = CollectionFromText(text.str());
        if (!file || scripts.empty()) {
            std::fprintf(stderr, "new_scripts_benchmark: %s: no scripts\n", argv[arg]);
            return 2;
        }
        PrintCollection(argv[arg], scripts);
    }
    return 0;
}
