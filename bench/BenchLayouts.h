// The layouts that the benchmarks time, on both builds and through menuhost under Wine.
#pragma once

#include "FinPIPlatform.h"
#include "MenuSnapshot.h"

#include <istream>
#include <string>

enum class BenchLayout {
    Template,
    ReverseInPlace,
    ReverseSameMenu,
    Renames,
    ShuffledRenames,
    MoveAll,
    MoveRest,
    MoveRestHalf,
};

const BenchLayout kBenchLayouts[] = {
    BenchLayout::Template, BenchLayout::ReverseInPlace,  BenchLayout::ReverseSameMenu,
    BenchLayout::Renames,  BenchLayout::ShuffledRenames, BenchLayout::MoveAll,
    BenchLayout::MoveRest, BenchLayout::MoveRestHalf,
};

// "template", "reverse-in-place", "reverse-same-menu", "renames", "shuffled-renames", "moveall",
// "moverest", "moverest-half": the names in docs/performance.md.
const char* BenchLayoutName(BenchLayout kind);

// The template of a Lua menu of `scripts` scripts; its script lines reversed and without
// USEMAINMENU, so that the Lua menu is built in place; the same without the submenu, so that
// every move appends its script to the end of the menu that the searches search; the template
// with every script renamed; or that with its script lines in an order shuffled the same way on
// every build. Or the template's "Scripts" submenu filled by rules: a MOVEALL for each ten
// scripts that share the beginning of their texts; one MOVEREST; or one MOVEREST after a
// submenu before it that names every other script by its line.
std::string MakeBenchLayout(BenchLayout kind, int scripts);

// What the start routine does with a layout file: the search for the Lua plug-in's menu in the
// window's bar, then the interpreter over the whole file, through `snapshot`, as the
// interpreter makes its own when it is given none.
void ApplyBenchLayout(HWND window, std::istream& layout, MenuSnapshot& snapshot);
