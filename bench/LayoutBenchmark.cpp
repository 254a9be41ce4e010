// How long the interpreter takes to rearrange a Lua menu of N scripts, against the floor: each
// script's text read once and the script moved once, the least any rearrangement does. Runs on
// the simulated Windows; scripts/bench.sh also times the same layouts under Wine.

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "ScriptMenu.h"
#include "SimControl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

namespace {

LPCWSTR Wide(const char16_t* text) {
    return reinterpret_cast<LPCWSTR>(text);
}

// A Finale-like bar on a fresh simulation: five menus in front, then "Plug-ins" holding the
// Lua plug-in's menu.
struct LuaMenuBar {
    HWND window;
    HMENU lua;

    explicit LuaMenuBar(int scripts) {
        SimWin::Reset();
        FinPIMenuUtil::ForgetRememberedTopMenu();
        window = SimWin::CreateHostWindow();
        const HMENU bar = CreateMenu();
        for (const char16_t* name : {u"&File", u"&Edit", u"&Utilities", u"&View", u"&Document"}) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1, Wide(u"Item"));
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(name));
        }
        const HMENU plugins = CreatePopupMenu();
        lua = ScriptMenu::Build(scripts);
        AppendMenuW(plugins, MF_POPUP, reinterpret_cast<UINT_PTR>(lua), Wide(u"Kite Lua"));
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(plugins), Wide(u"Plug-ins"));
        SetMenu(window, bar);
        HostState::hostWindow = window;
    }
};

enum class Layout { Template, ReverseInPlace, Renames };

// The shapes that scripts/bench.sh writes for Wine: the template, the template's script lines
// reversed without USEMAINMENU, and the template with every script renamed.
std::string MakeLayout(Layout kind, int scripts) {
    std::string layout = "MENUNAME    Kite Lua\n";
    if (kind != Layout::ReverseInPlace)
        layout += "USEMAINMENU &Kite Lua\n";
    layout += "\n>Scripts\n";
    for (int line = 0; line < scripts; ++line) {
        const int index = kind == Layout::ReverseInPlace ? scripts - 1 - line : line;
        layout += "\t" + ScriptMenu::ScriptText(index);
        if (kind == Layout::Renames)
            layout += " => Renamed " + std::to_string(index);
        layout += "\n";
    }
    return layout + "<\n-\nKite Lua...\n";
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PerUnit(benchmark::State& state, const char* name, double units) {
    state.counters[name] = benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// What the start routine does with the layout: the search for the Lua plug-in's menu, then
// the interpreter over the whole file.
void RunLayout(benchmark::State& state, Layout kind) {
    const int scripts = static_cast<int>(state.range(0));
    const std::string layout = MakeLayout(kind, scripts);
    const FinPIVarStringUtf16 name("Kite Lua");
    for (auto _ : state) {
        const LuaMenuBar bar(scripts);
        std::istringstream stream(layout);
        const auto start = std::chrono::steady_clock::now();
        const HMENU source = FinPIMenuUtil::FindItemInMainMenu(bar.window, name.GetText()).menu;
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name);
        state.SetIterationTime(SecondsSince(start));
    }
    PerUnit(state, "ns_per_line",
            static_cast<double>(std::count(layout.begin(), layout.end(), '\n')));
}

void BM_Floor(benchmark::State& state) {
    const int scripts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const LuaMenuBar bar(scripts);
        const HMENU destination = CreatePopupMenu();
        const auto start = std::chrono::steady_clock::now();
        ScriptMenu::MoveEveryScript(bar.lua, scripts, destination);
        state.SetIterationTime(SecondsSince(start));
    }
    PerUnit(state, "ns_per_script", scripts);
}

void BM_TemplateLayout(benchmark::State& state) {
    RunLayout(state, Layout::Template);
}
void BM_ReverseInPlace(benchmark::State& state) {
    RunLayout(state, Layout::ReverseInPlace);
}
void BM_EveryLineARename(benchmark::State& state) {
    RunLayout(state, Layout::Renames);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Floor)->Apply(Sizes);
BENCHMARK(BM_TemplateLayout)->Apply(Sizes);
BENCHMARK(BM_ReverseInPlace)->Apply(Sizes);
BENCHMARK(BM_EveryLineARename)->Apply(Sizes);

BENCHMARK_MAIN();
