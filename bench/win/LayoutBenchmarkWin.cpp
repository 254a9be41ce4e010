// The layout benchmark on real Win32 menus, for Wine: for each N given, times the floor, the
// reads of the reversed layout's searches, and the interpreter over each layout, as the
// simulated benchmark does, with the performance counter. Prints "NAME N LINES MS" for each,
// MS the median of RUNS runs in milliseconds and LINES the layout's lines (the scripts for
// the two floors), and after each layout "snapshot NAME N KIB", the most that the
// interpreter's snapshot of the menus held.
//
//   layout_benchmark.exe RUNS N...

#include "BenchLayouts.h"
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

// The clock of one run: it runs only inside Time, so that preparing and clearing up a run
// are not measured, as in the simulated benchmark's manual timing.
class Stopwatch {
public:
    template <typename Work> void Time(Work work) {
        const double start = Now();
        work();
        elapsed_ += Now() - start;
    }
    double Elapsed() const { return elapsed_; }

private:
    double elapsed_ = 0;
};

typedef std::function<void(const LuaMenuBar& bar, Stopwatch& clock)> Run;

// The median of RUNS runs, each on a new bar.
double MedianMs(int runs, int scripts, const Run& run) {
    std::vector<double> times;
    for (int count = 0; count < runs; ++count) {
        const LuaMenuBar bar(scripts);
        Stopwatch clock;
        run(bar, clock);
        times.push_back(clock.Elapsed());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(const char* name, int scripts, size_t lines, double ms) {
    std::printf("%s %d %zu %.3f\n", name, scripts, lines, ms);
}

// Also "snapshot LAYOUT N KIB": the most that the run's snapshot of the menus held.
void RunLayout(int runs, int scripts, BenchLayout kind) {
    const std::string layout = MakeBenchLayout(kind, scripts);
    size_t peakBytes = 0;
    const double ms = MedianMs(runs, scripts, [&](const LuaMenuBar& bar, Stopwatch& clock) {
        std::istringstream stream(layout);
        MenuSnapshot snapshot;
        clock.Time([&] { ApplyBenchLayout(bar.Window(), stream, snapshot); });
        peakBytes = snapshot.PeakBytes();
    });
    Report(BenchLayoutName(kind), scripts, std::count(layout.begin(), layout.end(), '\n'), ms);
    std::printf("snapshot %s %d %.1f\n", BenchLayoutName(kind), scripts,
                static_cast<double>(peakBytes) / 1024);
}

void RunSize(int runs, int scripts) {
    Report("floor", scripts, scripts,
           MedianMs(runs, scripts, [&](const LuaMenuBar& bar, Stopwatch& clock) {
               const HMENU destination = CreatePopupMenu();
               clock.Time([&] { ScriptMenu::MoveEveryScript(bar.Lua(), scripts, destination); });
               DestroyMenu(destination);
           }));
    Report("search-floor", scripts, scripts,
           MedianMs(runs, scripts, [&](const LuaMenuBar& bar, Stopwatch& clock) {
               clock.Time([&] { ScriptMenu::ReadAsReversedSearches(bar.Lua(), scripts); });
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
