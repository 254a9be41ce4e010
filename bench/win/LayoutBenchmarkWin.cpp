// The layout benchmark on real Win32 menus, for Wine: for each N given, times the floor, the
// reads of the reversed layout's searches, and the interpreter over each layout, as the
// simulated benchmark does, with the performance counter. Prints "NAME N LINES MS" for each,
// MS the median of RUNS runs in milliseconds and LINES the layout's lines (the scripts for
// the two floors).
//
//   layout_benchmark.exe RUNS N...

#include "BenchLayouts.h"
#include "FinPIMenuUtil.h"
#include "KiteLuaMenu.h"
#include "LuaMenuBar.h"
#include "ScriptMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Now() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs `timed` on a new bar RUNS times; the median of its times.
double MedianMs(int runs, int scripts, const std::function<void(const LuaMenuBar&)>& timed) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const LuaMenuBar bar(scripts);
        const double start = Now();
        timed(bar);
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(const char* name, int scripts, size_t lines, double ms) {
    std::printf("%s %d %zu %.3f\n", name, scripts, lines, ms);
}

void RunLayout(int runs, int scripts, BenchLayout kind) {
    const std::string layout = MakeBenchLayout(kind, scripts);
    const FinPIVarStringUtf16 name("Kite Lua");
    const double ms = MedianMs(runs, scripts, [&](const LuaMenuBar& bar) {
        std::istringstream stream(layout);
        const HMENU source = FinPIMenuUtil::FindItemInMainMenu(bar.Window(), name.GetText()).menu;
        KiteLuaMenu::ProcessLayout(stream, source, nullptr, name);
    });
    Report(BenchLayoutName(kind), scripts, std::count(layout.begin(), layout.end(), '\n'), ms);
}

void RunSize(int runs, int scripts) {
    Report("floor", scripts, scripts, MedianMs(runs, scripts, [&](const LuaMenuBar& bar) {
               const HMENU destination = CreatePopupMenu();
               ScriptMenu::MoveEveryScript(bar.Lua(), scripts, destination);
               DestroyMenu(destination);
           }));
    Report("search-floor", scripts, scripts, MedianMs(runs, scripts, [&](const LuaMenuBar& bar) {
               ScriptMenu::ReadAsReversedSearches(bar.Lua(), scripts);
           }));
    for (BenchLayout kind : kBenchLayouts)
        RunLayout(runs, scripts, kind);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc < 3 || runs < 1) {
        std::fprintf(stderr, "usage: layout_benchmark.exe RUNS N...\n");
        return 2;
    }
    for (int arg = 2; arg < argc; ++arg)
        RunSize(runs, std::atoi(argv[arg]));
    return 0;
}
