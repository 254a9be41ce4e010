// How long the interpreter takes to rearrange a Lua menu of N scripts, against the floor: one
// pass that reads every script's text once and moves it once, the least any rearrangement does.
// Runs on the simulated Windows; menuhost.exe --time gives the same figures under Wine.

#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "SimControl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ScriptText(int index) {
    char text[64];
    std::snprintf(text, sizeof text, "Script %05d: Beam Selected Region", index);
    return text;
}

std::u16string Utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

LPCWSTR Wide(const std::u16string& text) {
    return reinterpret_cast<LPCWSTR>(text.c_str());
}

// A Finale-like bar: five menus in front, then "Plug-ins" holding the Lua plug-in's menu.
struct LuaMenuBar {
    HWND window;
    HMENU lua;

    explicit LuaMenuBar(int scripts) {
        SimWin::Reset();
        window = SimWin::CreateHostWindow();
        const HMENU bar = CreateMenu();
        for (const char16_t* name : {u"File", u"Edit", u"Utilities", u"View", u"Document"}) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1, Wide(u"Item"));
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), Wide(name));
        }
        const HMENU plugins = CreatePopupMenu();
        lua = CreatePopupMenu();
        for (int index = 0; index < scripts; ++index)
            AppendMenuW(lua, MF_STRING, 10000 + index, Wide(Utf16(ScriptText(index))));
        AppendMenuW(lua, MF_STRING, 9999, Wide(u"Kite Lua..."));
        AppendMenuW(plugins, MF_POPUP, reinterpret_cast<UINT_PTR>(lua), Wide(u"Kite Lua"));
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(plugins), Wide(u"Plug-ins"));
        SetMenu(window, bar);
        HostState::hostWindow = window;
        FinPIMenuUtil::ForgetRememberedTopMenu();
    }
};

enum class Layout { Template, ReverseInPlace, Renames };

std::string MakeLayout(Layout kind, int scripts) {
    std::string layout = "MENUNAME    Kite Lua\n";
    if (kind != Layout::ReverseInPlace)
        layout += "USEMAINMENU &Kite Lua\n";
    layout += "\n>Scripts\n";
    for (int line = 0; line < scripts; ++line) {
        const int index = kind == Layout::ReverseInPlace ? scripts - 1 - line : line;
        layout += "\t" + ScriptText(index);
        if (kind == Layout::Renames)
            layout += " => Renamed " + std::to_string(index);
        layout += "\n";
    }
    return layout + "<\n-\nKite Lua...\n";
}

void RunLayout(benchmark::State& state, Layout kind) {
    const int scripts = static_cast<int>(state.range(0));
    const std::string layout = MakeLayout(kind, scripts);
    const FinPIVarStringUtf16 name("Kite Lua");
    for (auto _ : state) {
        state.PauseTiming();
        LuaMenuBar bar(scripts);
        std::istringstream stream(layout);
        state.ResumeTiming();
        const HMENU source = FinPIMenuUtil::FindItemInMainMenu(bar.window, name.GetText()).menu;
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name);
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(scripts + 7) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

// The floor: every script's text read once and the script moved once.
void BM_Floor(benchmark::State& state) {
    const int scripts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        LuaMenuBar bar(scripts);
        const HMENU destination = CreatePopupMenu();
        state.ResumeTiming();
        unsigned short text[FinPIMenuUtil::kItemTextUnits];
        for (int index = 0; index < scripts; ++index) {
            GetMenuStringW(bar.lua, 0, reinterpret_cast<LPWSTR>(text),
                           FinPIMenuUtil::kItemTextMaxCount, MF_BYPOSITION);
            AppendMenuW(destination, MF_STRING, GetMenuItemID(bar.lua, 0),
                        reinterpret_cast<LPCWSTR>(text));
            DeleteMenu(bar.lua, 0, MF_BYPOSITION);
        }
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_Floor)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateLayout)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseInPlace)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryLineARename)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
