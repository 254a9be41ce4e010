// How long the interpreter takes to rearrange a Lua menu of N scripts, against the floor: each
// script's text read once and the script moved once, the least any rearrangement does. Runs on
// the simulated Windows; bench/win/LayoutBenchmarkWin.cpp times the same on real menus.
//
//   layout_benchmark [Google Benchmark options]
//   layout_benchmark --write FOLDER N...   writes the menus and layouts for menuhost

#include "BenchLayouts.h"
#include "LuaMenuBar.h"
#include "MenuBar.h"
#include "ScriptMenu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PerUnit(benchmark::State& state, const char* name, double units) {
    state.counters[name] = benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// Also the most that the run's snapshot of the menus held, in KiB.
void RunLayout(benchmark::State& state, BenchLayout kind) {
    const int scripts = static_cast<int>(state.range(0));
    const std::string layout = MakeBenchLayout(kind, scripts);
    size_t peakBytes = 0;
    for (auto _ : state) {
        const LuaMenuBar bar(scripts);
        std::istringstream stream(layout);
        MenuSnapshot snapshot;
        const auto start = std::chrono::steady_clock::now();
        ApplyBenchLayout(bar.Window(), stream, snapshot);
        state.SetIterationTime(SecondsSince(start));
        peakBytes = snapshot.PeakBytes();
    }
    PerUnit(state, "ns_per_line",
            static_cast<double>(std::count(layout.begin(), layout.end(), '\n')));
    state.counters["snapshot_peak_KiB"] = static_cast<double>(peakBytes) / 1024;
}

void Floor(benchmark::State& state) {
    const int scripts = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const LuaMenuBar bar(scripts);
        const HMENU destination = CreatePopupMenu();
        const auto start = std::chrono::steady_clock::now();
        ScriptMenu::MoveEveryScript(bar.Lua(), scripts, destination);
        state.SetIterationTime(SecondsSince(start));
    }
    PerUnit(state, "ns_per_script", scripts);
}

void SearchFloor(benchmark::State& state) {
    const int scripts = static_cast<int>(state.range(0));
    const LuaMenuBar bar(scripts);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ScriptMenu::ReadAsReversedSearches(bar.Lua(), scripts);
        state.SetIterationTime(SecondsSince(start));
    }
    PerUnit(state, "ns_per_script", scripts);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Each benchmark under the name of its row in docs/performance.md, as scripts/bench.sh reports
// it: "floor", "search-floor", then the layouts'.
void RegisterBenchmarks() {
    benchmark::RegisterBenchmark("floor", Floor)->Apply(Sizes);
    benchmark::RegisterBenchmark("search-floor", SearchFloor)->Apply(Sizes);
    for (const BenchLayout kind : kBenchLayouts) {
        benchmark::RegisterBenchmark(BenchLayoutName(kind), [kind](benchmark::State& state) {
            RunLayout(state, kind);
        })->Apply(Sizes);
    }
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (file)
        return true;
    std::fprintf(stderr, "layout_benchmark: cannot write %s\n", path.c_str());
    return false;
}

// menu-N.txt, the bar in menuhost's menu file format, and LAYOUT-N.txt for each layout, so
// that scripts/bench.sh times the same menus and layouts under Wine through menuhost.exe.
int WriteFiles(const std::string& folder, char** sizes, int count) {
    for (int index = 0; index < count; ++index) {
        const int scripts = std::atoi(sizes[index]);
        const std::string suffix = "-" + std::to_string(scripts) + ".txt";
        const LuaMenuBar bar(scripts);
        if (!WriteFile(folder + "/menu" + suffix, PrintMenuBar(GetMenu(bar.Window()))))
            return 1;
        for (BenchLayout kind : kBenchLayouts) {
            if (!WriteFile(folder + "/" + BenchLayoutName(kind) + suffix,
                           MakeBenchLayout(kind, scripts)))
                return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--write") {
        if (argc < 4) {
            std::fprintf(stderr, "usage: layout_benchmark --write FOLDER N...\n");
            return 2;
        }
        return WriteFiles(argv[2], argv + 3, argc - 3);
    }
    RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
