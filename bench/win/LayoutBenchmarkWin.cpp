// The floor on real Win32 menus, for Wine: for each N given, builds the Lua plug-in's menu of
// N scripts, times ScriptMenu::MoveEveryScript with the performance counter and prints
// "floor N time-ms T", the median of RUNS runs in milliseconds.
//
//   floor_benchmark.exe RUNS N...

#include "ScriptMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Milliseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

double TimeFloor(int scripts) {
    const HMENU lua = ScriptMenu::Build(scripts);
    const HMENU destination = CreatePopupMenu();
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    ScriptMenu::MoveEveryScript(lua, scripts, destination);
    QueryPerformanceCounter(&end);
    DestroyMenu(destination);
    DestroyMenu(lua);
    return Milliseconds(start, end);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc < 3 || runs < 1) {
        std::fprintf(stderr, "usage: floor_benchmark.exe RUNS N...\n");
        return 2;
    }
    for (int arg = 2; arg < argc; ++arg) {
        const int scripts = std::atoi(argv[arg]);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(TimeFloor(scripts));
        std::printf("floor %d time-ms %.3f\n", scripts, Median(times));
    }
    return 0;
}
