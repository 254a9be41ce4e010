#include "BenchLayouts.h"

#include "FinPIMenuUtil.h"
#include "KiteLuaMenu.h"
#include "ScriptMenu.h"

#include <cstdint>
#include <utility>
#include <vector>

const char* BenchLayoutName(BenchLayout kind) {
    switch (kind) {
    case BenchLayout::Template:
        return "template";
    case BenchLayout::ReverseInPlace:
        return "reverse-in-place";
    case BenchLayout::ReverseSameMenu:
        return "reverse-same-menu";
    case BenchLayout::Renames:
        return "renames";
    case BenchLayout::ShuffledRenames:
        return "shuffled-renames";
    case BenchLayout::MoveAll:
        return "moveall";
    case BenchLayout::MoveRest:
        return "moverest";
    default:
        return "moverest-half";
    }
}

namespace {

// The script indexes in the order of the layout's lines. The shuffle is Fisher and Yates' with a
// generator of its own, so that both builds write the same layout.
std::vector<int> LineOrder(BenchLayout kind, int scripts) {
    std::vector<int> order;
    for (int line = 0; line < scripts; ++line)
        order.push_back(kind == BenchLayout::ReverseInPlace || kind == BenchLayout::ReverseSameMenu
                            ? scripts - 1 - line
                            : line);
    if (kind != BenchLayout::ShuffledRenames)
        return order;
    // The fixed seed makes every call with the same count give the same order.
    uint32_t state = 20261222;
    for (int last = scripts - 1; last > 0; --last) {
        state = state * 1664525u + 1013904223u;
        // The shift drops the low bits, which repeat after short periods in a generator modulo
        // 2^32. The remainder lies in 0 to last, so an entry may stay where it is.
        std::swap(order[last], order[(state >> 8) % uint32_t(last + 1)]);
    }
    return order;
}

// What the rules' layouts put in the "Scripts" submenu, and before it.
std::string RuleLines(BenchLayout kind, int scripts) {
    if (kind == BenchLayout::MoveAll) {
        std::string lines = ">Scripts\n";
        for (int group = 0; group * ScriptMenu::kGroupSize < scripts; ++group)
            lines += "\tMOVEALL " + ScriptMenu::GroupText(group) + "\n";
        return lines;
    }
    std::string lines;
    if (kind == BenchLayout::MoveRestHalf) {
        lines += ">Chosen\n";
        for (int index = 0; index < scripts; index += 2)
            lines += "\t" + ScriptMenu::ScriptText(index) + "\n";
        lines += "<\n";
    }
    return lines + ">Scripts\n\tMOVEREST\n";
}

bool ByRules(BenchLayout kind) {
    return kind == BenchLayout::MoveAll || kind == BenchLayout::MoveRest ||
           kind == BenchLayout::MoveRestHalf;
}

} // namespace

std::string MakeBenchLayout(BenchLayout kind, int scripts) {
    const bool sameMenu = kind == BenchLayout::ReverseSameMenu;
    std::string layout = "MENUNAME    Kite Lua\n";
    if (kind != BenchLayout::ReverseInPlace && !sameMenu)
        layout += "USEMAINMENU &Kite Lua\n";
    if (ByRules(kind))
        return layout + "\n" + RuleLines(kind, scripts) + "<\n-\nKite Lua...\n";
    layout += sameMenu ? "\n" : "\n>Scripts\n";
    for (const int index : LineOrder(kind, scripts)) {
        layout += "\t" + ScriptMenu::ScriptText(index);
        if (kind == BenchLayout::Renames || kind == BenchLayout::ShuffledRenames)
            layout += " => Renamed " + std::to_string(index);
        layout += "\n";
    }
    return layout + (sameMenu ? "Kite Lua...\n" : "<\n-\nKite Lua...\n");
}

void ApplyBenchLayout(HWND window, std::istream& layout, MenuSnapshot& snapshot) {
    const FinPIVarStringUtf16 name("Kite Lua");
    const HMENU source = FinPIMenuUtil::FindItemInMainMenu(window, name.GetText()).menu;
    KiteLuaMenu::ProcessLayout(layout, source, nullptr, name, snapshot);
}
